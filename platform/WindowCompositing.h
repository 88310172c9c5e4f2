#pragma once
// Whether translucent windows show what lies beneath them, and the few X11
// stacking calls helper windows (the island's shadow) need beyond Qt.
//
// Without a compositing manager an X server shows a translucent window's
// clear pixels as black, so rounded windows take a shape instead (hard
// edges, nothing outside the outline) and helper windows that are pure
// translucency (a shadow) are not shown at all. Off X11 (offscreen, other
// platforms) windows count as composited and the stacking calls do nothing.
//
// Main thread only.

#include <QPainterPath>
#include <QRegion>
#include <Qt>

#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace corvane {

// On XWayland under a Wayland compositor (the xcb platform with
// WAYLAND_DISPLAY set) the compositor places managed windows as it likes
// (sway floats and centres them) and honours only the places of windows that
// bypass it.
bool compositorPlacesWindows();
// The flags a window that must sit at an exact place adds: bypassing the
// window manager where the compositor would place it, none elsewhere (window
// managers of X11 keep the asked-for place of these windows). Such a window
// keeps a tool's type so the compositor does not hand it the keyboard.
Qt::WindowFlags placedWindowFlags();

// Makes a window made with placedWindowFlags() take the keyboard whenever it
// shows, as a managed window would (menus run by keys, dialogs with fields).
// Where the window bypasses the compositor, nothing hands it the keyboard:
// the window is typed a dialog, so the compositor sends the keyboard to
// XWayland when it maps, and holds the X keyboard while it is shown. Keys for
// another of this process's windows that holds the X focus still go there.
// A window shown while another holds the keyboard (a menu over a dialog)
// takes it, and gives it back when it hides. Elsewhere, or for a window that
// does not bypass, nothing changes. The holding ends with the window.
void takeKeyboardWhenShown(QWidget* window);

// False only on X11 when no client owns the default screen's _NET_WM_CM_S<n>
// selection.
bool windowsComposited();

// Gives a window its outline: where it cannot be seen through (no compositor,
// or made without a translucent background) the window's shape becomes the
// outline's region; otherwise any shape is removed. The outline is in the window's own coordinates.
void fitWindowShape(QWidget* window, const QPainterPath& outline);

// X11, for a window the window manager frames (not one that bypasses it):
// when such a window grows, the window manager grows its frame first and fills
// it with its own background (light in most themes), and the screen (or a
// compositor) may show that frame before the window inside has grown. A window
// that must not blink keeps one size while this holds and draws its changing
// outline inside it: its shape where it cannot be seen through, with an input
// region (below) around the outline. False elsewhere, and where no window
// manager runs.
bool grownFramesShow(const QWidget* window);

// X11: the window takes the pointer only inside region (in its own
// coordinates); elsewhere the pointer, clicks and drops reach what lies below.
// The window manager gives its frame the same region (it is sent again
// whenever the window manager takes the window). An empty region gives the
// whole window back. Makes the native window if it has none yet, so the
// region holds from its first map. Does nothing for a child widget, or off X11.
void setInputRegion(QWidget* window, const QRegion& region);

// X11: what a growing window uncovers shows clear (see-through where the
// window can be seen through, black elsewhere) until the window paints it,
// instead of what lay there before (a window manager's frame, light in most
// themes). Qt leaves a window without a background. Does nothing when the
// window has no native window yet, or off X11.
void clearGrownAreas(QWidget* window);

// Shows a window without it taking the keyboard from the window that has it.
// A window manager or compositor may give every newly mapped window the focus
// (sway does, whatever Qt's user time says): on X11 the window declines the
// focus while it maps (the ICCCM's input hint, without WM_TAKE_FOCUS) and
// takes it again a second later, when activated or clicked. Elsewhere a plain
// show without activation.
void showWithoutTakingFocus(QWidget* window);

// X11: restacks lower's top-level window directly below upper's (the window
// manager's frames where there are any). Does nothing when either has no
// native window or when they are not both mapped on the same root.
void stackDirectlyBelow(QWidget* lower, QWidget* upper);

// X11: keeps one window directly below another after every move, map and
// raise of the upper one, including those the window manager carries out
// later than the request that asked for them. Does nothing elsewhere.
class StackingFollower {
public:
    explicit StackingFollower(QWidget* lower);
    ~StackingFollower();
    StackingFollower(const StackingFollower&) = delete;
    StackingFollower& operator=(const StackingFollower&) = delete;

    // Restacks lower below upper now and whenever upper's top-level window
    // changes its place in the stack while lower is visible.
    void follow(QWidget* upper);

private:
    class Filter;
    std::unique_ptr<Filter> m_filter;
};

// X11: the root window's children, bottom to top; empty elsewhere.
std::vector<std::uint32_t> x11RootStack();
// X11: the child of the root that holds widget's window (its frame when a
// window manager reparented it); 0 when it has none.
std::uint32_t x11RootChild(const QWidget* widget);

} // namespace corvane
