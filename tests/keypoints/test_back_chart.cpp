/*
 * Exercises brenmoor's back chart as the user drives it: opening it from the category window,
 * label clicks that set the global key state and fill both the chart's hidden panel and the point
 * window, the tooltip balloons, the three ways of closing, and reporting of missing pictures and
 * data. Each text box is checked against the KeypointsTest marker for the field, meridian and
 * point it should show. All timers are fired by hand: the point window's Timer1 reads the record,
 * its Timer2 loads the strip picture, and the chart's Timer1 reads into its panel on alternate
 * ticks counted by CT. The EveryRow suite runs one click for each point label in the table and
 * checks its expected meridian, point, combo text, picture and page.
 */
#include "KeypointsFixture.h"

#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QToolTip>
#include <utility>

// brenmoor's back chart driven as the user drives it: opening, the label
// rows with the point window they fill, the balloons and the closes.
namespace {

using data::Field;

// The boxes the chart's hidden panel and the point window's panel share, with their fields.
constexpr std::pair<const char *, Field> kPanelBoxes[] = {
    {"Text1", Field::Source},  {"Text3", Field::Location},       {"Text6", Field::Crossings},
    {"Text4", Field::Anatomy}, {"Text5", Field::LocatingMethod}, {"Text7", Field::Indications},
};

// Holds the single-scenario tests. The row table below has its own EveryRow fixture built on
// KeypointsTest.
class BackChartTest : public KeypointsTest
{
protected:
    // A read-free tick, then a tick that reads the bladder point back into the panel.
    void expectReadOnSecondTick(int point)
    {
        tickChart();
        // The caller must start with an empty Text1, as after a reload or an explicit clear, so
        // that only the second tick can have filled it.
        EXPECT_EQ(chartText("Text1"), QString());
        tickChart();
        EXPECT_EQ(chartText("Text1"), marked(Field::Source, 7, point));
    }
};

TEST_F(BackChartTest, OpensFromTheCategoryWindowAtItsPlace)
{
    BackChart &c = openChart();
    EXPECT_TRUE(menu().isVisible());
    EXPECT_EQ(menu().windowTitle(), QStringLiteral("要穴一覧"));
    ASSERT_TRUE(c.isVisible());
    EXPECT_EQ(c.windowTitle(), QStringLiteral("背候診"));
    EXPECT_EQ(c.geometry(), QRect(121, 52, 823, 625));
    EXPECT_EQ(c.picture(QStringLiteral("Picture23"))->geometry(), QRect(348, 108, 30, 24));
    EXPECT_EQ(c.label(QStringLiteral("Label1"))->caption(),
              QStringLiteral("肺兪、心兪、肝兪、腎兪をクリックしてください。"));
    EXPECT_EQ(c.label(QStringLiteral("Label2"))->caption(), QStringLiteral("DEMO"));
    EXPECT_EQ(c.button(QStringLiteral("Command1"))->text(), QStringLiteral("CLOSE"));
    // The panel boxes and Picture125 receive data but stay hidden from the user.
    for (const char *hidden : {"Combo1", "Picture125", "Text1", "Text3", "Text4", "Text5", "Text6", "Text7"})
        EXPECT_TRUE(qobject_cast<QWidget *>(c.anyControl(QString::fromUtf8(hidden)))->isHidden()) << hidden;
    EXPECT_FALSE(c.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(c.windowFlags() & Qt::WindowMaximizeButtonHint);
    // The load closed the point window it created.
    EXPECT_TRUE(exists("Form17"));
    EXPECT_FALSE(point().isVisible());
    EXPECT_FALSE(point().isLoaded());
    // Nothing chosen yet: the chart's ticks read nothing.
    c.textBox(QStringLiteral("Text1"))->setText(QStringLiteral("kept"));
    tickChart();
    tickChart();
    EXPECT_EQ(chartText("Text1"), QStringLiteral("kept"));
    // A second "背候診" only brings it to the front: no load steps.
    menu().Command4_Click();
    EXPECT_EQ(chartText("Text1"), QStringLiteral("kept"));
    EXPECT_TRUE(testsupport::errors().isEmpty()) << testsupport::errors().join('\n').toStdString();
}

// A label selects its point on the release over it: a press dragged off the
// label selects nothing.
TEST_F(BackChartTest, ALabelPressDraggedOffSelectsNothing)
{
    openChart();
    plat::PictureBox *label = chart().picture(QStringLiteral("Picture23"));
    // Press and release are sent separately so the release can land 40 pixels past the label's
    // right edge.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(keypoints::keyState().point_no, 0) << "nothing on the press";
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() + 40, 2));
    EXPECT_EQ(keypoints::keyState().point_no, 0);
    EXPECT_FALSE(point().isVisible());
    // A full click on the same label afterwards still selects bladder point 13, so the dragged
    // press left nothing behind that blocks it.
    click("Picture23");
    EXPECT_EQ(keypoints::keyState().meridian_no, 7);
    EXPECT_EQ(keypoints::keyState().point_no, 13);
}

