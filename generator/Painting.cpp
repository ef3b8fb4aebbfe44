#include "generator/Painting.h"

#include "platform/Fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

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

namespace {

// Squared distances to the nearest set cell along one line (Felzenszwalb and
// Huttenlocher's lower envelope of parabolas), in place.
void distanceLine(std::vector<float> &f, std::vector<float> &d, std::vector<int> &v, std::vector<float> &z)
{
    const int n = int(f.size());
    constexpr float kFar = 1e20f;
    int k = 0;
    v[0] = 0;
    z[0] = -kFar;
    z[1] = kFar;
    const auto meet = [&](int q, int r) {
        return ((f[q] + float(q) * q) - (f[r] + float(r) * r)) / (2.0f * float(q - r));
    };
    for (int q = 1; q < n; ++q) {
        float s = meet(q, v[k]);
        while (s <= z[k])
            s = meet(q, v[--k]);
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = kFar;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q)
            ++k;
        d[q] = float(q - v[k]) * float(q - v[k]) + f[v[k]];
    }
    f = d;
}

// A grid of cells, each in the set or not, and each cell's distance to the
// nearest cell of the set.
struct Grid {
    int width, height;
    std::vector<float> distance(const std::vector<bool> &set) const
    {
        constexpr float kFar = 1e20f;
        std::vector<float> field(set.size());
        for (std::size_t i = 0; i < set.size(); ++i)
            field[i] = set[i] ? 0 : kFar;
        const int longest = std::max(width, height);
        std::vector<float> f, d(longest);
        std::vector<int> v(longest);
        std::vector<float> z(longest + 1);
        f.resize(height);
        d.resize(height);
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y)
                f[y] = field[std::size_t(y) * width + x];
            distanceLine(f, d, v, z);
            for (int y = 0; y < height; ++y)
                field[std::size_t(y) * width + x] = f[y];
        }
        f.resize(width);
        d.resize(width);
        for (int y = 0; y < height; ++y) {
            std::copy_n(field.begin() + std::ptrdiff_t(y) * width, width, f.begin());
            distanceLine(f, d, v, z);
            std::copy_n(f.begin(), width, field.begin() + std::ptrdiff_t(y) * width);
        }
        for (float &value : field)
            value = std::sqrt(value);
        return field;
    }
};

// The edges of a grid cell.
enum Edge { Top, Right, Bottom, Left, None };

// The segments of a cell by which of its corners lie inside (1 top left,
// 2 top right, 4 bottom right, 8 bottom left), each from the edge where it
// enters to the edge where it leaves, with the inside on its left as drawn;
// the saddles 5 and 10 keep their inside corners apart, rows 16 and 17 join them.
constexpr Edge kSegments[18][4] = {
    {None, None, None, None},    {Left, Top, None, None},    {Top, Right, None, None},   {Left, Right, None, None},
    {Right, Bottom, None, None}, {Left, Top, Right, Bottom}, {Top, Bottom, None, None},  {Left, Bottom, None, None},
    {Bottom, Left, None, None},  {Bottom, Top, None, None},  {Top, Right, Bottom, Left}, {Bottom, Right, None, None},
    {Right, Left, None, None},   {Right, Top, None, None},   {Top, Left, None, None},    {None, None, None, None},
    {Left, Bottom, Right, Top},  {Top, Left, Bottom, Right},
};

