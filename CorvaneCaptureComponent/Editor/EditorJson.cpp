/*
 * Reads JSON values strictly by type, and turns text lists and maps back into JSON. The readers
 * give no value instead of a default, so a caller can tell an absent or mistyped value from an
 * empty one.
 */
#include "CorvaneCaptureComponent/Editor/EditorJson.h"

#include <QVariant>

#include <cmath>

namespace corvane::editor_json {

std::optional<std::string> text(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    return value.toString().toStdString();
}

std::optional<std::int64_t> integer(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const QVariant variant = value.toVariant();
    // An integer that Qt holds as such is taken whole; through a double, 9007199254740993 would
    // become 9007199254740992.
    if (variant.typeId() == QMetaType::LongLong)
        return variant.toLongLong();
    const double d = value.toDouble();
    // Beyond 2^53 a double can't represent each whole number, so larger ones are refused. 3e2
    // gives 300, 1.5 gives none.
    if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 9007199254740992.0)
        return std::nullopt;
    return static_cast<std::int64_t>(d);
}

std::optional<std::map<std::string, std::string>> textMap(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    std::map<std::string, std::string> out;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // One value of another type rejects the whole map, while an empty object gives an empty
        // map.
        if (!it.value().isString())
            return std::nullopt;
        out.emplace(it.key().toStdString(), it.value().toString().toStdString());
    }
    return out;
}

std::optional<std::vector<std::string>> textArray(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    std::vector<std::string> out;
    for (const QJsonValue& element : value.toArray()) {
        // As with maps, a single wrong element rejects the list.
        if (!element.isString())
            return std::nullopt;
        out.push_back(element.toString().toStdString());
    }
    return out;
}

QJsonArray toArray(const std::vector<std::string>& texts)
{
    QJsonArray out;
    for (const std::string& t : texts)
        out.append(QString::fromStdString(t));
    return out;
}

QJsonObject toObject(const std::map<std::string, std::string>& map)
{
    QJsonObject out;
    for (const auto& [key, value] : map)
        out.insert(QString::fromStdString(key), QString::fromStdString(value));
    return out;
}

} // namespace corvane::editor_json
