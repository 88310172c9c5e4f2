/*
 * Turns an instant and a time zone into Chinese date text, and supplies the date and zone
 * conversions that the deadline text uses too. The constructor fills the Gregorian, weekday and
 * lunar strings once, and combined() only joins them. Both calendars get the same instant and
 * zone, so the three parts describe one local day.
 */
#include "island-core/TodayDateDisplay.h"

#include "island-core/IcuTimeZone.h"
#include "platform/Time.h"

#include <QDateTime>

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/simpletz.h>

#include <array>

namespace corvane {

namespace {

// Follows ICU's day numbers, where Sunday is 1.
constexpr std::array<const char*, 7> kWeekdays = {"星期日", "星期一", "星期二", "星期三",
                                                  "星期四", "星期五", "星期六"};
// Holds only what stands before "月", which the constructor appends: 11 gives "冬月".
constexpr std::array<const char*, 12> kLunarMonths = {"正", "二", "三", "四", "五", "六",
                                                      "七", "八", "九", "十", "冬", "腊"};
constexpr std::array<const char*, 30> kLunarDays = {
    "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};

// Out-of-range values do not occur with ICU's calendars; show the number then.
template <std::size_t N>
std::string tableEntry(const std::array<const char*, N>& table, int oneBased)
{
    if (oneBased >= 1 && oneBased <= static_cast<int>(N))
        return table[static_cast<std::size_t>(oneBased - 1)];
    return std::to_string(oneBased);
}

} // namespace

double unixMillisecondsFromIslandDate(double date)
{
    // Moves from the 2001 epoch to the Unix one while still in seconds, then scales to the
    // milliseconds ICU expects.
    return (date + kReferenceDateOffsetSeconds) * 1000.0;
}

std::unique_ptr<icu::TimeZone> icuTimeZone(const QTimeZone& zone, double unixMilliseconds)
{
    const QByteArray id = zone.isValid() ? zone.id() : QByteArray("UTC");
    const icu::UnicodeString icuId = icu::UnicodeString::fromUTF8(id.toStdString());
    std::unique_ptr<icu::TimeZone> known(icu::TimeZone::createTimeZone(icuId));
    // ICU answers an unrecognised id with its unknown zone, not null. Without this comparison such
    // a zone would pass as known and behave like GMT.
    if (known && *known != icu::TimeZone::getUnknown())
        return known;
    const auto instant = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(unixMilliseconds), Qt::UTC);
    const int offsetSeconds = zone.isValid() ? zone.offsetFromUtc(instant) : 0;
    // ICU wants milliseconds: UTC+08:00 gives 28800 seconds, so 28800000. The result has no
    // daylight saving rule, so it should be used only for the instant it was made for.
    return std::make_unique<icu::SimpleTimeZone>(offsetSeconds * 1000, icuId);
}

TodayDateDisplay::TodayDateDisplay(IslandDate date, const QTimeZone& timeZone)
{
    const double ms = unixMillisecondsFromIslandDate(date);
    UErrorCode status = U_ZERO_ERROR;
    icu::GregorianCalendar gregorianCalendar(icuTimeZone(timeZone, ms).release(), status);
    gregorianCalendar.setTime(ms, status);
    const int year = gregorianCalendar.get(UCAL_YEAR, status);
    // ICU counts months from 0, so January needs the added one.
    const int month = gregorianCalendar.get(UCAL_MONTH, status) + 1;
    const int day = gregorianCalendar.get(UCAL_DATE, status);
    const int weekdayNumber = gregorianCalendar.get(UCAL_DAY_OF_WEEK, status);
    gregorian = std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + "日";
    weekday = tableEntry(kWeekdays, weekdayNumber);

    UErrorCode chineseStatus = U_ZERO_ERROR;
    // Each calendar adopts and later deletes its zone, so a second one is made here instead of
    // sharing the first.
    std::unique_ptr<icu::Calendar> chinese(icu::Calendar::createInstance(
        icuTimeZone(timeZone, ms).release(), icu::Locale("zh_CN@calendar=chinese"), chineseStatus));
    // The Gregorian date and weekday are already set, so a failure here costs only the lunar
    // detail.
    if (U_FAILURE(chineseStatus) || !chinese) {
        lunar = "农历";
        return;
    }
    chinese->setTime(ms, chineseStatus);
    const int lunarMonth = chinese->get(UCAL_MONTH, chineseStatus) + 1;
    // A leap month repeats the number of the month before it, so only this flag tells them apart:
    // month 6, leap, day 1 gives "农历闰六月初一".
    const bool leap = chinese->get(UCAL_IS_LEAP_MONTH, chineseStatus) != 0;
    const int lunarDay = chinese->get(UCAL_DATE, chineseStatus);
    lunar = std::string("农历") + (leap ? "闰" : "") + tableEntry(kLunarMonths, lunarMonth) + "月"
        + tableEntry(kLunarDays, lunarDay);
}

std::string TodayDateDisplay::combined() const
{
    return gregorian + " · " + weekday + " · " + lunar;
}

} // namespace corvane
