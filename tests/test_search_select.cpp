/*
 * Drives the kana search window through the same clicks a user makes, then checks what each search
 * or candidate click leaves on the main window. The checks cover the selected meridian and point,
 * the record number, the point and label pictures, the map source and scroll, the three markers,
 * which list is shown and the last page requested. KanaSearchTest opens the search window in SetUp
 * and wraps typing, pressing, clicking candidates and reading markers. EveryDirectRow runs each
 * direct row of the reading tables, by each reading and under both map styles; the TEST_F cases
 * cover listed values, shared readings, texts that match nothing and a missing picture. Program
 * state such as pic_type, meridian_no and point_no is shared with the main window, and some tests
 * set it directly before a search.
 */
#include "data/MeridianTable.h"
#include "data/PointPageTable.h"
#include "search/Form3.h"
#include "search/Form7.h"
#include "search/Registration.h"
#include "test_main_fixture.h"

#include "platform/Paths.h"
#include "support/Pages.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The kana search selecting points on the main window.
namespace {

using search::ReadingRow;

class KanaSearchTest : public MainWindowTest
{
protected:
    // The order matters: the base fixture first, then the search forms are registered and
    // ensureLoaded runs, and only then the two clicks. Each test therefore begins with the search
    // window open and nothing selected.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        registerSearchForms();
        f().ensureLoaded();
        // The road a user takes: "検索", then "経穴検索".
        f().Command40_Click();
        plat::forms<Form3>().button(QStringLiteral("Command2"))->click();
    }

    // Looked up on each call rather than stored, so the helpers follow whatever plat::forms
    // returns after the window is closed and reopened.
    Form7 &kana() { return plat::forms<Form7>(); }
    // The text is set exactly as given, with no trimming, so blanks, katakana and empty text reach
    // the search unchanged.
    void search(const char *text)
    {
        kana().textBox(QStringLiteral("Text1"))->setText(QString::fromUtf8(text));
        kana().button(QStringLiteral("Command1"))->click();
    }
    // k counts from 1 and picks PictureK; a click on a picture with no source is allowed too.
    void clickCandidate(int k)
    {
        QTest::mouseClick(kana().picture(QStringLiteral("Picture%1").arg(k)), Qt::LeftButton);
    }
    // Returns the source path recorded on the picture, not the loaded image, so it can be checked
    // even when the file is missing.
    QString candidate(int k) { return kana().picture(QStringLiteral("Picture%1").arg(k))->pictureSource(); }
    plat::Shape *marker(const char *name) { return f().shape(QString::fromUtf8(name)); }
    // The Number field of the point's record, trimmed, for comparison with Text9.
    QString record(int meridian, int point) { return data::readPoint(meridian, point)[data::Field::Number].trimmed(); }
    // Shown before a search, so the checks that follow prove that the search itself hid or placed
    // each marker.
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

// Every direct row of the five tables, by each of its readings; one case per
// meridian, so the window is set up once for its rows.
struct DirectReading {
    // procedure is the table number, from 1 to kProcedureCount; block is the row's 1-based
    // position in that table. Both only feed the trace message.
    int procedure, block;
    const char *reading;
    // Points into the row of the static reading table, not to a copy.
    const SelectionRow *point;
};

// Walks every table and counts its rows from 1 as block. It keeps only direct rows whose first
// point lies on the meridian, and adds one entry per reading that is set. A kept row that is third
// in table 2 and has both readings gives {2, 3, reading} and {2, 3, otherReading}, both with the
// same point.
std::vector<DirectReading> directReadingsOf(int meridian)
{
    std::vector<DirectReading> readings;
    for (int n = 1; n <= search::kProcedureCount; ++n) {
        int block = 0;
        for (const ReadingRow &row : search::readingTable(n)) {
            // Counted before the filter, so block is the row's position among all rows, not among
            // the kept ones.
            ++block;
            if (!row.isDirect() || row.points[0].meridian != meridian)
                continue;
            for (const char *reading : {row.reading, row.otherReading}) {
                if (reading)
                    readings.push_back({n, block, reading, &row.points[0]});
            }
        }
    }
    return readings;
}

class EveryDirectRow : public KanaSearchTest, public ::testing::WithParamInterface<int>
{
protected:
    // Beyond expectSelected, this also checks the map source for the current pic_type, all three
    // markers, the switch between the two lists and the page request.
    void expectRow(const SelectionRow &point)
    {
        EXPECT_EQ(program().meridian_no, point.meridian);
        EXPECT_EQ(program().point_no, point.point);
        EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), data::fullName(point.meridian));
        EXPECT_EQ(text("Text9"), record(point.meridian, point.point));
        EXPECT_EQ(source("Picture9"), data::pointPicture(point.meridian, point.point));
        EXPECT_EQ(source("Picture6"), data::labelStrip(point.meridian, point.point));
        EXPECT_EQ(source("Picture1"), mapSourceFor(point, program().pic_type, PlaceholderKind::File));
        EXPECT_EQ(f().mapTop(), point.location.scroll_top);
        // The search hid all three markers; the row shows those it places.
        const char *const markers[] = {"Shape1", "Shape3", "Shape4"};
        for (int i = 0; i < 3; ++i) {
            const MarkerCell &cell = point.location.marker[i];
            // A marker must be shown exactly when its cell is Place; for any other state only its
            // hiding is checked.
            EXPECT_EQ(shown(markers[i]), cell.state == MarkerCell::Place) << markers[i];
            if (cell.state == MarkerCell::Place) {
                EXPECT_EQ(marker(markers[i])->pixelLeft(), cell.left) << markers[i];
                EXPECT_EQ(marker(markers[i])->pixelTop(), cell.top) << markers[i];
            }
        }
        // Meridians from 13 up use the vessel list: Combo1 is hidden, and Combo16 is shown with
        // the full name. Below 13 it is the reverse.
        const bool vessel = point.meridian >= 13;
        EXPECT_EQ(shown("Combo1"), !vessel);
        EXPECT_EQ(shown("Combo16"), vessel);
        if (vessel)
            EXPECT_EQ(f().combo(QStringLiteral("Combo16"))->text(), data::fullName(point.meridian));
        const auto page = testsupport::pageFor(point.meridian, point.point);
        // Stops this check when the support table has no page for the point; otherwise the page
        // URL must equal the last request.
        ASSERT_TRUE(page.has_value());
        EXPECT_EQ(lastPage(), data::pageUrl(*page).toString());
        EXPECT_TRUE(kana().isVisible()); // the search window stays
    }
};

