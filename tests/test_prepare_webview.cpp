/*
 * Drives data::PrepareWebView against testsupport::FakeWebView, which records navigations, body
 * styles and body queries and can be made busy, bodiless or silent. The call returns at once and
 * goes on through the event loop, so each test spins the loop with testsupport::waitFor. In order,
 * the tests expect an optional blank page, then waiting while busy and then waiting for a body,
 * then three borderless body styles, then the last-steps callback exactly once. With a time limit,
 * the callback still runs but sets no style; a view destroyed before then gets no callback.
 */
#include "TestSupport.h"
#include "data/PrepareWebView.h"
#include "support/FakeWebView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <memory>

// The web-view preparation against the recording fake: order of its steps,
// the time limit, and a view that dies on the way.
namespace {

using Styles = QList<QPair<QString, QString>>;

// The three style pairs in the order the preparation must set them; QList comparison makes the
// order part of the check.
const Styles kBorderless = {{QStringLiteral("borderStyle"), QStringLiteral("none")},
                            {QStringLiteral("margin"), QStringLiteral("0px")},
                            {QStringLiteral("overflow"), QStringLiteral("hidden")}};

TEST(PrepareWebView, BlankPageThenBorderlessBodyThenLastStepsOnce)
{
    testsupport::FakeWebView view;
    int lastSteps = 0;
    Styles stylesAtLastStep;
    // The second argument true asks for the blank page to be loaded first.
    data::PrepareWebView(view, true, [&] {
        ++lastSteps;
        stylesAtLastStep = view.bodyStyles;
    });
    // It returns at once and goes on through the event loop.
    EXPECT_EQ(lastSteps, 0);
    ASSERT_EQ(view.navigations.size(), 1);
    EXPECT_EQ(view.navigations.first(), QUrl(QStringLiteral("about:blank")));

    ASSERT_TRUE(testsupport::waitFor([&] { return lastSteps > 0; }));
    EXPECT_EQ(stylesAtLastStep, kBorderless);
    // A predicate that is never true just spins the event loop for 100 ms, giving a second run of
    // the last steps the chance to show up.
    testsupport::waitFor([] { return false; }, 100);
    EXPECT_EQ(lastSteps, 1);
    EXPECT_EQ(view.bodyStyles, kBorderless);
}

TEST(PrepareWebView, WindowThatOpenedItsOwnPageGetsNoBlankPage)
{
    testsupport::FakeWebView view;
    bool done = false;
    data::PrepareWebView(view, false, [&] { done = true; });
    ASSERT_TRUE(testsupport::waitFor([&] { return done; }));
    EXPECT_TRUE(view.navigations.isEmpty());
    EXPECT_EQ(view.bodyStyles, kBorderless);
}

TEST(PrepareWebView, WaitsWhileBusyThenForTheBody)
{
    testsupport::FakeWebView view;
    // The fake is made busy and bodiless before the call, so the preparation starts in a waiting
    // state.
    view.busy_ = true;
    view.hasBody = false;
    bool done = false;
    data::PrepareWebView(view, true, [&] { done = true; });
    testsupport::waitFor([] { return false; }, 100);
    EXPECT_FALSE(done);
    EXPECT_EQ(view.bodyQueries, 0); // no body is asked for while busy
    view.busy_ = false;
    testsupport::waitFor([] { return false; }, 100);
    EXPECT_FALSE(done);
    EXPECT_GT(view.bodyQueries, 0);
    view.hasBody = true;
    ASSERT_TRUE(testsupport::waitFor([&] { return done; }));
    EXPECT_EQ(view.bodyStyles, kBorderless);
}

// A view that never gets ready: the wait gives up after the time limit,
// sets no body style and still runs the last steps, once.
struct StuckCase {
    const char *name;
    bool busy;
    bool hasBody;
    bool answers;
};

class PrepareWebViewStuck : public ::testing::TestWithParam<StuckCase>
{};

TEST_P(PrepareWebViewStuck, GivesUpAfterTheTimeLimit)
{
    testsupport::FakeWebView view;
    view.busy_ = GetParam().busy;
    view.hasBody = GetParam().hasBody;
    view.answersQueries = GetParam().answers;
    int lastSteps = 0;
    QElapsedTimer clock;
    clock.start();
    // The fourth argument is the time limit in milliseconds; the 3000 ms bound on the wait leaves
    // ample slack beyond the 200 ms limit.
    data::PrepareWebView(view, true, [&] { ++lastSteps; }, 200);
    ASSERT_TRUE(testsupport::waitFor([&] { return lastSteps > 0; }, 3000));
    EXPECT_GE(clock.elapsed(), 150); // not before the limit (coarse timers may be 5 % early)
    testsupport::waitFor([] { return false; }, 100);
    EXPECT_EQ(lastSteps, 1);
    // Giving up sets no style at all, not a partial set.
    EXPECT_TRUE(view.bodyStyles.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(, PrepareWebViewStuck,
                         ::testing::Values(StuckCase{"AlwaysBusy", true, true, true},
                                           StuckCase{"NoBodyEver", false, false, true},
                                           StuckCase{"QueryNeverAnswered", false, true, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PrepareWebView, ViewDestroyedOnTheWayRunsNoLastStep)
{
    // The number of event loop turns before the view is destroyed: none before the first step,
    // one, and several while the preparation is still waiting for a body.
    for (const int passes : {0, 1, 5}) {
        SCOPED_TRACE(passes);
        auto view = std::make_unique<testsupport::FakeWebView>();
        view->hasBody = false;
        bool lastStepRan = false;
        data::PrepareWebView(*view, true, [&] { lastStepRan = true; }, 100);
        for (int i = 0; i < passes; ++i)
            QCoreApplication::processEvents();
        view.reset();
        testsupport::waitFor([] { return false; }, 200);
        EXPECT_FALSE(lastStepRan);
    }
}

// The view is destroyed inside the last steps themselves; the callback must still run only once,
// and the preparation must not come back to the view after it returns.
TEST(PrepareWebView, LastStepThatDestroysTheViewIsSafe)
{
    auto view = std::make_unique<testsupport::FakeWebView>();
    int lastSteps = 0;
    data::PrepareWebView(*view, true, [&] {
        ++lastSteps;
        view.reset();
    });
    ASSERT_TRUE(testsupport::waitFor([&] { return lastSteps > 0; }));
    testsupport::waitFor([] { return false; }, 100);
    EXPECT_EQ(lastSteps, 1);
}

} // namespace
