#include "generator/RegionDrawings.h"

#include "data/MeridianTable.h"
#include "generator/Painting.h"
#include "regions/RegionWindow.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <map>

namespace regiondrawings {
namespace {

using regions::AreaKind;
using regions::HotSpot;

const QColor kGround(126, 140, 166);
const QColor kSkin(246, 222, 200);
const QColor kOutline(120, 86, 64);
const QColor kInk(235, 238, 245);
const QColor kText = kOutline.darker(125); // names on the body, apart from its outline

// A polygon in pixels of the picture.
using Outline = std::initializer_list<QPointF>;

// A text on the picture: its box in pixels and its alignment.
struct Note {
    QRectF box;
    const char *text;
    int align = Qt::AlignCenter;
};

// A measuring line: from `a` to `b`, with its text beside the middle.
struct Measure {
    QPointF a, b;
    const char *text;
};

// One window's drawing: the body parts, the landmark lines, the names and
// the measures, and the areas that lie on bare ground.
struct Drawing {
    const char *form;
    QList<QPolygonF> body;
    QList<QPolygonF> lines; // open polylines
    QList<Note> notes;
    QList<Measure> measures;
    QStringList bareGround;
    bool squareDots;
};

// clang-format off
const QList<Drawing> kDrawings = {
 // The trunk from the neck to the upper thighs, midline at x 374; the
 // viewer's left arm shows the back of the hand, the right one the palm.
 {"Form1002",
  {QPolygonF({{326, 0}, {422, 0}, {424, 24}, {470, 36}, {520, 60}, {530, 84}, {505, 150}, {498, 260}, {492, 380},
              {505, 470}, {522, 560}, {524, 677}, {384, 677}, {378, 592}, {370, 592}, {364, 677}, {226, 677},
              {228, 560}, {244, 470}, {256, 380}, {250, 260}, {243, 150}, {218, 84}, {230, 60}, {280, 36}, {324, 24}}),
   QPolygonF({{218, 84}, {243, 150}, {250, 260}, {245, 330}, {236, 400}, {228, 470}, {218, 530}, {206, 600},
              {190, 677}, {138, 677}, {134, 600}, {140, 520}, {146, 440}, {152, 330}, {160, 230}, {164, 140},
              {182, 100}}),
   QPolygonF({{530, 84}, {570, 100}, {592, 140}, {596, 230}, {606, 330}, {622, 440}, {640, 520}, {648, 600},
              {636, 660}, {610, 677}, {540, 677}, {528, 600}, {520, 530}, {510, 470}, {500, 400}, {505, 300},
              {505, 150}})},
  {QPolygonF({{286, 76}, {330, 84}, {366, 86}}), QPolygonF({{382, 86}, {418, 84}, {462, 76}}),  // collarbones
   QPolygonF({{340, 160}, {374, 150}, {408, 160}}), QPolygonF({{300, 228}, {374, 238}, {448, 228}}), // chest, rib edge
   QPolygonF({{296, 530}, {374, 552}, {452, 530}}),                                                   // groin
   QPolygonF({{166, 392}, {240, 396}}), QPolygonF({{506, 396}, {584, 392}}),                         // elbow creases
   QPolygonF({{150, 528}, {222, 530}}), QPolygonF({{522, 530}, {612, 524}})},                        // wrists
  {{{344, 88, 60, 16}, "胸骨"}, {{270, 192, 40, 16}, "乳頭"}, {{438, 192, 40, 16}, "乳頭"},
   {{384, 386, 30, 16}, "臍"}, {{384, 536, 60, 16}, "恥骨"}, {{160, 60, 70, 16}, "手背側"},
   {{540, 60, 60, 16}, "手掌側"}, {{602, 384, 70, 16}, "肘窩横紋"}, {{632, 520, 90, 16}, "手関節横紋"}},
  {{{676, 230}, {676, 393}, "8寸"}, {{676, 393}, {676, 535}, "5寸"}, {{288, 210}, {460, 210}, "8寸"}},
  {}, false},
 // Sole, outer side, front and inner side of foot and lower leg, and the
 // scale of the inner lower leg.
 {"Form1005",
  {QPolygonF({{307, 130}, {300, 110}, {270, 96}, {200, 100}, {120, 94}, {70, 93}, {40, 104}, {33, 130},
              {36, 170}, {50, 196}, {90, 203}, {150, 195}, {220, 192}, {280, 200}, {302, 184}}),           // sole
   QPolygonF({{246, 290}, {324, 290}, {322, 380}, {326, 470}, {350, 540}, {352, 600}, {336, 622},
              {250, 624}, {160, 628}, {80, 632}, {40, 622}, {33, 596}, {60, 578}, {120, 556}, {150, 530},
              {172, 505}, {176, 470}, {180, 440}, {232, 410}, {244, 360}}),                                             // outer side
   QPolygonF({{438, 80}, {538, 80}, {536, 250}, {552, 290}, {560, 330}, {577, 400}, {574, 470}, {540, 480},
              {476, 490}, {420, 480}, {413, 420}, {412, 330}, {410, 280}, {428, 260}, {440, 240}}),                     // front
   QPolygonF({{650, 80}, {776, 80}, {774, 200}, {772, 330}, {770, 420}, {790, 460}, {800, 500}, {792, 540},
              {740, 548}, {660, 556}, {600, 566}, {562, 566}, {560, 536}, {600, 524}, {650, 490}, {662, 462}, {688, 440},
              {690, 330}, {672, 220}})},                                                                     // inner side
  {QPolygonF({{455, 250}, {448, 330}, {432, 420}}), QPolygonF({{470, 260}, {464, 340}, {452, 440}}),
   QPolygonF({{500, 262}, {506, 350}, {520, 440}}),                                                          // tendons
   QPolygonF({{322, 380}, {330, 470}, {348, 540}}),                                                          // Achilles
   QPolygonF({{800, 103}, {800, 477}}), QPolygonF({{794, 103}, {812, 103}}), QPolygonF({{794, 173}, {812, 173}}),
   QPolygonF({{794, 477}, {812, 477}}), QPolygonF({{870, 173}, {870, 477}}), QPolygonF({{862, 360}, {878, 360}})},
  {{{340, 404, 70, 16}, "アキレス腱", Qt::AlignLeft}, {{320, 110, 90, 16}, "前脛骨筋腱", Qt::AlignLeft},
   {{320, 136, 90, 16}, "長母指伸筋腱", Qt::AlignLeft}, {{320, 162, 90, 16}, "長指伸筋腱", Qt::AlignLeft},
   {{620, 586, 110, 20}, "下腿内側面"}, {{812, 86, 80, 16}, "膝窩横紋", Qt::AlignLeft},
   {{812, 176, 60, 16}, "陰陵泉", Qt::AlignLeft}, {{812, 480, 60, 16}, "内踝", Qt::AlignLeft},
   {{812, 340, 82, 16}, "下から5寸", Qt::AlignLeft}},
  {{{800, 103}, {800, 477}, "1尺6寸"}, {{870, 173}, {870, 477}, "1尺3寸"}},
  {"Image47", "Image60"}, true},
};
// clang-format on

// The three tendons' names lead to their lines on the front figure.
const QLineF kLeaders[] = {{410, 118, 455, 250}, {410, 144, 470, 262}, {410, 170, 500, 266}};

const Drawing *drawingOf(const char *form)
{
    for (const Drawing &d : kDrawings) {
        if (qstrcmp(d.form, form) == 0)
            return &d;
    }
    return nullptr;
}

QRectF pixels(const regions::Area &a)
{
    return QRectF(a.left / 15, a.top / 15, a.width / 15, a.height / 15);
}

// The colours of the foot window's courses; the meridians' own elsewhere.
QColor courseColour(const Drawing &d, int meridian)
{
    if (!d.squareDots)
        return paint::meridianColour(meridian);
    switch (meridian) {
    case 3:
    case 4:
        return QColor(250, 222, 40);
    case 12:
        return QColor(40, 90, 235);
    case 11:
        return QColor(30, 175, 70);
    case 7:
        return Qt::white;
    case 8:
        return QColor(225, 40, 210);
    default:
        return paint::meridianColour(meridian);
    }
}

// The body: the outlines, grown round every dot, as one shape whose inward
// corners and seams are filled round and which is softened where a dot
// stands out of the outlines; then the same a little shrunk.
QList<QPainterPath> bodyOf(const Drawing &d, const std::map<const HotSpot *, QPointF> &dots, const QRectF &bounds)
{
    QList<QPainterPath> parts, grown;
    for (const auto &[spot, at] : dots) {
        grown.append(QPainterPath());
        grown.last().addEllipse(at, 9, 9);
    }
    for (const QPolygonF &part : d.body) {
        parts.append(QPainterPath());
        parts.last().addPolygon(part);
        parts.last().closeSubpath();
    }
    return paint::smoothed(parts, {.fill = 8, .soften = 8, .keep = 3}, bounds, {0, 3}, false, grown);
}

void measure(QPainter &p, const Measure &m)
{
    const QLineF line(m.a, m.b);
    p.drawLine(line);
    const QPointF mid = line.center();
    const QString text = QString::fromUtf8(m.text);
    if (qAbs(line.dx()) >= qAbs(line.dy())) {
        p.drawText(QRectF(mid.x() - 30, mid.y() - 16, 60, 14), Qt::AlignCenter, text);
        return;
    }
    // Beside an upright line the characters stand upright, one under another.
    const qreal step = QFontMetricsF(p.font()).height();
    qreal top = mid.y() - step * text.size() / 2;
    for (const QChar c : text) {
        p.drawText(QRectF(mid.x() + 2, top, 14, step), Qt::AlignCenter, QString(c));
        top += step;
    }
}

// Where each point row's dot goes: the centre of the largest part of its
// area that nothing above covers, so that a click on the dot selects it;
// rows on bare ground get none.
std::map<const HotSpot *, QPointF> dotsOf(const Drawing &d, const regions::RegionWindowRow &w)
{
    std::map<const HotSpot *, QPointF> dots;
    const std::vector<regions::Layer> layers = regions::regionLayers(w);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const HotSpot *spot = layers[i].spot;
        if (!spot || spot->kind != AreaKind::Point || d.bareGround.contains(layers[i].name))
            continue;
        const regions::Area part = regions::largestExposed(layers, i);
        dots[spot] = pixels(part.width > 0 ? part : spot->area).center();
    }
    return dots;
}

// Each meridian's points joined in point order (its first area's dot) where
// two lie near each other, then the dots with their names.
void courses(QPainter &p, const Drawing &d, const std::map<const HotSpot *, QPointF> &dots)
{
    std::map<std::pair<int, int>, QPointF> byPoint; // the rows lie in one table, in area order
    for (const auto &[spot, at] : dots)
        byPoint.try_emplace({spot->row.meridian, spot->row.point}, at);
    QPointF previous;
    int meridian = 0;
    for (const auto &[key, at] : byPoint) {
        if (key.first == meridian && QLineF(previous, at).length() <= 90) {
            p.setPen(QPen(courseColour(d, key.first), 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(previous, at);
        }
        meridian = key.first;
        previous = at;
    }
    p.setFont(paint::gothic(10));
    for (const auto &[spot, at] : dots) {
        const int m = spot->row.meridian;
        p.setPen(QPen(QColor(40, 40, 60), 1));
        p.setBrush(courseColour(d, m));
        if (d.squareDots)
            p.drawRect(QRectF(at.x() - 2.5, at.y() - 2.5, 5, 5));
        else
            p.drawEllipse(at, 3.5, 3.5);
        p.setPen(d.squareDots ? QColor(20, 20, 40) : courseColour(d, m).darker(140));
        p.drawText(at + QPointF(5, 4),
                   QStringLiteral("%1%2").arg(QString::fromUtf8(data::meridian(m)->pictureWord)).arg(spot->row.point));
    }
}

} // namespace

QImage draw(const regions::RegionWindowRow &window, bool course, const QSize &size)
{
    const Drawing *d = drawingOf(window.form);
    if (!d || !window.spots)
        return {};
    QImage image = paint::canvas(size.width(), size.height(), kGround);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kOutline, 1.6));
    p.setBrush(kSkin);
    const std::map<const HotSpot *, QPointF> dots = dotsOf(*d, window);
    const QList<QPainterPath> shapes = bodyOf(*d, dots, image.rect());
    const QPainterPath &body = shapes.at(0);
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOutline.lighter(130), 1.2));
    for (const QPolygonF &line : d->lines)
        p.drawPolyline(line);
    // Where parts meet, their outlines are lines on the body.
    p.save();
    p.setClipPath(shapes.at(1));
    for (const QPolygonF &part : d->body)
        p.drawPolygon(part);
    p.restore();
    p.setPen(QPen(kInk, 1));
    for (const QLineF &leader : kLeaders) {
        if (d->squareDots)
            p.drawLine(leader);
    }
    p.setFont(paint::gothic(12));
    for (const Note &n : d->notes) {
        const bool onBody = body.contains(n.box.center());
        p.setPen(onBody ? kText : kInk);
        p.drawText(n.box, n.align | Qt::AlignVCenter, QString::fromUtf8(n.text));
    }
    for (const Measure &m : d->measures) {
        p.setPen(QPen(body.contains(QLineF(m.a, m.b).center()) ? kText : kInk, 1));
        measure(p, m);
    }
    if (course)
        courses(p, *d, dots);
    return image;
}

} // namespace regiondrawings
