#include "CorvaneCaptureComponent/ResultPanel/CatalogWindow.h"

#include "platform/WindowCompositing.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPainterPath>

namespace corvane {

CatalogWindow::CatalogWindow() : QWidget(nullptr, Qt::Window)
{
    // Translucent from the start where a compositor shows it: the compact
    // dialog needs it and a window cannot gain it once shown. Without one clear
    // pixels show black, so the dialog is opaque and shaped to its card.
    setAttribute(Qt::WA_TranslucentBackground, windowsComposited());
}

void CatalogWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (onCloseRequest)
        onCloseRequest();
}

CatalogNativeSurface::CatalogNativeSurface(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void CatalogNativeSurface::setQuick(bool quick)
{
    m_quick = quick;
    fitWindow();
    update();
}

void CatalogNativeSurface::setDialogFrame(const std::optional<QRectF>& frame)
{
    m_dialogFrame = frame;
    fitWindow();
    update();
}

void CatalogNativeSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitWindow();
}

void CatalogNativeSurface::fitWindow()
{
    QWidget* top = window();
    if (top == this)
        return;
    if (!m_quick) {
        fitWindowShape(top, {});
        return;
    }
    const std::optional<QRectF> area = backdrop();
    if (area) {
        QPainterPath card;
        card.addRoundedRect(area->translated(mapTo(top, QPoint(0, 0))), 13, 13);
        fitWindowShape(top, card);
    } else if (top->testAttribute(Qt::WA_TranslucentBackground) && windowsComposited()) {
        fitWindowShape(top, {});
    } else {
        // No card yet and nothing can be see-through (its opacity is not
        // honoured either): a shape that holds no pixel of the window.
        top->setMask(QRegion(-1, -1, 1, 1));
    }
}

void CatalogNativeSurface::setDark(bool dark)
{
    m_dark = dark;
    update();
}

std::optional<QRectF> CatalogNativeSurface::backdrop() const
{
    if (!m_quick || !m_dialogFrame)
        return std::nullopt;
    const QRectF clipped = m_dialogFrame->intersected(QRectF(rect()));
    if (clipped.isEmpty())
        return std::nullopt;
    return clipped;
}

void CatalogNativeSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_quick) {
        // The full manager is an ordinary window: an opaque ground under the page.
        painter.fillRect(rect(), m_dark ? QColor(30, 31, 34) : QColor(246, 246, 248));
        return;
    }
    const std::optional<QRectF> area = backdrop();
    if (!area)
        return;
    QPainterPath card;
    card.addRoundedRect(*area, 13, 13);
    // Opaque: there is no blur behind it to keep the page behind from
    // showing through the card's text.
    painter.fillPath(card, m_dark ? QColor(36, 37, 41) : QColor(248, 248, 250));
}

} // namespace corvane
