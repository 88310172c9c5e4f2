#pragma once
// Reading values out of JSON that pages and the host send: a value counts only
// with the expected type and anything else counts as absent, so a caller
// decides for itself whether absence is an error. Pure functions.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corvane::json_value {

std::optional<std::string> text(const QJsonValue& value);
inline std::optional<std::string> text(const QJsonObject& object, const char* key)
{
    return text(object.value(QLatin1String(key)));
}
// A number that is exactly a 64-bit integer (a fraction or one beyond the range is absent).
std::optional<std::int64_t> exactInteger(const QJsonValue& value);
// An integral number a page's script holds exactly: at most 2^53 either way.
std::optional<std::int64_t> safeInteger(const QJsonValue& value);
// An object whose values are all texts.
std::optional<std::map<std::string, std::string>> textMap(const QJsonValue& value);
// An array whose elements are all texts.
std::optional<std::vector<std::string>> textList(const QJsonValue& value);

// The refusal of a value the host sent with the wrong type under key: the
// bridge and the component word it the same way.
std::string wrongTypeText(const std::string& key);

QJsonArray toArray(const std::vector<std::string>& texts);
QJsonObject toObject(const std::map<std::string, std::string>& map);

} // namespace corvane::json_value
