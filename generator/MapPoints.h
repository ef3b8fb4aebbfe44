#pragma once

#include <QList>
#include <QPolygonF>
#include <QString>

// The points drawn on a body map as labelled dots, in pixels of the map.
struct MapPoint {
    double x = 0;
    double y = 0;
    QString label;
    bool onCourse = true; // the point's first place; second and third places are off the course line
};

// The points of body-map resource `resource` (101 … 1404): every place that
// a row of the meridian's point tables puts a marker on, named by the
// point; places within a few pixels of one another are one dot. Empty for
// a map whose meridian has no rows.
QList<MapPoint> mapPoints(int resource);

// The course through the points' first places in point order, broken where
// two neighbours lie far apart (another part of the body).
QList<QPolygonF> mapCourse(int resource);

// The body drawn around the points: limbs of this width along runs of
// places (every marker the rows place lies on one), broken where
// neighbours lie far apart; a run of one place is a round patch.
inline constexpr double kMapLimbWidth = 64;
QList<QPolygonF> mapLimbs(int resource);