TEST_P(EveryDirectRow, SelectsItsPointOnTheMainWindow)
{
    const auto readings = directReadingsOf(GetParam());
    // A meridian with no direct reading would otherwise pass with no checks at all.
    ASSERT_FALSE(readings.empty());
    for (const DirectReading &d : readings) {
        SCOPED_TRACE(testing::Message() << "seach" << d.procedure << " block " << d.block << " " << d.reading);
        // Each reading runs under map style 2 and then 1, because the expected map source depends
        // on pic_type. The search must leave pic_type as it found it.
        for (const int picType : {2, 1}) {
            program().pic_type = picType;
            // Reshown before every search, so each search has to hide the markers again.
            showAllMarkers();
            search(d.reading);
            expectRow(*d.point);
            EXPECT_EQ(program().pic_type, picType);
        }
    }
}

// One instance per meridian from 1 to kMeridianCount inclusive, named like meridian7.
INSTANTIATE_TEST_SUITE_P(Meridians, EveryDirectRow, ::testing::Range(1, data::kMeridianCount + 1),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return "meridian" + std::to_string(info.param);
                         });

// A few rows with every value taken from the lists they were written from.
TEST_F(KanaSearchTest, ListedRowsShowTheirPointMapAndPage)
{
    struct Spot {
        bool shown;
        // left and top are compared only when shown is true, so hidden can carry zeros.
        double left, top;
    };
    constexpr Spot hidden{false, 0, 0};
    struct Case {
        const char *name, *reading;
        int picType, meridian, point;
        // The expected map scroll top, such as 0, -4440 or -8880.
        double top;
        Spot markers[3];
        const char *map, *page;
        const char *tooltip; // of Combo1; nullptr for a vessel
    };
    // clang-format off
    const Case cases[] = {
        {"bladder 1", "せいめい", 2, 7, 1, 0, {{true, 309, 124}, hidden, hidden}, "\\pic\\999.bmp", "00_demo.html", "Bladder Meridian"},
        {"gallbladder 1, enlarged map", "どうしりょう", 2, 11, 1, 0, {{true, 465, 122}, {true, 167, 123}, hidden}, "#1103", "11_01.html", "Gallbadder Meridian"},
        {"gallbladder 1, WHO map", "どうしりょう", 1, 11, 1, 0, {{true, 465, 122}, {true, 167, 123}, hidden}, "\\pic\\胆経KK.bmp", "11_01.html", "Gallbadder Meridian"},
        {"gallbladder 30", "かんちょう", 2, 11, 30, -4440, {{true, 341, 769}, {true, 524, 765}, {true, 183, 768}}, "#1103", "11_30.html", "Gallbadder Meridian"},
        {"gallbladder 31 after 30", "ふうし", 2, 11, 31, -8880, {{true, 384, 968}, hidden, hidden}, "#1103", "11_31.html", "Gallbadder Meridian"},
        {"pericardium 1", "てんち", 2, 9, 1, 0, {{true, 378, 414}, hidden, hidden}, "\\pic\\999.bmp", "00_demo.html", "Pericardium Meridian"},
        {"governor vessel 1", "ちょうきょう", 2, 13, 1, -4440, {{true, 511.5, 811}, hidden, hidden}, "\\pic\\999.bmp", "00_demo.html", nullptr},
        {"governor vessel 36", "ぎんこう", 1, 13, 36, 0, {hidden, hidden, hidden}, "\\pic\\999.bmp", "00_demo.html", nullptr},
        {"conception vessel 1, enlarged map", "えいん", 2, 14, 1, -4440, {{true, 344, 839}, hidden, hidden}, "\\pic\\任脈拡大.bmp", "14_01.html", nullptr},
        {"conception vessel 1, WHO map", "えいん", 1, 14, 1, -4440, {{true, 344, 839}, hidden, hidden}, "\\pic\\任脈KK.bmp", "14_01.html", nullptr},
    };
    // clang-format on
    const char *const markers[] = {"Shape1", "Shape3", "Shape4"};
    // The cases share one window and run in order, so each starts from the state the previous one
    // left. The gallbladder 31 case follows 30 directly, and its scroll moves from -4440 to -8880.
    for (const Case &c : cases) {
        program().pic_type = c.picType;
        showAllMarkers();
        search(c.reading);
        EXPECT_EQ(program().meridian_no, c.meridian) << c.name;
        EXPECT_EQ(program().point_no, c.point) << c.name;
        EXPECT_EQ(text("Text9"), record(c.meridian, c.point)) << c.name;
        EXPECT_EQ(source("Picture1"), QString::fromUtf8(c.map)) << c.name;
        EXPECT_EQ(f().mapTop(), c.top) << c.name;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(shown(markers[i]), c.markers[i].shown) << c.name << " " << markers[i];
            if (c.markers[i].shown) {
                EXPECT_EQ(marker(markers[i])->pixelLeft(), c.markers[i].left) << c.name << " " << markers[i];
                EXPECT_EQ(marker(markers[i])->pixelTop(), c.markers[i].top) << c.name << " " << markers[i];
            }
        }
        // Only the end of the URL is compared: "/html/" followed by the listed page name.
        EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/") + QString::fromUtf8(c.page))) << c.name;
        // Vessel cases set no tooltip, so Combo1's tooltip is checked only for meridians.
        if (c.tooltip)
            EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->toolTip(), QString::fromUtf8(c.tooltip)) << c.name;
    }
    // The last case, conception vessel 1, leaves its point picture and label strip; their sources
    // are checked once after the loop.
    EXPECT_EQ(source("Picture9"), QStringLiteral("\\K\\任1.bmp"));
    EXPECT_EQ(source("Picture6"), QStringLiteral("\\Y\\任脈1.bmp"));
}

