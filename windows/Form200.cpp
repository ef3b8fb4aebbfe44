/*
 * Shows a large picture (Picture2) that four buttons scroll through windows::scrollPicture, each
 * with its own ScrollRow table. Two image areas on the picture act as extra up and down buttons.
 * An 800 ms timer advances the guided tour's downward scrolling and, on each tick, moves the two
 * areas back to the visible part of the picture.
 */
#include "windows/Form200.h"

#include "main/ProgramState.h"
#include "platform/Twips.h"
#include "windows/WindowSupport.h"

namespace {

using plat::Design;
using plat::Kind;
using windows::ScrollRow;

using windows::kUiGothic;

// clang-format off
const Design kDesign[] = {
 {.kind = Kind::Picture, .name = "Picture2", .left = 120, .top = 105, .width = 20250, .height = 57000},
 {.kind = Kind::Image, .name = "Image1", .left = 6 * 15, .top = -1 * 15, .width = 997 * 15, .height = 350 * 15, .parent = "Picture2"},
 {.kind = Kind::Image, .name = "Image2", .left = 3 * 15, .top = 379 * 15, .width = 993 * 15, .height = 350 * 15, .parent = "Picture2"},
 {.kind = Kind::Button, .name = "Command5", .left = 13605, .top = 225, .width = 1425, .height = 525, .caption = "close", .font = windows::kPGothic, .fontSize = 14.25, .backColor = 0x00FFFFC0},
 {.kind = Kind::Button, .name = "Command1", .left = 13830, .top = 8880, .width = 645, .height = 570, .caption = "▲", .backColor = 0x00C0C0FF},
 {.kind = Kind::Button, .name = "Command2", .left = 13455, .top = 9480, .width = 675, .height = 570, .caption = "←", .font = kUiGothic, .fontSize = 15.75, .bold = true, .backColor = 0x00C0FFC0},
 {.kind = Kind::Button, .name = "Command3", .left = 14190, .top = 9480, .width = 675, .height = 570, .caption = "→", .font = kUiGothic, .fontSize = 15.75, .bold = true, .backColor = 0x00C0FFC0},
 {.kind = Kind::Button, .name = "Command4", .left = 13830, .top = 10095, .width = 645, .height = 570, .caption = "▼", .backColor = 0x00C0FFFF},
 {.kind = Kind::Timer, .name = "Timer1", .interval = 800, .enabled = true},
};

// Picture in twips, click areas in pixels of the picture.
constexpr ScrollRow kUp    {{2500, 0},      {{-167, 0}},    {{-167, 376}}};
// Steps and limits here are the mirror of kUp's: negative for the picture, positive for the areas.
constexpr ScrollRow kDown  {{-2500, -41800},{{167, 2800}},  {{167, 3176}}};
// Sideways rows have no click-area part, so scrolling left or right leaves the areas where they
// are.
constexpr ScrollRow kLeft  {{1500, 0},      std::nullopt,   std::nullopt};
constexpr ScrollRow kRight {{-1500, -9000}, std::nullopt,   std::nullopt};
// clang-format on

constexpr double kAreaWidthPx = 2000;
// Pixel distance kept between Image1's top and Image2's top whenever the timer places them.
constexpr double kAreaGapPx = 353;

} // namespace

Form200::Form200() : plat::Form(QString::fromUtf8(kName))
{
    setFormSize(15240, 11115);
}

plat::DesignTable Form200::design() const
{
    return kDesign;
}

void Form200::onLoad()
{
    setCaption(QStringLiteral("Zoom画像"));
    // Each load starts at the top of the picture, whatever an earlier visit scrolled to.
    picture(QStringLiteral("Picture2"))->setTop(0);
    for (const char *name : {"Image1", "Image2"}) {
        plat::PictureBox *area = picture(QString::fromUtf8(name));
        // Only the width is forced to kAreaWidthPx; the position and height from the design stay.
        area->setPlace(area->left(), area->top(), plat::pixelsToTwips(kAreaWidthPx), area->heightTwips());
    }
}

void Form200::connectEvents()
{
    windows::connectButtons(*this, {{"Command1", &Form200::Command1_Click},
                                    {"Command4", &Form200::Command4_Click},
                                    {"Command2", &Form200::Command2_Click},
                                    {"Command3", &Form200::Command3_Click},
                                    {"Command5", &Form200::closeForm}});
    // Image1 scrolls up like "▲" and Image2 scrolls down like "▼".
    connect(picture(QStringLiteral("Image1")), &plat::PictureBox::clicked, this, &Form200::Command1_Click);
    connect(picture(QStringLiteral("Image2")), &plat::PictureBox::clicked, this, &Form200::Command4_Click);
    connect(timer(QStringLiteral("Timer1")), &plat::Timer::timeout, this, &Form200::Timer1_Timer);
}

void Form200::Command1_Click()
{
    windows::scrollPicture(*this, QStringLiteral("Picture2"), kUp);
}
void Form200::Command4_Click()
{
    windows::scrollPicture(*this, QStringLiteral("Picture2"), kDown);
}
void Form200::Command2_Click()
{
    windows::scrollPicture(*this, QStringLiteral("Picture2"), kLeft);
}
void Form200::Command3_Click()
{
    windows::scrollPicture(*this, QStringLiteral("Picture2"), kRight);
}

void Form200::Timer1_Timer()
{
    // Each tick at step 15 or 16 scrolls down once more, so the scroll speed is one step per 800
    // ms.
    if (program().tour_step == 15)
        Command4_Click();
    if (program().tour_step == 16)
        Command4_Click();
    // The areas back at the top edge of the visible part, one gap apart.
    const double top = -(picture(QStringLiteral("Picture2"))->top() * 167 / 2500);
    picture(QStringLiteral("Image1"))->setTop(plat::pixelsToTwips(top));
    picture(QStringLiteral("Image2"))->setTop(plat::pixelsToTwips(top + kAreaGapPx));
}
