/*
 * Builds the clock window from a fixed design table: a face picture, one hand line, hour and
 * minute boxes, and reference texts for the 子 double-hour. Loading it also switches the main
 * window to the kGallbladder meridian, and its picture pane takes a copy of the hidden Picture12.
 * The buttons open the time pad (Form22) and the book window (Form23); closing also closes the
 * pad.
 */
#include "windows/Form20.h"

#include "data/MeridianTable.h"
#include "main/Form1.h"
#include "main/ProgramState.h"
#include "platform/FormRegistry.h"
#include "windows/Links.h"
#include "windows/WindowPictures.h"
#include "windows/WindowSupport.h"

namespace {

using plat::Design;
using plat::Kind;

// Text colour of every NOTE label.
constexpr long kWhite = 0x00FFFFFF;
constexpr int kGallbladder = 11;

// A text box whose caption is its fixed content, such as the hour "0" and minute "16".
#define BOX(id, x, y, w, h, text)                                                                                      \
    {                                                                                                                  \
        .kind = Kind::Text, .name = id, .left = x, .top = y, .width = w, .height = h, .caption = text                  \
    }
// A white label of fixed height 285, placed beside the box it names.
#define NOTE(id, x, y, w, text)                                                                                        \
    {                                                                                                                  \
        .kind = Kind::Label, .name = id, .left = x, .top = y, .width = w, .height = 285, .caption = text,              \
        .foreColor = kWhite                                                                                            \
    }

// clang-format off
const Design kDesign[] = {
 {.kind = Kind::Line, .name = "Line1", .left = windows::pictures::kDialHand.x1, .top = windows::pictures::kDialHand.y1, .width = windows::pictures::kDialHand.x2, .height = windows::pictures::kDialHand.y2, .foreColor = 0x00C0C000},
 BOX("Text1", 195, 0, 405, 375, "子"), NOTE("Label2(1)", 600, 45, 300, "時"),
 BOX("Text9", 1995, 15, 495, 375, "0"), NOTE("Label2(2)", 2490, 45, 300, "時"),
 BOX("Text10", 2835, 15, 495, 375, "16"), NOTE("Label2(3)", 3330, 45, 300, "分"),
 {.kind = Kind::Button, .name = "Command7", .left = 120, .top = 360, .width = 885, .height = 420, .caption = "リアル"},
 {.kind = Kind::Button, .name = "Command8", .left = 990, .top = 360, .width = 885, .height = 420, .caption = "経  時"},
 {.kind = Kind::Button, .name = "Command4", .left = 1965, .top = 360, .width = 885, .height = 300, .caption = "子午流注"},
 {.kind = Kind::Button, .name = "Command3", .left = 2835, .top = 360, .width = 885, .height = 300, .caption = "十二時辰"},
 {.kind = Kind::Button, .name = "Command5", .left = 1965, .top = 720, .width = 885, .height = 300, .caption = "後天易図"},
 {.kind = Kind::Button, .name = "Command6", .left = 2835, .top = 720, .width = 885, .height = 300, .caption = "藏気法時"},
 {.kind = Kind::Button, .name = "Command1", .left = 4245, .top = 75, .width = 915, .height = 300, .caption = "閉じる"},
 {.kind = Kind::Label, .name = "Label10", .left = 3930, .top = 435, .width = 1350, .height = 210, .caption = "詳細はこちらで", .foreColor = 0x00FF0000},
 {.kind = Kind::Button, .name = "Command2", .left = 4020, .top = 645, .width = 1140, .height = 420, .caption = windows::links::kTexts.bookShortTitle, .backColor = 0x0000FFFF},
 NOTE("Label1", 870, 5820, 2300, "子午流注(納支法)"), BOX("Text3", 3225, 5790, 1920, 330, "足少陽胆経"),
 NOTE("Label7", 2115, 6240, 1100, "対角（虚）"), BOX("Text8", 3225, 6210, 1920, 300, "手少陰心経"),
 NOTE("Label9", 285, 6480, 1500, "【参考配穴】"),
 {.kind = Kind::Label, .name = "Label8", .left = 210, .top = 6750, .width = 1230, .height = 630, .caption = windows::links::kTexts.combinationMethod, .foreColor = kWhite},
 BOX("Text4", 1485, 6705, 1395, 375, "足少陽胆経"), NOTE("Label5", 2880, 6765, 660, "の実証"),
 BOX("Text5", 3540, 6705, 1155, 375, "陽輔"), NOTE("Label3", 4695, 6750, 660, "の瀉法"),
 BOX("Text6", 1485, 7110, 1395, 375, "手少陽三焦経"), NOTE("Label6", 2880, 7140, 660, "の虚証"),
 BOX("Text7", 3540, 7110, 1155, 375, "中渚"), NOTE("Label4", 4695, 7140, 660, "の補法"),
 {.kind = Kind::Picture, .name = "Picture1", .left = 5355, .top = -60, .width = 4650, .height = 8055, .backColor = 0x00404040},
 {.kind = Kind::Label, .name = "Label11", .left = 1590, .top = 6270, .width = 1800, .height = 600, .caption = "デモ版", .font = windows::kPGothic, .fontSize = 24, .foreColor = 0x0080FFFF, .parent = "Picture1"},
 {.kind = Kind::Label, .name = "Label12", .left = 960, .top = 6900, .width = 3015, .height = 1095, .caption = "製品版では該当する経絡に移動します", .font = windows::kPGothic, .fontSize = 15.75, .italic = true, .foreColor = 0x0000FFFF, .parent = "Picture1"},
 {.kind = Kind::Picture, .name = "Picture12", .left = 0, .top = 0, .width = 4500, .height = 7995, .visible = false, .picture = windows::pictures::kCourse.name},
};
// clang-format on

#undef BOX
#undef NOTE

} // namespace

