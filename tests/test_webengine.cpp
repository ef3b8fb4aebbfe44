/*
 * Runs plat::WebBrowser on the real QWebEngineView, offscreen. The suite prepares the engine once.
 * Each SetUp clears the view factory so a real engine view is built, and writes a one-paragraph
 * page into a temporary folder. TearDown destroys the browser, then puts the fake view back for
 * other suites. browser() creates the browser lazily, evaluate() runs a script and spins the event
 * loop until its value arrives, and loadAndWait() navigates and waits for loadFinished. Between
 * them the tests cover data::PrepareWebView, zoom across a load, a failed load and a view
 * destroyed during preparation.
 */
#include "TestSupport.h"
#include "data/PrepareWebView.h"
#include "platform/WebBrowser.h"
#include "support/FakeWebView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include <memory>

// The real web engine, offscreen: the preparation, the zoom across a page
// load, a missing page and a view that dies while it is being prepared.
namespace {

class WebEngine : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { testsupport::prepareRealWebEngine(); }

    void SetUp() override
    {
        // With the factory cleared, browser().view() is backed by a QWebEngineView; engineView()
        // relies on that and returns null otherwise.
        plat::setWebViewFactory({});
        QFile page(pages_.filePath(QStringLiteral("page.html")));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html><body><p>経穴</p></body></html>");
    }

    void TearDown() override
    {
        // The browser is destroyed before the fake factory returns, so no real view outlives its
        // test.
        browser_.reset();
        testsupport::FakeWebView::install();
    }

    plat::WebBrowser &browser()
    {
        // The browser is built on first use. After a test resets browser_, the next call builds a
        // fresh one, as each pass of the destroyed-view test needs.
        if (!browser_) {
            browser_ = std::make_unique<plat::WebBrowser>();
            // Never shown: windows prepare their views while still hidden.
            browser_->resize(400, 300);
        }
        return *browser_;
    }

    // qobject_cast yields null if the view's widget is not a QWebEngineView.
    QWebEngineView *engineView() { return qobject_cast<QWebEngineView *>(browser().view().widget()); }

    // Runs a script in the current page and waits for its value.
    QVariant evaluate(const QString &script)
    {
        QVariant result;
        bool done = false;
        // The callback runs asynchronously, so the result is only filled in once the event loop
        // has run.
        engineView()->page()->runJavaScript(script, [&](const QVariant &value) {
            result = value;
            done = true;
        });
        // After 10 s the expectation fails and result stays an empty QVariant, whose toString() is
        // an empty string.
        EXPECT_TRUE(testsupport::waitFor([&] { return done; }, 10000)) << qPrintable(script);
        return result;
    }

    bool loadAndWait(const QUrl &url, bool *ok = nullptr)
    {
        bool finished = false;
        // The connection is made before navigate(), so a load that finishes quickly is still seen;
        // the lambda captures locals by reference and is disconnected before they go out of scope.
        auto connection = QObject::connect(&browser().view(), &plat::WebView::loadFinished, [&](bool success) {
            finished = true;
            if (ok)
                *ok = success;
        });
        browser().navigate(url);
        // The return value says only whether any load finished within 10 s; whether it succeeded
        // comes back through ok.
        const bool arrived = testsupport::waitFor([&] { return finished; }, 10000);
        QObject::disconnect(connection);
        return arrived;
    }

    QTemporaryDir pages_;
    std::unique_ptr<plat::WebBrowser> browser_;
};

TEST_F(WebEngine, PreparationLeavesABorderlessBody)
{
    ASSERT_NE(engineView(), nullptr);
    int lastSteps = 0;
    // The last step only counts its runs, so the test can check that it ran exactly once.
    data::PrepareWebView(browser().view(), true, [&] { ++lastSteps; });
    ASSERT_TRUE(testsupport::waitFor([&] { return lastSteps > 0; }, 15000));
    EXPECT_EQ(evaluate(QStringLiteral("document.body.style.borderStyle")).toString(), QStringLiteral("none"));
    EXPECT_EQ(evaluate(QStringLiteral("document.body.style.margin")).toString(), QStringLiteral("0px"));
    EXPECT_EQ(evaluate(QStringLiteral("document.body.style.overflow")).toString(), QStringLiteral("hidden"));
    EXPECT_EQ(evaluate(QStringLiteral("getComputedStyle(document.body).marginLeft")).toString(), QStringLiteral("0px"));
    EXPECT_EQ(lastSteps, 1);
}

