#pragma once

#include "companions/TextWindow.h"

// The licence agreement, to read only.
namespace fennick {

class Form2 : public companions::TextWindow
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form2";
    Form2();

    static QString licenceText();

protected:
    plat::DesignTable design() const override;
    void onLoad() override;
};

} // namespace fennick
