#pragma once

#include "data/PointRecord.h"

#include <array>
#include <span>

namespace plat {
class Form;
}

// A window's record panel: which field goes into which text box, or into
// the tooltip of a picture box, in the order a read fills them.
namespace data {

struct PanelTarget {
    Field field;
    const char *control;
    bool tooltip = false; // the control's tooltip rather than its text
};

// The main window's panel, which brenmoor's point window shares (kMainPanelOrder).
extern const std::array<PanelTarget, 9> kMainPanel;

// Reads point `point` of `meridian` and fills the window's panel by the table.
void fillPanel(plat::Form &form, int meridian, int point, std::span<const PanelTarget> targets,
               const ErrorReport &report = {});

} // namespace data
