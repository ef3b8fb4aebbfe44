/*
 * Checks how the main window rearranges itself when it switches between the flow layout and the
 * point-information layout, when the map style changes and when the form setting is read. Each row
 * resets the forms, chooses a meridian or vessel through the list, sets program or form state
 * directly where needed and clicks the layout handlers. It then compares picture sources, the map
 * top, marker positions, the visibility of named controls and the last page sent to the page view.
 * The fields ps, LARGE and info_layout are read after each switch alongside the controls.
 */
#include "test_main_fixture.h"
#include <QTest>

using PointInformation = MainWindowTest;

TEST_F(PointInformation, FromFlowLayoutPresentsPointOne)
{
    struct Row {
        const char *name;
        const char *listText;
        int picType;
        const char *map;
        double top;
        double marker[2];
        const char *page;
    };
    // Small intestine and stomach get map "#999", and the small intestine also gets a lowered top
    // of -4440; the lung gets its own map for each style, "#103" for style 2 and "#104" for style
    // 1.
    const Row rows[] = {
        {"lung enlarged", "手太陰肺経", 2, "#103", 0, {369, 320}, "01_01.html"},
        {"lung WHO", "手太陰肺経", 1, "#104", 0, {369, 320}, "01_01.html"},
        {"small intestine", "手太陽小腸経", 2, "#999", -4440, {494, 838}, "06_01.html"},
        {"stomach", "足陽明胃経", 2, "#999", 0, {465, 131}, "00_demo.html"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::resetForms();
        choose(row.listText);
        program().pic_type = row.picType;
        // The layout's rows place Shape1 only; the second and third markers stay.
        f().setMarker(QStringLiteral("Shape3"), MarkerCell::at(1, 2));
        f().setMarker(QStringLiteral("Shape4"), MarkerCell::at(3, 4));
        f().Command20_Click();
        EXPECT_TRUE(shown("Shape3"));
        EXPECT_EQ(f().shape(QStringLiteral("Shape3"))->pixelLeft(), 1);
        EXPECT_TRUE(shown("Shape4"));
        EXPECT_EQ(f().shape(QStringLiteral("Shape4"))->pixelTop(), 4);
        EXPECT_EQ(f().ps, 2);
        EXPECT_EQ(f().LARGE, 2);
        EXPECT_EQ(f().info_layout, 1);
        EXPECT_EQ(source("Picture1"), QString::fromUtf8(row.map));
        EXPECT_EQ(f().mapTop(), row.top);
        EXPECT_EQ(f().shape(QStringLiteral("Shape1"))->pixelLeft(), row.marker[0]);
        EXPECT_EQ(f().shape(QStringLiteral("Shape1"))->pixelTop(), row.marker[1]);
        EXPECT_TRUE(shown("Shape1"));
        EXPECT_TRUE(lastPage().endsWith(QString::fromUtf8(row.page)));
        EXPECT_EQ(page().zoomPercent(), 80);
        // Command18 carries the marked value only for style 1 and Command19 only for style 2; the
        // other button keeps the default value.
        EXPECT_EQ(f().button(QStringLiteral("Command18"))->backColor(), row.picType == 1 ? 0x00C0FFFF : 0x8000000F);
        EXPECT_EQ(f().button(QStringLiteral("Command19"))->backColor(), row.picType == 2 ? 0x00C0FFFF : 0x8000000F);
        for (const char *control : {"Picture9", "Picture6", "Text1", "Text6", "Command21", "Command22", "Command23",
                                    "Command24", "Command25", "Command40", "Command46", "WebBrowser1", "Command28"})
            EXPECT_TRUE(shown(control)) << control;
        for (const char *control : {"Picture2", "Picture5", "Command15", "Command6", "Label1", "Line8", "Command20",
                                    "Text5", "Text7", "Text9", "Command2"})
            EXPECT_FALSE(shown(control)) << control;
        EXPECT_EQ(f().button(QStringLiteral("Command21"))->left(), 14550);
        EXPECT_EQ(f().picture(QStringLiteral("Picture9"))->left(), 11310);
        EXPECT_EQ(f().button(QStringLiteral("Command29"))->left(), 75);
    }
}

TEST_F(PointInformation, NothingChosenOrOnlyTypedKeepsPointNumber)
{
    // With nothing chosen, the switch loads no map and shows no marker, and the meridian number
    // stays 0.
    f().Command20_Click();
    EXPECT_EQ(program().meridian_no, 0);
    EXPECT_TRUE(source("Picture1").isEmpty());
    EXPECT_FALSE(shown("Shape1"));

    testsupport::resetForms();
    // Typing the name sets the meridian without choosing a point: point_no stays 0, yet the number
    // box, point picture and page all show point 1, as 11-1 and 11_01.html.
    f().combo(QStringLiteral("Combo1"))->setText(QStringLiteral("足少陽胆経"));
    f().Command20_Click();
    EXPECT_EQ(program().point_no, 0);
    EXPECT_EQ(text("Text9"), QStringLiteral("11-1"));
    EXPECT_EQ(source("Picture9"), QStringLiteral("\\K\\胆1.bmp"));
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("11_01.html")));
}

