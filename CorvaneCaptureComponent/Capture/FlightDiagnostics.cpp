/*
 * Keeps keyed values in a flat list and serialises it, nested lists included, by one recursive
 * function. Lookup and replacement both scan linearly, which suits short lists.
 */
#include "CorvaneCaptureComponent/Capture/FlightDiagnostics.h"

#include "platform/JsonWriter.h"

#include <cmath>

namespace corvane {

void FlightDiagnostics::set(std::string_view key, DiagnosticValue value)
{
    for (auto& entry : m_entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    m_entries.emplace_back(std::string(key), std::move(value));
}

// The pointer refers into the vector, so adding a key or calling clear() can leave it dangling;
// use it before the next change.
const DiagnosticValue* FlightDiagnostics::find(std::string_view key) const
{
    for (const auto& entry : m_entries) {
        if (entry.first == key)
            return &entry.second;
    }
    return nullptr;
}

std::vector<std::string> FlightDiagnostics::keys() const
{
    std::vector<std::string> result;
    for (const auto& entry : m_entries)
        result.push_back(entry.first);
    return result;
}

namespace {

// JSON has no notation for infinity or NaN, hence the null. A new variant alternative needs its
// own branch, since the last one would throw in asObject().
void write(JsonWriter& writer, const DiagnosticValue& v)
{
    if (v.isBool())
        writer.value(v.asBool());
    else if (v.isInt())
        writer.value(v.asInt());
    else if (v.isDouble())
        std::isfinite(v.asDouble()) ? writer.value(v.asDouble()) : writer.null();
    else if (v.isText())
        writer.value(v.asText());
    else {
        writer.beginObject();
        for (const auto& [key, value] : v.asObject()) {
            writer.key(key);
            write(writer, value);
        }
        writer.endObject();
    }
}

} // namespace

std::string diagnosticsJson(const DiagnosticEntries& entries)
{
    std::string out;
    JsonWriter writer(out, JsonWriteOptions{.sortedKeys = false, .escapeSlashes = false});
    write(writer, DiagnosticValue(entries));
    return out;
}

} // namespace corvane
