#pragma once

#include "test_main_fixture.h"
#include "windows/Registration.h"

// The main window with the secondary windows known by name.
class WindowsTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        registerWindowForms();
    }

    // A window opened as its launcher does: by name, loaded and shown.
    template <class T> T &open(const char *name)
    {
        plat::Form *form = plat::FormRegistry::instance().byName(QString::fromUtf8(name));
        form->showForm();
        return *static_cast<T *>(form);
    }

    // Fresh windows over a main window whose list boxes name a vessel
    // (Combo16) and a meridian (Combo1).
    void nameOnMain(const char *meridianText, const char *vesselText)
    {
        testsupport::resetForms();
        f().combo(QStringLiteral("Combo16"))->setText(QString::fromUtf8(vesselText));
        f().combo(QStringLiteral("Combo1"))->setText(QString::fromUtf8(meridianText));
    }
};

// Whether a control of a loaded window is set to be seen.
inline bool visible(plat::Form &form, const char *control)
{
    auto *w = qobject_cast<QWidget *>(form.anyControl(QString::fromUtf8(control)));
    return w && !w->isHidden();
}
