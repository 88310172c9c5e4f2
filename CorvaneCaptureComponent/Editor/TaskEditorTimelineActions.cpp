// The page's actions on the attachment timeline (versions, the attachment
// target, the Trash, opening, revealing, final marks) and the two dialogs of
// recognition: the split review and the diagnosis export.
//
// Store work goes through the store's own operations; files are opened by the
// store's opener and moved to the Trash only after their identity was checked
// again right before the move. Nothing holds the store's lock across a
// dialog, a flush or a launch.
#include "CorvaneCaptureComponent/Editor/TaskEditorController.h"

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
constexpr const char* kTrashIncomplete = "附件删除未完成：";
constexpr const char* kTrashedNotice = "文件已移到废纸篓";
constexpr const char* kChooseOne = "请至少选择一个交付项。";
constexpr const char* kExportFailed = "导出识别诊断失败：";
constexpr const char* kExported = "本条任务的识别诊断已保存到所选位置。";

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

void TaskEditorController::afterFlush(std::function<void()> action)
{
    QPointer<TaskEditorController> self(this);
    const std::optional<std::string> shown = m_session->taskID();
    m_session->flush([self, shown, action = std::move(action)](bool saved) {
        if (!saved || !self || self->m_session->taskID() != shown || self->m_session->closing())
            return;
        action();
    });
}

void TaskEditorController::refreshAttachments(const std::optional<std::string>& revealBatchID)
{
    {
        auto reading = m_store.read();
        sendTaskSnapshot({.attachmentsOnly = true, .revealBatchID = revealBatchID});
    }
    if (onChange)
        onChange();
}

void TaskEditorController::newVersion(const QJsonObject& message, VersionLayoutAction action)
{
    const bool move = action == VersionLayoutAction::moveAttachment;
    const std::optional<std::string> shown = m_session->taskID();
    if (!shown || m_session->importing() || m_session->closing() || ej::text(message, "captureID") != shown)
        return;
    QPointer<TaskEditorController> self(this);
    const std::string capture = *shown;
    afterFlush([self, capture, message, move] {
        std::string versionID;
        try {
            if (move) {
                const auto owner = ej::text(message, "ownerCaptureID");
                const auto attachment = ej::text(message, "attachmentID");
                const auto version = ej::text(message, "versionID");
                if (!owner || !attachment || !version)
                    return;
                auto transaction = self->m_store.transaction();
                transaction->moveVersionAttachments(capture, *owner, {*attachment}, *version);
                versionID = *version;
            } else {
                auto transaction = self->m_store.transaction();
                versionID = transaction->createAttachmentVersion(capture);
            }
        } catch (const std::exception& e) {
            self->report(e.what());
            return;
        }
        self->m_attachmentVersionID = versionID;
        self->refreshAttachments(versionID);
    });
}

