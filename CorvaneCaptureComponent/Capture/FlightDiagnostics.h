#pragma once
// The flight's diagnostics: a dictionary whose keys keep the order they were
// added in, with Boolean, integer, floating-point, text and nested values.
// Any thread; one owner at a time.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace corvane {

struct DiagnosticValue;
using DiagnosticEntries = std::vector<std::pair<std::string, DiagnosticValue>>;

struct DiagnosticValue {
    std::variant<bool, std::int64_t, double, std::string, DiagnosticEntries> value;

    DiagnosticValue(bool b) : value(b) {}
    DiagnosticValue(int i) : value(std::int64_t(i)) {}
    DiagnosticValue(std::int64_t i) : value(i) {}
    DiagnosticValue(double d) : value(d) {}
    DiagnosticValue(const char* s) : value(std::string(s)) {}
    DiagnosticValue(std::string s) : value(std::move(s)) {}
    DiagnosticValue(DiagnosticEntries e) : value(std::move(e)) {}

    bool isBool() const { return std::holds_alternative<bool>(value); }
    bool isInt() const { return std::holds_alternative<std::int64_t>(value); }
    bool isDouble() const { return std::holds_alternative<double>(value); }
    bool isText() const { return std::holds_alternative<std::string>(value); }
    bool isObject() const { return std::holds_alternative<DiagnosticEntries>(value); }
    bool asBool() const { return std::get<bool>(value); }
    std::int64_t asInt() const { return std::get<std::int64_t>(value); }
    double asDouble() const { return std::get<double>(value); }
    const std::string& asText() const { return std::get<std::string>(value); }
    const DiagnosticEntries& asObject() const { return std::get<DiagnosticEntries>(value); }
};

class FlightDiagnostics {
public:
    // Adds at the end, or replaces in place when the key is there.
    void set(std::string_view key, DiagnosticValue value);
    const DiagnosticValue* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    const DiagnosticEntries& entries() const { return m_entries; }
    std::vector<std::string> keys() const;
    void clear() { m_entries.clear(); }
    bool empty() const { return m_entries.empty(); }

private:
    DiagnosticEntries m_entries;
};

// Compact JSON, keys in their order; a non-finite number is written as null.
std::string diagnosticsJson(const DiagnosticEntries& entries);

} // namespace corvane
