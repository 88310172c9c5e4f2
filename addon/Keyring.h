#pragma once
// The keyring the safe storage keeps its password in, behind the few calls
// the storage needs. The shipped module talks to the Secret Service; a test
// build can put a keyring of its own in place (one that stays locked or
// refuses every prompt).
//
// Objects (items and collections) are named by opaque paths. None of these
// calls throws; each reports a KeychainStatus. All calls run on the caller's
// thread and may block on the session bus.

#include "addon/SecureBytes.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace quaylet {

enum class KeychainStatus {
    Success,
    ItemNotFound,
    InteractionNotAllowed, // the collection is locked and may not be unlocked now
    AuthFailed,
    UserCanceled,          // the user dismissed the unlock prompt
    Unavailable,           // no session bus, no keyring service, or it failed
};

// Whether a call may show the user a prompt (unlocking a collection).
enum class Interaction { Never, Allowed };

struct KeychainName {
    const char* service;
    const char* account;
    const char* identity;
};

// The password bytes of one item. Never copied; wiped when destroyed.
struct Password {
    Password() = default;
    Password(const Password&) = delete;
    Password& operator=(const Password&) = delete;

    std::size_t length() const { return data.size(); }
    SecureBytes data;
};

// An item or collection with the lock state the service gave with it.
struct KeyringObject {
    std::string path;
    bool locked = false;
};

class Keyring {
public:
    virtual ~Keyring() = default;

    // The item whose service and account attributes match the row, preferring
    // an unlocked one; of several, always the same one (the first created).
    // ItemNotFound when there is none.
    virtual KeychainStatus findItem(const KeychainName& row, KeyringObject& item) = 0;

    // The collection new items go to. ItemNotFound when there is none.
    virtual KeychainStatus defaultCollection(KeyringObject& collection) = 0;

    // Unlocks an item's or a collection's keyring; the service may prompt.
    // UserCanceled when the prompt was dismissed.
    virtual KeychainStatus unlock(const std::string& path) = 0;

    // The item's secret. The object must be unlocked.
    virtual KeychainStatus copyContent(const std::string& itemPath, Password& password) = 0;

    // Adds a new item with the row's attributes; never replaces an existing one.
    virtual KeychainStatus addItem(const std::string& collectionPath, const KeychainName& row,
                                   const std::uint8_t* bytes, std::size_t length) = 0;
};

} // namespace quaylet
