#pragma once

#include "platform/Form.h"

// The indication-search pages; its pictures come with the secondary windows.
class Form19 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form19";
    Form19() : plat::Form(QString::fromUtf8(kName)) { setFormSize(16530, 9900); }

protected:
    void onLoad() override { setCaption(QStringLiteral("主治検索")); }
};
