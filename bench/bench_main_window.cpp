#include "BenchSupport.h"
#include "TestSupport.h"
#include "data/MeridianTable.h"
#include "data/PointRecord.h"
#include "main/Form1.h"
#include "main/ProgramState.h"
#include "platform/FormRegistry.h"
#include "regions/RegionWindow.h"
#include "regions/Registration.h"
#include "search/Form7.h"

#include <QCoreApplication>
#include <QDir>

// Choosing a meridian and then a point on the main window.
namespace {

struct MainWindowBench {
    MainWindowBench()
    {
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
        if (benchsupport::stoppedByError(state))
            break;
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
        if (benchsupport::stoppedByError(state))
            break;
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
        if (benchsupport::stoppedByError(state))
            break;
    }
}
BENCHMARK(KanaSearchReida)->Unit(benchmark::kMillisecond);

// One click on a region window's area at (x, y) twips: the hit test, then
// the row (record, pictures, map, markers, page request); opening the
// window is not timed.
void RegionClick(benchmark::State &state, const char *form, double x, double y)
{
    setUp();
    registerRegionForms();
    regions::RegionWindow *w = regions::regionForm(QString::fromUtf8(form));
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w->showForm();
        state.ResumeTiming();
        w->clickAt(x, y);
        benchmark::DoNotOptimize(program().point_no);
        if (benchsupport::stoppedByError(state))
            break;
    }
}
// Stomach 2 with the placeholder map file.
BENCHMARK_CAPTURE(RegionClick, HeadStomachTwo, "Form1001", 4000, 3950)->Unit(benchmark::kMillisecond);
// The trunk back window's lowest area (governor vessel 22): the hit test
// passes all 227 entries and the buttons first (under 5 ms).
BENCHMARK_CAPTURE(RegionClick, TrunkBackLowestArea, "Form1003", 5500, 600)->Unit(benchmark::kMillisecond);
// The lower limb window's lowest point area (bladder 36 over the trunk back
// link): the hit test passes the buttons, Label2 and 110 areas first (under 5 ms).
BENCHMARK_CAPTURE(RegionClick, LowerLimbLowestArea, "Form1004", 10500, 2000)->Unit(benchmark::kMillisecond);
// The trunk front window's lowest area (conception vessel 2, whose map is
// the window's one file map): the hit test passes all 219 entries and the
// buttons first (under 5 ms).
BENCHMARK_CAPTURE(RegionClick, TrunkFrontLowestArea, "Form1002", 5600, 7800)->Unit(benchmark::kMillisecond);

} // namespace
