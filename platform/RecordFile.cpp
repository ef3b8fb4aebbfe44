#include "platform/RecordFile.h"

#include <QFile>
#include <QFileInfo>

namespace plat {
namespace {

// Opens as a random-access file does: read/write (creating a missing file),
// else read-only for a file that may not be written. Unbuffered, so a read
// is one system read of exactly one record.
bool openForRecords(QFile &file)
{
    return file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)
           || (file.exists() && file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
}

} // namespace

RecordRead readRecord(const QString &path, int recordLength, int recordNumber)
{
    RecordRead result;
    result.bytes = QByteArray(recordLength, '\0');
    if (recordNumber < 1) {
        result.status = RecordFileStatus::BadRecordNumber;
        return result;
    }
    QFile file(path);
    if (!openForRecords(file)) {
        result.status = RecordFileStatus::CannotOpen;
        return result;
    }
    const qint64 offset = qint64(recordNumber - 1) * recordLength;
    if (offset < file.size() && file.seek(offset)) {
        // Straight into the zero-filled record: bytes the file does not hold stay zero.
        file.read(result.bytes.data(), recordLength);
    }
    file.close();
    return result;
}

RecordFileStatus writeRecord(const QString &path, int recordLength, int recordNumber, const QByteArray &record)
{
    if (recordNumber < 1)
        return RecordFileStatus::BadRecordNumber;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return RecordFileStatus::CannotOpen;
    const qint64 offset = qint64(recordNumber - 1) * recordLength;
    QByteArray bytes = record.left(recordLength);
    bytes.append(QByteArray(recordLength - bytes.size(), '\0'));
    // The records between the old end and this one read as zero bytes.
    bool ok = file.size() >= offset || file.resize(offset);
    ok = ok && file.seek(offset) && file.write(bytes) == recordLength;
    file.close();
    ok = ok && file.error() == QFileDevice::NoError;
    return ok ? RecordFileStatus::Ok : RecordFileStatus::CannotOpen;
}

int recordCount(const QString &path, int recordLength)
{
    return int(QFileInfo(path).size() / recordLength);
}

} // namespace plat
