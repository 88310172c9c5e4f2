#include "platform/WindowCompositing.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace corvane {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return native ? native->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* c)
{
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    return it.rem > 0 ? it.data->root : xcb_window_t{XCB_WINDOW_NONE};
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The ancestor of window whose parent is the root, or none.
xcb_window_t rootChild(xcb_connection_t* c, xcb_window_t window)
{
    for (int depth = 0; window != XCB_WINDOW_NONE && depth < 16; ++depth) {
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree)
            return XCB_WINDOW_NONE;
        if (tree->parent == tree->root)
            return window;
        window = tree->parent;
    }
    return XCB_WINDOW_NONE;
}

// The window a property of type WINDOW names on window, or none.
xcb_window_t windowProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// An EWMH window manager names a check window on the root, and the window
// names itself; one that has quit leaves a name that no longer answers.
bool windowManagerRunning(xcb_connection_t* c)
{
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE)
        return false;
    const xcb_window_t named = windowProperty(c, rootWindow(c), check);
    return named != XCB_WINDOW_NONE && windowProperty(c, named, check) == named;
}

xcb_window_t nativeWindow(const QWidget* widget)
{
    if (!widget)
        return XCB_WINDOW_NONE;
    const QWidget* top = widget->window();
    if (!top->testAttribute(Qt::WA_WState_Created))
        return XCB_WINDOW_NONE;
    return static_cast<xcb_window_t>(top->internalWinId());
}

} // namespace

bool compositorPlacesWindows()
{
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return wayland && *wayland && QGuiApplication::platformName() == QLatin1String("xcb");
}

Qt::WindowFlags placedWindowFlags()
{
    return compositorPlacesWindows() ? Qt::WindowFlags(Qt::X11BypassWindowManagerHint) : Qt::WindowFlags();
}

namespace {

// Holds the X keyboard for one bypassing window while it is shown.
class KeyboardHolder final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit KeyboardHolder(QWidget* window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~KeyboardHolder() override
    {
        std::erase(holders(), this);
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window || !(m_window->windowFlags() & Qt::X11BypassWindowManagerHint))
            return false;
        if (event->type() == QEvent::Show) {
            // Before the map, which follows the event: the type decides
            // whether the compositor hands XWayland its keyboard, and the
            // window shown under it (a dialog under its menu) is where the
            // compositor gives the keyboard back when this one goes.
            typeAsDialog();
            QWindow* under = holders().empty() || holders().back() == this ? nullptr
                                                                            : holders().back()->m_window->windowHandle();
            if (QWindow* handle = m_window->windowHandle())
                handle->setTransientParent(under);
            m_tries = 0;
            QTimer::singleShot(0, this, [this] { hold(); });
        } else if (event->type() == QEvent::Hide) {
            release();
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (!m_holding || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_FOCUS_OUT)
            return false;
        // The window manager takes back an X focus it did not give; while the
        // keyboard is held the window still gets every key, so it stays active.
        const auto* focus = reinterpret_cast<const xcb_focus_out_event_t*>(event);
        return focus->event == nativeWindow(m_window) && focus->mode == XCB_NOTIFY_MODE_WHILE_GRABBED;
    }

private:
    void typeAsDialog()
    {
        xcb_connection_t* c = connection();
        const xcb_window_t native = nativeWindow(m_window);
        if (!c || native == XCB_WINDOW_NONE)
            return;
        const xcb_atom_t dialog = atom(c, "_NET_WM_WINDOW_TYPE_DIALOG");
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, native, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
                            1, &dialog);
    }

    void hold()
    {
        xcb_connection_t* c = connection();
        const xcb_window_t native = nativeWindow(m_window);
        if (!c || native == XCB_WINDOW_NONE || !m_window->isVisible() || m_holding)
            return;
        // Owner events: keys for a window of ours that has the X focus go there.
        Reply<xcb_grab_keyboard_reply_t> reply(xcb_grab_keyboard_reply(
            c, xcb_grab_keyboard(c, 1, native, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
            nullptr));
        m_holding = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
        if (m_holding) {
            std::erase(holders(), this);
            holders().push_back(this);
        } else if (++m_tries < kTries) {
            // Another client's grab (a menu of its own) ends soon.
            QTimer::singleShot(50, this, [this] { hold(); });
        }
    }

    void release()
    {
        // One grab serves the whole process: the newest window holds it, and
        // the one shown under it (a dialog under its menu) takes it back.
        const bool newest = !holders().empty() && holders().back() == this;
        std::erase(holders(), this);
        xcb_connection_t* c = connection();
        if (m_holding && newest && c) {
            xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
            xcb_flush(c);
        }
        m_holding = false;
        if (newest && !holders().empty()) {
            KeyboardHolder* under = holders().back();
            under->m_holding = false;
            under->m_tries = 0;
            under->hold();
        }
    }

    static std::vector<KeyboardHolder*>& holders()
    {
        static std::vector<KeyboardHolder*> shown;
        return shown;
    }

    static constexpr int kTries = 20;
    QWidget* m_window;
    bool m_holding = false;
    int m_tries = 0;
};

} // namespace

