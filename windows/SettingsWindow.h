#pragma once

#include "platform/Form.h"

#include <span>

// The two settings windows share one engine: a speed bar with its "ＯＫ",
// the layout buttons that restart the main window, the font rows that save
// one setting each, and buttons that open folders or start the converters.
// Each window gives its design, its Tab order and its own rows.
namespace windows {

enum class SettingAction {
    Speed,   // "ＯＫ": the bar's value into auto_interval[value], then close
    Layout,  // save "form" = value, restart the main window, close
    Setting, // save key = value; the window stays
    Folder,  // open a folder below the drive root in the file manager
    Program, // start a program below the drive root, no arguments
};

struct SettingRow {
    const char *control;
    SettingAction action;
    const char *target; // the setting's key, the folder or the program
    const char *value;
};

struct SettingsLayout {
    const char *caption;
    double width, height; // client area, twips
    double left, top;     // client area on the screen
    long backColor;
    int speedMinimum; // the bar runs from here to 3000
    plat::DesignTable design;
    std::span<const char *const> tabOrder; // from the bar round to the bar
    std::span<const SettingRow> rows;      // the window's own rows, before the shared ones
};

class SettingsWindow : public plat::Form
{
    Q_OBJECT
public:
    void HScroll1_Change();
    // A click on a button, as the user's or the keyboard's.
    void press(const QString &control);

protected:
    SettingsWindow(const char *name, const SettingsLayout &layout);
    plat::DesignTable design() const override { return layout_.design; }
    void onLoad() override;
    void connectEvents() override;

private:
    void run(const SettingRow &row);
    const SettingsLayout &layout_;
};

// The rows both windows share: the same controls with the same effect.
std::span<const SettingRow> sharedSettingRows();

} // namespace windows
