#include "TestSupport.h"
#include "data/MeridianTable.h"
#include "data/PointRecord.h"
#include "main/Form1.h"
#include "main/ProgramState.h"
#include "platform/Errors.h"
#include "platform/FakeWebView.h"
#include "platform/FormRegistry.h"
#include "regions/RegionWindow.h"
#include "regions/Registration.h"
#include "search/Form7.h"

#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>

// Choosing a meridian and then a point on the main window, with a
// recording web view so that only the program's own work is timed.
namespace {

struct MainWindowBench {
    MainWindowBench()
    {
        plat::FakeWebView::install();
        plat::setErrorSink([](const QString &) {});
        QDir().mkpath(drive.path(QStringLiteral("torvela_demo")));
        data::PointRecord record;
        record[data::Field::Number] = QStringLiteral("11-1");
        data::writePoint(11, 1, record);
        data::writePoint(11, 20, record);
        data::writePoint(1, 1, record);
        data::writePoint(1, 5, record);
        data::writePoint(3, 45, record);
        plat::forms<Form1>().Command20_Click();
    }
    testsupport::TempDrive drive;
};

void setUp()
{
    static MainWindowBench fixture;
}

void ChooseMeridianThenPoint(benchmark::State &state)
{
    setUp();
    Form1 &f = plat::forms<Form1>();
    // Two meridians with maps of their own, in turn.
    const SelectionRow rows[] = {
        {11, 20, {-8880, {MarkerCell::at(465, 700), MarkerCell::at(167, 701), MarkerCell::hide()}}},
        {1, 5, {0, {MarkerCell::at(300, 400), MarkerCell::hide(), MarkerCell::hide()}}},
    };
    int turn = 0;
    for (auto _ : state) {
        const SelectionRow &row = rows[turn++ % 2];
        f.combo(QStringLiteral("Combo1"))->setText(data::fullName(row.meridian));
        f.Combo1_Click();
        SelectPoint(row, SelectVariant::HotSpot, PlaceholderKind::Resource);
        benchmark::DoNotOptimize(program().point_no);
    }
}
BENCHMARK(ChooseMeridianThenPoint)->Unit(benchmark::kMillisecond);

// Selections whose map is the large placeholder file "\pic\999.bmp" cost no
// more than any other choice (well under 2 ms).
void SelectStomachPointThroughFileMap(benchmark::State &state)
{
    setUp();
    const SelectionRow row{3, 45, {-14740, {MarkerCell::at(372, 1576), MarkerCell::hide(), MarkerCell::hide()}}};
    for (auto _ : state) {
        SelectPoint(row, SelectVariant::KanaRow, PlaceholderKind::File);
        benchmark::DoNotOptimize(program().point_no);
    }
}
BENCHMARK(SelectStomachPointThroughFileMap)->Unit(benchmark::kMillisecond);

void KanaSearchReida(benchmark::State &state)
{
    setUp();
    Form7 &search = plat::forms<Form7>();
    search.textBox(QStringLiteral("Text1"))->setText(QStringLiteral("れいだ"));
    for (auto _ : state) {
        search.search();
        benchmark::DoNotOptimize(program().point_no);
    }
}
BENCHMARK(KanaSearchReida)->Unit(benchmark::kMillisecond);

// One click on a region window's point (hit test, record, pictures, the
// placeholder map file, markers, page request); opening the window is not timed.
void HotSpotClick(benchmark::State &state)
{
    setUp();
    registerRegionForms();
    regions::RegionWindow *head = regions::regionForm(QStringLiteral("Form1001"));
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        head->showForm();
        state.ResumeTiming();
        head->clickAt(4000, 3950); // stomach 2
        benchmark::DoNotOptimize(program().point_no);
    }
}
BENCHMARK(HotSpotClick)->Unit(benchmark::kMillisecond);

} // namespace
