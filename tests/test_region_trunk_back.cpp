/*
 * Tests three region windows (Form1006, Form1007 and Form1003) on the RegionTest fixture. Each
 * test opens a window, clicks a named area or a point in twips, and checks what the click left
 * behind: the program state, the main window's map and scroll, the three markers and the page
 * navigations. The BackSide helpers work in a chain: spots reads a window's area table from its
 * row description, spotOf finds one area by name, click opens the window and clicks the area where
 * no higher layer covers it, and fresh resets the forms and ProgramState so that loop cases do not
 * share state. Table-driven tests compare stated rows, area counts per meridian, stacking order
 * and which layer wins where areas overlap. Single-row tests cover areas that keep the window
 * open, open another window, only reload the page, or carry on after the data folder is missing.
 */
#include "data/MeridianTable.h"
#include "regions/Layers.h"
#include "support/Pages.h"
#include "test_regions_fixture.h"

#include <QDir>
#include <QMap>
#include <cmath>

// The trunk side window, the head and neck back and side window and the
// trunk back window: their click areas, stacking and departing rows.
namespace {

using regions::AreaKind;
using regions::HotSpot;

// The map a row of these windows shows, by meridian.
QString mapOf(int meridian)
{
    // Gives the Picture1 source a selection on this meridian is expected to show. Meridians 1, 11
    // and 14 each have their own source, and every other meridian falls to "#999". For example,
    // meridian 12 in the liver test expects "#999".
    switch (meridian) {
    case 1:
        return QStringLiteral("#103");
    case 11:
        return QStringLiteral("#1103");
    case 14:
        return QStringLiteral("\\pic\\任脈拡大.bmp");
    default:
        return QStringLiteral("#999");
    }
}

// In the Case tables this is the left coordinate of a marker the row does not place; expectMarker
// returns early when it sees it.
constexpr double kNone = -1; // a marker the row does not place

// Fixture that adds helpers on top of RegionTest for looking up areas by form and name and for
// driving clicks; the loop tests call fresh() before each case so that one click's results never
// reach the next check.
class BackSide : public RegionTest
{
protected:
    // Reads the area table through the window's row description rather than from a shown window,
    // so counting and lookup need no window to be opened.
    static std::span<const HotSpot> spots(const char *form)
    {
        return regions::regionWindow(QString::fromUtf8(form))->spots();
    }
    // Does a linear search by exact name. When no area matches, it records a non-fatal failure
    // that names the form and area, and returns the first area so the caller can still go on.
    static const HotSpot &spotOf(const char *form, const char *area)
    {
        for (const HotSpot &spot : spots(form)) {
            if (qstrcmp(spot.name, area) == 0)
                return spot;
        }
        ADD_FAILURE() << form << " " << area;
        return spots(form).front();
    }
    // Opens the window as the picker does and clicks the area where it lies uncovered.
    regions::RegionWindow &click(const char *form, const char *area)
    {
        // Opens the window through the fixture, in the same way the picker opens it.
        regions::RegionWindow &w = opened(form);
        const QPointF at = uncovered(w, spotOf(form, area));
        // A negative x from uncovered means every point of the area lies under some other layer.
        EXPECT_GE(at.x(), 0) << area << " is covered everywhere";
        w.clickAt(at.x(), at.y());
        return w;
    }
    // Compares the marker's pixel position. A kNone left skips every check, visibility included,
    // so callers check that unplaced markers are hidden on their own.
    void expectMarker(const char *shape, double left, double top)
    {
        SCOPED_TRACE(shape);
        if (left == kNone)
            return;
        EXPECT_TRUE(shown(shape));
        EXPECT_EQ(marker(shape)->pixelLeft(), left);
        EXPECT_EQ(marker(shape)->pixelTop(), top);
    }
    // The order matters: forms and state are cleared first, then the main window is loaded, which
    // sets pic_type 2, and only after that is pic_type put back to 1.
    void fresh()
    {
        testsupport::resetForms();
        program() = ProgramState{};
        f().ensureLoaded(); // its load sets pic_type 2
        // Because this runs after the load, each click starts from pic_type 1, and the tests can
        // see the row switch it to 2.
        program().pic_type = 1;
    }