TEST_F(BackChartTest, LabelOfBladder13OpensThePointWindowOnItsPage)
{
    openChart();
    click("Picture23");
    EXPECT_EQ(keypoints::keyState().meridian_no, 7);
    EXPECT_EQ(keypoints::keyState().point_no, 13);
    EXPECT_EQ(chart().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("足太陽膀胱経"));
    EXPECT_EQ(chart().CT, 0);
    // The chart's hidden panel: seven fields, the reading as Picture125's tooltip.
    EXPECT_EQ(chart().picture(QStringLiteral("Picture125"))->toolTip().trimmed(), marked(Field::Reading, 7, 13));
    for (const auto &[box, field] : kPanelBoxes)
        EXPECT_EQ(chartText(box), marked(field, 7, 13)) << box;
    ASSERT_TRUE(point().isVisible());
    EXPECT_EQ(point().windowTitle(), QStringLiteral("経穴情報"));
    EXPECT_EQ(pointPicture("Picture9"), QStringLiteral("\\K\\膀胱13.bmp"));
    EXPECT_FALSE(point().picture(QStringLiteral("Picture9"))->picture().isNull());
    // The point window first navigates to the demo page and then to the point's own page, so both
    // appear in that order.
    EXPECT_EQ(pages(), QStringList({pageUrl(QStringLiteral("00_demo.html")), pageUrl(QStringLiteral("07_13.html"))}));
    // Within one cycle of the point window's record timer.
    tickPoint();
    // Text10 and Text11 show the meridian and point as plain digits, not as markers.
    EXPECT_EQ(pointText("Text10"), QStringLiteral("7"));
    EXPECT_EQ(pointText("Text11"), QStringLiteral("13"));
    EXPECT_EQ(pointText("Text9"), marked(Field::Number, 7, 13));
    EXPECT_EQ(point().picture(QStringLiteral("Picture9"))->toolTip().trimmed(), marked(Field::Reading, 7, 13));
    EXPECT_EQ(pointText("Text2"), marked(Field::KeyPointClass, 7, 13));
    for (const auto &[box, field] : kPanelBoxes)
        EXPECT_EQ(pointText(box), marked(field, 7, 13)) << box;
    // The record tick also sets the view's zoom to 80 percent and enables the strip timer Timer2.
    EXPECT_EQ(pointView().zoomPercent(), 80);
    EXPECT_TRUE(point().timer(QStringLiteral("Timer2"))->isEnabled());
    // The second record tick disables Timer1 and leaves the point window's CT at 0.
    tickPoint();
    EXPECT_FALSE(point().timer(QStringLiteral("Timer1"))->isEnabled());
    EXPECT_EQ(point().CT, 0);
    tickStrip();
    EXPECT_EQ(pointPicture("Picture6"), QStringLiteral("\\Y\\膀胱経13.bmp"));
    EXPECT_TRUE(testsupport::errors().isEmpty()) << testsupport::errors().join('\n').toStdString();
}

// Every row, with the values the row tables give: meridian, point,
// Combo1's text, the point picture and the page the point window ends on.
struct RowCase {
    const char *label;
    int meridian;
    int point;
    const char *combo;
    const char *picture;
    // This is the last page the point window navigates to; only points with a page of their own
    // differ from 00_demo.html.
    const char *page;
};

