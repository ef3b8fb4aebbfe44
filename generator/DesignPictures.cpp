/*
 * Paints the pictures that windows store with their design, each described by a row of a fixed
 * table. A row's name, size, drawing kind and caption are all its painter needs. draw picks the
 * painter by the row's kind, and rows() hands the table to other code so a stored picture can be
 * painted again on its own. writeDesignPictures walks the table and sends every frame of every row
 * to the output. The opening frames and the opening background share the same sky and wave, so
 * they line up.
 */
#include "generator/DesignPictures.h"

#include "generator/BodyFigure.h"
#include "generator/Output.h"
#include "generator/Painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace design {
namespace {

// clang-format off
const QList<Row> kRows = {
 {"Form500_frame%1.png", 502, 272, Drawing::OpeningFrame, "経絡経穴アトラス", 72},
 {"Form500_back.png", 500, 170, Drawing::OpeningBack, ""},
 {"Form1_start.png", 677, 730, Drawing::StartPicture, "Torvela 経絡経穴アトラス"},
 {"Form1_top.png", 37, 36, Drawing::ArrowTop, "上端へ"},
 {"Form1_bottom.png", 37, 36, Drawing::ArrowBottom, "下端へ"},
 {"icon.png", 32, 32, Drawing::Icon, "経"},
 {"Form1006_icon.png", 32, 32, Drawing::Icon16, "穴"},
};
// clang-format on

void nightSky(QPainter &p, const QRectF &area)
{
    // A vertical gradient that runs from dark navy at the top to a lighter blue at the bottom.
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(10, 20, 60));
    sky.setColorAt(1, QColor(30, 70, 130));
    p.fillRect(area, sky);
}

// The meridian line that grows across the opening frames, and its points.
QPointF wave(qreal t, qreal width)
{
    // As t goes from 0 to 1, x runs from 20 to width − 20, and y swings 12 pixels about 108
    // through one and a half periods; at t = 0.5, x is half the width and y is 108 − 12 = 96.
    return {20 + t * (width - 40), 108 + 12 * std::sin(t * 2 * M_PI * 1.5)};
}

