#pragma once

#include "platform/Form.h"

// The organ-qi clock: in this edition a fixed face with its chart, texts
// and hand; it opens the time pad and the book window.
class Form10 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form10";
    Form10();

protected:
    plat::DesignTable design() const override;
    void onLoad() override;
    void connectEvents() override;
};
