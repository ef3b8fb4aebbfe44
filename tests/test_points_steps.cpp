/*
 * Exercises the main window's point lists and its ▲ (Command22) and ▼ (Command23) steps through
 * the MainWindowTest fixture. Each case resets the program state, chooses a meridian, sets a point
 * number, then picks from a list or clicks a step. It then compares the whole visible result with
 * a Screen row. SetUp writes point records whose Number field is "m-n", so the Text9 text shows
 * which record a step read. expectScreen also fails the case if any error was reported, so every
 * row also checks that the step ran quietly.
 */
#include "test_main_fixture.h"

#include "platform/Paths.h"
#include "points/PointSteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// The point lists and the ▲/▼ steps on the main window.
namespace {

// Expects the marker placed at pixel left l and top t; constexpr lets the row tables stay
// compile-time constants.
constexpr MarkerCell P(double l, double t)
{
    return MarkerCell::at(l, t);
}
// Expects the marker hidden.
constexpr MarkerCell H = MarkerCell::hide();
// Makes expectMarker skip the shape completely, for rows where the marker's earlier state decides
// what is on screen.
constexpr MarkerCell L = MarkerCell::leave(); // not looked at

// What a step or a pick leaves on screen.
struct Screen {
    // Compared with program().meridian_no.
    int meridian;
    // Compared with program().point_no.
    int point;
    const char *record; // Text9
    // Source of Picture9; strip below is the source of Picture6.
    const char *pointPicture;
    const char *strip;
    // Compared exactly with f().mapTop(), with no tolerance.
    double top;
    MarkerCell marker[3]; // Shape1, Shape3, Shape4
};

class PointSteps : public MainWindowTest
{
protected:
    // The base SetUp runs first, and only then are the records written through data::writePoint.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Record n of meridian m numbered "m-n", so a test tells which file was read.
        const auto write = [](int m, int n) {
            // Only the Number field is filled, which is enough for Text9 to tell records apart.
            data::PointRecord record;
            record[data::Field::Number] = QStringLiteral("%1-%2").arg(m).arg(n);
            data::writePoint(m, n, record);
        };
        // Only these pairs get a record. They are the points the steps and picks below land on,
        // such as {1, 11}, which is reached by stepping back from large intestine point 1, and {7,
        // 67}, the bladder's last point.
        for (auto [m, n] : {std::pair{1, 1}, {1, 5}, {1, 11}, {2, 1}, {2, 20}, {3, 1}, {3, 26}, {3, 29}, {3, 32},
                            {3, 45}, {4, 1}, {6, 19}, {7, 1}, {7, 4}, {7, 38}, {7, 67}, {8, 1}, {8, 26}, {8, 27},
                            {9, 1}, {10, 20}, {11, 1}, {11, 44}, {12, 1}, {12, 14}, {13, 18}, {13, 36}, {14, 24}})
            write(m, n);
    }

    // The point-information layout on `point` of the meridian named.
    void at(const char *meridianName, int point)
    {
        // Resetting the forms and replacing ProgramState with a default makes each table row
        // independent of the one before it.
        testsupport::resetForms();
        program() = ProgramState{};
        f().Command20_Click();
        choose(meridianName);
        // Written straight into the state, without reading a record, so the following step or pick
        // is the only thing that fills the screen.
        program().point_no = point;
    }

    void expectMarker(const char *shape, const MarkerCell &expected)
    {
        // Names the shape in any failure message from the checks below.
        SCOPED_TRACE(shape);
        if (expected.state == MarkerCell::Leave)
            return;
        // An ASSERT here ends only this helper, so a wrong visibility skips the position checks
        // for this shape but not the caller's other checks.
        ASSERT_EQ(shown(shape), expected.state == MarkerCell::Place);
        if (expected.state == MarkerCell::Place) {
            EXPECT_EQ(f().shape(QString::fromUtf8(shape))->pixelLeft(), expected.left);
            EXPECT_EQ(f().shape(QString::fromUtf8(shape))->pixelTop(), expected.top);
        }
    }

    // Checks every field of a Screen row against the window in a fixed order, one marker cell per
    // shape (Shape1, Shape3, Shape4).
    void expectScreen(const Screen &s)
    {
        EXPECT_EQ(program().meridian_no, s.meridian);
        EXPECT_EQ(program().point_no, s.point);
        EXPECT_EQ(text("Text9"), QString::fromUtf8(s.record));
        EXPECT_EQ(source("Picture9"), QString::fromUtf8(s.pointPicture));
        EXPECT_EQ(source("Picture6"), QString::fromUtf8(s.strip));
        EXPECT_EQ(f().mapTop(), s.top);
        expectMarker("Shape1", s.marker[0]);
        expectMarker("Shape3", s.marker[1]);
        expectMarker("Shape4", s.marker[2]);
        // Any error reported during the step fails the row, and the joined messages are printed.
        EXPECT_TRUE(testsupport::errors().isEmpty()) << testsupport::errors().join('\n').toStdString();
    }

