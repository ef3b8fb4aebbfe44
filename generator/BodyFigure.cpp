/*
 * Builds simple human figures in a model space about 100 units wide and 245 tall, and draws them
 * into a target rectangle with meridian courses over them. Each outline is a head ellipse united
 * with polygons and stroked limbs, built once in function statics. fit maps a chosen part of the
 * model space onto the target, and draw paints the outline and then calls drawOver for the back's
 * spine and the courses. draw returns its transform so callers can place more marks at model
 * coordinates. The back view uses the front outline.
 */
#include "generator/BodyFigure.h"

#include "generator/Painting.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace figure {
namespace {

// Turns a polyline into a filled band of the given width with round caps and joins. The list must
// hold at least one point, since its first element is read unchecked.
QPainterPath limb(std::initializer_list<QPointF> line, qreal width)
{
    QPainterPath centre;
    centre.moveTo(*line.begin());
    for (auto it = line.begin() + 1; it != line.end(); ++it)
        centre.lineTo(*it);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(centre);
}

QPainterPath polygon(std::initializer_list<QPointF> corners)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(corners)));
    path.closeSubpath();
    return path;
}

QPainterPath frontOutline()
{
    QPainterPath body;
    body.addEllipse(QPointF(50, 16), 10, 13);
    body = body.united(limb({{50, 27}, {50, 40}}, 11));
    body = body.united(polygon({{31, 40}, {69, 40}, {66, 95}, {68, 121}, {32, 121}, {34, 95}}));
    // s mirrors every limb about x = 50: x(17) gives 33 for the left side and 67 for the right.
    for (const qreal s : {-1.0, 1.0}) {
        const auto x = [s](qreal dx) { return 50 + s * dx; };
        body = body.united(limb({{x(17), 44}, {x(25), 80}, {x(31), 118}}, 10));
        body = body.united(limb({{x(31), 118}, {x(34), 135}}, 8));
        body = body.united(limb({{x(9), 118}, {x(10), 175}, {x(9), 232}}, 15));
        body = body.united(limb({{x(9), 232}, {x(10), 243}}, 9));
    }
    // simplified merges the overlapping pieces into one outline, so the pen draws only the outer
    // edge and not the seams.
    return body.simplified();
}

QPainterPath sideOutline()
{
    QPainterPath body;
    body.addEllipse(QPointF(51, 16), 11, 13);
    body = body.united(polygon({{58, 12}, {64, 18}, {58, 21}}));
    body = body.united(limb({{49, 27}, {48, 40}}, 11));
    body = body.united(polygon({{42, 38}, {58, 38}, {62, 60}, {61, 90}, {58, 118}, {42, 120}, {39, 95}, {40, 60}}));
    body = body.united(limb({{50, 118}, {51, 175}, {50, 232}}, 16));
    body = body.united(limb({{47, 239}, {63, 242}}, 9));
    return body.simplified();
}

// In the side view the arm hangs in front of the trunk, drawn over it.
QPainterPath sideArm()
{
    return limb({{50, 42}, {52, 80}, {54, 118}}, 10).united(limb({{54, 118}, {56, 134}}, 8)).simplified();
}

// clang-format off
const QList<Course> kCourses = {
 {1,  View::Front, {{60, 47}, {66, 45}, {72, 58}, {76, 84}, {80, 112}, {84, 133}}},
 {1,  View::Side,  {{54, 47}, {54.5, 80}, {56, 114}, {57, 131}}},
 {11, View::Side,  {{59, 14}, {54, 9}, {46, 12}, {44, 19}, {48, 24}, {49, 32}, {50, 42}, {49, 70}, {51, 100},
                    {47, 118}, {49, 175}, {50, 232}, {60, 243}}},
 {11, View::Back,  {{57, 9}, {58, 17}, {54, 25}, {53, 35}, {54, 40}, {58, 43}, {66, 43}}},
 {13, View::Back,  {{50, 119}, {50, 40}, {50, 28}, {50, 4}}},
 {13, View::Side,  {{44, 119}, {42.5, 95}, {43, 60}, {44.5, 40}, {46, 28}, {43.5, 18}, {45.5, 9}, {51, 5.5},
                    {57, 8}, {60, 13}, {61, 17.5}, {58.5, 23}}},
 {14, View::Front, {{50, 119}, {50, 40}, {50, 29}}},
 {14, View::Side,  {{52, 122}, {56.5, 110}, {58.5, 80}, {57.5, 50}, {55, 41}, {52, 39}, {52, 31}, {53.5, 27.5},
                    {56.5, 25.5}}},
};
// clang-format on

} // namespace

const QList<Course> &courses()
{
    return kCourses;
}

QPainterPath outline(View view)
{
    static const QPainterPath front = frontOutline();
    // Here the side outline includes the arm, merged into the trunk.
    static const QPainterPath side = sideOutline().united(sideArm()).simplified();
    return view == View::Side ? side : front;
}

QPainterPath innerLines(View view)
{
    // The arm alone, which draw strokes again over the trunk so the arm's edge shows.
    static const QPainterPath arm = sideArm();
    return view == View::Side ? arm : QPainterPath();
}

QTransform fit(const QRectF &target, const QRectF &part)
{
    // Aspect is kept and the part is fitted inside the target. For example, a 200×100 target and a
    // 100×250 part give scale min(2, 0.4) = 0.4, with the part's centre placed on the target's
    // centre.
    const qreal scale = qMin(target.width() / part.width(), target.height() / part.height());
    QTransform map;
    map.translate(target.center().x(), target.center().y());
    map.scale(scale, scale);
    map.translate(-part.center().x(), -part.center().y());
    return map;
}

void drawOver(QPainter &p, const QTransform &map, View view, Courses which, int meridian)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (view == View::Back) { // the spine, so the back reads as a back
        p.setPen(QPen(QColor(200, 170, 140), 1.5, Qt::DashLine));
        p.drawLine(map.map(QPointF(50, 42)), map.map(QPointF(50, 118)));
    }
    if (which != Courses::None) {
        // m11 is the scale only because fit builds just translations and one uniform scale.
        const qreal scale = map.m11();
        for (const Course &c : kCourses) {
            if (c.view != view || (which == Courses::One && c.meridian != meridian))
                continue;
            // With all courses shown, the chosen meridian stands out from the rest.
            QColor colour = paint::meridianColour(c.meridian);
            // Meridian 0 means none is chosen, so every course keeps full colour; otherwise the
            // courses of other meridians are drawn faded.
            if (meridian != 0 && c.meridian != meridian)
                colour.setAlpha(110);
            // The pen grows with the figure but never drops below 2.5 pixels; at scale 4 it is
            // 3.6.
            p.setPen(QPen(colour, qMax<qreal>(2.5, scale * 0.9), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(map.map(QPolygonF(c.points)));
        }
    }
    p.restore();
}

QTransform draw(QPainter &p, const QRectF &target, View view, const QRectF &part, Courses which, int meridian)
{
    static const QPainterPath front = frontOutline();
    // Unlike outline(), the side path here has no arm, so the arm can be drawn over the trunk in a
    // second pass.
    static const QPainterPath side = sideOutline();
    const QTransform map = fit(target, part);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The clip keeps a part that is cut from a larger figure inside its target rectangle.
    p.setClipRect(target);
    p.setPen(QPen(QColor(150, 110, 80), 2));
    p.setBrush(QColor(250, 228, 205));
    p.drawPath(map.map(view == View::Side ? side : front));
    if (view == View::Side)
        p.drawPath(map.map(innerLines(view)));
    drawOver(p, map, view, which, meridian);
    p.restore();
    return map;
}

} // namespace figure