void takeKeyboardWhenShown(QWidget* window)
{
    if (window && compositorPlacesWindows())
        new KeyboardHolder(window);
}

bool windowsComposited()
{
    xcb_connection_t* c = connection();
    if (!c)
        return true;
    // Qt opens one X screen, the default one, and places every monitor in it.
    // Atoms live as long as the server: interned once per connection.
    static xcb_connection_t* internedFor = nullptr;
    static xcb_atom_t selection = XCB_ATOM_NONE;
    if (internedFor != c) {
        selection = atom(c, "_NET_WM_CM_S0");
        internedFor = c;
    }
    if (selection == XCB_ATOM_NONE)
        return false;
    Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    return owner && owner->owner != XCB_WINDOW_NONE;
}

void fitWindowShape(QWidget* window, const QPainterPath& outline)
{
    if (!window)
        return;
    // A window made while a compositor ran keeps its alpha channel; one made
    // without is opaque even if a compositor starts later.
    const bool seeThrough = window->testAttribute(Qt::WA_TranslucentBackground) && windowsComposited();
    if (seeThrough || outline.isEmpty()) {
        if (!window->mask().isEmpty())
            window->clearMask();
        return;
    }
    QRegion region;
    for (const QPolygonF& polygon : outline.toFillPolygons())
        region += QRegion(polygon.toPolygon(), Qt::WindingFill);
    window->setMask(region);
}

bool grownFramesShow(const QWidget* window)
{
    xcb_connection_t* c = connection();
    return window && c && !(window->windowFlags() & Qt::X11BypassWindowManagerHint) && windowManagerRunning(c);
}

namespace {

void sendInputRegion(xcb_connection_t* c, xcb_window_t native, const std::vector<xcb_rectangle_t>& rectangles)
{
    if (rectangles.empty()) // no input shape: the window's own extent, whatever size it takes later
        xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, native, 0, 0, XCB_PIXMAP_NONE);
    else
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, native, 0, 0,
                             static_cast<uint32_t>(rectangles.size()), rectangles.data());
    xcb_flush(c);
}

// A window manager copies a client's input shape to its frame only when told
// of a change after it took the window: the region is sent again each time
// the window is reparented.
class InputRegionKeeper final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit InputRegionKeeper(QWidget* window) : QObject(window), m_window(window)
    {
        setObjectName(QStringLiteral("corvane-input-region"));
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~InputRegionKeeper() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    void set(const QRegion& region)
    {
        m_rectangles.clear();
        for (const QRect& rect : region)
            m_rectangles.push_back({static_cast<int16_t>(rect.x()), static_cast<int16_t>(rect.y()),
                                    static_cast<uint16_t>(rect.width()), static_cast<uint16_t>(rect.height())});
        send();
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_REPARENT_NOTIFY
            && reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window == nativeWindow(m_window))
            send();
        return false;
    }

private:
    void send()
    {
        if (xcb_connection_t* c = connection())
            sendInputRegion(c, static_cast<xcb_window_t>(m_window->winId()), m_rectangles);
    }

    QWidget* m_window;
    std::vector<xcb_rectangle_t> m_rectangles;
};

} // namespace

void setInputRegion(QWidget* window, const QRegion& region)
{
    if (!connection() || !window || !window->isWindow())
        return;
    auto* keeper = dynamic_cast<InputRegionKeeper*>(
        window->findChild<QObject*>(QStringLiteral("corvane-input-region"), Qt::FindDirectChildrenOnly));
    if (!keeper)
        keeper = new InputRegionKeeper(window);
    // The native window is made now if need be: the region holds from its first map.
    keeper->set(region);
}

void clearGrownAreas(QWidget* window)
{
    xcb_connection_t* c = connection();
    const xcb_window_t native = nativeWindow(window);
    if (!c || native == XCB_WINDOW_NONE)
        return;
    // Pixel 0: transparent black in a window with an alpha channel, black in one without.
    const std::uint32_t values[] = {0};
    xcb_change_window_attributes(c, native, XCB_CW_BACK_PIXEL, values);
}

namespace {

// Adds WM_TAKE_FOCUS to the window's WM_PROTOCOLS, or takes it out.
void offerTakeFocus(xcb_connection_t* c, xcb_window_t window, bool offer)
{
    const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS");
    const xcb_atom_t takeFocus = atom(c, "WM_TAKE_FOCUS");
    if (protocols == XCB_ATOM_NONE || takeFocus == XCB_ATOM_NONE)
        return;
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, protocols, XCB_ATOM_ATOM, 0, 32), nullptr));
    if (!reply || reply->format != 32)
        return;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    std::vector<xcb_atom_t> kept;
    for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i)
        if (atoms[i] != takeFocus)
            kept.push_back(atoms[i]);
    if (offer)
        kept.push_back(takeFocus);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, protocols, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(kept.size()), kept.data());
    xcb_flush(c);
}

} // namespace