    QString combo1() { return f().combo(QStringLiteral("Combo1"))->text(); }
};

TEST_F(PointSteps, ListPickShowsThePointAndLeavesTheRest)
{
    struct Row {
        const char *name;
        const char *chosen; // meridian chosen before the list is used
        int list;
        int item;
        Screen screen;
    };
    // list is a meridian number and item is a zero-based index into its list, so list 1 with item
    // 4 lands on lung point 5 and reads record "1-5". The third row shows that picking from
    // another meridian's list keeps meridian 12 current but reads record and pictures from the
    // lung.
    const Row rows[] = {
        {"lung 尺沢", "手太陰肺経", 1, 4, {1, 5, "1-5", "\\K\\肺5.bmp", "\\Y\\肺経5.bmp", -2220, {P(231, 546), H, H}}},
        {"stomach 厲兌",
         "足陽明胃経",
         3,
         44,
         {3, 45, "3-45", "\\K\\胃45.bmp", "\\Y\\胃経45.bmp", -14740, {P(372, 1576), P(233, 1580), H}}},
        // A list left open while another meridian is current: lung points 1-4
        // scroll only while the lung is current.
        {"lung 中府 on the liver",
         "足厥陰肝経",
         1,
         0,
         {12, 1, "1-1", "\\K\\肺1.bmp", "\\Y\\肺経1.bmp", -14740, {P(369, 320), H, H}}},
        {"stomach 伏兎 on the large intestine",
         "手陽明大腸経",
         3,
         31,
         {2, 32, "3-32", "\\K\\胃32.bmp", "\\Y\\胃経32.bmp", -8880, {P(373, 1003), P(178, 1003), H}}},
        {"bladder 浮げき",
         "足太陽膀胱経",
         7,
         37,
         {7, 38, "7-38", "\\K\\膀胱38.bmp", "\\Y\\膀胱経38.bmp", -8880, {P(415, 1148), L, H}}},
        {"kidney 彧中", "足少陰腎経", 8, 25, {8, 26, "8-26", "\\K\\腎26.bmp", "\\Y\\腎経26.bmp", 0, {P(202, 318), H, H}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        at(row.chosen, 1);
        // The tooltip, map source and navigation count are captured before the pick, so the checks
        // below can prove the pick changed none of them.
        const QString tip = f().combo(QStringLiteral("Combo1"))->toolTip();
        // The list to pick from is the pointList control of row.list, which need not be the
        // meridian chosen above.
        const QString list = QString::fromUtf8(data::meridian(row.list)->pointList);
        const QString map = source("Picture1");
        const qsizetype pages = page().navigations.size();
        // Command24 opens the point list before the pick.
        f().Command24_Click();
        f().combo(list)->pickItem(row.item);
        expectScreen(row.screen);
        // Combo1 is expected to name screen.meridian, which for the cross-list rows is the
        // meridian that was already current.
        EXPECT_EQ(combo1(), data::fullName(row.screen.meridian));
        EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->toolTip(), tip);
        EXPECT_EQ(source("Picture1"), map);
        EXPECT_EQ(page().navigations.size(), pages);
        // After the pick the list is hidden again and the Command24 button is back.
        EXPECT_FALSE(shown(list.toUtf8().constData()));
        EXPECT_TRUE(shown("Command24"));
    }
}

TEST_F(PointSteps, ListPickMovesOnlyTheMarkersItsRowNames)
{
    at("足陽明胃経", 1);
    // Combo4 is the stomach's list, so item 6 is stomach point 7.
    f().combo(QStringLiteral("Combo4"))->pickItem(6); // 下関 shows Shape4
    f().combo(QStringLiteral("Combo4"))->pickItem(5); // 頬車 leaves it
    // Shape4 is still where the 下関 pick placed it.
    expectMarker("Shape4", P(112, 130));
    f().combo(QStringLiteral("Combo4"))->pickItem(10); // 気舎 hides Shape3
    expectMarker("Shape3", H);
    // A lung-list pick on the stomach must not move Shape4, checked again just below.
    f().combo(QStringLiteral("Combo2"))->pickItem(10); // a lung pick names Shape1 only
    expectMarker("Shape1", P(56, 774));
    expectMarker("Shape4", P(112, 130));

    f().combo(QStringLiteral("Combo12"))->pickItem(41); // 地五会 places Shape3
    // Shape1 follows each gallbladder pick, while Shape3 keeps the place set by 地五会.
    expectMarker("Shape1", P(436, 1557));
    expectMarker("Shape3", P(176, 1535));
    f().combo(QStringLiteral("Combo12"))->pickItem(42); // 侠谿 leaves it
    expectMarker("Shape1", P(450, 1562));
    expectMarker("Shape3", P(176, 1535));
    f().combo(QStringLiteral("Combo11"))->pickItem(19); // 角孫: Shape1 only
    expectMarker("Shape1", P(289, 113));
    expectMarker("Shape3", P(176, 1535));
    // Shape4 still holds the position from the first stomach pick at the top of this test.
    expectMarker("Shape4", P(112, 130));
}

TEST_F(PointSteps, TripleEnergizerThirdMarkerComesAndGoes)
{
    // Triple energizer point 19: one ▼ reaches point 20, which shows Shape4, and the next ▼
    // reaches point 21, which hides it.
    at("手少陽三焦経", 19);
    f().Command23_Click();
    expectMarker("Shape3", P(142, 114));
    expectMarker("Shape4", P(501, 113));
    f().Command23_Click();
    expectMarker("Shape3", P(513, 132));
    expectMarker("Shape4", H);
    // Stepping back to 20 brings Shape4 back, and stepping back to 19 hides it again.
    f().Command22_Click();
    expectMarker("Shape4", P(501, 113));
    f().Command22_Click();
    expectMarker("Shape3", P(138, 130));
    expectMarker("Shape4", H);
}

TEST_F(PointSteps, NextPoint)
{
    struct Row {
        const char *name;
        const char *from;
        int point;
        Screen screen;
        const char *combo1;
        const char *page;
    };
    // Each row starts at a point, clicks ▼ once and expects the Screen, the Combo1 text and the
    // end of the last page. Most rows cross into the next meridian at its last point. The strip
    // does not always match the point: stomach 26 expects 胃経1.bmp and triple energizer 20 expects
    // 三焦経11.bmp.
    const Row rows[] = {
        {"within the lung",
         "手太陰肺経",
         4,
         {1, 5, "1-5", "\\K\\肺5.bmp", "\\Y\\肺経5.bmp", -2220, {P(231, 546), L, L}},
         "手太陰肺経",
         "01_05.html"},
        {"lung into large intestine",
         "手太陰肺経",
         11,
         {2, 1, "2-1", "\\K\\大腸1.bmp", "\\Y\\大腸経1.bmp", -4440, {P(79, 862), P(257, 923), H}},
         "手陽明大腸経",
         "02_01.html"},
        {"large intestine into stomach",
         "手陽明大腸経",
         20,
         {3, 1, "3-1", "\\K\\胃1.bmp", "\\Y\\胃経1.bmp", 0, {P(465, 131), P(323, 132), H}},
         "足陽明胃経",
         "00_demo.html"},
        {"stomach shared strip",
         "足陽明胃経",
         25,
         {3, 26, "3-26", "\\K\\胃26.bmp", "\\Y\\胃経1.bmp", -2220, {P(449, 653), P(530, 653), L}},
         "足陽明胃経",
         "00_demo.html"},
        {"stomach into spleen",
         "足陽明胃経",
         45,
         {4, 1, "4-1", "\\K\\脾1.bmp", "\\Y\\脾経1.bmp", -14740, {P(288, 1574), H, H}},
         "足太陰脾経",
         "04_01.html"},
        {"small intestine into bladder",
         "手太陽小腸経",
         19,
         {7, 1, "7-1", "\\K\\膀胱1.bmp", "\\Y\\膀胱経1.bmp", 0, {P(309, 124), P(189, 124), H}},
         "足太陽膀胱経",
         "00_demo.html"},
        {"bladder shared strip, second marker",
         "足太陽膀胱経",
         3,
         {7, 4, "7-4", "\\K\\膀胱4.bmp", "\\Y\\膀胱経1.bmp", 0, {P(309, 63), P(180, 63), H}},
         "足太陽膀胱経",
         "00_demo.html"},
        // The bladder row of point 1 renders first, then the kidney's over it.
        {"bladder into kidney",
         "足太陽膀胱経",
         67,
         {8, 1, "8-1", "\\K\\腎1.bmp", "\\Y\\腎経1.bmp", -14740, {P(195, 1634), H, H}},
         "足少陰腎経",
         "00_demo.html"},
        {"kidney into pericardium",
         "足少陰腎経",
         27,
         {9, 1, "9-1", "\\K\\心包1.bmp", "\\Y\\心包経1.bmp", 0, {P(378, 414), H, H}},
         "手厥陰心包経",
         "00_demo.html"},
        {"triple energizer third marker",
         "手少陽三焦経",
         19,
         {10, 20, "10-20", "\\K\\三焦20.bmp", "\\Y\\三焦経11.bmp", 0, {P(289, 113), P(142, 114), P(501, 113)}},
         "手少陽三焦経",
         "00_demo.html"},
        {"triple energizer into gallbladder",
         "手少陽三焦経",
         23,
         {11, 1, "11-1", "\\K\\胆1.bmp", "\\Y\\胆経23.bmp", 0, {P(465, 122), P(167, 123), H}},
         "足少陽胆経",
         "11_01.html"},
        // The gallbladder row of point 1 leaves its second marker on screen.
        {"gallbladder into liver",
         "足少陽胆経",
         44,
         {12, 1, "12-1", "\\K\\肝1.bmp", "\\Y\\肝経1.bmp", -14740, {P(361, 1586), P(167, 123), H}},
         "足厥陰肝経",
         "00_demo.html"},
        {"liver into lung",
         "足厥陰肝経",
         14,
         {1, 1, "1-1", "\\K\\肺1.bmp", "\\Y\\肺経1.bmp", 0, {P(368, 320), H, H}},
         "手太陰肺経",
         "01_01.html"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        at(row.from, row.point);
        f().Command23_Click();
        expectScreen(row.screen);
        EXPECT_EQ(combo1(), QString::fromUtf8(row.combo1));
        // The tooltip is expected to be the englishName of the meridian the step landed on.
        EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->toolTip(),
                  QString::fromUtf8(data::meridian(row.screen.meridian)->englishName));
        // Only the ending of the last navigated page is compared, so the folder part of the path
        // does not matter.
        EXPECT_TRUE(lastPage().endsWith(QString::fromUtf8(row.page))) << lastPage().toStdString();
        // Text12 is expected to hold the new point number as plain digits.
        EXPECT_EQ(text("Text12"), QString::number(row.screen.point));
    }
}

TEST_F(PointSteps, PreviousPoint)
{
    struct Row {
        const char *name;
        const char *from;
        int point;
        int picType;
        Screen screen;
        const char *combo1;
        const char *map;
        const char *page;
    };
    // picType chooses the map: stepping back from large intestine 1 into lung 11 expects "#103"
    // with pic_type 2 and "#104" with pic_type 1. The gallbladder rows give "#1103" and "#1104"
    // the same way. "above the last point" starts at lung 30 and expects the lung's last point,
    // 11.
    const Row rows[] = {
        {"large intestine into lung",
         "手陽明大腸経",
         1,
         2,
         {1, 11, "1-11", "\\K\\肺11.bmp", "\\Y\\肺経11.bmp", -4440, {P(56, 774), P(272, 820), P(318, 815)}},
         "手太陰肺経",
         "#103",
         "01_11.html"},
        {"large intestine into lung, WHO map",
         "手陽明大腸経",
         1,
         1,
         {1, 11, "1-11", "\\K\\肺11.bmp", "\\Y\\肺経11.bmp", -4440, {P(56, 774), P(272, 820), P(318, 815)}},
         "手太陰肺経",
         "#104",
         "01_11.html"},
        // Shape4 was placed at (1, 1) before the step and stays.
        {"stomach into large intestine",
         "足陽明胃経",
         1,
         2,
         {2, 20, "2-20", "\\K\\大腸20.bmp", "\\Y\\大腸経12.bmp", 0, {P(510, 155), H, P(1, 1)}},
         "手陽明大腸経",
         "#999",
         "00_demo.html"},
        {"spleen into stomach",
         "足太陰脾経",
         1,
         2,
         {3, 45, "3-45", "\\K\\胃45.bmp", "\\Y\\胃経45.bmp", -14740, {P(372, 1576), P(233, 1580), P(1, 1)}},
         "足陽明胃経",
         "#999",
         "00_demo.html"},
        {"kidney into bladder",
         "足少陰腎経",
         1,
         2,
         {7, 67, "7-67", "\\K\\膀胱67.bmp", "\\Y\\膀胱経67.bmp", -14740, {P(300, 1566), P(113, 1594), P(1, 1)}},
         "足太陽膀胱経",
         "#999",
         "00_demo.html"},
        {"pericardium into kidney",
         "手厥陰心包経",
         1,
         1,
         {8, 27, "8-27", "\\K\\腎27.bmp", "\\Y\\腎経11.bmp", 0, {P(208, 299), L, P(1, 1)}},
         "足少陰腎経",
         "#999",
         "00_demo.html"},
        {"pericardium into kidney, enlarged map",
         "手厥陰心包経",
         1,
         2,
         {8, 27, "8-27", "\\K\\腎27.bmp", "\\Y\\腎経11.bmp", 0, {P(208, 299), L, P(1, 1)}},
         "足少陰腎経",
         "#999",
         "00_demo.html"},
        {"bladder into small intestine",
         "足太陽膀胱経",
         1,
         2,
         {6, 19, "6-19", "\\K\\小腸19.bmp", "\\Y\\小腸経19.bmp", 0, {P(514, 142), H, H}},
         "手太陽小腸経",
         "#999",
         "00_demo.html"},
        {"liver into gallbladder",
         "足厥陰肝経",
         1,
         2,
         {11, 44, "11-44", "\\K\\胆44.bmp", "\\Y\\胆経44.bmp", -14740, {P(482, 1577), P(186, 1579), H}},
         "足少陽胆経",
         "#1103",
         "11_44.html"},
        {"liver into gallbladder, WHO map",
         "足厥陰肝経",
         1,
         1,
         {11, 44, "11-44", "\\K\\胆44.bmp", "\\Y\\胆経44.bmp", -14740, {P(482, 1577), P(186, 1579), H}},
         "足少陽胆経",
         "#1104",
         "11_44.html"},
        {"lung into liver",
         "手太陰肺経",
         1,
         2,
         {12, 14, "12-14", "\\K\\肝14.bmp", "\\Y\\肝経14.bmp", 0, {P(428, 503), L, P(1, 1)}},
         "足厥陰肝経",
         "#999",
         "00_demo.html"},
        {"above the last point",
         "手太陰肺経",
         30,
         2,
         {1, 11, "1-11", "\\K\\肺11.bmp", "\\Y\\肺経11.bmp", -4440, {P(56, 774), P(272, 820), P(318, 815)}},
         "手太陰肺経",
         "#103",
         "01_11.html"},
        {"within the stomach",
         "足陽明胃経",
         30,
         2,
         {3, 29, "3-29", "\\K\\胃29.bmp", "\\Y\\胃経1.bmp", -2220, {P(463, 735), H, P(1, 1)}},
         "足陽明胃経",
         "#999",
         "00_demo.html"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // at() replaces ProgramState with a default, so pic_type is written again after it. The
        // second write is the one in force when Command22 runs.
        program().pic_type = row.picType;
        at(row.from, row.point);
        program().pic_type = row.picType;
        // Shape4 starts at (1, 1), so rows expecting P(1, 1) prove that the step left the third
        // marker alone.
        f().setMarker(QStringLiteral("Shape4"), P(1, 1));
        f().Command22_Click();
        expectScreen(row.screen);
        EXPECT_EQ(combo1(), QString::fromUtf8(row.combo1));
        EXPECT_EQ(source("Picture1"), QString::fromUtf8(row.map));
        EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->toolTip(),
                  QString::fromUtf8(data::meridian(row.screen.meridian)->englishName));
        EXPECT_TRUE(lastPage().endsWith(QString::fromUtf8(row.page))) << lastPage().toStdString();
    }
}

// Every crossing between meridians names the new meridian in Combo1's
// tooltip and shows its map (enlarged style).
TEST_F(PointSteps, CrossingsWriteTheNewMeridiansTooltipAndMap)
{
    struct Row {
        const char *from;
        int point;
        bool forward;
        const char *tooltip;
        const char *map;
    };
    // Every row uses pic_type 2. The forward rows step ▼ off a last point and the others step ▲
    // off point 1, and the tooltip strings are compared exactly as written.
    const Row rows[] = {
        {"手太陽小腸経", 19, true, "Bladder Meridian", "#999"},
        {"足太陽膀胱経", 67, true, "Kidney Meridian", "#999"},
        {"足少陰腎経", 27, true, "Pericardium Meridian", "#999"},
        {"手厥陰心包経", 9, true, "Triple Energizer Meridian", "#999"},
        {"手少陽三焦経", 23, true, "Gallbadder Meridian", "#1103"},
        {"足少陽胆経", 44, true, "Liver Meridian", "#999"},
        {"足厥陰肝経", 14, true, "Lung Meridian", "#103"},
        {"手太陰肺経", 1, false, "Liver Meridian", "#999"},
        {"足厥陰肝経", 1, false, "Gallbadder Meridian", "#1103"},
        {"足少陽胆経", 1, false, "Triple Energizer Meridian", "#999"},
        {"手少陽三焦経", 1, false, "Pericardium Meridian", "#999"},
        {"手厥陰心包経", 1, false, "Kidney Meridian", "#999"},
        {"足少陰腎経", 1, false, "Bladder Meridian", "#999"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.from);
        // Set before and after at() for the same reason as in PreviousPoint.
        program().pic_type = 2;
        at(row.from, row.point);
        program().pic_type = 2;
        if (row.forward)
            f().Command23_Click();
        else
            f().Command22_Click();
        EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->toolTip(), QString::fromUtf8(row.tooltip));
        EXPECT_EQ(source("Picture1"), QString::fromUtf8(row.map));
    }
}

