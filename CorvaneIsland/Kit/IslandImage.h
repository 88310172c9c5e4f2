#pragma once
// An image drawn on demand at any size, like a vector image with a drawing
// handler. A template image is drawn in black and takes its user's colour.

#include <QImage>
#include <QRectF>
#include <QSizeF>

#include <functional>

class QPainter;

namespace corvane {

class IslandImage {
public:
    using Draw = std::function<void(QPainter&, const QRectF&)>;

    IslandImage(QSizeF size, bool isTemplate, Draw draw);
    // A bitmap drawn scaled into the destination.
    static IslandImage fromImage(const QImage& image, bool isTemplate = false);

    QSizeF size() const { return m_size; }
    bool isTemplate() const { return m_template; }
    void setTemplate(bool on) { m_template = on; }

    // Draws into destination; does nothing on an inactive painter.
    void draw(QPainter& painter, const QRectF& destination) const;
    // This image rendered into a new image of pixelSize (transparent around it).
    QImage render(QSize pixelSize) const;

private:
    QSizeF m_size;
    bool m_template;
    Draw m_draw;
};

} // namespace corvane
