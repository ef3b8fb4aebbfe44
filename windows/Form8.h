#pragma once

#include "platform/Form.h"

// The clock chooser: the organ-qi clock or the midday-midnight clock.
class Form8 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form8";
    Form8();

protected:
    plat::DesignTable design() const override;
    void onLoad() override;
    void connectEvents() override;
};
