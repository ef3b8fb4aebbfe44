#pragma once

#include "platform/Form.h"

// The runtime advice window, shown with the editor; its contents come later.
class Form11 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form11";
    Form11() : plat::Form(QString::fromUtf8(kName)) { setFormSize(5955, 5400); }

protected:
    void onLoad() override { setCaption(QStringLiteral("エラーの出る場合")); }
};
