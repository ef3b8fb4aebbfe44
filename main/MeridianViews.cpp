/*
 * Holds the fixed view settings of the fourteen meridians and vessels, and looks them up by number
 * or by map style.
 */
#include "main/MeridianViews.h"

namespace {

// A hidden second marker, for rows whose point 1 has only one place.
constexpr MarkerCell none = MarkerCell::hide();

// clang-format off
constexpr MeridianView kRows[] = {
 {1,      0,   0,  104,  103,      0,   0, MarkerCell::at(369, 320),   none,                     "01_01.html",   true},
 {2,      0,   0,  999,  999,  -4440, 300, MarkerCell::at(79, 862),    none,                     "00_demo.html", true},
 {3,      0,   0,  999,  999,      0,   0, MarkerCell::at(465, 131),   MarkerCell::at(323, 132), "00_demo.html", true},
 {4,  -6800, 450,  999,  999, -14740, 985, MarkerCell::at(288, 1574),  none,                     "00_demo.html", true},
 {5,      0,   0,  999,  999,      0,   0, MarkerCell::at(326, 373),   none,                     "00_demo.html", false},
 {6,      0,   0,  999,  999,  -4440, 300, MarkerCell::at(494, 838),   none,                     "00_demo.html", false},
 {7,      0,   0,  999,  999,      0,   0, MarkerCell::at(309, 124),   MarkerCell::at(189, 124), "00_demo.html", false},
 {8,  -6800, 450,  999,  999, -14740, 985, MarkerCell::at(195, 1634),  none,                     "00_demo.html", false},
 {9,      0,   0,  999,  999,      0,   0, MarkerCell::at(378, 414),   none,                     "00_demo.html", false},
 {10,     0,   0,  999,  999,  -4440, 300, MarkerCell::at(472, 870),   none,                     "00_demo.html", false},
 {11,     0,   0, 1104, 1103,      0,   0, MarkerCell::at(465, 122),   MarkerCell::at(167, 123), "11_01.html",   false},
 {12, -6800, 450,  999,  999, -14740, 985, MarkerCell::at(361, 1586),  none,                     "00_demo.html", false},
 {13,     0,   0,  999,  999,  -4440, 300, MarkerCell::at(511.5, 811), none,                     "00_demo.html", false},
 {14,     0,   0, 1404, 1403,  -4440, 300, MarkerCell::at(344, 839),   none,                     "14_01.html",   false, "\\Y\\任脈1.BMP"},
};
// clang-format on

} // namespace

// Searches the meridian field linearly; any number without a row, such as 0 or 15, gives nullptr.
const MeridianView *meridianView(int meridian)
{
    for (const MeridianView &row : kRows) {
        if (row.meridian == meridian)
            return &row;
    }
    return nullptr;
}

// Picks the column for the style. Row 1 with picType 2 gives 103 and with picType 1 gives 104; any
// other style gives 0.
int pointMapOf(const MeridianView &row, int picType)
{
    if (picType == 1)
        return row.whoMap;
    if (picType == 2)
        return row.enlargedMap;
    return 0;
}
