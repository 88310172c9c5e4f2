/*
 * Checks helpers that take typed values out of Qt's JSON types: integers as exact or safe, and
 * text collections that come back complete or not at all. JSON text goes through parsed(), so
 * numbers reach the helpers in the form Qt's parser gives them. A wrong type is expected to yield
 * nullopt, not an exception or a default.
 */
#include "platform/JsonValues.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace corvane {
namespace {

// The one value of a JSON array written as text, as it arrives from a page or the host.
QJsonValue parsed(const char* text)
{
    // The brackets make a bare value a valid document: 42 is parsed as [42] and element 0 is taken
    // out again.
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

TEST(JsonValues, IntegersExactAndSafe)
{
    struct Row {
        const char* json;
        std::optional<std::int64_t> exact;
        std::optional<std::int64_t> safe;
    };
    // The two columns part at 2^53: 9007199254740992 passes both, while 9007199254740993 is still
    // exact but no longer safe. 1e19 is whole but exceeds the 64-bit range, so both refuse it.
    const Row rows[] = {
        {"42", 42, 42},
        {"-7", -7, -7},
        {"3.0", 3, 3},
        {"2.5", std::nullopt, std::nullopt},
        {"9007199254740992", 9007199254740992, 9007199254740992},
        {"9007199254740993", 9007199254740993, std::nullopt},
        {"-9223372036854775808", INT64_MIN, std::nullopt},
        {"1e19", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
        {"\"12\"", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        const QJsonValue value = parsed(row.json);
        EXPECT_EQ(json_value::exactInteger(value), row.exact) << row.json;
        EXPECT_EQ(json_value::safeInteger(value), row.safe) << row.json;
    }
}

TEST(JsonValues, TextCollectionsAreWholeOrAbsent)
{
    // An empty array is a valid, empty list. One element of another type refuses the whole list:
    // ["a",1] gives nullopt, not {"a"}.
    EXPECT_EQ(json_value::textList(parsed(R"(["a","b"])")), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(json_value::textList(parsed("[]")), std::vector<std::string>{});
    EXPECT_EQ(json_value::textList(parsed(R"(["a",1])")), std::nullopt);
    EXPECT_EQ(json_value::textList(parsed(R"("a")")), std::nullopt);

    EXPECT_EQ(json_value::textMap(parsed(R"({"k":"v"})")), (std::map<std::string, std::string>{{"k", "v"}}));
    EXPECT_EQ(json_value::textMap(parsed(R"({"k":"v","n":null})")), std::nullopt);
    EXPECT_EQ(json_value::textMap(parsed(R"(["k"])")), std::nullopt);

    EXPECT_EQ(json_value::text(QJsonObject{{"t", "标题"}}, "t"), "标题");
    EXPECT_EQ(json_value::text(QJsonObject{{"t", 1}}, "t"), std::nullopt);
    EXPECT_EQ(json_value::text(QJsonObject{}, "t"), std::nullopt);

    const std::vector<std::string> texts{"一", "b"};
    // Converting to Qt's types and back must return the same texts, non-ASCII ones included.
    EXPECT_EQ(json_value::textList(json_value::toArray(texts)), texts);
    const std::map<std::string, std::string> map{{"k", "值"}};
    EXPECT_EQ(json_value::textMap(json_value::toObject(map)), map);
}

} // namespace
} // namespace corvane