    // Every point area, clicked where it lies uncovered, leaves its row's
    // state on the main window and closes the window.
    void everyPointArea(const char *form, int expectedPoints)
    {
        // Only Point areas whose row has skip 0 are counted and clicked. Links, page areas and
        // rows that leave the window open are covered by their own tests.
        int points = 0;
        for (const HotSpot &spot : spots(form)) {
            if (spot.kind != AreaKind::Point || spot.row.skip != 0)
                continue;
            ++points;
            SCOPED_TRACE(spot.name);
            fresh();
            // The navigation count taken before the click lets the test prove the row asked for at
            // least one page.
            const qsizetype before = page().navigations.size();
            regions::RegionWindow &w = click(form, spot.name);
            const SelectionRow &row = spot.row;
            EXPECT_FALSE(w.isLoaded());
            EXPECT_EQ(program().pic_type, 2);
            expectSelected(row, mapOf(row.meridian));
            // Indexes 1 and 2 of the row's marker cells are shown by Shape3 and Shape4; index 0 is
            // Shape1, which every point row places.
            for (int i : {1, 2}) {
                if (row.location.marker[i].state != MarkerCell::Place)
                    EXPECT_FALSE(shown(i == 1 ? "Shape3" : "Shape4")) << "a marker the row does not place stays hidden";
            }
            // When pageFor finds no page of its own for the meridian and point, the row is
            // expected to end on the demo page.
            const auto own = testsupport::pageFor(row.meridian, row.point);
            ASSERT_GT(page().navigations.size(), before);
            EXPECT_TRUE(lastPage().endsWith(own ? *own : QStringLiteral("00_demo.html"))) << lastPage().toStdString();
            EXPECT_TRUE(testsupport::errors().isEmpty()) << testsupport::errors().join(QLatin1Char('\n')).toStdString();
        }
        // The count guards the table size. Form1007 lists 158 areas, yet only 156 are counted
        // here, because the two named areas depart from this path.
        EXPECT_EQ(points, expectedPoints);
    }
};

TEST_F(BackSide, EveryPointAreaOfTheTrunkSideWindow)
{
    // Together with the size check in AreaCountsByPlaceAndMeridian, this means all 46 of
    // Form1006's areas are point areas with skip 0.
    everyPointArea("Form1006", 46);
}

TEST_F(BackSide, EveryPointAreaOfTheHeadAndNeckBackWindow)
{
    everyPointArea("Form1007", 156); // Image113 and Image157 depart
}

TEST_F(BackSide, EveryPointAreaOfTheTrunkBackWindow)
{
    everyPointArea("Form1003", 224); // Image3 only reloads the page
}

// Focus and Tab order of the buttons, the icon, and the plain picture at every opening.
TEST_F(BackSide, FramesOpenPlainWithTheirFocusAndIcon)
{
    // client is the window size in pixels. tabOrder holds Command button digits in focus order.
    // plain and course are the picture sources shown by the plain and course buttons.
    struct Case {
        const char *form;
        QSize client;
        const char *tabOrder; // "" where the window states none
        bool ownIcon;
        const char *plain, *course;
    };
    const Case cases[] = {
        {"Form1006", {727, 674}, "1243", true, "#4005", "#4006"},
        {"Form1007", {938, 589}, "2143", true, "#4009", "#4010"},
        {"Form1003", {727, 675}, "", false, "#4003", "#4004"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form);
        regions::RegionWindow &w = opened(c.form);
        EXPECT_EQ(w.size(), c.client);
        // The picture size is chosen by client width. Form1007, at 938 pixels wide, expects 990 x
        // 623, and the two 727-pixel windows expect 730 x 677.
        EXPECT_EQ(w.windowPicture().size(), QSize(c.client.width() > 900 ? 990 : 730, c.client.width() > 900 ? 623 : 677));
        EXPECT_EQ(w.windowIcon().isNull(), !c.ownIcon);
        // Form1006 is compared with itself here; the real check is that Form1007's icon matches it
        // pixel for pixel.
        if (c.ownIcon) // one 32 x 32 icon for both windows
            EXPECT_EQ(w.windowIcon().pixmap(32, 32).toImage(), region("Form1006").windowIcon().pixmap(32, 32).toImage());
        // A string such as "1243" means focus starts on Command1, then Tab goes to Command2,
        // Command4 and Command3, and the chain then wraps back to Command1.
        const QByteArray order(c.tabOrder);
        if (!order.isEmpty()) {
            QWidget *at = w.focusWidget();
            for (const char number : order) {
                ASSERT_NE(at, nullptr);
                EXPECT_EQ(at->objectName(), QStringLiteral("Command%1").arg(QLatin1Char(number)));
                // Widgets in the focus chain that take no Tab focus, or that are hidden, are
                // passed over, so only the buttons count as Tab stops.
                do
                    at = at->nextInFocusChain();
                while (!(at->focusPolicy() & Qt::TabFocus) || at->isHidden());
            }
            EXPECT_EQ(at->objectName(), QStringLiteral("Command%1").arg(QLatin1Char(order[0]))) << "the chain closes";
        }
        // Command3 switches to the course picture, and calling showForm on the window while it is
        // already open must not reload it back to plain.
        w.Command3_Click();
        EXPECT_EQ(w.windowPictureSource(), QString::fromUtf8(c.course));
        w.showForm(); // shown again while open: no new load
        EXPECT_EQ(w.windowPictureSource(), QString::fromUtf8(c.course));
        // Only Form1003 places two buttons so that they overlap. The click lands in the shared
        // strip and must reach the plain button. Command3 then restores the course picture, so the
        // close check below still starts from the course picture.
        if (qstrcmp(c.form, "Form1003") == 0) {
            w.clickAt(8527, 300); // "なし" lies over "流注" where they overlap
            EXPECT_EQ(w.windowPictureSource(), QString::fromUtf8(c.plain));
            w.Command3_Click();
        }
        // Reopening after the close box must show the plain picture again, which proves the course
        // choice is not kept across openings.
        w.close(); // the close box
        EXPECT_EQ(opened(c.form).windowPictureSource(), QString::fromUtf8(c.plain));
        // Command2 closes the window and brings back the picker, Form1000, which the next check
        // relies on.
        w.Command2_Click();
        EXPECT_TRUE(open("Form1000"));
        EXPECT_FALSE(w.isLoaded());
    }
    EXPECT_TRUE(testsupport::errors().isEmpty()) << testsupport::errors().join(QLatin1Char('\n')).toStdString();
}

// Values stated in the windows' own descriptions, checked by a click.
TEST_F(BackSide, RowsGiveTheStatedPoints)
{
    // m1, m2 and m3 are the pixel left and top of Shape1, Shape3 and Shape4. top is the map scroll
    // the row sets. page defaults to the demo page for points without a page of their own.
    struct Case {
        const char *form, *area;
        int meridian, point;
        double top;
        double m1[2], m2[2] = {kNone, kNone}, m3[2] = {kNone, kNone};
        const char *page = "00_demo.html";
    };
    // clang-format off
    const Case cases[] = {
        {"Form1006", "Image28", 11, 30, -4440, {341, 769}, {524, 765}, {183, 768}, "11_30.html"},
        {"Form1006", "Image29", 11, 30, -4440, {341, 769}, {524, 765}, {183, 768}, "11_30.html"},
        {"Form1006", "Image30", 11, 30, -4440, {341, 769}, {524, 765}, {183, 768}, "11_30.html"},
        {"Form1006", "Image31", 1, 1, 0, {369, 320}, {kNone, kNone}, {kNone, kNone}, "01_01.html"},
        {"Form1006", "Image32", 1, 2, 0, {371, 299}, {kNone, kNone}, {kNone, kNone}, "01_02.html"},
        {"Form1006", "Image37", 4, 17, -2220, {378, 445}},
        {"Form1006", "Image42", 4, 21, -2220, {366, 475}},
        {"Form1006", "Image45", 12, 13, -2220, {384, 570}},
        {"Form1006", "Image46", 12, 14, 0, {428, 503}},
        {"Form1007", "Image1", 13, 28, 0, {511.5, 53}},
        {"Form1007", "Image10", 13, 28, 0, {511.5, 53}, {366, 136}},
        {"Form1007", "Image22", 11, 18, 0, {402, 42}, {124, 44}, {125, 318}, "11_18.html"},
        {"Form1007", "Image33", 10, 20, 0, {289, 113}},
        {"Form1007", "Image44", 6, 15, 0, {130, 255}},
        {"Form1007", "Image87", 6, 16, 0, {527, 208}},
        {"Form1007", "Image88", 10, 16, 0, {270, 166}},
        {"Form1007", "Image37", 10, 16, 0, {270, 167}},
        {"Form1007", "Image89", 7, 9, 0, {494, 118}, {37, 118}},
        {"Form1007", "Image118", 7, 8, 0, {494, 42}, {68, 46}},
        {"Form1007", "Image123", 14, 23, 0, {344, 238}, {kNone, kNone}, {kNone, kNone}, "14_23.html"},
        {"Form1007", "Image127", 11, 18, 0, {402, 42}, {124, 44}, {125, 318}, "11_18.html"},
        {"Form1007", "Image154", 11, 19, 0, {345, 118}, {75, 118}, {kNone, kNone}, "11_19.html"},
        {"Form1007", "Image158", 7, 4, 0, {302, 63}, {180, 63}},
        {"Form1003", "Image9", 13, 15, 0, {511.5, 483}},
        {"Form1003", "Image10", 13, 14, -4440, {511.5, 502}},
        {"Form1003", "Image26", 7, 11, 0, {484, 277}},
        {"Form1003", "Image44", 7, 33, -8880, {498, 737}},
        {"Form1003", "Image48", 7, 29, -4440, {484, 737}},
        {"Form1003", "Image52", 7, 41, 0, {451, 300}},
        {"Form1003", "Image59", 7, 48, 0, {451, 505}},
        {"Form1003", "Image65", 7, 53, -4440, {461, 719}},
        {"Form1003", "Image80", 6, 8, -2220, {323, 538}},
        {"Form1003", "Image87", 6, 3, -4440, {474, 784}, {kNone, kNone}, {kNone, kNone}, "06_03.html"},
        {"Form1003", "Image101", 10, 10, -4440, {290, 524}},
        {"Form1003", "Image107", 5, 7, -4440, {496, 757}, {kNone, kNone}, {kNone, kNone}, "05_07.html"},
        {"Form1003", "Image114", 11, 31, -8880, {384, 968}, {kNone, kNone}, {kNone, kNone}, "11_31.html"},
        {"Form1003", "Image117", 7, 11, 0, {484, 277}},
        {"Form1003", "Image179", 11, 21, 0, {344, 254}, {kNone, kNone}, {kNone, kNone}, "11_21.html"},
        {"Form1003", "Image213", 2, 4, -4440, {114, 779}, {kNone, kNone}, {kNone, kNone}, "02_04.html"},
        {"Form1003", "Image216", 2, 1, -4440, {79, 862}, {kNone, kNone}, {kNone, kNone}, "02_01.html"},
        {"Form1003", "Image218", 11, 26, -4440, {397, 610}, {566, 610}, {kNone, kNone}, "11_26.html"},
        {"Form1003", "Image222", 8, 10, -14740, {545, 1174}},
        {"Form1003", "Image223", 11, 30, -4440, {341, 769}, {524, 765}, {183, 768}, "11_30.html"},
        {"Form1003", "Image224", 11, 25, -4440, {363, 582}, {171, 598}, {kNone, kNone}, "11_25.html"},
        {"Form1003", "Image225", 9, 9, -4440, {68, 859}},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.area);
        // Each case starts from cleared forms and pic_type 1, so a marker left by an earlier case
        // cannot pass for one this row places.
        fresh();
        regions::RegionWindow &w = click(c.form, c.area);
        EXPECT_FALSE(w.isLoaded());
        EXPECT_EQ(program().meridian_no, c.meridian);
        EXPECT_EQ(program().point_no, c.point);
        EXPECT_EQ(source("Picture1"), mapOf(c.meridian));
        // mapTop is the scroll the row sets on the main map; for example, Form1003's Image44
        // scrolls to -8880.
        EXPECT_EQ(f().mapTop(), c.top);
        expectMarker("Shape1", c.m1[0], c.m1[1]);
        expectMarker("Shape3", c.m2[0], c.m2[1]);
        expectMarker("Shape4", c.m3[0], c.m3[1]);
        // Visibility is checked apart from expectMarker, because expectMarker skips kNone markers
        // entirely; a row with kNone must leave Shape3 and Shape4 hidden.
        EXPECT_EQ(shown("Shape3"), c.m2[0] != kNone);
        EXPECT_EQ(shown("Shape4"), c.m3[0] != kNone);
        // endsWith lets the check ignore the folder part of the navigated path.
        EXPECT_TRUE(lastPage().endsWith(QString::fromUtf8(c.page))) << lastPage().toStdString();
    }
}

