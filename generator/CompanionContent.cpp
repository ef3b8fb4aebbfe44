#include "generator/CompanionContent.h"

#include "companions/Form1300.h"
#include "companions/caldrix/ScreenGuide.h"
#include "generator/DesignPictures.h"
#include "generator/Output.h"
#include "generator/Painting.h"
#include "main/Form1Design.h"
#include "platform/Twips.h"

#include <QPainter>

namespace companioncontent {
namespace {

using plat::Kind;

// Main-window twips to pixels of the guide's picture.
constexpr double kPixel = caldrix::kScreenScale / plat::kTwipsPerPixel;
const QColor kMark(220, 40, 40);

QRectF onScreen(const QRectF &twips)
{
    return {twips.left() * kPixel, twips.top() * kPixel, twips.width() * kPixel, twips.height() * kPixel};
}

// A picture stored with the main window's design, drawn again at its place.
QImage designPicture(const char *source)
{
    const QString name = QString::fromUtf8(source).section(QLatin1Char('/'), -1);
    for (const design::Row &row : design::rows()) {
        if (name == QString::fromUtf8(row.name))
            return design::draw(row, 1);
    }
    return {};
}

QFont rowFont(const plat::Design &row)
{
    const double points = row.fontSize > 0 ? row.fontSize : 9;
    // Points at the window's 96 dpi, then at the picture's scale.
    return paint::gothic(qMax(6, int(points * 96 / 72 * caldrix::kScreenScale)), row.bold);
}

void control(QPainter &p, const plat::Design &row, const QRectF &box)
{
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
    case Kind::Button: {
        p.fillRect(box, row.backColor >= 0 ? plat::bgr(row.backColor) : QColor(225, 225, 225));
        p.setPen(QColor(120, 120, 120));
        p.drawRect(box.adjusted(0, 0, -1, -1));
        const QImage picture = *row.picture ? designPicture(row.picture) : QImage();
        if (!picture.isNull())
            p.drawImage(box.adjusted(3, 3, -3, -3), picture);
        p.setPen(Qt::black);
        paint::fitted(p, box.adjusted(1, 1, -1, -1), caption, rowFont(row));
        break;
    }
    case Kind::Picture: {
        const QImage picture = *row.picture ? designPicture(row.picture) : QImage();
        p.fillRect(box, Qt::white);
        if (!picture.isNull())
            p.drawImage(QRectF(box.topLeft(), QSizeF(picture.size()) * caldrix::kScreenScale), picture);
        p.setPen(QColor(150, 150, 150));
        p.drawRect(box.adjusted(0, 0, -1, -1));
        break;
    }
    case Kind::Label:
        p.setPen(row.foreColor >= 0 ? plat::bgr(row.foreColor) : QColor(Qt::black));
        paint::fitted(p, box, caption, rowFont(row), Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case Kind::Combo:
    case Kind::Text:
    case Kind::TextMulti:
        p.fillRect(box, Qt::white);
        p.setPen(QColor(120, 120, 120));
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        paint::fitted(p, box.adjusted(3, 1, -box.height(), -1), caption, rowFont(row),
                      Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case Kind::Line:
        // A line's width and height are its second point.
        p.setPen(QPen(row.foreColor >= 0 ? plat::bgr(row.foreColor) : QColor(Qt::black), 1.5));
        p.drawLine(QPointF(row.left, row.top) * kPixel, QPointF(row.width, row.height) * kPixel);
        break;
    default: // click areas, shapes, timers and the web view show nothing at start
        break;
    }
}

void areaFrame(QPainter &p, const QRectF &box)
{
    p.setPen(QPen(kMark, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 4, 4);
}

// On the frame's top right corner, where it hides the least of the buttons.
void areaNumber(QPainter &p, const QRectF &box, int number)
{
    const qreal left = qMin(box.right() - 9, caldrix::kScreenWidth - 18.0);
    const QRectF badge(left, qMax(0.0, box.top() - 2), 18, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(kMark);
    p.drawEllipse(badge);
    p.setPen(Qt::white);
    paint::fitted(p, badge, QString::number(number), paint::gothic(13, true));
}

} // namespace

// The main window as it looks after start, at the guide's scale, with the
// guide's areas framed and numbered in the order of its table.
QImage screenPicture()
{
    QImage image = paint::canvas(caldrix::kScreenWidth, caldrix::kScreenHeight, QColor(236, 236, 236));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const plat::Design &row : form1Design()) {
        const QString name = QString::fromUtf8(row.name);
        if (caldrix::shownAtStart(name))
            control(p, row, onScreen(caldrix::startPlace(name)));
    }
    for (const caldrix::GuideArea &area : caldrix::guideAreas())
        areaFrame(p, onScreen(caldrix::areaPlace(area)));
    int number = 0;
    for (const caldrix::GuideArea &area : caldrix::guideAreas())
        areaNumber(p, onScreen(caldrix::areaPlace(area)), ++number);
    return image;
}

void writeCompanionContent(Output &out)
{
    out.companionDesign(QString::fromUtf8(kScreenPicture), screenPicture());
    out.companionList(QStringLiteral("caldrix"), {}, {QString::fromUtf8(kScreenPicture)});
    // wendrel carries the charts of its one window and nothing else.
    QList<int> charts;
    for (const Form1300::ChartRow &row : Form1300::charts()) {
        if (!charts.contains(row.resource))
            charts.append(row.resource);
    }
    out.companionList(QStringLiteral("wendrel"), charts, {});
}

} // namespace companioncontent
