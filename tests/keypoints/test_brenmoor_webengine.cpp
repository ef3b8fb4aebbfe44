#include "KeypointsFixture.h"

#include <QWebEngineView>

// The back chart with the real web engine, offscreen: the point window's
// view, made afresh after the chart's load closed the first one, ends on
// the clicked point's own page.
namespace {

class BrenmoorWebEngine : public KeypointsTest
{
protected:
    void SetUp() override
    {
        KeypointsTest::SetUp();
        testsupport::prepareRealWebEngine();
        plat::setWebViewFactory({});
    }
    void TearDown() override
    {
        KeypointsTest::TearDown();
        testsupport::FakeWebView::install();
    }
};

TEST_F(BrenmoorWebEngine, RowClickEndsOnThePointsOwnPage)
{
    openChart();
    click("Picture23");
    auto *engine = point().findChild<QWebEngineView *>();
    ASSERT_NE(engine, nullptr);
    const QUrl page = plat::paths::driveUrl(QStringLiteral("c:/torvela_demo/html/07_13.html"));
    bool shown = false;
    QObject::connect(&point().view(), &plat::WebView::loadFinished,
                     [&](bool ok) { shown = shown || (ok && engine->url() == page); });
    EXPECT_TRUE(testsupport::waitFor([&] { return shown; }, 20000)) << qPrintable(engine->url().toString());
    tickPoint();
    EXPECT_EQ(point().view().zoomPercent(), 80);
    EXPECT_TRUE(testsupport::errors().isEmpty()) << testsupport::errors().join('\n').toStdString();
}

} // namespace
