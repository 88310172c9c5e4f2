#pragma once
// SHA-256 and Base64. Any thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

using Sha256 = std::array<std::uint8_t, 32>;

Sha256 sha256(std::string_view bytes);
std::string sha256Hex(std::string_view bytes);    // 64 lower-case hex digits
std::string sha256Base64(std::string_view bytes); // padded Base64
std::string hexLower(std::string_view bytes);

std::string base64Encode(std::string_view bytes);
std::optional<std::string> base64Decode(std::string_view text); // nullopt when malformed

// Incremental digest for data that arrives in pieces (files).
class Sha256Hasher {
public:
    Sha256Hasher();
    ~Sha256Hasher();
    Sha256Hasher(const Sha256Hasher&) = delete;
    Sha256Hasher& operator=(const Sha256Hasher&) = delete;
    void update(std::string_view bytes);
    Sha256 finish();

private:
    void* m_ctx;
};

} // namespace corvane
