/*
 * Shows the opening animation and then the main window. The design table builds a frame picture,
 * caption labels and a 90 ms timer; onLoad paints the background, names frame 1 as the picture's
 * source and sets CT to 1. Each timer tick advances CT, swaps Image1 to frame CT from 2 to
 * kFrames, shows the hidden slogan at step 20 and recolours it at the steps in the colour table.
 * The tick that reaches kLastStep closes this window and opens the main one.
 */
#include "main/Form500.h"

#include "main/Form1.h"
#include "platform/FormRegistry.h"
#include "platform/Pictures.h"

#include <QPalette>

namespace {

constexpr const char *kPGothic = "ＭＳ Ｐゴシック";

// clang-format off
const plat::Design kDesign[] = {
 {.kind = plat::Kind::Image, .name = "Image1", .left = -15, .top = -30, .width = 7530, .height = 4080, .picture = ":/design/Form500_frame1.png"},
 {.kind = plat::Kind::Label, .name = "Label3", .left = 675, .top = 240, .width = 4650, .height = 585, .caption = "Torvela電子版", .font = kPGothic, .fontSize = 24, .italic = true, .foreColor = 0x00FFFFFF},
 {.kind = plat::Kind::Label, .name = "Label4", .left = 5190, .top = 240, .width = 1935, .height = 480, .caption = "Ver.6.00", .font = kPGothic, .fontSize = 24, .bold = true, .italic = true, .foreColor = 0x008080FF},
 {.kind = plat::Kind::Label, .name = "Label7", .left = 1000, .top = 840, .width = 3375, .height = 510, .caption = "ユニコード対応", .font = kPGothic, .fontSize = 24, .bold = true, .italic = true, .foreColor = 0x0000FFFF},
 {.kind = plat::Kind::Label, .name = "Label2", .left = 4430, .top = 840, .width = 2535, .height = 510, .caption = "DEMO版", .font = kPGothic, .fontSize = 24, .bold = true, .italic = true, .foreColor = 0x00FFFF80},
 {.kind = plat::Kind::Label, .name = "Label5", .left = 1290, .top = 1920, .width = 5190, .height = 570, .caption = "経絡と経穴を一望に", .visible = false, .font = "ＭＳ Ｐ明朝", .fontSize = 24, .bold = true, .italic = true, .foreColor = 0x000000FF},
 {.kind = plat::Kind::Label, .name = "Label1", .left = 825, .top = 3315, .width = 6195, .height = 330, .caption = "Demo edition: some meridians are shown in full.", .font = "Georgia", .fontSize = 9.75, .bold = true, .italic = true, .foreColor = 0x00FFFFC0},
 {.kind = plat::Kind::Timer, .name = "Timer1", .interval = 90, .enabled = true},
};

// The slogan's colour from a step on.
struct ColourStep {
    int step;
    long colour;
};
// Steps run from 20 to 36, so the slogan takes its first colour at the step it appears and keeps
// each colour until the next row's step.
constexpr ColourStep kSloganColours[] = {
    {20, 0x00FF8080}, {23, 0x00FFC0C0}, {26, 0x00C0FFFF}, {29, 0x0080C0FF}, {33, 0x008080FF}, {36, 0x000000FF},
};
// clang-format on

constexpr int kSloganStep = 20;
// This is 73, the first tick after frame 72 has been shown, which ends the animation.
constexpr int kLastStep = Form500::kFrames + 1;

} // namespace

Form500::Form500() : plat::Form(QString::fromUtf8(kName))
{
    setFormSize(7470, 3990);
    // This gives a title bar with only a close button, at a size the user cannot drag.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
}

plat::DesignTable Form500::design() const { return kDesign; }

void Form500::onLoad()
{
    QPalette back = palette();
    back.setBrush(QPalette::Window, QBrush(plat::loadDesignPicture(QStringLiteral(":/design/Form500_back.png"))));
    setPalette(back);
    // Locks the window at the size the constructor gave it.
    setFixedSize(size());
    picture(QStringLiteral("Image1"))->setPictureSource(QStringLiteral(":/design/Form500_frame1.png"));
    // Frame 1 is already on screen, so the first tick, which makes CT 2, loads frame 2.
    CT = 1;
}

void Form500::connectEvents()
{
    connect(timer(QStringLiteral("Timer1")), &plat::Timer::timeout, this, &Form500::Timer1_Timer);
}

void Form500::Timer1_Timer()
{
    const int stepNo = ++CT;
    if (stepNo >= kLastStep) {
        // Closed first, so no further tick comes while the main window starts.
        closeForm();
        plat::forms<Form1>().showForm();
        return;
    }
    // Applies the colour of the row whose step equals this step; steps without a row leave the
    // slogan's colour unchanged.
    auto recolour = [&] {
        for (const ColourStep &row : kSloganColours) {
            if (row.step == stepNo)
                label(QStringLiteral("Label5"))->setForeColor(row.colour);
        }
    };
    if (stepNo == 33) // this step's colour comes before its frame
        recolour();
    // Frames are files numbered 1 to 72. For example, step 40 loads Form500_frame40.png, and the
    // picture and its source name are set together.
    if (stepNo >= 2 && stepNo <= kFrames) {
        const QString frame = QStringLiteral(":/design/Form500_frame%1.png").arg(stepNo);
        picture(QStringLiteral("Image1"))->setPicture(plat::loadDesignPicture(frame));
        picture(QStringLiteral("Image1"))->setPictureSource(frame);
    }
    if (stepNo == kSloganStep)
        label(QStringLiteral("Label5"))->show();
    if (stepNo != 33)
        recolour();
}
