/*
 * Matches a block's readings against typed text and hands out the reading tables, either one
 * procedure's table by its number or all five joined in procedure order into one vector that is
 * built on the first call and then reused.
 */
#include "search/ReadingRow.h"

#include <cstring>

namespace search {

bool ReadingRow::matches(const char *utf8Text) const
{
    // An empty text equals no reading.
    if (!*utf8Text)
        return false;
    // The first reading is always compared; the second only when the block has one, since
    // otherReading is null for single-reading blocks and strcmp must not get it.
    return std::strcmp(reading, utf8Text) == 0 || (otherReading && std::strcmp(otherReading, utf8Text) == 0);
}

std::span<const ReadingRow> readingTable(int procedure)
{
    switch (procedure) {
    case 1:
        return seach1();
    case 2:
        return seach2();
    case 3:
        return seach3();
    case 4:
        return seach4();
    case 5:
        return seach5();
    default:
        return {};
    }
}

const std::vector<ReadingRow> &readingRows()
{
    // A procedure with an empty table, as seach5 returns, adds nothing, so the vector holds only
    // the blocks of the other tables.
    static const std::vector<ReadingRow> all = [] {
        std::vector<ReadingRow> rows;
        for (int n = 1; n <= kProcedureCount; ++n) {
            const auto table = readingTable(n);
            rows.insert(rows.end(), table.begin(), table.end());
        }
        return rows;
    }();
    return all;
}

} // namespace search
