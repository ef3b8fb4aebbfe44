/*
 * Edits a date and time in five fields (year, month, day, hour, minute), each with a text box and
 * a pair of step buttons. The TimePad member holds the values. Its shown callback writes values
 * into the boxes, a box's changed signal writes typed text back into the pad, and the buttons step
 * a field by one. The pad is filled with the current date and time when the window loads. Closing
 * the pad also resets the main window's two timers.
 */
#include "windows/Form22.h"

#include "main/Form1.h"
#include "platform/FormRegistry.h"
#include "windows/WindowSupport.h"

#include <QSignalBlocker>

namespace {

using plat::Design;
using plat::Kind;
using windows::TimePad;

using windows::kPGothic;
// Back colours of the "▲" and "▼" step buttons.
constexpr long kUp = 0x00C0FFFF, kDown = 0x00C0FFC0;

// Every field box is placed on the same row (top 180) in bold 14.25 pt; only the x position, width
// and height differ.
#define FIELD(id, x, w, h)                                                                                             \
    {                                                                                                                  \
        .kind = Kind::Text, .name = id, .left = x, .top = 180, .width = w, .height = h, .font = kPGothic,                 \
        .fontSize = 14.25, .bold = true                                                                                \
    }
// Each step button is 400 by 350; "▲" sits at top 15 and "▼" at top 345 beside its box.
#define STEP(id, x, y, text, colour)                                                                                   \
    {                                                                                                                  \
        .kind = Kind::Button, .name = id, .left = x, .top = y, .width = 400, .height = 350, .caption = text,           \
        .backColor = colour                                                                                            \
    }
// The unit label after each field.
#define UNIT(id, x, y, text)                                                                                           \
    {                                                                                                                  \
        .kind = Kind::Label, .name = id, .left = x, .top = y, .width = 300, .height = 255, .caption = text             \
    }

// clang-format off
const Design kDesign[] = {
 {.kind = Kind::Label, .name = "Label2", .left = 105, .top = 210, .width = 615, .height = 255, .caption = "西暦"},
 FIELD("Text2", 660, 765, 375), STEP("Command13", 1425, 15, "▲", kUp), STEP("Command14", 1425, 345, "▼", kDown),
 UNIT("Label3(0)", 1845, 240, "年"),
 FIELD("Text4", 2160, 435, 375), STEP("Command17", 2610, 15, "▲", kUp), STEP("Command18", 2610, 345, "▼", kDown),
 UNIT("Label3(6)", 3030, 255, "月"),
 FIELD("Text5", 3360, 450, 375), STEP("Command19", 3840, 15, "▲", kUp), STEP("Command20", 3840, 345, "▼", kDown),
 UNIT("Label3(2)", 4260, 240, "日"),
 FIELD("Text6", 4590, 435, 420), STEP("Command21", 5055, 15, "▲", kUp), STEP("Command22", 5055, 345, "▼", kDown),
 UNIT("Label3(3)", 5475, 225, "時"),
 FIELD("Text7", 5820, 435, 375), STEP("Command23", 6255, 15, "▲", kUp), STEP("Command24", 6255, 345, "▼", kDown),
 UNIT("Label3(7)", 6675, 240, "分"),
 {.kind = Kind::Button, .name = "Command1", .left = 7065, .top = 105, .width = 750, .height = 525, .caption = "閉じる", .backColor = 0x00FFC0C0},
};

// Each field's box and its "▲" (one down) and "▼" (one up) buttons.
struct FieldControls {
    TimePad::Field field;
    const char *box, *up, *down;
};
// Indexed by TimePad::Field in the shown callback, so the rows must stay in the same order as that
// enum's values.
const FieldControls kFields[] = {
 {TimePad::Year, "Text2", "Command13", "Command14"},
 {TimePad::Month, "Text4", "Command17", "Command18"},
 {TimePad::Day, "Text5", "Command19", "Command20"},
 {TimePad::Hour, "Text6", "Command21", "Command22"},
 {TimePad::Minute, "Text7", "Command23", "Command24"},
};
// clang-format on

#undef FIELD
#undef STEP
#undef UNIT

} // namespace

Form22::Form22() : plat::Form(QString::fromUtf8(kName))
{
    setWindowFlags(windows::kFixedFrame);
    setFormSize(7950, 720);
    // The pad writes its boxes; a box the user types into writes the pad.
    pad.shown = [this](TimePad::Field field, const QString &text) {
        // The callback is set before the window's controls exist, so it does nothing until the
        // window is loaded.
        if (!isLoaded())
            return;
        plat::TextBox *box = textBox(QString::fromUtf8(kFields[field].box));
        if (box->text() == text)
            return; // typed: the box holds it already
        // Without the blocker, the box's changed handler would write the same text straight back
        // into the pad.
        const QSignalBlocker quiet(box);
        box->setText(text);
    };
}

plat::DesignTable Form22::design() const
{
    return kDesign;
}

void Form22::onLoad()
{
    windows::settle(*this, QStringLiteral("タイムパッド"), 255, 540);
    pad.load(QDateTime::currentDateTime()); // the only real time in the program
}

void Form22::connectEvents()
{
    for (const FieldControls &c : kFields) {
        plat::TextBox *box = textBox(QString::fromUtf8(c.box));
        // c is copied into each lambda, so each handler keeps its own field and box names.
        connect(box, &plat::TextBox::changed, this, [this, c, box] { pad.write(c.field, box->text()); });
        connect(button(QString::fromUtf8(c.up)), &plat::CommandButton::clicked, this,
                [this, c] { pad.step(c.field, -1); });
        connect(button(QString::fromUtf8(c.down)), &plat::CommandButton::clicked, this,
                [this, c] { pad.step(c.field, 1); });
    }
    connect(button(QStringLiteral("Command1")), &plat::CommandButton::clicked, this, &Form22::Command1_Click);
}

void Form22::Command1_Click()
{
    // The pad closes first, then Timer1 gets a 1000 ms interval and Timer2 an interval of 0.
    closeForm();
    Form1 &main = plat::forms<Form1>();
    main.timer(QStringLiteral("Timer1"))->setInterval(1000);
    main.timer(QStringLiteral("Timer2"))->setInterval(0);
}
