#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <cmath>

// Window positions are kept in twips, as the design tables give them, and
// become pixels only here.
namespace plat {

inline constexpr double kTwipsPerPixel = 15.0;

inline int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

inline double pixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

inline QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// Map pixels may carry a half (511.5): round to the nearest screen pixel when drawn.
inline int mapPixel(double px) { return static_cast<int>(std::lround(px)); }

// Colours are stored as &H00BBGGRR& numbers.
inline QColor bgr(long value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace plat
