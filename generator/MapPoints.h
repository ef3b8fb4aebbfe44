#pragma once

#include <QFont>
#include <QList>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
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

// A point map keeps this band at its foot for the title and the footer.
inline constexpr double kMapFootBand = 140;
// Radius of a drawn dot.
inline constexpr double kMapDotRadius = 5;

// The font of the names on a point map.
QFont mapLabelFont();

// One name on a point map: its box, and a leader line from the dot to the
// box where the name had to move away from its dot (null otherwise).
struct MapLabel {
    QRectF box;
    QString text;
    QPointF dot;
    QLineF leader;
};

// The names of map `resource` in a picture of `picture` size: one per
// point where its places lie close, one per place where they lie far
// apart; no name overlaps another, a dot or a leader line, and all stay
// inside the picture above its foot band.
QList<MapLabel> mapLabels(int resource, const QSizeF &picture);
