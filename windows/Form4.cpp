/*
 * Shows a tall picture (Picture1) in a smaller window. Two buttons move the picture's top through
 * windows::stepWithin, using the bounded steps kUp and kDown. A click on the picture closes the
 * window.
 */
#include "windows/Form4.h"

#include "windows/ScrollRow.h"
#include "windows/WindowSupport.h"

namespace {

using plat::Design;
using plat::Kind;

// clang-format off
const Design kDesign[] = {
 {.kind = Kind::Picture, .name = "Picture1", .left = 0, .top = 0, .width = 8500, .height = 40000, .tooltip = "画面上をクリックすると閉じます"},
 {.kind = Kind::Button, .name = "Command1", .left = 7065, .top = 8355, .width = 495, .height = 780, .caption = "▲"},
 {.kind = Kind::Button, .name = "Command2", .left = 7065, .top = 9120, .width = 495, .height = 975, .caption = "▼"},
};
// clang-format on

constexpr windows::Bounded kUp{2300, 0};
// Each press moves the picture 2300 twips; kUp is given 0 and kDown -19200 as their limits, so the
// top stays between those two values.
constexpr windows::Bounded kDown{-2300, -19200};

} // namespace

Form4::Form4() : plat::Form(QString::fromUtf8(kName))
{
    setWindowFlags(windows::kFixedFrame);
    setFormSize(7605, 10185);
}

plat::DesignTable Form4::design() const
{
    return kDesign;
}

void Form4::onLoad()
{
    // Only the caption and position are set on load; the picture keeps whatever scroll position it
    // had.
    windows::settle(*this, QStringLiteral("読み下し"), 225, 750);
}

void Form4::connectEvents()
{
    windows::connectButtons(*this, {{"Command1", &Form4::Command1_Click}, {"Command2", &Form4::Command2_Click}});
    connect(picture(QStringLiteral("Picture1")), &plat::PictureBox::clicked, this, &Form4::closeForm);
}

void Form4::Command1_Click()
{
    plat::PictureBox *box = picture(QStringLiteral("Picture1"));
    // The new top depends only on the current top and kUp, so repeated presses build on each
    // other.
    box->setTop(windows::stepWithin(box->top(), kUp));
}

void Form4::Command2_Click()
{
    plat::PictureBox *box = picture(QStringLiteral("Picture1"));
    box->setTop(windows::stepWithin(box->top(), kDown));
}
