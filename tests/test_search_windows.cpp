/*
 * Tests the search chooser (Form3) and the kana search window (Form7) through the form registry.
 * Each test starts from an empty registry with the search, window and region factories registered.
 * It then clicks the chooser's buttons and checks which window the registry holds afterwards,
 * along with that window's visibility, caption and control contents. The kana test also checks
 * that reopening a loaded window keeps its contents, while reopening after it unloads rebuilds it
 * from its design.
 */
#include "TestSupport.h"
#include "platform/FormRegistry.h"
#include "regions/Registration.h"
#include "search/Form3.h"
#include "search/Form7.h"
#include "search/Registration.h"
#include "windows/Registration.h"

#include <gtest/gtest.h>

// The search chooser and the kana search window on their own.
namespace {

class SearchWindows : public ::testing::Test
{
protected:
    // Resetting first drops any form left loaded by an earlier test, so every opening below starts
    // from its design.
    void SetUp() override
    {
        testsupport::resetForms();
        registerSearchForms();
        // Command3 opens Form19, so these factories must be registered too, or the lookup below
        // finds nothing.
        registerWindowForms(); // the indication-search pages
        registerRegionForms();
    }
    // Resetting again leaves no loaded or hidden form behind for the next suite.
    void TearDown() override { testsupport::resetForms(); }
};

TEST_F(SearchWindows, ChooserButtonsOpenTheirWindowAndCloseTheChooser)
{
    struct Case {
        const char *button, *form, *caption;
    };
    const Case cases[] = {
        {"Command1", "Form1000", "流注経穴検索"},
        {"Command2", "Form7", "検索（ひらがなで入力）"},
        {"Command3", "Form19", "主治検索"},
    };
    // Each pass shows the chooser again, because the previous click left it hidden and unloaded,
    // as the last two checks of each pass require.
    for (const Case &c : cases) {
        Form3 &chooser = plat::forms<Form3>();
        chooser.showForm();
        EXPECT_EQ(chooser.windowTitle(), QStringLiteral("検索 下のボタンを押してください"));
        chooser.button(QString::fromUtf8(c.button))->click();
        // The opened window is found by its registry name, and the ASSERT ends the pass before a
        // null form would be used.
        plat::Form *opened = plat::FormRegistry::instance().find(QString::fromUtf8(c.form));
        ASSERT_NE(opened, nullptr) << c.form;
        EXPECT_TRUE(opened->isVisible()) << c.form;
        EXPECT_EQ(opened->windowTitle(), QString::fromUtf8(c.caption)) << c.form;
        EXPECT_FALSE(chooser.isVisible()) << c.button;
        EXPECT_FALSE(chooser.isLoaded()) << c.button;
    }
}

TEST_F(SearchWindows, KanaWindowOpensInItsDesignStateAfterEnd)
{
    Form3 &chooser = plat::forms<Form3>();
    chooser.showForm();
    chooser.button(QStringLiteral("Command2"))->click();
    Form7 &kana = plat::forms<Form7>();
    // 3105 twips is the design width; it is checked again after the reload below.
    EXPECT_DOUBLE_EQ(kana.widthInTwips(), 3105);
    EXPECT_TRUE(kana.textBox(QStringLiteral("Text1"))->text().isEmpty());
    kana.textBox(QStringLiteral("Text1"))->setText(QStringLiteral("しょう"));
    kana.picture(QStringLiteral("Picture1"))->setPicture(QImage(4, 4, QImage::Format_RGB32));

    // "経穴検索" while the window is open keeps what it holds.
    chooser.showForm();
    chooser.button(QStringLiteral("Command2"))->click();
    EXPECT_EQ(kana.textBox(QStringLiteral("Text1"))->text(), QStringLiteral("しょう"));

    // Command5 unloads the window, so the next opening must bring back the design width, an empty
    // Text1 and no pictures, even though text and a picture were set earlier.
    kana.button(QStringLiteral("Command5"))->click();
    EXPECT_FALSE(kana.isVisible());
    EXPECT_FALSE(kana.isLoaded());

    chooser.showForm();
    chooser.button(QStringLiteral("Command2"))->click();
    EXPECT_TRUE(kana.isVisible());
    EXPECT_DOUBLE_EQ(kana.widthInTwips(), 3105);
    EXPECT_TRUE(kana.textBox(QStringLiteral("Text1"))->text().isEmpty());
    for (const char *name : {"Picture1", "Picture2", "Picture3"})
        EXPECT_TRUE(kana.picture(QString::fromUtf8(name))->picture().isNull()) << name;
}

} // namespace
