/*
 * Checks the head and neck window, Form1001: each point row's point picture, label strip and map
 * are compared with a table, then single clicks are checked for what they leave behind. That state
 * is the shared program record, the combos and tooltips, the markers, which forms are open and the
 * last page loaded. kNamed is matched to form1001Spots by area name. HeadWindow fixes the form
 * name for RegionTest's click helper and adds a tooltip reader. Tests that set pic_type, a combo
 * or a list before clicking do so because the expectations compare what the click changed or kept.
 */
#include "data/MeridianTable.h"
#include "data/PointPageTable.h"
#include "test_regions_fixture.h"

// The head and neck window's rows selecting their points on the main window.
namespace {

using regions::AreaKind;
using regions::HotSpot;

// The pictures and maps of the rows as the window's tables name them.
struct Named {
    // Each field is compared by exact string after UTF-8 conversion: area must equal a HotSpot
    // name, and map is what hotSpotMapFor must return for both picture types.
    const char *area, *pointPicture, *labelStrip, *map;
};
// clang-format off
const Named kNamed[] = {
    {"Image1", "\\K\\胃1.bmp", "\\Y\\胃経1.bmp", "\\pic\\999.bmp"},
    {"Image2", "\\K\\胃2.bmp", "\\Y\\胃経2.bmp", "\\pic\\999.bmp"},
    {"Image3", "\\K\\胃3.bmp", "\\Y\\胃経3.bmp", "\\pic\\999.bmp"},
    {"Image4", "\\K\\胃8.bmp", "\\Y\\胃経8.bmp", "\\pic\\999.bmp"},
    {"Image5", "\\K\\胃6.bmp", "\\Y\\胃経6.bmp", "\\pic\\999.bmp"},
    {"Image6", "\\K\\胃6.bmp", "\\Y\\胃経6.bmp", "\\pic\\999.bmp"},
    {"Image7", "\\K\\胃4.bmp", "\\Y\\胃経4.bmp", "\\pic\\999.bmp"},
    {"Image8", "\\K\\胃5.bmp", "\\Y\\胃経5.bmp", "\\pic\\999.bmp"},
    {"Image9", "\\K\\胃5.bmp", "\\Y\\胃経5.bmp", "\\pic\\999.bmp"},
    {"Image10", "\\K\\胃5.bmp", "\\Y\\胃経5.bmp", "\\pic\\999.bmp"},
    {"Image11", "\\K\\胃9.bmp", "\\Y\\胃経9.bmp", "\\pic\\999.bmp"},
    {"Image12", "\\K\\胃10.bmp", "\\Y\\胃経10.bmp", "\\pic\\999.bmp"},
    {"Image13", "\\K\\胃10.bmp", "\\Y\\胃経10.bmp", "\\pic\\999.bmp"},
    {"Image14", "\\K\\胃11.bmp", "\\Y\\胃経11.bmp", "\\pic\\999.bmp"},
    {"Image15", "\\K\\胃11.bmp", "\\Y\\胃経11.bmp", "\\pic\\999.bmp"},
    {"Image16", "\\K\\胃12.bmp", "\\Y\\胃経12.bmp", "\\pic\\999.bmp"},
    {"Image17", "\\K\\胃12.bmp", "\\Y\\胃経12.bmp", "\\pic\\999.bmp"},
    {"Image18", "\\K\\胃13.bmp", "\\Y\\胃経13.bmp", "\\pic\\999.bmp"},
    {"Image19", "\\K\\胃14.bmp", "\\Y\\胃経14.bmp", "\\pic\\999.bmp"},
    {"Image20", "\\K\\大腸20.bmp", "\\Y\\大腸経20.bmp", "\\pic\\999.bmp"},
    {"Image21", "\\K\\大腸19.bmp", "\\Y\\大腸経19.bmp", "\\pic\\999.bmp"},
    {"Image22", "\\K\\大腸18.bmp", "\\Y\\大腸経18.bmp", "\\pic\\999.bmp"},
    {"Image23", "\\K\\大腸17.bmp", "\\Y\\大腸経17.bmp", "\\pic\\999.bmp"},
    {"Image24", "\\K\\大腸17.bmp", "\\Y\\大腸経17.bmp", "\\pic\\999.bmp"},
    {"Image25", "\\K\\大腸16.bmp", "\\Y\\大腸経16.bmp", "\\pic\\999.bmp"},
    {"Image26", "\\K\\大腸15.bmp", "\\Y\\大腸経15.bmp", "\\pic\\999.bmp"},
    {"Image27", "\\K\\大腸15.bmp", "\\Y\\大腸経15.bmp", "\\pic\\999.bmp"},
    {"Image28", "\\K\\肺2.bmp", "\\Y\\肺経2.bmp", "#103"},
    {"Image29", "\\K\\肺1.bmp", "\\Y\\肺経1.bmp", "#103"},
    {"Image30", "\\K\\膀胱1.bmp", "\\Y\\膀胱経1.bmp", "\\pic\\999.bmp"},
    {"Image31", "\\K\\膀胱2.bmp", "\\Y\\膀胱経2.bmp", "\\pic\\999.bmp"},
    {"Image32", "\\K\\膀胱4.bmp", "\\Y\\膀胱経4.bmp", "\\pic\\999.bmp"},
    {"Image33", "\\K\\膀胱6.bmp", "\\Y\\膀胱経6.bmp", "\\pic\\999.bmp"},
    {"Image34", "\\K\\膀胱7.bmp", "\\Y\\膀胱経7.bmp", "\\pic\\999.bmp"},
    {"Image35", "\\K\\小腸18.bmp", "\\Y\\小腸経18.bmp", "\\pic\\999.bmp"},
    {"Image36", "\\K\\小腸16.bmp", "\\Y\\小腸経16.bmp", "\\pic\\999.bmp"},
    {"Image37", "\\K\\小腸17.bmp", "\\Y\\小腸経17.bmp", "\\pic\\999.bmp"},
    {"Image38", "\\K\\三焦23.bmp", "\\Y\\三焦経23.bmp", "\\pic\\999.bmp"},
    {"Image39", "\\K\\三焦20.bmp", "\\Y\\三焦経20.bmp", "\\pic\\999.bmp"},
    {"Image40", "\\K\\胆16.bmp", "\\Y\\胆経16.bmp", "#1103"},
    {"Image41", "\\K\\胆16.bmp", "\\Y\\胆経16.bmp", "#1103"},
    {"Image42", "\\K\\胆13.bmp", "\\Y\\胆経13.bmp", "#1103"},
    {"Image43", "\\K\\胆15.bmp", "\\Y\\胆経15.bmp", "#1103"},
    {"Image44", "\\K\\胆14.bmp", "\\Y\\胆経14.bmp", "#1103"},
    {"Image45", "\\K\\胆4.bmp", "\\Y\\胆経4.bmp", "#1103"},
    {"Image46", "\\K\\胆6.bmp", "\\Y\\胆経6.bmp", "#1103"},
    {"Image47", "\\K\\胆1.bmp", "\\Y\\胆経1.bmp", "#1103"},
    {"Image48", "\\K\\胆21.bmp", "\\Y\\胆経21.bmp", "#1103"},
    {"Image49", "\\K\\胆21.bmp", "\\Y\\胆経21.bmp", "#1103"},
    {"Image50", "\\K\\督29.bmp", "\\Y\\督脈29.bmp", "\\pic\\999.bmp"},
    {"Image51", "\\K\\督30.bmp", "\\Y\\督脈30.bmp", "\\pic\\999.bmp"},
    {"Image52", "\\K\\督32.bmp", "\\Y\\督脈32.bmp", "\\pic\\999.bmp"},
    {"Image53", "\\K\\督33.bmp", "\\Y\\督脈33.bmp", "\\pic\\999.bmp"},
    {"Image54", "\\K\\督34.bmp", "\\Y\\督脈34.bmp", "\\pic\\999.bmp"},
    {"Image55", "\\K\\任24.bmp", "\\Y\\任脈24.bmp", "\\pic\\任脈拡大.bmp"},
    {"Image56", "\\K\\任23.bmp", "\\Y\\任脈23.bmp", "\\pic\\任脈拡大.bmp"},
    {"Image57", "\\K\\任22.bmp", "\\Y\\任脈22.bmp", "\\pic\\任脈拡大.bmp"},
    {"Image58", "\\K\\任21.bmp", "\\Y\\任脈21.bmp", "\\pic\\任脈拡大.bmp"},
    {"Image59", "\\K\\任20.bmp", "\\Y\\任脈20.bmp", "\\pic\\任脈拡大.bmp"},
    {"Image60", "\\K\\腎27.bmp", "\\Y\\腎経27.bmp", "\\pic\\999.bmp"},
    {"Image61", "\\K\\腎26.bmp", "\\Y\\腎経26.bmp", "\\pic\\999.bmp"},
    {"Image173", "\\K\\腎27.bmp", "\\Y\\腎経27.bmp", "\\pic\\999.bmp"},
    {"Image174", "\\K\\腎26.bmp", "\\Y\\腎経26.bmp", "\\pic\\999.bmp"},
    {"Image176", "\\K\\胆5.bmp", "\\Y\\胆経5.bmp", "#1103"},
    {"Image177", "\\K\\胆5.bmp", "\\Y\\胆経5.bmp", "#1103"},
    {"Image178", "\\K\\督28.bmp", "\\Y\\督脈28.bmp", "\\pic\\999.bmp"},
    {"Image179", "\\K\\膀胱4.bmp", "\\Y\\膀胱経4.bmp", "\\pic\\999.bmp"},
    {"Image180", "\\K\\膀胱3.bmp", "\\Y\\膀胱経3.bmp", "\\pic\\999.bmp"},
    {"Image181", "\\K\\膀胱3.bmp", "\\Y\\膀胱経3.bmp", "\\pic\\999.bmp"},
    {"Image182", "\\K\\小腸16.bmp", "\\Y\\小腸経16.bmp", "\\pic\\999.bmp"},
    {"Image183", "\\K\\小腸16.bmp", "\\Y\\小腸経16.bmp", "\\pic\\999.bmp"},
};
// clang-format on

TEST_F(RegionTest, EveryRowNamesThePicturesAndMapOfItsTable)
{
    // The spot list also holds non-point areas and point areas tested in another file; both are
    // skipped below, so only areas named in kNamed are counted.
    std::span<const HotSpot> spots = regions::form1001Spots();
    int points = 0;
    for (const HotSpot &spot : spots) {
        if (spot.kind != AreaKind::Point)
            continue;
        const Named *named = nullptr;
        // The scan has no break and just records a match; the two counts at the end catch an entry
        // whose name matches no point spot, since points would then fall below 71.
        for (const Named &n : kNamed) {
            if (qstrcmp(n.area, spot.name) == 0)
                named = &n;
        }
        if (!named)
            continue; // the side figure and the right half: test_region_head_legs.cpp
        ++points;
        // Pictures are looked up from the row's meridian and point numbers, so areas sharing a
        // row, such as Image5 and Image6 or Image9 and Image10, must name the same files.
        EXPECT_EQ(data::pointPicture(spot.row.meridian, spot.row.point), QString::fromUtf8(named->pointPicture))
            << spot.name;
        EXPECT_EQ(data::labelStrip(spot.row.meridian, spot.row.point), QString::fromUtf8(named->labelStrip))
            << spot.name;
        // The map name must not depend on pic_type: both 1 and 2 give the same file name.
        for (int picType : {1, 2})
            EXPECT_EQ(hotSpotMapFor(spot.row, picType, PlaceholderKind::File), QString::fromUtf8(named->map))
                << spot.name;
    }
    // Both counts are 71: a point area missing from the window, or a table entry whose name never
    // matches, makes them differ.
    EXPECT_EQ(points, 71);
    EXPECT_EQ(std::size(kNamed), 71u);
}

// Every point row and the link, clicked where nothing else lies.
TEST_F(RegionTest, EveryAreaClickedWhereItIsUncovered)
{
    expectEveryArea("Form1001");
}

// Fixture for the head window tests, so each test names only areas and controls.
class HeadWindow : public RegionTest
{
protected:
    // Opens the window as the picker does and clicks the area where it lies uncovered.
    void click(const char *area) { clickArea("Form1001", area); }
    // anyControl's result is used directly, so the named control must exist on f().
    QString tooltip(const char *control)
    {
        return f().anyControl(QString::fromUtf8(control))->property("toolTip").toString();
    }
};

TEST_F(HeadWindow, LungPointOneFromTheWhoMap)
{
    // Set to 1 first, so the 2 seen after the click is a change made by this row.
    program().pic_type = 1;
    click("Image29");
    EXPECT_EQ(program().pic_type, 2);
    EXPECT_EQ(text("Text9"), record(1, 1));
    // Compared after trimming, so whitespace around the tooltip text is tolerated.
    EXPECT_EQ(tooltip("Picture9").trimmed(), QStringLiteral("reading 1-1"));
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("手太陰肺経"));
    EXPECT_EQ(tooltip("Combo1"), QStringLiteral("Lung Meridian"));
    EXPECT_EQ(source("Picture9"), QStringLiteral("\\K\\肺1.bmp"));
    EXPECT_EQ(source("Picture6"), QStringLiteral("\\Y\\肺経1.bmp"));
    EXPECT_EQ(source("Picture1"), QStringLiteral("#103"));
    // Map top 0 with Shape1 at 369, 320: this row shows the whole map without scrolling.
    EXPECT_EQ(f().mapTop(), 0);
    EXPECT_TRUE(shown("Shape1"));
    EXPECT_EQ(marker("Shape1")->pixelLeft(), 369);
    EXPECT_EQ(marker("Shape1")->pixelTop(), 320);
    EXPECT_EQ(program().meridian_no, 1);
    EXPECT_EQ(program().point_no, 1);
    // Choosing a point closes the head window.
    EXPECT_FALSE(open("Form1001"));
    // The page name pads meridian and point to two digits each, 01_01 for meridian 1, point 1;
    // other rows below load 00_demo instead.
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/01_01.html"))) << lastPage().toStdString();
}

