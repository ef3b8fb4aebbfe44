#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Files of fixed-length records, opened for one operation and closed at once.
namespace plat {

enum class RecordFileStatus {
    Ok,
    Missing,         // no such file in an existing folder: reads as empty records
    FolderMissing,   // the file's folder is not there
    Failed,          // the system refused; `error` holds its errno
    BadRecordNumber, // below 1: nothing touched
};

struct RecordRead {
    QByteArray bytes; // always recordLength bytes; zero past the file's end
    RecordFileStatus status = RecordFileStatus::Ok;
    int error = 0;
};

struct RecordWrite {
    RecordFileStatus status = RecordFileStatus::Ok;
    int error = 0;
    bool ok() const { return status == RecordFileStatus::Ok; }
};

// Reads record n (1-based), opening the file read-only: nothing is created
// or changed. A file that cannot be read reads as zero bytes.
RecordRead readRecord(const QString &path, int recordLength, int recordNumber);

// Writes exactly one record and returns only once it is on the disk. Writing
// past the end extends the file; the records in between read as zero bytes.
// The whole file is written anew beside the old one, synced and renamed over
// it; where the folder takes no new file, the record is written in place and
// synced. A failed step leaves the old file as it was.
RecordWrite writeRecord(const QString &path, int recordLength, int recordNumber, const QByteArray &record);

// Number of whole records the file holds (0 when it is missing).
int recordCount(const QString &path, int recordLength);

// The steps of a write, in the order they run.
enum class WriteStep { Open, CreateTemp, WriteTemp, SyncTemp, Rename, SyncFolder, WriteInPlace, SyncInPlace };

// Tests: called before each step; a non-zero errno makes that step fail
// without running it. An empty function ends the injection.
void setWriteFaultForTesting(std::function<int(WriteStep)> fault);

} // namespace plat
