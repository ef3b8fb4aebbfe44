#pragma once

#include "platform/Form.h"

// The midday-midnight clock: in this edition a fixed face at the 子
// double-hour. Its load moves the main window to the gallbladder meridian.
class Form20 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form20";
    Form20();

    // "閉じる": this window, then the time pad.
    void Command1_Click();

protected:
    plat::DesignTable design() const override;
    void onLoad() override;
    void connectEvents() override;

private:
    void driveMainWindow();
};
