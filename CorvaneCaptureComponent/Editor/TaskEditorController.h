#pragma once
// The task editor: one window over "editor.html" showing one task at a time,
// for the life of the component, and the one object the component talks to.
// It is composed of parts that own their state:
//   EditorSessionCoordinator  what is edited, and every flush and save;
//   EditorWindowLifecycle     the window, its page, the load watchdog, captures;
//   EditorDrafts              collected input kept until the store confirms it;
//   EditorAttachmentIntake    drops, the clipboard, the file dialog, the target;
//   EditorTimelineActions     the timeline's and recognition's page actions;
//   EditorHostEdits           the host's context and the edits that go back to it;
//   EditorPageActions         the page's messages to their handlers.
// The controller wires them together and keeps the hooks handed to the
// session and the web view, the actions on the task itself, and the "task"
// message.
//
// Main thread only. Every deferred step holds a token of the lifetime of the
// object that began it and re-checks the window, web view and session it
// began with. Callbacks are called on the main thread.

// moc cannot parse the standard library's concepts that the store's headers
// pull in; it needs none of them.
#ifndef Q_MOC_RUN
#include "CorvaneCaptureComponent/Component/ComponentWindows.h"
#include "CorvaneCaptureComponent/Component/CorvaneUI.h"
#include "CorvaneCaptureComponent/Editor/EditorAttachmentIntake.h"
#include "CorvaneCaptureComponent/Editor/EditorDrafts.h"
#include "CorvaneCaptureComponent/Editor/EditorHostEdits.h"
#include "CorvaneCaptureComponent/Editor/EditorPageActions.h"
#include "CorvaneCaptureComponent/Editor/EditorQuestions.h"
#include "CorvaneCaptureComponent/Editor/EditorSessionCoordinator.h"
#include "CorvaneCaptureComponent/Editor/EditorTimelineActions.h"
#include "CorvaneCaptureComponent/Editor/EditorWindowLifecycle.h"

#include "platform/Lifetime.h"
#include "platform/Scheduler.h"
#include "platform/WebWindow.h"
#endif

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMimeData;

namespace corvane {

// What the editor tells and asks its owner, each optional: the component's
// editor events. The host edits' completions are called once, on the main
// thread, with the host's reply object or the error's description.
using TaskEditorCallbacks = TaskEditorWindow::Events;

// What the editor stands on besides the store; every member has a working
// default for the real desktop, and tests replace them.
struct TaskEditorServices {
    // The file picker and the load failure alert; the Qt dialogs when none.
    EditorDialogs* dialogs = nullptr;
    // The questions asked over the window; the Qt sheets when none.
    EditorQuestions* questions = nullptr;
    // Opening, revealing and trashing files, and diagnosis archives.
    EditorTimelineActions::Services timeline{};
    // The clipboard a paste reads; the application's when unset.
    std::function<const QMimeData*()> clipboard;
};

class TaskEditorController final : public QObject {
    Q_OBJECT
public:
    using HostEditCompletion = EditorHostEdits::Completion;

    // store and scheduler outlive the controller; so do the dialogs and
    // questions services hands in.
    TaskEditorController(TaskStore& store, Scheduler& scheduler, TaskEditorCallbacks callbacks = {},
                         TaskEditorServices services = {});
    ~TaskEditorController() override;

    // ---- operations for the owner ----
    void show(const std::string& taskID);
    void close(std::function<void(bool)> completion);
    void suspendForCapture(std::function<void(bool)> completion);
    void resumeAfterCapture();
    void refresh(const std::string& taskID);
    // The host's editor context (EditorHostContext.h), applied whole or, when
    // stale, not at all.
    void setHostContext(const QJsonObject& context);
    // Returns once every diagnosis export started so far has ended; its
    // answer still arrives on the main queue. Main thread.
    void finishBackgroundWork();

    // ---- reads ----
    EditorSessionCoordinator& session() const { return *m_session; }
    QWidget* window() const { return m_lifecycle->window(); }
    WebWindow* webWindow() const { return m_lifecycle->webWindow(); }
    bool isWindowVisible() const { return m_lifecycle->isVisible(); }
    const QString& resolvedAppearance() const { return m_hostEdits->resolvedAppearance(); }

    // ---- the parts, for their own tests ----
    EditorWindowLifecycle& windowLifecycle() { return *m_lifecycle; }
    EditorAttachmentIntake& attachments() { return *m_intake; }
    const EditorTimelineActions& timeline() const { return *m_timeline; }
    EditorDrafts& drafts() { return *m_drafts; }
    EditorHostEdits& hostEdits() { return *m_hostEdits; }

private:
    // A "task" message: the whole task, or only its attachments (the page
    // keeps its input), with the version to bring into view.
    struct TaskSnapshotRequest {
        bool attachmentsOnly = false;
        std::optional<std::string> revealBatchID{};
    };
    // The "task" message (and what follows it); callers hold the store's lock.
    void sendTaskSnapshot(const TaskSnapshotRequest& request);
    // The attachments part of it, under the store's lock.
    void sendAttachments(const std::optional<std::string>& revealBatchID);
    void send(const QJsonObject& message) const;
    // Shows an error: attachments re-sent when the page is ready, an "error"
    // message, then onError.
    void report(const std::string& message);
    EditorPageOutlet outlet();

    // Composition and lifecycle.
    void closeSession();
    void handleApplicationDeactivation();
    void receive(const ScriptMessage& message);
    // Sends "recoverDraft" when the session's task has a readable draft.
    void offerDraft();
    // The hooks handed to the session and the web view.
    void installHooks();
    // Runs a script in the current view; answer (when set) gets its value.
    using ScriptRunner = std::function<void(const QString& script, std::function<void(const QVariant&)> answer)>;
    void installViewHooks(const ScriptRunner& runScript); // dropped files, drag state, Escape
    // The page's action table and the actions on the task itself.
    void fillPageActions();
    void trashTask();
    void assignFromPage(const QJsonObject& message);
    void selectCapture(const QJsonObject& message);

    // First, so it ends after the members below: callbacks fired while they
    // are torn down (the page, the window) still reach the controller.
    Lifetime m_lifetime;
    TaskStore& m_store;
    TaskEditorCallbacks m_callbacks;
    std::unique_ptr<QtEditorDialogs> m_ownDialogs;
    std::unique_ptr<EditorQuestionSheets> m_ownQuestions;
    EditorQuestions* m_questions = nullptr;
    std::shared_ptr<EditorSessionCoordinator> m_session;
    std::shared_ptr<ScriptMessageHandler> m_messageTarget;
    bool m_observingApplication = false;

    std::unique_ptr<EditorWindowLifecycle> m_lifecycle;
    std::unique_ptr<EditorDrafts> m_drafts;
    std::unique_ptr<EditorAttachmentIntake> m_intake;
    std::unique_ptr<EditorTimelineActions> m_timeline;
    std::unique_ptr<EditorHostEdits> m_hostEdits;
    EditorPageActions m_actions;
};

} // namespace corvane
