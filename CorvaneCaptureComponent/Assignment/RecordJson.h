#pragma once
// Shared pieces of the record coders: generic field writing and strict field
// reading for the value types the records are built from (texts, 64-bit
// integers, flags, doubles, nested records, lists, text-keyed maps, text sets),
// checked counters, and canonical text equality.
//
// A record type T takes part by providing
//     void writeJson(JsonWriter&) const;          // one object, fields in declaration order
//     static T readJson(const JsonObjectReader&); // strict; throws JsonDecodeError
// and, to be read straight from text (the state file and everything in it),
//     static T readJson(JsonCursor&);             // the same rules, streamed
// both usually one line over the record's field table.
// Any thread.

#include "platform/Error.h"
#include "platform/JsonReader.h"
#include "platform/JsonStreamReader.h"
#include "platform/JsonWriter.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <QVariant>

namespace corvane {

// A record that cannot be written as JSON (a non-finite score).
// Domain "RecordJson", code 1.
class RecordEncodeError : public Error {
public:
    explicit RecordEncodeError(const std::string& text) : Error("RecordJson", 1, text) {}
};

// a + b, or nullopt when the sum leaves the signed 64-bit range. Counters never wrap:
// callers refuse the step instead.
std::optional<std::int64_t> checkedAdd(std::int64_t a, std::int64_t b);
inline std::optional<std::int64_t> checkedIncrement(std::int64_t value) { return checkedAdd(value, 1); }

// Text equality by canonical equivalence (NFC of both sides); byte-equal texts
// short-cut. Used where records compare texts "as Unicode text".
bool canonicallyEqual(std::string_view a, std::string_view b);

namespace json {

template <typename T>
concept Record = requires(const T& t, JsonWriter& w, const JsonObjectReader& r) {
    t.writeJson(w);
    { T::readJson(r) } -> std::same_as<T>;
};

// ---- writing ----
inline void writeValue(JsonWriter& w, const std::string& v) { w.value(v); }
inline void writeValue(JsonWriter& w, std::int64_t v) { w.value(v); }
inline void writeValue(JsonWriter& w, bool v) { w.value(v); }
void writeValue(JsonWriter& w, double v); // throws RecordEncodeError when not finite
template <Record T>
void writeValue(JsonWriter& w, const T& v) { v.writeJson(w); }
template <typename T>
void writeValue(JsonWriter& w, const std::vector<T>& list)
{
    w.beginArray();
    for (const auto& item : list)
        writeValue(w, item);
    w.endArray();
}
inline void writeValue(JsonWriter& w, const std::set<std::string>& set)
{
    w.beginArray();
    for (const auto& item : set)
        w.value(item);
    w.endArray();
}
template <typename T>
void writeValue(JsonWriter& w, const std::map<std::string, T>& map)
{
    w.beginObject();
    for (const auto& [key, item] : map) {
        w.key(key);
        writeValue(w, item);
    }
    w.endObject();
}

template <typename T>
void writeField(JsonWriter& w, std::string_view key, const T& v)
{
    w.key(key);
    writeValue(w, v);
}
// Absent optionals are omitted, never written as null.
template <typename T>
void writeField(JsonWriter& w, std::string_view key, const std::optional<T>& v)
{
    if (v)
        writeField(w, key, *v);
}

// A record's fields as a table: key and member, in declaration order, with
// the keys' byte order worked out at compile time. writeObject writes them in
// that order when the writer sorts keys, so it never has to reorder members,
// and in declaration order otherwise. readObject decodes through the same table.
template <typename T>
inline constexpr bool isOptionalMember = false;
template <typename U>
inline constexpr bool isOptionalMember<std::optional<U>> = true;

template <typename C, typename T>
struct Member {
    std::string_view key;
    T C::*pointer;
    bool nullWhenAbsent = false; // an absent optional is written as null, not left out
};
template <typename C, typename T>
consteval Member<C, T> member(std::string_view key, T C::*pointer)
{
    return {key, pointer};
}
// For readers that expect every key: the optional is written as null when absent.
template <typename C, typename T>
consteval Member<C, std::optional<T>> nullable(std::string_view key, std::optional<T> C::*pointer)
{
    return {key, pointer, true};
}

template <typename C, typename T>
void writeMemberOf(JsonWriter& w, const C& object, const Member<C, T>& m)
{
    if constexpr (isOptionalMember<T>) {
        if (m.nullWhenAbsent && !(object.*(m.pointer))) {
            w.key(m.key);
            w.null();
            return;
        }
    }
    writeField(w, m.key, object.*(m.pointer));
}

template <typename C, typename... T>
struct Fields {
    std::tuple<Member<C, T>...> members;
    std::array<std::uint8_t, sizeof...(T)> sorted{}; // indices into members, by key
};

// Equality derived from a field table: eq(a.*member, b.*member) for every
// member, in table order.
template <typename C, typename... T, typename Eq>
bool equalByFields(const C& a, const C& b, const Fields<C, T...>& table, Eq eq)
{
    return std::apply([&](const auto&... m) { return (eq(a.*(m.pointer), b.*(m.pointer)) && ...); }, table.members);
}

template <typename C, typename... T>
consteval Fields<C, T...> fields(Member<C, T>... members)
{
    constexpr std::size_t n = sizeof...(T);
    static_assert(n > 0 && n < 256);
    Fields<C, T...> table{{members...}};
    const std::array<std::string_view, n> keys{members.key...};
    for (std::size_t i = 0; i < n; ++i)
        table.sorted[i] = static_cast<std::uint8_t>(i);
    for (std::size_t i = 1; i < n; ++i) {
        for (std::size_t j = i; j > 0 && keys[table.sorted[j]] < keys[table.sorted[j - 1]]; --j)
            std::swap(table.sorted[j], table.sorted[j - 1]);
    }
    for (std::size_t i = 1; i < n; ++i) {
        if (keys[table.sorted[i]] == keys[table.sorted[i - 1]])
            throw "a record names one key twice"; // not a constant expression: fails the build
    }
    return table;
}

template <std::size_t I, typename C, typename... T>
void writeMember(JsonWriter& w, const C& object, const Fields<C, T...>& table)
{
    writeMemberOf(w, object, std::get<I>(table.members));
}

template <typename C, typename... T, std::size_t... I>
void writeMembersSorted(JsonWriter& w, const C& object, const Fields<C, T...>& table, std::index_sequence<I...>)
{
    using Writer = void (*)(JsonWriter&, const C&, const Fields<C, T...>&);
    static constexpr Writer writers[] = {&writeMember<I, C, T...>...};
    for (const std::uint8_t i : table.sorted)
        writers[i](w, object, table);
}

template <typename C, typename... T>
void writeObject(JsonWriter& w, const C& object, const Fields<C, T...>& table)
{
    w.beginObject();
    if (w.options().sortedKeys) {
        writeMembersSorted(w, object, table, std::index_sequence_for<T...>{});
    } else {
        std::apply([&](const auto&... m) { (writeMemberOf(w, object, m), ...); }, table.members);
    }
    w.endObject();
}

// ---- reading ----
std::string childPath(const std::string& parent, std::string_view key);
[[noreturn]] void failType(const std::string& path, std::string_view expected);

// Scalars read without building their key path: the path is made only when a
// value turns out to be wrong and an error has to name it.
template <typename T>
std::optional<T> tryFast(const QJsonValue& v)
{
    if constexpr (std::is_same_v<T, std::string>) {
        if (v.isString())
            return utf8String(v.toString());
    } else if constexpr (std::is_same_v<T, bool>) {
        if (v.isBool())
            return v.toBool();
    } else if constexpr (std::is_same_v<T, double>) {
        if (v.isDouble())
            return v.toDouble();
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        // Integral literals are kept as exact 64-bit integers; anything else goes
        // through the strict conversion.
        if (v.isDouble()) {
            const QVariant stored = v.toVariant();
            if (stored.typeId() == QMetaType::LongLong)
                return stored.toLongLong();
        }
    }
    return std::nullopt;
}

template <typename T>
struct ValueReader;

template <typename T>
T readValue(const QJsonValue& v, const std::string& path) { return ValueReader<T>::read(v, path); }

template <>
struct ValueReader<std::string> {
    static std::string read(const QJsonValue& v, const std::string& path) { return jsonToString(v, path); }
};
template <>
struct ValueReader<std::int64_t> {
    static std::int64_t read(const QJsonValue& v, const std::string& path) { return jsonToInt(v, path); }
};
template <>
struct ValueReader<bool> {
    static bool read(const QJsonValue& v, const std::string& path) { return jsonToBool(v, path); }
};
template <>
struct ValueReader<double> {
    static double read(const QJsonValue& v, const std::string& path) { return jsonToDouble(v, path); }
};
template <Record T>
struct ValueReader<T> {
    static T read(const QJsonValue& v, const std::string& path)
    {
        if (!v.isObject())
            failType(path, "an object");
        return T::readJson(JsonObjectReader(v.toObject(), path));
    }
};
template <typename T>
struct ValueReader<std::vector<T>> {
    static std::vector<T> read(const QJsonValue& v, const std::string& path)
    {
        if (!v.isArray())
            failType(path, "an array");
        const QJsonArray array = v.toArray();
        std::vector<T> out;
        out.reserve(static_cast<std::size_t>(array.size()));
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QJsonValue item = array.at(i);
            if (auto fast = tryFast<T>(item))
                out.push_back(std::move(*fast));
            else
                out.push_back(readValue<T>(item, path + "[" + std::to_string(i) + "]"));
        }
        return out;
    }
};
template <>
struct ValueReader<std::set<std::string>> {
    static std::set<std::string> read(const QJsonValue& v, const std::string& path)
    {
        std::set<std::string> out;
        for (auto& item : readValue<std::vector<std::string>>(v, path))
            out.insert(std::move(item));
        return out;
    }
};
template <typename T>
struct ValueReader<std::map<std::string, T>> {
    static std::map<std::string, T> read(const QJsonValue& v, const std::string& path)
    {
        if (!v.isObject())
            failType(path, "an object");
        const QJsonObject object = v.toObject();
        std::map<std::string, T> out;
        for (auto it = object.begin(); it != object.end(); ++it) {
            std::string key = utf8String(it.key());
            const QJsonValue value = it.value();
            auto fast = tryFast<T>(value);
            T item = fast ? std::move(*fast) : readValue<T>(value, childPath(path, key));
            out.emplace_hint(out.end(), std::move(key), std::move(item));
        }
        return out;
    }
};

// A required key: missing, null or of another type fails the whole document.
template <typename T>
T require(const JsonObjectReader& r, std::string_view key)
{
    const QJsonValue v = r.object().value(QLatin1StringView(key.data(), static_cast<qsizetype>(key.size())));
    if (v.isUndefined() || v.isNull())
        r.fail(key, "required value is missing");
    if (auto fast = tryFast<T>(v))
        return std::move(*fast);
    return readValue<T>(v, childPath(r.path(), key));
}

// An optional key: missing or null reads as absent; another type fails.
template <typename T>
std::optional<T> optional(const JsonObjectReader& r, std::string_view key)
{
    const QJsonValue v = r.object().value(QLatin1StringView(key.data(), static_cast<qsizetype>(key.size())));
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (auto fast = tryFast<T>(v))
        return fast;
    return readValue<T>(v, childPath(r.path(), key));
}

template <typename T>
inline constexpr bool isOptional = false;
template <typename U>
inline constexpr bool isOptional<std::optional<U>> = true;

template <typename C, typename T>
void readMember(const JsonObjectReader& r, C& object, const Member<C, T>& m)
{
    if constexpr (isOptional<T>)
        object.*(m.pointer) = optional<typename T::value_type>(r, m.key);
    else
        object.*(m.pointer) = require<T>(r, m.key);
}

// Decodes a record through its field table: std::optional members read as
// optional keys, all others as required ones. Members are read in the table's
// (declaration) order, so the first bad key in that order is the one reported.
template <typename C, typename... T>
C readObject(const JsonObjectReader& r, const Fields<C, T...>& table)
{
    C object{};
    std::apply([&](const auto&... m) { (readMember(r, object, m), ...); }, table.members);
    return object;
}

// ---- streamed reading (platform/JsonStreamReader.h) ----
template <typename T>
concept StreamRecord = requires(JsonCursor& c) {
    { T::readJson(c) } -> std::same_as<T>;
};

template <typename T>
struct StreamReader;

template <typename T>
T streamValue(JsonCursor& v) { return StreamReader<T>::read(v); }

template <>
struct StreamReader<std::string> {
    static std::string read(JsonCursor& v) { return json_stream::readString(v); }
};
template <>
struct StreamReader<std::int64_t> {
    static std::int64_t read(JsonCursor& v) { return json_stream::readInt(v); }
};
template <>
struct StreamReader<bool> {
    static bool read(JsonCursor& v) { return json_stream::readBool(v); }
};
template <>
struct StreamReader<double> {
    static double read(JsonCursor& v) { return json_stream::readDouble(v); }
};
template <StreamRecord T>
struct StreamReader<T> {
    static T read(JsonCursor& v) { return T::readJson(v); }
};
template <typename T>
struct StreamReader<std::vector<T>> {
    static std::vector<T> read(JsonCursor& v)
    {
        std::vector<T> out;
        json_stream::readArray(v, [&](JsonCursor& element) { out.push_back(streamValue<T>(element)); });
        return out;
    }
};
template <>
struct StreamReader<std::set<std::string>> {
    static std::set<std::string> read(JsonCursor& v)
    {
        std::set<std::string> out;
        json_stream::readArray(v, [&](JsonCursor& element) { out.insert(json_stream::readString(element)); });
        return out;
    }
};
template <typename T>
struct StreamReader<std::map<std::string, T>> {
    static std::map<std::string, T> read(JsonCursor& v)
    {
        std::map<std::string, T> out;
        json_stream::readObject(v, [&](std::string_view key, JsonCursor& member) {
            // Keys usually come sorted: the hint makes each insert constant time.
            // Of two equal keys the later wins.
            out.insert_or_assign(out.end(), std::string(key), streamValue<T>(member));
        });
        return out;
    }
};

template <std::size_t I, typename C, typename... T>
void streamMember(C& object, JsonCursor& v, const Fields<C, T...>& table)
{
    const auto& m = std::get<I>(table.members);
    using M = std::remove_cvref_t<decltype(object.*(m.pointer))>;
    if constexpr (isOptional<M>) {
        if (json_stream::isNull(v))
            object.*(m.pointer) = std::nullopt;
        else
            object.*(m.pointer) = streamValue<typename M::value_type>(v);
    } else {
        if (json_stream::isNull(v))
            json_stream::fail(v, "required value is missing");
        object.*(m.pointer) = streamValue<M>(v);
    }
}

template <typename C, typename... T, std::size_t... I>
C streamObject(JsonCursor& c, const Fields<C, T...>& table, std::index_sequence<I...>)
{
    using Reader = void (*)(C&, JsonCursor&, const Fields<C, T...>&);
    static constexpr Reader readers[] = {&streamMember<I, C, T...>...};
    constexpr std::size_t n = sizeof...(T);
    const std::array<std::string_view, n> keys{std::get<I>(table.members).key...};
    constexpr std::array<bool, n> required{!isOptional<T>...};

    C object{};
    std::array<bool, n> seen{};
    json_stream::readObject(c, [&](std::string_view key, JsonCursor& member) {
        // Binary search over the keys in byte order; unknown keys are skipped.
        std::size_t low = 0;
        std::size_t high = n;
        while (low < high) {
            const std::size_t mid = (low + high) / 2;
            if (keys[table.sorted[mid]] < key)
                low = mid + 1;
            else
                high = mid;
        }
        if (low == n || keys[table.sorted[low]] != key) {
            json_stream::skip(member);
            return;
        }
        const std::size_t index = table.sorted[low];
        seen[index] = true;
        readers[index](object, member, table);
    });
    for (std::size_t i = 0; i < n; ++i) {
        if (required[i] && !seen[i])
            json_stream::failMember(c, keys[i], "required value is missing");
    }
    return object;
}

// Decodes a record through its field table from a streamed object, by the
// same rules as the document form; a wrong value is reported where the
// document holds it, missing required keys after the object, in table order.
template <typename C, typename... T>
C readObject(JsonCursor& c, const Fields<C, T...>& table)
{
    return streamObject(c, table, std::index_sequence_for<T...>{});
}

// Parses bytes whose top level must be an object and decodes one record from
// it: streamed where the record can be, else through a Qt document.
template <Record T>
T decode(std::string_view bytes)
{
    if constexpr (StreamRecord<T>) {
        std::optional<T> out;
        streamJson(bytes, [&](JsonCursor& root) { out.emplace(T::readJson(root)); });
        return std::move(*out);
    } else {
        return T::readJson(JsonObjectReader::parse(bytes));
    }
}

// The same through a Qt document, whatever the record.
template <Record T>
T decodeDocument(std::string_view bytes)
{
    return T::readJson(JsonObjectReader::parse(bytes));
}

// Encodes one record with the given writer options.
template <Record T>
std::string encode(const T& record, JsonWriteOptions options = {})
{
    std::string out;
    {
        JsonWriter w(out, options);
        record.writeJson(w);
    }
    return out;
}

} // namespace json
} // namespace corvane
