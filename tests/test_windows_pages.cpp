/*
 * Exercises Form18, the window that shows a point's page in a web view, through a fake view that
 * records navigations, zoom, appended elements and body queries. The main window's Picture9_Click
 * opens it for the chosen meridian and point. A one-time preparation then loads that page or, with
 * nothing chosen, a blank page with a text area. These steps run from the event loop, so the tests
 * wait on the fake view with testsupport::waitFor. A timer keeps the zoom at 90 percent: Command1
 * stops it, while after Command2's 100 percent the zoom returns to 90.
 */
#include "test_windows_fixture.h"
#include "windows/Form18.h"

// The point-page window: its one-time preparation, its page and its zoom.

namespace {

using PageWindow = WindowsTest;

// The web control's view is the test fake, hence the static cast; callers fetch it again after
// reopening the window.
testsupport::FakeWebView &viewOf(plat::Form &w)
{
    return static_cast<testsupport::FakeWebView &>(w.web(QStringLiteral("WebBrowser1"))->view());
}

TEST_F(PageWindow, ThePointPictureEndsOnThePointsPageAtTheTimersZoom)
{
    // Meridian 11 and point 5 give the page name 11_05.html checked below.
    program().meridian_no = 11;
    program().point_no = 5;
    f().Picture9_Click();
    Form18 &w = *static_cast<Form18 *>(plat::FormRegistry::instance().find(QStringLiteral("Form18")));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("主治"));
    testsupport::FakeWebView &view = viewOf(w);
    // Waiting for both a body query and the 90 percent zoom means the preparation has reached the
    // page and the timer has run.
    ASSERT_TRUE(testsupport::waitFor([&] { return view.bodyQueries > 0 && view.zoomPercent() == 90; }));
    testsupport::waitFor([] { return false; }, 100); // the preparation's last steps
    EXPECT_TRUE(view.requestedUrl().toString().endsWith(QStringLiteral("/html/11_05.html")));
    EXPECT_TRUE(view.appended.isEmpty()) << "the text area belongs to the blank page only";

    w.button(QStringLiteral("Command1"))->click(); // "拡大"
    // The zoom-in button gives 115 percent and disables Timer1, so the quarter-second wait shows
    // that nothing resets it.
    EXPECT_EQ(view.zoomPercent(), 115);
    EXPECT_FALSE(w.timer(QStringLiteral("Timer1"))->isEnabled());
    testsupport::waitFor([] { return false; }, 250);
    EXPECT_EQ(view.zoomPercent(), 115);
    w.button(QStringLiteral("Command2"))->click(); // "100%"
    EXPECT_EQ(view.zoomPercent(), 100);
    // After 100 percent the zoom returns to 90 within a second, so the automatic zoom is active
    // again.
    EXPECT_TRUE(testsupport::waitFor([&] { return view.zoomPercent() == 90; }, 1000));
    w.button(QStringLiteral("Command3"))->click(); // "閉"
    EXPECT_FALSE(w.isLoaded());
}

TEST_F(PageWindow, WithoutAPageTheBlankViewGetsItsTextAreaOnlyTheFirstTime)
{
    f().Picture9_Click(); // nothing chosen: no page
    Form18 &w = *static_cast<Form18 *>(plat::FormRegistry::instance().find(QStringLiteral("Form18")));
    testsupport::FakeWebView *view = &viewOf(w);
    ASSERT_TRUE(testsupport::waitFor([&] { return !view->appended.isEmpty(); }));
    EXPECT_EQ(view->appended, QStringList{QStringLiteral("TEXTAREA")});
    EXPECT_EQ(view->requestedUrl(), QUrl(QStringLiteral("about:blank")));
    // The blank page gets the text area once and three body style changes.
    EXPECT_EQ(view->bodyStyles.size(), 3);

    w.closeForm();
    f().Picture9_Click();
    // After closeForm and a new click the view is fetched again; the 200 ms wait lets any
    // preparation steps run, and the checks show that only the blank page was requested and
    // nothing was appended or styled.
    view = &viewOf(w);
    testsupport::waitFor([] { return false; }, 200);
    EXPECT_EQ(view->navigations, QList<QUrl>{QUrl(QStringLiteral("about:blank"))});
    EXPECT_TRUE(view->appended.isEmpty());
    EXPECT_TRUE(view->bodyStyles.isEmpty());
}

TEST_F(PageWindow, TheFirstStepOfARunCreatesTheWindowUnseen)
{
    choose("手太陰肺経");
    ASSERT_FALSE(plat::FormRegistry::instance().exists(QStringLiteral("Form18")));
    // Command23_Click creates Form18 in the registry without loading or showing it, and the wait
    // lets the preparation finish without errors.
    f().Command23_Click();
    plat::Form *w = plat::FormRegistry::instance().find(QStringLiteral("Form18"));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->isLoaded());
    testsupport::waitFor([] { return false; }, 100); // the preparation ends quietly with its view
    EXPECT_TRUE(testsupport::errors().isEmpty());
}

} // namespace
