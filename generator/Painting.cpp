#include "generator/Painting.h"

#include "platform/Fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <QPainter>

namespace paint {

QFont gothic(int pixelSize, bool bold)
{
    QFont f = plat::designFont(QStringLiteral("ＭＳ Ｐゴシック"), 0, bold);
    f.setPixelSize(pixelSize);
    return f;
}

QFont mincho(int pixelSize, bool bold)
{
    QFont f = plat::designFont(QStringLiteral("ＭＳ 明朝"), 0, bold);
    f.setPixelSize(pixelSize);
    return f;
}

QColor meridianColour(int meridian)
{
    // Hues spread round the wheel in meridian order; the vessels darker.
    if (meridian >= 13)
        return meridian == 13 ? QColor(70, 40, 150) : QColor(170, 30, 90);
    return QColor::fromHsv((meridian - 1) * 30 % 360, 200, 190);
}

QImage canvas(int width, int height, const QColor &fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

QImage withPalette(const QImage &image, int colours)
{
    QHash<QRgb, int> uses;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++uses[image.pixel(x, y)];
    }
    QList<std::pair<int, QRgb>> byUse;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        byUse.append({it.value(), it.key()});
    std::sort(byUse.begin(), byUse.end(), std::greater<>());
    QList<QRgb> palette;
    for (qsizetype i = 0; i < qMin<qsizetype>(colours, byUse.size()); ++i)
        palette.append(byUse.at(i).second);
    return image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

void fitted(QPainter &p, const QRectF &box, const QString &text, QFont font, int flags)
{
    int size = font.pixelSize();
    while (size > 6) {
        font.setPixelSize(size);
        const QRectF need = QFontMetricsF(font).boundingRect(box, flags, text);
        if (need.width() <= box.width() + 0.5 && need.height() <= box.height() + 0.5)
            break;
        --size;
    }
    p.setFont(font);
    p.drawText(box, flags, text);
}

void vertical(QPainter &p, const QRectF &box, const QStringList &columns, const QFont &font)
{
    p.setFont(font);
    const qreal step = font.pixelSize() * 1.08;
    const qreal columnWidth = font.pixelSize() * 1.5;
    const int perColumn = qMax(1, int(box.height() / step));
    qreal x = box.right() - columnWidth;
    for (const QString &column : columns) {
        if (column.isEmpty()) { // an empty column is a paragraph gap
            x -= columnWidth;
            continue;
        }
        for (int start = 0; start < column.size(); start += perColumn) {
            if (x < box.left() - 0.5)
                return;
            const QString part = column.mid(start, perColumn);
            for (int i = 0; i < part.size(); ++i) {
                const QString ch = part.mid(i, 1);
                const QRectF cell(x, box.top() + i * step, columnWidth, step);
                // Commas and stops sit in the upper right of their cell when written downwards.
                if (ch == QStringLiteral("、") || ch == QStringLiteral("。"))
                    p.drawText(cell.translated(font.pixelSize() * 0.55, -font.pixelSize() * 0.5), Qt::AlignCenter, ch);
                else
                    p.drawText(cell, Qt::AlignCenter, ch);
            }
            x -= columnWidth;
        }
    }
}

QImage noticeField(int width, int height, const QStringList &lines, int repeats)
{
    QImage image = canvas(width, height, QColor(28, 64, 150));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal band = qreal(height) / repeats;
    for (int r = 0; r < repeats; ++r) {
        const QRectF cell(width * 0.06, r * band + band * 0.3, width * 0.88, band * 0.4);
        p.setPen(QPen(QColor(255, 255, 255, 120), 2));
        p.setBrush(QColor(10, 30, 90));
        p.drawRoundedRect(cell, 18, 18);
        p.setPen(Qt::white);
        fitted(p, cell.adjusted(16, 8, -16, -8), lines.join(QLatin1Char('\n')), gothic(int(width / 18.0), true));
    }
    return image;
}

} // namespace paint
