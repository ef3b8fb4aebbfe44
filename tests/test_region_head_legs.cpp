/*
 * Tests for the head and neck window Form1001 and the lower limb window Form1004. The free helpers
 * read a window's hot spots through regions::regionWindow, find one by name or number, and turn a
 * row into strings or counts so tables can be compared as sets. The RegionTables tests need no
 * fixture and read rows only: counts per range of area numbers, one shared location for all areas
 * of a point, and exact values for chosen rows. The fixture tests open windows, click in twips,
 * and check the layer that takes the click, program() state, the main form's pictures and markers,
 * navigations and errors.
 */
#include "data/MeridianTable.h"
#include "data/PointPageTable.h"
#include "regions/Layers.h"
#include "test_regions_fixture.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>

// The head and neck window's side figure and right half, and the lower limb
// window: their rows, stacking, departing rows and links.
namespace {

using regions::AreaKind;
using regions::HotSpot;

// Returns the spot table of the window registered under the given form name.
std::span<const HotSpot> spotsOf(const char *form)
{
    return regions::regionWindow(QString::fromUtf8(form))->spots();
}

// Searches by exact name and returns a pointer into the window's table, or nullptr when no area
// has that name.
const HotSpot *spotOf(const char *form, const char *area)
{
    for (const HotSpot &spot : spotsOf(form)) {
        if (qstrcmp(spot.name, area) == 0)
            return &spot;
    }
    return nullptr;
}

// Drops the first five characters, the length of "Image", so "Image113" gives 113. A name whose
// tail is not a number, such as "Command2" with tail "nd2", gives 0 through QByteArray::toInt.
int number(const HotSpot &spot)
{
    return QByteArray(spot.name).mid(5).toInt();
}

// "3:1-6,8 7:9" -> {"3:1", ..., "3:6", "3:8", "7:9"}
QSet<QString> pointsOf(const char *text)
{
    // Groups are separated by spaces and have the form "meridian:list". Each list item is either a
    // number or an inclusive "a-b" range; a single number is a range whose two ends coincide.
    // Empty text gives an empty set, which is how a table with no exceptions parses.
    QSet<QString> points;
    for (const QString &group : QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList mp = group.split(QLatin1Char(':'));
        for (const QString &range : mp[1].split(QLatin1Char(','))) {
            const QStringList ends = range.split(QLatin1Char('-'));
            for (int p = ends.first().toInt(); p <= ends.last().toInt(); ++p)
                points.insert(QStringLiteral("%1:%2").arg(mp[0]).arg(p));
        }
    }
    return points;
}

// A marker that is not placed prints "-", so its unused coordinates never take part in a
// comparison.
QString where(const MarkerCell &m)
{
    return m.state == MarkerCell::Place ? QStringLiteral("%1,%2").arg(m.left).arg(m.top) : QStringLiteral("-");
}

// Packs scroll_top and the three markers into one string. Form1004's Image21 row, for example,
// gives "-14740 378,1519 157,1468 -".
QString locationOf(const SelectionRow &row)
{
    const PointLocation &l = row.location;
    return QStringLiteral("%1 %2 %3 %4").arg(l.scroll_top).arg(where(l.marker[0]), where(l.marker[1]), where(l.marker[2]));
}

// Counts the cells in the Place state, from 0 to 3.
int markersOf(const SelectionRow &row)
{
    int n = 0;
    for (const MarkerCell &m : row.location.marker)
        n += m.state == MarkerCell::Place;
    return n;
}

// The tables as the window descriptions sum them up: areas and points of
// each range of area numbers, and how many markers its rows place.
TEST(RegionTables, EachTableHoldsTheStatedAreasPointsAndMarkers)
{
    // One range of a window's area numbers. It holds the bounds (from and to, inclusive), the
    // number of point areas in the range, the points they select in pointsOf syntax, and the usual
    // marker count with its exceptions.
    struct Table {
        const char *form;
        int from, to, areas;
        const char *points;
        int markers;             // what most rows place
        const char *moreMarkers; // points whose rows place more (or fewer): "11:1-4 3" ...
    };
    // clang-format off
    const Table tables[] = {
        {"Form1001", 62, 88, 27, "3:1-12 2:16-20 6:16-19 7:9", 1, "7:9=2"},
        {"Form1001", 89, 106, 18, "10:16-23 11:1-4,6-10", 1, "11:1-2,4,6-8,10=2"},
        {"Form1001", 107, 124, 18, "11:5,11-15,17-21 7:1,6-8 14:23", 1,
         "11:5,12,14,19=2 11:13,15,17-18=3 7:6-8=2"},
        {"Form1001", 126, 150, 25, "3:1-6,8-14 2:16-20", 1, ""},
        {"Form1001", 151, 172, 22, "1:1-2 7:1-2,4,6-7 6:16-18 10:20,23 11:1,4,6,13-16,21", 1,
         "11:13,15-16=3 11:1,4,6,14=2"},
        {"Form1004", 1, 21, 21, "7:36-40,55-60 11:30-32,34-40", 1, "11:30=3 11:40=2"},
        {"Form1004", 22, 50, 29, "7:36-40,55-60 11:27-39 8:3", 1, "11:27-29=2 11:30=3"},
        {"Form1004", 51, 78, 28, "3:31-41 7:57-60", 1, ""},
        {"Form1004", 79, 91, 13, "4:10-13 12:7-12 3:30", 1, ""},
        {"Form1004", 92, 118, 19, "3:30-35 4:10-13 12:7-12 8:10", 1, ""},
    };
    // clang-format on
    for (const Table &t : tables) {
        SCOPED_TRACE(std::string(t.form) + " " + std::to_string(t.from));
        QMap<QString, int> moreMarkers;
        // Each part has the form "points=count". For example, "11:1-2,4,6-8,10=2" gives a count of
        // 2 to 11:1, 11:2, 11:4, 11:6, 11:7, 11:8 and 11:10; points that are not listed fall back
        // to markers.
        for (const QString &part : QString::fromUtf8(t.moreMarkers).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList pn = part.split(QLatin1Char('='));
            for (const QString &p : pointsOf(pn[0].toUtf8().constData()))
                moreMarkers.insert(p, pn[1].toInt());
        }
        int areas = 0;
        QSet<QString> points;
        for (const HotSpot &spot : spotsOf(t.form)) {
            // Only point areas inside the range are counted; links, labels and numbers outside the
            // range are skipped.
            if (number(spot) < t.from || number(spot) > t.to || spot.kind != AreaKind::Point)
                continue;
            ++areas;
            const QString point = QStringLiteral("%1:%2").arg(spot.row.meridian).arg(spot.row.point);
            points.insert(point);
            // markersOf must match the exception for that point, or the table's default when there
            // is none.
            EXPECT_EQ(markersOf(spot.row), moreMarkers.value(point, t.markers)) << spot.name;
        }
        EXPECT_EQ(areas, t.areas);
        EXPECT_EQ(points, pointsOf(t.points));
    }
    // The five Form1004 ranges hold 21 + 29 + 28 + 13 + 19 = 110 point areas, which must be all of
    // them; with 8 links, that accounts for all 118 spots.
    int links = 0, points = 0;
    for (const HotSpot &spot : spotsOf("Form1004")) {
        links += spot.kind == AreaKind::Link;
        points += spot.kind == AreaKind::Point;
    }
    EXPECT_EQ(points, 110);
    EXPECT_EQ(links, 8);
    EXPECT_EQ(spotsOf("Form1004").size(), 118u);
    // The Form1001 ranges hold 27 + 18 + 18 + 25 + 22 = 110 point areas and leave out number 125.
    // A total of 111 spots numbered 62 to 172 therefore allows exactly one more spot of any kind
    // in that span.
    int head = 0;
    for (const HotSpot &spot : spotsOf("Form1001"))
        head += number(spot) >= 62 && number(spot) <= 172;
    EXPECT_EQ(head, 111);
}

// The map of a point does not depend on the figure clicked: all areas of
// one point in one window place the same markers at the same scroll. The
// head window's side figure alone marks bladder 4, 6 and 7 apart (Left 302
// with a second marker), and its own neck areas small intestine 16.
TEST(RegionTables, AreasOfOnePointShareItsPlaceOnTheMap)
{
    // A point whose areas in one window place it in two ways. The listed areas get their own key,
    // so each of the two placings must still agree within itself.
    struct Apart {
        const char *form;
        int meridian, point;
        const char *areas; // the areas with the second place
    };
    const Apart apart[] = {
        {"Form1001", 7, 4, "Image179"},
        {"Form1001", 7, 6, "Image118"},
        {"Form1001", 7, 7, "Image114"},
        {"Form1001", 6, 16, "Image182 Image183"},
    };
    for (const char *form : {"Form1001", "Form1004"}) {
        QMap<QString, QSet<QString>> places; // "M:P" or "M:P apart" -> locations
        for (const HotSpot &spot : spotsOf(form)) {
            if (spot.kind != AreaKind::Point)
                continue;
            QString key = QStringLiteral("%1:%2").arg(spot.row.meridian).arg(spot.row.point);
            // Only Form1001 entries exist, so in Form1004 every point keeps its plain key.
            for (const Apart &a : apart) {
                if (qstrcmp(a.form, form) == 0 &&
                    QString::fromUtf8(a.areas).split(QLatin1Char(' ')).contains(QString::fromUtf8(spot.name)))
                    key += QStringLiteral(" apart");
            }
            // Each key collects its distinct location strings; more than one means areas of the
            // same point disagree, and the failure message lists them.
            places[key].insert(locationOf(spot.row));
        }
        for (auto it = places.cbegin(); it != places.cend(); ++it)
            EXPECT_EQ(it.value().size(), 1) << form << " " << it.key().toStdString() << ": "
                                            << it.value().values().join(QStringLiteral(" | ")).toStdString();
    }
}

// Rows as the window descriptions state them, with values taken from their
// text rather than their tables.
TEST(RegionTables, RowsGiveTheStatedPlacesOnTheMap)
{
    // The expected row of one area: scroll top, Shape1's left and top, then the second and third
    // markers' positions, where -1 means that marker is not placed.
    struct Case {
        const char *form, *area;
        int meridian, point;
        double top, m1l, m1t;
        double m2l = -1, m2t = -1, m3l = -1, m3t = -1;
    };
    // clang-format off
    const Case cases[] = {
        {"Form1001", "Image62", 3, 1, 0, 465, 131},
        {"Form1001", "Image88", 7, 9, 0, 494, 118, 37, 118},
        {"Form1001", "Image89", 10, 16, 0, 270, 166},
        {"Form1001", "Image94", 10, 22, 0, 308, 121},
        {"Form1001", "Image95", 10, 21, 0, 305, 133},
        {"Form1001", "Image105", 11, 10, 0, 376, 118, 84, 118},
        {"Form1001", "Image113", 11, 17, 0, 439, 45, 156, 44, 154, 318},
        {"Form1001", "Image123", 14, 23, 0, 344, 238},
        {"Form1001", "Image133", 3, 5, 0, 447, 181},
        {"Form1001", "Image148", 2, 17, 0, 453, 240},
        {"Form1001", "Image151", 1, 2, 0, 371, 299},
        {"Form1001", "Image152", 1, 1, 0, 369, 320},
        {"Form1001", "Image153", 7, 1, 0, 309, 124},
        {"Form1001", "Image154", 7, 2, 0, 309, 107},
        {"Form1001", "Image155", 7, 4, 0, 309, 63},
        {"Form1001", "Image156", 7, 6, 0, 309, 41},
        {"Form1001", "Image157", 7, 7, 0, 309, 29},
        {"Form1001", "Image160", 6, 16, 0, 527, 208},
        {"Form1001", "Image163", 11, 16, 0, 454, 52, 174, 52, 173, 318},
        {"Form1001", "Image172", 11, 21, 0, 344, 254},
        {"Form1004", "Image1", 7, 36, -8880, 444, 836},
        {"Form1004", "Image11", 7, 60, -14740, 0, 0},
        {"Form1004", "Image12", 11, 30, -4440, 341, 769, 524, 765, 183, 768},
        {"Form1004", "Image16", 11, 35, -14740, 364, 1340},
        {"Form1004", "Image17", 11, 36, -14740, 351, 1340},
        {"Form1004", "Image21", 11, 40, -14740, 378, 1519, 157, 1468},
        {"Form1004", "Image37", 8, 3, -14740, 154, 1497},
        {"Form1004", "Image61", 3, 40, -14740, 0, 1334},
        {"Form1004", "Image79", 4, 10, -8880, 420, 1071},
        {"Form1004", "Image84", 12, 8, -14740, 438, 1166},
        {"Form1004", "Image91", 3, 30, -2220, 467, 764},
        {"Form1004", "Image92", 3, 31, -4440, 382, 757},
        {"Form1004", "Image93", 3, 32, -8880, 373, 995},
        {"Form1004", "Image101", 12, 7, -14740, 431, 1199},
        {"Form1004", "Image102", 12, 8, -14740, 438, 1166},
        {"Form1004", "Image107", 12, 11, -8880, 457, 797},
        {"Form1004", "Image118", 8, 10, -14740, 545, 1174},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.area);
        const HotSpot *spot = spotOf(c.form, c.area);
        ASSERT_NE(spot, nullptr);
        ASSERT_EQ(spot->kind, AreaKind::Point);
        EXPECT_EQ(spot->row.meridian, c.meridian);
        EXPECT_EQ(spot->row.point, c.point);
        EXPECT_EQ(spot->row.location.scroll_top, c.top);
        const MarkerCell *m = spot->row.location.marker;
        if (c.m1l) // 0: the text gives the Top only, or neither
            EXPECT_EQ(m[0].left, c.m1l);
        if (c.m1t)
            EXPECT_EQ(m[0].top, c.m1t);
        // The second and third markers must be placed exactly when the case gives them a left of 0
        // or more.
        EXPECT_EQ(m[1].state == MarkerCell::Place, c.m2l >= 0);
        EXPECT_EQ(m[2].state == MarkerCell::Place, c.m3l >= 0);
        if (c.m2l >= 0)
            EXPECT_EQ(where(m[1]), QStringLiteral("%1,%2").arg(c.m2l).arg(c.m2t));
        if (c.m3l >= 0)
            EXPECT_EQ(where(m[2]), QStringLiteral("%1,%2").arg(c.m3l).arg(c.m3t));
    }
    // Stomach 40 stands 8 pixels left of stomach 38, above stomach 39.
    EXPECT_EQ(spotOf("Form1004", "Image61")->row.location.marker[0].left + 8,
              spotOf("Form1004", "Image60")->row.location.marker[0].left);
    EXPECT_EQ(spotOf("Form1004", "Image62")->row.location.marker[0].top, 1351);
}

