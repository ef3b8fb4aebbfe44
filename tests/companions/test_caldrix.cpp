/*
 * Tests the screen guide and its information window. They cover starting as the start window, each
 * clickable area opening the single information window with the title and text from guideArea, the
 * layout of the areas over the picture, the red frames drawn in the picture, the product-page
 * button's web start, and the two ways of closing that end the program. The fixture registers the
 * guide's forms after CompanionTest resets the registry, and reaches both windows through
 * plat::forms, so each case gets fresh windows.
 */
#include "CompanionTest.h"
#include "companions/Program.h"
#include "companions/Registration.h"
#include "companions/WebAddresses.h"
#include "companions/caldrix/Form1.h"
#include "companions/caldrix/Form2.h"
#include "companions/caldrix/ScreenGuide.h"
#include "platform/FormRegistry.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QUrl>

// The screen guide, linked with caldrix's own picture only.
class ScreenGuide : public CompanionTest
{
protected:
    void SetUp() override
    {
        CompanionTest::SetUp();
        registerCaldrixForms();
    }
    caldrix::Form1 &guide() { return plat::forms<caldrix::Form1>(); }
    caldrix::Form2 &info() { return plat::forms<caldrix::Form2>(); }
    // Emits the area's clicked signal directly rather than sending mouse events.
    void clickArea(const char *image) { emit guide().picture(QString::fromUtf8(image))->clicked(); }
    // Text1 wraps a QPlainTextEdit child, and the read-only checks go to that child.
    QPlainTextEdit *infoText() { return info().textBox(QStringLiteral("Text1"))->findChild<QPlainTextEdit *>(); }
};

TEST_F(ScreenGuide, StartsWithThePictureOfTheMainWindow)
{
    companions::runAsStartWindow(guide());
    EXPECT_TRUE(guide().isVisible());
    EXPECT_EQ(guide().windowTitle(), QStringLiteral("Torvela 画面ガイド"));
    plat::PictureBox *screen = guide().picture(QStringLiteral("Picture1"));
    // Both the picture and its box are 762x556, so the picture is shown unscaled.
    EXPECT_EQ(screen->picture().size(), QSize(762, 556));
    EXPECT_EQ(screen->size(), QSize(762, 556));
    EXPECT_TRUE(guide().rect().contains(screen->geometry()));
    EXPECT_TRUE(testsupport::errors().isEmpty());
    // caldrix carries its own picture and none of the main program's.
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/design/Form1_start.png")));
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/res/5004.png")));
}

struct AreaCase {
    const char *image;
    const char *title;
};

// Titles as the guide's description gives them.
const AreaCase kAreaCases[] = {
    {"Image1", "地図の操作"},     {"Image2", "参考の窓"}, {"Image3", "自動表示と設定"},
    {"Image4", "その他のボタン"}, {"Image5", "人体図"},   {"Image6", "経絡の選択"},
    {"Image7", "古典の本文"},
};

TEST_F(ScreenGuide, EachAreaOpensTheOneInformationWindowWithItsTitleAndText)
{
    guide().showForm();
    QStringList texts;
    for (const AreaCase &c : kAreaCases) {
        SCOPED_TRACE(c.image);
        clickArea(c.image);
        EXPECT_TRUE(info().isVisible());
        EXPECT_EQ(info().windowTitle(), QString::fromUtf8(c.title));
        const QString text = info().textBox(QStringLiteral("Text1"))->text();
        EXPECT_EQ(text, QString::fromUtf8(caldrix::guideArea(QString::fromUtf8(c.image))->text));
        // Every text must be longer than 40 characters and differ from all the earlier ones, so no
        // two areas can share a text.
        EXPECT_GT(text.size(), 40);
        EXPECT_FALSE(texts.contains(text));
        texts.append(text);
        ASSERT_NE(infoText(), nullptr);
        EXPECT_TRUE(infoText()->isReadOnly());
    }
    // Together with the loop, this ties the guide's area table to exactly the seven cases above.
    EXPECT_EQ(caldrix::guideAreas().size(), std::size(kAreaCases));
}

