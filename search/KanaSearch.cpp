#include "search/KanaSearch.h"

#include <QByteArray>

namespace search {
namespace {

// The map pictures of the kana search by meridian, for WHO map (pic_type 1)
// and enlarged map (pic_type 2); meridians not listed show the placeholder file.
struct SearchMaps {
    int meridian;
    const char *whoMap;
    const char *enlargedMap;
};
// clang-format off
constexpr SearchMaps kMaps[] = {
    {1,  "\\pic\\肺経KK.bmp", "#103"},
    {11, "\\pic\\胆経KK.bmp", "#1103"},
    {14, "\\pic\\任脈KK.bmp", "\\pic\\任脈拡大.bmp"},
};
// clang-format on
constexpr const char *kPlaceholderMap = "\\pic\\999.bmp";

// Runs one procedure's blocks in table order, then its tail.
void runProcedure(std::span<const ReadingRow> rows, const char *text, bool tailWithPage, SearchSteps &steps)
{
    for (const ReadingRow &row : rows) {
        if (!row.matches(text))
            continue;
        if (row.isDirect())
            steps.selectPoint(row.points[0]);
        else
            steps.offerCandidates(row);
    }
    steps.pickerStep(tailWithPage);
}

} // namespace

void runSearch(const QString &text, SearchSteps &steps)
{
    const QByteArray utf8 = text.toUtf8();
    steps.hideMarkers();
    for (int n = 1; n <= kProcedureCount; ++n)
        runProcedure(readingTable(n), utf8.constData(), n != kProcedureCount, steps);
}

SelectionRow withSearchMaps(const SelectionRow &row)
{
    SelectionRow out = row;
    const char *who = kPlaceholderMap;
    const char *enlarged = kPlaceholderMap;
    for (const SearchMaps &maps : kMaps) {
        if (maps.meridian == row.meridian) {
            who = maps.whoMap;
            enlarged = maps.enlargedMap;
        }
    }
    if (!*out.whoMap)
        out.whoMap = who;
    if (!*out.enlargedMap)
        out.enlargedMap = enlarged;
    return out;
}

} // namespace search
