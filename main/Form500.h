#pragma once

#include "platform/Form.h"

// The opening animation: 72 frames on a 90 ms timer, a slogan that changes
// colour, then the main window.
class Form500 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form500";
    static constexpr int kFrames = 72;
    Form500();

    int CT = 0; // step of the animation

    void Timer1_Timer();

protected:
    plat::DesignTable design() const override;
    void onLoad() override;
    void connectEvents() override;
};
