#pragma once

#include "platform/Form.h"

// The point page in a window of its own, with two zoom buttons; the main
// window's point picture navigates it.
class Form18 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form18";
    static constexpr int kTimerZoom = 90, kLargeZoom = 115, kFullZoom = 100;
    Form18();

    void Command1_Click(); // "拡大"
    void Command2_Click(); // "100%"
    void Timer1_Timer();

protected:
    void initialize() override;
    plat::DesignTable design() const override;
    void onLoad() override;
    void connectEvents() override;

private:
    plat::WebView &view();
};