// clang-format off
const RowCase kRowCases[] = {
 {"Picture2", 13, 21, "督脈", "督21.bmp", "00_demo.html"},
 {"Picture3", 13, 20, "督脈", "督20.bmp", "00_demo.html"},
 {"Picture5", 13, 19, "督脈", "督19.bmp", "00_demo.html"},
 {"Picture6", 13, 18, "督脈", "督18.bmp", "00_demo.html"},
 {"Picture7", 13, 17, "督脈", "督17.bmp", "00_demo.html"},
 {"Picture8", 13, 16, "督脈", "督16.bmp", "00_demo.html"},
 {"Picture9", 13, 15, "督脈", "督15.bmp", "00_demo.html"},
 {"Picture10", 13, 14, "督脈", "督14.bmp", "00_demo.html"},
 {"Picture11", 13, 13, "督脈", "督13.bmp", "00_demo.html"},
 {"Picture12", 13, 12, "督脈", "督12.bmp", "00_demo.html"},
 {"Picture13", 13, 11, "督脈", "督11.bmp", "00_demo.html"},
 {"Picture14", 13, 10, "督脈", "督10.bmp", "00_demo.html"},
 {"Picture15", 13, 9, "督脈", "督9.bmp", "00_demo.html"},
 {"Picture16", 13, 8, "督脈", "督8.bmp", "00_demo.html"},
 {"Picture17", 13, 7, "督脈", "督7.bmp", "00_demo.html"},
 {"Picture18", 13, 6, "督脈", "督6.bmp", "00_demo.html"},
 {"Picture19", 13, 2, "督脈", "督2.bmp", "00_demo.html"},
 {"Picture20", 13, 1, "督脈", "督1.bmp", "00_demo.html"},
 {"Picture21", 7, 11, "足太陽膀胱経", "膀胱11.bmp", "00_demo.html"},
 {"Picture22", 7, 12, "足太陽膀胱経", "膀胱12.bmp", "00_demo.html"},
 {"Picture23", 7, 13, "足太陽膀胱経", "膀胱13.bmp", "07_13.html"},
 {"Picture24", 7, 14, "足太陽膀胱経", "膀胱14.bmp", "00_demo.html"},
 {"Picture25", 7, 15, "足太陽膀胱経", "膀胱15.bmp", "07_15.html"},
 {"Picture26", 7, 16, "足太陽膀胱経", "膀胱16.bmp", "00_demo.html"},
 {"Picture27", 7, 17, "足太陽膀胱経", "膀胱17.bmp", "00_demo.html"},
 {"Picture28", 7, 18, "足太陽膀胱経", "膀胱18.bmp", "07_18.html"},
 {"Picture29", 7, 19, "足太陽膀胱経", "膀胱19.bmp", "00_demo.html"},
 {"Picture30", 7, 20, "足太陽膀胱経", "膀胱20.bmp", "00_demo.html"},
 {"Picture31", 7, 21, "足太陽膀胱経", "膀胱21.bmp", "00_demo.html"},
 {"Picture32", 7, 22, "足太陽膀胱経", "膀胱22.bmp", "00_demo.html"},
 {"Picture33", 7, 23, "足太陽膀胱経", "膀胱23.bmp", "07_23.html"},
 {"Picture34", 7, 24, "足太陽膀胱経", "膀胱24.bmp", "00_demo.html"},
 {"Picture35", 6, 10, "手太陽小腸経", "小腸10.bmp", "00_demo.html"},
 {"Picture36", 7, 25, "足太陽膀胱経", "膀胱25.bmp", "00_demo.html"},
 {"Picture37", 7, 26, "足太陽膀胱経", "膀胱26.bmp", "00_demo.html"},
 {"Picture38", 7, 27, "足太陽膀胱経", "膀胱27.bmp", "00_demo.html"},
 {"Picture39", 7, 28, "足太陽膀胱経", "膀胱28.bmp", "00_demo.html"},
 {"Picture40", 7, 29, "足太陽膀胱経", "膀胱29.bmp", "00_demo.html"},
 {"Picture41", 7, 30, "足太陽膀胱経", "膀胱30.bmp", "00_demo.html"},
 {"Picture42", 7, 31, "足太陽膀胱経", "膀胱31.bmp", "00_demo.html"},
 {"Picture43", 7, 32, "足太陽膀胱経", "膀胱32.bmp", "00_demo.html"},
 {"Picture44", 7, 33, "足太陽膀胱経", "膀胱33.bmp", "00_demo.html"},
 {"Picture45", 7, 34, "足太陽膀胱経", "膀胱34.bmp", "00_demo.html"},
 {"Picture46", 7, 35, "足太陽膀胱経", "膀胱35.bmp", "00_demo.html"},
 {"Picture47", 7, 53, "足太陽膀胱経", "膀胱53.bmp", "00_demo.html"},
 {"Picture48", 7, 54, "足太陽膀胱経", "膀胱54.bmp", "00_demo.html"},
 {"Picture49", 7, 11, "足太陽膀胱経", "膀胱11.bmp", "00_demo.html"},
 {"Picture50", 7, 12, "足太陽膀胱経", "膀胱12.bmp", "00_demo.html"},
 {"Picture51", 7, 13, "足太陽膀胱経", "膀胱13.bmp", "07_13.html"},
 {"Picture52", 7, 14, "足太陽膀胱経", "膀胱14.bmp", "00_demo.html"},
 {"Picture53", 7, 15, "足太陽膀胱経", "膀胱15.bmp", "07_15.html"},
 {"Picture54", 7, 16, "足太陽膀胱経", "膀胱16.bmp", "00_demo.html"},
 {"Picture55", 7, 17, "足太陽膀胱経", "膀胱17.bmp", "00_demo.html"},
 {"Picture56", 7, 18, "足太陽膀胱経", "膀胱18.bmp", "07_18.html"},
 {"Picture57", 7, 19, "足太陽膀胱経", "膀胱19.bmp", "00_demo.html"},
 {"Picture58", 7, 20, "足太陽膀胱経", "膀胱20.bmp", "00_demo.html"},
 {"Picture59", 7, 21, "足太陽膀胱経", "膀胱21.bmp", "00_demo.html"},
 {"Picture60", 7, 22, "足太陽膀胱経", "膀胱22.bmp", "00_demo.html"},
 {"Picture61", 7, 23, "足太陽膀胱経", "膀胱23.bmp", "07_23.html"},
 {"Picture62", 7, 24, "足太陽膀胱経", "膀胱24.bmp", "00_demo.html"},
 {"Picture63", 7, 25, "足太陽膀胱経", "膀胱25.bmp", "00_demo.html"},
 {"Picture64", 7, 26, "足太陽膀胱経", "膀胱26.bmp", "00_demo.html"},
 {"Picture65", 7, 27, "足太陽膀胱経", "膀胱27.bmp", "00_demo.html"},
 {"Picture66", 7, 28, "足太陽膀胱経", "膀胱28.bmp", "00_demo.html"},
 {"Picture67", 7, 29, "足太陽膀胱経", "膀胱29.bmp", "00_demo.html"},
 {"Picture68", 7, 30, "足太陽膀胱経", "膀胱30.bmp", "00_demo.html"},
 {"Picture69", 7, 31, "足太陽膀胱経", "膀胱31.bmp", "00_demo.html"},
 {"Picture70", 7, 32, "足太陽膀胱経", "膀胱32.bmp", "00_demo.html"},
 {"Picture71", 7, 33, "足太陽膀胱経", "膀胱33.bmp", "00_demo.html"},
 {"Picture72", 7, 34, "足太陽膀胱経", "膀胱34.bmp", "00_demo.html"},
 {"Picture73", 7, 35, "足太陽膀胱経", "膀胱35.bmp", "00_demo.html"},
 {"Picture74", 7, 53, "足太陽膀胱経", "膀胱53.bmp", "00_demo.html"},
 {"Picture75", 7, 54, "足太陽膀胱経", "膀胱54.bmp", "00_demo.html"},
 {"Picture76", 7, 41, "足太陽膀胱経", "膀胱41.bmp", "00_demo.html"},
 {"Picture77", 7, 42, "足太陽膀胱経", "膀胱42.bmp", "00_demo.html"},
 {"Picture78", 7, 43, "足太陽膀胱経", "膀胱43.bmp", "00_demo.html"},
 {"Picture79", 7, 44, "足太陽膀胱経", "膀胱44.bmp", "00_demo.html"},
 {"Picture80", 7, 45, "足太陽膀胱経", "膀胱45.bmp", "00_demo.html"},
 {"Picture81", 7, 46, "足太陽膀胱経", "膀胱46.bmp", "00_demo.html"},
 {"Picture82", 7, 47, "足太陽膀胱経", "膀胱47.bmp", "00_demo.html"},
 {"Picture83", 7, 48, "足太陽膀胱経", "膀胱48.bmp", "00_demo.html"},
 {"Picture84", 7, 49, "足太陽膀胱経", "膀胱49.bmp", "00_demo.html"},
 {"Picture85", 7, 50, "足太陽膀胱経", "膀胱50.bmp", "00_demo.html"},
 {"Picture86", 7, 51, "足太陽膀胱経", "膀胱51.bmp", "00_demo.html"},
 {"Picture87", 7, 52, "足太陽膀胱経", "膀胱52.bmp", "00_demo.html"},
 {"Picture88", 7, 41, "足太陽膀胱経", "膀胱41.bmp", "00_demo.html"},
 {"Picture89", 7, 42, "足太陽膀胱経", "膀胱42.bmp", "00_demo.html"},
 {"Picture90", 7, 43, "足太陽膀胱経", "膀胱43.bmp", "00_demo.html"},
 {"Picture91", 7, 44, "足太陽膀胱経", "膀胱44.bmp", "00_demo.html"},
 {"Picture92", 7, 45, "足太陽膀胱経", "膀胱45.bmp", "00_demo.html"},
 {"Picture93", 7, 46, "足太陽膀胱経", "膀胱46.bmp", "00_demo.html"},
 {"Picture94", 7, 47, "足太陽膀胱経", "膀胱47.bmp", "00_demo.html"},
 {"Picture95", 7, 48, "足太陽膀胱経", "膀胱48.bmp", "00_demo.html"},
 {"Picture96", 7, 49, "足太陽膀胱経", "膀胱49.bmp", "00_demo.html"},
 {"Picture97", 7, 50, "足太陽膀胱経", "膀胱50.bmp", "00_demo.html"},
 {"Picture98", 7, 51, "足太陽膀胱経", "膀胱51.bmp", "00_demo.html"},
 {"Picture99", 7, 52, "足太陽膀胱経", "膀胱52.bmp", "00_demo.html"},
 {"Picture100", 6, 15, "手太陽小腸経", "小腸15.bmp", "00_demo.html"},
 {"Picture101", 6, 14, "手太陽小腸経", "小腸14.bmp", "00_demo.html"},
 {"Picture102", 6, 13, "手太陽小腸経", "小腸13.bmp", "00_demo.html"},
 {"Picture103", 6, 12, "手太陽小腸経", "小腸12.bmp", "00_demo.html"},
 {"Picture104", 6, 11, "手太陽小腸経", "小腸11.bmp", "00_demo.html"},
 {"Picture105", 6, 10, "手太陽小腸経", "小腸10.bmp", "00_demo.html"},
 {"Picture106", 11, 21, "足少陽胆経", "胆21.bmp", "11_21.html"},
 {"Picture107", 10, 15, "手少陽三焦経", "三焦15.bmp", "00_demo.html"},
 {"Picture108", 10, 14, "手少陽三焦経", "三焦14.bmp", "00_demo.html"},
 {"Picture109", 11, 25, "足少陽胆経", "胆25.bmp", "11_25.html"},
 {"Picture110", 6, 15, "手太陽小腸経", "小腸15.bmp", "00_demo.html"},
 {"Picture111", 6, 14, "手太陽小腸経", "小腸14.bmp", "00_demo.html"},
 {"Picture112", 11, 21, "足少陽胆経", "胆21.bmp", "11_21.html"},
 {"Picture113", 10, 15, "手少陽三焦経", "三焦15.bmp", "00_demo.html"},
 {"Picture114", 6, 13, "手太陽小腸経", "小腸13.bmp", "00_demo.html"},
 {"Picture115", 6, 12, "手太陽小腸経", "小腸12.bmp", "00_demo.html"},
 {"Picture116", 6, 11, "手太陽小腸経", "小腸11.bmp", "00_demo.html"},
 {"Picture117", 11, 25, "足少陽胆経", "胆25.bmp", "11_25.html"},
 {"Picture118", 10, 14, "手少陽三焦経", "三焦14.bmp", "00_demo.html"},
 {"Picture119", 11, 30, "足少陽胆経", "胆30.bmp", "11_30.html"},
 {"Picture120", 11, 30, "足少陽胆経", "胆30.bmp", "11_30.html"},
 {"Picture1", 13, 22, "督脈", "督22.bmp", "00_demo.html"},
};
// clang-format on

