/*
 * Tests of the Form500 opening animation and of how the main window starts, reloads and closes.
 * Each Timer1 tick moves the animation one frame and steps the slogan's visibility and colour. The
 * tick after frame 72 unloads Form500 and shows the main window with its default selection,
 * picture style, intervals and start page. Further cases check which state a reload keeps, how the
 * indications font size is read from settings, and the difference between the close box and
 * closing from code.
 */
#include "main/Form500.h"
#include "test_main_fixture.h"

#include <QApplication>

using StartUp = MainWindowTest;

TEST_F(StartUp, AnimationStepsFramesThenShowsTheMainWindow)
{
    Form500 &opening = plat::forms<Form500>();
    opening.showForm();
    EXPECT_EQ(opening.CT, 1);
    EXPECT_EQ(opening.picture(QStringLiteral("Image1"))->pictureSource(), QStringLiteral(":/design/Form500_frame1.png"));
    plat::Timer *tick = opening.timer(QStringLiteral("Timer1"));
    EXPECT_EQ(tick->interval(), 90);
    // 71 ticks show frames 2 to 72; the main window is not even created until the tick after the
    // last frame.
    for (int n = 1; n <= 71; ++n) {
        tick->fire();
        ASSERT_EQ(opening.picture(QStringLiteral("Image1"))->pictureSource(),
                  QStringLiteral(":/design/Form500_frame%1.png").arg(n + 1));
    }
    EXPECT_FALSE(plat::FormRegistry::instance().exists(QStringLiteral("Form1")));
    tick->fire();
    EXPECT_FALSE(opening.isLoaded());
    ASSERT_TRUE(f().isVisible());
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Torvela ver.6.00 DEMO版"));
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("経絡名"));
    EXPECT_EQ(program().meridian_no, 0);
    EXPECT_EQ(program().point_no, 0);
    EXPECT_EQ(program().pic_type, 2);
    EXPECT_EQ(program().auto_interval[0], 300);
    EXPECT_EQ(program().auto_interval[1], 300);
    EXPECT_EQ(f().ps, 1);
    EXPECT_EQ(f().info_layout, 0);
    // The start page loads asynchronously, so the test polls for it instead of checking at once.
    EXPECT_TRUE(testsupport::waitFor([&] { return lastPage().endsWith(QStringLiteral("/html/01_0.html")); }));
    EXPECT_EQ(page().zoomPercent(), 80);
    EXPECT_EQ(f().picture(QStringLiteral("Picture1"))->left(), 840);
    EXPECT_EQ(f().picture(QStringLiteral("Picture1"))->top(), 0);
    EXPECT_FALSE(shown("Shape1"));
    EXPECT_FALSE(shown("Combo16"));
}

TEST_F(StartUp, SloganAppearsAtStepTwentyAndEndsRed)
{
    struct Row {
        const char *name;
        int ticks; // the step is ticks + 1
        bool visible;
        long colour;
    };
    // Because showing the form is step 1, a row of 18 ticks is checked at step 19; the 40-tick row
    // shows the red colour held after step 36.
    const Row rows[] = {
        {"hidden before step 20", 18, false, 0x000000FF}, {"light blue at 20", 19, true, 0x00FF8080},
        {"pale yellow at 26", 25, true, 0x00C0FFFF},      {"light red at 33", 32, true, 0x008080FF},
        {"red from 36", 40, true, 0x000000FF},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::resetForms();
        Form500 &opening = plat::forms<Form500>();
        opening.ensureLoaded();
        for (int n = 0; n < row.ticks; ++n)
            opening.timer(QStringLiteral("Timer1"))->fire();
        plat::Label *slogan = opening.label(QStringLiteral("Label5"));
        EXPECT_EQ(!slogan->isHidden(), row.visible);
        EXPECT_EQ(slogan->foreColor(), row.colour);
    }
}

