/*
 * Checks that the generated demo content holds every file, resource and record the program's
 * tables name, at the sizes and encodings the code expects. Most tests walk a table (meridians,
 * page tables, reading rows, region windows) to collect names, then load each one and report what
 * failed. The fixture clears the shared error list first, so tests that expect no errors see only
 * their own. Pixel helpers below judge region pictures: how much of an area is drawn on, the
 * outline colour, and outline pixels lying inside a body.
 */
#include "TestSupport.h"

#include "data/ImgProvider.h"
#include "data/MeridianTable.h"
#include "data/PointPageTable.h"
#include "data/PointRecord.h"
#include "main/SelectPoint.h"
#include "platform/Paths.h"
#include "platform/Pictures.h"
#include "platform/RecordFile.h"
#include "regions/Form1000.h"
#include "regions/RegionTable.h"
#include "regions/RegionWindow.h"
#include "search/ReadingRow.h"
#include "support/Pages.h"

#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>

// The generated demo set holds everything the program's tables name.

namespace {

using data::Panel;
using data::TextKind;

QStringList missingPictures(const QStringList &names)
{
    QStringList missing;
    for (const QString &name : names) {
        // A file that is missing or cannot be decoded loads as a null image.
        if (plat::loadPictureFile(name).isNull())
            missing.append(name);
    }
    return missing;
}

class Content : public ::testing::Test
{
protected:
    // The error list is shared across tests and would otherwise carry earlier reports.
    void SetUp() override { testsupport::errors().clear(); }
};

TEST_F(Content, PointPicturesAndStripsForEveryReachablePoint)
{
    QStringList names;
    // Walks each meridian's points from 1 to its lastPoint, so any point the program can reach is
    // covered.
    for (int m = 1; m <= data::kMeridianCount; ++m) {
        for (int p = 1; p <= data::meridian(m)->lastPoint; ++p)
            names << data::pointPicture(m, p) << data::labelStrip(m, p);
    }
    EXPECT_EQ(missingPictures(names), QStringList());
    // The one upper-case name the vessel choice uses finds the same file.
    EXPECT_FALSE(plat::loadPictureFile(QStringLiteral("\\Y\\任脈1.BMP")).isNull());
    const QImage picture = plat::loadPictureFile(data::pointPicture(7, 67));
    EXPECT_EQ(picture.size(), QSize(97, 36));
    EXPECT_EQ(plat::loadPictureFile(data::labelStrip(13, 36)).size(), QSize(223, 27));
    // A point past the governor vessel's last point must have no picture.
    EXPECT_TRUE(plat::paths::findProgramFile(data::pointPicture(13, 37)).isEmpty())
        << "the governor vessel stops at 36";
}

TEST_F(Content, ClassicalTextPagesSecondPagesAndReadings)
{
    QStringList names;
    for (int m = 1; m <= data::kMeridianCount; ++m) {
        for (const TextKind kind : {TextKind::Flow, TextKind::Pathology}) {
            for (int panel = 0; panel < 4; ++panel) {
                const QString name = data::panelPicture(m, Panel(panel), kind);
                // A panel without a picture of this kind has an empty name.
                if (name.isEmpty())
                    continue;
                names << name;
                const QString second = data::secondPage(name.mid(7, name.size() - 11));
                if (!second.isEmpty())
                    names << QStringLiteral("\\koten\\%1.bmp").arg(second);
            }
        }
    }
    for (const char *reading : {"手太陰", "手陽明", "足陽明", "足少陽", "任脈"})
        names << QStringLiteral("\\koten\\%1.bmp").arg(QString::fromUtf8(reading));
    names << QStringLiteral("\\koten\\胃経脈１.bmp ") << QStringLiteral("\\koten\\胃経病２.bmp");
    EXPECT_EQ(missingPictures(names), QStringList());
    // Full-width page digits are part of the name.
    EXPECT_TRUE(plat::paths::findProgramFile(QStringLiteral("\\koten\\胃経脈1.bmp")).isEmpty());
    EXPECT_EQ(plat::loadPictureFile(data::panelPicture(1, Panel::Channel, TextKind::Flow)).size(), QSize(224, 204));
    EXPECT_EQ(plat::loadPictureFile(data::panelPicture(1, Panel::Collateral, TextKind::Flow)).size(), QSize(224, 77));
}

TEST_F(Content, MapAndBoneMeasureFiles)
{
    struct Row {
        const char *name;
        QSize size;
    };
    const Row rows[] = {
        {"\\pic\\999.bmp", {676, 1800}},      {"\\pic\\肺経KK.bmp", {676, 1200}},   {"\\pic\\胆経kk.bmp", {676, 1800}},
        {"\\pic\\任脈KK.bmp", {676, 1800}},   {"\\pic\\任脈拡大.bmp", {676, 1800}}, {"\\pic\\0SHOMEN.bmp", {840, 1800}},
        {"\\pic\\0SOKUMEN.bmp", {840, 1800}}, {"\\pic\\0HAIMEN.bmp", {840, 1800}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(plat::loadPictureFile(QString::fromUtf8(row.name)).size(), row.size) << row.name;
    EXPECT_TRUE(testsupport::errors().isEmpty()) << testsupport::errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Content, EveryResourceNumberWithItsSize)
{
    struct Row {
        int first;
        int last;
        QSize size;
    };
    const Row rows[] = {
        {101, 104, {676, 1200}},   {1101, 1102, {676, 1200}}, {1103, 1104, {676, 1800}}, {1301, 1302, {676, 1200}},
        {1303, 1304, {676, 1800}}, {1401, 1402, {676, 1200}}, {1403, 1404, {676, 1800}}, {999, 999, {676, 1800}},
        {992, 992, {750, 667}},    {9999, 9999, {1000, 650}}, {5004, 5005, {900, 650}},  {4001, 4006, {730, 677}},
        {4007, 4010, {990, 623}},  {4011, 4011, {894, 677}},  {4012, 4012, {894, 675}},  {4013, 4014, {894, 677}},
    };
    const data::ImgProvider provider;
    // first and last are inclusive, so 4001 to 4006 checks six numbers.
    for (const Row &row : rows) {
        for (int n = row.first; n <= row.last; ++n)
            EXPECT_EQ(provider.GetImage(n).size(), row.size) << n;
    }
    // Every meridian must have a loadable body map in each of the four views.
    for (int m = 1; m <= data::kMeridianCount; ++m) {
        for (const auto view : {data::BodyMapView::WholeFlow, data::BodyMapView::Flow, data::BodyMapView::Enlarged,
                                data::BodyMapView::Who})
            EXPECT_FALSE(provider.GetImage(data::bodyMapResource(m, view)).isNull()) << m;
    }
    EXPECT_TRUE(testsupport::errors().isEmpty());
}

TEST_F(Content, UnknownResourceIsReportedAndEmpty)
{
    EXPECT_TRUE(data::ImgProvider().GetImage(12345).isNull());
    // Exactly one error per unknown number, and it must name the number.
    ASSERT_EQ(testsupport::errors().size(), 1);
    EXPECT_TRUE(testsupport::errors().first().contains(QStringLiteral("12345")));
}

TEST_F(Content, DesignPicturesOfTheWindows)
{
    EXPECT_EQ(plat::loadDesignPicture(QStringLiteral(":/design/Form500_frame1.png")).size(), QSize(502, 272));
    EXPECT_EQ(plat::loadDesignPicture(QStringLiteral(":/design/Form500_frame72.png")).size(), QSize(502, 272));
    EXPECT_EQ(plat::loadDesignPicture(QStringLiteral(":/design/Form500_back.png")).size(), QSize(500, 170));
    EXPECT_EQ(plat::loadDesignPicture(QStringLiteral(":/design/Form1_top.png")).size(), QSize(37, 36));
    EXPECT_EQ(plat::loadDesignPicture(QStringLiteral(":/design/Form1_bottom.png")).size(), QSize(37, 36));
    EXPECT_FALSE(plat::loadDesignPicture(QStringLiteral(":/design/Form1_start.png")).isNull());
    EXPECT_EQ(plat::loadDesignPicture(QStringLiteral(":/design/icon.png")).size(), QSize(32, 32));
    const QImage regionIcon = plat::loadDesignPicture(QStringLiteral(":/design/Form1006_icon.png"));
    EXPECT_EQ(regionIcon.size(), QSize(32, 32));
    // colorCount is zero for images without a colour table, so more than 0 and at most 16 means an
    // indexed icon of 16 colours or fewer.
    EXPECT_GT(regionIcon.colorCount(), 0);
    EXPECT_LE(regionIcon.colorCount(), 16);
    // The same test at up to 256 colours.
    EXPECT_LE(data::ImgProvider().GetImage(4005).colorCount(), 256); // the trunk side's plain picture
    EXPECT_GT(data::ImgProvider().GetImage(4005).colorCount(), 0);
    // The animation changes from frame to frame.
    EXPECT_NE(QImage(QStringLiteral(":/design/Form500_frame2.png")),
              QImage(QStringLiteral(":/design/Form500_frame40.png")));
    EXPECT_TRUE(testsupport::errors().isEmpty());
}

TEST_F(Content, EveryPageOfThePageTable)
{
    testsupport::TempDrive drive;
    // The start page is seeded by hand because the loop below only collects the pages of points 1
    // and up.
    QSet<QString> pages{QStringLiteral("01_0.html")};
    for (int m = 1; m <= data::kMeridianCount; ++m) {
        for (int p = 1; p <= data::meridian(m)->lastPoint; ++p) {
            // Points with no page add nothing; the set collapses pages shared by several points.
            if (const auto page = testsupport::pageFor(m, p))
                pages.insert(*page);
        }
    }
    EXPECT_EQ(pages.size(), 87); // 86 table pages and the start page
    for (const QString &page : pages) {
        QFile file(data::pageUrl(page).toLocalFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        // Checks the raw bytes, so the tag must appear exactly as written.
        EXPECT_TRUE(file.readAll().contains("<meta charset=\"utf-8\">")) << page.toStdString();
    }
    QFile lung(data::pageUrl(QStringLiteral("01_03.html")).toLocalFile());
    ASSERT_TRUE(lung.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(lung.readAll()).contains(QStringLiteral("手太陰肺経")));
    EXPECT_TRUE(QFileInfo::exists(plat::paths::drivePath(QStringLiteral("c:/torvela/html/@YOUGO.html"))));
    EXPECT_TRUE(QFileInfo(plat::paths::drivePath(QStringLiteral("c:\\torvela_demo\\pic_hozon\\"))).isDir());
    EXPECT_TRUE(QFileInfo(plat::paths::drivePath(QStringLiteral("c:\\torvela_demo\\新旧字体\\"))).isDir());
}

TEST_F(Content, PointFilesHoldOneRecordPerPoint)
{
    testsupport::TempDrive drive;
    // Indexed by meridian minus 1; each entry is that file's record count.
    const int records[data::kMeridianCount] = {11, 20, 45, 21, 9, 19, 67, 27, 9, 23, 44, 14, 37, 24};
    for (int m = 1; m <= data::kMeridianCount; ++m) {
        const int count = records[m - 1];
        // The count is worked out from the file at kRecordLength bytes per record, so a file of
        // odd length or a wrong length fails here.
        EXPECT_EQ(plat::recordCount(plat::paths::drivePath(data::pointFile(m)), data::kRecordLength), count) << m;
        for (int p = 1; p <= count; ++p)
            EXPECT_EQ(data::readPoint(m, p)[data::Field::Number].trimmed(), QString::number(p)) << m;
        EXPECT_FALSE(data::readPoint(m, 1)[data::Field::Name].trimmed().isEmpty()) << m;
    }
    // Names from the point lists, a code page 932 extension character included.
    EXPECT_EQ(data::readPoint(8, 26)[data::Field::Name].trimmed(), QStringLiteral("彧中"));
    EXPECT_EQ(data::readPoint(7, 3)[data::Field::Name].trimmed(), QStringLiteral("(眉衝）"));
    EXPECT_TRUE(testsupport::errors().isEmpty());
}

// Every picture a reading row names: the point picture (also a candidate's),
// the label strip and the map of either style.
TEST_F(Content, EveryPictureTheReadingRowsName)
{
    QSet<QString> files, resources;
    for (const search::ReadingRow &row : search::readingRows()) {
        for (int k = 0; k < row.count; ++k) {
            const SelectionRow &point = row.points[k];
            files << data::pointPicture(point.meridian, point.point) << data::labelStrip(point.meridian, point.point);
            for (int picType : {1, 2}) {
                // Names beginning with # are resource numbers, not files; they are sorted apart
                // and loaded through ImgProvider.
                const QString map = mapSourceFor(point, picType, PlaceholderKind::File);
                (map.startsWith(QLatin1Char('#')) ? resources : files) << map;
            }
        }
    }
    EXPECT_EQ(missingPictures(files.values()), QStringList());
    EXPECT_TRUE(files.contains(QStringLiteral("\\pic\\任脈拡大.bmp")));
    // Only these two resource numbers may appear; any other resource map fails here.
    EXPECT_EQ(resources, (QSet<QString>{QStringLiteral("#103"), QStringLiteral("#1103")}));
    const data::ImgProvider provider;
    for (const QString &resource : resources)
        EXPECT_FALSE(provider.GetImage(resource.mid(1).toInt()).isNull()) << resource.toStdString();
}

// A point file's reading is the one that finds the point alone; a point
// offered only among candidates carries the shared reading.
TEST_F(Content, PointFilesCarryTheReadingThatFindsThePoint)
{
    testsupport::TempDrive drive;
    struct Row {
        int meridian, point;
        const char *reading;
    };
    // clang-format off
    const Row rows[] = {
        {11, 41, "あしりんきゅう"},
        {11, 44, "あしきょういん"},
        {7, 66, "あしつうこく"},
        {8, 20, "はらつうこく"},
        {10, 16, "てんゆう"},
        {13, 6, "じゅうしちついげ"},
        {11, 6, "けんり"},
        {13, 18, "しんどう"},
        {14, 24, "しょうしょう"},
    };
    // clang-format on
    for (const Row &r : rows)
        EXPECT_EQ(data::readPoint(r.meridian, r.point)[data::Field::Reading].trimmed(), QString::fromUtf8(r.reading))
            << r.meridian << "-" << r.point;
}

TEST_F(Content, EverythingTheRegionTablesName)
{
    QStringList names;
    const data::ImgProvider provider;
    for (const regions::RegionWindowRow &w : regions::regionWindows()) {
        EXPECT_FALSE(provider.GetImage(w.plain).isNull()) << w.form;
        EXPECT_FALSE(provider.GetImage(w.course).isNull()) << w.form;
        // Windows without spots still have their two pictures checked above.
        if (!w.spots)
            continue;
        for (const regions::HotSpot &spot : w.spots()) {
            if (spot.kind != regions::AreaKind::Point)
                continue;
            const SelectionRow &row = spot.row;
            names << data::pointPicture(row.meridian, row.point) << data::labelStrip(row.meridian, row.point);
            for (int picType : {1, 2}) {
                // Uses the window's own placeholder style, unlike the reading rows, which use the
                // file style.
                const QString map = hotSpotMapFor(row, picType, w.placeholder);
                if (map.startsWith(QLatin1Char('#')))
                    EXPECT_FALSE(provider.GetImage(map.mid(1).toInt()).isNull()) << spot.name;
                else
                    names << map;
            }
        }
    }
    EXPECT_EQ(missingPictures(names), QStringList());
    EXPECT_EQ(plat::loadDesignPicture(QStringLiteral(":/design/Form1000.png")).size(), QSize(814, 677));
    EXPECT_TRUE(testsupport::errors().isEmpty()) << testsupport::errors().join(QLatin1Char('\n')).toStdString();
}

// The share of an area's pixels that differ from the background colour at its corner.
double drawnShare(const QImage &image, const regions::Area &area)
{
    // Twips to pixels at 15 per pixel, clipped to the image: an area at 150, 150 of 300 by 300
    // twips is pixels 10 to 29 in both directions, 400 in all.
    const QRect r = QRect(int(area.left / 15), int(area.top / 15), int(area.width / 15), int(area.height / 15))
                        .intersected(image.rect());
    // The top-left pixel is taken as the background.
    const QRgb background = image.pixel(0, 0);
    int drawn = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            drawn += image.pixel(x, y) != background;
    }
    // An empty rectangle returns 0 instead of dividing by zero; in the example above 100 drawn
    // pixels give 0.25.
    return r.isEmpty() ? 0 : double(drawn) / (r.width() * r.height());
}

// The picker's figures lie under its areas, and each region window's course
// picture marks every point row where its area lies exposed. Where a window
// promises it, the body lies under every area but those on bare ground,
// which carry no mark.
TEST_F(Content, RegionPicturesFollowTheirAreas)
{
    const QImage picker = plat::loadDesignPicture(QStringLiteral(":/design/Form1000.png"));
    // Each of the picker's areas must be more than 15 percent drawn.
    for (const regions::HotSpot &area : Form1000::areas())
        EXPECT_GT(drawnShare(picker, area.area), 0.15) << area.name;
    // Forms listed here have the body under every area except the named ones, which lie on bare
    // ground; forms left out skip the body check.
    const QHash<QString, QStringList> bodyUnder = {
        {"Form1006", {"Image26", "Image28", "Image37", "Image42"}},
        {"Form1007", {"Image22", "Image23", "Image87", "Image127"}},
        {"Form1003", {}},
        {"Form1002", {}},
        {"Form1005", {"Image47", "Image60"}},
        {"Form1001", {"Image160"}},
        {"Form1004", {}},
    };
    const data::ImgProvider provider;
    for (const regions::RegionWindowRow &w : regions::regionWindows()) {
        if (!w.spots)
            continue;
        const QString form = QString::fromUtf8(w.form);
        // value gives an empty list for forms not in the table.
        const QStringList bare = bodyUnder.value(form);
        const QImage plain = provider.GetImage(w.plain);
        const QImage course = provider.GetImage(w.course);
        // Ground is read on the left edge halfway down, in both pictures separately, since their
        // colours may differ.
        const QRgb ground = plain.pixel(0, plain.height() / 2);
        const QRgb courseGround = course.pixel(0, course.height() / 2);
        // largestExposed gives the biggest part of layer i that the layers above leave uncovered,
        // so marks are checked where they can be seen.
        const std::vector<regions::Layer> layers = regions::regionLayers(w);
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const regions::HotSpot *spot = layers[i].spot;
            if (!spot || spot->kind != regions::AreaKind::Point)
                continue;
            SCOPED_TRACE((form + QLatin1Char(' ') + layers[i].name).toStdString());
            if (bare.contains(layers[i].name)) {
                // For a bare area the centre of the whole area must show ground in both pictures,
                // that is no body and no mark.
                const QPoint centre = QRectF(spot->area.left, spot->area.top, spot->area.width, spot->area.height)
                                          .center().toPoint() / 15;
                EXPECT_EQ(plain.pixel(centre), ground);
                EXPECT_EQ(course.pixel(centre), courseGround);
                continue;
            }
            const regions::Area part = regions::largestExposed(layers, i);
            ASSERT_GT(part.width, 0);
            const QPoint centre = QRectF(part.left, part.top, part.width, part.height).center().toPoint() / 15;
            // A mark, not the palette's rounding of a plain picture in 256 colours.
            const QRgb a = plain.pixel(centre), b = course.pixel(centre);
            // The summed channel difference must exceed 60 for indexed plain pictures and be above
            // 0 otherwise; for example (100,100,100) against (130,120,110) sums to exactly 60 and
            // fails on an indexed picture.
            EXPECT_GT(qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)),
                      plain.colorCount() > 0 ? 60 : 0);
            if (bodyUnder.contains(form))
                EXPECT_NE(plain.pixel(centre), ground);
        }
    }
}

