#pragma once
// The host's task grouping as its last editor context gave it: which host
// task each capture belongs to, and which captures the host deleted. The
// component compares every grouping the host claims in a request with it.
//
// Main thread only, like the component. Never fails.

#include <map>
#include <optional>
#include <set>
#include <string>

namespace corvane {

class HostGrouping {
public:
    // Each host context replaces the whole grouping.
    void replace(std::map<std::string, std::string> hostTaskIDs, std::set<std::string> deletedCaptures);
    void assign(const std::string& captureID, const std::string& hostTaskID);
    void unassign(const std::string& captureID);
    void markDeleted(const std::string& captureID);

    const std::map<std::string, std::string>& hostTaskIDs() const { return m_hostTaskIDs; }
    const std::set<std::string>& deletedCaptures() const { return m_deleted; }
    std::optional<std::string> hostTaskOf(const std::string& captureID) const;
    // The captures the host groups under the host task.
    std::set<std::string> members(const std::string& hostTaskID) const;
    bool isDeleted(const std::string& captureID) const { return m_deleted.count(captureID) > 0; }

private:
    std::map<std::string, std::string> m_hostTaskIDs; // capture id -> host task id
    std::set<std::string> m_deleted;
};

} // namespace corvane
