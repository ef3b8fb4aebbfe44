/*
 * Tests the per-meridian point tables, where each of the three uses (List, Next, Previous) of
 * every meridian comes from pointTable as marker rows, label rules, scroll bands and list items.
 * The tests check structural rules that hold for every table, and check that list item texts map
 * back to point numbers only by exact spelling. They also check that some of those names survive a
 * cp932 round trip. A parameterised suite checks labelFor, scrollFor and markersFor together, one
 * row of expectations per case. The last test checks that findProgramFile finds every picture and
 * strip a point can show.
 */
#include "data/MeridianTable.h"
#include "platform/Cp932.h"
#include "platform/Paths.h"
#include "points/PointRows.h"
#include "points/PointSteps.h"

#include <gtest/gtest.h>

using namespace points;

namespace {

// Gives a word for each use, used only in SCOPED_TRACE messages; the switch has no default, so the
// empty string after it is returned only for a value outside the three enumerators.
const char *useName(TableUse use)
{
    switch (use) {
    case TableUse::List:
        return "list";
    case TableUse::Next:
        return "next";
    case TableUse::Previous:
        return "previous";
    }
    return "";
}

} // namespace

// Every use has one marker row per point, in point order (the candidate
// places of meridians 4-6 aside); every row names a point within its meridian.
TEST(PointTables, RowsCoverTheirMeridians)
{
    // Meridians run from 1 to kMeridianCount, and each one's lastPoint is the upper bound for
    // every point number checked below.
    for (int meridian = 1; meridian <= data::kMeridianCount; ++meridian) {
        const int last = data::meridian(meridian)->lastPoint;
        for (TableUse use : {TableUse::List, TableUse::Next, TableUse::Previous}) {
            SCOPED_TRACE(testing::Message() << "meridian " << meridian << " " << useName(use));
            const PointTable *table = pointTable(use, meridian);
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(table->meridian, meridian);
            // Starting at 0 and requiring each point to be strictly greater makes the rows
            // ascending with no duplicate point, and makes the first point at least 1.
            int previous = 0;
            for (const MarkerRow &row : table->markers) {
                EXPECT_GT(row.point, previous);
                EXPECT_LE(row.point, last);
                // The first of the three cells of every row is a placed marker, so a row found by
                // markersFor always positions at least one shape.
                EXPECT_EQ(row.marker[0].state, MarkerCell::Place);
                previous = row.point;
            }
            // Meridians 4 to 6 are exempt from the count. Meridian 13 has one row fewer than its
            // last point, which matches the lookup cases ListGovernor36NoMarker and
            // NextGovernor36NoMarker, where point 36 has a label strip but no marker row.
            if (meridian <= 3 || meridian >= 7)
                EXPECT_EQ(int(table->markers.size()), meridian == 13 ? last - 1 : last);
            // Rules flagged as strip skip the range check; any other rule must cover points
            // between 1 and the meridian's last point.
            for (const LabelRule &rule : table->labels)
                EXPECT_TRUE(rule.strip || (rule.first >= 1 && rule.last <= last));
            // A band is tied either to meridian 0 or to the table's own meridian. The lookup cases
            // show scrolling depends on the program's meridian_no: Lung point 1 scrolls to 0 under
            // meridian_no 1 but gives nullopt under 12.
            for (const ScrollBand &band : table->bands)
                EXPECT_TRUE(band.meridian == 0 || band.meridian == meridian);
        }
    }
    // Meridian numbers just outside 1..kMeridianCount, below and above, give nullptr rather than a
    // table.
    EXPECT_EQ(pointTable(TableUse::Next, 0), nullptr);
    EXPECT_EQ(pointTable(TableUse::Next, data::kMeridianCount + 1), nullptr);
}

// pointListItems returns the list's display texts; the n-th item must be point n, and its text
// must resolve back to n through itemPoint on the List table.
TEST(PointTables, ListItemsAreThePointsInOrder)
{
    // Expected item counts for meridians 1 to 14, indexed by meridian minus 1; for example
    // meridian 3 has 45 items, so its last item is point 45.
    const int counts[] = {11, 20, 45, 21, 9, 19, 67, 27, 9, 23, 44, 14, 36, 24};
    for (int meridian = 1; meridian <= data::kMeridianCount; ++meridian) {
        const QStringList items = pointListItems(meridian);
        ASSERT_EQ(items.size(), counts[meridian - 1]) << meridian;
        // The List table's items parallel the returned strings, so table.items[n - 1] and items[n
        // - 1] describe the same point.
        const PointTable &table = *pointTable(TableUse::List, meridian);
        for (int n = 1; n <= items.size(); ++n) {
            EXPECT_EQ(table.items[n - 1].point, n);
            EXPECT_EQ(itemPoint(table, items[n - 1]), n) << items[n - 1].toStdString();
        }
    }
    // Meridian 0 gives an empty list rather than a table's items.
    EXPECT_TRUE(pointListItems(0).isEmpty());
}

