#pragma once

#include <QImage>
#include <QString>

// Picture files named relative to the program folder ("\K\肺3.bmp").
namespace plat {

// Loads the picture; a missing or unreadable file is reported (the file and
// the reason) and gives a null image, which the picture box shows as empty.
// Decoded pictures are kept in a small cache until their file changes.
QImage loadPictureFile(const QString &relativeName);

} // namespace plat

namespace plat {

// A bitmap compiled into the program, by number; an unknown number is
// reported and gives a null image.
QImage loadResourceImage(int number);

// A design picture: "#n" for resource n, ":/design/..." for a picture
// stored with a window, otherwise a file name.
QImage loadDesignPicture(const QString &source);

} // namespace plat
