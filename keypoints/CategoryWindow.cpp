/*
 * A small fixed window built from a three-entry design table: a prompt label and two buttons.
 * connectEvents wires them to Command4_Click, which shows the registry's BackChart instance, and
 * Command6_Click, which closes this window and the point window.
 */
#include "keypoints/CategoryWindow.h"

#include "keypoints/BackChart.h"
#include "keypoints/PointWindow.h"
#include "platform/FormRegistry.h"

using plat::Design;
using plat::Kind;

namespace {

// clang-format off
const Design kDesign[] = {
    {.kind = Kind::Label,  .name = "Label1",   .left = 240, .top = 180,  .width = 3600, .height = 420,
     .caption = "要穴を分類ごとに表示します。", .font = "ＭＳ Ｐゴシック", .fontSize = 12},
    {.kind = Kind::Button, .name = "Command4", .left = 240, .top = 780,  .width = 1680, .height = 600,
     .caption = "背候診", .font = "ＭＳ Ｐゴシック", .fontSize = 14.25, .bold = true, .backColor = 0xC0FFFF},
    {.kind = Kind::Button, .name = "Command6", .left = 2160, .top = 780, .width = 1680, .height = 600,
     .caption = "閉じる", .font = "ＭＳ Ｐゴシック", .fontSize = 14.25},
};
// clang-format on

} // namespace

CategoryWindow::CategoryWindow() : plat::Form(QString::fromUtf8(kName))
{
    // The window is sized at 4080 by 1620 twips, then fixed at the resulting pixel size.
    setFormSize(4080, 1620);
    setFixedSize(size());
    setCaption(QStringLiteral("要穴一覧"));
}

plat::DesignTable CategoryWindow::design() const
{
    return kDesign;
}

void CategoryWindow::connectEvents()
{
    connect(button(QStringLiteral("Command4")), &plat::CommandButton::clicked, this, &CategoryWindow::Command4_Click);
    connect(button(QStringLiteral("Command6")), &plat::CommandButton::clicked, this, &CategoryWindow::Command6_Click);
}

// Loads the chart, or only brings it to the front.
void CategoryWindow::Command4_Click()
{
    plat::forms<BackChart>().showForm();
}

// The chart stays open, and brenmoor with it.
void CategoryWindow::Command6_Click()
{
    closeForm();
    // The point window is closed through the registry, the same way BackChart's CLOSE button does
    // it.
    plat::FormRegistry::instance().close<PointWindow>();
}
