#include "data/MeridianTable.h"
#include "data/PointPageTable.h"
#include "search/Form3.h"
#include "search/Form7.h"
#include "search/Registration.h"
#include "test_main_fixture.h"

#include <QTest>

// The kana search selecting points on the main window.
namespace {

using search::ReadingRow;

class KanaSearchTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        registerSearchForms();
        f().ensureLoaded();
        // The road a user takes: "検索", then "経穴検索".
        f().Command40_Click();
        plat::forms<Form3>().button(QStringLiteral("Command2"))->click();
    }

    Form7 &kana() { return plat::forms<Form7>(); }
    void search(const char *text)
    {
        kana().textBox(QStringLiteral("Text1"))->setText(QString::fromUtf8(text));
        kana().button(QStringLiteral("Command1"))->click();
    }
    void clickCandidate(int k)
    {
        QTest::mouseClick(kana().picture(QStringLiteral("Picture%1").arg(k)), Qt::LeftButton);
    }
    QString candidate(int k) { return kana().picture(QStringLiteral("Picture%1").arg(k))->pictureSource(); }
    plat::Shape *marker(const char *name) { return f().shape(QString::fromUtf8(name)); }
    QString record(int meridian, int point) { return data::readPoint(meridian, point)[data::Field::Number].trimmed(); }
    void showAllMarkers()
    {
        for (const char *name : {"Shape1", "Shape3", "Shape4"})
            marker(name)->show();
    }

    // The main window shows `row` as the selection, with markers 2 and 3 hidden.
    void expectSelected(const SelectionRow &row, const char *label)
    {
        EXPECT_EQ(program().meridian_no, row.meridian) << label;
        EXPECT_EQ(program().point_no, row.point) << label;
        EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), data::fullName(row.meridian)) << label;
        const QString number = text("Text9");
        EXPECT_FALSE(number.isEmpty()) << label;
        EXPECT_EQ(number, record(row.meridian, row.point)) << label;
        EXPECT_EQ(source("Picture9"), data::pointPicture(row.meridian, row.point)) << label;
        EXPECT_EQ(source("Picture6"), data::labelStrip(row.meridian, row.point)) << label;
        EXPECT_EQ(f().mapTop(), row.location.scroll_top) << label;
        EXPECT_TRUE(shown("Shape1")) << label;
        EXPECT_EQ(marker("Shape1")->pixelLeft(), row.location.marker[0].left) << label;
        EXPECT_EQ(marker("Shape1")->pixelTop(), row.location.marker[0].top) << label;
    }
};

// Every direct row of meridians 1-6, by its first reading.
struct Direct {
    int procedure, block;
    const ReadingRow *row;
};

std::vector<Direct> directRows()
{
    std::vector<Direct> rows;
    for (int n : {1, 2}) {
        int block = 0;
        for (const ReadingRow &row : search::readingTable(n)) {
            ++block;
            if (row.isDirect())
                rows.push_back({n, block, &row});
        }
    }
    return rows;
}

class EveryDirectRow : public KanaSearchTest, public ::testing::WithParamInterface<Direct>
{
};

TEST_P(EveryDirectRow, SelectsItsPointOnTheMainWindow)
{
    const ReadingRow &row = *GetParam().row;
    const SelectionRow &point = row.points[0];
    showAllMarkers();
    search(row.reading);

    expectSelected(point, row.reading);
    EXPECT_FALSE(shown("Shape3"));
    EXPECT_FALSE(shown("Shape4"));
    EXPECT_TRUE(shown("Combo1"));
    EXPECT_FALSE(shown("Combo16"));
    EXPECT_EQ(source("Picture1"), point.meridian == 1 ? QStringLiteral("#103") : QStringLiteral("\\pic\\999.bmp"));
    const auto page = data::pageFor(point.meridian, point.point);
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(lastPage(), data::pageUrl(*page).toString());
    EXPECT_EQ(program().pic_type, 2);
    EXPECT_TRUE(kana().isVisible()); // the search window stays
}

INSTANTIATE_TEST_SUITE_P(Meridians1to6, EveryDirectRow, ::testing::ValuesIn(directRows()),
                         [](const ::testing::TestParamInfo<Direct> &info) {
                             return "seach" + std::to_string(info.param.procedure) + "_block" +
                                    std::to_string(info.param.block);
                         });