TEST_F(PointSteps, BackIntoLiverWritesTheNameWithoutTheSwitch)
{
    at("手太陰肺経", 1);
    // Opening the lung list first shows Combo2. The test then expects the step back to land on
    // liver 14 with Combo1, the map and the page updated, while Combo2 stays shown.
    f().Command24_Click(); // the lung list stays open: no meridian switch runs
    f().Command22_Click();
    EXPECT_EQ(program().meridian_no, 12);
    EXPECT_EQ(program().point_no, 14);
    EXPECT_EQ(combo1(), QStringLiteral("足厥陰肝経"));
    EXPECT_EQ(source("Picture1"), QStringLiteral("#999"));
    EXPECT_TRUE(shown("Combo2"));
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("00_demo.html")));
}

// A vessel name left in the hidden vessel list must not turn a step back
// across a meridian boundary into a vessel point.
TEST_F(PointSteps, LeftoverVesselTextDoesNotCaptureTheStepBack)
{
    at("手陽明大腸経", 1);
    // Leaves vessel text in Combo16 while it is hidden. The ASSERT confirms the hidden state, so
    // the case really covers a hidden list.
    f().combo(QStringLiteral("Combo16"))->setText(QStringLiteral("任脈"));
    ASSERT_TRUE(f().combo(QStringLiteral("Combo16"))->isHidden());
    f().Command22_Click();
    // Large intestine 1 steps back into lung 11 exactly as it does without the leftover text.
    expectScreen({1, 11, "1-11", "\\K\\肺11.bmp", "\\Y\\肺経11.bmp", -4440, {P(56, 774), P(272, 820), P(318, 815)}});
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("01_11.html")));

    at("手厥陰心包経", 1);
    f().combo(QStringLiteral("Combo16"))->setText(QStringLiteral("任脈"));
    f().Command22_Click();
    // The second crossing, pericardium 1 back into kidney 27, also ignores the text and shows the
    // enlarged map.
    expectScreen({8, 27, "8-27", "\\K\\腎27.bmp", "\\Y\\腎経11.bmp", 0, {P(208, 299), L, L}});
    EXPECT_EQ(source("Picture1"), QStringLiteral("#999"));
}

