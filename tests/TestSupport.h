#pragma once

#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace plat {
class ComboBox;
}

// What every test program shares: recorded error messages, a private copy
// of the generated data folder, and a reset of the windows between cases.
namespace testsupport {

// Messages the program reported since the last clear.
QStringList &errors();

// The generated content beside the test programs.
QString contentFolder();

// A private drive root; the program's fixed "c:\..." names point into it
// while the object lives. It holds a copy of the generated data, or, for
// tests of the point files themselves, an empty data folder.
enum class DriveContent { Generated, EmptyDataFolder };
class TempDrive
{
public:
    explicit TempDrive(DriveContent content = DriveContent::Generated);
    ~TempDrive();
    QString root() const { return dir_.path(); }
    QString path(const QString &relative) const { return dir_.filePath(relative); }

private:
    QTemporaryDir dir_;
};

// Flags the real web engine needs here: run as root without a display or a
// GPU, often in a container with a small /dev/shm. Call before the first view.
void prepareRealWebEngine();

// Deletes every window, so the next case names them afresh.
void resetForms();

// Runs the event loop until `done` holds or the time runs out.
bool waitFor(const std::function<bool()> &done, int timeoutMs = 5000);

// A named pipe in a file's place. An open that waits on it for a writer is
// let go after `releaseAfterMs` (the guard opens the pipe itself then, and
// again every 100 ms), so a test fails instead of hanging; released() says
// whether that happened.
class PipeInPlace
{
public:
    explicit PipeInPlace(const QString &path, int releaseAfterMs = 3000);
    ~PipeInPlace();
    bool made() const { return made_; }
    bool released() const { return released_; }
    bool stillAPipe() const; // not replaced by a file

private:
    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> released_{false};
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread watch_;
};
// Chooses item `index` of a shown list as the user does: its drop-down,
// then Enter on the item.
void chooseFromDropDown(plat::ComboBox *list, int index);

} // namespace testsupport
