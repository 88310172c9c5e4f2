/*
 * Checks the due text of a task and the date line of the today page against fixed instants. Each
 * instant is written as ISO 8601 text, turned into an IslandDate by dateFromIso() and shown in a
 * zone that the test names. The fixture moves the process to another zone around each test, so
 * code that fell back on local time would give other texts.
 */
#include "island-core/TaskDueDisplay.h"
#include "island-core/TodayDateDisplay.h"

#include "platform/Time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace corvane {
namespace {

// Turns milliseconds into seconds and moves them to the reference date that IslandDate counts
// from. Text that does not parse fails the test but goes on with 0, so an empty optional is never
// read.
IslandDate dateFromIso(const char* text)
{
    const auto ms = parseIso8601(text);
    EXPECT_TRUE(ms.has_value()) << text;
    return static_cast<double>(ms.value_or(0)) / 1000.0 - kReferenceDateOffsetSeconds;
}

// Results must not depend on the process's zone: pin it to one far from the cases.
class DateTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Copied into a string before setenv(), which may invalidate the pointer. An unset
        // variable stays apart from an empty one, so that TearDown() can unset it again.
        const char* zone = std::getenv("TZ");
        m_savedZone = zone ? std::optional<std::string>(zone) : std::nullopt;
        ::setenv("TZ", "America/Los_Angeles", 1);
        ::tzset();
    }
    void TearDown() override
    {
        if (m_savedZone)
            ::setenv("TZ", m_savedZone->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

    const QTimeZone shanghai{"Asia/Shanghai"};
    const QTimeZone utc{QTimeZone::utc()};

private:
    std::optional<std::string> m_savedZone;
};

TEST_F(DateTextsTest, ValidDayTable)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // The form must match exactly, with two-digit fields, hyphens, ASCII digits and no space
    // around them, and the day must exist: 29 February passes in 2024, a leap year, and fails in
    // 2023.
    const Case cases[] = {
        {"2024-02-29", true},  {"2023-02-29", false}, {"2024-04-31", false}, {"2024-13-01", false},
        {"2024-00-10", false}, {"0000-01-01", false}, {"2024-1-05", false},  {"2024/01/05", false},
        {" 2024-01-05", false}, {"2024-01-05 ", false}, {"2024-01-05\n", false}, {"0001-01-01", true},
        {"9999-12-31", true},  {"2024-12-00", false}, {"\xD9\xA2\xD9\xA0\xD9\xA2\xD9\xA4-01-05", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TaskDueDisplay::validDay(c.text), c.valid) << '"' << c.text << '"';
}

TEST_F(DateTextsTest, DueTextPrefersAValidDayThenFormatsDueAtInTheZone)
{
    IslandTask task;
    task.dueDateOnly = "2024-03-08";
    task.dueAt = dateFromIso("2025-01-01T00:00:00Z");
    EXPECT_EQ(TaskDueDisplay::text(task, shanghai, "待定"), "03-08 全天");

    // February has no 30th, so the day is passed over and dueAt counts: 06:30 UTC is 14:30 in
    // Shanghai.
    task.dueDateOnly = "2024-02-30";
    task.dueAt = dateFromIso("2024-03-08T06:30:00Z");
    EXPECT_EQ(TaskDueDisplay::text(task, shanghai, "待定"), "03-08 14:30");

    task.dueDateOnly.reset();
    task.dueAt.reset();
    EXPECT_EQ(TaskDueDisplay::text(task, shanghai, "待定"), "待定");
}

TEST_F(DateTextsTest, DueTextCrossesMidnightInTheGivenZone)
{
    IslandTask task;
    // Eight hours on, this is 00:30 of the next day. The 59.9 seconds are cut off; rounding would
    // show 00:31.
    task.dueAt = dateFromIso("2024-03-08T16:30:59.900Z");
    EXPECT_EQ(TaskDueDisplay::text(task, shanghai, ""), "03-09 00:30");
    EXPECT_EQ(TaskDueDisplay::text(task, QTimeZone(8 * 3600), ""), "03-09 00:30");
    EXPECT_EQ(TaskDueDisplay::text(task, utc, ""), "03-08 16:30");
}

TEST_F(DateTextsTest, TodayDateLine)
{
    const TodayDateDisplay newYear(dateFromIso("2024-02-10T01:00:00Z"), shanghai);
    EXPECT_EQ(newYear.gregorian, "2024年2月10日");
    EXPECT_EQ(newYear.weekday, "星期六");
    EXPECT_EQ(newYear.lunar, "农历正月初一");
    EXPECT_EQ(newYear.combined(), "2024年2月10日 · 星期六 · 农历正月初一");
}

TEST_F(DateTextsTest, LunarTable)
{
    struct Case {
        const char* instant;
        const char* zone;
        const char* gregorian;
        const char* weekday;
        const char* lunar;
    };
    // The second and third rows share one instant: 16:30 UTC is already 00:30 on the 10th in
    // Shanghai, so the lunar date has to follow the zone as well.
    const Case cases[] = {
        // New year's eve of a long twelfth month, and the new year a day later.
        {"2024-02-09T04:00:00Z", "Asia/Shanghai", "2024年2月9日", "星期五", "农历腊月三十"},
        {"2024-02-09T16:30:00Z", "Asia/Shanghai", "2024年2月10日", "星期六", "农历正月初一"},
        {"2024-02-09T16:30:00Z", "UTC", "2024年2月9日", "星期五", "农历腊月三十"},
        {"2025-01-28T04:00:00Z", "Asia/Shanghai", "2025年1月28日", "星期二", "农历腊月廿九"},
        {"2025-01-29T04:00:00Z", "Asia/Shanghai", "2025年1月29日", "星期三", "农历正月初一"},
        // Leap months: the second month of 2023 and the fourth of 2020.
        {"2023-03-22T04:00:00Z", "Asia/Shanghai", "2023年3月22日", "星期三", "农历闰二月初一"},
        {"2023-03-21T04:00:00Z", "Asia/Shanghai", "2023年3月21日", "星期二", "农历二月三十"},
        {"2020-05-23T04:00:00Z", "Asia/Shanghai", "2020年5月23日", "星期六", "农历闰四月初一"},
        {"2023-12-13T04:00:00Z", "Asia/Shanghai", "2023年12月13日", "星期三", "农历冬月初一"},
        {"2024-03-05T04:00:00Z", "Asia/Shanghai", "2024年3月5日", "星期二", "农历正月廿五"},
    };
    for (const Case& c : cases) {
        const TodayDateDisplay display(dateFromIso(c.instant), QTimeZone(c.zone));
        // The constructor takes the lunar date before the weekday, the reverse of the table's
        // columns. All three are strings, so a swap would still compile.
        EXPECT_EQ(display, TodayDateDisplay(c.gregorian, c.lunar, c.weekday)) << c.instant << " " << c.zone
            << ": " << display.combined();
    }
}

} // namespace
} // namespace corvane
