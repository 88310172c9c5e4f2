/*
 * Keeps a widget's rounded style in a dynamic property and draws it from outside the widget's own
 * class. setLayerStyle writes the property and, the first time, attaches a LayerPainter; that
 * event filter fills the background on paint events and keeps a LayerBorder child sized and on
 * top. The painter, the border and clipToLayers read the style back through layerStyle when they
 * need it, so a replaced style takes only a repaint.
 */
#include "CorvaneIsland/Kit/IslandLayer.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

namespace corvane {

namespace {

const char* const kStyleProperty = "corvaneLayerStyle";

QPainterPath roundedBounds(const QWidget* widget, double radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(widget->rect()), radius, radius);
    return path;
}

// Paints the border above the layer's children; follows the layer's size and
// stays the topmost child.
class LayerBorder final : public QWidget {
public:
    explicit LayerBorder(QWidget* layer) : QWidget(layer)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("islandLayerBorder"));
        setGeometry(layer->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        auto style = layerStyle(parentWidget());
        if (!style || style->borderWidth <= 0)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        double half = style->borderWidth / 2;
        QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
        // The pen straddles its path, so path and radius both shrink by half the width: a border
        // of 1 on a radius of 10 runs 0.5 inside with radius 9.5 and stays within the layer.
        double radius = std::max(style->cornerRadius - half, 0.0);
        p.setPen(QPen(style->borderColor, style->borderWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box, radius, radius);
    }
};

class LayerPainter final : public QObject {
public:
    LayerPainter(QWidget* layer) : QObject(layer), m_layer(layer), m_border(new LayerBorder(layer))
    {
        m_border->show();
        layer->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_layer)
            return false;
        switch (event->type()) {
        case QEvent::Paint:
            paintBackground();
            break;
        case QEvent::Resize:
            if (m_border)
                m_border->setGeometry(m_layer->rect());
            break;
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
            if (m_border)
                m_border->raise();
            break;
        default:
            break;
        }
        // False lets the widget's own paintEvent still run, over the background just painted.
        return false;
    }

private:
    void paintBackground()
    {
        auto style = layerStyle(m_layer);
        if (!style || style->background.alpha() == 0)
            return;
        QPainter p(m_layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(roundedBounds(m_layer, style->cornerRadius), style->background);
    }

    QWidget* m_layer;
    // The border is a child of the layer and can be deleted before this object, hence the guarded
    // pointer.
    QPointer<LayerBorder> m_border;
};

} // namespace

void setLayerStyle(QWidget* widget, const IslandLayerStyle& style)
{
    // Read before the property is written, or the first style would look like a replacement and no
    // painter would be attached.
    bool installed = layerStyle(widget).has_value();
    widget->setProperty(kStyleProperty, QVariant::fromValue(QList<QVariant>{
        style.cornerRadius, style.borderWidth, style.borderColor, style.background, style.clipsToBounds}));
    if (!installed)
        new LayerPainter(widget);
    widget->update();
}

std::optional<IslandLayerStyle> layerStyle(const QWidget* widget)
{
    QVariant value = widget ? widget->property(kStyleProperty) : QVariant();
    if (!value.isValid())
        return std::nullopt;
    QList<QVariant> parts = value.toList();
    if (parts.size() != 5)
        return std::nullopt;
    // The order and count of the parts must match the list written in setLayerStyle.
    IslandLayerStyle style;
    style.cornerRadius = parts[0].toDouble();
    style.borderWidth = parts[1].toDouble();
    style.borderColor = parts[2].value<QColor>();
    style.background = parts[3].value<QColor>();
    style.clipsToBounds = parts[4].toBool();
    return style;
}

void clipToLayers(QPainter& painter, const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        auto style = layerStyle(w);
        if (!style || !style->clipsToBounds || style->cornerRadius <= 0)
            continue;
        QPainterPath shape = roundedBounds(w, style->cornerRadius);
        // Moves the shape to where w lies as seen from widget: with w at (0, 30) and widget at
        // (12, 40) in the window, by (-12, -10).
        shape.translate(QPointF(w->mapTo(widget->window(), QPoint(0, 0)) - widget->mapTo(widget->window(), QPoint(0, 0))));
        painter.setClipPath(shape, Qt::IntersectClip);
    }
}

} // namespace corvane
