/*
 * Tests what choosing a meridian in Combo1, or a vessel through Command27 and Combo16, loads into
 * the main window in each layout. The flow-layout rows check the whole set of flow pictures and
 * numbers, and check that no page is opened. The point-information rows check the point map, the
 * markers, the page and the English tooltip taken from data::meridian. Other cases separate typing
 * into a list, which only changes state, from a user pick, which also loads, and show that vessel
 * text in Combo16 wins over Combo1 until Command26 empties it. The last case deletes every point
 * file and checks that choosing creates none and reports nothing.
 */
#include "test_main_fixture.h"
#include "data/MeridianTable.h"

#include <QFile>

using MeridianSwitch = MainWindowTest;

TEST_F(MeridianSwitch, FlowMapLoadsWholeFlowRow)
{
    struct Row {
        const char *name;
        const char *listText;
        int meridian;
        const char *map;
        double top;
        double image1;
        const char *strip;
        const char *panels[4];
    };
    // The spleen uses the lowered flow top -6800 with image1 at 450; the lung and the gallbladder
    // keep top 0 and image1 0.
    const Row rows[] = {
        {"spleen", "足太陰脾経", 4, "#999", -6800, 450, "\\Y\\脾経1.bmp",
         {"\\koten\\脾経脈.bmp", "\\koten\\脾経別.bmp", "\\koten\\脾十五.bmp", "\\koten\\脾経筋.bmp"}},
        {"lung", "手太陰肺経", 1, "#101", 0, 0, "\\Y\\肺経1.bmp",
         {"\\koten\\肺経脈.bmp", "\\koten\\肺経別.bmp", "\\koten\\肺十五.bmp", "\\koten\\肺経筋.bmp"}},
        {"gallbladder", "足少陽胆経", 11, "#1101", 0, 0, "\\Y\\胆経1.bmp",
         {"\\koten\\胆経脈１.bmp", "\\koten\\胆経別.bmp", "\\koten\\胆十五.bmp", "\\koten\\胆経筋１.bmp"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::resetForms();
        f().Command16_Click(); // pathology texts before: the switch brings the flow texts back
        // Counted before choosing, so the later comparison shows that a choice in the flow layout
        // opens no page.
        const qsizetype before = page().navigations.size();
        choose(row.listText);
        EXPECT_EQ(source("Picture1"), QString::fromUtf8(row.map));
        EXPECT_EQ(f().mapTop(), row.top);
        EXPECT_EQ(image1(), row.image1);
        // image2 sits 353 below image1 in every row: 450 gives 803 and 0 gives 353.
        EXPECT_EQ(image2(), row.image1 + 353);
        EXPECT_EQ(source("Picture6"), QString::fromUtf8(row.strip));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(source(QStringLiteral("Picture%1").arg(i + 2).toUtf8().constData()), QString::fromUtf8(row.panels[i]));
        EXPECT_EQ(text("Text9"), QStringLiteral("%1-1").arg(row.meridian));
        EXPECT_EQ(program().meridian_no, row.meridian);
        EXPECT_EQ(program().point_no, 1);
        EXPECT_EQ(f().text_kind, 1);
        EXPECT_FALSE(shown("Shape1"));
        EXPECT_EQ(page().navigations.size(), before);
        EXPECT_TRUE(shown("Label1"));
    }
}

TEST_F(MeridianSwitch, PointMapLoadsMapMarkersAndPage)
{
    struct Row {
        const char *name;
        const char *listText;
        int picType;
        const char *map;
        double top;
        double marker1[2];
        bool marker2;
        const char *page;
    };
    const Row rows[] = {
        {"gallbladder enlarged", "足少陽胆経", 2, "#1103", 0, {465, 122}, true, "11_01.html"},
        {"gallbladder WHO", "足少陽胆経", 1, "#1104", 0, {465, 122}, true, "11_01.html"},
        {"triple energizer", "手少陽三焦経", 2, "#999", -4440, {472, 870}, false, "00_demo.html"},
        {"lung", "手太陰肺経", 2, "#103", 0, {369, 320}, false, "01_01.html"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::resetForms();
        // The layout switch comes first, then Shape4 is placed and the style is set, so the choice
        // itself must hide Shape4 and place the markers for the new meridian.
        f().Command20_Click();
        f().setMarker(QStringLiteral("Shape4"), MarkerCell::at(1, 1));
        program().pic_type = row.picType;
        choose(row.listText);
        EXPECT_EQ(source("Picture1"), QString::fromUtf8(row.map));
        EXPECT_EQ(f().mapTop(), row.top);
        EXPECT_EQ(image2(), image1() + 353);
        EXPECT_TRUE(shown("Shape1"));
        EXPECT_EQ(f().shape(QStringLiteral("Shape1"))->pixelLeft(), row.marker1[0]);
        EXPECT_EQ(f().shape(QStringLiteral("Shape1"))->pixelTop(), row.marker1[1]);
        // Only the gallbladder shows the second marker, Shape3.
        EXPECT_EQ(shown("Shape3"), row.marker2);
        EXPECT_FALSE(shown("Shape4"));
        EXPECT_TRUE(lastPage().endsWith(QString::fromUtf8(row.page)));
        // The tooltip is the English name from the meridian table for whatever meridian number the
        // choice set.
        EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->toolTip(),
                  QString::fromUtf8(data::meridian(program().meridian_no)->englishName));
        EXPECT_EQ(program().point_no, 1);
        EXPECT_EQ(f().LARGE, 2);
    }
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->toolTip(), QStringLiteral("Lung Meridian"));
}

TEST_F(MeridianSwitch, GallbladderTooltipKeepsItsSpelling)
{
    f().Command20_Click();
    choose("足少陽胆経");
    // Shape3 stands at 167, 123 for the gallbladder's point 1, and the tooltip is compared letter
    // for letter with the expected string.
    EXPECT_EQ(f().shape(QStringLiteral("Shape3"))->pixelLeft(), 167);
    EXPECT_EQ(f().shape(QStringLiteral("Shape3"))->pixelTop(), 123);
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->toolTip(), QStringLiteral("Gallbadder Meridian"));
}

