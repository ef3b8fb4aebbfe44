#include "generator/BackChartPictures.h"

#include "generator/Output.h"
#include "generator/Painting.h"
#include "keypoints/BackChartTables.h"

#include <QPainter>
#include <QPainterPath>

using keypoints::BackChartRow;
using keypoints::ChartLabel;

namespace {

constexpr qreal kMidline = 5930 / 15.0; // pixels from the left edge
constexpr qreal kDotRadius = 3;
constexpr int kCutAbove = 2; // a label's piece starts this far above its box

// clang-format off
// Vertebrae numbered in small circles, each just above the dot of the
// midline point below it (C7, T1 … T12, L1 … L5).
struct Vertebra {
    const char *label;
    const char *number;
};
const Vertebra kVertebrae[] = {
 {"Picture1", "7"},  {"Picture2", "1"},  {"Picture3", "3"},  {"Picture5", "4"},  {"Picture6", "5"},
 {"Picture7", "6"},  {"Picture8", "7"},  {"Picture9", "8"},  {"Picture10", "9"}, {"Picture11", "10"},
 {"Picture12", "11"}, {"Picture13", "12"}, {"Picture14", "1"}, {"Picture15", "2"}, {"Picture16", "3"},
 {"Picture17", "4"}, {"Picture18", "5"},
};

// Landmark captions, drawn inside their labels, with a guide line to the spine.
struct Landmark {
    const char *label;
    const char *caption;
};
const Landmark kLandmarks[] = {
 {"Picture121", "第7頚椎棘突起"}, {"Picture4", "肩甲骨下端"}, {"Picture122", "第12肋骨下端"},
 {"Picture123", "腸骨稜上端"}, {"Picture124", "上後腸骨棘下端"},
};

// The lines drawn through the dots of the left half, top to bottom.
const QList<QList<const char *>> kLeftLines = {
 {"Picture21", "Picture22", "Picture23", "Picture24", "Picture25", "Picture26", "Picture27", "Picture28",
  "Picture29", "Picture30", "Picture31", "Picture32", "Picture33", "Picture34", "Picture36", "Picture37",
  "Picture38", "Picture39", "Picture40", "Picture41"},
 {"Picture42", "Picture43", "Picture44", "Picture45", "Picture46"},
 {"Picture47", "Picture48"},
 {"Picture76", "Picture77", "Picture78", "Picture79", "Picture80", "Picture81", "Picture82", "Picture83",
  "Picture84", "Picture85", "Picture86", "Picture87"},
 {"Picture100", "Picture101", "Picture102", "Picture103", "Picture104", "Picture105"},
 {"Picture108", "Picture107", "Picture106"},
};
// clang-format on

// Dark fields under the window's two yellow labels (Label1, Label2), in
// pixels, so that their text reads on the chart.
const QRectF kLabelFields[] = {{18, 122, 164, 106}, {560, 402, 200, 82}};

const char *const kTitle = "背候診";
const char *const kFootnote = "背部の経穴の位置を示す模式図（デモ版）";

const ChartLabel &label(const char *name)
{
    return *keypoints::chartLabel(QString::fromUtf8(name));
}

QRectF boxOf(const ChartLabel &l)
{
    return QRectF(l.left / 15.0, l.top / 15.0, l.width / 15.0, l.height / 15.0);
}

QPointF dotOf(const char *name)
{
    return boxOf(label(name)).center();
}

// The back's outline: shoulders, waist, hips.
QPainterPath outline()
{
    QPainterPath path(QPointF(kMidline - 40, 18));
    path.cubicTo(QPointF(kMidline - 60, 40), QPointF(170, 45), QPointF(185, 140));
    path.cubicTo(QPointF(195, 260), QPointF(265, 330), QPointF(262, 400));
    path.cubicTo(QPointF(255, 470), QPointF(230, 540), QPointF(250, 624));
    path.lineTo(QPointF(2 * kMidline - 250, 624));
    path.cubicTo(QPointF(2 * kMidline - 230, 540), QPointF(2 * kMidline - 255, 470), QPointF(2 * kMidline - 262, 400));
    path.cubicTo(QPointF(2 * kMidline - 265, 330), QPointF(2 * kMidline - 195, 260), QPointF(2 * kMidline - 185, 140));
    path.cubicTo(QPointF(2 * kMidline - 170, 45), QPointF(kMidline + 60, 40), QPointF(kMidline + 40, 18));
    path.closeSubpath();
    return path;
}

QColor dotColour(const QPointF &dot)
{
    if (qAbs(dot.x() - kMidline) < 12)
        return QColor(170, 20, 20);
    return dot.x() < kMidline ? Qt::black : QColor(150, 150, 150);
}

QImage backChart()
{
    QImage image = paint::canvas(keypoints::kChartWidth, keypoints::kChartHeight, QColor(236, 242, 250));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(190, 160, 140), 2));
    p.setBrush(QColor(252, 232, 214));
    p.drawPath(outline());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 110));
    for (const QRectF &field : kLabelFields)
        p.drawRoundedRect(field, 8, 8);
    // The spine, and the vertebrae in small circles.
    p.setPen(QPen(QColor(200, 180, 165), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(kMidline, 30), QPointF(kMidline, 600));
    for (const Vertebra &v : kVertebrae) {
        const QPointF at = dotOf(v.label) - QPointF(0, 8);
        p.setPen(QPen(QColor(120, 100, 90), 1));
        p.setBrush(Qt::white);
        p.drawEllipse(at, 5, 5);
        p.setFont(paint::gothic(7));
        p.drawText(QRectF(at.x() - 5, at.y() - 5, 10, 10), Qt::AlignCenter, QString::fromUtf8(v.number));
    }
    // Landmark guide lines towards the spine, the captions over them.
    for (const Landmark &l : kLandmarks) {
        const QRectF box = boxOf(label(l.label));
        p.setPen(QPen(QColor(90, 120, 200), 1, Qt::DashLine));
        p.drawLine(QPointF(box.right(), box.center().y() + kCutAbove), QPointF(kMidline, box.center().y() + kCutAbove));
        p.fillRect(box.translated(0, -kCutAbove), QColor(236, 242, 250));
        p.setPen(QColor(20, 40, 120));
        paint::fitted(p, box.translated(0, -kCutAbove), QString::fromUtf8(l.caption), paint::gothic(14, true));
    }
    // The bladder and shoulder lines of the left half.
    p.setPen(QPen(Qt::black, 1.2));
    for (const auto &line : kLeftLines) {
        for (int i = 1; i < line.size(); ++i)
            p.drawLine(dotOf(line[i - 1]), dotOf(line[i]));
    }
    // A dot under every label that selects a point.
    p.setPen(Qt::NoPen);
    for (const BackChartRow &row : keypoints::kBackChartRows) {
        const QPointF dot = dotOf(row.label);
        p.setBrush(dotColour(dot));
        p.drawEllipse(dot, kDotRadius, kDotRadius);
    }
    p.setPen(QColor(40, 60, 110));
    paint::fitted(p, QRectF(12, 14, 140, 44), QString::fromUtf8(kTitle), paint::mincho(34, true),
                  Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(QColor(80, 80, 80));
    paint::fitted(p, QRectF(12, 596, 330, 22), QString::fromUtf8(kFootnote), paint::gothic(13),
                  Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

QImage icon()
{
    QImage image = paint::canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 20, 20));
    p.drawEllipse(QRectF(0.5, 0.5, 31, 31));
    p.setPen(Qt::white);
    paint::fitted(p, QRectF(3, 3, 26, 26), QStringLiteral("背"), paint::mincho(22, true));
    return image;
}

} // namespace

void writeBackChartPictures(Output &out)
{
    // Only brenmoor carries them.
    QStringList names;
    auto save = [&out, &names](const QString &name, const QImage &image) {
        out.companionDesign(name, image);
        names << name;
    };
    const QImage chart = backChart();
    save(QString::fromUtf8(keypoints::kChartPicture).mid(9), chart);
    for (const ChartLabel &l : keypoints::kChartLabels) {
        const QRect piece(qRound(l.left / 15.0), qRound(l.top / 15.0) - kCutAbove, l.pictureWidth, l.pictureHeight);
        save(keypoints::labelPicture(l).mid(9), chart.copy(piece));
    }
    save(QStringLiteral("Form18_icon.png"), icon());
    out.companionList(QStringLiteral("brenmoor"), {}, names);
}
