#pragma once

#include "platform/Form.h"

// brenmoor's category window: its button "背候診" opens the back chart,
// "閉じる" closes it and the point window.
class CategoryWindow : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form12";
    CategoryWindow();

    void Command4_Click();
    void Command6_Click();

protected:
    plat::DesignTable design() const override;
    void connectEvents() override;
};
