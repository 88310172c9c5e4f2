/*
 * Keeps two independent in-memory collections, the capture-to-host-task map and the set of deleted
 * captures, which a new context replaces together and single edits adjust in between.
 */
#include "CorvaneCaptureComponent/Component/HostGrouping.h"

namespace corvane {

void HostGrouping::replace(std::map<std::string, std::string> hostTaskIDs, std::set<std::string> deletedCaptures)
{
    m_hostTaskIDs = std::move(hostTaskIDs);
    m_deleted = std::move(deletedCaptures);
}

void HostGrouping::assign(const std::string& captureID, const std::string& hostTaskID)
{
    // Overwrites an earlier assignment, so a capture belongs to at most one host task.
    m_hostTaskIDs[captureID] = hostTaskID;
}

void HostGrouping::unassign(const std::string& captureID)
{
    m_hostTaskIDs.erase(captureID);
}

void HostGrouping::markDeleted(const std::string& captureID)
{
    // The assignment stays, so members() still lists a capture marked here.
    m_deleted.insert(captureID);
}

std::optional<std::string> HostGrouping::hostTaskOf(const std::string& captureID) const
{
    const auto entry = m_hostTaskIDs.find(captureID);
    if (entry == m_hostTaskIDs.end())
        return std::nullopt;
    return entry->second;
}

std::set<std::string> HostGrouping::members(const std::string& hostTaskID) const
{
    std::set<std::string> members;
    for (const auto& [captureID, hostID] : m_hostTaskIDs) {
        if (hostID == hostTaskID)
            members.insert(captureID);
    }
    return members;
}

} // namespace corvane