TEST_F(HeadWindow, VesselListShownRowWinsAndTheListStays)
{
    f().Command27_Click(); // "任督": Combo16 shown with "督脈"
    // Changing the text away from the one Command27 set shows that the later click keeps it rather
    // than resetting it.
    f().combo(QStringLiteral("Combo16"))->setText(QStringLiteral("任脈"));
    ASSERT_TRUE(shown("Combo16"));
    click("Image40");
    EXPECT_EQ(program().meridian_no, 11);
    EXPECT_EQ(f().mapTop(), 0);
    // Expected left and top pixels, in the same order as shapes: Shape1, Shape3, Shape4.
    const double markers[3][2] = {{454, 52}, {174, 52}, {173, 318}};
    const char *shapes[] = {"Shape1", "Shape3", "Shape4"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(shown(shapes[i]));
        EXPECT_EQ(marker(shapes[i])->pixelLeft(), markers[i][0]);
        EXPECT_EQ(marker(shapes[i])->pixelTop(), markers[i][1]);
    }
    EXPECT_TRUE(shown("Combo16"));
    EXPECT_EQ(f().combo(QStringLiteral("Combo16"))->text(), QStringLiteral("任脈"));
    // 11_16 comes from Image40's row, meridian 11, point 16.
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/11_16.html")));
}

