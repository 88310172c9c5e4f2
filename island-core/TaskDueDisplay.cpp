/*
 * Formats a task's deadline as short text and checks day-only deadlines. text() tries the day-only
 * form first, then the exact instant, then the caller's substitute. validDay() checks the shape
 * before any digits are converted, and leaves month lengths and leap years to ICU's calendar.
 */
#include "island-core/TaskDueDisplay.h"

#include "island-core/IcuTimeZone.h"

#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

namespace corvane {

namespace {

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Expects ASCII digits only; the callers pass at most four, so the value cannot overflow.
int digitsValue(std::string_view text)
{
    int value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return value;
}

// Rebuilds the day in ICU's Gregorian calendar (with its Julian cut-over, as the
// platform calendar has) and checks that nothing rolled over.
bool calendarHasDay(int year, int month, int day)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), status);
    if (U_FAILURE(status))
        return false;
    // A new calendar holds the current time; clearing it leaves only the day set below.
    calendar.clear();
    calendar.set(year, month - 1, day);
    const int era = calendar.get(UCAL_ERA, status);
    const int gotYear = calendar.get(UCAL_YEAR, status);
    const int gotMonth = calendar.get(UCAL_MONTH, status) + 1;
    const int gotDay = calendar.get(UCAL_DATE, status);
    // The calendar is lenient and rolls over instead of failing: 2023-04-31 comes back as May 1,
    // so month and day no longer match.
    return U_SUCCESS(status) && era == icu::GregorianCalendar::AD && gotYear == year
        && gotMonth == month && gotDay == day;
}

} // namespace

bool TaskDueDisplay::validDay(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (!isAsciiDigit(text[i]))
            return false;
    }
    const int year = digitsValue(text.substr(0, 4));
    const int month = digitsValue(text.substr(5, 2));
    const int day = digitsValue(text.substr(8, 2));
    if (year <= 0)
        return false;
    return calendarHasDay(year, month, day);
}

std::string TaskDueDisplay::text(const IslandTask& task, const QTimeZone& timeZone, const std::string& empty)
{
    // Wins over dueAt and involves no time zone; an invalid day falls through to dueAt. For
    // "2024-03-05", substr(5) leaves "03-05".
    if (task.dueDateOnly && validDay(*task.dueDateOnly))
        return task.dueDateOnly->substr(5) + " 全天";
    if (!task.dueAt)
        return empty;
    const double ms = unixMillisecondsFromIslandDate(*task.dueAt);
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString("MM-dd HH:mm"), icu::Locale("en_US_POSIX"), status);
    if (U_FAILURE(status))
        return empty;
    // The formatter takes ownership, hence release(). The zone is built for the deadline's own
    // instant, so a fixed offset is the one in force then.
    format.adoptTimeZone(icuTimeZone(timeZone, ms).release());
    icu::UnicodeString out;
    format.format(ms, out);
    std::string utf8;
    out.toUTF8String(utf8);
    return utf8;
}

} // namespace corvane
