/*
 * Writes the generator's files into two roots: BMP pictures and drive_c files under the program
 * folder, and PNG or JPEG pictures under the resource folder, each replaced only when its bytes
 * differ. A failure is recorded by path and the run goes on. Resource and design names are
 * collected as they are written, and finish() turns them and the companion lists into .qrc files,
 * then reports every failure on stderr. finish() must come last, since the lists hold only what
 * was added before it.
 */
#include "generator/Output.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

namespace {

// Maps a Windows-style name below base: backslashes become slashes and a drive prefix is dropped,
// so "c:\torvela_demo\a.html" becomes "/torvela_demo/a.html", and cleanPath collapses the doubled
// slash this leaves after base.
QString underFolder(const QString &base, QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        name = name.mid(2);
    return QDir::cleanPath(base + QLatin1Char('/') + name);
}

bool makeParent(const QString &path)
{
    // mkpath also succeeds when the folder already exists.
    return QDir().mkpath(QFileInfo(path).absolutePath());
}

// Replaces a file only when its content changes, so that unchanged pictures
// keep their time stamps.
bool writeIfChanged(const QString &path, const QByteArray &bytes)
{
    QFile old(path);
    // An existing file with the same size and bytes counts as written; readAll runs only when the
    // sizes already match.
    if (old.open(QIODevice::ReadOnly) && old.size() == bytes.size() && old.readAll() == bytes)
        return true;
    // Closed before QSaveFile replaces the same path.
    old.close();
    // QSaveFile writes to a temporary file and puts it in place only on commit(), so a failed
    // write leaves the old file as it was.
    QSaveFile file(path);
    return makeParent(path) && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Encodes the image in memory; callers count an empty result as a failure.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

Output::Output(const QString &programDir, const QString &resourceDir)
    : programDir_(QDir(programDir).absolutePath()), resourceDir_(QDir(resourceDir).absolutePath())
{
}

void Output::fail(const QString &path)
{
    failures_.append(path);
}

void Output::picture(const QString &programName, const QImage &image)
{
    const QString path = underFolder(programDir_, programName);
    // Converted to RGB888 first so the BMP is written in 24 bits, without alpha or palette.
    const QByteArray bytes = encoded(image.convertToFormat(QImage::Format_RGB888), "BMP");
    if (bytes.isEmpty() || !writeIfChanged(path, bytes))
        fail(path);
    // written_ counts attempts, so failed writes are included.
    ++written_;
}

void Output::driveFile(const QString &windowsPath, const QByteArray &bytes)
{
    // Windows paths land under drive_c of the program folder.
    const QString path = underFolder(programDir_ + QStringLiteral("/drive_c"), windowsPath);
    if (!writeIfChanged(path, bytes))
        fail(path);
    ++written_;
}

void Output::driveFolder(const QString &windowsPath)
{
    const QString path = underFolder(programDir_ + QStringLiteral("/drive_c"), windowsPath);
    // Folders are not counted in written_.
    if (!QDir().mkpath(path))
        fail(path);
}

void Output::saveCompiled(const QString &prefix, const QString &fileName, const QImage &image)
{
    // Unlike drive paths, the prefix and file name are joined as given, with no separator
    // conversion or cleanup.
    const QString path = resourceDir_ + QLatin1Char('/') + prefix + QLatin1Char('/') + fileName;
    // A ".jpg" name is stored as JPEG, as some windows keep their pictures.
    const char *format = fileName.endsWith(QStringLiteral(".jpg")) ? "JPEG" : "PNG";
    // Palette pictures keep their palette; the others are stored in 24 bits.
    const bool palette = image.format() == QImage::Format_Indexed8 && format == QByteArrayView("PNG");
    const QByteArray bytes = encoded(palette ? image : image.convertToFormat(QImage::Format_RGB888), format);
    if (bytes.isEmpty() || !writeIfChanged(path, bytes))
        fail(path);
    ++written_;
}

void Output::resource(int number, const QImage &image)
{
    // Resource n becomes res/n.png, so 12 is written as res/12.png, and its name joins the main
    // list.
    const QString name = QStringLiteral("%1.png").arg(number);
    saveCompiled(QStringLiteral("res"), name, image);
    qrcRes_.append(name);
}

void Output::design(const QString &fileName, const QImage &image)
{
    saveCompiled(QStringLiteral("design"), fileName, image);
    qrcDesign_.append(fileName);
}

void Output::companionDesign(const QString &fileName, const QImage &image)
{
    // Written like a design but left out of resources.qrc; only a companionList naming it lists
    // it.
    saveCompiled(QStringLiteral("design"), fileName, image);
}

void Output::companionList(const QString &name, const QList<int> &resources, const QStringList &designs)
{
    // Resource numbers become the same n.png names resource() writes; no pictures are written
    // here.
    List list{name, {}, designs};
    for (int number : resources)
        list.res.append(QStringLiteral("%1.png").arg(number));
    companionLists_.append(list);
}

bool Output::finish()
{
    // resources.qrc lists every resource and design added so far.
    writeList(QStringLiteral("resources"), qrcRes_, qrcDesign_);
    for (const List &list : companionLists_)
        writeList(list.name, list.res, list.design);
    // Failures of the list writing above are included, since writeList records them before this
    // loop.
    for (const QString &path : failures_)
        std::fprintf(stderr, "torvela_gen: cannot write %s\n", qPrintable(QDir::toNativeSeparators(path)));
    return failures_.isEmpty();
}

void Output::writeList(const QString &name, const QStringList &res, const QStringList &design)
{
    QByteArray qrc = "<RCC>\n";
    const auto section = [&qrc](const char *prefix, const QStringList &files) {
        qrc += QByteArray("  <qresource prefix=\"/") + prefix + "\">\n";
        for (const QString &f : files)
            qrc += QStringLiteral("    <file alias=\"%1\">%2/%1</file>\n").arg(f, QLatin1String(prefix)).toUtf8();
        qrc += "  </qresource>\n";
    };
    section("res", res);
    section("design", design);
    qrc += "</RCC>\n";
    // Always written: the build compares its time with the generator's.
    QSaveFile list(resourceDir_ + QLatin1Char('/') + name + QStringLiteral(".qrc"));
    // A failed list is recorded under its own path.
    if (!list.open(QIODevice::WriteOnly) || list.write(qrc) != qrc.size() || !list.commit())
        fail(list.fileName());
}