TEST_F(HeadWindow, GovernorVesselNameIsNoListItemAndKeepsTheTooltip)
{
    // A meridian is chosen first so the test can see that the tooltip stays from this earlier
    // choice.
    choose("足少陽胆経");
    click("Image50");
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("督脈"));
    EXPECT_EQ(tooltip("Combo1"), QStringLiteral("Gallbadder Meridian"));
    EXPECT_EQ(program().meridian_no, 13);
    EXPECT_EQ(program().point_no, 29);
    EXPECT_EQ(source("Picture1"), QStringLiteral("\\pic\\999.bmp"));
    // The left is fractional, 133.5, so marker positions are compared as doubles.
    EXPECT_EQ(marker("Shape1")->pixelLeft(), 133.5);
    EXPECT_EQ(marker("Shape1")->pixelTop(), 52);
    // Meridian 13, point 29 loads the demo page rather than 13_29.
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/00_demo.html")));
}

TEST_F(HeadWindow, StomachOneSwitchesBackToTheMeridianList)
{
    f().Command27_Click();
    // Precondition: the vessel list is up and shows its starting text.
    ASSERT_EQ(f().combo(QStringLiteral("Combo16"))->text(), QStringLiteral("督脈"));
    click("Image1");
    EXPECT_TRUE(shown("Combo1"));
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("足陽明胃経"));
    EXPECT_FALSE(shown("Combo16"));
    // Combo16 is hidden but keeps its text.
    EXPECT_EQ(f().combo(QStringLiteral("Combo16"))->text(), QStringLiteral("督脈"));
    EXPECT_EQ(program().meridian_no, 3);
    EXPECT_EQ(f().mapTop(), 0);
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/00_demo.html")));
}

