#include "BenchSupport.h"
#include "TestSupport.h"
#include "keypoints/BackChart.h"
#include "keypoints/BackChartTables.h"
#include "keypoints/CategoryWindow.h"
#include "keypoints/KeyState.h"
#include "platform/FormRegistry.h"

// A row click of brenmoor's back chart: record read, state, point picture,
// the point window's timer, the pages and the show.
namespace {

void BackChartRowClick(benchmark::State &state)
{
    static testsupport::TempDrive drive;
    plat::forms<CategoryWindow>().Command4_Click();
    BackChart &chart = plat::forms<BackChart>();
    // Rows of four meridians in turn, two of them with two pages.
    const char *labels[] = {"Picture23", "Picture10", "Picture106", "Picture35", "Picture61", "Picture80"};
    int turn = 0;
    for (auto _ : state) {
        chart.Picture_Click(QString::fromUtf8(labels[turn++ % 6]));
        benchmark::DoNotOptimize(keypoints::keyState().point_no);
        if (benchsupport::stoppedByError(state))
            break;
    }
}
BENCHMARK(BackChartRowClick)->Unit(benchmark::kMillisecond);

} // namespace
