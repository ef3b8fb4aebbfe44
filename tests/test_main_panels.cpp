#include "test_main_fixture.h"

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
        void (Form1::*buttons[4])() = {&Form1::Command7_Click, &Form1::Command6_Click, &Form1::Command9_Click,
                                       &Form1::Command8_Click};
        const char *expected[4] = {row.first[1], row.first[0], row.fourth[1], row.fourth[0]};
        for (int i = 0; i < 4; ++i) {
            (f().*buttons[i])();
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
    f().Command7_Click();
    EXPECT_EQ(source("Picture2"), QStringLiteral("\\koten\\督骨空２.bmp"));
    f().combo(QStringLiteral("Combo16"))->pickItem(1);
    f().Command7_Click();
    f().Command9_Click();
    EXPECT_EQ(source("Picture2"), QStringLiteral("\\koten\\任骨空.bmp"));
}

// Windows of later parts, registered by name as their helpers do.
class RecordingForm : public plat::Form
{
public:
    explicit RecordingForm(const QString &name, QStringList &shown) : plat::Form(name), shown_(shown) {}

protected:
    void onLoad() override { shown_.append(objectName()); }
    plat::DesignTable design() const override { return kDesign; }

private:
    QStringList &shown_;
    static constexpr plat::Design kDesign[] = {{plat::Kind::Picture, "Picture1", 0, 0, 100, 100},
                                               {plat::Kind::Web, "WebBrowser1", 0, 0, 100, 100}};
};

TEST_F(Panels, LaunchersShowWindowsByName)
{
    f().Command35_Click(); // nothing registered yet: nothing happens
    f().Command40_Click();
    QStringList loaded;
    for (const char *name : {"Form11", "Form301", "Form3", "Form4", "Form18"}) {
        const QString formName = QString::fromUtf8(name);
        plat::FormRegistry::instance().registerFactory(formName, [formName, &loaded] {
            return new RecordingForm(formName, loaded);
        });
    }
    f().Command35_Click();
    EXPECT_EQ(loaded, (QStringList{"Form11", "Form301"}));
    f().Command40_Click();
    EXPECT_TRUE(plat::FormRegistry::instance().find(QStringLiteral("Form3"))->isVisible());

    choose("足少陽胆経");
    f().picture(QStringLiteral("Picture4"))->clicked();
    plat::Form *readings = plat::FormRegistry::instance().find(QStringLiteral("Form4"));
    ASSERT_NE(readings, nullptr);
    EXPECT_EQ(readings->picture(QStringLiteral("Picture1"))->pictureSource(), QStringLiteral("\\koten\\足少陽.bmp"));
    f().Command27_Click();
    f().PictureN_Click();
    EXPECT_EQ(readings->picture(QStringLiteral("Picture1"))->pictureSource(), QStringLiteral("#992"));

    f().Command20_Click();
    f().Picture9_Click();
    plat::Form *pageWindow = plat::FormRegistry::instance().find(QStringLiteral("Form18"));
    auto &view = static_cast<plat::FakeWebView &>(pageWindow->web(QStringLiteral("WebBrowser1"))->view());
    EXPECT_TRUE(view.requestedUrl().toString().endsWith(QStringLiteral("00_demo.html")));
}
