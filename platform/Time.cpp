// Calendar arithmetic is done on day numbers (proleptic Gregorian, days since
// 1970-01-01) so times before 1970 and after 2038 work without time_t limits.

#include "platform/Time.h"

#include <time.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace corvane {

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// Rounds the quotient down where C++ division truncates toward zero, so instants before 1970 land
// in the earlier day or second: floorDiv(-1, 1000) is -1, not 0. b must not be zero.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Days since 1970-01-01 of a civil date.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March here, so January and February belong to the year before and a
    // leap day comes last.
    y -= m <= 2;
    // Subtracting 399 first makes the truncating division round down for negative years: y = -1
    // gives era -1 and yoe 399, so yoe stays within 0..399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // With March as month 0, (153 * month + 2) / 5 is the number of days before that month: 31 for
    // April, 61 for May.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day number of 1970-01-01 counted from 0000-03-01, so that date comes out as 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

// The inverse of daysFromCivil, through the same March-based years and 400-year eras of 146097
// days.
Civil civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days so that dividing by 365 is exact. The last term keeps day 146096,
    // the leap day closing an era, in year 399; without it the result would be 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February go back to the civil year that follows their March-based one.
    return {y + (m <= 2), m, d};
}

bool isLeapYear(std::int64_t y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// m must be 1 to 12, since it indexes the table unchecked.
unsigned daysInMonth(std::int64_t y, unsigned m)
{
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

// For non-negative values: a minus sign would count toward the width and land after the zeros. A
// longer value is written whole, so year 12345 keeps five digits.
void appendPadded(std::string& out, std::int64_t value, int width)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const auto length = static_cast<int>(result.ptr - buffer);
    if (length < width)
        out.append(static_cast<std::size_t>(width - length), '0');
    out.append(buffer, result.ptr);
}

// Reads exactly `count` digits at text[pos].
bool readDigits(std::string_view text, std::size_t& pos, std::size_t count, int& value)
{
    // pos moves only when all the digits were read, but value may already hold a partial number on
    // failure.
    if (pos + count > text.size())
        return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool expect(std::string_view text, std::size_t& pos, char c)
{
    if (pos >= text.size() || text[pos] != c)
        return false;
    ++pos;
    return true;
}

} // namespace

double SystemClock::nowSeconds() const
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

std::int64_t millisecondsFromSeconds(double seconds)
{
    // NaN fails both range comparisons below and would reach the integer cast, which is undefined
    // for it.
    if (std::isnan(seconds))
        return 0;
    const double ms = std::round(seconds * 1000.0); // half away from zero
    // 2^63 is exactly representable; anything at or beyond it clamps.
    if (ms >= 9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::max();
    if (ms <= -9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(ms);
}

std::int64_t nowMilliseconds(const Clock& clock)
{
    return millisecondsFromSeconds(clock.nowSeconds());
}

std::string iso8601FromMilliseconds(std::int64_t ms)
{
    // Rounding down keeps inDay non-negative before 1970: ms = -1 gives day -1 and inDay 86399999,
    // printed as 1969-12-31T23:59:59.999Z.
    const std::int64_t days = floorDiv(ms, kMsPerDay);
    const std::int64_t inDay = ms - days * kMsPerDay;
    const Civil date = civilFromDays(days);
    std::string out;
    out.reserve(24);
    // The sign is written apart from the padded magnitude, so year -5 becomes "-0005".
    if (date.year < 0) {
        out.push_back('-');
        appendPadded(out, -date.year, 4);
    } else {
        appendPadded(out, date.year, 4);
    }
    out.push_back('-');
    appendPadded(out, date.month, 2);
    out.push_back('-');
    appendPadded(out, date.day, 2);
    out.push_back('T');
    appendPadded(out, inDay / 3'600'000, 2);
    out.push_back(':');
    appendPadded(out, inDay / 60'000 % 60, 2);
    out.push_back(':');
    appendPadded(out, inDay / 1000 % 60, 2);
    out.push_back('.');
    appendPadded(out, inDay % 1000, 3);
    out.push_back('Z');
    return out;
}

std::string iso8601FromSeconds(double seconds)
{
    return iso8601FromMilliseconds(millisecondsFromSeconds(seconds));
}

std::optional<std::int64_t> parseIso8601(std::string_view text, FractionRule rule)
{
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The chain stops at the first mismatch. The year is exactly four digits, so the signed or
    // longer years iso8601FromMilliseconds can write are not read back.
    if (!readDigits(text, pos, 4, year) || !expect(text, pos, '-') || !readDigits(text, pos, 2, month)
        || !expect(text, pos, '-') || !readDigits(text, pos, 2, day) || !expect(text, pos, 'T')
        || !readDigits(text, pos, 2, hour) || !expect(text, pos, ':') || !readDigits(text, pos, 2, minute)
        || !expect(text, pos, ':') || !readDigits(text, pos, 2, second))
        return std::nullopt;
    // The month is checked before daysInMonth uses it. A leap second, written as :60, is refused.
    if (month < 1 || month > 12 || day < 1 || static_cast<unsigned>(day) > daysInMonth(year, static_cast<unsigned>(month))
        || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;

    int millis = 0;
    if (pos < text.size() && text[pos] == '.') {
        if (rule == FractionRule::Forbidden)
            return std::nullopt;
        ++pos;
        std::size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // Digits past the millisecond are dropped.
            if (digits < 3)
                millis = millis * 10 + (text[pos] - '0');
            ++digits;
            ++pos;
        }
        if (digits == 0)
            return std::nullopt;
        // Short fractions are scaled up to milliseconds: ".5" reads as 5 and becomes 500.
        for (std::size_t i = digits; i < 3; ++i)
            millis *= 10;
    } else if (rule == FractionRule::Required) {
        return std::nullopt;
    }

    std::int64_t offsetMinutes = 0;
    if (pos < text.size() && text[pos] == 'Z') {
        ++pos;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const bool negative = text[pos] == '-';
        ++pos;
        int offsetHours = 0, offsetMins = 0;
        if (!readDigits(text, pos, 2, offsetHours) || !expect(text, pos, ':') || !readDigits(text, pos, 2, offsetMins))
            return std::nullopt;
        if (offsetHours > 23 || offsetMins > 59)
            return std::nullopt;
        offsetMinutes = (negative ? -1 : 1) * (offsetHours * 60 + offsetMins);
    } else {
        return std::nullopt;
    }
    // Anything left after the zone, even a space, refuses the whole text.
    if (pos != text.size())
        return std::nullopt;

    const std::int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // The offset is local time minus UTC, so it is subtracted: 1970-01-01T08:00:00+08:00 gives
    // 28800000 - 480 * 60000 = 0.
    return days * kMsPerDay + ((hour * 60 + minute) * 60 + second) * 1000LL + millis - offsetMinutes * 60'000;
}

int localTimeZoneOffsetSeconds(std::int64_t ms)
{
    tzset(); // pick up TZ changes
    const time_t seconds = static_cast<time_t>(floorDiv(ms, 1000));
    tm local{};
    // A failed conversion answers 0, which callers cannot tell from UTC.
    if (localtime_r(&seconds, &local) == nullptr)
        return 0;
    return static_cast<int>(local.tm_gmtoff);
}

} // namespace corvane