// Clicks in twips where areas, links, labels and buttons overlap.
TEST_F(RegionTest, HeadSideAndLegOverlapsGoToTheUpperLayer)
{
    // form, x, y, the layer that takes the click (nullptr: none), its point
    // clang-format off
    const struct {
        const char *form;
        double x, y;
        const char *layer;
        // Meridian and point stay zero for layers that are not point areas, such as Image125,
        // links, labels and buttons.
        int meridian = 0, point = 0;
    } cases[] = {
        {"Form1001", 12000, 3427, "Image97", 11, 1},   // the strip under Image96
        {"Form1001", 11600, 1905, "Image118", 7, 6},   // over Image113
        {"Form1001", 10650, 4800, "Image89", 10, 16},  // over Image90
        {"Form1001", 10500, 5220, "Image89", 10, 16},  // over Image86
        {"Form1001", 10650, 4350, "Image91", 10, 18},  // over Image90
        {"Form1001", 10500, 4350, "Image108", 11, 12}, // over Image91
        {"Form1001", 10650, 3660, "Image93", 10, 20},  // over Image92
        {"Form1001", 12400, 3075, "Image110", 11, 14}, // over Image96
        {"Form1001", 12200, 2610, "Image109", 11, 13}, // over Image100
        {"Form1001", 10000, 3530, "Image106", 11, 10}, // over Image105
        {"Form1001", 10050, 4500, "Image119", 11, 20}, // over Image108
        {"Form1001", 12360, 2400, "Image112", 11, 15}, // over Image109
        {"Form1001", 11830, 2270, "Image113", 11, 17}, // over Image72
        {"Form1001", 11200, 5300, "Image79", 2, 18},   // over Image73
        {"Form1001", 10500, 7000, "Image76", 3, 12},   // over the link Image175
        {"Form1001", 11100, 7000, "Image75", 3, 11},   // over the link Image175
        {"Form1001", 5700, 2435, "Image129", 3, 8},    // over Image168
        {"Form1001", 5400, 4800, "Image133", 3, 5},    // over Image132
        {"Form1001", 5180, 4200, "Image145", 2, 20},   // over Image128
        {"Form1001", 5450, 5100, "Image159", 6, 17},   // over Image134
        {"Form1001", 5000, 7050, "Image173", 8, 27},   // over Image139
        {"Form1001", 6600, 6400, "Image172", 11, 21},  // over Image171
        {"Form1001", 5510, 2500, "Image165", 11, 13},  // over Image168
        {"Form1001", 5500, 2600, "Image167", 11, 14},  // over Image168
        {"Form1001", 5150, 3000, "Image167", 11, 14},  // over Image154
        {"Form1001", 5100, 1400, "Image157", 7, 7},    // over Label1
        {"Form1001", 700, 4400, "Image160", 6, 16},    // bare ground
        {"Form1001", 4000, 3450, "Image125"},
        {"Form1004", 9800, 1000, "Image12", 11, 30},   // over the link Image115
        {"Form1004", 9950, 2000, "Image12", 11, 30},   // over Image1
        {"Form1004", 9905, 7000, "Image17", 11, 36},   // over Image16
        {"Form1004", 9800, 7875, "Image19", 11, 38},   // over Image18
        {"Form1004", 10030, 8700, "Image21", 11, 40},  // over Image11 and Image20
        {"Form1004", 10500, 2000, "Image1", 7, 36},    // over Image115
        {"Form1004", 10200, 9000, "Image11", 7, 60},   // over Image114
        {"Form1004", 9700, 3000, "Image13", 11, 31},   // over Label1
        {"Form1004", 7500, 700, "Image38", 11, 27},    // over Image116
        {"Form1004", 6600, 3000, "Image42", 11, 31},   // over Label1
        {"Form1004", 12200, 1200, "Image33", 11, 30},  // over Image115
        {"Form1004", 11800, 9100, "Image37", 8, 3},    // over Image114
        {"Form1004", 6600, 8700, "Image50", 11, 39},   // over Image113
        {"Form1004", 6555, 7000, "Image47", 11, 36},   // over Image46
        {"Form1004", 12305, 4000, "Image36", 11, 32},  // over Image23
        {"Form1004", 11910, 5500, "Image118", 8, 10},  // over Image26
        {"Form1004", 7118, 3000, "Image53", 3, 32},    // over Image42
        {"Form1004", 7100, 8850, "Image64", 3, 41},    // over Image113
        {"Form1004", 6300, 8900, "Image68", 7, 60},    // over Image113
        {"Form1004", 3850, 8700, "Image78", 3, 41},    // over Image110
        {"Form1004", 4000, 1000, "Image69", 3, 31},    // over Image117
        {"Form1004", 6885, 7000, "Image61", 3, 40},    // over Image60
        {"Form1004", 3720, 4050, "Image79", 4, 10},    // over Image70
        {"Form1004", 3400, 4500, "Image85", 12, 9},    // over Image79
        {"Form1004", 3550, 3945, "Image80", 4, 11},    // over Image79
        {"Form1004", 3400, 5100, "Image84", 12, 8},    // over Image79
        {"Form1004", 3400, 5630, "Image84", 12, 8},    // over Image83
        {"Form1004", 3400, 5900, "Image83", 12, 7},    // over Image110
        {"Form1004", 3500, 1000, "Image82", 4, 13},    // over Image117
        {"Form1004", 3250, 1190, "Image90", 12, 12},   // over Image117
        {"Form1004", 3160, 1300, "Image91", 3, 30},    // over Image90
        {"Form1004", 2300, 5677, "Image102", 12, 8},   // over Image101
        {"Form1004", 2300, 5900, "Image101", 12, 7},   // over Image110
        {"Form1004", 1500, 900, "Image92", 3, 31},     // over Image117
        {"Form1004", 2100, 1000, "Image100", 4, 13},   // over Image117
        {"Form1004", 2300, 1240, "Image100", 4, 13},   // over Image99
        {"Form1004", 2250, 4500, "Image103", 12, 9},   // over Image97
        {"Form1004", 2200, 1850, "Image106", 12, 10},  // over Image99
        {"Form1004", 7000, 700, "Image41", 11, 30},    // over Image116
        {"Form1004", 6200, 8800, "Image68", 7, 60},    // over Image113
        {"Form1004", 12200, 9000, "Image32", 7, 60},   // over Image114
        {"Form1004", 2400, 5000, nullptr},             // between liver 9 and liver 8
        {"Form1004", 10000, 300, "Image115"},
        {"Form1004", 3000, 900, "Image117"},
        {"Form1004", 1400, 650, "Image117"},
        {"Form1004", 3000, 7000, "Image110"},
        {"Form1004", 2000, 9000, "Image111"},          // over Image110
        {"Form1004", 4000, 9300, "Image112"},
        {"Form1004", 7000, 9500, "Image113"},
        {"Form1004", 10000, 9500, "Image114"},
        {"Form1004", 6000, 500, "Image116"},
        {"Form1004", 3000, 400, "Label2"},             // over Image117
        {"Form1004", 1500, 400, "Label2"},
        {"Form1004", 8000, 3000, "Label1"},
        {"Form1004", 11000, 300, "Command3"},          // over Image115
        {"Form1004", 11477, 300, "Command4"},          // the strip shared with Command3
        {"Form1004", 12200, 600, "Command4"},          // over Image33
        {"Form1004", 12650, 1000, "Command2"},
    };
    // clang-format on
    for (const auto &c : cases)
        expectLayerAt(c.form, c.x, c.y, c.layer, c.meridian, c.point);
}