TEST_F(PointInformation, AgainWithPointMapKeepsThePoint)
{
    choose("手太陰肺経");
    f().Command20_Click();
    // Point 5 of the lung with its own map top of -2220; leaving with Command21 and coming back
    // with Command20 must keep that point instead of falling back to point 1 as a first switch
    // does.
    SelectPoint({1, 5, {-2220, {MarkerCell::at(10, 20)}}}, SelectVariant::KanaRow);
    f().Command21_Click();
    f().Command20_Click();
    EXPECT_EQ(text("Text9"), QStringLiteral("1-5"));
    EXPECT_EQ(f().mapTop(), -2220);
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("01_05.html")));
}

TEST_F(PointInformation, FormSettingArrangesTheColumn)
{
    struct Row {
        const char *name;
        const char *form;
        double pageTop;
        double pageHeight;
        bool full;
        double label11Top;
    };
    // An absent setting or "2" gives the compact column, with the page at 4520 and 6200 high; "1"
    // and any other value give the full column, which moves the page down to 8250 and shortens it
    // to 2500. The two compact rows still differ in Label11's top, 4200 against 4125.
    const Row rows[] = {
        {"absent: compact", "", 4520, 6200, false, 4200},
        {"2: compact", "2", 4520, 6200, false, 4125},
        {"1: full", "1", 8250, 2500, true, 7980},
        {"other: full", "7", 8250, 2500, true, 7980},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        plat::settings::set(QStringLiteral("form"), QString::fromUtf8(row.form));
        testsupport::resetForms();
        f().Command20_Click();
        plat::WebBrowser *view = f().web(QStringLiteral("WebBrowser1"));
        EXPECT_EQ(view->top(), row.pageTop);
        EXPECT_EQ(view->heightTwips(), row.pageHeight);
        EXPECT_EQ(view->left(), 11310);
        for (const char *control : {"Text3", "Text4", "Label7", "Label8", "Label9"})
            EXPECT_EQ(shown(control), row.full) << control;
        EXPECT_EQ(f().label(QStringLiteral("Label11"))->top(), row.label11Top);
        EXPECT_FALSE(shown("Text5"));
        EXPECT_FALSE(shown("Text7"));
    }
}

using FlowLayout = MainWindowTest;

TEST_F(FlowLayout, ReturnShowsPanelsAndKeepsTheMap)
{
    choose("足陽明胃経");
    f().Command20_Click();
    f().Command7_Click(); // hidden, but a page 2 must not survive the return
    f().combo(QStringLiteral("Combo4"))->show(); // an open point list
    // Leaving keeps ps at 2 and keeps the point map with its marker, but the panels go back to
    // their first pages and the open point list is hidden.
    f().Command21_Click();
    EXPECT_EQ(f().info_layout, 0);
    EXPECT_EQ(f().ps, 2);
    EXPECT_EQ(source("Picture1"), QStringLiteral("#999"));
    EXPECT_TRUE(shown("Shape1"));
    EXPECT_EQ(source("Picture2"), QStringLiteral("\\koten\\胃経脈１.bmp"));
    EXPECT_EQ(source("Picture5"), QStringLiteral("\\koten\\胃経筋１.bmp"));
    for (const char *control : {"Picture2", "Command15", "Command9", "Label1", "Line4", "Command20", "Command28"})
        EXPECT_TRUE(shown(control)) << control;
    for (const char *control : {"WebBrowser1", "Text1", "Picture9", "Command21", "Command24", "Combo4", "Label11"})
        EXPECT_FALSE(shown(control)) << control;
}

