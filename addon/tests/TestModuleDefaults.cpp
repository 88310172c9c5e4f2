// Defaults of the test build of the module (never shipped): the same
// Secret Service keyring, optionally wrapped to act out a race, and a
// notification time-out the tests can shorten.
//
//   QUAYLET_TEST_KEYRING=racing            another program's item gets in
//                                          first whenever the module adds one
//   QUAYLET_TEST_KEYRING=late-rival        another program adds its item just
//                                          before the module's add, which then
//                                          adds a second item beside it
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
// password lands instead (or, when `alongside`, first and then the module's
// own as a second item with the same attributes).
class RacingKeyring final : public Keyring {
public:
    RacingKeyring(Keyring& real, bool alongside) : m_real(real), m_alongside(alongside) {}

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
                           const std::uint8_t* bytes, std::size_t length) override
    {
        const KeychainStatus status =
            m_real.addItem(collectionPath, row, reinterpret_cast<const std::uint8_t*>(kRivalPassword),
                           sizeof(kRivalPassword) - 1);
        if (!m_alongside || status != KeychainStatus::Success) {
            return status;
        }
        return m_real.addItem(collectionPath, row, bytes, length);
    }

private:
    Keyring& m_real;
    bool m_alongside;
};

} // namespace

Keyring& DefaultKeyring()
{
    static SecretServiceKeyring real;
    static RacingKeyring racing(real, false);
    static RacingKeyring lateRival(real, true);
    const char* mode = std::getenv("QUAYLET_TEST_KEYRING");
    if (mode != nullptr && std::strcmp(mode, "racing") == 0) {
        return racing;
    }
    if (mode != nullptr && std::strcmp(mode, "late-rival") == 0) {
        return lateRival;
    }
    return real;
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
