#pragma once
// Local work-link refreshes that the host's snapshot does not show yet. While
// the snapshot still shows an older link of a task's chain (under the same
// work-file version), the island keeps using its newest local link.
//
// A plain value without locking; its owner uses it on the main thread.

#include "island-core/IslandTask.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

class WorkLinkRefreshState {
public:
    WorkLinkRefreshState() = default;

    // The link to use for a task, given its snapshot link and work-file version.
    std::optional<WorkLink> reference(const std::string& taskID, const std::optional<WorkLink>& snapshot,
                                      const std::string& associationVersion);
    void record(const std::string& taskID, const WorkLink& previous, const WorkLink& updated,
                const std::string& operationID, const std::string& associationVersion);
    void forget(const std::string& taskID);
    // Applies reference() to every tracked task (absent link / empty version
    // when a map lacks the task) and throws the results away.
    void reconcile(const std::map<std::string, WorkLink>& links,
                   const std::map<std::string, std::string>& associationVersions);
    // A failed operation drops every chain that holds it.
    void complete(const std::string& operationID, bool succeeded);

    bool isTracked(const std::string& taskID) const { return m_chains.count(taskID) != 0; }
    std::size_t chainLength(const std::string& taskID) const;

private:
    struct Version {
        WorkLink link;
        std::optional<std::string> operationID;
    };

    std::map<std::string, std::string> m_associationVersions;
    std::map<std::string, std::vector<Version>> m_chains;
};

} // namespace corvane
