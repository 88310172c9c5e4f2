#pragma once
// The keyring item that holds the password of the host's stored data: finding
// it, creating it from a legacy item or from fresh random bytes, and reading
// passwords for the cipher. None of these throws: a failed preparation answers
// false and leaves a short reason on the calling thread (the reason is
// thread-local). Calls run on the caller's thread and block on the keyring;
// only the interactive preparation can wait for the user.

#include "addon/Keyring.h"

#include <array>

namespace quaylet {

// The rows in the order of migration and of decryption attempts. Only the
// first one is ever written.
inline constexpr std::array<KeychainName, 4> kStorageNames{{
    {"Corvane Safe Storage", "Corvane Key", "canonical"},
    {"velmarsh Safe Storage", "velmarsh Key", "legacy"},
    {"Corvane Safe Storage", "Corvane", "branded-unsuffixed"},
    {"velmarsh Safe Storage", "velmarsh", "legacy-unsuffixed"},
}};
inline constexpr const KeychainName& kCanonicalName = kStorageNames[0];

inline constexpr const char* kReasonUnavailable = "keychain-unavailable";
inline constexpr const char* kReasonAccess = "keychain-access";
inline constexpr const char* kReasonLocked = "keychain-locked";
inline constexpr const char* kReasonInvalid = "keychain-invalid";
inline constexpr const char* kReasonMissing = "keychain-missing";

// Preparation without any prompt: a locked keyring stays locked.
bool PrepareBrandedSafeStorage(bool existingOnly);
bool PrepareBrandedSafeStorageIn(Keyring& keyring, bool existingOnly);
// Preparation that may ask the user to unlock the keyring.
bool PrepareBrandedSafeStorageInteractive(bool existingOnly);
// Whether the canonical item can be read now without a prompt and is not empty.
// Does not reset the reason first; a failed read records its own.
bool CanonicalStorageAvailable();
// The calling thread's last reason (one of the kReason texts).
const char* SafeStoragePreparationReason();

// Reads one row's password. Records a reason for failures other than a
// missing item. A locked keyring that may not prompt gives InteractionNotAllowed.
KeychainStatus ReadPassword(const KeychainName& row, Keyring& keyring, Password& password,
                            Interaction interaction);

} // namespace quaylet
