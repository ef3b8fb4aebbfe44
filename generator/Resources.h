#pragma once

#include <QImage>
#include <QList>

class Output;

// The bitmap resources the program asks for by number (":/res/<n>.png").
namespace resources {

enum class Drawing {
    BodyMap,       // a meridian's body map: number = resource_base * 100 + view
    Notice,        // blue placeholder field with the demo notice
    Chart,         // a vessel chart of the eight-vessels window
    Region,        // a region window's figure without courses
    RegionCourses, // the same figure with the courses ("流注")
};

struct Row {
    int number;
    int width;
    int height;
    Drawing drawing;
    const char *caption; // notice lines separated by '\n'
    int repeats = 1;     // notices: how often the block repeats down the picture
    int shown = 0;       // notices: the width their window shows from the left (0: all)
};

const QList<Row> &rows();

// The picture of one row; null for a number without a row.
QImage draw(int number);

void writeResources(Output &out);

} // namespace resources
