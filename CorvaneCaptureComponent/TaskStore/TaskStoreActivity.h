#pragma once
// The activity bookkeeping every commit with an activity time runs: which
// projects a change touched (their display activity is stamped) and whether a
// task changed in a way that counts as using its catalog entries; and the two
// maps built from them for the recent-use order of the pickers.
// Pure functions of state values; any thread. None fails: unreadable times and
// ids of no project are skipped.

#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"

#include <cstdint>
#include <map>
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
// Project id -> the latest activity: stored stamps, the host's map (host ids
// mapped to local ones), deliverable creation, captures and attachments of
// assigned tasks, and attachment versions.
std::map<std::string, std::int64_t> presentation(const AssignmentState& state,
                                                 const std::map<std::string, std::int64_t>& host);
} // namespace ProjectDisplayActivity

namespace CatalogDisplayUsage {
// True for a new record, changed batches, or a change of the assigned project,
// material, requester, title, brief, size, deadline date or time, priority or status.
bool changed(const TaskRecord& record, const TaskRecord* previous);

struct Usage {
    std::map<std::string, std::int64_t> projects;
    std::map<std::string, std::int64_t> materials;
    std::map<std::string, std::int64_t> requesters;
};
// Per project, material and requester: the latest capture or usage time of
// the tasks assigned to it.
Usage presentation(const decltype(AssignmentState::records)& records,
                   const std::map<std::string, std::int64_t>& committedAt);
} // namespace CatalogDisplayUsage

} // namespace corvane
