#include "data/ImgProvider.h"
#include "generator/BodyFigure.h"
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

// The names on every point map: apart from one another and from every dot,
// inside the picture above its title, each dot's name near it, and a leader
// line to any name set away from its dot.
TEST(MapBody, NamesStayApartAndNearTheirDots)
{
    for (int resource : kPointMaps) {
        SCOPED_TRACE(resource);
        const QSize size = data::ImgProvider().GetImage(resource).size();
        const QList<MapLabel> labels = mapLabels(resource, size);
        const QList<MapPoint> dots = mapPoints(resource);
        const QRectF free(0, 0, size.width(), size.height() - kMapFootBand);
        for (int i = 0; i < labels.size(); ++i) {
            const MapLabel &a = labels[i];
            SCOPED_TRACE(a.text.toStdString());
            EXPECT_TRUE(free.contains(a.box));
            for (int j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(a.box.intersects(labels[j].box)) << labels[j].text.toStdString();
            for (const MapPoint &d : dots) {
                const QPointF nearest(std::clamp(d.x, a.box.left(), a.box.right()),
                                      std::clamp(d.y, a.box.top(), a.box.bottom()));
                EXPECT_GT(QLineF(nearest, QPointF(d.x, d.y)).length(), kMapDotRadius) << d.label.toStdString();
            }
            const QPointF nearest(std::clamp(a.dot.x(), a.box.left(), a.box.right()),
                                  std::clamp(a.dot.y(), a.box.top(), a.box.bottom()));
            if (QLineF(nearest, a.dot).length() > 20) {
                ASSERT_FALSE(a.leader.isNull());
                EXPECT_LT(QLineF(a.leader.p1(), a.dot).length(), kMapDotRadius + 2);
                EXPECT_EQ(a.leader.p2(), nearest);
            }
        }
        for (const MapPoint &d : dots) {
            EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const MapLabel &l) {
                return l.text == d.label && QLineF(l.dot, QPointF(d.x, d.y)).length() < 60;
            })) << d.label.toStdString();
        }
    }
}

// A point whose places lie close is named once; places far apart are named each.
TEST(MapBody, OneNamePerPointWherePlacesLieClose)
{
    struct Case {
        int resource;
        const char *name;
        int names;
    };
    const Case cases[] = {
        {103, "天府", 1}, {103, "侠白", 1}, {103, "孔最", 1}, {103, "列缺", 2}, {103, "少商", 2}, {1103, "瞳子りょう", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<MapLabel> labels = mapLabels(c.resource, data::ImgProvider().GetImage(c.resource).size());
        EXPECT_EQ(std::count_if(labels.begin(), labels.end(),
                                [&](const MapLabel &l) { return l.text == QString::fromUtf8(c.name); }),
                  c.names);
    }
}

// Every course runs inside the figure's outline, and the governor vessel's
// side course goes on over the crown down the face to the upper lip.
TEST(MapBody, CoursesRunInsideTheFigure)
{
    for (const figure::Course &c : figure::courses()) {
        SCOPED_TRACE(c.meridian);
        const QPainterPath body = figure::outline(c.view);
        for (int i = 1; i < c.points.size(); ++i) {
            const QLineF leg(c.points[i - 1], c.points[i]);
            for (double t = 0; t <= 1; t += 0.1) {
                const QPointF at = leg.pointAt(t);
                for (const QPointF &off : {QPointF(0, 0), QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
                    EXPECT_TRUE(body.contains(at + off)) << at.x() << ", " << at.y();
            }
        }
    }
    const auto governor = std::find_if(figure::courses().begin(), figure::courses().end(), [](const figure::Course &c) {
        return c.meridian == 13 && c.view == figure::View::Side;
    });
    ASSERT_NE(governor, figure::courses().end());
    // The face looks to the right: the course ends in front, below the nose.
    EXPECT_GT(governor->points.last().x(), 55);
    EXPECT_GT(governor->points.last().y(), 20);
    EXPECT_LT(governor->points.last().y(), 27);
    EXPECT_TRUE(std::any_of(governor->points.begin(), governor->points.end(),
                            [](const QPointF &p) { return p.y() < 7; }))
        << "over the crown";
}

} // namespace
