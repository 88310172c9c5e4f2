#pragma once
// The order of presented version dictionaries, as pages and the host read
// them. A stable sort: versions with equal keys keep the order they were
// gathered in. Any thread; pure.

#include <QJsonObject>

#include <vector>

namespace corvane::presented_order {

// Version dictionaries by "firstCaptureAt" ascending (missing or not an integer: 0).
void versionsByFirstCapture(std::vector<QJsonObject>& versions);

} // namespace corvane::presented_order
