/*
 * Tests the clock windows and the time pad. The TimePad tests drive windows::TimePad directly:
 * they write five field texts, step or rewrite one field, then compare all five texts. The fixture
 * tests open the chooser Form8, the clocks Form20 and Form10, the pad Form22 and the book window
 * Form23 through the main window fixture. They check which windows open and close together, and
 * what each opening or closing changes in the main window, its timers and the recorded program
 * starts.
 */
#include "test_windows_fixture.h"
#include "platform/ProgramStart.h"
#include "windows/Form10.h"
#include "windows/Form20.h"
#include "windows/Form22.h"
#include "windows/Form23.h"
#include "windows/Form8.h"
#include "windows/Links.h"
#include "windows/TimePad.h"
#include "windows/WindowPictures.h"
#include "windows/WindowSupport.h"

#include <QTest>

// The clock chooser, the two fixed clocks, the time pad and the book window.

namespace {

using windows::TimePad;
using Clocks = WindowsTest;

// start and end hold the five field texts in Field order; a nonzero step moves field up or down,
// and a zero step writes typed into it instead.
struct PadCase {
    const char *name;
    const char *start[5]; // year, month, day, hour, minute
    TimePad::Field field;
    // A step of +1 plays the "▼" button and -1 plays "▲".
    int step;          // -1 "▲", +1 "▼", 0: write `typed` instead
    const char *typed;
    const char *end[5];
};

TEST(TimePad, CarriesAndBorrowsRippleThroughTheFields)
{
    // Carries and borrows run minute to hour to day to month to year: 23:59 on 31 December plus a
    // minute gives 0:00 on 1 January of the next year. The day rolls over only when the day itself
    // is stepped: 31 March gives 1 April and 30 February gives 1 March, while 1 March back gives
    // 31 February. A month step keeps the day, so 31 January gives 31 February.
    const PadCase cases[] = {
        {"last minute of the year", {"2026", "12", "31", "23", "59"}, TimePad::Minute, 1, "", {"2027", "1", "1", "0", "0"}},
        {"first minute of the year back", {"2026", "1", "1", "0", "0"}, TimePad::Minute, -1, "", {"2025", "12", "31", "23", "59"}},
        {"1 March back: 31 February", {"2026", "3", "1", "10", "0"}, TimePad::Day, -1, "", {"2026", "2", "31", "10", "0"}},
        {"30 February on: 1 March", {"2026", "2", "30", "10", "0"}, TimePad::Day, 1, "", {"2026", "3", "1", "10", "0"}},
        {"31 March on: 1 April", {"2026", "3", "31", "10", "0"}, TimePad::Day, 1, "", {"2026", "4", "1", "10", "0"}},
        {"30 April on: 1 May", {"2026", "4", "30", "10", "0"}, TimePad::Day, 1, "", {"2026", "5", "1", "10", "0"}},
        {"31 January, next month keeps the day", {"2026", "1", "31", "10", "0"}, TimePad::Month, 1, "", {"2026", "2", "31", "10", "0"}},
        {"month 12 on", {"2026", "12", "5", "10", "0"}, TimePad::Month, 1, "", {"2027", "1", "5", "10", "0"}},
        {"month 1 back", {"2026", "1", "5", "10", "0"}, TimePad::Month, -1, "", {"2025", "12", "5", "10", "0"}},
        {"month typed 24: year kept", {"2026", "5", "5", "10", "0"}, TimePad::Month, 0, "24", {"2026", "12", "5", "10", "0"}},
        {"the year has no bounds", {"1", "5", "5", "10", "0"}, TimePad::Year, -1, "", {"0", "5", "5", "10", "0"}},
        {"below year 0", {"0", "5", "5", "10", "0"}, TimePad::Year, -1, "", {"-1", "5", "5", "10", "0"}},
        {"an emptied month", {"2026", "5", "5", "10", "0"}, TimePad::Month, 0, "", {"2026", "1", "5", "10", "0"}},
        {"an emptied minute", {"2026", "5", "5", "10", "7"}, TimePad::Minute, 0, "", {"2026", "5", "5", "10", "0"}},
        {"text that is no number is empty", {"2026", "5", "5", "10", "0"}, TimePad::Hour, 0, "abc", {"2026", "5", "5", "0", "0"}},
        {"a minute beyond 32 bits is empty", {"2026", "5", "5", "10", "7"}, TimePad::Minute, 0, "99999999999", {"2026", "5", "5", "10", "0"}},
        {"a year beyond 16 bits is empty", {"2026", "5", "5", "10", "0"}, TimePad::Year, 0, "40000", {"0", "5", "5", "10", "0"}},
        {"halves go to the even neighbour", {"2026", "5", "5", "10", "0"}, TimePad::Minute, 0, "62.5", {"2026", "5", "5", "11", "2"}},
        {"a large minute carries once", {"2026", "5", "5", "10", "0"}, TimePad::Minute, 0, "130", {"2026", "5", "5", "11", "10"}},
    };
    // Further rules shown by the cases: a typed month of 24 becomes 12 with the year kept; an
    // emptied month reads 1 but an emptied minute reads 0; text that is not a number, or a value
    // too large for the field's integer, reads 0. 62.5 minutes rounds to the even 62, then carries
    // to 11:02. 130 minutes carries one hour only, giving 11:10. The year has no lower bound and
    // goes below 0.
    for (const PadCase &c : cases) {
        SCOPED_TRACE(c.name);
        TimePad pad;
        // Each case starts from a new pad, with the start texts written one field at a time before
        // the change under test.
        for (int f = 0; f < TimePad::kFields; ++f)
            pad.write(TimePad::Field(f), QString::fromUtf8(c.start[f]));
        if (c.step)
            pad.step(c.field, c.step);
        else
            pad.write(c.field, QString::fromUtf8(c.typed));
        for (int f = 0; f < TimePad::kFields; ++f)
            EXPECT_EQ(pad.text(TimePad::Field(f)), QString::fromUtf8(c.end[f])) << f;
    }
}

TEST(TimePad, LoadsTwoDigitFieldsAndWritesNoLeadingZeros)
{
    TimePad pad;
    // load() writes two-digit month, day, hour and minute, so 9:05 on 3 March reads "03", "03",
    // "09" and "05".
    pad.load(QDateTime(QDate(2025, 3, 3), QTime(9, 5)));
    const char *loaded[] = {"2025", "03", "03", "09", "05"};
    for (int f = 0; f < TimePad::kFields; ++f)
        EXPECT_EQ(pad.text(TimePad::Field(f)), QString::fromUtf8(loaded[f]));
    // Stepping rewrites a field without its leading zero: "03" plus one becomes "4".
    pad.step(TimePad::Day, 1);
    pad.step(TimePad::Month, 1);
    EXPECT_EQ(pad.text(TimePad::Day), QStringLiteral("4"));
    EXPECT_EQ(pad.text(TimePad::Month), QStringLiteral("4"));
}

// The timers start at 300 so any change is visible. The close box leaves them at 300, while the
// pad's own "閉じる" sets Timer1 to 1000 and Timer2 to 0.
TEST_F(Clocks, PadOpensOnTheClockAndOnlyItsOwnCloseSetsTheMainTimers)
{
    f().timer(QStringLiteral("Timer1"))->setInterval(300);
    f().timer(QStringLiteral("Timer2"))->setInterval(300);
    Form22 &pad = open<Form22>("Form22");
    EXPECT_EQ(pad.windowTitle(), QStringLiteral("タイムパッド"));
    // The pad opens on the current date, with the year in Text2 and a two-digit month in Text4.
    EXPECT_EQ(pad.textBox(QStringLiteral("Text2"))->text(), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(pad.textBox(QStringLiteral("Text4"))->text().size(), 2);
    pad.textBox(QStringLiteral("Text4"))->setText(QStringLiteral("12"));
    // Month 12 stepped on gives 1 and carries into the year, which becomes the current year plus
    // one.
    pad.button(QStringLiteral("Command18"))->click(); // month "▼"
    EXPECT_EQ(pad.textBox(QStringLiteral("Text4"))->text(), QStringLiteral("1"));
    EXPECT_EQ(pad.textBox(QStringLiteral("Text2"))->text(), QString::number(QDate::currentDate().year() + 1));
    // The pad rewrites an emptied field at once, so Text7 reads "0" straight after.
    pad.textBox(QStringLiteral("Text7"))->setText(QString()); // typed away: "0" at once
    EXPECT_EQ(pad.textBox(QStringLiteral("Text7"))->text(), QStringLiteral("0"));

    pad.close(); // the close box
    EXPECT_FALSE(pad.isLoaded());
    EXPECT_EQ(f().timer(QStringLiteral("Timer1"))->interval(), 300);
    // pad still refers to the same registered object, so its isLoaded() reflects the reopened
    // window after this close.
    open<Form22>("Form22").button(QStringLiteral("Command1"))->click(); // "閉じる"
    EXPECT_FALSE(pad.isLoaded());
    EXPECT_EQ(f().timer(QStringLiteral("Timer1"))->interval(), 1000);
    EXPECT_EQ(f().timer(QStringLiteral("Timer2"))->interval(), 0);
}

TEST_F(Clocks, MiddayMidnightClockMovesTheMainWindowOnceALoad)
{
    // The main window is first given a meridian, the "督脈" vessel list, a scrolled map and point 3,
    // and its record text, map source and navigation count are saved, so the checks below can show
    // that opening the clock left them alone.
    choose("手太陰肺経");
    f().Command27_Click(); // the vessels shown: "督脈"
    f().setMapTop(-2220);
    program().point_no = 3;
    const QString record = text("Text9");
    const QString map = source("Picture1");
    const int pages = page().navigations.size();
    testsupport::errors().clear();

    // Form8's Command2 opens Form20 and unloads the chooser itself.
    open<plat::Form>("Form8").button(QStringLiteral("Command2"))->click(); // "子午流注図"
    plat::Form *chooser = plat::FormRegistry::instance().find(QStringLiteral("Form8"));
    EXPECT_FALSE(chooser->isLoaded());
    Form20 &clock = *static_cast<Form20 *>(plat::FormRegistry::instance().find(QStringLiteral("Form20")));
    EXPECT_TRUE(clock.isVisible());
    EXPECT_EQ(clock.windowTitle(), QStringLiteral("子午流注時計"));
    EXPECT_EQ(windows::formPicture(clock), QString::fromUtf8(windows::pictures::kDial.name));
    EXPECT_EQ(clock.picture(QStringLiteral("Picture1"))->pictureSource(), QString::fromUtf8(windows::pictures::kCourse.name));
    EXPECT_FALSE(clock.picture(QStringLiteral("Picture1"))->picture().isNull());

    // Loading the clock drives the main window to the gallbladder meridian: list text, tooltip,
    // Picture6 and the four panel pictures change, the map scrolls back to top 0 and meridian_no
    // becomes 11.
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->text(), QStringLiteral("足少陽胆経"));
    EXPECT_EQ(f().combo(QStringLiteral("Combo1"))->toolTip(), QStringLiteral("Gallbadder Meridian"));
    EXPECT_EQ(source("Picture6"), QStringLiteral("\\Y\\胆経1.bmp"));
    const char *panels[] = {"胆経脈１", "胆経別", "胆十五", "胆経筋１"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(source(qPrintable(QStringLiteral("Picture%1").arg(i + 2))), QStringLiteral("\\koten\\%1.bmp").arg(QString::fromUtf8(panels[i])));
    EXPECT_EQ(f().mapTop(), 0);
    EXPECT_EQ(program().meridian_no, 11);
    // No record, map picture or page; the vessel list stays.
    EXPECT_EQ(text("Text9"), record);
    EXPECT_EQ(source("Picture1"), map);
    EXPECT_EQ(page().navigations.size(), pages);
    EXPECT_EQ(program().point_no, 3);
    EXPECT_TRUE(shown("Combo16"));
    EXPECT_EQ(f().combo(QStringLiteral("Combo16"))->text(), QStringLiteral("督脈"));
    EXPECT_TRUE(testsupport::errors().isEmpty());

    // meridian_no is set to 3 so a second drive would show as 11; opening an already loaded clock
    // must leave it at 3.
    program().meridian_no = 3; // open again while open: no drive
    open<plat::Form>("Form8").button(QStringLiteral("Command2"))->click();
    EXPECT_EQ(program().meridian_no, 3);

    Form22 &pad = open<Form22>("Form22");
    // Closing the clock with Command1 also unloads the pad opened from the fixture.
    clock.Command1_Click();
    EXPECT_FALSE(clock.isLoaded());
    EXPECT_FALSE(pad.isLoaded());
    // With Form20 unloaded, the next opening is a fresh load and drives the main window again.
    open<plat::Form>("Form8").button(QStringLiteral("Command2"))->click(); // loaded again: driven again
    EXPECT_EQ(program().meridian_no, 11);
}

TEST_F(Clocks, OrganClockOpensThePadAndTheBookAndClosesAlone)
{
    // Form8's Command1 opens the organ clock Form10.
    open<plat::Form>("Form8").button(QStringLiteral("Command1"))->click(); // "蔵気法時図"
    Form10 &clock = *static_cast<Form10 *>(plat::FormRegistry::instance().find(QStringLiteral("Form10")));
    EXPECT_TRUE(clock.isVisible());
    EXPECT_EQ(clock.windowTitle(), QStringLiteral("蔵気法時時計"));
    EXPECT_EQ(windows::formPicture(clock), QString::fromUtf8(windows::pictures::kOrganClock.name));
    EXPECT_EQ(clock.label(QStringLiteral("Label5"))->caption(), QStringLiteral("製品版では、時計として動作します"));
    // The clock's Command2 and Command3 open the pad and the book window; both must be in the
    // registry and visible.
    clock.button(QStringLiteral("Command2"))->click();
    clock.button(QStringLiteral("Command3"))->click();
    plat::Form *pad = plat::FormRegistry::instance().find(QStringLiteral("Form22"));
    Form23 *book = static_cast<Form23 *>(plat::FormRegistry::instance().find(QStringLiteral("Form23")));
    ASSERT_TRUE(pad && book);
    EXPECT_TRUE(pad->isVisible());
    EXPECT_TRUE(book->isVisible());
    // Clicking Label10 closes only the organ clock; the pad and the book stay open.
    clock.label(QStringLiteral("Label10"))->clicked(); // "閉じる"
    EXPECT_FALSE(clock.isLoaded());
    EXPECT_TRUE(pad->isVisible());
    EXPECT_TRUE(book->isVisible());
}

TEST_F(Clocks, BookWindowOpensItsPageAndClosesOnItsPicture)
{
    QList<plat::StartRecord> starts;
    // Program starts are recorded into the local list instead of being run.
    plat::recordStartsForTesting(&starts);
    Form20 &clock = open<Form20>("Form20");
    clock.button(QStringLiteral("Command2"))->click();
    Form23 &book = *static_cast<Form23 *>(plat::FormRegistry::instance().find(QStringLiteral("Form23")));
    EXPECT_EQ(book.windowTitle(), QString::fromUtf8(windows::links::kTexts.bookTitle));
    EXPECT_EQ(windows::formPicture(book), QString::fromUtf8(windows::pictures::kBookAdvert.name));
    // The purchase button records exactly one "web" start with the book address, and the window
    // stays open.
    book.button(QStringLiteral("Command1"))->click(); // "アマゾンで購入する"
    // Recording is switched off before the checks, so no later start is written into the local
    // list once it is gone.
    plat::recordStartsForTesting(nullptr);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0].kind, QStringLiteral("web"));
    EXPECT_EQ(starts[0].target, QString::fromUtf8(windows::links::kTexts.bookAddress));
    EXPECT_TRUE(book.isVisible());
    // Opening the book again only brings the same window forward.
    clock.button(QStringLiteral("Command2"))->click(); // the same window forward
    EXPECT_TRUE(book.isVisible());
    // A click on the picture closes it on the release over the window.
    QWidget *picture = book.childAt(100, 100);
    ASSERT_NE(picture, nullptr);
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(100, 100));
    // A release at x = -30 is off the window, so the window stays open.
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(-30, 100)); // dragged off the window
    EXPECT_TRUE(book.isVisible());
    // The press alone closes nothing; only a release over the window closes and unloads it.
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(book.isVisible()) << "nothing on the press";
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_FALSE(book.isLoaded());
}

} // namespace
