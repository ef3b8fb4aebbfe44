#pragma once

#include "platform/Form.h"

// The region picker; its areas and region windows come with the region search.
class Form1000 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form1000";
    Form1000() : plat::Form(QString::fromUtf8(kName)) { setFormSize(12150, 10155); }

protected:
    void onLoad() override { setCaption(QStringLiteral("流注経穴検索")); }
};