TEST_F(FlowLayout, ReturnForAVesselShowsItsTexts)
{
    // The governor vessel swaps the caption from Label1 to Label26 and puts vessel texts in the
    // panels, with the fourth panel blank.
    f().Command27_Click();
    f().Command20_Click();
    f().Command21_Click();
    EXPECT_TRUE(shown("Label26"));
    EXPECT_FALSE(shown("Label1"));
    EXPECT_EQ(source("Picture2"), QStringLiteral("\\koten\\督骨空１.bmp"));
    EXPECT_EQ(source("Picture5"), QStringLiteral("\\koten\\00白.bmp"));
}

TEST_F(FlowLayout, WholeFlowFromPointMapBringsTopIntoFlowRange)
{
    struct Row {
        const char *name;
        double before;
        double after;
    };
    // In these rows, -9001 and -15500 become -6800, -9000 and -4001 become -4000, and -4000 and 0
    // stay as they are.
    const Row rows[] = {
        {"below -9000", -9001, -6800}, {"-9000", -9000, -4000}, {"-4001", -4001, -4000},
        {"-4000 stays", -4000, -4000}, {"0 stays", 0, 0},       {"bottom", -15500, -6800},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::resetForms();
        f().Command20_Click();
        f().setMapTop(row.before);
        // The whole-flow button also sets ps to 1 and point_no to 1, and it shows the flow caption
        // and Command2 while hiding Command28.
        f().Command10_Click();
        EXPECT_EQ(f().mapTop(), row.after);
        EXPECT_EQ(f().ps, 1);
        EXPECT_EQ(program().point_no, 1);
        EXPECT_TRUE(shown("Label1"));
        EXPECT_TRUE(shown("Command2"));
        EXPECT_FALSE(shown("Command28"));
    }
}

TEST_F(FlowLayout, WholeFlowAppliesMeridianThenVessel)
{
    // The spleen's whole flow uses the lowered top -6800 with image1 at 450; choosing the governor
    // vessel afterwards and pressing again loads the vessel's flow map and meridian number 13.
    choose("足太陰脾経");
    f().Command20_Click();
    f().Command10_Click();
    EXPECT_EQ(f().mapTop(), -6800);
    EXPECT_EQ(image1(), 450);
    EXPECT_EQ(source("Picture1"), QStringLiteral("#999"));
    EXPECT_FALSE(shown("WebBrowser1"));

    f().Command27_Click();
    f().Command10_Click();
    EXPECT_EQ(source("Picture1"), QStringLiteral("#1301"));
    EXPECT_EQ(program().meridian_no, 13);
    EXPECT_EQ(f().combo(QStringLiteral("Combo16"))->toolTip(), QStringLiteral("Governor Vessel"));
}

