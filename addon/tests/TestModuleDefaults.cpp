// Defaults of the test build of the module (never shipped): the same
// Secret Service keyring, optionally wrapped to act out a race, and a
// notification time-out the tests can shorten.
//
//   QUAYLET_TEST_KEYRING=racing            another program's item gets in
//                                          first whenever the module adds one
//   QUAYLET_TEST_NOTIFICATION_TIMEOUT_MS=N the query waits N ms

#include "addon/ModuleDefaults.h"
#include "addon/SecretServiceKeyring.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace quaylet {
namespace {

constexpr char kRivalPassword[] = "rival-password";

// Whenever the module adds an item, another program's item with another
// password lands instead, and the add reports the item as already there.
class RacingKeyring final : public Keyring {
public:
    explicit RacingKeyring(Keyring& real) : m_real(real) {}

    KeychainStatus findItem(const KeychainName& row, KeyringObject& item) override
    {
        return m_real.findItem(row, item);
    }
    KeychainStatus defaultCollection(KeyringObject& collection) override
    {
        return m_real.defaultCollection(collection);
    }
    KeychainStatus unlock(const std::string& path) override { return m_real.unlock(path); }
    KeychainStatus copyContent(const std::string& itemPath, Password& password) override
    {
        return m_real.copyContent(itemPath, password);
    }
    KeychainStatus addItem(const std::string& collectionPath, const KeychainName& row,
                           const std::uint8_t*, std::size_t) override
    {
        return m_real.addItem(collectionPath, row,
                              reinterpret_cast<const std::uint8_t*>(kRivalPassword),
                              sizeof(kRivalPassword) - 1);
    }

private:
    Keyring& m_real;
};

} // namespace

Keyring& DefaultKeyring()
{
    static SecretServiceKeyring real;
    static RacingKeyring racing(real);
    const char* mode = std::getenv("QUAYLET_TEST_KEYRING");
    return mode != nullptr && std::strcmp(mode, "racing") == 0 ? static_cast<Keyring&>(racing)
                                                               : real;
}

std::chrono::milliseconds NotificationTimeout()
{
    const char* text = std::getenv("QUAYLET_TEST_NOTIFICATION_TIMEOUT_MS");
    if (text != nullptr && *text != '\0') {
        return std::chrono::milliseconds(std::strtol(text, nullptr, 10));
    }
    return std::chrono::seconds(5);
}

} // namespace quaylet
