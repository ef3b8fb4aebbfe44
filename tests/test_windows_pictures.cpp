/*
 * Opens the reference picture windows directly with open<T> and checks their scrolling arithmetic.
 * The bone-measure window moves its picture in steps, holding it between 1500 and -52000 twips,
 * with two marker areas following within their own pixel bounds. The reading window scrolls by
 * 2300, and the zoom window scrolls both ways and realigns its areas on each timer tick. The
 * remaining tests check fixed-content windows: the three indication-search pages, and the runtime
 * advice window, whose link is captured by recordStartsForTesting instead of being started.
 * Positions are in twips, and pixelsTop divides by 15 so area tops compare in pixels.
 */
#include "test_windows_fixture.h"
#include "platform/ProgramStart.h"
#include "windows/Form11.h"
#include "windows/Form13.h"
#include "windows/Form19.h"
#include "windows/Form200.h"
#include "windows/Form4.h"
#include "windows/Links.h"
#include "windows/WindowPictures.h"
#include "windows/WindowSupport.h"

// The reference picture windows scroll within strict bounds; the
// indication-search pages and the runtime advice show fixed content.

namespace {

using ReferencePictures = WindowsTest;
using FixedContent = WindowsTest;

// 15 twips per pixel, so a top of 1500 twips reads as 100.
double pixelsTop(plat::Form &w, const char *area) { return w.picture(QString::fromUtf8(area))->top() / 15.0; }

TEST_F(ReferencePictures, BoneMeasuresScrollInTheWindowsUnitsAndKeepTheirPlaceAcrossViews)
{
    Form13 &w = open<Form13>("Form13");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("骨度"));
    EXPECT_EQ(w.picture(QStringLiteral("Picture1"))->pictureSource(), QStringLiteral("\\pic\\0SHOMEN.bmp"));
    EXPECT_NEAR(w.pictureTop(), 1468.31, 0.01); // the design's 450 twips
    w.Command5_Click();                          // above the bound: held there, areas at theirs
    EXPECT_NEAR(w.pictureTop(), 1500, 1e-6);
    EXPECT_EQ(pixelsTop(w, "Image1"), 0);
    EXPECT_EQ(pixelsTop(w, "Image2"), 335);

    w.button(QStringLiteral("Command6"))->click();
    // Command6 closes the window, and reopening restores the design position with Image1 at 3
    // pixels.
    open<Form13>("Form13"); // the design state again
    EXPECT_NEAR(w.pictureTop(), 1468.31, 0.01);
    EXPECT_EQ(pixelsTop(w, "Image1"), 3);
    // Each Command4 moves the picture 5000 twips up and the areas 102 pixels down: ten presses
    // give 1468.31 - 50000 = -48531.69 and Image1 at 3 + 1020.
    for (int n = 1; n <= 10; ++n)
        w.button(QStringLiteral("Command4"))->click();
    EXPECT_NEAR(w.pictureTop(), -48531.69, 0.01);
    EXPECT_EQ(pixelsTop(w, "Image1"), 3 + 1020);
    EXPECT_EQ(pixelsTop(w, "Image2"), 1355);
    // An eleventh step would reach -53531.69, so the picture stops at -52000; Image1 would reach
    // 1125 and Image2 1457, held at 1100 and 1450.
    w.Command4_Click();
    EXPECT_NEAR(w.pictureTop(), -52000, 1e-6);
    EXPECT_EQ(pixelsTop(w, "Image1"), 1100); // 1125 held at its bound
    EXPECT_EQ(pixelsTop(w, "Image2"), 1450);
    w.Command4_Click(); // a value at the bound stays
    EXPECT_NEAR(w.pictureTop(), -52000, 1e-6);

    // Changing the view swaps the picture file but keeps the scroll position and the area
    // positions.
    w.Command3_Click();
    EXPECT_EQ(w.picture(QStringLiteral("Picture1"))->pictureSource(), QStringLiteral("\\pic\\0HAIMEN.bmp"));
    EXPECT_NEAR(w.pictureTop(), -52000, 1e-6);
    EXPECT_EQ(pixelsTop(w, "Image1"), 1100);
    // Clicking Image1 moves the picture 10000 twips back and both areas up by 204 pixels, twice
    // the button step.
    w.Image1_Click(); // a large step up
    EXPECT_NEAR(w.pictureTop(), -42000, 1e-6);
    EXPECT_EQ(pixelsTop(w, "Image1"), 896);
    EXPECT_EQ(pixelsTop(w, "Image2"), 1246);
    // Image2's click is the matching large step the other way, stopped again at -52000.
    w.Image2_Click();
    EXPECT_NEAR(w.pictureTop(), -52000, 1e-6);
    EXPECT_EQ(pixelsTop(w, "Image2"), 1450);
    w.Command2_Click();
    EXPECT_EQ(w.picture(QStringLiteral("Picture1"))->pictureSource(), QStringLiteral("\\pic\\0SOKUMEN.bmp"));
    EXPECT_TRUE(testsupport::errors().isEmpty());
}

