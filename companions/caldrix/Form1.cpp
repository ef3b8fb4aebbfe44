/*
 * Builds caldrix's screen guide: a picture of the main screen with one click area per guide entry
 * laid over it, plus a product-page button and a close button. The design table is computed once
 * from guideAreas() and then cached. connectEvents wires each area to Image_Click, which passes
 * that entry's title and text to Form2.
 */
#include "companions/caldrix/Form1.h"

#include "companions/Program.h"
#include "companions/WebAddresses.h"
#include "companions/caldrix/Form2.h"
#include "companions/caldrix/ScreenGuide.h"
#include "platform/FormRegistry.h"

#include <vector>

namespace caldrix {
namespace {

using plat::Design;
using plat::Kind;

constexpr double kMargin = 120;
// Screen pixels times 15 give the design units that every size in the table uses.
constexpr double kPictureWidth = kScreenWidth * 15.0;
constexpr double kPictureHeight = kScreenHeight * 15.0;
constexpr double kButtonTop = kMargin + kPictureHeight + 120;
constexpr double kButtonWidth = 1440;
constexpr double kButtonHeight = 495;

} // namespace

Form1::Form1() : plat::Form(QString::fromUtf8(kName))
{
    // The width fits the picture with a margin on each side, and the height reaches past the
    // button row.
    setFormSize(kPictureWidth + 2 * kMargin, kButtonTop + kButtonHeight + kMargin);
}

plat::DesignTable Form1::design() const
{
    // The click areas lie over the picture where it shows their controls.
    static const std::vector<Design> rows = [] {
        std::vector<Design> table;
        table.push_back({.kind = Kind::Picture, .name = "Picture1", .left = kMargin, .top = kMargin,
                         .width = kPictureWidth, .height = kPictureHeight,
                         .picture = ":/design/caldrix_screen.png"});
        for (const GuideArea &area : guideAreas()) {
            const QRectF place = areaPlace(area);
            // Positions are not shifted by kMargin, because each area lies inside Picture1;
            // kScreenScale turns areaPlace's screen coordinates into design units.
            table.push_back({.kind = Kind::Image, .name = area.image, .left = place.left() * kScreenScale,
                             .top = place.top() * kScreenScale, .width = place.width() * kScreenScale,
                             .height = place.height() * kScreenScale, .parent = "Picture1"});
        }
        // Command2's right edge meets the picture's right edge, and Command1 sits 120 units to
        // Command2's left.
        table.push_back({Kind::Button, "Command1", kPictureWidth + kMargin - 2 * kButtonWidth - 120, kButtonTop,
                         kButtonWidth, kButtonHeight, "製品ページ"});
        table.push_back({Kind::Button, "Command2", kPictureWidth + kMargin - kButtonWidth, kButtonTop, kButtonWidth,
                         kButtonHeight, "閉じる"});
        return table;
    }();
    return rows;
}

void Form1::onLoad()
{
    setCaption(QStringLiteral("Torvela 画面ガイド"));
    setFixedSize(size());
}

void Form1::connectEvents()
{
    for (const GuideArea &area : guideAreas()) {
        const QString image = QString::fromUtf8(area.image);
        connect(picture(image), &plat::PictureBox::clicked, this, [this, image] { Image_Click(image); });
    }
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(button(QStringLiteral("Command2")), &QPushButton::clicked, this, &Form1::Command2_Click);
}

void Form1::Image_Click(const QString &image)
{
    // An image name with no guide entry does nothing.
    if (const GuideArea *area = guideArea(image))
        plat::forms<Form2>().showArea(QString::fromUtf8(area->title), QString::fromUtf8(area->text));
}

void Form1::Command1_Click() { companions::openSite(companions::Site::MakerProductPage); }

// Ends the whole program rather than only closing this window, so an open Form2 is hidden as well.
void Form1::Command2_Click() { companions::endProgram(); }

} // namespace caldrix