Form20::Form20() : plat::Form(QString::fromUtf8(kName))
{
    setWindowFlags(windows::kFixedFrame);
    setFormSize(9870, 7755);
}

plat::DesignTable Form20::design() const
{
    return kDesign;
}

void Form20::onLoad()
{
    windows::settle(*this, QStringLiteral("子午流注時計"), 285, 1305);
    windows::setFormPicture(*this, QString::fromUtf8(windows::pictures::kDial.name), 0);
    // kDesign[0] must stay the Line1 row, since the hand is set from that row by position; moving
    // another entry to the front would give the hand that entry's geometry.
    windows::fixedHand(line(QStringLiteral("Line1")), kDesign[0]);
    // This must come before driveMainWindow, which copies Picture12's picture and source into
    // Picture1.
    picture(QStringLiteral("Picture12"))->setPictureSource(QString::fromUtf8(windows::pictures::kCourse.name));
    driveMainWindow();
}

// The meridian of the 子 double-hour on the main window, in this order; no
// record, map picture or page, and no full meridian switch.
void Form20::driveMainWindow()
{
    const plat::PictureBox *course = picture(QStringLiteral("Picture12"));
    // Picture1 keeps its own Label11 and Label12 children, so they stay drawn over the copied
    // picture.
    picture(QStringLiteral("Picture1"))->setPicture(course->picture());
    picture(QStringLiteral("Picture1"))->setPictureSource(course->pictureSource());
    Form1 &main = plat::forms<Form1>();
    // Only the combo text, label strip, map top, tooltip and panels change here, not a full
    // meridian switch.
    main.combo(QStringLiteral("Combo1"))->setText(data::fullName(kGallbladder));
    main.loadPicture(QStringLiteral("Picture6"), data::labelStrip(kGallbladder, 1));
    main.setMapTop(0);
    main.combo(QStringLiteral("Combo1"))->setToolTip(QString::fromUtf8(data::meridian(kGallbladder)->englishName));
    // Taken in order by the loop below: i = 0 gives Picture2 the Channel panel, i = 3 gives
    // Picture5 the Sinew panel.
    const data::Panel panels[] = {data::Panel::Channel, data::Panel::Divergent, data::Panel::Collateral,
                                  data::Panel::Sinew};
    for (int i = 0; i < 4; ++i)
        main.loadPicture(QStringLiteral("Picture%1").arg(i + 2),
                         data::panelPicture(kGallbladder, panels[i], data::TextKind::Flow));
    // Set last, after all of the main window's pictures have been loaded.
    program().meridian_no = kGallbladder;
}

void Form20::connectEvents()
{
    // The time pad opens from "経  時"; "リアル" and the four chart buttons have no handler here.
    connect(button(QStringLiteral("Command8")), &plat::CommandButton::clicked, this,
            [] { windows::showByName("Form22"); });
    connect(button(QStringLiteral("Command2")), &plat::CommandButton::clicked, this,
            [] { windows::showByName("Form23"); });
    connect(button(QStringLiteral("Command1")), &plat::CommandButton::clicked, this, &Form20::Command1_Click);
}

void Form20::Command1_Click()
{
    // This window closes first, then the pad.
    closeForm();
    // Closing a pad that was never opened creates it unseen and changes nothing.
    if (plat::Form *pad = plat::FormRegistry::instance().byName(QStringLiteral("Form22")))
        pad->closeForm();
}
