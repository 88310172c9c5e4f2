/*
 * Draws the dimmed selection overlay of one screen and turns mouse and key input into a chosen
 * rectangle or a cancel. CapturePanel is the top-level window and CaptureSelectionView the child
 * that fills it; layoutSelectionOverlay() computes positions from sizes and fonts, and
 * paintOverlay() draws them. A left press sets m_anchor, moves stretch m_selection from it, and
 * the release reports the result through onSelection. Outcomes leave through callbacks, which
 * dismiss() clears before it closes the panel.
 */
#include "CorvaneCaptureComponent/Capture/SelectionOverlay.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace corvane {

const QString kSelectionHintText = QStringLiteral("拖动选择区域，松开即可截图");
const QString kSelectionHintKeyText = QStringLiteral("Esc 取消");

namespace {

// Black at this alpha leaves 24 percent of the brightness beneath it.
constexpr double kDimAlpha = 0.76;
// Inclusive: a view 560 wide is compact, one 561 wide is not.
constexpr double kCompactWidth = 560;
constexpr double kLabelInsideBelow = 35; // less room than this above the selection puts the label inside

QColor rgb(int r, int g, int b, double alpha = 1.0)
{
    QColor c(r, g, b);
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}

QFont pixelFont(int pixels)
{
    // Sizes are in points of the desktop, which Qt calls pixels; point sizes
    // would be scaled again by the screen's dots per inch.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixels);
    return font;
}

} // namespace

SelectionOverlayFonts SelectionOverlayFonts::system()
{
    return {pixelFont(11), pixelFont(12), pixelFont(11)};
}

// Rounds to whole points for display only, halves away from zero: 100.4 by 50.5 reads "100 × 51
// pt".
QString selectionSizeText(const QSizeF& size)
{
    return QString::number(static_cast<long long>(std::round(size.width()))) + QStringLiteral(" × ")
        + QString::number(static_cast<long long>(std::round(size.height()))) + QStringLiteral(" pt");
}

// Accepts the corners in either order, so a drag may go in any direction: (50, 80) and (20, 100)
// give a rectangle at (20, 80), 30 wide and 20 high. Equal points give an empty one.
QRectF spanRect(const QPointF& a, const QPointF& b)
{
    return QRectF(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()), std::abs(a.y() - b.y()));
}

// A drag can leave the view while the button is held. In an 800 by 600 view, (-5, 700) becomes (0,
// 600); the far edges themselves are allowed.
QPointF clampToBounds(const QPointF& p, const QSizeF& size)
{
    return QPointF(std::min(std::max(p.x(), 0.0), size.width()), std::min(std::max(p.y(), 0.0), size.height()));
}

// Computes positions without painting. A missing or zero-area selection leaves selectionVisible
// and the label untouched, while the hint pill is laid out in every case.
SelectionOverlayLayout layoutSelectionOverlay(const QSizeF& bounds, const std::optional<QRectF>& selection,
                                              const SelectionOverlayFonts& fonts)
{
    SelectionOverlayLayout layout;
    if (selection && selection->width() > 0 && selection->height() > 0) {
        const QRectF s = *selection;
        layout.selectionVisible = true;
        layout.selection = s;
        layout.sizeText = selectionSizeText(s.size());
        const QFontMetricsF fm(fonts.label);
        const double tw = fm.horizontalAdvance(layout.sizeText);
        const double th = fm.height();
        // Text plus 9 points on the left and right, and below 5 points above and under it;
        // labelTextTopLeft uses the same 9 and 5.
        const double w = tw + 18;
        const double h = th + 10;
        // Room above the selection is its distance from the top of the screen.
        const double top = s.top() < kLabelInsideBelow ? s.top() + 9 : s.top() - 27;
        layout.labelRect = QRectF(s.left() + 1, top, w, h);
        layout.labelTextTopLeft = QPointF(layout.labelRect.left() + 9, layout.labelRect.top() + 5);
    }

    layout.compact = bounds.width() <= kCompactWidth;
    // paintOverlay() must draw with the same font this measures, or the texts no longer fit the
    // pill.
    const QFontMetricsF fm(layout.compact ? fonts.compactHint : fonts.hint);
    const double w1 = fm.horizontalAdvance(kSelectionHintText);
    const double w2 = fm.horizontalAdvance(kSelectionHintKeyText);
    const double h1 = fm.height();
    const double h2 = fm.height();
    const double gap = layout.compact ? 8 : 20;
    const double padding = layout.compact ? 10 : 16;
    const double pillHeight = std::max(h1, h2) + 22;
    // The extra 2 is one point at each end, matching the 1 in x below. A compact pill is thus the
    // two texts plus 8 + 20 + 2 = 30 wide, a normal one the texts plus 20 + 32 + 2 = 54.
    const double pillWidth = w1 + w2 + gap + 2 * padding + 2;
    layout.hintRect = QRectF(bounds.width() / 2 - pillWidth / 2, 64, pillWidth, pillHeight);
    // Texts sit on a line 11 points above the pill's bottom edge.
    const double x = layout.hintRect.left() + padding + 1;
    layout.hintMainTextTopLeft = QPointF(x, layout.hintRect.bottom() - 11 - h1);
    layout.hintKeyTextTopLeft = QPointF(x + w1 + gap, layout.hintRect.bottom() - 11 - h2);
    return layout;
}

