#pragma once
// Rounded, bordered, clipping backgrounds for container widgets, the way a
// layer with a corner radius, a border and clipping draws: the background under
// the children, the border above them, and children that paint to the edge
// clipped to the rounded shape (they call clipToLayers). Main thread only.

#include <QColor>

#include <optional>

class QPainter;
class QWidget;

namespace corvane {

struct IslandLayerStyle {
    double cornerRadius = 0;
    double borderWidth = 0;
    QColor borderColor = Qt::transparent;
    QColor background = Qt::transparent;
    bool clipsToBounds = false;
};

// Installs or replaces the style on widget; the widget's background is then
// painted before its own paintEvent, and its border above its children.
void setLayerStyle(QWidget* widget, const IslandLayerStyle& style);
std::optional<IslandLayerStyle> layerStyle(const QWidget* widget);

// Clips painter (active on widget) to the rounded shape of every clipping
// layer among widget and its ancestors in the same window.
void clipToLayers(QPainter& painter, const QWidget* widget);

} // namespace corvane
