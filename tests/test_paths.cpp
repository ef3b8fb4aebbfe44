#include "TestSupport.h"
#include "platform/Paths.h"
#include "platform/Pictures.h"
#include "platform/ProgramStart.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

// File names as the program gives them: pictures beside the program found
// as a Windows file system would, "c:\..." names below the drive root, and
// programs started with argument lists.
namespace {

class ProgramFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test gets a fresh program folder, and the shared error list is cleared so that
        // counts start at zero.
        plat::paths::setProgramFolder(folder_.path());
        testsupport::errors().clear();
    }
    // Resetting the folder keeps later tests from looking in a temporary folder that has already
    // been removed.
    void TearDown() override { plat::paths::setProgramFolder(QString()); }

    // A small picture file at a path relative to the program folder.
    void makePicture(const QString &relative, QColor colour = Qt::red)
    {
        const QString path = folder_.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        // PictureLookup checks the 3x2 size to show that the file was really decoded; the colour
        // tells two files apart.
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path, "BMP")) << qPrintable(path);
    }

    QTemporaryDir folder_;
};

struct PictureCase {
    const char *name;
    const char *file;  // as it lies in the program folder
    const char *asked; // as the program names it
};

class PictureLookup : public ProgramFolder, public ::testing::WithParamInterface<PictureCase>
{};

