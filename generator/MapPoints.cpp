#include "generator/MapPoints.h"

#include "data/MeridianTable.h"
#include "generator/Painting.h"
#include "points/PointRows.h"

#include <QFontMetricsF>
#include <QLineF>
#include <algorithm>
#include <cmath>
#include <numbers>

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

namespace {

// Places of one point closer than this share one name.
constexpr double kOneName = 60;
// Space kept between a name and any dot or other name.
constexpr double kLabelGap = 2;
// A name farther than this from its dot gets a leader line.
constexpr double kLeaderFrom = 14;

// How far from its dot a name may go, nearest first.
constexpr double kDistances[] = {0, 4, 9, 15, 22, 30, 40, 52, 66, 82, 100, 120, 145, 175, 210, 250};
// Directions tried at each distance, in degrees (0 right, 90 down), preferred first.
constexpr double kAngles[] = {0, 180, -25, 25, -155, 155, -90, 90, -50, 50, -130, 130, -70, 70, -110, 110};

struct Named {
    QPointF dot;
    QString text;
    int crowd = 0;
};

// The names to place: a point's places within kOneName of one another share
// the name, written at the first of them (the first place comes first).
QList<Named> namesOf(const QList<MapPoint> &points)
{
    QList<Named> names;
    QList<QList<QPointF>> places;
    for (const MapPoint &p : points) {
        const QPointF at(p.x, p.y);
        int found = -1;
        for (int i = 0; i < names.size() && found < 0; ++i) {
            if (names[i].text == p.label && std::any_of(places[i].begin(), places[i].end(), [&](const QPointF &q) {
                    return QLineF(q, at).length() < kOneName;
                }))
                found = i;
        }
        if (found >= 0) {
            places[found] << at;
        } else {
            names.append({at, p.label});
            places.append({at});
        }
    }
    for (Named &n : names) {
        n.crowd = int(std::count_if(points.begin(), points.end(), [&](const MapPoint &p) {
            return QLineF(QPointF(p.x, p.y), n.dot).length() < 60;
        }));
    }
    return names;
}

double distance(const QPointF &point, const QRectF &box)
{
    const double dx = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
    const double dy = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
    return std::hypot(dx, dy);
}

QPointF nearestOn(const QRectF &box, const QPointF &point)
{
    return {std::clamp(point.x(), box.left(), box.right()), std::clamp(point.y(), box.top(), box.bottom())};
}

double distance(const QPointF &point, const QLineF &line)
{
    const QPointF d = line.p2() - line.p1();
    const double len2 = QPointF::dotProduct(d, d);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(point - line.p1(), d) / len2, 0.0, 1.0) : 0;
    return QLineF(point, line.p1() + t * d).length();
}

bool crosses(const QLineF &line, const QRectF &box)
{
    if (box.contains(line.p1()) || box.contains(line.p2()))
        return true;
    const QPointF c[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    for (int i = 0; i < 4; ++i) {
        if (line.intersects(QLineF(c[i], c[(i + 1) % 4]), nullptr) == QLineF::BoundedIntersection)
            return true;
    }
    return false;
}

} // namespace

QFont mapLabelFont()
{
    return paint::gothic(14);
}

QList<MapLabel> mapLabels(int resource, const QSizeF &picture)
{
    QList<MapLabel> labels;
    const QList<MapPoint> points = mapPoints(resource);
    if (points.isEmpty())
        return labels;
    QList<QLineF> course;
    for (const QPolygonF &run : mapCourse(resource)) {
        for (int i = 1; i < run.size(); ++i)
            course << QLineF(run[i - 1], run[i]);
    }
    const QRectF inside(2, 2, picture.width() - 4, picture.height() - kMapFootBand - 4);
    const QFontMetricsF metrics(mapLabelFont());

    // The most crowded names first, while there is still room near their dots.
    QList<Named> names = namesOf(points);
    std::stable_sort(names.begin(), names.end(), [](const Named &a, const Named &b) { return a.crowd > b.crowd; });

    for (const Named &name : names) {
        const QSizeF size(metrics.horizontalAdvance(name.text) + 2, metrics.height());
        const QRectF padded = QRectF(QPointF(), size).adjusted(-kLabelGap, -kLabelGap, kLabelGap, kLabelGap);
        MapLabel best;
        double bestCost = -1;
        for (int di = 0; di < int(std::size(kDistances)); ++di) {
            const double d = kDistances[di];
            if (bestCost >= 0 && d > bestCost)
                break; // nothing farther can cost less
            for (int ai = 0; ai < int(std::size(kAngles)); ++ai) {
                const double a = kAngles[ai] * std::numbers::pi / 180;
                const QPointF dir(std::cos(a), std::sin(a));
                const double extent = std::abs(dir.x()) * size.width() / 2 + std::abs(dir.y()) * size.height() / 2;
                const double reach = extent + kMapDotRadius + kLabelGap + 1 + d;
                QRectF box(QPointF(), size);
                box.moveCenter(name.dot + reach * dir);
                if (!inside.contains(box))
                    continue;
                const QRectF around = padded.translated(box.topLeft());
                if (std::any_of(points.begin(), points.end(), [&](const MapPoint &p) {
                        return distance(QPointF(p.x, p.y), around) <= kMapDotRadius;
                    }))
                    continue;
                QLineF leader;
                if (distance(name.dot, box) > kLeaderFrom) {
                    const QPointF end = nearestOn(box, name.dot);
                    QLineF line(name.dot, end);
                    leader = QLineF(line.pointAt((kMapDotRadius + 1) / line.length()), end);
                }
                const bool blocked = std::any_of(labels.begin(), labels.end(), [&](const MapLabel &l) {
                    if (l.box.adjusted(-kLabelGap, -kLabelGap, kLabelGap, kLabelGap).intersects(box))
                        return true;
                    if (!l.leader.isNull() && crosses(l.leader, around))
                        return true;
                    return !leader.isNull() && crosses(leader, l.box);
                });
                if (blocked)
                    continue;
                if (!leader.isNull() && std::any_of(points.begin(), points.end(), [&](const MapPoint &p) {
                        const QPointF at(p.x, p.y);
                        return at != name.dot && distance(at, leader) <= kMapDotRadius + 1;
                    }))
                    continue;
                // Nearer is better, then the preferred side; avoid covering the course.
                const bool overCourse = std::any_of(course.begin(), course.end(),
                                                    [&](const QLineF &l) { return crosses(l, box); });
                // Crossing leaders are hard to follow: only where nothing else is free nearby.
                const bool crossing = !leader.isNull() && std::any_of(labels.begin(), labels.end(), [&](const MapLabel &l) {
                    return !l.leader.isNull() && leader.intersects(l.leader, nullptr) == QLineF::BoundedIntersection;
                });
                const double cost = d + ai * 0.4 + (overCourse ? 12 : 0) + (crossing ? 40 : 0);
                if (bestCost < 0 || cost < bestCost) {
                    bestCost = cost;
                    best = {box, name.text, name.dot, leader};
                }
            }
        }
        if (bestCost < 0) { // no free place anywhere: beside the dot
            QRectF box(QPointF(), size);
            box.moveCenter(name.dot + QPointF(kMapDotRadius + 3 + size.width() / 2, 0));
            best = {box, name.text, name.dot, {}};
        }
        labels.append(best);
    }
    return labels;
}
