#include "generator/RegionPictures.h"

#include "data/MeridianTable.h"
#include "generator/BodyFigure.h"
#include "generator/Output.h"
#include "generator/Painting.h"
#include "generator/RegionDrawings.h"
#include "regions/Form1000.h"
#include "regions/RegionWindow.h"
#include "regions/RegionTable.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <map>
#include <tuple>

namespace regionpictures {
namespace {

using figure::View;
using regions::AreaKind;
using regions::HotSpot;

const QColor kSkin(250, 228, 205);
const QColor kOutline(150, 110, 80);
const QColor kBackground(246, 248, 252);
const QColor kLines(185, 145, 112); // lines on the body, lighter than its outline

// What a panel shows: the standing figure in one view, or a head and neck
// drawn at a larger scale.
enum class Shape { Front, Back, Side, HeadFront, HeadBack, HeadSide, TrunkSideArmRaised };

// One figure of a picture. Standing figures: `part` of the figure (figure
// units, 100 x 250) with the figure's point (50, 0) at `crown`. Heads: head
// units (the crown at (0, 0), the chin near (0, 272), facing right in the
// side view), `part` unused. The trunk with the arm raised: pixels of a
// 730 x 677 picture, `part` unused. `scale` is pixels per unit.
struct Panel {
    Shape shape;
    QPointF crown;
    qreal scale;
    QRectF part = figure::kWhole;
    qreal stretch = 1; // widened across about the crown
};

// A name written on the picture at a place of a panel, in its units.
struct Landmark {
    int panel;
    QPointF at;
    const char *name;
};

// A region window's picture: its panels and landmark names; optionally its
// ground, the areas that lie on bare ground (no body under them, no dot),
// whether the body is also drawn under every other point area, measure
// rulers (pixels), meridians whose course lines are white, course colours
// of its own by meridian, whether its plain picture is kept in 256 colours,
// and how wide a gap in its body is filled (twice `join`, pixels).
struct Figure {
    const char *form;
    QList<Panel> panels;
    QList<Landmark> landmarks;
    QColor ground = kBackground;
    QStringList bare = {};
    bool bodyUnderAreas = false;
    QList<QLineF> rulers = {};
    QList<int> whiteCourses = {};
    std::map<int, QColor> colours = {};
    bool plainIn256Colours = false;
    qreal join = 10;
};

// clang-format off
const QList<Figure> kFigures = {
 {"Form1001", {{Shape::HeadFront, {310, 82}, 1.03, {}, 1.05}, {Shape::HeadSide, {725, 90}, 1.05}},
  {{0, {0, 62}, "前頭"}, {0, {-44, 112}, "眉"}, {0, {44, 172}, "目"}, {0, {30, 196}, "鼻"}, {0, {-70, 238}, "口"},
   {0, {0, 300}, "喉"}, {0, {-150, 372}, "鎖骨"}, {0, {150, 372}, "鎖骨"}, {0, {-230, 470}, "胸"}, {0, {230, 470}, "胸"},
   {0, {-130, 150}, "耳"}, {1, {-70, 140}, "耳"}, {1, {-40, 60}, "側頭"}, {1, {-45, 320}, "項"}, {1, {30, 320}, "頚"},
   {1, {0, 430}, "肩"}},
  kBackground, {"Image160"}, true},
 {"Form1007", {{Shape::HeadBack, {222, 88}, 0.85, {}, 1.2}, {Shape::HeadSide, {745, 80}, 1.17}},
  {{0, {-70, 40}, "頭頂"}, {0, {-90, 300}, "項"}, {0, {-200, 440}, "肩"}, {0, {200, 440}, "肩"},
   {0, {-72, 369}, "⑦"}, {0, {-72, 441}, "①"}, {0, {-72, 500}, "②"}, {0, {-72, 556}, "③"},
   {1, {-5, 150}, "耳"}, {1, {-95, 300}, "項"}, {1, {60, 80}, "側頭"}},
  QColor(112, 128, 160), {"Image22", "Image23", "Image87", "Image127"}, true},
 {"Form1002", {{Shape::Front, {365, -150}, 6.0, {12, 26, 76, 110}}}, {{0, {50, 60}, "臍"}, {0, {36, 42}, "乳"}}},
 {"Form1003", {{Shape::Back, {365, -191}, 6.28, {12, 26, 76, 116}, 1.2}},
  {{0, {29, 37.5}, "肩"}, {0, {39, 50}, "肩甲骨"}, {0, {67.5, 103}, "腰"}, {0, {14, 80}, "肘"}, {0, {9, 131}, "手"},
   {0, {47, 33}, "⑦"}, {0, {47, 40}, "①"}, {0, {47, 47}, "③"}, {0, {47, 54}, "⑤"}, {0, {47, 61}, "⑦"},
   {0, {47, 68}, "⑨"}, {0, {47, 75}, "⑪"}, {0, {47, 82}, "①"}, {0, {47, 89}, "③"}, {0, {47, 96}, "⑤"}},
  QColor(176, 188, 204), {}, true, {QLineF(40, 200, 40, 620)}, {7, 13}, {}, false, 45},
 {"Form1006", {{Shape::TrunkSideArmRaised, {0, 0}, 1.0}},
  {{0, {250, 30}, "上腕"}, {0, {318, 160}, "腋窩"}, {0, {470, 175}, "乳"}, {0, {470, 425}, "臍"},
   {0, {430, 610}, "鼡径"}, {0, {330, 560}, "大転子"}},
  kBackground, {"Image26", "Image28", "Image37", "Image42"}, true, {}, {}, {}, true},
 {"Form1004", {{Shape::Front, {189, -470}, 4.5, {30, 110, 40, 140}, 1.55},
               {Shape::Side, {462, -470}, 4.5, {35, 110, 30, 140}, 1.6},
               {Shape::Back, {743, -470}, 4.5, {30, 110, 40, 140}, 1.5}},
  {{0, {50, 175}, "膝"}, {2, {50, 175}, "膝"}, {0, {50, 120}, "鼡径"}, {0, {50, 145}, "大腿"}, {0, {50, 205}, "下腿"},
   {0, {50, 238}, "踝"}, {1, {47, 150}, "大腿"}, {1, {47, 205}, "下腿"}, {1, {49, 240}, "外踝"}, {1, {45, 118}, "大転子"},
   {2, {50, 122}, "臀"}, {2, {50, 150}, "大腿"}, {2, {62, 205}, "腓腹"}, {2, {50, 240}, "踵"},
   {0, {30, 148}, "18寸"}, {0, {30, 208}, "13寸"}, {1, {33, 148}, "19寸"}, {1, {33, 208}, "16寸"},
   {2, {68, 148}, "19寸"}, {2, {68, 208}, "16寸"}},
  QColor(176, 188, 204), {}, true, {QLineF(6, 60, 6, 620), QLineF(378, 60, 378, 620), QLineF(878, 60, 878, 620)}, {},
  {{3, QColor(235, 200, 20)}, {4, QColor(235, 200, 20)}, {12, QColor(30, 80, 220)}, {11, QColor(20, 160, 60)},
   {7, QColor(Qt::white)}, {8, QColor(210, 30, 200)}}},
 {"Form1005", {{Shape::Side, {250, -2100}, 10.5, {35, 200, 35, 50}}, {Shape::Front, {640, -2100}, 10.5, {35, 200, 30, 50}}},
  {{0, {50, 236}, "踝"}, {1, {41, 243}, "足"}}},
};
// clang-format on

// A closed outline in head units: 'M' move, 'L' line, 'C' cubic curve
// through two control points to the third point.
struct Segment {
    char op;
    QPointF a, b = {}, c = {};
};

QPainterPath outline(std::initializer_list<Segment> segments)
{
    QPainterPath path;
    for (const Segment &s : segments) {
        if (s.op == 'M')
            path.moveTo(s.a);
        else if (s.op == 'L')
            path.lineTo(s.a);
        else
            path.cubicTo(s.a, s.b, s.c);
    }
    path.closeSubpath();
    return path;
}

// clang-format off
// The head seen from the front (also from the back), with its ears.
QPainterPath headFront()
{
    QPainterPath head = outline({{'M', {0, 0}}, {'C', {80, 0}, {107, 35}, {107, 135}},
                                 {'C', {107, 215}, {62, 272}, {0, 272}}, {'C', {-62, 272}, {-107, 215}, {-107, 135}},
                                 {'C', {-107, 35}, {-80, 0}, {0, 0}}});
    for (const qreal s : {-1.0, 1.0})
        head.addEllipse(QPointF(s * 106, 150), 14, 30);
    return head.simplified();
}

// The neck with the shoulders and the upper chest below the head.
QPainterPath bodyFront()
{
    return outline({{'M', {-80, 220}}, {'L', {-80, 280}}, {'C', {-150, 305}, {-250, 315}, {-288, 370}},
                    {'C', {-300, 400}, {-305, 480}, {-305, 900}}, {'L', {305, 900}},
                    {'C', {305, 480}, {300, 400}, {288, 370}}, {'C', {250, 315}, {150, 305}, {80, 280}},
                    {'L', {80, 220}}});
}

// The head from the side, face to the right.
QPainterPath headSide()
{
    return outline({{'M', {0, 0}}, {'C', {80, -2}, {135, 50}, {135, 120}}, {'L', {160, 185}}, {'L', {137, 198}},
                    {'L', {141, 222}}, {'L', {135, 240}}, {'C', {138, 265}, {118, 278}, {90, 276}},
                    {'C', {60, 274}, {35, 262}, {25, 250}}, {'L', {-60, 258}},
                    {'C', {-90, 240}, {-118, 200}, {-120, 140}}, {'C', {-125, 60}, {-80, 0}, {0, 0}}});
}

QPainterPath bodySide()
{
    return outline({{'M', {-75, 230}}, {'C', {-100, 260}, {-132, 285}, {-134, 330}}, {'L', {-136, 900}},
                    {'L', {160, 900}}, {'C', {160, 470}, {150, 420}, {120, 390}},
                    {'C', {95, 370}, {75, 350}, {65, 330}}, {'L', {50, 250}}});
}

// The trunk from the side, facing right, from the neck to the upper thigh,
// with the arm raised over the head (pixels).
QPainterPath trunkSide()
{
    QPainterPath trunk = outline({{'M', {335, 0}}, {'L', {408, 0}}, {'C', {412, 30}, {430, 50}, {470, 80}},
                                  {'C', {505, 110}, {510, 200}, {500, 280}}, {'C', {490, 360}, {478, 400}, {485, 470}},
                                  {'C', {490, 520}, {478, 560}, {472, 600}}, {'L', {468, 677}}, {'L', {300, 677}},
                                  {'C', {285, 600}, {270, 520}, {282, 470}}, {'C', {292, 420}, {290, 380}, {292, 330}},
                                  {'C', {280, 250}, {282, 180}, {292, 130}}, {'C', {300, 80}, {325, 40}, {335, 0}}});
    QPainterPath arm = outline({{'M', {292, 140}}, {'C', {280, 90}, {250, 40}, {215, -10}}, {'L', {300, -10}},
                                {'C', {325, 30}, {350, 70}, {362, 110}}});
    return trunk.united(arm).simplified();
}
// clang-format on

void stroke(QPainter &p, const QPainterPath &path, qreal width = 1.5, const QColor &colour = kLines)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Face, hairline and collarbones of the front view; the back view shows
// hair and the nape instead.
void headFeatures(QPainter &p, bool back)
{
    QPainterPath lines;
    if (back) {
        lines.moveTo(-100, 190);
        lines.cubicTo(-60, 230, 60, 230, 100, 190);
        lines.moveTo(0, 20);
        lines.lineTo(0, 230);
        stroke(p, lines, 1.2);
        return;
    }
    lines.moveTo(-98, 88);
    lines.quadTo(0, 20, 98, 88); // hairline
    for (const qreal s : {-1.0, 1.0}) {
        lines.moveTo(s * 20, 122);
        lines.quadTo(s * 44, 110, s * 70, 124); // brow
        lines.addEllipse(QPointF(s * 44, 146), 17, 7);
        lines.moveTo(s * 15, 372);
        lines.quadTo(s * 110, 352, s * 215, 360); // collarbone
    }
    lines.moveTo(0, 150);
    lines.lineTo(-9, 198);
    lines.lineTo(9, 202);
    lines.moveTo(-28, 232);
    lines.quadTo(0, 242, 28, 232);
    lines.moveTo(-40, 300);
    lines.quadTo(0, 312, 40, 300); // chin line of the neck
    stroke(p, lines, 1.3);
}

void sideFeatures(QPainter &p)
{
    QPainterPath lines;
    lines.moveTo(120, 70);
    lines.quadTo(80, 30, 20, 40);               // hairline
    lines.addEllipse(QPointF(-5, 150), 17, 30); // ear
    lines.moveTo(105, 130);
    lines.quadTo(118, 122, 130, 128); // brow
    lines.addEllipse(QPointF(115, 145), 8, 4);
    lines.moveTo(120, 232);
    lines.lineTo(138, 232);
    lines.moveTo(60, 350);
    lines.quadTo(100, 360, 125, 395); // collarbone
    stroke(p, lines, 1.3);
}

QTransform placement(const Panel &panel, bool stretched = true)
{
    QTransform t;
    t.translate(panel.crown.x(), panel.crown.y());
    t.scale(panel.scale * (stretched ? panel.stretch : 1), panel.scale);
    if (panel.shape == Shape::Front || panel.shape == Shape::Back || panel.shape == Shape::Side)
        t.translate(-50, 0);
    return t;
}

bool standing(const Panel &panel)
{
    return panel.shape == Shape::Front || panel.shape == Shape::Back || panel.shape == Shape::Side;
}

View viewOf(const Panel &panel)
{
    return panel.shape == Shape::Front ? View::Front : panel.shape == Shape::Back ? View::Back : View::Side;
}

// A panel's body in pixels: a standing figure cut to its part.
QPainterPath bodyOf(const Panel &panel)
{
    const QTransform t = placement(panel);
    switch (panel.shape) {
    case Shape::Front:
    case Shape::Back:
    case Shape::Side: {
        QPainterPath part;
        part.addRect(t.mapRect(panel.part));
        return t.map(figure::outline(viewOf(panel))).intersected(part);
    }
    case Shape::TrunkSideArmRaised:
        return t.map(trunkSide());
    case Shape::HeadFront:
    case Shape::HeadBack:
        return t.map(bodyFront().united(headFront()));
    case Shape::HeadSide:
        return t.map(bodySide().united(headSide()));
    }
    return {};
}

// The outlines of a panel that may lie inside the body: the head's over
// the neck, a standing figure's limbs where areas join them (pixels).
QPainterPath innerOutlines(const Panel &panel)
{
    const QTransform t = placement(panel);
    switch (panel.shape) {
    case Shape::Front:
    case Shape::Back:
    case Shape::Side: {
        QPainterPath lines = figure::outline(viewOf(panel));
        lines.addPath(figure::innerLines(viewOf(panel)));
        return t.map(lines);
    }
    case Shape::HeadFront:
    case Shape::HeadBack:
        return t.map(headFront());
    case Shape::HeadSide:
        return t.map(headSide());
    case Shape::TrunkSideArmRaised:
        break;
    }
    return {};
}

// What is drawn over the body of a panel: its features and, if asked, the
// courses of a standing figure.
void drawPanel(QPainter &p, const Panel &panel, bool courses)
{
    if (standing(panel)) {
        p.save();
        p.translate(panel.crown.x(), 0);
        p.scale(panel.stretch, 1);
        p.translate(-panel.crown.x(), 0);
        const QTransform map = placement(panel, false);
        p.setClipRect(map.mapRect(panel.part));
        figure::drawOver(p, map, viewOf(panel), courses ? figure::Courses::All : figure::Courses::None);
        p.restore();
        return;
    }
    if (panel.shape == Shape::TrunkSideArmRaised)
        return;
    p.save();
    p.setTransform(placement(panel), true);
    if (panel.shape == Shape::HeadSide)
        sideFeatures(p);
    else
        headFeatures(p, panel.shape == Shape::HeadBack);
    p.restore();
}

const Figure *figureOf(const char *form)
{
    for (const Figure &f : kFigures) {
        if (qstrcmp(f.form, form) == 0)
            return &f;
    }
    return nullptr;
}

const regions::RegionWindowRow *windowOf(int resource)
{
    for (const regions::RegionWindowRow &w : regions::regionWindows()) {
        if (w.plain == resource || w.course == resource)
            return &w;
    }
    return nullptr;
}

QPainterPath oval(const QPointF &centre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QRectF pixels(const regions::Area &a)
{
    return QRectF(a.left / 15, a.top / 15, a.width / 15, a.height / 15);
}

// The centre of each area's largest part that nothing above it covers, by
// the window's stacking list (the area's centre without one), in pixels.
QHash<QString, QPointF> exposedCentres(const regions::RegionWindowRow &w)
{
    QHash<QString, QPointF> centres;
    for (const HotSpot &spot : w.spots())
        centres.insert(QString::fromUtf8(spot.name), pixels(spot.area).center());
    if (!w.stacking)
        return centres;
    const std::vector<regions::Layer> layers = regions::regionLayers(w);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const regions::Area part = regions::largestExposed(layers, i);
        if (layers[i].spot && part.width > 0)
            centres[layers[i].name] = pixels(part).center();
    }
    return centres;
}

QColor courseColour(const Figure &f, int meridian)
{
    const auto own = f.colours.find(meridian);
    if (own != f.colours.end())
        return own->second;
    return f.whiteCourses.contains(meridian) ? QColor(Qt::white) : paint::meridianColour(meridian);
}

// The courses of the rows: each meridian's points joined in point order
// where they lie near each other (one figure), then the points as dots
// with their names where their areas lie exposed, but on bare ground.
void points(QPainter &p, const regions::RegionWindowRow &w, const Figure &f)
{
    const QHash<QString, QPointF> centres = exposedCentres(w);
    const auto drawn = [&](const HotSpot &spot) {
        return spot.kind == AreaKind::Point && !f.bare.contains(QString::fromUtf8(spot.name));
    };
    std::map<std::pair<int, int>, QPointF> first; // (meridian, point) -> the first area's dot
    for (const HotSpot &spot : w.spots()) {
        if (drawn(spot))
            first.try_emplace({spot.row.meridian, spot.row.point}, centres.value(QString::fromUtf8(spot.name)));
    }
    for (auto it = first.begin(); it != first.end(); ++it) {
        const auto next = std::next(it);
        if (next == first.end() || next->first.first != it->first.first)
            continue;
        const QLineF segment(it->second, next->second);
        if (segment.length() > 90)
            continue;
        QColor colour = courseColour(f, it->first.first);
        colour.setAlpha(colour == Qt::white ? 220 : 150);
        p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(segment);
    }
    p.setFont(paint::gothic(10));
    for (const HotSpot &spot : w.spots()) {
        if (!drawn(spot))
            continue;
        const int m = spot.row.meridian;
        const QColor colour = courseColour(f, m);
        const QPointF c = centres.value(QString::fromUtf8(spot.name));
        p.setPen(QPen(colour == Qt::white ? QColor(60, 60, 70) : QColor(Qt::white), 1));
        p.setBrush(colour);
        p.drawEllipse(c, 3.5, 3.5);
        p.setPen(colour == Qt::white ? QColor(70, 70, 80) : colour.darker(130));
        p.drawText(c + QPointF(5, 4),
                   QStringLiteral("%1%2").arg(QString::fromUtf8(data::meridian(m)->pictureWord)).arg(spot.row.point));
    }
}

// The figure as one body: its outline, and the same shrunk a little, inside
// which the lines on the body are drawn.
struct Body {
    QPainterPath outline, inside;
};

// The panels as one body over `bounds`. Where the figure promises the body
// under every point area off bare ground, the areas, a little larger, are
// first joined into one shape with its corners rounded, and the panels grow
// by it, softened where it stands out of them, so that each area lies on the
// body and no step or corner shows along its outline.
Body bodyOf(const Figure &f, const regions::RegionWindowRow &w, const QRectF &bounds)
{
    QList<QPainterPath> parts, added;
    for (const Panel &panel : f.panels)
        parts.append(bodyOf(panel));
    if (f.bodyUnderAreas && w.spots) {
        QList<QPainterPath> areas;
        for (const HotSpot &spot : w.spots()) {
            if (spot.kind == AreaKind::Point && !f.bare.contains(QString::fromUtf8(spot.name))) {
                areas.append(QPainterPath());
                areas.last().addRect(pixels(spot.area).adjusted(-5, -5, 5, 5));
            }
        }
        added.append(paint::smoothed(areas, {.fill = 20, .round = 8}, bounds).constFirst());
    }
    const QList<QPainterPath> body =
        paint::smoothed(parts, {.fill = f.join, .soften = 12, .keep = 3}, bounds, {0, 3}, false, added);
    return {body.at(0), body.at(1)};
}

// The body filled and outlined once, then the outlines that lie inside it,
// drawn as lines of the body.
void drawBody(QPainter &p, const Figure &f, const Body &body)
{
    p.setPen(QPen(kOutline, 2));
    p.setBrush(kSkin);
    p.drawPath(body.outline);
    p.save();
    p.setClipPath(body.inside);
    for (const Panel &panel : f.panels)
        stroke(p, innerOutlines(panel), 1.3, kLines);
    p.restore();
}

// A measure beside a limb: a line with a tick every 15 pixels.
void ruler(QPainter &p, const QLineF &line)
{
    p.setPen(QPen(QColor(90, 90, 100), 1.2));
    p.drawLine(line);
    const QLineF across = line.normalVector().unitVector();
    const QPointF tick = (across.p2() - across.p1()) * 4;
    for (qreal at = 0; at <= line.length(); at += 15) {
        const QPointF c = line.pointAt(at / line.length());
        p.drawLine(c - tick, c + tick);
    }
}

} // namespace

QImage draw(int number, const QSize &size)
{
    const regions::RegionWindowRow *w = windowOf(number);
    if (w) {
        QImage own = regiondrawings::draw(*w, number == w->course, size);
        if (!own.isNull())
            return own;
    }
    const Figure *f = w ? figureOf(w->form) : nullptr;
    if (!f)
        return {};
    const bool course = number == w->course;
    QImage image = paint::canvas(size.width(), size.height(), f->ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The plain and the course picture share their body.
    static std::map<std::tuple<const Figure *, int, int>, Body> bodies;
    const auto key = std::tuple(f, size.width(), size.height());
    if (!bodies.contains(key))
        bodies.emplace(key, bodyOf(*f, *w, image.rect()));
    drawBody(p, *f, bodies.at(key));
    // A figure with course colours of its own shows its rows' courses alone.
    for (const Panel &panel : f->panels)
        drawPanel(p, panel, course && f->colours.empty());
    for (const QLineF &line : f->rulers)
        ruler(p, line);
    p.setPen(QColor(110, 100, 100));
    p.setFont(paint::gothic(13));
    for (const Landmark &l : f->landmarks) {
        const QPointF at = placement(f->panels.at(l.panel)).map(l.at);
        p.drawText(QRectF(at.x() - 30, at.y() - 9, 60, 18), Qt::AlignCenter, QString::fromUtf8(l.name));
    }
    if (course && w->spots)
        points(p, *w, *f);
    p.setPen(QColor(40, 60, 110));
    paint::fitted(p, QRectF(12, size.height() - 30, size.width() - 24, 26),
                  QString::fromUtf8(w->caption) + (course ? QStringLiteral("（流注）") : QString()),
                  paint::gothic(18, true), Qt::AlignRight | Qt::AlignVCenter);
    p.end();
    if (!course && f->plainIn256Colours)
        return paint::withPalette(image, 256);
    return image;
}

QImage picker()
{
    QImage image = paint::canvas(814, 677, kBackground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QHash<QString, QRectF> area;
    for (const HotSpot &spot : Form1000::areas())
        area.insert(QString::fromUtf8(spot.name), pixels(spot.area));
    const auto at = [&](const char *name) { return area.value(QString::fromUtf8(name)); };
    const QRectF heads = at("Image1");
    const QRectF feet = at("Image6");
    const qreal footY = feet.center().y();
    // Each figure is built from the areas that lie over its parts.
    struct Standing {
        QRectF trunk, armLeft, armRight, thighs, legs;
        qreal legLeft, legRight; // centre lines of the lower legs
        bool side;
    };
    const Standing figures[] = {
        {at("Image4"), at("Image2"), at("Image3"), at("Image5"),
         at("Image14").united(at("Image15")).united(at("Image16")), at("Image16").right(), at("Image15").left(), false},
        {at("Image7"), {}, {}, at("Image12"), at("Image12"), 0, 0, true},
        {at("Image10"), at("Image8"), at("Image9"), at("Image11"), at("Image11"), 0, 0, false},
    };
    const QRectF backHead = at("Image13");
    int index = 0;
    for (const Standing &f : figures) {
        const qreal cx = f.trunk.center().x();
        const qreal top = f.trunk.top();
        const qreal headHeight = (top - heads.top()) * 0.72;
        QPainterPath body;
        body.setFillRule(Qt::WindingFill);
        const qreal shoulder = f.side ? f.trunk.width() * 0.24 : f.trunk.width() * 0.42;
        const qreal hip = f.side ? f.trunk.width() * 0.26 : f.trunk.width() * 0.36;
        body.addPolygon(QPolygonF({{cx - shoulder, top + 12},
                                   {cx + shoulder, top + 12},
                                   {cx + hip, f.trunk.bottom() - 4},
                                   {cx - hip, f.trunk.bottom() - 4}}));
        body.addRoundedRect(QRectF(cx - 12, top - 14, 24, 30), 6, 6); // neck
        const QRectF head(cx - headHeight * 0.38, top - 10 - headHeight, headHeight * 0.76, headHeight);
        body.addEllipse(index == 2
                            ? QRectF(backHead.center().x() - head.width() / 2, head.top(), head.width(), head.height())
                            : head);
        QPainterPathStroker limbs;
        limbs.setCapStyle(Qt::RoundCap);
        limbs.setJoinStyle(Qt::RoundJoin);
        QPainterPath centre;
        QPainterPath arm; // the side figure's arm, drawn over its trunk
        if (f.side) {
            QPainterPath line(QPointF(cx + 2, top + 18));
            line.lineTo(cx + 14, f.trunk.bottom() - 20);
            limbs.setWidth(f.trunk.width() * 0.2);
            arm = limbs.createStroke(line);
            centre.moveTo(f.legs.center().x(), f.trunk.bottom() - 10);
            centre.lineTo(f.legs.center().x() - 4, footY - 8);
            limbs.setWidth(f.legs.width() * 0.34);
        } else {
            for (const QRectF &arm : {f.armLeft, f.armRight}) {
                centre.moveTo(arm.center().x() < cx ? cx - shoulder + 8 : cx + shoulder - 8, top + 16);
                centre.lineTo(arm.center().x(), arm.bottom() - 12);
            }
            limbs.setWidth(f.armLeft.width() * (index == 0 ? 0.42 : 0.5));
        }
        body = body.united(limbs.createStroke(centre));
        if (!f.side) {
            QPainterPath legs;
            const qreal left = index == 0 ? f.legLeft : f.legs.center().x() - f.legs.width() * 0.24;
            const qreal right = index == 0 ? f.legRight : f.legs.center().x() + f.legs.width() * 0.24;
            for (const qreal x : {left, right}) {
                legs.moveTo(x + (x < cx ? 6 : -6), f.thighs.top());
                legs.lineTo(x, footY - 10);
            }
            limbs.setWidth(f.thighs.width() * 0.3);
            body = body.united(limbs.createStroke(legs));
            for (const qreal x : {left, right})
                body = body.united(oval(QPointF(x, footY), 16, 10));
        } else {
            body = body.united(oval(QPointF(f.legs.center().x() + 8, footY), 26, 10));
        }
        p.setPen(QPen(kOutline, 1.6));
        p.setBrush(kSkin);
        p.drawPath(paint::smoothed({body}, {.fill = 6, .soften = 5}, image.rect()).constFirst());
        p.drawPath(arm);
        ++index;
    }
    p.setPen(QColor(110, 100, 100));
    p.setFont(paint::gothic(14));
    const char *const views[] = {"前面", "側面", "背面"};
    for (int i = 0; i < 3; ++i)
        p.drawText(QRectF(figures[i].trunk.center().x() + 38, heads.top() + 30, 60, 20), Qt::AlignLeft,
                   QString::fromUtf8(views[i]));
    return image;
}

void writePickerPicture(Output &out)
{
    out.design(QStringLiteral("Form1000.png"), picker());
}

} // namespace regionpictures