TEST_F(HeadWindow, ForeheadRowsKeepTheMapStyle)
{
    struct Case {
        const char *area;
        int before, after;
    };
    // Image180 and Image181 keep whatever pic_type was set (1 stays 1, 2 stays 2), while Image179
    // and Image32 move 1 to 2.
    const Case cases[] = {{"Image180", 1, 1}, {"Image181", 2, 2}, {"Image179", 1, 2}, {"Image32", 1, 2}};
    for (const Case &c : cases) {
        // Names the area in any failure from this pass of the loop.
        SCOPED_TRACE(c.area);
        program().pic_type = c.before;
        click(c.area);
        EXPECT_EQ(program().pic_type, c.after);
        EXPECT_EQ(source("Picture1"), QStringLiteral("\\pic\\999.bmp"));
    }
    // Reset and click Image180 again, so the marker check does not depend on the last loop case.
    program().pic_type = 1;
    click("Image180");
    EXPECT_EQ(marker("Shape1")->pixelLeft(), 315);
    EXPECT_EQ(marker("Shape1")->pixelTop(), 63);
}

TEST_F(HeadWindow, ShoulderLinkOpensTheTrunkFrontAndReloadsThePage)
{
    // The count is recorded first, because set-up may already have navigated.
    const qsizetype start = page().navigations.size();
    click("Image175");
    EXPECT_TRUE(open("Form1002"));
    EXPECT_EQ(region("Form1002").windowTitle(), QStringLiteral("体幹前面"));
    EXPECT_FALSE(open("Form1001"));
    // With no point chosen yet, the link opens the trunk window without loading a page.
    EXPECT_EQ(page().navigations.size(), start) << "nothing selected yet";
    EXPECT_EQ(program().pic_type, 2);

    click("Image177"); // gallbladder 5
    // Counted after the point click, so the single extra navigation below is the link's.
    const qsizetype before = page().navigations.size();
    // Set to 1 before the second link click; this time the link leaves it at 1, unlike the first
    // click, which ended at 2.
    program().pic_type = 1;
    click("Image175");
    ASSERT_EQ(page().navigations.size(), before + 1);
    // 11_05 is the gallbladder 5 row chosen through Image177.
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/11_05.html")));
    EXPECT_EQ(program().pic_type, 1);
    EXPECT_EQ(program().point_no, 5);
}

} // namespace
