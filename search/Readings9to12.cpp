#include "search/ReadingRow.h"

// seach4: the readings of the pericardium, triple energizer, gallbladder
// and liver meridians.
namespace search {
namespace {

// clang-format off
constexpr ReadingRow kRows[] = {
    pick("けんり", at(11, 6, 0, 427, 108, 125, 109), at(14, 11, -4440, 344, 574)),
    pick("きょういん", at(11, 11, 0, 372, 140), at(11, 44, -14740, 482, 1577, 186, 1579)),
    pick("りんきゅう", at(11, 15, 0, 470, 63, 185, 62, 190, 318), at(11, 41, -14740, 413, 1547, 165, 1506)),
    pick("ようかん", at(11, 33, -8880, 374, 1110), at(13, 7, -4440, 511.5, 668)),
};
// clang-format on

} // namespace

std::span<const ReadingRow> seach4()
{
    return kRows;
}

} // namespace search