TEST_P(PictureLookup, FindsTheFile)
{
    makePicture(QString::fromUtf8(GetParam().file));
    const QString asked = QString::fromUtf8(GetParam().asked);
    // The path found is the file as spelled on disk, not the spelling that was asked for.
    EXPECT_EQ(plat::paths::findProgramFile(asked), folder_.filePath(QString::fromUtf8(GetParam().file)));
    const QImage image = plat::loadPictureFile(asked);
    EXPECT_EQ(image.size(), QSize(3, 2));
    EXPECT_TRUE(testsupport::errors().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    , PictureLookup,
    ::testing::Values(PictureCase{"UpperCaseExtension", "Y/任脈1.bmp", "\\Y\\任脈1.BMP"},
                      PictureCase{"TrailingBlank", "koten/胃経脈１.bmp", "\\koten\\胃経脈１.bmp "},
                      PictureCase{"LowerCaseLetters", "pic/胆経KK.bmp", "\\pic\\胆経kk.bmp"},
                      PictureCase{"FolderCase", "K/肺3.bmp", "\\k\\肺3.bmp"},
                      PictureCase{"ExactName", "pic/999.bmp", "\\pic\\999.bmp"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ProgramFolder, FullWidthDigitIsAnotherName)
{
    makePicture(QStringLiteral("koten/胃経脈１.bmp"));
    // The ASCII digit 1 is not folded to the full-width １, so this name is not found until its own
    // file exists; after that, each name loads its own colour.
    EXPECT_TRUE(plat::paths::findProgramFile(QStringLiteral("\\koten\\胃経脈1.bmp")).isEmpty());
    makePicture(QStringLiteral("koten/胃経脈1.bmp"), Qt::blue);
    EXPECT_EQ(plat::loadPictureFile(QStringLiteral("\\koten\\胃経脈１.bmp")).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(plat::loadPictureFile(QStringLiteral("\\koten\\胃経脈1.bmp")).pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(ProgramFolder, MissingPictureIsReportedAndGivesNoImage)
{
    for (const char *name : {"\\K\\肺12.bmp", "\\nofolder\\x.bmp"}) {
        testsupport::errors().clear();
        EXPECT_TRUE(plat::loadPictureFile(QString::fromUtf8(name)).isNull());
        // A failed load adds exactly one message, and that message contains the name as asked.
        ASSERT_EQ(testsupport::errors().size(), 1);
        EXPECT_TRUE(testsupport::errors().first().contains(QString::fromUtf8(name)));
    }
}

TEST_F(ProgramFolder, FileThatIsNoPictureIsReported)
{
    QDir(folder_.path()).mkpath(QStringLiteral("K"));
    QFile junk(folder_.filePath(QStringLiteral("K/肺1.bmp")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a bitmap");
    junk.close();
    EXPECT_TRUE(plat::loadPictureFile(QStringLiteral("\\K\\肺1.bmp")).isNull());
    ASSERT_EQ(testsupport::errors().size(), 1);
    // The message names the full path that was found, followed by the reason.
    EXPECT_EQ(testsupport::errors().first(),
              QStringLiteral("%1 を読み込めません（画像の形式が正しくありません）").arg(junk.fileName()));
}

// What cannot be a picture is refused without being read: a huge file;
// a fifo (whose read would wait for a writer) or a folder is no file to
// the lookup.
TEST_F(ProgramFolder, FileThatCannotBeAPictureIsRefusedUnread)
{
    enum Kind { Sized, Fifo, Folder };
    struct Case {
        const char *name;
        Kind kind;
        qint64 size;
        const char *reason; // null: not found
    };
    // These cases bracket the limit: exactly 64 MiB is read and then fails as a bad format, while
    // one byte more is refused as too large.
    const qint64 MiB = 1024 * 1024;
    const Case cases[] = {
        {"1.5 GB", Sized, 1536 * MiB, "ファイルが大きすぎます"},
        {"one byte over 64 MiB", Sized, 64 * MiB + 1, "ファイルが大きすぎます"},
        {"64 MiB is read", Sized, 64 * MiB, "画像の形式が正しくありません"},
        {"fifo", Fifo, 0, nullptr},
        {"folder", Folder, 0, nullptr},
    };
    QDir(folder_.path()).mkpath(QStringLiteral("K"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::errors().clear();
        const QString path = folder_.filePath(QStringLiteral("K/肺1.bmp"));
        // Remove whatever the previous case left at this path, whether a file, a fifo or a folder.
        QFile::remove(path);
        QDir(path).removeRecursively();
        const QByteArray native = QFile::encodeName(path);
        if (c.kind == Sized) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_TRUE(file.resize(c.size)); // sparse: no disk used
        } else if (c.kind == Fifo) {
            ASSERT_EQ(::mkfifo(native.constData(), 0600), 0);
        } else {
            ASSERT_TRUE(QDir().mkpath(path));
        }
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(plat::loadPictureFile(QStringLiteral("\\K\\肺1.bmp")).isNull());
        // Finishing within 2 s shows that the huge file is not read through and the fifo is never
        // waited on.
        EXPECT_LT(clock.elapsed(), 2000);
        ASSERT_EQ(testsupport::errors().size(), 1);
        const QString expected =
            c.reason ? QStringLiteral("%1 を読み込めません（%2）").arg(path, QString::fromUtf8(c.reason))
                     : QStringLiteral("画像ファイルが見つかりません: \\K\\肺1.bmp");
        EXPECT_EQ(testsupport::errors().first(), expected) << testsupport::errors().first().toStdString();
    }
}

// Decoded once while the file stays as it is; a changed file is read again
// and a removed one is reported.
TEST_F(ProgramFolder, PictureIsKeptUntilItsFileChanges)
{
    const QString name = QStringLiteral("\\pic\\999.bmp");
    makePicture(QStringLiteral("pic/999.bmp"), Qt::red);
    const QImage first = plat::loadPictureFile(name);
    // An equal cacheKey means the same decoded image came back rather than a new decode.
    EXPECT_EQ(plat::loadPictureFile(name).cacheKey(), first.cacheKey());

    makePicture(QStringLiteral("pic/999.bmp"), Qt::blue); // same size
    QFile file(folder_.filePath(QStringLiteral("pic/999.bmp")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The rewrite keeps the same size, so only the modification time, moved 5 s ahead, marks the
    // file as changed.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(plat::loadPictureFile(name).pixelColor(0, 0), QColor(Qt::blue));

    ASSERT_TRUE(QFile::remove(file.fileName()));
    // A removed file is not served from the cache; it fails and is reported once.
    EXPECT_TRUE(plat::loadPictureFile(name).isNull());
    ASSERT_EQ(testsupport::errors().size(), 1);
    EXPECT_TRUE(testsupport::errors().first().contains(name));
}

TEST(DrivePaths, FixedNamesGoBelowTheDriveRoot)
{
    QTemporaryDir drive, program;
    plat::paths::setProgramFolder(program.path());
    const QString file = QStringLiteral("c:\\torvela_demo\\手太陰肺経.rnd");

    // Beside the program by default, TORVELA_DRIVE_C when set, a test's root above both.
    qunsetenv("TORVELA_DRIVE_C");
    // With no drive root set and no TORVELA_DRIVE_C, names go below drive_c in the program folder:
    // the c: prefix is dropped and backslashes become slashes.
    EXPECT_EQ(plat::paths::drivePath(file), program.path() + QStringLiteral("/drive_c/torvela_demo/手太陰肺経.rnd"));
    qputenv("TORVELA_DRIVE_C", drive.path().toUtf8());
    EXPECT_EQ(plat::paths::drivePath(file), drive.path() + QStringLiteral("/torvela_demo/手太陰肺経.rnd"));
    // A root set by setDriveRoot overrides the environment variable.
    plat::paths::setDriveRoot(QStringLiteral("/elsewhere"));
    EXPECT_EQ(plat::paths::drivePath(file), QStringLiteral("/elsewhere/torvela_demo/手太陰肺経.rnd"));
    EXPECT_EQ(plat::paths::driveUrl(QStringLiteral("c:/torvela_demo/html/01_0.html")),
              QUrl::fromLocalFile(QStringLiteral("/elsewhere/torvela_demo/html/01_0.html")));

    // Clear the root, the variable and the folder, since these settings outlive this test.
    plat::paths::setDriveRoot(QString());
    qunsetenv("TORVELA_DRIVE_C");
    plat::paths::setProgramFolder(QString());
}

// A program that writes its arguments, one a line, into a file beside it.
class ProgramStart : public ProgramFolder
{
protected:
    QString makeProgram(const QString &relative, const QString &base)
    {
        const QString path = base + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        // The script writes a temporary file and then renames it, so argumentsSeen never sees a
        // half-written argument list.
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.tmp\"\n"
                     "mv \"$0.args.tmp\" \"$0.args\"\n");
        script.close();
        // The file needs execute permission before startProgram can run it.
        script.setPermissions(script.permissions() | QFile::ExeOwner | QFile::ExeUser);
        return path;
    }

    static QStringList argumentsSeen(const QString &program)
    {
        QFile out(program + QStringLiteral(".args"));
        // The program runs asynchronously, so wait up to 5 s for its output; "<never ran>" makes
        // the failure readable.
        if (!testsupport::waitFor([&] { return out.exists(); }, 5000) || !out.open(QIODevice::ReadOnly))
            return {QStringLiteral("<never ran>")};
        return QString::fromUtf8(out.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

TEST_F(ProgramStart, ArgumentsReachTheProgramUntouched)
{
    const QString program = makeProgram(QStringLiteral("brenmoor"), folder_.path());
    const QStringList args = {QStringLiteral("c:\\torvela_demo\\html\\01_01.html"), QStringLiteral("a b; touch x"),
                              QStringLiteral("$(id)")};
    // The script is saved as plain brenmoor, yet asking for brenmoor.EXE finds it.
    ASSERT_TRUE(plat::startProgram(QStringLiteral("brenmoor.EXE"), args));
    EXPECT_EQ(argumentsSeen(program), args);
    // No file named x appears, so "a b; touch x" arrived as one argument and was never run as a
    // command.
    EXPECT_FALSE(QFileInfo::exists(folder_.filePath(QStringLiteral("x"))));
    EXPECT_TRUE(testsupport::errors().isEmpty());
}

TEST_F(ProgramStart, DriveProgramIsFoundBelowTheDriveRoot)
{
    QTemporaryDir drive;
    plat::paths::setDriveRoot(drive.path());
    const QString program = makeProgram(QStringLiteral("torvela_demo/新旧字体/Jessop.exe"), drive.path());
    EXPECT_TRUE(plat::startProgram(QStringLiteral("c:\\torvela_demo\\新旧字体\\Jessop.exe")));
    EXPECT_EQ(argumentsSeen(program), QStringList());
    plat::paths::setDriveRoot(QString());
}

TEST_F(ProgramStart, MissingProgramIsReported)
{
    EXPECT_FALSE(plat::startProgram(QStringLiteral("fennick.exe")));
    ASSERT_EQ(testsupport::errors().size(), 1);
    EXPECT_TRUE(testsupport::errors().first().contains(QStringLiteral("fennick.exe")));
}

TEST_F(ProgramStart, MissingFolderIsReported)
{
    // The pic_hozon folder was never created.
    EXPECT_FALSE(plat::openFolder(folder_.filePath(QStringLiteral("pic_hozon"))));
    ASSERT_EQ(testsupport::errors().size(), 1);
    // The message names the folder and why it cannot be opened.
    EXPECT_TRUE(testsupport::errors().first().contains(QStringLiteral("pic_hozon")));
    EXPECT_TRUE(testsupport::errors().first().contains(QStringLiteral("フォルダーが見つかりません")));
}

} // namespace
