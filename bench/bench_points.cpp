#include "main/Form1.h"
#include "main/ProgramState.h"
#include "platform/FormRegistry.h"
#include "points/PointSteps.h"
#include "TestSupport.h"

#include <benchmark/benchmark.h>

// One ▼ step on the main window (record, pictures, map scroll, markers and
// page) must stay under 5 ms of the program's own time.
namespace {

void stepFrom(benchmark::State &state, int meridian, int point)
{
    testsupport::TempDrive drive;
    plat::forms<Form1>().ensureLoaded();
    ProgramState &program = ::program();
    for (auto _ : state) {
        program.meridian_no = meridian;
        program.point_no = point;
        nextPoint();
        benchmark::DoNotOptimize(program.point_no);
    }
    testsupport::resetForms();
}

void BM_NextPointWithinStomach(benchmark::State &state) { stepFrom(state, 3, 34); }
void BM_NextPointIntoLargeIntestine(benchmark::State &state) { stepFrom(state, 1, 11); }

BENCHMARK(BM_NextPointWithinStomach)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextPointIntoLargeIntestine)->Unit(benchmark::kMillisecond);

} // namespace