class EveryRow : public KeypointsTest, public ::testing::WithParamInterface<RowCase>
{
};

// Each label runs in a fresh fixture: the chart is opened, the label clicked once, and each timer
// fired once so that the point record, the strip picture and the chart panel all fill.
TEST_P(EveryRow, SelectsItsPointInBothWindows)
{
    const RowCase &r = GetParam();
    openChart();
    click(r.label);
    EXPECT_EQ(keypoints::keyState().meridian_no, r.meridian);
    EXPECT_EQ(keypoints::keyState().point_no, r.point);
    EXPECT_EQ(chart().combo(QStringLiteral("Combo1"))->text(), QString::fromUtf8(r.combo));
    EXPECT_EQ(pointPicture("Picture9"), QStringLiteral("\\K\\") + QString::fromUtf8(r.picture));
    EXPECT_FALSE(point().picture(QStringLiteral("Picture9"))->picture().isNull());
    // The ASSERT guards pages().last(), which must not be called on an empty list.
    ASSERT_FALSE(pointView().navigations.isEmpty());
    EXPECT_EQ(pages().last(), pageUrl(QString::fromUtf8(r.page)));
    tickPoint();
    tickStrip();
    // A single tick of each timer is enough here, because in a fresh fixture the chart's first
    // tick after the click reads and the point window's first ticks fill Text9 and Picture6.
    tickChart();
    EXPECT_EQ(pointText("Text9"), marked(Field::Number, r.meridian, r.point));
    EXPECT_EQ(chartText("Text1"), marked(Field::Source, r.meridian, r.point));
    EXPECT_FALSE(point().picture(QStringLiteral("Picture6"))->picture().isNull());
    EXPECT_TRUE(testsupport::errors().isEmpty()) << testsupport::errors().join('\n').toStdString();
}

