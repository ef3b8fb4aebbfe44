/*
 * Draws the numbered bitmap resources from one table of rows, each row giving a number, a size, a
 * drawing kind and a caption. draw finds the row for a number and sends it to a body map, a notice
 * field, a vessel chart or the region pictures. Body maps split the number into a meridian (number
 * / 100) and a view code (number % 100). A map that has points becomes a point map; otherwise the
 * view code picks the whole flow, one flow or an enlarged course. writeResources renders every row
 * in table order and hands each picture to Output.
 */
#include "generator/Resources.h"

#include "data/MeridianTable.h"
#include "generator/BodyFigure.h"
#include "generator/MapPoints.h"
#include "generator/Output.h"
#include "generator/Painting.h"
#include "generator/RegionPictures.h"

#include <QPainter>

namespace resources {
namespace {

using figure::kWhole;
using figure::View;

// clang-format off
const QList<Row> kRows = {
 {101, 676, 1200, Drawing::BodyMap, "流注全体"},
 {102, 676, 1200, Drawing::BodyMap, "流注"},
 {103, 676, 1200, Drawing::BodyMap, "経脈拡大"},
 {104, 676, 1200, Drawing::BodyMap, "WHO"},
 {1101, 676, 1200, Drawing::BodyMap, "流注全体"},
 {1102, 676, 1200, Drawing::BodyMap, "流注"},
 {1103, 676, 1800, Drawing::BodyMap, "経脈拡大"},
 {1104, 676, 1800, Drawing::BodyMap, "WHO"},
 {1301, 676, 1200, Drawing::BodyMap, "流注全体"},
 {1302, 676, 1200, Drawing::BodyMap, "流注"},
 {1303, 676, 1800, Drawing::BodyMap, "経脈拡大"},
 {1304, 676, 1800, Drawing::BodyMap, "WHO"},
 {1401, 676, 1200, Drawing::BodyMap, "流注全体"},
 {1402, 676, 1200, Drawing::BodyMap, "流注"},
 {1403, 676, 1800, Drawing::BodyMap, "経脈拡大"},
 {1404, 676, 1800, Drawing::BodyMap, "WHO"},
 {999, 676, 1800, Drawing::Notice, "DEMO版\nこの図はデモ版では表示できません\n手太陰、足少陽、任脈のみ表示\n（督脈は一部のみ）", 3},
 // The reading window shows the left 507 pixels of its picture.
 {992, 750, 667, Drawing::Notice, "DEMO版\nこの読み下しはデモ版では表示できません\n手太陰、手陽明、足陽明、足少陽、任脈のみ表示", 1, 507},
 {9999, 1000, 650, Drawing::Notice, "この図はデモ版では表示できません"},
 {5004, 900, 650, Drawing::Chart, "督脈１"},
 {5005, 900, 650, Drawing::Chart, "督脈２"},
 {4001, 730, 677, Drawing::RegionCourses, "体幹前面"},
 {4002, 730, 677, Drawing::Region, "体幹前面"},
 {4003, 730, 677, Drawing::Region, "体幹後面"},
 {4004, 730, 677, Drawing::RegionCourses, "体幹後面"},
 {4005, 730, 677, Drawing::Region, "体幹側面"},
 {4006, 730, 677, Drawing::RegionCourses, "体幹側面"},
 {4007, 990, 623, Drawing::Region, "頭頚部前・側面"},
 {4008, 990, 623, Drawing::RegionCourses, "頭頚部前・側面"},
 {4009, 990, 623, Drawing::Region, "頭頚部後・側面"},
 {4010, 990, 623, Drawing::RegionCourses, "頭頚部後・側面"},
 {4011, 894, 677, Drawing::Region, "下肢"},
 {4012, 894, 675, Drawing::RegionCourses, "下肢"},
 {4013, 894, 677, Drawing::Region, "足部"},
 {4014, 894, 677, Drawing::RegionCourses, "足部"},
};

// The figures of a chart: up to two views side by side,
// each the part of the figure (figure units) that it covers.
struct Panel {
    View view;
    QRectF part;
};
// A chart's layout, found by matching its caption against the chart row's caption.
struct RegionLayout {
    const char *caption;
    QList<Panel> panels;
};
// The second layout crops both views to x 25–75 over the full 128-unit height; the first shows the
// whole figure.
const QList<RegionLayout> kRegions = {
 {"督脈１", {{View::Back, kWhole}, {View::Side, kWhole}}},
 {"督脈２", {{View::Back, {25, 0, 50, 128}}, {View::Side, {25, 0, 50, 128}}}},
};
// clang-format on

const Row *rowOf(int number)
{
    // Numbers in kRows are unique, so the first match is the only one; an unknown number gives
    // null.
    for (const Row &r : kRows) {
        if (r.number == number)
            return &r;
    }
    return nullptr;
}

// A meridian's own view: the view of its first course.
View mainView(int meridian)
{
    // Front is used for a meridian with no course at all.
    for (const figure::Course &c : figure::courses()) {
        if (c.meridian == meridian)
            return c.view;
    }
    return View::Front;
}

// The part of the figure around a meridian's course, for the point maps.
QRectF coursePart(int meridian, View view, const QSizeF &target)
{
    // The box starts null, and uniting with a null rect yields the other rect, so the first
    // matching course sets it.
    QRectF box;
    for (const figure::Course &c : figure::courses()) {
        if (c.meridian == meridian && c.view == view)
            box = box.united(QPolygonF(c.points).boundingRect());
    }
    // A 14-unit margin keeps the stroke ends inside the picture.
    box.adjust(-14, -14, 14, 14);
    // Widen to the picture's proportions so the enlargement fills its width.
    const qreal wantWidth = box.height() * target.width() / target.height();
    if (wantWidth > box.width())
        box.adjust(-(wantWidth - box.width()) / 2, 0, (wantWidth - box.width()) / 2, 0);
    return box;
}

// The title takes the band's upper 60% in bold at 45% of its height; the subtitle takes the lower
// 40% at 28%, both inset 16 pixels at the sides.
void heading(QPainter &p, const QRectF &band, const QString &title, const QString &sub, const QColor &colour)
{
    p.fillRect(band, colour);
    p.setPen(Qt::white);
    paint::fitted(p, band.adjusted(16, 4, -16, -band.height() * 0.4), title,
                  paint::gothic(int(band.height() * 0.45), true));
    paint::fitted(p, band.adjusted(16, band.height() * 0.6, -16, -4), sub, paint::gothic(int(band.height() * 0.28)));
}

void footer(QPainter &p, const QRectF &band, const QString &text)
{
    p.setPen(QColor(90, 90, 90));
    paint::fitted(p, band, text, paint::gothic(int(band.height() * 0.5)));
}

// A point map drawn around its points: the body enclosing every place the
// point tables mark, the course through the first places (broken between
// parts of the body), and each place as a labelled dot.
void pointChart(QPainter &p, int resource, const QSizeF &size, const QList<MapPoint> &points, const QColor &colour)
{
    // Outline, then skin over it: the limbs merge into one body.
    const QList<QPolygonF> limbs = mapLimbs(resource);
    // Two passes: the wider brown pen first, then the skin pen 4 pixels narrower, which leaves a
    // 2-pixel rim and paints over the inner outlines where limbs overlap. A one-point limb is
    // drawn as a point, which the round cap turns into a dot.
    p.setBrush(Qt::NoBrush);
    for (const auto &[colour, width] : {std::pair{QColor(150, 110, 80), kMapLimbWidth + 4},
                                        std::pair{QColor(250, 228, 206), kMapLimbWidth}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const QPolygonF &limb : limbs) {
            if (limb.size() == 1)
                p.drawPoint(limb.first());
            else
                p.drawPolyline(limb);
        }
    }
    p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF &run : mapCourse(resource))
        p.drawPolyline(run);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (const MapPoint &point : points)
        p.drawEllipse(QPointF(point.x, point.y), kMapDotRadius, kMapDotRadius);
    const QList<MapLabel> labels = mapLabels(resource, size);
    p.setPen(QPen(QColor(70, 70, 70), 1));
    // Every leader is drawn before any label, so the labels' boxes lie over the lines.
    for (const MapLabel &label : labels) {
        if (!label.leader.isNull())
            p.drawLine(label.leader);
    }
    p.setFont(mapLabelFont());
    for (const MapLabel &label : labels) {
        // A half-transparent white patch (alpha 150) keeps the text readable over the course and
        // dots.
        p.fillRect(label.box, QColor(255, 255, 255, 150));
        p.setPen(Qt::black);
        p.drawText(label.box, Qt::AlignCenter, label.text);
    }
}

QImage bodyMap(const Row &row)
{
    // For example, 1103 gives meridian 11 and view code 3, and 101 gives meridian 1 and view code
    // 1.
    const int meridian = row.number / 100;
    const int view = row.number % 100;
    QImage image = paint::canvas(row.width, row.height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = paint::meridianColour(meridian);
    const QList<MapPoint> points = mapPoints(row.number);
    // A point map keeps its top free for the head: the title goes to the foot.
    const qreal headingTop = points.isEmpty() ? 0 : row.height - kMapFootBand;
    heading(p, QRectF(0, headingTop, row.width, 90), data::fullName(meridian),
            QStringLiteral("%1（%2）").arg(QString::fromUtf8(row.caption), QString::fromUtf8(paint::kDemoMark)),
            colour);
    const QRectF area(10, 100, row.width - 20, row.height - 150);
    const View v = mainView(meridian);
    // Points decide first, whatever the view code says; any view code other than whole flow or
    // flow gets the enlarged course.
    if (!points.isEmpty())
        pointChart(p, row.number, QSizeF(row.width, row.height), points, colour);
    else if (view == int(data::BodyMapView::WholeFlow))
        figure::draw(p, area, v, figure::kWhole, figure::Courses::All, meridian);
    else if (view == int(data::BodyMapView::Flow))
        figure::draw(p, area, v, figure::kWhole, figure::Courses::One, meridian);
    else
        figure::draw(p, area, v, coursePart(meridian, v, area.size()), figure::Courses::One, meridian);
    footer(p, QRectF(0, row.height - 44, row.width, 36), QStringLiteral("デモ版の模式図です"));
    return image;
}

// Draws the figures of a layout side by side into `area`.
void panels(QPainter &p, const char *caption, const QRectF &area, figure::Courses which, int meridian = 0)
{
    // Every layout whose caption matches is drawn, and an unmatched caption draws nothing. The
    // area is split evenly between panels, each inset 10 pixels per side: a 900-wide area with two
    // panels gives two 430-wide figures.
    for (const RegionLayout &layout : kRegions) {
        if (qstrcmp(layout.caption, caption) != 0)
            continue;
        const qreal width = area.width() / layout.panels.size();
        for (int i = 0; i < layout.panels.size(); ++i) {
            const Panel &panel = layout.panels.at(i);
            figure::draw(p, QRectF(area.left() + i * width + 10, area.top(), width - 20, area.height()), panel.view,
                         panel.part, which, meridian);
        }
    }
}

QImage chart(const Row &row)
{
    QImage image = paint::canvas(row.width, row.height, QColor(252, 250, 242));
    QPainter p(&image);
    heading(p, QRectF(0, 0, row.width, 70), QString::fromUtf8(row.caption),
            QStringLiteral("奇経八脈（デモ版の模式図）"), paint::meridianColour(13));
    // The panels fill the space from just under the 70-pixel heading to 40 pixels above the
    // bottom.
    panels(p, row.caption, QRectF(0, 80, row.width, row.height - 120), figure::Courses::One, 13);
    footer(p, QRectF(0, row.height - 36, row.width, 30), QStringLiteral("デモ版の模式図です"));
    return image;
}

} // namespace

const QList<Row> &rows()
{
    return kRows;
}

QImage draw(int number)
{
    const Row *row = rowOf(number);
    // Null for a number without a row; the final return covers a drawing value the switch does not
    // name.
    if (!row)
        return {};
    switch (row->drawing) {
    case Drawing::BodyMap:
        return bodyMap(*row);
    case Drawing::Notice:
        // The caption's '\n'-separated lines become the notice's lines.
        return paint::noticeField(row->width, row->height, QString::fromUtf8(row->caption).split(QLatin1Char('\n')),
                                  row->repeats, row->shown);
    case Drawing::Chart:
        return chart(*row);
    case Drawing::Region:
    case Drawing::RegionCourses:
        return regionpictures::draw(row->number, QSize(row->width, row->height));
    }
    return {};
}

void writeResources(Output &out)
{
    // The picture is handed over even when draw returns null.
    for (const Row &row : kRows)
        out.resource(row.number, draw(row.number));
}

} // namespace resources
