#pragma once

#include <QString>
#include <span>

// The items of the crossing-point window's fourteen lists: one row an item,
// naming the point it shows by its owner meridian and record number.
namespace windows {

struct CrossingRow {
    const char *list; // Combo30 (lung) … Combo17 (conception vessel)
    int position;     // place in its list, from 1
    const char *text; // the item as the list offers it
    int owner;        // meridian_no of the point's meridian
    int record;       // the point's record in the owner's point file
};

std::span<const CrossingRow> crossingRows();

// The list that names the crossing points of a meridian (1-14).
QString crossingList(int meridian);

// The row of a list whose text equals `text` exactly; nullptr when none.
const CrossingRow *findCrossingRow(const QString &list, const QString &text);

} // namespace windows
