#pragma once

#include "platform/Design.h"

// The main window's design rows, for code that draws or points at the
// window without creating it (the screen guide and its picture).
plat::DesignTable form1Design();
