// The page's actions on the attachment timeline (versions, the attachment
// target, the Trash, opening, revealing, final marks) and the two dialogs of
// recognition: the split review and the diagnosis export.
//
// Store work goes through the store's own operations; files are opened by the
// store's opener and moved to the Trash only after their identity was checked
// again right before the move. Nothing holds the store's lock across a
// dialog, a flush or a launch.
#include "CorvaneCaptureComponent/Editor/TaskEditorController.h"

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
// Ends in a colon because the text of the caught error is appended; kExportFailed is used the same
// way.
constexpr const char* kTrashIncomplete = "附件删除未完成：";
constexpr const char* kTrashedNotice = "文件已移到废纸篓";
constexpr const char* kChooseOne = "请至少选择一个交付项。";
constexpr const char* kExportFailed = "导出识别诊断失败：";
constexpr const char* kExported = "本条任务的识别诊断已保存到所选位置。";

// Returns a copy of the first batch with this ID, so the result does not depend on the payload
// staying alive. No payload and no match both give nullopt.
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

// The pointer leads into `record` and is valid just as long as that record lives unchanged. Gives
// null when no batch holds the ID.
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

// Saves pending edits, then runs `action` if the save worked and the same task is still shown and
// not closing; otherwise the action is dropped without a message. Two empty task IDs compare
// equal, so callers check that a task is shown before they come here.
void TaskEditorController::afterFlush(std::function<void()> action)
{
    const Lifetime::Token alive = m_lifetime.token();
    const std::optional<std::string> shown = m_session->taskID();
    m_session->flush([this, alive, shown, action = std::move(action)](bool saved) {
        if (!saved || alive.expired() || m_session->taskID() != shown || m_session->closing())
            return;
        action();
    });
}

void TaskEditorController::refreshAttachments(const std::optional<std::string>& revealBatchID)
{
    {
        // The block ends this reading before the host's onChange runs.
        auto reading = m_store.read();
        sendTaskSnapshot({.attachmentsOnly = true, .revealBatchID = revealBatchID});
    }
    if (onChange)
        onChange();
}

// Creates a version, or moves one attachment into an existing version. Both ways end with a
// version ID that becomes the current attachment version and is revealed on the page.
void TaskEditorController::newVersion(const QJsonObject& message, VersionLayoutAction action)
{
    const bool move = action == VersionLayoutAction::moveAttachment;
    const std::optional<std::string> shown = m_session->taskID();
    // Requests are refused during an import or a close, and when the page names another task than
    // the one shown.
    if (!shown || m_session->importing() || m_session->closing() || ej::text(message, "captureID") != shown)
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
                // An incomplete move request ends here, before a transaction is opened.
                if (!owner || !attachment || !version)
                    return;
                // The transaction lives just inside this branch, so it is gone before report or
                // refreshAttachments runs, also when the move throws.
                auto transaction = m_store.transaction();
                transaction->moveVersionAttachments(capture, *owner, {*attachment}, *version);
                versionID = *version;
            } else {
                auto transaction = m_store.transaction();
                versionID = transaction->createAttachmentVersion(capture);
            }
        } catch (const std::exception& e) {
            report(e.what());
            return;
        }
        m_attachmentVersionID = versionID;
        refreshAttachments(versionID);
    });
}

