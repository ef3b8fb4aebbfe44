/*
 * Draws the pictures of the program's windows and builds the pathology record file.
 * writeWindowContent stores the file on the drive and each listed picture under its name without
 * the ":/design/" prefix. Every picture goes through painted, which prepares the canvas and
 * smoothing and finishes the painter before the image is returned. The organ clock and the
 * double-hour dial are built around the fixed hands from windows::pictures: they take the hand's
 * pivot as their centre and turn their faces so the hand points at the intended month or
 * double-hour. The three search pages share one drawing routine that branches on the page number.
 */
#include "generator/WindowContent.h"

#include "data/MeridianTable.h"
#include "generator/BodyFigure.h"
#include "generator/Output.h"
#include "generator/Painting.h"
#include "generator/PointText.h"
#include "windows/Links.h"
#include "windows/PathologyRecord.h"
#include "windows/WindowPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

using windows::pictures::Picture;

// The twelve double-hours from 子 and the meridian that flows in each.
struct DoubleHour {
    const char *name;
    int meridian;
};
// Index i sits 30·i degrees clockwise of the dial's bottom, so the order of this table is the
// order round the face.
const DoubleHour kDoubleHours[12] = {
    {"子", 11}, {"丑", 12}, {"寅", 1}, {"卯", 2}, {"辰", 3}, {"巳", 4},
    {"午", 5},  {"未", 6},  {"申", 7}, {"酉", 8}, {"戌", 9}, {"亥", 10},
};

// The five organs through the seasons of the year.
struct Season {
    const char *name;
    const char *organ;
    int meridian;
    // The five seasons cover all twelve months exactly once: 2–4, 5–6, 7, 8–10, and 11–1 with a
    // wrap.
    int firstMonth; // months counted from 1, three a season; late summer takes one
    int months;
};
const Season kSeasons[] = {
    {"春", "肝", 12, 2, 3}, {"夏", "心", 5, 5, 2},  {"長夏", "脾", 4, 7, 1},
    {"秋", "肺", 1, 8, 3},  {"冬", "腎", 8, 11, 3},
};

QByteArray pathologyFile()
{
    QByteArray file;
    // Records are written in record-number order, not meridian order. A meridian whose record lies
    // outside 1..kMeridianCount is never written, and two meridians sharing a record are both
    // written, in meridian order.
    for (int record = 1; record <= data::kMeridianCount; ++record) {
        for (int m = 1; m <= data::kMeridianCount; ++m) {
            if (data::meridian(m)->pathologyRecord != record)
                continue;
            windows::PathologyRecord text;
            // Short enough for the box, which cannot scroll.
            text.text[0] = data::fullName(m) + QStringLiteral("の病証\r\n") + QString::fromUtf8(kDemoText);
            file += text.toBytes();
        }
    }
    return file;
}

