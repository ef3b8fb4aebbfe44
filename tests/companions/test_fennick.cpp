/*
 * Drives fennick's Form1 purchase window and its Form2 licence window through their buttons, with
 * the form registry filled by registerFennickForms in each SetUp. Command1 opens the licence text,
 * Command2 records a web start for the product edition page, and Command3 ends the program. Tests
 * read the recorded program starts from the fixture's starts list and compare its entries. The
 * licence tests count loads through loadedChanged to tell whether a press reused the open window
 * or loaded it again.
 */
#include "CompanionTest.h"
#include "companions/Program.h"
#include "companions/Registration.h"
#include "companions/WebAddresses.h"
#include "companions/fennick/Form1.h"
#include "companions/fennick/Form2.h"
#include "platform/FormRegistry.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QUrl>

class Purchase : public CompanionTest
{
protected:
    void SetUp() override
    {
        CompanionTest::SetUp();
        registerFennickForms();
    }
    // Each test reaches both windows only through plat::forms, and the assertions treat each type
    // as one shared instance.
    fennick::Form1 &purchase() { return plat::forms<fennick::Form1>(); }
    fennick::Form2 &licence() { return plat::forms<fennick::Form2>(); }
    void press(const char *button) { purchase().button(QString::fromUtf8(button))->click(); }
};

TEST_F(Purchase, StartsShownAndActiveWithItsNoticeAndButtons)
{
    companions::runAsStartWindow(purchase());
    EXPECT_TRUE(purchase().isVisible());
    // Activation arrives through the event loop, so the check waits for it instead of reading
    // activeWindow at once.
    EXPECT_TRUE(testsupport::waitFor([this] { return QApplication::activeWindow() == &purchase(); }));
    EXPECT_EQ(purchase().windowTitle(), QStringLiteral("購入申込"));
    EXPECT_TRUE(purchase().label(QStringLiteral("Label1"))->text().contains(QStringLiteral("デモ版")));
    EXPECT_EQ(purchase().button(QStringLiteral("Command1"))->text(), QStringLiteral("使用許諾契約"));
    EXPECT_EQ(purchase().button(QStringLiteral("Command2"))->text(), QStringLiteral("製品版のページへ"));
    EXPECT_EQ(purchase().button(QStringLiteral("Command3"))->text(), QStringLiteral("閉じる"));
    EXPECT_TRUE(testsupport::errors().isEmpty());
    EXPECT_TRUE(starts.isEmpty());
}

TEST_F(Purchase, LicenceAgreementShowsTheWholeTextReadOnlyInOneWindow)
{
    purchase().showForm();
    int loads = 0;
    // loads adds one for each change to loaded, so it reads 1 after the first press, and it stays
    // at 1 only if the second press reuses the open window.
    QObject::connect(&licence(), &plat::Form::loadedChanged, [&loads](bool loaded) { loads += loaded; });
    press("Command1");
    ASSERT_TRUE(licence().isVisible());
    EXPECT_EQ(licence().windowTitle(), QStringLiteral("使用許諾契約"));
    auto *text = licence().textBox(QStringLiteral("Text1"))->findChild<QPlainTextEdit *>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(), fennick::Form2::licenceText());
    EXPECT_TRUE(text->isReadOnly());
    // More than ten newlines shows that the equality above compared a multi-line body and not a
    // short string.
    EXPECT_GT(fennick::Form2::licenceText().count(QLatin1Char('\n')), 10);

    // Raising the purchase window puts the licence window behind it, so the second press has to
    // bring back the existing window without loading a new one.
    purchase().raise();
    press("Command1");
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(licence().isVisible());

    licence().button(QStringLiteral("Command1"))->click();
    EXPECT_FALSE(licence().isVisible());
    EXPECT_TRUE(purchase().isVisible());
}

TEST_F(Purchase, ProductEditionButtonOpensItsPageOnce)
{
    press("Command2");
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0].kind, QStringLiteral("web"));
    EXPECT_EQ(starts[0].target, companions::webAddress(companions::Site::ProductEditionPage));
    EXPECT_TRUE(QUrl(starts[0].target).host().endsWith(QStringLiteral("example.com")));
    // The product edition page and the maker's product page are distinct addresses, so this shows
    // Command2 picked the first.
    EXPECT_NE(starts[0].target, companions::webAddress(companions::Site::MakerProductPage));
}

TEST_F(Purchase, CloseEndsTheProgram)
{
    companions::runAsStartWindow(purchase());
    press("Command1");
    // Command1 leaves the licence window open first, so Command3 has to end the program with both
    // windows shown and hide both.
    EXPECT_TRUE(endsProgram([this] { press("Command3"); }));
    EXPECT_FALSE(purchase().isVisible());
    EXPECT_FALSE(licence().isVisible());
}
