/*
 * Checks the two settings windows: Form5 for the point-information layout and Form6 for the flow
 * layout. Many of their controls share names, but they differ in bar minimum, starting readout and
 * button placement. The Settings fixture clears the four font keys and records program starts for
 * the whole test, so folder and converter buttons are checked without anything being launched. The
 * tests cover OK storing the bar's value into one auto_interval entry, the bar's keyboard steps,
 * and the layout button that writes the form setting and restarts the main window through Form500.
 * They also cover the font buttons' codes, the Tab order that reaches buttons outside the visible
 * area, and the folders and converters each window starts.
 */
#include "test_windows_fixture.h"
#include "main/Form500.h"
#include "platform/Paths.h"
#include "platform/ProgramStart.h"
#include "windows/SettingsForms.h"

#include <QApplication>
#include <QTest>

// The settings windows: the speed of one automatic mode, the layout choice
// that restarts the main window, the font settings and the converters.

namespace {

class Settings : public WindowsTest
{
protected:
    // Clears the font keys so each test begins without saved font choices, then records starts
    // into the member list until TearDown stops it.
    void SetUp() override
    {
        WindowsTest::SetUp();
        for (const char *key : {"font_size", "font_type", "font_size7", "font_type7"})
            plat::settings::set(QString::fromUtf8(key), QString());
        plat::recordStartsForTesting(&starts);
    }
    // starts is a member, so recording is stopped before the fixture goes away.
    void TearDown() override
    {
        plat::recordStartsForTesting(nullptr);
        WindowsTest::TearDown();
    }
    // Both windows name their bar HScroll1.
    static plat::HScrollBar *bar(plat::Form &w) { return w.control<plat::HScrollBar>(QStringLiteral("HScroll1")); }
    QList<plat::StartRecord> starts;
};

TEST_F(Settings, OkStoresTheBarsValueInItsOwnIntervalOnly)
{
    struct Case {
        const char *form;
        int index, minimum;
        const char *startText;
    };
    // Form5 writes auto_interval[0], opens with an empty readout and has minimum 10; Form6 writes
    // auto_interval[1], opens with 100 and has minimum 100.
    for (const Case c : {Case{"Form5", 0, 10, ""}, Case{"Form6", 1, 100, "100"}}) {
        SCOPED_TRACE(c.form);
        f(); // the main window's load sets both intervals
        // Setting both entries to 300 shows that OK writes only its own index.
        program().auto_interval[0] = program().auto_interval[1] = 300;
        plat::Form &w = open<plat::Form>(c.form);
        EXPECT_EQ(w.textBox(QStringLiteral("Text1"))->text(), QString::fromUtf8(c.startText));
        EXPECT_EQ(bar(w)->minimum(), c.minimum);
        EXPECT_EQ(bar(w)->maximum(), 3000);
        EXPECT_EQ(bar(w)->singleStep(), 1);
        EXPECT_EQ(bar(w)->pageStep(), 100);
        // The bar starts at 100 in both windows, whatever interval is stored.
        EXPECT_EQ(bar(w)->value(), 100);
        w.button(QStringLiteral("Command1"))->click(); // at once: the bar's start value
        EXPECT_EQ(program().auto_interval[c.index], 100);
        EXPECT_EQ(program().auto_interval[1 - c.index], 300);
        EXPECT_FALSE(w.isLoaded());

        open<plat::Form>(c.form);
        // Moving the bar updates the readout, but OK stores the bar's 2500 even after the readout
        // is changed to 7; reopening shows the start text again.
        bar(w)->setValue(2500);
        EXPECT_EQ(w.textBox(QStringLiteral("Text1"))->text(), QStringLiteral("2500"));
        w.textBox(QStringLiteral("Text1"))->setText(QStringLiteral("7")); // the readout is not read
        w.button(QStringLiteral("Command1"))->click();
        EXPECT_EQ(program().auto_interval[c.index], 2500);
        EXPECT_EQ(open<plat::Form>(c.form).textBox(QStringLiteral("Text1"))->text(), QString::fromUtf8(c.startText));
        w.closeForm();
    }
}

TEST_F(Settings, TheBarsKeysStepAsTheWindowKitsScrollBar)
{
    // These are markers, mapped by value to each window's own minimum and minimum plus one, so one
    // table serves bars starting at 10 and at 100.
    constexpr int kMin = -1, kAboveMin = -2; // the window's minimum, and one above it
    struct Case {
        const char *name;
        int from;
        Qt::Key key;
        int to;
    };
    // PageDown and PageUp step by the page step of 100, Left and Up step down, Right and Down step
    // up, Home and End jump to the ends, and a value at an end stays there.
    const Case cases[] = {
        {"Right steps up", 200, Qt::Key_Right, 201},
        {"Left steps down", 200, Qt::Key_Left, 199},
        {"Down steps up", 200, Qt::Key_Down, 201},
        {"Up steps down", 200, Qt::Key_Up, 199},
        {"PageDown pages up", 200, Qt::Key_PageDown, 300},
        {"PageUp pages down", 300, Qt::Key_PageUp, 200},
        {"Left at the minimum stays", kMin, Qt::Key_Left, kMin},
        {"Right at the maximum stays", 3000, Qt::Key_Right, 3000},
        {"Right from the minimum", kMin, Qt::Key_Right, kAboveMin},
        {"Left down to the minimum", kAboveMin, Qt::Key_Left, kMin},
        {"Home", 200, Qt::Key_Home, kMin},
        {"End", 200, Qt::Key_End, 3000},
    };
    for (const auto &[form, minimum] : {std::pair{"Form5", 10}, std::pair{"Form6", 100}}) {
        const auto value = [minimum](int v) { return v == kMin ? minimum : v == kAboveMin ? minimum + 1 : v; };
        plat::Form &w = open<plat::Form>(form);
        plat::HScrollBar *b = bar(w);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(form) + ": " + c.name);
            b->setValue(value(c.from));
            QTest::keyClick(b, c.key);
            EXPECT_EQ(b->value(), value(c.to));
            EXPECT_EQ(w.textBox(QStringLiteral("Text1"))->text(), QString::number(value(c.to))); // the Change ran
        }
        w.closeForm();
    }
}