// The closed curves where `field` (cells of a grid, outside it below zero)
// crosses zero, the positive side inside, as one path; without its holes
// unless asked.
QPainterPath contour(const std::vector<float> &field, int width, int height, bool holes)
{
    const auto at = [&](int x, int y) {
        return x < 0 || y < 0 || x >= width || y >= height ? -1.0f : field[std::size_t(y) * width + x];
    };
    // Each crossing edge of the grid is a point; a segment leads from one to
    // the next with the inside on its left. Points are keyed by their edge.
    const auto key = [&](int x, int y, bool across) { return (qint64(y + 1) * (width + 2) + (x + 1)) * 2 + across; };
    const auto point = [&](int x, int y, bool across) {
        const float a = at(x, y), b = across ? at(x + 1, y) : at(x, y + 1);
        const float t = a / (a - b);
        return across ? QPointF(x + t, y) : QPointF(x, y + t);
    };
    QHash<qint64, qint64> next;
    QHash<qint64, QPointF> where;
    for (int y = -1; y < height; ++y) {
        for (int x = -1; x < width; ++x) {
            // Corners a (x, y), b (x+1, y), c (x+1, y+1), d (x, y+1).
            const bool a = at(x, y) > 0, b = at(x + 1, y) > 0, c = at(x + 1, y + 1) > 0, d = at(x, y + 1) > 0;
            const int code = a | b << 1 | c << 2 | d << 3;
            if (code == 0 || code == 15)
                continue;
            // A saddle joins its two inside corners where its centre lies inside.
            const bool joined = at(x, y) + at(x + 1, y) + at(x + 1, y + 1) + at(x, y + 1) > 0;
            const int row = joined && (code == 5 || code == 10) ? 16 + (code == 10) : code;
            const std::tuple<int, int, bool> edges[] = {
                {x, y, true}, {x + 1, y, false}, {x, y + 1, true}, {x, y, false}};
            const auto crossing = [&](Edge e) {
                const auto [ex, ey, across] = edges[e];
                where.insert(key(ex, ey, across), point(ex, ey, across));
                return key(ex, ey, across);
            };
            for (int i = 0; i < 4 && kSegments[row][i] != None; i += 2)
                next[crossing(kSegments[row][i])] = crossing(kSegments[row][i + 1]);
        }
    }
    QSet<qint64> done;
    QList<qint64> starts = next.keys();
    std::sort(starts.begin(), starts.end());  // the same path on every run
    QList<std::pair<QPolygonF, qreal>> rings; // with their signed areas
    for (const qint64 start : starts) {
        if (done.contains(start))
            continue;
        QPolygonF ring;
        for (qint64 k = start; !done.contains(k) && next.contains(k); k = next.value(k)) {
            done.insert(k);
            ring.append(where.value(k));
        }
        qreal area = 0;
        for (qsizetype i = 0; i < ring.size(); ++i) {
            const QPointF &a = ring.at(i), &b = ring.at((i + 1) % ring.size());
            area += a.x() * b.y() - b.x() * a.y();
        }
        if (ring.size() > 2)
            rings.append({ring, area / 2});
    }
    // Outer rings turn one way round the inside, holes the other way.
    qreal largest = 0;
    for (const auto &[ring, area] : rings) {
        if (qAbs(area) > qAbs(largest))
            largest = area;
    }
    QPainterPath path;
    for (const auto &[ring, area] : rings) {
        if (holes || (area > 0) == (largest > 0)) {
            path.addPolygon(ring);
            path.closeSubpath();
        }
    }
    return path;
}

// Blurs `field` (a grid of `width` x `height` cells) in place with three
// passes of a running mean `reach` cells either side, across and down: nearly
// a Gaussian of deviation `reach`. Cells beyond the grid repeat its edge.
void blur(std::vector<float> &field, int width, int height, int reach)
{
    const auto pass = [&](int count, int length, std::size_t step, std::size_t stride) {
        std::vector<float> line(std::size_t(length) + 2 * reach);
        for (int l = 0; l < count; ++l) {
            float *const at = field.data() + std::size_t(l) * stride;
            for (int k = 0; k < 3; ++k) {
                for (int i = -reach; i < length + reach; ++i)
                    line[std::size_t(i + reach)] = at[std::size_t(std::clamp(i, 0, length - 1)) * step];
                double sum = 0;
                for (int i = 0; i < 2 * reach; ++i)
                    sum += line[std::size_t(i)];
                for (int i = 0; i < length; ++i) {
                    sum += line[std::size_t(i + 2 * reach)];
                    at[std::size_t(i) * step] = float(sum / (2 * reach + 1));
                    sum -= line[std::size_t(i)];
                }
            }
        }
    };
    pass(height, width, 1, std::size_t(width));
    pass(width, height, std::size_t(width), 1);
}

} // namespace

