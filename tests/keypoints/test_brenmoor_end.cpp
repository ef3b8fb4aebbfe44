#include "KeypointsFixture.h"
#include "keypoints/Registration.h"

#include <QApplication>
#include <QTimer>

// brenmoor runs while any of its windows is visible, and ends with the last.
namespace {

class BrenmoorEnd : public KeypointsTest
{
};

TEST_F(BrenmoorEnd, RunsOnWithTheChartAndEndsWithTheLastWindow)
{
    registerKeypointForms();
    quitWhenLastWindowCloses(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    openChart();
    bool ranOnWithChart = false;
    // "閉じる" leaves the chart open; its "CLOSE" ends the program.
    QTimer::singleShot(0, [this] { menu().button(QStringLiteral("Command6"))->click(); });
    QTimer::singleShot(200, [this, &ranOnWithChart] {
        ranOnWithChart = chart().isVisible();
        chart().button(QStringLiteral("Command1"))->click();
    });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(ranOnWithChart);
    EXPECT_EQ(plat::FormRegistry::instance().byName(QStringLiteral("Form18")), &chart());
}

} // namespace
