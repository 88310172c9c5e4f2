/*
 * Tests reading JSON through JsonObjectReader and JsonArrayReader, which check types strictly and
 * name the path of a bad value in a JsonDecodeError. parse() gives a root reader, and nested
 * readers extend its path, so an error deep inside can say where it arose. Tables of small
 * documents cover what is accepted and refused, and text made by JsonWriter is read back to show
 * that both sides agree. utf8String is compared with Qt's own conversion.
 */
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace corvane {
namespace {

// Expects JsonDecodeError whose text contains every fragment.
void expectDecodeError(const std::function<void()>& decode, std::initializer_list<std::string> fragments,
                       const std::string& row)
{
    // Only JsonDecodeError is caught; an exception of another type escapes and fails the test, so
    // the type is checked as well as the text.
    try {
        decode();
        ADD_FAILURE() << row << ": decoded without error";
    } catch (const JsonDecodeError& e) {
        for (const std::string& fragment : fragments)
            EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos)
                << row << ": \"" << e.what() << "\" lacks \"" << fragment << "\"";
    }
}

TEST(JsonReaderTest, ParsesDocuments)
{
    EXPECT_TRUE(parseJsonDocument(R"({"a":1})").isObject());
    EXPECT_TRUE(parseJsonDocument("[1,2]").isArray());
    // Bare scalars are refused along with broken text, as a document must be an object or an
    // array. The last entry holds the byte 0xFF, which cannot occur in UTF-8.
    const char* bad[] = {"", "3", "\"x\"", "{", "{\"a\":}", "[1,]", "{\"a\":1} x", "{\"a\":\"\xFF\"}"};
    for (const char* text : bad)
        EXPECT_THROW(parseJsonDocument(text), JsonDecodeError) << text;
    expectDecodeError([] { JsonObjectReader::parse("[1]"); }, {"not an object"}, "array for object");
    expectDecodeError([] { JsonArrayReader::parse("{}"); }, {"not an array"}, "object for array");
    expectDecodeError([] { parseJsonDocument("{\"a\" 1}"); }, {"offset"}, "Qt error text passed on");
}

TEST(JsonReaderTest, ReadsTypedFields)
{
    const auto r = JsonObjectReader::parse(R"({
        "s": "h\u00e9 \/", "i": -42, "big": 9223372036854775807, "small": -9223372036854775808,
        "whole": 2.0, "exp": 1e3, "d": 1.5, "t": true, "f": false, "n": null,
        "o": {"x": "y"}, "a": [1, "two"], "strings": ["p", "q"], "extra": {"ignored": [1]}
    })");
    EXPECT_EQ(r.requireString("s"), "h\xC3\xA9 /");
    EXPECT_EQ(r.requireInt("i"), -42);
    // Has to be read as an integer throughout: a double near 2^63 cannot hold 9223372036854775807
    // and would round it up to 9223372036854775808, which is out of range.
    EXPECT_EQ(r.requireInt("big"), INT64_MAX);
    EXPECT_EQ(r.requireInt("small"), INT64_MIN);
    // What counts is the value, not the spelling: 2.0 and 1e3 are whole numbers and pass as
    // integers. In the other direction, -42 may be read as a double.
    EXPECT_EQ(r.requireInt("whole"), 2);
    EXPECT_EQ(r.requireInt("exp"), 1000);
    EXPECT_EQ(r.requireDouble("d"), 1.5);
    EXPECT_EQ(r.requireDouble("i"), -42.0);
    EXPECT_TRUE(r.requireBool("t"));
    EXPECT_FALSE(r.requireBool("f"));
    EXPECT_EQ(r.requireObject("o").requireString("x"), "y");
    // The root's path is empty and adds no leading dot, so the nested path is just the key.
    EXPECT_EQ(r.requireObject("o").path(), "o");
    const JsonArrayReader a = r.requireArray("a");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a.intAt(0), 1);
    EXPECT_EQ(a.stringAt(1), "two");
    EXPECT_EQ(r.requireStringArray("strings"), (std::vector<std::string>{"p", "q"}));
    EXPECT_TRUE(r.has("s"));
    // A key holding null counts as not there, the same as a missing key.
    EXPECT_FALSE(r.has("n"));
    EXPECT_FALSE(r.has("missing"));
}

