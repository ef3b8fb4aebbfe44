#pragma once

#include <QImage>

// The program's bitmap resources by number. Holds nothing between calls.
namespace data {

class ImgProvider
{
public:
    // Loads the resource anew; an unknown number is reported and gives an empty picture.
    QImage GetImage(int number) const;
};

} // namespace data