void TaskEditorController::editVersion(const QJsonObject& message, VersionEditAction action)
{
    const bool rename = action == VersionEditAction::rename;
    const std::optional<std::string> shown = m_session->taskID();
    const std::optional<std::string> versionID = ej::text(message, "versionID");
    if (!shown || m_session->importing() || m_session->closing() || ej::text(message, "captureID") != shown
        || !versionID || !m_window)
        return;
    const std::optional<QJsonObject> batch = batchOf(m_store.assignmentPayload(*shown), *versionID);
    if (!batch)
        return;
    QPointer<TaskEditorController> self(this);
    QPointer<QWidget> window(m_window.data());
    const std::string capture = *shown;
    const std::string version = *versionID;
    afterFlush([self, window, capture, version, batch, rename] {
        QJsonObject intent;
        if (rename) {
            try {
                intent = self->m_store.attachmentVersionNameIntent(capture, version);
            } catch (const std::exception& e) {
                self->report(e.what());
                return;
            }
            self->askVersionName(window, version, intent, intent.value("expectedName").toString(),
                                 QStringLiteral("请输入版本名称。"));
            return;
        }
        // The version's attachments other than screenshots, as keys.
        std::vector<std::string> keys;
        for (const QJsonValue& value : batch->value("attachments").toArray()) {
            const QJsonObject entry = value.toObject();
            if (entry.value("isCapture") == QJsonValue(true))
                continue;
            keys.push_back(ej::text(entry, "ownerCaptureID").value_or("") + "|" + ej::text(entry, "id").value_or(""));
        }
        const QString informative = QStringLiteral("将删除此版本及其中的 %1 个附件。来源截图和外部原文件保留。")
                                        .arg(static_cast<qulonglong>(keys.size()));
        self->questions().alert(window, {"删除版本？", informative, "删除", "取消", std::nullopt},
                                [self, capture, version, keys](EditorAlertAnswer answer) {
                                    if (!answer.first || !self || self->m_session->taskID() != capture
                                        || self->m_session->closing())
                                        return;
                                    try {
                                        self->m_store.editAttachmentVersion(
                                            {.captureID = capture,
                                             .versionID = version,
                                             .action = TaskStore::AttachmentVersionEdit::Action::remove,
                                             .expectedAttachmentIDs = keys});
                                    } catch (const std::exception& e) {
                                        self->report(e.what());
                                        return;
                                    }
                                    self->refreshAttachments(std::nullopt);
                                });
    });
}

void TaskEditorController::askVersionName(QPointer<QWidget> window, std::string versionID, QJsonObject intent,
                                          QString typed, QString informative)
{
    if (!window)
        return;
    const std::string capture = m_session->taskID().value_or("");
    QPointer<TaskEditorController> self(this);
    questions().alert(
        window, {"重命名版本", informative, "保存", "取消", typed},
        [self, window, capture, versionID, intent](EditorAlertAnswer answer) {
            if (!answer.first || !self || self->m_session->taskID() != capture || self->m_session->closing())
                return;
            try {
                auto transaction = self->m_store.transaction();
                transaction->renameAttachmentVersion(capture, versionID, answer.text.toStdString(),
                                                      ej::text(intent, "expectedName").value_or(""),
                                                      ej::exactInteger(intent.value("expectedRevision")).value_or(0));
            } catch (const std::exception& e) {
                // The same question again, with the refusal and the typed name.
                const QString refusal = QString::fromUtf8(e.what());
                const QString typed = answer.text;
                QTimer::singleShot(0, self, [self, window, capture, versionID, intent, typed, refusal] {
                    if (self && self->m_session->taskID() == capture && !self->m_session->closing())
                        self->askVersionName(window, versionID, intent, typed, refusal);
                });
                return;
            }
            self->refreshAttachments(std::nullopt);
        });
}

void TaskEditorController::selectVersion(const QJsonObject& message)
{
    const std::optional<std::string> shown = m_session->taskID();
    const std::optional<std::string> versionID = ej::text(message, "versionID");
    if (!shown || !versionID)
        return;
    const std::optional<QJsonObject> batch = batchOf(m_store.assignmentPayload(*shown), *versionID);
    if (!batch)
        return;
    m_attachmentVersionID = versionID;
    m_attachmentAnchorID = ej::text(*batch, "anchorCaptureID").value_or(*shown);
}

void TaskEditorController::selectRound(const QJsonObject& message)
{
    const std::optional<std::string> shown = m_session->taskID();
    const std::optional<std::string> anchor = ej::text(message, "anchorCaptureID");
    if (!shown || !anchor)
        return;
    const std::optional<TaskRecord> own = m_store.task(*shown);
    const std::optional<TaskRecord> other = m_store.task(*anchor);
    if (own && other && own->taskGroupKey() == other->taskGroupKey())
        m_attachmentAnchorID = anchor;
}