TEST_F(MeridianSwitch, ChangeAloneSetsMeridianWithoutLoading)
{
    // setText runs only the change path: the meridian number becomes 11, but point_no stays 0 and
    // no map is loaded.
    f().combo(QStringLiteral("Combo1"))->setText(QStringLiteral("足少陽胆経"));
    EXPECT_EQ(program().meridian_no, 11);
    EXPECT_EQ(program().point_no, 0);
    EXPECT_TRUE(source("Picture1").isEmpty());
    // A vessel name typed into the meridian list changes nothing: the number and the tooltip stay
    // the gallbladder's.
    f().combo(QStringLiteral("Combo1"))->setText(QStringLiteral("督脈"));
    EXPECT_EQ(program().meridian_no, 11);
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->toolTip(), QStringLiteral("Gallbadder Meridian"));
}

TEST_F(MeridianSwitch, VesselTextWinsUntilTwelveEmptiesIt)
{
    // Combo16 keeps its text while hidden, and that text decides the meridian: choosing the lung
    // gives 13 and the vessel's top of -4440 until Command26 empties the text.
    f().combo(QStringLiteral("Combo16"))->setText(QStringLiteral("督脈"));
    ASSERT_TRUE(f().combo(QStringLiteral("Combo16"))->isHidden());
    f().combo(QStringLiteral("Combo1"))->setText(QStringLiteral("手太陰肺経"));
    EXPECT_EQ(program().meridian_no, 13);
    EXPECT_EQ(f().mapTop(), -4440);
    f().Command26_Click();
    f().combo(QStringLiteral("Combo1"))->setText(QStringLiteral("手太陰肺経"));
    EXPECT_EQ(program().meridian_no, 1);
}

TEST_F(MeridianSwitch, UserPickRunsClickOnly)
{
    f().Command20_Click();
    // Index 10 is the eleventh entry, the gallbladder, and a pick also loads its point map
    // "#1103".
    f().combo(QStringLiteral("Combo1"))->pickItem(10);
    EXPECT_EQ(program().meridian_no, 11);
    EXPECT_EQ(source("Picture1"), QStringLiteral("#1103"));
}

using VesselChoice = MainWindowTest;

TEST_F(VesselChoice, SwitchFromStartLoadsGovernorVesselForFlow)
{
    // From the start state, the vessel button swaps the lists, puts Combo16 at top 120 showing the
    // governor vessel, and loads its flow map, strip and panels.
    f().Command27_Click();
    EXPECT_FALSE(shown("Combo1"));
    EXPECT_TRUE(shown("Combo16"));
    EXPECT_EQ(f().combo(QStringLiteral("Combo16"))->text(), QStringLiteral("督脈"));
    EXPECT_EQ(f().combo(QStringLiteral("Combo16"))->top(), 120);
    EXPECT_EQ(source("Picture1"), QStringLiteral("#1301"));
    EXPECT_EQ(f().mapTop(), 0);
    EXPECT_EQ(source("Picture6"), QStringLiteral("\\Y\\督脈1.bmp"));
    EXPECT_EQ(source("Picture2"), QStringLiteral("\\koten\\督骨空１.bmp"));
    EXPECT_EQ(source("Picture3"), QStringLiteral("\\koten\\督營氣.bmp"));
    EXPECT_EQ(source("Picture4"), QStringLiteral("\\koten\\督経脈.bmp"));
    EXPECT_EQ(source("Picture5"), QStringLiteral("\\koten\\00白.bmp"));
    EXPECT_EQ(source("Picture9"), QStringLiteral("\\K\\督1.bmp"));
    EXPECT_EQ(text("Text9"), QStringLiteral("13-1"));
    EXPECT_EQ(program().meridian_no, 13);
    for (const char *caption : {"Label26", "Label27", "Label28", "Line5", "Line8"})
        EXPECT_TRUE(shown(caption)) << caption;
    for (const char *caption : {"Label1", "Label4", "Line1"})
        EXPECT_FALSE(shown(caption)) << caption;
    EXPECT_EQ(f().label(QStringLiteral("Label27"))->top(), 4560);

    // Index 1 is the conception vessel, meridian 14, whose fourth panel is blank as well.
    f().combo(QStringLiteral("Combo16"))->pickItem(1);
    EXPECT_EQ(source("Picture1"), QStringLiteral("#1401"));
    EXPECT_EQ(source("Picture6"), QStringLiteral("\\Y\\任脈1.BMP")); // its own upper-case extension
    EXPECT_EQ(source("Picture2"), QStringLiteral("\\koten\\任骨空.bmp"));
    EXPECT_EQ(source("Picture5"), QStringLiteral("\\koten\\00白.bmp"));
    EXPECT_EQ(program().meridian_no, 14);
    EXPECT_EQ(text("Text9"), QStringLiteral("14-1"));
}

