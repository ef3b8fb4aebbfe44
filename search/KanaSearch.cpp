/*
 * Runs the five reading procedures over the typed text, which is encoded as UTF-8 to compare with
 * the table rows. The procedures run in order, and each one ends with its tail through
 * SearchSteps.
 */
#include "search/KanaSearch.h"

#include <QByteArray>

namespace search {
namespace {

// Runs one procedure's blocks in table order, then its tail.
void runProcedure(std::span<const ReadingRow> rows, const char *text, bool tailWithPage, SearchSteps &steps)
{
    for (const ReadingRow &row : rows) {
        // Every matching row runs, not only the first, so a reading with several rows acts on each
        // of them in table order.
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
    // utf8 must stay alive through the loop, because constData points into it.
    const QByteArray utf8 = text.toUtf8();
    steps.hideMarkers();
    // Only the last procedure's tail runs without the page request.
    for (int n = 1; n <= kProcedureCount; ++n)
        runProcedure(readingTable(n), utf8.constData(), n != kProcedureCount, steps);
}

} // namespace search
