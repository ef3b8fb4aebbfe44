#pragma once

#include <QImage>
#include <QSize>

namespace regions {
struct RegionWindowRow;
}

// Region pictures drawn to a layout of their own (the trunk front and the
// foot window): the body outlines in pixels of the picture, grown where an
// area would reach past them, and on the course picture each row's point
// where a click on it selects that point.
namespace regiondrawings {

// The picture of `window` (the course picture when `course`), or a null
// image for a window drawn by the shared figures.
QImage draw(const regions::RegionWindowRow &window, bool course, const QSize &size);

} // namespace regiondrawings
