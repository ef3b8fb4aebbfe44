#include "generator/MapPoints.h"

#include "data/MeridianTable.h"
#include "points/PointRows.h"

#include <QLineF>
#include <algorithm>

namespace {

// A marker is a 9-pixel circle placed by its top-left corner.
constexpr double kMarkerRadius = 4.5;
// Places closer than this are drawn as one dot.
constexpr double kSamePlace = 4;
// Neighbouring places farther apart than this lie on another part of the body.
constexpr double kBreak = 150;

constexpr points::TableUse kUses[] = {points::TableUse::List, points::TableUse::Next, points::TableUse::Previous};

// The meridian whose enlarged or WHO map the resource is; 0 for any other.
int meridianOfPointMap(int resource)
{
    const int view = resource % 100;
    if (view != int(data::BodyMapView::Enlarged) && view != int(data::BodyMapView::Who))
        return 0;
    for (int m = 1; m <= data::kMeridianCount; ++m) {
        if (data::meridian(m)->resourceBase == resource / 100)
            return m;
    }
    return 0;
}

QPointF centre(const MarkerCell &cell)
{
    return {cell.left + kMarkerRadius, cell.top + kMarkerRadius};
}

// The places of marker `k` (0: Shape1) in one table, in point order, cut
// into runs where neighbours lie far apart.
QList<QPolygonF> runs(const points::PointTable &table, int k)
{
    QList<QPolygonF> out;
    for (const points::MarkerRow &row : table.markers) {
        if (row.marker[k].state != MarkerCell::Place)
            continue;
        const QPointF at = centre(row.marker[k]);
        if (out.isEmpty() || QLineF(out.last().last(), at).length() > kBreak)
            out.append(QPolygonF());
        out.last() << at;
    }
    return out;
}

QString pointName(const points::PointTable *list, int point)
{
    for (const points::ListItem &item : list->items) {
        if (item.point == point)
            return QString::fromUtf8(item.name);
    }
    return {};
}

} // namespace

QList<MapPoint> mapPoints(int resource)
{
    QList<MapPoint> points;
    const int meridian = meridianOfPointMap(resource);
    const points::PointTable *list = points::pointTable(points::TableUse::List, meridian);
    if (!list)
        return points;
    // First places before the others, so a shared place stays on the course.
    for (int k = 0; k < 3; ++k) {
        for (points::TableUse use : kUses) {
            for (const points::MarkerRow &row : points::pointTable(use, meridian)->markers) {
                const MarkerCell &cell = row.marker[k];
                if (cell.state != MarkerCell::Place)
                    continue;
                const QPointF at = centre(cell);
                const bool known = std::any_of(points.begin(), points.end(), [&](const MapPoint &p) {
                    return QLineF(QPointF(p.x, p.y), at).length() < kSamePlace;
                });
                if (!known)
                    points.append({at.x(), at.y(), pointName(list, row.point), k == 0});
            }
        }
    }
    return points;
}

QList<QPolygonF> mapCourse(int resource)
{
    const points::PointTable *list = points::pointTable(points::TableUse::List, meridianOfPointMap(resource));
    return list ? runs(*list, 0) : QList<QPolygonF>();
}

QList<QPolygonF> mapLimbs(int resource)
{
    QList<QPolygonF> limbs;
    const int meridian = meridianOfPointMap(resource);
    if (!points::pointTable(points::TableUse::List, meridian))
        return limbs;
    for (points::TableUse use : kUses) {
        for (int k = 0; k < 3; ++k)
            limbs += runs(*points::pointTable(use, meridian), k);
    }
    return limbs;
}
