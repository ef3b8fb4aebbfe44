/*
 * Holds the single table of the seven region windows and the lookup by form name. Each row reaches
 * its per-window hot-spot and stacking tables through function pointers defined in their own
 * files. Registration captures references to these rows and each RegionWindow keeps one, so the
 * rows are static data that live as long as the program.
 */
#include "regions/RegionTable.h"

namespace regions {
namespace {

constexpr auto kFile = PlaceholderKind::File;
constexpr auto kRes = PlaceholderKind::Resource;
// Form1006 and Form1007 both point to this icon; the other rows leave icon as "" and show the
// program's icon.
constexpr const char *kSideIcon = ":/design/Form1006_icon.png"; // shared by Form1007

// clang-format off
constexpr RegionWindowRow kWindows[] = {
 {"Form1001", "頭頚部前・側面", 14055, 8835, 4007, 4008,
  {{12735, 135, 1095, 585}, {12735, 840, 1095, 585}, {10560, 120, 975, 585}, {11520, 120, 975, 585}},
  5025, 315, 56.25, 270, 180, 15.75, kFile, form1001Spots, form1001Stacking},
 {"Form1002", "体幹前面", 10950, 10125, 4002, 4001,
  {{9690, 15, 1095, 570}, {9690, 720, 1095, 585}, {7680, 0, 975, 585}, {8640, 0, 975, 585}},
  3255, 8505, 48, 90, 150, 15.75, kRes, form1002Spots, form1002Stacking},
 {"Form1003", "体幹後面", 10905, 10125, 4003, 4004,
  {{9570, 165, 1095, 570}, {9570, 840, 1095, 585}, {7560, 165, 975, 570}, {8520, 165, 855, 570}},
  3600, 6120, 48, 120, 120, 15.75, kRes, form1003Spots, form1003Stacking},
 {"Form1004", "下肢", 13395, 10095, 4011, 4012,
  {{12530, 90, 750, 465}, {12530, 680, 750, 585}, {10510, 80, 975, 585}, {11470, 80, 975, 585}},
  4800, 2400, 48, 60, 30, 14.25, kRes, form1004Spots, form1004Stacking, "2143"},
 {"Form1005", "足部", 13335, 10110, 4013, 4014,
  {{11955, 180, 1095, 585}, {11955, 840, 1095, 555}, {9840, 180, 975, 585}, {10800, 180, 975, 585}},
  4845, 1560, 48, 165, 150, 15.75, kRes, form1005Spots, form1005Stacking},
 {"Form1006", "体幹側面", 10905, 10110, 4005, 4006,
  {{9480, 225, 1095, 465}, {9480, 840, 1095, 465}, {7665, 225, 855, 585}, {8505, 225, 780, 585}},
  3420, 8910, 48, 135, 120, 15.75, kRes, form1006Spots, form1006Stacking, "1243", kSideIcon},
 {"Form1007", "頭頚部後・側面", 14070, 8835, 4009, 4010,
  {{12705, 135, 1095, 465}, {12705, 720, 1095, 465}, {10665, 135, 975, 585}, {11632, 135, 855, 585}},
  4395, 780, 60, 180, 150, 15.75, kRes, form1007Spots, form1007Stacking, "2143", kSideIcon},
};
// clang-format on

} // namespace

std::span<const RegionWindowRow> regionWindows()
{
    return kWindows;
}

const RegionWindowRow *regionWindow(const QString &form)
{
    // The form name must match exactly; a name that is not in the table gives null, and regionForm
    // relies on that to turn away windows that are not region windows.
    for (const RegionWindowRow &row : kWindows) {
        if (form == QLatin1String(row.form))
            return &row;
    }
    return nullptr;
}

} // namespace regions
