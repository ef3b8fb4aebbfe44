/*
 * Caldrix's information window: a TextWindow that showArea fills with one guide entry before
 * showing it.
 */
#include "companions/caldrix/Form2.h"

namespace caldrix {
namespace {

using plat::Design;
using plat::Kind;

const Design kDesign[] = {
    {.kind = Kind::TextMulti, .name = "Text1", .left = 120, .top = 120, .width = 5400, .height = 3000,
     .font = "ＭＳ Ｐゴシック", .fontSize = 11.25},
    {Kind::Button, "Command1", 4200, 3240, 1320, 450, "閉じる"},
};

} // namespace

Form2::Form2() : companions::TextWindow(QString::fromUtf8(kName)) { setFormSize(5640, 3810); }

plat::DesignTable Form2::design() const { return kDesign; }

void Form2::showArea(const QString &title, const QString &text)
{
    // Text and caption are set before the show, so the window never appears with the previous
    // entry.
    textBox(QStringLiteral("Text1"))->setText(text);
    setCaption(title);
    showForm();
}

} // namespace caldrix
