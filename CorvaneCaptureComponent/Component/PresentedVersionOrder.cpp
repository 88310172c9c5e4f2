#include "CorvaneCaptureComponent/Component/PresentedVersionOrder.h"

#include <algorithm>
#include <cstdint>

namespace corvane::presented_order {

void versionsByFirstCapture(std::vector<QJsonObject>& versions)
{
    // toInteger gives the default for anything but a whole number that fits
    // 64 bits (a cast of an out-of-range double would be undefined).
    auto key = [](const QJsonObject& o) -> std::int64_t {
        return o.value(QStringLiteral("firstCaptureAt")).toInteger(0);
    };
    std::stable_sort(versions.begin(), versions.end(),
                     [&](const QJsonObject& a, const QJsonObject& b) { return key(a) < key(b); });
}

} // namespace corvane::presented_order
