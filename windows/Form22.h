#pragma once

#include "platform/Form.h"
#include "windows/TimePad.h"

// The time pad: a date and a time in five fields, each stepped by its own
// buttons, opened with the current local date and time.
class Form22 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form22";
    Form22();

    windows::TimePad pad;

    // "閉じる": closes the pad, then sets the main window's stepping timer
    // to a second and stops its flow tour.
    void Command1_Click();

protected:
    plat::DesignTable design() const override;
    void onLoad() override;
    void connectEvents() override;
};
