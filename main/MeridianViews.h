#pragma once

#include "main/SelectPoint.h"

// How the main window shows point 1 of each meridian and vessel: the
// whole-flow map's position, and the point map scrolled to point 1 with
// its markers. One row per meridian, in meridian order.
struct MeridianView {
    int meridian;
    // Whole-flow map: its Top (twips) and Image1's Top (pixels of the map).
    double flowTop;
    double flowClickTop;
    // Point map of the meridian switch and the point-information layout.
    int whoMap;
    int enlargedMap;
    double pointTop;
    double pointClickTop;
    MarkerCell marker1;
    MarkerCell marker2; // Hide where the point has no second place
    // Page that the point-information layout opens for the row first.
    const char *ownPage;
    // Whether the point-information layout's row sets point_no to 1.
    bool setsPointNo;
    // Point 1's label strip on the flow loading where its name breaks the
    // rule (the conception vessel's ends in ".BMP"); nullptr: the rule's name.
    const char *flowStrip = nullptr;
};

// The row of meridian 1-14, or nullptr.
const MeridianView *meridianView(int meridian);

// The point map of a row for a map style (1 WHO, 2 enlarged); 0 for none.
int pointMapOf(const MeridianView &row, int picType);

// Image2 stands this many pixels below Image1.
inline constexpr double kClickAreaGap = 353;
