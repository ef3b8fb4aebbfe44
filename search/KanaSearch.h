#pragma once

#include "search/ReadingRow.h"

#include <QString>

// The kana search engine: walks the reading tables for a typed text and
// tells a SearchSteps what to do. It touches no window itself.
namespace search {

// What a search does to the windows, step by step. Form7 performs the
// steps on the main window; tests record them.
class SearchSteps
{
public:
    virtual ~SearchSteps() = default;
    virtual void hideMarkers() = 0;                          // Shape1, Shape3, Shape4
    virtual void selectPoint(const SelectionRow &row) = 0;   // a direct row, its page included
    virtual void offerCandidates(const ReadingRow &row) = 0; // pictures, width, page of the current point
    virtual void pickerStep(bool withPage) = 0;              // a procedure's tail
};

// The search: hides the markers, then runs seach1 … seach5 in order. Every
// block whose reading equals `text` exactly runs; each procedure ends with
// its tail, which requests the page in seach1 … seach4 and not in seach5.
void runSearch(const QString &text, SearchSteps &steps);

// Outer width of Form7 in twips that shows `count` candidate pictures.
inline constexpr double candidateWidth(int count)
{
    return count >= 3 ? 6570 : 5040;
}

} // namespace search
