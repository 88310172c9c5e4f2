#include "CorvaneCaptureComponent/Component/HostParameters.h"

#include "platform/JsonReader.h"
#include "platform/Text.h"

#include <QJsonArray>
#include <QJsonValue>


namespace corvane::host_parameters {

std::optional<std::string> text(const QJsonObject& params, const char* key)
{
    const QJsonValue value = params.value(QLatin1String(key));
    if (!value.isString())
        return std::nullopt;
    return value.toString().toStdString();
}

std::optional<std::string> boundedText(const QJsonObject& params, const char* key, std::size_t maxCharacters)
{
    std::optional<std::string> value = text(params, key);
    if (!value || value->empty() || characterCount(*value) > maxCharacters)
        return std::nullopt;
    return value;
}

std::optional<std::vector<std::string>> textList(const QJsonObject& params, const char* key)
{
    const QJsonValue value = params.value(QLatin1String(key));
    if (!value.isArray())
        return std::nullopt;
    std::vector<std::string> texts;
    for (const QJsonValue& item : value.toArray()) {
        if (!item.isString())
            return std::nullopt;
        texts.push_back(item.toString().toStdString());
    }
    return texts;
}

std::optional<std::set<std::string>> textSet(const QJsonObject& params, const char* key, bool nonEmpty)
{
    const std::optional<std::vector<std::string>> list = textList(params, key);
    if (!list || (nonEmpty && list->empty()))
        return std::nullopt;
    return std::set<std::string>(list->begin(), list->end());
}

std::optional<std::int64_t> integer(const QJsonObject& params, const char* key)
{
    const QJsonValue value = params.value(QLatin1String(key));
    if (!value.isDouble())
        return std::nullopt;
    // toInteger answers its default for a fraction or a value beyond 64 bits:
    // two different defaults tell that apart from a real value.
    const qint64 low = value.toInteger(0);
    if (low != value.toInteger(1))
        return std::nullopt;
    return low;
}

std::optional<bool> boolean(const QJsonObject& params, const char* key)
{
    const QJsonValue value = params.value(QLatin1String(key));
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

std::map<std::string, AttachmentFileIdentity> fileIdentities(const QJsonObject& originals)
{
    std::map<std::string, AttachmentFileIdentity> identities;
    const JsonObjectReader reader(originals, "originals");
    for (const std::string& path : reader.keys())
        identities.emplace(path, AttachmentFileIdentity::readJson(reader.requireObject(path)));
    return identities;
}

} // namespace corvane::host_parameters