// The label becomes the case name, for example EveryRow.SelectsItsPointInBothWindows/Picture23.
// The labels in the table are unique, as gtest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(, EveryRow, ::testing::ValuesIn(kRowCases),
                         [](const auto &info) { return std::string(info.param.label); });

// What a row leaves behind, to compare twins.
struct Snapshot {
    int meridian, point;
    // chartPanel holds Text7 only, and page holds the last navigation.
    QString combo, chartPanel, picture, page;
    // Defaulted equality compares all six fields, so the twin check fails if any one of them
    // differs.
    bool operator==(const Snapshot &) const = default;
};

TEST_F(BackChartTest, TwinLabelsLeaveTheSameState)
{
    openChart();
    // No timer fires inside after, so chartPanel is whatever the click itself left in Text7.
    auto after = [this](const char *label) {
        click(label);
        return Snapshot{keypoints::keyState().meridian_no,
                        keypoints::keyState().point_no,
                        chart().combo(QStringLiteral("Combo1"))->text(),
                        chartText("Text7"),
                        pointPicture("Picture9"),
                        pages().last()};
    };
    for (auto [left, right] : {std::pair{"Picture76", "Picture88"},
                               {"Picture105", "Picture35"},
                               {"Picture119", "Picture120"},
                               {"Picture23", "Picture51"}}) {
        const Snapshot first = after(left);
        after("Picture2"); // something else between
        // Clicking Picture2 between the twins makes the right twin write its own state rather than
        // inherit the left twin's.
        EXPECT_TRUE(first == after(right)) << left << " " << right;
    }
    // The loop ends on Picture51, a twin of bladder point 13, so the last page is that point's own
    // page.
    EXPECT_EQ(pages().last(), pageUrl(QStringLiteral("07_13.html")));
    after("Picture120");
    // Picture120 selects meridian 11, point 30, the same as its twin Picture119, and goes to that
    // point's page.
    EXPECT_EQ(pages().last(), pageUrl(QStringLiteral("11_30.html")));
}