TEST_F(FlowLayout, FlowViewLoadsOnlyTheFlowMap)
{
    struct Row {
        const char *name;
        bool vessel;
        const char *listText;
        const char *map;
    };
    const Row rows[] = {
        {"lung", false, "手太陰肺経", "#102"},
        {"gallbladder", false, "足少陽胆経", "#1102"},
        {"stomach", false, "足陽明胃経", "#999"},
        {"governor vessel", true, "", "#1302"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::resetForms();
        if (row.vessel)
            f().Command27_Click();
        else
            choose(row.listText);
        // Picture6 is read before the switch and compared after it, which shows that Command11
        // reloads Picture1 only.
        const QString strip = source("Picture6");
        f().Command11_Click();
        EXPECT_EQ(source("Picture1"), QString::fromUtf8(row.map));
        EXPECT_EQ(source("Picture6"), strip);
    }
    // With nothing chosen, the flow view loads no map at all.
    testsupport::resetForms();
    f().Command11_Click();
    EXPECT_TRUE(source("Picture1").isEmpty());
}

using MapStyle = MainWindowTest;

TEST_F(MapStyle, FlowPositionScalesToThePointMap)
{
    struct Row {
        const char *name;
        double before;
        double after;
    };
    // Each top is multiplied by 2.28: -1500 gives -3420, -6800 gives -15504, -4500 gives -10260,
    // and 0 stays 0.
    const Row rows[] = {{"-1500", -1500, -3420}, {"-6800", -6800, -15504}, {"-4000", -4000, -9120},
                        {"-4500", -4500, -10260}, {"0", 0, 0}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::resetForms();
        choose("足少陽胆経");
        f().setMapTop(row.before);
        f().Command19_Click();
        EXPECT_EQ(f().mapTop(), row.after);
        EXPECT_EQ(f().ps, 2);
        EXPECT_EQ(program().pic_type, 2);
        EXPECT_EQ(source("Picture1"), QStringLiteral("#1103"));
        EXPECT_FALSE(shown("Command3"));
        EXPECT_TRUE(shown("Command29"));
        EXPECT_EQ(f().button(QStringLiteral("Command19"))->backColor(), 0x00C0FFFF);
    }
    f().Command18_Click(); // below -10000: stays
    EXPECT_EQ(f().mapTop(), 0);
    EXPECT_EQ(source("Picture1"), QStringLiteral("#1104"));
    EXPECT_EQ(program().pic_type, 1);
}

TEST_F(MapStyle, StartAndVesselCases)
{
    // With nothing chosen, Command18 still sets style 1 and ps 2 but loads no map, and Command19
    // stays unmarked.
    f().Command18_Click();
    EXPECT_EQ(program().pic_type, 1);
    EXPECT_EQ(f().ps, 2);
    EXPECT_TRUE(source("Picture1").isEmpty());
    EXPECT_EQ(f().button(QStringLiteral("Command19"))->backColor(), 0x8000000F);

    testsupport::resetForms();
    choose("手太陰肺経");
    // The lung is chosen first, then the vessel list takes over: picking index 1 and pressing
    // Command19 load the vessel map "#1403", not a lung map.
    f().Command27_Click();
    f().combo(QStringLiteral("Combo16"))->pickItem(1);
    f().Command19_Click();
    EXPECT_EQ(source("Picture1"), QStringLiteral("#1403"));
}

TEST_F(MapStyle, OnlyTheGraphicalButtonShowsTheMark)
{
    // "WHO" is a standard button: the point-information layout colours it,
    // but the colour never shows, so "経脈拡大" alone marks the style.
    choose("手太陰肺経");
    f().Command18_Click();
    f().Command20_Click();
    plat::CommandButton *who = f().button(QStringLiteral("Command18"));
    plat::CommandButton *enlarged = f().button(QStringLiteral("Command19"));
    // The back colour value is set, but the style sheet stays empty, so the button's look does not
    // change; Command19 gets a style sheet once style 2 is chosen.
    EXPECT_EQ(who->backColor(), 0x00C0FFFF);
    EXPECT_TRUE(who->styleSheet().isEmpty());
    f().Command19_Click();
    EXPECT_TRUE(who->styleSheet().isEmpty());
    EXPECT_FALSE(enlarged->styleSheet().isEmpty());
    // The design's coloured buttons keep their colour.
    EXPECT_FALSE(f().button(QStringLiteral("Command13"))->styleSheet().isEmpty());
    EXPECT_FALSE(f().button(QStringLiteral("Command40"))->styleSheet().isEmpty());
}

// "取穴" (Label9) lies inside Text3's rectangle: the box is drawn over it,
// so what the window shows there is the box's own picture.
TEST_F(PointInformation, LabelInsideTheLocationBoxIsCoveredByIt)
{
    // Setting "1" gives the full column, in which Text3 and Label9 are shown.
    plat::settings::set(QStringLiteral("form"), QStringLiteral("1"));
    testsupport::resetForms();
    f().Command20_Click();
    plat::TextBox *box = f().textBox(QStringLiteral("Text3"));
    box->setText(QStringList(12, QStringLiteral("部位の説明文がここに続きます")).join(u'\n'));
    f().show();
    // Waiting until the window is exposed lets it paint before it is grabbed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f()));
    const QRect place(box->mapTo(&f(), QPoint(0, 0)), box->size());
    // Stops the case if the two rectangles do not overlap, since the comparison would then say
    // nothing about the label.
    ASSERT_TRUE(place.intersects(QRect(f().label(QStringLiteral("Label9"))->mapTo(&f(), QPoint(0, 0)),
                                       f().label(QStringLiteral("Label9"))->size())));
    // Both grabs are converted to RGB32 so that pixel colours are compared rather than image
    // formats.
    EXPECT_EQ(f().grab(place).toImage().convertToFormat(QImage::Format_RGB32),
              box->grab().toImage().convertToFormat(QImage::Format_RGB32));
}
