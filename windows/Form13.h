#pragma once

#include "platform/Form.h"
#include "windows/ScrollRow.h"

// The bone-measure window: a front, side or back chart taller than the
// window, scrolled by its buttons and by two click areas over the view.
class Form13 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form13";
    // The window's own scale: twips per unit across and down.
    static constexpr double kUnitX = 0.4489208, kUnitY = 0.3064748;
    Form13();

    // Picture1's Top in the window's units.
    double pictureTop();
    void setPictureTop(double units);

    void Command1_Click(); // "正面"
    void Command2_Click(); // "側面"
    void Command3_Click(); // "背面"
    void Command5_Click(); // "▲"
    void Command4_Click(); // "▼"
    void Image1_Click();
    void Image2_Click();

protected:
    plat::DesignTable design() const override;
    void onLoad() override;
    void connectEvents() override;

private:
    void view(const char *file);
};
