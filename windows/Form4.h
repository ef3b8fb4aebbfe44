#pragma once

#include "platform/Form.h"

// The reading window: the reading of the current meridian's classical
// text, put in by the main window's panels; scrolled by two buttons.
class Form4 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form4";
    Form4();

    void Command1_Click(); // "▲"
    void Command2_Click(); // "▼"

protected:
    plat::DesignTable design() const override;
    void onLoad() override;
    void connectEvents() override;
};
