#pragma once

#include "data/ImgProvider.h"
#include "regions/AreaWindow.h"
#include "regions/RegionTable.h"

#include <array>
#include <memory>

namespace regions {

// One region window, made from its row of the window table: the picture,
// the buttons "close", "戻る", "流注", "なし", the two labels and the click
// areas of its hot-spot table.
class RegionWindow : public AreaWindow
{
    Q_OBJECT
public:
    explicit RegionWindow(const RegionWindowRow &row);
    const RegionWindowRow &row() const { return row_; }

    void Command1_Click(); // close
    void Command2_Click(); // back to the region picker
    void Command3_Click(); // the course picture
    void Command4_Click(); // the plain picture

protected:
    plat::DesignTable design() const override { return design_; }
    void onLoad() override;
    void connectEvents() override;
    void areaClicked(const HotSpot &spot) override;

private:
    void showResource(int number);

    const RegionWindowRow &row_;
    std::array<plat::Design, 6> design_;
    std::unique_ptr<data::ImgProvider> img_; // made anew at every load
};

// The layers of a window made from `row`, top first: buttons, then its
// stacking list with the labels.
std::vector<Layer> regionLayers(const RegionWindowRow &row);

// A region window by name ("Form1001"), created on first use; null for
// another name.
RegionWindow *regionForm(const QString &name);

// Runs the click of `spot` on region window `form`: a point row, a link,
// a page area or an area that does nothing.
void runHotSpot(const HotSpot &spot, const QString &form, PlaceholderKind placeholder);

} // namespace regions
