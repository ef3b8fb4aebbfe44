#pragma once

#include <QByteArray>
#include <QString>

// Files of fixed-length records, opened for one operation and closed at once.
namespace plat {

enum class RecordFileStatus { Ok, CannotOpen, BadRecordNumber };

struct RecordRead {
    QByteArray bytes; // always recordLength bytes; zero past the file's end
    RecordFileStatus status = RecordFileStatus::Ok;
};

// Reads record n (1-based). A missing file is created empty, as opening a
// random-access file does; record numbers below 1 touch nothing.
RecordRead readRecord(const QString &path, int recordLength, int recordNumber);

// Writes exactly one record; writing past the end extends the file, and the
// records in between read as zero bytes.
RecordFileStatus writeRecord(const QString &path, int recordLength, int recordNumber, const QByteArray &record);

// Number of whole records the file holds (0 when it is missing).
int recordCount(const QString &path, int recordLength);

} // namespace plat
