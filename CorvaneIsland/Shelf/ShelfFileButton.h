#pragma once
// The button over a shelf card: a click opens the file, moving 4 points or
// more with the button held drags a copy of the file out, a right click (or a
// control-click) asks for the card's menu. A drag offers only a copy, whatever
// modifier keys are held, so a file dragged off the shelf is never moved.
// Main thread only.

#include "platform/Lifetime.h"

#include <QAbstractButton>
#include <QImage>
#include <QPointF>
#include <QUrl>

#include <functional>
#include <optional>

class QDrag;

namespace corvane {

class ShelfFileButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr double kDragThreshold = 4;
    static constexpr double kDragImageSide = 64;

    ShelfFileButton(std::function<void()> open, std::function<QUrl()> dragURL, QWidget* parent = nullptr);

    std::function<std::optional<QImage>()> previewImage;
    std::function<void()> onDragBegan;
    std::function<void(Qt::DropAction)> onDragEnded;
    std::function<void(const std::exception&)> onDragError;
    std::function<void(bool)> onMenuTracking;
    std::function<void()> onContextMenu;
    std::function<void(bool)> onFocus;
    // Runs the drag and answers its outcome; QDrag::exec when empty.
    std::function<Qt::DropAction(QDrag&)> performDrag;

    void invoke();
    // Starts dragging the file out from point (button coordinates).
    void beginFileDrag(QPointF point);
    bool tracking() const { return m_tracking; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rightClick();
    void endTracking();

    Lifetime m_lifetime; // first, so it ends after the members below
    std::function<void()> m_open;
    std::function<QUrl()> m_dragURL;
    bool m_tracking = false;
    QPointF m_pressPoint;
};

} // namespace corvane