TEST_F(BackChartTest, RowWithoutReadLeavesThePanelToTheChartTimer)
{
    openChart();
    click("Picture36");
    tickChart(); // CT 1: reads 25 again
    click("Picture37");
    EXPECT_EQ(keypoints::keyState().point_no, 26);
    // Picture37's click changes the selection and Picture9, but the panel still shows point 25
    // until the chart timer reads.
    EXPECT_EQ(chartText("Text1"), marked(Field::Source, 7, 25));
    EXPECT_EQ(pointPicture("Picture9"), QStringLiteral("\\K\\膀胱26.bmp"));
    tickChart();
    EXPECT_EQ(chartText("Text1"), marked(Field::Source, 7, 26));
    // The chart reads on every second tick.
    chart().textBox(QStringLiteral("Text1"))->setText(QString());
    expectReadOnSecondTick(26);
}

TEST_F(BackChartTest, LandmarkLabelsChangeNothing)
{
    openChart();
    click("Picture21");
    const QStringList before = pages();
    const QString panel = chartText("Text1");
    // These labels are not in the row table, and clicking them changes neither the selection, the
    // counter, the pages nor the panel.
    for (const char *label : {"Picture4", "Picture121", "Picture122", "Picture123", "Picture124"}) {
        click(label);
        EXPECT_EQ(keypoints::keyState().point_no, 11) << label;
        EXPECT_EQ(keypoints::keyState().meridian_no, 7) << label;
        EXPECT_EQ(chart().CT, 0) << label;
    }
    EXPECT_EQ(pages(), before);
    EXPECT_EQ(chartText("Text1"), panel);
    EXPECT_EQ(pointPicture("Picture9"), QStringLiteral("\\K\\膀胱11.bmp"));
}

