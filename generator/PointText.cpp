#include "generator/PointText.h"

#include "data/MeridianTable.h"
#include "points/PointSteps.h"

PointText pointText(int meridian, int point)
{
    const QStringList names = pointListItems(meridian);
    if (point >= 1 && point <= names.size() && !names.at(point - 1).trimmed().isEmpty())
        return {names.at(point - 1).trimmed(), {}};
    const data::Meridian *m = data::meridian(meridian);
    return {QStringLiteral("%1 %2").arg(QString::fromUtf8(m ? m->stripPrefix : "")).arg(point), {}};
}
