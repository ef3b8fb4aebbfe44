#pragma once

#include "platform/Form.h"

// The help window of the editor: how a point page's text is rewritten.
class Form302 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form302";
    Form302();

    // The example picture: a page's source with short notes, 909 x 516 pixels.
    static QImage examplePicture();

protected:
    plat::DesignTable design() const override;
    void buildExtra() override;
    void onLoad() override;
    void connectEvents() override;
};
