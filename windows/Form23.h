#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

// The book window: an advertisement of a book and a button that opens its
// page at a bookshop; a click anywhere else closes it.
class Form23 : public plat::Form
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form23";
    Form23();

    void Form_Click(); // a click on the window outside its controls

protected:
    plat::DesignTable design() const override;
    void onLoad() override;
    void connectEvents() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    plat::ClickTracker click_;
};
