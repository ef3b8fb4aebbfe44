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
    static QList<StartRecord> *value = nullptr;
    return value;
}

QString resolveProgram(const QString &program)
{
    QString name = program;
    if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive) && !QFileInfo(name).isAbsolute())
        name.chop(4);
    if (QFileInfo(name).isAbsolute())
        return QFileInfo(name).isFile() ? name : QString();
    const QString beside = paths::findCaseInsensitive(paths::programFolder(), name);
    if (!beside.isEmpty() && QFileInfo(beside).isExecutable())
        return beside;
    return QStandardPaths::findExecutable(name);
}

} // namespace

void recordStartsForTesting(QList<StartRecord> *sink) { recorder() = sink; }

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
    if (!QFileInfo(path).isDir() || !QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        reportError(QStringLiteral("フォルダーを開けません: %1").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

} // namespace plat
