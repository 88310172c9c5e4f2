// Test helper: a notification service on the session bus. It answers
// GetServerInformation, or with --silent takes the call and never answers.
// Prints "ready" once it owns the name; stops on SIGTERM or SIGINT.

#include <gio/gio.h>
#include <glib-unix.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Holds the desktop notification name on the session bus and serves one method there. main runs a
// GLib loop whose callbacks export the object, report readiness and answer calls. The flag read
// from argv decides whether onMethod replies at once or parks the invocation in a shared list. A
// stop signal or the loss of the name ends the loop, and main then gives up the name and releases
// the parked calls.
const char* kIntrospection =
    "<node><interface name='org.freedesktop.Notifications'>"
    "<method name='GetServerInformation'>"
    "<arg type='s' direction='out'/><arg type='s' direction='out'/>"
    "<arg type='s' direction='out'/><arg type='s' direction='out'/>"
    "</method></interface></node>";

bool silent = false;
std::vector<GDBusMethodInvocation*> unanswered;

// No method name is checked, because GDBus itself turns away calls the introspection data does not
// declare. The handler owns the invocation: returning a value hands it back, while the silent
// branch holds it until main releases the list.
void onMethod(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant*,
              GDBusMethodInvocation* invocation, gpointer)
{
    if (silent) {
        unanswered.push_back(invocation); // keeps the caller waiting
        return;
    }
    g_dbus_method_invocation_return_value(
        invocation, g_variant_new("(ssss)", "fake-notifications", "test", "1", "1.2"));
}

const GDBusInterfaceVTable kVtable = {onMethod, nullptr, nullptr, {nullptr}};

struct Service {
    GMainLoop* loop = nullptr;
    GDBusNodeInfo* info = nullptr;
};

// GDBus calls this before it requests the name, so the object is already exported when "ready" is
// printed.
void onBus(GDBusConnection* connection, const gchar*, gpointer data)
{
    auto* service = static_cast<Service*>(data);
    g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications",
                                      service->info->interfaces[0], &kVtable, nullptr, nullptr,
                                      nullptr);
}

void onName(GDBusConnection*, const gchar*, gpointer)
{
    std::printf("ready\n");
    // Piped stdout is fully buffered, so without the flush a waiting parent would not see the line
    // while this process runs.
    std::fflush(stdout);
}

void onLost(GDBusConnection*, const gchar*, gpointer data)
{
    std::fprintf(stderr, "fake-notification-service: name not owned\n");
    g_main_loop_quit(static_cast<Service*>(data)->loop);
}

gboolean onSignal(gpointer loop)
{
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
    return G_SOURCE_REMOVE;
}

} // namespace

int main(int argc, char** argv)
{
    silent = argc > 1 && std::strcmp(argv[1], "--silent") == 0;
    Service service;
    service.loop = g_main_loop_new(nullptr, FALSE);
    service.info = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
    g_unix_signal_add(SIGTERM, onSignal, service.loop);
    g_unix_signal_add(SIGINT, onSignal, service.loop);
    const guint owner = g_bus_own_name(G_BUS_TYPE_SESSION, "org.freedesktop.Notifications",
                                       G_BUS_NAME_OWNER_FLAGS_NONE, onBus, onName, onLost,
                                       &service, nullptr);
    g_main_loop_run(service.loop);
    g_bus_unown_name(owner);
    for (GDBusMethodInvocation* invocation : unanswered) {
        g_object_unref(invocation);
    }
    g_dbus_node_info_unref(service.info);
    g_main_loop_unref(service.loop);
    return 0;
}
