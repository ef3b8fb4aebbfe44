#include "data/PointPageTable.h"

#include "data/MeridianTable.h"
#include "platform/Paths.h"
#include "platform/WebView.h"

namespace data {
namespace {

// Meridians whose every point has its own page, with the last such point.
struct FullRow {
    int meridian;
    int lastPoint;
};
constexpr FullRow kFullRows[] = {{1, 11}, {11, 44}, {14, 24}};

// Single points of other meridians that have their own page.
struct SingleRow {
    int meridian;
    int point;
};
constexpr SingleRow kSingleRows[] = {{2, 1}, {2, 4}, {4, 1}, {5, 7}, {6, 1}, {6, 3}};

constexpr const char *kPlaceholderPage = "00_demo.html";

} // namespace

std::optional<QString> pageFor(int meridian, int point)
{
    for (const FullRow &row : kFullRows) {
        if (row.meridian == meridian) {
            if (point >= 1 && point <= row.lastPoint)
                return pageName(meridian, point);
            return std::nullopt;
        }
    }
    for (const SingleRow &row : kSingleRows) {
        if (row.meridian == meridian && row.point == point)
            return pageName(meridian, point);
    }
    if (meridian >= 2 && meridian <= 13)
        return QString::fromUtf8(kPlaceholderPage);
    return std::nullopt;
}

QUrl pageUrl(const QString &fileName) { return plat::paths::driveUrl(QString::fromUtf8(kPageFolder) + fileName); }

void SHUJI_SARCE(int meridian, int point, plat::WebView &view)
{
    if (const auto page = pageFor(meridian, point))
        view.navigate(pageUrl(*page));
}

} // namespace data
