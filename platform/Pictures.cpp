#include "platform/Pictures.h"

#include "platform/Errors.h"
#include "platform/Paths.h"

namespace plat {

QImage loadPictureFile(const QString &relativeName)
{
    const QString path = paths::findProgramFile(relativeName);
    QImage image;
    if (path.isEmpty() || !image.load(path)) {
        reportError(QStringLiteral("画像ファイルが見つかりません: %1").arg(relativeName.trimmed()));
        return {};
    }
    return image;
}

} // namespace plat

namespace plat {

QImage loadResourceImage(int number)
{
    QImage image(QStringLiteral(":/res/%1.png").arg(number));
    if (image.isNull())
        reportError(QStringLiteral("リソースが見つかりません: %1").arg(number));
    return image;
}

QImage loadDesignPicture(const QString &source)
{
    if (source.startsWith(QLatin1Char('#')))
        return loadResourceImage(source.mid(1).toInt());
    if (source.startsWith(QStringLiteral(":/"))) {
        QImage image(source);
        if (image.isNull())
            reportError(QStringLiteral("画像が見つかりません: %1").arg(source));
        return image;
    }
    return loadPictureFile(source);
}

} // namespace plat
