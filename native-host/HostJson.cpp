/*
 * Turns Qt JSON values into compact protocol text and checks the shape of UUID strings.
 * encodeProtocolLine first walks the whole object for numbers JSON cannot hold, then has
 * writeJsonValue walk it again and feed a JsonWriter that fills the output string. Both walks
 * recurse through arrays and objects, so their depth follows the nesting of the input.
 */
#include "native-host/HostJson.h"

#include "platform/JsonWriter.h"

#include <QJsonArray>

#include <QVariant>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

bool writeNumber(JsonWriter& writer, double number)
{
    if (!std::isfinite(number))
        return false;
    // 2^63 is exactly representable; anything below it in magnitude converts.
    constexpr double kLimit = 9223372036854775808.0;
    // 3.0 is written as 3, while 2.5 stays a double. The upper bound is exclusive because 2^63
    // does not fit a signed 64-bit integer and casting it would be undefined; -2^63 does fit.
    if (number == std::trunc(number) && number >= -kLimit && number < kLimit)
        writer.value(static_cast<std::int64_t>(number));
    else
        writer.value(number);
    return true;
}

} // namespace

bool writeJsonValue(JsonWriter& writer, const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        writer.null();
        return true;
    case QJsonValue::Bool:
        writer.value(value.toBool());
        return true;
    case QJsonValue::Double: {
        // Integers parsed from text keep all 64 bits; only true doubles go
        // through the floating-point path.
        const QVariant variant = value.toVariant();
        if (variant.userType() == QMetaType::LongLong) {
            writer.value(static_cast<std::int64_t>(variant.toLongLong()));
            return true;
        }
        return writeNumber(writer, value.toDouble());
    }
    case QJsonValue::String:
        writer.value(value.toString());
        return true;
    case QJsonValue::Array: {
        writer.beginArray();
        const QJsonArray array = value.toArray();
        for (const QJsonValue& element : array) {
            // Leaves without endArray, so the output stops inside an open array and must be
            // dropped.
            if (!writeJsonValue(writer, element))
                return false;
        }
        writer.endArray();
        return true;
    }
    case QJsonValue::Object: {
        writer.beginObject();
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            writer.key(it.key().toStdString());
            if (!writeJsonValue(writer, it.value()))
                return false;
        }
        writer.endObject();
        return true;
    }
    }
    return false;
}

namespace {

// Must refuse the same values as writeJsonValue. Empty arrays and objects pass, since all_of is
// true for an empty range.
bool encodable(const QJsonValue& value)
{
    if (value.isDouble())
        return std::isfinite(value.toDouble());
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::all_of(array.begin(), array.end(), [](const QJsonValue& v) { return encodable(v); });
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        return std::all_of(object.begin(), object.end(), [](const QJsonValue& v) { return encodable(v); });
    }
    return true;
}

} // namespace

std::optional<std::string> encodeProtocolLine(const QJsonObject& object)
{
    // Checked first so a refused value never leaves the writer half-way.
    if (!encodable(object))
        return std::nullopt;
    std::string out;
    {
        // The inner block ends the writer's life before the string it fills is returned.
        JsonWriter writer(out, JsonWriteOptions{.sortedKeys = true, .escapeSlashes = true});
        if (!writeJsonValue(writer, object))
            return std::nullopt;
    }
    return out;
}

bool isUuidText(const QString& text)
{
    // 32 digits and 4 hyphens; the 38-character form in braces is refused here.
    if (text.size() != 36)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Groups of 8, 4, 4, 4 and 12 put the hyphens at 8, 8+1+4 = 13, 18 and 23, which leaves 24
        // to 35 for the last group. Only the shape is checked, not the version or variant digits.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != u'-')
                return false;
        } else if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))) {
            return false;
        }
    }
    return true;
}

} // namespace corvane
