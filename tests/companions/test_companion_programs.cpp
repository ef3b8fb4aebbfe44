/*
 * Tests the built companion executables beside the test binary. They check that each exists and is
 * executable, that findProgram maps the main window's names, with ".exe" in either case, to the
 * files beside the tests, that a program that cannot be found gives one error naming it, and that
 * each companion keeps running once started. The fixture stops recording starts, so these
 * processes really run.
 */
#include "CompanionTest.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

// The built programs side by side, found as the main window's buttons name them.
class CompanionPrograms : public CompanionTest
{
protected:
    void SetUp() override
    {
        CompanionTest::SetUp();
        // CompanionTest::SetUp records starts; clearing that lets startProgram launch real
        // processes.
        plat::recordStartsForTesting(nullptr); // these start for real
    }
    static QString besideTests(const char *name) { return QDir(testsupport::contentFolder()).filePath(QString::fromUtf8(name)); }
};

TEST_F(CompanionPrograms, TheMainWindowsNamesFindTheBuiltProgramsBesideIt)
{
    for (const char *program : {"torvela", "caldrix", "fennick", "wendrel"})
        EXPECT_TRUE(QFileInfo(besideTests(program)).isExecutable()) << program;
    // The results are compared as QFileInfo, so the paths only have to name the same file.
    EXPECT_EQ(QFileInfo(plat::findProgram(QStringLiteral("fennick.exe"))), QFileInfo(besideTests("fennick")));
    EXPECT_EQ(QFileInfo(plat::findProgram(QStringLiteral("caldrix.EXE"))), QFileInfo(besideTests("caldrix")));
}

TEST_F(CompanionPrograms, AMissingProgramIsOneMessageNamingIt)
{
    QTemporaryDir empty;
    const QByteArray path = qgetenv("PATH");
    // The program folder and PATH both point at an empty folder, so neither can find the program;
    // both are restored after the loop.
    plat::paths::setProgramFolder(empty.path());
    qputenv("PATH", empty.path().toUtf8());
    for (const char *program : {"fennick.exe", "caldrix.EXE"}) {
        testsupport::errors().clear();
        EXPECT_FALSE(plat::startProgram(QString::fromUtf8(program)));
        ASSERT_EQ(testsupport::errors().size(), 1) << program;
        EXPECT_TRUE(testsupport::errors().first().contains(QString::fromUtf8(program)));
    }
    qputenv("PATH", path);
    plat::paths::setProgramFolder(QString());
}

TEST_F(CompanionPrograms, EachCompanionStartsAndKeepsRunning)
{
    for (const char *program : {"caldrix", "fennick", "wendrel"}) {
        SCOPED_TRACE(program);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets each program open its window without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(besideTests(program), {});
        ASSERT_TRUE(process.waitForStarted(10000));
        // A program that fails at start ends at once; a companion runs until its window closes.
        EXPECT_FALSE(process.waitForFinished(1500)) << process.readAllStandardError().toStdString();
        // A companion that is still running is killed, and the wait collects it before the next
        // one starts.
        process.kill();
        process.waitForFinished(5000);
    }
}
