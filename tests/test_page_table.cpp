/*
 * Checks that SHUJI_SARCE sends a FakeWebView to the drive URL of the page that pageFor names for
 * a meridian and point. When pageFor names nothing, the view must keep the page it already had.
 * The cases cover a point's own page, the shared 00_demo.html placeholder, and points or meridians
 * past either end. A sweep over a wider range counts the distinct pages, and a last test shows
 * that a later request replaces an earlier one.
 */
#include "data/PointPageTable.h"
#include "platform/Paths.h"
#include "support/FakeWebView.h"
#include "support/Pages.h"

#include <QSet>
#include <gtest/gtest.h>

// Which page a (meridian, point) opens, and that "nothing" leaves the view alone.
namespace {

struct PageCase {
    const char *name;
    int meridian;
    int point;
    const char *page; // nullptr: nothing is opened
};

class PageChooser : public ::testing::TestWithParam<PageCase>
{};

TEST_P(PageChooser, OpensThePageOfTheTable)
{
    const PageCase &c = GetParam();
    const auto page = testsupport::pageFor(c.meridian, c.point);
    testsupport::FakeWebView view;
    const QUrl before(QStringLiteral("file:///kept.html"));
    view.navigate(before);
    // The view has already navigated once to before, so two navigations mean exactly one new
    // request and one navigation means none.
    data::SHUJI_SARCE(c.meridian, c.point, view);
    if (c.page) {
        ASSERT_TRUE(page.has_value());
        EXPECT_EQ(*page, QString::fromUtf8(c.page));
        // The page name from pageFor is joined to the c:/torvela_demo/html/ folder and mapped
        // through driveUrl, so both tables must agree.
        EXPECT_EQ(view.requestedUrl(),
                  plat::paths::driveUrl(QStringLiteral("c:/torvela_demo/html/") + QString::fromUtf8(c.page)));
        EXPECT_EQ(view.navigations.size(), 2);
    } else {
        EXPECT_FALSE(page.has_value());
        EXPECT_EQ(view.requestedUrl(), before);
        EXPECT_EQ(view.navigations.size(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , PageChooser,
    ::testing::Values(PageCase{"LargeIntestine4OwnPage", 2, 4, "02_04.html"},
                      PageCase{"LargeIntestine2Placeholder", 2, 2, "00_demo.html"},
                      PageCase{"SmallIntestine3OwnPage", 6, 3, "06_03.html"},
                      PageCase{"Heart7OwnPage", 5, 7, "05_07.html"},
                      PageCase{"Governor1Placeholder", 13, 1, "00_demo.html"},
                      PageCase{"Conception24OwnPage", 14, 24, "14_24.html"},
                      PageCase{"Gallbladder44OwnPage", 11, 44, "11_44.html"},
                      PageCase{"Lung1OwnPage", 1, 1, "01_01.html"},
                      PageCase{"Liver0Placeholder", 12, 0, "00_demo.html"},
                      PageCase{"LungPoint0Nothing", 1, 0, nullptr},
                      PageCase{"LungPoint12Nothing", 1, 12, nullptr},
                      PageCase{"Gallbladder45Nothing", 11, 45, nullptr},
                      PageCase{"Conception25Nothing", 14, 25, nullptr},
                      PageCase{"NoMeridianNothing", 0, 5, nullptr},
                      PageCase{"Meridian15Nothing", 15, 1, nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PageTable, NamesEightySixDistinctPages)
{
    QSet<QString> pages;
    // The ranges run past every valid meridian and point on both sides, so every page that any
    // input can reach is counted; the set keeps the shared placeholder only once.
    for (int m = -1; m <= 16; ++m) {
        for (int p = -2; p <= 80; ++p) {
            if (const auto page = testsupport::pageFor(m, p))
                pages.insert(*page);
        }
    }
    EXPECT_EQ(pages.size(), 86);
    EXPECT_TRUE(pages.contains(QStringLiteral("00_demo.html")));
}

TEST(PageTable, LastRequestWins)
{
    testsupport::FakeWebView view;
    data::SHUJI_SARCE(1, 3, view);
    // The second request replaces the first page rather than being ignored.
    data::SHUJI_SARCE(11, 41, view);
    EXPECT_EQ(view.requestedUrl().fileName(), QStringLiteral("11_41.html"));
}

} // namespace
