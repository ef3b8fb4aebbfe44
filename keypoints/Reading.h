#pragma once

#include "data/PointPanel.h"

// brenmoor's record reads: a missing data folder is reported once per
// selection, however often a timer asks, and leaves the panel as it was.
namespace keypoints {

bool dataFolderPresent();
void readIntoPanel(plat::Form &form, int meridian, int point, std::span<const data::PanelTarget> targets);

} // namespace keypoints
