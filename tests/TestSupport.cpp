/*
 * Holds the helpers that every test program shares. errors() is one process-wide list that the
 * test main's error sink fills and that tests read and clear. TempDrive points the program's drive
 * root at a temporary folder while it lives, filled from the generated content beside the test
 * binary. waitFor pumps the event loop, including deferred deletes, until a condition holds.
 * PipeInPlace runs a watcher thread that repeatedly opens its FIFO after a delay; that thread and
 * the destructor share a stop flag guarded by a mutex.
 */
#include "TestSupport.h"

#include "platform/Controls.h"
#include "platform/FormRegistry.h"
#include "platform/Paths.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

QStringList &errors()
{
    static QStringList list;
    return list;
}

QString contentFolder() { return QCoreApplication::applicationDirPath(); }

namespace {

// Mirrors everything below `from` into `to`: directories are made with mkpath and files are
// copied, and QFile::copy leaves a target that already exists as it is.
void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The path after the `from` prefix is kept; for example, from "/a/drive_c" and source
        // "/a/drive_c/x/y.txt" the target becomes to + "/x/y.txt".
        const QString target = to + source.mid(from.size());
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(source, target);
    }
}

} // namespace

TempDrive::TempDrive(DriveContent content)
{
    // The Generated content copies the whole generated drive_c tree; the other choice makes only
    // an empty data folder for tests of the point files.
    if (content == DriveContent::Generated)
        copyTree(contentFolder() + QStringLiteral("/drive_c"), dir_.path());
    else
        QDir(dir_.path()).mkpath(QStringLiteral("torvela_demo"));
    plat::paths::setDriveRoot(dir_.path());
}

// The destructor body runs before dir_ removes its folder, so the program stops pointing at the
// folder before it is deleted.
TempDrive::~TempDrive() { plat::paths::setDriveRoot(QString()); }

void prepareRealWebEngine()
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // A flag is added only when it is missing, so repeated calls do not duplicate it; trimmed()
    // then drops the leading space that an empty start leaves.
    for (const char *flag : {"--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage"}) {
        if (!flags.contains(flag))
            flags += QByteArray(" ") + flag;
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
}

void resetForms() { plat::FormRegistry::instance().reset(); }

void chooseFromDropDown(plat::ComboBox *list, int index)
{
    // The popup is opened first so that its view is live; Return on the view then takes the
    // current index, as a user's Enter would.
    list->showPopup();
    QAbstractItemView *items = list->view();
    items->setCurrentIndex(items->model()->index(index, 0));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(items, &enter);
}

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        // The time is checked only after done() has failed, so a condition that already holds
        // returns true even with a timeout of 0.
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Outside an event loop, closed windows' controls are deleted here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The short sleep keeps the loop from spinning at full speed between polls.
        QThread::msleep(1);
    }
    return true;
}

PipeInPlace::PipeInPlace(const QString &path, int releaseAfterMs) : path_(QFile::encodeName(path))
{
    QFile::remove(path);
    // made_ is false when mkfifo fails, for example when something still stands at the path after
    // the remove.
    made_ = ::mkfifo(path_.constData(), 0666) == 0;
    watch_ = std::thread([this, releaseAfterMs] {
        std::unique_lock<std::mutex> lock(mutex_);
        auto wait = std::chrono::milliseconds(releaseAfterMs);
        // The predicate ends the loop as soon as stopping_ is set; a timeout instead releases the
        // pipe once more. The first wait lasts releaseAfterMs and every later one 100 ms.
        while (!stop_.wait_for(lock, wait, [this] { return stopping_; })) {
            // Reading and writing end at once: whoever waits on the pipe goes on.
            const int fd = ::open(path_.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
            released_ = true;
            wait = std::chrono::milliseconds(100);
        }
    });
}

PipeInPlace::~PipeInPlace()
{
    {
        // stopping_ is set under the mutex so the watcher cannot miss it between checking the
        // predicate and starting to wait; join() then waits for the thread before the members it
        // uses are destroyed.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    watch_.join();
}

bool PipeInPlace::stillAPipe() const
{
    struct stat info {};
    // lstat inspects the path itself, so a symlink or a regular file put in the pipe's place makes
    // this return false.
    return ::lstat(path_.constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

} // namespace testsupport
