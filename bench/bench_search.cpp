#include "search/KanaSearch.h"

#include <benchmark/benchmark.h>

// A search walks every block of the five reading tables; it must stay well
// under a millisecond of the program's own time.
namespace {

struct NoSteps : search::SearchSteps {
    int done = 0;
    void hideMarkers() override { ++done; }
    void selectPoint(const SelectionRow &) override { ++done; }
    void offerCandidates(const search::ReadingRow &) override { ++done; }
    void pickerStep(bool) override { ++done; }
};

void searchFor(benchmark::State &state, const char *text)
{
    const QString typed = QString::fromUtf8(text);
    NoSteps steps;
    for (auto _ : state) {
        search::runSearch(typed, steps);
        benchmark::DoNotOptimize(steps.done);
    }
}

void BM_SearchLastBlockOfSeach2(benchmark::State &state)
{
    searchFor(state, "ちょうきゅう");
}
void BM_SearchNoMatch(benchmark::State &state)
{
    searchFor(state, "ちょうきゅうう");
}

BENCHMARK(BM_SearchLastBlockOfSeach2);
BENCHMARK(BM_SearchNoMatch);

} // namespace