CaptureSelectionView::CaptureSelectionView(QWidget* parent)
    : QWidget(parent)
    , m_fonts(SelectionOverlayFonts::system())
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
}

void CaptureSelectionView::setBackdrop(const QPixmap& backdrop)
{
    m_backdrop = backdrop;
    update();
}

void CaptureSelectionView::paintOverlay(QPainter& painter)
{
    const QRectF bounds(QPointF(0, 0), boundsSize());
    const SelectionOverlayLayout layout = layoutSelectionOverlay(bounds.size(), m_selection, m_fonts);

    painter.save();
    // Source mode replaces the pixels instead of blending, so nothing of an earlier paint shows
    // through the translucent window.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(bounds, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!m_backdrop.isNull())
        painter.drawPixmap(bounds, m_backdrop, QRectF(m_backdrop.rect()));
    painter.fillRect(bounds, rgb(0, 0, 0, kDimAlpha));

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (layout.selectionVisible) {
        const QRectF s = layout.selection;
        // Without a backdrop the selection is a hole cut through the dimming to the live screen.
        // With one there is nothing live to show, so the same part of the still is drawn again
        // undimmed.
        if (m_backdrop.isNull()) {
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            painter.fillRect(s, Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        } else {
            // Pixmap pixels per point of the view. A still 3840 wide in a view 1920 wide gives 2,
            // so a selection at x 100, 200 wide, reads from pixel 200, 400 wide.
            const double sx = m_backdrop.width() / bounds.width();
            const double sy = m_backdrop.height() / bounds.height();
            painter.drawPixmap(s, m_backdrop, QRectF(s.x() * sx, s.y() * sy, s.width() * sx, s.height() * sy));
        }
        painter.setPen(QPen(rgb(115, 169, 229, 0.9), 1));
        painter.setBrush(Qt::NoBrush);
        // Moving in by half the pen's width keeps the one-point line inside the selection instead
        // of straddling its edge.
        painter.drawRect(s.adjusted(0.5, 0.5, -0.5, -0.5));

        painter.setPen(Qt::NoPen);
        painter.setBrush(rgb(23, 28, 34, 237.0 / 255));
        painter.drawRoundedRect(layout.labelRect, 5, 5);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(rgb(255, 255, 255, 24.0 / 255), 1));
        painter.drawRoundedRect(layout.labelRect.adjusted(0.5, 0.5, -0.5, -0.5), 4.5, 4.5);
        painter.setFont(m_fonts.label);
        painter.setPen(rgb(220, 232, 240));
        // drawText() takes the baseline, while the layout gives the top of the text; the ascent is
        // the distance between them.
        painter.drawText(layout.labelTextTopLeft + QPointF(0, QFontMetricsF(m_fonts.label).ascent()), layout.sizeText);
    }

    const QFont& hintFont = layout.compact ? m_fonts.compactHint : m_fonts.hint;
    const double ascent = QFontMetricsF(hintFont).ascent();
    painter.setPen(Qt::NoPen);
    painter.setBrush(rgb(21, 26, 33, 232.0 / 255));
    painter.drawRoundedRect(layout.hintRect, 8, 8);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(rgb(255, 255, 255, 22.0 / 255), 1));
    painter.drawRoundedRect(layout.hintRect.adjusted(0.5, 0.5, -0.5, -0.5), 7.5, 7.5);
    painter.setFont(hintFont);
    painter.setPen(rgb(226, 233, 239));
    painter.drawText(layout.hintMainTextTopLeft + QPointF(0, ascent), kSelectionHintText);
    painter.setPen(rgb(150, 165, 178));
    painter.drawText(layout.hintKeyTextTopLeft + QPointF(0, ascent), kSelectionHintKeyText);
    painter.restore();
}

