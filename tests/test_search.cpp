/*
 * Tests the kana reading tables and the search engine with no windows. Recorder implements
 * SearchSteps and logs each callback as one string, in call order, while keeping the selected rows
 * and pointers to the offered candidate rows. searchFor runs runSearch on a text with a fresh
 * Recorder, so no steps carry over from one search to the next. kNoMatch is the sequence every
 * search yields: one hide, then a tail for each procedure, the last one without a page. A match
 * inserts its select or offer step into that sequence at its procedure's index, so the whole step
 * list shows which procedure ran the block.
 */
#include "data/MeridianTable.h"
#include "search/KanaSearch.h"

#include <QSet>
#include <gtest/gtest.h>

// The reading tables and the search engine, without windows.
namespace {

using namespace search;

// What one search asked for, in order.
struct Recorder : SearchSteps {
    // Tests compare the whole list against an expected one, so any added, missing or reordered
    // callback fails them.
    QStringList steps;
    // Rows are stored by value, so their meridian, point and location can be checked after the
    // search returns.
    std::vector<SelectionRow> selected;
    // Holds the address of the row the engine passed, so EveryBlock can check it is the very table
    // row and not an equal one.
    std::vector<const ReadingRow *> offered;

    // Per kNoMatch this is the first step of every search, matched or not.
    void hideMarkers() override { steps << QStringLiteral("hide"); }
    void selectPoint(const SelectionRow &row) override
    {
        // Gives for example "select 11 31" for the gallbladder row that ふうし finds.
        steps << QStringLiteral("select %1 %2").arg(row.meridian).arg(row.point);
        selected.push_back(row);
    }
    void offerCandidates(const ReadingRow &row) override
    {
        // Logs only the candidate count, such as "offer 2", so which row was offered is checked
        // through offered.
        steps << QStringLiteral("offer %1").arg(row.count);
        offered.push_back(&row);
    }
    // Per kNoMatch a search gives four tails with a page and then one without.
    void pickerStep(bool withPage) override
    {
        steps << (withPage ? QStringLiteral("tail page") : QStringLiteral("tail"));
    }
};

Recorder searchFor(const QString &text)
{
    Recorder r;
    runSearch(text, r);
    return r;
}

// Turns the UTF-8 kana literals into QString for searches and comparisons.
QString u(const char *s)
{
    return QString::fromUtf8(s);
}

// The steps of a search whose text matches nothing.
const QStringList kNoMatch = {u("hide"), u("tail page"), u("tail page"), u("tail page"), u("tail page"), u("tail")};

// Per procedure this checks the block count, the direct rows and the readings, where a block with
// a second reading counts twice. Example: procedure 1 has 77 blocks, 69 of them direct, and 78
// readings, so exactly one of its blocks has two readings. Procedure numbers 0 and 6 give empty
// tables.
TEST(ReadingTables, BlockCountsAsTheProceduresHold)
{
    struct Count {
        int procedure, blocks, direct, readings;
    };
    for (const Count c : {Count{1, 77, 69, 78}, Count{2, 45, 37, 46}, Count{3, 91, 88, 92}, Count{4, 88, 84, 90},
                          Count{5, 56, 56, 57}}) {
        const auto table = readingTable(c.procedure);
        EXPECT_EQ(int(table.size()), c.blocks) << "seach" << c.procedure;
        EXPECT_EQ(std::count_if(table.begin(), table.end(), [](const ReadingRow &r) { return r.isDirect(); }), c.direct)
            << "seach" << c.procedure;
        int readings = 0;
        for (const ReadingRow &row : table)
            readings += row.otherReading ? 2 : 1;
        EXPECT_EQ(readings, c.readings) << "seach" << c.procedure;
    }
    EXPECT_TRUE(readingTable(0).empty());
    EXPECT_TRUE(readingTable(6).empty());
}

// Every reading across all tables, second readings included, must be unique. Otherwise one text
// could select two different blocks.
TEST(ReadingTables, NoReadingStandsInTwoBlocks)
{
    QSet<QString> seen;
    for (const ReadingRow &row : readingRows()) {
        // otherReading is null for blocks with a single reading, and such blocks are skipped.
        for (const char *reading : {row.reading, row.otherReading}) {
            if (!reading)
                continue;
            EXPECT_FALSE(seen.contains(u(reading))) << reading;
            seen.insert(u(reading));
        }
    }
}

// The non-direct rows are checked by this test. The 23 follows from the first test: 8 + 8 + 3 + 4
// + 0 non-direct blocks over procedures 1 to 5.
TEST(ReadingTables, CandidateRowsOfferTwoOrThreeKnownPoints)
{
    int candidateRows = 0;
    for (const ReadingRow &row : readingRows()) {
        if (row.isDirect())
            continue;
        ++candidateRows;
        EXPECT_TRUE(row.count == 2 || row.count == 3) << row.reading;
        for (int k = 0; k < row.count; ++k) {
            const data::Meridian *m = data::meridian(row.points[k].meridian);
            ASSERT_NE(m, nullptr) << row.reading;
            EXPECT_GE(row.points[k].point, 1) << row.reading;
            // The point number must lie within 1 and the meridian's record count.
            EXPECT_LE(row.points[k].point, m->recordCount) << row.reading;
        }
    }
    EXPECT_EQ(candidateRows, 23);
}

// A shared block stands where its first candidate stands among the direct
// rows: between the rows named here.
TEST(ReadingTables, SharedBlocksStandAmongTheDirectRowsOfTheirFirstPoint)
{
    // before and after are the point numbers of the direct rows just above and below the shared
    // block.
    struct Case {
        int procedure;
        const char *reading;
        int meridian, before, after; // points of the direct rows either side
    };
    // clang-format off
    const Case cases[] = {
        {3, "しんどう", 7, 43, 45},
        {3, "ようこう", 7, 47, 49},
        {3, "つうこく", 7, 66, 67},
        {4, "けんり", 11, 5, 7},
        {4, "きょういん", 11, 11, 12},
        {4, "りんきゅう", 11, 15, 16},
        {4, "ようかん", 11, 33, 34},
    };
    // clang-format on
    for (const Case &c : cases) {
        const auto table = readingTable(c.procedure);
        const auto it = std::find_if(table.begin(), table.end(), [&](const ReadingRow &r) {
            return !r.isDirect() && u(r.reading) == u(c.reading);
        });
        ASSERT_NE(it, table.end()) << c.reading;
        // A block first or last in its table has no neighbour on one side, so it - 1 or it + 1
        // would leave the table.
        ASSERT_NE(it, table.begin()) << c.reading;
        ASSERT_NE(it + 1, table.end()) << c.reading;
        // Example: しんどう in procedure 3 sits between the direct rows 7-43 and 7-45, and its first
        // candidate is 7-44.
        for (const auto &[row, point] : {std::pair{*(it - 1), c.before}, std::pair{*(it + 1), c.after}}) {
            EXPECT_TRUE(row.isDirect()) << c.reading;
            EXPECT_EQ(row.points[0].meridian, c.meridian) << c.reading;
            EXPECT_EQ(row.points[0].point, point) << c.reading;
        }
    }
}

// Within a table the direct rows go meridian by meridian in rising point
// order; a row moved or typed with the wrong number breaks the order.
TEST(ReadingTables, DirectRowsRiseByMeridianAndPoint)
{
    for (int n = 1; n <= kProcedureCount; ++n) {
        // Starting at (0, 0) lets the first direct row pass. std::pair compares the meridian first
        // and then the point, so for example (7, 67) < (8, 1).
        std::pair<int, int> last{0, 0};
        for (const ReadingRow &row : readingTable(n)) {
            if (!row.isDirect())
                continue;
            const std::pair<int, int> here{row.points[0].meridian, row.points[0].point};
            EXPECT_LT(last, here) << "seach" << n << " " << row.reading;
            last = here;
        }
    }
}

// Every point of the fourteen meridians is found by a reading of its own or
// offered as a candidate, but the governor vessel's last record.
TEST(ReadingTables, EveryPointIsReachableButGovernorVessel37)
{
    // Collects every point a row can reach: the one point of a direct row, or each of a candidate
    // row's two or three points.
    QSet<QPair<int, int>> reachable;
    for (const ReadingRow &row : readingRows()) {
        for (int k = 0; k < row.count; ++k)
            reachable.insert({row.points[k].meridian, row.points[k].point});
    }
    for (int m = 1; m <= data::kMeridianCount; ++m) {
        for (int p = 1; p <= data::meridian(m)->recordCount; ++p)
            EXPECT_EQ(reachable.contains({m, p}), !(m == 13 && p == 37)) << m << "-" << p;
    }
}

// Two rows step out of the usual marker rule: gallbladder 31 hides marker 2
// after placing marker 1, governor vessel 36 touches no marker at all.
TEST(ReadingTables, TheTwoRowsWithTheirOwnMarkerSteps)
{
    // ふうし places marker 1, hides marker 2 and leaves marker 3.
    const Recorder fuushi = searchFor(u("ふうし"));
    ASSERT_EQ(fuushi.selected.size(), 1u);
    EXPECT_EQ(fuushi.selected[0].location.marker[0].state, MarkerCell::Place);
    EXPECT_EQ(fuushi.selected[0].location.marker[1].state, MarkerCell::Hide);
    EXPECT_EQ(fuushi.selected[0].location.marker[2].state, MarkerCell::Leave);

    // ぎんこう selects point 36 and leaves all three markers as they were.
    const Recorder ginkou = searchFor(u("ぎんこう"));
    ASSERT_EQ(ginkou.selected.size(), 1u);
    EXPECT_EQ(ginkou.selected[0].point, 36);
    for (const MarkerCell &cell : ginkou.selected[0].location.marker)
        EXPECT_EQ(cell.state, MarkerCell::Leave);
}

// The rules the listed values follow, as a second route to the rows of
// meridians 7-14: the map's scroll by point range, the Left of marker 1
// where a line of points shares it, and the markers a gallbladder row places.
TEST(ReadingTables, DirectRowsOfMeridians7to14FollowTheirBands)
{
    // scrollTop is the map scroll for a run of points of one meridian. A direct row whose point
    // falls in no band fails the ASSERT below.
    struct Band {
        int meridian, first, last;
        double scrollTop;
    };
    // clang-format off
    const Band bands[] = {
        {7, 1, 17, 0}, {7, 18, 24, -2220}, {7, 25, 35, -4440}, {7, 37, 40, -8880}, {7, 41, 46, 0},
        {7, 47, 52, -2220}, {7, 53, 54, -4440}, {7, 55, 67, -14740},
        {8, 1, 10, -14740}, {8, 11, 16, -4440}, {8, 17, 27, -2220},
        {9, 1, 2, 0}, {9, 3, 3, -2220}, {9, 4, 9, -4440},
        {10, 1, 10, -4440}, {10, 11, 23, 0},
        {11, 1, 23, 0}, {11, 24, 24, -2220}, {11, 25, 30, -4440}, {11, 31, 33, -8880}, {11, 34, 44, -14740},
        {12, 1, 7, -14740}, {12, 9, 12, -8880},
        {13, 1, 14, -4440}, {13, 15, 36, 0},
        {14, 1, 15, -4440}, {14, 16, 23, 0},
    };
    // left is the Left of marker 1 shared by a run of points. Points outside every line are not
    // checked for it.
    struct Line {
        int meridian, first, last;
        double left;
    };
    const Line lines[] = {
        {7, 8, 10, 494}, {7, 11, 30, 484}, {7, 31, 35, 498}, {7, 41, 52, 451}, {7, 53, 54, 461},
        {8, 11, 21, 224},
        {13, 1, 28, 511.5}, {13, 29, 35, 133.5},
        {14, 1, 23, 344},
    };
    // clang-format on
    // Gallbladder points with three and with two markers; the others have one.
    const QSet<int> threeMarkers{13, 15, 16, 17, 18, 30};
    const QSet<int> twoMarkers{1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 14, 19, 25, 26, 27, 28, 29, 40, 41, 42, 43, 44};
    int rows = 0;
    // Procedures 3 to 5 hold these rows; the final count 88 + 84 + 56 equals their direct-row
    // counts from the first test.
    for (int n = 3; n <= kProcedureCount; ++n) {
        for (const ReadingRow &row : readingTable(n)) {
            if (!row.isDirect())
                continue;
            ++rows;
            const SelectionRow &r = row.points[0];
            const auto band = std::find_if(std::begin(bands), std::end(bands), [&](const Band &b) {
                return b.meridian == r.meridian && r.point >= b.first && r.point <= b.last;
            });
            ASSERT_NE(band, std::end(bands)) << row.reading;
            EXPECT_EQ(r.location.scroll_top, band->scrollTop) << row.reading;
            for (const Line &l : lines) {
                if (l.meridian == r.meridian && r.point >= l.first && r.point <= l.last)
                    EXPECT_EQ(r.location.marker[0].left, l.left) << row.reading;
            }
            // The number of placed markers is checked only for meridian 11. Example: 11-13 (ほんじん)
            // is in threeMarkers and places 3, 11-1 places 2, and 11-11 places 1.
            if (r.meridian == 11) {
                const int placed = std::count_if(std::begin(r.location.marker), std::end(r.location.marker),
                                                 [](const MarkerCell &c) { return c.state == MarkerCell::Place; });
                EXPECT_EQ(placed, threeMarkers.contains(r.point) ? 3
                                  : twoMarkers.contains(r.point) ? 2
                                                                 : 1)
                    << row.reading;
            }
        }
    }
    EXPECT_EQ(rows, 88 + 84 + 56);
}

// One named case per block of the tables.
struct Block {
    int procedure;
    // Position of the block within its procedure's table, counted from 1.
    int number;
    const ReadingRow *row;
};

// Walks procedures 1 to kProcedureCount in table order, restarting the numbering at 1 for each
// table. This gives one test case per block.
std::vector<Block> allBlocks()
{
    std::vector<Block> blocks;
    for (int n = 1; n <= kProcedureCount; ++n) {
        int number = 0;
        for (const ReadingRow &row : readingTable(n))
            blocks.push_back({n, ++number, &row});
    }
    return blocks;
}

class EveryBlock : public ::testing::TestWithParam<Block>
{
};

// Each reading of a block runs that block alone, inside its own procedure,
// and every procedure's tail still runs.
TEST_P(EveryBlock, ItsReadingsRunItInItsProcedure)
{
    const Block b = GetParam();
    // Runs both readings of a two-reading block and skips the null second reading of the others.
    for (const char *reading : {b.row->reading, b.row->otherReading}) {
        if (!reading)
            continue;
        const Recorder r = searchFor(u(reading));
        QStringList expected = kNoMatch;
        const QString step =
            b.row->isDirect()
                ? QStringLiteral("select %1 %2").arg(b.row->points[0].meridian).arg(b.row->points[0].point)
                : QStringLiteral("offer %1").arg(b.row->count);
        // Example: a direct block of procedure 3 gives hide, tail page, tail page, select m p,
        // tail page, tail page, tail.
        expected.insert(b.procedure, step); // after the hide and the tails of the procedures before
        EXPECT_EQ(r.steps, expected) << reading;
        if (b.row->isDirect()) {
            ASSERT_EQ(r.selected.size(), 1u);
            // The selected row must carry the table's own scroll value, not one taken from
            // elsewhere.
            EXPECT_EQ(r.selected[0].location.scroll_top, b.row->points[0].location.scroll_top);
        } else {
            ASSERT_EQ(r.offered.size(), 1u);
            // A pointer match: the engine must hand over the table row itself.
            EXPECT_EQ(r.offered[0], b.row);
        }
    }
}

// Names the cases like "seach3_block12" from procedure and position, which keeps each name unique.
INSTANTIATE_TEST_SUITE_P(Readings, EveryBlock, ::testing::ValuesIn(allBlocks()),
                         [](const ::testing::TestParamInfo<Block> &info) {
                             return "seach" + std::to_string(info.param.procedure) + "_block" +
                                    std::to_string(info.param.number);
                         });

// Each pair of readings must give identical step lists and the listed point. Both readings typed
// together must match nothing, since a search matches the whole text and never a part.
TEST(KanaSearch, EitherReadingOfATwoReadingBlockGivesTheSameSelection)
{
    struct Case {
        const char *first, *second;
        int meridian, point;
    };
    // clang-format off
    const Case cases[] = {
        {"だいえん", "たいえん", 1, 9},
        {"ごけい", "こうけい", 6, 3},
        {"しんぷう", "しんぽう", 8, 23},
        {"すうきん", "ちょうきん", 11, 23},
        {"ぎょうかん", "こうかん", 12, 2},
        {"じゅうしちついげ", "じゅうななついげ", 13, 6},
    };
    // clang-format on
    for (const Case &c : cases) {
        const Recorder a = searchFor(u(c.first));
        const Recorder b = searchFor(u(c.second));
        EXPECT_EQ(a.steps, b.steps) << c.first;
        ASSERT_EQ(a.selected.size(), 1u) << c.first;
        EXPECT_EQ(a.selected[0].meridian, c.meridian) << c.first;
        EXPECT_EQ(a.selected[0].point, c.point) << c.first;
        // The two readings run together are neither.
        EXPECT_EQ(searchFor(u(c.first) + u(c.second)).steps, kNoMatch) << c.first;
    }
}

// Only an exact reading matches. An empty text, added blanks (ASCII or ideographic), other
// scripts, a prefix or a longer text all yield just the kNoMatch steps.
TEST(KanaSearch, TextsThatMatchNoReadingOnlyHideMarkersAndRunTheTails)
{
    struct Case {
        const char *name, *text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"trailing blank", "ちゅうふ "},
        {"leading blank", " ちゅうふ"},
        {"ideographic blank", "ちゅうふ　"},
        {"katakana", "チュウフ"},
        {"kanji name", "中府"},
        {"prefix of a reading", "ちゅう"},
        {"reading plus more", "ちゅうふう"},
        {"half-width katakana", "ﾁｭｳﾌ"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(searchFor(u(c.text)).steps, kNoMatch) << c.name;
}

// Values checked against the tables they were written from: a row or two
// of each meridian, with each of the three marker cells.
TEST(KanaSearch, DirectRowsCarryTheirPointAndPlace)
{
    // none is a Leave cell, and at(left, top) builds a Place cell with those coordinates.
    constexpr MarkerCell none = MarkerCell::leave();
    auto at = [](double left, double top) { return MarkerCell::at(left, top); };
    struct Case {
        const char *reading;
        int meridian, point;
        double scrollTop;
        // The expected cells for markers 1 to 3, in the same order as location.marker.
        MarkerCell markers[3];
    };
    // clang-format off
    const Case cases[] = {
        {"ちゅうふ", 1, 1, 0, {at(369, 320), none, none}},
        {"しゃくたく", 1, 5, -2220, {at(231, 546), none, none}},
        {"げいこう", 2, 20, 0, {at(510, 155), none, none}},
        {"てさんり", 2, 10, -4440, {at(193, 565), none, none}},
        {"しはく", 3, 2, 0, {at(465, 141), none, none}},
        {"れいだ", 3, 45, -14740, {at(372, 1576), none, none}},
        {"いんぱく", 4, 1, -14740, {at(288, 1574), none, none}},
        {"だいほう", 4, 21, -2220, {at(366, 475), none, none}},
        {"しんもん", 5, 7, -4440, {at(496, 757), none, none}},
        {"ちょうきゅう", 6, 19, 0, {at(514, 142), none, none}},
        {"せいめい", 7, 1, 0, {at(309, 124), none, none}},
        {"きょくさ", 7, 4, 0, {at(309, 63), none, none}},
        {"げりょう", 7, 34, -4440, {at(498, 754), none, none}},
        {"いんもん", 7, 37, -8880, {at(439, 1000), none, none}},
        {"こんろん", 7, 60, -14740, {at(417, 1494), none, none}},
        {"しいん", 7, 67, -14740, {at(300, 1566), none, none}},
        {"ゆうせん", 8, 1, -14740, {at(195, 1634), none, none}},
        {"すいせん", 8, 6, -14740, {at(161, 1536), none, none}},
        {"いんこく", 8, 10, -14740, {at(545, 1174), none, none}},
        {"ちゅうちゅう", 8, 15, -4440, {at(224, 658), none, none}},
        {"ゆふ", 8, 27, -2220, {at(208, 299), none, none}},
        {"てんち", 9, 1, 0, {at(378, 414), none, none}},
        {"きょくたく", 9, 3, -2220, {at(266, 557), none, none}},
        {"ちゅうしょ", 10, 3, -4440, {at(436, 793), none, none}},
        {"てんゆう", 10, 16, 0, {at(270, 167), none, none}},
        {"しちくくう", 10, 23, 0, {at(363, 105), none, none}},
        {"どうしりょう", 11, 1, 0, {at(465, 122), at(167, 123), none}},
        {"あたまきょういん", 11, 11, 0, {at(372, 140), none, none}},
        {"ほんじん", 11, 13, 0, {at(461, 63), at(166, 63), at(184, 310)}},
        {"ふうち", 11, 20, 0, {at(354, 160), none, none}},
        {"じつげつ", 11, 24, -2220, {at(471, 520), none, none}},
        {"かんちょう", 11, 30, -4440, {at(341, 769), at(524, 765), at(183, 768)}},
        {"ふうし", 11, 31, -8880, {at(384, 968), MarkerCell::hide(), none}},
        {"がいきゅう", 11, 36, -14740, {at(364, 1340), none, none}},
        {"あしきょういん", 11, 44, -14740, {at(482, 1577), at(186, 1579), none}},
        {"だいとん", 12, 1, -14740, {at(361, 1586), none, none}},
        {"いんぽう", 12, 9, -8880, {at(450, 1026), none, none}},
        {"あしごり", 12, 10, -8880, {at(454, 816), none, none}},
        {"ちょうきょう", 13, 1, -4440, {at(511.5, 811), none, none}},
        {"きんしゅく", 13, 14, -4440, {at(511.5, 502), none, none}},
        {"はっついげ", 13, 15, 0, {at(511.5, 483), none, none}},
        {"ひゃくえ", 13, 28, 0, {at(511.5, 53), none, none}},
        {"ぜんちょう", 13, 29, 0, {at(133.5, 52), none, none}},
        {"ぎんこう", 13, 36, 0, {none, none, none}},
        {"えいん", 14, 1, -4440, {at(344, 839), none, none}},
        {"きゅうび", 14, 15, -4440, {at(344, 483), none, none}},
        {"ちゅうてい", 14, 16, 0, {at(344, 458), none, none}},
        {"れんせん", 14, 23, 0, {at(344, 238), none, none}},
    };
    // clang-format on
    for (const Case &c : cases) {
        const Recorder r = searchFor(u(c.reading));
        ASSERT_EQ(r.selected.size(), 1u) << c.reading;
        const SelectionRow &row = r.selected[0];
        EXPECT_EQ(row.meridian, c.meridian) << c.reading;
        EXPECT_EQ(row.point, c.point) << c.reading;
        EXPECT_EQ(row.location.scroll_top, c.scrollTop) << c.reading;
        // State, left and top are all compared for each cell. For Leave and Hide cells, left and
        // top are compared against the values of leave() and hide().
        for (int i = 0; i < 3; ++i) {
            const MarkerCell &cell = row.location.marker[i];
            EXPECT_EQ(cell.state, c.markers[i].state) << c.reading << " marker " << i + 1;
            EXPECT_EQ(cell.left, c.markers[i].left) << c.reading << " marker " << i + 1;
            EXPECT_EQ(cell.top, c.markers[i].top) << c.reading << " marker " << i + 1;
        }
    }
}

// Candidate points come in the order of Picture1 to Picture3. candidateWidth gives 6570 for three
// pictures and 5040 for two, a step of 1530 per picture.
TEST(KanaSearch, CandidateRowsOfferTheirPointsInPictureOrder)
{
    struct Case {
        const char *reading;
        std::vector<std::pair<int, int>> points; // meridian, point for Picture1, 2, 3
        double width;
    };
    // clang-format off
    const Case cases[] = {
        {"しょうしょう", {{1, 11}, {5, 9}, {14, 24}}, 6570},
        {"しょうかい", {{5, 3}, {6, 8}, {8, 5}}, 6570},
        {"しょうよう", {{2, 1}, {3, 42}}, 5040},
        {"きょくせん", {{5, 1}, {12, 8}}, 5040},
        {"てんよう", {{6, 17}, {10, 16}}, 5040},
        {"しんどう", {{7, 44}, {13, 18}}, 5040},
        {"つうこく", {{7, 66}, {8, 20}}, 5040},
        {"けんり", {{11, 6}, {14, 11}}, 5040},
        {"ようかん", {{11, 33}, {13, 7}}, 5040},
    };
    // clang-format on
    for (const Case &c : cases) {
        const Recorder r = searchFor(u(c.reading));
        ASSERT_EQ(r.offered.size(), 1u) << c.reading;
        // An offered block must not also select a point.
        ASSERT_TRUE(r.selected.empty()) << c.reading;
        const ReadingRow &row = *r.offered[0];
        ASSERT_EQ(row.count, int(c.points.size())) << c.reading;
        for (int k = 0; k < row.count; ++k) {
            EXPECT_EQ(row.points[k].meridian, c.points[k].first) << c.reading << " picture " << k + 1;
            EXPECT_EQ(row.points[k].point, c.points[k].second) << c.reading << " picture " << k + 1;
        }
        EXPECT_EQ(candidateWidth(row.count), c.width) << c.reading;
    }
}

// A candidate keeps the values of its own table where a direct row of the
// same point has others.
TEST(KanaSearch, CandidatesKeepTheirOwnPlaces)
{
    // てんよう offers 10-16 as its second candidate with marker top 166. The direct row of てんゆう
    // selects the same point with top 167, so each table keeps its own value.
    const Recorder tenyou = searchFor(u("てんよう"));
    ASSERT_EQ(tenyou.offered.size(), 1u);
    EXPECT_EQ(tenyou.offered[0]->points[1].location.marker[0].top, 166);
    const Recorder tenyuu = searchFor(u("てんゆう"));
    ASSERT_EQ(tenyuu.selected.size(), 1u);
    EXPECT_EQ(tenyuu.selected[0].location.marker[0].top, 167);
}

} // namespace
