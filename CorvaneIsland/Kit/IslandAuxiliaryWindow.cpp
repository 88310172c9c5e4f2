#include "CorvaneIsland/Kit/IslandAuxiliaryWindow.h"

#include "CorvaneIsland/Kit/IslandInk.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace corvane {

IslandAuxiliaryWindow::IslandAuxiliaryWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose, false); // the owner keeps and drops it
    // Dark, like the island, for any stock widget an owner puts inside.
    setPalette(IslandInk::darkPalette());
}

void IslandAuxiliaryWindow::closeNow()
{
    m_forcing = true;
    close();
    m_forcing = false;
}

void IslandAuxiliaryWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (onEscape)
            onEscape();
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
    if (willClose)
        willClose();
    event->accept();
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
