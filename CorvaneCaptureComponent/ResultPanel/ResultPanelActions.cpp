// The result panel page's actions: trust checks, the simple actions, split
// confirmation, the deliverable setup exchange, and the deliverable choice
// with its merge offer.

#include "CorvaneCaptureComponent/ResultPanel/ResultPanelController.h"

#include "CorvaneCaptureComponent/Component/CorvaneUI.h"
#include "CorvaneCaptureComponent/ResultPanel/ResultPanelPayloads.h"
#include "platform/Error.h"
#include "CorvaneCaptureComponent/ResultPanel/ResultSurface.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "platform/Uuid.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"

#include <QJsonArray>
#include <QWebEngineView>

#include <cmath>
#include <map>
#include <mutex>

namespace corvane {

namespace {

// Shown for a set-up post that names another capture or whose revision no longer equals the
// store's.
constexpr const char* kSetupRefused = "任务归属已变化，请重新打开通知";
constexpr const char* kMissingBaseline = "归属操作缺少原始基线，请重新打开通知";
constexpr const char* kBadOperation = "截图归属操作编号无效，请重新打开通知";
constexpr const char* kStaleChoice = "归属选择已失效，请重新选择";
constexpr const char* kNoMergeTarget = "目标需求不可用，请重新选择";
constexpr const char* kRevisionMoved = "截图归属已变化，请重新打开通知";

// A store refusal carrying text, as the page shows it.
std::string refusal(const char* text)
{
    // The error is built only for its description and is not thrown, so a check made in this class
    // is worded by the same type as a refusal thrown in assign().
    return TaskStoreError::invalidRecord(text).description();
}

} // namespace

void ResultPanelController::didReceive(const ScriptMessage& message)
{
    // Once detachPage() has dropped the page, a post that still arrives ends here.
    if (!m_web)
        return;
    // The check needs both the expected page URL and the view it was loaded in. A post for which
    // pageRequest() yields nothing is dropped without an answer.
    if (auto request = CorvaneUI::pageRequest(message, m_page, m_web->view()))
        dispatch(request->action, request->body);
}

void ResultPanelController::dispatch(const QString& action, const QJsonObject& body)
{
    using Handler = void (*)(ResultPanelController&, const QJsonObject&);
    // The table is built once and shared by all controllers, so the handlers capture nothing and
    // receive the controller as an argument. That also lets the lambdas convert to plain function
    // pointers.
    static const std::map<QString, Handler> kActions{
        {"ready", [](ResultPanelController& c, const QJsonObject&) {
             c.sendAppearance();
             c.refresh();
         }},
        {"renderFailure", [](ResultPanelController& c, const QJsonObject&) { c.showFallback(); }},
        {"height", [](ResultPanelController& c, const QJsonObject& m) {
             // The value comes from page script and goes straight into window geometry, so a
             // string, null or a non-finite number is ignored and the panel keeps its frame.
             const QJsonValue height = m.value("height");
             if (height.isDouble() && std::isfinite(height.toDouble()))
                 c.reveal(height.toDouble());
         }},
        {"hover", [](ResultPanelController& c, const QJsonObject&) { c.synchronizeCountdown(); }},
        {"focus", [](ResultPanelController& c, const QJsonObject&) { c.synchronizeCountdown(); }},
        {"menu", [](ResultPanelController& c, const QJsonObject& m) {
             // Only a JSON true counts as a menu being opened. Opening one withdraws a merge offer
             // that waits for an answer, but not while a commit runs, because onMergeCommit was
             // handed a reference to that choice.
             if (m.value("active").toBool(false) && m.value("active").isBool() && !c.m_mergeInProgress)
                 c.m_mergeChoice.reset();
             c.synchronizeCountdown();
         }},
        {"open", [](ResultPanelController& c, const QJsonObject&) { c.finish(Action::edit); }},
        {"undo", [](ResultPanelController& c, const QJsonObject&) { c.finish(Action::undo); }},
        {"dismiss", [](ResultPanelController& c, const QJsonObject&) { c.finish(Action::dismiss); }},
        {"cancelMergeChoice", [](ResultPanelController& c, const QJsonObject&) {
             // A cancel that arrives after the commit began is ignored; mergeFinished() clears the
             // choice then.
             if (!c.m_mergeInProgress)
                 c.m_mergeChoice.reset();
         }},
        {"confirmOCRSplit", [](ResultPanelController& c, const QJsonObject& m) { c.confirmSplit(m); }},
        {"setup", [](ResultPanelController& c, const QJsonObject& m) { c.setup(m); }},
        {"chooseMaterial", [](ResultPanelController& c, const QJsonObject& m) { c.chooseMaterial(m); }},
    };
    // An action name without an entry is ignored.
    const auto found = kActions.find(action);
    if (found != kActions.end())
        found->second(*this, body);
}

// ---- split confirmation ----

void ResultPanelController::confirmSplit(const QJsonObject& body)
{
    // Without a handler there is no split review, so the post is dropped without a message to the
    // page.
    if (!m_task || !m_events.onConfirmOCRSplit)
        return;
    const QJsonValue captureID = body.value("captureID");
    const QJsonValue token = body.value("token");
    const QJsonValue selected = body.value("selected");
    // The post must name the capture now shown. One sent for an earlier task, or with a wrongly
    // typed field, is dropped before it reaches the owner.
    if (!captureID.isString() || captureID.toString().toStdString() != m_task->id || !token.isString()
        || !selected.isArray())
        return;
    std::vector<std::int64_t> indices;
    for (const QJsonValue& item : selected.toArray()) {
        // One entry that is not an integer rejects the whole post, so a partial selection is not
        // confirmed. An empty array passes and confirms an empty selection.
        const std::optional<std::int64_t> index = pageInteger(item);
        if (!index)
            return;
        indices.push_back(*index);
    }
    // Copied because the callback and refresh() can replace or clear m_task, while the id is still
    // needed for the messages below.
    const std::string id = m_task->id;
    try {
        m_events.onConfirmOCRSplit(id, token.toString().toStdString(), indices);
    } catch (...) {
        // The panel stays open on failure and is not refreshed, so the page gets the error but no
        // new task payload.
        send({{"type", "ocrSplitError"},
              {"captureID", QString::fromStdString(id)},
              {"message", QString::fromStdString(describeFailure(std::current_exception()))}});
        return;
    }
    // The refresh comes first, so the page holds the new task state when it reads the
    // confirmation. The count is the number of indices posted: [0, 2] gives 2.
    refresh();
    send({{"type", "ocrSplitSaved"}, {"captureID", QString::fromStdString(id)}, {"count", qint64(indices.size())}});
}

// ---- deliverable setup ----

void ResultPanelController::setup(const QJsonObject& body)
{
    // A set-up cannot start while a recognition split waits for confirmation, nor for a task the
    // store no longer holds.
    if (!m_task || splitPending() || !m_store.task(m_task->id))
        return;
    const std::string id = m_task->id;
    auto refuse = [&] {
        send({{"type", "assignmentError"},
              {"captureID", QString::fromStdString(id)},
              {"message", QString::fromUtf8(kSetupRefused)}});
    };
    const QJsonValue captureID = body.value("captureID");
    if (!captureID.isString() || captureID.toString().toStdString() != id) {
        refuse();
        return;
    }
    // This is the store revision the page last saw. A value that is not an integer gives none and
    // is refused below like an outdated one.
    const std::optional<std::int64_t> expected = pageInteger(body.value("expectedRevision"));
    std::optional<std::string> projectID;
    {
        // The revision check and the project lookup share one transaction, so the project belongs
        // to the revision that was checked: if the page sends 7 and the store is at 8, the set-up
        // is refused. The block ends before beginSetup(), so the owner's callback does not run
        // inside this transaction.
        auto transaction = m_store.transaction();
        if (!expected || transaction.state().snapshotRevision != expected) {
            refuse();
            return;
        }
        projectID = transaction.assignment().creationProjectID(id);
    }
    beginSetup(projectID);
}

void ResultPanelController::beginSetup(const std::optional<std::string>& projectID)
{
    // A set token means a set-up is running, and a second request is ignored until
    // resumeAfterSetup() or finish() clears it.
    if (!m_panel || m_setupToken || !m_events.onSetup)
        return;
    const std::string token = newUuid();
    // Stored before onSetup runs, so an owner that answers from within that call is already
    // recognised by isSetupActive(), reportSetupFailure() and resumeAfterSetup().
    m_setupToken = token;
    // The deliverable held at the start is kept for resumeAfterSetup(), which compares it with the
    // store to tell whether the set-up changed anything. It stays empty for a task without an
    // assignment.
    m_setupMaterialID.reset();
    if (m_task && m_task->assignment)
        m_setupMaterialID = m_task->assignment->materialID;
    // The panel gives up its place above other windows, where it would otherwise cover the set-up.
    applyLevel(false);
    std::set<NotificationLifetime::PauseReason> reasons{NotificationLifetime::PauseReason::setup};
    if (pointerOverBody())
        reasons.insert(NotificationLifetime::PauseReason::hover);
    // The whole set of pause reasons is replaced. The setup reason holds the countdown even when
    // the pointer leaves the panel.
    m_lifetime.replaceReasons(reasons, uptime());
    if (m_surface)
        m_surface->setEffectVisible(false);
    sendTimer();
    try {
        m_events.onSetup(projectID, token);
    } catch (...) {
        // A setup that cannot start ends at once, as a failed one does.
        reportSetupFailure(describeFailure(std::current_exception()), token);
        // The failure has to be reported before this call, which clears the token;
        // reportSetupFailure() ignores a token that is no longer current.
        resumeAfterSetup(token);
    }
}

bool ResultPanelController::isSetupActive(const std::string& token, const std::string& captureID) const
{
    // An empty m_setupToken compares unequal to any string, so this is false when no set-up runs.
    // The capture is checked too, as the panel may have moved on to another task.
    return m_panel && m_setupToken == token && m_task && m_task->id == captureID;
}

void ResultPanelController::reportSetupFailure(const std::string& message, const std::string& token)
{
    // A late report from a set-up that has ended, or whose panel was closed, is dropped. A current
    // one only sends the message; the set-up stays active until resumeAfterSetup().
    if (m_setupToken != token)
        return;
    send({{"type", "assignmentError"},
          {"captureID", QString::fromStdString(m_task ? m_task->id : std::string())},
          {"message", QString::fromStdString(message)}});
}

void ResultPanelController::resumeAfterSetup(const std::string& token)
{
    if (m_setupToken != token || !m_panel)
        return;
    // Read from the store, because m_task may still be the record from before the set-up.
    std::optional<std::string> current;
    if (m_task)
        if (const std::optional<TaskRecord> record = m_store.task(m_task->id); record && record->assignment)
            current = record->assignment->materialID;
    // Compares the deliverable before and after: none then "a" is true, "a" then "a" is false. It
    // must be worked out before m_setupMaterialID is cleared.
    const bool applied = current != m_setupMaterialID;
    // Cleared before sendAppearance() below, which keeps the surface effect hidden as long as a
    // token is set.
    m_setupToken.reset();
    m_setupMaterialID.reset();
    applyLevel(true);
    std::set<NotificationLifetime::PauseReason> reasons;
    if (pointerOverBody())
        reasons.insert(NotificationLifetime::PauseReason::hover);
    // Drops the setup reason and keeps the hover reason if the pointer is over the body, so the
    // countdown does not run on under the pointer.
    m_lifetime.replaceReasons(reasons, uptime());
    send({{"type", "interactionReset"}});
    refresh();
    if (!m_panel)
        return; // the task went away and the panel closed
    send({{"type", "setupFinished"},
          {"captureID", QString::fromStdString(m_task ? m_task->id : std::string())},
          {"applied", applied}});
    sendAppearance();
    synchronizeCountdown();
    sendTimer();
}

// ---- deliverable choice and merge ----

void ResultPanelController::chooseMaterial(const QJsonObject& body)
{
    // A choice takes one or two posts. The first has no decision and is either saved or answered
    // with a merge offer; the second repeats its material, revision and operation id and adds
    // "merge" or "separate". Posts are ignored while a commit runs.
    if (!m_task || splitPending() || m_mergeInProgress)
        return;
    const QJsonValue captureValue = body.value("captureID");
    const QJsonValue materialValue = body.value("materialID");
    if (!captureValue.isString() || captureValue.toString().toStdString() != m_task->id || !materialValue.isString())
        return;
    const std::string captureID = m_task->id;
    const std::string materialID = materialValue.toString().toStdString();
    const QJsonValue decisionValue = body.value("decision");
    const std::optional<std::string> decision =
        decisionValue.isString() ? std::optional(decisionValue.toString().toStdString()) : std::nullopt;
    // A failed decision sends the page back to choosing, while a failed first choice leaves its
    // selection in place.
    const OnFailure onFailure = decision ? OnFailure::reselect : OnFailure::keep;

    const std::optional<std::int64_t> revision = pageInteger(body.value("expectedRevision"));
    if (!revision) {
        assignmentFailed(captureID, refusal(kMissingBaseline), onFailure);
        return;
    }
    const QJsonValue operationValue = body.value("operationID");
    // The id names this one choice. The store is asked about it later, so a repeated post is
    // recognised as the same operation.
    if (!operationValue.isString() || !isUuid(operationValue.toString().toStdString())) {
        assignmentFailed(captureID, refusal(kBadOperation), onFailure);
        return;
    }
    const std::string operationID = operationValue.toString().toStdString();

    if (decision) {
        const bool known = *decision == "merge" || *decision == "separate";
        // A decision counts only for the offer still held, with the same operation, revision and
        // material. An offer made at revision 7 cannot be accepted by a post carrying 8, nor after
        // a menu opened and withdrew it.
        if (!known || !m_mergeChoice || m_mergeChoice->operationID != operationID || m_mergeChoice->revision != *revision
            || m_mergeChoice->choice.materialID != materialID) {
            assignmentFailed(captureID, refusal(kStaleChoice), OnFailure::reselect);
            return;
        }
        if (*decision == "merge") {
            if (!m_events.onMergeCommit) {
                assignmentFailed(captureID, refusal(kNoMergeTarget), OnFailure::reselect);
                return;
            }
            // Set before the call because the completion may run inside it, and mergeIsCurrent()
            // rejects an outcome when no merge is in progress.
            m_mergeInProgress = true;
            const Lifetime::Token alive = m_controllerLifetime.token();
            const std::uint64_t generation = m_generation;
            auto isCurrent = [this, alive, generation, captureID] {
                // The token is tested first: once the controller is gone, its members must not be
                // read.
                return !alive.expired() && mergeIsCurrent(generation, captureID);
            };
            auto completion = [this, alive, generation, captureID](MergeOutcome outcome) {
                if (!alive.expired())
                    mergeFinished(generation, captureID, outcome);
            };
            try {
                m_events.onMergeCommit(m_mergeChoice->choice, *revision, operationID, isCurrent, completion);
            } catch (...) {
                // A throw ends the merge like a failed outcome. If the completion already ran,
                // mergeIsCurrent() is false by now and this does nothing.
                mergeFinished(generation, captureID, {false, describeFailure(std::current_exception())});
            }
            return;
        }
        // "separate" declines the merge and takes the ordinary assignment path with the ids
        // already checked.
        assign(captureID, materialID, *revision, operationID, OnFailure::reselect);
        return;
    }

    try {
        bool applied = false;
        {
            // An operation that was already applied gets no merge offer and goes on to assign().
            // The inner block ends the transaction before onMergePreview is called.
            auto transaction = m_store.transaction();
            applied = transaction.assignment().captureMaterialAssignmentWasApplied(operationID, captureID, materialID,
                                                                                   std::nullopt);
        }
        if (!applied && m_events.onMergePreview) {
            if (std::optional<OfferedMerge> choice = m_events.onMergePreview(captureID, materialID, *revision)) {
                // The title is copied out first, since the next line moves the choice away.
                const QString title = QString::fromStdString(choice->destinationTitle);
                // The revision and operation id are kept with the offer so that the decision post
                // can be matched against them. Nothing has been saved at this point.
                m_mergeChoice = PendingMerge{std::move(*choice), *revision, operationID};
                send({{"type", "assignmentChoice"},
                      {"captureID", QString::fromStdString(captureID)},
                      {"materialID", QString::fromStdString(materialID)},
                      {"operationID", QString::fromStdString(operationID)},
                      {"destinationTitle", title}});
                return;
            }
        }
    } catch (...) {
        assignmentFailed(captureID, describeFailure(std::current_exception()), OnFailure::keep);
        return;
    }
    // Reached when there is no merge to offer or the operation was applied before.
    assign(captureID, materialID, *revision, operationID, OnFailure::keep);
}

void ResultPanelController::assign(const std::string& captureID, const std::string& materialID,
                                   std::int64_t revision, const std::string& operationID, OnFailure onFailure)
{
    try {
        if (m_events.onChooseMaterial) {
            // The owner's handler replaces the store path entirely, including the revision check,
            // which is why it receives the revision.
            m_events.onChooseMaterial(captureID, materialID, revision, operationID);
        } else {
            // One hold of the lock from the revision check to the apply, so no
            // commit of another thread can slip between them.
            auto transaction = m_store.transaction();
            TaskStoreAssignment& assignment = transaction.assignment();
            // Tested before the revision, because the operation's own earlier save may have moved
            // it. A repeated post then ends as saved instead of being refused.
            if (!assignment.captureMaterialAssignmentWasApplied(operationID, captureID, materialID, std::nullopt)) {
                if (transaction.state().snapshotRevision != revision)
                    throw TaskStoreError::invalidRecord(kRevisionMoved);
                // The target carries the operation id and is built in the same transaction that
                // applies it.
                const MaterialAssignmentTarget target = transaction->materialAssignmentTarget(
                    captureID, std::nullopt, std::nullopt, {}, MaterialAssignmentScope::Capture, operationID);
                transaction->applyMaterial(materialID, target);
            }
        }
    } catch (...) {
        assignmentFailed(captureID, describeFailure(std::current_exception()), onFailure);
        return;
    }
    // Reached only on success. A failure leaves the offer to assignmentFailed(), which clears it
    // for reselect and keeps it otherwise.
    m_mergeChoice.reset();
    assignmentSaved(captureID);
}

void ResultPanelController::assignmentFailed(const std::string& captureID, const std::string& message,
                                             OnFailure onFailure)
{
    send({{"type", "assignmentError"},
          {"captureID", QString::fromStdString(captureID)},
          {"message", QString::fromStdString(message)},
          {"reselect", onFailure == OnFailure::reselect}});
    // Going back to choosing drops the offer and resends the task with its current candidates and
    // revision state. With keep, the page gets the error alone.
    if (onFailure == OnFailure::reselect) {
        m_mergeChoice.reset();
        refresh();
    }
}

void ResultPanelController::assignmentSaved(const std::string& captureID)
{
    // The shown record is renewed first. If the task is gone from the store the old one stays, and
    // refresh() decides whether the panel closes.
    if (std::optional<TaskRecord> record = m_store.task(captureID))
        m_task = std::move(*record);
    // Sent before refresh(), which may close the panel and detach the page. The owner is told
    // through onAssignment in either case.
    send({{"type", "assignmentSaved"}, {"captureID", QString::fromStdString(captureID)}});
    refresh();
    if (m_events.onAssignment)
        m_events.onAssignment(captureID);
    synchronizeCountdown();
}

bool ResultPanelController::mergeIsCurrent(std::uint64_t generation, const std::string& captureID) const
{
    // show() and finish() both change m_generation, so a merge begun for an earlier presentation
    // fails here even if the same capture is shown again. It also fails once the page is detached.
    return generation == m_generation && m_web && m_task && m_task->id == captureID && m_mergeInProgress;
}

void ResultPanelController::mergeFinished(std::uint64_t generation, const std::string& captureID,
                                          const MergeOutcome& outcome)
{
    // An outcome for a closed or replaced panel, or a second one for the same merge, is ignored.
    if (!mergeIsCurrent(generation, captureID))
        return;
    // Cleared before the messages and callbacks below, so the page can choose again as soon as it
    // hears the result.
    m_mergeInProgress = false;
    m_mergeChoice.reset();
    if (!outcome.ok) {
        send({{"type", "assignmentError"},
              {"captureID", QString::fromStdString(captureID)},
              {"message", QString::fromStdString(outcome.message)},
              {"reselect", true}});
        refresh();
        return;
    }
    assignmentSaved(captureID);
}

} // namespace corvane
