// The closures the task editor and the material manager fire: host requests
// they forward, reports, and the editor's create-a-deliverable dialog.
//
// Each closure holds the component weakly (its alive token): a controller may
// fire one after the component is gone, and then a host request fails at once
// with its fixed text while everything else does nothing. No closure holds the
// store's lock across a flush, a host callback or a window.

#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"

#include "CorvaneCaptureComponent/Component/ComponentHostText.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "platform/Uuid.h"

#include <mutex>

namespace corvane {

namespace {

// The answer of a host request that cannot be made.
void refuse(const HostAnswer& answer, const char* text)
{
    if (answer)
        answer(std::nullopt, std::string(text));
}

} // namespace

void CorvaneComponent::installWindowCallbacks()
{
    const std::weak_ptr<int> alive = weakSelf();
    // The editor reported the change itself, so only the panel and the host hear of it.
    m_editor->onChange = [this, alive] {
        if (alive.expired())
            return;
        m_notification->refresh();
        if (onChange)
            onChange(tasks());
    };
    m_editor->onTrash = [this, alive](const std::string& captureID) {
        if (!alive.expired() && onTrashRequest)
            onTrashRequest(captureID);
    };
    m_editor->onHostNoteEdit = [this, alive](const std::string& captureID, const std::string& note,
                                             const std::string& baseline, HostAnswer answer) {
        if (alive.expired() || !onHostNoteEdit)
            return refuse(answer, host_text::kNoteUnavailable);
        onHostNoteEdit(captureID, note, baseline, std::move(answer));
    };
    m_editor->onHostStatusEdit = [this, alive](const QJsonObject& payload, HostAnswer answer) {
        if (alive.expired() || !onHostStatusEdit)
            return refuse(answer, host_text::kStatusUnavailable);
        onHostStatusEdit(payload, std::move(answer));
    };
    m_editor->onHostFieldsEdit = [this, alive](const QJsonObject& payload, HostAnswer answer) {
        if (alive.expired() || !onHostFieldsEdit)
            return refuse(answer, host_text::kFieldsUnavailable);
        onHostFieldsEdit(payload, std::move(answer));
    };
    m_editor->onVisibility = [this, alive](bool visible) {
        if (alive.expired() || !onEditorVisibility)
            return;
        onEditorVisibility(visible, m_editor->sessionTaskID());
    };
    m_editor->onError = [this, alive](const std::string& message) {
        if (!alive.expired())
            report(std::make_exception_ptr(ComponentMessageError(1, message)));
    };
    m_editor->onSetup = [this, alive] {
        if (!alive.expired())
            editorSetup();
    };
    // A retry is the recognition start with its refusal reported, not thrown.
    m_editor->onRetry = [this, alive](const std::string& captureID) {
        if (alive.expired())
            return;
        try {
            recognize(captureID);
        } catch (...) {
            report(std::current_exception());
        }
    };
    // One closure serves both windows' split confirmation.
    const SplitConfirmation confirm = [this, alive](const std::string& id, const std::string& token,
                                                    const std::vector<std::int64_t>& selected) {
        if (alive.expired())
            throw ComponentError(ComponentError::Kind::closed);
        confirmOCRSplit(id, token, selected);
    };
    m_editor->onConfirmOCRSplit = confirm;
    m_notification->onConfirmOCRSplit = confirm;

    m_manager->onProjectDelete = [this, alive](const std::string& projectID, const std::string& operationID,
                                               std::optional<std::int64_t> expectedRevision, HostAnswer answer) {
        if (alive.expired() || !onHostProjectDelete)
            return refuse(answer, host_text::kProjectDeleteUnavailable);
        onHostProjectDelete(operationID, projectID, expectedRevision, std::move(answer));
    };
    m_manager->onChange = [this, alive] {
        if (!alive.expired())
            changed(true);
    };
    m_manager->onOpenOrigin = [this, alive](const std::string& captureID) {
        if (!alive.expired())
            showEditor(captureID);
    };
}

// Creating a deliverable from the editor and applying it to the edited task.
// The page's edits are saved first; a session the user has left meanwhile
// (another task, a hidden or closed window) opens nothing.
void CorvaneComponent::editorSetup()
{
    const std::optional<std::string> taskID = m_editor->sessionTaskID();
    if (!taskID)
        return;
    const std::weak_ptr<int> alive = weakSelf();
    m_editor->flush([this, alive, taskID](bool saved) {
        if (!saved || alive.expired() || m_editor->sessionTaskID() != taskID || !m_editor->hasWindow()
            || !m_editor->isWindowVisible())
            return;
        std::optional<MaterialAssignmentTarget> target;
        try {
            target = materialTarget(*taskID, MaterialAssignmentScope::Task, newUuid());
        } catch (...) {
            report(std::current_exception());
            return;
        }
        QuickMaterialSession::Operations operations = quickMaterialOperations(*target);
        // The editor's session must still be the one the dialog was opened from.
        operations.validate = [this, alive](const MaterialAssignmentTarget& checked) {
            if (alive.expired() || m_closed || m_closing || !m_editor->hasWindow() || !m_editor->isWindowVisible()
                || m_editor->sessionTaskID() != checked.captureID)
                throw TaskStoreError::invalidRecord(host_text::kSourceEditorChanged);
            validateMaterialTarget(checked);
        };
        const std::optional<TaskRecord> record = m_store->task(*taskID);
        std::optional<std::string> projectID;
        if (record && record->assignment)
            projectID = record->assignment->projectID;
        m_manager->show(projectID, true,
                        std::make_shared<QuickMaterialSession>(newUuid(), *target, std::move(operations)), nullptr);
    });
}

} // namespace corvane
