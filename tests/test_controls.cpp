/*
 * Checks the plat controls against the window kit's behaviour: list box Change and Click, label
 * and picture box clicks, timers, twips placement, BGR colours, face substitution, text box focus
 * and Tab, error boxes, and the quoting of typed text. The ListBox fixture fills a two-item combo
 * box before it connects counters to the changed and clicked signals, so every count starts at
 * zero; the other tests build their own widgets. Mouse and focus events are delivered with
 * sendEvent and take effect before the call returns. The keyboard tests first show a window and
 * wait for it to be active, because focus settles only in an active window.
 */
#include "TestSupport.h"
#include "data/Form301Dialogs.h"
#include "data/ProgramTitle.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <vector>

// The controls as the window kit has them: list boxes with separate Change
// and Click, timers that never fire at interval 0, twips and BGR colours.
namespace {

// Tallies of the fixture combo's signals; gtest builds a new fixture for each test, so they start
// at zero every time.
struct Counts {
    int change = 0;
    int click = 0;
    QStringList textsSeen; // the text at each Change
};

class ListBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The items go in before the signals are connected. Filling raises neither signal and
        // chooses no item, so each test starts with listIndex -1.
        combo_.addItems({QStringLiteral("手太陰肺経"), QStringLiteral("足少陽胆経")});
        // The handler reads text() inside the signal, so textsSeen records the text as it stands
        // when Change fires, not the text before it.
        QObject::connect(&combo_, &plat::ComboBox::changed, [this] {
            ++counts_.change;
            counts_.textsSeen << combo_.text();
        });
        QObject::connect(&combo_, &plat::ComboBox::clicked, [this] { ++counts_.click; });
    }
    plat::ComboBox combo_;
    Counts counts_;
};

// Filling a list, by addItems or by one addItem per item, must leave the written text alone and
// choose nothing. The third case shows a design-time text surviving the fill.
TEST(ListBoxFill, FillingAListChoosesNoItemAndKeepsItsText)
{
    struct Case {
        const char *name;
        const char *textBefore;
        bool oneByOne; // addItem per item, else addItems
    };
    const Case cases[] = {
        {"all at once into an empty text", "", false},
        {"one by one into an empty text", "", true},
        {"a text written before the items stays", "経絡名", true},
    };
    const QStringList items{QStringLiteral("缺盆"), QStringLiteral("肩ぐう"), QStringLiteral("上かん")};
    for (const Case &c : cases) {
        // Names the case in any failure from this pass of the loop.
        SCOPED_TRACE(c.name);
        plat::ComboBox combo;
        int clicks = 0, changes = 0;
        QObject::connect(&combo, &plat::ComboBox::clicked, [&] { ++clicks; });
        QObject::connect(&combo, &plat::ComboBox::changed, [&] { ++changes; });
        // Written straight into the line edit after the counters are connected. The zero-event
        // check below covers this write too, so only the combo's own setText is expected to raise
        // Change.
        combo.lineEdit()->setText(QString::fromUtf8(c.textBefore));
        if (c.oneByOne) {
            for (const QString &item : items)
                combo.addItem(item);
        } else {
            combo.addItems(items);
        }
        EXPECT_EQ(combo.count(), 3);
        EXPECT_EQ(combo.text(), QString::fromUtf8(c.textBefore));
        EXPECT_EQ(combo.listIndex(), -1);
        // Neither the fill nor the direct write to the line edit may fire Click or Change.
        EXPECT_EQ(clicks + changes, 0);
        // The first item is a choice like any other.
        combo.pickItem(0);
        EXPECT_EQ(combo.text(), QStringLiteral("缺盆"));
        EXPECT_EQ(clicks, 1);
        // More items into a list with a choice keep that choice.
        combo.addItem(QStringLiteral("水分"));
        // The choice stays on item 0 even though addItem appends after it.
        EXPECT_EQ(combo.listIndex(), 0);
        EXPECT_EQ(combo.text(), QStringLiteral("缺盆"));
    }
}

