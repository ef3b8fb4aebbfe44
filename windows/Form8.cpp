/*
 * A small chooser window with two buttons: one opens Form10 and the other Form20. Each button
 * closes the chooser once its clock has been shown.
 */
#include "windows/Form8.h"

#include "windows/WindowSupport.h"

namespace {

using plat::Design;
using plat::Kind;

// clang-format off
const Design kDesign[] = {
 {.kind = Kind::Button, .name = "Command1", .left = 225, .top = 240, .width = 1935, .height = 780, .caption = "蔵気法時図", .font = windows::kPGothic, .fontSize = 15.75, .backColor = 0x00C0FFFF},
 {.kind = Kind::Button, .name = "Command2", .left = 2385, .top = 255, .width = 1935, .height = 780, .caption = "子午流注図", .font = windows::kPGothic, .fontSize = 15.75, .backColor = 0x00C0C0FF},
};
// clang-format on

} // namespace

Form8::Form8() : plat::Form(QString::fromUtf8(kName))
{
    setWindowFlags(windows::kFixedFrame);
    setFormSize(4680, 1335);
}

plat::DesignTable Form8::design() const
{
    return kDesign;
}

void Form8::onLoad()
{
    // Caption, fixed size and back colour are set on each load rather than in the constructor.
    setCaption(QStringLiteral("按時配穴"));
    windows::fixSize(*this);
    windows::setBackColor(*this, 0x00C0FFC0);
}

void Form8::connectEvents()
{
    // The chosen clock first, then the chooser closes.
    connect(button(QStringLiteral("Command1")), &plat::CommandButton::clicked, this, [this] {
        windows::showByName("Form10");
        closeForm();
    });
    // Form20's own load then switches the main window's meridian, before this chooser closes.
    connect(button(QStringLiteral("Command2")), &plat::CommandButton::clicked, this, [this] {
        windows::showByName("Form20");
        closeForm();
    });
}
