#pragma once
// Internal: a QTimeZone as an ICU time zone. Zones ICU does not know by id
// (Qt's fixed "UTC+08:00" form) become a fixed offset taken at the given instant.

#include <QTimeZone>

#include <unicode/timezone.h>

#include <memory>

namespace corvane {

std::unique_ptr<icu::TimeZone> icuTimeZone(const QTimeZone& zone, double unixMilliseconds);
double unixMillisecondsFromIslandDate(double date);

} // namespace corvane
