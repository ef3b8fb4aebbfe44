/*
 * Builds each region window from its table row and runs its clicks. The constructor makes the
 * six-control design and the layer list from the row. onLoad sets the caption, a new image
 * provider, the plain picture and the tab order. The buttons swap the picture or close the window,
 * and area clicks go through runHotSpot, a free function that takes the window's name.
 * regionLayers builds the same layers without making a window, and regionForm returns a registered
 * window only for names in the table.
 */
#include "regions/RegionWindow.h"

#include "main/Form1.h"
#include "main/ProgramState.h"
#include "platform/FormRegistry.h"

#include <QIcon>

namespace regions {
namespace {

using plat::Design;
using plat::Kind;

constexpr const char *kPGothic = "ＭＳ Ｐゴシック";
constexpr const char *kUiGothic = "MS UI Gothic";

// Labels first, so that the buttons lie above them.
std::array<Design, 6> frameDesign(const RegionWindowRow &w)
{
    const Place *b = w.buttons;
    // clang-format off
    return {{
        {.kind = Kind::Label, .name = "Label1", .left = w.label1Left, .top = w.label1Top, .width = 5490,
         .height = 1185, .caption = "デ　モ　版", .font = kPGothic, .fontSize = w.label1Size, .foreColor = 0x0000FF00},
        {.kind = Kind::Label, .name = "Label2", .left = w.label2Left, .top = w.label2Top, .width = 4590,
         .height = 555, .caption = "手太陰、足少陽、任脈のみ表示", .font = kPGothic, .fontSize = w.label2Size,
         .bold = true, .foreColor = 0x00FF0000},
        {.kind = Kind::Button, .name = "Command1", .left = b[0].left, .top = b[0].top, .width = b[0].width,
         .height = b[0].height, .caption = "close", .backColor = 0x00FFC0C0},
        {.kind = Kind::Button, .name = "Command2", .left = b[1].left, .top = b[1].top, .width = b[1].width,
         .height = b[1].height, .caption = "戻る", .font = kUiGothic, .fontSize = 9, .backColor = 0x00C0FFC0},
        {.kind = Kind::Button, .name = "Command3", .left = b[2].left, .top = b[2].top, .width = b[2].width,
         .height = b[2].height, .caption = "流注", .font = kUiGothic, .fontSize = 9, .backColor = 0x0080FFFF},
        {.kind = Kind::Button, .name = "Command4", .left = b[3].left, .top = b[3].top, .width = b[3].width,
         .height = b[3].height, .caption = "なし", .font = kUiGothic, .fontSize = 9, .backColor = 0x00C0FFC0},
    }};
    // clang-format on
}

// The buttons lie above every label and click area, the last made in front
// (where "流注" and "なし" meet, "なし" takes the click).
std::vector<Layer> frameLayers(const RegionWindowRow &w, const std::array<Design, 6> &design)
{
    std::vector<Layer> controls;
    QStringList order;
    // Each button is prepended, so Command4 ends up on top and Command1 lowest. Labels are only
    // given their places here; their position in the order comes from the stacking list, which
    // names them among the click areas.
    for (const Design &d : design) {
        const QString name = QString::fromUtf8(d.name);
        const bool button = d.kind == Kind::Button;
        controls.push_back({name, {d.left, d.top, d.width, d.height}, button ? LayerKind::Button : LayerKind::Label});
        if (button)
            order.prepend(name);
    }
    // A row whose tables have not come yet has null pointers, so that window's layers are only its
    // four buttons, and its labels are left out.
    if (w.stacking)
        order << stackNames(w.stacking());
    return stackLayers(order, w.spots ? w.spots() : std::span<const HotSpot>{}, controls);
}

} // namespace

RegionWindow::RegionWindow(const RegionWindowRow &row)
    : AreaWindow(QString::fromUtf8(row.form), row.width, row.height), row_(row), design_(frameDesign(row))
{
    setLayers(frameLayers(row, design_));
    if (*row.icon)
        setWindowIcon(QIcon(QString::fromUtf8(row.icon)));
}

void RegionWindow::onLoad()
{
    setCaption(QString::fromUtf8(row_.caption));
    // A fresh provider is made at each load; showResource dereferences img_, so no picture can be
    // shown before onLoad has run.
    img_ = std::make_unique<data::ImgProvider>();
    showResource(row_.plain);
    // With "2143", Command2 gets the focus and the tab chain runs Command2, Command1, Command4,
    // Command3, each button linked after the one before it. An empty tabOrder skips the loop and
    // keeps the design order.
    const QByteArray order(row_.tabOrder);
    for (qsizetype i = 0; i < order.size(); ++i) {
        plat::CommandButton *b = button(QStringLiteral("Command%1").arg(QLatin1Char(order[i])));
        if (i == 0)
            b->setFocus();
        else
            QWidget::setTabOrder(button(QStringLiteral("Command%1").arg(QLatin1Char(order[i - 1]))), b);
    }
}

void RegionWindow::connectEvents()
{
    connect(button(QStringLiteral("Command1")), &plat::CommandButton::clicked, this, &RegionWindow::Command1_Click);
    connect(button(QStringLiteral("Command2")), &plat::CommandButton::clicked, this, &RegionWindow::Command2_Click);
    connect(button(QStringLiteral("Command3")), &plat::CommandButton::clicked, this, &RegionWindow::Command3_Click);
    connect(button(QStringLiteral("Command4")), &plat::CommandButton::clicked, this, &RegionWindow::Command4_Click);
}

// A missing picture is reported by the provider; the window stays usable.
void RegionWindow::showResource(int number)
{
    // The picture is labelled with "#" and its number, for example "#4011" for Form1004's plain
    // picture.
    setWindowPicture(img_->GetImage(number), QStringLiteral("#%1").arg(number));
}

void RegionWindow::Command1_Click()
{
    closeForm();
}

void RegionWindow::Command2_Click()
{
    // The window closes first; the picker is shown only if the registry knows it, otherwise the
    // close is all that happens.
    closeForm();
    if (plat::Form *picker = plat::FormRegistry::instance().byName(QStringLiteral("Form1000")))
        picker->showForm();
}

void RegionWindow::Command3_Click()
{
    showResource(row_.course);
}

void RegionWindow::Command4_Click()
{
    showResource(row_.plain);
}

void RegionWindow::areaClicked(const HotSpot &spot)
{
    // The row's placeholder kind is passed on, so a meridian without its own map gets this
    // window's kind of placeholder.
    runHotSpot(spot, formName(), row_.placeholder);
}

std::vector<Layer> regionLayers(const RegionWindowRow &row)
{
    // A fresh design is built on each call, so the layers equal those of a window made from the
    // same row, without creating that window.
    return frameLayers(row, frameDesign(row));
}

RegionWindow *regionForm(const QString &name)
{
    // The table check comes first, so the registry is never asked for a name outside the table;
    // qobject_cast also gives null if the registered form is of another class.
    if (!regionWindow(name))
        return nullptr;
    return qobject_cast<RegionWindow *>(plat::FormRegistry::instance().byName(name));
}

void runHotSpot(const HotSpot &spot, const QString &form, PlaceholderKind placeholder)
{
    plat::FormRegistry &registry = plat::FormRegistry::instance();
    switch (spot.kind) {
    case AreaKind::Point:
        SelectPoint(spot.row, SelectVariant::HotSpot, placeholder, form);
        return;
    case AreaKind::Link:
        // pic_type is stored before any window is shown or closed, so the page reload below
        // already sees 2.
        if (spot.storesPicType)
            program().pic_type = 2;
        // An empty target shows no window, but the window's own close and the page reload still
        // run.
        if (*spot.target) {
            if (plat::Form *target = registry.byName(QString::fromUtf8(spot.target)))
                target->showForm();
        }
        // The target is shown before its own window closes.
        if (plat::Form *own = registry.byName(form))
            own->closeForm();
        // Nothing is chosen while meridian_no is 0.
        plat::forms<Form1>().SHUJI_SARCE();
        return;
    case AreaKind::Page:
        plat::forms<Form1>().SHUJI_SARCE();
        return;
    case AreaKind::Inert:
        return;
    }
}

} // namespace regions
