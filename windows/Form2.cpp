/*
 * Shows one record of the pathology file as read-only text, chosen from what the main window's
 * Combo1 (meridian) and Combo16 (vessel) hold when this window loads. onLoad picks the record
 * number into keiraku, then findrecord_ruchu reads that record and puts its first field into
 * Text1.
 */
#include "windows/Form2.h"

#include "data/MeridianTable.h"
#include "main/Form1.h"
#include "platform/FormRegistry.h"
#include "windows/PathologyRecord.h"
#include "windows/WindowSupport.h"

namespace {

using plat::Design;
using plat::Kind;

// clang-format off
const Design kDesign[] = {
 {.kind = Kind::TextMulti, .name = "Text1", .left = 45, .top = 45, .width = 9390, .height = 2655, .font = "ＭＳ ゴシック", .fontSize = 12},
 {.kind = Kind::Button, .name = "Command2", .left = 9480, .top = 1875, .width = 615, .height = 795, .caption = "閉", .backColor = 0x00FFC0C0},
 {.kind = Kind::Button, .name = "Command1", .left = 9480, .top = 60, .width = 660, .height = 885, .caption = "保存", .backColor = 0x00C0FFFF},
};
// clang-format on

} // namespace

Form2::Form2() : plat::Form(QString::fromUtf8(kName))
{
    setWindowFlags(windows::kToolFrame);
    setFormSize(10155, 2775);
}

plat::DesignTable Form2::design() const
{
    return kDesign;
}

void Form2::onLoad()
{
    windows::fixSize(*this);
    windows::placeAt(*this, 900, 8250);
    // A viewer: the text can be neither edited nor scrolled, and nothing saves.
    textBox(QStringLiteral("Text1"))->setEnabled(false);
    button(QStringLiteral("Command1"))->setEnabled(false);

    Form1 &main = plat::forms<Form1>();
    const QString meridianText = main.combo(QStringLiteral("Combo1"))->text();
    const QString vesselText = main.combo(QStringLiteral("Combo16"))->text();
    setCaption(meridianText);
    // A meridian match sets the caption and record first; a vessel match below overrides both, so
    // the vessel wins when both combos match.
    if (const auto m = data::meridianOfListText(meridianText))
        keiraku = data::meridian(*m)->pathologyRecord;
    if (const auto v = data::vesselOfListText(vesselText)) {
        keiraku = data::meridian(*v)->pathologyRecord;
        setCaption(vesselText);
    }
    // A record of 12 or below looks up the meridian text again, a higher one the vessel text; if
    // neither text matches, keiraku keeps the value from an earlier load and Text1 is left as it
    // was.
    const auto match = keiraku <= 12 ? data::meridianOfListText(meridianText) : data::vesselOfListText(vesselText);
    if (match)
        findrecord_ruchu(data::meridian(*match)->pathologyRecord);
}

void Form2::connectEvents()
{
    connect(button(QStringLiteral("Command2")), &plat::CommandButton::clicked, this, &Form2::closeForm);
}

void Form2::findrecord_ruchu(int pos)
{
    const auto record = windows::readPathology(pos);
    // A record that can't be read leaves the box empty.
    textBox(QStringLiteral("Text1"))->setText(record ? record->text[0] : QString());
}
