/*
 * Shows the bone-measure chart in a picture box taller than the window and scrolls it. Three
 * buttons swap the chart file for the front, side or back view. The arrow buttons and the two
 * image areas on the picture scroll it by the steps in the ScrollRow constants, given in the
 * window's own units through kUnitY. pictureTop and setPictureTop convert Picture1's Top between
 * those units and the control's own value.
 */
#include "windows/Form13.h"

#include "platform/Twips.h"
#include "windows/WindowSupport.h"

namespace {

using plat::Design;
using plat::Kind;
using windows::ScrollRow;

using windows::kUiGothic;

// clang-format off
const Design kDesign[] = {
 {.kind = Kind::Picture, .name = "Picture1", .left = -15, .top = 450, .width = 12675, .height = 9810, .backColor = 0x00C0C0C0},
 {.kind = Kind::Image, .name = "Image1", .left = 6 * 15, .top = 3 * 15, .width = 827 * 15, .height = 337 * 15, .parent = "Picture1"},
 {.kind = Kind::Image, .name = "Image2", .left = 6 * 15, .top = 335 * 15, .width = 819 * 15, .height = 350 * 15, .parent = "Picture1"},
 {.kind = Kind::Frame, .name = "Frame1", .left = -15, .top = -30, .width = 12705, .height = 510},
 {.kind = Kind::Button, .name = "Command1", .left = 330, .top = 120, .width = 1230, .height = 375, .caption = "正面", .font = kUiGothic, .fontSize = 9, .backColor = 0x0000FFFF, .parent = "Frame1"},
 {.kind = Kind::Button, .name = "Command2", .left = 1545, .top = 120, .width = 1230, .height = 375, .caption = "側面", .parent = "Frame1"},
 {.kind = Kind::Button, .name = "Command3", .left = 2760, .top = 120, .width = 1230, .height = 375, .caption = "背面", .parent = "Frame1"},
 {.kind = Kind::Button, .name = "Command5", .left = 4755, .top = 120, .width = 1230, .height = 375, .caption = "▲", .font = kUiGothic, .fontSize = 9, .parent = "Frame1"},
 {.kind = Kind::Button, .name = "Command4", .left = 5970, .top = 120, .width = 1230, .height = 375, .caption = "▼", .font = kUiGothic, .fontSize = 9, .parent = "Frame1"},
 {.kind = Kind::Button, .name = "Command6", .left = 11220, .top = 120, .width = 1230, .height = 375, .caption = "閉じる", .parent = "Frame1"},
};

// Picture in window units, click areas in pixels of the picture.
constexpr ScrollRow kUp       {{5000, 1500},    {{-102, 0}}, {{-102, 335}}};
// Each page row doubles its single-step row's move, 10000 against 5000 and 204 against 102, with
// the same signs; its other values match the single-step row.
constexpr ScrollRow kDown     {{-5000, -52000}, {{102, 1100}}, {{102, 1450}}};
constexpr ScrollRow kPageUp   {{10000, 1500},   {{-204, 0}}, {{-204, 335}}};
constexpr ScrollRow kPageDown {{-10000, -52000},{{204, 1100}}, {{204, 1450}}};
// clang-format on

} // namespace

Form13::Form13() : plat::Form(QString::fromUtf8(kName))
{
    setWindowFlags(windows::kFixedFrame);
    setFormSize(12600, 10245);
}

plat::DesignTable Form13::design() const
{
    return kDesign;
}

void Form13::onLoad()
{
    setCaption(QStringLiteral("骨度"));
    windows::fixSize(*this);
    // Auto-size is switched on before the first chart is shown, so the front chart already sizes
    // the box.
    picture(QStringLiteral("Picture1"))->setAutoSize(true);
    view("\\pic\\0SHOMEN.bmp");
}

void Form13::connectEvents()
{
    // Command5 and Command4 scroll by one step, Image1 and Image2 by a page; Command6 closes the
    // window.
    windows::connectButtons(*this, {{"Command1", &Form13::Command1_Click},
                                    {"Command2", &Form13::Command2_Click},
                                    {"Command3", &Form13::Command3_Click},
                                    {"Command5", &Form13::Command5_Click},
                                    {"Command4", &Form13::Command4_Click},
                                    {"Command6", &Form13::closeForm}});
    connect(picture(QStringLiteral("Image1")), &plat::PictureBox::clicked, this, &Form13::Image1_Click);
    connect(picture(QStringLiteral("Image2")), &plat::PictureBox::clicked, this, &Form13::Image2_Click);
}

double Form13::pictureTop()
{
    // Example: a Top of 3064.748 gives 10000 units, since 10000 × 0.3064748 = 3064.748.
    // setPictureTop multiplies back by the same factor.
    return picture(QStringLiteral("Picture1"))->top() / kUnitY;
}

void Form13::setPictureTop(double units)
{
    picture(QStringLiteral("Picture1"))->setTop(units * kUnitY);
}

// A view keeps the scroll place and the click areas.
void Form13::view(const char *file)
{
    windows::showPicture(picture(QStringLiteral("Picture1")), QString::fromUtf8(file));
}

void Form13::Command1_Click()
{
    view("\\pic\\0SHOMEN.bmp");
}
void Form13::Command2_Click()
{
    view("\\pic\\0SOKUMEN.bmp");
}
void Form13::Command3_Click()
{
    view("\\pic\\0HAIMEN.bmp");
}
void Form13::Command5_Click()
{
    // All four scrolls hand scrollPicture the same kUnitY that pictureTop divides by.
    windows::scrollPicture(*this, QStringLiteral("Picture1"), kUp, kUnitY);
}
void Form13::Command4_Click()
{
    windows::scrollPicture(*this, QStringLiteral("Picture1"), kDown, kUnitY);
}
void Form13::Image1_Click()
{
    windows::scrollPicture(*this, QStringLiteral("Picture1"), kPageUp, kUnitY);
}
void Form13::Image2_Click()
{
    windows::scrollPicture(*this, QStringLiteral("Picture1"), kPageDown, kUnitY);
}
