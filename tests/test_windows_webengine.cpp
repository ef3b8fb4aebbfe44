/*
 * Drives the point-page window with the real web engine instead of the fake view. Opened with
 * nothing chosen, it must show a blank page holding one text area at the timer's zoom. With a
 * point chosen, it must navigate to that point's page, where the zoom buttons are then checked
 * against the timer.
 */
#include "test_windows_fixture.h"
#include "platform/WebView.h"
#include "windows/Form18.h"

#include <QWebEnginePage>
#include <QWebEngineView>

// The point-page window with the real web engine, offscreen: the text area
// of the blank page, and a point's page at the timer's zoom.

namespace {

class PageWindowEngine : public WindowsTest
{
protected:
    static void SetUpTestSuite() { testsupport::prepareRealWebEngine(); }
    void SetUp() override
    {
        // An empty factory, set before the base set-up builds the windows, makes their web
        // controls use the real engine.
        plat::setWebViewFactory({});
        WindowsTest::SetUp();
    }
    void TearDown() override
    {
        WindowsTest::TearDown();
        // The fake view is put back only after the windows are torn down, so later suites get it
        // again.
        testsupport::FakeWebView::install();
    }

    static QWebEngineView *engineOf(plat::Form &w)
    {
        return w.web(QStringLiteral("WebBrowser1"))->findChild<QWebEngineView *>();
    }
    static QVariant run(QWebEngineView *view, const QString &script)
    {
        QVariant result;
        bool done = false;
        // The answer arrives asynchronously. waitFor pumps events for up to 10 s; on timeout the
        // result stays an empty QVariant, whose toInt() is 0.
        view->page()->runJavaScript(script, [&](const QVariant &value) {
            result = value;
            done = true;
        });
        testsupport::waitFor([&] { return done; }, 10000);
        return result;
    }
};

TEST_F(PageWindowEngine, BlankPageGetsItsTextAreaAndAPointPageItsZoom)
{
    f().Picture9_Click(); // nothing chosen: the prepared blank page
    Form18 &w = *static_cast<Form18 *>(plat::FormRegistry::instance().find(QStringLiteral("Form18")));
    QWebEngineView *view = engineOf(w);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(testsupport::waitFor(
        [&] { return run(view, QStringLiteral("document.getElementsByTagName('TEXTAREA').length")).toInt() == 1; },
        20000));
    plat::WebView &ours = w.web(QStringLiteral("WebBrowser1"))->view();
    EXPECT_TRUE(testsupport::waitFor([&] { return ours.zoomPercent() == 90; }, 5000));

    program().meridian_no = 11;
    program().point_no = 5;
    f().Picture9_Click(); // open: navigated again
    ASSERT_TRUE(testsupport::waitFor(
        [&] { return view->url().toString().endsWith(QStringLiteral("/html/11_05.html")); }, 20000));
    EXPECT_TRUE(testsupport::waitFor([&] { return std::abs(view->zoomFactor() - 0.9) < 1e-6; }, 5000));
    w.Command1_Click();
    // A wait whose condition is never true just runs the event loop for 300 ms. With Timer1 off,
    // the 1.15 factor must survive it.
    testsupport::waitFor([] { return false; }, 300);
    EXPECT_NEAR(view->zoomFactor(), 1.15, 1e-6);
    w.Command2_Click();
    // Command2 sets 100 and restarts the timer, whose next tick brings the factor back to 0.9.
    EXPECT_TRUE(testsupport::waitFor([&] { return std::abs(view->zoomFactor() - 0.9) < 1e-6; }, 2000));
}

} // namespace