// Fixture for clicks that run whole rows of Form1001 and Form1004 and then check the main form.
class HeadSideAndLegs : public RegionTest
{
protected:
    // Opens the window as the picker does and clicks the area where it lies uncovered.
    regions::RegionWindow &click(const char *form, const char *area)
    {
        regions::RegionWindow &w = opened(form);
        const HotSpot *spot = spotOf(form, area);
        EXPECT_NE(spot, nullptr) << area;
        // A missing spot gives (-1, -1), which the next check reports before the click is made.
        const QPointF at = spot ? uncovered(w, *spot) : QPointF(-1, -1);
        EXPECT_GE(at.x(), 0) << area << " is covered everywhere";
        w.clickAt(at.x(), at.y());
        return w;
    }
    void expectMarker(const char *shape, double left, double top)
    {
        // Markers are compared in pixels, the unit the rows store, not in twips.
        SCOPED_TRACE(shape);
        EXPECT_TRUE(shown(shape));
        EXPECT_EQ(marker(shape)->pixelLeft(), left);
        EXPECT_EQ(marker(shape)->pixelTop(), top);
    }
    QString tooltip(const char *control)
    {
        return f().anyControl(QString::fromUtf8(control))->property("toolTip").toString();
    }
    void fresh()
    {
        testsupport::resetForms();
        // ProgramState is reset before the main form loads, so the load's pic_type of 2 is the
        // value each case starts from.
        program() = ProgramState{};
        f().ensureLoaded(); // its load sets pic_type 2
    }
};

