#include "CorvaneCaptureComponent/ResultPanel/ResultPanelPayloads.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include <cmath>
#include <limits>

namespace corvane {

std::string resultErrorDescription(const std::exception& error)
{
    if (const auto* store = dynamic_cast<const TaskStoreError*>(&error))
        return store->description();
    return error.what();
}

std::string resultErrorDescription(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return resultErrorDescription(e);
    } catch (...) {
        return "操作失败";
    }
}

std::optional<std::int64_t> pageInteger(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // 2^63 itself is out of range; every double below it in magnitude fits.
    if (!std::isfinite(number) || std::trunc(number) != number || number >= 9223372036854775808.0
        || number < -9223372036854775808.0)
        return std::nullopt;
    const qint64 exact = value.toInteger(std::numeric_limits<qint64>::min());
    return exact != std::numeric_limits<qint64>::min() ? exact : static_cast<std::int64_t>(number);
}

} // namespace corvane
