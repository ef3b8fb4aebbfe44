#pragma once

#include "regions/AreaWindow.h"

// The region picker: three whole-body figures; a click on a region closes
// the picker and opens that region's window.
class Form1000 : public regions::AreaWindow
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form1000";
    Form1000();

    void Command1_Click(); // close

    // The picker's click areas by number, and its stacking list top first.
    static std::span<const regions::HotSpot> areas();
    static std::span<const regions::StackRun> stacking();

protected:
    plat::DesignTable design() const override;
    void onLoad() override;
    void connectEvents() override;
    void areaClicked(const regions::HotSpot &spot) override;
};
