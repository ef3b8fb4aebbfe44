#pragma once

#include "main/SelectPoint.h"
#include "platform/Form.h"
#include "search/KanaSearch.h"

#include <array>
#include <optional>

// The kana search window: the user types a point's reading in hiragana and
// the main window jumps to it, or picks one of the points that share it.
class Form7 : public plat::Form, private search::SearchSteps
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form7";
    Form7();

    // "検索": hides the main window's markers and runs the five reading procedures.
    void search();
    // A click on candidate picture k (1-3): selects the point that picture shows
    // and loads its page.
    void pickCandidate(int k);
    // Loads the page of the current selection into the main window's view.
    void SHUJI_SARCE();

    double widthInTwips() const;

protected:
    plat::DesignTable design() const override;
    void onLoad() override;
    void connectEvents() override;

private:
    void hideMarkers() override;
    void selectPoint(const SelectionRow &row) override;
    void offerCandidates(const search::ReadingRow &row) override;
    void pickerStep(bool withPage) override;
    void setWidthTwips(double twips);

    // The point each candidate picture shows; kept with the pictures, so a
    // click picks what is shown whatever the text says by then.
    std::array<std::optional<SelectionRow>, 3> shown_;
};