// The colour distance between two pixels.
int apart(QRgb a, QRgb b)
{
    // For example (10,20,30) against (13,18,40) gives 3 + 2 + 10 = 15.
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

// The colour of a body's outline: wherever a row leaves the ground, the
// darkest of the next few pixels, most often (outlines are darker than the
// ground).
QRgb outlineColour(const QImage &image, QRgb ground)
{
    QHash<QRgb, int> uses;
    for (int y = 0; y < image.height(); ++y) {
        // Stops three before the right edge so x + 1 and x + 2 can be read; x starts at 1 so x - 1
        // exists.
        for (int x = 1; x + 3 < image.width(); ++x) {
            // Only the first pixel that leaves the ground on a row counts as an edge.
            if (image.pixel(x - 1, y) != ground || image.pixel(x, y) == ground)
                continue;
            QRgb core = image.pixel(x, y);
            // i runs 1 to 2, so the darkest of three pixels is kept, compared by qGray.
            for (int i = 1; i < 3; ++i) {
                if (qGray(image.pixel(x + i, y)) < qGray(core))
                    core = image.pixel(x + i, y);
            }
            if (qGray(core) < qGray(ground)) // not a light letter on the ground
                ++uses[core];
        }
    }
    // Ground is never counted, since only colours darker than ground are, so any counted colour
    // beats it; with no edges found ground is returned, which the caller's ASSERT_NE rejects.
    QRgb best = ground;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it) {
        // On a tie the colour met first in the hash's unspecified order wins.
        if (it.value() > uses.value(best))
            best = it.key();
    }
    return best;
}

