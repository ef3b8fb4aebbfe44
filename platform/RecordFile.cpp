#include "platform/RecordFile.h"

#include "platform/Errors.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

namespace plat {
namespace {

// How long a save waits for another one to finish, and how often it looks.
constexpr int kLockWaitMs = 2000;
constexpr long kLockPollNs = 1'000'000;

const FileCalls kSystemCalls = {
    [](const char *path, int flags, mode_t mode) { return ::open(path, flags, mode); },
    ::close,
    ::fstat,
    ::stat,
    ::pread,
    ::pwrite,
    ::ftruncate,
    ::fchmod,
    ::fdatasync,
    ::fsync,
    ::flock,
    ::rename,
    ::unlink,
};

const FileCalls *&calls()
{
    static const FileCalls *value = &kSystemCalls;
    return value;
}

const FileCalls &sys() { return *calls(); }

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
            sys().close(fd_);
        fd_ = fd;
    }
    // Closes and tells whether the close succeeded (a late write error shows here).
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || sys().close(fd) == 0;
    }

private:
    int fd_;
};

// Never waits: a pipe or a device in a file's place opens at once and is
// then refused by regularFile().
int openFile(const QString &path, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = sys().open(QFile::encodeName(path).constData(), flags | O_CLOEXEC | O_NONBLOCK, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// 0 when the open file is a regular file, else why it cannot be used.
int regularFile(int fd, struct stat *info)
{
    if (sys().fstat(fd, info) != 0)
        return errno;
    if (S_ISREG(info->st_mode))
        return 0;
    return S_ISDIR(info->st_mode) ? EISDIR : kNotRegularFile;
}

// Whether `path` still names the open file (a save may have replaced or
// removed it meanwhile); `info` gets the open file's state.
bool stillNamed(int fd, const QString &path, struct stat *info)
{
    struct stat named {};
    return sys().fstat(fd, info) == 0 && sys().stat(QFile::encodeName(path).constData(), &named) == 0
           && named.st_dev == info->st_dev && named.st_ino == info->st_ino;
}

// Takes the exclusive lock of the open file, looking again until the deadline.
// flock locks belong to the open file, so two opens in one process exclude
// each other as two processes do, and closing another descriptor of the
// same file keeps the lock (fcntl locks would do neither).
int lockBefore(int fd, const QDeadlineTimer &deadline)
{
    for (;;) {
        if (sys().flock(fd, LOCK_EX | LOCK_NB) == 0)
            return 0;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return errno;
        if (deadline.hasExpired())
            return EWOULDBLOCK;
        const timespec pause{0, kLockPollNs};
        ::nanosleep(&pause, nullptr);
    }
}

bool writeAt(int fd, const char *data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t n = sys().pwrite(fd, data, size_t(size), off_t(offset));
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
        const ssize_t n = sys().pread(fd, data, size_t(size), off_t(offset));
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

// The lock file beside a point file: a rename replaces the file but not
// this name. The save that holds it removes it when done.
class LockBeside
{
public:
    explicit LockBeside(const QString &path) : name_(path + QStringLiteral(".lock")) {}
    LockBeside(const LockBeside &) = delete;
    LockBeside &operator=(const LockBeside &) = delete;
    ~LockBeside()
    {
        if (held_)
            sys().unlink(QFile::encodeName(name_).constData());
    }

    // 0 once held, or when the folder takes no lock file (the file's own
    // lock then serves alone); else why it cannot be had.
    int take(const QDeadlineTimer &deadline)
    {
        for (;;) {
            fd_.reset(openFile(name_, O_RDWR | O_CREAT | O_NOFOLLOW, 0666));
            if (fd_.get() < 0 && folderRefusesNewFile(errno))
                fd_.reset(openFile(name_, O_RDONLY | O_NOFOLLOW)); // one that is there locks as well
            if (fd_.get() < 0)
                return errno == ENOENT || folderRefusesNewFile(errno) ? 0 : errno;
            struct stat info {};
            if (const int error = regularFile(fd_.get(), &info))
                return error;
            if (const int error = lockBefore(fd_.get(), deadline))
                return error;
            // The save before may have removed the name while this one waited.
            if (stillNamed(fd_.get(), name_, &info)) {
                held_ = true;
                return 0;
            }
        }
    }

private:
    QString name_;
    Descriptor fd_;
    bool held_ = false;
};

// Temporary files that ended saves left beside `path`: the fixed name,
// and the "<file>.<process id>.tmp" of earlier versions.
void removeLeftovers(const QString &path, const QString &temp)
{
    sys().unlink(QFile::encodeName(temp).constData());
    const QFileInfo file(path);
    const QString prefix = file.fileName() + QLatin1Char('.');
    const QDir folder = file.absoluteDir();
    for (const QString &name : folder.entryList({prefix + QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden)) {
        const QStringView id = QStringView(name).mid(prefix.size(), name.size() - prefix.size() - 4);
        if (!id.isEmpty() && std::all_of(id.begin(), id.end(), [](QChar c) { return c.isDigit(); }))
            sys().unlink(QFile::encodeName(folder.filePath(name)).constData());
    }
}

// Writes `content` as a new file beside `path`, syncs it, renames it over
// `path` and syncs the folder. Returns the errno of the failed step, and
// which step failed. Runs under the lock, so the temporary name is this
// save's alone.
int replaceWhole(const QString &path, const QByteArray &content, int mode, WriteStep *failed)
{
    const QString temp = path + QStringLiteral(".tmp");
    removeLeftovers(path, temp);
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
        sys().fchmod(fd.get(), mode_t(mode));
    const auto attempt = [&](WriteStep which, auto &&call) {
        if (!error && (error = step(which, call)))
            *failed = which;
    };
    attempt(WriteStep::WriteTemp, [&] { return writeAt(fd.get(), content.constData(), content.size(), 0); });
    attempt(WriteStep::SyncTemp, [&] { return sys().fdatasync(fd.get()) == 0 && fd.close(); });
    attempt(WriteStep::Rename, [&] {
        return sys().rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) == 0;
    });
    if (error) {
        fd.reset();
        sys().unlink(QFile::encodeName(temp).constData());
        return error;
    }
    attempt(WriteStep::SyncFolder, [&] {
        Descriptor folder(openFile(folderOf(path), O_RDONLY | O_DIRECTORY));
        if (folder.get() < 0)
            return false;
        // A file system that cannot sync a folder has nothing more to do.
        return sys().fsync(folder.get()) == 0 || errno == EINVAL || errno == ENOTSUP;
    });
    return error;
}

// Writes the record into the open file and syncs it; on failure the old
// bytes and length are put back.
int writeInPlace(int fd, const QByteArray &old, qint64 offset, const QByteArray &record)
{
    int error = step(WriteStep::WriteInPlace, [&] { return writeAt(fd, record.constData(), record.size(), offset); });
    if (!error)
        error = step(WriteStep::SyncInPlace, [&] { return sys().fdatasync(fd) == 0; });
    if (error) {
        const QByteArray before = old.mid(offset, record.size());
        writeAt(fd, before.constData(), before.size(), offset);
        if (sys().ftruncate(fd, off_t(old.size())) == 0)
            sys().fdatasync(fd);
    }
    return error;
}

} // namespace

const FileCalls &systemFileCalls() { return kSystemCalls; }

void setFileCallsForTesting(const FileCalls *c) { calls() = c ? c : &kSystemCalls; }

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
    if (const int error = regularFile(fd.get(), &info)) {
        result.error = error;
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
    // Nothing is read before both locks are held: the lock file keeps other
    // saves out, the file's own lock a save that writes in place.
    const QDeadlineTimer deadline(kLockWaitMs);
    LockBeside lock(path);
    if (const int error = lock.take(deadline))
        return fail(error);
    // The old file is opened for writing first: a file that may not be
    // written is not replaced by a rename either.
    Descriptor fd;
    int error = 0;
    struct stat info {};
    for (;;) {
        error = step(WriteStep::Open, [&] {
            fd.reset(openFile(path, O_RDWR));
            return fd.get() >= 0;
        });
        if (error)
            break;
        if (const int refused = regularFile(fd.get(), &info))
            return fail(refused);
        if (const int busy = lockBefore(fd.get(), deadline))
            return fail(busy);
        // Replaced by a save that held the lock before: open the new file.
        if (stillNamed(fd.get(), path, &info))
            break;
    }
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
