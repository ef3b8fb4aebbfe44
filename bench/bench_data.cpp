#include "BenchSupport.h"
#include "data/MeridianTable.h"
#include "data/PointPageTable.h"
#include "data/PointRecord.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The two lookups every point selection makes (one record from its point
// file and the page of the point) and the editor's save.
namespace {

// A private drive with the gallbladder meridian's 44 records, every field
// filled with Japanese text to its width. It lies beside the program, on the
// build's disk, so that a save's sync reaches a real disk.
class PointFileFixture
{
public:
    PointFileFixture() : drive_(QCoreApplication::applicationDirPath() + QStringLiteral("/bench-drive-XXXXXX"))
    {
        QDir(drive_.path()).mkpath(QStringLiteral("torvela_demo"));
        plat::paths::setDriveRoot(drive_.path());
        QFile file(plat::paths::drivePath(data::pointFile(11)));
        file.open(QIODevice::WriteOnly);
        for (int point = 1; point <= 44; ++point)
            file.write(record(point).toBytes());
    }
    ~PointFileFixture() { plat::paths::setDriveRoot(QString()); }

    static data::PointRecord record(int point)
    {
        data::PointRecord record;
        for (const data::FieldLayout &f : data::kFieldLayout)
            record[f.field] = QStringLiteral("足少陽胆経%1 ").arg(point).repeated(f.width / 20 + 1);
        return record;
    }

private:
    QTemporaryDir drive_;
};

void BM_ReadPoint(benchmark::State &state)
{
    PointFileFixture fixture;
    int point = 0;
    for (auto _ : state) {
        point = point % 44 + 1;
        benchmark::DoNotOptimize(data::readPoint(11, point));
        if (benchsupport::stoppedByError(state))
            break;
    }
    state.SetBytesProcessed(state.iterations() * data::kRecordLength);
}
BENCHMARK(BM_ReadPoint);

// The editor's save of one record: the whole file read, rewritten beside
// it, synced and renamed over it.
void BM_SavePoint(benchmark::State &state)
{
    PointFileFixture fixture;
    const data::PointRecord records[] = {PointFileFixture::record(1), PointFileFixture::record(2)};
    int turn = 0;
    for (auto _ : state) {
        const int point = turn % 44 + 1;
        benchmark::DoNotOptimize(data::writePoint(11, point, records[turn++ % 2]));
        if (benchsupport::stoppedByError(state))
            break;
    }
}
BENCHMARK(BM_SavePoint)->Unit(benchmark::kMillisecond);

// The editor's save: eleven fields encoded, cut and padded.
void BM_EncodeRecord(benchmark::State &state)
{
    data::PointRecord record;
    for (const data::FieldLayout &f : data::kFieldLayout)
        record[f.field] = QStringLiteral("足少陽胆経 ").repeated(f.width / 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(record.toBytes());
}
BENCHMARK(BM_EncodeRecord);

void BM_PageFor(benchmark::State &state)
{
    int meridian = 0, point = 0;
    for (auto _ : state) {
        point = point % 50 + 1;
        if (point == 1)
            meridian = meridian % 15 + 1;
        benchmark::DoNotOptimize(data::pagesFor(data::kMainPages, meridian, point));
    }
}
BENCHMARK(BM_PageFor);

} // namespace
