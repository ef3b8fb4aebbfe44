#include "search/ReadingRow.h"

// seach5: the readings of the governor and conception vessels.
namespace search {

std::span<const ReadingRow> seach5()
{
    return {};
}

} // namespace search
