#include "platform/Pictures.h"

#include "platform/Errors.h"
#include "platform/Paths.h"

#include <QCache>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {

// Decoded picture files, keyed by path, size and modification time, so that
// a changed or removed file is read again. Bounded by the pixels kept.
struct CachedPicture {
    qint64 size;
    qint64 modifiedNs;
    QImage image;
};

constexpr qint64 kCacheLimitKiB = 32 * 1024;

QCache<QString, CachedPicture> &pictureCache()
{
    static QCache<QString, CachedPicture> cache(kCacheLimitKiB);
    return cache;
}

// The whole file, or the errno of the failed read.
QByteArray readWholeFile(const QString &path, int *error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = errno;
        return {};
    }
    QByteArray bytes;
    char buffer[1 << 16];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *error = errno;
            ::close(fd);
            return {};
        }
        bytes.append(buffer, n);
    }
    ::close(fd);
    *error = 0;
    return bytes;
}

} // namespace

QImage loadPictureFile(const QString &relativeName)
{
    const QString path = paths::findProgramFile(relativeName);
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) {
        reportError(QStringLiteral("画像ファイルが見つかりません: %1").arg(relativeName.trimmed()));
        return {};
    }
    const qint64 modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    QCache<QString, CachedPicture> &cache = pictureCache();
    if (const CachedPicture *kept = cache.object(path)) {
        if (kept->size == info.st_size && kept->modifiedNs == modifiedNs)
            return kept->image;
    }
    int error = 0;
    const QByteArray bytes = readWholeFile(path, &error);
    if (error) {
        reportError(cannotReadMessage(path, systemReason(error)));
        return {};
    }
    QImage image = QImage::fromData(bytes);
    if (image.isNull()) {
        reportError(cannotReadMessage(path, QStringLiteral("画像の形式が正しくありません")));
        return {};
    }
    const qint64 cost = qMax<qint64>(1, image.sizeInBytes() / 1024);
    if (cost <= kCacheLimitKiB)
        cache.insert(path, new CachedPicture{qint64(info.st_size), modifiedNs, image}, cost);
    else
        cache.remove(path);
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
