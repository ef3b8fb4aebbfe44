/*
 * Tests for the foot window registered as Form1005, driven through the RegionTest fixture. Each
 * test opens windows by clicking in twips, the way the picker, the lower limb window or the main
 * form's search buttons do. It then checks the shared program() state, the main form's combo,
 * pictures, map scroll and markers, and the last page navigated. The window's hot spot table is
 * checked both by clicking and by reading its rows directly, including which area takes a click
 * where areas overlap. Tests that compare against earlier state first make a selection, record it,
 * and then click.
 */
#include "data/MeridianTable.h"
#include "data/PointRecord.h"
#include "platform/Paths.h"
#include "search/Form3.h"
#include "test_regions_fixture.h"

#include <QDir>

// The foot window (足部): its rows, the area that selects no point, stacking
// and clicks.
namespace {

using regions::HotSpot;

// Binds the fixture's form-name argument to Form1005, so each test names only areas or area
// numbers.
class FootWindow : public RegionTest
{
protected:
    void click(const char *area) { clickArea("Form1005", area); }
    regions::RegionWindow &w() { return region("Form1005"); }
    // Looks an area up by its number, so spot(31) finds "Image31"; a missing name is reported with
    // the number that was asked for.
    const HotSpot &spot(int n)
    {
        const HotSpot *s = spotNamed("Form1005", QStringLiteral("Image%1").arg(n).toUtf8().constData());
        EXPECT_NE(s, nullptr) << n;
        return *s;
    }
};

TEST_F(FootWindow, OpensFromThePickersFeetAndInnerLowerLegs)
{
    // Picker Image6 (the feet) and Image14 (the inner lower legs).
    for (const QPointF at : {QPointF(6000, 9500), QPointF(2700, 8000)}) {
        // Each picker point starts from reset forms, so the second iteration opens the window from
        // the closed state rather than finding it already open.
        testsupport::resetForms();
        // Shape3 is shown before the click so that the check below proves that opening the window
        // hides it.
        marker("Shape3")->show();
        picker().showForm();
        picker().clickAt(at.x(), at.y());
        ASSERT_TRUE(open("Form1005"));
        EXPECT_FALSE(shown("Shape3"));
        EXPECT_EQ(w().windowTitle(), QStringLiteral("足部"));
        EXPECT_EQ(w().windowPictureSource(), QStringLiteral("#4013"));
        EXPECT_EQ(w().windowPicture().size(), QSize(894, 677));
    }
    // The window from the last iteration is still open; Command3 swaps its picture to #4014 and
    // Command1 brings back #4013.
    w().Command3_Click();
    EXPECT_EQ(w().windowPictureSource(), QStringLiteral("#4014"));
    w().Command1_Click();
    EXPECT_EQ(opened("Form1005").windowPictureSource(), QStringLiteral("#4013"));
    EXPECT_TRUE(testsupport::errors().isEmpty()) << qPrintable(testsupport::errors().join(u'\n'));
}

// The lower limb window's foot links open the window without touching the
// markers; its groin link opens the trunk front window.
TEST_F(FootWindow, LowerLimbLinksOpenItAndKeepTheMarkers)
{
    // Selecting gallbladder 41 first places Shape1 and Shape3 and loads its page, so each link can
    // be checked for leaving both markers and the page as they were.
    click("Image63"); // gallbladder 41: Shape1 and Shape3
    for (const char *area : {"Image110", "Image111", "Image112", "Image113", "Image114"}) {
        SCOPED_TRACE(area);
        // Each foot link must close the lower limb window and open this one on its first picture.
        clickArea("Form1004", area);
        EXPECT_FALSE(open("Form1004"));
        ASSERT_TRUE(open("Form1005"));
        EXPECT_EQ(w().windowPictureSource(), QStringLiteral("#4013"));
        EXPECT_TRUE(placed("Shape1", 413, 1547));
        EXPECT_TRUE(placed("Shape3", 165, 1506));
        EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/11_41.html")));
        w().Command1_Click();
    }
    // Image117 is the groin link: it opens Form1002 and, like the foot links, leaves Shape3 where
    // gallbladder 41 put it.
    clickArea("Form1004", "Image117");
    EXPECT_TRUE(open("Form1002"));
    EXPECT_TRUE(placed("Shape3", 165, 1506));
}

// 検索, 流注検索, the feet, gallbladder 41 on the front figure.
TEST_F(FootWindow, TypicalRoadToGallbladderFortyOne)
{
    // Command20 and Command40 on the main form and Command1 on Form3 lead to the picker Form1000;
    // (6000, 9500) is the picker's feet spot, also used in the first test.
    f().Command20_Click();
    f().button(QStringLiteral("Command40"))->click();
    plat::forms<Form3>().button(QStringLiteral("Command1"))->click();
    ASSERT_TRUE(open("Form1000"));
    picker().clickAt(6000, 9500);
    ASSERT_TRUE(open("Form1005"));
    // Image31 is in one row group with Image63, so a click at its centre, left + width / 2 and top
    // + height / 2, selects gallbladder 41.
    const regions::Area &a = spot(31).area;
    w().clickAt(a.left + a.width / 2, a.top + a.height / 2);
    EXPECT_EQ(program().pic_type, 2);
    EXPECT_EQ(program().meridian_no, 11);
    EXPECT_EQ(program().point_no, 41);
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("足少陽胆経"));
    EXPECT_EQ(source("Picture9"), QStringLiteral("\\K\\胆41.bmp"));
    EXPECT_EQ(source("Picture6"), QStringLiteral("\\Y\\胆経41.bmp"));
    EXPECT_EQ(source("Picture1"), QStringLiteral("#1103"));
    // -14740 is the row's scroll_top, the map top that most foot rows in
    // RowsSelectWhatTheTablesSay also give.
    EXPECT_EQ(f().mapTop(), -14740);
    EXPECT_TRUE(placed("Shape1", 413, 1547));
    EXPECT_TRUE(placed("Shape3", 165, 1506));
    EXPECT_FALSE(shown("Shape4"));
    // A point selection closes the foot window.
    EXPECT_FALSE(open("Form1005"));
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/11_41.html"))) << lastPage().toStdString();
}

