/*
 * Paints the panel's card and passes window events on to callbacks set from outside. The window
 * keeps an outline as a function of its size and reapplies it on each resize, while the surface
 * and the fallback view paint their own shapes with the same corner radius. Setters on the surface
 * repaint on a real change, and the closures are checked before they are called, so unset ones are
 * harmless. The screen list built at the end feeds the placement functions, which rely on its
 * order.
 */
#include "CorvaneCaptureComponent/ResultPanel/ResultSurface.h"

#include "CorvaneCaptureComponent/Capture/CaptureGeometry.h"
#include "CorvaneCaptureComponent/ResultPanel/ResultPanelGeometry.h"

#include "platform/WindowCompositing.h"

#include <QEnterEvent>
#include <QEvent>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QPainter>

#include <utility>

namespace corvane {

ResultWindow::ResultWindow()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint
                           | placedWindowFlags())
{
    // Without a compositor clear pixels show black: an opaque window with a
    // shape instead.
    setAttribute(Qt::WA_TranslucentBackground, windowsComposited());
    // Lets the panel appear without taking the keyboard focus from the application in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Closing hides the window and leaves its deletion to the owner.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("截图结果"));
}

// Callbacks run first, and the event still goes on to QWidget, so the normal handling of focus and
// hover stays in place.
bool ResultWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowDeactivate:
        if (onDeactivate)
            onDeactivate();
        break;
    case QEvent::Enter:
    case QEvent::Leave:
        if (onHoverChange)
            onHoverChange();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void ResultWindow::setOutline(std::function<QPainterPath(const QSizeF&)> outline)
{
    // Kept as a function rather than a path, because resizeEvent() needs the outline again for the
    // new size.
    m_outline = std::move(outline);
    fitOutline();
}

void ResultWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitOutline();
}

void ResultWindow::fitOutline()
{
    // A resize can come before any outline is set; the window then keeps its plain rectangle.
    if (m_outline)
        fitWindowShape(this, m_outline(QSizeF(size())));
}

ResultSurface::ResultSurface(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void ResultSurface::setArrowLeft(double arrowLeft)
{
    if (m_arrowLeft == arrowLeft)
        return;
    m_arrowLeft = arrowLeft;
    update();
}

void ResultSurface::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    update();
}

void ResultSurface::setEffectVisible(bool visible)
{
    if (m_effect == visible)
        return;
    m_effect = visible;
    update();
}

void ResultSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter's y runs downwards, so the flipped outline is used to put the arrow at the top.
    const QPainterPath outline = resultSurfaceOutlineFlipped(width(), height(), m_arrowLeft);
    // The stand-in for a blurred backdrop: a calm fill, a little see-through
    // unless the effect is off, with a hairline edge to hold its shape.
    QColor fill = m_dark ? QColor(36, 37, 41) : QColor(248, 248, 250);
    fill.setAlphaF(m_effect ? 0.92 : 1.0);
    painter.fillPath(outline, fill);
    painter.setPen(QPen(m_dark ? QColor(255, 255, 255, 38) : QColor(0, 0, 0, 30), 1));
    painter.drawPath(outline);
}

VeskActionButton::VeskActionButton(const QString& title, QWidget* parent) : QPushButton(title, parent)
{
    // The button is also the connection's context object, so the connection ends with it.
    connect(this, &QPushButton::clicked, this, [this] { performAction(); });
}

void VeskActionButton::performAction()
{
    if (actionBlock)
        actionBlock();
}

ResultFallbackView::ResultFallbackView(QWidget* parent) : QWidget(parent)
{
    // Qt must not fill the background, or the corners outside the rounded card would be painted as
    // well.
    setAutoFillBackground(false);
}

void ResultFallbackView::setDark(bool dark)
{
    // Starting from the application's palette drops the colours of an earlier dark call; the light
    // case needs none of its own. Buttons and labels inside the view inherit the result.
    QPalette palette = QApplication::palette();
    if (dark) {
        palette.setColor(QPalette::Window, QColor(36, 37, 41));
        palette.setColor(QPalette::WindowText, QColor(242, 242, 244));
        palette.setColor(QPalette::PlaceholderText, QColor(161, 161, 168));
        palette.setColor(QPalette::Button, QColor(58, 59, 64));
        palette.setColor(QPalette::ButtonText, QColor(242, 242, 244));
        palette.setColor(QPalette::Light, QColor(80, 81, 86));
        palette.setColor(QPalette::Mid, QColor(70, 71, 76));
        palette.setColor(QPalette::Dark, QColor(20, 20, 22));
    }
    setPalette(palette);
    update();
}

void ResultFallbackView::enterEvent(QEnterEvent*)
{
    if (onHover)
        onHover(true);
}

void ResultFallbackView::leaveEvent(QEvent*)
{
    if (onHover)
        onHover(false);
}

void ResultFallbackView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), 13, 13);
    painter.fillPath(card, palette().color(QPalette::Window));
}

std::vector<ResultScreen> desktopScreens()
{
    const ScreenSpace space = ScreenSpace::current();
    std::vector<ResultScreen> list;
    QList<QScreen*> ordered = QGuiApplication::screens();
    // removeOne() also tells whether the primary was in the list, so it is moved to the front and
    // not duplicated. placementArea() and compactDialogSize() fall back on the first entry.
    if (QScreen* primary = QGuiApplication::primaryScreen(); primary && ordered.removeOne(primary))
        ordered.prepend(primary);
    for (QScreen* screen : ordered)
        list.push_back({space.toGlobal(QRectF(screen->geometry())), space.toGlobal(QRectF(screen->availableGeometry()))});
    return list;
}

} // namespace corvane
