#include "search/ReadingRow.h"

// seach3: the readings of the bladder and kidney meridians.
namespace search {
namespace {

// clang-format off
constexpr ReadingRow kRows[] = {
    pick("しんどう", at(7, 44, 0, 451, 378), at(13, 18, 0, 511.5, 406)),
    pick("ようこう", at(7, 48, 0, 451, 505), at(11, 35, -14740, 351, 1340)),
    pick("つうこく", at(7, 66, -14740, 315, 1561), at(8, 20, -2220, 224, 510)),
};
// clang-format on

} // namespace

std::span<const ReadingRow> seach3()
{
    return kRows;
}

} // namespace search
