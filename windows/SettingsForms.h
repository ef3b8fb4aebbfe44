#pragma once

#include "windows/SettingsWindow.h"

// The settings window of the point-information layout: the speed of the
// automatic point stepping, the layout choice and the converters.
class Form5 : public windows::SettingsWindow
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form5";
    Form5();
};

// The settings window of the flow layout: the speed of the flow tour.
class Form6 : public windows::SettingsWindow
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Form6";
    Form6();
};
