#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <span>

// The screen guide's table: seven areas of the main window, each with the
// controls it covers and what the guide tells about them. Places come from
// the main window's own design, so the guide follows it.
namespace caldrix {

struct GuideArea {
    const char *image;    // the click area on the guide's picture
    const char *controls; // the main window's controls it covers, separated by blanks
    const char *title;
    const char *text;
};

std::span<const GuideArea> guideAreas();
const GuideArea *guideArea(const QString &image);
QStringList coveredControls(const GuideArea &area);

// The main window's client size and the picture of it at three quarters.
inline constexpr double kMainWidth = 15240, kMainHeight = 11115; // twips
inline constexpr double kScreenScale = 0.75;
inline constexpr int kScreenWidth = 762, kScreenHeight = 556; // pixels

// A main-window control's place in twips of the window, as it stands after
// start; an empty rectangle for a name the design does not hold.
QRectF startPlace(const QString &control);
// Whether the control shows after start.
bool shownAtStart(const QString &control);

// The union of the area's controls' places (main-window twips).
QRectF areaPlace(const GuideArea &area);

} // namespace caldrix
