#pragma once
// What the host last told us of its own tasks and activity, kept in memory
// only and never saved: the captures it trashed, its task of each capture, and
// its project activity and catalog usage with the mutation session and
// revision they came with.
//
// The component owns one and hands it to its store at construction; a store
// built without one keeps its own. The store reads and replaces it only while
// its lock is held: inside its operations, and through a transaction's
// accessors. Nobody else touches it, so it carries no lock of its own.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace corvane {

struct HostMirror {
    std::set<std::string> excludedHostCaptureIDs;
    std::map<std::string, std::string> hostTaskMembership;
    std::map<std::string, std::int64_t> hostProjectActivity;
    std::map<std::string, std::map<std::string, std::int64_t>> hostCatalogUsage;
    std::optional<std::string> activityHostSession;
    std::int64_t activityHostRevision = -1;
    std::set<std::string> retiredActivitySessions;
};

} // namespace corvane
