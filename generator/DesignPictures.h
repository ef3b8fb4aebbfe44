#pragma once

#include <QImage>
#include <QList>
#include <QString>

class Output;

// Pictures stored with a window's design (":/design/<name>"). Windows that
// bring pictures of their own append rows to the table.
namespace design {

enum class Drawing {
    OpeningFrame, // a frame of the opening animation: the title builds up frame by frame
    OpeningBack,  // the opening window's background
    StartPicture, // the map area before anything is chosen
    ArrowTop,     // scroll button picture: to the top
    ArrowBottom,  // scroll button picture: to the bottom
    Icon,
    Icon16,       // an icon in 16 colours
};

struct Row {
    const char *name; // file name under ":/design/"; "%1" is the frame number of a series
    int width;
    int height;
    Drawing drawing;
    const char *caption;
    int frames = 1; // pictures of a series, numbered from 1
};

const QList<Row> &rows();

// Picture `frame` (1-based) of a row.
QImage draw(const Row &row, int frame);

void writeDesignPictures(Output &out);

} // namespace design
