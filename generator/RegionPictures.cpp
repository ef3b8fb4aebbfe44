#include "generator/RegionPictures.h"

#include "data/MeridianTable.h"
#include "generator/BodyFigure.h"
#include "generator/Output.h"
#include "generator/Painting.h"
#include "generator/PointText.h"
#include "regions/RegionTable.h"

#include <QPainter>

namespace regionpictures {
namespace {

using figure::View;
using regions::AreaKind;
using regions::HotSpot;

// One figure of a picture: the part of the standing figure (figure units)
// and where it goes, given by the pixel of the figure's point (50, 0) and
// the pixels per figure unit.
struct Panel {
    View view;
    QRectF part;
    QPointF crown;
    qreal scale;
};

// A name written on the picture, at a place of a panel (figure units).
struct Landmark {
    int panel;
    QPointF at;
    const char *name;
};

struct Figure {
    const char *form;
    QList<Panel> panels;
    QList<Landmark> landmarks;
};

// clang-format off
const QList<Figure> kFigures = {
 {"Form1001", {{View::Front, {18, 0, 64, 50}, {314, 80}, 9.6}, {View::Side, {30, 0, 40, 48}, {720, 80}, 9.6}},
  {{0, {50, 8}, "頭頂"}, {0, {38, 18}, "目"}, {0, {50, 23}, "鼻"}, {0, {50, 27}, "口"}, {0, {30, 41}, "鎖骨"},
   {0, {70, 41}, "鎖骨"}, {1, {52, 18}, "耳"}, {1, {49, 42}, "肩"}}},
 {"Form1007", {{View::Back, {18, 0, 64, 50}, {314, 80}, 9.6}, {View::Side, {30, 0, 40, 48}, {720, 80}, 9.6}},
  {{0, {50, 8}, "頭頂"}, {0, {50, 30}, "項"}, {1, {52, 18}, "耳"}}},
 {"Form1002", {{View::Front, {12, 26, 76, 110}, {365, -150}, 6.0}}, {{0, {50, 60}, "臍"}, {0, {36, 42}, "乳"}}},
 {"Form1003", {{View::Back, {12, 26, 76, 110}, {365, -150}, 6.0}}, {{0, {50, 80}, "腰"}}},
 {"Form1006", {{View::Side, {30, 26, 40, 110}, {365, -150}, 6.0}}, {{0, {50, 42}, "腋"}}},
 {"Form1004", {{View::Back, {30, 110, 40, 130}, {150, -460}, 4.6}, {View::Side, {35, 110, 30, 130}, {447, -460}, 4.6},
               {View::Front, {30, 110, 40, 130}, {744, -460}, 4.6}},
  {{0, {41, 175}, "膝"}, {2, {41, 175}, "膝"}}},
 {"Form1005", {{View::Side, {35, 200, 35, 50}, {250, -2100}, 10.5}, {View::Front, {35, 200, 30, 50}, {640, -2100}, 10.5}},
  {{0, {50, 236}, "踝"}, {1, {41, 243}, "足"}}},
};
// clang-format on

const Figure *figureOf(const char *form)
{
    for (const Figure &f : kFigures) {
        if (qstrcmp(f.form, form) == 0)
            return &f;
    }
    return nullptr;
}

QRectF targetOf(const Panel &panel)
{
    const QPointF topLeft = panel.crown + (panel.part.topLeft() - QPointF(50, 0)) * panel.scale;
    return QRectF(topLeft, panel.part.size() * panel.scale);
}

QPointF placeOf(const Panel &panel, const QPointF &at)
{
    return panel.crown + (at - QPointF(50, 0)) * panel.scale;
}

const regions::RegionWindowRow *windowOf(int resource)
{
    for (const regions::RegionWindowRow &w : regions::regionWindows()) {
        if (w.plain == resource || w.course == resource)
            return &w;
    }
    return nullptr;
}

QPointF centreOf(const regions::Area &a)
{
    return QPointF(a.left + a.width / 2, a.top + a.height / 2) / 15.0;
}

// Each point row's point as a dot with its name at the centre of its area.
void points(QPainter &p, std::span<const HotSpot> spots)
{
    p.setFont(paint::gothic(10));
    for (const HotSpot &spot : spots) {
        if (spot.kind != AreaKind::Point)
            continue;
        const int m = spot.row.meridian;
        const QColor colour = paint::meridianColour(m);
        const QPointF c = centreOf(spot.area);
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(colour);
        p.drawEllipse(c, 3.5, 3.5);
        p.setPen(colour.darker(130));
        p.drawText(c + QPointF(5, 4),
                   QStringLiteral("%1%2").arg(QString::fromUtf8(data::meridian(m)->pictureWord)).arg(spot.row.point));
    }
}

} // namespace

QImage draw(int number, const QSize &size)
{
    const regions::RegionWindowRow *w = windowOf(number);
    const Figure *f = w ? figureOf(w->form) : nullptr;
    if (!f)
        return {};
    const bool course = number == w->course;
    QImage image = paint::canvas(size.width(), size.height(), QColor(246, 248, 252));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Panel &panel : f->panels)
        figure::draw(p, targetOf(panel), panel.view, panel.part, course ? figure::Courses::All : figure::Courses::None);
    p.setPen(QColor(90, 90, 110));
    p.setFont(paint::gothic(13));
    for (const Landmark &l : f->landmarks) {
        const QPointF at = placeOf(f->panels.at(l.panel), l.at);
        p.drawText(QRectF(at.x() - 30, at.y() - 9, 60, 18), Qt::AlignCenter, QString::fromUtf8(l.name));
    }
    if (course && w->spots)
        points(p, w->spots());
    p.setPen(QColor(40, 60, 110));
    paint::fitted(p, QRectF(12, size.height() - 34, size.width() - 24, 28),
                  QString::fromUtf8(w->caption) + (course ? QStringLiteral("（流注）") : QString()),
                  paint::gothic(20, true), Qt::AlignRight | Qt::AlignVCenter);
    return image;
}

QImage picker()
{
    QImage image = paint::canvas(814, 677, QColor(246, 248, 252));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF whole = figure::kWhole;
    // Front on the left, the side figure facing right, the back on the right.
    figure::draw(p, QRectF(60, 8, 265, 662), View::Front, whole);
    figure::draw(p, QRectF(330, 8, 140, 662), View::Side, whole);
    figure::draw(p, QRectF(496, 8, 265, 662), View::Back, whole);
    return image;
}

void writePickerPicture(Output &out)
{
    out.design(QStringLiteral("Form1000.png"), picker());
}

} // namespace regionpictures
