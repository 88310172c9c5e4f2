/*
 * Reads a whole 64-bit number from a page's JSON value, refusing fractions and values out of range
 * instead of rounding or clamping them.
 */
#include "CorvaneCaptureComponent/ResultPanel/ResultPanelPayloads.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include <cmath>
#include <limits>

namespace corvane {

std::optional<std::int64_t> pageInteger(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // 2^63 itself is out of range; every double below it in magnitude fits.
    if (!std::isfinite(number) || std::trunc(number) != number || number >= 9223372036854775808.0
        || number < -9223372036854775808.0)
        return std::nullopt;
    // toInteger() keeps values beyond 2^53 exact where the JSON value holds an integer. The
    // minimum doubles as its failure result; a real -2^63 lands there too, and the cast yields the
    // same number.
    const qint64 exact = value.toInteger(std::numeric_limits<qint64>::min());
    return exact != std::numeric_limits<qint64>::min() ? exact : static_cast<std::int64_t>(number);
}

} // namespace corvane
