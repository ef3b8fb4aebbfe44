#include "platform/Fonts.h"

namespace plat {

QString substituteFontFamily(const QString &windowsName)
{
    // Proportional and monospaced gothic faces map to the sans family,
    // the mincho faces to the serif family.
    // The Latin-named user-interface gothic is proportional.
    if (windowsName.compare(QStringLiteral("MS UI Gothic"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Noto Sans CJK JP");
    if (windowsName.contains(QStringLiteral("明朝")))
        return QStringLiteral("Noto Serif CJK JP");
    if (windowsName.contains(QStringLiteral("ゴシック"))) {
        const bool proportional = windowsName.contains(QStringLiteral("Ｐ")) || windowsName.startsWith(QStringLiteral("游"));
        return proportional ? QStringLiteral("Noto Sans CJK JP") : QStringLiteral("Noto Sans Mono CJK JP");
    }
    return windowsName;
}

QFont designFont(const QString &windowsName, double pointSize, bool bold, bool italic)
{
    QFont font(substituteFontFamily(windowsName));
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace plat
