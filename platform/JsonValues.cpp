/*
 * Turns single JSON values into standard C++ types and builds JSON containers back from them. The
 * readers test the JSON type first and answer nullopt on a mismatch, never a converted or default
 * value. safeInteger() narrows what exactInteger() accepts, and the container readers are all or
 * nothing.
 */
#include "platform/JsonValues.h"

namespace corvane::json_value {

std::optional<std::string> text(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    return value.toString().toStdString();
}

std::string wrongTypeText(const std::string& key)
{
    return "参数类型无效：" + key;
}

std::optional<std::int64_t> exactInteger(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    // toInteger answers its default for a fraction or a value beyond 64 bits:
    // two different defaults tell that apart from a real value.
    const qint64 low = value.toInteger(0);
    // 2.5 answers 0 and then 1, so it is absent, while a stored 0 answers 0 both times and is
    // returned.
    if (low != value.toInteger(1))
        return std::nullopt;
    return low;
}

std::optional<std::int64_t> safeInteger(const QJsonValue& value)
{
    // Checked on the exact integer: through a double, 2^53 + 1 would read as 2^53.
    constexpr std::int64_t kLargest = std::int64_t{1} << 53;
    const std::optional<std::int64_t> exact = exactInteger(value);
    if (!exact || *exact > kLargest || *exact < -kLargest)
        return std::nullopt;
    return exact;
}

std::optional<std::map<std::string, std::string>> textMap(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    std::map<std::string, std::string> out;
    // Kept in a local because begin() and end() must come from the same object, and toObject()
    // returns a new one per call.
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // One member that is not a text discards the whole map, including entries already copied;
        // an empty object gives an empty map, not nullopt.
        if (!it.value().isString())
            return std::nullopt;
        out.emplace(it.key().toStdString(), it.value().toString().toStdString());
    }
    return out;
}

std::optional<std::vector<std::string>> textList(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    std::vector<std::string> out;
    for (const QJsonValue& element : value.toArray()) {
        // As in textMap(), a single wrong element rejects the list; otherwise the order of the
        // array is kept.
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

} // namespace corvane::json_value
