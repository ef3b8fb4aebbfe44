#pragma once

#include <QImage>
#include <QSize>

class Output;

// The region windows' pictures and the region picker's, drawn from the
// region tables: each click area lies over what it names.
namespace regionpictures {

// Resource `number` (a region window's plain or course picture) at `size`;
// null for a number no region window uses.
QImage draw(int number, const QSize &size);

// The picker's picture, stored with its window (":/design/Form1000.png").
QImage picker();
void writePickerPicture(Output &out);

} // namespace regionpictures
