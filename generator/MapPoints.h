#pragma once

#include <QList>
#include <QString>

// The points drawn on a body map as labelled dots, in pixels of the map.
struct MapPoint {
    double x = 0;
    double y = 0;
    QString label;
    bool onCourse = true; // the point's first place; second and third places are off the course line
};

// The points of body-map resource `resource` (101 … 1404). Filled from the
// selection rows as their tables arrive; empty until then.
QList<MapPoint> mapPoints(int resource);
