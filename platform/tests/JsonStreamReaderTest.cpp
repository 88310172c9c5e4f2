/*
 * Checks a streaming JSON reader against a document-based one by decoding the same texts through
 * both and comparing the values and error messages. streamed() handles members in the order the
 * text gives them, through callbacks on a cursor, while throughDocument() parses the whole text
 * first and then asks for keys in its own fixed order. errorOf() turns a JsonDecodeError into
 * text, so that a refusal can be compared like a value. Further tests cover the path named in
 * error messages, reads from file descriptors, the size limit that ends in EFBIG, and a read
 * started inside another read.
 */
#include "platform/JsonReader.h"
#include "platform/JsonStreamReader.h"
#include "platform/Posix.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>
#include <map>
#include <optional>
#include <string>

namespace corvane {
namespace {

// A small record read both ways: {"n": integer, "s": text, "b": flag,
// "d": number, "list": [integers], "map": {text: integer}}, every key optional.
struct Sample {
    std::optional<std::int64_t> n;
    std::optional<std::string> s;
    std::optional<bool> b;
    std::optional<double> d;
    std::optional<std::vector<std::int64_t>> list;
    std::optional<std::map<std::string, std::int64_t>> map;
    // Absent and empty stay distinct in this comparison: a missing list is nullopt and differs
    // from an empty vector, so a reader that mixes up the two fails the test.
    bool operator==(const Sample&) const = default;
};

// Each known key assigns its member as it is met, so for {"n":1,"n":2} the second assignment wins
// and n ends as 2. Decoding errors pass through to the caller, which then gets no partly filled
// Sample.
Sample streamed(std::string_view text)
{
    Sample out;
    streamJson(text, [&](JsonCursor& root) {
        json_stream::readObject(root, [&](std::string_view key, JsonCursor& v) {
            // Must come before the typed reads: it leaves {"n":null} unset instead of failing as a
            // non-integer. Elements of "list" and "map" get no such test, so a null there reaches
            // readInt and is an error.
            if (json_stream::isNull(v))
                return;
            if (key == "n") {
                out.n = json_stream::readInt(v);
            } else if (key == "s") {
                out.s = json_stream::readString(v);
            } else if (key == "b") {
                out.b = json_stream::readBool(v);
            } else if (key == "d") {
                out.d = json_stream::readDouble(v);
            } else if (key == "list") {
                // Engaged before the elements are read, so [] yields an empty vector and not
                // nullopt. A repeated "list" key also starts again from empty instead of appending
                // to the earlier elements.
                out.list.emplace();
                json_stream::readArray(v, [&](JsonCursor& e) { out.list->push_back(json_stream::readInt(e)); });
            } else if (key == "map") {
                out.map.emplace();
                // The key arrives as a view, so it is copied into a string the map owns.
                // operator[] lets a later duplicate overwrite the earlier entry.
                json_stream::readObject(v, [&](std::string_view k, JsonCursor& e) {
                    (*out.map)[std::string(k)] = json_stream::readInt(e);
                });
            } else {
                // Unknown values are passed over, but damage inside them still has to be reported:
                // {"zz":tru,"n":1} is expected to fail.
                json_stream::skip(v);
            }
        });
    });
    return out;
}

// Builds the reference Sample. The optional getters are expected to come back empty for a missing
// key and for a null one alike, which matches the early return in streamed().
Sample throughDocument(std::string_view text)
{
    const JsonObjectReader r = JsonObjectReader::parse(text);
    Sample out;
    out.n = r.optionalInt("n");
    out.s = r.optionalString("s");
    out.b = r.optionalBool("b");
    out.d = r.optionalDouble("d");
    // The list is engaged whenever the array is present, even with size 0, as in streamed().
    if (auto a = r.optionalArray("list")) {
        out.list.emplace();
        for (std::size_t i = 0; i < a->size(); ++i)
            out.list->push_back(a->intAt(i));
    }
    if (auto o = r.optionalObject("map")) {
        out.map.emplace();
        for (const std::string& key : o->keys())
            (*out.map)[key] = o->requireInt(key);
    }
    return out;
}

// Gives the message of a JsonDecodeError, or nullopt when fn finishes. Another exception type is
// not caught here and fails the running test.
std::optional<std::string> errorOf(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const JsonDecodeError& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

// One text with its expected outcome. A null error on a refused text means only the refusal is
// checked, not its wording.
struct Row {
    const char* name;
    std::string text;
    bool decodes;
    const char* error = nullptr; // the streamed error text, when it is to be exact
    bool documentWordsItAlike = true; // the field-table wording, not JsonObjectReader's
    bool documentAcceptsIt = false;
};

TEST(JsonStreamReaderTest, FollowsTheDocumentReaderRules)
{
    // The integer rows go by value, not spelling: 1e2 and 2.0 are whole and accepted, 1.5 is not.
    // 9223372036854775807 is 2^63 - 1 and fits, while 9223372036854775808 is one too many.
    const Row rows[] = {
        {"all kinds", R"({"n":-7,"s":"a\/b \u4e2d \ud83d\ude00","b":true,"d":1.5,"list":[1,2],"map":{"x":1}})", true},
        {"whitespace around", " \n{\"n\":1}\t\n ", true},
        {"null is absent", R"({"n":null,"s":null})", true},
        {"integral forms", R"({"n":1e2,"list":[-0,2.0,9223372036854775807,-9223372036854775808]})", true},
        {"escaped key", R"({"\u006e":5})", true},
        {"later duplicate wins", R"({"n":1,"n":2})", true},
        {"unknown keys skipped", R"({"zz":{"a":[1,{"b":null}],"c":"\u00e9"},"n":1})", true},
        {"fraction", R"({"n":1.5})", false, "n: expected an integer that fits in 64 bits, found 1.5"},
        {"beyond 64 bits", R"({"n":9223372036854775808})", false,
         "n: expected an integer that fits in 64 bits, found 9.2233720368547758e+18"},
        // Judged by the nearest double, which is -2^63 itself.
        {"just below 64 bits", R"({"list":[1,-9223372036854775809]})", true},
        {"below 64 bits", R"({"list":[1,-1e19]})", false, "list[1]: expected an integer that fits in 64 bits, found -1e+19"},
        {"text for integer", R"({"map":{"k":"1"}})", false, "map.k: expected an integer, found a string"},
        {"number for text", R"({"s":7})", false, "s: expected a string, found a number"},
        {"text for flag", R"({"b":"true"})", false, "b: expected a boolean, found a string"},
        {"object for list", R"({"list":{}})", false, "list: expected an array", false},
        {"list for map", R"({"map":[]})", false, "map: expected an object", false},
        {"null element", R"({"list":[1,null]})", false, "list[1]: expected an integer, found null"},
        {"truncated", R"({"n":1)", false},
        {"trailing text", R"({"n":1} x)", false},
        {"second object", R"({} {})", false},
        {"extra brace", R"({}})", false},
        {"damaged literal in an unknown key", R"({"zz":tru,"n":1})", false},
        {"damaged number in an unknown key", R"({"zz":[1,2x],"n":1})", false},
        {"trailing comma", R"({"n":1,})", false},
        {"invalid UTF-8", "{\"s\":\"\xFF\"}", false},
        // Not Unicode text: refused, where the document reader lets it through
        // as a replacement character.
        {"lone surrogate", R"({"s":"\ud800"})", false, nullptr, true, true},
        {"empty", "", false},
        {"array at top", "[1]", false, "top level is not an object"},
        {"text at top", "\"x\"", false, "top level is not an object", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::optional<Sample> a;
        std::optional<Sample> b;
        // The assignment happens only if the reader returns, so whether a holds a value afterwards
        // tells whether decoding succeeded.
        const auto streamError = errorOf([&] { a = streamed(row.text); });
        const auto documentError = errorOf([&] { b = throughDocument(row.text); });
        EXPECT_EQ(a.has_value(), row.decodes) << streamError.value_or("");
        EXPECT_EQ(b.has_value(), row.decodes || row.documentAcceptsIt) << documentError.value_or("");
        // Where only the document reader accepts the text, as with the lone surrogate, there is no
        // pair of values to compare.
        if (a && b) {
            EXPECT_TRUE(*a == *b);
        }
        if (row.error) {
            EXPECT_EQ(streamError.value_or("(none)"), row.error);
            if (row.documentWordsItAlike) {
                EXPECT_EQ(documentError.value_or("(none)"), row.error);
            }
        }
    }
    const Sample s = streamed(R"({"s":"a\/b \u4e2d \ud83d\ude00","n":-0})");
    EXPECT_EQ(*s.s, "a/b 中 😀");
    EXPECT_EQ(*s.n, 0);
}

TEST(JsonStreamReaderTest, MessagesNameMembersAndMissingKeys)
{
    const auto error = errorOf([] {
        streamJson(R"({"outer":{"inner":[{"x":1}]}})", [](JsonCursor& root) {
            json_stream::readObject(root, [](std::string_view, JsonCursor& outer) {
                json_stream::readObject(outer, [](std::string_view, JsonCursor& inner) {
                    json_stream::readArray(inner, [](JsonCursor& element) {
                        // The element holds only "x", so "y" cannot come from the text: failMember
                        // appends the given name to the path of the element, outer.inner[0].
                        json_stream::failMember(element, "y", "required value is missing");
                    });
                });
            });
        });
    });
    EXPECT_EQ(error.value_or(""), "outer.inner[0].y: required value is missing");
    // At the root there is no path to name, so "(document)" stands in its place.
    EXPECT_EQ(errorOf([] {
                  streamJson("{}", [](JsonCursor& root) { json_stream::fail(root, "bad"); });
              }).value_or(""),
              "(document): bad");
}

TEST(JsonStreamReaderTest, ReadsFilesOfAnySizeInPlace)
{
    const char* tmp = std::getenv("TMPDIR");
    // The process id keeps test processes running at the same time off each other's file.
    const std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/corvane-stream-" + std::to_string(::getpid());
    // Sizes around the padding and a large one, read one after the other so the
    // kept buffer is reused, grown and reused again smaller.
    for (std::size_t filler : {0u, 1u, 63u, 64u, 65u, 3'000'000u, 10u}) {
        SCOPED_TRACE(filler);
        // The fixed parts add 14 bytes, so a filler of 64 makes a text of 78. "n" comes after the
        // filler, so reading 3 shows that the end of the text was reached.
        const std::string text = "{\"s\":\"" + std::string(filler, 'x') + "\",\"n\":3}";
        {
            // O_TRUNC matters in the last round: without it the short text would be followed by
            // the rest of the three million byte one.
            UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
            ASSERT_EQ(writeAll(fd.get(), text), 0);
        }
        // A fresh descriptor starts at offset 0, whereas the one used for writing stood at the
        // end.
        UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        std::optional<std::string> s;
        std::optional<std::int64_t> n;
        streamJsonFile(fd.get(), path, [&](JsonCursor& root) {
            json_stream::readObject(root, [&](std::string_view key, JsonCursor& v) {
                if (key == "s")
                    s = json_stream::readString(v);
                else
                    n = json_stream::readInt(v);
            });
        });
        EXPECT_EQ(s->size(), filler);
        EXPECT_EQ(n, 3);
    }
    ::unlink(path.c_str());
}

TEST(JsonStreamReaderTest, FilesOverTheLimitAreRefused)
{
    const char* tmp = std::getenv("TMPDIR");
    const std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/corvane-limit-" + std::to_string(::getpid());
    // Hides the errorOf above inside this test. It returns the errno carried by a PosixError, or 0
    // when the read succeeds; a decoding error is not caught.
    auto errorOf = [&](int fd, std::size_t limit) {
        try {
            streamJsonFile(fd, path, [](JsonCursor& root) { json_stream::skip(root); }, limit);
        } catch (const PosixError& error) {
            return error.error();
        }
        return 0;
    };
    {
        // Seen by fstat: a sparse file of a terabyte is refused without a read.
        UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        ASSERT_EQ(writeAll(fd.get(), "{}"), 0);
        // Writing left the offset at 2, the end of the file, where a plain read would find
        // nothing.
        ASSERT_EQ(::lseek(fd.get(), 0, SEEK_SET), 0);
        EXPECT_EQ(errorOf(fd.get(), 2), 0) << "exactly at the limit";
        // Extends the file to 2^40 bytes without writing data, so its size is far over the 1 MiB
        // limit used below.
        ASSERT_EQ(::ftruncate(fd.get(), off_t(1) << 40), 0);
        ASSERT_EQ(::lseek(fd.get(), 0, SEEK_SET), 0);
        EXPECT_EQ(errorOf(fd.get(), 1 << 20), EFBIG);
    }
    ::unlink(path.c_str());
    // Not seen by fstat: the read stops at the limit.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    UniqueFd reader(fds[0]);
    UniqueFd writer(fds[1]);
    // The text is 6 + 5000 + 2 = 5008 bytes, over the limit of 4096. It must also fit in the
    // pipe's buffer, since nobody reads until the write has returned.
    ASSERT_EQ(writeAll(writer.get(), "{\"s\":\"" + std::string(5000, 'x') + "\"}"), 0);
    // Closing the write end lets the reader see the end of the data; otherwise a read past the
    // 5008 bytes would wait forever.
    writer.reset();
    EXPECT_EQ(errorOf(reader.get(), 4096), EFBIG);
}

// The value of "text" is itself JSON, {"k":"v"} once unescaped. It is parsed while the outer read
// is still in its callback, so a parser shared by both would be overwritten in the middle of its
// work.
TEST(JsonStreamReaderTest, AReadInsideAReadHasItsOwnParser)
{
    std::string inner;
    streamJson(R"({"text":"{\"k\":\"v\"}"})", [&](JsonCursor& root) {
        json_stream::readObject(root, [&](std::string_view, JsonCursor& v) {
            const std::string nested = json_stream::readString(v);
            streamJson(nested, [&](JsonCursor& r) {
                json_stream::readObject(r, [&](std::string_view, JsonCursor& e) { inner = json_stream::readString(e); });
            });
        });
    });
    EXPECT_EQ(inner, "v");
}

} // namespace
} // namespace corvane
