/*
 * Shows a book advertisement as the window's picture, with a button that opens the book's web
 * address from windows::links. Clicking the "閉じる" label, or the window outside its controls,
 * closes it. Mouse events on the window go through a ClickTracker. Only a press followed by a
 * release that the tracker accepts counts as a click.
 */
#include "windows/Form23.h"

#include "platform/ProgramStart.h"
#include "windows/Links.h"
#include "windows/WindowPictures.h"
#include "windows/WindowSupport.h"

#include <QMouseEvent>

namespace {

using plat::Design;
using plat::Kind;

// clang-format off
const Design kDesign[] = {
 {.kind = Kind::Button, .name = "Command1", .left = 5550, .top = 6390, .width = 5595, .height = 525, .caption = "アマゾンで購入する", .font = "ＭＳ ゴシック", .fontSize = 14.25, .backColor = 0x0080FF80},
 {.kind = Kind::Label, .name = "Label1", .left = 11010, .top = 8460, .width = 960, .height = 330, .caption = "閉じる", .font = windows::kPGothic, .fontSize = 12, .bold = true, .foreColor = 0x000000C0},
};
// clang-format on

} // namespace

Form23::Form23() : plat::Form(QString::fromUtf8(kName))
{
    setWindowFlags(windows::kFixedFrame);
    setFormSize(11940, 8955);
}

plat::DesignTable Form23::design() const
{
    return kDesign;
}

void Form23::onLoad()
{
    windows::settle(*this, QString::fromUtf8(windows::links::kTexts.bookTitle), 2115, 1020);
    windows::setFormPicture(*this, QString::fromUtf8(windows::pictures::kBookAdvert.name));
}

void Form23::connectEvents()
{
    connect(button(QStringLiteral("Command1")), &plat::CommandButton::clicked, this,
            [] { plat::openWebAddress(QString::fromUtf8(windows::links::kTexts.bookAddress)); });
    connect(label(QStringLiteral("Label1")), &plat::Label::clicked, this, &Form23::closeForm);
}

void Form23::Form_Click()
{
    closeForm();
}

// Clicks on the picture reach the window itself: its controls take their own.
void Form23::mousePressEvent(QMouseEvent *event)
{
    // The tracker records the press so the release can be checked against it.
    click_.press(event);
}

void Form23::mouseReleaseEvent(QMouseEvent *event)
{
    // Only when the tracker accepts the release as a click does the window close.
    if (click_.release(event, this))
        Form_Click();
}

void Form23::mouseDoubleClickEvent(QMouseEvent *)
{
    // A double click is handed to the tracker and does not close the window by itself.
    click_.doubleClick();
}
