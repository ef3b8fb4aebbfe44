#include "generator/MapPoints.h"

QList<MapPoint> mapPoints(int)
{
    return {};
}