// Writing by code a text that matches item 1 chooses that item and fires Change each time, even
// for a second write of the same text; Click is never raised.
TEST_F(ListBox, CodeWritingTheTextIsAChangeEvenWhenUnchanged)
{
    combo_.setText(QStringLiteral("足少陽胆経"));
    EXPECT_EQ(counts_.change, 1); // synchronously, before setText returns
    combo_.setText(QStringLiteral("足少陽胆経"));
    EXPECT_EQ(counts_.change, 2);
    EXPECT_EQ(counts_.click, 0);
    // QStringList(2, s) is two copies of s, one for each Change.
    EXPECT_EQ(counts_.textsSeen, QStringList(2, QStringLiteral("足少陽胆経")));
    EXPECT_EQ(combo_.listIndex(), 1);
}

// After item 1 was matched, a text that matches no item drops the choice back to -1 and keeps the
// written text.
TEST_F(ListBox, TextThatIsNoItemLeavesNoItemChosen)
{
    combo_.setText(QStringLiteral("足少陽胆経"));
    combo_.setText(QStringLiteral("経絡名"));
    EXPECT_EQ(combo_.text(), QStringLiteral("経絡名"));
    EXPECT_EQ(combo_.listIndex(), -1);
    EXPECT_EQ(counts_.click, 0);
}

// pickItem is how code chooses an item: it fires one Click, no Change, and shows the item's text.
TEST_F(ListBox, PickingAnItemIsAClick)
{
    combo_.pickItem(0);
    EXPECT_EQ(counts_.click, 1);
    EXPECT_EQ(counts_.change, 0);
    EXPECT_EQ(combo_.text(), QStringLiteral("手太陰肺経"));
    EXPECT_EQ(combo_.listIndex(), 0);
}

// A user's choice from the open drop-down: the view's current row is set to 1 and Return commits
// it. That must count as a Click, not a Change.
TEST_F(ListBox, UserPickFromTheListIsAClick)
{
    combo_.show();
    combo_.showPopup();
    QAbstractItemView *list = combo_.view();
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(counts_.click, 1);
    EXPECT_EQ(counts_.change, 0);
    EXPECT_EQ(combo_.text(), QStringLiteral("足少陽胆経"));
}

// keyClicks sends one key per character, so "abc" gives three Changes, and the last one sees the
// whole text.
TEST_F(ListBox, TypingIsAChangePerKeystroke)
{
    combo_.show();
    QTest::keyClicks(combo_.lineEdit(), QStringLiteral("abc"));
    EXPECT_EQ(counts_.change, 3);
    EXPECT_EQ(counts_.click, 0);
    EXPECT_EQ(counts_.textsSeen.last(), QStringLiteral("abc"));
}

// A label's and a picture box's Click comes on the release over the control,
// as a button's: a press dragged off before the release clicks nothing.
struct MouseStep {
    // Press, release, double click or move; a move carries no button of its own.
    QEvent::Type type;
    QPoint at;
    // Defaults to the left button; only the right-button case sets it.
    Qt::MouseButton button = Qt::LeftButton;
};

struct ClickCase {
    const char *name;
    std::vector<MouseStep> steps;
    int clicks;
};

// Points are local to the target. Both controls are 40 by 20 pixels, so (5,5) and (6,6) lie inside
// and (80,5) lies outside. The double-click case follows the real sequence press, release, double
// click, release, and must count as one click.
const ClickCase kClickCases[] = {
    {"press and release", {{QEvent::MouseButtonPress, {5, 5}}, {QEvent::MouseButtonRelease, {6, 6}}}, 1},
    {"dragged off", {{QEvent::MouseButtonPress, {5, 5}}, {QEvent::MouseButtonRelease, {80, 5}}}, 0},
    {"dragged off and back",
     {{QEvent::MouseButtonPress, {5, 5}}, {QEvent::MouseMove, {80, 5}}, {QEvent::MouseButtonRelease, {5, 5}}},
     1},
    {"a press alone", {{QEvent::MouseButtonPress, {5, 5}}}, 0},
    {"right button",
     {{QEvent::MouseButtonPress, {5, 5}, Qt::RightButton}, {QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton}},
     0},
    {"double click is one click",
     {{QEvent::MouseButtonPress, {5, 5}},
      {QEvent::MouseButtonRelease, {5, 5}},
      {QEvent::MouseButtonDblClick, {5, 5}},
      {QEvent::MouseButtonRelease, {5, 5}}},
     1},
};

