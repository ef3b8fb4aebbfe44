/*
 * Tests the eight-vessels window. They cover the first chart it shows on opening, each of its ten
 * buttons showing its chart whole, load counts across a repeated open and an open after closing,
 * which picture resources are linked in, and that the window ends the program when it is the start
 * window. The fixture registers the form after CompanionTest resets the registry, so each case
 * starts with no loaded window.
 */
#include "CompanionTest.h"
#include "companions/Form1300.h"
#include "companions/Program.h"
#include "companions/Registration.h"
#include "platform/FormRegistry.h"

#include <QFile>

// The eight-vessels window, linked with wendrel's own resources only.
class EightVessels : public CompanionTest
{
protected:
    void SetUp() override
    {
        CompanionTest::SetUp();
        registerEightVesselsForm();
    }
    // As "奇経八脈" reaches it: by name, loaded when needed, then shown.
    Form1300 &open()
    {
        plat::Form *form = plat::FormRegistry::instance().byName(QStringLiteral("Form1300"));
        form->showForm();
        // The static_cast relies on the name registered by registerEightVesselsForm belonging to a
        // Form1300.
        return *static_cast<Form1300 *>(form);
    }
    plat::PictureBox *chart() { return plat::forms<Form1300>().picture(QStringLiteral("Picture1")); }
};

TEST_F(EightVessels, OpensWithTheFirstGovernorVesselChart)
{
    Form1300 &w = open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("奇経八脈　デモ版"));
    // The picture source names a resource number after "#", so "#5004" is resource 5004.
    EXPECT_EQ(chart()->pictureSource(), QStringLiteral("#5004"));
    EXPECT_EQ(chart()->picture().size(), QSize(900, 650));
    EXPECT_TRUE(testsupport::errors().isEmpty());
}

struct ChartCase {
    const char *name;
    const char *button;
    const char *caption;
    int resource;
    QSize size;
};

// Captions and numbers as the window's description gives them.
const ChartCase kChartCases[] = {
    {"FirstGovernorChart", "Command1", "督脈１", 5004, {900, 650}},
    {"SecondGovernorChart", "Command2", "督脉２", 5005, {900, 650}},
    {"Conception", "Command3", "任脈", 9999, {1000, 650}},
    {"Thoroughfare", "Command4", "衝脈", 9999, {1000, 650}},
    {"Belt", "Command5", "帯脈", 9999, {1000, 650}},
    {"YinHeel", "Command6", "陰蹻脈", 9999, {1000, 650}},
    {"YangHeel", "Command7", "陽蹻脈", 9999, {1000, 650}},
    {"YinLink", "Command8", "陰維脈", 9999, {1000, 650}},
    {"YangLink", "Command9", "陽維脈", 9999, {1000, 650}},
    {"Confluence", "Command10", "八脈交会穴", 9999, {1000, 650}},
};

// Each parameter gives a button, its caption and the resource and size it must show; eight of the
// ten buttons share resource 9999 at 1000x650.
class ChartButtons : public EightVessels, public ::testing::WithParamInterface<ChartCase>
{
};

TEST_P(ChartButtons, ShowTheirChartWhole)
{
    const ChartCase &c = GetParam();
    Form1300 &w = open();
    plat::CommandButton *button = w.button(QString::fromUtf8(c.button));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
    // Start from another chart, so that the press is what changes it.
    w.button(QString::fromUtf8(c.resource == 5005 ? "Command1" : "Command2"))->click();
    button->click();
    EXPECT_EQ(chart()->pictureSource(), QStringLiteral("#%1").arg(c.resource));
    EXPECT_EQ(chart()->picture().size(), c.size);
    // The box takes the chart's size and the window shows all of it.
    EXPECT_EQ(chart()->size(), c.size);
    // The window's rect must hold the whole box, so none of the chart is cut off.
    EXPECT_TRUE(w.rect().contains(chart()->geometry()));
    EXPECT_TRUE(testsupport::errors().isEmpty());
}

// Test names come from each case's name field, so those names must be unique and valid
// identifiers.
INSTANTIATE_TEST_SUITE_P(EightVessels, ChartButtons, ::testing::ValuesIn(kChartCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(EightVessels, ASecondOpenOnlyBringsItForwardAndAReopenStartsAfresh)
{
    int loads = 0;
    Form1300 &w = plat::forms<Form1300>();
    // Connected before the first open, so that the first load is counted too.
    QObject::connect(&w, &plat::Form::loadedChanged, [&loads](bool loaded) { loads += loaded; });
    open();
    // Command7 switches to 9999, so the second open can show whether the chart was kept.
    w.button(QStringLiteral("Command7"))->click();
    open();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(chart()->pictureSource(), QStringLiteral("#9999"));

    // After closeForm the next open loads again, which makes two loads, and starts over at chart
    // 5004.
    w.closeForm();
    EXPECT_FALSE(w.isVisible());
    open();
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(chart()->pictureSource(), QStringLiteral("#5004"));
    EXPECT_EQ(chart()->picture().size(), QSize(900, 650));
}

TEST_F(EightVessels, WendrelCarriesItsChartsAndNoBodyMap)
{
    // Only resources linked into this test binary count, so the three chart numbers must be
    // present and the main program's pictures absent.
    for (int number : {5004, 5005, 9999})
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/res/%1.png").arg(number))) << number;
    for (int number : {101, 999, 992, 4001})
        EXPECT_FALSE(QFile::exists(QStringLiteral(":/res/%1.png").arg(number))) << number;
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/design/Form1_start.png")));
}

TEST_F(EightVessels, WendrelStartsWithTheWindowAndEndsWithIt)
{
    Form1300 &w = plat::forms<Form1300>();
    companions::runAsStartWindow(w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(chart()->pictureSource(), QStringLiteral("#5004"));
    // Closing the start window must end the event loop before endsProgram's 5 s guard fires.
    EXPECT_TRUE(endsProgram([&w] { w.close(); }));
    EXPECT_FALSE(w.isVisible());
}
