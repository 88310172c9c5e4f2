#include "CorvaneCaptureComponent/Capture/CaptureControllerX11.h"

#include <QGuiApplication>

#ifdef CORVANE_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>
#endif

namespace corvane::x11 {

#ifdef CORVANE_HAVE_XCB

namespace {

xcb_connection_t* connection()
{
    if (!available())
        return nullptr;
    auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return native ? native->connection() : nullptr;
}

xcb_screen_t* defaultScreen(xcb_connection_t* c)
{
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    return it.rem > 0 ? it.data : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
}

std::optional<std::uint32_t> cardinalProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                              xcb_atom_t type)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1), nullptr);
    if (!reply)
        return std::nullopt;
    std::optional<std::uint32_t> result;
    if (reply->type == type && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        result = *static_cast<std::uint32_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return result;
}

bool windowExists(xcb_connection_t* c, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    if (!reply)
        return false;
    std::free(reply);
    return true;
}

} // namespace

bool available()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool compositingManagerRunning()
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    // The default screen: Qt opens one X screen and places every monitor in it.
    const xcb_atom_t selection = atom(c, "_NET_WM_CM_S0");
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    if (!reply)
        return false;
    const bool owned = reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return owned;
}

std::optional<std::uint32_t> activeWindowOfOtherProcess()
{
    xcb_connection_t* c = connection();
    xcb_screen_t* screen = c ? defaultScreen(c) : nullptr;
    if (!screen)
        return std::nullopt;
    const auto active = cardinalProperty(c, screen->root, atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    if (!active || *active == XCB_WINDOW_NONE)
        return std::nullopt;
    const auto pid = cardinalProperty(c, *active, atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL);
    if (pid && *pid == static_cast<std::uint32_t>(::getpid()))
        return std::nullopt;
    return active;
}

void activateWindow(std::uint32_t window)
{
    xcb_connection_t* c = connection();
    xcb_screen_t* screen = c ? defaultScreen(c) : nullptr;
    if (!screen || !windowExists(c, window))
        return;
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(c, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2; // source: a pager, which focus-stealing prevention lets through
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

#else

bool available() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
bool compositingManagerRunning() { return false; }
std::optional<std::uint32_t> activeWindowOfOtherProcess() { return std::nullopt; }
void activateWindow(std::uint32_t) {}

#endif

} // namespace corvane::x11
