#include "data/PointPageTable.h"
#include "test_main_fixture.h"
#include "test_standins.h"
#include "platform/Paths.h"

#include <QTemporaryDir>

#include <vector>

using Panels = MainWindowTest;

TEST_F(Panels, KindButtonsSwapFlowAndPathologyTexts)
{
    f().Command16_Click(); // nothing chosen: only the second panel is blanked
    EXPECT_EQ(f().text_kind, 2);
    EXPECT_EQ(source("Picture3"), QStringLiteral("\\koten\\00白.bmp"));
    EXPECT_TRUE(source("Picture2").isEmpty());

    choose("手太陰肺経");
    f().Command16_Click();
    EXPECT_EQ(source("Picture2"), QStringLiteral("\\koten\\肺経脈病.bmp"));
    EXPECT_EQ(source("Picture3"), QStringLiteral("\\koten\\00白.bmp"));
    EXPECT_EQ(source("Picture4"), QStringLiteral("\\koten\\肺十五病.bmp"));
    EXPECT_EQ(source("Picture5"), QStringLiteral("\\koten\\肺経筋病.bmp"));
    // The active kind button carries the marked value; the other goes back to the default value
    // and an empty style sheet.
    EXPECT_EQ(f().button(QStringLiteral("Command16"))->backColor(), 0x00C0FFFF);
    EXPECT_EQ(f().button(QStringLiteral("Command15"))->backColor(), 0x8000000F);
    EXPECT_TRUE(f().button(QStringLiteral("Command15"))->styleSheet().isEmpty()); // the system's button face
    f().Command15_Click();
    EXPECT_EQ(f().text_kind, 1);
    EXPECT_EQ(source("Picture3"), QStringLiteral("\\koten\\肺経別.bmp"));
    EXPECT_EQ(f().button(QStringLiteral("Command15"))->backColor(), 0x00C0FFFF);
}

TEST_F(Panels, VesselPathologyBlanksSecondAndFourthPanels)
{
    // For the governor vessel the pathology texts go into the first and third panels, and the
    // second and fourth are blank.
    f().Command27_Click();
    f().Command16_Click();
    EXPECT_EQ(source("Picture2"), QStringLiteral("\\koten\\督骨空病.bmp"));
    EXPECT_EQ(source("Picture3"), QStringLiteral("\\koten\\00白.bmp"));
    EXPECT_EQ(source("Picture4"), QStringLiteral("\\koten\\督経脈病.bmp"));
    EXPECT_EQ(source("Picture5"), QStringLiteral("\\koten\\00白.bmp"));
    f().Command15_Click();
    EXPECT_EQ(source("Picture2"), QStringLiteral("\\koten\\督骨空１.bmp"));
    EXPECT_EQ(source("Picture5"), QStringLiteral("\\koten\\00白.bmp"));
}

