/*
 * Runs the editor window for one task at a time, joining the session, the window and the page to
 * the owner's callbacks. show checks the task, begins a session and then builds and opens the
 * window; page messages come in through receive and go to the action table, while answers leave
 * through send. Parts reach back through the functions made by outlet, not through the controller
 * itself. Closing, refreshing and switching tasks are asynchronous, so their continuations hold a
 * lifetime token. Store reads for a snapshot happen under the store's read guard.
 */
#include "CorvaneCaptureComponent/Editor/TaskEditorController.h"

#include "CorvaneCaptureComponent/Editor/AttachmentSchemeHandler.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>

namespace corvane {

namespace {

// The page's messages reach the controller through a shared target the
// proxy holds weakly, so a page never keeps its controller alive.
class MessageTarget final : public ScriptMessageHandler {
public:
    explicit MessageTarget(std::function<void(const ScriptMessage&)> receive) : m_receive(std::move(receive)) {}
    void didReceive(const ScriptMessage& message) override { m_receive(message); }

private:
    std::function<void(const ScriptMessage&)> m_receive;
};

} // namespace

// Builds the parts in dependency order: each Parts struct takes references to parts made before
// it, so moving a block up would dereference an empty pointer. Dialogs and questions passed in
// stay the caller's; defaults are created and owned here.
TaskEditorController::TaskEditorController(TaskStore& store, Scheduler& scheduler, TaskEditorCallbacks callbacks,
                                           TaskEditorServices services)
    : m_store(store), m_callbacks(std::move(callbacks)), m_session(EditorSessionCoordinator::make(store))
{
    EditorDialogs* dialogs = services.dialogs;
    if (!dialogs) {
        m_ownDialogs = std::make_unique<QtEditorDialogs>();
        dialogs = m_ownDialogs.get();
    }
    EditorQuestions* questions = services.questions;
    if (!questions) {
        m_ownQuestions = std::make_unique<EditorQuestionSheets>();
        questions = m_ownQuestions.get();
    }
    m_questions = questions;
    // The handler captures a plain this, so it must not be callable once the controller is going
    // away; the destructor drops it first for that reason.
    m_messageTarget = std::make_shared<MessageTarget>([this](const ScriptMessage& message) { receive(message); });

    m_lifecycle = std::make_unique<EditorWindowLifecycle>(
        scheduler, *dialogs, *m_session,
        EditorWindowLifecycle::Hooks{
            .visibility =
                [this](bool visible) {
                    if (m_callbacks.onVisibility)
                        m_callbacks.onVisibility(visible);
                },
            .failed =
                [this](const std::string& message) {
                    if (m_callbacks.onError)
                        m_callbacks.onError(message);
                },
            .closeRequested = [this] { close([](bool) {}); },
        });
    m_drafts = std::make_unique<EditorDrafts>(store);
    // The exporting function reads m_timeline, which does not exist yet at this point. That works
    // because it is looked up when called, so nothing may call it before the next part is built.
    m_intake = std::make_unique<EditorAttachmentIntake>(EditorAttachmentIntake::Parts{
        .store = store,
        .session = *m_session,
        .window = *m_lifecycle,
        .dialogs = *dialogs,
        .outlet = outlet(),
        .exporting = [this] { return m_timeline->exportingDiagnosis(); },
        .clipboard = std::move(services.clipboard),
    });
    m_timeline = std::make_unique<EditorTimelineActions>(
        EditorTimelineActions::Parts{
            .store = store,
            .session = *m_session,
            .window = *m_lifecycle,
            .intake = *m_intake,
            .questions = *questions,
            .outlet = outlet(),
            .confirmSplit = m_callbacks.onConfirmOCRSplit,
        },
        std::move(services.timeline));
    m_hostEdits = std::make_unique<EditorHostEdits>(EditorHostEdits::Parts{
        .store = store,
        .session = *m_session,
        .window = *m_lifecycle,
        .drafts = *m_drafts,
        .outlet = outlet(),
        .noteEdit = m_callbacks.host.noteEdit,
        .fieldsEdit = m_callbacks.host.fieldsEdit,
        .statusEdit = m_callbacks.host.statusEdit,
    });
    fillPageActions();
}

// The body runs while all members still exist. The page's route in is cut first, then running
// imports are drained while their callbacks still have a controller to use, and the window is
// discarded last.
TaskEditorController::~TaskEditorController()
{
    m_messageTarget.reset();
    m_session->drainImports();
    m_lifecycle->discard();
}

// The functions capture this and read the callbacks when called. The parts that hold them are
// owned by the controller, so they are destroyed along with it.
EditorPageOutlet TaskEditorController::outlet()
{
    return EditorPageOutlet{
        .send = [this](const QJsonObject& message) { send(message); },
        .report = [this](const std::string& message) { report(message); },
        .sendAttachments = [this](const std::optional<std::string>& reveal) { sendAttachments(reveal); },
        .changed =
            [this] {
                if (m_callbacks.onChange)
                    m_callbacks.onChange();
            },
        .refresh = [this](const std::string& taskID) { refresh(taskID); },
    };
}

void TaskEditorController::finishBackgroundWork()
{
    // Only the diagnosis export works off the main thread.
    m_timeline->finishBackgroundWork();
}

void TaskEditorController::send(const QJsonObject& message) const
{
    CorvaneUI::send(message, m_lifecycle->webWindow());
}

// The guard lives until the end of the function, because sendTaskSnapshot relies on the caller
// holding the store's lock.
void TaskEditorController::sendAttachments(const std::optional<std::string>& revealBatchID)
{
    auto reading = m_store.read();
    sendTaskSnapshot({.attachmentsOnly = true, .revealBatchID = revealBatchID});
}

// Opens the task, or brings its window forward when it is already shown. Every check that can
// refuse comes before the session begins, so a trashed or missing task or a missing page leaves no
// session behind.
void TaskEditorController::show(const std::string& taskID)
{
    using namespace editor_window_text;
    if (m_hostEdits->isTrashed(taskID)) {
        if (m_callbacks.onError)
            m_callbacks.onError(kTrashed);
        return;
    }
    if (!m_store.task(taskID)) {
        if (m_callbacks.onError)
            m_callbacks.onError(kMissingTask);
        return;
    }
    if (m_lifecycle->window()) {
        if (m_session->taskID() == taskID) {
            m_lifecycle->forgetSuspension();
            m_lifecycle->reveal();
            return;
        }
        const Lifetime::Token alive = m_lifetime.token();
        // Another task is open: it is closed first, and show then starts over, repeating the
        // trashed and missing checks, as the task may have changed during the wait. If the close
        // does not succeed, the old task stays.
        close([this, alive, taskID](bool closed) {
            if (!alive.expired() && closed)
                show(taskID);
        });
        return;
    }
    const std::optional<QUrl> page = CorvaneUI::resource(QStringLiteral("editor.html"));
    if (!page || !QFileInfo(page->toLocalFile()).isFile()) {
        if (m_callbacks.onError)
            m_callbacks.onError(kMissingPage);
        return;
    }
    if (!m_session->begin(taskID))
        return;
    // Resets the target to the new task with no version, so attachments do not land in the task
    // shown before.
    m_intake->setTarget(taskID, std::nullopt);

    m_lifecycle->build(*page, m_hostEdits->resolvedAppearance(), m_store.root(), m_messageTarget);
    // Comes after build because part of the hooks go to the web view, and before open so that they
    // are in place when the window appears.
    installHooks();
    m_lifecycle->open(m_hostEdits->frame());

    // show runs for many tasks over the controller's life. Without this flag each opening would
    // add another connection, and one deactivation would ask for several flushes.
    if (!m_observingApplication) {
        m_observingApplication = true;
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive)
                handleApplicationDeactivation();
        });
    }
}

