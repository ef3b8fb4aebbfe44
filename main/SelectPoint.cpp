/*
 * Carries out a selection row on the main window. It loads that window, reads the point's record,
 * sets the shared point and meridian numbers, loads the pictures, scrolls the big map and places
 * the markers, and then may close the selecting window and open the point's page. The map picture
 * comes from mapSourceFor or hotSpotMapFor, which fall back to a per-meridian table and then to a
 * placeholder.
 */
#include "main/SelectPoint.h"

#include "data/MeridianTable.h"
#include "main/Form1.h"
#include "main/ProgramState.h"
#include "platform/FormRegistry.h"

namespace {

// Map source of a row by meridian: the enlarged map, then the WHO map.
struct MapSourceRow {
    int meridian;
    const char *enlarged;
    const char *who;
};
// Only meridians 1, 11 and 14 have entries; every other meridian falls through to the placeholder.
constexpr MapSourceRow kMapSources[] = {
    {1, "#103", "\\pic\\肺経KK.bmp"},
    {11, "#1103", "\\pic\\胆経KK.bmp"},
    {14, "\\pic\\任脈拡大.bmp", "\\pic\\任脈KK.bmp"},
};

} // namespace

QString mapSourceFor(const SelectionRow &row, int picType, PlaceholderKind placeholder)
{
    if (picType != 1 && picType != 2)
        return {};
    const char *own = picType == 2 ? row.enlargedMap : row.whoMap;
    // A non-empty name in the row wins over the table. For example, meridian 11 with style 2 and
    // an empty enlargedMap gives "#1103".
    if (own && *own)
        return QString::fromUtf8(own);
    for (const MapSourceRow &source : kMapSources) {
        if (source.meridian == row.meridian)
            return QString::fromUtf8(picType == 2 ? source.enlarged : source.who);
    }
    return placeholder == PlaceholderKind::File ? QStringLiteral("\\pic\\999.bmp") : QStringLiteral("#999");
}

QString hotSpotMapFor(const SelectionRow &row, int picType, PlaceholderKind placeholder)
{
    // A hot spot shows its second map only while style 1 is active and the row gives one; every
    // other case takes the enlarged-style source.
    if (picType == 1 && row.whoMap && *row.whoMap)
        return QString::fromUtf8(row.whoMap);
    return mapSourceFor(row, 2, placeholder);
}

void SelectPoint(const SelectionRow &row, SelectVariant variant, PlaceholderKind placeholder,
                 const QString &selectingForm)
{
    const bool hotSpot = variant == SelectVariant::HotSpot;
    const bool whole = hotSpot || variant == SelectVariant::KanaRow || variant == SelectVariant::Candidate;
    // Skip bits count only for hot spots; the other variants run every step.
    const auto runs = [&](SkipStep step) { return !hotSpot || !(row.skip & step); };
    ProgramState &p = program();
    // Reaching the main window loads it first when it is closed.
    Form1 &f = plat::forms<Form1>();
    f.ensureLoaded();
    // This is set before the map is chosen below, so a hot spot's map lookup sees style 2 unless
    // the row skips this step.
    if (hotSpot && runs(SkipPicType))
        p.pic_type = 2;
    // Each step runs even when a picture before it is missing.
    if (runs(SkipRecord))
        f.findrecord(row.reader ? row.reader : row.meridian, row.point);
    p.point_no = row.point;
    // The list's Change handler runs inside this write; the writes after it
    // decide meridian_no and the map's Top.
    if (whole)
        f.combo(QStringLiteral("Combo1"))->setText(data::fullName(row.meridian));
    if (row.added == AddedStep::ShowMeridianListAfterName) {
        f.setVisible({QStringLiteral("Combo1")}, true);
        f.setVisible({QStringLiteral("Combo16")}, false);
    }
    f.loadPicture(QStringLiteral("Picture9"), data::pointPicture(row.meridian, row.point));
    f.loadPicture(QStringLiteral("Picture6"), data::labelStrip(row.meridian, row.point));
    if (whole) {
        f.loadPicture(QStringLiteral("Picture1"), hotSpot ? hotSpotMapFor(row, p.pic_type, placeholder)
                                                          : mapSourceFor(row, p.pic_type, placeholder));
    }
    if (runs(SkipScrollTop))
        f.setMapTop(row.location.scroll_top);
    static const char *const kMarkers[] = {"Shape1", "Shape3", "Shape4"};
    for (int i = 0; i < 3; ++i)
        f.setMarker(QString::fromUtf8(kMarkers[i]), row.location.marker[i]);
    // This is set only after Combo1's handler has run, so this value is the one that stays.
    if (whole && runs(SkipMeridian))
        p.meridian_no = row.meridian;
    if (hotSpot && runs(SkipClose) && !selectingForm.isEmpty()) {
        if (plat::Form *form = plat::FormRegistry::instance().byName(selectingForm))
            form->closeForm();
    }
    if (hotSpot || variant == SelectVariant::KanaRow)
        f.SHUJI_SARCE();
}
