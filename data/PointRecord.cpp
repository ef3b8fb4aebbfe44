/*
 * Converts point records between a point file's fixed byte layout and eleven text fields, and
 * reads and writes single records. kFieldLayout gives each field's offset and width in file order,
 * and fromBytes and toBytes both walk it. The last field ends at 11180 + 3000 = 14180, which is
 * kRecordLength. readPoint and writePoint check the meridian and point, find the meridian's file
 * on the drive and report failures. findrecord hands a read record to a window field by field.
 */
#include "data/PointRecord.h"

#include "data/MeridianTable.h"
#include "platform/Cp932.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

#include <QFileInfo>

namespace data {

// clang-format off
const std::array<FieldLayout, kFieldCount> kFieldLayout = {{
    {Field::Number, 0, 10},          {Field::Name, 10, 20},
    {Field::Source, 30, 100},        {Field::NameOrigin, 130, 500},
    {Field::KeyPointClass, 630, 500},{Field::Location, 1130, 1000},
    {Field::Crossings, 2130, 3000},  {Field::Anatomy, 5130, 3000},
    {Field::LocatingMethod, 8130, 3000}, {Field::Reading, 11130, 50},
    {Field::Indications, 11180, 3000},
}};

const std::array<Field, 9> kMainPanelOrder = {
    Field::Number, Field::Reading, Field::Source, Field::KeyPointClass, Field::Location,
    Field::Crossings, Field::Anatomy, Field::LocatingMethod, Field::Indications};

const std::array<Field, 11> kEditorPanelOrder = {
    Field::Number, Field::Name, Field::Reading, Field::Source, Field::NameOrigin, Field::KeyPointClass,
    Field::Location, Field::Crossings, Field::Anatomy, Field::LocatingMethod, Field::Indications};
// clang-format on

PointRecord PointRecord::fromBytes(const QByteArray &bytes)
{
    PointRecord record;
    // mid clips at the end of the bytes, so a short or empty read leaves the later fields empty
    // instead of failing.
    for (const FieldLayout &f : kFieldLayout)
        record[f.field] = plat::cp932::decode(bytes.mid(f.offset, f.width));
    return record;
}

QByteArray PointRecord::toBytes(bool *lossy) const
{
    QByteArray bytes;
    bytes.reserve(kRecordLength);
    bool anyLost = false;
    for (const FieldLayout &f : kFieldLayout) {
        bool lost = false;
        // Each piece is padded or cut to its width, so the fields follow each other at their
        // layout offsets.
        bytes += plat::cp932::field((*this)[f.field], f.width, &lost);
        anyLost = anyLost || lost;
    }
    if (lossy)
        *lossy = anyLost;
    return bytes;
}

PointRecord readPoint(int meridian, int point, const ErrorReport &report)
{
    // An unknown meridian is treated like a point below 1: an empty record, with no file opened.
    if (point < 1 || !data::meridian(meridian))
        return {};
    const QString path = plat::paths::drivePath(pointFile(meridian));
    const plat::RecordRead read = plat::readRecord(path, kRecordLength, point);
    // A missing file reads as empty records; the folder is named only when it is the folder that is missing.
    const ErrorReport &say = report ? report : plat::reportError;
    if (read.status == plat::RecordFileStatus::FolderMissing)
        say(plat::folderMissingMessage(QFileInfo(path).absolutePath()));
    else if (read.status == plat::RecordFileStatus::Failed)
        say(plat::cannotReadMessage(path, plat::systemReason(read.error)));
    return PointRecord::fromBytes(read.bytes);
}

void findrecord(int meridian, int point, std::span<const Field> order, const PanelSink &sink)
{
    // No report is passed, so read failures here always go to plat::reportError.
    const PointRecord record = readPoint(meridian, point);
    for (Field f : order)
        sink(f, record[f]);
}

bool writePoint(int meridian, int point, const PointRecord &record)
{
    // Same guard as readPoint; nothing is written or reported for a bad meridian or point.
    if (point < 1 || !data::meridian(meridian))
        return false;
    const QString path = plat::paths::drivePath(pointFile(meridian));
    // The point number is the record index, so point 3 is the third 14180-byte record of the
    // meridian's file.
    const plat::RecordWrite written = plat::writeRecord(path, kRecordLength, point, record.toBytes());
    if (written.status == plat::RecordFileStatus::FolderMissing)
        plat::reportError(plat::folderMissingMessage(QFileInfo(path).absolutePath()));
    else if (!written.ok())
        plat::reportError(plat::cannotSaveMessage(path, plat::systemReason(written.error)));
    return written.ok();
}

} // namespace data
