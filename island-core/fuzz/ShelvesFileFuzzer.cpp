// Fuzzes the decoder of "shelves.json". Whatever is accepted must survive a
// round trip unchanged: decode, encode, decode again gives the same list, and
// that list encodes to the same bytes.
#include "island-core/FileShelfStore.h"
#include "platform/JsonReader.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

using corvane::ShelvesFile;

std::optional<ShelvesFile> decode(std::string_view bytes)
{
    try {
        return corvane::decodeShelvesFile(bytes);
    } catch (const corvane::JsonDecodeError&) {
        return std::nullopt;
    }
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "shelf list round trip: %s\n", what);
    __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<ShelvesFile> decoded = decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!decoded)
        return 0;
    const std::string encoded = corvane::encodeShelvesFile(*decoded);
    const std::optional<ShelvesFile> again = decode(encoded);
    if (!again)
        fail("the encoded list does not decode");
    if (!(*again == *decoded))
        fail("the list changed in a round trip");
    if (corvane::encodeShelvesFile(*again) != encoded)
        fail("the encoding is not stable");
    return 0;
}