// Pixels of the outline colour with no ground (or edge of the picture)
// within `reach`: an outline drawn inside the body.
QList<QPoint> outlinesInside(const QImage &image, QRgb ground, QRgb outline, int reach)
{
    QList<QPoint> inside;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != outline)
                continue;
            bool edge = false;
            // Searches the (2·reach+1)-square around the pixel, 81 pixels for reach 4, and stops
            // at the first ground or out-of-picture pixel.
            for (int dy = -reach; dy <= reach && !edge; ++dy) {
                for (int dx = -reach; dx <= reach && !edge; ++dx) {
                    const QPoint p(x + dx, y + dy);
                    edge = !image.rect().contains(p) || image.pixel(p) == ground;
                }
            }
            if (!edge)
                inside.append(QPoint(x, y));
        }
    }
    return inside;
}

// Each plain region picture draws its body as one shape outlined once: the
// outline runs only along the ground, never across the body where the body
// was widened under its areas (the areas themselves lie on the body, as
// RegionPicturesFollowTheirAreas shows).
TEST_F(Content, RegionBodiesAreOutlinedOnlyAtTheirEdge)
{
    const data::ImgProvider provider;
    for (const regions::RegionWindowRow &w : regions::regionWindows()) {
        SCOPED_TRACE(w.form);
        // Converted to RGB32 so pixel comparisons see actual colours whether or not the picture is
        // indexed.
        const QImage plain = provider.GetImage(w.plain).convertToFormat(QImage::Format_RGB32);
        const QRgb ground = plain.pixel(0, plain.height() / 2);
        const QRgb outline = outlineColour(plain, ground);
        ASSERT_NE(outline, ground);
        // A reach of 4 means outline pixels within 4 pixels of ground or the picture's edge are
        // taken as the true edge.
        const QList<QPoint> inside = outlinesInside(plain, ground, outline, 4);
        EXPECT_TRUE(inside.isEmpty()) << inside.size() << " pixels, the first at " << inside.value(0).x() << ","
                                      << inside.value(0).y();
    }
}