TEST_F(HeadSideAndLegs, StomachOneOfTheSideFigure)
{
    // pic_type starts at 1 so that the check below shows the row stores 2.
    program().pic_type = 1;
    click("Form1001", "Image62");
    EXPECT_EQ(program().pic_type, 2);
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("足陽明胃経"));
    EXPECT_EQ(source("Picture9"), QStringLiteral("\\K\\胃1.bmp"));
    EXPECT_EQ(source("Picture6"), QStringLiteral("\\Y\\胃経1.bmp"));
    EXPECT_EQ(source("Picture1"), QStringLiteral("\\pic\\999.bmp"));
    EXPECT_EQ(f().mapTop(), 0);
    expectMarker("Shape1", 465, 131);
    EXPECT_FALSE(shown("Shape3"));
    EXPECT_EQ(program().meridian_no, 3);
    EXPECT_EQ(program().point_no, 1);
    EXPECT_FALSE(open("Form1001"));
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/00_demo.html"))) << lastPage().toStdString();
}

// Gallbladder 17 and the first area of gallbladder 21 keep pic_type; only
// gallbladder 17 shows the WHO map while it is 1.
TEST_F(HeadSideAndLegs, RowsThatKeepTheMapStyle)
{
    // Each case gives an area, pic_type before and after the click, and the expected Picture1
    // source and page.
    struct Case {
        const char *area;
        int before, after;
        const char *map, *page;
    };
    const Case cases[] = {
        {"Image113", 1, 1, "\\pic\\胆経KK.bmp", "11_17.html"}, {"Image113", 2, 2, "#1103", "11_17.html"},
        {"Image171", 1, 1, "#1103", "11_21.html"},             {"Image171", 2, 2, "#1103", "11_21.html"},
        {"Image172", 1, 2, "#1103", "11_21.html"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.area) + " " + std::to_string(c.before));
        // fresh() drops the previous case's selection and pic_type, so each case starts from a
        // newly loaded main form.
        fresh();
        program().pic_type = c.before;
        click("Form1001", c.area);
        EXPECT_EQ(program().pic_type, c.after);
        EXPECT_EQ(source("Picture1"), QString::fromUtf8(c.map));
        EXPECT_EQ(f().mapTop(), 0);
        EXPECT_EQ(program().meridian_no, 11);
        EXPECT_FALSE(open("Form1001"));
        EXPECT_TRUE(lastPage().endsWith(QString::fromUtf8(c.page))) << lastPage().toStdString();
        // Only Image113 has its three markers checked; the other cases check state, map and page.
        if (qstrcmp(c.area, "Image113") == 0) {
            expectMarker("Shape1", 439, 45);
            expectMarker("Shape3", 156, 44);
            expectMarker("Shape4", 154, 318);
        }
        EXPECT_TRUE(testsupport::errors().isEmpty()) << testsupport::errors().join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(HeadSideAndLegs, EyeAreaAsksThePageAgainAndStaysOpen)
{
    regions::RegionWindow &w = opened("Form1001");
    const regions::Layer *eye = w.layerAt(4000, 3450);
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(QString::fromUtf8(eye->spot->tooltip),
              QStringLiteral("目は、足厥陰、足陽明、手少陰、手太陽、足太陽、手少陽、足少陽が係わる"));
    // Nothing selected yet: no page.
    const qsizetype start = page().navigations.size();
    // Before any selection, the eye area adds no navigation and leaves the window open.
    w.clickAt(4000, 3450);
    EXPECT_TRUE(open("Form1001"));
    EXPECT_EQ(page().navigations.size(), start);

    // After gallbladder 15 is selected, Text9 is overwritten and pic_type is set to 1. The eye
    // clicks below can then show that they read no record and store no pic_type.
    click("Form1001", "Image112"); // gallbladder 15
    f().textBox(QStringLiteral("Text9"))->setText(QStringLiteral("kept"));
    program().pic_type = 1;
    regions::RegionWindow &again = opened("Form1001");
    // Clicked twice, the eye area navigates once each time to the selected point's page and stays
    // open.
    for (int i = 0; i < 2; ++i) {
        const qsizetype before = page().navigations.size();
        again.clickAt(4000, 3450);
        ASSERT_EQ(page().navigations.size(), before + 1);
        EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/11_15.html")));
    }
    EXPECT_TRUE(open("Form1001"));
    EXPECT_EQ(text("Text9"), QStringLiteral("kept")); // no record read
    EXPECT_EQ(program().pic_type, 1);
    EXPECT_EQ(program().point_no, 15);
    // A point area then behaves as usual: it closes the window and changes the meridian.
    click("Form1001", "Image122"); // bladder 1: the window closes as usual
    EXPECT_FALSE(open("Form1001"));
    EXPECT_EQ(program().meridian_no, 7);
}

TEST_F(HeadSideAndLegs, ConceptionVesselThroatKeepsTheListTooltip)
{
    // Choosing the gallbladder meridian first sets Combo1's tooltip. After the conception vessel
    // row, the combo's text changes but that tooltip stays.
    choose("足少陽胆経");
    click("Form1001", "Image123");
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("任脈"));
    EXPECT_EQ(tooltip("Combo1"), QStringLiteral("Gallbadder Meridian"));
    EXPECT_EQ(program().meridian_no, 14);
    EXPECT_EQ(program().point_no, 23);
    EXPECT_EQ(source("Picture1"), QStringLiteral("\\pic\\任脈拡大.bmp"));
    EXPECT_EQ(source("Picture9"), QStringLiteral("\\K\\任23.bmp"));
    EXPECT_EQ(source("Picture6"), QStringLiteral("\\Y\\任脈23.bmp"));
    expectMarker("Shape1", 344, 238);
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/14_23.html")));
}