TEST_F(Settings, LayoutButtonSavesRestartsTheMainWindowAndClosesItself)
{
    // The main window is put in point-information state with point 3 and an interval of 50, so the
    // restart can be checked for what it keeps and what it resets.
    choose("手太陰肺経");
    f().Command20_Click();
    program().point_no = 3;
    program().auto_interval[0] = 50;
    plat::settings::set(QStringLiteral("form"), QStringLiteral("2")); // written even when it holds the value
    Form5 &w = open<Form5>("Form5");
    Form6 &other = open<Form6>("Form6");
    w.button(QStringLiteral("Command5"))->click(); // "主治フォーム"
    // Command5 writes form 2, unloads the main window and Form5 and shows the Form500 opening
    // window, while Form6 stays.
    EXPECT_EQ(plat::settings::get(QStringLiteral("form")), QStringLiteral("2"));
    EXPECT_FALSE(f().isLoaded());
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(other.isVisible()) << "the other settings window stays";
    Form500 &opening = plat::forms<Form500>();
    ASSERT_TRUE(opening.isVisible());
    EXPECT_EQ(opening.CT, 1);
    // Firing Timer1 kFrames times runs the opening through until the main window is back.
    for (int n = 0; n < Form500::kFrames; ++n)
        opening.timer(QStringLiteral("Timer1"))->fire();
    ASSERT_TRUE(f().isVisible());
    EXPECT_EQ(f().ps, 1);
    // After the restart the interval is back at 300 and meridian_no is 1, while point_no keeps its
    // 3.
    EXPECT_EQ(program().auto_interval[0], 300);
    EXPECT_EQ(program().meridian_no, 1);
    EXPECT_EQ(program().point_no, 3);
    EXPECT_TRUE(page().navigations.isEmpty()) << "no preparation and no start page the second time";

    // Form6's layout button writes form 1 and closes Form6.
    other.button(QStringLiteral("Command4"))->click(); // "通常フォーム"
    EXPECT_EQ(plat::settings::get(QStringLiteral("form")), QStringLiteral("1"));
    EXPECT_FALSE(other.isLoaded());
}

TEST_F(Settings, FontButtonsWriteSizeCodesAndFontCodesInBothWindows)
{
    // Control, key, value as the settings table gives them.
    struct Row {
        const char *control, *key, *value;
    };
    const Row rows[] = {
        {"Command6", "font_size", "0"},   {"Command7", "font_size", "1"},   {"Command8", "font_size", "2"},
        {"Command9", "font_size", "3"},   {"Command14", "font_size", "4"},  {"Command10", "font_type", "1"},
        {"Command11", "font_type", "2"},  {"Command12", "font_type", "3"},  {"Command13", "font_type", "4"},
        {"Command18", "font_size7", "0"}, {"Command17", "font_size7", "1"}, {"Command16", "font_size7", "2"},
        {"Command22", "font_type7", "1"}, {"Command21", "font_type7", "2"}, {"Command20", "font_type7", "3"},
        {"Command19", "font_type7", "4"},
    };
    for (const char *form : {"Form5", "Form6"}) {
        plat::Form &w = open<plat::Form>(form);
        for (const Row &row : rows) {
            // Each key is first set to x, so the check proves that the button wrote its code.
            plat::settings::set(QString::fromUtf8(row.key), QStringLiteral("x"));
            w.button(QString::fromUtf8(row.control))->click();
            EXPECT_EQ(plat::settings::get(QString::fromUtf8(row.key)), QString::fromUtf8(row.value))
                << form << " " << row.control;
        }
        EXPECT_TRUE(w.isVisible()) << form;
        // Beyond the visible area, so only the Tab key reaches them.
        const QRect client(QPoint(0, 0), w.size());
        // Command14 lies wholly outside the client rectangle, while Command24 lies inside it.
        EXPECT_FALSE(client.intersects(w.button(QStringLiteral("Command14"))->geometry())) << form;
        EXPECT_TRUE(client.contains(w.button(QStringLiteral("Command24"))->geometry())) << form;
        // None of the font buttons starts a program or opens a folder.
        EXPECT_TRUE(starts.isEmpty());
    }
}

