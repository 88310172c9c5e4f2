#pragma once
// How numbers read on the result panel's page; refusals read as describeFailure
// gives them.

#include <QJsonObject>
#include <QJsonValue>

#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

// A JSON number that is a whole signed 64-bit value; none otherwise.
std::optional<std::int64_t> pageInteger(const QJsonValue& value);

} // namespace corvane
