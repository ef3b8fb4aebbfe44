/*
 * Tests the region picker (Form1000), the frame that the seven region windows share, and the hit
 * test that decides whether an area, a label or a button takes a click. Clicks are driven in two
 * ways: in twips through clickAt and layerAt, or as real mouse events that QTest sends to the
 * canvas widget, whose pixel positions are turned into twips by plat::pixelsToTwips. Cases start
 * from resetForms or from a newly opened window, so open windows and marker visibility do not
 * carry over. The last test builds a window from a hand-made row with one area of each kind, to
 * cover page areas, inert areas, links and a row whose map is missing.
 */
#include "platform/Twips.h"
#include "regions/Layers.h"
#include "test_regions_fixture.h"

#include <QHelpEvent>
#include <QSet>
#include <QTest>
#include <QToolTip>

// The region picker, the region-window frame and the hit test.
namespace {

using regions::LayerKind;

// Opening a region from the picker closes the picker, keeps Shape1 and hides Shape3 and Shape4. A
// click that hits no area, or only a label, leaves the picker and the markers as they were.
TEST_F(RegionTest, PickerOpensTheRegionUnderTheClickAndHidesMarkersTwoAndThree)
{
    struct Case {
        const char *name;
        double x, y;
        const char *form; // nullptr: nothing happens
    };
    const Case cases[] = {
        {"heads", 3000, 1000, "Form1001"},
        {"front arm left", 1000, 3000, "Form1002"},
        {"front arm right", 4500, 3000, "Form1002"},
        {"front trunk", 2500, 3000, "Form1002"},
        {"front thighs", 2500, 6000, "Form1004"},
        {"feet", 6000, 9500, "Form1005"},
        {"side trunk", 6000, 3000, "Form1006"},
        {"back arm left", 7800, 3000, "Form1003"},
        {"back arm right", 11000, 3000, "Form1003"},
        {"back trunk", 9500, 3000, "Form1003"},
        {"back legs", 9500, 7000, "Form1004"},
        {"side leg", 6000, 7000, "Form1004"},
        {"back head", 9500, 1000, "Form1007"},
        {"inner lower legs", 2700, 8000, "Form1005"},
        {"outer lower leg right", 3500, 8000, "Form1004"},
        {"outer lower leg left", 1800, 8000, "Form1004"},
        {"Image14 over Image5", 2700, 7325, "Form1005"},
        {"Image13 over Image10", 9000, 1895, "Form1007"},
        {"Image4 over Image2", 1600, 3000, "Form1002"},
        {"Label1 over Image1", 1500, 300, nullptr},
        {"between the figures", 7200, 7000, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the window left open by the previous case, so open() below sees only this click's
        // result.
        testsupport::resetForms();
        for (const char *name : {"Shape1", "Shape3", "Shape4"})
            marker(name)->show();
        picker().showForm();
        picker().clickAt(c.x, c.y);
        if (!c.form) {
            EXPECT_TRUE(open("Form1000"));
            EXPECT_TRUE(shown("Shape3"));
            continue;
        }
        EXPECT_FALSE(picker().isLoaded());
        ASSERT_TRUE(open(c.form));
        // The window title comes from the caption in the window's row description.
        EXPECT_EQ(region(c.form).windowTitle(),
                  QString::fromUtf8(regions::regionWindow(QString::fromUtf8(c.form))->caption));
        EXPECT_TRUE(shown("Shape1"));
        EXPECT_FALSE(shown("Shape3"));
        EXPECT_FALSE(shown("Shape4"));
    }
}

TEST_F(RegionTest, PickerFrameAndItsCloseButton)
{
    picker().showForm();
    EXPECT_EQ(picker().windowTitle(), QStringLiteral("流注経穴検索"));
    EXPECT_EQ(picker().windowPicture().size(), QSize(814, 677));
    EXPECT_EQ(picker().size(), QSize(810, 677));
    marker("Shape3")->show();
    // A real mouse click on the button goes to the button, not to the area under it.
    QTest::mouseClick(picker().button(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_FALSE(picker().isLoaded());
    EXPECT_TRUE(shown("Shape3"));
    // The picker's stacking list must expand to 18 layers.
    EXPECT_EQ(regions::stackNames(Form1000::stacking()).size(), 18);
    EXPECT_TRUE(testsupport::errors().isEmpty()) << testsupport::errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(RegionTest, MouseClicksReachTheAreasThroughTheCanvas)
{
    picker().showForm();
    // The button's parent is the drawing surface, and childAt picks the canvas under the pixel,
    // which takes the mouse events.
    QWidget *surface = picker().button(QStringLiteral("Command1"))->parentWidget();
    // (2700, 8000) twips is pixel (180, 533): the inner lower legs.
    QTest::mouseClick(surface->childAt(180, 533), Qt::LeftButton, {}, QPoint(180, 533));
    EXPECT_TRUE(open("Form1005"));
    EXPECT_FALSE(picker().isLoaded());
}

// An area clicks when the mouse goes down and up over it; a press on one
// area and a release over another (or on none) clicks nothing.
TEST_F(RegionTest, AnAreaClicksOnlyWhenPressAndReleaseFallOnIt)
{
    // innerLowerLegs and alsoInner are a few pixels apart in one area, outerLowerLeg is in another
    // area, and nothing is in no area; the ASSERTs below stop a case if the layout no longer holds
    // this.
    const QPoint innerLowerLegs(180, 533), alsoInner(182, 536), outerLowerLeg(233, 533), nothing(480, 466);
    struct Case {
        const char *name;
        QPoint press, release;
        Qt::MouseButton button;
        const char *form; // nullptr: nothing opens
    };
    const Case cases[] = {
        {"press and release on one area", innerLowerLegs, innerLowerLegs, Qt::LeftButton, "Form1005"},
        {"moved within the area", innerLowerLegs, alsoInner, Qt::LeftButton, "Form1005"},
        {"released over another area", innerLowerLegs, outerLowerLeg, Qt::LeftButton, nullptr},
        {"released off every area", innerLowerLegs, nothing, Qt::LeftButton, nullptr},
        {"pressed off every area", nothing, innerLowerLegs, Qt::LeftButton, nullptr},
        {"right button", innerLowerLegs, innerLowerLegs, Qt::RightButton, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::resetForms();
        picker().showForm();
        QWidget *canvas = picker().button(QStringLiteral("Command1"))->parentWidget()->childAt(innerLowerLegs);
        const auto layer = [&](QPoint p) {
            // Turns pixel positions into twips so the layer check matches what the canvas does
            // with real mouse events.
            const regions::Layer *l = picker().layerAt(plat::pixelsToTwips(p.x()), plat::pixelsToTwips(p.y()));
            return l ? l->name : QString();
        };
        ASSERT_NE(layer(innerLowerLegs), layer(outerLowerLeg));
        ASSERT_EQ(layer(innerLowerLegs), layer(alsoInner));
        ASSERT_EQ(layer(nothing), QString());
        // A separate press, move and release lets press and release land on different points,
        // unlike mouseClick.
        QTest::mousePress(canvas, c.button, {}, c.press);
        QTest::mouseMove(canvas, c.release);
        QTest::mouseRelease(canvas, c.button, {}, c.release);
        // Of the two windows the points can open, exactly the expected one must be open, and
        // neither when the case expects nothing.
        for (const char *form : {"Form1004", "Form1005"})
            EXPECT_EQ(open(form), c.form && !qstrcmp(form, c.form)) << form;
        EXPECT_EQ(picker().isLoaded(), !c.form);
    }
}

TEST_F(RegionTest, SevenWindowsWithTheirFrames)
{
    // plain and course are the picture numbers. width and height are the window size in twips,
    // turned into pixels for the size check. Each Area gives the left, top, width and height of
    // Command1 to Command4 in twips.
    struct Case {
        const char *form, *caption;
        int plain, course;
        double width, height;
        regions::Area close, back, courses, plainButton;
    };
    // clang-format off
    const Case cases[] = {
        {"Form1001", "頭頚部前・側面", 4007, 4008, 14055, 8835, {12735, 135, 1095, 585}, {12735, 840, 1095, 585}, {10560, 120, 975, 585}, {11520, 120, 975, 585}},
        {"Form1002", "体幹前面", 4002, 4001, 10950, 10125, {9690, 15, 1095, 570}, {9690, 720, 1095, 585}, {7680, 0, 975, 585}, {8640, 0, 975, 585}},
        {"Form1003", "体幹後面", 4003, 4004, 10905, 10125, {9570, 165, 1095, 570}, {9570, 840, 1095, 585}, {7560, 165, 975, 570}, {8520, 165, 855, 570}},
        {"Form1004", "下肢", 4011, 4012, 13395, 10095, {12530, 90, 750, 465}, {12530, 680, 750, 585}, {10510, 80, 975, 585}, {11470, 80, 975, 585}},
        {"Form1005", "足部", 4013, 4014, 13335, 10110, {11955, 180, 1095, 585}, {11955, 840, 1095, 555}, {9840, 180, 975, 585}, {10800, 180, 975, 585}},
        {"Form1006", "体幹側面", 4005, 4006, 10905, 10110, {9480, 225, 1095, 465}, {9480, 840, 1095, 465}, {7665, 225, 855, 585}, {8505, 225, 780, 585}},
        {"Form1007", "頭頚部後・側面", 4009, 4010, 14070, 8835, {12705, 135, 1095, 465}, {12705, 720, 1095, 465}, {10665, 135, 975, 585}, {11632, 135, 855, 585}},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form);
        regions::RegionWindow &w = opened(c.form);
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(w.size(), QSize(plat::twipsToPixels(c.width), plat::twipsToPixels(c.height)));
        EXPECT_EQ(w.windowPictureSource(), QStringLiteral("#%1").arg(c.plain));
        // The order follows Command1 to Command4, matching the captions below.
        const regions::Area places[] = {c.close, c.back, c.courses, c.plainButton};
        const char *captions[] = {"close", "戻る", "流注", "なし"};
        for (int i = 0; i < 4; ++i) {
            plat::CommandButton *b = w.button(QStringLiteral("Command%1").arg(i + 1));
            EXPECT_EQ(b->text(), QString::fromUtf8(captions[i]));
            EXPECT_EQ(b->left(), places[i].left);
            EXPECT_EQ(b->top(), places[i].top);
            EXPECT_EQ(b->widthTwips(), places[i].width);
            EXPECT_EQ(b->heightTwips(), places[i].height);
        }
        EXPECT_EQ(w.button(QStringLiteral("Command1"))->backColor(), 0xFFC0C0);
        EXPECT_EQ(w.button(QStringLiteral("Command3"))->backColor(), 0x80FFFF);
        EXPECT_EQ(w.label(QStringLiteral("Label1"))->text(), QStringLiteral("デ　モ　版"));
        EXPECT_EQ(w.label(QStringLiteral("Label2"))->text(), QStringLiteral("手太陰、足少陽、任脈のみ表示"));
        // The course button must load a real picture, not just change the source name.
        w.Command3_Click();
        EXPECT_EQ(w.windowPictureSource(), QStringLiteral("#%1").arg(c.course));
        EXPECT_FALSE(w.windowPicture().isNull());
        w.Command1_Click();
        EXPECT_FALSE(w.isLoaded());
    }
    EXPECT_TRUE(testsupport::errors().isEmpty()) << testsupport::errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(RegionTest, CourseAndPlainPicturesAndBack)
{
    regions::RegionWindow &w = opened("Form1001");
    EXPECT_EQ(w.windowPictureSource(), QStringLiteral("#4007"));
    EXPECT_EQ(w.windowPicture().size(), QSize(990, 623));
    // Pressing the same button twice keeps the same picture. press[7] is the digit after
    // "Command": '3' expects the course picture, anything else the plain one.
    for (const char *press : {"Command3", "Command4", "Command3", "Command3", "Command4"}) {
        w.button(QString::fromUtf8(press))->click();
        EXPECT_EQ(w.windowPictureSource(), QString::fromUtf8(press[7] == '3' ? "#4008" : "#4007"));
    }
    w.Command3_Click();
    w.close(); // the title-bar close box
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(opened("Form1001").windowPictureSource(), QStringLiteral("#4007")); // reopened: plain
    // Even on an already closed window, Command2 brings back the picker. No point was ever
    // selected, so meridian_no stays 0.
    w.Command2_Click();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(open("Form1000"));
    EXPECT_EQ(program().meridian_no, 0);
}

TEST_F(RegionTest, MissingRegionPictureOpensEmptyWithWorkingButtons)
{
    // A copy of Form1002's row under a new form name, with a plain picture number that must fail
    // to load.
    regions::RegionWindowRow row = *regions::regionWindow(QStringLiteral("Form1002"));
    row.form = "FormTestRegion";
    row.plain = 4999;
    regions::RegionWindow w(row);
    w.showForm();
    EXPECT_TRUE(w.windowPicture().isNull());
    // The failure is reported once and names the missing number. The buttons keep working, and the
    // course picture still loads.
    ASSERT_EQ(testsupport::errors().size(), 1);
    EXPECT_TRUE(testsupport::errors().first().contains(QStringLiteral("4999")));
    w.Command3_Click();
    EXPECT_EQ(w.windowPicture().size(), QSize(730, 677));
    w.Command2_Click();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(open("Form1000"));
}

TEST_F(RegionTest, HeadWindowStackingListIsComplete)
{
    const QStringList names = regions::stackNames(regions::form1001Stacking());
    // 183 images and 2 labels make 185 names, and the set comparison proves each appears exactly
    // once.
    EXPECT_EQ(names.size(), 185);
    QSet<QString> expected{QStringLiteral("Label1"), QStringLiteral("Label2")};
    for (int n = 1; n <= 183; ++n)
        expected.insert(QStringLiteral("Image%1").arg(n));
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), expected);
    // Top first, as the window has them.
    EXPECT_EQ(names.first(), QStringLiteral("Image183"));
    EXPECT_EQ(names.indexOf(QStringLiteral("Label2")), 6);
    EXPECT_EQ(names.indexOf(QStringLiteral("Image7")), names.indexOf(QStringLiteral("Image89")) + 1);
    EXPECT_EQ(names.mid(names.size() - 3), (QStringList{"Image175", "Image168", "Label1"}));
}

TEST_F(RegionTest, OverlapsGoToTheUpperArea)
{
    struct Case {
        const char *name;
        double x, y;
        const char *area; // the layer that takes the click
        int meridian, point;
    };
    const Case cases[] = {
        {"Image7 over Image8", 4000, 4800, "Image7", 3, 4},
        {"Image2 over Image1", 3900, 3900, "Image2", 3, 2},
        {"Image11 over Image10", 4200, 5400, "Image11", 3, 9},
        {"Image43 over Image42", 4080, 2200, "Image43", 11, 15},
        {"Image43 over Image32", 4270, 2300, "Image43", 11, 15},
        {"Image176 over Image45", 3500, 2705, "Image176", 11, 5},
        {"Image58 over Image57", 4700, 7010, "Image58", 14, 21},
        {"Image37 over Image36", 3600, 5200, "Image37", 6, 17},
        {"Image182 over Image22", 3860, 5500, "Image182", 6, 16},
        {"right edge belongs to the next", 4590, 3900, "Image1", 3, 1},
        {"just inside the right edge", 4589, 3900, "Image2", 3, 2},
        {"bottom edge belongs to the next", 4000, 4875, "Image8", 3, 5},
    };
    // Cases are in twips and share one open window, since layerAt changes nothing.
    regions::RegionWindow &w = opened("Form1001");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const regions::Layer *layer = w.layerAt(c.x, c.y);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->name, QString::fromUtf8(c.area));
        ASSERT_NE(layer->spot, nullptr);
        EXPECT_EQ(layer->spot->row.meridian, c.meridian);
        EXPECT_EQ(layer->spot->row.point, c.point);
    }
}

// Buttons lie above every area and label. A label takes a click but does nothing, while a button's
// click runs its handler.
TEST_F(RegionTest, LabelsTakeClicksAndButtonsLieAboveAll)
{
    regions::RegionWindow &w = opened("Form1001");
    struct Case {
        double x, y;
        const char *layer;
        LayerKind kind;
    };
    const Case cases[] = {
        {6000, 600, "Label1", LayerKind::Label},
        {300, 200, "Label2", LayerKind::Label},
        {12800, 200, "Command1", LayerKind::Button},
        {10600, 150, "Command3", LayerKind::Button},
    };
    for (const Case &c : cases) {
        const regions::Layer *layer = w.layerAt(c.x, c.y);
        ASSERT_NE(layer, nullptr) << c.layer;
        EXPECT_EQ(layer->name, QString::fromUtf8(c.layer));
        EXPECT_EQ(layer->kind, c.kind);
    }
    w.clickAt(6000, 600); // the label does nothing
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(program().point_no, 0);
    w.clickAt(10600, 150); // "流注"
    EXPECT_EQ(w.windowPictureSource(), QStringLiteral("#4008"));
    w.clickAt(12800, 200); // "close"
    EXPECT_FALSE(w.isLoaded());
}

// Areas that select no point, and a row whose map is missing, in a window of their own.
constexpr regions::HotSpot kKinds[] = {
    regions::pageArea("Image1", {0, 0, 1500, 1500}, "目は、足厥陰"),
    regions::link("Image2", {1500, 0, 1500, 1500}, "", true),
    regions::inert("Image3", {3000, 0, 1500, 1500}),
    regions::link("Image4", {4500, 0, 1500, 1500}, "Form1005"),
    regions::spot("Image5", {6000, 0, 1500, 1500}, 11, 20, -8880, {465, 700}, {}, {}, {.map = "\\pic\\nothing.bmp"}),
};
// One run over the five test areas. The areas sit side by side, 1500 twips wide each, and never
// overlap, so the order does not change which area a click reaches.
constexpr regions::StackRun kKindsStacking[] = {{"Image", 1, 5}};

TEST_F(RegionTest, AreasOfEveryKindAndAMissingMap)
{
    // A copy of Form1002's row with its areas and stacking swapped for the test arrays. It is kept
    // static, so it is made once and stays alive for the test.
    static regions::RegionWindowRow row = *regions::regionWindow(QStringLiteral("Form1002"));
    row.form = "FormTestRegion";
    row.spots = [] { return std::span<const regions::HotSpot>(kKinds); };
    row.stacking = [] { return std::span<const regions::StackRun>(kKindsStacking); };
    auto *w = new regions::RegionWindow(row);
    // The factory hands back this same window, so lookups by name reach w.
    plat::FormRegistry::instance().registerFactory(QStringLiteral("FormTestRegion"), [w] { return w; });
    plat::FormRegistry::instance().byName(QStringLiteral("FormTestRegion"))->showForm();
    // A preset selection of 11/5 with pic_type 1 lets the page area ask for 11_05 and makes any
    // change of pic_type visible.
    program().meridian_no = 11;
    program().point_no = 5;
    program().pic_type = 1;
    const qsizetype before = page().navigations.size();

    // x = 700 lies in Image1, which covers 0 to 1500 twips.
    w->clickAt(700, 700); // page area: the page again, the window stays
    EXPECT_TRUE(w->isLoaded());
    ASSERT_EQ(page().navigations.size(), before + 1);
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("11_05.html")));
    // Resting the pointer on the area shows its tooltip.
    QWidget *canvas = w->picture(QStringLiteral("AreaCanvas"));
    // Pixel (40, 40) of the canvas lies inside Image1, so the tool tip event must show Image1's
    // text.
    QHelpEvent help(QEvent::ToolTip, QPoint(40, 40), canvas->mapToGlobal(QPoint(40, 40)));
    QCoreApplication::sendEvent(canvas, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("目は、足厥陰"));

