// The page's actions: which posted actions are taken and what each does, and
// the "task" message the page is sent. The timeline actions live in
// TaskEditorTimelineActions.cpp, the host's edits in
// TaskEditorControllerHost.cpp, the hooks in TaskEditorControllerHooks.cpp.
//
// Every action re-reads the session when it runs and every deferred step
// compares the task (and where it matters the editor session) it began with.
#include "CorvaneCaptureComponent/Editor/TaskEditorController.h"

#include "CorvaneCaptureComponent/Editor/AttachmentSchemeHandler.h"
#include "CorvaneCaptureComponent/Editor/EditorTaskSnapshot.h"
#include "CorvaneCaptureComponent/Editor/EditorWebView.h"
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

void TaskEditorController::handlePageMessage(const QJsonObject& message)
{
    using Handler = void (*)(TaskEditorController&, const QJsonObject&);
    static const std::map<QString, Handler> kActions{
        {"ready", [](TaskEditorController& c, const QJsonObject&) {
             c.m_ready = true;
             if (c.m_webView)
                 c.m_webView->routesEscapeToPage = true;
             {
                 auto reading = c.m_store.read();
                 c.sendTaskSnapshot({});
             }
             c.offerDraft();
         }},
        {"editor-layout-ready", [](TaskEditorController& c, const QJsonObject& m) {
             const QString presentation = QString::fromStdString(c.m_session->editorSessionID());
             if (!c.m_ready || c.m_contentReady || c.m_loadFailed)
                 return;
             if (m.value("presentationID") != QJsonValue(presentation) || ej::text(m, "taskID") != c.m_session->taskID()
                 || m.value("appearance") != QJsonValue(c.resolvedAppearance))
                 return;
             c.m_contentReady = true;
             if (c.m_loadingCover) {
                 c.m_loadingCover->hide();
                 c.m_loadingCover->deleteLater();
             }
             c.m_loadingCover.clear();
         }},
        {"presentation-failed", [](TaskEditorController& c, const QJsonObject& m) {
             const QString presentation = QString::fromStdString(c.m_session->editorSessionID());
             if (!c.m_contentReady && m.value("presentationID") == QJsonValue(presentation))
                 c.showLoadFailure(editor_window_text::kPresentationFailed);
         }},
        {"host-status", [](TaskEditorController& c, const QJsonObject& m) { c.hostStatus(m); }},
        {"save", [](TaskEditorController& c, const QJsonObject& m) {
             const QJsonValue payload = m.value("payload");
             if (payload.isObject() && ej::text(payload.toObject(), "taskID") == c.m_session->taskID())
                 c.m_session->flush([](bool) {});
         }},
        {"trash", [](TaskEditorController& c, const QJsonObject&) { c.trashTask(); }},
        {"close", [](TaskEditorController& c, const QJsonObject&) {
             if (c.m_window) {
                 c.m_session->close(c.m_lifetime.guard([&c] { c.teardown(); }), [](bool) {});
             } else if (c.onVisibility) {
                 c.onVisibility(false);
             }
         }},
        {"add", [](TaskEditorController& c, const QJsonObject&) { c.chooseAttachments(); }},
        {"exportDiagnosis", [](TaskEditorController& c, const QJsonObject&) { c.exportRecognitionDiagnosis(); }},
        {"setup", [](TaskEditorController& c, const QJsonObject&) {
             if (c.onSetup)
                 c.onSetup();
         }},
        {"retryOCR", [](TaskEditorController& c, const QJsonObject&) {
             if (c.m_session->taskID() && c.onRetry)
                 c.onRetry(*c.m_session->taskID());
         }},
        {"reviewOCRSplit", [](TaskEditorController& c, const QJsonObject& m) {
             if (const auto token = ej::text(m, "token"))
                 c.reviewOCRSplit(*token);
         }},
        {"pasteScreenshot", [](TaskEditorController& c, const QJsonObject& m) {
             if (ej::text(m, "captureID") == c.m_session->taskID())
                 c.pasteScreenshot();
         }},
        {"retryFiles", [](TaskEditorController& c, const QJsonObject&) { c.guardedRetryFiles(); }},
        {"assign", [](TaskEditorController& c, const QJsonObject& m) { c.assignFromPage(m); }},
        {"selectCapture", [](TaskEditorController& c, const QJsonObject& m) { c.selectCapture(m); }},
        {"newVersion",
         [](TaskEditorController& c, const QJsonObject& m) { c.newVersion(m, VersionLayoutAction::create); }},
        {"moveVersionAttachment",
         [](TaskEditorController& c, const QJsonObject& m) { c.newVersion(m, VersionLayoutAction::moveAttachment); }},
        {"renameVersion",
         [](TaskEditorController& c, const QJsonObject& m) { c.editVersion(m, VersionEditAction::rename); }},
        {"deleteVersion",
         [](TaskEditorController& c, const QJsonObject& m) { c.editVersion(m, VersionEditAction::remove); }},
        {"selectVersion", [](TaskEditorController& c, const QJsonObject& m) { c.selectVersion(m); }},
        {"selectRound", [](TaskEditorController& c, const QJsonObject& m) { c.selectRound(m); }},
        {"trashAttachment", [](TaskEditorController& c, const QJsonObject& m) { c.trashAttachment(m); }},
        {"openFile", [](TaskEditorController& c, const QJsonObject& m) { c.openFile(m); }},
        {"showFile", [](TaskEditorController& c, const QJsonObject& m) { c.showOrMarkFile(m, FileAction::show); }},
        {"markAttachmentFinal",
         [](TaskEditorController& c, const QJsonObject& m) { c.showOrMarkFile(m, FileAction::markFinal); }},
    };
    const QJsonValue action = message.value("action");
    if (!action.isString())
        return;
    auto found = kActions.find(action.toString());
    if (found != kActions.end())
        found->second(*this, message);
}