// Renames or deletes a version after pending edits are saved. Renaming goes on in askVersionName;
// deleting asks for confirmation here.
void TaskEditorController::editVersion(const QJsonObject& message, VersionEditAction action)
{
    const bool rename = action == VersionEditAction::rename;
    const std::optional<std::string> shown = m_session->taskID();
    const std::optional<std::string> versionID = ej::text(message, "versionID");
    if (!shown || m_session->importing() || m_session->closing() || ej::text(message, "captureID") != shown
        || !versionID || !m_window)
        return;
    // Read before the flush: an unknown version stops the action early, and the attachment list
    // used for a deletion comes from this reading.
    const std::optional<QJsonObject> batch = batchOf(task_payload::assignmentPayload(m_store.read(), *shown), *versionID);
    if (!batch)
        return;
    const Lifetime::Token alive = m_lifetime.token();
    QPointer<QWidget> window(m_window.data());
    const std::string capture = *shown;
    const std::string version = *versionID;
    afterFlush([this, alive, window, capture, version, batch, rename] {
        QJsonObject intent;
        if (rename) {
            try {
                // Fetched after the flush. It carries the name and revision that the rename later
                // hands back as the expected ones.
                intent = task_payload::versionNameIntent(m_store.attachmentVersionNameIntent(capture, version));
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
            // Screenshots are left out of the keys and so out of the number in the question. A
            // version with three entries, one of them a capture, gives two keys and the question
            // says 2. An attachment "f7" owned by "a1" becomes "a1|f7".
            if (entry.value("isCapture") == QJsonValue(true))
                continue;
            keys.push_back(ej::text(entry, "ownerCaptureID").value_or("") + "|" + ej::text(entry, "id").value_or(""));
        }
        const QString informative = QStringLiteral("将删除此版本及其中的 %1 个附件。来源截图和外部原文件保留。")
                                        .arg(static_cast<qulonglong>(keys.size()));
        questions().alert(window, {"删除版本？", informative, "删除", "取消", std::nullopt},
                                [this, alive, capture, version, keys](EditorAlertAnswer answer) {
                                    // The question may stay open for a while, so the task and the
                                    // session are checked again before the store is changed.
                                    if (!answer.first || alive.expired() || m_session->taskID() != capture
                                        || m_session->closing())
                                        return;
                                    try {
                                        // The keys counted in the question go along as the
                                        // expected attachments, which ties the deletion to the
                                        // list the user confirmed.
                                        m_store.editAttachmentVersion(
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

// Asks for a name and tries the rename; after a refusal it asks again. `typed` fills the text
// field and `informative` is the line of explanation, which turns into the refusal on a repeat.
void TaskEditorController::askVersionName(QPointer<QWidget> window, std::string versionID, QJsonObject intent,
                                          QString typed, QString informative)
{
    if (!window)
        return;
    const std::string capture = m_session->taskID().value_or("");
    const Lifetime::Token alive = m_lifetime.token();
    questions().alert(
        window, {"重命名版本", informative, "保存", "取消", typed},
        [this, alive, window, capture, versionID, intent](EditorAlertAnswer answer) {
            if (!answer.first || alive.expired() || m_session->taskID() != capture || m_session->closing())
                return;
            try {
                auto transaction = m_store.transaction();
                // An intent without a name or revision falls back to "" and 0.
                transaction->renameAttachmentVersion(capture, versionID, answer.text.toStdString(),
                                                      ej::text(intent, "expectedName").value_or(""),
                                                      ej::exactInteger(intent.value("expectedRevision")).value_or(0));
            } catch (const std::exception& e) {
                // The same question again, with the refusal and the typed name.
                const QString refusal = QString::fromUtf8(e.what());
                const QString typed = answer.text;
                // The zero timer opens the next question from the event loop, after this answer's
                // callback has returned, and `this` as its context drops it if the controller is
                // destroyed first. The intent is passed on unchanged, so a repeat carries the same
                // expected name and revision.
                QTimer::singleShot(0, this, [this, alive, window, capture, versionID, intent, typed, refusal] {
                    if (!alive.expired() && m_session->taskID() == capture && !m_session->closing())
                        askVersionName(window, versionID, intent, typed, refusal);
                });
                return;
            }
            refreshAttachments(std::nullopt);
        });
}

// Makes a version the current attachment target. It changes no stored data and sends nothing to
// the page, so no flush is needed.
void TaskEditorController::selectVersion(const QJsonObject& message)
{
    const std::optional<std::string> shown = m_session->taskID();
    const std::optional<std::string> versionID = ej::text(message, "versionID");
    if (!shown || !versionID)
        return;
    const std::optional<QJsonObject> batch = batchOf(task_payload::assignmentPayload(m_store.read(), *shown), *versionID);
    if (!batch)
        return;
    m_attachmentVersionID = versionID;
    // A batch without an anchor of its own uses the shown task.
    m_attachmentAnchorID = ej::text(*batch, "anchorCaptureID").value_or(*shown);
}

// Changes just the anchor and leaves the selected version as it is.
void TaskEditorController::selectRound(const QJsonObject& message)
{
    const std::optional<std::string> shown = m_session->taskID();
    const std::optional<std::string> anchor = ej::text(message, "anchorCaptureID");
    if (!shown || !anchor)
        return;
    const std::optional<TaskRecord> own = m_store.task(*shown);
    const std::optional<TaskRecord> other = m_store.task(*anchor);
    // The group check keeps the anchor from pointing into an unrelated task.
    if (own && other && own->taskGroupKey() == other->taskGroupKey())
        m_attachmentAnchorID = anchor;
}

// Saves pending edits, looks the attachment up, asks, and then has the store move the file and
// drop the entry. A failed lookup is reported before a question appears.
void TaskEditorController::trashAttachment(const QJsonObject& message)
{
    const std::optional<std::string> shown = m_session->taskID();
    const auto owner = ej::text(message, "ownerCaptureID");
    const auto attachmentID = ej::text(message, "attachmentID");
    // m_presentingPicker allows one such dialog at a time; the split review and the diagnosis
    // export test the same flag.
    if (!shown || ej::text(message, "captureID") != shown || m_session->closing() || m_session->importing()
        || m_presentingPicker || !owner || !attachmentID || !m_window)
        return;
    const Lifetime::Token alive = m_lifetime.token();
    QPointer<QWidget> window(m_window.data());
    const std::string capture = *shown;
    afterFlush([this, alive, window, capture, owner = *owner, attachmentID = *attachmentID] {
        TaskStore::TimelineAttachment found;
        try {
            found = m_store.timelineAttachment(
                {.captureID = capture, .owner = owner, .attachmentID = attachmentID, .forTrash = true});
        } catch (const std::exception& e) {
            report(e.what());
            return;
        }
        if (!window)
            return;
        const std::string sessionID = m_session->editorSessionID();
        // The token stands for the file as it was when the question was put. It is given to
        // trashTimelineAttachment so that the answer applies to that file and not to one that has
        // since taken its path.
        const std::string token = found.identity.token();
        // Whether the file is an external original or a managed copy changes just the wording
        // here; the steps after it are the same.
        const char* question = found.file.externalOriginal ? "将原文件移到废纸篓？" : "将托管附件移到废纸篓？";
        const QString informative =
            QString::fromStdString(found.identity.path) + QStringLiteral("\n\n确认后，此附件将从时间轴移除。");
        m_presentingPicker = true;
        questions().alert(
            window, {question, informative, "移到废纸篓", "取消", std::nullopt},
            [this, alive, capture, sessionID, owner, attachmentID, token](EditorAlertAnswer answer) {
                if (alive.expired())
                    return;
                // Cleared before the checks below, so a cancelled or outdated answer also frees
                // the flag. Otherwise later dialogs would stay blocked.
                m_presentingPicker = false;
                const auto& session = *m_session;
                if (!answer.first || session.taskID() != capture || session.editorSessionID() != sessionID
                    || session.closing() || session.importing())
                    return;
                try {
                    m_store.trashTimelineAttachment(capture, owner, attachmentID, token, trashMove);
                } catch (const std::exception& e) {
                    report(std::string(kTrashIncomplete) + e.what());
                    return;
                }
                refreshAttachments(std::nullopt);
                send(QJsonObject{{"type", "notice"}, {"message", kTrashedNotice}});
            });
    });
}

// Opens the file without a flush. The store resolves the path and refuses by throwing; a
// successful launch gives no message.
void TaskEditorController::openFile(const QJsonObject& message)
{
    const std::optional<std::string> shown = m_session->taskID();
    const auto owner = ej::text(message, "ownerCaptureID");
    const auto attachmentID = ej::text(message, "attachmentID");
    if (!shown || ej::text(message, "captureID") != shown || m_session->closing() || !owner || !attachmentID)
        return;
    std::string file;
    try {
        file = m_store.timelineAttachmentForOpen(*shown, *owner, *attachmentID);
    } catch (const std::exception& e) {
        report(e.what());
        return;
    }
    const Lifetime::Token alive = m_lifetime.token();
    const std::string capture = *shown;
    const std::string sessionID = m_session->editorSessionID();
    timelineAttachmentOpener.open(file, [this, alive, capture, sessionID](const Result<void>& opened) {
        if (opened)
            return;
        // Copied out because `opened` is a reference that may be gone when the posted step runs.
        const std::string text = opened.error().text();
        // The launch may answer on another thread.
        postToMain([this, alive, capture, sessionID, text] {
            if (!alive.expired() && m_session->taskID() == capture && m_session->editorSessionID() == sessionID
                && !m_session->closing())
                report(text);
        });
    });
}

// Reveals a file or sets its final mark. The attachment is checked first, then pending edits are
// saved, and just then does the action run.
void TaskEditorController::showOrMarkFile(const QJsonObject& message, FileAction action)
{
    const bool mark = action == FileAction::markFinal;
    const std::optional<std::string> shown = m_session->taskID();
    const auto owner = ej::text(message, "ownerCaptureID");
    const auto attachmentID = ej::text(message, "attachmentID");
    const std::optional<TaskRecord> own = shown ? m_store.task(*shown) : std::nullopt;
    const std::optional<TaskRecord> ownerRecord = owner ? m_store.task(*owner) : std::nullopt;
    // These lookups build on one another: a missing ID gives no record, and a missing record gives
    // a null attachment, so the single test below covers the cases. The pointer leads into
    // ownerRecord, which must stay in scope while it is used.
    const TaskAttachment* attachment = ownerRecord && attachmentID ? attachmentIn(*ownerRecord, *attachmentID) : nullptr;
    if (!own || !ownerRecord || own->taskGroupKey() != ownerRecord->taskGroupKey() || !attachment
        || !safeAttachmentURL(m_store, *attachment, *owner)) {
        report(kMissingAttachment);
        return;
    }
    // "value" must be a Bool; anything else clears the mark.
    const bool value = message.value("value").toBool(false);
    const Lifetime::Token alive = m_lifetime.token();
    const std::string capture = *shown;
    // The IDs are captured, not the attachment pointer, whose record ends with this method while
    // the flush may answer later.
    afterFlush([this, capture, owner = *owner, attachmentID = *attachmentID, mark, value] {
        if (mark) {
            try {
                m_store.markAttachmentFinal(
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
            // Looked up again after the flush, since the check above may be out of date by now.
            path =
                m_store.timelineAttachment({.captureID = capture, .owner = owner, .attachmentID = attachmentID})
                    .identity.path;
        } catch (const std::exception& e) {
            report(e.what());
            return;
        }
        // When set, revealFile takes the place of the desktop workspace. Both return a value just
        // on failure, and that value is reported.
        if (revealFile) {
            if (auto failed = revealFile(path))
                report(*failed);
        } else {
            DesktopWorkspace workspace;
            if (auto failed = workspace.reveal(QUrl::fromLocalFile(QString::fromStdString(path))))
                report(*failed);
        }
    });
}

// Lets the user choose which parts of a pending split to keep as deliverables. `token` names the
// split the page was showing; without onConfirmOCRSplit there is nobody to take the choice, so
// nothing starts.
void TaskEditorController::reviewOCRSplit(const std::string& token)
{
    if (m_presentingPicker || m_exportingDiagnosis || !m_window || !m_session->taskID() || !onConfirmOCRSplit)
        return;
    const Lifetime::Token alive = m_lifetime.token();
    QPointer<QWidget> window(m_window.data());
    const std::string capture = *m_session->taskID();
    const std::string sessionID = m_session->editorSessionID();
    // Used after the flush and again after the dialog. The lifetime test comes first so that no
    // member of a destroyed controller is read.
    auto current = [this, alive, window, capture, sessionID] {
        return !alive.expired() && window && m_window == window && m_session->taskID() == capture
               && m_session->editorSessionID() == sessionID && !m_session->closing();
    };
    m_session->flush([this, alive, window, capture, token, current](bool saved) {
        // The picker flag is tested again because another dialog may have opened during the flush.
        if (!saved || !current() || m_presentingPicker)
            return;
        const std::optional<TaskRecord> task = m_store.task(capture);
        // The pending split is gone or was replaced, so the page is refreshed instead of asking
        // about outdated options.
        if (!task || !task->pendingOCRSplit || task->pendingOCRSplit->token != token) {
            refresh(capture);
            return;
        }
        std::vector<QString> options;
        for (const PendingOCRSplit::Option& option : task->pendingOCRSplit->options)
            options.push_back(QString::fromStdString(option.name + " · " + option.title));
        m_presentingPicker = true;
        questions().reviewSplit(
            window, options, [this, alive, capture, token, current](std::optional<std::vector<std::int64_t>> chosen) {
                if (alive.expired())
                    return;
                m_presentingPicker = false;
                // No value means the dialog was dismissed and ends quietly. An empty choice was
                // confirmed, and is answered with a message below.
                if (!chosen || !current())
                    return;
                if (chosen->empty()) {
                    report(kChooseOne);
                    return;
                }
                try {
                    onConfirmOCRSplit(capture, token, *chosen);
                } catch (const std::exception& e) {
                    report(e.what());
                    // After a refusal the page is refreshed too, so it shows the task as it now
                    // stands.
                    refresh(capture);
                }
            });
    });
}

// Saves pending edits, then runs the export with a destination chooser and tells the page or the
// user how it ended.
void TaskEditorController::exportRecognitionDiagnosis()
{
    if (!m_session->taskID() || m_presentingPicker || m_exportingDiagnosis || !m_window)
        return;
    // Set before the flush, so a second export or a split review cannot start while the save is
    // running. Each way out with a live controller must clear it, or both would stay blocked.
    m_exportingDiagnosis = true;
    const Lifetime::Token alive = m_lifetime.token();
    QPointer<QWidget> window(m_window.data());
    const std::string capture = *m_session->taskID();
    m_session->flush([this, alive, window, capture](bool saved) {
        if (alive.expired())
            return;
        if (!saved || !window || m_window != window || m_session->taskID() != capture
            || m_session->closing()) {
            // The picker flag is not touched here, as it is set just after these checks.
            m_exportingDiagnosis = false;
            return;
        }
        m_presentingPicker = true;
        // Shared ownership, with a copy held by the result callback, keeps the chooser alive until
        // the export has answered; the export itself gets no more than a reference.
        auto chooser = std::shared_ptr<DiagnosisDestinationChooser>(questions().diagnosisChooser(window));
        OCRDiagnostics::exportDiagnosis(
            capture, m_store, *chooser, m_diagnosisExports,
            [this, alive, window, capture, chooser](std::optional<DiagnosisExportResult> result) {
                if (alive.expired())
                    return;
                // Both flags are cleared before the task is compared, so a result that comes too
                // late for its task still unblocks later actions.
                m_presentingPicker = false;
                m_exportingDiagnosis = false;
                if (m_session->taskID() != capture || m_window != window || m_session->closing())
                    return;
                // An absent result ends quietly, unlike a failed one, whose error is reported.
                if (!result)
                    return;
                if (!result->ok())
                    report(std::string(kExportFailed) + result->error().text());
                else
                    send(QJsonObject{{"type", "notice"}, {"message", kExported}});
            },
            diagnosisOptions);
    });
}

} // namespace corvane
