/*
 * Reads JSON that Qt has parsed into a tree, handing out typed values and throwing JsonDecodeError
 * for one that does not fit. A reader pairs a Qt container with the path that led to it, and a
 * nested reader gets that path extended, so a failure deep down can name its full place. Lookups
 * turn a missing key or an index past the end into an Undefined value, and the shared conversions
 * check the type and word the error. The require methods pass that value straight on, while the
 * optional ones first filter out missing and null.
 */
#include "platform/JsonReader.h"

#include <QJsonParseError>
#include <QVariant>

#include <cmath>

namespace corvane {

namespace {

QString keyString(std::string_view key)
{
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

// The path is put before the message; an empty path means the top level and shows as (document).
[[noreturn]] void failAt(const std::string& path, std::string_view message)
{
    std::string text = path.empty() ? std::string("(document)") : path;
    text.append(": ");
    text.append(message);
    throw JsonDecodeError(text);
}

const char* typeName(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Null: return "null";
    case QJsonValue::Bool: return "a boolean";
    case QJsonValue::Double: return "a number";
    case QJsonValue::String: return "a string";
    case QJsonValue::Array: return "an array";
    case QJsonValue::Object: return "an object";
    case QJsonValue::Undefined: break;
    }
    return "missing";
}

[[noreturn]] void wrongType(const QJsonValue& v, const std::string& path, const char* expected)
{
    // An absent value is told apart from a wrong one, so a null under a required key reads as
    // "expected a string, found null" rather than as missing.
    if (v.isUndefined())
        failAt(path, "required key is missing");
    failAt(path, std::string("expected ") + expected + ", found " + typeName(v));
}

std::string indexPath(const std::string& path, std::size_t index)
{
    return path + "[" + std::to_string(index) + "]";
}

} // namespace

QJsonDocument parseJsonDocument(std::string_view bytes)
{
    QJsonParseError error{};
    // The array borrows the caller's bytes without copying them, which works because it is used
    // only inside this call.
    const QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        throw JsonDecodeError(error.errorString().toStdString() + " at offset " + std::to_string(error.offset));
    if (!document.isObject() && !document.isArray())
        throw JsonDecodeError("top level is not an object or array");
    return document;
}

// Converts in two passes: the first adds up the exact byte count, the second writes into a string
// of that size with no bounds checks. Both must therefore sort the code units by the same limits,
// 0x80 and 0x800. For the units 0x61, 0xE9 and 0x20AC the count is 1 + 2 + 3 = 6.
std::string utf8String(QStringView text)
{
    const char16_t* const units = text.utf16();
    const std::size_t count = static_cast<std::size_t>(text.size());
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char16_t c = units[i];
        if (c < 0x80)
            bytes += 1;
        else if (c < 0x800)
            bytes += 2;
        else if (c >= 0xD800 && c <= 0xDFFF)
            return text.toString().toStdString(); // surrogates: Qt's own conversion decides
        else
            bytes += 3;
    }
    std::string out(bytes, '\0');
    char* p = out.data();
    // The low bits go out in groups of six and the lead byte takes what is left: 0xE9 becomes 0xC3
    // 0xA9, and 0x20AC becomes 0xE2 0x82 0xAC. Surrogates cannot occur here, since the first pass
    // returned on them.
    for (std::size_t i = 0; i < count; ++i) {
        const char16_t c = units[i];
        if (c < 0x80) {
            *p++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *p++ = static_cast<char>(0xC0 | (c >> 6));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *p++ = static_cast<char>(0xE0 | (c >> 12));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string jsonToString(const QJsonValue& v, const std::string& path)
{
    if (!v.isString())
        wrongType(v, path, "a string");
    return utf8String(v.toString());
}

std::int64_t jsonToInt(const QJsonValue& v, const std::string& path)
{
    // Qt reports integers as Double too, so this lets every number through and the steps below
    // pick out the integral ones.
    if (!v.isDouble())
        wrongType(v, path, "an integer");
    // Qt stores every integral number that fits in 64 bits as an exact integer
    // (integer literals as written; other literals after rounding to double, so
    // a literal beyond double precision, e.g. -2^63-1, reads as its rounding).
    const QVariant stored = v.toVariant();
    // An exact integer returns here, because a detour through double would round values above
    // 2^53, turning 9007199254740993 into 9007199254740992.
    if (stored.typeId() == QMetaType::LongLong)
        return stored.toLongLong();
    const double d = v.toDouble();
    constexpr double kTwo63 = 9223372036854775808.0;
    // 2^63 is exactly a double but 2^63 - 1 is not, so the upper limit is excluded while the lower
    // one, -2^63, is allowed. The test has to come before the cast, which is undefined for values
    // out of range. 1.5 fails because its truncation is 1, and 1e19 fails as too large.
    if (d != std::trunc(d) || d >= kTwo63 || d < -kTwo63)
        failAt(path, "expected an integer that fits in 64 bits, found " + QString::number(d, 'g', 17).toStdString());
    return static_cast<std::int64_t>(d);
}

double jsonToDouble(const QJsonValue& v, const std::string& path)
{
    if (!v.isDouble())
        wrongType(v, path, "a number");
    return v.toDouble();
}

bool jsonToBool(const QJsonValue& v, const std::string& path)
{
    if (!v.isBool())
        wrongType(v, path, "a boolean");
    return v.toBool();
}

// ---- JsonObjectReader ----

JsonObjectReader::JsonObjectReader(QJsonObject object, std::string path)
    : m_object(std::move(object)), m_path(std::move(path))
{
}

JsonObjectReader JsonObjectReader::parse(std::string_view bytes)
{
    const QJsonDocument document = parseJsonDocument(bytes);
    if (!document.isObject())
        throw JsonDecodeError("top level is not an object");
    return JsonObjectReader(document.object());
}

// Undefined stands for a missing key and stays distinct from a null written in the document. The
// optional methods treat the two alike; the require methods fail on both, but with different
// messages.
QJsonValue JsonObjectReader::valueFor(std::string_view key) const
{
    const auto it = m_object.constFind(keyString(key));
    if (it == m_object.constEnd())
        return QJsonValue(QJsonValue::Undefined);
    return it.value();
}

// Joins the key to this object's path with a dot: records.A1 and title give records.A1.title. At
// the top level the key stands alone, with no leading dot.
std::string JsonObjectReader::childPath(std::string_view key) const
{
    if (m_path.empty())
        return std::string(key);
    std::string path = m_path;
    path.push_back('.');
    path.append(key);
    return path;
}

bool JsonObjectReader::has(std::string_view key) const
{
    const QJsonValue v = valueFor(key);
    return !v.isUndefined() && !v.isNull();
}

// The order is that of Qt's object, which sorts by key, not the order in the text.
std::vector<std::string> JsonObjectReader::keys() const
{
    std::vector<std::string> result;
    result.reserve(static_cast<std::size_t>(m_object.size()));
    for (auto it = m_object.constBegin(); it != m_object.constEnd(); ++it)
        result.push_back(utf8String(it.key()));
    return result;
}

void JsonObjectReader::fail(std::string_view key, std::string_view message) const
{
    failAt(childPath(key), message);
}

std::string JsonObjectReader::requireString(std::string_view key) const
{
    return jsonToString(valueFor(key), childPath(key));
}

std::optional<std::string> JsonObjectReader::optionalString(std::string_view key) const
{
    const QJsonValue v = valueFor(key);
    // Only absence and null give an empty result; a value of another type falls through and
    // throws, so a damaged record is not taken for one without the key.
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    return jsonToString(v, childPath(key));
}

std::int64_t JsonObjectReader::requireInt(std::string_view key) const
{
    return jsonToInt(valueFor(key), childPath(key));
}

std::optional<std::int64_t> JsonObjectReader::optionalInt(std::string_view key) const
{
    const QJsonValue v = valueFor(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    return jsonToInt(v, childPath(key));
}

double JsonObjectReader::requireDouble(std::string_view key) const
{
    return jsonToDouble(valueFor(key), childPath(key));
}

std::optional<double> JsonObjectReader::optionalDouble(std::string_view key) const
{
    const QJsonValue v = valueFor(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    return jsonToDouble(v, childPath(key));
}

bool JsonObjectReader::requireBool(std::string_view key) const
{
    return jsonToBool(valueFor(key), childPath(key));
}

std::optional<bool> JsonObjectReader::optionalBool(std::string_view key) const
{
    const QJsonValue v = valueFor(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    return jsonToBool(v, childPath(key));
}

JsonObjectReader JsonObjectReader::requireObject(std::string_view key) const
{
    const QJsonValue v = valueFor(key);
    if (!v.isObject())
        wrongType(v, childPath(key), "an object");
    return JsonObjectReader(v.toObject(), childPath(key));
}

std::optional<JsonObjectReader> JsonObjectReader::optionalObject(std::string_view key) const
{
    const QJsonValue v = valueFor(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    // The lookup and type check are repeated there, so a present non-object fails in the same
    // words as a required one.
    return requireObject(key);
}

JsonArrayReader JsonObjectReader::requireArray(std::string_view key) const
{
    const QJsonValue v = valueFor(key);
    if (!v.isArray())
        wrongType(v, childPath(key), "an array");
    return JsonArrayReader(v.toArray(), childPath(key));
}

std::optional<JsonArrayReader> JsonObjectReader::optionalArray(std::string_view key) const
{
    const QJsonValue v = valueFor(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    return requireArray(key);
}

// An element that is not a string, null included, throws with its own path, such as tags[2], and
// the strings gathered so far are dropped.
std::vector<std::string> JsonObjectReader::requireStringArray(std::string_view key) const
{
    const JsonArrayReader array = requireArray(key);
    std::vector<std::string> result;
    result.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i)
        result.push_back(array.stringAt(i));
    return result;
}

std::optional<std::vector<std::string>> JsonObjectReader::optionalStringArray(std::string_view key) const
{
    if (!has(key)) {
        // A present value of the wrong type still fails; only missing or null is absent.
        return std::nullopt;
    }
    return requireStringArray(key);
}

// ---- JsonArrayReader ----

JsonArrayReader::JsonArrayReader(QJsonArray array, std::string path)
    : m_array(std::move(array)), m_path(std::move(path))
{
}

JsonArrayReader JsonArrayReader::parse(std::string_view bytes)
{
    const QJsonDocument document = parseJsonDocument(bytes);
    if (!document.isArray())
        throw JsonDecodeError("top level is not an array");
    return JsonArrayReader(document.array());
}

void JsonArrayReader::fail(std::size_t index, std::string_view message) const
{
    failAt(indexPath(m_path, index), message);
}

// Gives Undefined past the end, so stringAt(3) on three elements fails through the usual
// conversion, with "required key is missing" after a path ending in [3].
static QJsonValue elementAt(const QJsonArray& array, std::size_t index)
{
    if (index >= static_cast<std::size_t>(array.size()))
        return QJsonValue(QJsonValue::Undefined);
    return array.at(static_cast<qsizetype>(index));
}

std::string JsonArrayReader::stringAt(std::size_t index) const
{
    return jsonToString(elementAt(m_array, index), indexPath(m_path, index));
}

std::int64_t JsonArrayReader::intAt(std::size_t index) const
{
    return jsonToInt(elementAt(m_array, index), indexPath(m_path, index));
}

double JsonArrayReader::doubleAt(std::size_t index) const
{
    return jsonToDouble(elementAt(m_array, index), indexPath(m_path, index));
}

bool JsonArrayReader::boolAt(std::size_t index) const
{
    return jsonToBool(elementAt(m_array, index), indexPath(m_path, index));
}

JsonObjectReader JsonArrayReader::objectAt(std::size_t index) const
{
    const QJsonValue v = elementAt(m_array, index);
    if (!v.isObject())
        wrongType(v, indexPath(m_path, index), "an object");
    // Indexes and keys chain: the title of the first element of records is named records[0].title.
    return JsonObjectReader(v.toObject(), indexPath(m_path, index));
}

JsonArrayReader JsonArrayReader::arrayAt(std::size_t index) const
{
    const QJsonValue v = elementAt(m_array, index);
    if (!v.isArray())
        wrongType(v, indexPath(m_path, index), "an array");
    return JsonArrayReader(v.toArray(), indexPath(m_path, index));
}

} // namespace corvane