TEST_F(KanaSearchTest, TwoReadingRowsSelectTheirPointByEitherReading)
{
    struct Case {
        const char *reading;
        int meridian, point;
    };
    for (const Case c :
         {Case{"だいえん", 1, 9}, Case{"たいえん", 1, 9}, Case{"ごけい", 6, 3}, Case{"こうけい", 6, 3}}) {
        program().meridian_no = 0;
        program().point_no = 0;
        search(c.reading);
        EXPECT_EQ(program().meridian_no, c.meridian) << c.reading;
        EXPECT_EQ(program().point_no, c.point) << c.reading;
        EXPECT_EQ(text("Text9"), record(c.meridian, c.point)) << c.reading;
    }
}

TEST_F(KanaSearchTest, MapFollowsTheMapStyleShown)
{
    struct Case {
        const char *reading;
        int picType;
        QString map;
    };
    const Case cases[] = {
        {"ちゅうふ", 1, QStringLiteral("\\pic\\肺経KK.bmp")},
        {"ちゅうふ", 2, QStringLiteral("#103")},
        {"じかん", 1, QStringLiteral("\\pic\\999.bmp")},
        {"いんぱく", 2, QStringLiteral("\\pic\\999.bmp")},
    };
    for (const Case &c : cases) {
        program().pic_type = c.picType;
        search(c.reading);
        EXPECT_EQ(source("Picture1"), c.map) << c.reading << " pic_type " << c.picType;
        EXPECT_EQ(program().pic_type, c.picType);
    }
}

TEST_F(KanaSearchTest, AVesselLeftInTheVesselListGivesWayToTheRow)
{
    program().meridian_no = 13;
    f().combo(QStringLiteral("Combo16"))->setText(QStringLiteral("督脈"));
    f().combo(QStringLiteral("Combo16"))->show();
    f().combo(QStringLiteral("Combo1"))->hide();
    search("ちゅうふ");
    EXPECT_EQ(program().meridian_no, 1);
    EXPECT_EQ(f().mapTop(), 0);
    EXPECT_TRUE(shown("Combo1"));
    EXPECT_FALSE(shown("Combo16"));
}

TEST_F(KanaSearchTest, TextsThatMatchNoReadingChangeNoSelection)
{
    // Before any selection: no page request (the start page stays).
    const qsizetype startPages = page().navigations.size();
    search("ちゅうふ ");
    EXPECT_EQ(program().meridian_no, 0);
    EXPECT_EQ(page().navigations.size(), startPages);
    EXPECT_TRUE(shown("Combo1"));
    EXPECT_FALSE(shown("Combo16"));

    search("ちゅうふ");
    const QString lung1 = lastPage();
    struct Case {
        const char *name, *text;
    };
    for (const Case c : {Case{"trailing blank", "ちゅうふ "}, Case{"katakana", "チュウフ"}, Case{"empty", ""}}) {
        const qsizetype before = page().navigations.size();
        search(c.text);
        EXPECT_EQ(program().meridian_no, 1) << c.name;
        EXPECT_EQ(program().point_no, 1) << c.name;
        EXPECT_EQ(text("Text9"), record(1, 1)) << c.name;
        EXPECT_EQ(source("Picture9"), QStringLiteral("\\K\\肺1.bmp")) << c.name;
        EXPECT_FALSE(shown("Shape1")) << c.name; // the search hid it
        // The four tails request the current page again.
        EXPECT_EQ(page().navigations.size(), before + 4) << c.name;
        EXPECT_EQ(lastPage(), lung1) << c.name;
    }
}

TEST_F(KanaSearchTest, ASharedReadingShowsThePicturesAndAClickSelectsOne)
{
    search("ちゅうふ");
    const qsizetype pages = page().navigations.size();
    search("しょうよう");
    EXPECT_DOUBLE_EQ(kana().widthInTwips(), 5040);
    EXPECT_EQ(candidate(1), QStringLiteral("\\K\\大腸1.bmp"));
    EXPECT_EQ(candidate(2), QStringLiteral("\\K\\胃42.bmp"));
    // Nothing selected yet: lung 1 stays, its page requested again, no marker.
    EXPECT_EQ(program().meridian_no, 1);
    EXPECT_EQ(program().point_no, 1);
    EXPECT_FALSE(shown("Shape1"));
    EXPECT_EQ(lastPage(), page().navigations.at(pages - 1).toString());

    const qsizetype beforeClick = page().navigations.size();
    clickCandidate(2);
    expectSelected(search::at(3, 42, -14740, 379, 1540), "stomach 42");
    EXPECT_EQ(page().navigations.size(), beforeClick); // a pick loads no page
    EXPECT_FALSE(kana().isVisible());
    EXPECT_FALSE(kana().isLoaded());
}

