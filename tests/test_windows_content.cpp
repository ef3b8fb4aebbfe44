#include "TestSupport.h"

#include "data/MeridianTable.h"
#include "platform/Paths.h"
#include "platform/Pictures.h"
#include "platform/RecordFile.h"
#include "windows/CrossingRows.h"
#include "windows/PathologyRecord.h"
#include "windows/WindowPictures.h"

#include <QFileInfo>
#include <cmath>
#include <gtest/gtest.h>

// The generated content holds everything the secondary windows name.

namespace {

TEST(WindowContent, StoredPicturesHaveTheSizesTheirWindowsExpect)
{
    const std::pair<const char *, QSize> expected[] = {
        {":/design/Form10_back.png", {700, 553}},   {":/design/Form20_dial.png", {350, 500}},
        {":/design/Form20_course.png", {300, 533}}, {":/design/Form23_advert.png", {800, 600}},
        {":/design/Form19_page1.jpg", {1100, 668}}, {":/design/Form19_page2.jpg", {1100, 666}},
        {":/design/Form19_page3.jpg", {1100, 670}},
    };
    ASSERT_EQ(windows::pictures::all().size(), std::size(expected));
    for (const auto &[name, size] : expected) {
        const QImage image = plat::loadDesignPicture(QString::fromUtf8(name));
        EXPECT_EQ(image.size(), size) << name;
    }
    // The indication-search pages are stored as JPEG.
    QFile page(QStringLiteral(":/design/Form19_page1.jpg"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.read(3).startsWith("\xFF\xD8\xFF"));
}

// The clock faces are drawn around the pivot of their fixed hand: from the
// pivot the face's edge lies equally far in all four directions.
TEST(WindowContent, ClockFacesAreCentredOnTheirHandsPivot)
{
    using windows::pictures::Hand;
    const std::pair<windows::pictures::Picture, Hand> clocks[] = {
        {windows::pictures::kOrganClock, windows::pictures::kOrganHand},
        {windows::pictures::kDial, windows::pictures::kDialHand},
    };
    for (const auto &[picture, hand] : clocks) {
        SCOPED_TRACE(picture.name);
        const QImage face = plat::loadDesignPicture(QString::fromUtf8(picture.name)).convertToFormat(QImage::Format_RGB32);
        const QPoint centre(qRound(hand.x1 / 15), qRound(hand.y1 / 15));
        // Steps from the pivot to the first bare (black) ground.
        auto edge = [&](QPoint step) {
            QPoint at = centre + step * 6;
            while (face.rect().contains(at) && face.pixel(at) != qRgb(0, 0, 0))
                at += step;
            return (at - centre).manhattanLength();
        };
        const int up = edge({0, -1}), down = edge({0, 1}), left = edge({-1, 0}), right = edge({1, 0});
        EXPECT_GT(up, 100);
        for (int d : {down, left, right})
            EXPECT_NEAR(d, up, 2);
        // The hand ends inside the face.
        EXPECT_LT(std::hypot(hand.x2 - hand.x1, hand.y2 - hand.y1) / 15, up);
    }
}

TEST(WindowContent, EveryCrossingItemHasItsPointPicture)
{
    testsupport::errors().clear();
    for (const windows::CrossingRow &row : windows::crossingRows())
        EXPECT_FALSE(plat::loadPictureFile(data::pointPicture(row.owner, row.record)).isNull()) << row.text;
    for (const char *name : {"\\Y\\胆経1.bmp", "\\koten\\胆経脈１.bmp", "\\koten\\胆経別.bmp", "\\koten\\胆十五.bmp",
                             "\\koten\\胆経筋１.bmp", "\\pic\\0SOKUMEN.bmp", "\\pic\\0HAIMEN.bmp"})
        EXPECT_FALSE(plat::loadPictureFile(QString::fromUtf8(name)).isNull()) << name;
    EXPECT_TRUE(testsupport::errors().isEmpty());
}

TEST(WindowContent, PathologyFileHoldsFourteenRecordsInItsOwnOrder)
{
    const QString path = testsupport::contentFolder() + QStringLiteral("/drive_c/torvela_demo/流注病証.rnd");
    EXPECT_EQ(QFileInfo(path).size(), 14 * 14500);
    // The file's order: the small intestine before the heart.
    const char *const names[] = {"手太陰肺経", "手陽明大腸経", "足陽明胃経", "足太陰脾経", "手太陽小腸経",
                                 "手少陰心経", "足太陽膀胱経", "足少陰腎経", "手厥陰心包経", "手少陽三焦経",
                                 "足少陽胆経", "足厥陰肝経", "督脈", "任脈"};
    for (int n = 1; n <= 14; ++n) {
        const plat::RecordRead read = plat::readRecord(path, windows::kPathologyLength, n);
        const QString text = windows::PathologyRecord::fromBytes(read.bytes).text[0].trimmed();
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(names[n - 1]))) << n;
        // The box shows about four lines of forty characters and cannot scroll.
        EXPECT_LE(text.count(QLatin1Char('\n')), 3) << n;
        EXPECT_LE(text.size(), 120) << n;
    }
}

} // namespace
