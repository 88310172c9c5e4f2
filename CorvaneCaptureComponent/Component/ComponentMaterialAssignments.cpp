// Deliverable assignments started from a window: targets, their re-check
// right before they are applied, quick sessions and the material manager.

#include "CorvaneCaptureComponent/Component/ComponentMaterialAssignments.h"

#include "CorvaneCaptureComponent/Component/ComponentContext.h"
#include "CorvaneCaptureComponent/Component/ComponentHostText.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"

#include <algorithm>

namespace corvane {

// Builds the target of an assignment, opens the manager for it and supplies the callbacks that
// later validate, create, apply and publish. A target is a snapshot of the capture, its host task
// and its members, so validate compares it with the current grouping and store before use. The
// callbacks can outlast the component and therefore test a lifetime token before touching it.
// Context and grouping are held by reference and must outlive this object.
MaterialAssignmentFlow::MaterialAssignmentFlow(ComponentContext& context, const HostGrouping& grouping)
    : m_context(context), m_grouping(grouping)
{
}

CorvaneComponent::MaterialSessionOperations
MaterialAssignmentFlow::sessionOperations(const MaterialAssignmentTarget& target) const
{
    // Each callback keeps this token beside raw pointers, which do not keep anything alive. The
    // flow object itself must therefore last as long as the token reports the component alive.
    const Lifetime::Token alive = m_context.token();
    TaskStore* store = &m_context.store();
    CorvaneComponent::MaterialSessionOperations operations;
    // The expiry test must come first: once the token has expired, reading m_context through this
    // would use a destroyed object.
    operations.validate = [this, alive](const MaterialAssignmentTarget& checked) {
        if (alive.expired() || !m_context.isOpen())
            throw ComponentError(ComponentError::Kind::closed);
        validate(checked);
    };
    // The store outlives a session only while the component does.
    operations.create = [alive, store, target](const std::map<std::string, std::string>& values) {
        if (alive.expired())
            throw ComponentError(ComponentError::Kind::closed);
        auto transaction = store->transaction();
        return transaction->createMaterial(values, target);
    };
    // Opens its own transaction, so no lock is carried over from an earlier validate call.
    operations.apply = [alive, store](const MaterialAssignmentTarget& applied, const std::string& materialID) {
        if (alive.expired())
            throw ComponentError(ComponentError::Kind::closed);
        auto transaction = store->transaction();
        transaction->applyMaterial(materialID, applied);
    };
    // Unlike the other three, this one returns quietly when the component is gone, since there is
    // no editor left to reload.
    operations.published = [this, alive] {
        if (!alive.expired())
            m_context.changed(ComponentContext::EditorRefresh::reload);
    };
    return operations;
}

// A configured opener takes over completely and receives the raw request; the early return also
// keeps the moved session and callback from being used again. Otherwise the request becomes a
// shared quick session, which stays null for a plain manager window.
void MaterialAssignmentFlow::openManager(const std::optional<std::string>& projectID, MaterialManagerMode mode,
                                         std::optional<CorvaneComponent::QuickMaterialRequest> session,
                                         std::function<void()> onFinish) const
{
    if (const auto& opener = m_context.callbacks().materialManagerOpener) {
        opener(projectID, mode, std::move(session), std::move(onFinish));
        return;
    }
    std::shared_ptr<QuickMaterialSession> quick;
    if (session)
        quick = std::make_shared<QuickMaterialSession>(session->sessionID, session->target, session->operations);
    m_context.manager().show(projectID, mode, std::move(quick), std::move(onFinish));
}

MaterialAssignmentTarget MaterialAssignmentFlow::target(const std::string& captureID, MaterialAssignmentScope scope,
                                                        const std::string& operationID) const
{
    m_context.requireCapture(captureID);
    const std::optional<std::string> hostTaskID = m_grouping.hostTaskOf(captureID);
    // Stays unset for a capture with no host task, so the store can tell "no host grouping" from a
    // set of members.
    std::optional<std::set<std::string>> members;
    if (hostTaskID)
        members = m_grouping.members(*hostTaskID);
    auto transaction = m_context.store().transaction();
    return transaction->materialAssignmentTarget(captureID, hostTaskID, members, m_grouping.deletedCaptures(), scope,
                                                 operationID);
}

// Checks run from cheapest to most specific: deleted members, an assignment already applied, host
// grouping, then the store's own rules. It returns normally when the target may proceed and throws
// otherwise.
void MaterialAssignmentFlow::validate(const MaterialAssignmentTarget& target) const
{
    const bool trashed = std::any_of(target.captureIDs.begin(), target.captureIDs.end(),
                                     [this](const std::string& id) { return m_grouping.isDeleted(id); });
    if (trashed)
        throw ComponentError(ComponentError::Kind::missingCapture);
    {
        // An applied target passes before the grouping is compared, so a repeat is not refused
        // because members changed afterwards. The scope releases this transaction before the
        // grouping is queried.
        auto transaction = m_context.store().transaction();
        if (transaction.assignment().materialAssignmentWasApplied(target))
            return;
    }
    const std::optional<std::string> hostTaskID = m_grouping.hostTaskOf(target.captureID);
    // A target made for h1 is refused if the capture now belongs to h2 or to no host task. A
    // target made without a host task skips this test, but its members are still compared below if
    // the capture has since joined one.
    if (target.hostTaskID && hostTaskID != target.hostTaskID)
        throw TaskStoreError::invalidRecord(host_text::kSourceTaskChanged);
    if (hostTaskID && m_grouping.members(*hostTaskID) != target.captureIDs)
        throw TaskStoreError::invalidRecord(host_text::kSourceMembersChanged);
    auto transaction = m_context.store().transaction();
    transaction->validateMaterialAssignmentTarget(target);
}

} // namespace corvane
