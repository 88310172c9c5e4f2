/*
 * Adapts TaskEditorController to the TaskEditorWindow interface, so code that makes an editor
 * depends on the interface alone. Calls pass straight through, some to the controller and some to
 * the session it holds. Events travel the other way: they are handed over once, at construction,
 * after withRefusals has filled the gaps among the host edit callbacks. The adapter keeps no state
 * besides the controller.
 */
#include "native-host/HostEditor.h"

#include "CorvaneCaptureComponent/Editor/TaskEditorController.h"

namespace corvane {

namespace {

// Hands the component's calls to the controller, and the component's events
// to the controller as it is made.
class HostTaskEditor final : public TaskEditorWindow {
public:
    // withRefusals runs before m_editor exists, which works because it is static and touches no
    // member.
    HostTaskEditor(TaskStore& store, Scheduler& scheduler, Events events)
        : m_editor(store, scheduler, withRefusals(std::move(events)))
    {
    }

    // Tests existence only, so a window that is hidden still counts here; isWindowVisible answers
    // the other question.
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
    // The host edits leave through the component; without it they fail at once.
    static Events withRefusals(Events events)
    {
        if (!events.host.noteEdit)
            events.host.noteEdit = [](const std::string&, const std::string&, const std::string&, HostAnswer answer) {
                answer(std::nullopt, std::string(editor_host_text::kNoteUnavailable));
            };
        if (!events.host.fieldsEdit)
            events.host.fieldsEdit = [](const QJsonObject&, HostAnswer answer) {
                answer(std::nullopt, std::string(editor_host_text::kFieldSession));
            };
        // The same immediate refusal for status changes, so the controller receives a callable
        // statusEdit in either case.
        if (!events.host.statusEdit)
            events.host.statusEdit = [](const QJsonObject&, HostAnswer answer) {
                answer(std::nullopt, std::string("主体暂时无法保存状态，请保留窗口后重试。"));
            };
        return events;
    }

    TaskEditorController m_editor;
};

} // namespace

std::unique_ptr<TaskEditorWindow> makeTaskEditor(TaskStore& store, Scheduler& scheduler,
                                                 TaskEditorWindow::Events events)
{
    return std::make_unique<HostTaskEditor>(store, scheduler, std::move(events));
}

} // namespace corvane
