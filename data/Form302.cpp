/*
 * Shows how to rewrite a point page: a notice label, a picture drawn at build time from example
 * page lines, and a close button. When the editor is showing, onLoad centres this window on it.
 */
#include "data/Form302.h"

#include "platform/FormRegistry.h"

#include <QFontDatabase>
#include <QPainter>

namespace {

using plat::Design;
using plat::Kind;

constexpr const char *kGothic = "ＭＳ Ｐゴシック";

// clang-format off
const Design kDesign[] = {
    {Kind::Label, "Label1", 720, 240, 12375, 1095,
     "「主治・備考」はhtmlファイルですので、「c:\\torvela\\html\\」の中にあるファイルを書き換えてください。中府穴は「01-01.html」(経絡+経穴番号)などとなっています。督脈には奇穴がありますので、国際経穴noとは異なります。★デモ版なので肺経・胆経・任脈のみ書き換えできます★",
     true, "", kGothic, 14.25, false, false, 0xFF0000},
    {Kind::Picture, "Picture1", 120, 1320, 13575, 7695},
    {Kind::Button, "Command1", 11520, 6840, 1935, 735, "閉じる", true, "", kGothic, 14.25, false, false, -1, -1, "Picture1"},
};

// The lines of the example picture, top to bottom.
const char *const kExampleLines[] = {
    "<FONT face=\"ＭＳ Ｐゴシック,ＭＳ Ｐ明朝\" size=5>",
    "<FONT color=#00008b>『鍼灸甲乙経』</FONT><P>",
    "<!-- ここから本文 -->",
    "主治：咳嗽、気喘、胸痛、肩背痛。<P>",
    "備考：肺の募穴。<P>",
    "<!-- ここまで本文 -->",
    "<P><P><P>",
    "</FONT></FONT>",
    "",
    "・FONT face … 文字の書体（ゴシック体、明朝体）、size … 文字の大きさ",
    "・FONT color … 文字の色（#00008b は紺色）。</FONT> までがその色になります",
    "・<P> … 改行",
};
// clang-format on

constexpr QSize kPictureSize(909, 516);

} // namespace

// Form size in twips; the label and the picture both fit inside 13815 by 9225.
Form302::Form302() : plat::Form(QString::fromUtf8(kName)) { setFormSize(13815, 9225); }

plat::DesignTable Form302::design() const { return kDesign; }

QImage Form302::examplePicture()
{
    QImage image(kPictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    // Uses the system's fixed-width font, sized in pixels rather than points.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(22);
    painter.setFont(font);
    // Baselines start at 36 pixels and step by 38, so the twelfth line sits at 36 + 11 × 38 = 454,
    // inside the 516 pixel height.
    int y = 36;
    for (const char *line : kExampleLines) {
        painter.drawText(24, y, QString::fromUtf8(line));
        y += 38;
    }
    return image;
}

void Form302::buildExtra() { picture(QStringLiteral("Picture1"))->setPicture(examplePicture()); }

void Form302::onLoad()
{
    setCaption(QStringLiteral("主治情報の書き換え方"));
    // Centred on the editor when it is open.
    if (plat::Form *owner = plat::FormRegistry::instance().find(QStringLiteral("Form301")); owner && owner->isVisible())
        move(owner->geometry().center() - QPoint(width() / 2, height() / 2));
}

void Form302::connectEvents()
{
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, [this] { closeForm(); });
}
