#pragma once
// The date line at the top of the today work page: Gregorian date, weekday and
// Chinese (lunar) date, as seen in a time zone. The lunar date comes from ICU's
// Chinese calendar. Any thread.

#include "island-core/IslandTask.h"

#include <QTimeZone>

#include <string>

namespace corvane {

struct TodayDateDisplay {
    std::string gregorian; // 2024年3月5日
    std::string lunar;     // 农历[闰]正月初一
    std::string weekday;   // 星期六

    TodayDateDisplay(IslandDate date, const QTimeZone& timeZone);
    TodayDateDisplay(std::string gregorian, std::string lunar, std::string weekday)
        : gregorian(std::move(gregorian)), lunar(std::move(lunar)), weekday(std::move(weekday)) {}

    // gregorian · weekday · lunar
    std::string combined() const;

    bool operator==(const TodayDateDisplay&) const = default;
};

} // namespace corvane