void showWithoutTakingFocus(QWidget* window)
{
    const bool before = window->testAttribute(Qt::WA_ShowWithoutActivating);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    xcb_connection_t* c = connection();
    if (!c || !window->isWindow()) {
        window->show();
        window->setAttribute(Qt::WA_ShowWithoutActivating, before);
        return;
    }
    window->winId(); // the native window, to mark before it maps
    QWindow* handle = window->windowHandle();
    const xcb_window_t native = nativeWindow(window);
    handle->setFlag(Qt::WindowDoesNotAcceptFocus, true);
    offerTakeFocus(c, native, false);
    window->show();
    // The compositor decides on the focus once the window's first frame
    // arrives; a second covers that with room to spare.
    QTimer::singleShot(1000, window, [window, before] {
        xcb_connection_t* now = connection();
        QWindow* shown = window->windowHandle();
        if (!now || !shown)
            return;
        shown->setFlag(Qt::WindowDoesNotAcceptFocus, false);
        offerTakeFocus(now, nativeWindow(window), true);
        window->setAttribute(Qt::WA_ShowWithoutActivating, before);
    });
}

void stackDirectlyBelow(QWidget* lower, QWidget* upper)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const xcb_window_t lowerChild = rootChild(c, nativeWindow(lower));
    const xcb_window_t upperChild = rootChild(c, nativeWindow(upper));
    if (lowerChild == XCB_WINDOW_NONE || upperChild == XCB_WINDOW_NONE || lowerChild == upperChild)
        return;
    const std::uint32_t values[] = {upperChild, XCB_STACK_MODE_BELOW};
    // Checked, so a sibling that vanished meanwhile is an answer, not an
    // error on Qt's event queue.
    xcb_generic_error_t* error = xcb_request_check(
        c, xcb_configure_window_checked(c, lowerChild, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE,
                                        values));
    std::free(error);
}

class StackingFollower::Filter final : public QAbstractNativeEventFilter {
public:
    explicit Filter(QWidget* lower) : lower(lower) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || watched == XCB_WINDOW_NONE)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const std::uint8_t kind = event->response_type & 0x7f;
        xcb_window_t window = XCB_WINDOW_NONE;
        if (kind == XCB_CONFIGURE_NOTIFY)
            window = reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window;
        else if (kind == XCB_MAP_NOTIFY)
            window = reinterpret_cast<const xcb_map_notify_event_t*>(event)->window;
        if (window == watched && lower && upper && lower->isVisible())
            stackDirectlyBelow(lower, upper);
        return false; // Qt still sees every event
    }

    QPointer<QWidget> lower;
    QPointer<QWidget> upper;
    xcb_window_t watched = XCB_WINDOW_NONE;
};

StackingFollower::StackingFollower(QWidget* lower) : m_filter(std::make_unique<Filter>(lower))
{
    if (connection() && QCoreApplication::instance())
        QCoreApplication::instance()->installNativeEventFilter(m_filter.get());
}

StackingFollower::~StackingFollower()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(m_filter.get());
}

void StackingFollower::follow(QWidget* upper)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    m_filter->upper = upper;
    const xcb_window_t child = rootChild(c, nativeWindow(upper));
    if (child != XCB_WINDOW_NONE && child != m_filter->watched) {
        // Structure events of the window manager's frame tell when it moved
        // in the stack; an event mask on another client's window is our own.
        // Our own window already reports them to Qt, whose mask must stay.
        if (child != nativeWindow(upper)) {
            const std::uint32_t mask[] = {XCB_EVENT_MASK_STRUCTURE_NOTIFY};
            std::free(xcb_request_check(c, xcb_change_window_attributes_checked(c, child, XCB_CW_EVENT_MASK, mask)));
        }
        m_filter->watched = child;
    }
    if (m_filter->lower && m_filter->lower->isVisible())
        stackDirectlyBelow(m_filter->lower, upper);
}

std::vector<std::uint32_t> x11RootStack()
{
    xcb_connection_t* c = connection();
    if (!c)
        return {};
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, rootWindow(c)), nullptr));
    if (!tree)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return std::vector<std::uint32_t>(children, children + xcb_query_tree_children_length(tree.get()));
}

std::uint32_t x11RootChild(const QWidget* widget)
{
    xcb_connection_t* c = connection();
    return c ? rootChild(c, nativeWindow(widget)) : 0;
}

} // namespace corvane