// A picture of the given size on its ground, drawn by `draw` with smoothing.
template <typename Draw> QImage painted(QSize size, const QColor &ground, Draw draw)
{
    QImage image = paint::canvas(size.width(), size.height(), ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    // Painting is finished here, while the image is still local, before the image leaves this
    // function.
    p.end();
    return image;
}

QPointF onCircle(const QPointF &centre, qreal radius, qreal degreesFromTop)
{
    // Subtracting 90 makes 0 point up, and since screen y grows downward, positive angles turn
    // clockwise: 90 lands right of the centre and 180 below it.
    const qreal a = (degreesFromTop - 90) * M_PI / 180;
    return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

// A fixed hand's pivot in pixels, and where it points: degrees clockwise from the top.
QPointF pivot(const windows::pictures::Hand &hand)
{
    return {hand.x1 / 15, hand.y1 / 15};
}
qreal pointing(const windows::pictures::Hand &hand)
{
    // atan2(dx, −dy) measures clockwise from up in screen coordinates. A hand pointing straight
    // down gives atan2(0, negative) = 180; one pointing left gives −90, which becomes 270.
    const qreal degrees = std::atan2(hand.x2 - hand.x1, hand.y1 - hand.y2) * 180 / M_PI;
    return degrees < 0 ? degrees + 360 : degrees;
}

// The organ clock's hand shows the 14th day of 立春, counted in months from 1 January.
constexpr qreal kHandMonths = 1 + 16.0 / 28;

QImage organClock(QSize size)
{
    return painted(size, Qt::black, [&](QPainter &p) {
        // Around the hand's pivot, turned so that the hand points at its day.
        const QPointF c = pivot(windows::pictures::kOrganHand);
        const qreal r = 195;
        // kHandMonths·30 ≈ 47.1°, so January starts that far counter-clockwise of the hand, and
        // the hand falls about 1.57 months into the year.
        const qreal first = pointing(windows::pictures::kOrganHand) - kHandMonths * 30; // where January begins
        // One sector a month, coloured by its season's organ.
        for (const Season &s : kSeasons) {
            for (int k = 0; k < s.months; ++k) {
                // This wraps past December: winter's third month is (11 + 2 − 1) % 12 + 1 = 1.
                const int month = (s.firstMonth + k - 1) % 12 + 1;
                QPainterPath sector(c);
                // arcTo counts degrees counter-clockwise from three o'clock, so the
                // clockwise-from-top angle is converted as 90 − angle, and the −30 sweep runs one
                // month clockwise.
                sector.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90 - first - (month - 1) * 30, -30);
                sector.closeSubpath();
                p.setPen(QPen(Qt::black, 2));
                p.setBrush(paint::meridianColour(s.meridian));
                p.drawPath(sector);
                p.setPen(Qt::white);
                p.setFont(paint::gothic(16, true));
                // Each month's number sits at 80% of the radius, at the middle of its sector.
                p.drawText(QRectF(onCircle(c, r * 0.8, first + (month - 0.5) * 30) - QPointF(22, 12), QSizeF(44, 24)),
                           Qt::AlignCenter, QStringLiteral("%1月").arg(month));
            }
            // This is the season's middle; for spring, (1 + 1.5)·30 puts it 75° past January's
            // start.
            const qreal middle = first + ((s.firstMonth - 1) + s.months / 2.0) * 30;
            p.setPen(Qt::white);
            paint::fitted(p, QRectF(onCircle(c, r * 0.45, middle) - QPointF(30, 22), QSizeF(60, 44)),
                          QString::fromUtf8(s.name) + QLatin1Char('\n') + QString::fromUtf8(s.organ),
                          paint::mincho(20, true));
        }
        p.setPen(Qt::white);
        paint::fitted(p, QRectF(20, 60, 200, 40), QStringLiteral("蔵気法時図"), paint::mincho(30, true), Qt::AlignLeft);
    });
}

QImage doubleHourDial(QSize size)
{
    return painted(size, Qt::black, [&](QPainter &p) {
        // Around the hand's pivot, clear of the boxes below the face.
        const QPointF c = pivot(windows::pictures::kDialHand);
        const qreal r = 136;
        p.setPen(QPen(QColor(200, 200, 200), 2));
        p.setBrush(QColor(30, 30, 40));
        p.drawEllipse(c, r, r);
        // 子 at the bottom, where the fixed hand points, then clockwise.
        for (int i = 0; i < 12; ++i) {
            const DoubleHour &h = kDoubleHours[i];
            // The dial puts i = 0 at 180°, the bottom, and each later double-hour 30° further
            // clockwise.
            const qreal angle = 180 + i * 30;
            p.setPen(QPen(QColor(120, 120, 120), 1));
            // The dividers lie 15° off each label, on the borders between double-hours, and run
            // from 35% of the radius to the rim.
            p.drawLine(onCircle(c, r * 0.35, angle + 15), onCircle(c, r, angle + 15));
            p.setPen(paint::meridianColour(h.meridian));
            p.setFont(paint::mincho(22, true));
            p.drawText(QRectF(onCircle(c, r * 0.82, angle) - QPointF(16, 14), QSizeF(32, 28)), Qt::AlignCenter,
                       QString::fromUtf8(h.name));
            paint::fitted(p, QRectF(onCircle(c, r * 0.56, angle) - QPointF(18, 9), QSizeF(36, 18)),
                          QString::fromUtf8(data::meridian(h.meridian)->stripPrefix), paint::gothic(12, true));
        }
        p.setPen(Qt::white);
        paint::fitted(p, QRectF(10, 72, size.width() - 20, 30), QStringLiteral("子午流注"), paint::mincho(24, true));
    });
}

QImage gallbladderCourse(QSize size)
{
    return painted(size, QColor(64, 64, 64), [&](QPainter &p) {
        figure::draw(p, QRectF(10, 40, size.width() - 20, size.height() - 50), figure::View::Side, figure::kWhole,
                     figure::Courses::One, 11);
        p.setPen(Qt::white);
        paint::fitted(p, QRectF(6, 4, size.width() - 12, 32), data::fullName(11), paint::mincho(24, true));
    });
}

QImage bookAdvert(QSize size)
{
    return painted(size, QColor(250, 246, 236), [&](QPainter &p) {
        // The cover on the left, the blurb on the right.
        const QRectF cover(50, 60, 300, 420);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 60, 130));
        p.drawRect(cover);
        // No meridian is passed, so all courses are drawn on the cover.
        figure::draw(p, cover.adjusted(70, 120, -70, -20), figure::View::Front, figure::kWhole, figure::Courses::All);
        p.setPen(Qt::white);
        paint::fitted(p, cover.adjusted(16, 16, -16, -320), QString::fromUtf8(windows::links::kTexts.bookTitle),
                      paint::mincho(34, true));
        p.setPen(QColor(30, 40, 70));
        paint::fitted(p, QRectF(390, 60, 370, 90), QString::fromUtf8(windows::links::kTexts.bookTitle),
                      paint::mincho(36, true), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
        paint::fitted(p, QRectF(390, 170, 370, 220),
                      QStringLiteral("十四経の流注と経穴を\n図で一望できる一冊。\n\nこの案内はデモ版の表示用です。"),
                      paint::gothic(24), Qt::AlignLeft | Qt::AlignTop);
    });
}

