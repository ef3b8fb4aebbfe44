#pragma once

#include <QImage>

class Output;

// What the companion programs carry of their own: caldrix's picture of the
// main window and the resource lists of caldrix and wendrel.
namespace companioncontent {

inline constexpr const char *kScreenPicture = "caldrix_screen.png";

// The main window after start at three quarters, the guide's areas framed.
QImage screenPicture();

void writeCompanionContent(Output &out);

} // namespace companioncontent
