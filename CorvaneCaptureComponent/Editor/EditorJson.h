#pragma once
// Reading the page's and the host's JSON objects: a value counts only with
// the expected type; anything else counts as absent. Pure functions.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace corvane::editor_json {

std::optional<std::string> text(const QJsonValue& value);
inline std::optional<std::string> text(const QJsonObject& object, const char* key)
{
    return text(object.value(QLatin1String(key)));
}
// A number that is exactly a 64-bit integer.
std::optional<std::int64_t> integer(const QJsonValue& value);
// An object whose values are all texts.
std::optional<std::map<std::string, std::string>> textMap(const QJsonValue& value);
// An array whose elements are all texts.
std::optional<std::vector<std::string>> textArray(const QJsonValue& value);
QJsonArray toArray(const std::vector<std::string>& texts);
QJsonObject toObject(const std::map<std::string, std::string>& map);

} // namespace corvane::editor_json
