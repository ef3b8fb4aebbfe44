#pragma once

#include "platform/Form.h"

// The screen guide: a picture of the main window with seven click areas,
// each opening the information window.
namespace caldrix {

class Form1 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form1";
    Form1();

    void Image_Click(const QString &image); // any of Image1 … Image7
    void Command1_Click();                  // the maker's product page
    void Command2_Click();                  // ends the program

protected:
    plat::DesignTable design() const override;
    void onLoad() override;
    void connectEvents() override;
};

} // namespace caldrix
