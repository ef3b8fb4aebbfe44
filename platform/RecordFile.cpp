#include "platform/RecordFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {

std::function<int(WriteStep)> &fault()
{
    static std::function<int(WriteStep)> value;
    return value;
}

// Runs one step of a write: the injected errno, or the call's own.
template <class Call> int step(WriteStep which, Call &&call)
{
    if (fault()) {
        if (const int injected = fault()(which))
            return injected;
    }
    return call() ? 0 : errno;
}

class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    // Closes and tells whether the close succeeded (a late write error shows here).
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

int openFile(const QString &path, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool writeAt(int fd, const char *data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size_t(size), off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        size -= n;
        offset += n;
    }
    return true;
}

// Reads up to `size` bytes at `offset` into `data`; stops at the file's end.
bool readAt(int fd, char *data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t n = ::pread(fd, data, size_t(size), off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        data += n;
        size -= n;
        offset += n;
    }
    return true;
}

QString folderOf(const QString &path) { return QFileInfo(path).absolutePath(); }

bool folderExists(const QString &path) { return QFileInfo(folderOf(path)).isDir(); }

// Folders that refuse a new file while the file itself may be written.
bool folderRefusesNewFile(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// Writes `content` as a new file beside `path`, syncs it, renames it over
// `path` and syncs the folder. Returns the errno of the failed step, and
// which step failed.
int replaceWhole(const QString &path, const QByteArray &content, int mode, WriteStep *failed)
{
    const QString temp = path + QStringLiteral(".%1.tmp").arg(::getpid());
    ::unlink(QFile::encodeName(temp).constData()); // left over by a crash of this very process id
    Descriptor fd;
    int error = step(WriteStep::CreateTemp, [&] {
        fd.reset(openFile(temp, O_WRONLY | O_CREAT | O_EXCL, 0666));
        return fd.get() >= 0;
    });
    if (error) {
        *failed = WriteStep::CreateTemp;
        return error;
    }
    // The new file keeps the old one's permissions.
    if (mode >= 0)
        ::fchmod(fd.get(), mode_t(mode));
    const auto attempt = [&](WriteStep which, auto &&call) {
        if (!error && (error = step(which, call)))
            *failed = which;
    };
    attempt(WriteStep::WriteTemp, [&] { return writeAt(fd.get(), content.constData(), content.size(), 0); });
    attempt(WriteStep::SyncTemp, [&] { return ::fdatasync(fd.get()) == 0 && fd.close(); });
    attempt(WriteStep::Rename, [&] {
        return ::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) == 0;
    });
    if (error) {
        ::unlink(QFile::encodeName(temp).constData());
        return error;
    }
    attempt(WriteStep::SyncFolder, [&] {
        Descriptor folder(openFile(folderOf(path), O_RDONLY | O_DIRECTORY));
        if (folder.get() < 0)
            return false;
        // A file system that cannot sync a folder has nothing more to do.
        return ::fsync(folder.get()) == 0 || errno == EINVAL || errno == ENOTSUP;
    });
    return error;
}

// Writes the record into the open file and syncs it; on failure the old
// bytes and length are put back.
int writeInPlace(int fd, const QByteArray &old, qint64 offset, const QByteArray &record)
{
    int error = step(WriteStep::WriteInPlace, [&] { return writeAt(fd, record.constData(), record.size(), offset); });
    if (!error)
        error = step(WriteStep::SyncInPlace, [&] { return ::fdatasync(fd) == 0; });
    if (error) {
        const QByteArray before = old.mid(offset, record.size());
        writeAt(fd, before.constData(), before.size(), offset);
        if (::ftruncate(fd, off_t(old.size())) == 0)
            ::fdatasync(fd);
    }
    return error;
}

} // namespace

void setWriteFaultForTesting(std::function<int(WriteStep)> f) { fault() = std::move(f); }

RecordRead readRecord(const QString &path, int recordLength, int recordNumber)
{
    RecordRead result;
    result.bytes = QByteArray(recordLength, '\0');
    if (recordNumber < 1) {
        result.status = RecordFileStatus::BadRecordNumber;
        return result;
    }
    Descriptor fd(openFile(path, O_RDONLY));
    if (fd.get() < 0) {
        result.error = errno;
        if (result.error == ENOENT)
            result.status = folderExists(path) ? RecordFileStatus::Missing : RecordFileStatus::FolderMissing;
        else
            result.status = RecordFileStatus::Failed;
        return result;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || S_ISDIR(info.st_mode)) {
        result.error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        result.status = RecordFileStatus::Failed;
        return result;
    }
    // Straight into the zero-filled record: bytes the file does not hold stay zero.
    const qint64 offset = qint64(recordNumber - 1) * recordLength;
    if (offset < info.st_size && !readAt(fd.get(), result.bytes.data(), recordLength, offset)) {
        result.error = errno;
        result.status = RecordFileStatus::Failed;
        result.bytes.fill('\0');
    }
    return result;
}

RecordWrite writeRecord(const QString &givenPath, int recordLength, int recordNumber, const QByteArray &record)
{
    // The new file goes beside the file itself, so a link to it stays a link.
    const QString canonical = QFileInfo(givenPath).canonicalFilePath();
    const QString path = canonical.isEmpty() ? givenPath : canonical;
    RecordWrite result;
    if (recordNumber < 1) {
        result.status = RecordFileStatus::BadRecordNumber;
        return result;
    }
    const auto fail = [&](int error) {
        result.status = RecordFileStatus::Failed;
        result.error = error;
        return result;
    };
    // The old file is opened for writing first: a file that may not be
    // written is not replaced by a rename either.
    Descriptor fd;
    int error = step(WriteStep::Open, [&] {
        fd.reset(openFile(path, O_RDWR));
        return fd.get() >= 0;
    });
    QByteArray content;
    int mode = -1;
    if (error == ENOENT) {
        if (!folderExists(path)) {
            result.status = RecordFileStatus::FolderMissing;
            result.error = error;
            return result;
        }
    } else if (error) {
        return fail(error);
    } else {
        struct stat info {};
        if (::fstat(fd.get(), &info) != 0)
            return fail(errno);
        mode = int(info.st_mode & 07777);
        content = QByteArray(qsizetype(info.st_size), '\0');
        if (!readAt(fd.get(), content.data(), content.size(), 0))
            return fail(errno);
    }

    const qint64 offset = qint64(recordNumber - 1) * recordLength;
    QByteArray bytes = record.left(recordLength);
    bytes.append(QByteArray(recordLength - bytes.size(), '\0'));
    const QByteArray old = content;
    if (content.size() < offset + recordLength)
        content.append(QByteArray(offset + recordLength - content.size(), '\0'));
    content.replace(offset, recordLength, bytes);

    WriteStep failed = WriteStep::CreateTemp;
    error = replaceWhole(path, content, mode, &failed);
    if (error && failed == WriteStep::CreateTemp && folderRefusesNewFile(error) && fd.get() >= 0)
        error = writeInPlace(fd.get(), old, offset, bytes);
    if (error)
        return fail(error);
    return result;
}

int recordCount(const QString &path, int recordLength)
{
    return int(QFileInfo(path).size() / recordLength);
}

} // namespace plat
