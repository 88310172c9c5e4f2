// The editor's and the manager's closures, opening and closing the task
// editor, and the host's editor context: what the component keeps of it for
// its own decisions, what the store mirrors, and what goes on whole to the
// material manager and the editor.

#include "CorvaneCaptureComponent/Component/ComponentEditor.h"

#include "CorvaneCaptureComponent/Component/CatalogPresenter.h"
#include "CorvaneCaptureComponent/Component/ComponentAssignmentText.h"
#include "CorvaneCaptureComponent/Component/ComponentContext.h"
#include "CorvaneCaptureComponent/Component/ComponentHostText.h"
#include "CorvaneCaptureComponent/Component/ComponentMaterialAssignments.h"
#include "CorvaneCaptureComponent/Component/ComponentRecognition.h"
#include "CorvaneCaptureComponent/Component/ComponentResultPanel.h"
#include "CorvaneCaptureComponent/Component/CorvaneUI.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCatalog.h"

#include "platform/DesktopAppearance.h"
#include "platform/JsonValues.h"
#include "platform/Uuid.h"

#include <QJsonArray>

#include <mutex>

namespace corvane {

namespace {

// A host context is untrusted input: a value of any other shape is absent,
// and a map or list with one wrongly typed entry is absent as a whole.
std::map<std::string, std::string> textMap(const QJsonValue& value)
{
    return json_value::textMap(value).value_or(std::map<std::string, std::string>{});
}

std::set<std::string> textSet(const QJsonValue& value)
{
    const auto list = json_value::textList(value).value_or(std::vector<std::string>{});
    return {list.begin(), list.end()};
}

using json_value::text;

bool explicitAppearance(const QJsonValue& value)
{
    return value == QJsonValue(QStringLiteral("dark")) || value == QJsonValue(QStringLiteral("light"));
}

// The answer of a host request that cannot be made.
void refuse(const HostAnswer& answer, const char* text)
{
    if (answer)
        answer(std::nullopt, std::string(text));
}

using EditorRefresh = ComponentContext::EditorRefresh;

} // namespace

EditorCoordinator::EditorCoordinator(ComponentContext& context, HostGrouping& grouping,
                                     MaterialAssignmentFlow& assignments, RecognitionFlow& recognition,
                                     ResultPanelCoordinator& results, std::function<bool()> systemLooksDark)
    : m_context(context),
      m_grouping(grouping),
      m_assignments(assignments),
      m_recognition(recognition),
      m_results(results),
      m_systemDark(std::move(systemLooksDark))
{
}

TaskEditorWindow::Events EditorCoordinator::editorCallbacks()
{
    const Lifetime::Token alive = m_context.token();
    TaskEditorWindow::Events callbacks;
    // The editor reported the change itself, so only the panel and the host hear of it.
    callbacks.onChange = [this, alive] {
        if (!alive.expired())
            m_context.changed(EditorRefresh::keep);
    };
    callbacks.onTrash = [this, alive](const std::string& captureID) {
        if (!alive.expired() && m_context.callbacks().onTrashRequest)
            m_context.callbacks().onTrashRequest(captureID);
    };
    callbacks.host.noteEdit = [this, alive](const std::string& captureID, const std::string& note,
                                            const std::string& baseline, HostAnswer answer) {
        if (alive.expired() || !m_context.callbacks().host.noteEdit)
            return refuse(answer, host_text::kNoteUnavailable);
        m_context.callbacks().host.noteEdit(captureID, note, baseline, std::move(answer));
    };
    callbacks.host.statusEdit = [this, alive](const QJsonObject& payload, HostAnswer answer) {
        if (alive.expired() || !m_context.callbacks().host.statusEdit)
            return refuse(answer, host_text::kStatusUnavailable);
        m_context.callbacks().host.statusEdit(payload, std::move(answer));
    };
    callbacks.host.fieldsEdit = [this, alive](const QJsonObject& payload, HostAnswer answer) {
        if (alive.expired() || !m_context.callbacks().host.fieldsEdit)
            return refuse(answer, host_text::kFieldsUnavailable);
        m_context.callbacks().host.fieldsEdit(payload, std::move(answer));
    };
    callbacks.onVisibility = [this, alive](bool visible) {
        if (!alive.expired())
            visibilityChanged(visible);
    };
    callbacks.onError = [this, alive](const std::string& message) {
        if (alive.expired())
            return;
        m_context.report(ComponentMessageError(1, message));
    };
    callbacks.onSetup = [this, alive] {
        if (!alive.expired())
            setUpMaterial();
    };
    // A retry is the recognition start with its refusal reported, not thrown.
    callbacks.onRetry = [this, alive](const std::string& captureID) {
        if (alive.expired())
            return;
        try {
            m_recognition.recognize(captureID);
        } catch (...) {
            m_context.reportCurrent();
        }
    };
    // One closure serves both windows' split confirmation.
    callbacks.onConfirmOCRSplit = [this, alive](const std::string& id, const std::string& token,
                                                const std::vector<std::int64_t>& selected) {
        if (alive.expired())
            throw ComponentError(ComponentError::Kind::closed);
        m_recognition.confirmSplit(id, token, selected);
    };
    return callbacks;
}

MaterialManagerWindow::Events EditorCoordinator::managerCallbacks()
{
    const Lifetime::Token alive = m_context.token();
    MaterialManagerWindow::Events callbacks;
    callbacks.onProjectDelete = [this, alive](const std::string& projectID, const std::string& operationID,
                                              std::optional<std::int64_t> expectedRevision, HostAnswer answer) {
        if (alive.expired() || !m_context.callbacks().host.projectDelete)
            return refuse(answer, host_text::kProjectDeleteUnavailable);
        m_context.callbacks().host.projectDelete(projectID, operationID, expectedRevision, std::move(answer));
    };
    callbacks.onChange = [this, alive] {
        if (!alive.expired())
            m_context.changed(EditorRefresh::reload);
    };
    callbacks.onOpenOrigin = [this, alive](const std::string& captureID) {
        if (!alive.expired())
            show(captureID);
    };
    // The manager's page offers no dataset tools here.
    callbacks.allowsDatasetTools = false;
    return callbacks;
}

void EditorCoordinator::visibilityChanged(bool visible)
{
    const auto& onEditorVisibility = m_context.callbacks().onEditorVisibility;
    if (onEditorVisibility)
        onEditorVisibility(visible, m_context.editor().sessionTaskID());
}

// Creating a deliverable from the editor and applying it to the edited task.
// The page's edits are saved first; a session the user has left meanwhile
// (another task, a hidden or closed window) opens nothing.
void EditorCoordinator::setUpMaterial()
{
    const std::optional<std::string> taskID = m_context.editor().sessionTaskID();
    if (!taskID)
        return;
    const Lifetime::Token alive = m_context.token();
    m_context.editor().flush([this, alive, taskID](bool saved) {
        if (!saved || alive.expired())
            return;
        TaskEditorWindow& editor = m_context.editor();
        if (editor.sessionTaskID() != taskID || !editor.hasWindow() || !editor.isWindowVisible())
            return;
        std::optional<MaterialAssignmentTarget> target;
        try {
            target = m_assignments.target(*taskID, MaterialAssignmentScope::Task, newUuid());
        } catch (...) {
            m_context.reportCurrent();
            return;
        }
        CorvaneComponent::MaterialSessionOperations operations = m_assignments.sessionOperations(*target);
        // The editor's session must still be the one the dialog was opened from.
        operations.validate = [this, alive](const MaterialAssignmentTarget& checked) {
            if (alive.expired() || !m_context.isOpen() || !m_context.editor().hasWindow()
                || !m_context.editor().isWindowVisible() || m_context.editor().sessionTaskID() != checked.captureID)
                throw TaskStoreError::invalidRecord(host_text::kSourceEditorChanged);
            m_assignments.validate(checked);
        };
        const std::optional<TaskRecord> record = m_context.store().task(*taskID);
        std::optional<std::string> projectID;
        if (record && record->assignment)
            projectID = record->assignment->projectID;
        try {
            m_assignments.openManager(projectID, MaterialManagerMode::materialOnly,
                                      CorvaneComponent::QuickMaterialRequest{newUuid(), *target, std::move(operations)},
                                      nullptr);
        } catch (...) {
            m_context.reportCurrent();
        }
    });
}

CorvaneComponent::HostContext CorvaneComponent::HostContext::from(const QJsonObject& context)
{
    HostContext host;
    host.archivedCaptures = textSet(context.value(QStringLiteral("archivedCaptureIDs")));
    host.notificationTaskTitles = textMap(context.value(QStringLiteral("titles")));
    for (const auto& [captureID, status] : textMap(context.value(QStringLiteral("statuses")))) {
        if (status == assignment_text::kCompletedStatus)
            host.completedHostCaptures.insert(captureID);
    }
    host.notificationHostRevision = json_value::exactInteger(context.value(QStringLiteral("hostRevision")));
    host.notificationMutationSession = text(context.value(QStringLiteral("mutationSession")));
    return host;
}

void EditorCoordinator::show(const std::string& captureID)
{
    m_context.requireCapture(captureID);
    // The panel must not come back for this capture once its recognition ends.
    m_results.forgetExpired(captureID);
    m_context.panel().finish(PanelAction::dismiss);
    m_context.editor().show(captureID);
}

void EditorCoordinator::close(CorvaneComponent::Completion completion)
{
    TaskEditorWindow& editor = m_context.editor();
    if (editor.hasWindow()) {
        editor.closeSession(std::move(completion));
        return;
    }
    visibilityChanged(false);
    completion(true);
}

bool EditorCoordinator::systemLooksDark() const
{
    return m_systemDark ? m_systemDark() : desktopPrefersDark();
}

void EditorCoordinator::setHostContext(const QJsonObject& context)
{
    m_grouping.replace(textMap(context.value(QStringLiteral("taskIDs"))),
                       textSet(context.value(QStringLiteral("deletedCaptureIDs"))));
    m_results.setHostContext(CorvaneComponent::HostContext::from(context));
    {
        auto transaction = m_context.store().transaction();
        transaction.setExcludedHostCaptureIDs(m_grouping.deletedCaptures());
        transaction.setHostTaskMembership(m_grouping.hostTaskIDs());
    }
    // The desktop is asked only when the context leaves the choice to it.
    const bool askSystem = !explicitAppearance(context.value(QStringLiteral("appearance")))
        && !explicitAppearance(context.value(QStringLiteral("resolvedAppearance")));
    const std::string appearance =
        CorvaneAppearance::resolve(context, QStringLiteral("system"), askSystem && systemLooksDark())
            .resolved.toStdString();
    m_context.panel().setAppearance(appearance);
    m_context.manager().setAppearance(appearance);
    m_context.manager().setHostContext(context);
    m_context.editor().setHostContext(context);
}

// The stand-in manager has no page, but the store still keeps the host's activity.
void InertMaterialManager::setHostContext(const QJsonObject& context)
{
    if (!m_store)
        return;
    auto transaction = m_store->transaction();
    transaction.catalog().setHostProjectActivity(hostActivityOf(context));
}

} // namespace corvane
