#include "data/PointPageTable.h"
#include "test_main_fixture.h"
#include "search/Registration.h"
#include "test_standins.h"
#include "windows/Registration.h"

#include <map>

// "スタート": the guided tour, one step per tick of Timer3.
class Tour : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        StandInForm::registerAll({"Form2", "Form4", "Form18", "Form3", "Form10000"});
        StandInForm::loads().clear();
    }
    plat::Form *window(const char *name) { return plat::FormRegistry::instance().find(QString::fromUtf8(name)); }
    // Loaded is not enough: the window must also be visible, since the tour can load a window and
    // keep it hidden.
    bool open(const char *name) { return window(name) && window(name)->isLoaded() && window(name)->isVisible(); }
    plat::Timer *timer(const char *name) { return f().timer(QString::fromUtf8(name)); }
    QString list(const char *name) { return f().combo(QString::fromUtf8(name))->text(); }
    void step() { timer("Timer3")->fire(); }
    // The expected URL is built with the same data::pageUrl the program uses.
    QString pageOf(const char *file) { return data::pageUrl(QString::fromUtf8(file)).toString(); }
};

TEST_F(Tour, OneWalkFromStartToEnd)
{
    // All eight hint labels are checked after every step, not only at the steps listed below.
    const char *const hints[] = {"Label30", "Label33", "Label34", "Label35", "Label36", "Label38", "Label39", "Label41"};
    // What each step leaves; the hints shown are checked after every step.
    std::map<int, std::function<void()>> checks = {
        {1, [&] { EXPECT_EQ(list("Combo1"), QStringLiteral("経絡名")); EXPECT_EQ(program().meridian_no, 0); }},
        {2, [&] { EXPECT_EQ(list("Combo1"), QStringLiteral("手太陰肺経")); EXPECT_EQ(program().meridian_no, 1); }},
        {5, [&] { EXPECT_TRUE(window("Form2")->isLoaded()); EXPECT_FALSE(window("Form2")->isVisible()); }},
        {6, [&] { EXPECT_EQ(f().text_kind, 2); EXPECT_EQ(source("Picture2"), QStringLiteral("\\koten\\肺経脈病.bmp")); }},
        {12, [&] {
             ASSERT_TRUE(open("Form4"));
             EXPECT_EQ(window("Form4")->picture(QStringLiteral("Picture1"))->pictureSource(),
                       QStringLiteral("\\koten\\手太陰.bmp"));
         }},
        {14, [&] { EXPECT_FALSE(window("Form4")->isLoaded()); }},
        {15, [&] { EXPECT_EQ(list("Combo1"), QStringLiteral("足少陽胆経")); EXPECT_EQ(program().meridian_no, 11); }},
        {19, [&] { EXPECT_EQ(source("Picture1"), QStringLiteral("#1104")); EXPECT_EQ(program().pic_type, 1); }},
        {23, [&] { EXPECT_EQ(source("Picture1"), QStringLiteral("#1103")); EXPECT_EQ(program().pic_type, 2); }},
        {26, [&] {
             EXPECT_EQ(f().info_layout, 1);
             EXPECT_TRUE(timer("Timer1")->isEnabled());
             EXPECT_TRUE(shown("Command42"));
         }},
        {43, [&] { EXPECT_FALSE(timer("Timer1")->isEnabled()); EXPECT_TRUE(shown("Command41")); }},
        {48, [&] { EXPECT_TRUE(shown("Combo16")); }},
        {49, [&] {
             EXPECT_EQ(list("Combo16"), QStringLiteral("任脈"));
             EXPECT_EQ(program().meridian_no, 14);
         }},
        {53, [&] { EXPECT_TRUE(timer("Timer1")->isEnabled()); EXPECT_EQ(f().mapTop(), -4440); }},
        {63, [&] { EXPECT_FALSE(timer("Timer1")->isEnabled()); }},
        {64, [&] { EXPECT_TRUE(list("Combo16").isEmpty()); EXPECT_EQ(list("Combo1"), QStringLiteral("手太陰肺経")); }},
        {66, [&] {
             EXPECT_EQ(source("Picture9"), QStringLiteral("\\K\\肺7.bmp"));
             EXPECT_EQ(source("Picture6"), QStringLiteral("\\Y\\肺経7.bmp"));
             EXPECT_EQ(source("Picture1"), QStringLiteral("#103"));
             EXPECT_EQ(f().mapTop(), -4440);
             plat::Shape *marker = f().shape(QStringLiteral("Shape1"));
             EXPECT_TRUE(shown("Shape1"));
             EXPECT_EQ(marker->pixelLeft(), 141);
             EXPECT_EQ(marker->pixelTop(), 705);
             EXPECT_EQ(program().meridian_no, 1);
             EXPECT_EQ(program().point_no, 7);
             EXPECT_EQ(lastPage(), pageOf("01_07.html"));
         }},
        {70, [&] {
             ASSERT_TRUE(open("Form18"));
             auto &view =
                 static_cast<testsupport::FakeWebView &>(window("Form18")->web(QStringLiteral("WebBrowser1"))->view());
             EXPECT_EQ(view.requestedUrl().toString(), pageOf("01_07.html"));
             EXPECT_EQ(f().label(QStringLiteral("Label38"))->caption(),
                       QStringLiteral("　　流注検索をお試しください　　　（経穴名はひらがなで入力）　　その他機能、手動でも動作します"));
         }},
        {71, [&] { EXPECT_TRUE(open("Form3")); }},
        {73, [&] { ASSERT_NE(window("Form10000"), nullptr); EXPECT_FALSE(window("Form10000")->isLoaded()); }},
    };
    // The hints each step leaves shown.
    const std::map<int, QStringList> hintsShown = {
        {5, {"Label30"}},  {11, {"Label39"}}, {12, {}},           {14, {"Label33"}}, {18, {"Label35"}},
        {19, {}},          {21, {"Label34"}}, {23, {}},           {24, {"Label36"}}, {26, {}},
        {67, {"Label41"}}, {70, {"Label38"}}, {78, {}},
    };

    // Pressing the button starts Timer3 at 1000 ms and hides the button until step 77.
    f().button(QStringLiteral("Command36"))->click();
    EXPECT_TRUE(timer("Timer3")->isEnabled());
    EXPECT_EQ(timer("Timer3")->interval(), 1000);
    EXPECT_FALSE(shown("Command36"));
    QStringList expectedHints;
    int stepped = 0; // points stepped by the automatic mode while the tour runs
    for (int n = 1; n <= 78; ++n) {
        SCOPED_TRACE(n);
        step();
        EXPECT_EQ(program().tour_step, n == 78 ? 0 : n);
        if (auto it = checks.find(n); it != checks.end())
            it->second();
        if (auto it = hintsShown.find(n); it != hintsShown.end())
            expectedHints = it->second;
        for (const char *hint : hints)
            EXPECT_EQ(shown(hint), expectedHints.contains(QString::fromUtf8(hint))) << hint;
        EXPECT_EQ(shown("Command36"), n >= 77);
        // Firing Timer1 whenever it is enabled stands for the automatic mode; a tick counts only
        // if it really moved the point.
        if (timer("Timer1")->isEnabled()) {
            const int before = program().point_no;
            timer("Timer1")->fire();
            stepped += program().point_no != before;
        }
    }
    // Timer1 runs during steps 26 to 42 and 53 to 62, so 17 + 10 = 27 ticks, each of which must
    // move the point.
    EXPECT_EQ(stepped, (43 - 26) + (63 - 53));
    EXPECT_FALSE(timer("Timer3")->isEnabled());
    // The first step of the automatic mode creates the page window to close it.
    EXPECT_EQ(StandInForm::loads(), (QStringList{"Form2", "Form4", "Form18", "Form18", "Form3"}));
    // Joining the errors into the failure message shows every error at once if any occur.
    EXPECT_TRUE(testsupport::errors().isEmpty()) << testsupport::errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Tour, PointStepWithTheWhoMap)
{
    // With style 1 set, step 66 loads the WHO map "#104" rather than the "#103" of the full walk.
    f().ensureLoaded();
    program().pic_type = 1;
    program().tour_step = 65;
    step();
    EXPECT_EQ(source("Picture1"), QStringLiteral("#104"));
    EXPECT_EQ(f().mapTop(), -4440);
    EXPECT_EQ(program().point_no, 7);
}

