#include "TestSupport.h"
#include "data/MeridianTable.h"
#include "data/PointRecord.h"
#include "main/Form1.h"
#include "main/ProgramState.h"
#include "platform/Errors.h"
#include "platform/FakeWebView.h"
#include "platform/FormRegistry.h"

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
        plat::forms<Form1>().Command20_Click();
    }
    testsupport::TempDrive drive;
};

void ChooseMeridianThenPoint(benchmark::State &state)
{
    static MainWindowBench fixture;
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

} // namespace
