#pragma once

#include "companions/TextWindow.h"

// The screen guide's one information window: an area's title and text.
namespace caldrix {

class Form2 : public companions::TextWindow
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form2";
    Form2();

    // Replaces caption and text and brings the window forward.
    void showArea(const QString &title, const QString &text);

protected:
    plat::DesignTable design() const override;
};

} // namespace caldrix
