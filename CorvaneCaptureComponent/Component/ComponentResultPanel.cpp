// What the result panel asks of the component after a capture: assign an
// existing deliverable, set up a new one in the material manager, and preview
// and commit a merge into an existing task, locally or with the host's consent.
//
// Every closure holds the component weakly. Choosing and the local merge hold
// the store's lock across the receipt check, the revision check, the target
// and the change, so no other store user slips in between. No lock is held
// while the host is asked; its answer is acted on once, re-checking all it
// relies on, and a second answer or one after the component went is dropped.

#include "CorvaneCaptureComponent/Component/ComponentResultPanel.h"

#include "CorvaneCaptureComponent/Component/CatalogPresenter.h"
#include "CorvaneCaptureComponent/Component/ComponentAssignmentText.h"
#include "CorvaneCaptureComponent/Component/ComponentContext.h"
#include "CorvaneCaptureComponent/Component/ComponentMaterialAssignments.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "platform/Uuid.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCatalog.h"

#include <QJsonArray>

#include <mutex>

namespace corvane {

namespace {

// Shows the result panel after a capture and carries out what it asks for. A set-up runs from
// beginSetup through the host's activity answer to continueSetup, which opens the material
// manager; one token ties these steps to the set-up the panel is waiting for. A merge runs from
// mergePreview, which builds the choice, to mergeCommit, which asks the host first or goes
// straight to localMerge. The panel hands back the store revision it was working from, so a choice
// made on older state can be refused. The anchor of an expired panel is kept here until the
// recognition flow collects it.
QJsonArray sortedList(const std::set<std::string>& ids)
{
    QJsonArray list;
    for (const std::string& id : ids) // a std::set iterates in ascending byte order
        list.append(QString::fromStdString(id));
    return list;
}

// Acts on the first call only: a host that answers twice changes nothing twice.
HostAnswer once(HostAnswer answer)
{
    // The flag lives on the heap because a std::function can be copied: all copies of the wrapper
    // then share one flag. It is set before the answer runs, so a call made from inside that
    // answer is dropped too.
    auto answered = std::make_shared<bool>(false);
    return [answered, answer = std::move(answer)](std::optional<QJsonObject> success,
                                                  std::optional<std::string> failure) {
        if (*answered)
            return;
        *answered = true;
        answer(std::move(success), std::move(failure));
    };
}

using EditorRefresh = ComponentContext::EditorRefresh;

} // namespace

// The context, grouping and assignment flow are held by reference and must outlive this object;
// the edit and undo actions are moved in and owned.
ResultPanelCoordinator::ResultPanelCoordinator(ComponentContext& context, const HostGrouping& grouping,
                                               MaterialAssignmentFlow& assignments, Actions actions)
    : m_context(context), m_grouping(grouping), m_assignments(assignments), m_actions(std::move(actions))
{
}

// ---- the panel after a capture ----

void ResultPanelCoordinator::showNotification(const std::string& captureID, const QRectF& anchor)
{
    m_context.requireCapture(captureID);
    // At most one expired panel is remembered. Showing a panel for any capture drops the anchor
    // kept for an earlier one, even if the record lookup below then fails.
    m_expired.reset();
    const std::optional<TaskRecord> record = m_context.store().task(captureID);
    if (!record)
        throw ComponentError(ComponentError::Kind::missingCapture);
    const Lifetime::Token alive = m_context.token();
    ResultPanelWindow::Callbacks callbacks;
    callbacks.onEdit = [this, alive, captureID] {
        if (alive.expired())
            return;
        // A failed edit is reported to the component here, while a failed undo below is thrown
        // back to the panel that asked for it.
        try {
            m_actions.edit(captureID);
        } catch (...) {
            m_context.reportCurrent();
        }
    };
    callbacks.onUndo = [this, alive, captureID] {
        if (alive.expired())
            throw ComponentMessageError(1, component_text::kComponentGone);
        m_actions.undo(captureID);
    };
    callbacks.onDismiss = [] {};
    callbacks.onExpire = [this, alive, captureID, anchor] {
        if (alive.expired())
            return;
        // The anchor is worth keeping only while recognition is still pending:
        // RecognitionFlow::save later collects it through forgetExpired and may show the panel
        // again at the same place if the answer brought a split to confirm. A task already
        // recognized, failed or removed leaves nothing to come back for.
        const std::optional<TaskRecord> current = m_context.store().task(captureID);
        if (current && current->ocrStatus == ocr_status::kPending)
            m_expired = std::make_pair(captureID, anchor);
    };
    m_context.panel().show(*record, anchor, std::move(callbacks));
}

// Hands the anchor over once: a match clears it, so a second call for the same capture returns
// nothing. With an anchor kept for capture A, a call for B returns nothing and leaves A's in
// place.
std::optional<QRectF> ResultPanelCoordinator::forgetExpired(const std::string& captureID)
{
    if (!m_expired || m_expired->first != captureID)
        return std::nullopt;
    const QRectF anchor = m_expired->second;
    m_expired.reset();
    return anchor;
}

// Decides whether a merge may go ahead without the host's consent. When this is true and the host
// gave no merge callback, mergePreview offers nothing and mergeCommit refuses.
bool ResultPanelCoordinator::catalogOwnedByHost() const
{
    auto transaction = m_context.store().read();
    // An acknowledgement whose write is not yet durable counts as absent, as in the snapshot.
    return transaction.state().hostCatalogAck.has_value() && !transaction->durabilityPending();
}

// Once the component is gone, the events answer according to what the panel expects: assignment
// and set-up notices do nothing, choosing and previewing throw "closed", and a merge commit passes
// that error to its completion, so the caller is not left waiting.
ResultPanelWindow::Events ResultPanelCoordinator::panelEvents()
{
    const Lifetime::Token alive = m_context.token();
    ResultPanelWindow::Events panel;
    panel.onAssignment = [this, alive](const std::string&) {
        if (!alive.expired())
            m_context.changed(EditorRefresh::reload);
    };
    panel.onSetup = [this, alive](const std::optional<std::string>& projectID, const std::string& token) {
        if (!alive.expired())
            beginSetup(projectID, token);
    };
    panel.onChooseMaterial = [this, alive](const std::string& captureID, const std::string& materialID,
                                           std::int64_t revision, const std::string& operationID) {
        if (alive.expired())
            throw ComponentError(ComponentError::Kind::closed);
        chooseMaterial(captureID, materialID, revision, operationID);
    };
    panel.onMergePreview = [this, alive](const std::string& captureID, const std::string& materialID,
                                         std::int64_t revision) {
        if (alive.expired())
            throw ComponentError(ComponentError::Kind::closed);
        return mergePreview(captureID, materialID, revision);
    };
    panel.onMergeCommit = [this, alive](const NotificationMergeChoice& choice, std::int64_t revision,
                                        const std::string& operationID, std::function<bool()> isCurrent,
                                        MergeCompletion completion) {
        if (alive.expired()) {
            completion(ComponentError(ComponentError::Kind::closed));
            return;
        }
        mergeCommit(choice, revision, operationID, std::move(isCurrent), std::move(completion));
    };
    return panel;
}

// ---- set-up of a new deliverable ----

void ResultPanelCoordinator::beginSetup(const std::optional<std::string>& projectID, const std::string& token)
{
    ResultPanelWindow& panel = m_context.panel();
    const std::optional<std::string> captureID = panel.taskID();
    if (!captureID)
        return;
    // The target is fixed before the host is asked, under a fresh operation ID. If it can't be
    // built, the panel gets the message and is resumed, since no later step would end its wait.
    MaterialAssignmentTarget target;
    try {
        target = m_assignments.target(*captureID, MaterialAssignmentScope::Capture, newUuid());
    } catch (const std::exception& error) {
        panel.reportSetupFailure(error.what(), token);
        panel.resumeAfterSetup(token);
        return;
    }
    const Lifetime::Token alive = m_context.token();
    // The panel's token becomes the request's session ID, which continueSetup reads back to find
    // out whether the panel still waits for this set-up.
    CorvaneComponent::QuickMaterialRequest request{token, target, m_assignments.sessionOperations(target)};
    // Applies only while the panel still waits for this very set-up.
    request.operations.validate = [this, alive, token](const MaterialAssignmentTarget& checked) {
        // This replaces the session's own validate step. The manager can stay open while the panel
        // moves on to another capture, so the panel's state is checked first and the usual target
        // check follows.
        if (alive.expired() || !m_context.isOpen() || !m_context.panel().isSetupActive(token, checked.captureID))
            throw TaskStoreError::invalidRecord(assignment_text::kSetupEnded);
        m_assignments.validate(checked);
    };
    HostAnswer next = once([this, alive, projectID, request](std::optional<QJsonObject> activity,
                                                             std::optional<std::string> failure) {
        if (!alive.expired())
            continueSetup(projectID, request, std::move(activity), std::move(failure));
    });
    // Without a host callback the set-up continues at once, within this call, with an empty
    // activity object. With one, it waits for the host's answer.
    const auto& askActivity = m_context.callbacks().host.projectActivity;
    if (!askActivity) {
        next(QJsonObject(), std::nullopt);
        return;
    }
    askActivity(std::move(next));
}

void ResultPanelCoordinator::continueSetup(const std::optional<std::string>& projectID,
                                           const CorvaneComponent::QuickMaterialRequest& request,
                                           std::optional<QJsonObject> activity, std::optional<std::string> failure)
{
    const std::string& token = request.sessionID;
    const MaterialAssignmentTarget& target = request.target;
    ResultPanelWindow& panel = m_context.panel();
    // If the component is closed or the panel has left this set-up, there is nothing to resume and
    // the answer is dropped. If the component is merely closing, the panel still waits, so it is
    // resumed without an error message.
    if (m_context.isClosed() || !panel.isSetupActive(token, target.captureID))
        return;
    if (m_context.isClosing()) {
        panel.resumeAfterSetup(token);
        return;
    }
    auto fail = [&](const std::string& message) {
        panel.reportSetupFailure(message, token);
        panel.resumeAfterSetup(token);
    };
    if (failure) {
        fail(*failure);
        return;
    }
    {
        // The inner block gives the store's lock back before the manager opens. An answer with
        // neither activity nor failure counts as empty activity.
        auto transaction = m_context.store().transaction();
        transaction.catalog().setHostProjectActivity(hostActivityOf(activity.value_or(QJsonObject())));
    }
    try {
        // The target was built before the host was asked, and the grouping or the store may have
        // changed by the time the answer came, so it is checked again before a window opens on it.
        m_assignments.validate(target);
    } catch (const std::exception& error) {
        fail(error.what());
        return;
    }
    const Lifetime::Token alive = m_context.token();
    try {
        // The panel stays suspended while the manager is open; the finish callback resumes it,
        // using the token to name the set-up that ended.
        m_assignments.openManager(projectID, MaterialManagerMode::materialOnly, request, [this, alive, token] {
            if (!alive.expired())
                m_context.panel().resumeAfterSetup(token);
        });
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

// ---- choosing an existing deliverable ----

void ResultPanelCoordinator::chooseMaterial(const std::string& captureID, const std::string& materialID,
                                            std::int64_t revision, const std::string& operationID)
{
    auto transaction = m_context.store().transaction();
    if (!isUuid(operationID))
        throw TaskStoreError::invalidRecord(assignment_text::kInvalidOperationID);
    // A receipt makes a repeated request harmless. The same operation ID with another capture or
    // material, or one whose receipt names a destination group, is refused as reused.
    const auto& receipts = transaction.state().captureMaterialAssignmentReceipts;
    if (receipts) {
        if (const auto found = receipts->find(operationID); found != receipts->end()) {
            const CaptureMaterialAssignmentReceipt receipt = found->second;
            if (receipt.target.captureID != captureID || receipt.materialID != materialID
                || receipt.destinationGroup)
                throw TaskStoreError::invalidRecord(assignment_text::kOperationReused);
            // This return comes before the revision check on purpose. Say a choice made at
            // revision 7 was applied and the store now stands at 8: repeating it with the same
            // operation ID succeeds without a change, while a new ID with revision 7 is refused.
            if (transaction.assignment().materialAssignmentWasApplied(receipt.target))
                return;
        }
    }
    if (transaction.state().snapshotRevision != revision)
        throw TaskStoreError::invalidRecord(assignment_text::kChoiceRevisionMoved);
    const MaterialAssignmentTarget target =
        m_assignments.target(captureID, MaterialAssignmentScope::Capture, operationID);
    m_assignments.validate(target);
    transaction->applyMaterial(materialID, target);
}

// ---- merging into an existing task ----

std::optional<NotificationMergeChoice> ResultPanelCoordinator::mergePreview(const std::string& captureID,
                                                                            const std::string& materialID,
                                                                            std::int64_t revision)
{
    // Returns nothing when there is no merge to offer, but throws when the store has moved past
    // the revision the panel was showing, so the two cases stay distinct.
    m_context.requireCapture(captureID);
    std::optional<CaptureMergeCandidate> candidate;
    {
        auto transaction = m_context.store().read();
        if (transaction.state().snapshotRevision != revision)
            throw TaskStoreError::invalidRecord(assignment_text::kPreviewRevisionMoved);
        candidate = transaction.assignment().captureMergeCandidate(captureID, materialID);
    }
    // The empty check also guards the next step, which dereferences the first member.
    if (!candidate || candidate->destinationMembers.empty())
        return std::nullopt;
    // The member lowest in byte order stands for the whole destination: with members "b2" and "a1"
    // it is "a1". It is copied because the candidate is moved away below while the ID is still
    // needed.
    const std::string destination = *candidate->destinationMembers.begin();

    NotificationMergeChoice choice;
    // The host's title for the task wins, then a summary of the stored title, then a fixed text,
    // so the choice gets a title in each case.
    if (const auto title = m_host.notificationTaskTitles.find(destination);
        title != m_host.notificationTaskTitles.end())
        choice.destinationTitle = title->second;
    else if (const std::optional<TaskRecord> record = m_context.store().task(destination))
        choice.destinationTitle = TaskRecord::summary(record->title);
    else
        choice.destinationTitle = assignment_text::kExistingTaskTitle;
    choice.candidate = std::move(*candidate);
    const CaptureMergeCandidate& proposed = choice.candidate;

    // Without a merge callback the choice goes out with its host fields unset, which lets
    // localMerge skip the host comparison.
    if (!m_context.callbacks().host.notificationMerge) {
        if (catalogOwnedByHost())
            return std::nullopt;
        return choice;
    }
    // The host must agree: offer only what its context names completely.
    if (!m_host.notificationHostRevision || !m_host.notificationMutationSession)
        return std::nullopt;
    // Both sides must belong to known host tasks, and to different ones: if they already share a
    // task there is nothing to merge.
    const std::optional<std::string> source = m_grouping.hostTaskOf(captureID);
    const std::optional<std::string> target = m_grouping.hostTaskOf(destination);
    if (!source || !target || *source == *target)
        return std::nullopt;
    auto anyOf = [](const std::set<std::string>& ids, const std::set<std::string>& marked) {
        for (const std::string& id : ids) {
            if (marked.count(id))
                return true;
        }
        return false;
    };
    // An archived member on either side rules the merge out, but completion counts only at the
    // destination; a completed source does not stop the offer.
    if (anyOf(proposed.sourceMembers, m_host.archivedCaptures)
        || anyOf(proposed.destinationMembers, m_host.archivedCaptures)
        || anyOf(proposed.destinationMembers, m_host.completedHostCaptures))
        return std::nullopt;
    // The groups must match exactly. If the store proposes destination members a and b while the
    // host's task holds a, b and c, nothing is offered, because the merge would not cover what the
    // host sees.
    if (m_grouping.members(*source) != proposed.sourceMembers
        || m_grouping.members(*target) != proposed.destinationMembers)
        return std::nullopt;
    // These values record the host context the offer was based on. They go into the request, and
    // localMerge compares the revision and session with the context at commit time.
    choice.hostRevision = m_host.notificationHostRevision;
    choice.sourceTaskID = *source;
    choice.destinationTaskID = *target;
    choice.sessionID = m_host.notificationMutationSession;
    return choice;
}

// The session, both task IDs and the host revision are dereferenced unchecked, so the choice must
// come from mergePreview's host branch. A store without an ID sends an empty string. The request
// carries two separate counters: nativeRevision is the store's, hostRevision the host's.
QJsonObject ResultPanelCoordinator::mergeRequest(const NotificationMergeChoice& choice, std::int64_t revision,
                                                 const std::string& operationID) const
{
    const CaptureMergeCandidate& candidate = choice.candidate;
    std::string storeID;
    {
        auto transaction = m_context.store().transaction();
        storeID = transaction.state().storeID.value_or(std::string());
    }
    auto text = [](const std::string& value) { return QString::fromStdString(value); };
    return QJsonObject{
        {QStringLiteral("operationID"), text(operationID)},
        {QStringLiteral("sessionID"), text(*choice.sessionID)},
        {QStringLiteral("captureID"), text(candidate.captureID)},
        {QStringLiteral("materialID"), text(candidate.materialID)},
        {QStringLiteral("requesterID"), text(candidate.requesterID)},
        {QStringLiteral("projectID"), text(candidate.projectID)},
        {QStringLiteral("sourceTaskID"), text(*choice.sourceTaskID)},
        {QStringLiteral("destinationTaskID"), text(*choice.destinationTaskID)},
        {QStringLiteral("sourceGroup"), text(candidate.sourceGroup)},
        {QStringLiteral("destinationGroup"), text(candidate.destinationGroup)},
        {QStringLiteral("sourceMembers"), sortedList(candidate.sourceMembers)},
        {QStringLiteral("destinationMembers"), sortedList(candidate.destinationMembers)},
        {QStringLiteral("storeID"), text(storeID)},
        {QStringLiteral("nativeRevision"), static_cast<qint64>(revision)},
        {QStringLiteral("hostRevision"), static_cast<qint64>(*choice.hostRevision)},
    };
}

void ResultPanelCoordinator::mergeCommit(const NotificationMergeChoice& choice, std::int64_t revision,
                                         const std::string& operationID, std::function<bool()> isCurrent,
                                         MergeCompletion completion)
{
    const auto& askMerge = m_context.callbacks().host.notificationMerge;
    // The choice and operation ID are captured by copy because the host may answer long after this
    // call returned. The closure also holds this, so the host path must check the lifetime token
    // before calling it.
    auto mergeHere = [this, choice, revision, operationID](const std::function<bool()>& current) {
        return resultOf([&] { localMerge(choice, revision, operationID, current); });
    };
    if (choice.isHostChoice() && askMerge) {
        const QJsonObject request = mergeRequest(choice, revision, operationID);
        const Lifetime::Token alive = m_context.token();
        askMerge(
            request, once([alive, mergeHere, isCurrent = std::move(isCurrent), completion = std::move(completion)](
                              std::optional<QJsonObject>, std::optional<std::string> failure) {
                // A refusal is passed on before the lifetime check, as it needs nothing from the
                // component. The content of a success answer is ignored: the absence of a failure
                // is the consent.
                if (failure) {
                    completion(ComponentMessageError(1, *failure));
                    return;
                }
                // The host agreed, but the component may be gone by now.
                if (alive.expired()) {
                    completion(ComponentError(ComponentError::Kind::missingCapture));
                    return;
                }
                // The panel's currency check travels along and is evaluated inside localMerge,
                // after the host's answer, not when the request was sent.
                completion(mergeHere(isCurrent));
            }));
        return;
    }
    if (!askMerge && !catalogOwnedByHost()) {
        completion(mergeHere(isCurrent));
        return;
    }
    // Reached when the choice and the present set-up disagree, for example a choice previewed
    // without a host callback and committed after one was set, or when the host owns the catalog
    // but can't be asked.
    completion(TaskStoreError::invalidRecord(assignment_text::kMergeNotAgreed));
}

void ResultPanelCoordinator::localMerge(const NotificationMergeChoice& choice, std::int64_t revision,
                                        const std::string& operationID, const std::function<bool()>& isCurrent)
{
    const CaptureMergeCandidate& candidate = choice.candidate;
    // A missing currency check counts as "no longer current", so a caller must supply one for the
    // merge to happen.
    if (!isCurrent || !isCurrent())
        throw ComponentError(ComponentError::Kind::missingCapture);
    m_context.requireCapture(candidate.captureID);
    auto transaction = m_context.store().transaction();
    // A merge already applied under this operation ID counts as done before the host context is
    // compared, so a retry does not fail just because the host has moved on since. The destination
    // group is part of the match.
    if (transaction.assignment().captureMaterialAssignmentWasApplied(operationID, candidate.captureID,
                                                                     candidate.materialID, candidate.destinationGroup))
        return;
    // The host context may have moved between the preview and this commit.
    if (choice.hostRevision
        && (!m_host.notificationHostRevision || *m_host.notificationHostRevision != *choice.hostRevision
            || m_host.notificationMutationSession != choice.sessionID))
        throw TaskStoreError::invalidRecord(assignment_text::kHostContextMoved);
    // The target is built afresh under the lock instead of being carried over from the preview, so
    // it reflects the grouping at commit time. The revision is not compared here but handed to
    // mergeCapture with the candidate.
    const MaterialAssignmentTarget target =
        m_assignments.target(candidate.captureID, MaterialAssignmentScope::Capture, operationID);
    m_assignments.validate(target);
    transaction->mergeCapture(candidate, target, revision);
}

} // namespace corvane
