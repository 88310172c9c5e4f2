/*
 * Walks a JSON text once, front to back, handing values to callbacks as cursors without building a
 * tree. The two entry points make sure the text is followed by spare bytes, then streamPadded sets
 * up the parser and the root cursor and calls the caller's read function. That function descends
 * with readObject and readArray and takes the leaves with the other readers, each value once and
 * in text order. Cursors link back to their parents, a chain followed only to name the place of a
 * failure. Parser and file buffer are kept per thread and lent to one read at a time.
 */
#include "platform/JsonStreamReader.h"

#include "platform/JsonReader.h"
#include "platform/Posix.h"

#include <simdjson.h>

#include <QString>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace corvane {

namespace od = simdjson::ondemand;

// One value and the way back to the root, which is the cursor without a parent. The parent
// pointers lead to cursors living in the frames of readObject, readArray and streamPadded, so a
// cursor is good only while its callback runs.
class JsonCursor {
public:
    od::value value;
    const JsonCursor* parent = nullptr;
    std::string_view key; // the member's key, when the parent is an object
    std::size_t index = 0; // the element's place, when the parent is an array
    bool isElement = false;
};

namespace json_stream {

namespace {

std::string messageAt(const std::string& path, std::string_view message)
{
    std::string text = path.empty() ? std::string("(document)") : path;
    text.append(": ");
    text.append(message);
    return text;
}

// The simdjson failure of a value, as a decode error naming where it happened.
[[noreturn]] void failWith(const JsonCursor& value, simdjson::error_code code)
{
    fail(value, simdjson::error_message(code));
}

template <typename T>
T take(const JsonCursor& at, simdjson::simdjson_result<T>&& result)
{
    T out{};
    if (const auto code = std::move(result).get(out))
        failWith(at, code);
    return out;
}

const char* typeName(od::json_type type)
{
    switch (type) {
    case od::json_type::null: return "null";
    case od::json_type::boolean: return "a boolean";
    case od::json_type::number: return "a number";
    case od::json_type::string: return "a string";
    case od::json_type::array: return "an array";
    case od::json_type::object: return "an object";
    }
    return "a value";
}

od::json_type typeOf(JsonCursor& value)
{
    return take(value, value.value.type());
}

[[noreturn]] void wrongType(const JsonCursor& value, od::json_type found, const char* expected)
{
    fail(value, std::string("expected ") + expected + ", found " + typeName(found));
}

// "<path>: expected <what>", the wording of a misplaced object or array.
[[noreturn]] void failContainer(const JsonCursor& value, std::string_view what)
{
    const std::string path = pathOf(value);
    throw JsonDecodeError((path.empty() ? std::string("document") : path) + ": expected " + std::string(what));
}

} // namespace

// Climbs from the value to the root, then writes the steps in reverse: title, A1, records comes
// out as records.A1.title, and an element adds its index in brackets with no dot. The root itself
// is left out, so its path is empty. Paths are built only when asked for, which keeps successful
// reads free of path strings.
std::string pathOf(const JsonCursor& value)
{
    std::vector<const JsonCursor*> chain;
    for (const JsonCursor* c = &value; c->parent; c = c->parent)
        chain.push_back(c);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if ((*it)->isElement) {
            path += "[" + std::to_string((*it)->index) + "]";
        } else {
            if (!path.empty())
                path.push_back('.');
            path.append((*it)->key);
        }
    }
    return path;
}

void fail(const JsonCursor& value, std::string_view message)
{
    throw JsonDecodeError(messageAt(pathOf(value), message));
}

void failMember(const JsonCursor& object, std::string_view key, std::string_view message)
{
    std::string path = pathOf(object);
    if (!path.empty())
        path.push_back('.');
    path.append(key);
    throw JsonDecodeError(messageAt(path, message));
}

bool isNull(JsonCursor& value)
{
    // The type is judged by how the value begins, so the literal itself has to be read as well.
    return typeOf(value) == od::json_type::null && take(value, value.value.is_null());
}

std::string readString(JsonCursor& value)
{
    if (const auto type = typeOf(value); type != od::json_type::string)
        wrongType(value, type, "a string");
    // Copied because simdjson's view points into the parser's buffer, which the next document
    // overwrites.
    return std::string(take(value, value.value.get_string()));
}

