#include "regions/Form1000.h"

#include "main/Form1.h"
#include "platform/FormRegistry.h"
#include "platform/Pictures.h"

using plat::Design;
using plat::Kind;
using regions::link;

namespace {

// clang-format off
const Design kDesign[] = {
    {.kind = Kind::Label, .name = "Label1", .left = 150, .top = 150, .width = 1890, .height = 435,
     .caption = "該当する位置をクリックしてください", .font = "ＭＳ Ｐゴシック", .fontSize = 11.25, .foreColor = 0x0000FF00},
    {.kind = Kind::Button, .name = "Command1", .left = 10815, .top = 195, .width = 1095, .height = 585,
     .caption = "close", .backColor = 0x00FFC0C0},
};

// Each area opens the region window under it.
constexpr regions::HotSpot kAreas[] = {
    link("Image1", {1380, 150, 5820, 1740}, "Form1001"),  // heads and necks, front and side
    link("Image2", {810, 1875, 810, 4185}, "Form1002"),   // front, arm on the left
    link("Image3", {3810, 1860, 1170, 3975}, "Form1002"), // front, arm on the right
    link("Image4", {1560, 1890, 2250, 3300}, "Form1002"), // front, trunk
    link("Image5", {1725, 5160, 1980, 2175}, "Form1004"), // front, thighs and knees
    link("Image6", {1410, 9150, 9915, 870}, "Form1005"),  // the feet of all three
    link("Image7", {5250, 1875, 1725, 3315}, "Form1006"), // side, trunk with the arm
    link("Image8", {7365, 1890, 1035, 4050}, "Form1003"), // back, arm on the left
    link("Image9", {10680, 1860, 870, 4020}, "Form1003"), // back, arm on the right
    link("Image10", {8415, 1890, 2280, 3420}, "Form1003"), // back, trunk
    link("Image11", {8520, 5295, 2055, 3855}, "Form1004"), // back, legs
    link("Image12", {5205, 5190, 1575, 3960}, "Form1004"), // side, leg
    link("Image13", {8400, 180, 2145, 1725}, "Form1007"),  // back, head and neck
    link("Image14", {2160, 7320, 1200, 1815}, "Form1005"), // front, inner sides of the lower legs
    link("Image15", {3360, 7350, 435, 1785}, "Form1004"),  // front, outer side on the right
    link("Image16", {1515, 7335, 645, 1785}, "Form1004"),  // front, outer side on the left
};

constexpr regions::StackRun kStacking[] = {
    {"Command", 1, 1}, {"Image", 16, 2}, {"Label", 1, 1}, {"Image", 1, 1},
};
// clang-format on

std::vector<regions::Layer> pickerLayers()
{
    std::vector<regions::Layer> controls;
    for (const Design &d : kDesign) {
        controls.push_back({QString::fromUtf8(d.name),
                            {d.left, d.top, d.width, d.height},
                            d.kind == Kind::Button ? regions::LayerKind::Button : regions::LayerKind::Label});
    }
    return regions::stackLayers(regions::stackNames(kStacking), kAreas, controls);
}

} // namespace

Form1000::Form1000() : regions::AreaWindow(QString::fromUtf8(kName), 12150, 10155)
{
    setLayers(pickerLayers());
}

std::span<const regions::HotSpot> Form1000::areas()
{
    return kAreas;
}

std::span<const regions::StackRun> Form1000::stacking()
{
    return kStacking;
}

plat::DesignTable Form1000::design() const
{
    return kDesign;
}

void Form1000::onLoad()
{
    setCaption(QStringLiteral("流注経穴検索"));
    const QString source = QStringLiteral(":/design/Form1000.png");
    setWindowPicture(plat::loadDesignPicture(source), source);
}

void Form1000::connectEvents()
{
    connect(button(QStringLiteral("Command1")), &plat::CommandButton::clicked, this, &Form1000::Command1_Click);
}

void Form1000::Command1_Click()
{
    closeForm();
}

// Closes the picker, shows the region's window, then hides the main
// window's second and third markers; the first stays where it was.
void Form1000::areaClicked(const regions::HotSpot &spot)
{
    closeForm();
    if (plat::Form *region = plat::FormRegistry::instance().byName(QString::fromUtf8(spot.target)))
        region->showForm();
    Form1 &main = plat::forms<Form1>();
    main.setVisible({QStringLiteral("Shape3"), QStringLiteral("Shape4")}, false);
}