// The placeholder reading sits in the reading window, whose client area is
// 7605 twips (507 pixels) wide over a picture 750 pixels wide: the notice
// lies wholly in the part shown, and beyond it is the plain field.
TEST_F(Content, PlaceholderReadingFitsTheReadingWindow)
{
    const QImage reading = data::ImgProvider().GetImage(992).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(reading.size(), QSize(750, 667));
    // Twips to pixels at 15 per pixel: 507.
    const int shown = 7605 / 15;
    // The bottom-right corner is taken as the plain field's colour.
    const QRgb field = reading.pixel(reading.width() - 1, reading.height() - 1);
    int inked = 0, beyond = 0;
    for (int y = 0; y < reading.height(); ++y) {
        for (int x = 0; x < reading.width(); ++x) {
            const QRgb c = reading.pixel(x, y);
            if (x >= shown)
                beyond += c != field;
            else
                inked += qGray(c) > 200; // the notice's white letters
        }
    }
    EXPECT_EQ(beyond, 0);
    EXPECT_GT(inked, 500);
}

// The trunk front and foot pictures at their windows' sizes on the grey-blue
// ground; the trunk's midline at x 374, where the conception vessel lies.
TEST_F(Content, TrunkAndFootPicturesOnTheirGround)
{
    const data::ImgProvider provider;
    const QRgb ground = qRgb(126, 140, 166);
    for (const auto &[form, size] : {std::pair{"Form1002", QSize(730, 677)}, std::pair{"Form1005", QSize(894, 677)}}) {
        const regions::RegionWindowRow &w = *regions::regionWindow(QString::fromUtf8(form));
        for (const int number : {w.plain, w.course}) {
            const QImage picture = provider.GetImage(number);
            EXPECT_EQ(picture.size(), size) << number;
            // Ground is checked at the bottom-left corner of both pictures.
            EXPECT_EQ(picture.pixel(0, size.height() - 1), ground) << number;
        }
    }
    const QImage plain = provider.GetImage(4002);
    for (const int y : {20, 300, 540})
        EXPECT_NE(plain.pixel(374, y), ground) << y;
    for (const regions::HotSpot &spot : regions::form1002Spots()) {
        if (spot.row.meridian == 14)
            EXPECT_NEAR((spot.area.left + spot.area.width / 2) / 15, 374, 6) << spot.name;
    }
}

} // namespace
