#pragma once

#include "main/SelectPoint.h"

// Short forms of the marker cells for the row files: P(left, top) places
// and shows a marker, H hides it, _ leaves it as it is.
namespace points::rows::cells {

inline constexpr MarkerCell _ = MarkerCell::leave();
inline constexpr MarkerCell H = MarkerCell::hide();
constexpr MarkerCell P(double left, double top)
{
    return MarkerCell::at(left, top);
}

} // namespace points::rows::cells
