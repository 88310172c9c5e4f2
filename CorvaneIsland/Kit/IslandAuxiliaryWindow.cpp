#include "CorvaneIsland/Kit/IslandAuxiliaryWindow.h"

#include "CorvaneIsland/Kit/IslandInk.h"
#include "CorvaneIsland/Kit/PassiveLabel.h"
#include "platform/WindowCompositing.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace corvane {

IslandAuxiliaryWindow::IslandAuxiliaryWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | placedWindowFlags())
{
    // Where the compositor would place (and centre) it, it bypasses the window
    // manager like the island, so it shows where asked, above the island; it
    // then takes the keyboard itself.
    takeKeyboardWhenShown(this);
    // Rounded corners need a compositor; without one the window is shaped.
    setAttribute(Qt::WA_TranslucentBackground, windowsComposited());
    setAttribute(Qt::WA_DeleteOnClose, false); // the owner keeps and drops it
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // Dark, like the island, for any stock widget an owner puts inside.
    setPalette(IslandInk::darkPalette());
}

void IslandAuxiliaryWindow::closeNow()
{
    // willClose may end this window's owner, and the window with it.
    const Lifetime::Token alive = m_lifetime.token();
    m_forcing = true;
    close();
    if (!alive.expired())
        m_forcing = false;
}

bool IslandAuxiliaryWindow::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (showPassiveLabelToolTip(this, help->pos(), help->globalPos()))
            return true;
    }
    return QWidget::event(event);
}

void IslandAuxiliaryWindow::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    fitShape();
}

void IslandAuxiliaryWindow::fitShape()
{
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
    fitWindowShape(this, outline);
}

void IslandAuxiliaryWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitShape();
}

void IslandAuxiliaryWindow::keyPressEvent(QKeyEvent* event)
{
    // The cancel keys: Escape, and Ctrl with the full stop.
    const bool cancel = event->key() == Qt::Key_Escape
        || (event->key() == Qt::Key_Period && event->modifiers() == Qt::ControlModifier);
    if (cancel) {
        event->accept();
        if (auto escape = onEscape) // a copy: it may close and release this window
            escape();
        return;
    }
    QWidget::keyPressEvent(event);
}

void IslandAuxiliaryWindow::closeEvent(QCloseEvent* event)
{
    if (!m_forcing && shouldClose && !shouldClose()) {
        event->ignore();
        return;
    }
    event->accept();
    if (auto told = willClose) // a copy: the owner may release this window
        told();
}

void IslandAuxiliaryWindow::mousePressEvent(QMouseEvent* event)
{
    if (movableByBackground && event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragOffset = event->globalPosition().toPoint() - pos();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void IslandAuxiliaryWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        move(event->globalPosition().toPoint() - m_dragOffset);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void IslandAuxiliaryWindow::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvane
