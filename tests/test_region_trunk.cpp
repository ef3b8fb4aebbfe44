/*
 * Tests the trunk front window, Form1002. It covers how the picker opens it and which window
 * picture it shows, what state each area's row leaves, and that twin areas repeat their rows. It
 * also checks the stacking list, which area a click lands on, and the report when a label strip
 * file is missing. TrunkWindow fixes the form name for clicks and lookups; everything else goes
 * through RegionTest helpers and the shared program record. The program folder is swapped for one
 * test and put back right after its click, so the assertions that follow cannot leave it changed.
 */
#include "platform/Paths.h"
#include "test_regions_fixture.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

// The trunk front window (体幹前面): its rows, twins, stacking and clicks.
namespace {

using regions::HotSpot;
using regions::LayerKind;

// Fixture helpers that name Form1002 for clicks and window lookups.
class TrunkWindow : public RegionTest
{
protected:
    void click(const char *area) { clickArea("Form1002", area); }
    regions::RegionWindow &w() { return region("Form1002"); }
};

TEST_F(TrunkWindow, OpensFromThePickersTrunkAndArmAreasWithThePlainPicture)
{
    // Picker Image2, Image3, Image4: the arms and the trunk of the front figure.
    for (const QPointF at : {QPointF(1000, 3000), QPointF(4500, 3000), QPointF(2500, 3000)}) {
        // Forms are reset on each pass, so every picker click opens the window fresh instead of
        // finding it already open.
        testsupport::resetForms();
        picker().showForm();
        picker().clickAt(at.x(), at.y());
        ASSERT_TRUE(open("Form1002"));
        EXPECT_EQ(w().windowTitle(), QStringLiteral("体幹前面"));
        // All three picker points, which differ only in x, must open the same window picture at
        // 730 by 677.
        EXPECT_EQ(w().windowPictureSource(), QStringLiteral("#4002"));
        EXPECT_EQ(w().windowPicture().size(), QSize(730, 677));
    }
    // Command3 swaps the window picture to #4001, and showing the window again keeps it; after
    // Command1, looking the window up with opened() gives #4002 again.
    w().Command3_Click();
    EXPECT_EQ(w().windowPictureSource(), QStringLiteral("#4001"));
    w().showForm(); // shown again while open: no load
    EXPECT_EQ(w().windowPictureSource(), QStringLiteral("#4001"));
    w().Command1_Click();
    EXPECT_EQ(opened("Form1002").windowPictureSource(), QStringLiteral("#4002"));
    // On failure, every collected error message is printed, one per line.
    EXPECT_TRUE(testsupport::errors().isEmpty()) << qPrintable(testsupport::errors().join(u'\n'));
}

// Each row, clicked where it lies uncovered, leaves its own state.
TEST_F(TrunkWindow, EveryAreaClickedWhereItIsUncovered)
{
    expectEveryArea("Form1002");
}

// Whole selections with the values the window's tables give for them.
TEST_F(TrunkWindow, RowsSelectWhatTheTablesSay)
{
    // clang-format off
    const RowCase cases[] = {
        {"Image1", 14, 2, "\\pic\\任脈拡大.bmp", -4440, {344, 785}, "14_02.html"},
        {"Image22", 14, 23, "\\pic\\任脈拡大.bmp", 0, {344, 238}, "14_23.html"},
        {"Image136", 14, 1, "\\pic\\任脈拡大.bmp", -4440, {344, 839}, "14_01.html"},
        {"Image45", 3, 9, "#999", 0, {465, 227}, "00_demo.html"},
        {"Image143", 3, 9, "#999", 0, {465, 227}, "00_demo.html"},
        {"Image27", 8, 15, "#999", -4440, {224, 658}, "00_demo.html"},
        {"Image124", 8, 15, "#999", -4440, {224, 687}, "00_demo.html"},
        {"Image80", 9, 2, "#999", 0, {318, 404}, "00_demo.html"},
        {"Image178", 9, 2, "#999", 0, {318, 404}, "00_demo.html"},
        {"Image104", 9, 2, "#999", 0, {332, 409}, "00_demo.html"},
        {"Image216", 1, 3, "#103", 0, {278, 420}, "01_03.html"},
        {"Image217", 1, 3, "#103", 0, {278, 420}, "01_03.html"},
        {"Image181", 1, 6, "#103", -4440, {190, 620}, "01_06.html"},
        {"Image112", 5, 2, "#999", 0, {365, 518}, "00_demo.html"},
        {"Image113", 5, 3, "#999", -4440, {391, 576}, "00_demo.html"},
        {"Image44", 12, 14, "#999", 0, {428, 503}, "00_demo.html"},
        {"Image69", 4, 13, "#999", -8880, {434, 740}, "00_demo.html"},
        {"Image70", 4, 14, "#999", -2220, {434, 656}, "00_demo.html"},
        {"Image117", 5, 7, "#999", -4440, {496, 757}, "05_07.html"},
        {"Image204", 2, 1, "#999", -4440, {79, 862}, "02_01.html"},
    };
    // clang-format on
    expectRows("Form1002", cases);
}

// A lung meridian is chosen first, so the unchanged tooltip after a conception vessel row can be
// told apart from one the row set.
TEST_F(TrunkWindow, VesselNameKeepsTheTooltipAndStomachSetsItsOwn)
{
    choose("手太陰肺経");
    click("Image1");
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("任脈"));
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->toolTip(), QStringLiteral("Lung Meridian"));
    // Both pictures follow the row, conception vessel point 2 from Image1.
    EXPECT_EQ(source("Picture9"), QStringLiteral("\\K\\任2.bmp"));
    EXPECT_EQ(source("Picture6"), QStringLiteral("\\Y\\任脈2.bmp"));
    click("Image45");
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->toolTip(), QStringLiteral("Stomach Meridian"));
}

TEST_F(TrunkWindow, GallbladderThirtyPlacesThreeMarkersAndLaterRowsLeaveTwoAndThree)
{
    // Image103 and Image210 are a twin pair in the twin table below, so both passes must give
    // gallbladder 30, map top -4440 and the same three markers.
    for (const char *area : {"Image103", "Image210"}) {
        SCOPED_TRACE(area);
        click(area);
        EXPECT_EQ(program().meridian_no, 11);
        EXPECT_EQ(program().point_no, 30);
        EXPECT_EQ(source("Picture1"), QStringLiteral("#1103"));
        EXPECT_EQ(f().mapTop(), -4440);
        EXPECT_TRUE(placed("Shape1", 341, 769));
        EXPECT_TRUE(placed("Shape3", 524, 765));
        EXPECT_TRUE(placed("Shape4", 183, 768));
        EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/11_30.html")));
    }
    // Shown again without the picker: pericardium 1 moves Shape1 alone.
    click("Image214");
    // Image214 moves only Shape1; Shape3 and Shape4 keep the places gallbladder 30 gave them.
    EXPECT_TRUE(placed("Shape1", 378, 414));
    EXPECT_TRUE(placed("Shape3", 524, 765));
    EXPECT_TRUE(placed("Shape4", 183, 768));
}

// Each left-half area repeats its right-hand twin, value for value; the pairs
// as the window's tables name them.
TEST_F(TrunkWindow, TwinsAndPairsSelectTheSamePoint)
{
    // clang-format off
    const int twins[][2] = {
        {120, 23}, {121, 24}, {122, 25}, {123, 26}, {125, 28}, {126, 29}, {127, 30}, {128, 31}, {129, 32},
        {130, 33}, {131, 34}, {132, 35}, {133, 36}, {134, 37}, {135, 38}, {137, 39}, {138, 40}, {139, 41},
        {140, 42}, {141, 43}, {142, 44}, {143, 45}, {144, 46}, {145, 47}, {146, 48}, {147, 49}, {148, 50},
        {149, 51}, {150, 52}, {151, 53}, {152, 54}, {153, 55}, {154, 56}, {155, 57}, {156, 58}, {157, 59},
        {158, 60}, {159, 61}, {160, 62}, {161, 63}, {162, 64}, {163, 65}, {164, 66}, {165, 67}, {166, 68},
        {167, 69}, {168, 70}, {169, 71}, {170, 72}, {171, 73}, {172, 74}, {173, 75}, {174, 76}, {175, 77},
        {176, 78}, {177, 79}, {178, 80}, {179, 81}, {180, 82}, {181, 83}, {181, 84}, {182, 85}, {183, 86},
        {184, 87}, {185, 88}, {186, 89}, {187, 90}, {188, 91}, {189, 92}, {190, 93}, {191, 94}, {192, 95},
        {194, 96}, {205, 97}, {206, 98}, {207, 99}, {208, 101}, {209, 102}, {210, 103}, {211, 105},
        {212, 100}, {213, 106}, {214, 215}, {216, 217},
    };
    // clang-format on
    const auto row = [](int n) {
        // Builds the area name from n, 120 giving Image120, and returns null when no spot has that
        // name, so the assertion below stops before a null row is compared.
        const HotSpot *s = spotNamed("Form1002", QStringLiteral("Image%1").arg(n).toUtf8().constData());
        return s ? &s->row : nullptr;
    };
    // Compares meridian, point, scroll top and the marker cells from markerFrom to 2; markerFrom 1
    // leaves out the first cell for pairs that differ only there.
    const auto same = [](const SelectionRow &a, const SelectionRow &b, int markerFrom) {
        bool equal = a.meridian == b.meridian && a.point == b.point && a.location.scroll_top == b.location.scroll_top;
        for (int i = markerFrom; i < 3; ++i) {
            const MarkerCell &x = a.location.marker[i], &y = b.location.marker[i];
            equal = equal && x.state == y.state && x.left == y.left && x.top == y.top;
        }
        return equal;
    };
    // Each pair is a left-half area, then its right-hand twin; Image181 appears twice, matched
    // with both 83 and 84.
    for (const auto &pair : twins) {
        ASSERT_TRUE(row(pair[0]) && row(pair[1])) << pair[0];
        EXPECT_TRUE(same(*row(pair[0]), *row(pair[1]), 0)) << "Image" << pair[0] << " Image" << pair[1];
    }
    // Kidney 15 keeps kidney 14's place on the left; pericardium 2 has a third area.
    EXPECT_TRUE(same(*row(124), *row(27), 1));
    // Only the first marker differs: 687 for Image124 against 658 for Image27, the same tops the
    // row cases give.
    EXPECT_EQ(row(124)->location.marker[0].top, 687);
    EXPECT_EQ(row(27)->location.marker[0].top, 658);
    EXPECT_TRUE(same(*row(104), *row(80), 1));
    // Image104 and Image80 differ in the first marker's left, 332 against 318 in the row cases.
    EXPECT_NE(row(104)->location.marker[0].left, row(80)->location.marker[0].left);

    // 217 areas, Image1 to Image217; the blocks below rely on this range.
    EXPECT_EQ(regions::form1002Spots().size(), 217u);
    // Where each table's rows lie: its meridians, and the points of the midline.
    struct Block {
        // Inclusive area numbers bounding one block.
        int first, last;
        // Meridian numbers that any row in the block may carry.
        QSet<int> meridians;
    };
    // The blocks run from 1 to 217 with no gap; for example, every area from 68 to 77 must be
    // meridian 4.
    const Block blocks[] = {{1, 22, {14}},           {23, 44, {8, 12}},        {45, 67, {3}},
                            {68, 77, {4}},           {78, 103, {1, 2, 9, 11}}, {104, 119, {5, 9}},
                            {120, 142, {8, 12, 14}}, {143, 175, {3, 4}},       {176, 204, {1, 2, 9}},
                            {205, 217, {1, 9, 11}}};
    for (const Block &b : blocks) {
        for (int n = b.first; n <= b.last; ++n)
            EXPECT_TRUE(b.meridians.contains(row(n)->meridian)) << "Image" << n;
    }
    // On the midline, area n is point n + 1: Image1 is point 2 and Image22 is point 23, as in the
    // row cases.
    for (int n = 1; n <= 22; ++n)
        EXPECT_EQ(row(n)->point, n + 1);
}

TEST_F(TrunkWindow, StackingListHoldsEveryAreaOnceWithImage100HighUp)
{
    const QStringList names = regions::stackNames(regions::form1002Stacking());
    // 219 is the 217 areas plus the two labels; with the size fixed, the set comparison below also
    // proves that no name repeats.
    EXPECT_EQ(names.size(), 219);
    QSet<QString> expected{QStringLiteral("Label1"), QStringLiteral("Label2")};
    for (int n = 1; n <= 217; ++n)
        expected.insert(QStringLiteral("Image%1").arg(n));
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), expected);
    // The list starts with Image217 and ends with Label1; Image100 is eighth, ahead of the areas
    // it is clicked over in the next test.
    EXPECT_EQ(names.mid(0, 8), (QStringList{"Image217", "Image216", "Image215", "Image214", "Label2", "Image213",
                                            "Image212", "Image100"}));
    // Image99 follows Image101 directly, so the numbering does not fix the order.
    EXPECT_EQ(names.indexOf(QStringLiteral("Image99")), names.indexOf(QStringLiteral("Image101")) + 1);
    EXPECT_EQ(names.last(), QStringLiteral("Label1"));
}

TEST_F(TrunkWindow, ClicksGoToTheAreaInFront)
{
    struct Case {
        // Position in the window's own units, the same ones clickAt takes.
        double x, y;
        const char *layer; // nullptr: nothing there
    };
    // clang-format off
    const Case cases[] = {
        {7300, 7400, "Image100"},  // gallbladder 29 over gallbladder 30
        {5500, 7565, "Image120"},  // kidney 11 beside the midline
        {7250, 8000, "Image103"},  // gallbladder 30
        {7175, 3000, "Image215"},  // pericardium 1 over spleen 18
        {6550, 6900, "Image102"},  // gallbladder 28 over spleen 14
        {7000, 9000, "Image67"},   // stomach 31 over "デ　モ　版"
        {7625, 2800, "Image104"},  // pericardium 2, the inner area
        {5600, 7800, "Image1"},    // conception vessel 2, the lowest area
        {5595, 7565, "Image2"},    // conception vessel 3 over 2
        {5690, 4530, "Image32"},   // kidney 20 over conception vessel 12
        {5452, 1000, "Image144"},  // stomach 10 at the throat
        {5600, 877, "Image22"},    // conception vessel 23 over 22's top strip
        {6255, 6500, "Image70"},   // spleen 14 over stomach 27
        {6950, 4300, "Image98"},   // gallbladder 24 over spleen 21
        {4100, 515, "Label2"},     // the notice over gallbladder 21's corner
        {4700, 800, "Image205"},   // gallbladder 21 beside it
        {4000, 9600, "Label1"},    // "デ　モ　版" on bare ground
        {300, 9900, nullptr},
    };
    // The strips the arm and hip tables list, with the area that takes them.
    struct Strip {
        // Bounds of a strip; only its centre is probed, so the first strip is tested at 7267.5,
        // 1642.5 and must give Image79.
        double x0, x1, y0, y1;
        const char *upper;
    };
    const Strip strips[] = {
    {6960, 7575, 1635, 1650, "Image79"}, {6990, 7515, 1980, 1995, "Image78"},
    {6960, 7005, 1860, 1995, "Image78"}, {7620, 7635, 2730, 3195, "Image104"},
    {7965, 8220, 3210, 3225, "Image217"}, {8160, 8220, 3525, 3990, "Image95"},
    {7845, 7860, 4395, 5295, "Image105"}, {8310, 8325, 4395, 5295, "Image96"},
    {8160, 8325, 4395, 4425, "Image95"}, {8040, 8055, 5745, 6090, "Image213"},
    {8190, 8490, 6000, 6090, "Image84"}, {8190, 8310, 6720, 6765, "Image107"},
    {8310, 8490, 6750, 6765, "Image85"}, {8310, 8325, 7095, 7440, "Image108"},
    {8340, 8400, 7665, 7680, "Image109"}, {8370, 8700, 7650, 7680, "Image87"},
    {8370, 8400, 7665, 7935, "Image109"}, {8445, 8760, 7920, 7935, "Image88"},
    {8445, 8850, 8295, 8340, "Image110"}, {6075, 6300, 690, 705, "Image91"},
    {6075, 6090, 345, 705, "Image90"}, {6300, 6315, 690, 1005, "Image97"},
    {6240, 6315, 990, 1005, "Image91"}, {6000, 6015, 840, 1005, "Image91"},
    {6000, 6090, 690, 735, "Image91"}, {6960, 7140, 1005, 1020, "Image97"},
    {6960, 6975, 1005, 1335, "Image92"}, {7905, 8430, 2145, 2160, "Image94"},
    {8310, 8730, 4395, 4425, "Image96"}, {6300, 6975, 990, 1020, "Image97"},
    {6915, 7005, 4080, 4500, "Image98"}, {6975, 7215, 5325, 5355, "Image99"},
    {7200, 7605, 7365, 7530, "Image100"}, {6600, 6945, 6735, 6750, "Image102"},
    {6600, 6645, 6360, 6750, "Image101"}, {6480, 6645, 6735, 7050, "Image102"},
    {7200, 7305, 7740, 9390, "Image103"}, {7200, 7740, 8505, 9450, "Image103"},
    {7665, 7860, 5745, 5760, "Image213"}, {7800, 8055, 6090, 6135, "Image213"},
    {7995, 8190, 6720, 6735, "Image107"}, {8100, 8310, 7095, 7110, "Image108"},
    {8100, 8115, 7110, 7470, "Image114"}, {8190, 8205, 7740, 8115, "Image117"},
    {8370, 8745, 8505, 8970, "Image110"}, {8550, 8745, 9225, 9690, "Image111"},
    {7830, 8115, 7485, 7500, "Image115"}, {7830, 8190, 7620, 7635, "Image116"},
    {7890, 8190, 7740, 7770, "Image117"}, {7890, 8205, 8115, 8130, "Image118"},
    {7830, 8235, 8505, 8985, "Image118"}, {8025, 8205, 8970, 9690, "Image119"},
    };
    // clang-format on
    regions::RegionWindow &win = opened("Form1002");
    // layerAt returns null where nothing lies; that becomes an empty name, which the nullptr case
    // is compared against.
    const auto at = [&](double x, double y) {
        const regions::Layer *l = win.layerAt(x, y);
        return l ? l->name : QString();
    };
    for (const Case &c : cases)
        EXPECT_EQ(at(c.x, c.y), QString::fromUtf8(c.layer ? c.layer : "")) << c.x << ", " << c.y;
    for (const Strip &s : strips)
        EXPECT_EQ(at((s.x0 + s.x1) / 2, (s.y0 + s.y1) / 2), QString::fromUtf8(s.upper)) << s.x0 << ", " << s.y0;

    // Labels and bare ground leave the window open and select nothing.
    for (const QPointF p : {QPointF(4100, 515), QPointF(4000, 9600), QPointF(300, 9900)})
        win.clickAt(p.x(), p.y());
    EXPECT_TRUE(open("Form1002"));
    // Still 0, so no click so far in this test has chosen a point.
    EXPECT_EQ(program().point_no, 0);
    // This point is Image100, gallbladder 29 over 30, so the click chooses 29, places Shape3 and
    // leaves Shape4 hidden.
    win.clickAt(7300, 7400);
    EXPECT_EQ(program().point_no, 29);
    EXPECT_TRUE(placed("Shape3", 570, 731));
    EXPECT_FALSE(shown("Shape4"));
}

// A missing label strip: one message, an empty strip, and the row runs to its end.
TEST_F(TrunkWindow, MissingLabelStripIsReportedAndTheRowRunsToItsEnd)
{
    // A program folder holding only K/胃9.bmp, so Image45's point picture loads but its label strip
    // cannot be found.
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("K")));
    const QString original = plat::paths::programFolder();
    ASSERT_TRUE(QFile::copy(plat::paths::findProgramFile(QStringLiteral("\\K\\胃9.bmp")),
                            folder.filePath(QStringLiteral("K/胃9.bmp"))));
    plat::paths::setProgramFolder(folder.path());
    click("Image45");
    // Restored right after the click, before any assertion could end the test with the folder
    // still swapped.
    plat::paths::setProgramFolder(original);
    // Exactly one message, naming the missing strip.
    ASSERT_EQ(testsupport::errors().size(), 1);
    EXPECT_TRUE(testsupport::errors().first().contains(QStringLiteral("胃経9")));
    // The point picture loaded, while the label strip stays empty.
    EXPECT_FALSE(f().picture(QStringLiteral("Picture9"))->picture().isNull());
    EXPECT_TRUE(f().picture(QStringLiteral("Picture6"))->picture().isNull());
    // The rest of the row still runs: map, marker, meridian, closing and page load all match
    // Image45's row case.
    EXPECT_EQ(source("Picture1"), QStringLiteral("#999"));
    EXPECT_TRUE(placed("Shape1", 465, 227));
    EXPECT_EQ(program().meridian_no, 3);
    EXPECT_FALSE(open("Form1002"));
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/00_demo.html")));
}

} // namespace
