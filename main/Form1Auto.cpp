#include "main/Form1.h"

#include "main/ProgramState.h"

// "自動": with a point map shown the next-point step at every tick of
// Timer1; with a flow map the flow tour of the twelve meridians on Timer2.
namespace {

enum class Tick {
    Choose,   // the meridian's name into Combo1, then the meridian switch
    FlowView, // "流注"
    Down,     // one scroll step down
    Up,       // one scroll step up
    Restart,  // the next tick is tick 1
};

// Ticks first … last (inclusive) of one pass of the flow tour.
struct TickRow {
    int first;
    int last;
    Tick action;
    const char *meridian = "";
};

constexpr TickRow kFlowTour[] = {
    {1, 1, Tick::Choose, "手太陰肺経"},    {3, 3, Tick::FlowView},
    {6, 6, Tick::Choose, "手陽明大腸経"},  {7, 7, Tick::FlowView},
    {9, 9, Tick::Choose, "足陽明胃経"},    {11, 11, Tick::FlowView},
    {14, 18, Tick::Down},                  {19, 19, Tick::Choose, "足太陰脾経"},
    {21, 21, Tick::FlowView},              {24, 28, Tick::Up},
    {29, 29, Tick::Choose, "手少陰心経"},  {31, 31, Tick::FlowView},
    {34, 34, Tick::Choose, "手太陽小腸経"}, {36, 36, Tick::FlowView},
    {39, 39, Tick::Choose, "足太陽膀胱経"}, {41, 41, Tick::FlowView},
    {44, 48, Tick::Down},                  {49, 49, Tick::Choose, "足少陰腎経"},
    {51, 51, Tick::FlowView},              {54, 58, Tick::Up},
    {59, 59, Tick::Choose, "手厥陰心包経"}, {61, 61, Tick::FlowView},
    {64, 64, Tick::Choose, "手少陽三焦経"}, {66, 66, Tick::FlowView},
    {69, 69, Tick::Choose, "足少陽胆経"},  {71, 71, Tick::FlowView},
    {74, 78, Tick::Down},                  {79, 79, Tick::Choose, "足厥陰肝経"},
    {81, 81, Tick::FlowView},              {84, 88, Tick::Up},
    {89, 89, Tick::Restart},
};

// Where "自動" (off) stands while a mode runs.
constexpr double kOffLeft = 75;
constexpr double kOffTop = 6670;

} // namespace

void Form1::connectModes()
{
    connect(button(QStringLiteral("Command41")), &QPushButton::clicked, this, &Form1::Command41_Click);
    connect(button(QStringLiteral("Command42")), &QPushButton::clicked, this, &Form1::Command42_Click);
    connect(timer(QStringLiteral("Timer1")), &plat::Timer::timeout, this, &Form1::Timer1_Timer);
    connect(timer(QStringLiteral("Timer2")), &plat::Timer::timeout, this, &Form1::Timer2_Timer);
    connect(button(QStringLiteral("Command36")), &QPushButton::clicked, this, &Form1::Command36_Click);
    connect(timer(QStringLiteral("Timer3")), &plat::Timer::timeout, this, &Form1::Timer3_Timer);
}

void Form1::chooseMeridian(const QString &name)
{
    combo(QStringLiteral("Combo1"))->setText(name);
    Combo1_Click();
}

void Form1::Command41_Click()
{
    // The intervals are read here only: a speed set while a mode runs
    // applies at the next switch-on.
    const ProgramState &p = program();
    plat::Timer *tick = nullptr;
    if (ps == 1) {
        tick = timer(QStringLiteral("Timer2"));
        tick->setInterval(p.auto_interval[1]);
    } else if (ps == 2) {
        Command20_Click();
        tick = timer(QStringLiteral("Timer1"));
        tick->setInterval(p.auto_interval[0]);
    } else {
        return;
    }
    tick->setEnabled(true);
    button(QStringLiteral("Command41"))->hide();
    plat::CommandButton *off = button(QStringLiteral("Command42"));
    off->moveTo(kOffLeft, kOffTop);
    off->show();
}

void Form1::Command42_Click()
{
    timer(QStringLiteral("Timer1"))->setEnabled(false);
    timer(QStringLiteral("Timer2"))->setEnabled(false);
    button(QStringLiteral("Command42"))->hide();
    button(QStringLiteral("Command41"))->show();
}

void Form1::Timer1_Timer() { Command23_Click(); }

void Form1::Timer2_Timer()
{
    ++COUNTX2;
    for (const TickRow &row : kFlowTour) {
        if (COUNTX2 < row.first || COUNTX2 > row.last)
            continue;
        switch (row.action) {
        case Tick::Choose:
            chooseMeridian(QString::fromUtf8(row.meridian));
            break;
        case Tick::FlowView:
            Command11_Click();
            break;
        case Tick::Down:
            Command3_Click();
            break;
        case Tick::Up:
            Command4_Click();
            break;
        case Tick::Restart:
            COUNTX2 = 0;
            break;
        }
    }
}
