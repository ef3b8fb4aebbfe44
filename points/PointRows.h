#pragma once

#include "main/SelectPoint.h"

#include <QString>
#include <limits>
#include <optional>
#include <span>

// The point tables of the main window: per meridian one table for each of
// the three uses (point list, next point, previous point). The uses keep
// their own rows; a point may sit differently in each.
namespace points {

enum class TableUse { List = 0, Next = 1, Previous = 2 };

inline constexpr int kLow = std::numeric_limits<int>::min();
inline constexpr int kHigh = std::numeric_limits<int>::max();

// An item of a point list; the item reads record `point` and shows it.
struct ListItem {
    int point;
    const char *name;
};

// Label strip for a point_no within [first, last]; strip nullptr: the
// point's own strip ("\Y\" + prefix + point_no + ".bmp").
struct LabelRule {
    int first;
    int last;
    const char *strip;
};

// Map scroll for a point_no within [first, last]; meridian 0 holds for any
// meridian_no, otherwise meridian_no must equal it.
struct ScrollBand {
    int meridian;
    int first;
    int last;
    double top; // twips
};

// The markers of one point: Shape1, Shape3, Shape4.
struct MarkerRow {
    int point;
    MarkerCell marker[3];
};

struct PointTable {
    int meridian;
    std::span<const ListItem> items; // point lists only
    std::span<const LabelRule> labels;
    std::span<const ScrollBand> bands;
    std::span<const MarkerRow> markers;
};

// The table of a meridian for a use; nullptr where no rows are given yet.
const PointTable *pointTable(TableUse use, int meridian);

// Lookups as the rendering applies them: every rule is tested in order and
// the last one that holds decides what stays on screen.
std::optional<QString> labelFor(const PointTable &table, int pointNo);
std::optional<double> scrollFor(const PointTable &table, int meridianNo, int pointNo);
const MarkerRow *markersFor(const PointTable &table, int pointNo);
// The point of an item text (exact comparison); nullopt when none matches.
std::optional<int> itemPoint(const PointTable &table, const QString &text);

// The five meridian groups of the step procedures, in the order they run.
inline constexpr int kGroupCount = 5;
struct MeridianGroup {
    int first;
    int last;
};
inline constexpr MeridianGroup kGroups[kGroupCount] = {{1, 3}, {4, 6}, {7, 8}, {9, 12}, {13, 14}};

namespace rows {
// clang-format off
extern const PointTable kLungList, kLungNext, kLungPrevious;
extern const PointTable kLargeIntestineList, kLargeIntestineNext, kLargeIntestinePrevious;
extern const PointTable kStomachList, kStomachNext, kStomachPrevious;
extern const PointTable kSpleen, kHeart, kSmallIntestine; // one set of rows serves all three uses
extern const PointTable kBladderList, kBladderNext, kBladderPrevious;
extern const PointTable kKidneyList, kKidneyNext, kKidneyPrevious;
extern const PointTable kPericardiumList, kPericardiumNext, kPericardiumPrevious;
extern const PointTable kTripleEnergizerList, kTripleEnergizerNext, kTripleEnergizerPrevious;
extern const PointTable kGallbladderList, kGallbladderNext, kGallbladderPrevious;
extern const PointTable kLiverList, kLiverNext, kLiverPrevious;
extern const PointTable kGovernorList, kGovernorNext, kGovernorPrevious;
extern const PointTable kConceptionList, kConceptionNext, kConceptionPrevious;
// clang-format on
} // namespace rows

} // namespace points
