/*
 * Turns clicks, keys and drags on the island's surface into calls on its controller. Handlers ask
 * controller() first, which gives null once the controller's lifetime token has expired. A drag
 * begins on entry with a new token and the URLs it carries, highlights its target while moving,
 * and ends with a leave or a drop. Image-only drags take a path of their own and are told apart
 * through shelfImageDrag().
 */
#include "CorvaneIsland/Panel/DropSurface.h"

#include "CorvaneIsland/Panel/IslandController.h"
#include "island-core/FileShelfStore.h"
#include "platform/Text.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <exception>

namespace corvane {

namespace {

// canonicalFigmaURL can turn a URL down with an empty result or with an exception, and both count
// as no.
bool isFigmaLink(const QUrl& url)
{
    try {
        return !FileShelfStore::canonicalFigmaURL(url).isEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

std::vector<QUrl> dropURLs(const QMimeData& data)
{
    std::vector<QUrl> kept;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile() || isFigmaLink(url))
            kept.push_back(url);
    if (!kept.empty() || !data.hasText())
        return kept;
    // Plain text is only a fallback, read when no URL was kept. After trimming, the whole text has
    // to be one strict URL with a scheme, so a sentence that merely contains a link gives nothing.
    const QString text = QString::fromStdString(trimWhitespaceAndNewlines(data.text().toStdString()));
    const QUrl url(text, QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty() && isFigmaLink(url))
        kept.push_back(url);
    return kept;
}

bool carriesImage(const QMimeData& data)
{
    return data.hasFormat(QStringLiteral("image/png")) || data.hasFormat(QStringLiteral("image/tiff"));
}

// Covers the surface's views and hands every click to the surface.
class DropSurfaceShield final : public QWidget {
public:
    explicit DropSurfaceShield(DropSurface& surface) : QWidget(&surface), m_surface(surface)
    {
        setObjectName(QStringLiteral("corvane-island-shield"));
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        m_surface.window()->activateWindow();
        m_surface.setFocus(Qt::MouseFocusReason);
        // handleClick measures from the top of the surface, so the position is converted from the
        // shield's coordinates.
        m_surface.handleClick(mapTo(&m_surface, event->position()));
    }
    // The empty override keeps the release here; by default Qt would pass it on to the surface.
    void mouseReleaseEvent(QMouseEvent*) override {}

private:
    DropSurface& m_surface;
};

void DropSurface::setShielded(bool shielded)
{
    if (!m_shield)
        m_shield = new DropSurfaceShield(*this);
    // The geometry is renewed on each call, and a shown shield is also raised, since views added
    // to the surface after it would otherwise lie above it.
    m_shield->setGeometry(rect());
    m_shield->setVisible(shielded);
    if (shielded)
        m_shield->raise();
}

bool DropSurface::shielded() const
{
    // isVisibleTo gives the shield's own state relative to the surface, so the answer holds even
    // while the window is not on screen.
    return m_shield && m_shield->isVisibleTo(this);
}

DropSurface::DropSurface(QWidget* parent) : QWidget(parent)
{
    setAcceptDrops(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_Hover);
}

void DropSurface::attach(IslandController& controller, Lifetime::Token alive)
{
    m_controller = &controller;
    m_controllerAlive = std::move(alive);
}

IslandController* DropSurface::controller() const
{
    return m_controllerAlive.expired() ? nullptr : m_controller;
}

QPointF DropSurface::surfacePoint(QPointF local) const
{
    return local;
}

void DropSurface::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    if (controller())
        controller()->entered();
}

void DropSurface::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (controller())
        controller()->exited();
}

void DropSurface::mousePressEvent(QMouseEvent* event)
{
    window()->activateWindow();
    setFocus(Qt::MouseFocusReason);
    handleClick(event->position());
}

void DropSurface::handleClick(QPointF local)
{
    // Only the top strip toggles the island: a click at 26 still counts, and one at 27 does
    // nothing.
    if (!controller() || local.y() > 26)
        return;
    if (controller()->expanded())
        controller()->collapse();
    else
        controller()->expand(IslandPage::home, ExpandTrigger::direct);
}

void DropSurface::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && controller()) {
        controller()->back();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DropSurface::dragEnterEvent(QDragEnterEvent* event)
{
    const std::vector<QUrl> urls = dropURLs(*event->mimeData());
    // A drag without usable URLs gets in only if it carries an image and the shelf's storage is
    // not busy. URLs take precedence, so a drag with both is treated as a URL drag.
    if (urls.empty() && (!carriesImage(*event->mimeData()) || (controller() && controller()->shelfStorageBusy()))) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (!controller())
        return;
    // The last argument is true only for an image drag, as entry without URLs is possible in no
    // other way.
    controller()->beginDrag(urls, ++m_dragToken, urls.empty());
    controller()->highlight(surfacePoint(event->position()));
}

void DropSurface::dragMoveEvent(QDragMoveEvent* event)
{
    if (!controller()) {
        event->acceptProposedAction();
        return;
    }
    const QPointF point = surfacePoint(event->position());
    if (controller()->shelfImageDrag()) {
        controller()->highlight(point);
        // Images can go only to the shelf. The answer is given anew on each move, so the drag is
        // refused over other places and accepted again on return, while the highlight keeps
        // following the pointer.
        const auto target = controller()->target(point);
        if (target && target->kind == DropTarget::Kind::shelf)
            event->acceptProposedAction();
        else
            event->ignore();
        return;
    }
    if (dropURLs(*event->mimeData()).empty()) {
        event->ignore();
        return;
    }
    controller()->highlight(point);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void DropSurface::dragLeaveEvent(QDragLeaveEvent* event)
{
    QWidget::dragLeaveEvent(event);
    if (controller())
        controller()->exitDrag();
}

void DropSurface::dropEvent(QDropEvent* event)
{
    if (!controller()) {
        event->ignore();
        return;
    }
    const QPointF point = surfacePoint(event->position());
    bool taken = false;
    if (controller()->shelfImageDrag()) {
        taken = controller()->receiveImage(*event->mimeData(), point);
    } else {
        // The URLs are read again from the drop's own data and not kept from the entry.
        taken = controller()->receive(dropURLs(*event->mimeData()), point);
    }
    if (taken) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
    // Runs whether or not the drop was taken, because Qt sends no leave event after a drop and the
    // drag would otherwise stay open.
    controller()->concludeDrag();
}

} // namespace corvane