TEST_F(BackChartTest, EveryLabelHasOneThreeLineBalloonAtEveryLoad)
{
    // Two loads check that the balloons are set on every open, not only on the first.
    for (int load = 0; load < 2; ++load) {
        BackChart &c = openChart();
        int balloons = 0;
        for (const keypoints::ChartLabel &label : keypoints::kChartLabels) {
            const QString tip = c.picture(QString::fromUtf8(label.name))->toolTip();
            // Every listed label must have exactly two newlines, giving three lines even where a
            // line is empty.
            EXPECT_EQ(tip.count(QLatin1Char('\n')), 2) << label.name;
            balloons += !tip.isEmpty();
        }
        // An empty tip would fail the newline check above, so 124 is the number of listed labels.
        EXPECT_EQ(balloons, 124);
        // Blank first or last lines keep the three-line shape, and the padding spaces are part of
        // the text.
        EXPECT_EQ(c.picture(QStringLiteral("Picture2"))->toolTip(), QStringLiteral("\n陶　道\n"));
        EXPECT_EQ(c.picture(QStringLiteral("Picture14"))->toolTip(), QStringLiteral("  懸　枢  \n\n空間診穴処"));
        EXPECT_EQ(c.picture(QStringLiteral("Picture123"))->toolTip(),
                  QStringLiteral("腸骨陵上端を結ぶ線(ヤコビー線)が\n第4-5腰椎棘突起間または\n第4腰椎棘突起上を通る"));
        EXPECT_EQ(c.picture(QStringLiteral("Picture125"))->toolTip(), QString());
        // WA_AlwaysShowToolTips lets the balloons show while the chart is not the active window.
        EXPECT_TRUE(c.testAttribute(Qt::WA_AlwaysShowToolTips));
        // CLOSE hides the chart, so the second pass goes through openChart again.
        c.button(QStringLiteral("Command1"))->click();
    }
}

TEST_F(BackChartTest, BalloonShowsBlueUnwrapped)
{
    BackChart &c = openChart();
    plat::PictureBox *label = c.picture(QStringLiteral("Picture123"));
    // A ToolTip help event is what Qt sends on hover, so sending one directly shows the balloon
    // without a hover delay.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(label, &help);
    QLabel *tip = nullptr;
    // QTipLabel is Qt's internal class for tooltip windows, so the visible balloon is found by
    // class name among the top-level widgets.
    testsupport::waitFor([&tip] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->inherits("QTipLabel") && w->isVisible())
                tip = qobject_cast<QLabel *>(w);
        }
        return tip != nullptr;
    });
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text(), label->toolTip());
    EXPECT_FALSE(tip->wordWrap());
    // Pure blue text without word wrap keeps each line of the balloon as written.
    EXPECT_EQ(tip->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // Hiding the tip keeps it from lingering into later tests.
    QToolTip::hideText();
}

TEST_F(BackChartTest, ClosesAsEachButtonSays)
{
    openChart();
    click("Picture23");
    ASSERT_TRUE(point().isVisible());
    // "CLOSE": the chart, then the point window.
    chart().button(QStringLiteral("Command1"))->click();
    EXPECT_FALSE(chart().isVisible());
    EXPECT_FALSE(point().isVisible());
    // The close box: the chart alone; reopening closes the point window.
    openChart();
    click("Picture25");
    chart().close();
    // The close box unloads the chart but leaves the point window open, unlike CLOSE.
    EXPECT_FALSE(chart().isLoaded());
    EXPECT_TRUE(point().isVisible());
    // Reopening runs the chart's load, which closes the point window left open from before.
    openChart();
    EXPECT_FALSE(point().isVisible());
    // "閉じる": the category and point windows; the chart runs on.
    click("Picture28");
    menu().button(QStringLiteral("Command6"))->click();
    EXPECT_FALSE(menu().isVisible());
    EXPECT_FALSE(point().isVisible());
    EXPECT_TRUE(chart().isVisible());
    // The chart keeps working after the category window closes: a new click shows the point window
    // again on its page.
    click("Picture33");
    EXPECT_TRUE(point().isVisible());
    EXPECT_EQ(pages().last(), pageUrl(QStringLiteral("07_23.html")));
}

TEST_F(BackChartTest, ChartCounterSurvivesAClose)
{
    openChart();
    click("Picture21");
    tickChart(); // CT 1: read
    chart().button(QStringLiteral("Command1"))->click();
    openChart();
    // The close and reopen do not reset CT, so it keeps the value 1 it had before.
    EXPECT_EQ(chart().CT, 1);
    expectReadOnSecondTick(11); // CT 2, back to 0: no read
}

