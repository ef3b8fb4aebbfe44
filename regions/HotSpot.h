#pragma once

#include "main/SelectPoint.h"

#include <span>

// The click areas of the region windows and of the region picker: one row
// a line, read by one hit test and one row procedure.
namespace regions {

// A rectangle on its window, in twips.
struct Area {
    double left = 0, top = 0, width = 0, height = 0;
    // Right and bottom edges belong to the next area.
    constexpr bool holds(double x, double y) const
    {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};

enum class AreaKind {
    Point, // selects its point on the main window (SelectPoint)
    Link,  // shows another window, closes its own, then reloads the page
    Page,  // reloads the page of the current point; the window stays
    Inert, // takes the click and does nothing
};

struct HotSpot {
    const char *name; // "Image7"
    Area area;
    AreaKind kind = AreaKind::Point;
    SelectionRow row;           // point areas
    const char *target = "";    // link areas: the window shown ("" none)
    bool storesPicType = false; // link areas: pic_type 2 first
    const char *tooltip = "";
};

// A marker cell of a row line: {left, top}, or {} where the row places none.
struct Mark {
    double left = 0, top = 0;
    bool set = false;
    constexpr Mark() = default;
    constexpr Mark(double l, double t) : left(l), top(t), set(true) {}
    constexpr MarkerCell cell() const { return set ? MarkerCell::at(left, top) : MarkerCell::leave(); }
};

// What a row does beyond the usual sequence.
struct Departure {
    unsigned skip = 0; // SkipStep bits
    AddedStep added = AddedStep::None;
    int reader = 0;             // another meridian's point file
    const char *map = "";       // own map where the derived one does not fit
    const char *secondMap = ""; // used while pic_type is 1 (rows that keep pic_type)
};

// A point area: meridian, point, scroll_top and up to three markers.
constexpr HotSpot spot(const char *name, Area area, int meridian, int point, double scrollTop, Mark m1, Mark m2 = {},
                       Mark m3 = {}, Departure d = {})
{
    HotSpot h{name, area};
    h.row.meridian = meridian;
    h.row.point = point;
    h.row.location.scroll_top = scrollTop;
    h.row.location.marker[0] = m1.cell();
    h.row.location.marker[1] = m2.cell();
    h.row.location.marker[2] = m3.cell();
    h.row.enlargedMap = d.map;
    h.row.whoMap = d.secondMap;
    h.row.reader = d.reader;
    h.row.skip = d.skip;
    h.row.added = d.added;
    return h;
}

// A link area to `target` ("" closes the window and reloads the page only).
constexpr HotSpot link(const char *name, Area area, const char *target, bool storesPicType = false)
{
    HotSpot h{name, area, AreaKind::Link};
    h.target = target;
    h.storesPicType = storesPicType;
    return h;
}

// An area that reloads the current point's page, with an optional tooltip.
constexpr HotSpot pageArea(const char *name, Area area, const char *tooltip = "")
{
    HotSpot h{name, area, AreaKind::Page};
    h.tooltip = tooltip;
    return h;
}

constexpr HotSpot inert(const char *name, Area area)
{
    return HotSpot{name, area, AreaKind::Inert};
}

// A run of the stacking list, top first: `prefix` numbered from `first`
// down (or up) to `last`, both included ({"Label", 2, 2} is Label2).
struct StackRun {
    const char *prefix;
    int first;
    int last;
};

} // namespace regions
