#pragma once

#include <QFont>
#include <QString>

namespace plat {

// The installed family that stands in for a Windows Japanese font name.
QString substituteFontFamily(const QString &windowsName);

// A font of a design row: Windows name, size in points, weight and slant.
QFont designFont(const QString &windowsName, double pointSize, bool bold = false, bool italic = false);

} // namespace plat