TEST_F(Panels, PagingLoadsTheSecondPageOfTwoPageTexts)
{
    struct Row {
        const char *name;
        const char *listText; // "" the governor vessel
        int textKind;
        const char *first[2];  // Command6, Command7; "" nothing
        const char *fourth[2]; // Command8, Command9
    };
    // An empty entry means the button loads nothing for that row; gallbladder pathology and the
    // lung have no paged files at all.
    const Row rows[] = {
        {"stomach flow", "足陽明胃経", 1, {"胃経脈１", "胃経脈２"}, {"胃経筋１", "胃経筋２"}},
        {"stomach pathology", "足陽明胃経", 2, {"胃経病１", "胃経病２"}, {"", ""}},
        {"gallbladder flow", "足少陽胆経", 1, {"胆経脈１", "胆経脈２"}, {"胆経筋１", "胆経筋２"}},
        {"gallbladder pathology", "足少陽胆経", 2, {"", ""}, {"", ""}},
        {"bladder flow", "足太陽膀胱経", 1, {"", ""}, {"膀胱筋１", "膀胱筋２"}},
        {"lung", "手太陰肺経", 1, {"", ""}, {"", ""}},
        {"governor vessel pathology", "", 2, {"督骨空１", "督骨空２"}, {"", ""}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::resetForms();
        if (*row.listText)
            choose(row.listText);
        else
            f().Command27_Click();
        f().text_kind = row.textKind;
        for (const char *panel : {"Picture2", "Picture5"})
            f().loadPicture(QString::fromUtf8(panel), QStringLiteral("#mark"));
        // Page two is pressed before page one, so each press changes the source when the row has
        // both files; expected is ordered to match.
        void (Form1::*buttons[4])() = {&Form1::Command7_Click, &Form1::Command6_Click, &Form1::Command9_Click,
                                       &Form1::Command8_Click};
        const char *expected[4] = {row.first[1], row.first[0], row.fourth[1], row.fourth[0]};
        for (int i = 0; i < 4; ++i) {
            (f().*buttons[i])();
            // For example, stomach flow: Command7 puts \koten\胃経脈２.bmp in Picture2 and Command9
            // puts \koten\胃経筋２.bmp in Picture5.
            const QString want = *expected[i] ? QStringLiteral("\\koten\\%1.bmp").arg(QString::fromUtf8(expected[i]))
                                              : QStringLiteral("#mark");
            EXPECT_EQ(source(i < 2 ? "Picture2" : "Picture5"), want) << i;
        }
    }
}

TEST_F(Panels, ConceptionVesselDoesNotPageAndVesselTextWinsOverMeridian)
{
    choose("足陽明胃経");
    f().Command27_Click();
    // Paging works for the governor vessel even with the stomach chosen underneath; after the
    // conception vessel is picked, neither paging button changes the first panel.
    f().Command7_Click();
    EXPECT_EQ(source("Picture2"), QStringLiteral("\\koten\\督骨空２.bmp"));
    f().combo(QStringLiteral("Combo16"))->pickItem(1);
    f().Command7_Click();
    f().Command9_Click();
    EXPECT_EQ(source("Picture2"), QStringLiteral("\\koten\\任骨空.bmp"));
}

class PanelWindows : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        StandInForm::registerAll({"Form4", "Form18"});
        StandInForm::loads().clear();
    }
    plat::Form *window(const char *name) { return plat::FormRegistry::instance().find(QString::fromUtf8(name)); }
    // The source of Form4's Picture1, which every reading case compares.
    QString reading() { return window("Form4")->picture(QStringLiteral("Picture1"))->pictureSource(); }
    testsupport::FakeWebView &pageView()
    {
        // The cast assumes that Form18's page view is the FakeWebView the tests supply; its
        // navigations and appended lists are read directly.
        return static_cast<testsupport::FakeWebView &>(window("Form18")->web(QStringLiteral("WebBrowser1"))->view());
    }
};

