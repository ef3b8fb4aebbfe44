#pragma once

#include "platform/Form.h"

// The pathology window: the pathology text of the meridian or vessel the
// main window names, read from the pathology file when the window loads.
class Form2 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form2";
    Form2();

    int keiraku = 0; // the record the last load chose; kept across closes

    // Reads record `pos` of the pathology file into Text1.
    void findrecord_ruchu(int pos);

protected:
    plat::DesignTable design() const override;
    void onLoad() override;
    void connectEvents() override;
};
