#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QStringList>

class QPainter;

// Drawing helpers every picture of the demo set shares.
namespace paint {

// What this edition shows, as the placeholders say it.
inline constexpr const char *kShownOnly = "手太陰、足少陽、任脈のみ表示";
inline constexpr const char *kDemoMark = "DEMO版";

QFont gothic(int pixelSize, bool bold = false);
QFont mincho(int pixelSize, bool bold = false);

// One colour per meridian, the same in every picture.
QColor meridianColour(int meridian);

// A picture of the given size filled with one colour, ready to paint on.
QImage canvas(int width, int height, const QColor &fill = Qt::white);
// The picture with a palette of its `colours` most used colours.
QImage withPalette(const QImage &image, int colours);

// Draws the text inside the box, shrinking the font until it fits.
void fitted(QPainter &p, const QRectF &box, const QString &text, QFont font, int flags = Qt::AlignCenter);

// Japanese vertical writing: columns from right to left, one character
// under the other; a column longer than the box wraps into the next one.
void vertical(QPainter &p, const QRectF &box, const QStringList &columns, const QFont &font);

// How `smoothed` rounds a shape, in pixels: its inward corners and its gaps
// narrower than 2 `fill` are filled round (grown by `fill`, then shrunk
// back), its outward corners rounded (shrunk by `round`, then grown back).
// Then, with `soften`, the signed distance to its outline is blurred that far
// (a Gaussian's deviation): straight and gently curved stretches stay, a
// small step or bump along an edge becomes a gentle swell. The softened
// outline grows as far as it must to hold every added part shrunk by `keep`.
struct Smoothing {
    qreal fill = 0;
    qreal round = 0;
    qreal soften = 0;
    qreal keep = 0;
};

// The union of `parts` and `added` smoothed as `how` says, within `bounds`;
// one path for each of `insets`, the shape shrunk by it. With `added`, the
// outline is softened only near where they stand out of `parts`. Worked out
// on a grid of half pixels, so an outline is a polygon of fine steps. A part
// narrower than 2 `round` is lost; holes are filled unless `holes`.
QList<QPainterPath> smoothed(const QList<QPainterPath> &parts, const Smoothing &how, const QRectF &bounds,
                             const QList<qreal> &insets = {0}, bool holes = false,
                             const QList<QPainterPath> &added = {});

// The blue placeholder field: the lines centred in the part of the picture
// its window shows (the left `shown` pixels; 0 the whole width), the block
// repeated `repeats` times down the picture.
QImage noticeField(int width, int height, const QStringList &lines, int repeats = 1, int shown = 0);

} // namespace paint
