#pragma once

#include <QString>

// How a row selects a point on the main window. Kana rows, candidate
// pictures and hot spots run the whole sequence; the main window's own
// point lists and steps run a shorter form. Rows are data; this is the
// one procedure that performs them.

// One marker cell of a row: place it, hide it, or leave it as it is.
struct MarkerCell {
    enum State { Leave, Place, Hide };
    State state = Leave;
    double left = 0; // pixels of the map; halves occur (511.5)
    double top = 0;

    static constexpr MarkerCell at(double l, double t) { return {Place, l, t}; }
    static constexpr MarkerCell hide() { return {Hide, 0, 0}; }
    static constexpr MarkerCell leave() { return {Leave, 0, 0}; }
};

// Where a point sits on the big map: the map's Top and up to three markers
// (Shape1, Shape3, Shape4).
struct PointLocation {
    double scroll_top = 0; // twips
    MarkerCell marker[3];
};

// Which placeholder a row of a meridian without maps shows.
enum class PlaceholderKind { File, Resource }; // "\pic\999.bmp" or resource 999

// Steps of the hot-spot sequence, numbered as they run: 1 pic_type, 2 record,
// 3 point_no, 4 Combo1 text, 5 point picture and strip, 6 map, 7 map Top,
// 8 markers, 9 meridian_no, 10 close the selecting window, 11 page.
// A hot-spot row may leave some of them out.
enum SkipStep : unsigned {
    SkipPicType = 1u << 1,
    SkipRecord = 1u << 2,
    SkipScrollTop = 1u << 7,
    SkipMeridian = 1u << 9,
    SkipClose = 1u << 10,
};

// A step a hot-spot row adds, named by where it runs.
enum class AddedStep {
    None,
    ShowMeridianListAfterName, // after step 4: Combo1 shown, then Combo16 hidden
};

struct SelectionRow {
    int meridian = 0;
    int point = 0;
    PointLocation location;
    // Map pictures as "#n" (resource) or a file name; empty: derived from the
    // meridian by the map-source table. Hot spots show the enlarged-style map
    // whatever pic_type is, and `whoMap` only when a row gives one (its second
    // map, used while pic_type is 1).
    const char *enlargedMap = "";
    const char *whoMap = "";
    int reader = 0;    // meridian whose point file is read; 0 its own
    unsigned skip = 0; // SkipStep bits (hot spots only)
    AddedStep added = AddedStep::None;
};

enum class SelectVariant {
    HotSpot,   // all steps; pic_type 2 first; closes the region window
    KanaRow,   // record … meridian_no and the page; the search window stays
    Candidate, // as KanaRow but no page
    PointList, // record, point_no, pictures, Top, markers only
    Step,      // as PointList; the step procedures decide list text and meridian
};

// The map picture a row shows for the current pic_type ("#103", "\pic\肺経KK.bmp").
QString mapSourceFor(const SelectionRow &row, int picType, PlaceholderKind placeholder);
// The map a hot-spot row shows: its second map while pic_type is 1, else its
// enlarged-style map.
QString hotSpotMapFor(const SelectionRow &row, int picType, PlaceholderKind placeholder);

// Performs the row on the main window. `placeholder` says which placeholder
// the calling window uses; `selectingForm` is closed for hot spots.
void SelectPoint(const SelectionRow &row, SelectVariant variant, PlaceholderKind placeholder = PlaceholderKind::File,
                 const QString &selectingForm = QString());
