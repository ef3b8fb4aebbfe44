#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <span>

namespace plat {
class WebView;
}

// Which point has a page of its own and which shows the placeholder page.
// A page table is rows tested in order; the first row that holds the
// meridian and the point says which pages open, in order.
namespace data {

inline constexpr const char *kPageFolder = "c:/torvela_demo/html/";
inline constexpr int kAnyPoint = -32768; // a row's first point: every point number

enum class Page : char { None, Own, Placeholder };

struct PageRow {
    int firstMeridian, lastMeridian;
    int firstPoint, lastPoint; // firstPoint kAnyPoint: any point
    Page first, second = Page::None;
};
using PageTable = std::span<const PageRow>;

// The main program's table, brenmoor's back chart's and the main window's
// point-page window's.
extern const PageTable kMainPages;
extern const PageTable kBackChartPages;
extern const PageTable kPageWindowPages;

// The page files that (meridian, point) opens, in the order they open.
QStringList pagesFor(PageTable table, int meridian, int point);

// A page of the page folder as a file address: "01_0.html" -> .../html/01_0.html.
QUrl pageUrl(const QString &fileName);

// Opens the page of (meridian, point) of the main table in the view, when
// the table gives one; otherwise the view keeps its page. Returns at once.
void SHUJI_SARCE(int meridian, int point, plat::WebView &view);

// The same over any table; the view is asked for only when a page opens.
void SHUJI_SARCE(PageTable table, int meridian, int point, const std::function<plat::WebView &()> &view);

} // namespace data