// Each row, clicked where it lies uncovered, leaves its own state.
TEST_F(FootWindow, EveryAreaClickedWhereItIsUncovered)
{
    expectEveryArea("Form1005");
}

// Each case gives the area, meridian, point, Picture1 source, map top, Shape1's left and top, and
// the page name. Image9 and Image44 carry the same values, as their group in
// AreasOfOnePointCarryOneRow requires.
TEST_F(FootWindow, RowsSelectWhatTheTablesSay)
{
    // clang-format off
    const RowCase cases[] = {
        {"Image9", 4, 1, "#999", -14740, {288, 1574}, "04_01.html"},
        {"Image44", 4, 1, "#999", -14740, {288, 1574}, "04_01.html"},
        {"Image47", 8, 1, "#999", -14740, {195, 1634}, "00_demo.html"},
        {"Image2", 8, 3, "#999", -14740, {152, 1491}, "00_demo.html"},
        {"Image14", 4, 5, "#999", -14740, {381, 1503}, "00_demo.html"},
        {"Image19", 4, 9, "#999", -14740, {422, 1227}, "00_demo.html"},
        {"Image22", 3, 35, "#999", -8880, {393, 1185}, "00_demo.html"},
        {"Image57", 11, 37, "#1103", -14740, {363, 1382}, "11_37.html"},
        {"Image60", 11, 39, "#1103", -14740, {361, 1426}, "11_39.html"},
        {"Image73", 3, 45, "#999", -14740, {372, 1576}, "00_demo.html"},
        {"Image76", 7, 66, "#999", -14740, {315, 1561}, "00_demo.html"},
    };
    // clang-format on
    expectRows("Form1005", cases);
}

// Image67 on bare ground: pic_type 2, the window closed, the page asked again.
TEST_F(FootWindow, BareGroundAreaOnlyClosesAndReloadsThePage)
{
    // Gallbladder 40 is selected first, so there is a page and a filled panel to compare against
    // after Image67 is clicked.
    click("Image61"); // gallbladder 40
    const QStringList before{text("Text9"), source("Picture9"), source("Picture6"), source("Picture1"),
                             f().combo(QStringLiteral("Combo1"))->text()};
    const double top = f().mapTop();
    const qsizetype pages = page().navigations.size();
    // pic_type is set to 1 so that the check after the click shows Image67 stores 2.
    program().pic_type = 1;
    click("Image67");
    EXPECT_EQ(program().pic_type, 2);
    EXPECT_FALSE(open("Form1005"));
    // Exactly one navigation is added, and it repeats gallbladder 40's page.
    ASSERT_EQ(page().navigations.size(), pages + 1);
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/11_40.html")));
    EXPECT_EQ((QStringList{text("Text9"), source("Picture9"), source("Picture6"), source("Picture1"),
                           f().combo(QStringLiteral("Combo1"))->text()}),
              before);
    EXPECT_EQ(f().mapTop(), top);
    // The markers stay where gallbladder 40 placed them, the same places the lower limb window's
    // Image21 row gives.
    EXPECT_TRUE(placed("Shape1", 378, 1519));
    EXPECT_TRUE(placed("Shape3", 157, 1468));
    EXPECT_EQ(program().meridian_no, 11);
    EXPECT_EQ(program().point_no, 40);
}