// The areas of one point run one row; the stated exceptions keep their own.
TEST_F(BackSide, AreasOfOnePointAgree)
{
    // Areas whose rows are expected to differ from other areas of the same point. For example,
    // Image10 places Shape3 at (366, 136) for the same point 13/28 as Image1, which places only
    // Shape1, and Image88 sits one pixel lower than Image37.
    const QStringList ownValues{"Image10", "Image89", "Image118", "Image88"};
    for (const char *form : {"Form1006", "Form1007", "Form1003"}) {
        // Maps (meridian, point) to the first area seen for it; every later area of that point is
        // compared with that first one.
        QMap<QPair<int, int>, const HotSpot *> first;
        for (const HotSpot &spot : spots(form)) {
            if (spot.kind != AreaKind::Point || ownValues.contains(QString::fromUtf8(spot.name)))
                continue;
            // operator[] inserts a null pointer for a new key, and the reference lets the
            // assignment below store the area in the map.
            const HotSpot *&seen = first[{spot.row.meridian, spot.row.point}];
            if (!seen) {
                seen = &spot;
                continue;
            }
            SCOPED_TRACE(std::string(form) + " " + spot.name + " against " + seen->name);
            const PointLocation &a = spot.row.location, &b = seen->row.location;
            // The scroll and all three marker cells (state, left, top) must match exactly,
            // including markers the row leaves unplaced.
            EXPECT_EQ(a.scroll_top, b.scroll_top);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(a.marker[i].state, b.marker[i].state) << i;
                EXPECT_EQ(a.marker[i].left, b.marker[i].left) << i;
                EXPECT_EQ(a.marker[i].top, b.marker[i].top) << i;
            }
        }
    }
}

