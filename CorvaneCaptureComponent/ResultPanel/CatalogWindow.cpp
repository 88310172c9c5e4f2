#include "CorvaneCaptureComponent/ResultPanel/CatalogWindow.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPainterPath>

namespace corvane {

CatalogWindow::CatalogWindow() : QWidget(nullptr, Qt::Window)
{
    // Translucent from the start: the compact dialog needs it and a window
    // cannot gain it once shown.
    setAttribute(Qt::WA_TranslucentBackground);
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
    update();
}

void CatalogNativeSurface::setDialogFrame(const std::optional<QRectF>& frame)
{
    m_dialogFrame = frame;
    update();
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
    QColor fill = m_dark ? QColor(36, 37, 41) : QColor(248, 248, 250);
    fill.setAlphaF(0.94);
    painter.fillPath(card, fill);
}

} // namespace corvane
