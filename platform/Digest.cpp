/*
 * Hashes bytes with SHA-256 through OpenSSL's EVP interface and converts raw bytes to hex and to
 * and from Base64. The one-shot helpers compute a digest and hand it to the text encoders as a
 * character view, while Sha256Hasher keeps one EVP context alive across its update calls until
 * finish. An OpenSSL failure throws std::runtime_error, whereas malformed Base64 text is an
 * ordinary empty result.
 */
#include "platform/Digest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace corvane {

namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of kBase64: 'A' gives 0, 'a' 26, '0' 52. Everything else gives -1, '=' included, which
// is how base64Decode refuses padding in the middle of a text.
int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// The view borrows the digest's bytes. Callers may pass a temporary only because it lives until
// the end of the full expression that encodes it.
std::string_view asText(const Sha256& digest)
{
    return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

} // namespace

Sha256 sha256(std::string_view bytes)
{
    Sha256 digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 || length != digest.size())
        throw std::runtime_error("SHA-256 failed");
    return digest;
}

std::string sha256Hex(std::string_view bytes)
{
    return hexLower(asText(sha256(bytes)));
}

std::string sha256Base64(std::string_view bytes)
{
    return base64Encode(asText(sha256(bytes)));
}

std::string hexLower(std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.resize(bytes.size() * 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Plain char may be signed; without the cast a byte such as 0xC3 would index before the
        // table. Here it gives "c3".
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[2 * i] = kHex[b >> 4];
        out[2 * i + 1] = kHex[b & 0xF];
    }
    return out;
}

std::string base64Encode(std::string_view bytes)
{
    std::string out;
    // Counts a started group of three as whole: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Packs three bytes into 24 bits and cuts them into four 6-bit indexes: "Man" is 0x4D616E,
        // giving 19, 22, 5, 46, hence "TWFu".
        const std::uint32_t n = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8
            | static_cast<unsigned char>(bytes[i + 2]);
        out.push_back(kBase64[n >> 18 & 63]);
        out.push_back(kBase64[n >> 12 & 63]);
        out.push_back(kBase64[n >> 6 & 63]);
        out.push_back(kBase64[n & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes remain, and the missing ones count as zero bits: "M" becomes "TQ==" and
        // "Ma" becomes "TWE=".
        std::uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2)
            n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out.push_back(kBase64[n >> 18 & 63]);
        out.push_back(kBase64[n >> 12 & 63]);
        out.push_back(rest == 2 ? kBase64[n >> 6 & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::optional<std::string> base64Decode(std::string_view text)
{
    // Unpadded text is refused here, while empty text passes and decodes to an empty string.
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            int v;
            // For "TQ==" padding is 2, so positions 2 and 3 add zero bits and only the first byte,
            // "M", is written below.
            if (last && k >= 4 - padding) {
                v = 0; // '=' only at the very end
            } else {
                v = base64Value(c);
                if (v < 0)
                    return std::nullopt;
            }
            n = n << 6 | static_cast<std::uint32_t>(v);
        }
        out.push_back(static_cast<char>(n >> 16 & 0xFF));
        if (!(last && padding == 2))
            out.push_back(static_cast<char>(n >> 8 & 0xFF));
        if (!(last && padding >= 1))
            out.push_back(static_cast<char>(n & 0xFF));
    }
    return out;
}

Sha256Hasher::Sha256Hasher()
    : m_ctx(EVP_MD_CTX_new())
{
    if (m_ctx == nullptr || EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(m_ctx), EVP_sha256(), nullptr) != 1) {
        // The destructor does not run when a constructor throws, so the context is released here;
        // freeing null is harmless.
        EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(m_ctx));
        throw std::runtime_error("SHA-256 failed");
    }
}

Sha256Hasher::~Sha256Hasher()
{
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(m_ctx));
}

void Sha256Hasher::update(std::string_view bytes)
{
    if (EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(m_ctx), bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("SHA-256 failed");
}

Sha256 Sha256Hasher::finish()
{
    Sha256 digest{};
    unsigned int length = 0;
    auto* ctx = static_cast<EVP_MD_CTX*>(m_ctx);
    if (EVP_DigestFinal_ex(ctx, digest.data(), &length) != 1 || length != digest.size())
        throw std::runtime_error("SHA-256 failed");
    // Ready for another message.
    EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
    return digest;
}

} // namespace corvane