TEST_F(HeadSideAndLegs, LowerLimbWindowFromThePicker)
{
    // Five picker points on the legs, each tried from reset forms, must all open Form1004 with
    // Command2 focused.
    const double legs[][2] = {{2500, 6000}, {9500, 7000}, {6000, 7000}, {3500, 8000}, {1800, 8000}};
    for (const auto &at : legs) {
        SCOPED_TRACE(at[0]);
        testsupport::resetForms();
        picker().showForm();
        picker().clickAt(at[0], at[1]);
        ASSERT_TRUE(open("Form1004"));
        regions::RegionWindow &w = region("Form1004");
        EXPECT_EQ(w.windowTitle(), QStringLiteral("下肢"));
        EXPECT_EQ(w.windowPictureSource(), QStringLiteral("#4011"));
        EXPECT_EQ(w.windowPicture().size(), QSize(894, 677));
        EXPECT_EQ(w.focusWidget(), w.button(QStringLiteral("Command2")));
    }
    regions::RegionWindow &w = region("Form1004");
    EXPECT_EQ(w.label(QStringLiteral("Label2"))->font().pointSizeF(), 14.25);
    EXPECT_TRUE(w.label(QStringLiteral("Label2"))->font().bold());
    // Tab: "戻る", "close", "なし", "流注".
    QWidget *next = w.button(QStringLiteral("Command2"));
    // Following the focus chain from Command2 must meet Command1, Command4 and Command3 in that
    // order.
    for (const char *name : {"Command1", "Command4", "Command3"}) {
        next = next->nextInFocusChain();
        EXPECT_EQ(next, w.button(QString::fromUtf8(name))) << name;
    }
    // (11000, 300) is Command3 in the overlap table; it switches to #4012, a picture two pixels
    // shorter than #4011.
    w.clickAt(11000, 300); // "流注"
    EXPECT_EQ(w.windowPictureSource(), QStringLiteral("#4012"));
    EXPECT_EQ(w.windowPicture().size(), QSize(894, 675));
    w.Command1_Click();
    EXPECT_EQ(opened("Form1004").windowPictureSource(), QStringLiteral("#4011"));
    EXPECT_TRUE(testsupport::errors().isEmpty()) << testsupport::errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(HeadSideAndLegs, GallbladderThirtyOverTheTrunkBackLink)
{
    // pic_type starts at 1 so that the check below shows the row stores 2.
    program().pic_type = 1;
    regions::RegionWindow &w = opened("Form1004");
    // (9800, 1000) lies over the link Image115, which opens Form1003 when clicked alone, but
    // Image12 (gallbladder 30) lies above it. The row runs, and neither Form1004 nor Form1003
    // stays open.
    w.clickAt(9800, 1000);
    EXPECT_EQ(program().pic_type, 2);
    EXPECT_EQ(program().meridian_no, 11);
    EXPECT_EQ(program().point_no, 30);
    EXPECT_EQ(source("Picture1"), QStringLiteral("#1103"));
    EXPECT_EQ(f().mapTop(), -4440);
    expectMarker("Shape1", 341, 769);
    expectMarker("Shape3", 524, 765);
    expectMarker("Shape4", 183, 768);
    EXPECT_FALSE(open("Form1004"));
    EXPECT_FALSE(open("Form1003"));
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/11_30.html")));
}

TEST_F(HeadSideAndLegs, LiverEightFromBothKnees)
{
    // Image102 and Image84 share liver 8's row; fresh() runs each time so the second area is not
    // checked against state left by the first.
    for (const char *area : {"Image102", "Image84"}) {
        SCOPED_TRACE(area);
        fresh();
        program().pic_type = 1;
        click("Form1004", area);
        EXPECT_EQ(program().pic_type, 2);
        EXPECT_EQ(program().meridian_no, 12);
        EXPECT_EQ(program().point_no, 8);
        EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("足厥陰肝経"));
        EXPECT_EQ(source("Picture9"), QStringLiteral("\\K\\肝8.bmp"));
        EXPECT_EQ(source("Picture6"), QStringLiteral("\\Y\\肝経8.bmp"));
        EXPECT_EQ(source("Picture1"), QStringLiteral("#999"));
        EXPECT_EQ(f().mapTop(), -14740);
        expectMarker("Shape1", 438, 1166);
        EXPECT_FALSE(open("Form1004"));
        EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/00_demo.html")));
    }
}

