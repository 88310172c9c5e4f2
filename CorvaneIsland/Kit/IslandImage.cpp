/*
 * Pairs a drawing closure with a natural size, to be painted directly or rendered to pixels.
 */
#include "CorvaneIsland/Kit/IslandImage.h"

#include <QPainter>

namespace corvane {

IslandImage::IslandImage(QSizeF size, bool isTemplate, Draw draw)
    : m_size(size), m_template(isTemplate), m_draw(std::move(draw))
{
}

IslandImage IslandImage::fromImage(const QImage& image, bool isTemplate)
{
    // Size in logical units: 48 x 48 pixels at a ratio of 2 give 24 x 24.
    QSizeF size = QSizeF(image.size()) / image.devicePixelRatio();
    return IslandImage(size, isTemplate, [image](QPainter& p, const QRectF& r) {
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(r, image);
        p.restore();
    });
}

void IslandImage::draw(QPainter& painter, const QRectF& destination) const
{
    // Calling an empty std::function would throw.
    if (!painter.isActive() || !m_draw)
        return;
    m_draw(painter, destination);
}

QImage IslandImage::render(QSize pixelSize) const
{
    QImage out(pixelSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, which would show wherever the closure does not paint.
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, QRectF(QPointF(0, 0), QSizeF(pixelSize)));
    return out;
}

} // namespace corvane
