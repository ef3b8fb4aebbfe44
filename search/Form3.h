#pragma once

#include "platform/Form.h"

// The search chooser: three buttons that open the region picker, the kana
// search window and the indication-search pages.
class Form3 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form3";
    Form3();

protected:
    plat::DesignTable design() const override;
    void onLoad() override;
    void connectEvents() override;

private:
    void open(const char *formName);
};
