/*
 * Pins down the bytes that a JSON writer appends to a caller's string, and the exceptions it
 * throws for values or calls it refuses. Containers are begun and ended in matching pairs, and
 * inside an object every value needs a key first, either through key() or together with it through
 * field(). With sorted keys, members come out in UTF-8 byte order instead of call order. Fixed
 * cases compare with literal text, while the last test writes random Node trees twice, sorted by
 * the writer and sorted beforehand, and expects equal bytes.
 */
#include "platform/JsonWriter.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace corvane {
namespace {

// Calls the escaping function directly, so these cases need no writer and no surrounding
// container.
std::string writeString(std::string_view text, bool escapeSlashes = true)
{
    std::string out;
    appendJsonString(out, text, escapeSlashes);
    return out;
}

// A bare number at the top level is a fragment, which the writer refuses unless the option is set.
std::string writeDouble(double v)
{
    std::string out;
    JsonWriter writer(out, {.fragmentsAllowed = true});
    writer.value(v);
    return out;
}

TEST(JsonWriterTest, EscapesStrings)
{
    struct Row {
        const char* name;
        std::string input;
        bool escapeSlashes;
        std::string expected;
    };
    // Invalid UTF-8 is replaced byte by byte with U+FFFD (EF BF BD): the three bytes ED A0 80 give
    // three replacements, the cut-off E4 B8 gives two. The NUL row passes a length because a plain
    // "\0" would make an empty string, and literals such as "a\xFF" "b" are split so that the b is
    // not read as another hex digit.
    const Row rows[] = {
        {"plain", "abc", true, R"("abc")"},
        {"slash escaped", "a/b", true, R"("a\/b")"},
        {"slash as is", "a/b", false, R"("a/b")"},
        {"quote and backslash", "\"\\", true, R"("\"\\")"},
        {"named controls", "\b\f\n\r\t", true, R"("\b\f\n\r\t")"},
        {"nul", std::string("\0", 1), true, R"("\u0000")"},
        {"unit separator lower hex", "\x1f", true, R"("\u001f")"},
        {"escape char", "\x1b", true, R"("\u001b")"},
        {"del as is", "\x7f", true, "\"\x7f\""},
        {"non-ASCII as is", "h\xC3\xA9llo \xE4\xB8\xAD", true, "\"h\xC3\xA9llo \xE4\xB8\xAD\""},
        {"emoji as is", "\xF0\x9F\x98\x80", true, "\"\xF0\x9F\x98\x80\""},
        {"line separator as is", "\xE2\x80\xA8", true, "\"\xE2\x80\xA8\""},
        {"invalid byte replaced", "a\xFF" "b", true, "\"a\xEF\xBF\xBD" "b\""},
        {"lone surrogate replaced", "\xED\xA0\x80", true, "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"truncated sequence replaced", "\xE4\xB8", true, "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(writeString(row.input, row.escapeSlashes), row.expected) << row.name;
}

TEST(JsonWriterTest, EscapesEveryControlCharacter)
{
    for (int c = 0; c < 0x20; ++c) {
        const std::string out = writeString(std::string(1, static_cast<char>(c)));
        std::string expected;
        switch (c) {
        case '\b': expected = R"("\b")"; break;
        case '\f': expected = R"("\f")"; break;
        case '\n': expected = R"("\n")"; break;
        case '\r': expected = R"("\r")"; break;
        case '\t': expected = R"("\t")"; break;
        default: {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "\"\\u%04x\"", c);
            expected = buffer;
        }
        }
        EXPECT_EQ(out, expected) << "control character " << c;
    }
}

TEST(JsonWriterTest, WritesNumbers)
{
    struct Row {
        double value;
        const char* expected;
    };
    // The change to exponent form lies between 1e20, written out in full, and 1e21. Small
    // exponents keep two digits, as in 1e-07. The literal 9007199254740993.0 has no double of its
    // own and is already rounded to 9007199254740992 before the writer sees it.
    const Row rows[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {3.0, "3"},
        {-3.0, "-3"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {0.1, "0.1"},
        {0.5, "0.5"},
        {-2.25, "-2.25"},
        {1e-7, "1e-07"},
        {123.456, "123.456"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {9007199254740993.0, "9007199254740992"},
        {1700000000.123, "1700000000.123"},
    };
    for (const Row& row : rows) {
        const std::string out = writeDouble(row.value);
        EXPECT_EQ(out, row.expected) << "value " << row.expected;
        // Reading the text back must give the same double, so no digits may be lost. This cannot
        // tell -0 from 0, as the two compare equal; the text comparison above does that.
        double back = 0;
        std::from_chars(out.data(), out.data() + out.size(), back);
        EXPECT_EQ(back, row.value) << "round trip of " << row.expected;
    }
}

TEST(JsonWriterTest, RefusesNonFiniteDoubles)
{
    for (double v : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        std::string out;
        JsonWriter writer(out);
        // Puts the value where one is allowed. At the top level the writer would refuse it as a
        // fragment with a plain std::logic_error, which is not the std::domain_error expected for
        // the number itself.
        writer.beginArray();
        EXPECT_THROW(writer.value(v), std::domain_error) << v;
    }
}

// Mixes signed, unsigned and wider argument types, since each has to be written by value without
// passing through a double: 2^64 - 1 must keep all its digits. A bool must come out as true or
// false, not as 1 or 0.
TEST(JsonWriterTest, WritesIntegersExactly)
{
    std::string out;
    JsonWriter writer(out);
    writer.beginArray();
    writer.value(std::numeric_limits<std::int64_t>::min());
    writer.value(std::numeric_limits<std::int64_t>::max());
    writer.value(std::numeric_limits<std::uint64_t>::max());
    writer.value(-1);
    writer.value(7u);
    writer.value(8LL);
    writer.value(std::size_t{9});
    writer.value(true);
    writer.value(false);
    writer.null();
    writer.endArray();
    EXPECT_EQ(out, "[-9223372036854775808,9223372036854775807,18446744073709551615,-1,7,8,9,true,false,null]");
}

TEST(JsonWriterTest, KeepsWrittenKeyOrderUnlessSorted)
{
    // Makes the same calls for each set of options, so differences in the output come from the
    // options alone.
    auto write = [](JsonWriteOptions options) {
        std::string out;
        JsonWriter writer(out, options);
        writer.beginObject();
        writer.field("b", 1);
        writer.key("a");
        writer.beginObject();
        writer.field("z", "/");
        writer.field("y", QString::fromUtf8("\xC3\xA9"));
        writer.endObject();
        writer.key("c");
        writer.beginArray();
        writer.beginObject();
        writer.field("n", 2);
        writer.field("m", 1);
        writer.endObject();
        writer.endArray();
        writer.endObject();
        return out;
    };
    EXPECT_EQ(write({}), R"({"b":1,"a":{"z":"\/","y":"é"},"c":[{"n":2,"m":1}]})");
    // Sorting reaches every level, including the object inside the array, where "n","m" becomes
    // "m","n". Elements of an array would keep their order.
    EXPECT_EQ(write({.sortedKeys = true}), R"({"a":{"y":"é","z":"\/"},"b":1,"c":[{"m":1,"n":2}]})");
    EXPECT_EQ(write({.sortedKeys = true, .escapeSlashes = false}), R"({"a":{"y":"é","z":"/"},"b":1,"c":[{"m":1,"n":2}]})");
}

TEST(JsonWriterTest, SortsKeysByUtf8Bytes)
{
    // UTF-16 order would put U+1F600 (surrogates) before U+FF61.
    std::string out;
    // Expected order by first byte: the empty key, Z (5A), a (61), C3, EF, F0. The bytes must
    // compare as unsigned; as signed values, C3 and above would sort before Z.
    JsonWriter writer(out, {.sortedKeys = true});
    writer.beginObject();
    writer.field("\xF0\x9F\x98\x80", 1);
    writer.field("\xEF\xBD\xA1", 2);
    writer.field("Z", 3);
    writer.field("a", 4);
    writer.field("\xC3\xA9", 5);
    writer.field("", 6);
    writer.endObject();
    EXPECT_EQ(out, "{\"\":6,\"Z\":3,\"a\":4,\"\xC3\xA9\":5,\"\xEF\xBD\xA1\":2,\"\xF0\x9F\x98\x80\":1}");
}

TEST(JsonWriterTest, PrettyOutputMatchesExactly)
{
    // Writes empty and filled containers at two depths, once in call order and once sorted.
    auto write = [](bool sorted) {
        std::string out;
        JsonWriter writer(out, {.sortedKeys = sorted, .pretty = true});
        writer.beginObject();
        writer.field("name", "x");
        writer.key("list");
        writer.beginArray();
        writer.value(1);
        writer.beginObject();
        writer.endObject();
        writer.beginArray();
        writer.endArray();
        writer.beginObject();
        writer.field("k", false);
        writer.endObject();
        writer.endArray();
        writer.key("empty");
        writer.beginObject();
        writer.endObject();
        writer.endObject();
        return out;
    };
    // The layout is two spaces per level, a space on both sides of the colon, and no line break
    // inside an empty container or at the end.
    EXPECT_EQ(write(false),
              "{\n"
              "  \"name\" : \"x\",\n"
              "  \"list\" : [\n"
              "    1,\n"
              "    {},\n"
              "    [],\n"
              "    {\n"
              "      \"k\" : false\n"
              "    }\n"
              "  ],\n"
              "  \"empty\" : {}\n"
              "}");
    // Commas and line breaks follow the final order, not the calls: "name" was written first but
    // now stands last, so it has no comma after it.
    EXPECT_EQ(write(true),
              "{\n"
              "  \"empty\" : {},\n"
              "  \"list\" : [\n"
              "    1,\n"
              "    {},\n"
              "    [],\n"
              "    {\n"
              "      \"k\" : false\n"
              "    }\n"
              "  ],\n"
              "  \"name\" : \"x\"\n"
              "}");
}

TEST(JsonWriterTest, EmptyContainersAtTopLevel)
{
    // All four combinations are run because an empty container must not pick up line breaks from
    // the pretty layout or lose its brackets when members are buffered for sorting.
    for (bool pretty : {false, true}) {
        for (bool sorted : {false, true}) {
            std::string object;
            JsonWriter objectWriter(object, {.sortedKeys = sorted, .pretty = pretty});
            objectWriter.beginObject();
            // An open container does not count as complete; only the matching end makes it so.
            EXPECT_FALSE(objectWriter.complete());
            objectWriter.endObject();
            EXPECT_EQ(object, "{}") << pretty << sorted;
            EXPECT_TRUE(objectWriter.complete());

            std::string array;
            JsonWriter arrayWriter(array, {.sortedKeys = sorted, .pretty = pretty});
            arrayWriter.beginArray();
            arrayWriter.endArray();
            EXPECT_EQ(array, "[]") << pretty << sorted;
        }
    }
}

TEST(JsonWriterTest, FragmentsOnlyWhenAllowed)
{
    std::string out;
    JsonWriter strict(out);
    // A text at the top level is a misuse error by default, though the value itself would be
    // valid.
    EXPECT_THROW(strict.value("x"), std::logic_error);

    std::string fragment;
    JsonWriter loose(fragment, {.fragmentsAllowed = true});
    loose.value("a/b");
    EXPECT_EQ(fragment, R"("a\/b")");
    EXPECT_TRUE(loose.complete());
    // Allowing fragments still permits only one top-level value, so a second one is refused.
    EXPECT_THROW(loose.value(1), std::logic_error);
}

TEST(JsonWriterTest, RefusesMisuse)
{
    // The writers below share this string because only the exceptions are checked, never the text.
    std::string out;
    {
        JsonWriter writer(out);
        writer.beginObject();
        // Inside an object a value needs a key first. The next call uses the same writer, so the
        // refused call must have left the object open.
        EXPECT_THROW(writer.value(1), std::logic_error);
        EXPECT_THROW(writer.endArray(), std::logic_error);
    }
    {
        JsonWriter writer(out);
        writer.beginArray();
        // Arrays take no keys, and an end call has to match the kind of container that is open.
        EXPECT_THROW(writer.key("k"), std::logic_error);
        EXPECT_THROW(writer.endObject(), std::logic_error);
    }
    {
        JsonWriter writer(out);
        writer.beginObject();
        writer.key("k");
        // A key that still waits for its value blocks both another key and the end of the object,
        // which would otherwise leave a member without a value.
        EXPECT_THROW(writer.key("j"), std::logic_error);
        EXPECT_THROW(writer.endObject(), std::logic_error);
    }
}

TEST(JsonWriterTest, RawInsertsVerbatim)
{
    for (bool sorted : {false, true}) {
        std::string out;
        JsonWriter writer(out, {.sortedKeys = sorted});
        writer.beginObject();
        writer.key("b");
        // The raw text fills the place of one value and is copied without escaping. In the sorted
        // run it has to move together with its key "b", behind "a".
        writer.raw(R"({"x":[1,2]})");
        writer.key("a");
        writer.beginArray();
        writer.raw("true");
        writer.raw("null");
        writer.endArray();
        writer.endObject();
        EXPECT_EQ(out, sorted ? R"({"a":[true,null],"b":{"x":[1,2]}})" : R"({"b":{"x":[1,2]},"a":[true,null]})");
    }
}

// The first object has three members out of order and the next two have one each, so anything left
// in a reused frame would show up as extra members in the second or third object.
TEST(JsonWriterTest, ReusesFramesAcrossSortedObjects)
{
    // Sibling objects reuse buffered frames; earlier members must not leak in.
    std::string out;
    JsonWriter writer(out, {.sortedKeys = true});
    writer.beginArray();
    for (int i = 0; i < 3; ++i) {
        writer.beginObject();
        if (i == 0) {
            writer.field("c", 1);
            writer.field("b", 2);
            writer.field("a", 3);
        } else {
            writer.field("z", i);
        }
        writer.endObject();
    }
    writer.endArray();
    EXPECT_EQ(out, R"([{"a":3,"b":2,"c":1},{"z":1},{"z":2}])");
}

// A small tree of objects, arrays and texts, written either as given or with
// each object's members stably sorted by key first.
struct Node {
    std::string text;                                  // a leaf when members and items are empty
    bool isObject = false;
    bool isArray = false;
    std::string key;                                   // its key, as a member of an object
    std::vector<Node> members;
    std::vector<Node> items;
};

// Draws a text, an object of 0 to 5 members or an array of 0 to 3 items. Keys come from a short
// list, so duplicates occur, and it includes the empty key, non-ASCII keys and keys that need
// escaping. The order of the rng calls is part of the test data: changing it gives different trees
// for the same seed.
Node randomNode(std::mt19937& rng, int depth)
{
    static const char* const kKeys[] = {"a", "b", "ab", "", "Z", "\xC3\xA9", "\xF0\x9F\x98\x80", "\xEF\xBD\xA1",
                                        "a/b", "q\"", "records", "id"};
    static const char* const kTexts[] = {"x", "/", "\xE4\xB8\x80", "\n", ""};
    Node node;
    // Ends the recursion: below depth 3 only texts are made, so the deepest leaf is at depth 4.
    const unsigned kind = depth > 3 ? 0 : rng() % 3;
    if (kind == 0) {
        node.text = kTexts[rng() % std::size(kTexts)];
    } else if (kind == 1) {
        node.isObject = true;
        const unsigned count = rng() % 6;
        for (unsigned i = 0; i < count; ++i) {
            const char* key = kKeys[rng() % std::size(kKeys)];
            node.members.push_back(randomNode(rng, depth + 1));
            // Set after the child is built, because randomNode knows nothing of the key its parent
            // chose. The pointer stays valid during the recursion, as the key list is static.
            node.members.back().key = key;
        }
        // About half of the objects get their members in order already, so both the sorted and the
        // unsorted input of the writer are exercised.
        if (rng() % 2) // callers often write keys already in order
            std::stable_sort(node.members.begin(), node.members.end(),
                             [](const Node& x, const Node& y) { return x.key < y.key; });
    } else {
        node.isArray = true;
        const unsigned count = rng() % 4;
        for (unsigned i = 0; i < count; ++i)
            node.items.push_back(randomNode(rng, depth + 1));
    }
    return node;
}

// Replays the tree as writer calls. With presort the members are put in key order before any call
// is made, which gives the reference output for a writer that does not sort.
void writeNode(JsonWriter& writer, const Node& node, bool presort)
{
    if (node.isObject) {
        // Sorts a copy, since the same tree is written four times per round and the sorting writer
        // must still see the original order. The sort is stable so that duplicate keys keep the
        // order in which they were written.
        auto members = node.members;
        if (presort)
            std::stable_sort(members.begin(), members.end(), [](const Node& x, const Node& y) { return x.key < y.key; });
        writer.beginObject();
        for (const Node& child : members) {
            writer.key(child.key);
            writeNode(writer, child, presort);
        }
        writer.endObject();
    } else if (node.isArray) {
        writer.beginArray();
        for (const Node& child : node.items)
            writeNode(writer, child, presort);
        writer.endArray();
    } else {
        writer.value(node.text);
    }
}

TEST(JsonWriterTest, SortedOutputEqualsWritingInKeyOrder)
{
    // Objects in and out of order, nested in each other, duplicate keys kept in
    // the order written: sorting must give exactly the bytes of writing sorted.
    std::mt19937 rng(7);
    // The seed is fixed, so a failing round number always leads back to the same tree with the
    // same standard library calls.
    for (int round = 0; round < 400; ++round) {
        Node root = randomNode(rng, 0);
        // These writers do not allow fragments, so a root that is a bare text would throw.
        if (!root.isObject && !root.isArray)
            continue;
        for (bool pretty : {false, true}) {
            // The strings start with text of their own, to check that the writer appends and that
            // sorting leaves alone what was there before.
            std::string sorted = "lead";
            std::string presorted = "lead";
            {
                JsonWriter writer(sorted, {.sortedKeys = true, .pretty = pretty});
                // The writer does the sorting here and gets the members as drawn; in the block
                // below the roles are swapped.
                writeNode(writer, root, false);
            }
            {
                JsonWriter writer(presorted, {.sortedKeys = false, .pretty = pretty});
                writeNode(writer, root, true);
            }
            ASSERT_EQ(sorted, presorted) << "round " << round << (pretty ? " pretty" : " compact");
        }
    }
}

} // namespace
} // namespace corvane
