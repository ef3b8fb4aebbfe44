#pragma once

#include "regions/HotSpot.h"

#include <QString>
#include <span>

// The seven region windows, one row each: what a window is made of.
namespace regions {

struct Place {
    double left, top, width, height; // twips
};

struct RegionWindowRow {
    const char *form;
    const char *caption;
    double width, height; // client area, twips
    int plain;            // resource shown at load and by "なし"
    int course;           // resource shown by "流注"
    Place buttons[4];     // Command1 "close", Command2 "戻る", Command3 "流注", Command4 "なし"
    double label1Left, label1Top, label1Size; // "デ　モ　版"
    double label2Left, label2Top, label2Size; // "手太陰、足少陽、任脈のみ表示"
    PlaceholderKind placeholder;              // the map of a meridian without one
    // The click areas by number, and the labels and click areas top first;
    // null for a window whose rows have not come yet.
    std::span<const HotSpot> (*spots)();
    std::span<const StackRun> (*stacking)();
    // The buttons in Tab order by number ("1243"), the first with the focus
    // as the window opens; "" keeps the design order.
    const char *tabOrder = "";
    // The window's own icon (":/design/..."); "" shows the program's.
    const char *icon = "";
};

std::span<const RegionWindowRow> regionWindows();
const RegionWindowRow *regionWindow(const QString &form);

// The per-window tables, one file each (regions/Form100NRows.cpp).
std::span<const HotSpot> form1001Spots();
std::span<const StackRun> form1001Stacking();
std::span<const HotSpot> form1002Spots();
std::span<const StackRun> form1002Stacking();
std::span<const HotSpot> form1004Spots();
std::span<const StackRun> form1004Stacking();
std::span<const HotSpot> form1003Spots();
std::span<const StackRun> form1003Stacking();
std::span<const HotSpot> form1006Spots();
std::span<const StackRun> form1006Stacking();
std::span<const HotSpot> form1007Spots();
std::span<const StackRun> form1007Stacking();
std::span<const HotSpot> form1005Spots();
std::span<const StackRun> form1005Stacking();

} // namespace regions