// The indication-search screen of each page: a search box, the lists, and a note.
QImage searchPage(QSize size, int page)
{
    // page must be 1 to 3, since notes[page − 1] is read; draw only passes those values.
    return painted(size, QColor(236, 236, 236), [&](QPainter &p) {
        const QString term = QStringLiteral("腹脹");
        const QRectF note(720, 420, 340, 110);
        // Each arrow runs from the middle of the note's left edge to its tip and ends in a dot.
        auto arrowTo = [&p, &note](QPointF tip) {
            p.setPen(QPen(QColor(220, 40, 40), 4));
            p.drawLine(QPointF(note.left(), note.center().y()), tip);
            p.setBrush(QColor(220, 40, 40));
            p.drawEllipse(tip, 6, 6);
        };
        p.setPen(QColor(120, 120, 120));
        p.setBrush(Qt::white);
        if (page == 3) {
            // The point's text in a window of its own, each occurrence marked.
            const QRectF window(60, 40, 620, 540);
            p.drawRect(window);
            p.setPen(Qt::black);
            p.setFont(paint::gothic(22, true));
            p.drawText(window.adjusted(12, 8, -12, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("足陽明胃経 27"));
            p.setFont(paint::gothic(20));
            for (int line = 0; line < 8; ++line) {
                const QRectF row(window.left() + 16, window.top() + 60 + line * 52, 580, 40);
                if (line % 3 == 1) {
                    p.fillRect(QRectF(row.left() + 120, row.top(), 48, row.height()), QColor(255, 240, 0));
                    p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter,
                               QStringLiteral("デモ本文　　　%1　　デモ本文").arg(term));
                } else {
                    p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("デモ本文（収録していません）"));
                }
            }
            arrowTo(QPointF(window.left() + 160, window.top() + 132));
        } else {
            const QRectF box(60, 40, 300, 44);
            p.drawRect(box);
            p.setPen(Qt::black);
            p.setFont(paint::gothic(24));
            p.drawText(box.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, term);
            const QRectF left(60, 110, 300, 460), right(390, 110, 640 - 300, 280);
            p.setPen(QColor(120, 120, 120));
            p.drawRect(left);
            p.setPen(Qt::black);
            p.setFont(paint::gothic(20));
            // Page 1 lists symptom names and page 2 lists file names, at 36-pixel spacing.
            const QStringList items =
                page == 1 ? QStringList{QStringLiteral("腹脹"), QStringLiteral("腹痛"), QStringLiteral("頭痛"),
                                        QStringLiteral("咳嗽"), QStringLiteral("不眠")}
                          : QStringList{QStringLiteral("03_27.html"), QStringLiteral("04_15.html"),
                                        QStringLiteral("14_12.html")};
            for (int i = 0; i < items.size(); ++i)
                p.drawText(QRectF(left.left() + 12, left.top() + 10 + i * 36, 270, 32),
                           Qt::AlignLeft | Qt::AlignVCenter, items[i]);
            if (page == 2) {
                p.setPen(QColor(120, 120, 120));
                p.drawRect(right);
                p.setPen(Qt::black);
                paint::fitted(p, right.adjusted(12, 10, -12, -10),
                              QStringLiteral("「%1」を含む古典の一節\n（デモ版では収録していません）").arg(term),
                              paint::mincho(22), Qt::AlignLeft | Qt::AlignTop);
                // The first list item is centred 10 + 16 = 26 pixels below the list's top.
                arrowTo(QPointF(left.left() + 100, left.top() + 26));
            } else {
                arrowTo(box.center());
                arrowTo(QPointF(left.right() - 20, left.top() + 60));
            }
        }
        // The note is drawn after the arrows, so it covers their starting ends.
        p.setPen(QPen(QColor(220, 40, 40), 2));
        p.setBrush(QColor(255, 255, 220));
        p.drawRoundedRect(note, 10, 10);
        p.setPen(QColor(150, 20, 20));
        const char *const notes[3] = {
            "古典の症状名を入力するか、\n症状・病名を選んでください",
            "最初の項目（足陽明胃経27）を\nクリックしてください",
            "検索語は黄色で表示されます",
        };
        paint::fitted(p, note.adjusted(10, 6, -10, -6), QString::fromUtf8(notes[page - 1]), paint::gothic(22, true));
    });
}

QImage draw(const Picture &picture)
{
    const QSize size(picture.width, picture.height);
    switch (picture.drawing) {
    case windows::pictures::Drawing::OrganClock:
        return organClock(size);
    case windows::pictures::Drawing::DoubleHourDial:
        return doubleHourDial(size);
    case windows::pictures::Drawing::GallbladderCourse:
        return gallbladderCourse(size);
    case windows::pictures::Drawing::BookAdvert:
        return bookAdvert(size);
    case windows::pictures::Drawing::SearchPage1:
        return searchPage(size, 1);
    case windows::pictures::Drawing::SearchPage2:
        return searchPage(size, 2);
    case windows::pictures::Drawing::SearchPage3:
        return searchPage(size, 3);
    }
    // Null for a drawing value the switch does not name.
    return {};
}

} // namespace

void writeWindowContent(Output &out)
{
    out.driveFile(QString::fromUtf8(windows::kPathologyFile), pathologyFile());
    for (const Picture &picture : windows::pictures::all())
        out.design(QString::fromUtf8(picture.name).mid(9), draw(picture)); // after ":/design/"
}
