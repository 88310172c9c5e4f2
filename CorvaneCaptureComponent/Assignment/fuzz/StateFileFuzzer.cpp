// Fuzzes the state file's decoders. Whatever is accepted must survive a round
// trip unchanged: decode, encode, decode again gives the same state, and that
// state encodes to the same bytes. The streamed decoder the store opens the
// file with must agree with the whole-text one, on refusals as on values.
#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"
#include "platform/JsonReader.h"
#include "platform/Posix.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

using corvane::AssignmentState;

std::optional<AssignmentState> decodeText(std::string_view bytes)
{
    try {
        return corvane::decodeStateFile(bytes);
    } catch (const corvane::JsonDecodeError&) {
        return std::nullopt;
    }
}

std::optional<AssignmentState> decodeStreamed(std::string_view bytes)
{
    static const int fd = ::memfd_create("state", MFD_CLOEXEC);
    // The decoder reads from the descriptor's offset, as from a fresh open.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())
        || ::lseek(fd, 0, SEEK_SET) != 0)
        __builtin_trap();
    try {
        return corvane::decodeStateFile(fd, "state", bytes.size() + 1);
    } catch (const corvane::JsonDecodeError&) {
        return std::nullopt;
    }
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "state file round trip: %s\n", what);
    __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<AssignmentState> text = decodeText(bytes);
    const std::optional<AssignmentState> streamed = decodeStreamed(bytes);
    if (text.has_value() != streamed.has_value())
        fail(text ? "only the whole-text decoder accepts" : "only the streamed decoder accepts");
    if (!text)
        return 0;
    if (!(*text == *streamed))
        fail("the decoders disagree on the value");

    const std::string encoded = corvane::encodeStateFile(*text);
    const std::optional<AssignmentState> again = decodeText(encoded);
    if (!again)
        fail("the encoded state does not decode");
    if (!(*again == *text))
        fail("the state changed in a round trip");
    if (corvane::encodeStateFile(*again) != encoded)
        fail("the encoding is not stable");
    const std::optional<AssignmentState> reopened = decodeStreamed(encoded);
    if (!reopened || !(*reopened == *text))
        fail("the encoded state does not reopen");
    return 0;
}