std::int64_t readInt(JsonCursor& value)
{
    if (const auto type = typeOf(value); type != od::json_type::number)
        wrongType(value, type, "an integer");
    const od::number_type kind = take(value, value.value.get_number_type());
    std::int64_t exact = 0;
    if (kind == od::number_type::signed_integer && value.value.get_int64().get(exact) == simdjson::SUCCESS)
        return exact;
    // Anything else is judged by its nearest double, as the document reader does.
    const double d = kind == od::number_type::unsigned_integer
        ? static_cast<double>(take(value, value.value.get_uint64()))
        : take(value, value.value.get_double());
    constexpr double kTwo63 = 9223372036854775808.0;
    // 1e3 is of the floating kind, gives 1000 and passes; 1.5 differs from its truncation and
    // fails; 9223372036854775808 is unsigned, equals the limit and fails. The check guards the
    // cast, which is undefined outside the range.
    if (d != std::trunc(d) || d >= kTwo63 || d < -kTwo63)
        fail(value, "expected an integer that fits in 64 bits, found " + QString::number(d, 'g', 17).toStdString());
    return static_cast<std::int64_t>(d);
}

double readDouble(JsonCursor& value)
{
    if (const auto type = typeOf(value); type != od::json_type::number)
        wrongType(value, type, "a number");
    return take(value, value.value.get_double());
}

bool readBool(JsonCursor& value)
{
    if (const auto type = typeOf(value); type != od::json_type::boolean)
        wrongType(value, type, "a boolean");
    return take(value, value.value.get_bool());
}

void readObject(JsonCursor& value, FunctionRef<void(std::string_view, JsonCursor&)> member, std::string_view what)
{
    if (typeOf(value) != od::json_type::object)
        failContainer(value, what);
    od::object object = take(value, value.value.get_object());
    for (auto result : object) {
        od::field field = take(value, std::move(result));
        JsonCursor child;
        child.parent = &value;
        child.key = take(value, field.unescaped_key());
        child.value = field.value();
        // The child lives for this one turn of the loop, so the callback must not keep it. A
        // member it does not want should be given to skip, since simdjson steps over unread values
        // without checking them in full.
        member(child.key, child);
    }
}

void readArray(JsonCursor& value, FunctionRef<void(JsonCursor&)> element)
{
    if (typeOf(value) != od::json_type::array)
        failContainer(value, "an array");
    od::array array = take(value, value.value.get_array());
    std::size_t index = 0;
    for (auto result : array) {
        JsonCursor child;
        child.parent = &value;
        child.isElement = true;
        child.index = index++;
        child.value = take(value, std::move(result));
        element(child);
    }
}

// Reads the value through to its end and drops the result, because simdjson parses a scalar only
// when asked and damage under an ignored key would otherwise go unnoticed. Objects and arrays
// recurse, so the depth of nesting is also the depth of calls.
void skip(JsonCursor& value)
{
    switch (typeOf(value)) {
    case od::json_type::object:
        readObject(value, [](std::string_view, JsonCursor& member) { skip(member); });
        break;
    case od::json_type::array:
        readArray(value, [](JsonCursor& element) { skip(element); });
        break;
    case od::json_type::string:
        (void)take(value, value.value.get_string());
        break;
    case od::json_type::number:
        (void)take(value, value.value.get_double());
        break;
    case od::json_type::boolean:
        (void)take(value, value.value.get_bool());
        break;
    case od::json_type::null:
        if (!take(value, value.value.is_null()))
            fail(value, "invalid literal");
        break;
    }
}

} // namespace json_stream

