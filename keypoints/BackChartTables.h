#pragma once

#include <QString>
#include <array>

// The back chart's tables: its label pictures, the point each label
// selects, and the balloon of each label.
namespace keypoints {

// The chart picture drawn at the window's top-left corner.
inline constexpr int kChartWidth = 886;
inline constexpr int kChartHeight = 624;

// What a click on a label does: select its row's point, nothing at all
// (a handler that does nothing), or no handler.
enum class Click { None, Nothing, Row };

// A label picture: place in twips, its stored picture's size in pixels.
struct ChartLabel {
    const char *name;
    int left, top, width, height;
    int pictureWidth, pictureHeight;
    Click click;
};
extern const std::array<ChartLabel, 124> kChartLabels;

// The point a label selects; the reader, Combo1's text and the point
// picture follow from the meridian. A row that reads no record leaves the
// chart's panel to its timer.
struct BackChartRow {
    const char *label;
    int meridian;
    int point;
    bool readsRecord;
};
extern const std::array<BackChartRow, 119> kBackChartRows;

// A label's three-line balloon, in the order of registration.
struct BackChartTooltip {
    const char *label;
    const char *line1, *line2, *line3;
};
extern const std::array<BackChartTooltip, 124> kBackChartTooltips;

const ChartLabel *chartLabel(const QString &name);
const BackChartRow *backChartRow(const QString &label);
// The balloon's text: the three lines joined by line breaks, blanks kept.
QString tooltipText(const BackChartTooltip &tip);
// The label's stored picture (":/design/Form18_Picture23.png").
QString labelPicture(const ChartLabel &label);
inline constexpr const char *kChartPicture = ":/design/Form18_chart.png";

} // namespace keypoints
