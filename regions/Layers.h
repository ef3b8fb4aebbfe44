#pragma once

#include "regions/HotSpot.h"

#include <QStringList>
#include <span>
#include <vector>

// Which control of a window takes a click: the first of its layers, top
// first, whose rectangle holds the place.
namespace regions {

enum class LayerKind { Button, Label, Area };

struct Layer {
    QString name;
    Area area;
    LayerKind kind = LayerKind::Area;
    const HotSpot *spot = nullptr; // areas
};

// The names of a stacking list, top first.
QStringList stackNames(std::span<const StackRun> runs);

// The layers in `order`: each name placed by `controls` (buttons, labels)
// or by `spots`; a name without a place yet is left out.
std::vector<Layer> stackLayers(const QStringList &order, std::span<const HotSpot> spots,
                               std::span<const Layer> controls);

// The largest part of `layers[index]` that no layer before it covers (an
// empty area when none is left); where a picture marks the area's point.
Area largestExposed(std::span<const Layer> layers, std::size_t index);

// The top layer at (x, y) twips, or null.
const Layer *topAt(std::span<const Layer> layers, double x, double y);

} // namespace regions
