#pragma once

#include "platform/Form.h"

// The main window of the atlas.
class Form1 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form1";
    Form1() : plat::Form(QString::fromUtf8(kName)) { setFormSize(15240, 11115); }

protected:
    void onLoad() override { setCaption(QStringLiteral("Torvela ver.6.00 DEMO版")); }
};
