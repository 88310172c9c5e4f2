/*
 * Scales a colour's brightness while keeping its alpha; by a factor of 1.5, a component of 0.8
 * would reach 1.2 and stops at 1.
 */
#include "CorvaneIsland/Kit/IslandColor.h"

#include <algorithm>

namespace corvane {

QColor lit(const QColor& color, double factor)
{
    QColor rgb = color.toRgb();
    auto shade = [factor](float c) { return std::min(1.0, static_cast<double>(c) * factor); };
    QColor out;
    out.setRgbF(static_cast<float>(shade(rgb.redF())), static_cast<float>(shade(rgb.greenF())),
                static_cast<float>(shade(rgb.blueF())), rgb.alphaF());
    return out;
}

} // namespace corvane