// ▼ from bladder point 9 hides the second marker; no row up to 59 shows it
// again, 60 does.
TEST_F(PointSteps, BladderSecondMarkerStaysHiddenAcrossTheBack)
{
    at("足太陽膀胱経", 1);
    f().Command24_Click();
    // Zero-based item 2 is bladder point 3, so the ▼ below reaches 7-4 with both markers placed.
    f().combo(QStringLiteral("Combo8"))->pickItem(2); // (眉衝）
    f().Command23_Click();
    expectScreen({7, 4, "7-4", "\\K\\膀胱4.bmp", "\\Y\\膀胱経1.bmp", 0, {P(309, 63), P(180, 63), L}});
    // Jumps to point 9 without reading a record, so each ▼ in the loop advances by exactly one.
    program().point_no = 9;
    for (int point = 10; point <= 59; ++point) {
        f().Command23_Click();
        ASSERT_EQ(program().point_no, point);
        // ASSERT stops at the first point that shows Shape3 and prints that point number.
        ASSERT_FALSE(shown("Shape3")) << point;
    }
    // The step from 59 to 60 places Shape3 again.
    f().Command23_Click();
    expectMarker("Shape3", P(218, 1495));
}

TEST_F(PointSteps, NoMeridianChosenStepsNothing)
{
    // Command20 leaves meridian 0 and point 0, so these nine clicks must change nothing and open
    // no page.
    f().Command20_Click();
    const qsizetype pages = page().navigations.size();
    for (int n = 0; n < 3; ++n) {
        f().Command23_Click();
        f().Command22_Click();
        f().Command22_Click();
    }
    EXPECT_EQ(program().meridian_no, 0);
    EXPECT_EQ(program().point_no, 0);
    EXPECT_EQ(page().navigations.size(), pages);
    EXPECT_TRUE(source("Picture9").isEmpty());
}

