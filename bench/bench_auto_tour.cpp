#include "BenchSupport.h"
#include "TestSupport.h"
#include "main/Form1.h"
#include "main/ProgramState.h"
#include "platform/FormRegistry.h"

#include <QDir>

// The main window driving itself: one pass of the flow tour (89 ticks) and
// the guided tour's 78 steps, back to back.
namespace {

struct AutoBench {
    AutoBench()
    {
        QDir().mkpath(drive.path(QStringLiteral("torvela_demo")));
        plat::forms<Form1>().ensureLoaded();
    }
    testsupport::TempDrive drive;
};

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

void GuidedTourSteps(benchmark::State &state)
{
    static AutoBench fixture;
    Form1 &f = plat::forms<Form1>();
    plat::Timer *tick = f.timer(QStringLiteral("Timer3"));
    for (auto _ : state) {
        program().tour_step = 0;
        for (int i = 0; i < 78; ++i)
            tick->fire();
        benchmark::DoNotOptimize(program().tour_step);
        if (benchsupport::stoppedByError(state))
            break;
    }
}
BENCHMARK(GuidedTourSteps)->Unit(benchmark::kMillisecond);

} // namespace
