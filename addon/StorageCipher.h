#pragma once
// The "v10" record of the host's stored data: "v10" followed by AES-128-CBC
// (PKCS#7 padding) of the plaintext, under a key derived by PBKDF2-HMAC-SHA1
// from a keyring password. Salt, iteration count and IV are fixed: they are
// part of the record format, not secrets, and the same password therefore
// always gives the same record.
//
// Called on the host's JavaScript thread. Failures throw StorageError, whose
// text is the user-facing message; a record that no password opens is not a
// failure.

#include "addon/Keyring.h"
#include "addon/SecureBytes.h"
#include "error-core/Error.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quaylet {

inline constexpr char kRecordPrefix[] = "v10";
inline constexpr std::size_t kRecordPrefixLength = 3;
inline constexpr std::size_t kMinRecordLength = 19;
inline constexpr std::size_t kMaxRecordLength = 25'165'824;
// The longest plaintext whose record the reader still accepts.
inline constexpr std::size_t kMaxPlaintextLength = 25'165'807;

inline constexpr const char* kMessageUnsupportedFormat = "不支持的安全存储格式，原记录已保留。";
inline constexpr const char* kMessageKeychainUnreadable = "钥匙串暂不可读取，请解锁或允许访问后重试。";
inline constexpr const char* kMessageTooLarge = "安全存储内容超过限制。";
inline constexpr const char* kMessageEncryptFailed = "无法安全加密，原记录已保留。";
inline constexpr const char* kMessageResultUnavailable = "安全存储结果暂不可用，请重试。";

inline constexpr std::string_view kStorageErrorDomain = "QuayletStorage";

// A failure of secure storage in the one failure form: domain "QuayletStorage",
// the case as the code, the case's user-facing message as the text.
class StorageError : public corvane::Error {
public:
    enum class Kind { UnsupportedFormat = 1, KeychainUnreadable, TooLarge, EncryptFailed, ResultUnavailable };

    explicit StorageError(Kind kind)
        : corvane::Error(std::string(kStorageErrorDomain), static_cast<int>(kind), messageOf(kind))
    {
    }
    Kind kind() const { return static_cast<Kind>(code()); }
    static const char* messageOf(Kind kind);
};

// One successful decryption. Move-only; its bytes are zeroed when destroyed.
struct StorageCandidate {
    StorageCandidate(std::string identity, SecureBytes bytes);
    StorageCandidate(StorageCandidate&&) noexcept = default;
    StorageCandidate& operator=(StorageCandidate&&) noexcept = default;
    StorageCandidate(const StorageCandidate&) = delete;
    StorageCandidate& operator=(const StorageCandidate&) = delete;
    ~StorageCandidate();

    std::string identity;
    SecureBytes bytes;
};

// The record of the plaintext under the canonical item's password.
SecureBytes EncryptCanonicalStorage(const std::uint8_t* plaintext, std::size_t length);

// Every decryption of the record that succeeds, in row order: the canonical
// row alone, or every known row when allNames is true.
std::vector<StorageCandidate> ReadStorageCandidates(const std::uint8_t* record, std::size_t length,
                                                    bool allNames);

// Zeroes every byte, keeping the length.
void WipeStorageBytes(SecureBytes& bytes) noexcept;

// One AES operation under the password's key. On failure the output is
// wiped and emptied.
bool Transform(const Password& password, const std::uint8_t* input, std::size_t length,
               bool encrypt, SecureBytes& output);

} // namespace quaylet