    // x = 3700 lies in Image3 (3000 to 4500): no page and no closing.
    w->clickAt(3700, 700); // inert
    EXPECT_TRUE(w->isLoaded());
    EXPECT_EQ(page().navigations.size(), before + 1);

    // x = 2200 lies in Image2, a link with an empty target: the window closes, pic_type becomes 2
    // and the current page is asked for again.
    w->clickAt(2200, 700); // link without a window: pic_type 2, closed, the page again
    EXPECT_FALSE(w->isLoaded());
    EXPECT_EQ(program().pic_type, 2);
    EXPECT_EQ(page().navigations.size(), before + 2);

    w->showForm();
    program().pic_type = 1;
    // x = 5200 lies in Image4, whose link names Form1005: the foot window opens, pic_type stays 1
    // and the selection stays 11/5.
    w->clickAt(5200, 700); // link to the foot window, pic_type kept
    EXPECT_FALSE(w->isLoaded());
    EXPECT_TRUE(open("Form1005"));
    EXPECT_EQ(program().pic_type, 1);
    EXPECT_EQ(program().point_no, 5);

    // A missing map is reported once; the row still ends its selection.
    w->showForm();
    // Errors are cleared so the count below holds only the missing map.
    testsupport::errors().clear();
    // x = 6700 lies in Image5, a point row for 11/20 whose map picture does not exist. The row
    // still sets the point, the scroll, Shape1 and the page, and closes the window.
    w->clickAt(6700, 700);
    EXPECT_EQ(testsupport::errors().size(), 1);
    EXPECT_FALSE(w->isLoaded());
    EXPECT_EQ(program().point_no, 20);
    EXPECT_EQ(f().mapTop(), -8880);
    EXPECT_TRUE(shown("Shape1"));
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("11_20.html")));
}

} // namespace