TEST_F(StartUp, ReplayAfterCloseStartsAgainAtFrameOne)
{
    Form500 &opening = plat::forms<Form500>();
    opening.showForm();
    for (int n = 0; n < 30; ++n)
        opening.timer(QStringLiteral("Timer1"))->fire();
    // Closing and showing again restarts the count at 1, hides the slogan and goes back to frame
    // 1.
    opening.closeForm();
    opening.showForm();
    EXPECT_EQ(opening.CT, 1);
    EXPECT_TRUE(opening.label(QStringLiteral("Label5"))->isHidden());
    EXPECT_EQ(opening.picture(QStringLiteral("Image1"))->pictureSource(), QStringLiteral(":/design/Form500_frame1.png"));
}

TEST_F(StartUp, ReloadKeepsSelectionButResetsViewState)
{
    // Choosing a meridian and changing view state before a reload: the reload resets the style,
    // intervals, ps, info_layout, LARGE and Combo1's text but keeps meridian_no 4.
    choose("足太陰脾経");
    program().pic_type = 1;
    program().auto_interval[0] = 1000;
    f().Command20_Click();
    f().closeForm();
    f().showForm();
    EXPECT_EQ(program().pic_type, 2);
    EXPECT_EQ(program().auto_interval[0], 300);
    EXPECT_EQ(program().meridian_no, 4);
    EXPECT_EQ(f().ps, 1);
    EXPECT_EQ(f().info_layout, 0);
    EXPECT_EQ(f().LARGE, 2);
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("経絡名"));
}

TEST_F(StartUp, IndicationsFontFollowsSettings)
{
    struct Row {
        const char *name;
        const char *size;
        double points;
    };
    // Absent gives 14 points, 0 gives 12, 3 gives 18 and 4 gives 22; "03" is read as 3, while an
    // unexpected number or text falls back to 12.
    const Row rows[] = {{"absent", "", 14}, {"0", "0", 12}, {"3", "3", 18}, {"4", "4", 22}, {"leading zero", "03", 18},
                       {"unexpected", "9", 12}, {"not a number", "abc", 12}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        plat::settings::set(QStringLiteral("font_size7"), QString::fromUtf8(row.size));
        testsupport::resetForms();
        EXPECT_DOUBLE_EQ(f().textBox(QStringLiteral("Text7"))->font().pointSizeF(), row.points);
        // Text7 is expected hidden in every row, whatever its font size.
        EXPECT_TRUE(f().textBox(QStringLiteral("Text7"))->isHidden());
    }
    // The setting is cleared so that later tests start from the absent case.
    plat::settings::set(QStringLiteral("font_size7"), QString());
}

TEST_F(StartUp, CloseBoxEndsTheProgram)
{
    QWidget other;
    other.show();
    f().showForm();
    // close() stands for the user's close box: it unloads the window and hides the other top-level
    // widget too, while closeForm below leaves it visible.
    f().close();
    EXPECT_FALSE(f().isLoaded());
    EXPECT_FALSE(other.isVisible());

    // Closing it from code (a layout change) leaves the program running.
    other.show();
    f().showForm();
    f().closeForm();
    EXPECT_TRUE(other.isVisible());
}

TEST_F(StartUp, PurchaseButtonIsBoldInTheWindowFace)
{
    // Its design names no font: bold on the window's own face.
    const QFont font = f().button(QStringLiteral("Command13"))->font();
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(font.family(), f().font().family());
    // Command35 is checked as a button that is not bold, to show that the bold face is not shared
    // by every button.
    EXPECT_FALSE(f().button(QStringLiteral("Command35"))->font().bold());
}

TEST_F(StartUp, SelectionDuringThePreparationKeepsItsPage)
{
    // The view is still being prepared when the user selects: the point's
    // page stays, the start page is not put over it.
    choose("手太陰肺経");
    f().Command20_Click();
    // After the body styles appear, a predicate that never holds waits 100 ms more, giving any
    // late start-page navigation time to land before the check.
    ASSERT_TRUE(testsupport::waitFor([&] { return !page().bodyStyles.isEmpty(); }));
    testsupport::waitFor([] { return false; }, 100);
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/01_01.html"))) << lastPage().toStdString();
    EXPECT_EQ(page().zoomPercent(), 80);
}