// The vessel list takes over from the meridian list and gives it back.
TEST_F(KanaSearchTest, VesselRowsSwitchTheListsAndAMeridianRowSwitchesBack)
{
    // Counts the requests so far, so that exactly one new request can be required.
    const qsizetype before = page().navigations.size();
    search("ちょうきょう");
    EXPECT_EQ(program().meridian_no, 13);
    EXPECT_EQ(text("Text9"), QStringLiteral("13-1"));
    EXPECT_FALSE(shown("Combo1"));
    // Combo1 takes the vessel's name too, although it is hidden.
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("督脈"));
    EXPECT_TRUE(shown("Combo16"));
    EXPECT_EQ(f().combo(QStringLiteral("Combo16"))->text(), QStringLiteral("督脈"));
    // Nothing was selected before, so the row's request is the press's only one.
    ASSERT_EQ(page().navigations.size(), before + 1);
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/00_demo.html")));

    // A second vessel row keeps the vessel list but changes its name, the scroll and the page.
    search("えいん");
    EXPECT_EQ(program().meridian_no, 14);
    EXPECT_EQ(f().mapTop(), -4440);
    EXPECT_EQ(f().combo(QStringLiteral("Combo16"))->text(), QStringLiteral("任脈"));
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/14_01.html")));

    // "任脈" stays in the vessel list; the row's own values still win.
    search("てんち");
    // The meridian row gives back Combo1 with its full name and tooltip, hides Combo16 and scrolls
    // to 0.
    EXPECT_EQ(program().meridian_no, 9);
    EXPECT_EQ(f().mapTop(), 0);
    EXPECT_TRUE(shown("Combo1"));
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("手厥陰心包経"));
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->toolTip(), QStringLiteral("Pericardium Meridian"));
    EXPECT_FALSE(shown("Combo16"));
}

