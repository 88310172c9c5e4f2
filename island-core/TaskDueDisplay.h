#pragma once
// The short deadline text of a task row and the check of a day-only deadline.
// Pure; any thread.

#include "island-core/IslandTask.h"

#include <QTimeZone>

#include <string>
#include <string_view>

namespace corvane {

namespace TaskDueDisplay {

// "YYYY-MM-DD" (ASCII digits) naming a real day of the Gregorian calendar in
// UTC, year above 0. Days the calendar would roll over (2023-02-29) are refused.
bool validDay(std::string_view text);

// "MM-DD 全天" for a valid dueDateOnly; else `empty` without dueAt; else dueAt
// as "MM-dd HH:mm" in the given zone.
std::string text(const IslandTask& task, const QTimeZone& timeZone, const std::string& empty);

} // namespace TaskDueDisplay

} // namespace corvane
