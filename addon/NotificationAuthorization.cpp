#include "addon/NotificationAuthorization.h"

#include <gio/gio.h>

namespace quaylet {
namespace {

constexpr const char* kBusName = "org.freedesktop.Notifications";
constexpr const char* kObjectPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";

// Lives on the worker's stack; every callback runs on the worker's own main
// context, and the worker waits for the last one before returning.
struct Query {
    GCancellable* cancellable = nullptr;
    GDBusConnection* connection = nullptr;
    gint64 deadline = 0; // monotonic microseconds
    std::int32_t status = kAuthorizationUnknown;
    bool finished = false;
};

void onReply(GObject* source, GAsyncResult* result, gpointer data)
{
    auto* query = static_cast<Query*>(data);
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
    if (reply != nullptr) {
        query->status = kAuthorizationAuthorized;
        g_variant_unref(reply);
    } else {
        g_error_free(error);
    }
    query->finished = true;
}

void onConnected(GObject*, GAsyncResult* result, gpointer data)
{
    auto* query = static_cast<Query*>(data);
    GError* error = nullptr;
    query->connection = g_dbus_connection_new_for_address_finish(result, &error);
    if (query->connection == nullptr) {
        g_error_free(error);
        query->finished = true;
        return;
    }
    const gint64 remainingMs = (query->deadline - g_get_monotonic_time()) / 1000;
    g_dbus_connection_call(query->connection, kBusName, kObjectPath, kInterface,
                           "GetServerInformation", nullptr, G_VARIANT_TYPE("(ssss)"),
                           G_DBUS_CALL_FLAGS_NONE, static_cast<gint>(remainingMs > 1 ? remainingMs : 1),
                           query->cancellable, onReply, query);
}

gboolean onTimeout(gpointer data)
{
    g_cancellable_cancel(static_cast<Query*>(data)->cancellable);
    return G_SOURCE_REMOVE;
}

} // namespace

std::int32_t QueryNotificationAuthorization(std::chrono::milliseconds timeout)
{
    GMainContext* context = g_main_context_new();
    g_main_context_push_thread_default(context);

    Query query;
    query.cancellable = g_cancellable_new();
    query.deadline = g_get_monotonic_time() + timeout.count() * 1000;

    GError* error = nullptr;
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, query.cancellable, &error);
    if (address == nullptr) {
        g_error_free(error);
        query.finished = true;
    } else {
        // A private connection: nothing shared with the rest of the process,
        // and it never ends the process when the bus goes away.
        g_dbus_connection_new_for_address(
            address,
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT
                                              | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, query.cancellable, onConnected, &query);
        g_free(address);
    }

    GSource* timer = g_timeout_source_new(static_cast<guint>(timeout.count()));
    g_source_set_callback(timer, onTimeout, &query, nullptr);
    g_source_attach(timer, context);

    // After the time-out cancels, the pending callback still runs (with a
    // cancelled error) before the query's memory goes away.
    while (!query.finished) {
        g_main_context_iteration(context, TRUE);
    }
    g_source_destroy(timer);
    g_source_unref(timer);

    if (query.connection != nullptr) {
        g_object_unref(query.connection);
    }
    g_object_unref(query.cancellable);
    // Let the connection's last messages drain before the context goes.
    while (g_main_context_iteration(context, FALSE)) {
    }
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
    return query.status;
}

} // namespace quaylet