// Each group lists the area numbers of one point.
TEST_F(FootWindow, AreasOfOnePointCarryOneRow)
{
    // clang-format off
    const std::vector<std::vector<int>> groups = {
        {9, 44}, {13, 14, 15, 45}, {19, 20, 21}, {23, 24, 43}, {26, 27}, {46, 47}, {52, 53}, {54, 77}, {55, 76},
        {59, 60}, {30, 61, 62}, {31, 63}, {32, 64}, {33, 65}, {34, 66}, {35, 36, 68, 69, 70}, {37, 71, 72},
        {39, 74}, {73, 75},
    };
    // clang-format on
    for (const auto &group : groups) {
        // Every member's row is compared, field by field, with the group's first member: meridian,
        // point, scroll and all three marker cells. An area that differs from its siblings is
        // reported with its own number.
        const SelectionRow &a = spot(group.front()).row;
        for (int n : group) {
            const SelectionRow &b = spot(n).row;
            EXPECT_EQ(b.meridian, a.meridian) << n;
            EXPECT_EQ(b.point, a.point) << n;
            EXPECT_EQ(b.location.scroll_top, a.location.scroll_top) << n;
            // The three cells belong to Shape1, Shape3 and Shape4, as the marker checks in the
            // head and leg tests show.
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(b.location.marker[i].state, a.location.marker[i].state) << n;
                EXPECT_EQ(b.location.marker[i].left, a.location.marker[i].left) << n;
                EXPECT_EQ(b.location.marker[i].top, a.location.marker[i].top) << n;
            }
        }
    }
    // 77 point areas and the one on bare ground; gallbladder 40-44 place Shape3.
    int points = 0;
    // Counts the point areas and requires, for each one, that the second marker is placed exactly
    // when the row is gallbladder 40 or above.
    for (const HotSpot &s : regions::form1005Spots()) {
        points += s.kind == regions::AreaKind::Point;
        if (s.kind == regions::AreaKind::Point)
            EXPECT_EQ(s.row.location.marker[1].state == MarkerCell::Place, s.row.meridian == 11 && s.row.point >= 40)
                << s.name;
    }
    // 78 spots less 77 point areas leaves one spot, Image67, which must be a link.
    EXPECT_EQ(regions::form1005Spots().size(), 78u);
    EXPECT_EQ(points, 77);
    EXPECT_EQ(spot(67).kind, regions::AreaKind::Link);
}

