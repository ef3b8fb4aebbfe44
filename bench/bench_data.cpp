#include "BenchSupport.h"
#include "data/MeridianTable.h"
#include "data/PointPageTable.h"
#include "data/PointRecord.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The two lookups every point selection makes: one record from its point
// file and the page of the point.
namespace {

// A private drive with the gallbladder meridian's 44 records, every field
// filled with Japanese text to its width.
class PointFileFixture
{
public:
    PointFileFixture()
    {
        QDir(drive_.path()).mkpath(QStringLiteral("torvela_demo"));
        plat::paths::setDriveRoot(drive_.path());
        QFile file(plat::paths::drivePath(data::pointFile(11)));
        file.open(QIODevice::WriteOnly);
        for (int point = 1; point <= 44; ++point) {
            data::PointRecord record;
            for (const data::FieldLayout &f : data::kFieldLayout)
                record[f.field] = QStringLiteral("足少陽胆経%1 ").arg(point).repeated(f.width / 20 + 1);
            file.write(record.toBytes());
        }
    }
    ~PointFileFixture() { plat::paths::setDriveRoot(QString()); }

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