// The meridian named in Combo1 without a point chosen: ▲ reads no record
// below 1 but steps back into the previous meridian; ▼ starts at point 1.
TEST_F(PointSteps, NoPointChosenStartsAtAnEnd)
{
    f().Command20_Click();
    // Setting Combo1's text directly leaves point_no at 0, which the ASSERT confirms. ▲ from point
    // 0 of the stomach crosses into large intestine 20.
    f().combo(QStringLiteral("Combo1"))->setText(QStringLiteral("足陽明胃経"));
    ASSERT_EQ(program().point_no, 0);
    f().Command22_Click();
    EXPECT_EQ(program().meridian_no, 2);
    EXPECT_EQ(program().point_no, 20);
    EXPECT_EQ(text("Text9"), QStringLiteral("2-20"));

    program().meridian_no = 3;
    // A negative point is treated like no point chosen: ▼ starts at point 1 and reads record
    // "3-1".
    program().point_no = -7;
    f().Command23_Click();
    EXPECT_EQ(program().point_no, 1);
    EXPECT_EQ(text("Text9"), QStringLiteral("3-1"));
}

TEST_F(PointSteps, VesselsStopAtTheirEnds)
{
    // Meridians 13 and 14 stay on their last points (36 and 24) when ▼ is clicked.
    for (auto [m, from, to] : {std::tuple{13, 36, 36}, {14, 24, 24}}) {
        program().meridian_no = m;
        program().point_no = from;
        f().Command23_Click();
        EXPECT_EQ(program().point_no, to);
    }
    // The loop leaves meridian 14 current, so this checks that ▲ from point 1 stays at 14:1 and
    // does not cross into another meridian.
    program().point_no = 1;
    f().Command22_Click();
    EXPECT_EQ(program().meridian_no, 14);
    EXPECT_EQ(program().point_no, 1);
}

