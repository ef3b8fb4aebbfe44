#pragma once

#include "platform/Form.h"
#include "regions/Layers.h"

#include <vector>

namespace regions {

// A window whose picture carries transparent click areas: one canvas under
// the buttons shows the picture and hit-tests the window's layers, top
// first. The region picker and the region windows are made of it.
class AreaWindow : public plat::Form
{
    Q_OBJECT
public:
    // A click at a place of the client area (twips), as the user makes it.
    void clickAt(double x, double y);
    // What a click at (x, y) would reach, or null.
    const Layer *layerAt(double x, double y) const { return topAt(layers_, x, y); }
    std::span<const Layer> layers() const { return layers_; }
    // The window picture and the name it was loaded by ("#4007").
    QString windowPictureSource();
    QImage windowPicture();

protected:
    // A fixed-border window with a client area of `width` x `height` twips.
    AreaWindow(const QString &formName, double width, double height);
    void setLayers(std::vector<Layer> layers) { layers_ = std::move(layers); }
    void setWindowPicture(const QImage &image, const QString &source);
    void buildExtra() override;
    virtual void areaClicked(const HotSpot &spot) = 0;

private:
    std::vector<Layer> layers_;
    double width_, height_;
};

} // namespace regions
