/*
 * Talks to the X server over the connection Qt already holds, to find another process's active
 * window, to ask the window manager to activate a window, and to copy a rectangle of the root
 * window. Each of these first gets the connection and the screen, and gives up with an empty
 * result, or no action, when either is null. Requests are answered by blocking replies from the
 * heap: the small helpers free theirs at once, while a successful screen read hands its reply to
 * the returned image.
 */
#include "CorvaneCaptureComponent/Capture/CaptureControllerX11.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <bit>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace corvane::x11 {

namespace {

// The connection stays Qt's property, so callers must not disconnect it.
xcb_connection_t* connection()
{
    if (!available())
        return nullptr;
    auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return native ? native->connection() : nullptr;
}

// Takes the first root the server lists. The result points into the connection's setup data and
// must not be freed.
xcb_screen_t* defaultScreen(xcb_connection_t* c)
{
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    return it.rem > 0 ? it.data : nullptr;
}

// Passing 0 for only-if-exists makes the server create an unknown name, so XCB_ATOM_NONE here
// means that the request itself failed.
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
    // Offset 0 and length 1 count in 32-bit units, so just the first value of a longer property is
    // fetched.
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1), nullptr);
    if (!reply)
        return std::nullopt;
    std::optional<std::uint32_t> result;
    // A missing property still gets a reply, with type none and format 0, and a property of
    // another type comes back without its value. Reading the value without these tests could go
    // past the reply.
    if (reply->type == type && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        result = *static_cast<std::uint32_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return result;
}

// The attributes are not used; the server answers an unknown id with an error, which arrives here
// as a null reply. The window can still vanish after the answer.
bool windowExists(xcb_connection_t* c, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    if (!reply)
        return false;
    std::free(reply);
    return true;
}

// True when the root window stores 24-bit true colour as 32-bit pixels in
// this machine's byte order, which is QImage's RGB32 layout.
bool rootPixelsAreRgb32(xcb_connection_t* c, const xcb_screen_t* screen)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const bool ownOrder = setup->image_byte_order
        == (std::endian::native == std::endian::little ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST);
    if (!ownOrder || screen->root_depth != 24)
        return false;
    bool thirtyTwoBits = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem > 0; xcb_format_next(&f)) {
        // With 32 bits per pixel and a 32-bit pad, rows have no filler, which grabRootRectangle
        // relies on when it takes width * 4 as the row length.
        if (f.data->depth == 24)
            thirtyTwoBits = f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    }
    if (!thirtyTwoBits)
        return false;
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem > 0; xcb_depth_next(&d)) {
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem > 0; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == screen->root_visual)
                return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xff0000
                    && v.data->green_mask == 0x00ff00 && v.data->blue_mask == 0x0000ff;
        }
    }
    return false;
}

} // namespace

bool available()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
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
    // A window without a process id counts as another process's and is returned.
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
    // The event goes out as a fixed block of bytes, so the fields not set below must be zero
    // rather than stack contents.
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(c, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2; // source: a pager, which focus-stealing prevention lets through
    event.data.data32[1] = XCB_CURRENT_TIME;
    // The message goes to the root window, where the window manager listens under these masks;
    // event.window names the window meant.
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // xcb buffers requests, so without the flush the message could wait until something else is
    // sent.
    xcb_flush(c);
}

QImage grabRootRectangle(const QRect& rect)
{
    xcb_connection_t* c = connection();
    xcb_screen_t* screen = c ? defaultScreen(c) : nullptr;
    // The request carries sizes in 16 bits: a width of 70000 would wrap to 4464 and fetch a
    // different rectangle.
    if (!screen || rect.isEmpty() || rect.x() < INT16_MIN || rect.y() < INT16_MIN || rect.width() > UINT16_MAX
        || rect.height() > UINT16_MAX || !rootPixelsAreRgb32(c, screen))
        return {};
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, static_cast<std::int16_t>(rect.x()),
                      static_cast<std::int16_t>(rect.y()), static_cast<std::uint16_t>(rect.width()),
                      static_cast<std::uint16_t>(rect.height()), ~0u),
        nullptr);
    if (!reply)
        return {};
    const qsizetype bytesPerLine = qsizetype(rect.width()) * 4;
    // Guards the loop below and the image against a short reply: 100 by 50 pixels need 20000
    // bytes.
    if (xcb_get_image_data_length(reply) < bytesPerLine * rect.height()) {
        std::free(reply);
        return {};
    }
    // X leaves the pad byte undefined; RGB32 wants it opaque.
    auto* pixels = reinterpret_cast<std::uint32_t*>(xcb_get_image_data(reply));
    // Counted in qsizetype because 65535 by 65535 pixels would overflow an int.
    for (qsizetype i = 0, n = qsizetype(rect.width()) * rect.height(); i < n; ++i)
        pixels[i] |= 0xff000000u;
    // The image reads the reply in place and frees it with itself.
    return QImage(xcb_get_image_data(reply), rect.width(), rect.height(), bytesPerLine, QImage::Format_RGB32,
                  [](void* r) { std::free(r); }, reply);
}

} // namespace corvane::x11
