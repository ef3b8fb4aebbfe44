#include "generator/PointText.h"

#include "data/MeridianTable.h"
#include "points/PointSteps.h"
#include "search/ReadingRow.h"

namespace {

// The reading of the kana search that finds the point alone (its direct
// row), else the first shared reading that offers it.
QString readingOf(int meridian, int point)
{
    const char *shared = nullptr;
    for (const search::ReadingRow &row : search::readingRows()) {
        for (int i = 0; i < row.count; ++i) {
            if (row.points[i].meridian != meridian || row.points[i].point != point)
                continue;
            if (row.isDirect())
                return QString::fromUtf8(row.reading);
            if (!shared)
                shared = row.reading;
        }
    }
    return shared ? QString::fromUtf8(shared) : QString();
}

} // namespace

PointText pointText(int meridian, int point)
{
    const QStringList names = pointListItems(meridian);
    QString name;
    if (point >= 1 && point <= names.size())
        name = names.at(point - 1).trimmed();
    if (name.isEmpty()) {
        const data::Meridian *m = data::meridian(meridian);
        name = QStringLiteral("%1 %2").arg(QString::fromUtf8(m ? m->stripPrefix : "")).arg(point);
    }
    return {name, readingOf(meridian, point)};
}
