#pragma once

#include "platform/Form.h"

// The purchase window: a notice on the demo edition, the licence agreement
// and the way to the product edition's page.
namespace fennick {

class Form1 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form1";
    Form1();

    void Command1_Click(); // the licence agreement
    void Command2_Click(); // the product edition's page
    void Command3_Click(); // ends the program

protected:
    plat::DesignTable design() const override;
    void onLoad() override;
    void connectEvents() override;
};

} // namespace fennick