TEST_F(KanaSearchTest, TextsThatMatchNoReadingKeepAVesselSelection)
{
    // Selects governor vessel 1 first, so there is a vessel selection to keep.
    search("ちょうきょう");
    struct Case {
        const char *name, *text;
    };
    // Each of these texts differs from a listed reading only by blanks, script or emptiness.
    // Matching is exact, so none of them selects.
    for (const Case c : {Case{"leading blank", " てんち"}, Case{"katakana", "テンチ"},
                         Case{"trailing blank", "てんち "}, Case{"empty", ""}}) {
        showAllMarkers();
        const qsizetype before = page().navigations.size();
        search(c.text);
        EXPECT_EQ(program().meridian_no, 13) << c.name;
        EXPECT_EQ(program().point_no, 1) << c.name;
        // Even a search that matches nothing hides all three markers.
        for (const char *name : {"Shape1", "Shape3", "Shape4"})
            EXPECT_FALSE(shown(name)) << c.name << " " << name;
        EXPECT_FALSE(shown("Combo1")) << c.name;
        EXPECT_TRUE(shown("Combo16")) << c.name;
        EXPECT_EQ(f().combo(QStringLiteral("Combo16"))->text(), QStringLiteral("督脈")) << c.name;
        EXPECT_EQ(page().navigations.size(), before + 4) << c.name; // the four tails with a page
    }
}

TEST_F(KanaSearchTest, ASharedReadingOfBladderAndKidneyThenADirectOne)
{
    // A direct row selects bladder 1. The shared reading that follows widens the window to 5040
    // twips and shows one picture per point, but leaves bladder 1 selected.
    search("せいめい");
    search("つうこく");
    EXPECT_DOUBLE_EQ(kana().widthInTwips(), 5040);
    EXPECT_EQ(candidate(1), QStringLiteral("\\K\\膀胱66.bmp"));
    EXPECT_EQ(candidate(2), QStringLiteral("\\K\\腎20.bmp"));
    EXPECT_EQ(program().meridian_no, 7);
    EXPECT_EQ(program().point_no, 1);

    // A direct reading of one of those two points selects it with no click. The width and both
    // candidate pictures stay.
    search("はらつうこく");
    EXPECT_EQ(program().meridian_no, 8);
    EXPECT_EQ(program().point_no, 20);
    EXPECT_EQ(f().mapTop(), -2220);
    EXPECT_EQ(marker("Shape1")->pixelLeft(), 224);
    EXPECT_EQ(marker("Shape1")->pixelTop(), 510);
    EXPECT_DOUBLE_EQ(kana().widthInTwips(), 5040);
    EXPECT_EQ(candidate(1), QStringLiteral("\\K\\膀胱66.bmp"));
    EXPECT_EQ(candidate(2), QStringLiteral("\\K\\腎20.bmp"));
}