TEST_F(ReferencePictures, ReadingScrollsByItsStepsAndClosesOnAClick)
{
    Form4 &w = open<Form4>("Form4");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("読み下し"));
    plat::PictureBox *reading = w.picture(QStringLiteral("Picture1"));
    w.Command1_Click(); // at 0 it stays
    EXPECT_EQ(reading->top(), 0);
    // Each Command2 moves the reading up 2300 twips: eight presses give -18400, and the ninth
    // stops at -19200 instead of -20700.
    for (int n = 1; n <= 8; ++n)
        w.Command2_Click();
    EXPECT_EQ(reading->top(), -18400);
    w.button(QStringLiteral("Command2"))->click();
    EXPECT_EQ(reading->top(), -19200);
    // Command1 moves 2300 back: -19200 becomes -16900.
    w.button(QStringLiteral("Command1"))->click();
    EXPECT_EQ(reading->top(), -16900);
    // Clicking the picture closes the window; reopening starts again at top 0.
    reading->clicked();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(open<Form4>("Form4").picture(QStringLiteral("Picture1"))->top(), 0);
}

TEST_F(ReferencePictures, ZoomKeepsItsPaintingAndScrollsInAllFourDirections)
{
    Form200 &w = open<Form200>("Form200");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Zoom画像"));
    plat::PictureBox *map = w.picture(QStringLiteral("Picture2"));
    EXPECT_EQ(map->top(), 0);
    // Both areas are 2000 pixels wide, held in twips.
    EXPECT_EQ(w.picture(QStringLiteral("Image1"))->widthTwips(), 2000 * 15);
    EXPECT_EQ(w.picture(QStringLiteral("Image2"))->widthTwips(), 2000 * 15);

    // The zoom button's steps: the map painted at twice its size at 0, 0, then placed.
    QImage small(10, 10, QImage::Format_RGB32);
    small.fill(Qt::red);
    // A 10 by 10 image painted into a 20 by 20 rectangle is enlarged, so pixel 5,5 is red; the
    // later blue patch overwrites only its own rectangle.
    map->paintPicture(small, QRect(0, 0, 20, 20));
    small.fill(Qt::blue);
    map->paintPicture(small, QRect(100, 100, 10, 10)); // over the old drawing
    EXPECT_EQ(map->drawing().size(), QSize(1350, 3800)) << "the box keeps its size";
    EXPECT_EQ(map->drawing().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(map->drawing().pixelColor(105, 105), QColor(Qt::blue));

    // -6800 times 3.7 gives -25160, the top the main window's zoom button gives in the flow
    // layout.
    map->moveTo(-3300, -6800 * 3.7);
    EXPECT_EQ(map->top(), -25160);
    for (int n = 0; n < 3; ++n)
        w.Command2_Click();
    EXPECT_EQ(map->left(), 0);
    map->setLeft(-3300);
    // From -3300 each Command3 moves the map 1500 twips left until -9000, where the last step is
    // cut short.
    const double right[] = {-4800, -6300, -7800, -9000};
    for (double want : right) {
        w.button(QStringLiteral("Command3"))->click();
        EXPECT_EQ(map->left(), want);
    }

    // From the top: "▼" steps the map and the areas; the timer puts the areas back.
    map->setTop(0);
    // From the top, Command4 moves the map up 2500 twips and the areas down by about 167 pixels,
    // Image1 reaching 166 and Image2 546.
    w.Command4_Click();
    EXPECT_EQ(map->top(), -2500);
    EXPECT_EQ(pixelsTop(w, "Image1"), 166);
    EXPECT_EQ(pixelsTop(w, "Image2"), 379 + 167);
    map->setTop(-16428);
    // The tick places Image1 at the map's distance from the top scaled by 167/2500, 16428 × 167 /
    // 2500 = 1097.3904, and Image2 353 pixels below it.
    w.Timer1_Timer();
    EXPECT_NEAR(pixelsTop(w, "Image1"), 1097.3904, 1e-6);
    EXPECT_NEAR(pixelsTop(w, "Image2"), 1450.3904, 1e-6);
    // Command1 moves the map 2500 back down: -16428 becomes -13928.
    w.Command1_Click();
    EXPECT_EQ(map->top(), -13928);
    map->setTop(-41000);
    w.picture(QStringLiteral("Image1"))->setTop(2700 * 15);
    // From -41000 the map can reach only -41800, and Image1, set to 2700, stops at its 2800 bound
    // instead of 2867.
    w.Command4_Click();
    EXPECT_EQ(map->top(), -41800);
    EXPECT_EQ(pixelsTop(w, "Image1"), 2800); // held at its bound …
    w.Timer1_Timer();
    // The tick then moves Image1 to 41800 × 167 / 2500, about 2792.24, inside that bound.
    EXPECT_NEAR(pixelsTop(w, "Image1"), 41800.0 * 167 / 2500, 1e-6); // … until the next tick
}

TEST_F(ReferencePictures, ZoomScrollsDownByItselfOnlyAtTourStepsFifteenAndSixteen)
{
    Form200 &w = open<Form200>("Form200");
    plat::Timer *tick = w.timer(QStringLiteral("Timer1"));
    // Timer1 ticks every 800 ms and is enabled from the start.
    EXPECT_EQ(tick->interval(), 800);
    EXPECT_TRUE(tick->isEnabled());
    // Each tick moves the map 2500 down only while tour_step is 15 or 16; at steps 14, 17 and 0 it
    // stays where it is.
    const std::pair<int, double> steps[] = {{14, 0}, {15, -2500}, {16, -5000}, {17, -5000}, {0, -5000}};
    for (const auto &[step, top] : steps) {
        program().tour_step = step;
        tick->fire();
        EXPECT_EQ(w.picture(QStringLiteral("Picture2"))->top(), top) << step;
    }
    EXPECT_EQ(program().tour_step, 0) << "read, never written";
    // Command5 closes the window.
    w.button(QStringLiteral("Command5"))->click();
    EXPECT_FALSE(w.isLoaded());
}

TEST_F(FixedContent, SearchPagesStepToTheCloseButtonAtOnePlace)
{
    Form19 &w = open<Form19>("Form19");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("主治検索"));
    // The two rounds show that closing by Command3 or by Image1, then reopening, starts again at
    // the first page with only Command1 shown.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(windows::formPicture(w), QString::fromUtf8(windows::pictures::kSearchPage1.name));
        EXPECT_TRUE(visible(w, "Command1"));
        EXPECT_FALSE(visible(w, "Command2"));
        const char *pages[] = {windows::pictures::kSearchPage2.name, windows::pictures::kSearchPage3.name};
        const char *next[] = {"Command2", "Command3"};
        const char *press[] = {"Command1", "Command2"};
        // Each press moves to the next page, hides the pressed button and shows the next one at
        // 720, 8520 twips, the same place each time.
        for (int i = 0; i < 2; ++i) {
            w.button(QString::fromUtf8(press[i]))->click();
            EXPECT_EQ(windows::formPicture(w), QString::fromUtf8(pages[i]));
            plat::CommandButton *shown = w.button(QString::fromUtf8(next[i]));
            EXPECT_TRUE(visible(w, next[i]));
            EXPECT_FALSE(visible(w, press[i]));
            EXPECT_EQ(shown->left(), 720);
            EXPECT_EQ(shown->top(), 8520);
        }
        EXPECT_EQ(w.button(QStringLiteral("Command3"))->text(), QStringLiteral("閉じる"));
        if (round == 0)
            w.button(QStringLiteral("Command3"))->click();
        else
            w.picture(QStringLiteral("Image1"))->clicked();
        EXPECT_FALSE(w.isLoaded());
        open<Form19>("Form19");
    }
}

TEST_F(FixedContent, RuntimeAdviceOpensItsPageAndCloses)
{
    // Recording starts instead of running them keeps the web link from opening; recording is
    // turned off again once the click has been captured.
    QList<plat::StartRecord> starts;
    plat::recordStartsForTesting(&starts);
    Form11 &w = open<Form11>("Form11");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("エラーの出る場合"));
    EXPECT_TRUE(w.button(QStringLiteral("Command2"))->text().contains(QStringLiteral("XTRM Runtime 10")));
    w.button(QStringLiteral("Command2"))->click();
    plat::recordStartsForTesting(nullptr);
    ASSERT_EQ(starts.size(), 1);
    // Exactly one web start goes to the runtime address, and the window stays open until Command1.
    EXPECT_EQ(starts[0].kind, QStringLiteral("web"));
    EXPECT_EQ(starts[0].target, QString::fromUtf8(windows::links::kTexts.runtimeAddress));
    EXPECT_TRUE(w.isVisible());
    w.button(QStringLiteral("Command1"))->click();
    EXPECT_FALSE(w.isLoaded());
}

} // namespace
