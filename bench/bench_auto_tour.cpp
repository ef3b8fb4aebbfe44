#include "BenchSupport.h"
#include "TestSupport.h"
#include "companions/Registration.h"
#include "main/Form1.h"
#include "main/ProgramState.h"
#include "platform/FormRegistry.h"
#include "regions/Registration.h"
#include "search/Registration.h"
#include "windows/Registration.h"

#include <QApplication>
#include <QDir>

// The main window driving itself: one pass of the flow tour (89 ticks) and
// the guided tour's 78 steps, with the windows the program knows by name.
namespace {

struct AutoBench {
    AutoBench()
    {
        registerWindowForms();
        registerSearchForms();
        registerEightVesselsForm();
        registerRegionForms();
        QDir().mkpath(drive.path(QStringLiteral("torvela_demo")));
        plat::forms<Form1>().ensureLoaded();
    }
    testsupport::TempDrive drive;
};

// The windows that exist now, the main window among them.
int windowCount()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<plat::Form *>(widget) != nullptr;
    return count;
}

void FlowTourPass(benchmark::State &state)
{
    static AutoBench fixture;
    Form1 &f = plat::forms<Form1>();
    f.Command11_Click();
    plat::Timer *tick = f.timer(QStringLiteral("Timer2"));
    for (auto _ : state) {
        f.COUNTX2 = 0;
        for (int i = 0; i < 89; ++i)
            tick->fire();
        benchmark::DoNotOptimize(f.COUNTX2);
        if (benchsupport::stoppedByError(state))
            break;
    }
}
BENCHMARK(FlowTourPass)->Unit(benchmark::kMillisecond);

// Every pass starts as the program does, with the main window alone, so the
// windows the tour opens are made, loaded and closed inside the pass; the
// counter "windows" says how many it made.
void GuidedTourSteps(benchmark::State &state)
{
    static AutoBench fixture;
    int made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        testsupport::resetForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        program() = ProgramState{};
        Form1 &f = plat::forms<Form1>();
        f.ensureLoaded();
        plat::Timer *tick = f.timer(QStringLiteral("Timer3"));
        const int before = windowCount();
        state.ResumeTiming();
        for (int i = 0; i < 78; ++i)
            tick->fire();
        benchmark::DoNotOptimize(program().tour_step);
        state.PauseTiming();
        made = windowCount() - before;
        state.ResumeTiming();
        if (benchsupport::stoppedByError(state))
            break;
    }
    state.counters["windows"] = made;
}
BENCHMARK(GuidedTourSteps)->Unit(benchmark::kMillisecond);

} // namespace
