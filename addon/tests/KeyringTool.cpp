// Test helper: sets up and inspects items on the session's Secret Service
// the way another program would, so the addon's tests can check what the
// addon wrote and plant legacy items for it to find.
//
//   quaylet-keyring-tool wait-ready
//   quaylet-keyring-tool store <service> <account> <password>
//   quaylet-keyring-tool lookup <service> <account>     (prints the password)
//   quaylet-keyring-tool count <service> <account>
//   quaylet-keyring-tool clear <service> <account> [<service> <account>...]
//   quaylet-keyring-tool lock
//   quaylet-keyring-tool unlock <login password>       (no prompt)
//
// Exit status 0 on success, 3 when the item is missing, 1 on any failure.

#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Another program's schema: the addon must find items by attributes alone.
const SecretSchema kSchema = {
    "org.example.OtherProgram",
    SECRET_SCHEMA_DONT_MATCH_NAME,
    {
        {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
        {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
        {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
    },
    0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

// Takes over the error and frees it, so a caller must not use it afterwards. A null error stands
// for a failure without details and prints as "failed". The result is always 1, which lets callers
// end with it as their exit status.
int fail(const char* what, GError* error)
{
    std::fprintf(stderr, "quaylet-keyring-tool: %s: %s\n", what, error ? error->message : "failed");
    if (error) {
        g_error_free(error);
    }
    return 1;
}

// Asks the bus daemon rather than the service, so the question itself starts nothing. A failed
// call counts as not owned, which makes waitReady try again.
bool hasOwner(GDBusConnection* bus, const char* name)
{
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "NameHasOwner", g_variant_new("(s)", name), G_VARIANT_TYPE("(b)"),
        G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    // Must be a gboolean, not a bool: g_variant_get writes a whole gboolean, which is the size of
    // an int.
    gboolean owned = FALSE;
    if (reply) {
        g_variant_get(reply, "(b)", &owned);
        g_variant_unref(reply);
    }
    return owned;
}

// Waits (without starting the service by activation) until the keyring
// daemon owns its name and has a default collection.
int waitReady()
{
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        return fail("session bus", error);
    }
    // 200 tries with a pause of 50 ms give 10 seconds of waiting, plus the time the calls
    // themselves take.
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (hasOwner(bus, "org.freedesktop.secrets")) {
            SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
            if (!service) {
                return fail("service", error);
            }
            gchar* path = secret_service_read_alias_dbus_path_sync(service, "default", nullptr, &error);
            g_object_unref(service);
            if (error) {
                return fail("default alias", error);
            }
            // A null path and "/", the Secret Service's way to say "no object", both mean there is
            // no default collection yet, so the loop sleeps and asks again.
            const bool ready = path && std::strcmp(path, "/") != 0;
            g_free(path);
            if (ready) {
                g_object_unref(bus);
                return 0;
            }
        }
        g_usleep(50 * 1000);
    }
    g_object_unref(bus);
    return fail("keyring daemon not ready", nullptr);
}

// Builds the one attribute set that store, lookup, count and clear share, so they all address the
// same items. The caller owns the table and must unref it. The closing null ends the variable
// argument list.
GHashTable* attributesFor(const char* service, const char* account)
{
    return secret_attributes_build(&kSchema, "service", service, "account", account, nullptr);
}

int store(const char* service, const char* account, const char* password)
{
    GError* error = nullptr;
    GHashTable* attributes = attributesFor(service, account);
    SecretValue* value = secret_value_new(password, -1, "text/plain");
    // A secret can only be transferred within a session, so one is opened here; count and
    // lockDefault move no secret and do without.
    SecretService* secrets = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    if (!secrets) {
        return fail("service", error);
    }
    // The alias path stands for whichever collection is the default, so its real path need not be
    // read first. The service name is passed a second time as the item's label.
    const gboolean ok = secret_service_store_sync(secrets, &kSchema, attributes, "/org/freedesktop/secrets/aliases/default",
                                                  service, value, nullptr, &error);
    secret_value_unref(value);
    g_hash_table_unref(attributes);
    g_object_unref(secrets);
    return ok ? 0 : fail("store", error);
}

int lookup(const char* service, const char* account)
{
    GError* error = nullptr;
    GHashTable* attributes = attributesFor(service, account);
    SecretValue* value = secret_password_lookupv_binary_sync(&kSchema, attributes, nullptr, &error);
    g_hash_table_unref(attributes);
    // A null value alone could mean a failure or no match. With the error ruled out first, null
    // can only mean that the item is missing, which is exit status 3.
    if (error) {
        return fail("lookup", error);
    }
    if (!value) {
        return 3;
    }
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    // Written by length and without a newline, so the output is exactly the stored bytes. They
    // belong to the value, which is therefore released only afterwards.
    std::fwrite(bytes, 1, length, stdout);
    secret_value_unref(value);
    return 0;
}

int count(const char* service, const char* account)
{
    GError* error = nullptr;
    SecretService* secrets = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (!secrets) {
        return fail("service", error);
    }
    GHashTable* attributes = attributesFor(service, account);
    gchar** unlocked = nullptr;
    gchar** locked = nullptr;
    const gboolean ok = secret_service_search_for_dbus_paths_sync(
        secrets, &kSchema, attributes, nullptr, &unlocked, &locked, &error);
    g_hash_table_unref(attributes);
    g_object_unref(secrets);
    if (!ok) {
        return fail("search", error);
    }
    // Locked matches count too, so the number does not depend on the lock state: one unlocked and
    // two locked items print 3. No match prints 0 and still succeeds, unlike lookup.
    std::printf("%u\n", g_strv_length(unlocked) + g_strv_length(locked));
    g_strfreev(unlocked);
    g_strfreev(locked);
    return 0;
}

int clear(const char* service, const char* account)
{
    GError* error = nullptr;
    GHashTable* attributes = attributesFor(service, account);
    secret_password_clearv_sync(&kSchema, attributes, nullptr, &error);
    g_hash_table_unref(attributes);
    // The call's own result is ignored because it is also false when nothing matched. Only an
    // error is a failure, so clearing a missing item succeeds.
    return error ? fail("clear", error) : 0;
}

int lockDefault()
{
    GError* error = nullptr;
    SecretService* secrets = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (!secrets) {
        return fail("service", error);
    }
    gchar* path = secret_service_read_alias_dbus_path_sync(secrets, "default", nullptr, &error);
    // Unlike in waitReady, a missing default collection is a failure here, and it can come without
    // an error to print.
    if (!path) {
        g_object_unref(secrets);
        return fail("default alias", error);
    }
    const gchar* paths[] = {path, nullptr};
    gchar** locked = nullptr;
    const gint count = secret_service_lock_dbus_paths_sync(secrets, paths, nullptr, &locked, &error);
    g_strfreev(locked);
    g_free(path);
    g_object_unref(secrets);
    // One path was passed, so exactly one locked object is success. A count of 0 may come without
    // an error, which fail accepts.
    return count == 1 ? 0 : fail("lock", error);
}

// GDBus compares the reply with replyType and reports a mismatch as an error, so callers can
// unpack a non-null reply with the matching format. Floating parameters are consumed by the call.
GVariant* callSecrets(GDBusConnection* bus, const char* interface, const char* method,
                      GVariant* parameters, const char* replyType, GError** error)
{
    return g_dbus_connection_call_sync(bus, "org.freedesktop.secrets", "/org/freedesktop/secrets",
                                       interface, method, parameters, G_VARIANT_TYPE(replyType),
                                       G_DBUS_CALL_FLAGS_NONE, -1, nullptr, error);
}

// Unlocks the default collection with its password through gnome-keyring's
// own interface, which needs no prompt.
int unlockDefault(const char* password)
{
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        return fail("session bus", error);
    }
    GVariant* session = callSecrets(bus, "org.freedesktop.Secret.Service", "OpenSession",
                                    g_variant_new("(sv)", "plain", g_variant_new_string("")),
                                    "(vo)", &error);
    if (!session) {
        return fail("open session", error);
    }
    GVariant* alias = callSecrets(bus, "org.freedesktop.Secret.Service", "ReadAlias",
                                  g_variant_new("(s)", "default"), "(o)", &error);
    if (!alias) {
        return fail("default alias", error);
    }
    const gchar* sessionPath = nullptr;
    const gchar* collectionPath = nullptr;
    GVariant* ignored = nullptr;
    // "v" hands out a new reference, which has to be released, while "&o" only borrows a pointer
    // into the reply. The session and alias replies must therefore outlive every use of the two
    // paths.
    g_variant_get(session, "(v&o)", &ignored, &sessionPath);
    g_variant_unref(ignored);
    g_variant_get(alias, "(&o)", &collectionPath);
    // Forms the Secret Service's secret structure: session path, parameters, value and content
    // type. The "@" items are ready-made variants that it takes over. strlen leaves out the
    // terminator, so a password of 6 ASCII letters is sent as 6 bytes.
    GVariant* master = g_variant_new(
        "(o@ay@ays)", sessionPath, g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, "", 0, 1),
        g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, password, std::strlen(password), 1),
        "text/plain");
    GVariant* reply = callSecrets(bus, "org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface",
                                  "UnlockWithMasterPassword",
                                  g_variant_new("(o@(oayays))", collectionPath, master), "()",
                                  &error);
    g_variant_unref(alias);
    g_variant_unref(session);
    g_object_unref(bus);
    if (!reply) {
        return fail("unlock", error);
    }
    g_variant_unref(reply);
    return 0;
}

} // namespace

// Each command is matched together with its argument count, so a known command with too few or too
// many arguments falls through to the usage text and status 2.
int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "wait-ready" && argc == 2) {
        return waitReady();
    }
    if (command == "lock" && argc == 2) {
        return lockDefault();
    }
    if (command == "unlock" && argc == 3) {
        return unlockDefault(argv[2]);
    }
    if (command == "store" && argc == 5) {
        return store(argv[2], argv[3], argv[4]);
    }
    if (argc == 4) {
        if (command == "lookup") {
            return lookup(argv[2], argv[3]);
        }
        if (command == "count") {
            return count(argv[2], argv[3]);
        }
    }
    // The program name and the command make 2, so complete pairs keep argc even: two pairs give 6.
    // An odd count would leave a service without its account.
    if (command == "clear" && argc >= 4 && argc % 2 == 0) {
        for (int i = 2; i < argc; i += 2) {
            // Stops at the first failure; the pairs before it stay cleared.
            if (clear(argv[i], argv[i + 1]) != 0) {
                return 1;
            }
        }
        return 0;
    }
    std::fprintf(stderr, "usage: quaylet-keyring-tool wait-ready | lock | unlock P | store S A P | lookup|count|clear S A\n");
    return 2;
}
