/*
 * Tests of the map's vertical scrolling through the step buttons, the top and bottom buttons and
 * the Timer4 tick, each read back as the map's Top and the two click areas returned by image1()
 * and image2(). Point maps and flow maps step by different amounts and stop at different limits.
 * In every check made after a move, image2 is expected exactly 353 past image1.
 */
#include "test_main_fixture.h"

using MapScroll = MainWindowTest;

TEST_F(MapScroll, PointMapStepsDownToTheBottom)
{
    f().Command20_Click();
    // Each press moves 2220 and 150 until both stop: the seventh press meets the -15500 floor
    // after a short move from -13320, and the area stops at 1000.
    const double tops[] = {-2220, -4440, -6660, -8880, -11100, -13320, -15500, -15500};
    const double areas[] = {150, 300, 450, 600, 750, 900, 1000, 1000};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        f().button(QStringLiteral("Command29"))->click();
        EXPECT_EQ(f().mapTop(), tops[i]);
        EXPECT_EQ(image1(), areas[i]);
        EXPECT_EQ(image2(), areas[i] + 353);
    }
    // One step up from the bottom gives -15500 + 2220 = -13280 with area 850, a pair that is not
    // in Timer4's list of positions.
    f().Command30_Click();
    EXPECT_EQ(f().mapTop(), -13280);
    EXPECT_EQ(image1(), 850);
}

TEST_F(MapScroll, FlowMapStepsAndLimitsEachValueOnItsOwn)
{
    // Top and area are clamped apart: the fifth click would give -7500 and 500 but stops at -6800
    // and 455, so the pair no longer keeps the usual 1500-to-100 ratio.
    const double tops[] = {-1500, -3000, -4500, -6000, -6800, -6800};
    const double areas[] = {100, 200, 300, 400, 455, 455};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        f().picture(QStringLiteral("Image2"))->clicked();
        EXPECT_EQ(f().mapTop(), tops[i]);
        EXPECT_EQ(image1(), areas[i]);
        EXPECT_EQ(image2(), areas[i] + 353);
    }
    f().Timer4_Timer(); // not a position of its table
    EXPECT_EQ(image1(), 455);
    // Five steps of 1500 already pass 6800, so the sixth up-step shows that both values stay
    // clamped at 0.
    for (int i = 0; i < 6; ++i)
        f().Command4_Click();
    EXPECT_EQ(f().mapTop(), 0);
    EXPECT_EQ(image1(), 0);
    EXPECT_EQ(image2(), 353);
}

TEST_F(MapScroll, StepButtonsFollowTheKindOfMap)
{
    // The step buttons go by the map kind, not by the layout, so Command3 moves the 2220 point-map
    // step.
    f().Command19_Click(); // a point map while the flow layout stays
    f().Command3_Click();
    EXPECT_EQ(f().mapTop(), -2220);
    EXPECT_EQ(image1(), 150);
    f().Image1_Click();
    EXPECT_EQ(f().mapTop(), 0);
}

TEST_F(MapScroll, TopAndBottomButtons)
{
    struct Row {
        const char *name;
        const char *button;
        double top;
        double image1;
        double image2;
    };
    const Row rows[] = {
        {"flow bottom", "Command2", -6800, 450, 803},
        {"point bottom", "Command28", -15500, 1035, 1388},
        {"flow top", "Command5", 0, 0, 353},
        {"point top", "Command31", 0, 0, 353},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from -3000, so both top and bottom buttons have to move the map; the
        // flow bottom puts the area at 450, not the 455 that stepping reaches.
        f().setMapTop(-3000);
        f().button(QString::fromUtf8(row.button))->click();
        EXPECT_EQ(f().mapTop(), row.top);
        EXPECT_EQ(image1(), row.image1);
        EXPECT_EQ(image2(), row.image2);
    }
}

TEST_F(MapScroll, TimerAlignsClickAreasAtKnownPositions)
{
    struct Row {
        double top;
        double image1; // -1: left where it was
    };
    // Only the point-map step positions and -14740 realign the areas; flow positions and off-step
    // tops leave them as they were.
    const Row rows[] = {{0, 0},         {-2220, 150},   {-4440, 300},    {-6660, 450},   {-8880, 600},
                        {-11100, 750},  {-13320, 900},  {-14740, 985},   {-15500, 1000}, {-1500, -1},
                        {-6800, -1},    {-4000, -1}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.top);
        // Areas are preset to 77 and 430 so a tick that does not realign them can be told apart
        // from one that does.
        f().setClickAreas(77, 430);
        f().setMapTop(row.top);
        f().timer(QStringLiteral("Timer4"))->fire();
        EXPECT_EQ(image1(), row.image1 < 0 ? 77 : row.image1);
        EXPECT_EQ(image2(), row.image1 < 0 ? 430 : row.image1 + 353);
    }
    EXPECT_EQ(f().timer(QStringLiteral("Timer4"))->interval(), 600);
    EXPECT_TRUE(f().timer(QStringLiteral("Timer4"))->isEnabled());
}

TEST_F(MapScroll, AfterASelectionTheTimerFollowsTheMap)
{
    // The selection leaves image1 at 0; only the next Timer4 tick maps the selected top -14740 to
    // area 985.
    SelectPoint({4, 1, {-14740, {MarkerCell::at(288, 1574)}}}, SelectVariant::HotSpot, PlaceholderKind::Resource);
    EXPECT_EQ(image1(), 0);
    f().timer(QStringLiteral("Timer4"))->fire();
    EXPECT_EQ(image1(), 985);
    EXPECT_EQ(image2(), 1338);
}