// A message is dropped when there is no web view, or when pageRequest, given the expected page and
// the current view, yields no request.
void TaskEditorController::receive(const ScriptMessage& message)
{
    WebWindow* web = m_lifecycle->webWindow();
    if (!web)
        return;
    if (auto request = CorvaneUI::pageRequest(message, m_lifecycle->page(), web->view()))
        m_actions.dispatch(request->body);
}

void TaskEditorController::report(const std::string& message)
{
    // The block ends the store read before the error is sent and onError runs, so the owner's
    // callback is not called under that guard.
    if (m_lifecycle->ready()) {
        auto reading = m_store.read();
        sendTaskSnapshot({.attachmentsOnly = true});
    }
    send(QJsonObject{{QStringLiteral("type"), QStringLiteral("error")},
                     {QStringLiteral("message"), QString::fromStdString(message)}});
    if (m_callbacks.onError)
        m_callbacks.onError(message);
}

// Without a window the answer is immediate: visibility false, then completion(true), so a caller
// can treat an already closed editor as closed. Otherwise the session decides, and teardown waits
// for its callback.
void TaskEditorController::close(std::function<void(bool)> completion)
{
    if (!m_lifecycle->window()) {
        if (m_callbacks.onVisibility)
            m_callbacks.onVisibility(false);
        completion(true);
        return;
    }
    const Lifetime::Token alive = m_lifetime.token();
    m_session->close(
        [this, alive] {
            if (!alive.expired())
                m_lifecycle->teardown();
        },
        std::move(completion));
}