TEST_F(BackSide, AreaCountsByPlaceAndMeridian)
{
    // first and last bound the area numbers in a block of the window. perMeridian gives the
    // expected count of point areas for each meridian in that block.
    struct Case {
        const char *form;
        int first, last;
        QMap<int, int> perMeridian;
    };
    const Case cases[] = {
        {"Form1006", 1, 30, {{3, 11}, {2, 3}, {11, 16}}},
        {"Form1006", 31, 46, {{1, 2}, {4, 10}, {9, 1}, {5, 1}, {12, 2}}},
        {"Form1007", 1, 20, {{13, 10}, {7, 10}}},
        {"Form1007", 21, 40, {{11, 12}, {10, 8}}},
        {"Form1007", 41, 61, {{6, 11}, {2, 1}, {7, 9}}},
        {"Form1007", 62, 82, {{3, 15}, {2, 6}}},
        {"Form1007", 100, 118, {{11, 16}, {7, 3}}},
        {"Form1003", 1, 19, {{13, 18}}},
        {"Form1003", 115, 225, {{7, 45}, {6, 19}, {10, 21}, {2, 15}, {11, 7}, {4, 1}, {8, 2}, {9, 1}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " from " + std::to_string(c.first));
        QMap<int, int> counted;
        for (const HotSpot &spot : spots(c.form)) {
            // Dropping the five letters of "Image" leaves the number, so "Image213" gives 213.
            const int n = QByteArray(spot.name).mid(5).toInt();
            // Only Point areas count. Form1003's block 1..19 expects 18, so one area among those
            // 19 numbers is of another kind.
            if (n >= c.first && n <= c.last && spot.kind == AreaKind::Point)
                ++counted[spot.row.meridian];
        }
        // QMap equality also compares the keys, so a meridian with no areas in the block must not
        // appear at all, not even with a count of zero.
        EXPECT_EQ(counted, c.perMeridian);
    }
    // These totals count every area of each window, whatever its kind, and are larger than the
    // point totals in everyPointArea wherever a window has other kinds.
    EXPECT_EQ(spots("Form1006").size(), 46u);
    EXPECT_EQ(spots("Form1007").size(), 158u);
    EXPECT_EQ(spots("Form1003").size(), 225u);
}

// Each window lists every area once, and the position in its list is the
// area's layer (1 = front-most).
TEST_F(BackSide, StackingListsAreTheLayers)
{
    // Expands the window's stacking runs into a list of names, front-most first.
    const auto namesOf = [](const char *form) {
        return regions::stackNames(regions::regionWindow(QString::fromUtf8(form))->stacking());
    };
    // The layer is the list position plus one; a name missing from the list gives 0, which never
    // equals an expected layer.
    const auto layerOf = [&](const char *form, const QString &name) { return namesOf(form).indexOf(name) + 1; };
    // A run names consecutive areas from `from` to `to`, counting down when `to` is smaller, with
    // layers rising by one from `layer`.
    struct Run {
        int layer; // of the run's first name
        const char *prefix;
        int from, to;
    };
    const auto check = [&](const char *form, std::initializer_list<Run> runs, int size) {
        SCOPED_TRACE(form);
        const QStringList names = namesOf(form);
        EXPECT_EQ(names.size(), size);
        // If the set of names has the same size as the list, no name appears twice.
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), size);
        for (const Run &run : runs) {
            const int step = run.to >= run.from ? 1 : -1;
            // The loop checks `to` and then stops. For example, the run {2, "Image", 46, 1} puts
            // Image46 at layer 2 and Image1 at layer 47, leaving layer 48 for Label1.
            for (int n = run.from, layer = run.layer;; n += step, ++layer) {
                const QString name = QStringLiteral("%1%2").arg(QLatin1String(run.prefix)).arg(n);
                EXPECT_EQ(layerOf(form, name), layer) << name.toStdString();
                if (n == run.to)
                    break;
            }
        }
    };
    check("Form1006", {{1, "Label", 2, 2}, {2, "Image", 46, 1}, {48, "Label", 1, 1}}, 48);
    // The runs fit together with no gap. For example, 156 down to 125 is 32 names on layers 3..34,
    // so the next run starts at 35, and 60 down to 20 is 41 names, ending at 75.
    check("Form1007",
          {{1, "Image", 158, 158}, {2, "Label", 2, 2}, {3, "Image", 156, 125}, {35, "Image", 60, 20},
           {76, "Image", 18, 1}, {94, "Image", 62, 88}, {121, "Image", 90, 124}, {156, "Image", 89, 89},
           {157, "Image", 157, 157}, {158, "Image", 61, 61}, {159, "Image", 19, 19}, {160, "Label", 1, 1}},
          160);
    // Only the explicit exceptions are listed here; every other area of Form1003 is checked by the
    // formula below.
    check("Form1003", {{1, "Label", 2, 2}, {2, "Image", 195, 195}, {3, "Image", 71, 71}, {4, "Image", 162, 162}, {227, "Label", 1, 1}},
          227);
    // The trunk back window's rule for the other areas: layer 230 - N, 229 - N,
    // 228 - N or 227 - N by the area's number N.
    for (int n = 1; n <= 225; ++n) {
        // These three sit at layers 3, 4 and 2, above every other area, so the formula skips them.
        if (n == 71 || n == 162 || n == 195)
            continue;
        // Each skipped number raises the constant by one. N = 225 gives layer 5, just under
        // Image162 at 4. N = 196 gives 34 and N = 194 gives 35, closing the gap Image195 leaves. N
        // = 1 gives 226, just above Label1 at 227.
        const int expected = n >= 196 ? 230 - n : n >= 163 ? 229 - n : n >= 72 ? 228 - n : 227 - n;
        EXPECT_EQ(layerOf("Form1003", QStringLiteral("Image%1").arg(n)), expected) << n;
    }
}

