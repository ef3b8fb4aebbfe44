/*
 * Turns a window's stacking list and its controls into one list of layers, top first, then answers
 * hit tests and exposure queries on that list. stackNames expands the runs into names, and
 * stackLayers looks each name up among the click areas and the controls. topAt and largestExposed
 * both depend on the list keeping the top-first order that stackLayers gives it.
 */
#include "regions/Layers.h"

#include <QHash>
#include <QRegion>

namespace regions {

QStringList stackNames(std::span<const StackRun> runs)
{
    QStringList names;
    for (const StackRun &run : runs) {
        // A run may count up or down: {"Image", 112, 111} gives Image112 then Image111, while
        // {"Label", 2, 2} gives only Label2, because the loop stops once n equals last.
        const int step = run.last >= run.first ? 1 : -1;
        for (int n = run.first;; n += step) {
            names << QStringLiteral("%1%2").arg(QLatin1String(run.prefix)).arg(n);
            if (n == run.last)
                break;
        }
    }
    return names;
}

std::vector<Layer> stackLayers(const QStringList &order, std::span<const HotSpot> spots,
                               std::span<const Layer> controls)
{
    QHash<QString, Layer> placed;
    for (const HotSpot &spot : spots)
        placed.insert(QString::fromUtf8(spot.name),
                      Layer{QString::fromUtf8(spot.name), spot.area, LayerKind::Area, &spot});
    // Controls are inserted after the click areas, so a control replaces any click area that has
    // the same name.
    for (const Layer &control : controls)
        placed.insert(control.name, control);
    std::vector<Layer> layers;
    layers.reserve(order.size());
    // Names with no entry in placed are skipped, so the result follows the stacking order and can
    // be shorter than it.
    for (const QString &name : order) {
        const auto it = placed.constFind(name);
        if (it != placed.constEnd())
            layers.push_back(*it);
    }
    return layers;
}

Area largestExposed(std::span<const Layer> layers, std::size_t index)
{
    // Twips are truncated to int before the regions are built.
    const auto rect = [](const Area &a) { return QRect(int(a.left), int(a.top), int(a.width), int(a.height)); };
    QRegion exposed(rect(layers[index].area));
    // Every layer before index lies above it and is cut away; QRegion splits what is left into
    // rectangles, and the strict comparison keeps the first of two equal largest parts.
    for (std::size_t i = 0; i < index; ++i)
        exposed -= rect(layers[i].area);
    QRect largest;
    for (const QRect &part : exposed) {
        if (qint64(part.width()) * part.height() > qint64(largest.width()) * largest.height())
            largest = part;
    }
    return {double(largest.left()), double(largest.top()), double(largest.width()), double(largest.height())};
}

const Layer *topAt(std::span<const Layer> layers, double x, double y)
{
    // The first layer that holds the point wins, so a click reaches the layer highest in the
    // top-first list.
    for (const Layer &layer : layers) {
        if (layer.area.holds(x, y))
            return &layer;
    }
    return nullptr;
}

} // namespace regions