// The same as close for callers that need no answer.
void TaskEditorController::closeSession()
{
    if (m_lifecycle->window()) {
        m_session->close(m_lifetime.guard([this] { m_lifecycle->teardown(); }), [](bool) {});
    } else if (m_callbacks.onVisibility) {
        m_callbacks.onVisibility(false);
    }
}

void TaskEditorController::suspendForCapture(std::function<void(bool)> completion)
{
    m_lifecycle->suspendForCapture(std::move(completion));
}

void TaskEditorController::resumeAfterCapture()
{
    if (m_lifecycle->resumeAfterCapture() && m_session->taskID())
        refresh(*m_session->taskID());
}

void TaskEditorController::refresh(const std::string& taskID)
{
    // An empty task ID in the session also differs from the argument, so this test covers the case
    // of no task shown.
    if (m_session->taskID() != taskID || !m_lifecycle->ready() || !isWindowVisible() || m_session->closing())
        return;
    // A refresh during a flush is not lost: it is noted as pending in the session.
    if (m_session->flushing()) {
        m_session->setPendingRefresh();
        return;
    }
    const Lifetime::Token alive = m_lifetime.token();
    m_session->refresh([this, alive, taskID] {
        // The state is tested again because the refresh finishes later. If A was being refreshed
        // and the session now shows B, A's answer is dropped.
        if (alive.expired() || m_session->taskID() != taskID || m_session->closing())
            return;
        auto reading = m_store.read();
        // The empty request means the whole task, with attachmentsOnly false and no version to
        // reveal.
        sendTaskSnapshot({});
    });
}

void TaskEditorController::setHostContext(const QJsonObject& context)
{
    m_hostEdits->setContext(context);
}

// Saves when the application loses focus. The outcome is ignored here, and nothing is flushed
// while a sheet is up or the session is closing.
void TaskEditorController::handleApplicationDeactivation()
{
    if (isWindowVisible() && m_lifecycle->ready() && !m_lifecycle->presentingSheet() && !m_session->closing())
        m_session->flush([](bool) {});
}

// Sends the stored draft as it is and leaves it in place; with no task or no readable draft the
// page hears nothing.
void TaskEditorController::offerDraft()
{
    const auto& taskID = m_session->taskID();
    if (!taskID)
        return;
    if (const std::optional<QJsonObject> draft = m_drafts->read(*taskID))
        send(QJsonObject{{QStringLiteral("type"), QStringLiteral("recoverDraft")},
                         {QStringLiteral("payload"), *draft}});
}

} // namespace corvane
