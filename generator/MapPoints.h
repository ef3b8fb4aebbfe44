#pragma once

#include <QList>
#include <QString>

// The points drawn on a body map as labelled dots, in pixels of the map.
struct MapPoint {
    double x = 0;
    double y = 0;
    QString label;
};

// The points of body-map resource `resource` (101 … 1404). Filled from the
// selection rows as their tables arrive; empty until then.
QList<MapPoint> mapPoints(int resource);
