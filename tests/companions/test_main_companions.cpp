/*
 * Tests the main window's buttons that lead to the companions. Command14 opens the eight-vessels
 * Form1300 on chart #5004, and Command13 and Command33 start the built fennick and caldrix
 * programs with no arguments. The first test checks that reopening a window that is still loaded
 * keeps its current chart, and that reopening after a close loads it afresh on the first chart.
 * The second test records starts instead of reading window state, and it resolves each recorded
 * target to a built executable in the content folder.
 */
#include "companions/Form1300.h"
#include "companions/Registration.h"
#include "platform/ProgramStart.h"
#include "test_main_fixture.h"

#include <QFileInfo>

// The main window's buttons that lead to the companions, with the real
// eight-vessels window and the built programs.
class MainCompanions : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        registerEightVesselsForm();
    }
    void press(const char *button) { f().button(QString::fromUtf8(button))->click(); }
    plat::PictureBox *chart() { return plat::forms<Form1300>().picture(QStringLiteral("Picture1")); }
};

TEST_F(MainCompanions, EightVesselsOpensOneWindowAndAReopenStartsWithTheFirstChart)
{
    f().showForm();
    press("Command14");
    Form1300 &w = plat::forms<Form1300>();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("奇経八脈　デモ版"));
    EXPECT_EQ(chart()->pictureSource(), QStringLiteral("#5004"));
    EXPECT_EQ(chart()->picture().size(), QSize(900, 650));

    // loads counts loads from here on: it is 0 after Command2 moves to #5005 and Command14 is
    // pressed again, and 1 after the close and reopen, which also resets the chart to #5004.
    int loads = 0;
    QObject::connect(&w, &plat::Form::loadedChanged, [&loads](bool loaded) { loads += loaded; });
    w.button(QStringLiteral("Command2"))->click();
    press("Command14");
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(chart()->pictureSource(), QStringLiteral("#5005"));

    w.close();
    EXPECT_TRUE(f().isVisible()); // the copy in the main program does not end it
    press("Command14");
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(chart()->pictureSource(), QStringLiteral("#5004"));
    EXPECT_TRUE(testsupport::errors().isEmpty());
}

TEST_F(MainCompanions, PurchaseAndGuideStartTheBuiltProgramsWithoutArguments)
{
    QList<plat::StartRecord> starts;
    // Starts go into the local list only between these two calls, and recording is switched off
    // again before the list goes out of scope.
    plat::recordStartsForTesting(&starts);
    press("Command13");
    press("Command33");
    plat::recordStartsForTesting(nullptr);
    ASSERT_EQ(starts.size(), 2);
    const char *built[] = {"fennick", "caldrix"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(built[i]);
        EXPECT_EQ(starts[i].kind, QStringLiteral("program"));
        EXPECT_TRUE(starts[i].arguments.isEmpty());
        const QFileInfo found(plat::findProgram(starts[i].target));
        // The recorded targets differ in case and suffix ("fennick.exe", "caldrix.EXE"), so each
        // is resolved with findProgram and compared as a file with the built program in the
        // content folder.
        EXPECT_EQ(found, QFileInfo(testsupport::contentFolder() + QLatin1Char('/') + QString::fromUtf8(built[i])));
        EXPECT_TRUE(found.isExecutable());
    }
    EXPECT_EQ(starts[0].target, QStringLiteral("fennick.exe"));
    EXPECT_EQ(starts[1].target, QStringLiteral("caldrix.EXE"));
}
