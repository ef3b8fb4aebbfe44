#include "generator/MapPoints.h"

#include "data/MeridianTable.h"
#include "points/PointRows.h"

namespace {

// A marker is a 9-pixel circle placed by its top-left corner.
constexpr double kMarkerRadius = 4.5;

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

} // namespace

// The point lists' markers on the enlarged and WHO maps of their meridian.
QList<MapPoint> mapPoints(int resource)
{
    QList<MapPoint> points;
    const points::PointTable *table = points::pointTable(points::TableUse::List, meridianOfPointMap(resource));
    if (!table)
        return points;
    for (const points::ListItem &item : table->items) {
        const points::MarkerRow *row = points::markersFor(*table, item.point);
        for (int i = 0; row && i < 3; ++i) {
            const MarkerCell &cell = row->marker[i];
            if (cell.state == MarkerCell::Place)
                points.append({cell.left + kMarkerRadius, cell.top + kMarkerRadius, QString::fromUtf8(item.name), i == 0});
        }
    }
    return points;
}
