/*
 * Reads and writes fixed-length pathology records of nine CP932 fields with fixed byte widths.
 * fromBytes cuts a record into fields, and toBytes fits each field back to its width.
 * readPathology reads one record from the drive's pathology file, reports any failure, and then
 * returns nothing.
 */
#include "windows/PathologyRecord.h"

#include "platform/Cp932.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

#include <QDir>
#include <QFileInfo>

namespace windows {

// Field byte widths in record order, 14500 bytes in all; field 0 is bytes 0–4999 and field 1 is
// bytes 5000–6999.
const std::array<int, kPathologyFields> kPathologyWidths = {5000, 2000, 500, 500, 1000, 1000, 500, 1000, 3000};

PathologyRecord PathologyRecord::fromBytes(const QByteArray &bytes)
{
    PathologyRecord record;
    int offset = 0;
    for (int i = 0; i < kPathologyFields; ++i) {
        // A record shorter than expected gives short or empty fields, because QByteArray::mid
        // stops at the end.
        record.text[i] = plat::cp932::decode(bytes.mid(offset, kPathologyWidths[i]));
        offset += kPathologyWidths[i];
    }
    return record;
}

QByteArray PathologyRecord::toBytes() const
{
    QByteArray bytes;
    bytes.reserve(kPathologyLength);
    for (int i = 0; i < kPathologyFields; ++i)
        bytes += plat::cp932::field(text[i], kPathologyWidths[i]);
    return bytes;
}

std::optional<PathologyRecord> readPathology(int record)
{
    const QString path = plat::paths::drivePath(QString::fromUtf8(kPathologyFile));
    const plat::RecordRead read = plat::readRecord(path, kPathologyLength, record);
    // The same rule as the point files: the folder only when it is missing, else the file and why.
    switch (read.status) {
    case plat::RecordFileStatus::Ok:
        return PathologyRecord::fromBytes(read.bytes);
    case plat::RecordFileStatus::Missing:
        plat::reportError(QStringLiteral("ファイルが見つかりません: %1").arg(QDir::toNativeSeparators(path)));
        break;
    case plat::RecordFileStatus::FolderMissing:
        plat::reportError(plat::folderMissingMessage(QFileInfo(path).absolutePath()));
        break;
    case plat::RecordFileStatus::Failed:
        plat::reportError(plat::cannotReadMessage(path, plat::systemReason(read.error)));
        break;
    // An out-of-range record number is not reported; the caller just gets no record.
    case plat::RecordFileStatus::BadRecordNumber:
        break;
    }
    return std::nullopt;
}

} // namespace windows