TEST_F(VesselChoice, PointInformationLayoutShowsVesselMaps)
{
    struct Row {
        const char *name;
        int picType;
        bool pickConception;
        const char *map;
        double marker[2];
        const char *tooltip;
    };
    const Row rows[] = {
        {"governor WHO", 1, false, "#1304", {511.5, 811}, "Governor Vessel"},
        {"governor enlarged", 2, false, "#1303", {511.5, 811}, "Governor Vessel"},
        {"conception enlarged", 2, true, "#1403", {344, 839}, "Conception Vessel"},
        {"conception WHO", 1, true, "#1404", {344, 839}, "Conception Vessel"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::resetForms();
        choose("足少陽胆経");
        f().Command20_Click();
        // The style is set after the layout switch and before Command27, so the vessel map follows
        // it: "#1304" for style 1 and "#1303" for style 2.
        program().pic_type = row.picType;
        f().Command27_Click();
        if (row.pickConception)
            f().combo(QStringLiteral("Combo16"))->pickItem(1);
        EXPECT_EQ(source("Picture1"), QString::fromUtf8(row.map));
        EXPECT_EQ(f().mapTop(), -4440);
        // Vessels in this layout use top -4440 with image1 at 300 and image2 at 653, again 353
        // apart.
        EXPECT_EQ(image1(), 300);
        EXPECT_EQ(image2(), 653);
        EXPECT_TRUE(shown("Shape1"));
        EXPECT_EQ(f().shape(QStringLiteral("Shape1"))->pixelLeft(), row.marker[0]);
        EXPECT_EQ(f().shape(QStringLiteral("Shape1"))->pixelTop(), row.marker[1]);
        // The gallbladder's second marker is gone with its point.
        EXPECT_FALSE(shown("Shape3"));
        EXPECT_FALSE(shown("Label26"));
        EXPECT_EQ(f().combo(QStringLiteral("Combo16"))->toolTip(), QString::fromUtf8(row.tooltip));
        EXPECT_EQ(source("Picture6"), data::labelStrip(program().meridian_no, 1));
        // Only the conception vessel has its own page here, 14_01.html; the governor vessel opens
        // 00_demo.html.
        EXPECT_TRUE(lastPage().endsWith(row.pickConception ? QStringLiteral("14_01.html") : QStringLiteral("00_demo.html")));
    }
}

TEST_F(VesselChoice, TwelveShowsTheMeridianListAndKeepsTheVessel)
{
    choose("足少陽胆経");
    f().Command27_Click();
    // Leaving the vessel list puts the gallbladder name back in Combo1 and empties Combo16, yet
    // meridian number 13 and the vessel map stay.
    f().Command26_Click();
    EXPECT_TRUE(shown("Combo1"));
    EXPECT_FALSE(shown("Combo16"));
    EXPECT_TRUE(f().combo(QStringLiteral("Combo16"))->text().isEmpty());
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("足少陽胆経"));
    EXPECT_EQ(program().meridian_no, 13);
    EXPECT_EQ(source("Picture1"), QStringLiteral("#1301"));
}

// Reading never creates a point file: every meridian and vessel, in both
// layouts, with the data folder emptied.
TEST_F(MeridianSwitch, ChoosingWithEveryPointFileMissingCreatesNoFile)
{
    // Deletes every .rnd file in the demo data folder and asserts each removal, so the case cannot
    // go on with files left.
    const QDir folder(drive.path(QStringLiteral("torvela_demo")));
    for (const QString &name : folder.entryList({QStringLiteral("*.rnd")}, QDir::Files))
        ASSERT_TRUE(QFile::remove(folder.filePath(name)));
    for (const bool pointLayout : {false, true}) {
        testsupport::resetForms();
        if (pointLayout)
            f().Command20_Click();
        // All twelve meridians by full name, then the conception vessel, once in each layout.
        for (int m = 1; m <= 12; ++m)
            choose(data::fullName(m).toUtf8().constData());
        f().Command27_Click();
        f().combo(QStringLiteral("Combo16"))->pickItem(1);
        EXPECT_EQ(text("Text9"), QString());
    }
    // The folder must hold no file at all afterwards, so any file written by a choice fails the
    // case.
    EXPECT_EQ(folder.entryList(QDir::Files), QStringList());
    EXPECT_TRUE(testsupport::errors().isEmpty()) << qPrintable(testsupport::errors().join(u'\n'));
}