// Clicks in twips of the window where areas and labels overlap.
TEST_F(BackSide, OverlapsGoToTheUpperLayer)
{
    // x and y are in twips. A zero meridian marks a label, which is clicked to prove it does
    // nothing.
    struct Case {
        const char *form;
        double x, y;
        const char *layer; // nullptr: nothing there
        int meridian = 0, point = 0;
    };
    // clang-format off
    const Case cases[] = {
        {"Form1006", 4600, 650, "Label2"},
        {"Form1006", 6650, 4150, "Image46", 12, 14},
        {"Form1006", 6080, 8800, "Image30", 11, 30},
        {"Form1006", 6100, 1330, "Image3", 3, 13},   // over Image1
        {"Form1006", 5600, 950, "Image13", 2, 17},   // over Image2
        {"Form1006", 5100, 1120, "Image15", 11, 21}, // over Image12
        {"Form1006", 5000, 9300, "Image29", 11, 30}, // over Label1
        {"Form1006", 3500, 9300, "Label1"},
        {"Form1006", 2000, 2000, nullptr},
        {"Form1007", 3200, 1970, "Image2", 13, 27},  // the strip shared with Image1
        {"Form1007", 3410, 1500, "Image11", 7, 8},   // over Image1
        {"Form1007", 4300, 7520, "Image20", 7, 42},  // over Image19
        {"Form1007", 10500, 7000, "Image76", 3, 12}, // over Image157
        {"Form1007", 9590, 3000, "Image117", 11, 19}, // over Image89
        {"Form1007", 1700, 7600, "Image125", 7, 42}, // over Image61
        {"Form1007", 1700, 7000, "Image148", 6, 14}, // over Image61
        {"Form1007", 6000, 1000, "Label1"},
        {"Form1007", 200, 300, "Label2"},
        {"Form1003", 6400, 1400, "Image71", 6, 14},
        {"Form1003", 4530, 1545, "Image143", 7, 41},
        {"Form1003", 4600, 1540, "Image162", 6, 14},
        {"Form1003", 5500, 1185, "Image2", 13, 21},
        {"Form1003", 5705, 1000, "Image25", 7, 11},
        {"Form1003", 5600, 1628, nullptr},            // the gap between Image2 and Image4
        {"Form1003", 7940, 2000, "Image95", 10, 14}, // over Image77
        {"Form1003", 6500, 1100, "Image90", 11, 21}, // over Image70
        {"Form1003", 6500, 1190, "Image71", 6, 14},  // over Image90
        {"Form1003", 4650, 1190, "Image162", 6, 14}, // over Image179 and Image161
        {"Form1003", 4270, 5660, "Image224", 11, 25}, // over Image218 and Image217
        {"Form1003", 4270, 5800, "Image218", 11, 26}, // over Image217
        {"Form1003", 8750, 7420, "Image106", 10, 5}, // over Image83
        {"Form1003", 5000, 6500, "Image132", 7, 26}, // over Label1
        {"Form1003", 8000, 6800, "Label1"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + std::to_string(c.x) + ", " + std::to_string(c.y));
        regions::RegionWindow &w = opened(c.form);
        // layerAt reports the front-most layer at the point without clicking anything, so each
        // case reads the choice without changing the window.
        const regions::Layer *layer = w.layerAt(c.x, c.y);
        if (!c.layer) {
            EXPECT_EQ(layer, nullptr);
            continue;
        }
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->name, QString::fromUtf8(c.layer));
        if (c.meridian) {
            ASSERT_NE(layer->spot, nullptr);
            EXPECT_EQ(layer->spot->row.meridian, c.meridian);
            EXPECT_EQ(layer->spot->row.point, c.point);
        } else {
            // Only labels are clicked; the window must stay open and no point may be selected.
            w.clickAt(c.x, c.y); // a label takes the click and does nothing
            EXPECT_TRUE(w.isLoaded());
            EXPECT_EQ(program().point_no, 0);
        }
    }
}