QList<QPainterPath> smoothed(const QList<QPainterPath> &parts, const Smoothing &how, const QRectF &bounds,
                             const QList<qreal> &insets, bool holes, const QList<QPainterPath> &added)
{
    constexpr int kFine = 2; // grid cells per pixel
    const qreal fill = how.fill, round = how.round;
    const int reach = int(std::lround(how.soften * kFine));
    const int pad = int(std::ceil(fill + round)) * kFine + 3 * reach + 4;
    const QRect area = bounds.toAlignedRect();
    const int width = area.width() * kFine + 2 * pad, height = area.height() * kFine + 2 * pad;
    const std::size_t cellCount = std::size_t(width) * height;
    QTransform toGrid;
    toGrid.translate(pad, pad);
    toGrid.scale(kFine, kFine);
    toGrid.translate(-area.left(), -area.top());
    const auto cellsOf = [&](const QList<QPainterPath> &paths) {
        QImage mask(width, height, QImage::Format_Grayscale8);
        mask.fill(0);
        {
            QPainter p(&mask);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            for (const QPainterPath &path : paths)
                p.drawPath(toGrid.map(path));
        }
        std::vector<bool> cells(cellCount);
        for (int y = 0; y < height; ++y) {
            const uchar *line = mask.constScanLine(y);
            for (int x = 0; x < width; ++x)
                cells[std::size_t(y) * width + x] = line[x] >= 128;
        }
        return cells;
    };
    const Grid grid{width, height};
    std::vector<bool> inside = cellsOf(parts + added);
    // Grown by `fill` and shrunk back, then shrunk by `round` and grown back.
    const std::vector<float> toShape = grid.distance(inside);
    std::vector<bool> cells(cellCount);
    for (std::size_t i = 0; i < cellCount; ++i)
        cells[i] = toShape[i] > fill * kFine; // outside the shape grown
    const std::vector<float> toOutside = grid.distance(cells);
    for (std::size_t i = 0; i < cellCount; ++i)
        cells[i] = toOutside[i] > (fill + round) * kFine; // the closed shape shrunk
    // Positive inside: the distance to the outside less the closing's, or the
    // rounding's less the distance to the shrunk shape.
    const std::vector<float> toShrunk = round > 0 ? grid.distance(cells) : std::vector<float>();
    std::vector<float> shape(cellCount);
    for (std::size_t i = 0; i < cellCount; ++i)
        shape[i] = round > 0 ? round * kFine - toShrunk[i] : toOutside[i] - fill * kFine;
    if (reach > 0) {
        // The signed distance to the outline, blurred: straight stretches
        // stay where they are, steps and corners turn into gentle curves.
        // Beyond `bounds` the shape runs on as it crosses them, so that
        // nothing cut there is rounded.
        for (std::size_t i = 0; i < cellCount; ++i)
            cells[i] = shape[i] > 0;
        const std::vector<float> toInside = grid.distance(cells);
        cells.flip();
        const std::vector<float> toEdge = grid.distance(cells);
        std::vector<float> sharp(cellCount);
        for (int y = 0; y < height; ++y) {
            const int inY = std::clamp(y, pad, height - pad - 1);
            for (int x = 0; x < width; ++x) {
                const std::size_t from = std::size_t(inY) * width + std::clamp(x, pad, width - pad - 1);
                sharp[std::size_t(y) * width + x] = toEdge[from] - toInside[from];
            }
        }
        std::vector<float> soft = sharp;
        blur(soft, width, height, reach);
        // Only near where the added parts stand out of the others, fading
        // out over twice the blur; elsewhere the outline is kept as it is.
        // The softened outline grows as much as it must to hold every
        // added part shrunk by `keep`.
        std::vector<float> near(cellCount, 1.0f);
        float grow = 0;
        if (!added.isEmpty()) {
            const std::vector<bool> own = cellsOf(parts), extra = cellsOf(added);
            for (std::size_t i = 0; i < cellCount; ++i)
                cells[i] = extra[i] && !own[i];
            const std::vector<float> toOut = grid.distance(cells);
            for (std::size_t i = 0; i < cellCount; ++i)
                near[i] = toOut[i] <= 2 * reach ? 1.0f : 0.0f;
            blur(near, width, height, reach);
            for (std::size_t i = 0; i < cellCount; ++i)
                cells[i] = !extra[i];
            const std::vector<float> depth = grid.distance(cells);
            for (std::size_t i = 0; i < cellCount; ++i) {
                if (depth[i] > how.keep * kFine)
                    grow = std::max(grow, 1 - soft[i]);
            }
        }
        for (std::size_t i = 0; i < cellCount; ++i)
            shape[i] = near[i] * (soft[i] + grow) + (1 - near[i]) * sharp[i];
    }
    QList<QPainterPath> paths;
    for (const qreal inset : insets) {
        std::vector<float> field(cellCount);
        for (std::size_t i = 0; i < cellCount; ++i)
            field[i] = shape[i] - float(inset * kFine);
        paths.append(toGrid.inverted().map(contour(field, width, height, holes)));
    }
    return paths;
}

QImage noticeField(int width, int height, const QStringList &lines, int repeats, int shown)
{
    const qreal across = shown > 0 ? qMin(shown, width) : width;
    QImage image = canvas(width, height, QColor(28, 64, 150));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal band = qreal(height) / repeats;
    for (int r = 0; r < repeats; ++r) {
        const QRectF cell(across * 0.06, r * band + band * 0.3, across * 0.88, band * 0.4);
        p.setPen(QPen(QColor(255, 255, 255, 120), 2));
        p.setBrush(QColor(10, 30, 90));
        p.drawRoundedRect(cell, 18, 18);
        p.setPen(Qt::white);
        fitted(p, cell.adjusted(16, 8, -16, -8), lines.join(QLatin1Char('\n')), gothic(int(across / 18.0), true));
    }
    return image;
}

} // namespace paint
