/*
 * Tests the lifecycle of plat::Form through a small TestForm whose design table holds a text box,
 * a button, a combo, a timer and a web view. Each test starts and ends with
 * testsupport::resetForms(). It reaches the single instance through plat::forms<TestForm>() or the
 * FormRegistry. It then checks when initialize(), onLoad() and connectEvents() run, and what a
 * close discards and what it keeps. A second form, StackForm, checks the stacking order that
 * loading gives to labels, boxes and images.
 */
#include "TestSupport.h"
#include "data/PrepareWebView.h"
#include "platform/FormRegistry.h"
#include "support/FakeWebView.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

// The window lifecycle: created once by naming, loaded (hidden) by the first
// use of a control, closed to its design while its variables stay.
namespace {

// clang-format off
const plat::Design kDesign[] = {
    {.kind = plat::Kind::Text, .name = "Text1", .left = 1500, .top = 300, .width = 1200, .height = 450, .caption = "設計"},
    {.kind = plat::Kind::Button, .name = "Command1", .left = 0, .top = 900, .width = 1500, .height = 450, .caption = "閉じる"},
    {.kind = plat::Kind::Combo, .name = "Combo1", .left = 0, .top = 1500, .width = 2400, .height = 300, .caption = "経絡名", .items = "手太陰肺経|足少陽胆経"},
    {.kind = plat::Kind::Timer, .name = "Timer1", .interval = 20, .enabled = false},
    {.kind = plat::Kind::Web, .name = "WebBrowser1", .left = 0, .top = 2000, .width = 4000, .height = 1500},
};
// clang-format on

class TestForm : public plat::Form
{
    Q_OBJECT
public:
    // Must match the name that exists() and byName() look up, since the registry finds the form by
    // this string.
    static constexpr const char *kName = "TestForm";
    // Design size in twips; FirstControlUseLoadsHidden expects 4800×3600 to give 320×240 pixels,
    // which is 15 twips per pixel.
    TestForm() : plat::Form(QString::fromUtf8(kName)) { setFormSize(4800, 3600); }

    // Window variables: they outlive a close.
    int initialized = 0;
    // Counts onLoad runs; each reload after a close adds one, so one close and one reuse give 2.
    int loads = 0;
    // Raised only by Timer1's timeout, wired in connectEvents.
    int ticks = 0;
    int kept = 0;
    // Records the order of initialize and onLoad steps, so a test can show a load nested inside
    // initialize.
    QStringList trace;
    // These flags only matter if set before creation finishes, so the tests set them inside a
    // registered factory.
    bool touchInInitialize = false;
    bool touchInLoad = false;

protected:
    // Controls are rebuilt from this static table at every load, which is why a close restores
    // captions and the disabled timer.
    plat::DesignTable design() const override { return kDesign; }
    // Runs once per creation: after a close and a reload, initialized is still 1.
    void initialize() override
    {
        ++initialized;
        trace << QStringLiteral("init");
        // Using a control here loads the form while initialize is still running, so the trace
        // becomes init, load, init done.
        if (touchInInitialize)
            textBox(QStringLiteral("Text1"))->setText(QStringLiteral("from init"));
        trace << QStringLiteral("init done");
    }
    void onLoad() override
    {
        ++loads;
        trace << QStringLiteral("load");
        // The control lookup inside onLoad must not start a second load; the matching test expects
        // loads to stay 1.
        if (touchInLoad)
            textBox(QStringLiteral("Text1"))->setText(QStringLiteral("from load"));
    }
    // The button and the combo both close the form from inside their own signal, which the
    // ClosingFromItsOwn tests exercise.
    void connectEvents() override
    {
        connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, [this] { closeForm(); });
        connect(combo(QStringLiteral("Combo1")), &plat::ComboBox::clicked, this, [this] { closeForm(); });
        connect(timer(QStringLiteral("Timer1")), &plat::Timer::timeout, this, [this] { ++ticks; });
    }
};

// Options for the next creation, since initialize() runs inside it.
struct Options {
    bool touchInInitialize = false;
};

// Resetting both before and after means each test begins with no TestForm registered, which
// NamingCreatesOnceAndDoesNotLoad checks first.
class Forms : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::resetForms(); }
    void TearDown() override { testsupport::resetForms(); }
    // Creates the form on first call and returns the same instance afterwards, without loading it.
    static TestForm &form() { return plat::forms<TestForm>(); }
    static bool exists() { return plat::FormRegistry::instance().exists(QStringLiteral("TestForm")); }
};

TEST_F(Forms, NamingCreatesOnceAndDoesNotLoad)
{
    EXPECT_FALSE(exists());
    TestForm &first = form();
    TestForm &second = form();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.initialized, 1);
    EXPECT_EQ(first.loads, 0);
    EXPECT_FALSE(first.isLoaded());
    EXPECT_EQ(first.objectName(), QStringLiteral("TestForm"));
}

