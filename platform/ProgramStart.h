#pragma once

#include <QString>
#include <QStringList>

// Starting other programs and handing addresses and folders to the desktop.
namespace plat {

// Starts a program with an argument list, never through a shell. A bare
// name is looked up beside the running program first, then on PATH; a
// "c:\..." name below the drive root; letter case is ignored and a
// Windows ".exe" suffix may be missing. Reports a message and returns false
// when it cannot start.
bool startProgram(const QString &program, const QStringList &arguments = {});

// The file startProgram would run for that name; empty when there is none.
QString findProgram(const QString &program);

// Opens a web address in the user's browser.
bool openWebAddress(const QString &address);

// Opens a folder in the desktop's file manager.
bool openFolder(const QString &path);

// Replaces the real starters in tests: every call is recorded instead.
struct StartRecord {
    QString kind; // "program", "web" or "folder"
    QString target;
    QStringList arguments;
};
void recordStartsForTesting(QList<StartRecord> *sink); // nullptr: start for real

} // namespace plat
