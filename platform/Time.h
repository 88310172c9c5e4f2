#pragma once
// Time values as the formats keep them: signed 64-bit milliseconds since 1970
// (seconds x 1000 rounded half away from zero), ISO 8601 texts in UTC with three
// fraction digits and "Z", and seconds since 2001-01-01 for date-typed fields.
// Any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// Seconds between 1970-01-01 and 2001-01-01.
inline constexpr double kReferenceDateOffsetSeconds = 978307200.0;

// Wall clock. Tests pass a ManualClock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowSeconds() const = 0; // since 1970, fractional
};

class SystemClock final : public Clock {
public:
    double nowSeconds() const override;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(double seconds = 0) : m_seconds(seconds) {}
    double nowSeconds() const override { return m_seconds; }
    void set(double seconds) { m_seconds = seconds; }
    void advance(double seconds) { m_seconds += seconds; }

private:
    double m_seconds;
};

// seconds x 1000, rounded half away from zero; clamps to the int64 range.
std::int64_t millisecondsFromSeconds(double seconds);
std::int64_t nowMilliseconds(const Clock& clock);

// "2026-12-14T13:29:27.123Z".
std::string iso8601FromMilliseconds(std::int64_t ms);
std::string iso8601FromSeconds(double seconds); // rounded to the millisecond first

enum class FractionRule { Required, Optional, Forbidden };

// Parses an internet date-time ("Z" or a numeric offset). Returns milliseconds
// since 1970, or nullopt for anything malformed.
std::optional<std::int64_t> parseIso8601(std::string_view text, FractionRule rule = FractionRule::Optional);

// Offset of local time from UTC at the given instant, in seconds (east positive).
int localTimeZoneOffsetSeconds(std::int64_t ms);

} // namespace corvane