TEST(JsonReaderTest, OptionalMissingOrNullIsAbsent)
{
    const auto r = JsonObjectReader::parse(R"({"n": null, "s": "x"})");
    // Null and a missing key must look alike to every optional reader. A value of the wrong type
    // does not count as absent; the next test shows that it is refused.
    for (const char* key : {"n", "missing"}) {
        EXPECT_FALSE(r.optionalString(key)) << key;
        EXPECT_FALSE(r.optionalInt(key)) << key;
        EXPECT_FALSE(r.optionalDouble(key)) << key;
        EXPECT_FALSE(r.optionalBool(key)) << key;
        EXPECT_FALSE(r.optionalObject(key)) << key;
        EXPECT_FALSE(r.optionalArray(key)) << key;
        EXPECT_FALSE(r.optionalStringArray(key)) << key;
    }
    EXPECT_EQ(r.optionalString("s"), "x");
}

TEST(JsonReaderTest, RefusesBadValuesNamingThePath)
{
    struct Row {
        const char* name;
        const char* document;
        std::function<void(const JsonObjectReader&)> decode;
        std::string path;
    };
    // The path column is where the error must point. Among the integer rows, 9223372036854775808
    // is one more than INT64_MAX, and 1.0000000001 is so near to 1 that rounding or a loose
    // tolerance would let it through. Booleans and numbers never stand in for each other.
    const Row rows[] = {
        {"missing required", R"({})", [](auto& r) { r.requireString("title"); }, "title"},
        {"null in required", R"({"title": null})", [](auto& r) { r.requireString("title"); }, "title"},
        {"number for string", R"({"title": 1})", [](auto& r) { r.requireString("title"); }, "title"},
        {"string for integer", R"({"count": "1"})", [](auto& r) { r.requireInt("count"); }, "count"},
        {"fraction as integer", R"({"count": 1.5})", [](auto& r) { r.requireInt("count"); }, "count"},
        {"2^63 as integer", R"({"count": 9223372036854775808})", [](auto& r) { r.requireInt("count"); }, "count"},
        {"tiny fraction as integer", R"({"count": 1.0000000001})", [](auto& r) { r.requireInt("count"); }, "count"},
        {"1e19 as integer", R"({"count": 1e19})", [](auto& r) { r.requireInt("count"); }, "count"},
        {"bool for integer", R"({"count": true})", [](auto& r) { r.requireInt("count"); }, "count"},
        {"number for bool", R"({"flag": 1})", [](auto& r) { r.requireBool("flag"); }, "flag"},
        {"string for bool", R"({"flag": "true"})", [](auto& r) { r.requireBool("flag"); }, "flag"},
        {"wrong type in optional", R"({"note": 3})", [](auto& r) { r.optionalString("note"); }, "note"},
        {"fraction in optional int", R"({"n": 0.5})", [](auto& r) { r.optionalInt("n"); }, "n"},
        {"array for object", R"({"o": []})", [](auto& r) { r.requireObject("o"); }, "o"},
        {"object for array", R"({"a": {}})", [](auto& r) { r.optionalArray("a"); }, "a"},
        {"nested missing",
         R"({"records": {"A1": {}}})",
         [](auto& r) { r.requireObject("records").requireObject("A1").requireString("title"); },
         "records.A1.title"},
        {"nested in array",
         R"({"items": [{"id": "x"}, {"id": 2}]})",
         [](auto& r) {
             // The first id is a string and passes; the second is a number and throws, so the path
             // carries index 1, counted from 0.
             const auto items = r.requireArray("items");
             for (std::size_t i = 0; i < items.size(); ++i)
                 items.objectAt(i).requireString("id");
         },
         "items[1].id"},
        {"number in string array", R"({"tags": ["a", 1]})", [](auto& r) { r.requireStringArray("tags"); }, "tags[1]"},
        {"string in optional string array", R"({"tags": "a"})", [](auto& r) { r.optionalStringArray("tags"); }, "tags"},
    };
    for (const Row& row : rows) {
        // Parsed outside the checked call, so a mistake in a row's document cannot pass for the
        // refusal the row expects.
        const auto reader = JsonObjectReader::parse(row.document);
        // The colon pins the end of the path: a search for "tags:" does not match a message about
        // "tags[1]:".
        expectDecodeError([&] { row.decode(reader); }, {row.path + ":"}, row.name);
    }
}