TEST_F(PointSteps, GovernorVessel)
{
    f().Command20_Click();
    // Command27 is clicked before Command24 so that Combo14, the governor vessel list, is the list
    // that appears.
    f().Command27_Click();
    f().Command24_Click();
    ASSERT_TRUE(shown("Combo14"));
    const qsizetype pages = page().navigations.size();
    // Zero-based item 17 is point 18, and the pick opens no page, which is checked after the
    // second pick.
    f().combo(QStringLiteral("Combo14"))->pickItem(17); // 神道
    expectScreen({13, 18, "13-18", "\\K\\督18.bmp", "\\Y\\督脈18.bmp", 0, {P(511.5, 406), H, H}});
    f().combo(QStringLiteral("Combo14"))->pickItem(35); // 齦交 has no marker
    // 齦交 has no marker of its own, so Shape1 keeps the half-pixel position left by the previous
    // pick. The value 511.5 is compared exactly.
    expectScreen({13, 36, "13-36", "\\K\\督36.bmp", "\\Y\\督脈36.bmp", 0, {P(511.5, 406), H, H}});
    EXPECT_EQ(page().navigations.size(), pages);

    f().Command23_Click(); // the vessel stops at its end
    // A ▼ at the end keeps point 36 but hides all three markers and navigates to the demo page.
    expectScreen({13, 36, "13-36", "\\K\\督36.bmp", "\\Y\\督脈36.bmp", 0, {H, H, H}});
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("00_demo.html"))) << lastPage().toStdString();

    program().point_no = 26;
    // 26 → 27 places Shape3, and 32 → 33 moves Shape1 and hides Shape3.
    f().Command23_Click();
    expectMarker("Shape3", P(393, 136));
    program().point_no = 32;
    f().Command23_Click();
    expectMarker("Shape1", P(133.5, 174));
    expectMarker("Shape3", H);
}

