#pragma once
// The activity bookkeeping every commit with an activity time runs: which
// projects a change touched (their display activity is stamped) and whether a
// task changed in a way that counts as using its catalog entries.
// Pure functions of state values; any thread.

#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace corvane {

namespace ProjectDisplayActivity {
// Project ids whose activity the change from current to next bumps.
std::set<std::string> changes(const AssignmentState& current, const AssignmentState& next);
// Raises projectDisplayActivity of each id that names a catalog project to at
// (never lowers it); nothing when at is not positive.
void touch(const std::set<std::string>& ids, AssignmentState& state, std::int64_t at);
} // namespace ProjectDisplayActivity

namespace CatalogDisplayUsage {
// True for a new record, changed batches, or a change of the assigned project,
// material, requester, title, brief, size, deadline date or time, priority or status.
bool changed(const TaskRecord& record, const TaskRecord* previous);
} // namespace CatalogDisplayUsage

} // namespace corvane