void TaskEditorController::trashAttachment(const QJsonObject& message)
{
    const std::optional<std::string> shown = m_session->taskID();
    const auto owner = ej::text(message, "ownerCaptureID");
    const auto attachmentID = ej::text(message, "attachmentID");
    if (!shown || ej::text(message, "captureID") != shown || m_session->closing() || m_session->importing()
        || m_presentingPicker || !owner || !attachmentID || !m_window)
        return;
    QPointer<TaskEditorController> self(this);
    QPointer<QWidget> window(m_window.data());
    const std::string capture = *shown;
    afterFlush([self, window, capture, owner = *owner, attachmentID = *attachmentID] {
        TaskStore::TimelineAttachment found;
        try {
            found = self->m_store.timelineAttachment(
                {.captureID = capture, .owner = owner, .attachmentID = attachmentID, .forTrash = true});
        } catch (const std::exception& e) {
            self->report(e.what());
            return;
        }
        if (!window)
            return;
        const std::string sessionID = self->m_session->editorSessionID();
        const std::string token = found.identity.token();
        const char* question = found.file.externalOriginal ? "将原文件移到废纸篓？" : "将托管附件移到废纸篓？";
        const QString informative =
            QString::fromStdString(found.identity.path) + QStringLiteral("\n\n确认后，此附件将从时间轴移除。");
        self->m_presentingPicker = true;
        self->questions().alert(
            window, {question, informative, "移到废纸篓", "取消", std::nullopt},
            [self, capture, sessionID, owner, attachmentID, token](EditorAlertAnswer answer) {
                if (!self)
                    return;
                self->m_presentingPicker = false;
                const auto& session = *self->m_session;
                if (!answer.first || session.taskID() != capture || session.editorSessionID() != sessionID
                    || session.closing() || session.importing())
                    return;
                try {
                    self->m_store.trashTimelineAttachment(capture, owner, attachmentID, token, self->trashMove);
                } catch (const std::exception& e) {
                    self->report(std::string(kTrashIncomplete) + e.what());
                    return;
                }
                self->refreshAttachments(std::nullopt);
                self->send(QJsonObject{{"type", "notice"}, {"message", kTrashedNotice}});
            });
    });
}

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
    QPointer<TaskEditorController> self(this);
    const std::string capture = *shown;
    const std::string sessionID = m_session->editorSessionID();
    timelineAttachmentOpener.open(file, [self, capture, sessionID](const Result<void>& opened) {
        if (opened)
            return;
        const std::string text = opened.error().text();
        // The launch may answer on another thread.
        postToMain([self, capture, sessionID, text] {
            if (self && self->m_session->taskID() == capture && self->m_session->editorSessionID() == sessionID
                && !self->m_session->closing())
                self->report(text);
        });
    });
}

void TaskEditorController::showOrMarkFile(const QJsonObject& message, FileAction action)
{
    const bool mark = action == FileAction::markFinal;
    const std::optional<std::string> shown = m_session->taskID();
    const auto owner = ej::text(message, "ownerCaptureID");
    const auto attachmentID = ej::text(message, "attachmentID");
    const std::optional<TaskRecord> own = shown ? m_store.task(*shown) : std::nullopt;
    const std::optional<TaskRecord> ownerRecord = owner ? m_store.task(*owner) : std::nullopt;
    const TaskAttachment* attachment = ownerRecord && attachmentID ? attachmentIn(*ownerRecord, *attachmentID) : nullptr;
    if (!own || !ownerRecord || own->taskGroupKey() != ownerRecord->taskGroupKey() || !attachment
        || !safeAttachmentURL(m_store, *attachment, *owner)) {
        report(kMissingAttachment);
        return;
    }
    // "value" must be a Bool; anything else clears the mark.
    const bool value = message.value("value").toBool(false);
    QPointer<TaskEditorController> self(this);
    const std::string capture = *shown;
    afterFlush([self, capture, owner = *owner, attachmentID = *attachmentID, mark, value] {
        if (mark) {
            try {
                self->m_store.markAttachmentFinal(
                    {.captureID = capture, .owner = owner, .attachmentID = attachmentID, .isFinal = value});
            } catch (const std::exception& e) {
                self->report(e.what());
                return;
            }
            self->refreshAttachments(std::nullopt);
            return;
        }
        std::string path;
        try {
            path =
                self->m_store.timelineAttachment({.captureID = capture, .owner = owner, .attachmentID = attachmentID})
                    .identity.path;
        } catch (const std::exception& e) {
            self->report(e.what());
            return;
        }
        if (self->revealFile) {
            if (auto failed = self->revealFile(path))
                self->report(*failed);
        } else {
            DesktopWorkspace workspace;
            if (auto failed = workspace.reveal(QUrl::fromLocalFile(QString::fromStdString(path))))
                self->report(*failed);
        }
    });
}

