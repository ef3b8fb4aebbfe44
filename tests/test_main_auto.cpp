/*
 * Tests the automatic modes of the main window Form1 with the MainWindowTest fixture. Command41
 * switches a mode on and Command42 switches it off. Timer2 drives the flow tour over the
 * meridians, and Timer1 steps through points. The tests fire the timers by hand with fire() and
 * read back the combo text, the program state, the flow map's top, picture sources and the fake
 * web view's navigations.
 */
#include "data/PointPageTable.h"
#include "test_main_fixture.h"

#include <map>

// "自動": the flow tour with a flow map shown, the point stepping with a
// point map.
class AutoModes : public MainWindowTest
{
protected:
    plat::Timer *timer(const char *name) { return f().timer(QString::fromUtf8(name)); }
    void press(const char *button) { f().button(QString::fromUtf8(button))->click(); }
    // A running mode hides the on button and shows the off button at a fixed place and colour.
    void expectRunning(const char *timerName, int interval)
    {
        EXPECT_TRUE(timer(timerName)->isEnabled());
        EXPECT_EQ(timer(timerName)->interval(), interval);
        EXPECT_FALSE(shown("Command41"));
        EXPECT_TRUE(shown("Command42"));
        plat::CommandButton *off = f().button(QStringLiteral("Command42"));
        EXPECT_EQ(off->left(), 75);
        EXPECT_EQ(off->top(), 6670);
        EXPECT_EQ(off->backColor(), 0x0080FFFF);
    }
    void expectOff()
    {
        EXPECT_FALSE(timer("Timer1")->isEnabled());
        EXPECT_FALSE(timer("Timer2")->isEnabled());
        EXPECT_TRUE(shown("Command41"));
        EXPECT_FALSE(shown("Command42"));
    }
};

TEST_F(AutoModes, FlowTourChoosesScrollsAndStartsOver)
{
    // Which tick chose which meridian, and the map's Top after each tick.
    std::map<int, QString> chosen;
    std::map<int, double> top;
    int tick = 0;
    // Logs the combo text under the current tick whenever the combo changes; after a reload this
    // must be called again, because the combo is a new widget.
    auto record = [&] {
        QObject::connect(f().combo(QStringLiteral("Combo1")), &plat::ComboBox::changed, &f(),
                         [&] { chosen[tick] = f().combo(QStringLiteral("Combo1"))->text(); });
    };
    record();
    auto run = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) {
            ++tick;
            timer("Timer2")->fire();
            top[tick] = f().mapTop();
        }
    };
    // The flow tour's interval is read at switch-on, so it is set before pressing Command41.
    program().auto_interval[1] = 450;
    press("Command41");
    expectRunning("Timer2", 450);
    EXPECT_FALSE(timer("Timer1")->isEnabled());
    run(40);
    press("Command42");
    expectOff();
    // A reload keeps the count; switched on again, the tour goes on at 41.
    f().closeForm();
    f().showForm();
    record();
    EXPECT_EQ(f().COUNTX2, 40);
    press("Command41");
    expectRunning("Timer2", 300);
    run(50);

    // 40 + 50 = 90 ticks: the tour reaches the last meridian at 79 and starts over at the lung on
    // tick 90, which leaves COUNTX2 at 1.
    const std::map<int, QString> expected = {
        {1, "手太陰肺経"},   {6, "手陽明大腸経"},  {9, "足陽明胃経"},    {19, "足太陰脾経"},
        {29, "手少陰心経"},  {34, "手太陽小腸経"}, {39, "足太陽膀胱経"}, {49, "足少陰腎経"},
        {59, "手厥陰心包経"}, {64, "手少陽三焦経"}, {69, "足少陽胆経"},   {79, "足厥陰肝経"},
        {90, "手太陰肺経"},
    };
    EXPECT_EQ(chosen, expected);
    EXPECT_EQ(f().COUNTX2, 1);
    // Scroll ticks step the flow map by 1500 within 0 … -6800.
    for (auto [first, down] : {std::pair{14, true}, {24, false}, {44, true}, {54, false}, {74, true}, {84, false}}) {
        for (int t = first; t < first + 5; ++t) {
            // Each scroll tick moves 1500 from the previous tick's top, clamped to the range 0 …
            // -6800.
            const double want = down ? std::max(top[t - 1] - 1500, -6800.0) : std::min(top[t - 1] + 1500, 0.0);
            EXPECT_EQ(top[t], want) << "tick " << t;
        }
    }
    // Starting from 0, four down steps reach -6000, and the fifth is clamped to -6800.
    EXPECT_EQ(top[18], -6800);
    EXPECT_EQ(top[28], 0);
    // The flow-view ticks keep the flow layout.
    EXPECT_EQ(f().ps, 1);
    EXPECT_EQ(f().info_layout, 0);
}