// The point-page window's last step: a text area filling the blank page.
TEST_F(WebEngine, ElementAppendedToTheBody)
{
    bool done = false;
    data::PrepareWebView(browser().view(), true, [&] {
        browser().view().appendElement(QStringLiteral("TEXTAREA"), {{QStringLiteral("width"), QStringLiteral("100%")},
                                                                    {QStringLiteral("height"), QStringLiteral("100%")}});
        done = true;
    });
    ASSERT_TRUE(testsupport::waitFor([&] { return done; }, 15000));
    EXPECT_EQ(evaluate(QStringLiteral("document.body.lastElementChild.tagName")).toString(), QStringLiteral("TEXTAREA"));
    EXPECT_EQ(evaluate(QStringLiteral("document.body.lastElementChild.style.width")).toString(), QStringLiteral("100%"));
    EXPECT_EQ(evaluate(QStringLiteral("document.body.lastElementChild.style.height")).toString(), QStringLiteral("100%"));
}

TEST_F(WebEngine, ZoomOutlastsTheNextPageLoad)
{
    ASSERT_TRUE(loadAndWait(QUrl(QStringLiteral("about:blank"))));
    browser().view().setZoomPercent(data::kStartZoomPercent);
    bool ok = false;
    ASSERT_TRUE(loadAndWait(QUrl::fromLocalFile(pages_.filePath(QStringLiteral("page.html"))), &ok));
    EXPECT_TRUE(ok);
    // kStartZoomPercent is set before the page load, and the zoom factor of 0.8 must survive that
    // load.
    EXPECT_NEAR(engineView()->zoomFactor(), 0.8, 1e-6);
    // The page itself is laid out at 80 %: CSS pixels are 0.8 device pixels.
    EXPECT_NEAR(evaluate(QStringLiteral("window.devicePixelRatio")).toDouble(), 0.8, 0.01);
    EXPECT_EQ(evaluate(QStringLiteral("document.body.innerText")).toString(), QStringLiteral("経穴"));
}

TEST_F(WebEngine, MissingPageIsNoCrash)
{
    // ok starts true so that false can only come from the failed load reporting it.
    bool ok = true;
    ASSERT_TRUE(loadAndWait(QUrl::fromLocalFile(pages_.filePath(QStringLiteral("no_such_page.html"))), &ok));
    EXPECT_FALSE(ok);
    // A failed load must not leave the view marked busy, or the next navigation below could not be
    // told apart from a stuck one.
    EXPECT_FALSE(browser().view().isBusy());
    // The view still answers and loads the next page.
    ASSERT_TRUE(loadAndWait(QUrl::fromLocalFile(pages_.filePath(QStringLiteral("page.html"))), &ok));
    EXPECT_TRUE(ok);
}

TEST_F(WebEngine, ViewDestroyedWhilePreparingRunsNoLastStep)
{
    // At once, and after the preparation has asked the page for its body.
    for (const int passes : {0, 1, 3}) {
        SCOPED_TRACE(passes);
        bool lastStepRan = false;
        data::PrepareWebView(browser().view(), true, [&] { lastStepRan = true; });
        for (int i = 0; i < passes; ++i)
            QCoreApplication::processEvents();
        // Destroying the browser destroys its view mid-preparation; the next pass's browser()
        // builds a new one.
        browser_.reset();
        // The predicate never holds, so this just spins the event loop for 300 ms, giving any
        // pending step the chance to run before the check.
        testsupport::waitFor([] { return false; }, 300);
        EXPECT_FALSE(lastStepRan);
    }
}

} // namespace
