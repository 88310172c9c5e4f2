/*
 * Implements the keyring operations as blocking libsecret and D-Bus calls. Each operation fetches
 * the shared service proxy anew, makes its request on D-Bus object paths and turns a GError into a
 * KeychainStatus through statusOf. Finding an item or the default collection yields a path with
 * its locked state; the caller passes that path on to unlock, copyContent or addItem. No state is
 * kept between calls, so a path may have gone stale by the time it is used, and the later call
 * then reports that as its own status.
 */
#include "addon/SecretServiceKeyring.h"

#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

#include <cstring>
#include <memory>

namespace quaylet {
namespace {

// Items written by other tools under the same service and account count too,
// so lookups do not match the schema name.
const SecretSchema kSchema = {
    kSecretSchemaName,
    SECRET_SCHEMA_DONT_MATCH_NAME,
    {
        {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
        {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
        {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
    },
    0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

constexpr const char* kCollectionInterface = "org.freedesktop.Secret.Collection";
// Stored beside the password to mark it as raw bytes; copyContent does not look at it when
// reading.
constexpr const char* kContentType = "application/octet-stream";

// Deleters for the owning pointers below. unique_ptr calls a deleter only for a non-null pointer,
// so none of them tests for null, and results that GLib left null can be wrapped directly.
struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct StrvFree {
    void operator()(gchar** strings) const { g_strfreev(strings); }
};
struct HashTableUnref {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};
struct VariantUnref {
    void operator()(GVariant* variant) const { g_variant_unref(variant); }
};
struct ValueUnref {
    void operator()(SecretValue* value) const { secret_value_unref(value); }
};

using ErrorPtr = std::unique_ptr<GError, GErrorFree>;
using ServicePtr = std::unique_ptr<SecretService, GObjectUnref>;
using StrvPtr = std::unique_ptr<gchar*, StrvFree>;
using TablePtr = std::unique_ptr<GHashTable, HashTableUnref>;
using VariantPtr = std::unique_ptr<GVariant, VariantUnref>;
using ValuePtr = std::unique_ptr<SecretValue, ValueUnref>;
using CharsPtr = std::unique_ptr<gchar, decltype(&g_free)>;

// Maps a GLib error to the status that callers branch on. ItemNotFound matters most: it lets a
// preparation go on to the next row or create an item, so it is returned only for an explicit
// missing object, and unknown errors become Unavailable.
KeychainStatus statusOf(const GError* error)
{
    if (error == nullptr) {
        return KeychainStatus::Unavailable;
    }
    // Error codes are numbered separately in each domain, so the domain has to match before the
    // code means anything.
    if (error->domain == SECRET_ERROR) {
        switch (error->code) {
        case SECRET_ERROR_IS_LOCKED:
            return KeychainStatus::InteractionNotAllowed;
        case SECRET_ERROR_NO_SUCH_OBJECT:
            return KeychainStatus::ItemNotFound;
        default:
            return KeychainStatus::Unavailable;
        }
    }
    if (error->domain == G_DBUS_ERROR && error->code == G_DBUS_ERROR_ACCESS_DENIED) {
        return KeychainStatus::AuthFailed;
    }
    return KeychainStatus::Unavailable;
}

// The process's shared Secret Service proxy with an open session, or null
// when there is no session bus or no keyring service.
ServicePtr acquireService()
{
    // GLib requires an error pointer to be null before the call. The raw pointer is handed to an
    // ErrorPtr right after it, so that each return path frees the error; the other calls here
    // follow the same pattern.
    GError* raw = nullptr;
    ServicePtr service(secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &raw));
    ErrorPtr error(raw);
    if (!service) {
        return nullptr;
    }
    // GLib's shared session connection would otherwise end the whole host
    // process when the bus goes away.
    g_dbus_connection_set_exit_on_close(g_dbus_proxy_get_connection(G_DBUS_PROXY(service.get())),
                                        FALSE);
    return service;
}

// Asks for the Locked property over D-Bus directly, without building a collection proxy. The
// output is written only on Success.
KeychainStatus readCollectionLocked(SecretService* service, const std::string& path, bool& locked)
{
    GDBusProxy* proxy = G_DBUS_PROXY(service);
    GError* raw = nullptr;
    // The call takes over the floating argument tuple, so it needs no owner here. A timeout of -1
    // selects the default timeout of GDBus.
    VariantPtr reply(g_dbus_connection_call_sync(
        g_dbus_proxy_get_connection(proxy), g_dbus_proxy_get_name(proxy), path.c_str(),
        "org.freedesktop.DBus.Properties", "Get",
        g_variant_new("(ss)", kCollectionInterface, "Locked"), G_VARIANT_TYPE("(v)"),
        G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &raw));
    ErrorPtr error(raw);
    if (!reply) {
        return statusOf(error.get());
    }
    // Unpacking a "v" hands back a new reference, which the VariantPtr must release separately
    // from the reply.
    GVariant* inner = nullptr;
    g_variant_get(reply.get(), "(v)", &inner);
    VariantPtr value(inner);
    // The reply type only promises some variant. Its content comes from another process, and
    // g_variant_get_boolean requires a boolean.
    if (!g_variant_is_of_type(value.get(), G_VARIANT_TYPE_BOOLEAN)) {
        return KeychainStatus::Unavailable;
    }
    locked = g_variant_get_boolean(value.get()) != FALSE;
    return KeychainStatus::Success;
}

// Of several items with the same attributes (two programs that both added
// one), every caller must keep to the same one, for good: the service returns
// matches in no stable order. Items are numbered as they are created, so the
// shortest, then smallest path is the first one added.
const gchar* oldestPath(gchar** paths)
{
    // Length goes first because plain text order misplaces numbers: "/9" is shorter than "/10" and
    // wins, although strcmp would put "/10" first. The result points into the given array, so the
    // array must outlive it; a null or empty array gives null.
    const gchar* oldest = nullptr;
    for (gchar** path = paths; path != nullptr && *path != nullptr; ++path) {
        if (oldest == nullptr) {
            oldest = *path;
            continue;
        }
        const std::size_t length = std::strlen(*path);
        const std::size_t oldestLength = std::strlen(oldest);
        if (length < oldestLength || (length == oldestLength && std::strcmp(*path, oldest) < 0)) {
            oldest = *path;
        }
    }
    return oldest;
}

} // namespace

KeychainStatus SecretServiceKeyring::findItem(const KeychainName& row, KeyringObject& item)
{
    ServicePtr service = acquireService();
    if (!service) {
        return KeychainStatus::Unavailable;
    }
    // The trailing null ends the variable argument list of name and value pairs.
    TablePtr attributes(secret_attributes_build(&kSchema, "service", row.service, "account",
                                                row.account, nullptr));
    gchar** rawUnlocked = nullptr;
    gchar** rawLocked = nullptr;
    GError* raw = nullptr;
    const gboolean ok = secret_service_search_for_dbus_paths_sync(
        service.get(), &kSchema, attributes.get(), nullptr, &rawUnlocked, &rawLocked, &raw);
    StrvPtr unlocked(rawUnlocked);
    StrvPtr locked(rawLocked);
    ErrorPtr error(raw);
    // A search without matches still succeeds with two empty lists. Testing the result first keeps
    // a failed search from being taken for a missing item.
    if (!ok) {
        return statusOf(error.get());
    }
    // Unlocked matches come first, so a locked item is reported, and an unlock possibly needed,
    // only when no unlocked one matches.
    if (const gchar* path = oldestPath(unlocked.get())) {
        item = {path, false};
        return KeychainStatus::Success;
    }
    if (const gchar* path = oldestPath(locked.get())) {
        item = {path, true};
        return KeychainStatus::Success;
    }
    return KeychainStatus::ItemNotFound;
}

KeychainStatus SecretServiceKeyring::defaultCollection(KeyringObject& collection)
{
    ServicePtr service = acquireService();
    if (!service) {
        return KeychainStatus::Unavailable;
    }
    GError* raw = nullptr;
    CharsPtr path(secret_service_read_alias_dbus_path_sync(service.get(), SECRET_COLLECTION_DEFAULT,
                                                           nullptr, &raw),
                  &g_free);
    ErrorPtr error(raw);
    // A null path can also mean that no default collection is set, so only the error tells a
    // failure from an absence.
    if (error) {
        return statusOf(error.get());
    }
    // The Secret Service answers "/" for an alias that points to no collection; it is not a usable
    // collection path.
    if (!path || g_strcmp0(path.get(), "/") == 0) {
        return KeychainStatus::ItemNotFound;
    }
    bool locked = true;
    const KeychainStatus status = readCollectionLocked(service.get(), path.get(), locked);
    if (status != KeychainStatus::Success) {
        return status;
    }
    collection = {path.get(), locked};
    return KeychainStatus::Success;
}

// The one operation meant to prompt, so it can block until the user answers. It serves items and
// collections alike, since both are plain object paths.
KeychainStatus SecretServiceKeyring::unlock(const std::string& path)
{
    ServicePtr service = acquireService();
    if (!service) {
        return KeychainStatus::Unavailable;
    }
    // libsecret expects a null-terminated array, here with a single path.
    const gchar* paths[] = {path.c_str(), nullptr};
    gchar** rawUnlocked = nullptr;
    GError* raw = nullptr;
    const gint count =
        secret_service_unlock_dbus_paths_sync(service.get(), paths, nullptr, &rawUnlocked, &raw);
    // The list of unlocked paths is not used, but it belongs to the caller and has to be freed.
    StrvPtr unlocked(rawUnlocked);
    ErrorPtr error(raw);
    if (error) {
        return statusOf(error.get());
    }
    // Nothing unlocked and no error: the user dismissed the prompt.
    return count > 0 ? KeychainStatus::Success : KeychainStatus::UserCanceled;
}

KeychainStatus SecretServiceKeyring::copyContent(const std::string& itemPath, Password& password)
{
    ServicePtr service = acquireService();
    if (!service) {
        return KeychainStatus::Unavailable;
    }
    GError* raw = nullptr;
    ValuePtr value(
        secret_service_get_secret_for_dbus_path_sync(service.get(), itemPath.c_str(), nullptr, &raw));
    ErrorPtr error(raw);
    if (!value) {
        // libsecret can return no value without an error, which is treated as an item that is
        // gone.
        return error ? statusOf(error.get()) : KeychainStatus::ItemNotFound;
    }
    gsize length = 0;
    const gchar* bytes = secret_value_get(value.get(), &length);
    // The bytes belong to the SecretValue and vanish with it, so they are copied by explicit
    // length; a password may contain NUL bytes.
    password.data.assign(reinterpret_cast<const std::uint8_t*>(bytes),
                         reinterpret_cast<const std::uint8_t*>(bytes) + length);
    return KeychainStatus::Success;
}

// Builds the item from raw D-Bus properties. It does not look for an existing match, so two
// programs adding at once can leave duplicates; findItem then settles on the oldest, and
// AddCanonical reads back to learn whose password won.
KeychainStatus SecretServiceKeyring::addItem(const std::string& collectionPath,
                                             const KeychainName& row, const std::uint8_t* bytes,
                                             std::size_t length)
{
    ServicePtr service = acquireService();
    if (!service) {
        return KeychainStatus::Unavailable;
    }
    GVariantBuilder attributes;
    g_variant_builder_init(&attributes, G_VARIANT_TYPE("a{ss}"));
    g_variant_builder_add(&attributes, "{ss}", "service", row.service);
    g_variant_builder_add(&attributes, "{ss}", "account", row.account);
    // libsecret keeps the schema name in this attribute. It is written by hand because the item is
    // created from properties, not from a schema.
    g_variant_builder_add(&attributes, "{ss}", "xdg:schema", kSecretSchemaName);

    // The keys are string literals and get no destructor. The values are unreferenced with the
    // table, which is why each one is sunk with g_variant_ref_sink before insertion.
    TablePtr properties(g_hash_table_new_full(g_str_hash, g_str_equal, nullptr,
                                              reinterpret_cast<GDestroyNotify>(g_variant_unref)));
    g_hash_table_insert(properties.get(), const_cast<char*>("org.freedesktop.Secret.Item.Label"),
                        g_variant_ref_sink(g_variant_new_string(row.service)));
    g_hash_table_insert(properties.get(),
                        const_cast<char*>("org.freedesktop.Secret.Item.Attributes"),
                        g_variant_ref_sink(g_variant_builder_end(&attributes)));

    // secret_value_new copies into libsecret's own wiped memory.
    ValuePtr value(secret_value_new(reinterpret_cast<const gchar*>(bytes),
                                    static_cast<gssize>(length), kContentType));
    GError* raw = nullptr;
    // SECRET_ITEM_CREATE_NONE leaves out the replace flag, so an item with equal attributes is not
    // overwritten. The returned path serves only as the sign of success.
    CharsPtr itemPath(secret_service_create_item_dbus_path_sync(
                          service.get(), collectionPath.c_str(), properties.get(), value.get(),
                          SECRET_ITEM_CREATE_NONE, nullptr, &raw),
                      &g_free);
    ErrorPtr error(raw);
    if (!itemPath) {
        return statusOf(error.get());
    }
    return KeychainStatus::Success;
}

} // namespace quaylet