TEST_F(KanaSearchTest, ACandidateShowsWhatItSelectsWhateverTheTextSaysByThen)
{
    struct Case {
        const char *name, *shown, *typedAfter;
        int k;
        SelectionRow expected;
        bool vesselList;
    };
    const Case cases[] = {
        {"same text", "しょうしょう", "しょうしょう", 2, search::at(5, 9, -4440, 531, 868), false},
        {"text edited", "しょうしょう", "しょう", 2, search::at(5, 9, -4440, 531, 868), false},
        {"another reading", "しょうしょう", "しょうよう", 3, search::at(14, 24, 0, 345, 217), true},
        {"second reading of the point", "てんよう", "てんゆう", 1, search::at(6, 17, 0, 519, 190), false},
        {"empty text", "げかん", "", 2, search::at(14, 10, -4440, 344, 597), true},
    };
    for (const Case &c : cases) {
        f().Command40_Click();
        plat::forms<Form3>().button(QStringLiteral("Command2"))->click();
        search(c.shown);
        kana().textBox(QStringLiteral("Text1"))->setText(QString::fromUtf8(c.typedAfter));
        clickCandidate(c.k);
        expectSelected(c.expected, c.name);
        EXPECT_EQ(shown("Combo16"), c.vesselList) << c.name;
        EXPECT_EQ(shown("Combo1"), !c.vesselList) << c.name;
        if (c.vesselList)
            EXPECT_EQ(f().combo(QStringLiteral("Combo16"))->text(), data::fullName(c.expected.meridian)) << c.name;
        EXPECT_FALSE(kana().isLoaded()) << c.name;
    }
}

TEST_F(KanaSearchTest, AnEmptyPictureSelectsNothingAndClosesTheWindow)
{
    search("ちゅうふ");
    search("しょうよう");
    clickCandidate(3);
    EXPECT_EQ(program().meridian_no, 1);
    EXPECT_EQ(program().point_no, 1);
    EXPECT_EQ(text("Text9"), record(1, 1));
    EXPECT_FALSE(shown("Shape1"));
    EXPECT_FALSE(kana().isLoaded());
}

TEST_F(KanaSearchTest, CandidatePicturesStayUntilTheWindowCloses)
{
    search("しょうかい");
    EXPECT_DOUBLE_EQ(kana().widthInTwips(), 6570);
    EXPECT_EQ(candidate(3), QStringLiteral("\\K\\腎5.bmp"));
    search("しょうふ");
    EXPECT_DOUBLE_EQ(kana().widthInTwips(), 5040);
    EXPECT_EQ(candidate(1), QStringLiteral("\\K\\心8.bmp"));
    EXPECT_EQ(candidate(3), QStringLiteral("\\K\\腎5.bmp")); // out of sight
    search("せいれい");
    EXPECT_EQ(program().point_no, 2);
    EXPECT_DOUBLE_EQ(kana().widthInTwips(), 5040);
    EXPECT_EQ(candidate(2), QStringLiteral("\\K\\膀胱36.bmp"));
}

TEST_F(KanaSearchTest, AGallbladderCandidatePlacesAllThreeMarkers)
{
    program().pic_type = 1;
    search("りんきゅう");
    clickCandidate(1);
    expectSelected(search::at(11, 15, 0, 470, 63), "gallbladder 15");
    EXPECT_EQ(source("Picture1"), QStringLiteral("\\pic\\胆経KK.bmp"));
    ASSERT_TRUE(shown("Shape3"));
    ASSERT_TRUE(shown("Shape4"));
    EXPECT_EQ(marker("Shape3")->pixelLeft(), 185);
    EXPECT_EQ(marker("Shape3")->pixelTop(), 62);
    EXPECT_EQ(marker("Shape4")->pixelLeft(), 190);
    EXPECT_EQ(marker("Shape4")->pixelTop(), 318);
}

} // namespace
