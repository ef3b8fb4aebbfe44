#pragma once

#include <QString>
#include <QUrl>

// The one place that turns the program's fixed names into real paths:
// "c:\..." names go below the drive root, "\K\..." picture names below the
// program folder. Tests point both at temporary folders.
namespace plat::paths {

// TORVELA_DRIVE_C when set, else "drive_c" beside the program.
QString driveRoot();
void setDriveRoot(const QString &folder); // empty: back to the default

// The folder that holds the running program (TORVELA_PROGRAM_DIR overrides).
QString programFolder();
void setProgramFolder(const QString &folder); // empty: back to the default

// "c:\torvela_demo\手太陰肺経.rnd" or "c:/torvela_demo/html/01_0.html" -> a path below driveRoot().
QString drivePath(const QString &windowsPath);

// The same as a file address for the web view.
QUrl driveUrl(const QString &windowsPath);

// "\K\肺3.bmp" -> program folder + name, found as the Windows file system
// would: letter case ignored, a blank after the extension dropped. Returns
// the existing file's path, or an empty string when there is none.
QString findProgramFile(const QString &relativeName);

// Case-insensitive lookup of a path below a base folder; empty when absent.
QString findCaseInsensitive(const QString &base, const QString &relative);

} // namespace plat::paths
