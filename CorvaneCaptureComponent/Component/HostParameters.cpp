/*
 * Turns loosely typed JSON parameters into C++ values in two styles. The plain readers answer none
 * for both a missing and a mistyped value, while the optional readers share one helper that throws
 * on a mistyped value. The file identities are read through a reader that throws as well.
 */
#include "CorvaneCaptureComponent/Component/HostParameters.h"

#include "CorvaneCaptureComponent/Component/ComponentError.h"

#include "platform/JsonReader.h"
#include "platform/JsonValues.h"
#include "platform/Text.h"


namespace corvane::host_parameters {

std::optional<std::string> text(const QJsonObject& params, const char* key)
{
    return json_value::text(params, key);
}

std::optional<std::string> boundedText(const QJsonObject& params, const char* key, std::size_t maxCharacters)
{
    std::optional<std::string> value = text(params, key);
    // The limit is inclusive: with maxCharacters 256, a text of 256 characters passes and one of
    // 257 gives none.
    if (!value || value->empty() || characterCount(*value) > maxCharacters)
        return std::nullopt;
    return value;
}

std::optional<std::vector<std::string>> textList(const QJsonObject& params, const char* key)
{
    return json_value::textList(params.value(QLatin1String(key)));
}

std::optional<std::set<std::string>> textSet(const QJsonObject& params, const char* key, bool nonEmpty)
{
    const std::optional<std::vector<std::string>> list = textList(params, key);
    // Without nonEmpty an empty list gives an empty set, which the caller can tell from none.
    if (!list || (nonEmpty && list->empty()))
        return std::nullopt;
    // Repeats collapse and the order is lost: ["b","a","b"] becomes {a, b}.
    return std::set<std::string>(list->begin(), list->end());
}

std::optional<std::int64_t> integer(const QJsonObject& params, const char* key)
{
    return json_value::exactInteger(params.value(QLatin1String(key)));
}

std::optional<bool> boolean(const QJsonObject& params, const char* key)
{
    const QJsonValue value = params.value(QLatin1String(key));
    // A missing key reads as undefined and fails this test too; numbers and texts are not
    // converted.
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

namespace {

// The value under key, or none when it is missing or null; throws when it is
// present and fails fits.
template <typename Fits>
std::optional<QJsonValue> optionalValue(const QJsonObject& params, const char* key, Fits fits)
{
    const QJsonValue value = params.value(QLatin1String(key));
    // Has to come before the type test, or an absent value would be refused as mistyped.
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!fits(value))
        throw ComponentMessageError(1, json_value::wrongTypeText(key));
    return value;
}

} // namespace

std::optional<std::string> optionalText(const QJsonObject& params, const char* key)
{
    const auto value = optionalValue(params, key, [](const QJsonValue& v) { return v.isString(); });
    if (!value)
        return std::nullopt;
    return value->toString().toStdString();
}

std::optional<bool> optionalBoolean(const QJsonObject& params, const char* key)
{
    const auto value = optionalValue(params, key, [](const QJsonValue& v) { return v.isBool(); });
    if (!value)
        return std::nullopt;
    return value->toBool();
}

std::map<std::string, AttachmentFileIdentity> fileIdentities(const QJsonObject& originals)
{
    std::map<std::string, AttachmentFileIdentity> identities;
    const JsonObjectReader reader(originals, "originals");
    // An entry that fails to read throws out of the loop, so the caller never gets a partial map.
    for (const std::string& path : reader.keys())
        identities.emplace(path, AttachmentFileIdentity::readJson(reader.requireObject(path)));
    return identities;
}

} // namespace corvane::host_parameters
