/*
 * Holds, per task, a chain of links from a starting link to the newest local one, beside the
 * work-file version it was recorded under. record() grows or restarts a chain, reference() answers
 * from it and drops it once the snapshot has caught up with it or left it, and complete() drops it
 * when one of its operations fails. The two maps share their keys: they are filled together in
 * record() and erased together in forget().
 */
#include "island-core/WorkLinkRefreshState.h"

#include <algorithm>

namespace corvane {

std::optional<WorkLink> WorkLinkRefreshState::reference(const std::string& taskID,
                                                        const std::optional<WorkLink>& snapshot,
                                                        const std::string& associationVersion)
{
    const auto chain = m_chains.find(taskID);
    if (chain == m_chains.end())
        return snapshot;
    const auto version = m_associationVersions.find(taskID);
    // With a chain A, B, C, a snapshot of A or B yields C. A snapshot of D, no snapshot or another
    // version drops the chain, and the snapshot counts as it is.
    const bool keep = version != m_associationVersions.end() && version->second == associationVersion
        && snapshot
        && std::any_of(chain->second.begin(), chain->second.end(),
                       [&](const Version& entry) { return entry.link == *snapshot; });
    if (!keep) {
        forget(taskID);
        return snapshot;
    }
    // The snapshot has caught up, so there is nothing left to override.
    if (chain->second.back().link == *snapshot) {
        forget(taskID);
        return snapshot;
    }
    return chain->second.back().link;
}

void WorkLinkRefreshState::record(const std::string& taskID, const WorkLink& previous,
                                  const WorkLink& updated, const std::string& operationID,
                                  const std::string& associationVersion)
{
    const auto version = m_associationVersions.find(taskID);
    if (version == m_associationVersions.end() || version->second != associationVersion)
        forget(taskID);
    m_associationVersions[taskID] = associationVersion;
    // Looked up after the forget() above, so a changed version finds no chain to extend.
    auto chain = m_chains.find(taskID);
    if (chain != m_chains.end() && !chain->second.empty() && chain->second.back().link == previous) {
        chain->second.push_back({updated, operationID});
        return;
    }
    // The starting link carries no operation ID, so complete() can never match it.
    m_chains[taskID] = {{previous, std::nullopt}, {updated, operationID}};
}

void WorkLinkRefreshState::forget(const std::string& taskID)
{
    m_chains.erase(taskID);
    m_associationVersions.erase(taskID);
}

void WorkLinkRefreshState::reconcile(const std::map<std::string, WorkLink>& links,
                                     const std::map<std::string, std::string>& associationVersions)
{
    // reference() may erase from m_chains, which would break a loop running over that map, so the
    // IDs are copied first.
    std::vector<std::string> tracked;
    for (const auto& [taskID, chain] : m_chains)
        tracked.push_back(taskID);
    for (const std::string& taskID : tracked) {
        const auto link = links.find(taskID);
        const auto version = associationVersions.find(taskID);
        reference(taskID, link == links.end() ? std::nullopt : std::optional<WorkLink>(link->second),
                  version == associationVersions.end() ? std::string() : version->second);
    }
}

void WorkLinkRefreshState::complete(const std::string& operationID, bool succeeded)
{
    // Success keeps the chain, since the snapshot may still show an older link.
    if (succeeded)
        return;
    std::vector<std::string> failed;
    for (const auto& [taskID, chain] : m_chains) {
        if (std::any_of(chain.begin(), chain.end(),
                        [&](const Version& entry) { return entry.operationID == operationID; }))
            failed.push_back(taskID);
    }
    for (const std::string& taskID : failed)
        forget(taskID);
}

std::size_t WorkLinkRefreshState::chainLength(const std::string& taskID) const
{
    const auto chain = m_chains.find(taskID);
    return chain == m_chains.end() ? 0 : chain->second.size();
}

} // namespace corvane
