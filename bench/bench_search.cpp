#include "BenchSupport.h"
#include "TestSupport.h"
#include "main/Form1.h"
#include "main/ProgramState.h"
#include "platform/FormRegistry.h"
#include "search/Form7.h"
#include "search/KanaSearch.h"
#include "search/Registration.h"

#include <QDir>

// A search walks every block of the five reading tables; it must stay well
// under a millisecond of the program's own time. A press of "検索" that
// selects a point stays well under a frame's worth of time or two.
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
void BM_SearchLastBlockOfSeach5(benchmark::State &state)
{
    searchFor(state, "れんせん");
}
void BM_SearchNoMatch(benchmark::State &state)
{
    searchFor(state, "ちょうきゅうう");
}

BENCHMARK(BM_SearchLastBlockOfSeach2);
BENCHMARK(BM_SearchLastBlockOfSeach5);
BENCHMARK(BM_SearchNoMatch);

// The search window over the main window.
struct SearchWindowBench {
    SearchWindowBench()
    {
        registerSearchForms();
        QDir().mkpath(drive.path(QStringLiteral("torvela_demo")));
        plat::forms<Form1>().Command20_Click();
    }
    testsupport::TempDrive drive;
};

// Two points with maps of their own in turn, so every press loads a map.
void BM_PressSearchSelectsAPoint(benchmark::State &state)
{
    static SearchWindowBench fixture;
    Form7 &kana = plat::forms<Form7>();
    const QString readings[] = {QStringLiteral("どうしりょう"), QStringLiteral("えいん")};
    int turn = 0;
    for (auto _ : state) {
        kana.textBox(QStringLiteral("Text1"))->setText(readings[turn++ % 2]);
        kana.search();
        benchmark::DoNotOptimize(program().point_no);
        if (benchsupport::stoppedByError(state))
            break;
    }
}
BENCHMARK(BM_PressSearchSelectsAPoint)->Unit(benchmark::kMillisecond);

} // namespace
