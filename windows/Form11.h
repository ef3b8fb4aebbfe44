#pragma once

#include "platform/Form.h"

// The runtime advice window, shown with the editor: a note and a button
// that opens the runtime pack's download page.
class Form11 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form11";
    Form11();

protected:
    plat::DesignTable design() const override;
    void onLoad() override;
    void connectEvents() override;
};