void TaskEditorController::reviewOCRSplit(const std::string& token)
{
    if (m_presentingPicker || m_exportingDiagnosis || !m_window || !m_session->taskID() || !onConfirmOCRSplit)
        return;
    QPointer<TaskEditorController> self(this);
    QPointer<QWidget> window(m_window.data());
    const std::string capture = *m_session->taskID();
    const std::string sessionID = m_session->editorSessionID();
    auto current = [self, window, capture, sessionID] {
        return self && window && self->m_window == window && self->m_session->taskID() == capture
               && self->m_session->editorSessionID() == sessionID && !self->m_session->closing();
    };
    m_session->flush([self, window, capture, token, current](bool saved) {
        if (!saved || !current() || self->m_presentingPicker)
            return;
        const std::optional<TaskRecord> task = self->m_store.task(capture);
        if (!task || !task->pendingOCRSplit || task->pendingOCRSplit->token != token) {
            self->refresh(capture);
            return;
        }
        std::vector<QString> options;
        for (const PendingOCRSplit::Option& option : task->pendingOCRSplit->options)
            options.push_back(QString::fromStdString(option.name + " · " + option.title));
        self->m_presentingPicker = true;
        self->questions().reviewSplit(
            window, options, [self, capture, token, current](std::optional<std::vector<std::int64_t>> chosen) {
                if (!self)
                    return;
                self->m_presentingPicker = false;
                if (!chosen || !current())
                    return;
                if (chosen->empty()) {
                    self->report(kChooseOne);
                    return;
                }
                try {
                    self->onConfirmOCRSplit(capture, token, *chosen);
                } catch (const std::exception& e) {
                    self->report(e.what());
                    self->refresh(capture);
                }
            });
    });
}

void TaskEditorController::exportRecognitionDiagnosis()
{
    if (!m_session->taskID() || m_presentingPicker || m_exportingDiagnosis || !m_window)
        return;
    m_exportingDiagnosis = true;
    QPointer<TaskEditorController> self(this);
    QPointer<QWidget> window(m_window.data());
    const std::string capture = *m_session->taskID();
    m_session->flush([self, window, capture](bool saved) {
        if (!self)
            return;
        if (!saved || !window || self->m_window != window || self->m_session->taskID() != capture
            || self->m_session->closing()) {
            self->m_exportingDiagnosis = false;
            return;
        }
        self->m_presentingPicker = true;
        auto chooser = std::shared_ptr<DiagnosisDestinationChooser>(self->questions().diagnosisChooser(window));
        OCRDiagnostics::exportDiagnosis(
            capture, self->m_store, *chooser, self->m_diagnosisExports,
            [self, window, capture, chooser](std::optional<DiagnosisExportResult> result) {
                if (!self)
                    return;
                self->m_presentingPicker = false;
                self->m_exportingDiagnosis = false;
                if (self->m_session->taskID() != capture || self->m_window != window || self->m_session->closing())
                    return;
                if (!result)
                    return;
                if (result->error)
                    self->report(std::string(kExportFailed) + describeFailure(result->error));
                else
                    self->send(QJsonObject{{"type", "notice"}, {"message", kExported}});
            },
            self->diagnosisOptions);
    });
}

} // namespace corvane
