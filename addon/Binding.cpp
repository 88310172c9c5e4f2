// The module's Node-API face: registration, the six exports, their argument
// checks, result objects and errors. Everything here runs on the host's
// JavaScript thread except the notification query's worker step. No C++
// exception leaves a callback: each export catches at its edge.

#include "addon/ModuleDefaults.h"
#include "addon/NotificationAuthorization.h"
#include "addon/SafeStorage.h"
#include "addon/StorageCipher.h"

#include <node_api.h>

#include <cstdint>
#include <exception>
#include <new>
#include <vector>

namespace quaylet {
namespace {

// Lets JavaScript tell a storage failure from a wrong argument, whose TypeError is thrown without
// a code.
constexpr const char* kErrorCode = "SECURE_STORAGE_UNAVAILABLE";
constexpr const char* kMessageExpectedBytes = "Expected encrypted storage bytes";
constexpr const char* kMessageQueryFailed = "Could not create notification query";
constexpr const char* kAsyncResourceName = "CorvaneQuaylet";

// The underlying type is pointer-sized because the value travels through the void* datum of a
// registered function and is cast back in transformStorage.
enum class TransformMode : std::uintptr_t { Decrypt = 0, Encrypt = 1 };

// Buffers handed to JavaScript during one transform call, zeroed if the
// call fails after all. A property setter may have detached a buffer and let
// its memory be freed meanwhile, so each one's memory is looked up again when
// it is wiped rather than trusted from when it was made.
class ResultBuffers {
public:
    void reserve(std::size_t count) { m_buffers.reserve(count); }
    void add(napi_value buffer) { m_buffers.push_back(buffer); }
    void wipe(napi_env env) noexcept
    {
        for (napi_value buffer : m_buffers) {
            wipeBuffer(env, buffer);
        }
    }
    static void wipeBuffer(napi_env env, napi_value buffer) noexcept
    {
        void* data = nullptr;
        std::size_t length = 0;
        if (napi_get_buffer_info(env, buffer, &data, &length) == napi_ok) {
            wipeMemory(data, length);
        }
    }

private:
    // Handles stay valid until the callback returns.
    std::vector<napi_value> m_buffers;
};

// Turns a failed Node-API step into an exception, so that the build functions unwind to
// transformStorage, which wipes the buffers made so far. The preparation exports test statuses
// themselves and return nullptr instead.
void check(napi_status status)
{
    if (status != napi_ok) {
        throw StorageError(StorageError::Kind::ResultUnavailable);
    }
}

bool isType(napi_env env, napi_value value, napi_valuetype expected)
{
    napi_valuetype type = napi_undefined;
    return napi_typeof(env, value, &type) == napi_ok && type == expected;
}

// Reads a boolean; anything else leaves the fallback.
bool readBoolean(napi_env env, napi_value value, bool fallback)
{
    // Nothing is coerced: a JavaScript 1 or "true" gives the fallback, not true.
    bool result = fallback;
    if (isType(env, value, napi_boolean) && napi_get_value_bool(env, value, &result) == napi_ok) {
        return result;
    }
    return fallback;
}

// A nullptr result needs no check of its own in prepareSafeStorageState, since
// napi_set_named_property rejects a null value and so fails the chain there.
napi_value makeBoolean(napi_env env, bool value)
{
    napi_value result = nullptr;
    return napi_get_boolean(env, value, &result) == napi_ok ? result : nullptr;
}

struct PreparationArguments {
    bool existingOnly = false;
    bool interactive = false;
};

// Null when the first argument is missing or not a boolean, or when
// `strictSecond` and a second argument is present but not a boolean.
bool readPreparationArguments(napi_env env, napi_callback_info info, bool strictSecond,
                              PreparationArguments& arguments)
{
    // Goes in as the capacity of argv and comes back as the number of arguments JavaScript passed,
    // which may be above two; surplus ones are not copied.
    std::size_t argc = 2;
    napi_value argv[2] = {nullptr, nullptr};
    if (napi_get_cb_info(env, info, &argc, argv, nullptr, nullptr) != napi_ok || argc < 1
        || !isType(env, argv[0], napi_boolean)
        || napi_get_value_bool(env, argv[0], &arguments.existingOnly) != napi_ok) {
        return false;
    }
    if (argc >= 2) {
        // With (true, "x") the strict form refuses the call, while the lenient one runs without
        // interaction. An explicit undefined counts as present, so the strict form refuses that
        // too.
        if (strictSecond && !isType(env, argv[1], napi_boolean)) {
            return false;
        }
        arguments.interactive = readBoolean(env, argv[1], false);
    }
    return true;
}

bool runPreparation(const PreparationArguments& arguments)
{
    return arguments.interactive ? PrepareBrandedSafeStorageInteractive(arguments.existingOnly)
                                 : PrepareBrandedSafeStorage(arguments.existingOnly);
}

// Gives JavaScript three outcomes: true or false from the preparation, and undefined (a nullptr
// return) when the arguments do not fit or a step fails.
napi_value prepareSafeStorageName(napi_env env, napi_callback_info info)
{
    try {
        PreparationArguments arguments;
        if (!readPreparationArguments(env, info, false, arguments)) {
            return nullptr;
        }
        return makeBoolean(env, runPreparation(arguments));
    } catch (...) {
        return nullptr;
    }
}

napi_value prepareSafeStorageState(napi_env env, napi_callback_info info)
{
    try {
        PreparationArguments arguments;
        if (!readPreparationArguments(env, info, true, arguments)) {
            return nullptr;
        }
        const bool ok = runPreparation(arguments);
        // The reason call takes no argument that names an attempt, so it comes directly after the
        // preparation it should describe, and is skipped on success.
        const char* reason = ok ? "ready" : SafeStoragePreparationReason();
        napi_value result = nullptr;
        napi_value reasonText = nullptr;
        // The steps run left to right and stop at the first failure, so a half-filled object is
        // never returned.
        if (napi_create_object(env, &result) != napi_ok
            || napi_set_named_property(env, result, "ok", makeBoolean(env, ok)) != napi_ok
            || napi_create_string_utf8(env, reason, NAPI_AUTO_LENGTH, &reasonText) != napi_ok
            || napi_set_named_property(env, result, "reason", reasonText) != napi_ok) {
            return nullptr;
        }
        return result;
    } catch (...) {
        return nullptr;
    }
}

napi_value canonicalStorageAvailable(napi_env env, napi_callback_info)
{
    try {
        return makeBoolean(env, CanonicalStorageAvailable());
    } catch (...) {
        return nullptr;
    }
}

napi_value buildCandidates(napi_env env, std::vector<StorageCandidate>& candidates,
                           ResultBuffers& buffers)
{
    // Reserving up front keeps add() from allocating inside the loop. Otherwise it could throw
    // just after a buffer was filled, and that buffer would be missing from the list to wipe.
    buffers.reserve(candidates.size());
    napi_value array = nullptr;
    check(napi_create_array_with_length(env, candidates.size(), &array));
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const StorageCandidate& candidate = candidates[i];
        napi_value object = nullptr;
        napi_value identity = nullptr;
        check(napi_create_object(env, &object));
        check(napi_create_string_utf8(env, candidate.identity.c_str(), candidate.identity.size(),
                                      &identity));
        check(napi_set_named_property(env, object, "identity", identity));
        check(napi_set_element(env, array, static_cast<uint32_t>(i), object));
        napi_value bytes = nullptr;
        // JavaScript gets its own copy, because the candidates vector is destroyed when
        // transformStorage returns.
        check(napi_create_buffer_copy(env, candidate.bytes.size(), candidate.bytes.data(), nullptr,
                                      &bytes));
        // Recorded before anything else can fail. If the third of three candidates fails, the
        // first two buffers are still wiped along with it.
        buffers.add(bytes);
        if (napi_set_named_property(env, object, "bytes", bytes) != napi_ok) {
            // Zeroed at once; the check below then always throws, and the wipe in transformStorage
            // may go over the same bytes again without harm.
            ResultBuffers::wipeBuffer(env, bytes);
            check(napi_generic_failure);
        }
    }
    return array;
}

napi_value buildRecord(napi_env env, const SecureBytes& record, ResultBuffers& buffers)
{
    napi_value buffer = nullptr;
    check(napi_create_buffer_copy(env, record.size(), record.data(), nullptr, &buffer));
    buffers.add(buffer);
    return buffer;
}

void throwStorageError(napi_env env, const char* message)
{
    // A pending exception (from a failed Node-API step) would hide ours.
    bool pending = false;
    if (napi_is_exception_pending(env, &pending) == napi_ok && pending) {
        napi_value ignored = nullptr;
        napi_get_and_clear_last_exception(env, &ignored);
    }
    napi_throw_error(env, kErrorCode, message);
}

// readStorageCandidates (datum 0) and encryptCanonicalStorage (datum 1).
napi_value transformStorage(napi_env env, napi_callback_info info)
{
    // Both storage exports share this path and differ only in the datum given at registration.
    // Argument faults throw a TypeError before any storage work starts; later failures become a
    // storage error with its code.
    std::size_t argc = 2;
    napi_value argv[2] = {nullptr, nullptr};
    void* datum = nullptr;
    bool isBuffer = false;
    if (napi_get_cb_info(env, info, &argc, argv, nullptr, &datum) != napi_ok || argc < 1
        || napi_is_buffer(env, argv[0], &isBuffer) != napi_ok || !isBuffer) {
        napi_throw_type_error(env, nullptr, kMessageExpectedBytes);
        return nullptr;
    }
    // Only reading candidates uses this flag; encryption ignores it.
    const bool allNames = argc >= 2 && readBoolean(env, argv[1], false);
    void* input = nullptr;
    std::size_t length = 0;
    if (napi_get_buffer_info(env, argv[0], &input, &length) != napi_ok) {
        napi_throw_type_error(env, nullptr, kMessageExpectedBytes);
        return nullptr;
    }
    // The input is read in place, without a copy. That holds because the transform is synchronous
    // and gets no napi_env, and argv[0] keeps the buffer reachable during the call.
    const auto* bytes = static_cast<const std::uint8_t*>(input);
    const auto mode = static_cast<TransformMode>(reinterpret_cast<std::uintptr_t>(datum));
    // Declared outside the try block so the handlers can still reach it. On success nothing is
    // wiped, since the contents then belong to the caller.
    ResultBuffers buffers;
    try {
        if (mode == TransformMode::Encrypt) {
            const SecureBytes record = EncryptCanonicalStorage(bytes, length);
            return buildRecord(env, record, buffers);
        }
        std::vector<StorageCandidate> candidates = ReadStorageCandidates(bytes, length, allNames);
        return buildCandidates(env, candidates, buffers);
    } catch (const std::exception& failure) {
        buffers.wipe(env);
        throwStorageError(env, failure.what());
    } catch (...) {
        buffers.wipe(env);
        throwStorageError(env, kMessageResultUnavailable);
    }
    return nullptr;
}

// One notification query, from the export call to its completion step.
struct Query {
    napi_async_work work = nullptr;
    napi_deferred deferred = nullptr;
    // Written by the worker step and read by the completion step. Node-API runs completion after
    // the worker has finished, so no lock is needed.
    std::int32_t status = kAuthorizationUnknown;
};

// Runs on a pool thread, where calls into JavaScript are not allowed, so it leaves env alone and
// touches only the query. The wait for the reply blocks this thread and not the host's JavaScript
// thread.
void queryWorker(napi_env, void* data)
{
    auto* query = static_cast<Query*>(data);
    query->status = QueryNotificationAuthorization(NotificationTimeout());
}

void resolveWith(napi_env env, napi_deferred deferred, std::int32_t status)
{
    napi_value value = nullptr;
    if (napi_create_int32(env, status, &value) == napi_ok) {
        napi_resolve_deferred(env, deferred, value);
    }
}

// A status other than napi_ok, such as a cancelled work item, means the worker's result can't be
// relied on, so unknown is reported. The work handle is stored in the query and must be deleted
// before it.
void queryComplete(napi_env env, napi_status status, void* data)
{
    auto* query = static_cast<Query*>(data);
    resolveWith(env, query->deferred, status == napi_ok ? query->status : kAuthorizationUnknown);
    napi_delete_async_work(env, query->work);
    delete query;
}

// Owns the query until the work is queued; from then on queryComplete frees it. A failure before
// the promise exists throws, while a later one resolves the promise with the unknown status, so
// callers need not handle a rejection.
napi_value getAuthorizationStatus(napi_env env, napi_callback_info)
{
    auto* query = new (std::nothrow) Query();
    napi_value promise = nullptr;
    if (query == nullptr || napi_create_promise(env, &query->deferred, &promise) != napi_ok) {
        // Deleting a null pointer does nothing, so one branch serves both a failed allocation and
        // a failed promise.
        delete query;
        napi_throw_error(env, nullptr, kMessageQueryFailed);
        return nullptr;
    }
    napi_value resourceName = nullptr;
    bool queued = false;
    if (napi_create_string_utf8(env, kAsyncResourceName, NAPI_AUTO_LENGTH, &resourceName) == napi_ok
        && napi_create_async_work(env, nullptr, resourceName, queryWorker, queryComplete, query,
                                  &query->work)
            == napi_ok) {
        queued = napi_queue_async_work(env, query->work) == napi_ok;
        if (!queued) {
            // Reached only when the work was created but not queued; in that case queryComplete
            // never runs to delete it.
            napi_delete_async_work(env, query->work);
        }
    }
    if (!queued) {
        resolveWith(env, query->deferred, kAuthorizationUnknown);
        delete query;
    }
    return promise;
}

struct Export {
    const char* name;
    napi_callback callback;
    // Handed back to the callback through napi_get_cb_info; the exports that ignore it pass
    // nullptr.
    void* datum;
};

napi_value Init(napi_env env, napi_value exports)
{
    const Export table[] = {
        {"getAuthorizationStatus", getAuthorizationStatus, nullptr},
        {"prepareSafeStorageName", prepareSafeStorageName, nullptr},
        {"prepareSafeStorageState", prepareSafeStorageState, nullptr},
        {"readStorageCandidates", transformStorage,
         reinterpret_cast<void*>(static_cast<std::uintptr_t>(TransformMode::Decrypt))},
        {"encryptCanonicalStorage", transformStorage,
         reinterpret_cast<void*>(static_cast<std::uintptr_t>(TransformMode::Encrypt))},
        {"canonicalStorageAvailable", canonicalStorageAvailable, nullptr},
    };
    // The table may be local because the created function keeps the callback and datum values
    // themselves, not pointers to the entries.
    for (const Export& entry : table) {
        napi_value function = nullptr;
        if (napi_create_function(env, entry.name, NAPI_AUTO_LENGTH, entry.callback, entry.datum,
                                 &function)
                != napi_ok
            || napi_set_named_property(env, exports, entry.name, function) != napi_ok) {
            return nullptr;
        }
    }
    return exports;
}

} // namespace
} // namespace quaylet

extern "C" {

// Node looks this symbol up by its exact name to learn which Node-API version the module was built
// for, hence the C linkage.
NAPI_MODULE_EXPORT int32_t node_api_module_get_api_version_v1(void)
{
    return NAPI_VERSION;
}

// Also found by name when the addon is loaded; the returned object becomes what require() yields.
NAPI_MODULE_EXPORT napi_value napi_register_module_v1(napi_env env, napi_value exports)
{
    return quaylet::Init(env, exports);
}

} // extern "C"
