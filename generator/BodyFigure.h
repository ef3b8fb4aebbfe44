#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>

class QPainter;

// A schematic standing figure and the courses of the meridians this
// edition shows, in figure units (100 wide, 250 high, head at the top).
namespace figure {

enum class View { Front, Back, Side };

inline const QRectF kWhole(0, 0, 100, 250);

// One course line of a meridian in one view.
struct Course {
    int meridian;
    View view;
    QList<QPointF> points;
};
const QList<Course> &courses();

// The figure's outline in a view, figure units.
QPainterPath outline(View view);

// Which courses a drawing shows.
enum class Courses { None, One, All };

// The lines of a view that lie inside its outline (the side view's arm,
// drawn over the trunk), figure units.
QPainterPath innerLines(View view);

// The mapping that fits `part` of the figure into `target`, centred.
QTransform fit(const QRectF &target, const QRectF &part);

// What is drawn over the body in a view mapped by `map`: the back's spine and
// the courses asked for.
void drawOver(QPainter &p, const QTransform &map, View view, Courses which = Courses::None, int meridian = 0);

// Draws `part` of the figure (figure units) into `target`, scaled to fit and
// centred, with the courses asked for (`meridian` is the one drawn strong).
// Returns the mapping from figure units to pixels.
QTransform draw(QPainter &p, const QRectF &target, View view, const QRectF &part = kWhole,
                Courses which = Courses::None, int meridian = 0);

} // namespace figure