TEST_F(HeadSideAndLegs, LinksOpenTheirWindowAndAskThePageAgain)
{
    // Each case gives a click point in twips, the window the link opens, and whether the link
    // stores pic_type 2; the Form1003 link at (10000, 300) leaves it at 1.
    struct Case {
        double x, y;
        const char *target;
        bool storesPicType;
    };
    const Case cases[] = {
        {10000, 300, "Form1003", false}, {3000, 7000, "Form1005", true}, {7000, 9500, "Form1005", true},
        {6000, 500, "Form1006", true},   {1400, 650, "Form1002", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target);
        fresh();
        program().pic_type = 1;
        const qsizetype start = page().navigations.size();
        opened("Form1004").clickAt(c.x, c.y);
        EXPECT_TRUE(open(c.target));
        EXPECT_FALSE(open("Form1004"));
        EXPECT_EQ(program().pic_type, c.storesPicType ? 2 : 1);
        EXPECT_EQ(page().navigations.size(), start) << "nothing selected yet";

        // The target is closed before gallbladder 30 is selected, so the link is tried again
        // starting from Form1004 alone.
        region(c.target).closeForm();
        click("Form1004", "Image12"); // gallbladder 30
        // Picture1 is set to a map this row does not load, so the check below can show that the
        // link does not reload it.
        f().loadPicture(QStringLiteral("Picture1"), QStringLiteral("\\pic\\胆経KK.bmp"));
        program().pic_type = 1;
        const qsizetype before = page().navigations.size();
        opened("Form1004").clickAt(c.x, c.y);
        EXPECT_TRUE(open(c.target));
        // With a point selected, the link navigates exactly once, to that point's page.
        ASSERT_EQ(page().navigations.size(), before + 1);
        EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/11_30.html")));
        EXPECT_EQ(source("Picture1"), QStringLiteral("\\pic\\胆経KK.bmp")); // the map is not reloaded
        EXPECT_EQ(program().pic_type, c.storesPicType ? 2 : 1);
        EXPECT_EQ(program().point_no, 30);
    }
    fresh();
    regions::RegionWindow &w = opened("Form1004");
    // Label2 over Image117, the gap between liver 9 and liver 8, and Label1 all leave the window
    // open and select nothing.
    for (const auto &at : {std::pair{3000.0, 400.0}, {2400.0, 5000.0}, {8000.0, 3000.0}}) {
        w.clickAt(at.first, at.second); // Label2 over Image117, bare ground, Label1
        EXPECT_TRUE(open("Form1004"));
    }
    EXPECT_EQ(program().point_no, 0);
}

