/*
 * Draws the demo pictures that the program loads beside itself and hands each one to
 * Output::picture under its backslash path. writeProgramPictures goes through every point of every
 * meridian to draw its point picture and label strip. It then copies the map resources and draws
 * the three bone-measure charts, the classical-text panel pages and the readings. Names and
 * readings come from pointText, and picture sizes follow the main window's picture boxes.
 * writeKotenPages records each page name in a set, so a page shared by several panels or meridians
 * is drawn once, in the colours of the first meridian that names it.
 */
#include "generator/ProgramPictures.h"

#include "data/MeridianTable.h"
#include "generator/BodyFigure.h"
#include "generator/Output.h"
#include "generator/Painting.h"
#include "generator/PointText.h"
#include "generator/Resources.h"

#include <QPainter>
#include <QSet>

namespace {

using data::Panel;
using data::TextKind;
using figure::View;

// Sizes in pixels of the pictures' boxes on the main window (twips / 15).
constexpr QSize kPointPicture(97, 36);                                       // Picture9, 1450 x 540
constexpr QSize kLabelStrip(223, 27);                                        // Picture6, 3345 x 405
// Indexed by int(Panel), so panelPage and writeKotenPages rely on exactly four entries in panel
// order.
constexpr QSize kPanels[4] = {{224, 204}, {224, 92}, {224, 77}, {224, 155}}; // Picture2 … Picture5
constexpr QSize kReading(500, 1960);                                         // Form4's view scrolled to its end
constexpr QSize kBoneMeasure(840, 1800);

// clang-format off
// Map files that are copies of a body-map or placeholder resource.
struct MapFile {
    const char *name;
    // The resource number is passed to resources::draw, and its picture is written unchanged under
    // `name`.
    int resource;
};
const MapFile kMapFiles[] = {
 {"\\pic\\999.bmp", 999},
 {"\\pic\\肺経KK.bmp", 104},
 {"\\pic\\胆経KK.bmp", 1104},
 {"\\pic\\任脈KK.bmp", 1404},
 {"\\pic\\任脈拡大.bmp", 1403},
};

struct BoneMeasure {
    const char *name;
    View view;
    const char *caption;
};
const BoneMeasure kBoneMeasures[] = {
 {"\\pic\\0SHOMEN.bmp", View::Front, "骨度（正面）"},
 {"\\pic\\0SOKUMEN.bmp", View::Side, "骨度（側面）"},
 {"\\pic\\0HAIMEN.bmp", View::Back, "骨度（背面）"},
};

// The meridians with a reading of their classical text, and its file.
struct Reading {
    int meridian;
    const char *name;
};
const Reading kReadings[] = {
 {1, "\\koten\\手太陰.bmp"}, {2, "\\koten\\手陽明.bmp"}, {3, "\\koten\\足陽明.bmp"},
 {11, "\\koten\\足少陽.bmp"}, {14, "\\koten\\任脈.bmp"},
};

// Panel titles of the twelve meridians and of the vessels.
const char *const kPanelTitles[4] = {"経脈", "経別", "十五絡", "経筋"};
// The empty fourth title leaves that band of a vessel's reading as a bare box, and makes its panel
// pages' title only the suffixes.
const char *const kVesselPanelTitles[4] = {"骨空論", "營氣", "十五絡", ""};
// Landmark heights of the bone-measure charts, in figure units.
const qreal kMeasureLines[] = {3, 29, 40, 62, 95, 121, 175, 233};
// clang-format on

const char *const kBlankPage = "\\koten\\00白.bmp";

// A meridian-coloured rounded square holding the point number, with the name above and the reading
// below, to its right.
QImage pointPicture(int meridian, int point)
{
    const PointText text = pointText(meridian, point);
    const QColor colour = paint::meridianColour(meridian);
    QImage image = paint::canvas(kPointPicture.width(), kPointPicture.height());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(2, 5, 26, 26), 5, 5);
    p.setPen(Qt::white);
    paint::fitted(p, QRectF(3, 6, 24, 24), QString::number(point), paint::gothic(15, true));
    p.setPen(Qt::black);
    paint::fitted(p, QRectF(31, 1, 64, 21), text.name, paint::mincho(17, true));
    p.setPen(QColor(80, 80, 80));
    // A point with no known reading shows the demo mark in its place.
    paint::fitted(p, QRectF(31, 22, 64, 13), text.reading.isEmpty() ? QStringLiteral("（デモ版）") : text.reading,
                  paint::gothic(11));
    return image;
}

