#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include <sys/stat.h>
#include <sys/types.h>

// Files of fixed-length records, opened for one operation and closed at once.
namespace plat {

enum class RecordFileStatus {
    Ok,
    Missing,         // no such file in an existing folder: reads as empty records
    FolderMissing,   // the file's folder is not there
    Failed,          // the system refused; `error` holds its errno or kNotRegularFile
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

// Reads record n (1-based), opening the file read-only and without waiting:
// nothing is created or changed. A file that cannot be read, or anything
// but a regular file (a pipe, a device), reads as zero bytes.
RecordRead readRecord(const QString &path, int recordLength, int recordNumber);

// Writes exactly one record and returns only once it is on the disk. Writing
// past the end extends the file; the records in between read as zero bytes.
// A save holds an exclusive lock ("<file>.lock" beside it, and the file
// itself) while it reads the current file, and fails with EWOULDBLOCK when
// another save keeps the lock for longer than a short wait. The whole file
// is written anew as "<file>.tmp" (replacing one left by an ended save),
// synced and renamed over it; where the folder takes no new file, the
// record is written in place and synced. A failed step leaves the old file
// as it was. Anything but a regular file is refused.
RecordWrite writeRecord(const QString &path, int recordLength, int recordNumber, const QByteArray &record);

// Number of whole records the file holds (0 when it is missing).
int recordCount(const QString &path, int recordLength);

// The steps of a write, in the order they run.
enum class WriteStep { Open, CreateTemp, WriteTemp, SyncTemp, Rename, SyncFolder, WriteInPlace, SyncInPlace };

// Tests: called before each step; a non-zero errno makes that step fail
// without running it. An empty function ends the injection.
void setWriteFaultForTesting(std::function<int(WriteStep)> fault);

// The system calls the record files make, one pointer each. Tests replace
// them to watch or refuse a call; otherwise the system's own are called.
struct FileCalls {
    int (*open)(const char *path, int flags, mode_t mode);
    int (*close)(int fd);
    int (*fstat)(int fd, struct stat *info);
    int (*stat)(const char *path, struct stat *info);
    ssize_t (*pread)(int fd, void *data, size_t size, off_t offset);
    ssize_t (*pwrite)(int fd, const void *data, size_t size, off_t offset);
    int (*ftruncate)(int fd, off_t size);
    int (*fchmod)(int fd, mode_t mode);
    int (*fdatasync)(int fd);
    int (*fsync)(int fd);
    int (*flock)(int fd, int operation);
    int (*rename)(const char *from, const char *to);
    int (*unlink)(const char *path);
};

const FileCalls &systemFileCalls();

// Tests: the calls to make from now on; nullptr restores the system's.
void setFileCallsForTesting(const FileCalls *calls);

} // namespace plat
