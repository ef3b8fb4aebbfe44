/*
 * Drives the main window's buttons and checks the secondary window each one leaves behind:
 * crossing points, meridian pathology, the zoomed map, the settings window for the current layout,
 * the bone-measure pictures and the chart chooser. Each test sets up the main window through f()
 * and choose(), presses a button by its control name, then finds the resulting window in the form
 * registry with windowNamed instead of opening it. What is checked is therefore exactly what the
 * button did. Command20_Click and setMapTop put the main window into the layout a button expects,
 * and several buttons open a different window or compute a different position depending on that
 * layout.
 */
#include "test_windows_fixture.h"
#include "windows/Form13.h"
#include "windows/Form14.h"
#include "windows/Form2.h"
#include "windows/Form200.h"
#include "windows/SettingsForms.h"

// The secondary windows as the main window's buttons open them.

namespace {

using FromTheMainWindow = WindowsTest;

// Looks a window up in the registry without showing or loading it; callers assert the pointer is
// not null before using it.
template <class T> T *windowNamed(const char *name)
{
    return static_cast<T *>(plat::FormRegistry::instance().find(QString::fromUtf8(name)));
}

// Clicks the button control itself, so its connected click handler runs as a user's press would.
void press(plat::Form &w, const char *button) { w.button(QString::fromUtf8(button))->click(); }

TEST_F(FromTheMainWindow, CrossingPointsAndPathologyOfTheMeridianShown)
{
    choose("足少陽胆経");
    f().Command20_Click(); // the point-information layout shows both buttons
    press(f(), "Command25");
    Form14 *crossing = windowNamed<Form14>("Form14");
    ASSERT_NE(crossing, nullptr);
    EXPECT_TRUE(crossing->isVisible());
    EXPECT_TRUE(visible(*crossing, "Combo20"));
    // Combo20 is filled for the chosen meridian; 23 entries are expected for this one, and Label7
    // names the meridian.
    EXPECT_EQ(crossing->combo(QStringLiteral("Combo20"))->count(), 23);
    EXPECT_EQ(crossing->label(QStringLiteral("Label7"))->caption(), QStringLiteral("足少陽胆経の交会穴"));

    choose("手少陰心経");
    press(f(), "Command46");
    Form2 *pathology = windowNamed<Form2>("Form2");
    ASSERT_NE(pathology, nullptr);
    EXPECT_EQ(pathology->windowTitle(), QStringLiteral("手少陰心経"));
    // The generated file's record 6 is the heart's.
    EXPECT_TRUE(pathology->textBox(QStringLiteral("Text1"))->text().startsWith(QStringLiteral("手少陰心経")));
    // keiraku holds the record that was read, 6 here, matching the text's heading.
    EXPECT_EQ(pathology->keiraku, 6);
    // Choosing another meridian before pressing again shows that an already open pathology window
    // is not refreshed.
    choose("手太陽小腸経");
    press(f(), "Command46"); // open: no new read
    EXPECT_EQ(pathology->keiraku, 6);
    EXPECT_TRUE(pathology->textBox(QStringLiteral("Text1"))->text().startsWith(QStringLiteral("手少陰心経")));
}

TEST_F(FromTheMainWindow, ZoomShowsTheMapDoubledAndScrollsSideways)
{
    choose("足少陽胆経");
    f().setMapTop(-6800); // the flow layout
    press(f(), "Command44");
    Form200 *zoom = windowNamed<Form200>("Form200");
    ASSERT_NE(zoom, nullptr);
    plat::PictureBox *map = zoom->picture(QStringLiteral("Picture2"));
    EXPECT_TRUE(zoom->isVisible());
    // The map is placed at left -3300 and top -25160, which is the main window's -6800 times 3.7.
    EXPECT_EQ(map->left(), -3300);
    EXPECT_EQ(map->top(), -25160);
    // The map at twice its size from the corner: each map pixel covers two by two.
    const QImage source = f().picture(QStringLiteral("Picture1"))->picture().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = map->drawing().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(source.isNull());
    ASSERT_FALSE(drawn.isNull());
    // Even coordinates keep p / 2 exact, so each check compares a drawn pixel and its diagonal
    // neighbour with the one source pixel they both enlarge; the last point lies near the far
    // corner.
    for (const QPoint p : {QPoint(10, 10), QPoint(200, 350), QPoint(600, 1800), QPoint(640, 1890)}) {
        ASSERT_TRUE(source.rect().contains(p / 2) && drawn.rect().contains(p + QPoint(1, 1)));
        EXPECT_EQ(drawn.pixel(p), source.pixel(p / 2)) << p.x() << "," << p.y();
        EXPECT_EQ(drawn.pixel(p + QPoint(1, 1)), source.pixel(p / 2)) << p.x() << "," << p.y();
    }
    // Command2 moves the map right by 1500 twips and stops at 0: -3300, -1800, -300, then 0.
    for (int n = 0; n < 3; ++n)
        press(*zoom, "Command2");
    EXPECT_EQ(map->left(), 0);
    // Pressing the main button again returns the map to -3300, from which four Command3 presses
    // give -4800, -6300, -7800 and stop at -9000.
    press(f(), "Command44"); // again: placed again
    for (int n = 0; n < 4; ++n)
        press(*zoom, "Command3");
    EXPECT_EQ(map->left(), -9000);

    f().Command20_Click();
    f().setMapTop(-4440);
    press(f(), "Command44");
    // In the point-information layout the same button gives -11544, which is -4440 times 2.6
    // rather than the flow layout's 3.7.
    EXPECT_EQ(map->top(), -11544);
}

TEST_F(FromTheMainWindow, SettingsByLayoutBoneMeasuresAndTheClock)
{
    press(f(), "Command43"); // the flow layout: Form6
    Form6 *flow = windowNamed<Form6>("Form6");
    ASSERT_NE(flow, nullptr);
    EXPECT_TRUE(flow->isVisible());
    // Form6 opens with 100 in its readout, whereas Form5 below opens with it empty.
    EXPECT_EQ(flow->textBox(QStringLiteral("Text1"))->text(), QStringLiteral("100"));
    EXPECT_EQ(flow->windowTitle(), QStringLiteral("Form6"));

    choose("手太陰肺経");
    f().Command20_Click();
    press(f(), "Command43"); // the point-information layout: Form5
    Form5 *point = windowNamed<Form5>("Form5");
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->windowTitle(), QStringLiteral("設定"));
    EXPECT_TRUE(point->textBox(QStringLiteral("Text1"))->text().isEmpty());
    // Form5's bar starts at a minimum of 10.
    EXPECT_EQ(point->control<plat::HScrollBar>(QStringLiteral("HScroll1"))->minimum(), 10);

    press(f(), "Command32");
    Form13 *bones = windowNamed<Form13>("Form13");
    ASSERT_NE(bones, nullptr);
    // Command32 opens the bone-measure window on its front picture.
    EXPECT_EQ(bones->picture(QStringLiteral("Picture1"))->pictureSource(), QStringLiteral("\\pic\\0SHOMEN.bmp"));

    press(f(), "Command45");
    plat::Form *chooser = windowNamed<plat::Form>("Form8");
    ASSERT_NE(chooser, nullptr);
    // The chooser's second button sets the main window's meridian box and meridian_no to 11, and
    // no error is reported.
    chooser->button(QStringLiteral("Command2"))->click(); // "子午流注図"
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("足少陽胆経"));
    EXPECT_EQ(program().meridian_no, 11);
    EXPECT_TRUE(testsupport::errors().isEmpty());
}

} // namespace