QImage labelStrip(int meridian, int point)
{
    const data::Meridian &m = *data::meridian(meridian);
    const QColor colour = paint::meridianColour(meridian);
    // lighter(185) gives the strip a pale form of the meridian colour, while the left 70 pixels
    // take the full colour.
    QImage image = paint::canvas(kLabelStrip.width(), kLabelStrip.height(), colour.lighter(185));
    QPainter p(&image);
    p.fillRect(QRectF(0, 0, 70, kLabelStrip.height()), colour);
    p.setPen(Qt::white);
    paint::fitted(p, QRectF(2, 1, 66, 25), QString::fromUtf8(m.stripPrefix), paint::gothic(17, true));
    p.setPen(Qt::black);
    paint::fitted(p, QRectF(76, 1, 143, 25), QStringLiteral("%1　%2").arg(point).arg(pointText(meridian, point).name),
                  paint::gothic(16), Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

QImage boneMeasure(const BoneMeasure &row)
{
    QImage image = paint::canvas(kBoneMeasure.width(), kBoneMeasure.height());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(40, 60, 110));
    paint::fitted(p, QRectF(20, 10, kBoneMeasure.width() - 40, 50), QString::fromUtf8(row.caption),
                  paint::gothic(34, true), Qt::AlignLeft | Qt::AlignVCenter);
    // The figure gets 600 x 1670 pixels, from 120 to 720 across and from 70 to 1740 down, leaving
    // the foot for the demo notice.
    const QRectF area(120, 70, kBoneMeasure.width() - 240, kBoneMeasure.height() - 130);
    // The returned transform maps figure units to pixels, so the landmark heights can be placed on
    // the drawn figure; only their y is used.
    const QTransform map = figure::draw(p, area, row.view);
    // Guide lines at the landmarks, lettered from the top, with the spans between them numbered.
    QPointF previous;
    for (int i = 0; i < int(std::size(kMeasureLines)); ++i) {
        const QPointF at = map.map(QPointF(50, kMeasureLines[i]));
        p.setPen(QPen(QColor(30, 90, 200), 1.5, Qt::DashLine));
        p.drawLine(QPointF(70, at.y()), QPointF(kBoneMeasure.width() - 70, at.y()));
        p.setPen(QColor(30, 90, 200));
        p.setFont(paint::gothic(22, true));
        // The eight landmarks are lettered A to H from the top.
        p.drawText(QRectF(20, at.y() - 16, 44, 32), Qt::AlignCenter, QString(QChar(u'A' + i)));
        if (i > 0) {
            p.drawLine(QPointF(kBoneMeasure.width() - 50, previous.y()), QPointF(kBoneMeasure.width() - 50, at.y()));
            p.drawText(QRectF(kBoneMeasure.width() - 46, (previous.y() + at.y()) / 2 - 14, 44, 28), Qt::AlignCenter,
                       QString::number(i));
        }
        // The first value of `previous` is never read, because spans start at i = 1.
        previous = at;
    }
    p.setPen(QColor(90, 90, 90));
    paint::fitted(p, QRectF(0, kBoneMeasure.height() - 50, kBoneMeasure.width(), 40),
                  QStringLiteral("デモ版の模式図です（寸法は収録していません）"), paint::gothic(22));
    return image;
}

// A classical-text page: the meridian, the panel's title and a demo line,
// written vertically where the panel is tall enough.
QImage panelPage(int meridian, Panel panel, TextKind kind, const QString &pageMark)
{
    const QSize size = kPanels[int(panel)];
    QImage image = paint::canvas(size.width(), size.height());
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QString title = QString::fromUtf8((meridian >= 13 ? kVesselPanelTitles : kPanelTitles)[int(panel)]) +
                          (kind == TextKind::Pathology ? QStringLiteral("病証") : QString()) + pageMark;
    const QString demo = QStringLiteral("デモ版のため本文は収録していません");
    const QColor colour = paint::meridianColour(meridian);
    // Only panels 0 (204 high) and 3 (155 high) reach 150, so panels 1 and 2 get two horizontal
    // lines, one in each half.
    if (size.height() >= 150) {
        p.setPen(colour.darker(130));
        paint::vertical(p, QRectF(6, 8, size.width() - 12, size.height() - 12), {data::fullName(meridian), title},
                        paint::mincho(17, true));
        p.setPen(Qt::black);
        paint::vertical(p, QRectF(6, 8, size.width() - 64, size.height() - 12), {QString(), demo}, paint::mincho(15));
    } else {
        p.setPen(colour.darker(130));
        paint::fitted(p, QRectF(6, 4, size.width() - 12, size.height() / 2 - 4),
                      data::fullName(meridian) + QStringLiteral("　") + title, paint::mincho(17, true));
        p.setPen(Qt::black);
        paint::fitted(p, QRectF(6, size.height() / 2, size.width() - 12, size.height() / 2 - 4), demo,
                      paint::mincho(14));
    }
    return image;
}

QImage reading(int meridian)
{
    QImage image = paint::canvas(kReading.width(), kReading.height(), QColor(253, 251, 244));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor colour = paint::meridianColour(meridian);
    p.setPen(colour.darker(130));
    paint::fitted(p, QRectF(10, 8, kReading.width() - 20, 44), data::fullName(meridian) + QStringLiteral("　読み下し"),
                  paint::mincho(30, true));
    const char *const *titles = meridian >= 13 ? kVesselPanelTitles : kPanelTitles;
    // (1960 − 70) / 4 = 472.5 pixels per section; each box is 14 less (458.5) and starts at 64 + i
    // × 472.5.
    const qreal band = (kReading.height() - 70) / 4.0;
    for (int i = 0; i < 4; ++i) {
        const QRectF box(14, 64 + i * band, kReading.width() - 28, band - 14);
        p.setPen(QPen(colour.lighter(150), 1));
        p.drawRect(box);
        // The box is drawn before this check, so a section with an empty title stays an empty
        // frame.
        if (!*titles[i])
            continue;
        p.setPen(colour.darker(130));
        paint::vertical(p, box.adjusted(8, 10, -8, -10), {QString::fromUtf8(titles[i])}, paint::mincho(26, true));
        p.setPen(Qt::black);
        paint::vertical(p, box.adjusted(8, 10, -60, -10),
                        {QStringLiteral("読み下し文は"), QStringLiteral("デモ版には収録していません。")},
                        paint::mincho(22));
    }
    return image;
}

void writeKotenPages(Output &out)
{
    // The blank page is written first and pre-marked as done, so any panel entry that names it is
    // skipped rather than redrawn.
    QSet<QString> done{QString::fromUtf8(kBlankPage)};
    out.picture(QString::fromUtf8(kBlankPage), paint::canvas(kPanels[0].width(), kPanels[0].height()));
    for (int m = 1; m <= data::kMeridianCount; ++m) {
        for (const TextKind kind : {TextKind::Flow, TextKind::Pathology}) {
            for (int panel = 0; panel < 4; ++panel) {
                const QString name = data::panelPicture(m, Panel(panel), kind);
                // An empty name means that panel has no page for this kind.
                if (name.isEmpty() || done.contains(name))
                    continue;
                done.insert(name);
                // This drops the 7-character "\koten\" prefix and the 4-character ".bmp" suffix;
                // e.g. "\koten\手太陰.bmp" (14 characters) gives mid(7, 3) = "手太陰".
                const QString stem = name.mid(7, name.size() - 11); // "\koten\" … ".bmp"
                const QString second = data::secondPage(stem);
                // When secondPage names a follow-on page, the first page is marked "其の一" and the
                // second, written under "\koten\<second>.bmp", is marked "其の二".
                const QString mark = second.isEmpty() ? QString() : QStringLiteral("　其の一");
                out.picture(name, panelPage(m, Panel(panel), kind, mark));
                if (!second.isEmpty())
                    out.picture(QStringLiteral("\\koten\\%1.bmp").arg(second),
                                panelPage(m, Panel(panel), kind, QStringLiteral("　其の二")));
            }
        }
    }
}

} // namespace

void writeProgramPictures(Output &out)
{
    for (int m = 1; m <= data::kMeridianCount; ++m) {
        // Points run from 1 to the meridian's lastPoint, and each gets a picture and a strip under
        // the names that data gives for it.
        for (int point = 1; point <= data::meridian(m)->lastPoint; ++point) {
            out.picture(data::pointPicture(m, point), pointPicture(m, point));
            out.picture(data::labelStrip(m, point), labelStrip(m, point));
        }
    }
    for (const MapFile &f : kMapFiles)
        out.picture(QString::fromUtf8(f.name), resources::draw(f.resource));
    for (const BoneMeasure &b : kBoneMeasures)
        out.picture(QString::fromUtf8(b.name), boneMeasure(b));
    writeKotenPages(out);
    for (const Reading &r : kReadings)
        out.picture(QString::fromUtf8(r.name), reading(r.meridian));
}
