/*
 * Builds the organ-qi clock window from a fixed design table of buttons, captioned text boxes,
 * labels and a hand line drawn over a chart picture. On load the window is captioned and placed,
 * gets the clock chart as its picture, and has its hand set from its design row. Only Command2,
 * Command3 and Label10 are wired here: the two buttons open other windows by name, and the label
 * closes this one.
 */
#include "windows/Form10.h"

#include "windows/Links.h"
#include "windows/WindowPictures.h"
#include "windows/WindowSupport.h"

namespace {

using plat::Design;
using plat::Kind;

// Foreground of the labels drawn straight on the chart.
constexpr long kWhite = 0x00FFFFFF;

// clang-format off
const Design kDesign[] = {
 {.kind = Kind::Line, .name = "Line1", .left = windows::pictures::kOrganHand.x1, .top = windows::pictures::kOrganHand.y1, .width = windows::pictures::kOrganHand.x2, .height = windows::pictures::kOrganHand.y2, .foreColor = 0x00FF0000},
 {.kind = Kind::Button, .name = "Command1", .left = 2085, .top = 60, .width = 930, .height = 550, .caption = "リアル"},
 {.kind = Kind::Button, .name = "Command2", .left = 3000, .top = 60, .width = 930, .height = 550, .caption = "経時"},
 {.kind = Kind::Text, .name = "Text4", .left = 300, .top = 135, .width = 630, .height = 375, .caption = "立春"},
 {.kind = Kind::Label, .name = "Label4(1)", .left = 945, .top = 225, .width = 225, .height = 255, .caption = "の", .foreColor = kWhite},
 {.kind = Kind::Text, .name = "Text5", .left = 1170, .top = 135, .width = 375, .height = 375, .caption = "14"},
 {.kind = Kind::Label, .name = "Label4(2)", .left = 1560, .top = 225, .width = 495, .height = 255, .caption = "日目", .foreColor = kWhite},
 {.kind = Kind::Label, .name = "Label2(0)", .left = 210, .top = 525, .width = 840, .height = 255, .caption = "太陽黄経", .foreColor = kWhite},
 {.kind = Kind::Text, .name = "Text1", .left = 1050, .top = 495, .width = 900, .height = 375, .caption = "329.10"},
 {.kind = Kind::Label, .name = "Label3", .left = 8400, .top = 2880, .width = 1935, .height = 660, .caption = "デモ版", .font = windows::kPGothic, .fontSize = 26.25, .foreColor = 0x00FF0000},
 {.kind = Kind::Label, .name = "Label5", .left = 8040, .top = 3480, .width = 2505, .height = 915, .caption = "製品版では、時計として動作します", .font = windows::kPGothic, .fontSize = 15.75, .italic = true, .foreColor = 0x0000C000},
 {.kind = Kind::Button, .name = "Command4", .left = 5250, .top = 7665, .width = 1335, .height = 550, .caption = "本州九州四国"},
 {.kind = Kind::Button, .name = "Command5", .left = 6570, .top = 7665, .width = 1020, .height = 550, .caption = "沖縄奄美"},
 {.kind = Kind::Button, .name = "Command6", .left = 7575, .top = 7665, .width = 1020, .height = 550, .caption = "北海道"},
 {.kind = Kind::Label, .name = "Label1", .left = 8880, .top = 7365, .width = 1440, .height = 255, .caption = "詳細はこちらで", .foreColor = 0x00FF0000},
 {.kind = Kind::Button, .name = "Command3", .left = 8820, .top = 7665, .width = 1380, .height = 550, .caption = windows::links::kTexts.bookShortTitle, .backColor = 0x0000FFFF},
 {.kind = Kind::Label, .name = "Label10", .left = 9570, .top = 210, .width = 720, .height = 225, .caption = "閉じる", .foreColor = 0x000000C0},
};
// clang-format on

} // namespace

// The window keeps a fixed frame and a set form size; its controls come from design().
Form10::Form10() : plat::Form(QString::fromUtf8(kName))
{
    setWindowFlags(windows::kFixedFrame);
    setFormSize(10485, 8295);
}

plat::DesignTable Form10::design() const
{
    return kDesign;
}

// fixedHand reads kDesign[0], so Line1 must stay the first design row. Its left, top, width and
// height hold kOrganHand's x1, y1, x2 and y2, not a box.
void Form10::onLoad()
{
    windows::settle(*this, QStringLiteral("蔵気法時時計"), 285, 1260);
    windows::setFormPicture(*this, QString::fromUtf8(windows::pictures::kOrganClock.name), 0);
    windows::fixedHand(line(QStringLiteral("Line1")), kDesign[0]);
}

// Command1 and Command4 to Command6 get no handler in this file.
void Form10::connectEvents()
{
    connect(button(QStringLiteral("Command2")), &plat::CommandButton::clicked, this,
            [] { windows::showByName("Form22"); });
    connect(button(QStringLiteral("Command3")), &plat::CommandButton::clicked, this,
            [] { windows::showByName("Form23"); });
    // The Label10 caption serves as the close control.
    connect(label(QStringLiteral("Label10")), &plat::Label::clicked, this, &Form10::closeForm);
}
