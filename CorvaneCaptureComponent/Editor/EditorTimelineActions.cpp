/*
 * Carries out the page's requests on the versions and files of the task shown in the editor. Most
 * handlers check the message against the session, flush pending edits, and then call the store,
 * because the flush, the questions and the file launch all answer later. Each late answer
 * therefore checks again that this object lives and that the same task is still shown and not
 * closing. Store refusals arrive as exceptions and are reported to the user; successful attachment
 * changes end in refreshAttachments. The window's sheet flag and the export flag keep the dialogs
 * that use them from overlapping.
 */
#include "CorvaneCaptureComponent/Editor/EditorTimelineActions.h"

#include "CorvaneCaptureComponent/Component/TaskPayloadPresenter.h"
#include "CorvaneCaptureComponent/Editor/EditorAssignmentCommit.h"
#include "platform/Error.h"
#include "platform/JsonValues.h"
#include "platform/Queues.h"
#include "platform/Workspace.h"

#include <QJsonArray>
#include <QTimer>
#include <QUrl>

namespace corvane {

namespace ej = json_value;

namespace {

constexpr const char* kMissingAttachment = "附件不存在或路径无效。";
// The error text is appended directly to this prefix, as it is to the export prefix below.
constexpr const char* kTrashIncomplete = "附件删除未完成：";
constexpr const char* kTrashedNotice = "文件已移到废纸篓";
constexpr const char* kChooseOne = "请至少选择一个交付项。";
constexpr const char* kExportFailed = "导出识别诊断失败：";
constexpr const char* kExported = "本条任务的识别诊断已保存到所选位置。";

// Returns a copy of the payload's batch with this id. No payload, no batches or no match all give
// an empty result, so callers need only one check.
std::optional<QJsonObject> batchOf(const std::optional<QJsonObject>& payload, const std::string& versionID)
{
    if (!payload)
        return std::nullopt;
    for (const QJsonValue& value : payload->value("batches").toArray()) {
        if (value.isObject() && ej::text(value.toObject(), "id") == versionID)
            return value.toObject();
    }
    return std::nullopt;
}

// The pointer points into the record passed in, so the caller has to keep that record alive while
// it uses the result.
const TaskAttachment* attachmentIn(const TaskRecord& record, const std::string& id)
{
    for (const TaskBatch& batch : record.batches) {
        for (const TaskAttachment& attachment : batch.attachments) {
            if (attachment.id == id)
                return &attachment;
        }
    }
    return nullptr;
}

} // namespace

EditorTimelineActions::EditorTimelineActions(Parts parts, Services services)
    : m_parts(std::move(parts)), m_services(std::move(services))
{
}

EditorTimelineActions::~EditorTimelineActions() = default;

// Runs the action only if the flush saved, this object still exists, and the session shows the
// same task and isn't closing. Otherwise the action is dropped without a message. It doesn't
// compare editor session ids or the import state, so an action that depends on those has to check
// them itself.
void EditorTimelineActions::afterFlush(std::function<void()> action)
{
    // Callbacks capture both this token and the bare pointer. The token has to be tested before
    // any member is touched, since the pointer alone can't tell that the object is gone.
    const Lifetime::Token alive = m_lifetime.token();
    const std::optional<std::string> shown = m_parts.session.taskID();
    m_parts.session.flush([this, alive, shown, action = std::move(action)](bool saved) {
        if (!saved || alive.expired() || m_parts.session.taskID() != shown || m_parts.session.closing())
            return;
        action();
    });
}

// An empty revealBatchID leaves the choice of batch to the outlet; newVersion passes the version
// it has just filled or created.
void EditorTimelineActions::refreshAttachments(const std::optional<std::string>& revealBatchID)
{
    m_parts.outlet.sendAttachments(revealBatchID);
    m_parts.outlet.changed();
}

// Covers two requests: creating an empty version, or moving one attachment into an existing
// version. Either way the resulting version becomes the intake's target and is revealed on the
// page.
void EditorTimelineActions::newVersion(const QJsonObject& message, VersionLayoutAction action)
{
    const bool move = action == VersionLayoutAction::moveAttachment;
    const std::optional<std::string> shown = m_parts.session.taskID();
    // The message must name the task that is shown. A request sent just before the user switched
    // tasks is ignored here instead of changing the new task.
    if (!shown || m_parts.session.importing() || m_parts.session.closing() || ej::text(message, "captureID") != shown)
        return;
    const Lifetime::Token alive = m_lifetime.token();
    const std::string capture = *shown;
    afterFlush([this, capture, message, move] {
        std::string versionID;
        try {
            if (move) {
                const auto owner = ej::text(message, "ownerCaptureID");
                const auto attachment = ej::text(message, "attachmentID");
                const auto version = ej::text(message, "versionID");
                if (!owner || !attachment || !version)
                    return;
                // The transaction lives only in this inner block, so it has ended before the
                // intake and the page are updated below.
                auto transaction = m_parts.store.transaction();
                transaction->moveVersionAttachments(capture, *owner, {*attachment}, *version);
                versionID = *version;
            } else {
                auto transaction = m_parts.store.transaction();
                versionID = transaction->createAttachmentVersion(capture);
            }
        } catch (const std::exception& e) {
            report(e.what());
            return;
        }
        m_parts.intake.setVersion(versionID);
        refreshAttachments(versionID);
    });
}

// Rename and delete share the checks and the batch lookup, then part ways after the flush: rename
// goes on to askVersionName, while delete asks for confirmation with a count of the attachments
// concerned.
void EditorTimelineActions::editVersion(const QJsonObject& message, VersionEditAction action)
{
    const bool rename = action == VersionEditAction::rename;
    const std::optional<std::string> shown = m_parts.session.taskID();
    const std::optional<std::string> versionID = ej::text(message, "versionID");
    if (!shown || m_parts.session.importing() || m_parts.session.closing() || ej::text(message, "captureID") != shown
        || !versionID || !m_parts.window.window())
        return;
    // The batch is read before the flush and carried along by value, so the delete question and
    // its key list describe the version as it was when the request came in.
    const std::optional<QJsonObject> batch =
        batchOf(task_payload::assignmentPayload(m_parts.store.read(), *shown), *versionID);
    if (!batch)
        return;
    const Lifetime::Token alive = m_lifetime.token();
    // A QPointer turns null when the widget is destroyed, so the window can go away during the
    // flush without leaving a dangling pointer.
    QPointer<QWidget> window(m_parts.window.window());
    const std::string capture = *shown;
    const std::string version = *versionID;
    afterFlush([this, alive, window, capture, version, batch, rename] {
        QJsonObject intent;
        if (rename) {
            try {
                // The intent is read after the flush and holds the name and revision the rename
                // expects. The name also fills the input field.
                intent = task_payload::versionNameIntent(m_parts.store.attachmentVersionNameIntent(capture, version));
            } catch (const std::exception& e) {
                report(e.what());
                return;
            }
            askVersionName(window, version, intent, intent.value("expectedName").toString(),
                                 QStringLiteral("请输入版本名称。"));
            return;
        }
        // The version's attachments other than screenshots, as keys.
        std::vector<std::string> keys;
        for (const QJsonValue& value : batch->value("attachments").toArray()) {
            const QJsonObject entry = value.toObject();
            // Only a literal true marks a screenshot; an entry with the field missing or of
            // another type is counted and listed.
            if (entry.value("isCapture") == QJsonValue(true))
                continue;
            // Owner "T1" and id "a9" give the key "T1|a9". With three attachments of which one is
            // a screenshot, two keys are collected and the question says 2.
            keys.push_back(ej::text(entry, "ownerCaptureID").value_or("") + "|" + ej::text(entry, "id").value_or(""));
        }
        const QString informative = QStringLiteral("将删除此版本及其中的 %1 个附件。来源截图和外部原文件保留。")
                                        .arg(static_cast<qulonglong>(keys.size()));
        m_parts.questions.alert(window, {"删除版本？", informative, "删除", "取消", std::nullopt},
                                [this, alive, capture, version, keys](EditorAlertAnswer answer) {
                                    if (!answer.first || alive.expired() || m_parts.session.taskID() != capture
                                        || m_parts.session.closing())
                                        return;
                                    try {
                                        // The keys go along as the expected content, so the store
                                        // receives exactly the list behind the number the user
                                        // confirmed.
                                        m_parts.store.editAttachmentVersion(
                                            {.captureID = capture,
                                             .versionID = version,
                                             .action = TaskStore::AttachmentVersionEdit::Action::remove,
                                             .expectedAttachmentIDs = keys});
                                    } catch (const std::exception& e) {
                                        report(e.what());
                                        return;
                                    }
                                    refreshAttachments(std::nullopt);
                                });
    });
}

// Asks for a name and tries the rename; if the store refuses, it asks again with the refusal as
// the explanation and the typed text kept. The loop ends when the rename succeeds, the user
// cancels, or the window or task goes away.
void EditorTimelineActions::askVersionName(QPointer<QWidget> window, std::string versionID, QJsonObject intent,
                                          QString typed, QString informative)
{
    if (!window)
        return;
    // The task is fixed when the question opens, and the answer is compared with it, so a name
    // typed for one task is never applied to another.
    const std::string capture = m_parts.session.taskID().value_or("");
    const Lifetime::Token alive = m_lifetime.token();
    m_parts.questions.alert(
        window, {"重命名版本", informative, "保存", "取消", typed},
        [this, alive, window, capture, versionID, intent](EditorAlertAnswer answer) {
            if (!answer.first || alive.expired() || m_parts.session.taskID() != capture || m_parts.session.closing())
                return;
            try {
                auto transaction = m_parts.store.transaction();
                // The expected name and revision come from the intent and not from a fresh read,
                // which lets the store compare the user's starting point with its present state.
                transaction->renameAttachmentVersion(capture, versionID, answer.text.toStdString(),
                                                      ej::text(intent, "expectedName").value_or(""),
                                                      ej::exactInteger(intent.value("expectedRevision")).value_or(0));
            } catch (const std::exception& e) {
                // The same question again, with the refusal and the typed name.
                const QString refusal = QString::fromUtf8(e.what());
                const QString typed = answer.text;
                // The zero timer lets the current answer callback return before the next question
                // opens. Using m_receiver as the context means the timer won't fire once that
                // object is destroyed. The same intent is passed on, so the expected name and
                // revision stay those of the first question.
                QTimer::singleShot(0, &m_receiver, [this, alive, window, capture, versionID, intent, typed, refusal] {
                    if (!alive.expired() && m_parts.session.taskID() == capture && !m_parts.session.closing())
                        askVersionName(window, versionID, intent, typed, refusal);
                });
                return;
            }
            refreshAttachments(std::nullopt);
        });
}

// Only moves the intake's target: nothing is written to the store, so no flush is needed. A
// version the payload no longer contains is ignored.
void EditorTimelineActions::selectVersion(const QJsonObject& message)
{
    const std::optional<std::string> shown = m_parts.session.taskID();
    const std::optional<std::string> versionID = ej::text(message, "versionID");
    if (!shown || !versionID)
        return;
    const std::optional<QJsonObject> batch =
        batchOf(task_payload::assignmentPayload(m_parts.store.read(), *shown), *versionID);
    if (!batch)
        return;
    // A batch that names no anchor falls back to the shown task, so version and anchor are set
    // together in one call.
    m_parts.intake.setTarget(ej::text(*batch, "anchorCaptureID").value_or(*shown), versionID);
}

void EditorTimelineActions::selectRound(const QJsonObject& message)
{
    const std::optional<std::string> shown = m_parts.session.taskID();
    const std::optional<std::string> anchor = ej::text(message, "anchorCaptureID");
    if (!shown || !anchor)
        return;
    const std::optional<TaskRecord> own = m_parts.store.task(*shown);
    const std::optional<TaskRecord> other = m_parts.store.task(*anchor);
    // The anchor may be another task, but only one of the same group. If either record is gone, or
    // the group keys differ, the current anchor stays.
    if (own && other && own->taskGroupKey() == other->taskGroupKey())
        m_parts.intake.setAnchor(anchor);
}

// Moves an attachment's file to the trash after a confirmation. The file is looked up after the
// flush, the question shows its path, and the store gets the identity token from that lookup
// together with the answer.
void EditorTimelineActions::trashAttachment(const QJsonObject& message)
{
    const std::optional<std::string> shown = m_parts.session.taskID();
    const auto owner = ej::text(message, "ownerCaptureID");
    const auto attachmentID = ej::text(message, "attachmentID");
    if (!shown || ej::text(message, "captureID") != shown || m_parts.session.closing() || m_parts.session.importing()
        || m_parts.window.presentingSheet() || !owner || !attachmentID || !m_parts.window.window())
        return;
    const Lifetime::Token alive = m_lifetime.token();
    QPointer<QWidget> window(m_parts.window.window());
    const std::string capture = *shown;
    afterFlush([this, alive, window, capture, owner = *owner, attachmentID = *attachmentID] {
        // The lookup states that it is for trashing, and a refusal is reported before any question
        // is shown.
        TaskStore::TimelineAttachment found;
        try {
            found = m_parts.store.timelineAttachment(
                {.captureID = capture, .owner = owner, .attachmentID = attachmentID, .forTrash = true});
        } catch (const std::exception& e) {
            report(e.what());
            return;
        }
        if (!window)
            return;
        // The session id is kept besides the task id because the same task can be closed and
        // opened again; an answer from the earlier session must not delete anything in the new
        // one.
        const std::string sessionID = m_parts.session.editorSessionID();
        const std::string token = found.identity.token();
        // The wording tells the user whether an external original or a managed copy is about to be
        // moved.
        const char* question = found.file.externalOriginal ? "将原文件移到废纸篓？" : "将托管附件移到废纸篓？";
        const QString informative =
            QString::fromStdString(found.identity.path) + QStringLiteral("\n\n确认后，此附件将从时间轴移除。");
        // Set before the question opens and cleared in its answer. While it is set, further trash,
        // split and export requests return at their first check.
        m_parts.window.setPresentingSheet(true);
        m_parts.questions.alert(
            window, {question, informative, "移到废纸篓", "取消", std::nullopt},
            [this, alive, capture, sessionID, owner, attachmentID, token](EditorAlertAnswer answer) {
                if (alive.expired())
                    return;
                // Cleared before the answer is looked at, so cancelling or a change of task also
                // releases the flag. If it stayed set, those requests would remain blocked.
                m_parts.window.setPresentingSheet(false);
                const auto& session = m_parts.session;
                if (!answer.first || session.taskID() != capture || session.editorSessionID() != sessionID
                    || session.closing() || session.importing())
                    return;
                try {
                    // The token ties the confirmation to the file identity found earlier, and the
                    // injected trashMove is handed over to do the move.
                    m_parts.store.trashTimelineAttachment(capture, owner, attachmentID, token, m_services.trashMove);
                } catch (const std::exception& e) {
                    report(std::string(kTrashIncomplete) + e.what());
                    return;
                }
                refreshAttachments(std::nullopt);
                m_parts.outlet.send(QJsonObject{{"type", "notice"}, {"message", kTrashedNotice}});
            });
    });
}

// Opens without flushing, since nothing of the task is changed. The store resolves the ids to a
// path or throws, and success stays silent; only a failed launch produces a report.
void EditorTimelineActions::openFile(const QJsonObject& message)
{
    const std::optional<std::string> shown = m_parts.session.taskID();
    const auto owner = ej::text(message, "ownerCaptureID");
    const auto attachmentID = ej::text(message, "attachmentID");
    if (!shown || ej::text(message, "captureID") != shown || m_parts.session.closing() || !owner || !attachmentID)
        return;
    std::string file;
    try {
        file = m_parts.store.timelineAttachmentForOpen(*shown, *owner, *attachmentID);
    } catch (const std::exception& e) {
        report(e.what());
        return;
    }
    const Lifetime::Token alive = m_lifetime.token();
    const std::string capture = *shown;
    const std::string sessionID = m_parts.session.editorSessionID();
    m_services.opener.open(file, [this, alive, capture, sessionID](const Result<void>& opened) {
        if (opened)
            return;
        // The error text is copied out here because the result is only a reference for the length
        // of this callback, while the report runs later.
        const std::string text = opened.error().text();
        // The launch may answer on another thread.
        postToMain([this, alive, capture, sessionID, text] {
            // The checks belong inside the posted step: the session is read on the main thread,
            // and it may have changed while the step was waiting.
            if (alive.expired())
                return;
            const EditorSessionCoordinator& session = m_parts.session;
            if (session.taskID() == capture && session.editorSessionID() == sessionID && !session.closing())
                report(text);
        });
    });
}

// Reveals a file in the desktop's file manager or sets its final mark. Unlike the other handlers,
// it reports a bad request instead of ignoring it, so the user learns that the attachment can't be
// reached.
void EditorTimelineActions::showOrMarkFile(const QJsonObject& message, FileAction action)
{
    const bool mark = action == FileAction::markFinal;
    const std::optional<std::string> shown = m_parts.session.taskID();
    const auto owner = ej::text(message, "ownerCaptureID");
    const auto attachmentID = ej::text(message, "attachmentID");
    const std::optional<TaskRecord> own = shown ? m_parts.store.task(*shown) : std::nullopt;
    const std::optional<TaskRecord> ownerRecord = owner ? m_parts.store.task(*owner) : std::nullopt;
    // The pointer leads into ownerRecord, a local copy, so it is used only before the flush; the
    // later step works from the copied ids.
    const TaskAttachment* attachment = ownerRecord && attachmentID ? attachmentIn(*ownerRecord, *attachmentID) : nullptr;
    // The owner may be a different task of the same group. A non-empty own record also proves that
    // shown has a value, which is why it can be dereferenced below.
    if (!own || !ownerRecord || own->taskGroupKey() != ownerRecord->taskGroupKey() || !attachment
        || !safeAttachmentURL(m_parts.store, *attachment, *owner)) {
        report(kMissingAttachment);
        return;
    }
    // "value" must be a Bool; anything else clears the mark.
    const bool value = message.value("value").toBool(false);
    const Lifetime::Token alive = m_lifetime.token();
    const std::string capture = *shown;
    afterFlush([this, capture, owner = *owner, attachmentID = *attachmentID, mark, value] {
        if (mark) {
            try {
                m_parts.store.markAttachmentFinal(
                    {.captureID = capture, .owner = owner, .attachmentID = attachmentID, .isFinal = value});
            } catch (const std::exception& e) {
                report(e.what());
                return;
            }
            refreshAttachments(std::nullopt);
            return;
        }
        std::string path;
        try {
            // The path is looked up again after the flush instead of reusing the earlier check, so
            // the step follows the state the store has by then.
            path =
                m_parts.store.timelineAttachment({.captureID = capture, .owner = owner, .attachmentID = attachmentID})
                    .identity.path;
        } catch (const std::exception& e) {
            report(e.what());
            return;
        }
        // A supplied revealFile takes precedence over the desktop workspace. Both return an error
        // text on failure and nothing on success.
        if (m_services.revealFile) {
            if (auto failed = m_services.revealFile(path))
                report(*failed);
        } else {
            DesktopWorkspace workspace;
            if (auto failed = workspace.reveal(QUrl::fromLocalFile(QString::fromStdString(path))))
                report(*failed);
        }
    });
}

// Lets the user choose among the options of a pending OCR split and passes the chosen ones to
// confirmSplit. The token ties the request to one particular proposal, from the page's message
// through to the confirmation.
void EditorTimelineActions::reviewOCRSplit(const std::string& token)
{
    if (m_parts.window.presentingSheet() || m_exportingDiagnosis || !m_parts.window.window()
        || !m_parts.session.taskID() || !m_parts.confirmSplit)
        return;
    const Lifetime::Token alive = m_lifetime.token();
    QPointer<QWidget> window(m_parts.window.window());
    const std::string capture = *m_parts.session.taskID();
    const std::string sessionID = m_parts.session.editorSessionID();
    // Shared by the flush callback and the answer, so both apply the same conditions. The lifetime
    // test comes first and short-circuits, which keeps the members untouched if the object is
    // gone.
    auto current = [this, alive, window, capture, sessionID] {
        return !alive.expired() && window && m_parts.window.window() == window && m_parts.session.taskID() == capture
               && m_parts.session.editorSessionID() == sessionID && !m_parts.session.closing();
    };
    m_parts.session.flush([this, alive, window, capture, token, current](bool saved) {
        // The sheet flag is tested a second time because another dialog may have opened while the
        // flush was running.
        if (!saved || !current() || m_parts.window.presentingSheet())
            return;
        const std::optional<TaskRecord> task = m_parts.store.task(capture);
        // If the page asked about token "t1" but the task now holds "t2" or no split at all, no
        // question is shown; the page is refreshed to the stored state instead.
        if (!task || !task->pendingOCRSplit || task->pendingOCRSplit->token != token) {
            m_parts.outlet.refresh(capture);
            return;
        }
        std::vector<QString> options;
        for (const PendingOCRSplit::Option& option : task->pendingOCRSplit->options)
            options.push_back(QString::fromStdString(option.name + " · " + option.title));
        m_parts.window.setPresentingSheet(true);
        m_parts.questions.reviewSplit(
            window, options, [this, alive, capture, token, current](std::optional<std::vector<std::int64_t>> chosen) {
                if (alive.expired())
                    return;
                // The lifetime test stands alone above so that the flag is released even when the
                // task or window has changed; current() is consulted only afterwards.
                m_parts.window.setPresentingSheet(false);
                if (!chosen || !current())
                    return;
                // No value means the dialog gave no choice, which ends quietly. An empty list
                // means it was confirmed with nothing ticked, and the user is told to pick at
                // least one.
                if (chosen->empty()) {
                    report(kChooseOne);
                    return;
                }
                try {
                    m_parts.confirmSplit(capture, token, *chosen);
                } catch (const std::exception& e) {
                    report(e.what());
                    // After a refusal the page is refreshed as well, since its view of the split
                    // may no longer match the store.
                    m_parts.outlet.refresh(capture);
                }
            });
    });
}

// Saves the recognition diagnosis of the shown task to a place the user picks. The export flag
// covers the whole run, from before the flush until the result arrives, and the sheet flag covers
// the part from the chooser on.
void EditorTimelineActions::exportRecognitionDiagnosis()
{
    if (!m_parts.session.taskID() || m_parts.window.presentingSheet() || m_exportingDiagnosis
        || !m_parts.window.window())
        return;
    // Raised before the flush, so a second click during saving can't start another export and no
    // split review can begin meanwhile. Each later path on which this object still lives has to
    // lower it again.
    m_exportingDiagnosis = true;
    const Lifetime::Token alive = m_lifetime.token();
    QPointer<QWidget> window(m_parts.window.window());
    const std::string capture = *m_parts.session.taskID();
    m_parts.session.flush([this, alive, window, capture](bool saved) {
        // Tested alone, ahead of the other conditions, because the branch below writes a member.
        if (alive.expired())
            return;
        if (!saved || !window || m_parts.window.window() != window || m_parts.session.taskID() != capture
            || m_parts.session.closing()) {
            m_exportingDiagnosis = false;
            return;
        }
        m_parts.window.setPresentingSheet(true);
        // The completion callback holds a share of the chooser, so it outlives this function for
        // as long as the export keeps that callback.
        auto chooser = std::shared_ptr<DiagnosisDestinationChooser>(m_parts.questions.diagnosisChooser(window));
        OCRDiagnostics::exportDiagnosis(
            capture, m_parts.store, *chooser, m_diagnosisExports,
            [this, alive, window, capture, chooser](std::optional<DiagnosisExportResult> result) {
                if (alive.expired())
                    return;
                // Both flags are released before the result is judged, so a cancelled, failed or
                // outdated export leaves the editor ready for the next request.
                m_parts.window.setPresentingSheet(false);
                m_exportingDiagnosis = false;
                if (m_parts.session.taskID() != capture || m_parts.window.window() != window
                    || m_parts.session.closing())
                    return;
                // An empty result ends without a message; only an actual failure or a finished
                // export is announced.
                if (!result)
                    return;
                if (!result->ok())
                    report(std::string(kExportFailed) + result->error().text());
                else
                    m_parts.outlet.send(QJsonObject{{"type", "notice"}, {"message", kExported}});
            },
            m_services.diagnosisOptions);
    });
}

} // namespace corvane
