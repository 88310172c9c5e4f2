#pragma once
// Strict reading of stored and exchanged records on top of QJsonDocument.
//
// Rules: a missing required key or a value of the wrong JSON type fails the
// whole document (JsonDecodeError names the key path, e.g. "records.A1.title");
// an optional key that is missing or null reads as absent; unknown keys are
// ignored; an integer takes only a number that is integral and fits in a signed
// 64-bit value (1.5 fails); a boolean takes only true or false.
// Qt keeps integer literals exactly; a literal with a fraction or exponent, or
// one beyond double precision, is judged by its nearest double.
// Messages: "<path>: required key is missing", "<path>: expected a string,
// found a number", ...; array elements are named "<path>[<index>]".
//
// Readers are cheap views; they hold a copy of the Qt value (implicitly shared).
// Any thread.

#include "platform/Error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

inline constexpr std::string_view kJsonDecodeErrorDomain = "JsonDecode";

// A document that does not read as expected: domain "JsonDecode", code 1, the
// message (with its key path) as the text.
class JsonDecodeError : public Error {
public:
    explicit JsonDecodeError(std::string message) : Error(std::string(kJsonDecodeErrorDomain), 1, std::move(message)) {}
};

// Parses bytes whose top level is an object or an array. Throws JsonDecodeError
// carrying Qt's parse error text (or "top level is not an object or array").
QJsonDocument parseJsonDocument(std::string_view bytes);

class JsonArrayReader;

class JsonObjectReader {
public:
    explicit JsonObjectReader(QJsonObject object, std::string path = {});

    // Parses bytes whose top level must be an object.
    static JsonObjectReader parse(std::string_view bytes);

    bool has(std::string_view key) const; // present and not null
    const QJsonObject& object() const { return m_object; }
    const std::string& path() const { return m_path; }
    std::vector<std::string> keys() const;

    std::string requireString(std::string_view key) const;
    std::optional<std::string> optionalString(std::string_view key) const;
    std::int64_t requireInt(std::string_view key) const;
    std::optional<std::int64_t> optionalInt(std::string_view key) const;
    double requireDouble(std::string_view key) const;
    std::optional<double> optionalDouble(std::string_view key) const;
    bool requireBool(std::string_view key) const;
    std::optional<bool> optionalBool(std::string_view key) const;
    JsonObjectReader requireObject(std::string_view key) const;
    std::optional<JsonObjectReader> optionalObject(std::string_view key) const;
    JsonArrayReader requireArray(std::string_view key) const;
    std::optional<JsonArrayReader> optionalArray(std::string_view key) const;
    std::vector<std::string> requireStringArray(std::string_view key) const;
    std::optional<std::vector<std::string>> optionalStringArray(std::string_view key) const;

    // Throws JsonDecodeError("<path>.<key>: <message>").
    [[noreturn]] void fail(std::string_view key, std::string_view message) const;

private:
    QJsonValue valueFor(std::string_view key) const; // Undefined when missing
    std::string childPath(std::string_view key) const;

    QJsonObject m_object;
    std::string m_path;
};

class JsonArrayReader {
public:
    explicit JsonArrayReader(QJsonArray array, std::string path = {});
    static JsonArrayReader parse(std::string_view bytes);

    std::size_t size() const { return static_cast<std::size_t>(m_array.size()); }
    const QJsonArray& array() const { return m_array; }
    const std::string& path() const { return m_path; }

    std::string stringAt(std::size_t index) const;
    std::int64_t intAt(std::size_t index) const;
    double doubleAt(std::size_t index) const;
    bool boolAt(std::size_t index) const;
    JsonObjectReader objectAt(std::size_t index) const;
    JsonArrayReader arrayAt(std::size_t index) const;

    [[noreturn]] void fail(std::size_t index, std::string_view message) const;

private:
    QJsonArray m_array;
    std::string m_path;
};

// UTF-8 of a decoded string, written straight into the result (the same bytes
// as QString::toStdString, without its intermediate byte array).
std::string utf8String(QStringView text);

// Value-level conversions shared by the readers; throw JsonDecodeError naming path.
std::string jsonToString(const QJsonValue& v, const std::string& path);
std::int64_t jsonToInt(const QJsonValue& v, const std::string& path);
double jsonToDouble(const QJsonValue& v, const std::string& path);
bool jsonToBool(const QJsonValue& v, const std::string& path);

} // namespace corvane
