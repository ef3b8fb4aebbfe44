#pragma once

#include "platform/Form.h"

namespace plat {
class WebView;
}

// brenmoor's point window "経穴情報": the current point's picture, record,
// numbers, label strip and page. Its timers read brenmoor's current point:
// Timer1 fills the panel once per two-tick cycle, Timer2 the label strip.
class PointWindow : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form17";
    PointWindow();

    int CT = 0; // Timer1's tick counter; kept across a close

    // Reads the record of (meridian, point) into the panel.
    void findrecord(int meridian, int point);
    // Puts a "\K\" picture into Picture9 (loading the window); a missing
    // one is reported and leaves it empty.
    void showPointPicture(const QString &name);
    // Starts Timer1 on a fresh cycle, so its next tick reads the record.
    void startRecordCycle();
    plat::WebView &view();

    void Timer1_Timer();
    void Timer2_Timer();

protected:
    void initialize() override;
    plat::DesignTable design() const override;
    void buildExtra() override;
    void connectEvents() override;
};
