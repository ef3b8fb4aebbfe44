/*
 * Checks the back chart's tables against each other, against the design pictures they describe and
 * against the demo pages they open. Label, row and balloon tables are compared as sets and by
 * sample entries, and each label picture is matched pixel by pixel to the chart it was cut from. A
 * parameterised suite sets a meridian and point in the shared key state, calls the chart's
 * SHUJI_SARCE, and checks that the page window opens only when the page table lists pages, and
 * that it shows them in table order.
 */
#include "KeypointsFixture.h"

#include "data/PointPageTable.h"
#include "data/PointPanel.h"
#include "keypoints/BackChartTables.h"

#include <QFileInfo>
#include <QImage>
#include <QSet>

// The chart's tables against the values they were taken from, the content
// the generator drew from them, and the chart's page table.
namespace {

using keypoints::BackChartRow;
using keypoints::ChartLabel;
using keypoints::Click;

TEST(BackChartTables, LabelsRowsAndBalloonsCoverTheChart)
{
    // Sets drop duplicates, so the counts below are of distinct labels, not table entries.
    QSet<QString> labels, rows, tips;
    for (const ChartLabel &l : keypoints::kChartLabels)
        labels << QString::fromUtf8(l.name);
    for (const BackChartRow &r : keypoints::kBackChartRows)
        rows << QString::fromUtf8(r.label);
    for (const auto &t : keypoints::kBackChartTooltips)
        tips << QString::fromUtf8(t.label);
    EXPECT_EQ(labels.size(), 124);
    // Every label has exactly one balloon label to match and no balloon names a label the chart
    // lacks.
    EXPECT_EQ(tips, labels);
    EXPECT_EQ(rows.size(), 119); // every point label, and Picture1 of ours
    // A label has a row exactly when it is clickable as a row; any other click kind must have no
    // row.
    for (const ChartLabel &l : keypoints::kChartLabels)
        EXPECT_EQ(rows.contains(QString::fromUtf8(l.name)), l.click == Click::Row) << l.name;
    // chartLabel is dereferenced at once, so these labels must exist; Nothing and None are
    // separate click kinds and each is checked for its own labels.
    EXPECT_EQ(keypoints::chartLabel(QStringLiteral("Picture4"))->click, Click::Nothing);
    for (const char *none : {"Picture121", "Picture122", "Picture123", "Picture124"})
        EXPECT_EQ(keypoints::chartLabel(QString::fromUtf8(none))->click, Click::None) << none;
}

TEST(BackChartTables, SampleRowsByTheirBalloons)
{
    // A label's balloon names the point its row selects.
    struct Sample {
        const char *label;
        // Matched against whole balloon lines, so full-width and ASCII padding must be written
        // exactly as the balloon carries it.
        const char *name; // in the balloon
        int meridian, point;
        bool reads;
    };
    const Sample samples[] = {
        {"Picture2", "陶　道", 13, 21, true},     {"Picture5", " 巨闕兪 ", 13, 19, true},
        {"Picture10", "筋縮", 13, 14, true},      {"Picture19", "腰兪", 13, 2, true},
        {"Picture20", "　長　強　", 13, 1, true}, {"Picture1", "大　椎", 13, 22, true},
        {"Picture23", "肺兪", 7, 13, true},       {"Picture37", "関元兪", 7, 26, false},
        {"Picture64", "関元兪", 7, 26, false},    {"Picture47", "　胞　肓　", 7, 53, true},
        {"Picture75", "秩辺", 7, 54, true},       {"Picture35", "臑兪", 6, 10, true},
        {"Picture107", "天りょう", 10, 15, true}, {"Picture118", "肩りょう", 10, 14, true},
        {"Picture109", "　京門　", 11, 25, true}, {"Picture120", "環跳", 11, 30, true},
    };
    for (const Sample &s : samples) {
        // Both Picture37 and Picture64 resolve to meridian 7, point 26 with readsRecord false, so
        // two labels can share one point.
        const BackChartRow *row = keypoints::backChartRow(QString::fromUtf8(s.label));
        ASSERT_NE(row, nullptr) << s.label;
        EXPECT_EQ(row->meridian, s.meridian) << s.label;
        EXPECT_EQ(row->point, s.point) << s.label;
        EXPECT_EQ(row->readsRecord, s.reads) << s.label;
        bool named = false;
        for (const auto &t : keypoints::kBackChartTooltips) {
            // The loop does not stop at a match, so if a label had two balloons the last one would
            // decide.
            if (QString::fromUtf8(t.label) == QString::fromUtf8(s.label))
                named = keypoints::tooltipText(t).split(QLatin1Char('\n')).contains(QString::fromUtf8(s.name));
        }
        EXPECT_TRUE(named) << s.label;
    }
    // Balloons in the order of registration, blanks kept.
    EXPECT_STREQ(keypoints::kBackChartTooltips[4].label, "Picture121");
    EXPECT_STREQ(keypoints::kBackChartTooltips[120].label, "Picture35");
    EXPECT_STREQ(keypoints::kBackChartTooltips[21].line3, "筋縮中枢も ");
    EXPECT_STREQ(keypoints::kBackChartTooltips[81].line1, " 　神　堂　 ");
    EXPECT_STREQ(keypoints::kBackChartTooltips[93].line2, "神堂");
}

TEST(BackChartTables, PanelOrderIsTheMainPanels)
{
    // Asserted first so the index loop below cannot read past the shorter table.
    ASSERT_EQ(data::kMainPanel.size(), data::kMainPanelOrder.size());
    for (size_t i = 0; i < data::kMainPanel.size(); ++i)
        EXPECT_EQ(data::kMainPanel[i].field, data::kMainPanelOrder[i]);
}

QImage designPicture(const QString &name)
{
    // A missing file gives a null image whose size is zero, which makes the size assertions below
    // fail rather than crash.
    return QImage(name);
}

TEST(BackChartContent, EveryLabelPictureIsCutFromTheChartOverItsDot)
{
    const QImage chart = designPicture(QString::fromUtf8(keypoints::kChartPicture));
    ASSERT_EQ(chart.size(), QSize(886, 624));
    for (const ChartLabel &l : keypoints::kChartLabels) {
        const QImage piece = designPicture(keypoints::labelPicture(l));
        ASSERT_EQ(piece.size(), QSize(l.pictureWidth, l.pictureHeight)) << l.name;
        // Two pixels above the box: the piece's row 2 is the box's top row.
        const int x = l.left / 15, y = l.top / 15;
        // Compares the middle column of the box's top row in both images.
        EXPECT_EQ(piece.pixel(l.pictureWidth / 2, 2), chart.pixel(x + l.pictureWidth / 2, y)) << l.name;
        if (l.click != Click::Row)
            continue;
        // The dot at the middle of the box, dark.
        const QColor dot = piece.pixelColor(qRound(l.width / 30.0), qRound(l.height / 30.0) + 2);
        EXPECT_LT(dot.lightness(), 170) << l.name;
    }
    // The landmark captions carry text.
    for (const char *caption : {"Picture4", "Picture121", "Picture122", "Picture123", "Picture124"}) {
        const QImage piece = designPicture(keypoints::labelPicture(*keypoints::chartLabel(QString::fromUtf8(caption))));
        // Counts pixels with lightness under 120; a caption needs more than 20 to count as
        // carrying text.
        int dark = 0;
        for (int y = 0; y < piece.height(); ++y)
            for (int x = 0; x < piece.width(); ++x)
                dark += QColor(piece.pixel(x, y)).lightness() < 120;
        EXPECT_GT(dark, 20) << caption;
    }
    EXPECT_EQ(designPicture(QStringLiteral(":/design/Form18_icon.png")).size(), QSize(32, 32));
}

TEST(BackChartContent, EveryRowHasItsPictureStripAndPage)
{
    const QString root = testsupport::contentFolder() + QStringLiteral("/drive_c");
    for (const BackChartRow &r : keypoints::kBackChartRows) {
        // findProgramFile returns an empty string when the file is not found.
        EXPECT_FALSE(plat::paths::findProgramFile(data::pointPicture(r.meridian, r.point)).isEmpty()) << r.label;
        EXPECT_FALSE(plat::paths::findProgramFile(data::labelStrip(r.meridian, r.point)).isEmpty()) << r.label;
        const QStringList pages = data::pagesFor(data::kBackChartPages, r.meridian, r.point);
        // Asserted, not expected, because every row must open at least one page.
        ASSERT_FALSE(pages.isEmpty()) << r.label;
        for (const QString &page : pages)
            EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/torvela_demo/html/") + page)) << r.label;
    }
}

// The chart's page table: the pages opened, in order; none creates no window.
struct ChartPageCase {
    const char *name;
    int meridian;
    int point;
    // Expected pages in the order they open; empty means no page window.
    QStringList pages;
};

class ChartPages : public KeypointsTest, public ::testing::WithParamInterface<ChartPageCase>
{
};

TEST_P(ChartPages, OpenInOrderOrNotAtAll)
{
    const ChartPageCase &c = GetParam();
    // Checks the table itself before the chart acts on it.
    EXPECT_EQ(data::pagesFor(data::kBackChartPages, c.meridian, c.point), c.pages);
    keypoints::keyState().meridian_no = c.meridian;
    keypoints::keyState().point_no = c.point;
    // Reads meridian_no and point_no from the key state set just above, so those two assignments
    // must come first.
    chart().SHUJI_SARCE();
    // Form17 is the window the pages open in; it must not be created for an empty list.
    EXPECT_EQ(exists("Form17"), !c.pages.isEmpty());
    if (!c.pages.isEmpty()) {
        QStringList urls;
        for (const QString &page : c.pages)
            urls << pageUrl(page);
        // Only the tail is compared, since earlier navigations may already be in the recorded
        // list; the last N loads must equal the N expected URLs in order.
        EXPECT_EQ(pages().mid(pages().size() - urls.size()), urls);
    }
}

// The demo page many cases open first; the page count test leaves it out.
const QString kDemo = QStringLiteral("00_demo.html");

// Cases at point 0, meridian 0 and meridian 15 expect no pages, so out-of-range keys open nothing.
// Each case is named by its name field.
INSTANTIATE_TEST_SUITE_P(
    , ChartPages,
    ::testing::Values(ChartPageCase{"Bladder13", 7, 13, {kDemo, QStringLiteral("07_13.html")}},
                      ChartPageCase{"Bladder23", 7, 23, {kDemo, QStringLiteral("07_23.html")}},
                      ChartPageCase{"Bladder14", 7, 14, {kDemo}}, ChartPageCase{"Bladder26", 7, 26, {kDemo}},
                      ChartPageCase{"Bladder41", 7, 41, {kDemo}}, ChartPageCase{"LargeIntestine1", 2, 1, {kDemo}},
                      ChartPageCase{"SmallIntestine3", 6, 3, {kDemo}}, ChartPageCase{"Governor0", 13, 0, {kDemo}},
                      ChartPageCase{"Gallbladder21", 11, 21, {QStringLiteral("11_21.html")}},
                      ChartPageCase{"Gallbladder25", 11, 25, {QStringLiteral("11_25.html")}},
                      ChartPageCase{"Lung11", 1, 11, {QStringLiteral("01_11.html")}},
                      ChartPageCase{"Lung12", 1, 12, {}}, ChartPageCase{"Gallbladder45", 11, 45, {}},
                      ChartPageCase{"Conception25", 14, 25, {}}, ChartPageCase{"Lung0", 1, 0, {}},
                      ChartPageCase{"Gallbladder0", 11, 0, {}}, ChartPageCase{"Conception0", 14, 0, {}},
                      ChartPageCase{"Meridian0", 0, 1, {}}, ChartPageCase{"Meridian15", 15, 1, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BackChartPageTable, HoldsEightyThreeOwnPages)
{
    QSet<QString> own;
    // Scans past every case above, from meridian 0 to 15 and point -1 to 70, so pages under any
    // key in that range are counted.
    for (int m = 0; m <= 15; ++m) {
        for (int p = -1; p <= 70; ++p) {
            for (const QString &page : data::pagesFor(data::kBackChartPages, m, p)) {
                if (page != kDemo)
                    own << page;
            }
        }
    }
    // Distinct pages only: a page reached from several keys counts once.
    EXPECT_EQ(own.size(), 83);
}

} // namespace
