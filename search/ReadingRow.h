#pragma once

#include "main/SelectPoint.h"

#include <span>
#include <vector>

// The reading tables of the kana search: one block per reading, in the
// order the five reading procedures test them.
namespace search {

// One block of a reading procedure. A direct row selects points[0]; a
// candidate row shows the pictures of points[0..count) in Form7's
// Picture1, Picture2, Picture3, and a click on one selects that point.
struct ReadingRow {
    const char *reading;
    const char *otherReading; // nullptr when the block takes one reading
    int count;                // 1 direct, 2 or 3 candidates
    SelectionRow points[3];

    constexpr bool isDirect() const { return count == 1; }
    // Exact compare with UTF-8 text: no trimming, no folding, no prefix.
    bool matches(const char *utf8Text) const;
};

// Row builders, so that a table reads one block a line.
constexpr SelectionRow at(int meridian, int point, double scrollTop, double left1, double top1)
{
    SelectionRow row;
    row.meridian = meridian;
    row.point = point;
    row.location.scroll_top = scrollTop;
    row.location.marker[0] = MarkerCell::at(left1, top1);
    return row;
}
constexpr SelectionRow at(int meridian, int point, double scrollTop, double left1, double top1, double left2,
                          double top2)
{
    SelectionRow row = at(meridian, point, scrollTop, left1, top1);
    row.location.marker[1] = MarkerCell::at(left2, top2);
    return row;
}
constexpr SelectionRow at(int meridian, int point, double scrollTop, double left1, double top1, double left2,
                          double top2, double left3, double top3)
{
    SelectionRow row = at(meridian, point, scrollTop, left1, top1, left2, top2);
    row.location.marker[2] = MarkerCell::at(left3, top3);
    return row;
}
// A row that places marker 1 and then hides marker 2.
constexpr SelectionRow atHidingSecond(int meridian, int point, double scrollTop, double left1, double top1)
{
    SelectionRow row = at(meridian, point, scrollTop, left1, top1);
    row.location.marker[1] = MarkerCell::hide();
    return row;
}
// A row that places no marker: all three are left as they are.
constexpr SelectionRow unmarked(int meridian, int point, double scrollTop)
{
    SelectionRow row;
    row.meridian = meridian;
    row.point = point;
    row.location.scroll_top = scrollTop;
    return row;
}
constexpr ReadingRow direct(const char *reading, SelectionRow point)
{
    return {reading, nullptr, 1, {point}};
}
constexpr ReadingRow direct2(const char *reading, const char *other, SelectionRow point)
{
    return {reading, other, 1, {point}};
}
constexpr ReadingRow pick(const char *reading, SelectionRow a, SelectionRow b)
{
    return {reading, nullptr, 2, {a, b}};
}
constexpr ReadingRow pick(const char *reading, SelectionRow a, SelectionRow b, SelectionRow c)
{
    return {reading, nullptr, 3, {a, b, c}};
}

// Blocks that select a point, and readings, of a table (for its counts).
constexpr int directCount(std::span<const ReadingRow> rows)
{
    int n = 0;
    for (const ReadingRow &row : rows)
        n += row.isDirect() ? 1 : 0;
    return n;
}
constexpr int readingCount(std::span<const ReadingRow> rows)
{
    int n = 0;
    for (const ReadingRow &row : rows)
        n += row.otherReading ? 2 : 1;
    return n;
}

// The five reading procedures seach1 … seach5: meridians 1-3, 4-6, 7-8,
// 9-12 and 13-14.
inline constexpr int kProcedureCount = 5;
std::span<const ReadingRow> seach1();
std::span<const ReadingRow> seach2();
std::span<const ReadingRow> seach3();
std::span<const ReadingRow> seach4();
std::span<const ReadingRow> seach5();

// Procedure n (1-5); empty for any other number.
std::span<const ReadingRow> readingTable(int procedure);

// Every block of the five procedures in search order (for the point
// tables, which take names and places of meridians 4-6 from here).
const std::vector<ReadingRow> &readingRows();

} // namespace search