TEST(JsonReaderTest, FailNamesPath)
{
    // A reader can be built with a starting path, for a value taken from inside a larger document.
    const auto r = JsonObjectReader(QJsonObject(), "state.tasks");
    expectDecodeError([&] { r.fail("T1", "duplicate identifier"); }, {"state.tasks.T1: duplicate identifier"}, "fail");
    const auto a = JsonArrayReader(QJsonArray(), "list");
    // fail() only builds the path and throws; the index need not exist, as this array is empty.
    // Keys are joined with a dot, indexes in brackets.
    expectDecodeError([&] { a.fail(3, "bad"); }, {"list[3]: bad"}, "array fail");
    // Reading past the end is a decode error with its path, like a wrong type.
    expectDecodeError([&] { a.stringAt(0); }, {"list[0]"}, "out of range");
}

TEST(JsonReaderTest, ReadsBackWhatTheWriterWrote)
{
    // Holds each ASCII character from 1 to 127, among them the quote, the backslash, the slash and
    // the control characters that JSON requires to be escaped. Zero is left out.
    std::string tricky;
    for (int c = 1; c < 0x80; ++c)
        tricky.push_back(static_cast<char>(c));
    // Adds characters of two, three and four UTF-8 bytes, and last U+2028, a line separator that
    // JSON allows unescaped.
    tricky += "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\xE2\x80\xA8";
    for (bool pretty : {false, true}) {
        for (bool escapeSlashes : {false, true}) {
            // A fresh string for each of the four option pairs. The writer fills it as it goes, so
            // it is a complete document only after endObject().
            std::string out;
            JsonWriter writer(out, {.sortedKeys = true, .escapeSlashes = escapeSlashes, .pretty = pretty});
            writer.beginObject();
            // Used as key and as value, since both need the same escaping.
            writer.field(tricky, tricky);
            writer.field("max", INT64_MAX);
            writer.field("min", INT64_MIN);
            // The smallest positive double, and next the largest finite one. Together with 0.1,
            // which binary cannot hold exactly, they show whether enough digits are written to get
            // the same value back.
            writer.field("tiny", 5e-324);
            writer.field("huge", 1.7976931348623157e308);
            writer.field("tenth", 0.1);
            writer.endObject();
            const auto r = JsonObjectReader::parse(out);
            EXPECT_EQ(r.requireString(tricky), tricky) << out;
            EXPECT_EQ(r.requireInt("max"), INT64_MAX);
            EXPECT_EQ(r.requireInt("min"), INT64_MIN);
            // Compared exactly, without a tolerance: the round trip may not lose a single bit.
            EXPECT_EQ(r.requireDouble("tiny"), 5e-324);
            EXPECT_EQ(r.requireDouble("huge"), 1.7976931348623157e308);
            EXPECT_EQ(r.requireDouble("tenth"), 0.1);
        }
    }
}

TEST(JsonReaderTest, Utf8StringMatchesQtConversion)
{
    // The control row sits on the edges where the encoded length changes: U+007F takes one byte
    // and U+0080 two, U+07FF two and U+0800 three. A surrogate pair is one character of four
    // bytes. A lone surrogate has no valid UTF-8 form, so there the rule is simply to do as Qt
    // does.
    const struct {
        const char* name;
        QString text;
    } rows[] = {
        {"empty", QString()},
        {"ascii", QStringLiteral("plain/ascii \"text\"")},
        {"two-byte", QString::fromUtf8("caf\xC3\xA9 \xC3\xBF")},
        {"three-byte", QString::fromUtf8("\xE4\xB8\x80\xE4\xBA\x8C \xEF\xBF\xBD \xEF\xBD\xA1")},
        {"control", QString(QChar(0)) + QChar(0x7F) + QChar(0x80) + QChar(0x7FF) + QChar(0x800) + QChar(0xFFFF)},
        {"surrogate pair", QString::fromUtf8("a\xF0\x9F\x98\x80z")},
        {"lone high surrogate", QString(QChar(0xD800)) + QStringLiteral("x")},
        {"lone low surrogate", QStringLiteral("x") + QChar(0xDC00)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(utf8String(row.text), row.text.toStdString()) << row.name;
}

TEST(JsonReaderTest, ListsKeys)
{
    const auto r = JsonObjectReader::parse(R"({"b":1,"a":2})");
    auto keys = r.keys();
    // Sorted before comparing, so the test does not depend on the order in which keys() lists
    // them.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
}

} // namespace
} // namespace corvane
