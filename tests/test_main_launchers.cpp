#include "platform/Paths.h"
#include "platform/ProgramStart.h"
#include "test_main_fixture.h"
#include "search/Registration.h"
#include "test_standins.h"
#include "windows/Registration.h"

#include <QTemporaryDir>

// The left-column and point-information buttons that open windows, start
// the companion programs or show the map doubled.
class Launchers : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        StandInForm::registerAll({"Form1300", "Form13", "Form11", "Form301", "Form5", "Form6", "Form200", "Form8",
                                  "Form14", "Form3", "Form2"});
        StandInForm::loads().clear();
    }
    plat::Form *window(const char *name) { return plat::FormRegistry::instance().find(QString::fromUtf8(name)); }
    bool open(const char *name) { return window(name) && window(name)->isLoaded() && window(name)->isVisible(); }
    void press(const char *button) { f().button(QString::fromUtf8(button))->click(); }
};

TEST_F(Launchers, EachButtonOpensItsWindowOnceAndBringsItForward)
{
    struct Row {
        const char *button;
        QStringList windows; // in the order they load
    };
    // Command35 loads two windows, Form11 then Form301; the list is compared in that exact order,
    // and its first entry is the one hidden and brought back.
    const Row rows[] = {
        {"Command14", {"Form1300"}}, {"Command32", {"Form13"}}, {"Command35", {"Form11", "Form301"}},
        {"Command43", {"Form6"}},    {"Command45", {"Form8"}},  {"Command25", {"Form14"}},
        {"Command40", {"Form3"}},    {"Command46", {"Form2"}},
    };
    f().Command20_Click(); // shows the point-information buttons; the flow layout follows
    f().Command11_Click();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.button);
        // Cleared for each row so the comparison sees only this button's loads; it is not cleared
        // before the second press, so an unchanged list shows there was no reload.
        StandInForm::loads().clear();
        press(row.button);
        EXPECT_EQ(StandInForm::loads(), row.windows);
        for (const QString &name : row.windows)
            EXPECT_TRUE(open(name.toUtf8().constData())) << name.toStdString();
        window(row.windows.first().toUtf8().constData())->hide(); // behind the main window
        press(row.button);
        EXPECT_EQ(StandInForm::loads(), row.windows); // no second load
        EXPECT_TRUE(window(row.windows.first().toUtf8().constData())->isVisible());
    }
    EXPECT_TRUE(testsupport::errors().isEmpty());
}

TEST_F(Launchers, SettingsFollowTheKindOfMapShown)
{
    struct Row {
        const char *name;
        std::function<void(Form1 &)> before;
        const char *expected;
    };
    // Only the flow view gives Form6: the point-information layout, both map styles and even
    // returning with Command21 give Form5, while Command11 brings Form6 back.
    const Row rows[] = {
        {"flow map at start", [](Form1 &) {}, "Form6"},
        {"point-information layout", [](Form1 &f) { f.Command20_Click(); }, "Form5"},
        {"enlarged map in the flow layout", [](Form1 &f) { f.Command19_Click(); }, "Form5"},
        {"WHO map in the flow layout", [](Form1 &f) { f.Command18_Click(); }, "Form5"},
        {"back from the point information", [](Form1 &f) { f.Command20_Click(); f.Command21_Click(); }, "Form5"},
        {"flow view again", [](Form1 &f) { f.Command20_Click(); f.Command11_Click(); }, "Form6"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::resetForms();
        StandInForm::loads().clear();
        choose("手太陰肺経");
        row.before(f());
        press("Command43");
        EXPECT_EQ(StandInForm::loads(), QStringList{row.expected});
    }
}

TEST_F(Launchers, CompanionProgramsStartByBareNameWithoutArguments)
{
    QList<plat::StartRecord> starts;
    // While the pointer is set, starts go into this local list; it is reset to null before the
    // checks so that no later start writes into the list after this case ends.
    plat::recordStartsForTesting(&starts);
    for (const char *button : {"Command13", "Command47", "Command33"})
        press(button);
    plat::recordStartsForTesting(nullptr);
    ASSERT_EQ(starts.size(), 3);
    const char *expected[] = {"fennick.exe", "brenmoor.EXE", "caldrix.EXE"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(starts[i].kind, QStringLiteral("program"));
        EXPECT_EQ(starts[i].target, QString::fromUtf8(expected[i]));
        EXPECT_TRUE(starts[i].arguments.isEmpty());
    }
    EXPECT_TRUE(StandInForm::loads().isEmpty());
}

TEST_F(Launchers, MissingCompanionGivesOneMessageNamingIt)
{
    // Nothing to find beside the program or on the path.
    choose("足少陽胆経");
    const int top = int(f().mapTop());
    testsupport::errors().clear();
    QTemporaryDir empty;
    const QByteArray path = qgetenv("PATH");
    // Both the program folder and PATH point at the empty temporary folder only for the press, and
    // they are restored before the assertions so a failed ASSERT cannot leave them changed.
    plat::paths::setProgramFolder(empty.path());
    qputenv("PATH", empty.path().toUtf8());
    press("Command47");
    qputenv("PATH", path);
    plat::paths::setProgramFolder(QString());
    ASSERT_EQ(testsupport::errors().size(), 1);
    EXPECT_TRUE(testsupport::errors().first().contains(QStringLiteral("brenmoor.EXE")));
    // The failed start leaves the chosen meridian, the map position and the main window as they
    // were.
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("足少陽胆経"));
    EXPECT_EQ(int(f().mapTop()), top);
    EXPECT_TRUE(f().isLoaded());
}

