#include "platform/RecordFile.h"

#include <QFile>
#include <QFileInfo>

namespace plat {

RecordRead readRecord(const QString &path, int recordLength, int recordNumber)
{
    RecordRead result;
    result.bytes = QByteArray(recordLength, '\0');
    if (recordNumber < 1) {
        result.status = RecordFileStatus::BadRecordNumber;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        result.status = RecordFileStatus::CannotOpen;
        return result;
    }
    const qint64 offset = qint64(recordNumber - 1) * recordLength;
    if (offset < file.size() && file.seek(offset)) {
        const QByteArray got = file.read(recordLength);
        result.bytes.replace(0, got.size(), got);
    }
    file.close();
    return result;
}

RecordFileStatus writeRecord(const QString &path, int recordLength, int recordNumber, const QByteArray &record)
{
    if (recordNumber < 1)
        return RecordFileStatus::BadRecordNumber;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return RecordFileStatus::CannotOpen;
    const qint64 offset = qint64(recordNumber - 1) * recordLength;
    QByteArray bytes = record.left(recordLength);
    bytes.append(QByteArray(recordLength - bytes.size(), '\0'));
    // seek() past the end leaves a gap that reads as zero bytes.
    const bool ok = file.seek(offset) && file.write(bytes) == recordLength;
    file.close();
    return ok ? RecordFileStatus::Ok : RecordFileStatus::CannotOpen;
}

int recordCount(const QString &path, int recordLength)
{
    return int(QFileInfo(path).size() / recordLength);
}

} // namespace plat
