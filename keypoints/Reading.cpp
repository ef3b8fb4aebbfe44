/*
 * Reads a point record into a form's panel through data::fillPanel, handing each failure message
 * to reportOncePerSelection as both of its arguments.
 */
#include "keypoints/Reading.h"

#include "keypoints/KeyState.h"

namespace keypoints {

void readIntoPanel(plat::Form &form, int meridian, int point, std::span<const data::PanelTarget> targets)
{
    data::fillPanel(form, meridian, point, targets,
                    [](const QString &message) { reportOncePerSelection(message, message); });
}

} // namespace keypoints