TEST_F(Launchers, ZoomPaintsTheMapDoubledAndPlacesIt)
{
    struct Row {
        const char *name;
        std::function<void(Form1 &)> layout;
        double mapTop;
        double zoomTop;
        QSize map;
    };
    const Row rows[] = {
        {"gallbladder point map", [](Form1 &f) { f.Command20_Click(); }, -4440, -11544, {676, 1800}},
        {"gallbladder flow map", [](Form1 &) {}, -6800, -25160, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::resetForms();
        StandInForm::loads().clear();
        choose("足少陽胆経");
        row.layout(f());
        f().setMapTop(row.mapTop);
        press("Command44");

        plat::PictureBox *work = f().picture(QStringLiteral("Picture200"));
        const QImage map = f().picture(QStringLiteral("Picture1"))->picture();
        ASSERT_FALSE(map.isNull());
        if (row.map.isValid())
            EXPECT_EQ(map.size(), row.map);
        EXPECT_TRUE(work->isHidden());
        EXPECT_EQ(work->picture(), map);
        ASSERT_TRUE(open("Form200"));
        plat::PictureBox *zoomed = window("Form200")->picture(QStringLiteral("Picture2"));
        EXPECT_EQ(zoomed->left(), -3300);
        EXPECT_EQ(zoomed->top(), row.zoomTop);
        // Doubled: the map's last pixel covers the drawing's pixels 2x+1,
        // 2y+1, and nothing is drawn below it; the box keeps its size.
        const QImage &drawing = zoomed->drawing();
        EXPECT_EQ(drawing.size(), QSize(1350, 3800));
        // For the 676 by 1800 map, x is 600 and y is 1799, so drawing pixel (1201, 3599) must
        // carry map pixel (600, 1799); the clamps keep the point inside smaller maps.
        const int x = std::min(600, map.width() - 1), y = std::min(map.height(), 1900) - 1;
        EXPECT_EQ(QColor(drawing.pixel(2 * x + 1, 2 * y + 1)).rgb(), map.pixelColor(x, y).rgb());
        EXPECT_EQ(QColor(drawing.pixel(0, 0)).rgb(), map.pixelColor(0, 0).rgb());
        // With 1800 rows the map fills drawing rows 0 to 3599 of 3800, so row 3600 must be
        // transparent.
        if (2 * map.height() < drawing.height())
            EXPECT_EQ(qAlpha(drawing.pixel(5, 2 * map.height())), 0);
        // The box keeps 1350 by 3800 pixels, which is 20250 by 57000 at 15 twips per pixel.
        EXPECT_EQ(zoomed->widthTwips(), 20250);
        EXPECT_EQ(zoomed->heightTwips(), 57000);
    }

    // Again while open: painted over and placed again, not loaded again.
    plat::PictureBox *zoomed = window("Form200")->picture(QStringLiteral("Picture2"));
    // Moved away so that the next press shows the box is placed again rather than left where it
    // was.
    zoomed->moveTo(0, 0);
    f().Command2_Click();
    f().loadPicture(QStringLiteral("Picture1"), QStringLiteral("#104"));
    press("Command44");
    // The log was last cleared for the second row, so a single Form200 entry means the open window
    // was painted over, not loaded again.
    EXPECT_EQ(StandInForm::loads(), QStringList{"Form200"});
    EXPECT_EQ(zoomed->left(), -3300);
    EXPECT_EQ(zoomed->top(), -25160);
    const QImage map = f().picture(QStringLiteral("Picture1"))->picture();
    EXPECT_EQ(map.size(), QSize(676, 1200));
    EXPECT_EQ(QColor(zoomed->drawing().pixel(2 * 674 + 1, 2 * 1199 + 1)).rgb(), map.pixelColor(674, 1199).rgb());
}

TEST_F(Launchers, OpenTheProgramsOwnWindows)
{
    registerWindowForms();
    registerSearchForms();
    f().showForm();
    choose("足少陽胆経");
    f().Command20_Click();
    // Same layout and map top as the first zoom row, so the real Form200 must end with the same
    // drawing size and the same placement, -11544 and -3300.
    f().setMapTop(-4440);
    const std::pair<const char *, const char *> rows[] = {
        {"Command32", "Form13"}, {"Command43", "Form5"},  {"Command44", "Form200"}, {"Command45", "Form8"},
        {"Command25", "Form14"}, {"Command40", "Form3"},  {"Command46", "Form2"},   {"Command35", "Form301"},
    };
    for (auto [button, name] : rows) {
        SCOPED_TRACE(button);
        press(button);
        EXPECT_TRUE(open(name));
    }
    plat::PictureBox *zoomed = window("Form200")->picture(QStringLiteral("Picture2"));
    EXPECT_EQ(zoomed->drawing().size(), QSize(1350, 3800));
    EXPECT_EQ(zoomed->top(), -11544);
    EXPECT_EQ(zoomed->left(), -3300);
    EXPECT_TRUE(testsupport::errors().isEmpty()) << testsupport::errors().join(QLatin1Char('\n')).toStdString();
    StandInForm::registerAll({"Form13", "Form11", "Form301", "Form5", "Form6", "Form200", "Form8", "Form14", "Form3",
                              "Form2"}); // back for the cases that follow
}
