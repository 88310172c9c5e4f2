#include "native-host/HostEditor.h"

#include "CorvaneCaptureComponent/Editor/TaskEditorController.h"

namespace corvane {

namespace {

// Hands the component's calls to the controller and the controller's
// callbacks to whatever the component set on this interface at that moment.
class HostTaskEditor final : public TaskEditorWindow {
public:
    HostTaskEditor(TaskStore& store, Scheduler& scheduler) : m_editor(store, scheduler, forwarding()) {}

    bool hasWindow() const override { return m_editor.window() != nullptr; }
    bool isWindowVisible() const override { return m_editor.isWindowVisible(); }
    std::optional<std::string> sessionTaskID() const override { return m_editor.session().taskID(); }
    bool sessionClosing() const override { return m_editor.session().closing(); }
    bool beginRecognitionPreparing(const std::string& captureID) override
    {
        return m_editor.session().beginRecognitionPreparing(captureID);
    }
    void endRecognitionPreparing(const std::string& captureID) override
    {
        m_editor.session().endRecognitionPreparing(captureID);
    }
    void flush(std::function<void(bool)> completion) override { m_editor.session().flush(std::move(completion)); }
    void closeSession(std::function<void(bool)> completion) override { m_editor.close(std::move(completion)); }
    void finishBackgroundWork() override { m_editor.finishBackgroundWork(); }
    void refresh(const std::string& taskID) override { m_editor.refresh(taskID); }
    void show(const std::string& taskID) override { m_editor.show(taskID); }
    void suspendForCapture(std::function<void(bool)> completion) override
    {
        m_editor.suspendForCapture(std::move(completion));
    }
    void resumeAfterCapture() override { m_editor.resumeAfterCapture(); }
    void setHostContext(const QJsonObject& context) override { m_editor.setHostContext(context); }

private:
    // Read when called, so what the component sets later is what runs.
    TaskEditorCallbacks forwarding()
    {
        TaskEditorCallbacks callbacks;
        callbacks.onVisibility = [this](bool visible) {
            if (onVisibility)
                onVisibility(visible);
        };
        callbacks.onChange = [this] {
            if (onChange)
                onChange();
        };
        callbacks.onError = [this](const std::string& message) {
            if (onError)
                onError(message);
        };
        callbacks.onTrash = [this](const std::string& captureID) {
            if (onTrash)
                onTrash(captureID);
        };
        callbacks.onSetup = [this] {
            if (onSetup)
                onSetup();
        };
        callbacks.onRetry = [this](const std::string& captureID) {
            if (onRetry)
                onRetry(captureID);
        };
        // The host edits leave through the component; without it they fail at once.
        callbacks.host.noteEdit = [this](const std::string& captureID, const std::string& note,
                                         const std::string& baseline, HostAnswer answer) {
            if (host.noteEdit)
                host.noteEdit(captureID, note, baseline, std::move(answer));
            else
                answer(std::nullopt, std::string(editor_host_text::kNoteUnavailable));
        };
        callbacks.host.fieldsEdit = [this](const QJsonObject& request, HostAnswer answer) {
            if (host.fieldsEdit)
                host.fieldsEdit(request, std::move(answer));
            else
                answer(std::nullopt, std::string(editor_host_text::kFieldSession));
        };
        callbacks.host.statusEdit = [this](const QJsonObject& request, HostAnswer answer) {
            if (host.statusEdit)
                host.statusEdit(request, std::move(answer));
            else
                answer(std::nullopt, std::string("主体暂时无法保存状态，请保留窗口后重试。"));
        };
        callbacks.onConfirmOCRSplit = [this](const std::string& id, const std::string& token,
                                             const std::vector<std::int64_t>& selected) {
            if (onConfirmOCRSplit)
                onConfirmOCRSplit(id, token, selected);
        };
        return callbacks;
    }

    TaskEditorController m_editor;
};

} // namespace

std::unique_ptr<TaskEditorWindow> makeTaskEditor(TaskStore& store, Scheduler& scheduler)
{
    return std::make_unique<HostTaskEditor>(store, scheduler);
}

} // namespace corvane