namespace {

void streamPadded(const simdjson::padded_string_view input, FunctionRef<void(JsonCursor&)> read)
{
    // One parser per thread, kept: its buffers are as large as the largest
    // document read, and fresh memory costs more than the parse itself. A read
    // that starts another one (never done today) gets a parser of its own.
    thread_local od::parser shared;
    // Set while a read on this thread holds the shared parser. A read begun inside a callback
    // would otherwise reuse it and ruin the buffers the outer document still depends on.
    thread_local bool sharedInUse = false;
    std::optional<od::parser> own;
    od::parser* parser = &shared;
    if (sharedInUse)
        parser = &own.emplace();
    const bool tookShared = parser == &shared;
    if (tookShared)
        sharedInUse = true;
    // Clears the flag on the way out, also when read throws, but only if this call set it; an
    // inner read must not release the outer one's parser.
    struct Release {
        bool active;
        ~Release()
        {
            if (active)
                sharedInUse = false;
        }
    } release{tookShared};
    od::document document;
    auto fail = [](simdjson::error_code code) {
        throw JsonDecodeError(std::string(simdjson::error_message(code)));
    };
    if (auto code = parser->iterate(input).get(document))
        fail(code);
    od::json_type type{};
    if (auto code = document.type().get(type))
        fail(code);
    if (type != od::json_type::object)
        throw JsonDecodeError("top level is not an object");
    JsonCursor root;
    if (auto code = document.get_value().get(root.value))
        fail(code);
    // The callback has to read the root object to its end: if it returns early, the position test
    // below finds text left and throws.
    read(root);
    // Past the end of the text is where a read document must stand; anywhere
    // else, something follows the top-level object.
    const char* at = nullptr;
    if (document.current_location().get(at) != simdjson::OUT_OF_BOUNDS)
        throw JsonDecodeError("garbage at the end of the document");
}

} // namespace

void streamJson(std::string_view bytes, FunctionRef<void(JsonCursor&)> read, std::size_t capacity)
{
    // A text of 100 bytes needs a capacity of at least 164 to be read in place. The default of 0
    // fails this test, so such input is copied.
    if (capacity >= bytes.size() + kStreamPadding) {
        streamPadded(simdjson::padded_string_view(bytes.data(), bytes.size(), capacity), read);
        return;
    }
    const simdjson::padded_string copy(bytes);
    streamPadded(copy, read);
}

void streamJsonFile(int fd, const std::string& pathForErrors, FunctionRef<void(JsonCursor&)> read, std::size_t limit)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw PosixError(errno, "read", pathForErrors);
    if (st.st_size > 0 && static_cast<std::uint64_t>(st.st_size) > limit)
        throw PosixError(EFBIG, "read", pathForErrors);
    // Read in place into a buffer with the parser's padding, kept per thread
    // like the parser: a fresh 20 MB buffer costs more in page faults than the
    // read. One byte more than the file, so the read that finds its end needs
    // no room.
    thread_local std::string shared;
    thread_local bool sharedInUse = false;
    std::string own;
    // A read started from within a callback gets a buffer of its own, since the outer text is
    // still being parsed in the shared one.
    const bool tookShared = !sharedInUse;
    std::string& buffer = tookShared ? shared : own;
    if (tookShared)
        sharedInUse = true;
    struct Release {
        bool active;
        ~Release()
        {
            if (active)
                sharedInUse = false;
        }
    } release{tookShared};
    std::size_t size = 0;
    // A size reached earlier is kept, so a later small file needs no new memory. A file of 100
    // bytes needs 100 + 1 + 64 = 165: with just that, the first read may take 101 bytes and gets
    // 100, and the next has room for one and returns 0, which ends the loop.
    buffer.resize(std::max(buffer.size(), static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 1 + kStreamPadding));
    while (true) {
        // Keeps room for at least one byte besides the padding. A read of length 0 would return 0
        // and pass for the end of the file.
        if (buffer.size() - size < kStreamPadding + 1)
            buffer.resize(buffer.size() * 2); // the file grew while being read
        const ssize_t n =
            retryEintr([&] { return ::read(fd, buffer.data() + size, buffer.size() - size - kStreamPadding); });
        if (n < 0)
            throw PosixError(errno, "read", pathForErrors);
        if (n == 0)
            break;
        size += static_cast<std::size_t>(n);
        if (size > limit) {
            // Not kept for the next file: it may be the bound's size.
            std::string().swap(buffer);
            throw PosixError(EFBIG, "read", pathForErrors);
        }
    }
    // The reused buffer may hold text of an earlier file past this point. The 64 bytes are there
    // to fill because each read stops that far short of the end.
    std::fill(buffer.data() + size, buffer.data() + size + kStreamPadding, '\0');
    streamJson(std::string_view(buffer.data(), size), read, buffer.size());
}

} // namespace corvane