void CaptureSelectionView::paintEvent(QPaintEvent*)
{
    // Reported before painting and again after it, so the listener can tell the start of the first
    // draw from its end.
    if (onFirstDraw)
        onFirstDraw(QStringLiteral("first-draw-begin"));
    QPainter painter(this);
    paintOverlay(painter);
    // Ended before the callback, so no painter is active on the view while foreign code runs.
    painter.end();
    if (onFirstDraw) {
        // Cleared before the call so later passes report nothing, even if the
        // callback leads to another paint.
        auto once = std::move(onFirstDraw);
        onFirstDraw = nullptr;
        once(QStringLiteral("first-draw"));
    }
}

void CaptureSelectionView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::RightButton) {
        if (onCancel)
            onCancel();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // Escape reaches the view only while its window is active and the view has the focus.
    window()->activateWindow();
    setFocus(Qt::MouseFocusReason);
    m_anchor = clampToBounds(event->position(), boundsSize());
    // A new press discards the previous rectangle, so the overlay shows no selection until the
    // mouse moves.
    m_selection.reset();
    update();
}

void CaptureSelectionView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // No anchor means no left press began a drag here, for instance while another button is held.
    if (!m_anchor)
        return;
    m_selection = spanRect(*m_anchor, clampToBounds(event->position(), boundsSize()));
    update();
}

void CaptureSelectionView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_anchor)
        return;
    const QPointF release = clampToBounds(event->position(), boundsSize());
    m_selection = spanRect(*m_anchor, release);
    // Cleared before reporting, so later moves cannot alter the finished selection. A click
    // without a drag is reported too, with an empty rectangle; onSelection has to deal with it.
    m_anchor.reset();
    update();
    const QRectF selection = *m_selection;
    if (onSelection)
        onSelection(selection, release);
}

void CaptureSelectionView::keyPressEvent(QKeyEvent* event)
{
    // Every key stops here; only Escape does something.
    event->accept();
    if (event->key() == Qt::Key_Escape)
        cancelOperation();
}

void CaptureSelectionView::cancelOperation()
{
    if (onCancel)
        onCancel();
}

// The view is a child and is deleted with the panel. The flags are a default that a grabber's
// prepareOverlay() may replace before the panel shows.
CapturePanel::CapturePanel(const QRect& geometry)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_view(new CaptureSelectionView(this))
{
    // Linux has no window levels or spaces: staying on top is the nearest
    // thing to a level above everything, and the window manager decides
    // about virtual desktops.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    // Closing only hides the panel; whoever owns it still deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Corvane Capture"));
    setGeometry(geometry);
    m_view->setGeometry(rect());
    // Focus given to the panel goes to the view, which handles the keys.
    setFocusProxy(m_view);
}

CapturePanel::~CapturePanel() = default;

// Closes the panel without reporting a cancel. The flag and the cleared callbacks come before
// hide() and close(), so closeEvent() accepts the close and no event on the way calls back.
void CapturePanel::dismiss()
{
    m_dismissing = true;
    cancelAction = nullptr;
    m_view->onSelection = nullptr;
    m_view->onCancel = nullptr;
    m_view->onFirstDraw = nullptr;
    hide();
    close();
}

// Catches keys delivered to the panel itself; the view accepts its own, so they do not come up
// here a second time.
void CapturePanel::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (event->key() == Qt::Key_Escape && cancelAction)
        cancelAction();
}

void CapturePanel::closeEvent(QCloseEvent* event)
{
    // A close asked for by the window manager ends the selection like Escape.
    if (!m_dismissing && cancelAction) {
        event->ignore();
        // Called through a copy, because the action may call dismiss(), which clears cancelAction
        // while it is still running.
        auto action = cancelAction;
        action();
        return;
    }
    event->accept();
}

// The window system may give the panel another size than it asked for; the view has to go on
// covering all of it.
void CapturePanel::resizeEvent(QResizeEvent*)
{
    m_view->setGeometry(rect());
}

} // namespace corvane
