#pragma once

#include "platform/Form.h"

#include <QUrl>

// The glossary window: the glossary page in a web view.
class Form303 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form303";
    Form303();

    static QUrl glossaryUrl();

protected:
    void initialize() override;
    plat::DesignTable design() const override;
    void onLoad() override;
    void connectEvents() override;
};
