/*
 * Encrypts and decrypts the stored records with passwords from the keyring. Writing reads the
 * canonical password, runs Transform and puts the prefix in front; reading checks the record's
 * shape, then tries the password of each requested row and collects the plaintexts that come out.
 * Transform derives the key and RunCipher does the AES work in a buffer that Transform has sized.
 * Neither direction creates a keyring item or prompts, so preparation has to come first.
 */
#include "addon/StorageCipher.h"

#include "addon/ModuleDefaults.h"
#include "addon/SafeStorage.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <memory>

namespace quaylet {
namespace {

// Fixed by the record format: records written elsewhere under the same
// password must open here.
constexpr std::array<std::uint8_t, 9> kSalt{'s', 'a', 'l', 't', 'y', 's', 'a', 'l', 't'};
constexpr int kIterations = 1003;
constexpr std::size_t kKeyLength = 16;
constexpr std::size_t kBlockLength = 16;
constexpr std::array<std::uint8_t, 16> kIv{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                           ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

// Zeroes a block when the scope ends, also when an allocation throws.
class ScopedWipe {
public:
    ScopedWipe(void* data, std::size_t length) : m_data(data), m_length(length) {}
    ~ScopedWipe() { wipeMemory(m_data, m_length); }
    // A copy would wipe the block at the end of its own scope, while the original's owner may
    // still be using it.
    ScopedWipe(const ScopedWipe&) = delete;
    ScopedWipe& operator=(const ScopedWipe&) = delete;

private:
    void* m_data;
    std::size_t m_length;
};

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// Needs output to hold at least length plus one block on entry, and cuts it to the bytes really
// produced.
bool RunCipher(const std::uint8_t* key, const std::uint8_t* input, std::size_t length,
               bool encrypt, SecureBytes& output)
{
    // OpenSSL counts in int, so the length and one extra block together must stay within that
    // range.
    if (length > static_cast<std::size_t>(INT32_MAX) - kBlockLength) {
        return false;
    }
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
    if (!context
        || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key, kIv.data(),
                             encrypt ? 1 : 0) != 1) {
        return false;
    }
    int written = 0;
    int finalWritten = 0;
    // The final step writes behind what the update wrote. Encrypting 16 bytes gives 16 from the
    // update and 16 of padding, 32 in all; when decrypting, the final step checks and removes the
    // padding.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input, static_cast<int>(length)) != 1
        || EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        return false;
    }
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
    return true;
}

} // namespace

StorageCandidate::StorageCandidate(std::string identity, SecureBytes bytes)
    : identity(std::move(identity)), bytes(std::move(bytes))
{
}

StorageCandidate::~StorageCandidate()
{
    WipeStorageBytes(bytes);
}

void WipeStorageBytes(SecureBytes& bytes) noexcept
{
    wipeMemory(bytes.data(), bytes.size());
}

bool Transform(const Password& password, const std::uint8_t* input, std::size_t length,
               bool encrypt, SecureBytes& output)
{
    if (password.length() == 0) {
        return false;
    }
    std::array<std::uint8_t, kKeyLength> key{};
    // Declared before the derivation so that the key is wiped on each way out, including a failed
    // derivation or a throwing allocation.
    const ScopedWipe keyWipe(key.data(), key.size());
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data.data()),
                          static_cast<int>(password.length()), kSalt.data(),
                          static_cast<int>(kSalt.size()), kIterations, EVP_sha1(),
                          static_cast<int>(key.size()), key.data()) != 1) {
        return false;
    }
    // Padding adds 1 to 16 bytes, so one extra block is always enough.
    output.assign(length + kBlockLength, 0);
    const bool ok = RunCipher(key.data(), input, length, encrypt, output);
    if (!ok) {
        // A failed decryption may already have written plaintext blocks before the padding was
        // checked.
        WipeStorageBytes(output);
        output.clear();
    }
    return ok;
}

// Static because the constructor calls it while building its base, before a StorageError exists.
const char* StorageError::messageOf(Kind kind)
{
    switch (kind) {
    case Kind::UnsupportedFormat: return kMessageUnsupportedFormat;
    case Kind::KeychainUnreadable: return kMessageKeychainUnreadable;
    case Kind::TooLarge: return kMessageTooLarge;
    case Kind::EncryptFailed: return kMessageEncryptFailed;
    case Kind::ResultUnavailable: return kMessageResultUnavailable;
    }
    return kMessageResultUnavailable;
}

SecureBytes EncryptCanonicalStorage(const std::uint8_t* plaintext, std::size_t length)
{
    // Refuse what would make a record longer than the reader accepts.
    if (length > kMaxPlaintextLength) {
        throw StorageError(StorageError::Kind::TooLarge);
    }
    Password password;
    // A missing item throws as well; nothing is created here.
    if (ReadPassword(kCanonicalName, DefaultKeyring(), password, Interaction::Never)
        != KeychainStatus::Success) {
        throw StorageError(StorageError::Kind::KeychainUnreadable);
    }
    SecureBytes ciphertext;
    if (!Transform(password, plaintext, length, true, ciphertext)) {
        throw StorageError(StorageError::Kind::EncryptFailed);
    }
    SecureBytes record;
    record.reserve(kRecordPrefixLength + ciphertext.size());
    // The array also holds a terminating NUL, which the explicit length of 3 leaves out.
    record.insert(record.end(), kRecordPrefix, kRecordPrefix + kRecordPrefixLength);
    record.insert(record.end(), ciphertext.begin(), ciphertext.end());
    return record;
}

std::vector<StorageCandidate> ReadStorageCandidates(const std::uint8_t* record, std::size_t length,
                                                    bool allNames)
{
    // The length test must come first: it guarantees the prefix bytes that the comparison reads
    // and keeps the subtraction from wrapping. The minimum of 19 is the prefix plus one block,
    // since even an empty plaintext is padded to 16 bytes.
    if (length < kMinRecordLength || length > kMaxRecordLength
        || CRYPTO_memcmp(record, kRecordPrefix, kRecordPrefixLength) != 0
        || (length - kRecordPrefixLength) % kBlockLength != 0) {
        throw StorageError(StorageError::Kind::UnsupportedFormat);
    }
    const std::size_t rows = allNames ? kStorageNames.size() : 1;
    std::vector<StorageCandidate> candidates;
    bool readFailed = false;
    for (std::size_t row = 0; row < rows; ++row) {
        Password password;
        const KeychainStatus status =
            ReadPassword(kStorageNames[row], DefaultKeyring(), password, Interaction::Never);
        if (status == KeychainStatus::ItemNotFound) {
            continue;
        }
        if (status != KeychainStatus::Success) {
            readFailed = true;
            continue;
        }
        SecureBytes plaintext;
        // A wrong password usually fails on the padding: not an error.
        if (Transform(password, record + kRecordPrefixLength, length - kRecordPrefixLength, false,
                      plaintext)) {
            // Padding is the only check, and a wrong password can pass it by chance. The loop
            // therefore goes on after a hit and labels each result with its row's identity for the
            // caller to choose.
            candidates.emplace_back(kStorageNames[row].identity, std::move(plaintext));
        }
    }
    // An unreadable row matters only when nothing else opened the record. With no read failure, an
    // empty list means that no password found fits.
    if (candidates.empty() && readFailed) {
        throw StorageError(StorageError::Kind::KeychainUnreadable);
    }
    return candidates;
}

} // namespace quaylet