// Every area of the lower limb window, clicked where it lies uncovered.
TEST_F(HeadSideAndLegs, EveryAreaOfTheLowerLimbWindow)
{
    expectEveryArea("Form1004");
}

// A missing point file is read as empty fields and not created; a missing
// data folder is reported once; either way the row runs to its end.
TEST_F(HeadSideAndLegs, MissingDataLeavesTheRowRunning)
{
    // The liver file must exist so that its removal is what the rest of the test measures.
    const QString liver = drive.path(QStringLiteral("torvela_demo/足厥陰肝経.rnd"));
    ASSERT_TRUE(QFile::remove(liver));
    click("Form1004", "Image102");
    EXPECT_FALSE(QFile::exists(liver));
    EXPECT_EQ(text("Text9"), QString());
    EXPECT_EQ(program().point_no, 8);
    EXPECT_FALSE(open("Form1004"));
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/00_demo.html")));

    // With the whole folder gone, the next row reports one error; the list is cleared first so
    // only that row's errors count.
    QDir(drive.path(QStringLiteral("torvela_demo"))).removeRecursively();
    testsupport::errors().clear();
    click("Form1004", "Image21"); // gallbladder 40
    EXPECT_EQ(testsupport::errors().size(), 1) << testsupport::errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(program().meridian_no, 11);
    EXPECT_EQ(program().point_no, 40);
    // Even without the data folder, the row still completes: program state, Shape3, the window
    // closing and the page.
    expectMarker("Shape3", 157, 1468);
    EXPECT_FALSE(open("Form1004"));
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/11_40.html")));
}

TEST_F(HeadSideAndLegs, ClosingTheMainWindowClosesTheRegionWindows)
{
    // The main window is shown and both region windows opened; closing the main window must then
    // hide both.
    f().showForm();
    opened("Form1004");
    opened("Form1001");
    f().close();
    EXPECT_FALSE(region("Form1004").isVisible());
    EXPECT_FALSE(region("Form1001").isVisible());
}

} // namespace
