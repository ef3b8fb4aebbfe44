#pragma once

#include "platform/Form.h"
#include "windows/ScrollRow.h"

// The zoom window: the main window paints its map at twice the size into
// Picture2, which scrolls up, down and sideways; while the guided tour is at
// steps 15 and 16 it scrolls down by itself.
class Form200 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form200";
    Form200();

    void Command1_Click(); // "▲", also Image1
    void Command4_Click(); // "▼", also Image2
    void Command2_Click(); // "←"
    void Command3_Click(); // "→"
    void Timer1_Timer();

protected:
    plat::DesignTable design() const override;
    void onLoad() override;
    void connectEvents() override;
};