void TaskEditorController::trashTask()
{
    const std::optional<std::string> shown = m_session->taskID();
    if (!shown || !m_window)
        return;
    const Lifetime::Token alive = m_lifetime.token();
    const std::string captured = *shown;
    questions().alert(m_window, {kTrashQuestion, kTrashInformative, kTrashButton, kCancel, std::nullopt},
                      [this, alive, captured](EditorAlertAnswer answer) {
                          if (!answer.first || alive.expired())
                              return;
                          if (!m_window) {
                              if (onVisibility)
                                  onVisibility(false);
                              if (onTrash)
                                  onTrash(captured);
                              return;
                          }
                          m_session->close(
                              [this, alive] {
                                  if (!alive.expired())
                                      teardown();
                              },
                              [this, alive, captured](bool closed) {
                                  if (closed && !alive.expired() && onTrash)
                                      onTrash(captured);
                              });
                      });
}

void TaskEditorController::guardedRetryFiles()
{
    const auto& retry = m_session->failedImport();
    if (!retry || retry->sessionID != m_session->editorSessionID())
        return;
    // The same guard as a paste: while the session is busy the failed files
    // stay on record (the page keeps offering them) instead of being handed
    // to an import that would be refused.
    if (!m_ready || m_session->closing() || m_session->importing() || m_session->flushing() || m_presentingPicker
        || m_exportingDiagnosis)
        return;
    retryFiles();
}

void TaskEditorController::assignFromPage(const QJsonObject& message)
{
    const std::optional<std::string> shown = m_session->taskID();
    if (!shown || ej::text(message, "captureID") != shown)
        return;
    try {
        commitAssignment(message);
    } catch (const std::exception& e) {
        send(QJsonObject{{"type", "assignmentError"}, {"message", QString::fromUtf8(e.what())}});
        return;
    }
    m_attachmentAnchorID = shown;
    {
        auto reading = m_store.read();
        sendTaskSnapshot({.attachmentsOnly = true});
    }
    if (onChange)
        onChange();
    send(QJsonObject{{"type", "assignmentSaved"},
                     {"message", ej::text(message, "field") == "project" ? kProjectSaved : kTagSaved}});
}

void TaskEditorController::selectCapture(const QJsonObject& message)
{
    const std::optional<std::string> shown = m_session->taskID();
    const std::optional<std::string> target = ej::text(message, "captureID");
    if (!shown || !target)
        return;
    const std::optional<TaskRecord> own = m_store.task(*shown);
    const std::optional<TaskRecord> other = m_store.task(*target);
    if (!own || !other || own->taskGroupKey() != other->taskGroupKey())
        return;
    const Lifetime::Token alive = m_lifetime.token();
    const std::string captured = *shown;
    const std::string next = *target;
    m_session->flush([this, alive, captured, next](bool saved) {
        if (!saved || alive.expired() || m_session->taskID() != captured || m_session->closing())
            return;
        if (!m_session->begin(next))
            return;
        send(QJsonObject{{"type", "importFailures"}, {"count", 0}});
        m_attachmentAnchorID = next;
        auto reading = m_store.read();
        sendTaskSnapshot({});
    });
}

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
    input.host = &m_host;
    input.appearance = resolvedAppearance;
    input.attachmentVersionID = m_attachmentVersionID;
    input.attachmentAnchorID = m_attachmentAnchorID;
    input.attachmentsOnly = attachmentsOnly;
    if (revealBatchID)
        input.revealBatchID = QJsonValue(QString::fromStdString(*revealBatchID));
    const auto& failed = m_session->failedImport();
    if (failed && failed->sessionID == m_session->editorSessionID())
        input.failedImport = EditorSnapshotInput::FailedImport{failed->failedURLs.size(), failed->failures};
    std::optional<EditorSnapshot> snapshot = buildEditorSnapshot(m_store, input);
    if (!snapshot)
        return;
    if (!attachmentsOnly)
        m_session->setSavedRevision(0);
    m_attachmentVersionID = snapshot->attachmentVersionID;
    m_attachmentAnchorID = snapshot->attachmentAnchorID;
    if (m_scheme) {
        std::map<QString, std::string> assets;
        for (auto& [token, file] : snapshot->previews)
            assets.emplace(QString::fromStdString(token), std::move(file));
        m_scheme->setAssets(std::move(assets));
    }
    for (const QJsonObject& message : snapshot->messages)
        send(message);
}

EditorQuestions& TaskEditorController::questions()
{
    if (!m_questions) {
        m_ownQuestions = std::make_unique<EditorQuestionSheets>();
        m_questions = m_ownQuestions.get();
    }
    return *m_questions;
}

} // namespace corvane
