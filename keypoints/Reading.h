#pragma once

#include "data/PointPanel.h"

// brenmoor's record reads: a failing read (a missing data folder, an
// unreadable point file) is reported once per selection, however often a
// timer repeats it.
namespace keypoints {

void readIntoPanel(plat::Form &form, int meridian, int point, std::span<const data::PanelTarget> targets);

} // namespace keypoints
