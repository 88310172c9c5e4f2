#pragma once
// The result panel's widgets: the tool window itself, the translucent surface
// under the outline that holds the page, and the native fallback view with
// its three buttons. Geometry comes from ResultPanelGeometry; the widgets
// only paint and report events. Main thread only.

#include <QColor>
#include <QPushButton>
#include <QWidget>

#include "CorvaneCaptureComponent/ResultPanel/ResultPanelGeometry.h"

#include <functional>
#include <vector>

namespace corvane {

// Frameless, stays on top, shown without taking activation; may still take
// keyboard focus when clicked (the page has keyboard access). Translucent
// where a compositor shows it so; otherwise opaque and cut to its outline.
class ResultWindow final : public QWidget {
public:
    ResultWindow();
    std::function<void()> onDeactivate;
    std::function<void()> onHoverChange;

    // The outline for a window size, in the window's coordinates; applied
    // now and after every resize.
    void setOutline(std::function<QPainterPath(const QSizeF&)> outline);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitOutline();
    std::function<QPainterPath(const QSizeF&)> m_outline;
};

// Fills the outline with a translucent colour, or an opaque one when the
// effect is hidden (reduced transparency, a running setup).
class ResultSurface final : public QWidget {
public:
    explicit ResultSurface(QWidget* parent);
    void setArrowLeft(double arrowLeft);
    void setDark(bool dark);
    void setEffectVisible(bool visible);
    bool effectVisible() const { return m_effect; }
    bool dark() const { return m_dark; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_arrowLeft = 290;
    bool m_dark = false;
    bool m_effect = true;
};

// A push button that runs a closure.
class VeskActionButton final : public QPushButton {
public:
    VeskActionButton(const QString& title, QWidget* parent);
    std::function<void()> actionBlock;
    void performAction();
};

// The fallback's card: window colour with rounded corners; reports hover.
class ResultFallbackView final : public QWidget {
public:
    explicit ResultFallbackView(QWidget* parent);
    std::function<void(bool entered)> onHover;
    // The dark or the light desktop palette for the card and its controls.
    void setDark(bool dark);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The desktop's screens in global points, the primary first: it stands in
// when an anchor lies on none.
std::vector<ResultScreen> desktopScreens();

} // namespace corvane