TEST_F(BackSide, LiverThirteenWithTheConceptionVesselListShown)
{
    // With the vessel list shown and Combo16 set, the check further down shows the row rewrites
    // Combo1 yet leaves Combo16's text as it was.
    f().Command27_Click(); // the vessel list shown
    f().combo(QStringLiteral("Combo16"))->setText(QStringLiteral("任脈"));
    // Starting from pic_type 1 makes the row's switch to 2 visible.
    program().pic_type = 1;
    click("Form1006", "Image45");
    // Image45 is liver 13. Meridian 12 has no map of its own, so Picture1 falls to "#999" and the
    // row ends on the demo page.
    EXPECT_EQ(program().meridian_no, 12);
    EXPECT_EQ(program().pic_type, 2);
    EXPECT_EQ(f().mapTop(), -2220);
    EXPECT_EQ(source("Picture1"), QStringLiteral("#999"));
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("足厥陰肝経"));
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->toolTip(), QStringLiteral("Liver Meridian"));
    EXPECT_EQ(f().combo(QStringLiteral("Combo16"))->text(), QStringLiteral("任脈"));
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/00_demo.html")));
}

TEST_F(BackSide, GovernorVesselCrownFromBothFigures)
{
    // Image1 and Image10 select the same point, 13/28; only Image10 also places Shape3.
    for (const char *area : {"Image1", "Image10"}) {
        SCOPED_TRACE(area);
        fresh();
        // A meridian is chosen first so the checks can tell which Combo1 values the row rewrites.
        choose("足少陽胆経");
        marker("Shape3")->show();
        picker().showForm(); // the picker hides the second marker as it opens the window
        // The back-head spot of the picker, which opens Form1007.
        picker().clickAt(9500, 1000);
        ASSERT_TRUE(open("Form1007"));
        click("Form1007", area);
        EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("督脈"));
        // The row rewrites Combo1's text but, by this check, keeps the tool tip set by the earlier
        // choice.
        EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->toolTip(), QStringLiteral("Gallbadder Meridian"));
        EXPECT_EQ(program().meridian_no, 13);
        EXPECT_EQ(source("Picture1"), QStringLiteral("#999"));
        EXPECT_EQ(f().mapTop(), 0);
        expectMarker("Shape1", 511.5, 53);
        // The picker hid Shape3 on the way in, so it shows again only if the row places it.
        EXPECT_EQ(shown("Shape3"), qstrcmp(area, "Image10") == 0);
        if (shown("Shape3"))
            expectMarker("Shape3", 366, 136);
    }
}

