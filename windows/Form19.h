#pragma once

#include "platform/Form.h"

// The indication-search pages: three stored pictures shown one after the
// other, the next button always at the same place.
class Form19 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form19";
    Form19();

    void Command1_Click(); // page 2
    void Command2_Click(); // page 3

protected:
    plat::DesignTable design() const override;
    void onLoad() override;
    void connectEvents() override;

private:
    void nextPage(const char *source, const char *hide, const char *next);
};
