// The page's actions: which posted actions are taken and which part does
// each, the actions on the task itself, and the "task" message the page is
// sent. The timeline's actions live in EditorTimelineActions, the host's edits
// in TaskEditorControllerHost.cpp, the hooks in TaskEditorControllerHooks.cpp.
//
// Every action re-reads the session when it runs and every deferred step
// compares the task (and where it matters the editor session) it began with.
#include "CorvaneCaptureComponent/Editor/TaskEditorController.h"

#include "CorvaneCaptureComponent/Editor/AttachmentSchemeHandler.h"
#include "CorvaneCaptureComponent/Editor/EditorTaskSnapshot.h"
#include "platform/JsonValues.h"

#include <QJsonArray>
#include <QWebEngineView>

#include <map>

namespace corvane {

namespace ej = json_value;

namespace {

constexpr const char* kTrashQuestion = "移入回收站？";
constexpr const char* kTrashInformative = "需求及附件会保留，可在工作台的回收站恢复。";
constexpr const char* kTrashButton = "移入回收站";
constexpr const char* kCancel = "取消";
constexpr const char* kProjectSaved = "截图来源项目已更新；任务归属未改变";
constexpr const char* kTagSaved = "任务标签已更新";

} // namespace

// Binds the names the page may post to the code that runs them. m_timeline and m_intake are
// dereferenced here, so both must be set before this runs, and the objects behind them must live
// as long as the table is used. Capturing `&timeline` or `&intake` refers to those objects and not
// to the local names, so the handlers stay valid after this method returns.
void TaskEditorController::fillPageActions()
{
    using Layout = EditorTimelineActions::VersionLayoutAction;
    using Edit = EditorTimelineActions::VersionEditAction;
    using File = EditorTimelineActions::FileAction;
    EditorPageActions& a = m_actions;
    EditorTimelineActions& timeline = *m_timeline;
    EditorAttachmentIntake& intake = *m_intake;

    a.add("ready", [this](const QJsonObject&) {
        m_lifecycle->markReady();
        {
            // The block ends this reading before offerDraft runs.
            auto reading = m_store.read();
            sendTaskSnapshot({});
        }
        offerDraft();
    });
    a.add("editor-layout-ready", [this](const QJsonObject& m) {
        const QString presentation = QString::fromStdString(m_session->editorSessionID());
        // Layout counts once the page is ready, and just until the content is marked ready or the
        // load has failed; a late or repeated report is dropped.
        if (!m_lifecycle->ready() || m_lifecycle->contentReady() || m_lifecycle->loadFailed())
            return;
        // The page echoes the presentation, task and appearance it laid out. If one of them has
        // changed since, the report describes an outdated page and must not mark the current one
        // as laid out.
        if (m.value("presentationID") != QJsonValue(presentation) || ej::text(m, "taskID") != m_session->taskID()
            || m.value("appearance") != QJsonValue(m_hostEdits->resolvedAppearance()))
            return;
        m_lifecycle->markLaidOut();
    });
    a.add("presentation-failed", [this](const QJsonObject& m) {
        const QString presentation = QString::fromStdString(m_session->editorSessionID());
        // A failure report from an earlier presentation, or one that arrives after the content is
        // ready, must not cover a working page with the error.
        if (!m_lifecycle->contentReady() && m.value("presentationID") == QJsonValue(presentation))
            m_lifecycle->showLoadFailure(editor_window_text::kPresentationFailed);
    });
    a.add("host-status", [this](const QJsonObject& m) { m_hostEdits->status(m); });
    a.add("save", [this](const QJsonObject& m) {
        const QJsonValue payload = m.value("payload");
        // The payload is read just for its task ID, so a save posted for another task does
        // nothing. Its values are not stored from here; the flush is what saves.
        if (payload.isObject() && ej::text(payload.toObject(), "taskID") == m_session->taskID())
            m_session->flush([](bool) {});
    });
    a.add("trash", [this](const QJsonObject&) { trashTask(); });
    a.add("close", [this](const QJsonObject&) { closeSession(); });
    a.add("add", [&intake](const QJsonObject&) { intake.choose(); });
    a.add("exportDiagnosis", [&timeline](const QJsonObject&) { timeline.exportRecognitionDiagnosis(); });
    a.add("setup", [this](const QJsonObject&) {
        if (m_callbacks.onSetup)
            m_callbacks.onSetup();
    });
    a.add("retryOCR", [this](const QJsonObject&) {
        if (m_session->taskID() && m_callbacks.onRetry)
            m_callbacks.onRetry(*m_session->taskID());
    });
    a.add("reviewOCRSplit", [&timeline](const QJsonObject& m) {
        if (const auto token = ej::text(m, "token"))
            timeline.reviewOCRSplit(*token);
    });
    a.add("pasteScreenshot", [this, &intake](const QJsonObject& m) {
        if (ej::text(m, "captureID") == m_session->taskID())
            intake.paste();
    });
    a.add("retryFiles", [&intake](const QJsonObject&) { intake.retryWhenIdle(); });
    a.add("assign", [this](const QJsonObject& m) { assignFromPage(m); });
    a.add("selectCapture", [this](const QJsonObject& m) { selectCapture(m); });
    // This action and the next share one timeline method and differ in the enum value bound here;
    // rename and delete, and show and mark, are paired the same way.
    a.add("newVersion", [&timeline](const QJsonObject& m) { timeline.newVersion(m, Layout::create); });
    a.add("moveVersionAttachment",
          [&timeline](const QJsonObject& m) { timeline.newVersion(m, Layout::moveAttachment); });
    a.add("renameVersion", [&timeline](const QJsonObject& m) { timeline.editVersion(m, Edit::rename); });
    a.add("deleteVersion", [&timeline](const QJsonObject& m) { timeline.editVersion(m, Edit::remove); });
    a.add("selectVersion", [&timeline](const QJsonObject& m) { timeline.selectVersion(m); });
    a.add("selectRound", [&timeline](const QJsonObject& m) { timeline.selectRound(m); });
    a.add("trashAttachment", [&timeline](const QJsonObject& m) { timeline.trashAttachment(m); });
    a.add("openFile", [&timeline](const QJsonObject& m) { timeline.openFile(m); });
    a.add("showFile", [&timeline](const QJsonObject& m) { timeline.showOrMarkFile(m, File::show); });
    a.add("markAttachmentFinal", [&timeline](const QJsonObject& m) { timeline.showOrMarkFile(m, File::markFinal); });
}

// Asks first, then closes the editor session and tells the host to trash the task. Without a shown
// task or a window there is nothing to ask about or to ask on.
void TaskEditorController::trashTask()
{
    const std::optional<std::string> shown = m_session->taskID();
    QWidget* window = m_lifecycle->window();
    if (!shown || !window)
        return;
    const Lifetime::Token alive = m_lifetime.token();
    // Copied before the question, so the answer acts on the task that was asked about.
    const std::string captured = *shown;
    m_questions->alert(window, {kTrashQuestion, kTrashInformative, kTrashButton, kCancel, std::nullopt},
                      [this, alive, captured](EditorAlertAnswer answer) {
                          if (!answer.first || alive.expired())
                              return;
                          // The window went away while the question was open. There is no teardown
                          // to do then, so the host is told that the editor is hidden and gets the
                          // trash request directly.
                          if (!m_lifecycle->window()) {
                              if (m_callbacks.onVisibility)
                                  m_callbacks.onVisibility(false);
                              if (m_callbacks.onTrash)
                                  m_callbacks.onTrash(captured);
                              return;
                          }
                          // The first callback tears the window down, the second learns the
                          // outcome. The host is asked to trash the task just when `closed` is
                          // true, so a refused close leaves the task where it is.
                          m_session->close(
                              [this, alive] {
                                  if (!alive.expired())
                                      m_lifecycle->teardown();
                              },
                              [this, alive, captured](bool closed) {
                                  if (closed && !alive.expired() && m_callbacks.onTrash)
                                      m_callbacks.onTrash(captured);
                              });
                      });
}

// Commits a project or tag change posted by the page. commitAssignment refuses by throwing: the
// page then gets assignmentError, and the snapshot, the host callback and the saved message are
// skipped.
void TaskEditorController::assignFromPage(const QJsonObject& message)
{
    const std::optional<std::string> shown = m_session->taskID();
    // `!shown` has to be tested as well, because two empty optionals compare equal and a message
    // without captureID would otherwise pass when no task is shown.
    if (!shown || ej::text(message, "captureID") != shown)
        return;
    try {
        m_hostEdits->commitAssignment(message);
    } catch (const std::exception& e) {
        send(QJsonObject{{"type", "assignmentError"}, {"message", QString::fromUtf8(e.what())}});
        return;
    }
    // Set before the snapshot, which reads the anchor back from the intake.
    m_intake->setAnchor(shown);
    {
        auto reading = m_store.read();
        sendTaskSnapshot({.attachmentsOnly = true});
    }
    if (m_callbacks.onChange)
        m_callbacks.onChange();
    // Just the field "project" selects the project text; another value gets the tag text.
    send(QJsonObject{{"type", "assignmentSaved"},
                     {"message", ej::text(message, "field") == "project" ? kProjectSaved : kTagSaved}});
}

// Moves the editor to another capture of the same task group, after the current one has been
// saved.
void TaskEditorController::selectCapture(const QJsonObject& message)
{
    const std::optional<std::string> shown = m_session->taskID();
    const std::optional<std::string> target = ej::text(message, "captureID");
    if (!shown || !target)
        return;
    const std::optional<TaskRecord> own = m_store.task(*shown);
    const std::optional<TaskRecord> other = m_store.task(*target);
    // Both records must exist and share a group key, so a message cannot switch the editor to an
    // unrelated task.
    if (!own || !other || own->taskGroupKey() != other->taskGroupKey())
        return;
    const Lifetime::Token alive = m_lifetime.token();
    const std::string captured = *shown;
    const std::string next = *target;
    m_session->flush([this, alive, captured, next](bool saved) {
        // The flush answers later, so the starting conditions are checked again. A failed save
        // keeps the current task open instead of leaving its edits behind.
        if (!saved || alive.expired() || m_session->taskID() != captured || m_session->closing())
            return;
        if (!m_session->begin(next))
            return;
        send(QJsonObject{{"type", "importFailures"}, {"count", 0}});
        m_intake->setAnchor(next);
        auto reading = m_store.read();
        sendTaskSnapshot({});
    });
}

// Gathers the state of the session, host and intake, has the snapshot built from the store, and
// sends its messages in their order. Without a task, or when the builder returns nothing, no state
// changes and nothing is sent.
void TaskEditorController::sendTaskSnapshot(const TaskSnapshotRequest& request)
{
    const bool attachmentsOnly = request.attachmentsOnly;
    const std::optional<std::string>& revealBatchID = request.revealBatchID;
    const std::optional<std::string> taskID = m_session->taskID();
    if (!taskID)
        return;
    EditorSnapshotInput input;
    input.taskID = *taskID;
    input.presentationID = QString::fromStdString(m_session->editorSessionID());
    input.host = &m_hostEdits->state();
    input.appearance = m_hostEdits->resolvedAppearance();
    input.attachmentVersionID = m_intake->versionID();
    input.attachmentAnchorID = m_intake->anchorID();
    input.attachmentsOnly = attachmentsOnly;
    if (revealBatchID)
        input.revealBatchID = QJsonValue(QString::fromStdString(*revealBatchID));
    const auto& failed = m_session->failedImport();
    // Failures kept from an earlier editor session are left out, or they would appear under the
    // current one.
    if (failed && failed->sessionID == m_session->editorSessionID())
        input.failedImport = EditorSnapshotInput::FailedImport{failed->failedURLs.size(), failed->failures};
    std::optional<EditorSnapshot> snapshot = buildEditorSnapshot(m_store.read(), input);
    if (!snapshot)
        return;
    // A full snapshot restarts the saved revision at 0. An attachments-only one, such as the one
    // sent after a save, must leave it alone.
    if (!attachmentsOnly)
        m_session->setSavedRevision(0);
    // The builder may settle on another anchor or version than the one passed in; storing its
    // result keeps the intake in step with what the page is shown.
    m_intake->setTarget(snapshot->attachmentAnchorID, snapshot->attachmentVersionID);
    if (AttachmentSchemeHandler* scheme = m_lifecycle->scheme()) {
        std::map<QString, std::string> assets;
        for (auto& [token, file] : snapshot->previews)
            assets.emplace(QString::fromStdString(token), std::move(file));
        // The previews are registered before the messages go out, so they are in place when the
        // page asks for them.
        scheme->setAssets(std::move(assets));
    }
    for (const QJsonObject& message : snapshot->messages)
        send(message);
}

} // namespace corvane