// A pick shows the chosen point's page, as a direct row does, so that the
// record and the page agree.
TEST_F(KanaSearchTest, APickedCandidateShowsItsOwnPage)
{
    struct Case {
        const char *reading;
        // k is the 1-based candidate picture clicked.
        int k, meridian, point;
        const char *page;
    };
    // clang-format off
    const Case cases[] = {
        {"けんり", 2, 14, 11, "14_11.html"},
        {"きょういん", 1, 11, 11, "11_11.html"},
        {"ようこう", 2, 11, 35, "11_35.html"},
        {"しょうよう", 2, 3, 42, "00_demo.html"},
        {"しょうしょう", 3, 14, 24, "14_24.html"},
    };
    // clang-format on
    for (const Case &c : cases) {
        search("ちゅうふ"); // lung 1 and its own page first
        search(c.reading);
        // A click unloads the search window, so each case ends by reopening it through the same
        // two clicks as SetUp.
        clickCandidate(c.k);
        EXPECT_EQ(program().meridian_no, c.meridian) << c.reading;
        EXPECT_EQ(program().point_no, c.point) << c.reading;
        EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/") + QString::fromUtf8(c.page)))
            << c.reading << " " << lastPage().toStdString();
        EXPECT_FALSE(kana().isLoaded()) << c.reading;
        f().Command40_Click();
        plat::forms<Form3>().button(QStringLiteral("Command2"))->click();
    }
    // Picks conception vessel 11 again on the reopened window, to check its scroll, marker
    // position and vessel list.
    search("けんり");
    clickCandidate(2);
    EXPECT_EQ(f().mapTop(), -4440);
    EXPECT_EQ(marker("Shape1")->pixelLeft(), 344);
    EXPECT_EQ(marker("Shape1")->pixelTop(), 574);
    EXPECT_EQ(f().combo(QStringLiteral("Combo16"))->text(), QStringLiteral("任脈"));
}

// A missing picture is reported and its box stays empty; the row's other
// steps still run.
TEST_F(KanaSearchTest, AMissingPictureIsReportedOnceAndTheRowStillSelects)
{
    search("ちゅうふ");
    ASSERT_FALSE(f().picture(QStringLiteral("Picture9"))->picture().isNull());
    // A program folder with the map and the label strip, without the point pictures.
    QTemporaryDir folder;
    // Only the map and the label strip are copied, so the point picture of bladder 1 is absent
    // from the folder.
    for (const char *name : {"pic/999.bmp", "Y/膀胱経1.bmp"}) {
        const QString target = folder.filePath(QString::fromUtf8(name));
        QDir().mkpath(QFileInfo(target).path());
        ASSERT_TRUE(QFile::copy(testsupport::contentFolder() + QLatin1Char('/') + QString::fromUtf8(name), target));
    }
    // Puts the default program folder back when the scope ends, even when an ASSERT returns early.
    struct Restore {
        ~Restore() { plat::paths::setProgramFolder(QString()); }
    } restore;
    plat::paths::setProgramFolder(folder.path());
    // Cleared so the counts below cover only the searches that follow.
    testsupport::errors().clear();

    search("せいめい");
    // Exactly one report, and it names the missing point picture.
    ASSERT_EQ(testsupport::errors().size(), 1);
    EXPECT_TRUE(testsupport::errors().first().contains(QStringLiteral("膀胱1.bmp")));
    EXPECT_EQ(program().meridian_no, 7);
    EXPECT_EQ(program().point_no, 1);
    EXPECT_EQ(text("Text9"), record(7, 1));
    EXPECT_TRUE(shown("Shape1"));
    EXPECT_EQ(marker("Shape1")->pixelLeft(), 309);
    // Picture9 stays empty, while Picture6 loads because its file was copied.
    EXPECT_TRUE(f().picture(QStringLiteral("Picture9"))->picture().isNull()); // left empty
    EXPECT_EQ(source("Picture6"), QStringLiteral("\\Y\\膀胱経1.bmp"));
    EXPECT_FALSE(f().picture(QStringLiteral("Picture6"))->picture().isNull());
    EXPECT_TRUE(lastPage().endsWith(QStringLiteral("/html/00_demo.html")));

    // A shared reading whose pictures are missing still widens the window.
    testsupport::errors().clear();
    search("つうこく");
    // Both candidate pictures of the shared reading are missing, so two reports.
    EXPECT_EQ(testsupport::errors().size(), 2);
    EXPECT_DOUBLE_EQ(kana().widthInTwips(), 5040);
}