// Names as the lists spell them: mixed parentheses, variant and kana forms.
TEST(PointTables, IrregularItemNames)
{
    // A nullopt point means the text must match no item of that meridian's list.
    struct Case {
        int meridian;
        const char *text;
        std::optional<int> point;
    };
    // The cases pair each accepted spelling with a near twin that must fail. In meridian 7, "(眉衝）"
    // with an ASCII opening and full-width closing parenthesis is point 3, while the all
    // full-width form gives nullopt. Likewise "僕參" is point 61 and "僕参" matches nothing.
    const Case cases[] = {
        {7, "(眉衝）", 3},
        {7, "（眉衝）", std::nullopt},
        {7, "(督兪)", 16},
        {7, "(関元兪)", 26},
        {7, "上りょう", 31},
        {7, "浮げき", 38},
        {7, "いき", 45},
        {7, "僕參", 61},
        {7, "僕参", std::nullopt},
        {7, "申脉", 62},
        {8, "肓兪", 16},
        {8, "彧中", 26},
        {9, "げき門", 4},
        {10, "四とく", 9},
        {10, "消れき", 12},
        {10, "肩りょう", 14},
        {10, "天りょう", 15},
        {10, "天ゆう", 16},
        {10, "けい脈", 18},
        {10, "和りょう", 22},
        {11, "瞳子りょう", 1},
        {11, "居りょう", 29},
        {11, "(風市)", 31},
        {11, "（風市）", std::nullopt},
        {11, "中とく", 32},
        {12, "(急脈)", 12},
        {13, "(八椎下)", 15},
        {13, "(巨闕兪)", 19},
        {13, "（巨闕兪）", std::nullopt},
        {13, "あ門", 23},
        {13, "腦戸", 25},
        {13, "脳戸", std::nullopt},
        {13, "しん会", 30},
        {13, "素りょう", 33},
        {13, "齦交", 36},
        {14, "下かん", 10},
        {14, "中かん", 12},
        {14, "上かん", 13},
        {14, "だん中", 17},
        {14, "せんき", 21},
        {14, "承漿", 24},
    };
    // Each case looks its text up in the List table of its own meridian only.
    for (const Case &c : cases)
        EXPECT_EQ(itemPoint(*pointTable(TableUse::List, c.meridian), QString::fromUtf8(c.text)), c.point) << c.text;
}

// itemPoint compares whole texts: no trimming, and no search in other meridians' lists.
TEST(PointTables, ItemTextMustMatchExactly)
{
    const PointTable &stomach = *pointTable(TableUse::List, 3);
    EXPECT_EQ(itemPoint(stomach, QStringLiteral("厲兌")), 45);
    // A single trailing space is enough to lose the match.
    EXPECT_EQ(itemPoint(stomach, QStringLiteral("厲兌 ")), std::nullopt);
    // A name that belongs to another meridian's list is not found in this one.
    EXPECT_EQ(itemPoint(stomach, QStringLiteral("尺沢")), std::nullopt);
    // Another meridian's spelling with a kana part resolves the same way, here to point 12 of
    // meridian 2.
    EXPECT_EQ(itemPoint(*pointTable(TableUse::List, 2), QStringLiteral("肘りょう")), 12);
    // Its first character is one of the vendor extensions; it survives the point file's code page.
    bool lossy = false;
    // encode reports through lossy whether the text lost characters; the decoded bytes must give
    // back the exact name, which is what itemPoint's exact match needs after the text has been
    // stored in the point file's code page.
    const QByteArray bytes = plat::cp932::encode(QStringLiteral("厲兌"), &lossy);
    EXPECT_FALSE(lossy);
    EXPECT_EQ(plat::cp932::decode(bytes), QStringLiteral("厲兌"));
    // The same round trip for two more names from the irregular cases, whose variant characters
    // are what let them match their items.
    for (const char *name : {"彧中", "腦戸"}) {
        const QByteArray encoded = plat::cp932::encode(QString::fromUtf8(name), &lossy);
        EXPECT_FALSE(lossy) << name;
        EXPECT_EQ(plat::cp932::decode(encoded), QString::fromUtf8(name));
    }
}

