#pragma once
// The frameless window of the island's dialogs and menus. It takes keyboard
// focus (a click or show makes it active) and runs onEscape on Escape or Ctrl+.,
// which never travel further. Its owner may veto closing by the user and hears
// of every close. Main thread only.

#include "platform/Lifetime.h"

#include <QWidget>

#include <functional>

namespace corvane {

class IslandAuxiliaryWindow : public QWidget {
    Q_OBJECT
public:
    // stacking: over ordinary windows (the island's dialogs and menus float).
    explicit IslandAuxiliaryWindow(QWidget* parent = nullptr);

    std::function<void()> onEscape;
    // Asked before a close the window did not force; false keeps it open.
    std::function<bool()> shouldClose;
    // Told once per close, before the window hides.
    std::function<void()> willClose;
    // Dragging the background (not a control) moves the window.
    bool movableByBackground = false;

    // Closes without asking shouldClose (willClose still runs).
    void closeNow();
    // The radius of the content's corners, which shape the window where it
    // cannot be seen through.
    void setCornerRadius(double radius);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitShape();

    Lifetime m_lifetime; // first, so it ends after the members below
    double m_cornerRadius = 14;
    bool m_forcing = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
};

} // namespace corvane