TEST_F(AutoModes, PointSteppingWithAPointMapShown)
{
    // Each row sets a different layout before switch-on; every one must end in the
    // point-information layout with Timer1 running.
    struct Row {
        const char *name;
        std::function<void(Form1 &)> layout;
    };
    const Row rows[] = {
        {"point-information layout", [](Form1 &f) { f.Command20_Click(); }},
        {"enlarged map in the flow layout", [](Form1 &f) { f.Command19_Click(); }},
        {"back from the point information", [](Form1 &f) { f.Command20_Click(); f.Command21_Click(); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a new main window, so one layout does not leak into the next row.
        testsupport::resetForms();
        choose("手太陰肺経");
        row.layout(f());
        program().auto_interval[0] = 40;
        press("Command41");
        expectRunning("Timer1", 40);
        EXPECT_FALSE(timer("Timer2")->isEnabled());
        EXPECT_EQ(f().info_layout, 1);
        EXPECT_TRUE(shown("Command21"));
        EXPECT_EQ(program().point_no, 1);
        // Starting from point 1, two ticks reach point 3, whose picture and page are then shown.
        timer("Timer1")->fire();
        timer("Timer1")->fire();
        EXPECT_EQ(program().point_no, 3);
        EXPECT_EQ(source("Picture9"), QStringLiteral("\\K\\肺3.bmp"));
        EXPECT_EQ(lastPage(), data::pageUrl(QStringLiteral("01_03.html")).toString());
    }

    // A speed set while it runs applies at the next switch-on.
    program().auto_interval[0] = 1200;
    // The running timer keeps its old interval; the new speed only takes effect at the next
    // switch-on.
    EXPECT_EQ(timer("Timer1")->interval(), 40);
    press("Command42");
    expectOff();
    press("Command41");
    expectRunning("Timer1", 1200);

    // Past the lung's last point onto the next meridian.
    program().point_no = 11;
    // From point 11 of the lung, one tick moves to meridian 2, point 1, and the combo follows.
    timer("Timer1")->fire();
    EXPECT_EQ(program().meridian_no, 2);
    EXPECT_EQ(program().point_no, 1);
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("手陽明大腸経"));
}

TEST_F(AutoModes, PointSteppingRunsOnAcrossMeridiansAndStopsAtAVesselsEnd)
{
    // Command20 first puts the window in the point-information layout, so the press below starts
    // point stepping.
    f().Command20_Click();
    press("Command41");
    // Past the liver's last point onto the lung's first.
    choose("足厥陰肝経");
    // From point 14 of the liver, one tick wraps to meridian 1, point 1.
    program().point_no = 14;
    timer("Timer1")->fire();
    EXPECT_EQ(program().meridian_no, 1);
    EXPECT_EQ(program().point_no, 1);
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("手太陰肺経"));
    EXPECT_EQ(source("Picture9"), QStringLiteral("\\K\\肺1.bmp"));
    EXPECT_EQ(lastPage(), data::pageUrl(QStringLiteral("01_01.html")).toString());

    // The governor vessel stays at its last point, shown and its page loaded at every tick.
    f().Command27_Click();
    f().combo(QStringLiteral("Combo16"))->pickItem(0);
    // From 35, the first tick reaches 36, and later ticks stay on it.
    program().point_no = 35;
    for (int tick = 0; tick < 3; ++tick) {
        // Counting navigations shows that every tick loads a page, even when the point does not
        // change.
        const qsizetype pages = page().navigations.size();
        timer("Timer1")->fire();
        EXPECT_EQ(program().meridian_no, 13);
        EXPECT_EQ(program().point_no, 36);
        EXPECT_EQ(page().navigations.size(), pages + 1);
        EXPECT_EQ(lastPage(), data::pageUrl(QStringLiteral("00_demo.html")).toString());
    }
    EXPECT_EQ(source("Picture9"), QStringLiteral("\\K\\督36.bmp"));
}