TEST_F(BackChartTest, ClickInsideACycleStillFillsThePointWindow)
{
    openChart();
    click("Picture21");
    tickPoint(); // 300 ms: record 11
    EXPECT_EQ(pointText("Text9"), marked(Field::Number, 7, 11));
    click("Picture22"); // 450 ms: a fresh cycle
    // After the new click, a single tick reads point 12 rather than carrying on with point 11.
    tickPoint();
    EXPECT_EQ(pointText("Text9"), marked(Field::Number, 7, 12));
    EXPECT_EQ(pointText("Text11"), QStringLiteral("12"));
}

TEST_F(BackChartTest, MissingPointPictureIsOneMessageAndTheRowCompletes)
{
    // A temporary program folder gets copies of the K and Y picture folders, with bladder point
    // 14's two pictures removed.
    QTemporaryDir program;
    for (const char *folder : {"K", "Y"}) {
        const QString from = plat::paths::programFolder() + QLatin1Char('/') + QString::fromUtf8(folder);
        QDir().mkpath(program.filePath(QString::fromUtf8(folder)));
        for (const QString &file : QDir(from).entryList(QDir::Files))
            QFile::copy(from + QLatin1Char('/') + file,
                        program.filePath(QString::fromUtf8(folder) + QLatin1Char('/') + file));
    }
    ASSERT_TRUE(QFile::remove(program.filePath(QStringLiteral("K/膀胱14.bmp"))));
    ASSERT_TRUE(QFile::remove(program.filePath(QStringLiteral("Y/膀胱経14.bmp"))));
    // Paths are global, so the program folder is set back to empty at the end of the test.
    plat::paths::setProgramFolder(program.path());
    openChart();
    click("Picture24");
    // The missing point picture gives one message, yet the window still shows and goes only to the
    // demo page.
    EXPECT_EQ(testsupport::errors().size(), 1);
    EXPECT_TRUE(testsupport::errors().value(0).contains(QStringLiteral("膀胱14.bmp")));
    EXPECT_TRUE(point().isVisible());
    EXPECT_TRUE(point().picture(QStringLiteral("Picture9"))->picture().isNull());
    EXPECT_EQ(pages(), QStringList{pageUrl(QStringLiteral("00_demo.html"))});
    tickPoint();
    EXPECT_EQ(pointText("Text9"), marked(Field::Number, 7, 14));
    // The missing strip: one message for this selection, however many ticks.
    for (int i = 0; i < 3; ++i)
        tickStrip();
    // Three strip ticks add one message, not three, because the strip error is reported once per
    // selection.
    EXPECT_EQ(testsupport::errors().size(), 2);
    click("Picture52"); // the same point again: a new selection
    tickStrip();
    // Clicking Picture52 selects bladder point 14 again as a new selection, so the point picture
    // and the strip each report once more, which makes two more messages.
    EXPECT_EQ(testsupport::errors().size(), 4);
    plat::paths::setProgramFolder(QString());
}

TEST_F(BackChartTest, MissingDataFolderIsReportedOncePerSelection)
{
    // An empty folder as the drive root makes every record read find nothing.
    QTemporaryDir empty;
    openChart();
    // The root changes after the chart has opened, so only the reads after the click see the empty
    // folder.
    plat::paths::setDriveRoot(empty.path());
    click("Picture23");
    EXPECT_TRUE(point().isVisible());
    for (int i = 0; i < 4; ++i) {
        tickChart();
        tickPoint();
    }
    // Four rounds of both timers still give one message for this selection.
    EXPECT_EQ(testsupport::errors().size(), 1);
    click("Picture25");
    tickChart();
    // The new selection reports again on its first chart tick.
    EXPECT_EQ(testsupport::errors().size(), 2);
}

TEST_F(BackChartTest, PointWindowTimersReadNothingWithoutAPoint)
{
    // The point window is shown directly with no label clicked, so it has no point selected.
    point().showForm();
    tickPoint();
    tickStrip();
    // Text10 showing 0, Text9 keeping "No" and Picture6 having no source show that neither timer
    // read anything.
    EXPECT_EQ(pointText("Text10"), QStringLiteral("0"));
    EXPECT_EQ(pointText("Text9"), QStringLiteral("No"));
    EXPECT_TRUE(point().picture(QStringLiteral("Picture6"))->pictureSource().isEmpty());
    EXPECT_TRUE(testsupport::errors().isEmpty());
}

} // namespace
