/*
 * Shows the licence agreement in a text window. The agreement is held in one UTF-8 constant, and
 * onLoad sets the caption and puts the text into the single multi-line box before the base
 * window's own load runs.
 */
#include "companions/fennick/Form2.h"

namespace fennick {
namespace {

using plat::Design;
using plat::Kind;

constexpr const char *kLicence =
    "使用許諾契約\n"
    "\n"
    "本契約は、Torvela（以下「本ソフトウェア」）をお使いになる方（以下「使用者」）と作者との間の契約です。"
    "本ソフトウェアを使用した時点で、使用者は本契約に同意したものとみなします。\n"
    "\n"
    "第1条（使用の許諾）\n"
    "作者は使用者に対し、本ソフトウェアを一台のコンピューターで個人の学習のために使用することを許諾します。\n"
    "\n"
    "第2条（デモ版）\n"
    "デモ版は製品版の機能の一部を試していただくためのものです。デモ版は無償で使用し、"
    "改変しないかぎり自由に配布することができます。\n"
    "\n"
    "第3条（禁止事項）\n"
    "使用者は、製品版の全部または一部を複製して第三者に譲渡、貸与、配布することはできません。"
    "本ソフトウェアの逆コンパイル、逆アセンブル、改変も行わないものとします。\n"
    "\n"
    "第4条（著作権）\n"
    "本ソフトウェアと付属の図、文章の著作権は作者に帰属します。\n"
    "\n"
    "第5条（免責）\n"
    "本ソフトウェアは学習の助けとして提供するものです。作者は、本ソフトウェアの使用によって生じたいかなる損害についても責任を負いません。"
    "本ソフトウェアの内容は診断や治療の代わりになるものではありません。\n"
    "\n"
    "第6条（契約の終了）\n"
    "使用者が本契約に違反したときは、作者は本契約を終了することができます。"
    "その場合、使用者は本ソフトウェアをすべて削除するものとします。\n";

// The box fills most of the 7440 by 6210 twip form, with the close button below its right end.
const Design kDesign[] = {
    {.kind = Kind::TextMulti, .name = "Text1", .left = 120, .top = 120, .width = 7200, .height = 5400,
     .font = "ＭＳ Ｐゴシック", .fontSize = 10.5},
    {Kind::Button, "Command1", 6000, 5640, 1320, 450, "閉じる"},
};

} // namespace

Form2::Form2() : companions::TextWindow(QString::fromUtf8(kName)) { setFormSize(7440, 6210); }

// Static, so the text can be had without building the window.
QString Form2::licenceText() { return QString::fromUtf8(kLicence); }

plat::DesignTable Form2::design() const { return kDesign; }

void Form2::onLoad()
{
    setCaption(QStringLiteral("使用許諾契約"));
    textBox(QStringLiteral("Text1"))->setText(licenceText());
    TextWindow::onLoad();
}

} // namespace fennick
