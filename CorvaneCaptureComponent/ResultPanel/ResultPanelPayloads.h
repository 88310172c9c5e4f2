#pragma once
// How refusals and numbers read on the result panel's page.

#include <QJsonObject>
#include <QJsonValue>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace corvane {

// The user-facing description of an error: the store's own description for
// its errors, else what().
std::string resultErrorDescription(const std::exception& error);
// The same for a caught error of any type ("操作失败" when it is none of ours).
std::string resultErrorDescription(std::exception_ptr error);

// A JSON number that is a whole signed 64-bit value; none otherwise.
std::optional<std::int64_t> pageInteger(const QJsonValue& value);

} // namespace corvane
