#pragma once
// The selection overlay: one frameless, stay-on-top panel per screen whose
// view dims the screen, lets the user drag a rectangle and shows it undimmed
// with a thin border, a size label and a hint pill near the top.
//
// Everything here is in the view's own Qt coordinates (origin top-left, y
// down, points); the capture controller turns results into global ones. The
// views know nothing of sessions or files: they report through closures.
// Main thread only.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QFontMetricsF;

namespace corvane {

// Where the overlay's parts go for a view size and a selection.
struct SelectionOverlayLayout {
    bool compact = false;             // width at most 560 points
    bool selectionVisible = false;    // width and height above 0
    QRectF selection;
    QString sizeText;                 // "101 × 40 pt"
    QRectF labelRect;
    QPointF labelTextTopLeft;         // top-left of the text's line box
    QRectF hintRect;
    QPointF hintMainTextTopLeft;
    QPointF hintKeyTextTopLeft;
};

struct SelectionOverlayFonts {
    QFont label;    // 11 points
    QFont hint;     // 12 points (11 compact)
    QFont compactHint;
    static SelectionOverlayFonts system();
};

SelectionOverlayLayout layoutSelectionOverlay(const QSizeF& bounds, const std::optional<QRectF>& selection,
                                              const SelectionOverlayFonts& fonts);

// "W × H pt" with each side rounded to the nearest point, halves away from zero.
QString selectionSizeText(const QSizeF& size);

// The span of two points (smaller x and y as origin, absolute differences).
QRectF spanRect(const QPointF& a, const QPointF& b);
// p limited to the rectangle (0, 0, size), edges included.
QPointF clampToBounds(const QPointF& p, const QSizeF& size);

extern const QString kSelectionHintText;     // "拖动选择区域，松开即可截图"
extern const QString kSelectionHintKeyText;  // "Esc 取消"

class CaptureSelectionView : public QWidget {
    Q_OBJECT
public:
    explicit CaptureSelectionView(QWidget* parent = nullptr);

    std::function<void(const QRectF& selection, const QPointF& releasePoint)> onSelection;
    std::function<void()> onCancel;
    std::function<void(const QString& mark)> onFirstDraw; // "first-draw-begin", "first-draw"

    const std::optional<QPointF>& anchor() const { return m_anchor; }
    const std::optional<QRectF>& selection() const { return m_selection; }

    // A still image of the screen to paint under the dimming where the window
    // system cannot show through a translucent window (X11 without a
    // compositing manager). Empty: the window is translucent.
    void setBackdrop(const QPixmap& backdrop);

    // Paints one pass as on screen into painter (size of the view).
    void paintOverlay(class QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSizeF boundsSize() const { return QSizeF(width(), height()); }
    void cancelOperation();

    std::optional<QPointF> m_anchor;
    std::optional<QRectF> m_selection;
    QPixmap m_backdrop;
    SelectionOverlayFonts m_fonts;
};

// The overlay's window for one screen; its only child is the selection view.
class CapturePanel : public QWidget {
    Q_OBJECT
public:
    // geometry: the screen's geometry in Qt's virtual desktop coordinates.
    explicit CapturePanel(const QRect& geometry);
    ~CapturePanel() override;

    std::function<void()> cancelAction;
    CaptureSelectionView* view() const { return m_view; }
    // Hides and closes without asking cancelAction.
    void dismiss();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CaptureSelectionView* m_view;
    bool m_dismissing = false;
};

} // namespace corvane
