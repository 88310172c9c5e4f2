/*
 * Turns mouse input on a shelf card into a click that opens the item, a drag that carries its file
 * out, or a context menu. A left press starts tracking, and the gesture ends either in a drag once
 * the pointer has moved far enough or in a release, which opens only inside the button. The owner
 * hears of the start and end of tracking through onMenuTracking. Callbacks may destroy the button,
 * so the handlers check a lifetime token before touching it again.
 */
#include "CorvaneIsland/Shelf/ShelfFileButton.h"

#include "CorvaneIsland/Shelf/ShelfController.h"
#include "island-core/IslandError.h"

#include <QDrag>
#include <QIcon>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace corvane {

ShelfFileButton::ShelfFileButton(std::function<void()> open, std::function<QUrl()> dragURL, QWidget* parent)
    : QAbstractButton(parent), m_open(std::move(open)), m_dragURL(std::move(dragURL))
{
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void ShelfFileButton::invoke()
{
    if (m_open)
        m_open();
}

void ShelfFileButton::paintEvent(QPaintEvent*)
{
    // The card draws itself; a press only darkens it a little.
    if (!isDown())
        return;
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 30));
}

void ShelfFileButton::mousePressEvent(QMouseEvent* event)
{
    if (!isEnabled() || !isVisible() || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Control with the left button asks for the menu and returns before tracking starts, so the
    // following move and release do nothing.
    if (event->modifiers() & Qt::ControlModifier) {
        rightClick();
        return;
    }
    activateWindow();
    m_tracking = true;
    if (onMenuTracking)
        onMenuTracking(true);
    m_pressPoint = event->position();
    setDown(true);
}

void ShelfFileButton::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_tracking)
        return;
    const QPointF point = event->position();
    // The straight-line distance from the press counts: 3 across and 4 down make 5.
    if (std::hypot(point.x() - m_pressPoint.x(), point.y() - m_pressPoint.y()) >= kDragThreshold) {
        // The drag returns only when it has ended, and the card may have been rebuilt meanwhile;
        // endTracking must not run on a deleted button.
        const Lifetime::Token alive = m_lifetime.token();
        setDown(false);
        beginFileDrag(point);
        if (!alive.expired())
            endTracking();
        return;
    }
    setDown(rect().contains(point.toPoint()));
}

void ShelfFileButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_tracking)
        return;
    const bool inside = rect().contains(event->position().toPoint());
    const Lifetime::Token alive = m_lifetime.token();
    setDown(false);
    if (inside)
        invoke();
    if (!alive.expired())
        endTracking();
}

void ShelfFileButton::endTracking()
{
    m_tracking = false;
    setDown(false);
    if (onMenuTracking)
        onMenuTracking(false);
}

void ShelfFileButton::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    rightClick();
}

void ShelfFileButton::rightClick()
{
    if (onContextMenu && isEnabled()) {
        onContextMenu();
        return;
    }
    // Without the card's menu there is no standard menu worth showing.
}

// The URL is settled before anything is announced. If the source throws or the URL is not a local
// file, only onDragError is called, without onDragBegan or onDragEnded.
void ShelfFileButton::beginFileDrag(QPointF point)
{
    QUrl url;
    try {
        url = m_dragURL ? m_dragURL() : QUrl();
        if (!url.isLocalFile())
            throw IslandError("云端链接不能作为本地文件拖出。");
    } catch (const std::exception& error) {
        if (onDragError)
            onDragError(error);
        return;
    }
    std::optional<QImage> image = previewImage ? previewImage() : std::nullopt;
    if (!image || image->isNull())
        image = QIcon::fromTheme("text-x-generic").pixmap(128).toImage();
    const QSizeF size = shelfDragImageSize(image->isNull() ? QSizeF(1, 1) : QSizeF(image->size()));
    QPointer<QDrag> drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setUrls({url});
    drag->setMimeData(mime);
    if (!image->isNull()) {
        // Very flat images can round to zero height: 1000 x 3 scales to 64 x 0.19, which the lower
        // limit turns into 64 x 1.
        drag->setPixmap(QPixmap::fromImage(image->scaled(size.toSize().expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio,
                                                        Qt::SmoothTransformation)));
        // Holds the image at its centre, so 64 x 32 gives (32, 16).
        drag->setHotSpot(QPoint(static_cast<int>(size.width() / 2), static_cast<int>(size.height() / 2)));
    }
    (void)point;
    if (onDragBegan)
        onDragBegan();
    // The ended callback is taken before the drag runs: it is called once,
    // even when the card went away during the drag.
    std::function<void(Qt::DropAction)> finished = onDragEnded;
    // Only copying is offered to QDrag::exec, so a drop target is not invited to move the file
    // away.
    const Qt::DropAction action = performDrag ? performDrag(*drag) : drag->exec(Qt::CopyAction, Qt::CopyAction);
    if (!drag.isNull())
        drag->deleteLater();
    if (finished)
        finished(action);
}

void ShelfFileButton::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    if (onFocus)
        onFocus(true);
}

void ShelfFileButton::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    if (onFocus)
        onFocus(false);
}

void ShelfFileButton::changeEvent(QEvent* event)
{
    // Focus is taken only while enabled.
    if (event->type() == QEvent::EnabledChange)
        setFocusPolicy(isEnabled() ? Qt::TabFocus : Qt::NoFocus);
    QAbstractButton::changeEvent(event);
}

} // namespace corvane
