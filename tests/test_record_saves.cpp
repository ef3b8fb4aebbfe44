#include "TestSupport.h"
#include "data/MeridianTable.h"
#include "data/PointRecord.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

// Saves next to other saves: the lock, the temporary file, files that are
// no files, and the system calls a save makes.
namespace {

using data::Field;
using data::kRecordLength;

constexpr int kGallbladder = 11;

class Saves : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::errors().clear(); }
    void TearDown() override { plat::setFileCallsForTesting(nullptr); }

    static QString file() { return plat::paths::drivePath(data::pointFile(kGallbladder)); }
    static QString folder() { return QFileInfo(file()).absolutePath(); }
    static QStringList beside()
    {
        return QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    }

    static QByteArray contents()
    {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Record n of generation g: "n" and "g<g>".
    static data::PointRecord version(int point, int generation)
    {
        data::PointRecord record;
        record[Field::Number] = QString::number(point);
        record[Field::Name] = QStringLiteral("g%1").arg(generation);
        return record;
    }

    static void writeFixture(int records)
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int n = 1; n <= records; ++n)
            f.write(version(n, 0).toBytes());
    }

    testsupport::TempDrive drive_{testsupport::DriveContent::EmptyDataFolder};
};

// Runs `saves` in a child process once the parent closes the start pipe;
// the child's exit code tells whether every save said it was done. A child
// still running after a minute is ended.
pid_t saveInChild(const int start[2], const std::function<bool()> &saves)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(60);
        ::close(start[1]);
        char c;
        while (::read(start[0], &c, 1) < 0 && errno == EINTR) {
        }
        ::_exit(saves() ? 0 : 1);
    }
    return pid;
}

