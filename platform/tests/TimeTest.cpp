/*
 * Checks the conversions around one common value, signed 64-bit milliseconds since 1970 UTC: from
 * seconds held as a double, from a clock, to and from ISO 8601 text, and to the local zone's
 * offset at that instant. Formatting and parsing share one table, so each is the other's inverse
 * there. The last test changes TZ for the whole process and has to put it back before it ends.
 */
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>

namespace corvane {
namespace {

TEST(TimeTest, RoundsMillisecondsHalfAwayFromZero)
{
    struct Row {
        double seconds;
        std::int64_t ms;
    };
    // 0.0005 s is 0.5 ms and gives 1, and 0.0025 s gives 3; rounding halves to even would give 0
    // and 2. Negative values mirror this, so -1234.5 ms becomes -1235.
    const Row rows[] = {
        {0.0, 0},
        {1.0, 1000},
        {0.0005, 1},
        {-0.0005, -1},
        {0.0015, 2},
        {-0.0015, -2},
        {0.0004, 0},
        {-0.0004, 0},
        {0.0025, 3},
        {-1.2345, -1235},
        {1700000000.1234, 1700000000123},
        {1700000000.1236, 1700000000124},
        {-86400.0, -86400000},
    };
    for (const Row& row : rows)
        EXPECT_EQ(millisecondsFromSeconds(row.seconds), row.ms) << row.seconds;
    // Converting a double outside the 64-bit range to an integer is undefined in C++, so huge
    // values must be clamped first and NaN mapped to 0.
    EXPECT_EQ(millisecondsFromSeconds(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(millisecondsFromSeconds(-1e300), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(millisecondsFromSeconds(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(TimeTest, ClockGivesMilliseconds)
{
    // 1.5 and 0.25 are exact in binary, so no rounding blurs the expected 1500 and 1750.
    ManualClock clock(1.5);
    EXPECT_EQ(nowMilliseconds(clock), 1500);
    clock.advance(0.25);
    EXPECT_EQ(nowMilliseconds(clock), 1750);
    EXPECT_GT(SystemClock().nowSeconds(), 1.6e9);
}

TEST(TimeTest, FormatsIso8601)
{
    struct Row {
        std::int64_t ms;
        const char* text;
    };
    // Times before 1970 need division that rounds down: -1 ms is day -1 plus 86399999 ms, not day
    // 0 with a negative time. 2147483648000 is one second past what a signed 32-bit count of
    // seconds can hold.
    const Row rows[] = {
        {0, "1970-01-01T00:00:00.000Z"},
        {1, "1970-01-01T00:00:00.001Z"},
        {-1, "1969-12-31T23:59:59.999Z"},
        {-86400000, "1969-12-31T00:00:00.000Z"},
        {951782400000, "2000-02-29T00:00:00.000Z"},
        {1797254967123, "2026-12-14T13:29:27.123Z"},
        {2147483648000, "2038-01-19T03:14:08.000Z"},
        {4102444800000, "2100-01-01T00:00:00.000Z"},
        {253402300799999, "9999-12-31T23:59:59.999Z"},
        {-62135596800000, "0001-01-01T00:00:00.000Z"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(iso8601FromMilliseconds(row.ms), row.text) << row.ms;
        EXPECT_EQ(parseIso8601(row.text, FractionRule::Required), row.ms) << row.text;
    }
    // Seconds are rounded to milliseconds before formatting: -0.5 ms becomes -1, hence .999 of the
    // previous second.
    EXPECT_EQ(iso8601FromSeconds(-0.0005), "1969-12-31T23:59:59.999Z");
    EXPECT_EQ(iso8601FromSeconds(1.0005), "1970-01-01T00:00:01.001Z");
}

TEST(TimeTest, ParsesIso8601)
{
    struct Row {
        const char* text;
        FractionRule rule;
        std::optional<std::int64_t> ms;
    };
    const auto R = FractionRule::Required;
    const auto O = FractionRule::Optional;
    const auto F = FractionRule::Forbidden;
    // An offset is subtracted to reach UTC: 21:29:27+08:00 and 08:59:27-04:30 are both 13:29:27Z.
    // Fraction digits are decimal places, so .1 means 100 ms. The last row is why failure is
    // nullopt and not a number: -1 is a valid result.
    const Row rows[] = {
        {"2026-12-14T13:29:27Z", O, 1797254967000},
        {"2026-12-14T13:29:27Z", F, 1797254967000},
        {"2026-12-14T13:29:27Z", R, std::nullopt},
        {"2026-12-14T13:29:27.123Z", F, std::nullopt},
        {"2026-12-14T13:29:27.1Z", O, 1797254967100},
        {"2026-12-14T13:29:27.123456Z", O, 1797254967123},
        {"2026-12-14T21:29:27.123+08:00", O, 1797254967123},
        {"2026-12-14T08:59:27.123-04:30", O, 1797254967123},
        {"2026-12-14T13:29:27.123-00:00", O, 1797254967123},
        {"2026-12-14T13:29:27.Z", O, std::nullopt},
        {"2026-12-14T13:29:27.123", O, std::nullopt},
        {"2026-12-14 13:29:27Z", O, std::nullopt},
        {"2026-12-14T13:29:27+0800", O, std::nullopt},
        {"2026-12-14T13:29:27Zx", O, std::nullopt},
        {"2026-13-14T13:29:27Z", O, std::nullopt},
        {"2026-02-29T13:29:27Z", O, std::nullopt},
        {"2024-02-29T00:00:00Z", O, 1709164800000},
        {"2026-12-14T24:00:00Z", O, std::nullopt},
        {"2026-12-14T13:60:00Z", O, std::nullopt},
        {"2026-12-14T13:29:60Z", O, std::nullopt},
        {"26-12-14T13:29:27Z", O, std::nullopt},
        {"", O, std::nullopt},
        {"1969-12-31T23:59:59.999Z", O, -1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(parseIso8601(row.text, row.rule), row.ms) << row.text << " rule " << static_cast<int>(row.rule);
}

TEST(TimeTest, LocalOffsetFollowsTz)
{
    const char* old = std::getenv("TZ");
    // Copied now because setenv may invalidate the pointer getenv returned; afterwards old only
    // tells whether TZ was set.
    const std::string saved = old ? old : "";
    // POSIX TZ strings count hours west of UTC, so CST-8 lies eight hours east and the expected
    // offset is positive.
    setenv("TZ", "CST-8", 1);
    EXPECT_EQ(localTimeZoneOffsetSeconds(1797254967123), 8 * 3600);
    // The string carries its own daylight saving rules, so the offset must follow the instant
    // passed in, not today's date.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    EXPECT_EQ(localTimeZoneOffsetSeconds(1797254967123), -5 * 3600); // December
    EXPECT_EQ(localTimeZoneOffsetSeconds(1784000000000), -4 * 3600); // July
    setenv("TZ", "UTC0", 1);
    EXPECT_EQ(localTimeZoneOffsetSeconds(-1), 0);
    // An empty TZ and an unset one can select different zones, so the two cases are restored
    // differently.
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

} // namespace
} // namespace corvane
