#include "BenchSupport.h"
#include "TestSupport.h"
#include "main/Form1.h"
#include "main/ProgramState.h"
#include "platform/FormRegistry.h"

// One ▼ step on the main window (record, pictures, map scroll, markers and
// page) must stay under 5 ms of the program's own time.
namespace {

struct StepBench {
    StepBench() { plat::forms<Form1>().Command20_Click(); }
    testsupport::TempDrive drive; // the generated point files
};

void stepFrom(benchmark::State &state, const char *meridianName, int point)
{
    static StepBench fixture;
    Form1 &f = plat::forms<Form1>();
    ProgramState &p = program();
    for (auto _ : state) {
        state.PauseTiming();
        f.combo(QStringLiteral("Combo1"))->setText(QString::fromUtf8(meridianName));
        p.point_no = point;
        state.ResumeTiming();
        f.Command23_Click();
        benchmark::DoNotOptimize(p.point_no);
        if (benchsupport::stoppedByError(state))
            break;
    }
}

void BM_NextPointWithinStomach(benchmark::State &state)
{
    stepFrom(state, "足陽明胃経", 34);
}
// Across a meridian's end the step runs the whole meridian switch.
void BM_NextPointIntoLargeIntestine(benchmark::State &state)
{
    stepFrom(state, "手太陰肺経", 11);
}

// Three markers and a shared label strip.
void BM_NextPointWithinGallbladder(benchmark::State &state)
{
    stepFrom(state, "足少陽胆経", 17);
}
// The liver's end: the switch to the lung, the liver block, the lung run again.
void BM_NextPointFromLiverIntoLung(benchmark::State &state)
{
    stepFrom(state, "足厥陰肝経", 14);
}

BENCHMARK(BM_NextPointWithinStomach)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextPointIntoLargeIntestine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextPointWithinGallbladder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextPointFromLiverIntoLung)->Unit(benchmark::kMillisecond);

} // namespace