bool exitedCleanly(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Two programs on one data folder: one saves record 2 again and again,
// the other records 4 to 9 in rounds. Every save that said it was done is
// in the file afterwards, and the records nobody saved keep their bytes.
TEST_F(Saves, TwoProcessesKeepEachOthersSaves)
{
    constexpr int kRepeats = 40, kRounds = 4;
    for (int trial = 1; trial <= 3; ++trial) {
        SCOPED_TRACE(trial);
        writeFixture(10);
        const QByteArray before = contents();
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        const pid_t repeater = saveInChild(start, [] {
            bool all = true;
            for (int g = 1; g <= kRepeats; ++g)
                all = data::writePoint(kGallbladder, 2, version(2, g)) && all;
            return all;
        });
        const pid_t rounds = saveInChild(start, [] {
            bool all = true;
            for (int g = 1; g <= kRounds; ++g) {
                for (int point = 4; point <= 9; ++point)
                    all = data::writePoint(kGallbladder, point, version(point, g)) && all;
            }
            return all;
        });
        ::close(start[0]);
        ::close(start[1]);
        ASSERT_TRUE(exitedCleanly(repeater));
        ASSERT_TRUE(exitedCleanly(rounds));

        const QByteArray after = contents();
        ASSERT_EQ(after.size(), 10 * kRecordLength);
        const auto generation = [](int point) {
            return data::readPoint(kGallbladder, point)[Field::Name].trimmed().toStdString();
        };
        EXPECT_EQ(generation(2), "g" + std::to_string(kRepeats));
        for (int point = 4; point <= 9; ++point)
            EXPECT_EQ(generation(point), "g" + std::to_string(kRounds)) << point;
        for (int point : {1, 3, 10})
            EXPECT_EQ(after.mid((point - 1) * kRecordLength, kRecordLength),
                      before.mid((point - 1) * kRecordLength, kRecordLength))
                << point;
        EXPECT_EQ(beside(), QStringList{QFileInfo(file()).fileName()});
    }
    EXPECT_TRUE(testsupport::errors().isEmpty());
}

// A save that cannot have the lock within its short wait writes nothing
// and says so, whether another save holds the lock file or, writing in
// place, the file itself.
TEST_F(Saves, SaveThatCannotHaveTheLockWritesNothing)
{
    writeFixture(3);
    const QByteArray before = contents();
    for (const char *held : {".lock", ""}) {
        SCOPED_TRACE(held);
        testsupport::errors().clear();
        const QByteArray name = QFile::encodeName(file() + QString::fromUtf8(held));
        const int other = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        ASSERT_GE(other, 0);
        ASSERT_EQ(::flock(other, LOCK_EX), 0);

        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(data::writePoint(kGallbladder, 2, version(2, 1)));
        EXPECT_GE(clock.elapsed(), 1000);
        EXPECT_LT(clock.elapsed(), 10000);
        ::close(other);

        EXPECT_EQ(contents(), before);
        ASSERT_EQ(testsupport::errors().size(), 1);
        EXPECT_TRUE(testsupport::errors().first().endsWith(
            QStringLiteral("足少陽胆経.rnd に保存できませんでした（ほかのプログラムが保存中です）")))
            << qPrintable(testsupport::errors().first());
        QFile::remove(file() + QStringLiteral(".lock"));
    }
    // Once the other save is done, this one goes through.
    EXPECT_TRUE(data::writePoint(kGallbladder, 2, version(2, 1)));
    EXPECT_EQ(data::readPoint(kGallbladder, 2)[Field::Name].trimmed(), QStringLiteral("g1"));
}

// Temporary files of saves that ended before their rename go with the
// next save; so does the lock file of one that ended holding it.
TEST_F(Saves, LeftoversOfEndedSavesAreRemovedByTheNext)
{
    writeFixture(3);
    for (const char *left : {".tmp", ".4242.tmp", ".lock"}) {
        QFile leftover(file() + QString::fromUtf8(left));
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
        leftover.write("half a save");
    }
    QFile other(folder() + QStringLiteral("/足少陽胆経.rnd.old.tmp"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly)); // not a save's: stays
    other.close();

    ASSERT_TRUE(data::writePoint(kGallbladder, 2, version(2, 1)));
    EXPECT_EQ(beside(), (QStringList{QStringLiteral("足少陽胆経.rnd"), QStringLiteral("足少陽胆経.rnd.old.tmp")}));
    EXPECT_EQ(contents().size(), 3 * kRecordLength);
    EXPECT_EQ(data::readPoint(kGallbladder, 2)[Field::Name].trimmed(), QStringLiteral("g1"));
}

// A named pipe where the point file or its lock file should be: the read
// and the save return at once with one message naming the point file, and
// the pipe stays as it was.
TEST_F(Saves, PipeInPlaceOfAFileIsRefusedWithoutWaiting)
{
    const char *const places[] = {"", ".lock"};
    for (const char *place : places) {
        SCOPED_TRACE(place);
        testsupport::errors().clear();
        const bool pointFile = QByteArray(place).isEmpty();
        testsupport::PipeInPlace pipe(file() + QString::fromUtf8(place));
        ASSERT_TRUE(pipe.made());
        if (pointFile) {
            for (const QString &text : data::readPoint(kGallbladder, 1).text)
                EXPECT_TRUE(text.isEmpty());
            ASSERT_EQ(testsupport::errors().size(), 1);
            EXPECT_TRUE(testsupport::errors().takeFirst().endsWith(
                QStringLiteral("足少陽胆経.rnd を読み込めません（通常のファイルではありません）")));
        }
        EXPECT_FALSE(data::writePoint(kGallbladder, 1, version(1, 1)));
        ASSERT_EQ(testsupport::errors().size(), 1);
        EXPECT_TRUE(testsupport::errors().first().endsWith(
            QStringLiteral("足少陽胆経.rnd に保存できませんでした（通常のファイルではありません）")))
            << qPrintable(testsupport::errors().first());
        EXPECT_FALSE(pipe.released()) << "waited on the pipe";
        EXPECT_TRUE(pipe.stillAPipe());
        QFile::remove(file() + QString::fromUtf8(place));
    }
}

// The system calls of a save, as the file system sees them: each named by
// the call and its file ("file", "file.tmp", "file.lock", "folder").
QStringList &seen()
{
    static QStringList calls;
    return calls;
}
std::map<int, QString> &openFiles()
{
    static std::map<int, QString> files;
    return files;
}
enum class Refuse { Nothing, TempFile, NewFiles };
Refuse refused = Refuse::Nothing;

QString shortName(const QString &path)
{
    const QString point = QFileInfo(plat::paths::drivePath(data::pointFile(kGallbladder))).absoluteFilePath();
    if (path == QFileInfo(point).absolutePath())
        return QStringLiteral("folder");
    if (path.startsWith(point))
        return QStringLiteral("file") + path.mid(point.size());
    return path;
}

void note(const char *call, int fd) { seen() << QString::fromUtf8(call) + QLatin1Char(' ') + openFiles()[fd]; }

const plat::FileCalls &real() { return plat::systemFileCalls(); }

const plat::FileCalls kWatching = {
    [](const char *path, int flags, mode_t mode) {
        const QString name = shortName(QFile::decodeName(path));
        if ((flags & O_CREAT)
            && (refused == Refuse::NewFiles || (refused == Refuse::TempFile && name.endsWith(QStringLiteral(".tmp"))))) {
            errno = EACCES;
            return -1;
        }
        const int fd = real().open(path, flags, mode);
        if (fd >= 0)
            openFiles()[fd] = name;
        return fd;
    },
    [](int fd) {
        note("close", fd);
        openFiles().erase(fd);
        return real().close(fd);
    },
    [](int fd, struct stat *info) { return real().fstat(fd, info); },
    [](const char *path, struct stat *info) { return real().stat(path, info); },
    [](int fd, void *data, size_t size, off_t offset) {
        note("pread", fd);
        return real().pread(fd, data, size, offset);
    },
    [](int fd, const void *data, size_t size, off_t offset) {
        note("pwrite", fd);
        return real().pwrite(fd, data, size, offset);
    },
    [](int fd, off_t size) {
        note("ftruncate", fd);
        return real().ftruncate(fd, size);
    },
    [](int fd, mode_t mode) { return real().fchmod(fd, mode); },
    [](int fd) {
        note("fdatasync", fd);
        return real().fdatasync(fd);
    },
    [](int fd) {
        note("fsync", fd);
        return real().fsync(fd);
    },
    [](int fd, int operation) {
        const int done = real().flock(fd, operation);
        if (done == 0 && (operation & LOCK_EX))
            note("flock", fd);
        return done;
    },
    [](const char *from, const char *to) {
        seen() << QStringLiteral("rename %1 %2").arg(shortName(QFile::decodeName(from)), shortName(QFile::decodeName(to)));
        return real().rename(from, to);
    },
    [](const char *path) {
        seen() << QStringLiteral("unlink ") + shortName(QFile::decodeName(path));
        return real().unlink(path);
    },
};

// Whether `expected` occurs in `calls` in its order (other calls between).
bool inOrder(const QStringList &calls, const QStringList &expected)
{
    qsizetype at = 0;
    for (const QString &call : calls) {
        if (at < expected.size() && call == expected[at])
            ++at;
    }
    return at == expected.size();
}

struct CallCase {
    const char *name;
    Refuse refuse;
    QStringList order; // what must happen, in this order
};

void PrintTo(const CallCase &c, std::ostream *os) { *os << c.name; }

class SaveCalls : public Saves, public ::testing::WithParamInterface<CallCase>
{};

// The new content is synced before it takes the file's name, the folder
// after, all under the lock taken before the current file is read; the
// save is done only once the last sync is.
TEST_P(SaveCalls, SyncedInOrderUnderTheLock)
{
    const CallCase &c = GetParam();
    writeFixture(4);
    const QByteArray before = contents();
    seen().clear();
    refused = c.refuse;
    plat::setFileCallsForTesting(&kWatching);
    const bool saved = data::writePoint(kGallbladder, 3, version(3, 1));
    plat::setFileCallsForTesting(nullptr);
    refused = Refuse::Nothing;

    ASSERT_TRUE(saved);
    EXPECT_TRUE(inOrder(seen(), c.order)) << qPrintable(seen().join(QStringLiteral("\n")));
    // Nothing changes the file after its last sync.
    const auto isSync = [](const QString &call) {
        return call.startsWith(QStringLiteral("fsync")) || call.startsWith(QStringLiteral("fdatasync"));
    };
    const QString lastSync = *std::find_if(c.order.rbegin(), c.order.rend(), isSync);
    for (qsizetype i = seen().lastIndexOf(lastSync) + 1; i < seen().size(); ++i) {
        EXPECT_FALSE(seen()[i].startsWith(QStringLiteral("pwrite")) || seen()[i].startsWith(QStringLiteral("rename"))
                     || seen()[i].startsWith(QStringLiteral("ftruncate")))
            << qPrintable(seen()[i]);
    }
    const QByteArray after = contents();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.left(2 * kRecordLength), before.left(2 * kRecordLength));
    EXPECT_EQ(after.mid(2 * kRecordLength, kRecordLength), version(3, 1).toBytes());
    EXPECT_EQ(after.mid(3 * kRecordLength), before.mid(3 * kRecordLength));
    EXPECT_EQ(beside(), QStringList{QFileInfo(file()).fileName()});
}

INSTANTIATE_TEST_SUITE_P(
    , SaveCalls,
    ::testing::Values(
        CallCase{"WholeFileReplaced", Refuse::Nothing,
                 {"flock file.lock", "flock file", "pread file", "pwrite file.tmp", "fdatasync file.tmp",
                  "close file.tmp", "rename file.tmp file", "fsync folder", "close file", "unlink file.lock",
                  "close file.lock"}},
        CallCase{"InPlaceWhereNoTemporaryFile", Refuse::TempFile,
                 {"flock file.lock", "flock file", "pread file", "pwrite file", "fdatasync file", "close file",
                  "unlink file.lock", "close file.lock"}},
        CallCase{"InPlaceUnderTheFilesOwnLock", Refuse::NewFiles,
                 {"flock file", "pread file", "pwrite file", "fdatasync file", "close file"}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
