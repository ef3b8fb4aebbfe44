/*
 * Resolves a meridian and a use to their row table and answers the rendering's lookups over that
 * table. labelFor, scrollFor and itemPoint walk every entry and keep the last one that matches, so
 * a later entry overrides an earlier one for the same point or text. markersFor instead stops at
 * the first matching row. A point or text that matches nothing gives nullopt or null, and the
 * caller then leaves that part of the screen as it is.
 */
#include "points/PointRows.h"

#include "data/MeridianTable.h"

namespace points {

// Rows follow meridian numbers 1 to 14 and columns follow TableUse. The spleen, heart and
// small-intestine rows name one table in all three columns.
const PointTable *pointTable(TableUse use, int meridian)
{
    using namespace rows;
    // clang-format off
    static const PointTable *const kTables[data::kMeridianCount][3] = {
        {&kLungList, &kLungNext, &kLungPrevious},
        {&kLargeIntestineList, &kLargeIntestineNext, &kLargeIntestinePrevious},
        {&kStomachList, &kStomachNext, &kStomachPrevious},
        {&kSpleen, &kSpleen, &kSpleen},
        {&kHeart, &kHeart, &kHeart},
        {&kSmallIntestine, &kSmallIntestine, &kSmallIntestine},
        {&kBladderList, &kBladderNext, &kBladderPrevious},
        {&kKidneyList, &kKidneyNext, &kKidneyPrevious},
        {&kPericardiumList, &kPericardiumNext, &kPericardiumPrevious},
        {&kTripleEnergizerList, &kTripleEnergizerNext, &kTripleEnergizerPrevious},
        {&kGallbladderList, &kGallbladderNext, &kGallbladderPrevious},
        {&kLiverList, &kLiverNext, &kLiverPrevious},
        {&kGovernorList, &kGovernorNext, &kGovernorPrevious},
        {&kConceptionList, &kConceptionNext, &kConceptionPrevious},
    };
    // clang-format on
    if (meridian < 1 || meridian > data::kMeridianCount)
        return nullptr;
    // The meridian number is 1-based, and int(use) gives column 0, 1 or 2. For example, Previous
    // on meridian 4 reads kTables[3][2], which is &kSpleen.
    return kTables[meridian - 1][int(use)];
}

std::optional<QString> labelFor(const PointTable &table, int pointNo)
{
    std::optional<QString> strip;
    for (const LabelRule &rule : table.labels) {
        // A null strip is built from the table's own meridian and the point number. With
        // kSpleenLabels {1, 21, nullptr}, point 5 gives data::labelStrip(4, 5), and point 22 gives
        // nullopt.
        if (pointNo >= rule.first && pointNo <= rule.last)
            strip = rule.strip ? QString::fromUtf8(rule.strip) : data::labelStrip(table.meridian, pointNo);
    }
    return strip;
}

std::optional<double> scrollFor(const PointTable &table, int meridianNo, int pointNo)
{
    std::optional<double> top;
    for (const ScrollBand &band : table.bands) {
        // Meridian 0 in a band matches any meridianNo. A band {0, 10, 10, -8880} gives -8880 for
        // point 10 whichever meridian is current.
        if ((band.meridian == 0 || band.meridian == meridianNo) && pointNo >= band.first && pointNo <= band.last)
            top = band.top;
    }
    return top;
}

const MarkerRow *markersFor(const PointTable &table, int pointNo)
{
    for (const MarkerRow &row : table.markers) {
        // Only the first row with that point counts, so a later duplicate row is never used.
        if (row.point == pointNo)
            return &row;
    }
    return nullptr;
}

std::optional<int> itemPoint(const PointTable &table, const QString &text)
{
    std::optional<int> point;
    for (const ListItem &item : table.items) {
        // The comparison is exact, so a name that differs only in whitespace matches nothing. If
        // two items share a name, the later item's point wins.
        if (text == QString::fromUtf8(item.name))
            point = item.point;
    }
    return point;
}

} // namespace points