TEST_F(PointSteps, ConceptionVessel)
{
    f().Command20_Click();
    f().Command27_Click();
    f().combo(QStringLiteral("Combo16"))->setText(QStringLiteral("任脈"));
    // Typing 任脈 and clicking Combo16 makes meridian 14 current, which the ASSERT checks before any
    // step.
    f().Combo16_Click();
    ASSERT_EQ(program().meridian_no, 14);
    program().point_no = 1;
    f().Command23_Click();
    EXPECT_EQ(source("Picture6"), QStringLiteral("\\Y\\任脈2.bmp"));
    program().point_no = 23;
    // From 23 the first ▼ reaches 24, the last point, and the second stays there.
    for (int n = 0; n < 2; ++n)
        f().Command23_Click();
    expectScreen({14, 24, "14-24", "\\K\\任24.bmp", "\\Y\\任脈2.bmp", 0, {P(345, 217), L, L}});
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("14_24.html"))) << lastPage().toStdString();
    f().Command22_Click();
    EXPECT_EQ(program().point_no, 23);
}

// A step onto a meridian whose point file is missing creates none and
// still shows the point.
TEST_F(PointSteps, MissingPointFilesAreNotCreatedByAStep)
{
    at("足太陽膀胱経", 67);
    // Deletes the bladder and kidney point files, so both steps below read no record.
    for (int m : {7, 8})
        QFile::remove(plat::paths::drivePath(data::pointFile(m)));
    f().Command23_Click();
    // Text9 is expected empty, yet the pictures, map top and marker still come from kidney point
    // 1. Because expectScreen also requires no errors, a missing point file is not reported.
    expectScreen({8, 1, "", "\\K\\腎1.bmp", "\\Y\\腎経1.bmp", -14740, {P(195, 1634), H, H}});
    f().Command22_Click();
    EXPECT_EQ(program().point_no, 67);
    EXPECT_EQ(source("Picture9"), QStringLiteral("\\K\\膀胱67.bmp"));
    for (int m : {7, 8})
        EXPECT_FALSE(QFile::exists(plat::paths::drivePath(data::pointFile(m)))) << m;
}