TEST_F(Forms, FirstControlUseLoadsHidden)
{
    plat::TextBox *text = form().textBox(QStringLiteral("Text1"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(form().isLoaded());
    EXPECT_FALSE(form().isVisible());
    EXPECT_EQ(form().loads, 1);
    EXPECT_EQ(text->text(), QStringLiteral("設計"));
    EXPECT_EQ(text->objectName(), QStringLiteral("Text1"));
    // Twips as designed, pixels on screen.
    EXPECT_EQ(text->left(), 1500);
    // 1500/15 = 100, 300/15 = 20, 1200/15 = 80 and 450/15 = 30 pixels, while left() still reports
    // twips.
    EXPECT_EQ(text->geometry(), QRect(100, 20, 80, 30));
    EXPECT_EQ(form().size(), QSize(320, 240));
    // A second lookup on a loaded form must not reload it.
    form().textBox(QStringLiteral("Text1"));
    EXPECT_EQ(form().loads, 1);
}

TEST_F(Forms, CloseFreesControlsAndKeepsVariables)
{
    form().textBox(QStringLiteral("Text1"))->setText(QStringLiteral("typed"));
    form().kept = 5;
    form().showForm();
    EXPECT_TRUE(form().isVisible());
    // QPointer clears itself when the widget is destroyed, so it shows whether the close deleted
    // the old text box.
    QPointer<plat::TextBox> old = form().textBox(QStringLiteral("Text1"));

    form().closeForm();
    EXPECT_FALSE(form().isLoaded());
    EXPECT_FALSE(form().isVisible());
    // Deletion may be deferred to the event loop, so the test pumps events for up to 1000 ms.
    testsupport::waitFor([&] { return old.isNull(); }, 1000);
    EXPECT_TRUE(old.isNull());

    // This lookup reloads from the design: the caption returns, loads reaches 2, initialized stays
    // 1, and the form stays hidden.
    EXPECT_EQ(form().textBox(QStringLiteral("Text1"))->text(), QStringLiteral("設計"));
    EXPECT_EQ(form().kept, 5);
    EXPECT_EQ(form().loads, 2);
    EXPECT_EQ(form().initialized, 1);
    EXPECT_FALSE(form().isVisible());
}

TEST_F(Forms, ClosingANeverCreatedWindowCreatesItFirst)
{
    // Closing through the registry creates and initializes the form, but leaves it unloaded.
    plat::FormRegistry::instance().close<TestForm>();
    ASSERT_TRUE(exists());
    EXPECT_EQ(form().initialized, 1);
    EXPECT_FALSE(form().isLoaded());
    EXPECT_FALSE(form().isVisible());
}

TEST_F(Forms, LoadHandlerUsesItsOwnControlsWithoutLoadingAgain)
{
    auto &registry = plat::FormRegistry::instance();
    // Replacing the factory lets the test set flags on the new instance before byName runs its
    // initialize.
    registry.registerFactory(QStringLiteral("TestForm"), [] {
        auto *f = new TestForm;
        f->touchInLoad = true;
        return f;
    });
    auto *f = static_cast<TestForm *>(registry.byName(QStringLiteral("TestForm")));
    ASSERT_NE(f, nullptr);
    // byName and forms<TestForm>() must hand out the same registered instance.
    EXPECT_EQ(f, &form());
    EXPECT_EQ(f->textBox(QStringLiteral("Text1"))->text(), QStringLiteral("from load"));
    EXPECT_EQ(f->loads, 1);
}

TEST_F(Forms, ControlUseInTheMiddleOfInitialisationLoads)
{
    auto &registry = plat::FormRegistry::instance();
    registry.registerFactory(QStringLiteral("TestForm"), [] {
        auto *f = new TestForm;
        f->touchInInitialize = true;
        return f;
    });
    auto *f = static_cast<TestForm *>(registry.byName(QStringLiteral("TestForm")));
    // Load ran between the two entries of initialize, triggered by the text box use inside it.
    EXPECT_EQ(f->trace, (QStringList{"init", "load", "init done"}));
    EXPECT_EQ(f->textBox(QStringLiteral("Text1"))->text(), QStringLiteral("from init"));
}

TEST_F(Forms, TimersOfAClosedWindowStop)
{
    form().timer(QStringLiteral("Timer1"))->setEnabled(true);
    // The timer's design interval is 20 ms; this waits up to 2 s for a first tick.
    ASSERT_TRUE(testsupport::waitFor([] { return form().ticks > 0; }, 2000));
    form().closeForm();
    const int ticks = form().ticks;
    // A predicate that never holds makes waitFor simply pump events for 150 ms, giving any stray
    // timeout time to arrive.
    testsupport::waitFor([] { return false; }, 150);
    EXPECT_EQ(form().ticks, ticks);
    EXPECT_FALSE(form().timer(QStringLiteral("Timer1"))->isEnabled()); // the design again
}

TEST_F(Forms, ClosingWhileTheWebViewIsPreparedEndsThePreparation)
{
    testsupport::FakeWebView *view = nullptr;
    bool lastStepRan = false;
    {
        plat::WebBrowser *web = form().web(QStringLiteral("WebBrowser1"));
        view = qobject_cast<testsupport::FakeWebView *>(&web->view());
        ASSERT_NE(view, nullptr);
        // The fake view is marked busy before preparation starts, so the close below comes while
        // the preparation is still pending.
        view->busy_ = true;
        data::PrepareWebView(web->view(), true, [&] { lastStepRan = true; });
    }
    form().closeForm();
    // The closed form's view must be gone from the fake's instance list.
    EXPECT_FALSE(testsupport::FakeWebView::instances().contains(view));
    testsupport::waitFor([] { return false; }, 100);
    EXPECT_FALSE(lastStepRan);
    // The next load has a new view that nobody prepares.
    auto *fresh = qobject_cast<testsupport::FakeWebView *>(&form().web(QStringLiteral("WebBrowser1"))->view());
    ASSERT_NE(fresh, nullptr);
    // No navigation on the new view shows that the old preparation did not carry over to it.
    EXPECT_TRUE(fresh->navigations.isEmpty());
}

// A window that closes itself from its own control's event (a region
// window's hot spot does) survives the rest of that event.
TEST_F(Forms, ClosingFromItsOwnButtonClick)
{
    form().showForm();
    QPushButton *button = form().button(QStringLiteral("Command1"));
    // The click closes the form from inside its own clicked handler; the 50 ms pump lets deferred
    // work run before the checks.
    QTest::mouseClick(button, Qt::LeftButton);
    testsupport::waitFor([] { return false; }, 50);
    EXPECT_FALSE(form().isLoaded());
    // A lookup after the self-close reloads from the design, so the form must have survived its
    // own handler.
    EXPECT_EQ(form().textBox(QStringLiteral("Text1"))->text(), QStringLiteral("設計"));
}

TEST_F(Forms, ClosingFromItsOwnListPick)
{
    form().showForm();
    plat::ComboBox *combo = form().combo(QStringLiteral("Combo1"));
    // The user picks with the keyboard: the list's own activation path.
    combo->setFocus();
    // Alt+Down opens the combo's popup list, and the pump lets it appear before view() is read.
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    testsupport::waitFor([] { return false; }, 50);
    QPointer<QWidget> popup = combo->view();
    ASSERT_TRUE(popup);
    // Down then Return picks an item through the popup's own activation path, whose handler closes
    // the form while the popup is still handling the key.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyPress(popup, Qt::Key_Return);
    if (popup) // the release, as the window system would send it
        QTest::keyRelease(popup, Qt::Key_Return);
    testsupport::waitFor([] { return false; }, 50);
    EXPECT_FALSE(form().isLoaded());
}

// clang-format off
const plat::Design kStackDesign[] = {
    {.kind = plat::Kind::Text, .name = "Text1", .width = 1500, .height = 900},
    {.kind = plat::Kind::Label, .name = "Label1", .width = 600, .height = 300, .caption = "取穴"},
    {.kind = plat::Kind::Image, .name = "Image1", .width = 3000, .height = 3000},
    {.kind = plat::Kind::Label, .name = "Label2", .top = 1200, .width = 600, .height = 300, .caption = "版"},
};
// clang-format on

class StackForm : public plat::Form
{
public:
    static constexpr const char *kName = "StackForm";
    // Only a design is given: no load or event hooks, so only the stacking done by loading is
    // tested.
    StackForm() : plat::Form(QString::fromUtf8(kName)) {}

protected:
    plat::DesignTable design() const override { return kStackDesign; }
};

// Labels lie behind the boxes that overlap them, whatever the design's
// order, and keep their place over image areas drawn before them.
TEST_F(Forms, LabelsLieBehindBoxesAndOverImageAreas)
{
    StackForm &f = plat::forms<StackForm>();
    // The index among the parent's children gives the stacking level, since Qt draws later
    // siblings above earlier ones.
    const auto level = [&](const char *name) {
        QWidget *w = qobject_cast<QWidget *>(f.anyControl(QString::fromUtf8(name)));
        return w->parentWidget()->children().indexOf(w);
    };
    // Label1 comes after Text1 in the design but must lie below it; Label2 comes after Image1 and
    // must stay above it.
    EXPECT_LT(level("Label1"), level("Text1"));
    EXPECT_GT(level("Label2"), level("Image1"));
    EXPECT_LT(level("Label1"), level("Label2"));
}

} // namespace

#include "test_forms.moc"