// Delivers each step synchronously. Global positions come from mapToGlobal, so the event's two
// positions agree.
void sendMouse(QWidget *target, const std::vector<MouseStep> &steps)
{
    for (const MouseStep &step : steps) {
        // Whether the button is held after this step: a press or a double click holds it, a move
        // is sent as a drag with it held, and a release leaves no button held.
        const bool down = step.type == QEvent::MouseButtonPress || step.type == QEvent::MouseButtonDblClick ||
                          step.type == QEvent::MouseMove;
        // A move reports NoButton as the acting button but lists the held button in buttons(),
        // which is how a drag looks to Qt.
        QMouseEvent event(step.type, QPointF(step.at), target->mapToGlobal(QPointF(step.at)),
                          step.type == QEvent::MouseMove ? Qt::NoButton : step.button,
                          down ? Qt::MouseButtons(step.button) : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
}

// Each case builds a fresh window, so no press state carries over from the case before. The label
// and the box get the same steps in their own coordinates, so the box's 50-pixel offset does not
// matter.
TEST(Clicks, LabelsAndPictureBoxesClickOnTheReleaseOverThem)
{
    for (const ClickCase &c : kClickCases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(200, 100);
        auto *label = new plat::Label(&window);
        auto *box = new plat::PictureBox(&window);
        label->setGeometry(0, 0, 40, 20);
        box->setGeometry(0, 50, 40, 20);
        window.show();
        int labelClicks = 0, boxClicks = 0;
        QObject::connect(label, &plat::Label::clicked, [&] { ++labelClicks; });
        QObject::connect(box, &plat::PictureBox::clicked, [&] { ++boxClicks; });
        sendMouse(label, c.steps);
        sendMouse(box, c.steps);
        EXPECT_EQ(labelClicks, c.clicks) << "label";
        EXPECT_EQ(boxClicks, c.clicks) << "picture box";
    }
}

struct TimerCase {
    const char *name;
    int interval;
    bool enabled;
    bool fires;
};

// Parameterised fixture; each case's name becomes the test name.
class TimerTicks : public ::testing::TestWithParam<TimerCase>
{};

// Two ticks are needed to show that a timer repeats. A case expected to fire gets up to 3000 ms
// and the others only 200 ms, so the quiet cases end quickly. Interval and Enabled must also read
// back as set.
TEST_P(TimerTicks, FiresOnlyWithAnIntervalWhileEnabled)
{
    plat::Timer timer;
    int ticks = 0;
    QObject::connect(&timer, &plat::Timer::timeout, [&] { ++ticks; });
    timer.setInterval(GetParam().interval);
    timer.setEnabled(GetParam().enabled);
    // The wait's result is not used here; the tick count decides the outcome.
    testsupport::waitFor([&] { return ticks >= 2; }, GetParam().fires ? 3000 : 200);
    EXPECT_EQ(ticks >= 2, GetParam().fires);
    EXPECT_EQ(timer.interval(), GetParam().interval);
    EXPECT_EQ(timer.isEnabled(), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(, TimerTicks,
                         ::testing::Values(TimerCase{"IntervalZeroEnabled", 0, true, false},
                                           TimerCase{"RunningTimer", 10, true, true},
                                           TimerCase{"Disabled", 10, false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// Interval 0 stops a running timer without clearing Enabled. Writing a nonzero interval afterwards
// restarts it with no new setEnabled call.
TEST(Timer, IntervalZeroStopsARunningTimerAndANewIntervalStartsIt)
{
    plat::Timer timer;
    int ticks = 0;
    QObject::connect(&timer, &plat::Timer::timeout, [&] { ++ticks; });
    timer.setInterval(10);
    timer.setEnabled(true);
    ASSERT_TRUE(testsupport::waitFor([&] { return ticks > 0; }, 1000));
    timer.setInterval(0);
    const int stoppedAt = ticks;
    // A predicate that never holds just runs the event loop for 100 ms, long enough for a 10 ms
    // timer to tick several times if it were still running.
    testsupport::waitFor([] { return false; }, 100);
    EXPECT_EQ(ticks, stoppedAt);
    EXPECT_TRUE(timer.isEnabled());
    timer.setInterval(10);
    EXPECT_TRUE(testsupport::waitFor([&] { return ticks > stoppedAt; }, 1000));
}

// Places are kept in twips exactly, fractions and negatives included. The geometry is the pixel
// rounding at 15 twips per pixel: 10140/15 = 676, 27000/15 = 1800, -4440/15 = -296, and 1507.5/15
// = 100.5 rounds to 101.
TEST(Placement, TwipsStayModelValues)
{
    plat::PictureBox box;
    box.setPlace(1507.5, -4440, 10140, 27000);
    EXPECT_EQ(box.left(), 1507.5);
    EXPECT_EQ(box.top(), -4440);
    EXPECT_EQ(box.geometry(), QRect(101, -296, 676, 1800));
    // A move of 7.5 twips works on the stored twips, not on the rounded pixels, so top comes out
    // exact.
    box.setTop(box.top() + 7.5);
    EXPECT_EQ(box.top(), -4432.5);
    // The reverse conversion: 676 pixels times 15 is 10140 twips.
    EXPECT_EQ(plat::pixelsToTwips(676), 10140);
}

// Colour numbers hold red in the low byte and blue in the high byte: 0x00C0FF is red 0xFF, green
// 0xC0 and blue 0, which gives (255,192,0).
TEST(Placement, ColoursAreBlueGreenRedNumbers)
{
    EXPECT_EQ(plat::bgr(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(plat::bgr(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(plat::bgr(0x00C0FF), QColor(255, 192, 0));
    plat::Label label;
    // The label shows the converted colour in its palette but reports back the BGR number it was
    // given.
    label.setForeColor(0x0000FF);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(label.foreColor(), 0x0000FF);
}

// Japanese design faces map to substitutes, with proportional and fixed-pitch faces kept apart. A
// face with no entry, such as Arial, passes through unchanged.
TEST(Fonts, WindowsJapaneseFacesAreSubstituted)
{
    EXPECT_EQ(plat::substituteFontFamily(QStringLiteral("ＭＳ Ｐゴシック")), QStringLiteral("Noto Sans CJK JP"));
    EXPECT_EQ(plat::substituteFontFamily(QStringLiteral("ＭＳ ゴシック")), QStringLiteral("Noto Sans Mono CJK JP"));
    EXPECT_EQ(plat::substituteFontFamily(QStringLiteral("ＭＳ 明朝")), QStringLiteral("Noto Serif CJK JP"));
    EXPECT_EQ(plat::substituteFontFamily(QStringLiteral("MS UI Gothic")), QStringLiteral("Noto Sans CJK JP"));
    EXPECT_EQ(plat::substituteFontFamily(QStringLiteral("Arial")), QStringLiteral("Arial"));
    // designFont applies the substitution and keeps the fractional point size and the bold flag.
    const QFont font = plat::designFont(QStringLiteral("ＭＳ Ｐ明朝"), 10.5, true);
    EXPECT_EQ(font.family(), QStringLiteral("Noto Serif CJK JP"));
    EXPECT_EQ(font.pointSizeF(), 10.5);
    EXPECT_TRUE(font.bold());
}

} // namespace

namespace {

// Typing a prefix of an item must not complete it: after "l" and "u" the text is exactly what was
// typed, with one Change per key.
TEST_F(ListBox, TypingIsNotCompletedFromTheList)
{
    combo_.addItem(QStringLiteral("Lung Meridian"));
    combo_.show();
    // The window is made active and the line edit focused, and the wait confirms both, so the keys
    // arrive as a user's typing would.
    QApplication::setActiveWindow(&combo_);
    combo_.lineEdit()->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&combo_));
    QTest::keyClicks(combo_.lineEdit(), QStringLiteral("lu"));
    EXPECT_EQ(combo_.text(), QStringLiteral("lu"));
    EXPECT_EQ(counts_.textsSeen, (QStringList{QStringLiteral("l"), QStringLiteral("lu")}));
}

} // namespace

namespace {

// Typing an item's full name and pressing Enter keeps the text as typed and raises no Click,
// unlike choosing the item from the list.
TEST_F(ListBox, EnterAfterTypingAnItemIsNoClick)
{
    combo_.addItem(QStringLiteral("Lung Meridian"));
    combo_.show();
    QApplication::setActiveWindow(&combo_);
    combo_.lineEdit()->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&combo_));
    QTest::keyClicks(combo_.lineEdit(), QStringLiteral("Lung Meridian"));
    QTest::keyClick(combo_.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(counts_.click, 0);
    EXPECT_EQ(combo_.text(), QStringLiteral("Lung Meridian"));
}

} // namespace

// Leaving the box (another control takes the focus, or its window closes)
// after typing an item's name is no Click either: a closing window would
// otherwise run its list handler.
TEST(ListBoxFocus, LeavingAfterTypingAnItemIsNoClick)
{
    QWidget window;
    auto *combo = new plat::ComboBox(&window);
    auto *other = new plat::TextBox(false, &window);
    other->move(0, 40);
    combo->addItems({QStringLiteral("手太陰肺経"), QStringLiteral("Lung Meridian"), QStringLiteral("Gall Bladder")});
    // Starts with no item chosen, so any choice afterwards could only come from the typing.
    combo->setCurrentIndex(-1);
    int clicks = 0;
    QObject::connect(combo, &plat::ComboBox::clicked, [&] { ++clicks; });
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    combo->lineEdit()->setFocus();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("Lung Meridian"));
    // The text box holds its editor as a child QLineEdit; giving that line edit the focus takes it
    // from the combo.
    other->findChild<QLineEdit *>()->setFocus();
    EXPECT_EQ(clicks, 0);
    combo->lineEdit()->setFocus();
    // Selecting all makes the next typing replace the earlier name instead of adding to it.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("Gall Bladder"));
    // Hiding the window takes the focus from the combo box, the second way of leaving it.
    window.hide();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(combo->text(), QStringLiteral("Gall Bladder"));
}

// A field padded with blanks keeps those blanks in text() and has its caret at 0, so a box
// narrower than its text shows the start.
TEST(TextBox, PaddedFieldShowsItsStart)
{
    plat::TextBox box(false);
    box.resize(40, 20);
    box.setText(QStringLiteral("中府") + QString(16, QLatin1Char(' ')));
    EXPECT_EQ(box.text(), QStringLiteral("中府") + QString(16, QLatin1Char(' ')));
    EXPECT_EQ(box.findChild<QLineEdit *>()->cursorPosition(), 0);
}

// A box reached by Tab (or by the focus moving on from a control that hides)
// keeps its caret at the start and selects nothing, as in the window kit: a
// padded field would otherwise show only its selected blanks.
TEST(TextBox, FocusByTabKeepsTheStartInView)
{
    plat::TextBox box(false);
    box.resize(40, 20);
    box.setText(QStringLiteral("デモ版") + QString(60, QLatin1Char(' ')));
    auto *line = box.findChild<QLineEdit *>();
    // Each of these reasons would make a plain QLineEdit select all its text. A FocusOut after
    // each lets the next FocusIn start fresh.
    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::ShortcutFocusReason}) {
        QFocusEvent focusIn(QEvent::FocusIn, reason);
        QCoreApplication::sendEvent(line, &focusIn);
        EXPECT_FALSE(line->hasSelectedText()) << reason;
        EXPECT_EQ(line->cursorPosition(), 0) << reason;
        QFocusEvent focusOut(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(line, &focusOut);
    }
}

// Tab in a multi-line box moves on to the next control, as in the window
// kit, so the keyboard reaches every box of a window in turn.
TEST(TextBox, TabInAMultiLineBoxMovesToTheNextControl)
{
    // The multi-line box (true) wraps a QPlainTextEdit. Tab must insert nothing, leaving the text
    // as written, and must move the focus to the next box's line edit.
    QWidget window;
    auto *box = new plat::TextBox(true, &window);
    auto *next = new plat::TextBox(false, &window);
    box->setText(QStringLiteral("部位"));
    window.show();
    // Activation comes first because hasFocus is true only inside the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget *editor = box->findChild<QPlainTextEdit *>();
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(box->text(), QStringLiteral("部位"));
    EXPECT_TRUE(next->findChild<QLineEdit *>()->hasFocus());
}

// Reports a message as the program does, in a real box, and gives the box.
QMessageBox *reportedInABox(const QString &message)
{
    // An empty sink makes reportError show a real message box. The test sink is put back at once,
    // so later reports go to testsupport::errors() again.
    plat::setErrorSink({});
    plat::reportError(message);
    plat::setErrorSink([](const QString &m) { testsupport::errors().append(m); });
    // The box is found as the visible top-level message box, so a box closed earlier is skipped;
    // the result is nullptr when none is shown.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<QMessageBox *>(top); found && found->isVisible())
            return found;
    }
    return nullptr;
}

// Every program's boxes carry its own title: the main program's is the one
// its editor's boxes carry.
TEST(ErrorMessage, BoxesCarryTheProgramsTitle)
{
    EXPECT_EQ(QString::fromUtf8(data::kProgramTitle), QStringLiteral("Torvela電子版デモ版"));
    // The editor's caption and the program title are the same string, so the editor's boxes carry
    // the main program's title.
    EXPECT_STREQ(editor::kMessageCaption, data::kProgramTitle);
    // The title is set anew before each report and then read back from the box's window title.
    for (const char *title : {data::kProgramTitle, "caldrix", "brenmoor"}) {
        plat::setProgramTitle(QString::fromUtf8(title));
        QMessageBox *box = reportedInABox(QStringLiteral("画像ファイルが見つかりません: \\K\\肺1.bmp"));
        ASSERT_NE(box, nullptr) << title;
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8(title));
        // Closing the box and running the deferred deletions posted so far keeps boxes from piling
        // up across the loop.
        box->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // An empty title falls back to the application name.
    plat::setProgramTitle(QString());
    EXPECT_EQ(plat::programTitle(), QCoreApplication::applicationName());
}

// A message belongs to the window in use: it is kept above that window, so
// that it is never left hidden behind the window that caused it.
TEST(ErrorMessage, StaysAboveTheWindowInUse)
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QMessageBox *box = reportedInABox(QStringLiteral("c:\\torvela_demo\\手太陰肺経.rnd を読み込めません"));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->windowHandle(), nullptr);
    // The box's window is transient for the active window, which keeps the box above that window.
    EXPECT_EQ(box->windowHandle()->transientParent(), window.windowHandle());
    box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ErrorMessage, QuotesTypingByItsFirstFortyCharacters)
{
    // Thirty-nine characters plus one, exactly forty.
    const QString forty = QString(39, QChar(u'あ')) + QStringLiteral("x");
    const QString face = QString::fromUtf8("\U0001F600"); // one character, two UTF-16 units
    struct Case {
        const char *name;
        QString typed, quoted;
    };
    // The cut counts characters, not UTF-16 units. With 39 letters followed by two two-unit faces
    // (41 characters), the result is the 39 letters, one face and the ellipsis. Forty faces are
    // eighty units but only forty characters, so they stay whole.
    const Case cases[] = {
        {"empty", QString(), QString()},
        {"short", QStringLiteral("経絡名"), QStringLiteral("経絡名")},
        {"forty characters stay whole", forty, forty},
        {"forty-one are cut", forty + QStringLiteral("y"), forty + QStringLiteral("…")},
        {"100,000 are cut", QString(100000, QChar(u'あ')), QString(40, QChar(u'あ')) + QStringLiteral("…")},
        {"a character of two units is not split", QString(39, QChar(u'a')) + face + face,
         QString(39, QChar(u'a')) + face + QStringLiteral("…")},
        {"forty characters of two units stay whole", face.repeated(40), face.repeated(40)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(plat::quotedTyping(c.typed), c.quoted) << c.name;
}

// A narrow list box (the point lists) shows the start of a name written by
// code or chosen first, and its drop-down is wide enough for whole names.
TEST(ListBoxWidth, NamesReadFromTheStartAndWholeInTheList)
{
    QWidget window;
    auto *combo = new plat::ComboBox(&window);
    combo->resize(60, 24);
    const QStringList names = {QStringLiteral("瞳子りょう瞳子りょう"), QStringLiteral("聴会")};
    combo->addItems(names);
    // The caret must sit at 0 after the fill, after a text is written by code and after an item is
    // picked, so the narrow box shows each name from its start.
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0) << "filled";
    combo->setText(QStringLiteral("あたまりんきゅう"));
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0) << "text written by code";
    combo->pickItem(0);
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0) << "item picked";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    // The drop-down's viewport must be at least as wide as the widest item needs, even though the
    // box itself is only 60 pixels wide.
    EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0));
    combo->hidePopup();
}
