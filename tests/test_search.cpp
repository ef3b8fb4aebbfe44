#include "data/MeridianTable.h"
#include "search/KanaSearch.h"

#include <QSet>
#include <gtest/gtest.h>

// The reading tables and the search engine, without windows.
namespace {

using namespace search;

// What one search asked for, in order.
struct Recorder : SearchSteps {
    QStringList steps;
    std::vector<SelectionRow> selected;
    std::vector<const ReadingRow *> offered;

    void hideMarkers() override { steps << QStringLiteral("hide"); }
    void selectPoint(const SelectionRow &row) override
    {
        steps << QStringLiteral("select %1 %2").arg(row.meridian).arg(row.point);
        selected.push_back(row);
    }
    void offerCandidates(const ReadingRow &row) override
    {
        steps << QStringLiteral("offer %1").arg(row.count);
        offered.push_back(&row);
    }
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

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

// The steps of a search whose text matches nothing.
const QStringList kNoMatch = {u("hide"), u("tail page"), u("tail page"), u("tail page"), u("tail page"), u("tail")};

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

TEST(ReadingTables, NoReadingStandsInTwoBlocks)
{
    QSet<QString> seen;
    for (const ReadingRow &row : readingRows()) {
        for (const char *reading : {row.reading, row.otherReading}) {
            if (!reading)
                continue;
            EXPECT_FALSE(seen.contains(u(reading))) << reading;
            seen.insert(u(reading));
        }
    }
}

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
            EXPECT_LE(row.points[k].point, m->recordCount) << row.reading;
        }
    }
    EXPECT_EQ(candidateRows, 23);
}

// One named case per block of the tables.
struct Block {
    int procedure;
    int number;
    const ReadingRow *row;
};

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
    for (const char *reading : {b.row->reading, b.row->otherReading}) {
        if (!reading)
            continue;
        const Recorder r = searchFor(u(reading));
        QStringList expected = kNoMatch;
        const QString step =
            b.row->isDirect()
                ? QStringLiteral("select %1 %2").arg(b.row->points[0].meridian).arg(b.row->points[0].point)
                : QStringLiteral("offer %1").arg(b.row->count);
        expected.insert(b.procedure, step); // after the hide and the tails of the procedures before
        EXPECT_EQ(r.steps, expected) << reading;
        if (b.row->isDirect()) {
            ASSERT_EQ(r.selected.size(), 1u);
            EXPECT_EQ(r.selected[0].location.scroll_top, b.row->points[0].location.scroll_top);
        } else {
            ASSERT_EQ(r.offered.size(), 1u);
            EXPECT_EQ(r.offered[0], b.row);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Readings, EveryBlock, ::testing::ValuesIn(allBlocks()),
                         [](const ::testing::TestParamInfo<Block> &info) {
                             return "seach" + std::to_string(info.param.procedure) + "_block" +
                                    std::to_string(info.param.number);
                         });

TEST(KanaSearch, EitherReadingOfATwoReadingBlockGivesTheSameSelection)
{
    struct Case {
        const char *first, *second;
        int meridian, point;
    };
    for (const Case c : {Case{"だいえん", "たいえん", 1, 9}, Case{"ごけい", "こうけい", 6, 3}}) {
        const Recorder a = searchFor(u(c.first));
        const Recorder b = searchFor(u(c.second));
        EXPECT_EQ(a.steps, b.steps);
        ASSERT_EQ(a.selected.size(), 1u);
        EXPECT_EQ(a.selected[0].meridian, c.meridian);
        EXPECT_EQ(a.selected[0].point, c.point);
    }
}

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

// Values checked against the tables they were written from: one row or
// two of each meridian, markers 2 and 3 left alone.
TEST(KanaSearch, DirectRowsCarryTheirPointAndPlace)
{
    struct Case {
        const char *reading;
        int meridian, point;
        double scrollTop, left, top;
    };
    const Case cases[] = {
        {"ちゅうふ", 1, 1, 0, 369, 320},       {"しゃくたく", 1, 5, -2220, 231, 546},
        {"げいこう", 2, 20, 0, 510, 155},      {"てさんり", 2, 10, -4440, 193, 565},
        {"しはく", 3, 2, 0, 465, 141},         {"れいだ", 3, 45, -14740, 372, 1576},
        {"いんぱく", 4, 1, -14740, 288, 1574}, {"だいほう", 4, 21, -2220, 366, 475},
        {"しんもん", 5, 7, -4440, 496, 757},   {"ちょうきゅう", 6, 19, 0, 514, 142},
    };
    for (const Case &c : cases) {
        const Recorder r = searchFor(u(c.reading));
        ASSERT_EQ(r.selected.size(), 1u) << c.reading;
        const SelectionRow &row = r.selected[0];
        EXPECT_EQ(row.meridian, c.meridian) << c.reading;
        EXPECT_EQ(row.point, c.point) << c.reading;
        EXPECT_EQ(row.location.scroll_top, c.scrollTop) << c.reading;
        EXPECT_EQ(row.location.marker[0].state, MarkerCell::Place) << c.reading;
        EXPECT_EQ(row.location.marker[0].left, c.left) << c.reading;
        EXPECT_EQ(row.location.marker[0].top, c.top) << c.reading;
        EXPECT_EQ(row.location.marker[1].state, MarkerCell::Leave) << c.reading;
        EXPECT_EQ(row.location.marker[2].state, MarkerCell::Leave) << c.reading;
    }
}

TEST(KanaSearch, CandidateRowsOfferTheirPointsInPictureOrder)
{
    struct Case {
        const char *reading;
        std::vector<std::pair<int, int>> points; // meridian, point for Picture1, 2, 3
        double width;
    };
    const Case cases[] = {
        {"しょうしょう", {{1, 11}, {5, 9}, {14, 24}}, 6570},
        {"しょうかい", {{5, 3}, {6, 8}, {8, 5}}, 6570},
        {"しょうよう", {{2, 1}, {3, 42}}, 5040},
        {"きょくせん", {{5, 1}, {12, 8}}, 5040},
        {"てんよう", {{6, 17}, {10, 16}}, 5040},
    };
    for (const Case &c : cases) {
        const Recorder r = searchFor(u(c.reading));
        ASSERT_EQ(r.offered.size(), 1u) << c.reading;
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

} // namespace
