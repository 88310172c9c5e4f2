#pragma once
// Strict reading of a whole JSON text straight into values, without building a
// document first (simdjson's on-demand parser). For the large state file; small
// messages go through JsonReader.h.
//
// The rules and the error texts are JsonReader.h's: a value of the wrong type
// fails the whole document naming its key path ("records.A1.title: expected a
// string, found a number"); integers must be integral and fit in 64 bits;
// booleans are true or false. Values the caller skips (unknown keys) are still
// checked to be well-formed, so a damaged document fails wherever the damage is.
// One difference: a string escape that is not Unicode (a lone surrogate) fails
// here, where the document reader turns it into a replacement character.
//
// Use: streamJson(bytes, fn) parses and calls fn with the top-level object;
// fn reads it through the functions below, each taking the JsonCursor it was
// handed. A cursor stands for one value and may be read once. Any thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace corvane {

class JsonCursor; // one value of a document being read

// A borrowed callable: fn must outlive the call it is passed to.
template <typename Signature>
class FunctionRef;
template <typename R, typename... A>
class FunctionRef<R(A...)> {
public:
    template <typename F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef>)
    FunctionRef(F&& fn) // NOLINT: converts on purpose
        : m_object(const_cast<void*>(static_cast<const void*>(&fn))),
          m_call([](void* object, A... args) -> R {
              return (*static_cast<std::remove_reference_t<F>*>(object))(std::forward<A>(args)...);
          })
    {
    }
    R operator()(A... args) const { return m_call(m_object, std::forward<A>(args)...); }

private:
    void* m_object;
    R (*m_call)(void*, A...);
};

// Parses bytes whose top level must be an object and hands it to read. Throws
// JsonDecodeError for a parse error, another top level, content after it, or
// whatever read throws. bytes with capacity >= size + 64 are read in place
// (see streamPadding); other input is copied once.
void streamJson(std::string_view bytes, FunctionRef<void(JsonCursor&)> read, std::size_t capacity = 0);
// Reads the whole file open at fd (from its start) and streams it. A file over
// limit bytes throws PosixError(EFBIG), checked with fstat before anything is
// allocated and again while reading (a file growing meanwhile).
void streamJsonFile(int fd, const std::string& pathForErrors, FunctionRef<void(JsonCursor&)> read,
                    std::size_t limit = SIZE_MAX);
inline constexpr std::size_t kStreamPadding = 64;

namespace json_stream {

bool isNull(JsonCursor& value);
std::string readString(JsonCursor& value);
std::int64_t readInt(JsonCursor& value);
double readDouble(JsonCursor& value);
bool readBool(JsonCursor& value);
// Each member in document order; fails "<path>: expected <what>" unless an object.
void readObject(JsonCursor& value, FunctionRef<void(std::string_view key, JsonCursor& member)> member,
                std::string_view what = "an object");
// Each element in order; fails "<path>: expected an array" unless an array.
void readArray(JsonCursor& value, FunctionRef<void(JsonCursor& element)> element);
// Checks the value is well-formed and moves past it.
void skip(JsonCursor& value);

// The value's key path ("" for the top level).
std::string pathOf(const JsonCursor& value);
// Throws JsonDecodeError("<path of value>: <message>").
[[noreturn]] void fail(const JsonCursor& value, std::string_view message);
// Throws JsonDecodeError("<path of object>.<key>: <message>").
[[noreturn]] void failMember(const JsonCursor& object, std::string_view key, std::string_view message);

} // namespace json_stream
} // namespace corvane