TEST_F(Tour, StartPressedAtTheLastStepsStaysUsable)
{
    // Starting at step 76, one tick reaches 77 and shows Start again; pressing it between 77 and
    // 78 hides it, and step 78 still ends the tour and shows it once more.
    program().tour_step = 76;
    f().Command36_Click();
    step();
    EXPECT_TRUE(shown("Command36"));
    f().button(QStringLiteral("Command36"))->click(); // between steps 77 and 78
    EXPECT_FALSE(shown("Command36"));
    step();
    EXPECT_EQ(program().tour_step, 0);
    EXPECT_FALSE(timer("Timer3")->isEnabled());
    EXPECT_TRUE(shown("Command36"));
    f().button(QStringLiteral("Command36"))->click();
    // The new tour starts from step 1, so its second step is the one that chooses the lung
    // meridian.
    step();
    step();
    EXPECT_EQ(list("Combo1"), QStringLiteral("手太陰肺経")); // a new tour from its start
}

TEST_F(Tour, ReloadOfTheMainWindowStopsItButKeepsTheStep)
{
    // After three steps a reload stops Timer3 and shows Start, but tour_step stays 3, so pressing
    // Start goes on at step 4.
    f().Command36_Click();
    for (int n = 0; n < 3; ++n)
        step();
    f().closeForm();
    f().showForm();
    EXPECT_FALSE(timer("Timer3")->isEnabled());
    EXPECT_TRUE(shown("Command36"));
    EXPECT_EQ(program().tour_step, 3);
    f().Command36_Click();
    step();
    EXPECT_EQ(program().tour_step, 4);
}

TEST_F(Tour, RunsOverTheProgramsOwnWindows)
{
    registerWindowForms();
    registerSearchForms();
    f().showForm();
    f().Command36_Click();
    for (int n = 1; n <= 78; ++n) {
        step();
        if (timer("Timer1")->isEnabled())
            timer("Timer1")->fire();
    }
    EXPECT_TRUE(testsupport::errors().isEmpty()) << testsupport::errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(window("Form2")->isLoaded());
    EXPECT_FALSE(window("Form2")->isVisible());
    EXPECT_FALSE(window("Form4")->isLoaded());
    ASSERT_TRUE(open("Form18"));
    auto &view = static_cast<testsupport::FakeWebView &>(window("Form18")->web(QStringLiteral("WebBrowser1"))->view());
    EXPECT_EQ(view.requestedUrl().toString(), pageOf("01_07.html"));
    EXPECT_TRUE(open("Form3"));
    EXPECT_EQ(program().tour_step, 0);
    EXPECT_TRUE(shown("Command36"));
    StandInForm::registerAll({"Form2", "Form4", "Form18", "Form3"}); // back for the cases that follow
}
