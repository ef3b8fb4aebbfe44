#include "regions/RegionTable.h"

// The lower limb window (下肢): its click areas, one a line, by number, and
// its stacking list, top first. Point rows arrive with the window's tables.
namespace regions {
namespace {

// clang-format off
constexpr HotSpot kSpots[] = {
 link("Image115", {9750, 60, 2610, 1980}, "Form1003"),
};

constexpr StackRun kStacking[] = {
 {"Label", 2, 2}, {"Image", 118, 118}, {"Image", 112, 111}, {"Image", 109, 1},
 {"Image", 113, 117}, {"Image", 110, 110}, {"Label", 1, 1},
};
// clang-format on

} // namespace

std::span<const HotSpot> form1004Spots()
{
    return kSpots;
}

std::span<const StackRun> form1004Stacking()
{
    return kStacking;
}

} // namespace regions