TEST_F(ScreenGuide, ALaterClickReplacesTheWindowsTitleAndTextAndBringsItForward)
{
    guide().showForm();
    int loads = 0;
    // Only loads count, since loaded is true on a load; a single load over two clicks shows that
    // the second click reused the open window.
    QObject::connect(&info(), &plat::Form::loadedChanged, [&loads](bool loaded) { loads += loaded; });
    clickArea("Image2");
    // Lowered between the clicks so that the second click finds the window behind others.
    info().lower();
    clickArea("Image6");
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(info().windowTitle(), QStringLiteral("経絡の選択"));
    EXPECT_TRUE(info().textBox(QStringLiteral("Text1"))->text().contains(QStringLiteral("任督")));
    // Closed and clicked again: the window comes back, read-only again.
    info().button(QStringLiteral("Command1"))->click();
    EXPECT_FALSE(info().isVisible());
    clickArea("Image5");
    EXPECT_TRUE(info().isVisible());
    EXPECT_EQ(info().windowTitle(), QStringLiteral("人体図"));
    EXPECT_TRUE(infoText()->isReadOnly());
}

TEST_F(ScreenGuide, AreasLieOnThePictureWithoutCoveringEachOther)
{
    const QRect picture = guide().picture(QStringLiteral("Picture1"))->rect();
    QList<QRect> areas;
    for (const AreaCase &c : kAreaCases) {
        SCOPED_TRACE(c.image);
        plat::PictureBox *area = guide().picture(QString::fromUtf8(c.image));
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->parentWidget(), guide().picture(QStringLiteral("Picture1")));
        EXPECT_TRUE(picture.contains(area->geometry()));
        // Each area must be larger than 900 square pixels, for example more than 30x30.
        EXPECT_GT(area->width() * area->height(), 900);
        // Neighbouring buttons may share a pixel row, no more.
        for (const QRect &other : areas)
            EXPECT_LE((other & area->geometry()).height(), 2);
        areas.append(area->geometry());
    }
}

TEST_F(ScreenGuide, ThePictureFramesEachAreaWhereItsClickAreaLies)
{
    const QImage screen(QStringLiteral(":/design/caldrix_screen.png"));
    ASSERT_EQ(screen.size(), QSize(762, 556));
    const QColor frame(220, 40, 40);
    // A colour counts as frame when the summed channel differences from (220,40,40) stay under 90;
    // for example (200,60,50) gives 20+20+10=50.
    const auto near = [&frame](QColor c) {
        return std::abs(c.red() - frame.red()) + std::abs(c.green() - frame.green()) +
                   std::abs(c.blue() - frame.blue()) <
               90;
    };
    for (const AreaCase &c : kAreaCases) {
        SCOPED_TRACE(c.image);
        const QRect area = guide().picture(QString::fromUtf8(c.image))->geometry();
        // The middle of the left and bottom edges carries the frame.
        const int midY = area.center().y(), midX = area.center().x();
        bool left = false, bottom = false;
        // Up to three pixels inward from each edge are tried, and qBound keeps x within 0–761 and
        // y within 0–555 of the 762x556 image.
        for (int d = 0; d <= 2; ++d) {
            left = left || near(screen.pixelColor(qBound(0, area.left() + d, 761), midY));
            bottom = bottom || near(screen.pixelColor(midX, qBound(0, area.bottom() - d, 555)));
        }
        EXPECT_TRUE(left);
        EXPECT_TRUE(bottom);
    }
}

TEST_F(ScreenGuide, ProductPageOpensTheMakersAddressInTheBrowser)
{
    guide().button(QStringLiteral("Command1"))->click();
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0].kind, QStringLiteral("web"));
    // The target must equal the product-page entry of the address table, and its host is checked
    // on its own.
    EXPECT_EQ(starts[0].target, companions::webAddress(companions::Site::MakerProductPage));
    EXPECT_EQ(QUrl(starts[0].target).host(), QStringLiteral("www.example.com"));
    EXPECT_EQ(guide().button(QStringLiteral("Command1"))->text(), QStringLiteral("製品ページ"));
}

TEST_F(ScreenGuide, CloseEndsTheProgramWithItsInformationWindow)
{
    companions::runAsStartWindow(guide());
    clickArea("Image3");
    ASSERT_TRUE(info().isVisible());
    EXPECT_EQ(guide().button(QStringLiteral("Command2"))->text(), QStringLiteral("閉じる"));
    // endsProgram is true only when the loop ends before its 5 s guard fires.
    EXPECT_TRUE(endsProgram([this] { guide().button(QStringLiteral("Command2"))->click(); }));
    EXPECT_FALSE(guide().isVisible());
    // The information window opened by Image3 must close with the guide.
    EXPECT_FALSE(info().isVisible());
}

TEST_F(ScreenGuide, ClosingTheStartWindowEndsTheProgram)
{
    companions::runAsStartWindow(guide());
    clickArea("Image1");
    // Closing the window itself, not pressing its button, must end the program as well.
    EXPECT_TRUE(endsProgram([this] { guide().close(); }));
    EXPECT_FALSE(info().isVisible());
}
