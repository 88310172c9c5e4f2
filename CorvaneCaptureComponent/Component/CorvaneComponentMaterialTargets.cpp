// The two checks every deliverable choice started from a window goes through:
// the assignment target of a capture, built with the host's task grouping,
// and its re-check against that grouping and the store right before it is
// applied; plus the store steps a quick create-and-apply session runs.

#include "CorvaneCaptureComponent/Component/ComponentAssignmentText.h"
#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include <mutex>

namespace corvane {

MaterialAssignmentTarget CorvaneComponent::materialTarget(const std::string& captureID, MaterialAssignmentScope scope,
                                                          const std::string& operationID)
{
    requireCapture(captureID);
    std::optional<std::string> hostTaskID;
    std::optional<std::set<std::string>> members;
    if (const auto entry = m_host.hostTaskIDs.find(captureID); entry != m_host.hostTaskIDs.end()) {
        hostTaskID = entry->second;
        members = m_host.members(entry->second);
    }
    return m_store->materialAssignmentTarget(captureID, hostTaskID, members, m_host.trashedCaptures, scope,
                                             operationID);
}

void CorvaneComponent::validateMaterialTarget(const MaterialAssignmentTarget& target)
{
    for (const std::string& id : target.captureIDs) {
        if (m_host.trashedCaptures.count(id))
            throw ComponentError(ComponentError::Kind::missingCapture);
    }
    {
        std::lock_guard lock(m_store->lock());
        if (m_store->materialAssignmentWasApplied(target))
            return;
    }
    const auto entry = m_host.hostTaskIDs.find(target.captureID);
    const bool grouped = entry != m_host.hostTaskIDs.end();
    if (target.hostTaskID && (!grouped || entry->second != *target.hostTaskID))
        throw TaskStoreError::invalidRecord(assignment_text::kSourceTaskChanged);
    if (grouped && m_host.members(entry->second) != target.captureIDs)
        throw TaskStoreError::invalidRecord(assignment_text::kSourceMembersChanged);
    std::lock_guard lock(m_store->lock());
    m_store->validateMaterialAssignmentTarget(target);
}

QuickMaterialSession::Operations CorvaneComponent::quickMaterialOperations(const MaterialAssignmentTarget& target)
{
    const std::weak_ptr<int> alive = weakSelf();
    QuickMaterialSession::Operations operations;
    // The session may outlive the component inside a window: a step after it
    // is gone refuses instead of touching a store that no longer exists.
    operations.create = [this, alive, target](const QuickMaterialSession::Values& values) {
        if (alive.expired())
            throw ComponentError(ComponentError::Kind::closed);
        std::lock_guard lock(m_store->lock());
        return m_store->createMaterial(values, target);
    };
    operations.apply = [this, alive](const MaterialAssignmentTarget& applied, const std::string& materialID) {
        if (alive.expired())
            throw ComponentError(ComponentError::Kind::closed);
        std::lock_guard lock(m_store->lock());
        m_store->applyMaterial(materialID, applied);
    };
    operations.published = [this, alive] {
        if (!alive.expired())
            changed(true);
    };
    return operations;
}

bool CorvaneComponent::catalogOwnedByHost() const
{
    std::lock_guard lock(m_store->lock());
    // An acknowledgement whose write is not yet durable counts as absent, as in the snapshot.
    return m_store->state().hostCatalogAck.has_value() && !m_store->durabilityPending();
}

} // namespace corvane