TEST_F(PanelWindows, ReadingFollowsTheListTextsWhateverPanelOrKind)
{
    struct Row {
        const char *name;
        const char *meridian; // chosen first; "" none
        const char *vessel;   // then written into Combo16; "" none
        const char *panel;
        int kind;
        const char *expected; // "" no picture
    };
    // The reading depends only on the list texts, not on the panel or the text kind: both lung
    // rows give 手太陰.bmp, the spleen and the governor vessel give "#992", and a vessel name in
    // Combo1 gives no picture.
    const Row rows[] = {
        {"nothing chosen", "", "", "Picture2", 1, ""},
        {"lung, first panel", "手太陰肺経", "", "Picture2", 1, "\\koten\\手太陰.bmp"},
        {"lung, fourth panel, pathology", "手太陰肺経", "", "Picture5", 2, "\\koten\\手太陰.bmp"},
        {"gallbladder, third panel", "足少陽胆経", "", "Picture4", 1, "\\koten\\足少陽.bmp"},
        {"spleen: placeholder", "足太陰脾経", "", "Picture3", 1, "#992"},
        {"conception vessel over stomach", "足陽明胃経", "任脈", "Picture2", 1, "\\koten\\任脈.bmp"},
        {"governor vessel over lung", "手太陰肺経", "督脈", "Picture2", 1, "#992"},
        {"vessel name in the meridian list", "任脈", "", "Picture2", 1, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::resetForms();
        if (*row.meridian)
            f().combo(QStringLiteral("Combo1"))->setText(QString::fromUtf8(row.meridian));
        if (*row.vessel)
            f().combo(QStringLiteral("Combo16"))->setText(QString::fromUtf8(row.vessel));
        f().text_kind = row.kind;
        emit f().picture(QString::fromUtf8(row.panel))->clicked();
        ASSERT_NE(window("Form4"), nullptr);
        EXPECT_TRUE(window("Form4")->isVisible());
        EXPECT_EQ(reading(), QString::fromUtf8(row.expected));
        // The picture is null exactly when no reading is expected.
        EXPECT_EQ(window("Form4")->picture(QStringLiteral("Picture1"))->picture().isNull(), !*row.expected);
    }
    EXPECT_TRUE(testsupport::errors().isEmpty());

    // Open and scrolled: the same window at the same place, the new reading.
    StandInForm::loads().clear();
    // Scrolls the open reading before the next click, so the case can show that reuse keeps the
    // position.
    window("Form4")->picture(QStringLiteral("Picture1"))->setTop(-2300);
    choose("手陽明大腸経");
    f().PictureN_Click();
    EXPECT_TRUE(StandInForm::loads().isEmpty());
    EXPECT_EQ(reading(), QStringLiteral("\\koten\\手陽明.bmp"));
    EXPECT_EQ(window("Form4")->picture(QStringLiteral("Picture1"))->top(), -2300);
}

// With the readings missing from the program folder, the case expects one error naming the file, a
// visible but empty Form4 and a main window that is still loaded; the folder is restored before
// the asserts.
TEST_F(PanelWindows, MissingReadingIsReportedAndTheWindowStaysEmpty)
{
    choose("手太陰肺経");
    testsupport::errors().clear();
    QTemporaryDir empty; // a program folder without the readings
    plat::paths::setProgramFolder(empty.path());
    f().PictureN_Click();
    plat::paths::setProgramFolder(QString());
    ASSERT_EQ(testsupport::errors().size(), 1);
    EXPECT_TRUE(testsupport::errors().first().contains(QStringLiteral("手太陰.bmp")));
    EXPECT_TRUE(window("Form4")->isVisible());
    EXPECT_TRUE(window("Form4")->picture(QStringLiteral("Picture1"))->picture().isNull());
    EXPECT_TRUE(f().isLoaded());
}

TEST_F(PanelWindows, PointPictureOpensThePointsPageInThePageWindow)
{
    const QString blank = QStringLiteral("about:blank");
    auto pageOf = [](const char *file) { return data::pageUrl(QString::fromUtf8(file)).toString(); };
    // Waits until the main view has shown the start page, then counts its navigations so the last
    // check can show Picture9 never touches it.
    ASSERT_TRUE(testsupport::waitFor([&] { return lastPage() == pageOf("01_0.html"); })); // the start page
    const int mainPages = int(page().navigations.size());

    // First creation: the page asked for is what the prepared view ends on,
    // after the placeholder that a single point of meridians 2-6 opens first.
    program().meridian_no = 2;
    program().point_no = 4;
    f().Picture9_Click();
    // Waits until the new view reports appended content before its navigations are read.
    ASSERT_TRUE(testsupport::waitFor([&] { return !pageView().appended.isEmpty(); }));
    EXPECT_TRUE(window("Form18")->isVisible());
    EXPECT_EQ(pageView().requestedUrl().toString(), pageOf("02_04.html"));
    const QList<QUrl> &created = pageView().navigations;
    ASSERT_GE(created.size(), 2);
    EXPECT_EQ(created[created.size() - 2].toString(), pageOf("00_demo.html"));

    struct Row {
        const char *name;
        int meridian, point;
        std::vector<const char *> pages; // navigations in order; none: the page before stays
    };
    // For meridians 2 to 6, every row here has the placeholder page first, and only some points
    // follow with their own page; stomach and the governor vessel get the placeholder alone, while
    // lung 12 and nothing chosen navigate nowhere.
    const Row rows[] = {
        {"large intestine 2", 2, 2, {"00_demo.html"}},
        {"large intestine 1", 2, 1, {"00_demo.html", "02_01.html"}},
        {"spleen 1", 4, 1, {"00_demo.html", "04_01.html"}},
        {"heart 7", 5, 7, {"00_demo.html", "05_07.html"}},
        {"small intestine 3", 6, 3, {"00_demo.html", "06_03.html"}},
        {"stomach", 3, 36, {"00_demo.html"}},
        {"lung 7", 1, 7, {"01_07.html"}},
        {"lung outside its points", 1, 12, {}},
        {"gallbladder 44", 11, 44, {"11_44.html"}},
        {"governor vessel", 13, 5, {"00_demo.html"}},
        {"conception vessel 24", 14, 24, {"14_24.html"}},
        {"nothing chosen", 0, 0, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const qsizetype before = pageView().navigations.size();
        program().meridian_no = row.meridian;
        program().point_no = row.point;
        f().Picture9_Click();
        QStringList opened, expected;
        // Collects only the navigations added by this click and compares them in order.
        for (qsizetype i = before; i < pageView().navigations.size(); ++i)
            opened << pageView().navigations[i].toString();
        for (const char *file : row.pages)
            expected << pageOf(file);
        EXPECT_EQ(opened, expected);
    }

    // Closed (as a step closes it) and clicked again: loaded afresh, the page last.
    window("Form18")->closeForm();
    program().meridian_no = 1;
    program().point_no = 3;
    f().Picture9_Click();
    const QList<QUrl> &navigations = pageView().navigations;
    ASSERT_EQ(navigations.size(), 2);
    EXPECT_EQ(navigations[0].toString(), blank);
    EXPECT_EQ(navigations[1].toString(), pageOf("01_03.html"));
    EXPECT_EQ(StandInForm::loads(), (QStringList{"Form18", "Form18"}));
    EXPECT_EQ(int(page().navigations.size()), mainPages); // the main view untouched
}