TEST_F(FootWindow, ClicksGoToTheAreaInFront)
{
    // The stack must list 80 layers, areas and labels together, each once; pinning both ends
    // catches a reordering of the stack.
    const QStringList names = regions::stackNames(regions::form1005Stacking());
    EXPECT_EQ(names.size(), 80);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 80);
    EXPECT_EQ(names.mid(0, 5), (QStringList{"Label2", "Image25", "Image78", "Image4", "Image27"}));
    EXPECT_EQ(names.mid(names.size() - 2), (QStringList{"Image44", "Label1"}));

    struct Case {
        double x, y;
        const char *layer; // nullptr: nothing there
    };
    const Case cases[] = {
        {3000, 8100, "Image62"},  // gallbladder 40
        {2455, 8300, "Image71"},  // stomach 42 over stomach 41's strip
        {10710, 7000, "Image4"},  // kidney 5
        {4310, 4310, "Image78"},  // bladder 59 over gallbladder 37
        {10100, 1700, "Image22"}, // stomach 35 through "デ　モ　版"
        {6900, 2650, "Image35"},  // stomach 41 through it
        {6000, 2000, "Label1"},   // the caption on bare ground
        {300, 200, "Label2"},     {6000, 9500, nullptr},
    };
    regions::RegionWindow &win = opened("Form1005");
    // A miss becomes an empty string, which matches a case whose layer is nullptr.
    const auto at = [&](double x, double y) {
        const regions::Layer *l = win.layerAt(x, y);
        return l ? l->name : QString();
    };
    for (const Case &c : cases)
        EXPECT_EQ(at(c.x, c.y), QString::fromUtf8(c.layer ? c.layer : "")) << c.x << ", " << c.y;

    // Overlaps of areas of different points: their size and the point selected.
    struct Overlap {
        // The first two fields are area numbers, width and height are the size of their overlap in
        // twips, and meridian and point name the row whose area takes the click there.
        int area, other;
        double width, height;
        int meridian, point;
    };
    // clang-format off
    const Overlap overlaps[] = {
        {42, 37, 240, 60, 12, 3}, {43, 45, 15, 1110, 4, 5}, {48, 50, 30, 90, 7, 62}, {52, 62, 300, 225, 11, 40},
        {52, 63, 105, 315, 11, 41}, {53, 63, 90, 30, 11, 41}, {54, 55, 60, 360, 7, 66}, {54, 64, 75, 45, 11, 42},
        {55, 65, 120, 90, 11, 43}, {57, 78, 15, 390, 7, 59}, {58, 78, 15, 420, 7, 59}, {61, 69, 45, 225, 3, 41},
        {62, 70, 15, 165, 3, 41}, {62, 63, 150, 45, 11, 41}, {63, 71, 300, 75, 3, 42}, {63, 64, 15, 120, 11, 42},
        {70, 71, 480, 120, 3, 42}, {72, 74, 315, 30, 3, 44},
        {16, 25, 105, 900, 12, 5}, {18, 26, 60, 960, 12, 6}, {19, 26, 60, 300, 12, 6}, {21, 28, 30, 750, 12, 7},
        {15, 24, 60, 345, 12, 4}, {2, 3, 90, 120, 8, 4}, {1, 14, 330, 45, 4, 5},
    };
    // clang-format on
    for (const Overlap &o : overlaps) {
        // The overlap is bounded by the larger of the two lefts and tops and the smaller of the
        // two rights and bottoms. For areas 52 and 62 it must measure 300 by 225 twips, and its
        // centre must select gallbladder 40.
        const regions::Area &a = spot(o.area).area, &b = spot(o.other).area;
        const double left = std::max(a.left, b.left), top = std::max(a.top, b.top);
        const double right = std::min(a.left + a.width, b.left + b.width);
        const double bottom = std::min(a.top + a.height, b.top + b.height);
        EXPECT_EQ(right - left, o.width) << o.area << "/" << o.other;
        EXPECT_EQ(bottom - top, o.height) << o.area << "/" << o.other;
        const regions::Layer *l = win.layerAt((left + right) / 2, (top + bottom) / 2);
        // The layer hit at the centre must be a point area, not a label or a link.
        ASSERT_TRUE(l && l->spot) << o.area << "/" << o.other;
        EXPECT_EQ(l->spot->row.meridian, o.meridian) << o.area << "/" << o.other;
        EXPECT_EQ(l->spot->row.point, o.point) << o.area << "/" << o.other;
    }

    // Neither bare ground nor the caption selects a point or closes the window.
    win.clickAt(6000, 9500); // bare ground
    win.clickAt(6000, 2000); // the caption
    EXPECT_TRUE(open("Form1005"));
    EXPECT_EQ(program().point_no, 0);
    // (10100, 1700) reaches stomach 35's Image22 through the demo caption, which selects it and
    // closes the window.
    win.clickAt(10100, 1700);
    EXPECT_EQ(program().point_no, 35);
    EXPECT_FALSE(open("Form1005"));
}

// A missing point file is not created by the read; the panel shows empty fields.
TEST_F(FootWindow, MissingPointFileReadsEmptyAndIsNotCreated)
{
    // Point file 8 is deleted under the drive path before clicking Image47, whose row is meridian
    // 8, point 1.
    const QString file = plat::paths::drivePath(data::pointFile(8));
    QFile::remove(file);
    click("Image47");
    // The read leaves no file behind and Text9 stays empty, yet the rest of the row still runs:
    // program state, Shape1 and the window closing.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(text("Text9"), QString());
    EXPECT_EQ(program().meridian_no, 8);
    EXPECT_EQ(program().point_no, 1);
    EXPECT_TRUE(placed("Shape1", 195, 1634));
    EXPECT_FALSE(open("Form1005"));
}

} // namespace
