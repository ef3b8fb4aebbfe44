/*
 * Pages through three search chart images in one fixed window. The first page is the window's own
 * picture; the second and third wait in hidden picture boxes. Each "next" press copies the next
 * hidden picture to the window, hides the pressed button and shows the following one at Command1's
 * design place. Command1 leads to Command2, and Command2 to the close button Command3. Clicking
 * Image1 also closes the window.
 */
#include "windows/Form19.h"

#include "windows/WindowPictures.h"
#include "windows/WindowSupport.h"

namespace {

using plat::Design;
using plat::Kind;

using windows::kPGothic;
// Equal to Command1's design left and top, where each later button is moved.
constexpr double kButtonLeft = 720, kButtonTop = 8520;

// clang-format off
const Design kDesign[] = {
 {.kind = Kind::Picture, .name = "Picture1", .left = 3720, .top = 9360, .width = 855, .height = 375, .visible = false, .picture = windows::pictures::kSearchPage2.name},
 {.kind = Kind::Picture, .name = "Picture2", .left = 5400, .top = 9240, .width = 735, .height = 495, .visible = false, .picture = windows::pictures::kSearchPage3.name},
 {.kind = Kind::Image, .name = "Image1", .left = 13320, .top = 9720, .width = 2775, .height = 855},
 {.kind = Kind::Button, .name = "Command1", .left = 720, .top = 8520, .width = 2895, .height = 855, .caption = "次の画像", .font = kPGothic, .fontSize = 18, .backColor = 0x00C0FFFF},
 {.kind = Kind::Button, .name = "Command2", .left = 6240, .top = 9120, .width = 2895, .height = 855, .caption = "次の画像", .visible = false, .font = kPGothic, .fontSize = 18, .backColor = 0x00C0FFFF},
 {.kind = Kind::Button, .name = "Command3", .left = 9840, .top = 8760, .width = 2895, .height = 855, .caption = "閉じる", .visible = false, .font = kPGothic, .fontSize = 18, .backColor = 0x00C0E0FF},
};
// clang-format on

} // namespace

Form19::Form19() : plat::Form(QString::fromUtf8(kName))
{
    setWindowFlags(windows::kFixedFrame);
    setFormSize(16530, 9900);
}

plat::DesignTable Form19::design() const
{
    return kDesign;
}

void Form19::onLoad()
{
    setCaption(QStringLiteral("主治検索"));
    windows::fixSize(*this);
    windows::setFormPicture(*this, QString::fromUtf8(windows::pictures::kSearchPage1.name));
    // Each hidden box records its file name as picture source, which nextPage passes on with the
    // picture.
    picture(QStringLiteral("Picture1"))->setPictureSource(QString::fromUtf8(windows::pictures::kSearchPage2.name));
    picture(QStringLiteral("Picture2"))->setPictureSource(QString::fromUtf8(windows::pictures::kSearchPage3.name));
}

void Form19::connectEvents()
{
    windows::connectButtons(*this, {{"Command1", &Form19::Command1_Click},
                                    {"Command2", &Form19::Command2_Click},
                                    {"Command3", &Form19::closeForm}});
    connect(picture(QStringLiteral("Image1")), &plat::PictureBox::clicked, this, &Form19::closeForm);
}

void Form19::Command1_Click()
{
    nextPage("Picture1", "Command1", "Command2");
}
void Form19::Command2_Click()
{
    nextPage("Picture2", "Command2", "Command3");
}

// The window takes the hidden box's picture; the next button moves to
// where the pressed one stood.
void Form19::nextPage(const char *source, const char *hide, const char *next)
{
    plat::PictureBox *page = picture(QString::fromUtf8(source));
    // The picture and its source name are handed to the window together.
    windows::setFormPicture(*this, page->picture(), page->pictureSource());
    button(QString::fromUtf8(hide))->hide();
    plat::CommandButton *shown = button(QString::fromUtf8(next));
    shown->show();
    // The shown button's own design place is overridden, so Command2 and Command3 both end up
    // where Command1 stood.
    shown->setTop(kButtonTop);
    shown->setLeft(kButtonLeft);
}
