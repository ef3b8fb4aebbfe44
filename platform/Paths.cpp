/*
 * Maps the program's Windows-style names to real paths: drive names go below driveRoot() and
 * relative names below programFolder(), each root taken from a test override, then an environment
 * variable, then a default. findCaseInsensitive walks a relative path part by part, matching
 * letters without regard to case, and findProgramFile first drops trailing blanks and then accepts
 * only a regular file.
 */
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace plat::paths {
namespace {

QString &driveOverride()
{
    static QString value;
    return value;
}

QString &programOverride()
{
    static QString value;
    return value;
}

// Windows ignores blanks after an extension ("胃経脈１.bmp ").
QString trimTrailingBlanks(QString name)
{
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

QStringList pathParts(const QString &windowsPath)
{
    QString p = windowsPath;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Both separators count, and SkipEmptyParts drops empty pieces, so a leading or doubled
    // separator, as in \a\\b, yields just a and b.
    return p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

} // namespace

QString driveRoot()
{
    if (!driveOverride().isEmpty())
        return driveOverride();
    const QString env = qEnvironmentVariable("TORVELA_DRIVE_C");
    if (!env.isEmpty())
        return QDir(env).absolutePath();
    return QDir(programFolder()).filePath(QStringLiteral("drive_c"));
}

void setDriveRoot(const QString &folder) { driveOverride() = folder; }

QString programFolder()
{
    if (!programOverride().isEmpty())
        return programOverride();
    const QString env = qEnvironmentVariable("TORVELA_PROGRAM_DIR");
    if (!env.isEmpty())
        return QDir(env).absolutePath();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setProgramFolder(const QString &folder) { programOverride() = folder; }

QString drivePath(const QString &windowsPath)
{
    QStringList parts = pathParts(windowsPath);
    // A first part of two characters ending in a colon, such as c:, is taken as the drive letter
    // and dropped; any letter counts, so d:\x also lands below driveRoot().
    if (!parts.isEmpty() && parts.first().size() == 2 && parts.first().endsWith(QLatin1Char(':')))
        parts.removeFirst();
    QString path = driveRoot();
    for (const QString &part : parts)
        path += QLatin1Char('/') + part;
    // cleanPath folds doubled separators and . and .. parts.
    return QDir::cleanPath(path);
}

QUrl driveUrl(const QString &windowsPath) { return QUrl::fromLocalFile(drivePath(windowsPath)); }

QString findCaseInsensitive(const QString &base, const QString &relative)
{
    QString current = base;
    for (const QString &part : pathParts(relative)) {
        const QString exact = current + QLatin1Char('/') + part;
        // The exact spelling is tried first, so the folder is listed only for a part whose letter
        // case differs on disk.
        if (QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        const QStringList entries = QDir(current).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QString match;
        for (const QString &entry : entries) {
            // The first entry that matches without regard to case wins; when several differ only
            // in case, their order in the listing decides.
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                match = entry;
                break;
            }
        }
        if (match.isEmpty())
            return {};
        current += QLatin1Char('/') + match;
    }
    return current;
}

QString findProgramFile(const QString &relativeName)
{
    const QString found = findCaseInsensitive(programFolder(), trimTrailingBlanks(relativeName));
    return QFileInfo(found).isFile() ? found : QString();
}

} // namespace plat::paths
