/*
 * Builds windows whose picture lies on a canvas beneath every other control. The canvas turns
 * mouse positions from pixels into twips and asks the owner's layers which one is on top there.
 * clickAt then clicks a button layer by name, swallows a label layer, or passes an area's HotSpot
 * to the subclass's areaClicked. The canvas is registered under kCanvas in buildExtra, so the
 * picture accessors depend on buildExtra having run.
 */
#include "regions/AreaWindow.h"

#include "platform/Twips.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <utility>

namespace regions {
namespace {

const QString kCanvas = QStringLiteral("AreaCanvas");

// The window picture, lying under every control; clicks and tooltip
// requests go to the window's layers, in twips.
class AreaCanvas : public plat::PictureBox
{
public:
    AreaCanvas(QWidget *parent, AreaWindow &owner) : plat::PictureBox(parent), owner_(owner) {}

protected:
    // A click is a press and a release over the same layer, as the window
    // kit's controls have it: dragging from one area to another clicks none.
    void mousePressEvent(QMouseEvent *event) override
    {
        // A press with any other button clears pressed_, so the matching release clicks nothing.
        pressed_ = event->button() == Qt::LeftButton ? owner_.layerAt(twipsX(event), twipsY(event)) : nullptr;
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // std::exchange clears pressed_ on every release, so one press yields at most one click.
        const Layer *pressed = std::exchange(pressed_, nullptr);
        if (pressed && event->button() == Qt::LeftButton && owner_.layerAt(twipsX(event), twipsY(event)) == pressed)
            owner_.clickAt(twipsX(event), twipsY(event));
    }
    // Clearing here keeps the release that ends a double-click from counting as a click.
    void mouseDoubleClickEvent(QMouseEvent *) override { pressed_ = nullptr; }
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return plat::PictureBox::event(event);
        auto *help = static_cast<QHelpEvent *>(event);
        // The tooltip position goes through the same pixel-to-twips conversion as clicks, so tips
        // and clicks agree on which layer is hit.
        const Layer *layer = owner_.layerAt(plat::pixelsToTwips(help->pos().x()), plat::pixelsToTwips(help->pos().y()));
        // Only an area whose tooltip is not empty shows a tip. Every other case hides the tip, so
        // an earlier tip does not stay over a new place.
        if (layer && layer->spot && *layer->spot->tooltip)
            QToolTip::showText(help->globalPos(), QString::fromUtf8(layer->spot->tooltip), this);
        else
            QToolTip::hideText();
        // Returning true marks the tooltip event as handled, so the base class shows no tooltip of
        // its own.
        return true;
    }

private:
    static double twipsX(const QMouseEvent *event) { return plat::pixelsToTwips(event->position().x()); }
    static double twipsY(const QMouseEvent *event) { return plat::pixelsToTwips(event->position().y()); }
    AreaWindow &owner_;
    const Layer *pressed_ = nullptr;
};

} // namespace

AreaWindow::AreaWindow(const QString &formName, double width, double height)
    : plat::Form(formName), width_(width), height_(height)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFormSize(width, height);
    // The size is fixed and converted from twips to pixels, so the layers' twip rectangles stay
    // aligned with the picture.
    setFixedSize(plat::twipsToPixels(width), plat::twipsToPixels(height));
}

void AreaWindow::buildExtra()
{
    auto *canvas = new AreaCanvas(surface(), *this);
    canvas->setPlace(0, 0, width_, height_);
    canvas->setTransparent(true);
    // Lowering puts the canvas beneath the buttons and labels added before it, so those controls
    // stay visible above the picture.
    canvas->lower();
    canvas->show();
    addControl(kCanvas, canvas);
    // Labels take their clicks through the hit test, like the areas.
    for (const Layer &layer : layers_) {
        if (layer.kind == LayerKind::Label) {
            // Labels are made transparent to the mouse so that the canvas receives their clicks
            // and resolves them through layerAt.
            if (plat::Label *l = label(layer.name))
                l->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }
}

void AreaWindow::clickAt(double x, double y)
{
    ensureLoaded();
    const Layer *layer = layerAt(x, y);
    if (!layer)
        return;
    switch (layer->kind) {
    case LayerKind::Button:
        button(layer->name)->click();
        break;
    case LayerKind::Label: // takes the click and does nothing
        break;
    case LayerKind::Area:
        // Area layers reach the subclass's areaClicked with their HotSpot, while button layers
        // press the control registered under the layer's name.
        areaClicked(*layer->spot);
        break;
    }
}

void AreaWindow::setWindowPicture(const QImage &image, const QString &source)
{
    // This looks up the canvas registered in buildExtra under kCanvas.
    plat::PictureBox *canvas = picture(kCanvas);
    canvas->setPicture(image);
    canvas->setPictureSource(source);
}

QString AreaWindow::windowPictureSource()
{
    return picture(kCanvas)->pictureSource();
}

QImage AreaWindow::windowPicture()
{
    return picture(kCanvas)->picture();
}

} // namespace regions
