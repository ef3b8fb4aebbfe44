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

QImage loadDesignPicture(const QString &spec)
{
    if (spec.startsWith(QLatin1Char('#')))
        return loadResourceImage(spec.mid(1).toInt());
    if (spec.startsWith(QStringLiteral(":/"))) {
        QImage image(spec);
        if (image.isNull())
            reportError(QStringLiteral("画像が見つかりません: %1").arg(spec));
        return image;
    }
    return loadPictureFile(spec);
}

} // namespace plat
