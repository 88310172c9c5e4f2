// The closures the task editor and the material manager fire, and the two
// checks every deliverable assignment started from a window goes through.
//
// Each closure holds a token of the component's lifetime: a controller may
// fire one after the component is gone, and then a host request fails at once
// with its fixed text while everything else does nothing. No closure holds the
// store's lock across a flush, a host callback or a window.

#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"

#include "CorvaneCaptureComponent/Component/ComponentHostText.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "platform/Uuid.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"

#include <algorithm>
#include <mutex>

namespace corvane {

namespace {

// The answer of a host request that cannot be made.
void refuse(const HostAnswer& answer, const char* text)
{
    // An empty answer is skipped, so a caller that wants no reply can pass one. Otherwise the
    // result slot is nullopt and the text carries the reason.
    if (answer)
        answer(std::nullopt, std::string(text));
}

} // namespace

// Builds the closures by value, each capturing `this` together with the lifetime token. The token
// must be tested before any member is read, because `this` may already dangle when a controller
// fires late. That is why each condition puts `alive.expired()` first and relies on short-circuit
// evaluation.
CorvaneComponent::EditorCallbacks CorvaneComponent::editorCallbacks()
{
    const Lifetime::Token alive = m_lifetime.token();
    EditorCallbacks callbacks;
    // The editor reported the change itself, so only the panel and the host hear of it.
    callbacks.onChange = [this, alive] {
        if (alive.expired())
            return;
        // Going through `changed` with a reload, as the manager's `onChange` does, would also
        // involve the editor that has just reported the change.
        m_notification->refresh();
        if (onChange)
            onChange(tasks());
    };
    callbacks.onTrash = [this, alive](const std::string& captureID) {
        if (!alive.expired() && onTrashRequest)
            onTrashRequest(captureID);
    };
    callbacks.onHostNoteEdit = [this, alive](const std::string& captureID, const std::string& note,
                                             const std::string& baseline, HostAnswer answer) {
        // The host handler is looked up when the closure fires, not when it is built, so one
        // installed later still works. `answer` is moved only after this test, which leaves it
        // intact for `refuse`.
        if (alive.expired() || !onHostNoteEdit)
            return refuse(answer, host_text::kNoteUnavailable);
        onHostNoteEdit(captureID, note, baseline, std::move(answer));
    };
    callbacks.onHostStatusEdit = [this, alive](const QJsonObject& payload, HostAnswer answer) {
        if (alive.expired() || !onHostStatusEdit)
            return refuse(answer, host_text::kStatusUnavailable);
        onHostStatusEdit(payload, std::move(answer));
    };
    callbacks.onHostFieldsEdit = [this, alive](const QJsonObject& payload, HostAnswer answer) {
        if (alive.expired() || !onHostFieldsEdit)
            return refuse(answer, host_text::kFieldsUnavailable);
        onHostFieldsEdit(payload, std::move(answer));
    };
    callbacks.onVisibility = [this, alive](bool visible) {
        if (alive.expired() || !onEditorVisibility)
            return;
        // The session's task is read at the moment of the event, so it is empty when the editor
        // has no session.
        onEditorVisibility(visible, m_editor->sessionTaskID());
    };
    callbacks.onError = [this, alive](const std::string& message) {
        if (alive.expired())
            return;
        report(ComponentMessageError(1, message));
    };
    callbacks.onSetup = [this, alive] {
        if (!alive.expired())
            editorSetup();
    };
    // A retry is the recognition start with its refusal reported, not thrown.
    callbacks.onRetry = [this, alive](const std::string& captureID) {
        if (alive.expired())
            return;
        // `recognize` may throw, and the exception must not travel back into the editor that fired
        // the retry. `reportCurrent` needs the exception still in flight, so it has to be called
        // inside the catch block.
        try {
            recognize(captureID);
        } catch (...) {
            reportCurrent();
        }
    };
    // One closure serves both windows' split confirmation.
    callbacks.onConfirmOCRSplit = [this, alive](const std::string& id, const std::string& token,
                                                const std::vector<std::int64_t>& selected) {
        // Unlike the notifying closures, this one throws when the component is gone, so the caller
        // cannot take a dropped confirmation for a successful one. Errors from `confirmOCRSplit`
        // pass through to the caller as well.
        if (alive.expired())
            throw ComponentError(ComponentError::Kind::closed);
        confirmOCRSplit(id, token, selected);
    };
    return callbacks;
}

CorvaneComponent::ManagerCallbacks CorvaneComponent::managerCallbacks()
{
    const Lifetime::Token alive = m_lifetime.token();
    ManagerCallbacks callbacks;
    callbacks.onProjectDelete = [this, alive](const std::string& operationID, const std::string& projectID,
                                              std::optional<std::int64_t> expectedRevision, HostAnswer answer) {
        if (alive.expired() || !onHostProjectDelete)
            return refuse(answer, host_text::kProjectDeleteUnavailable);
        onHostProjectDelete(operationID, projectID, expectedRevision, std::move(answer));
    };
    callbacks.onChange = [this, alive] {
        // A change made in the manager is unknown to the editor, so it takes the full `changed`
        // path with a reload.
        if (!alive.expired())
            changed(EditorRefresh::reload);
    };
    callbacks.onOpenOrigin = [this, alive](const std::string& captureID) {
        if (!alive.expired())
            showEditor(captureID);
    };
    return callbacks;
}

// Creating a deliverable from the editor and applying it to the edited task.
// The page's edits are saved first; a session the user has left meanwhile
// (another task, a hidden or closed window) opens nothing.
void CorvaneComponent::editorSetup()
{
    const std::optional<std::string> taskID = m_editor->sessionTaskID();
    if (!taskID)
        return;
    const Lifetime::Token alive = m_lifetime.token();
    // The flush finishes through a callback, so everything learned before it may be stale. A
    // failed save stops here, and so does a session that now shows another task: if it started on
    // A and the editor is now on B, the IDs differ and no dialog opens.
    m_editor->flush([this, alive, taskID](bool saved) {
        if (!saved || alive.expired() || m_editor->sessionTaskID() != taskID || !m_editor->hasWindow()
            || !m_editor->isWindowVisible())
            return;
        std::optional<MaterialAssignmentTarget> target;
        try {
            // The target is fixed once, with a fresh operation ID, and the same value then goes to
            // the operations and to the dialog. An exception is reported here because this
            // callback runs after `editorSetup` may have returned.
            target = materialTarget(*taskID, MaterialAssignmentScope::Task, newUuid());
        } catch (...) {
            reportCurrent();
            return;
        }
        MaterialSessionOperations operations = materialSessionOperations(*target);
        // The editor's session must still be the one the dialog was opened from.
        operations.validate = [this, alive](const MaterialAssignmentTarget& checked) {
            if (alive.expired() || m_closed || m_closing || !m_editor->hasWindow() || !m_editor->isWindowVisible()
                || m_editor->sessionTaskID() != checked.captureID)
                throw TaskStoreError::invalidRecord(host_text::kSourceEditorChanged);
            validateMaterialTarget(checked);
        };
        // The task's present assignment, if it has one, supplies the project the manager opens
        // with. Without a record or an assignment, `projectID` stays nullopt.
        const std::optional<TaskRecord> record = m_store->task(*taskID);
        std::optional<std::string> projectID;
        if (record && record->assignment)
            projectID = record->assignment->projectID;
        try {
            openMaterialManager(projectID, MaterialManagerMode::materialOnly,
                                QuickMaterialRequest{newUuid(), *target, std::move(operations)}, nullptr);
        } catch (...) {
            reportCurrent();
        }
    });
}

CorvaneComponent::MaterialSessionOperations
CorvaneComponent::materialSessionOperations(const MaterialAssignmentTarget& target)
{
    // `create` and `apply` capture the raw store pointer, which is valid only while the token is,
    // so both test the token before they open a transaction. `create` also keeps its own copy of
    // `target`, since the reference passed in may not outlive the dialog.
    const Lifetime::Token alive = m_lifetime.token();
    TaskStore* store = m_store.get();
    MaterialSessionOperations operations;
    operations.validate = [this, alive](const MaterialAssignmentTarget& checked) {
        if (alive.expired() || m_closed || m_closing)
            throw ComponentError(ComponentError::Kind::closed);
        validateMaterialTarget(checked);
    };
    // The store outlives a session only while the component does.
    operations.create = [alive, store, target](const std::map<std::string, std::string>& values) {
        if (alive.expired())
            throw ComponentError(ComponentError::Kind::closed);
        auto transaction = store->transaction();
        return transaction->createMaterial(values, target);
    };
    operations.apply = [alive, store](const MaterialAssignmentTarget& applied, const std::string& materialID) {
        if (alive.expired())
            throw ComponentError(ComponentError::Kind::closed);
        auto transaction = store->transaction();
        transaction->applyMaterial(materialID, applied);
    };
    // Neither `create` nor `apply` refreshes anything; the windows reload when the session calls
    // this.
    operations.published = [this, alive] {
        if (!alive.expired())
            changed(EditorRefresh::reload);
    };
    return operations;
}

void CorvaneComponent::openMaterialManager(const std::optional<std::string>& projectID, MaterialManagerMode mode,
                                           std::optional<QuickMaterialRequest> session,
                                           std::function<void()> onFinish)
{
    // An installed opener takes over completely: the request is moved to it unchanged, and neither
    // a `QuickMaterialSession` nor the component's own manager is involved.
    if (materialManagerOpener) {
        materialManagerOpener(projectID, mode, std::move(session), std::move(onFinish));
        return;
    }
    std::shared_ptr<QuickMaterialSession> quick;
    if (session)
        quick = std::make_shared<QuickMaterialSession>(session->sessionID, session->target, session->operations);
    m_manager->show(projectID, mode, std::move(quick), std::move(onFinish));
}

// Inverts the capture-to-host map by a full scan. With a and b mapped to T1 and c to T2, asking
// for T1 gives {a, b}; an unknown host task gives an empty set.
std::set<std::string> CorvaneComponent::hostMembers(const std::string& hostTaskID) const
{
    std::set<std::string> members;
    for (const auto& [captureID, hostID] : hostTaskIDs) {
        if (hostID == hostTaskID)
            members.insert(captureID);
    }
    return members;
}

// Takes a snapshot of the capture's host task and of every capture sharing it, so that
// `validateMaterialTarget` can later detect a change. A capture without a host entry passes
// nullopt for both. The host maps are read before the transaction opens, which keeps the store's
// lock short.
MaterialAssignmentTarget CorvaneComponent::materialTarget(const std::string& captureID, MaterialAssignmentScope scope,
                                                          const std::string& operationID)
{
    requireCapture(captureID);
    std::optional<std::string> hostTaskID;
    std::optional<std::set<std::string>> members;
    if (const auto entry = hostTaskIDs.find(captureID); entry != hostTaskIDs.end()) {
        hostTaskID = entry->second;
        members = hostMembers(entry->second);
    }
    auto transaction = m_store->transaction();
    return transaction->materialAssignmentTarget(captureID, hostTaskID, members, trashedCaptures, scope, operationID);
}

// The order of the checks matters. Trashed captures are refused first, even for an assignment
// already applied. An applied target is then accepted before the host comparisons, so repeating it
// succeeds even if the membership has changed since.
void CorvaneComponent::validateMaterialTarget(const MaterialAssignmentTarget& target)
{
    const bool trashed = std::any_of(target.captureIDs.begin(), target.captureIDs.end(),
                                     [this](const std::string& id) { return trashedCaptures.count(id) > 0; });
    if (trashed)
        throw ComponentError(ComponentError::Kind::missingCapture);
    {
        auto transaction = m_store->transaction();
        if (transaction.assignment().materialAssignmentWasApplied(target))
            return;
    }
    // A target made for a host task fails if its capture has since lost that entry or moved to
    // another task.
    const auto entry = hostTaskIDs.find(target.captureID);
    if (target.hostTaskID && (entry == hostTaskIDs.end() || entry->second != *target.hostTaskID))
        throw TaskStoreError::invalidRecord(host_text::kSourceTaskChanged);
    // The whole group must match, not just the source capture. If the target holds {a, b} and the
    // host has since mapped c to the same task, the sets differ and the assignment is refused.
    if (entry != hostTaskIDs.end() && hostMembers(entry->second) != target.captureIDs)
        throw TaskStoreError::invalidRecord(host_text::kSourceMembersChanged);
    auto transaction = m_store->transaction();
    transaction->validateMaterialAssignmentTarget(target);
}

} // namespace corvane