TEST_F(Settings, TabReachesTheHiddenButtonsAndSpacePressesThem)
{
    // Each window's whole Tab cycle from the bar, back to the bar.
    struct Case {
        const char *form;
        QStringList order;
    };
    // Each list is the focus sequence from the bar; it ends on HScroll1 again, which shows the
    // cycle closes.
    const Case cases[] = {
        {"Form5", {"Command1", "Text1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
                   "Command8", "Command9", "Command10", "Command11", "Command12", "Command13", "Command14",
                   "Command16", "Command17", "Command18", "Command19", "Command20", "Command21", "Command22",
                   "Command24", "Command15", "HScroll1"}},
        {"Form6", {"Text1", "Command1", "Command2", "Command3", "Command4", "Command5", "Command13", "Command12",
                   "Command11", "Command10", "Command9", "Command8", "Command7", "Command6", "Command14",
                   "Command19", "Command20", "Command16", "Command22", "Command21", "Command18", "Command17",
                   "Command15", "Command23", "Command24", "Command25", "HScroll1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form);
        plat::Form &w = open<plat::Form>(c.form);
        QApplication::setActiveWindow(&w);
        // Activating the window gives the bar focus; the wait lets the event loop deliver that.
        ASSERT_TRUE(testsupport::waitFor([&] { return QApplication::focusWidget() == bar(w); }));
        for (const QString &name : c.order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            // A focused widget without a name is reported by its parent's name, so a composite
            // control matches its entry in the list.
            const QString at = focus->objectName().isEmpty() ? focus->parentWidget()->objectName() : focus->objectName();
            ASSERT_EQ(at, name);
        }
        w.closeForm();
    }
    // Tab-reached "22p" of the point-information window: pressed by Space.
    Form5 &w = open<Form5>("Form5");
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(testsupport::waitFor([&] { return QApplication::focusWidget() == bar(w); }));
    // Command14 is the fifteenth entry of Form5's order, so fifteen Tabs from the bar reach it.
    for (int n = 0; n < 15; ++n)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.button(QStringLiteral("Command14")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // "22p"
    // Space pressed the button as a click would: font_size becomes 4 and the window stays open.
    EXPECT_EQ(plat::settings::get(QStringLiteral("font_size")), QStringLiteral("4"));
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Settings, FoldersAndConvertersStartByArgumentListsAndTheWindowStays)
{
    // Folder targets go through drivePath, while program targets are compared as literal paths.
    const QString converters = plat::paths::drivePath(QStringLiteral("c:\\torvela_demo\\新旧字体\\"));
    const QString pictures = plat::paths::drivePath(QStringLiteral("c:\\torvela_demo\\pic_hozon\\"));
    const QString jessop = QStringLiteral("c:\\torvela_demo\\新旧字体\\Jessop.exe");
    const QString hollis = QStringLiteral("c:\\torvela_demo\\新旧字体\\Hollis.exe");
    struct Case {
        const char *form, *control, *kind;
        QString target;
    };
    // Form6 has two buttons for each converter.
    const Case cases[] = {
        {"Form5", "Command24", "folder", converters}, {"Form5", "Command15", "folder", pictures},
        {"Form5", "Command2", "program", jessop},     {"Form5", "Command3", "program", hollis},
        {"Form6", "Command24", "folder", converters}, {"Form6", "Command25", "folder", pictures},
        {"Form6", "Command23", "program", jessop},    {"Form6", "Command2", "program", jessop},
        {"Form6", "Command15", "program", hollis},    {"Form6", "Command3", "program", hollis},
    };
    for (const Case &c : cases) {
        starts.clear();
        plat::Form &w = open<plat::Form>(c.form);
        w.button(QString::fromUtf8(c.control))->click();
        ASSERT_EQ(starts.size(), 1) << c.form << c.control;
        EXPECT_EQ(starts[0].kind, QString::fromUtf8(c.kind)) << c.form << c.control;
        EXPECT_EQ(starts[0].target, c.target) << c.form << c.control;
        // Each start has an empty argument list, and the window stays open.
        EXPECT_TRUE(starts[0].arguments.isEmpty());
        EXPECT_TRUE(w.isVisible());
    }

    // Not recorded: a converter that is not there is reported, and the window stays.
    plat::recordStartsForTesting(nullptr);
    plat::Form &w = open<plat::Form>("Form5");
    w.button(QStringLiteral("Command2"))->click();
    // The one reported error names the missing file.
    EXPECT_EQ(testsupport::errors().size(), 1);
    EXPECT_TRUE(testsupport::errors().value(0).contains(QStringLiteral("Jessop.exe")));
    EXPECT_TRUE(w.isVisible());
}

} // namespace