QImage openingFrame(const Row &row, int frame)
{
    QImage image = paint::canvas(row.width, row.height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    nightSky(p, image.rect());
    // Frames 1-40 draw the line, points light up behind it, frames 30-66 add the title.
    const qreal grown = qMin(1.0, frame / 40.0);
    QPainterPath line(wave(0, row.width));
    // The int loop index is compared with a fraction: at frame 20, grown is 0.5, so 50 of the 100
    // segments are drawn and the line stops halfway across.
    for (int i = 1; i <= 100 * grown; ++i)
        line.lineTo(wave(i / 100.0, row.width));
    p.setPen(QPen(QColor(120, 220, 255), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(line);
    // The nine points sit at eighths of the wave, and each lights only once the line has reached
    // it; at frame 10, grown is 0.25, so points 0 to 2 show.
    for (int i = 0; i <= 8 && i / 8.0 <= grown; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 120));
        p.drawEllipse(wave(i / 8.0, row.width), 5, 5);
    }
    const QString title = QString::fromUtf8(row.caption);
    // The caption's characters share the width less a 30-pixel margin on each side, one equal cell
    // each.
    const qreal cell = (row.width - 60.0) / title.size();
    p.setFont(paint::mincho(36, true));
    for (int i = 0; i < title.size(); ++i) {
        const int shownAt = 30 + i * 4; // one character every four frames, each fading in over four
        if (frame < shownAt)
            break;
        // Alpha rises through 64, 128 and 192, then is held at 255 from the fourth frame after
        // shownAt onwards.
        p.setPen(QColor(255, 255, 255, qMin(255, 64 * (frame - shownAt + 1))));
        p.drawText(QRectF(30 + i * cell, 170, cell, 48), Qt::AlignCenter, title.mid(i, 1));
    }
    return image;
}

QImage openingBack(const Row &row)
{
    QImage image = paint::canvas(row.width, row.height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    nightSky(p, image.rect());
    p.setPen(QPen(QColor(120, 220, 255, 90), 2));
    QPainterPath line(wave(0, row.width));
    for (int i = 1; i <= 100; ++i)
        line.lineTo(wave(i / 100.0, row.width));
    p.drawPath(line);
    return image;
}

QImage startPicture(const Row &row)
{
    QImage image = paint::canvas(row.width, row.height, QColor(248, 250, 253));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The whole front figure is fitted into the right half, with every course drawn.
    figure::draw(p, QRectF(330, 60, 330, 640), figure::View::Front, figure::kWhole, figure::Courses::All);
    p.setPen(QColor(30, 50, 110));
    // The tour's start button sits over the top right corner, so the text keeps left.
    paint::fitted(p, QRectF(24, 50, 320, 110),
                  QString::fromUtf8(row.caption).replace(QLatin1Char(' '), QLatin1Char('\n')), paint::mincho(40, true),
                  Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(Qt::black);
    paint::fitted(
        p, QRectF(24, 200, 300, 200),
        QStringLiteral("右上の「経絡名」から\n経絡を選んでください。\n\n「経穴情報」で経穴の\n情報を表示します。"),
        paint::gothic(22), Qt::AlignLeft | Qt::AlignTop);
    p.setPen(QColor(180, 30, 30));
    paint::fitted(p, QRectF(24, 640, 300, 60),
                  QString::fromUtf8(paint::kDemoMark) + QLatin1Char('\n') + QString::fromUtf8(paint::kShownOnly),
                  paint::gothic(20, true), Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

QImage arrow(const Row &row, bool up)
{
    QImage image = paint::canvas(row.width, row.height, QColor(236, 240, 248));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 80, 170));
    // A bar at the end the button scrolls to, and a triangle pointing at it.
    const qreal barY = up ? 5 : row.height - 9;
    p.drawRect(QRectF(7, barY, row.width - 14, 4));
    QPolygonF triangle;
    if (up)
        triangle << QPointF(row.width / 2.0, 11) << QPointF(7, 30) << QPointF(row.width - 7, 30);
    else
        triangle << QPointF(row.width / 2.0, row.height - 11) << QPointF(7, 6) << QPointF(row.width - 7, 6);
    p.drawPolygon(triangle);
    return image;
}

QImage icon(const Row &row)
{
    QImage image = paint::canvas(row.width, row.height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 80, 170));
    // The half-pixel inset keeps the antialiased rim inside the image.
    p.drawEllipse(QRectF(0.5, 0.5, row.width - 1, row.height - 1));
    p.setPen(Qt::white);
    paint::fitted(p, QRectF(3, 3, row.width - 6, row.height - 6), QString::fromUtf8(row.caption),
                  paint::mincho(22, true));
    return image;
}

} // namespace

const QList<Row> &rows()
{
    return kRows;
}

// Only the opening frames use frame; every other kind gives the same picture for any frame.
QImage draw(const Row &row, int frame)
{
    switch (row.drawing) {
    case Drawing::OpeningFrame:
        return openingFrame(row, frame);
    case Drawing::OpeningBack:
        return openingBack(row);
    case Drawing::StartPicture:
        return startPicture(row);
    case Drawing::ArrowTop:
        return arrow(row, true);
    case Drawing::ArrowBottom:
        return arrow(row, false);
    case Drawing::Icon:
        return icon(row);
    case Drawing::Icon16:
        return paint::withPalette(icon(row), 16);
    }
    // Reached only for a value outside the listed kinds, which yields a null image.
    return {};
}

void writeDesignPictures(Output &out)
{
    for (const Row &row : kRows) {
        const QString name = QString::fromUtf8(row.name);
        // A series fills "%1" with the frame number, so frame 7 of the opening becomes
        // Form500_frame7.png; a single picture keeps its name unchanged.
        for (int frame = 1; frame <= row.frames; ++frame)
            out.design(row.frames > 1 ? name.arg(frame) : name, draw(row, frame));
    }
}

} // namespace design
