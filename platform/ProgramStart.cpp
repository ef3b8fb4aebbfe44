/*
 * Starts programs and hands addresses and folders to the desktop; each starter reports a failure
 * through reportError and returns false. When a test has set a recording list, each starter
 * appends a StartRecord and returns true without touching the system. resolveProgram turns a
 * program name into an executable file and serves both findProgram and startProgram.
 */
#include "platform/ProgramStart.h"

#include "platform/Errors.h"
#include "platform/Paths.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace plat {
namespace {

QList<StartRecord> *&recorder()
{
    // Null unless recordStartsForTesting set a list; the list belongs to the caller.
    static QList<StartRecord> *value = nullptr;
    return value;
}

QString withoutExe(const QString &name)
{
    return name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive) ? name.chopped(4) : name;
}

bool isProgramFile(const QString &path) { return !path.isEmpty() && QFileInfo(path).isFile() && QFileInfo(path).isExecutable(); }

// "c:\..." names lie below the drive root, bare names beside the running
// program (then on PATH); letter case is ignored and a Windows ".exe" may
// be missing.
QString resolveProgram(const QString &program)
{
    // A colon as second character marks a drive name such as c:\tools\x.exe; mid(2) then leaves
    // \tools\x.exe, looked up below driveRoot().
    const bool onDrive = program.size() > 2 && program[1] == QLatin1Char(':');
    if (!onDrive && QFileInfo(program).isAbsolute())
        return isProgramFile(program) ? program : QString();
    const QString base = onDrive ? paths::driveRoot() : paths::programFolder();
    const QString relative = onDrive ? program.mid(2) : program;
    // The name as given is tried before the one without .exe, so x.exe beside the program is
    // chosen over x.
    for (const QString &name : {relative, withoutExe(relative)}) {
        const QString found = paths::findCaseInsensitive(base, name);
        if (isProgramFile(found))
            return found;
    }
    // Only a bare name falls back to PATH; a drive name, or a name with a separator, that was not
    // found stays unresolved.
    if (onDrive || program.contains(QLatin1Char('/')) || program.contains(QLatin1Char('\\')))
        return {};
    return QStandardPaths::findExecutable(withoutExe(program));
}

} // namespace

void recordStartsForTesting(QList<StartRecord> *sink) { recorder() = sink; }

QString findProgram(const QString &program) { return resolveProgram(program); }

bool startProgram(const QString &program, const QStringList &arguments)
{
    if (recorder()) {
        recorder()->append({QStringLiteral("program"), program, arguments});
        return true;
    }
    const QString path = resolveProgram(program);
    if (path.isEmpty() || !QProcess::startDetached(path, arguments)) {
        reportError(QStringLiteral("プログラムを起動できません: %1").arg(program));
        return false;
    }
    return true;
}

bool openWebAddress(const QString &address)
{
    if (recorder()) {
        recorder()->append({QStringLiteral("web"), address, {}});
        return true;
    }
    if (!QDesktopServices::openUrl(QUrl(address))) {
        reportError(QStringLiteral("ブラウザーを開けません: %1").arg(address));
        return false;
    }
    return true;
}

bool openFolder(const QString &path)
{
    if (recorder()) {
        recorder()->append({QStringLiteral("folder"), path, {}});
        return true;
    }
    const bool found = QFileInfo(path).isDir();
    if (!found || !QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        // A folder that exists but fails to open means the desktop had no program to open it with.
        const QString reason = found ? QStringLiteral("開くプログラムがありません") : QStringLiteral("フォルダーが見つかりません");
        reportError(QStringLiteral("フォルダーを開けません: %1（%2）").arg(QDir::toNativeSeparators(path), reason));
        return false;
    }
    return true;
}

} // namespace plat
