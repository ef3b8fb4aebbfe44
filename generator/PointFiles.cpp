/*
 * Builds one demo point file per meridian and hands its bytes to Output::driveFile under that
 * meridian's point-file path. Each record starts with every layout field set to the demo notice.
 * The point's number, name, kana reading and a demo source mark then replace those fields, with
 * the name made storable in code page 932.
 */
#include "generator/PointFiles.h"

#include "data/MeridianTable.h"
#include "data/PointRecord.h"
#include "generator/Output.h"
#include "generator/PointText.h"
#include "platform/Cp932.h"

namespace {

// A name character code page 932 lacks is written as the geta mark, as
// Japanese type does for a missing glyph.
QString storableName(const QString &name)
{
    QString out;
    for (const QChar ch : name)
        out += plat::cp932::canEncode(QString(ch)) ? QString(ch) : QStringLiteral("〓");
    return out;
}

data::PointRecord demoRecord(int meridian, int point)
{
    using data::Field;
    const PointText text = pointText(meridian, point);
    data::PointRecord record;
    const QString demo = QString::fromUtf8(kDemoText);
    // Every field in the layout gets the notice first, so any field not overwritten below still
    // carries it.
    for (const data::FieldLayout &f : data::kFieldLayout)
        record[f.field] = demo;
    record[Field::Number] = QString::number(point);
    // The name passes through storableName because it may hold characters that code page 932
    // cannot store.
    record[Field::Name] = storableName(text.name);
    record[Field::Reading] = text.reading;
    record[Field::Source] = QStringLiteral("デモ版");
    return record;
}

} // namespace

void writePointFiles(Output &out)
{
    for (int m = 1; m <= data::kMeridianCount; ++m) {
        QByteArray file;
        const int records = data::meridian(m)->recordCount;
        // The buffer is reserved at kRecordLength bytes per record, so appending one record per
        // point should not reallocate.
        file.reserve(records * data::kRecordLength);
        for (int point = 1; point <= records; ++point)
            file += demoRecord(m, point).toBytes();
        out.driveFile(data::pointFile(m), file);
    }
}