TEST_F(KanaSearchTest, TwoReadingRowsSelectTheirPointByEitherReading)
{
    struct Case {
        const char *reading;
        int meridian, point;
    };
    for (const Case c :
         {Case{"だいえん", 1, 9}, Case{"たいえん", 1, 9}, Case{"ごけい", 6, 3}, Case{"こうけい", 6, 3}}) {
        // Cleared before each search, so a match cannot pass on the previous case's selection.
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
    // For this reading the two map styles give different sources; the other two readings give the
    // same path under the style tried.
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
    // Sets up by hand a vessel left in the vessel list, with no search behind it.
    program().meridian_no = 13;
    f().combo(QStringLiteral("Combo16"))->setText(QStringLiteral("督脈"));
    f().combo(QStringLiteral("Combo16"))->show();
    f().combo(QStringLiteral("Combo1"))->hide();
    search("ちゅうふ");
    // The meridian row wins: meridian 1, scroll 0, Combo1 shown and Combo16 hidden.
    EXPECT_EQ(program().meridian_no, 1);
    EXPECT_EQ(f().mapTop(), 0);
    EXPECT_TRUE(shown("Combo1"));
    EXPECT_FALSE(shown("Combo16"));
}

TEST_F(KanaSearchTest, TextsThatMatchNoReadingChangeNoSelection)
{
    // Before any selection: no page request (the start page stays).
    const qsizetype startPages = page().navigations.size();
    // A trailing blank does not match, so nothing is selected and the lists keep their starting
    // state.
    search("ちゅうふ ");
    EXPECT_EQ(program().meridian_no, 0);
    EXPECT_EQ(page().navigations.size(), startPages);
    EXPECT_TRUE(shown("Combo1"));
    EXPECT_FALSE(shown("Combo16"));

    search("ちゅうふ");
    // Kept so that each failed search below can be checked to request this same page again.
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
        // Picture9 keeps lung 1's picture, so the point's own boxes are untouched.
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
    // The last request equals the one made before this search, so lung 1's page was requested
    // again.
    EXPECT_EQ(lastPage(), page().navigations.at(pages - 1).toString());

    // Clicking the second picture selects stomach 42, then hides and unloads the search window.
    clickCandidate(2);
    expectSelected(search::at(3, 42, -14740, 379, 1540), "stomach 42");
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
    // Each case searches one text and then edits Text1 before the click. The expected point
    // follows the picture clicked, whatever the box says by then.
    const Case cases[] = {
        {"same text", "しょうしょう", "しょうしょう", 2, search::at(5, 9, -4440, 531, 868), false},
        {"text edited", "しょうしょう", "しょう", 2, search::at(5, 9, -4440, 531, 868), false},
        {"another reading", "しょうしょう", "しょうよう", 3, search::at(14, 24, 0, 345, 217), true},
        {"second reading of the point", "てんよう", "てんゆう", 1, search::at(6, 17, 0, 519, 190), false},
        {"empty text", "げかん", "", 2, search::at(14, 10, -4440, 344, 597), true},
    };
    for (const Case &c : cases) {
        // Reopened for each case, because the previous click unloaded the window.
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
    // With two candidates the third picture has no source; clicking it keeps lung 1 but still
    // unloads the window.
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
    // Three candidates give 6570 twips, and the third picture shows kidney 5.
    EXPECT_DOUBLE_EQ(kana().widthInTwips(), 6570);
    EXPECT_EQ(candidate(3), QStringLiteral("\\K\\腎5.bmp"));
    search("しょうふ");
    // Two candidates narrow the window back to 5040 twips. The third picture keeps its old source,
    // now outside the visible width.
    EXPECT_DOUBLE_EQ(kana().widthInTwips(), 5040);
    EXPECT_EQ(candidate(1), QStringLiteral("\\K\\心8.bmp"));
    EXPECT_EQ(candidate(3), QStringLiteral("\\K\\腎5.bmp")); // out of sight
    search("せいれい");
    // A direct reading selects point 2 and leaves the width and the earlier pictures as they were.
    EXPECT_EQ(program().point_no, 2);
    EXPECT_DOUBLE_EQ(kana().widthInTwips(), 5040);
    EXPECT_EQ(candidate(2), QStringLiteral("\\K\\膀胱36.bmp"));
}

TEST_F(KanaSearchTest, AGallbladderCandidatePlacesAllThreeMarkers)
{
    // Map style 1, so the map source checked below is the one for that style.
    program().pic_type = 1;
    search("りんきゅう");
    clickCandidate(1);
    expectSelected(search::at(11, 15, 0, 470, 63), "gallbladder 15");
    EXPECT_EQ(source("Picture1"), QStringLiteral("\\pic\\胆経KK.bmp"));
    // This point places the second and third markers as well, so both must be shown before their
    // positions are read.
    ASSERT_TRUE(shown("Shape3"));
    ASSERT_TRUE(shown("Shape4"));
    EXPECT_EQ(marker("Shape3")->pixelLeft(), 185);
    EXPECT_EQ(marker("Shape3")->pixelTop(), 62);
    EXPECT_EQ(marker("Shape4")->pixelLeft(), 190);
    EXPECT_EQ(marker("Shape4")->pixelTop(), 318);
}

} // namespace
