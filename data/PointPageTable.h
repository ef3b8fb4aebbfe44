#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace plat {
class WebView;
}

// Which point has a page of its own and which shows the placeholder page.
namespace data {

inline constexpr const char *kPageFolder = "c:/torvela_demo/html/";

// The page file of (meridian, point), or nothing when no page is opened.
std::optional<QString> pageFor(int meridian, int point);

// A page of the page folder as a file address: "01_0.html" -> .../html/01_0.html.
QUrl pageUrl(const QString &fileName);

// Opens the page of (meridian, point) in the view, when the table gives
// one; otherwise the view keeps its page. Returns at once.
void SHUJI_SARCE(int meridian, int point, plat::WebView &view);

} // namespace data
