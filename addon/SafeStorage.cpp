/*
 * Makes sure the keyring holds a usable canonical password, and reads passwords for the cipher.
 * Preparation keeps a canonical item that already exists, otherwise copies the first legacy item
 * it finds, otherwise stores fresh random text unless told to use existing items only. Locked
 * objects go through one check that decides whether the user may be prompted. Failures leave their
 * reason in a thread-local that the preparation entry points reset first, so the reason must be
 * fetched on the same thread.
 */
#include "addon/SafeStorage.h"

#include "addon/ModuleDefaults.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace quaylet {
namespace {

constexpr std::size_t kRandomBytes = 16;
constexpr std::size_t kGeneratedLength = 24; // Base64 of 16 bytes, ending in "=="

thread_local const char* preparationReason = kReasonUnavailable;

// Success and a missing item leave the reason alone, because a search over several rows meets
// missing items on its normal path.
void RememberStatus(KeychainStatus status)
{
    switch (status) {
    case KeychainStatus::Success:
    case KeychainStatus::ItemNotFound:
        return;
    case KeychainStatus::InteractionNotAllowed:
    case KeychainStatus::AuthFailed:
    case KeychainStatus::UserCanceled:
        preparationReason = kReasonAccess;
        return;
    case KeychainStatus::Unavailable:
        break;
    }
    preparationReason = kReasonUnavailable;
}

// A locked object is unlocked only when the caller allows a prompt; otherwise
// it stays locked and the reason says so.
bool IsUnlocked(Keyring& keyring, const KeyringObject& object, Interaction interaction)
{
    if (!object.locked) {
        return true;
    }
    if (interaction == Interaction::Allowed) {
        const KeychainStatus status = keyring.unlock(object.path);
        if (status == KeychainStatus::Success) {
            return true;
        }
        RememberStatus(status);
        return false;
    }
    preparationReason = kReasonLocked;
    return false;
}

bool AddCanonical(Keyring& keyring, const std::uint8_t* bytes, std::size_t length,
                  Interaction interaction)
{
    KeyringObject collection;
    if (keyring.defaultCollection(collection) != KeychainStatus::Success) {
        return false;
    }
    const KeychainStatus status = IsUnlocked(keyring, collection, interaction)
        ? keyring.addItem(collection.path, kCanonicalName, bytes, length)
        : KeychainStatus::InteractionNotAllowed;
    if (status != KeychainStatus::Success) {
        // IsUnlocked has already recorded keychain-locked when no prompt was allowed; mapping
        // InteractionNotAllowed here would replace it with keychain-access.
        if (preparationReason != kReasonLocked) {
            RememberStatus(status);
        }
        return false;
    }
    // Read back: when another process created the item first with its own
    // password, ours did not end up in it and this preparation must say so.
    Password stored;
    if (ReadPassword(kCanonicalName, keyring, stored, interaction) != KeychainStatus::Success) {
        return false;
    }
    // CRYPTO_memcmp reads length bytes from both sides, so the sizes must be compared first.
    return stored.length() == length && CRYPTO_memcmp(stored.data.data(), bytes, length) == 0;
}

bool AddGenerated(Keyring& keyring, Interaction interaction)
{
    SecureBytes random(kRandomBytes);
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) {
        return false;
    }
    SecureBytes encoded(kGeneratedLength + 1); // EVP_EncodeBlock writes a terminating NUL
    // 16 bytes are five groups of three and one byte left over, so six groups of four characters
    // come out: 24.
    if (EVP_EncodeBlock(encoded.data(), random.data(), static_cast<int>(random.size()))
        != static_cast<int>(kGeneratedLength)) {
        return false;
    }
    return AddCanonical(keyring, encoded.data(), kGeneratedLength, interaction);
}

bool Prepare(Keyring& keyring, bool existingOnly, Interaction interaction)
{
    {
        Password canonical;
        const KeychainStatus status = ReadPassword(kCanonicalName, keyring, canonical, interaction);
        if (status == KeychainStatus::Success) {
            if (canonical.length() == 0) {
                preparationReason = kReasonInvalid;
                return false;
            }
            return true;
        }
        // Only a definite absence lets the search go on; an unreadable canonical item must not
        // lead to a second password being created.
        if (status != KeychainStatus::ItemNotFound) {
            return false;
        }
    }
    // Row 0 is the canonical name tried above. The first row that exists decides the result: row 2
    // is reached only when row 1 is missing, and an unreadable or empty row ends the search
    // instead of falling through to a new password.
    for (std::size_t row = 1; row < kStorageNames.size(); ++row) {
        Password legacy;
        const KeychainStatus status = ReadPassword(kStorageNames[row], keyring, legacy, interaction);
        if (status == KeychainStatus::ItemNotFound) {
            continue;
        }
        if (status != KeychainStatus::Success) {
            return false;
        }
        if (legacy.length() == 0) {
            preparationReason = kReasonInvalid;
            return false;
        }
        // The legacy item stays as it is; the canonical one gets its bytes.
        return AddCanonical(keyring, legacy.data.data(), legacy.length(), interaction);
    }
    if (existingOnly) {
        preparationReason = kReasonMissing;
        return false;
    }
    return AddGenerated(keyring, interaction);
}

} // namespace

KeychainStatus ReadPassword(const KeychainName& row, Keyring& keyring, Password& password,
                            Interaction interaction)
{
    KeyringObject item;
    KeychainStatus status = keyring.findItem(row, item);
    if (status != KeychainStatus::Success) {
        RememberStatus(status);
        return status;
    }
    if (!IsUnlocked(keyring, item, interaction)) {
        return KeychainStatus::InteractionNotAllowed;
    }
    status = keyring.copyContent(item.path, password);
    RememberStatus(status);
    if (status != KeychainStatus::Success) {
        // clear() alone would set the size to zero and leave partly copied bytes in the buffer.
        wipeMemory(password.data.data(), password.data.size());
        password.data.clear();
    }
    return status;
}

bool PrepareBrandedSafeStorage(bool existingOnly)
{
    return PrepareBrandedSafeStorageIn(DefaultKeyring(), existingOnly);
}

bool PrepareBrandedSafeStorageIn(Keyring& keyring, bool existingOnly)
{
    // Drops a reason left by an earlier call on this thread; paths such as a RAND_bytes failure
    // return without setting one.
    preparationReason = kReasonUnavailable;
    return Prepare(keyring, existingOnly, Interaction::Never);
}

bool PrepareBrandedSafeStorageInteractive(bool existingOnly)
{
    preparationReason = kReasonUnavailable;
    return Prepare(DefaultKeyring(), existingOnly, Interaction::Allowed);
}

bool CanonicalStorageAvailable()
{
    Password password;
    // An empty password counts as unavailable even though the read itself succeeded.
    return ReadPassword(kCanonicalName, DefaultKeyring(), password, Interaction::Never)
            == KeychainStatus::Success
        && password.length() > 0;
}

const char* SafeStoragePreparationReason()
{
    return preparationReason;
}

} // namespace quaylet
