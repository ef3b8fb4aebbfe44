/*
 * Builds the search chooser: three buttons side by side on a window that has only a title and a
 * close button. Each button opens its window through the registry by name and then closes the
 * chooser.
 */
#include "search/Form3.h"

#include "platform/FormRegistry.h"
#include "platform/Twips.h"

using plat::Design;
using plat::Kind;

namespace {

// clang-format off
const Design kDesign[] = {
    {.kind = Kind::Button, .name = "Command1", .left = 15,   .top = 15, .width = 2115, .height = 1080, .caption = "流注検索",
     .font = "ＭＳ Ｐゴシック", .fontSize = 14.25, .backColor = 0x80FFFF},
    {.kind = Kind::Button, .name = "Command2", .left = 2115, .top = 15, .width = 2115, .height = 1080, .caption = "経穴検索",
     .font = "ＭＳ Ｐゴシック", .fontSize = 14.25, .backColor = 0xC0C0FF},
    {.kind = Kind::Button, .name = "Command3", .left = 4230, .top = 15, .width = 2115, .height = 1080, .caption = "主治検索",
     .font = "ＭＳ Ｐゴシック", .fontSize = 14.25, .bold = true, .backColor = 0xC0FFC0},
};
// clang-format on

constexpr double kWidth = 6405, kHeight = 1110;

} // namespace

Form3::Form3() : plat::Form(QString::fromUtf8(kName))
{
    // CustomizeWindowHint combined with only the title and close hints leaves out the minimize and
    // maximize buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFormSize(kWidth, kHeight);
}

plat::DesignTable Form3::design() const
{
    return kDesign;
}

void Form3::onLoad()
{
    setCaption(QStringLiteral("検索 下のボタンを押してください"));
    // The size is fixed again at each load, converted from twips to pixels, so the user cannot
    // resize the row of buttons.
    setFixedSize(plat::twipsToPixels(kWidth), plat::twipsToPixels(kHeight));
}

void Form3::connectEvents()
{
    // The names are the region picker, the kana search window and the indication-search pages.
    connect(button(QStringLiteral("Command1")), &plat::CommandButton::clicked, this, [this] { open("Form1000"); });
    connect(button(QStringLiteral("Command2")), &plat::CommandButton::clicked, this, [this] { open("Form7"); });
    connect(button(QStringLiteral("Command3")), &plat::CommandButton::clicked, this, [this] { open("Form19"); });
}

// Each button shows its window first, then closes the chooser.
void Form3::open(const char *formName)
{
    // A name the registry does not know shows nothing, but the chooser still closes.
    if (plat::Form *form = plat::FormRegistry::instance().byName(QString::fromUtf8(formName)))
        form->showForm();
    closeForm();
}
