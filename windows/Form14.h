#pragma once

#include "platform/Form.h"

// The crossing-point window: the crossing points of the meridian the main
// window names, and for the item picked five fields of its record, its
// picture and the meridian that owns it.
class Form14 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form14";
    Form14();

    // The Click of one of the lists Combo17 … Combo30: runs the row whose
    // text the list shows.
    void ComboN_Click(const QString &list);

protected:
    plat::DesignTable design() const override;
    void onLoad() override;
    void connectEvents() override;

private:
    void findrecordK(int owner, int record);
};
