/*
 * Builds the runtime advice window from a fixed design: two notes, a close button, and a button
 * that hands the runtime download address to the platform's web opener. On load the window is
 * captioned and placed.
 */
#include "windows/Form11.h"

#include "platform/ProgramStart.h"
#include "windows/Links.h"
#include "windows/WindowSupport.h"

namespace {

using plat::Design;
using plat::Kind;

using windows::kPGothic;

// clang-format off
const Design kDesign[] = {
 {.kind = Kind::Label, .name = "Label1(0)", .left = 540, .top = 480, .width = 4980, .height = 1020, .caption = "■以下のファイルを必ず初めにインストールしてください。プログラムの動作に必要になります。", .font = kPGothic, .fontSize = 14.25, .bold = true, .foreColor = 0x00FF0000},
 {.kind = Kind::Button, .name = "Command2", .left = 1020, .top = 1860, .width = 4230, .height = 960, .caption = windows::links::kTexts.runtimeButton, .font = "ＭＳ ゴシック", .fontSize = 12},
 {.kind = Kind::Label, .name = "Label1(1)", .left = 720, .top = 3150, .width = 4800, .height = 1140, .caption = "上記のランタイムをインストール後に、Torvela電子版にエラーが出る場合は、ＰＣを再起動してください。", .font = kPGothic, .fontSize = 14.25, .bold = true, .foreColor = 0x000000C0},
 {.kind = Kind::Button, .name = "Command1", .left = 1980, .top = 4410, .width = 1950, .height = 675, .caption = "閉じる"},
};
// clang-format on

} // namespace

Form11::Form11() : plat::Form(QString::fromUtf8(kName))
{
    setFormSize(5955, 5400);
}

plat::DesignTable Form11::design() const
{
    return kDesign;
}

void Form11::onLoad()
{
    setCaption(QStringLiteral("エラーの出る場合"));
    // Places the window at a fixed point; its size is set by the constructor.
    windows::placeAt(*this, 210, 345);
}

void Form11::connectEvents()
{
    connect(button(QStringLiteral("Command1")), &plat::CommandButton::clicked, this, &Form11::closeForm);
    // The address and the button's caption both come from the shared link texts, so caption and
    // target are kept together.
    connect(button(QStringLiteral("Command2")), &plat::CommandButton::clicked, this,
            [] { plat::openWebAddress(QString::fromUtf8(windows::links::kTexts.runtimeAddress)); });
}