// One row of expectations for labelFor, scrollFor and markersFor on one table and point; its name
// becomes the generated test's suffix.
struct LookupCase {
    const char *name;
    TableUse use;
    int meridian;   // the table's meridian
    int meridianNo; // the program's meridian_no
    int point;
    const char *label;                   // nullptr: no strip loaded
    std::optional<double> top;           // nullopt: map keeps its scroll
    std::optional<MarkerCell> marker[3]; // nullopt: no marker row
};

class PointLookup : public testing::TestWithParam<LookupCase>
{
};

// Shorthand for a marker cell placed at left and top; H and L stand for cells that hide their
// shape or leave it as it is.
constexpr MarkerCell P(double l, double t)
{
    return MarkerCell::at(l, t);
}
constexpr MarkerCell H = MarkerCell::hide();
constexpr MarkerCell L = MarkerCell::leave();

TEST_P(PointLookup, GivesLabelScrollAndMarkers)
{
    // The table is dereferenced unchecked, and every case names a use and meridian that
    // RowsCoverTheirMeridians shows to exist.
    const LookupCase &c = GetParam();
    const PointTable &table = *pointTable(c.use, c.meridian);
    const std::optional<QString> label = labelFor(table, c.point);
    // A null label expects no strip at all, as in ListOutsideThePoints, which asks for point 30 of
    // meridian 2, whose list has only 20 items.
    if (c.label)
        EXPECT_EQ(label, QString::fromUtf8(c.label));
    else
        EXPECT_EQ(label, std::nullopt);
    // The scroll is an optional double, so nullopt (keep the current scroll) differs from 0
    // (scroll to the top). ListLung1OnlyWhileLung expects nullopt under meridian_no 12, while Lung
    // point 5 under the same number expects -2220.
    EXPECT_EQ(scrollFor(table, c.meridianNo, c.point), c.top);
    const MarkerRow *row = markersFor(table, c.point);
    // A row exists exactly when the case gives a first marker; an empty {} leaves all three cells
    // nullopt and expects markersFor to return nullptr.
    ASSERT_EQ(row != nullptr, c.marker[0].has_value());
    // The loop stops at once when there is no row, so the nullopt cells of such cases are never
    // dereferenced.
    for (int i = 0; row && i < 3; ++i) {
        SCOPED_TRACE(i);
        // State, left and top are compared for every cell, hide and leave cells included, so the
        // table's hide and leave cells must carry the same coordinates as MarkerCell::hide() and
        // MarkerCell::leave().
        EXPECT_EQ(row->marker[i].state, c.marker[i]->state);
        EXPECT_EQ(row->marker[i].left, c.marker[i]->left);
        EXPECT_EQ(row->marker[i].top, c.marker[i]->top);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, PointLookup, testing::Values(
    LookupCase{"ListLung5AnyMeridian", TableUse::List, 1, 12, 5, "\\Y\\肺経5.bmp", -2220, {P(231, 546), L, L}},
    LookupCase{"ListLung1OnlyWhileLung", TableUse::List, 1, 12, 1, "\\Y\\肺経1.bmp", std::nullopt, {P(369, 320), L, L}},
    LookupCase{"ListLung1WhileLung", TableUse::List, 1, 1, 1, "\\Y\\肺経1.bmp", 0, {P(369, 320), L, L}},
    LookupCase{"ListLargeIntestine12", TableUse::List, 2, 5, 12, "\\Y\\大腸経12.bmp", 0, {P(216, 502), L, L}},
    LookupCase{"ListStomach45", TableUse::List, 3, 1, 45, "\\Y\\胃経45.bmp", -14740, {P(372, 1576), P(233, 1580), L}},
    LookupCase{"ListStomach11HidesShape3", TableUse::List, 3, 3, 11, "\\Y\\胃経11.bmp", 0, {P(457, 273), H, L}},
    LookupCase{"ListStomach6LeavesShape4", TableUse::List, 3, 3, 6, "\\Y\\胃経6.bmp", 0, {P(441, 171), P(265, 177), L}},
    LookupCase{"ListOutsideThePoints", TableUse::List, 2, 2, 30, nullptr, 0, {}},
    LookupCase{"NextLung10HidesShape4", TableUse::Next, 1, 1, 10, "\\Y\\肺経10.bmp", -4440, {P(108, 746), P(273, 763), H}},
    LookupCase{"NextLung11", TableUse::Next, 1, 1, 11, "\\Y\\肺経11.bmp", -4440, {P(56, 774), P(272, 820), P(318, 815)}},
    LookupCase{"NextLargeIntestine1", TableUse::Next, 2, 2, 1, "\\Y\\大腸経1.bmp", -4440, {P(79, 862), P(257, 923), L}},
    LookupCase{"NextLargeIntestine1AfterWrap", TableUse::Next, 2, 3, 1, "\\Y\\大腸経1.bmp", std::nullopt, {P(79, 862), P(257, 923), L}},
    LookupCase{"NextLargeIntestine15SharedStrip", TableUse::Next, 2, 2, 15, "\\Y\\大腸経12.bmp", 0, {P(320, 293), P(153, 286), L}},
    LookupCase{"NextStomach24", TableUse::Next, 3, 3, 24, "\\Y\\胃経1.bmp", -2220, {P(449, 602), P(530, 603), L}},
    LookupCase{"NextStomach25", TableUse::Next, 3, 3, 25, "\\Y\\胃経25.bmp", -2220, {P(449, 624), P(530, 624), L}},
    LookupCase{"NextStomach31", TableUse::Next, 3, 3, 31, "\\Y\\胃経1.bmp", -4440, {P(382, 777), P(185, 780), P(593, 777)}},
    LookupCase{"NextStomach34", TableUse::Next, 3, 3, 34, "\\Y\\胃経34.bmp", -8880, {P(376, 1087), P(174, 1086), L}},
    LookupCase{"NextStomach35", TableUse::Next, 3, 3, 35, "\\Y\\胃経35.bmp", -14740, {P(380, 1184), P(165, 1180), L}},
    LookupCase{"PreviousLung6HidesShape3", TableUse::Previous, 1, 1, 6, "\\Y\\肺経6.bmp", -4440, {P(190, 620), H, L}},
    LookupCase{"PreviousLargeIntestine20", TableUse::Previous, 2, 2, 20, "\\Y\\大腸経12.bmp", 0, {P(510, 155), H, L}},
    LookupCase{"PreviousStomach18", TableUse::Previous, 3, 3, 18, "\\Y\\胃経1.bmp", 0, {P(397, 445), L, L}},
    LookupCase{"PreviousStomach29", TableUse::Previous, 3, 3, 29, "\\Y\\胃経1.bmp", -2220, {P(463, 735), H, L}},
    LookupCase{"PreviousStomach45", TableUse::Previous, 3, 3, 45, "\\Y\\胃経45.bmp", -14740, {P(372, 1576), P(233, 1580), L}},
    LookupCase{"Spleen1", TableUse::Next, 4, 4, 1, "\\Y\\脾経1.bmp", -14740, {P(288, 1574), H, H}},
    LookupCase{"Spleen5FromCandidates", TableUse::Next, 4, 4, 5, "\\Y\\脾経5.bmp", -14740, {P(381, 1503), H, H}},
    LookupCase{"Heart7", TableUse::Previous, 5, 5, 7, "\\Y\\心経7.bmp", -4440, {P(496, 757), H, H}},
    LookupCase{"SmallIntestine19", TableUse::List, 6, 6, 19, "\\Y\\小腸経19.bmp", 0, {P(514, 142), H, H}},
    LookupCase{"ListBladder38", TableUse::List, 7, 7, 38, "\\Y\\膀胱経38.bmp", -8880, {P(415, 1148), L, L}},
    LookupCase{"ListBladder17OnlyWhileBladder", TableUse::List, 7, 6, 17, "\\Y\\膀胱経17.bmp", std::nullopt, {P(484, 442), L, L}},
    LookupCase{"ListBladder41BackToTop", TableUse::List, 7, 6, 41, "\\Y\\膀胱経41.bmp", 0, {P(451, 300), L, L}},
    LookupCase{"ListBladder63", TableUse::List, 7, 7, 63, "\\Y\\膀胱経63.bmp", -14740, {P(380, 1541), L, L}},
    LookupCase{"NextBladder4SharedStrip", TableUse::Next, 7, 7, 4, "\\Y\\膀胱経1.bmp", 0, {P(309, 63), P(180, 63), L}},
    LookupCase{"NextBladder10HidesShape3", TableUse::Next, 7, 7, 10, "\\Y\\膀胱経1.bmp", 0, {P(494, 173), H, L}},
    LookupCase{"NextBladder1AfterWrap", TableUse::Next, 7, 8, 1, "\\Y\\膀胱経1.bmp", std::nullopt, {P(309, 124), P(189, 124), L}},
    LookupCase{"NextBladder57", TableUse::Next, 7, 7, 57, "\\Y\\膀胱経41.bmp", -14740, {P(447, 1331), L, L}},
    LookupCase{"NextBladder59LeavesShape3", TableUse::Next, 7, 7, 59, "\\Y\\膀胱経59.bmp", -14740, {P(420, 1434), L, L}},
    LookupCase{"NextBladder63", TableUse::Next, 7, 7, 63, "\\Y\\膀胱経63.bmp", -14740, {P(383, 1539), P(202, 1553), L}},
    LookupCase{"PreviousBladder59HidesShape3", TableUse::Previous, 7, 7, 59, "\\Y\\膀胱経59.bmp", -14740, {P(420, 1434), H, L}},
    LookupCase{"PreviousBladder1AnyMeridian", TableUse::Previous, 7, 6, 1, "\\Y\\膀胱経1.bmp", 0, {P(309, 124), P(189, 124), L}},
    LookupCase{"ListKidney2", TableUse::List, 8, 8, 2, "\\Y\\腎経2.bmp", -14740, {P(123, 1536), L, L}},
    LookupCase{"ListKidney10OnlyWhileKidney", TableUse::List, 8, 1, 10, "\\Y\\腎経10.bmp", std::nullopt, {P(545, 1174), L, L}},
    LookupCase{"NextKidney2", TableUse::Next, 8, 8, 2, "\\Y\\腎経2.bmp", -14740, {P(122, 1535), P(245, 1609), L}},
    LookupCase{"NextKidney7HidesShape3", TableUse::Next, 8, 8, 7, "\\Y\\腎経7.bmp", -14740, {P(157, 1449), H, L}},
    LookupCase{"NextKidney27SharedStrip", TableUse::Next, 8, 8, 27, "\\Y\\腎経11.bmp", 0, {P(208, 299), L, L}},
    LookupCase{"PreviousKidney1", TableUse::Previous, 8, 8, 1, "\\Y\\腎経1.bmp", -14740, {P(195, 1634), H, L}},
    LookupCase{"PreviousKidney16", TableUse::Previous, 8, 8, 16, "\\Y\\腎経11.bmp", -4440, {P(224, 628), L, L}},
    LookupCase{"ListPericardium1OnlyWhilePericardium", TableUse::List, 9, 10, 1, "\\Y\\心包経1.bmp", std::nullopt, {P(378, 414), L, L}},
    LookupCase{"ListTripleEnergizer20OnlyShape1", TableUse::List, 10, 10, 20, "\\Y\\三焦経20.bmp", 0, {P(289, 113), L, L}},
    LookupCase{"ListGallbladder1OnlyWhileGallbladder", TableUse::List, 11, 12, 1, "\\Y\\胆経1.bmp", std::nullopt, {P(465, 122), L, L}},
    LookupCase{"ListGallbladder31", TableUse::List, 11, 3, 31, "\\Y\\胆経31.bmp", -8880, {P(384, 948), L, L}},
    LookupCase{"ListGallbladder42TwoMarkers", TableUse::List, 11, 11, 42, "\\Y\\胆経42.bmp", -14740, {P(436, 1557), P(176, 1535), L}},
    LookupCase{"ListLiver14", TableUse::List, 12, 1, 14, "\\Y\\肝経14.bmp", 0, {P(428, 503), L, L}},
    LookupCase{"NextPericardium1AfterWrap", TableUse::Next, 9, 10, 1, "\\Y\\心包経1.bmp", std::nullopt, {P(378, 414), L, L}},
    LookupCase{"NextTripleEnergizer1", TableUse::Next, 10, 10, 1, "\\Y\\三焦経1.bmp", -4440, {P(472, 870), L, L}},
    LookupCase{"NextTripleEnergizer20ThreeMarkers", TableUse::Next, 10, 10, 20, "\\Y\\三焦経11.bmp", 0, {P(289, 113), P(142, 114), P(501, 113)}},
    LookupCase{"PreviousPericardium9", TableUse::Previous, 9, 9, 9, "\\Y\\心包経9.bmp", -4440, {P(68, 859), L, L}},
    LookupCase{"PreviousTripleEnergizer23", TableUse::Previous, 10, 10, 23, "\\Y\\三焦経11.bmp", 0, {P(363, 105), P(566, 105), L}},
    LookupCase{"NextGallbladder1SharedStrip", TableUse::Next, 11, 11, 1, "\\Y\\胆経23.bmp", 0, {P(465, 122), P(167, 123), L}},
    LookupCase{"PreviousGallbladder44", TableUse::Previous, 11, 11, 44, "\\Y\\胆経44.bmp", -14740, {P(482, 1577), P(186, 1579), H}},
    LookupCase{"NextLiver1AfterWrap", TableUse::Next, 12, 1, 1, "\\Y\\肝経1.bmp", std::nullopt, {P(361, 1586), L, L}},
    LookupCase{"NextLiver9HidesShape3", TableUse::Next, 12, 12, 9, "\\Y\\肝経9.bmp", -8880, {P(450, 1026), H, L}},
    LookupCase{"PreviousLiver14", TableUse::Previous, 12, 12, 14, "\\Y\\肝経14.bmp", 0, {P(428, 503), L, L}},
    LookupCase{"ListGovernor18", TableUse::List, 13, 13, 18, "\\Y\\督脈18.bmp", 0, {P(511.5, 406), L, L}},
    LookupCase{"ListGovernor29SecondLine", TableUse::List, 13, 1, 29, "\\Y\\督脈29.bmp", 0, {P(133.5, 52), L, L}},
    LookupCase{"ListGovernor36NoMarker", TableUse::List, 13, 13, 36, "\\Y\\督脈36.bmp", 0, {}},
    LookupCase{"ListConception23", TableUse::List, 14, 14, 23, "\\Y\\任脈23.bmp", 0, {P(344, 246), L, L}},
    LookupCase{"NextGovernor1AnyMeridian", TableUse::Next, 13, 0, 1, "\\Y\\督脈1.bmp", -4440, {P(511.5, 811), L, L}},
    LookupCase{"NextGovernor27ShowsShape3", TableUse::Next, 13, 13, 27, "\\Y\\督脈27.bmp", 0, {P(511.5, 81), P(393, 136), L}},
    LookupCase{"NextGovernor33HidesShape3", TableUse::Next, 13, 13, 33, "\\Y\\督脈33.bmp", 0, {P(133.5, 174), H, L}},
    LookupCase{"NextGovernor36NoMarker", TableUse::Next, 13, 13, 36, "\\Y\\督脈36.bmp", 0, {}},
    LookupCase{"PreviousGovernor26HidesShape3", TableUse::Previous, 13, 13, 26, "\\Y\\督脈26.bmp", 0, {P(511.5, 110), H, L}},
    LookupCase{"PreviousGovernor32", TableUse::Previous, 13, 13, 32, "\\Y\\督脈32.bmp", 0, {P(133.5, 82), P(276, 136), L}},
    LookupCase{"PreviousGovernor33LeavesShape3", TableUse::Previous, 13, 13, 33, "\\Y\\督脈33.bmp", 0, {P(133.5, 174), L, L}},
    LookupCase{"NextConception1", TableUse::Next, 14, 14, 1, "\\Y\\任脈1.bmp", -4440, {P(344, 839), L, L}},
    LookupCase{"NextConception23", TableUse::Next, 14, 14, 23, "\\Y\\任脈2.bmp", 0, {P(344, 238), L, L}},
    LookupCase{"PreviousConception24", TableUse::Previous, 14, 14, 24, "\\Y\\任脈2.bmp", 0, {P(345, 217), L, L}}),
    [](const testing::TestParamInfo<LookupCase> &info) { return std::string(info.param.name); });
// clang-format on

// Every picture a row can show is part of the generated content.
TEST(PointTables, EveryPictureTheRowsNameExists)
{
    // Walks every point of every meridian and collects each file name the point can show, the
    // point picture and each use's strip, then requires findProgramFile to locate every one.
    for (int meridian = 1; meridian <= data::kMeridianCount; ++meridian) {
        const int last = data::meridian(meridian)->lastPoint;
        for (int point = 1; point <= last; ++point) {
            QStringList names = {data::pointPicture(meridian, point)};
            for (TableUse use : {TableUse::List, TableUse::Next, TableUse::Previous}) {
                // A use that gives no strip for this point adds nothing; a strip shared by several
                // uses or points is simply checked again.
                if (std::optional<QString> strip = labelFor(*pointTable(use, meridian), point))
                    names << *strip;
            }
            for (const QString &name : names)
                EXPECT_FALSE(plat::paths::findProgramFile(name).isEmpty()) << name.toStdString();
        }
    }
}
