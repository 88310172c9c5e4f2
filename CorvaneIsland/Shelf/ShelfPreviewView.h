#pragma once
// The preview area of a shelf card. A template image (a glyph) is drawn small
// and tinted in the middle of the top part; any other image (a thumbnail) is
// scaled proportionally to fit. It never takes mouse events, so clicks reach
// the card's file button underneath. Main thread only.

#include "CorvaneIsland/Kit/IslandImage.h"

#include <QColor>
#include <QWidget>

#include <optional>

namespace corvane {

class ShelfPreviewView : public QWidget {
    Q_OBJECT
public:
    explicit ShelfPreviewView(QWidget* parent = nullptr);

    void setImage(std::optional<IslandImage> image);
    const std::optional<IslandImage>& image() const { return m_image; }
    // The bitmap behind a thumbnail; null for glyphs and no image.
    QImage bitmap() const { return m_bitmap; }
    void setThumbnail(const QImage& image);
    void setBackground(const QColor& color);
    QColor background() const { return m_background; }
    // The tint of template images; sRGB 188, 212, 228 when none is set.
    std::optional<QColor> contentTint;

    // Where a glyph is drawn: 21 x 21 centred horizontally, 20 from the top.
    QRectF glyphRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<IslandImage> m_image;
    QImage m_bitmap;
    QColor m_background{23, 34, 43};
};

} // namespace corvane
