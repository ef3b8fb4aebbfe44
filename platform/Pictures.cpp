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

qint64 modifiedNs(const struct stat &info)
{
    return qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

// No picture of this edition comes near this size; a larger file is
// refused before it is read.
constexpr qint64 kLargestPicture = 64 * 1024 * 1024;

// Why a file cannot be a picture without reading it, or empty: a folder,
// a fifo or device (whose reads could block), a file far too large.
QString refusal(const struct stat &info)
{
    if (S_ISDIR(info.st_mode))
        return systemReason(EISDIR);
    if (!S_ISREG(info.st_mode))
        return systemReason(kNotRegularFile);
    if (info.st_size > kLargestPicture)
        return systemReason(EFBIG);
    return {};
}

// The whole file, or why it was not read. Opened without blocking, so that
// a fifo put in a picture's place is refused rather than waited on.
QByteArray readPicture(const QString &path, struct stat *info, QString *failure)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        *failure = systemReason(errno);
        return {};
    }
    QByteArray bytes;
    if (::fstat(fd, info) != 0)
        *failure = systemReason(errno);
    else
        *failure = refusal(*info);
    if (failure->isEmpty()) {
        bytes.reserve(qsizetype(info->st_size));
        char buffer[1 << 16];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) != 0) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                *failure = systemReason(errno);
                break;
            }
            bytes.append(buffer, n);
            if (bytes.size() > kLargestPicture) { // grown while read
                *failure = systemReason(EFBIG);
                break;
            }
        }
    }
    ::close(fd);
    if (!failure->isEmpty())
        return {};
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
    QCache<QString, CachedPicture> &cache = pictureCache();
    if (const CachedPicture *kept = cache.object(path)) {
        if (kept->size == info.st_size && kept->modifiedNs == modifiedNs(info))
            return kept->image;
    }
    QString failure;
    const QByteArray bytes = readPicture(path, &info, &failure);
    if (!failure.isEmpty()) {
        reportError(cannotReadMessage(path, failure));
        return {};
    }
    QImage image = QImage::fromData(bytes);
    if (image.isNull()) {
        reportError(cannotReadMessage(path, QStringLiteral("画像の形式が正しくありません")));
        return {};
    }
    const qint64 cost = qMax<qint64>(1, image.sizeInBytes() / 1024);
    if (cost <= kCacheLimitKiB)
        cache.insert(path, new CachedPicture{qint64(info.st_size), modifiedNs(info), image}, cost);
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
