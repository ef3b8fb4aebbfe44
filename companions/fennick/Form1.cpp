/*
 * Shows the purchase window: a wrapped notice about the demo edition above three buttons. The
 * buttons open the licence window, open the product edition's web page or end the program. The
 * layout comes from the design table, onLoad sets caption and size, and connectEvents ties each
 * button to its click handler.
 */
#include "companions/fennick/Form1.h"

#include "companions/Program.h"
#include "companions/WebAddresses.h"
#include "companions/fennick/Form2.h"
#include "platform/FormRegistry.h"

namespace fennick {
namespace {

using plat::Design;
using plat::Kind;

constexpr const char *kNotice =
    "このプログラムは Torvela のデモ版です。\n\n"
    "デモ版の人体図は手太陰肺経、足少陽胆経、任脈と督脈の一部だけを表示し、"
    "経穴のページも一部の経穴にしかありません。\n\n"
    "製品版では十四経すべての人体図、経穴の画像とページ、奇経八脈の図を見ることができます。"
    "ご購入の前に使用許諾契約をお読みください。";

// Places and sizes are in twips and fit inside the 6960 by 4095 form size that the constructor
// sets.
const Design kDesign[] = {
    {.kind = Kind::Label, .name = "Label1", .left = 240, .top = 240, .width = 6480, .height = 2880,
     .caption = kNotice, .font = "ＭＳ Ｐゴシック", .fontSize = 11.25},
    {Kind::Button, "Command1", 240, 3360, 2040, 495, "使用許諾契約"},
    {Kind::Button, "Command2", 2460, 3360, 2280, 495, "製品版のページへ"},
    {Kind::Button, "Command3", 5160, 3360, 1560, 495, "閉じる"},
};

} // namespace

Form1::Form1() : plat::Form(QString::fromUtf8(kName)) { setFormSize(6960, 4095); }

plat::DesignTable Form1::design() const { return kDesign; }

void Form1::onLoad()
{
    setCaption(QStringLiteral("購入申込"));
    // Fixing the size at the current one stops the user from resizing the window.
    setFixedSize(size());
    label(QStringLiteral("Label1"))->setWordWrap(true);
}

void Form1::connectEvents()
{
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(button(QStringLiteral("Command2")), &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(button(QStringLiteral("Command3")), &QPushButton::clicked, this, &Form1::Command3_Click);
}

void Form1::Command1_Click() { plat::forms<Form2>().showForm(); }

void Form1::Command2_Click() { companions::openSite(companions::Site::ProductEditionPage); }

void Form1::Command3_Click() { companions::endProgram(); }

} // namespace fennick
