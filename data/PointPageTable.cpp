#include "data/PointPageTable.h"

#include "data/MeridianTable.h"
#include "platform/Paths.h"
#include "platform/WebView.h"

namespace data {
namespace {

constexpr int kAny = kAnyPoint;
constexpr Page O = Page::Own, P = Page::Placeholder, N = Page::None;

// clang-format off
// The main program: lung, gallbladder and conception vessel pages of
// their own, six single points, the placeholder for the rest of 2-13.
constexpr PageRow kMainRows[] = {
 {1, 1, 1, 11, O},   {1, 1, kAny, 0, N},
 {11, 11, 1, 44, O}, {11, 11, kAny, 0, N},
 {14, 14, 1, 24, O}, {14, 14, kAny, 0, N},
 {2, 2, 1, 1, O}, {2, 2, 4, 4, O}, {4, 4, 1, 1, O}, {5, 5, 7, 7, O}, {6, 6, 1, 1, O}, {6, 6, 3, 3, O},
 {2, 13, kAny, 0, P},
};

// The back chart: no single pages but four bladder points, which open the
// placeholder first and then their own page.
constexpr PageRow kBackChartRows[] = {
 {1, 1, 1, 11, O},   {1, 1, kAny, 0, N},
 {2, 6, kAny, 0, P},
 {7, 7, 13, 13, P, O}, {7, 7, 15, 15, P, O}, {7, 7, 18, 18, P, O}, {7, 7, 23, 23, P, O},
 {7, 7, kAny, 0, P},
 {8, 10, kAny, 0, P},
 {11, 11, 1, 44, O}, {11, 11, kAny, 0, N},
 {12, 13, kAny, 0, P},
 {14, 14, 1, 24, O}, {14, 14, kAny, 0, N},
};

// The main window's point-page window: the main rows, except that the six
// single points open the placeholder first and then their own page.
constexpr PageRow kPageWindowRows[] = {
 {1, 1, 1, 11, O},   {1, 1, kAny, 0, N},
 {11, 11, 1, 44, O}, {11, 11, kAny, 0, N},
 {14, 14, 1, 24, O}, {14, 14, kAny, 0, N},
 {2, 2, 1, 1, P, O}, {2, 2, 4, 4, P, O}, {4, 4, 1, 1, P, O}, {5, 5, 7, 7, P, O}, {6, 6, 1, 1, P, O}, {6, 6, 3, 3, P, O},
 {2, 13, kAny, 0, P},
};
// clang-format on

constexpr const char *kPlaceholderPage = "00_demo.html";

bool holds(const PageRow &row, int meridian, int point)
{
    if (meridian < row.firstMeridian || meridian > row.lastMeridian)
        return false;
    return row.firstPoint == kAny || (point >= row.firstPoint && point <= row.lastPoint);
}

} // namespace

const PageTable kMainPages = kMainRows;
const PageTable kBackChartPages = kBackChartRows;
const PageTable kPageWindowPages = kPageWindowRows;

QStringList pagesFor(PageTable table, int meridian, int point)
{
    QStringList pages;
    for (const PageRow &row : table) {
        if (!holds(row, meridian, point))
            continue;
        for (const Page page : {row.first, row.second}) {
            if (page == Page::Own)
                pages << pageName(meridian, point);
            else if (page == Page::Placeholder)
                pages << QString::fromUtf8(kPlaceholderPage);
        }
        break;
    }
    return pages;
}

QUrl pageUrl(const QString &fileName) { return plat::paths::driveUrl(QString::fromUtf8(kPageFolder) + fileName); }

void SHUJI_SARCE(int meridian, int point, plat::WebView &view)
{
    SHUJI_SARCE(kMainPages, meridian, point, [&view]() -> plat::WebView & { return view; });
}

void SHUJI_SARCE(PageTable table, int meridian, int point, const std::function<plat::WebView &()> &view)
{
    const QStringList pages = pagesFor(table, meridian, point);
    if (pages.isEmpty())
        return;
    plat::WebView &target = view();
    for (const QString &page : pages)
        target.navigate(pageUrl(page));
}

} // namespace data
