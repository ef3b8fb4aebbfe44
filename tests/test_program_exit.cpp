#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

// A normal end of the program, with a web page still loaded, leaves every
// page and view gone before the web engine's profile: nothing about them
// on standard error.
TEST(ProgramExit, PagesAndViewsGoBeforeTheProfile)
{
    QProcess probe;
    probe.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/torvela_exit_probe"));
    probe.start();
    ASSERT_TRUE(probe.waitForFinished(90000));
    const QString errors = QString::fromLocal8Bit(probe.readAllStandardError());
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0) << qPrintable(errors);
    EXPECT_FALSE(errors.contains(QStringLiteral("WebEnginePage still not deleted"))) << qPrintable(errors);
}
