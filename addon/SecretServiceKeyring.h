#pragma once
// The keyring on the session's Secret Service (libsecret). Items carry the
// row's service and account as attributes and the password as bytes; new
// items go to the "default" collection and never replace an existing one.
// Of several items matching one row, the first one created is the row's item.
// No call ever unlocks or prompts except unlock().
//
// Safe to call from any thread; calls block on the session bus.

#include "addon/Keyring.h"

namespace quaylet {

class SecretServiceKeyring final : public Keyring {
public:
    KeychainStatus findItem(const KeychainName& row, KeyringObject& item) override;
    KeychainStatus defaultCollection(KeyringObject& collection) override;
    KeychainStatus unlock(const std::string& path) override;
    KeychainStatus copyContent(const std::string& itemPath, Password& password) override;
    KeychainStatus addItem(const std::string& collectionPath, const KeychainName& row,
                           const std::uint8_t* bytes, std::size_t length) override;
};

// The schema name written on new items; lookups match the attributes alone.
inline constexpr const char* kSecretSchemaName = "com.corvane.quaylet.SafeStorage";

} // namespace quaylet
