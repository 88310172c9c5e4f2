/*
 * Paints a rounded background with either a tinted glyph or a fitted thumbnail on it. The setters
 * store the image or colour and request a repaint; paintEvent() then picks the branch by whether
 * the image is a template.
 */
#include "CorvaneIsland/Shelf/ShelfPreviewView.h"

#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {
constexpr double kCornerRadius = 6;
}

ShelfPreviewView::ShelfPreviewView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShelfPreviewView::setImage(std::optional<IslandImage> image)
{
    m_image = std::move(image);
    // Dropped so that bitmap() cannot return the thumbnail of an earlier image.
    m_bitmap = QImage();
    update();
}

void ShelfPreviewView::setThumbnail(const QImage& image)
{
    m_image = IslandImage::fromImage(image);
    m_bitmap = image;
    update();
}

void ShelfPreviewView::setBackground(const QColor& color)
{
    m_background = color;
    update();
}

QRectF ShelfPreviewView::glyphRect() const
{
    // 10.5 is half the glyph's side: in a view 76 wide, the glyph runs from x 27.5 to 48.5.
    return QRectF(width() / 2.0 - 10.5, 20, 21, 21);
}

void ShelfPreviewView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    p.setClipPath(clip);
    p.fillRect(rect(), m_background);
    if (!m_image)
        return;
    if (m_image->isTemplate()) {
        // Tinted at its final size: the glyph is drawn, then the tint fills it
        // source-atop.
        const QRectF target = glyphRect();
        const qreal ratio = devicePixelRatioF();
        // Sized in device pixels and rounded up: at a ratio of 1.5, 21 becomes 31.5 and then 32,
        // so no edge is cut off.
        QImage tinted(QSize(qCeil(target.width() * ratio), qCeil(target.height() * ratio)),
                      QImage::Format_ARGB32_Premultiplied);
        tinted.setDevicePixelRatio(ratio);
        tinted.fill(Qt::transparent);
        {
            // The inner scope ends this painter before the finished bitmap is drawn into the
            // widget.
            QPainter ip(&tinted);
            ip.setRenderHint(QPainter::Antialiasing);
            m_image->draw(ip, QRectF(QPointF(0, 0), target.size()));
            ip.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            ip.fillRect(QRectF(QPointF(0, 0), target.size()), contentTint.value_or(QColor(188, 212, 228)));
        }
        p.drawImage(target, tinted);
        return;
    }
    // A thumbnail: scaled proportionally, up or down, centred.
    QSizeF size = m_image->size();
    // An empty size has no proportions to scale by.
    if (size.isEmpty())
        return;
    // For example, a 200 by 100 image in a 76 by 60 view becomes 76 by 38, with 11 left free above
    // and below.
    size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    m_image->draw(p, target);
}

} // namespace corvane