// A missing point picture or data folder during a step: reported, nothing
// created, and the rest of the step still runs.
TEST_F(PointSteps, AStepWithAMissingPictureOrDataFolderReportsAndFinishes)
{
    // Shared by both halves: gallbladder 44, reached by ▼ from 43, with Shape4 not checked.
    const Screen gallbladder44{11, 44, "11-44", "\\K\\胆44.bmp", "\\Y\\胆経44.bmp", -14740,
                               {P(482, 1577), P(186, 1579), L}};

    // A program folder holding the label strip but not the point picture.
    at("足少陽胆経", 43);
    // The temporary folder and its copied strip are deleted when this test returns.
    QTemporaryDir folder;
    const QString strip = folder.filePath(QStringLiteral("Y/胆経44.bmp"));
    QDir().mkpath(QFileInfo(strip).path());
    ASSERT_TRUE(QFile::copy(testsupport::contentFolder() + QStringLiteral("/Y/胆経44.bmp"), strip));
    // Resets the program folder on every exit, including an early return from a failed ASSERT.
    struct Restore {
        ~Restore() { plat::paths::setProgramFolder(QString()); }
    } restore;
    plat::paths::setProgramFolder(folder.path());
    testsupport::errors().clear();
    f().Command23_Click();
    // Exactly one error is expected, and it must name the missing point picture.
    ASSERT_EQ(testsupport::errors().size(), 1);
    EXPECT_TRUE(testsupport::errors().first().contains(QStringLiteral("胆44.bmp")));
    testsupport::errors().clear();
    expectScreen(gallbladder44);
    // Picture9 stays empty while Picture6 holds the copied strip, so the step carried on after the
    // error.
    EXPECT_TRUE(f().picture(QStringLiteral("Picture9"))->picture().isNull());
    EXPECT_FALSE(f().picture(QStringLiteral("Picture6"))->picture().isNull());
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("11_44.html"))) << lastPage().toStdString();
    // Reset here as well so that the second half runs with the default program folder.
    plat::paths::setProgramFolder(QString());

    // No data folder: the folder is named, none is created, the point shows.
    at("足少陽胆経", 43);
    // Removing the data folder makes every data read during the step fail.
    QDir data(drive.path(QStringLiteral("torvela_demo")));
    ASSERT_TRUE(data.removeRecursively());
    testsupport::errors().clear();
    f().Command23_Click();
    ASSERT_FALSE(testsupport::errors().isEmpty());
    // Every reported message must name the data folder.
    for (const QString &message : testsupport::errors())
        EXPECT_TRUE(message.contains(QStringLiteral("torvela_demo"))) << message.toStdString();
    testsupport::errors().clear();
    // The record text is empty, but pictures, map top, markers and page still follow the step.
    expectScreen({11, 44, "", "\\K\\胆44.bmp", "\\Y\\胆経44.bmp", -14740, {P(482, 1577), P(186, 1579), L}});
    EXPECT_FALSE(data.exists());
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("11_44.html"))) << lastPage().toStdString();
}

TEST_F(PointSteps, PointListButtonShowsTheCurrentList)
{
    f().Command20_Click();
    // With no meridian chosen, Command24 shows none of the 14 lists and hides itself.
    f().Command24_Click(); // "経絡名": no list, the button goes
    for (int m = 1; m <= 14; ++m)
        EXPECT_FALSE(shown(data::meridian(m)->pointList));
    EXPECT_FALSE(shown("Command24"));

    choose("足陽明胃経");
    f().Command24_Click();
    EXPECT_TRUE(shown("Combo4"));
    // The stomach list is expected to offer 45 items, one for each stomach point.
    EXPECT_EQ(f().combo(QStringLiteral("Combo4"))->count(), 45);
    EXPECT_FALSE(shown("Command24"));
}

TEST_F(PointSteps, AShownListReadsEmptyAndItsFirstItemIsAPick)
{
    at("足陽明胃経", 3);
    // The window is shown before chooseFromDropDown is used, so the list is really visible.
    f().show();
    f().Command24_Click();
    plat::ComboBox *list = f().combo(QStringLiteral("Combo4"));
    EXPECT_EQ(list->text(), QString());
    // The opened list shows no current item, so choosing index 0 counts as a change and is handled
    // as a pick of point 1.
    EXPECT_EQ(list->listIndex(), -1);
    testsupport::chooseFromDropDown(list, 0);
    EXPECT_EQ(list->text(), QStringLiteral("承泣"));
    EXPECT_EQ(program().point_no, 1);
    EXPECT_EQ(text("Text9"), QStringLiteral("3-1"));
    EXPECT_FALSE(shown("Combo4"));
}

} // namespace
