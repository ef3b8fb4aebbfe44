#include "data/ImgProvider.h"
#include "generator/MapPoints.h"
#include "points/PointRows.h"

#include <QLineF>
#include <gtest/gtest.h>

// The body maps drawn around the point tables' markers.
namespace {

constexpr int kPointMaps[] = {103, 104, 1103, 1104, 1303, 1304, 1403, 1404};

// Every marker any row of the meridian places, as its circle's centre.
QList<QPointF> placesOf(int meridian)
{
    QList<QPointF> places;
    for (auto use : {points::TableUse::List, points::TableUse::Next, points::TableUse::Previous}) {
        for (const points::MarkerRow &row : points::pointTable(use, meridian)->markers) {
            for (const MarkerCell &cell : row.marker) {
                if (cell.state == MarkerCell::Place)
                    places << QPointF(cell.left + 4.5, cell.top + 4.5);
            }
        }
    }
    return places;
}

// Every marker a row places sits on the drawn body: around its dot the map
// shows the body, not the white paper.
TEST(MapBody, EncloseEveryPlaceTheRowsGive)
{
    for (int resource : kPointMaps) {
        SCOPED_TRACE(resource);
        const QImage map = data::ImgProvider().GetImage(resource);
        ASSERT_FALSE(map.isNull());
        const QList<MapPoint> dots = mapPoints(resource);
        const QList<QPointF> places = placesOf(resource / 100);
        ASSERT_FALSE(places.isEmpty());
        for (const QPointF &at : places) {
            // Left, above and below the dot (its label runs to the right).
            for (const QPointF &near : {at + QPointF(-9, 0), at + QPointF(0, -9), at + QPointF(0, 9),
                                        at + QPointF(-20, -20), at + QPointF(-20, 20)})
                EXPECT_NE(map.pixel(near.toPoint()), qRgb(255, 255, 255)) << at.x() << ", " << at.y();
            EXPECT_TRUE(std::any_of(dots.begin(), dots.end(), [&](const MapPoint &d) {
                return QLineF(QPointF(d.x, d.y), at).length() < 4;
            })) << at.x() << ", " << at.y();
        }
    }
    // Meridians without maps of their own draw nothing.
    EXPECT_TRUE(mapPoints(703).isEmpty());
    EXPECT_TRUE(mapLimbs(1203).isEmpty());
}

TEST(MapBody, SecondPlacesAreNamedDotsOffTheCourse)
{
    const QList<MapPoint> dots = mapPoints(1103);
    const auto at = [&](double x, double y) {
        return std::find_if(dots.begin(), dots.end(),
                            [&](const MapPoint &d) { return QLineF(QPointF(d.x, d.y), QPointF(x, y)).length() < 4; });
    };
    const auto second = at(171.5, 127.5); // point 1's second marker (167, 123)
    ASSERT_NE(second, dots.end());
    EXPECT_EQ(second->label, QStringLiteral("瞳子りょう"));
    EXPECT_FALSE(second->onCourse);
    const auto first = at(469.5, 126.5);
    ASSERT_NE(first, dots.end());
    EXPECT_TRUE(first->onCourse);

    // On the drawn map the second place carries the same dot as the first.
    const QImage map = data::ImgProvider().GetImage(1103);
    ASSERT_EQ(map.size(), QSize(676, 1800));
    const QRgb dot = map.pixel(469, 126);
    EXPECT_EQ(map.pixel(171, 127), dot);
    EXPECT_NE(QColor(dot), QColor(250, 228, 206));
    EXPECT_EQ(map.pixel(171 + 20, 127 - 20), QColor(250, 228, 206).rgb()) << "the body around it";

    // No drawn place of the lung map is lost to merging: its three places of point 11 stay apart.
    const QList<MapPoint> lung = mapPoints(103);
    EXPECT_EQ(std::count_if(lung.begin(), lung.end(), [](const MapPoint &d) { return d.label == QStringLiteral("少商"); }),
              3);
}

TEST(MapBody, CourseBreaksBetweenPartsOfTheBody)
{
    // Governor points 1-28 run up the back, 29-35 over the head; 36 has no place.
    const QList<QPolygonF> governor = mapCourse(1303);
    ASSERT_EQ(governor.size(), 2);
    EXPECT_EQ(governor[0].size(), 28);
    EXPECT_EQ(governor[1].size(), 7);
    EXPECT_EQ(governor[0].first(), QPointF(516, 815.5));
    EXPECT_EQ(governor[1].first(), QPointF(138, 56.5));
    for (const QPolygonF &run : governor) {
        for (int i = 1; i < run.size(); ++i)
            EXPECT_LE(QLineF(run[i - 1], run[i]).length(), 150);
    }
}

} // namespace