TEST_F(BackSide, GallbladderSeventeenKeepsTheMapStyleAndTheWindow)
{
    // Image113 (gallbladder 17) keeps Form1007 open, leaves pic_type at 1 and loads its own
    // picture into Picture1 instead of the meridian map.
    program().pic_type = 1;
    regions::RegionWindow &w = click("Form1007", "Image113");
    EXPECT_TRUE(open("Form1007"));
    EXPECT_EQ(program().pic_type, 1);
    EXPECT_EQ(program().meridian_no, 11);
    EXPECT_EQ(program().point_no, 17);
    EXPECT_EQ(source("Picture1"), QStringLiteral("\\pic\\胆経KK.bmp"));
    EXPECT_EQ(f().mapTop(), 0);
    expectMarker("Shape1", 439, 45);
    expectMarker("Shape3", 156, 44);
    expectMarker("Shape4", 154, 318);
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/11_17.html")));

    // The window stays and takes the next click: one marker, the others stay.
    w.clickAt(10000, 2800); // Image104, gallbladder 9
    // This ordinary point closes the window and sets pic_type 2. It places only Shape1, so Shape3
    // and Shape4 keep the places Image113 gave them.
    EXPECT_FALSE(open("Form1007"));
    EXPECT_EQ(program().pic_type, 2);
    EXPECT_EQ(source("Picture1"), QStringLiteral("#1103"));
    expectMarker("Shape1", 383, 99);
    expectMarker("Shape3", 156, 44);
    expectMarker("Shape4", 154, 318);

    // With pic_type already 2, Image113 leaves the meridian map in place and still keeps the
    // window open.
    program().pic_type = 2;
    click("Form1007", "Image113");
    EXPECT_EQ(source("Picture1"), QStringLiteral("#1103"));
    EXPECT_EQ(program().pic_type, 2);
    EXPECT_TRUE(open("Form1007"));
    EXPECT_TRUE(testsupport::errors().isEmpty()) << testsupport::errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(BackSide, NeckBaseOpensTheTrunkFront)
{
    // Image157 opens Form1002 on its plain picture and closes Form1007. With nothing selected yet,
    // it asks for no page.
    program().pic_type = 1;
    const qsizetype before = page().navigations.size();
    click("Form1007", "Image157");
    EXPECT_TRUE(open("Form1002"));
    EXPECT_EQ(region("Form1002").windowPictureSource(), QStringLiteral("#4002"));
    EXPECT_FALSE(open("Form1007"));
    EXPECT_EQ(program().pic_type, 2);
    EXPECT_EQ(page().navigations.size(), before) << "nothing selected yet";

    // Selecting large intestine 4 first gives Image157 a current point, so the second click asks
    // for that point's page again and keeps point 4.
    click("Form1003", "Image213"); // large intestine 4
    region("Form1002").Command1_Click();
    click("Form1007", "Image157");
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/02_04.html")));
    EXPECT_EQ(program().point_no, 4);
    EXPECT_EQ(source("Picture1"), QStringLiteral("#999"));
}

TEST_F(BackSide, ShoulderTipAsksThePageAgainAndStays)
{
    // Image3 at (1400, 1100) leaves the window open. With nothing selected it asks for no page.
    regions::RegionWindow &w = opened("Form1003");
    const qsizetype start = page().navigations.size();
    w.clickAt(1400, 1100); // Image3
    EXPECT_EQ(page().navigations.size(), start) << "nothing selected yet";
    EXPECT_TRUE(w.isLoaded());

    click("Form1003", "Image178"); // small intestine 1: the page chooser ends on its own page
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/06_01.html")));
    const qsizetype before = page().navigations.size();
    // Once small intestine 1 is selected, Image3 asks for the same page exactly once more and
    // keeps the window and the point.
    opened("Form1003").clickAt(1400, 1100);
    EXPECT_EQ(page().navigations.size(), before + 1);
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/06_01.html")));
    EXPECT_TRUE(open("Form1003"));
    EXPECT_EQ(program().point_no, 1);
}

TEST_F(BackSide, KidneyTenScrollsFarthestAndTheTimerFollows)
{
    // Both areas select kidney 10, the farthest scroll in these tables. Timer4 is fired by hand
    // after each selection, and its effect is read back through image1() and image2().
    for (const char *area : {"Image221", "Image222"}) {
        SCOPED_TRACE(area);
        fresh();
        click("Form1003", area);
        EXPECT_EQ(f().mapTop(), -14740);
        expectMarker("Shape1", 545, 1174);
        EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->toolTip(), QStringLiteral("Kidney Meridian"));
        f().timer(QStringLiteral("Timer4"))->fire();
        EXPECT_EQ(image1(), 985);
        EXPECT_EQ(image2(), 1338);
    }
}

TEST_F(BackSide, MissingDataFolderIsReportedAndTheRowRunsOn)
{
    // Deletes the data folder under the fixture's test drive before the click.
    QDir(drive.path(QStringLiteral("torvela_demo"))).removeRecursively();
    click("Form1003", "Image219"); // gallbladder 30
    // The missing folder is reported exactly once. Every other effect of the row still follows:
    // point, Picture9, scroll, Shape4, closing the window and the page.
    EXPECT_EQ(testsupport::errors().size(), 1) << testsupport::errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(program().meridian_no, 11);
    EXPECT_EQ(program().point_no, 30);
    EXPECT_EQ(source("Picture9"), QStringLiteral("\\K\\胆30.bmp"));
    EXPECT_EQ(f().mapTop(), -4440);
    expectMarker("Shape4", 183, 768);
    EXPECT_FALSE(open("Form1003"));
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/11_30.html")));
}

} // namespace
