// The page side of the editor: the actions the page posts, the task snapshot
// it is sent, and the hooks handed to the session and the web view. This
// first form covers loading, saving, closing, drafts and attachments.
#include "CorvaneCaptureComponent/Editor/TaskEditorController.h"

#include "CorvaneCaptureComponent/Editor/AttachmentSchemeHandler.h"
#include "CorvaneCaptureComponent/Editor/EditorWebView.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"

#include <QJsonArray>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace corvane {

namespace {

constexpr const char* kStaleInput = "编辑会话已改变，未应用旧输入";
constexpr const char* kHostOnlyFields = "任务状态、交期与优先级必须通过主体确认，未写入截图源值";
constexpr const char* kNoBaseline = "截图编辑缺少原始字段基线";
constexpr const char* kBusyDrop = "当前操作正在完成，请稍后再拖入附件。";

const char* const kPreviewExtensions[] = {"png", "jpg", "jpeg", "heic", "heif", "gif", "tif", "tiff", "bmp", "webp"};

// A page that is gone or answered nothing usable.
class EditorPageError : public std::exception {
public:
    explicit EditorPageError(int code) : m_text("CorvaneEditor error " + std::to_string(code)) {}
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    std::string m_text;
};

bool previewable(const std::string& path)
{
    const auto dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return false;
    QString extension = QString::fromStdString(path.substr(dot + 1)).toLower();
    for (const char* known : kPreviewExtensions)
        if (extension == QLatin1String(known))
            return true;
    return false;
}

std::optional<std::string> text(const QJsonObject& message, const char* key)
{
    const QJsonValue value = message.value(QLatin1String(key));
    if (!value.isString())
        return std::nullopt;
    return value.toString().toStdString();
}

// The collected input passes when it names no host-owned field as changed and
// carries its source baseline and versions.
void checkCollected(const QJsonObject& input)
{
    const QJsonValue changed = input.value(QStringLiteral("changedFields"));
    if (!changed.isArray())
        throw TaskStoreError::invalidRecord(kHostOnlyFields);
    for (const QJsonValue& name : changed.toArray()) {
        if (!name.isString())
            throw TaskStoreError::invalidRecord(kHostOnlyFields);
        const QString field = name.toString();
        if (field == QLatin1String("status") || field == QLatin1String("deadlineDate")
            || field == QLatin1String("deadlineTime") || field == QLatin1String("priority"))
            throw TaskStoreError::invalidRecord(kHostOnlyFields);
    }
    const QJsonValue baseline = input.value(QStringLiteral("sourceBaseline"));
    const QJsonValue versions = input.value(QStringLiteral("sourceVersions"));
    if (!baseline.isObject() || !versions.isObject())
        throw TaskStoreError::invalidRecord(kNoBaseline);
    for (const QJsonValue& value : baseline.toObject())
        if (!value.isString())
            throw TaskStoreError::invalidRecord(kNoBaseline);
    for (const QJsonValue& value : versions.toObject())
        if (!value.isDouble() || value.toDouble() != static_cast<double>(static_cast<qint64>(value.toDouble())))
            throw TaskStoreError::invalidRecord(kNoBaseline);
}

} // namespace

void TaskEditorController::handlePageMessage(const QJsonObject& message)
{
    const QString action = message.value(QStringLiteral("action")).toString();
    const QString presentation = QString::fromStdString(m_session->editorSessionID());
    const std::optional<std::string> shown = m_session->taskID();
    if (action == QLatin1String("ready")) {
        m_ready = true;
        if (m_webView)
            m_webView->routesEscapeToPage = true;
        {
            std::lock_guard guard(m_store.lock());
            sendTaskSnapshot(false, std::nullopt);
        }
        offerDraft();
    } else if (action == QLatin1String("editor-layout-ready")) {
        if (!m_ready || m_contentReady || m_loadFailed)
            return;
        if (message.value(QStringLiteral("presentationID")) != QJsonValue(presentation)
            || text(message, "taskID") != shown
            || message.value(QStringLiteral("appearance")) != QJsonValue(resolvedAppearance))
            return;
        m_contentReady = true;
        if (m_loadingCover)
            m_loadingCover->deleteLater();
        m_loadingCover.clear();
    } else if (action == QLatin1String("presentation-failed")) {
        if (!m_contentReady && message.value(QStringLiteral("presentationID")) == QJsonValue(presentation))
            showLoadFailure(editor_window_text::kPresentationFailed);
    } else if (action == QLatin1String("save")) {
        const QJsonValue payload = message.value(QStringLiteral("payload"));
        if (payload.isObject() && text(payload.toObject(), "taskID") == shown)
            m_session->flush([](bool) {});
    } else if (action == QLatin1String("close")) {
        if (m_window) {
            QPointer<TaskEditorController> self(this);
            m_session->close(
                [self] {
                    if (self)
                        self->teardown();
                },
                [](bool) {});
        } else if (onVisibility) {
            onVisibility(false);
        }
    } else if (action == QLatin1String("add")) {
        chooseAttachments();
    } else if (action == QLatin1String("pasteScreenshot")) {
        if (text(message, "captureID") == shown)
            pasteScreenshot();
    } else if (action == QLatin1String("retryFiles")) {
        retryFiles();
    } else if (action == QLatin1String("selectVersion")) {
        // The page's choice of the version that receives the next files.
        const auto version = text(message, "versionID");
        if (version && shown)
            setAttachmentTarget(text(message, "anchorCaptureID").value_or(*shown), version);
    }
}

void TaskEditorController::sendTaskSnapshot(bool attachmentsOnly, const std::optional<std::string>& revealBatchID)
{
    const auto& taskID = m_session->taskID();
    if (!taskID)
        return;
    const std::optional<TaskRecord> record = m_store.task(*taskID);
    if (!record)
        return;
    std::optional<QJsonObject> task = CorvaneUI::dictionary(*record);
    if (!task)
        return;
    if (!attachmentsOnly)
        m_session->setSavedRevision(0);

    std::map<QString, std::string> previews;
    QJsonArray batches;
    for (const TaskBatch& batch : record->batches) {
        QJsonArray attachments;
        for (const TaskAttachment& attachment : batch.attachments) {
            QJsonObject item{{QStringLiteral("id"), QString::fromStdString(attachment.id)},
                             {QStringLiteral("ownerCaptureID"), QString::fromStdString(record->id)},
                             {QStringLiteral("name"), QString::fromStdString(attachment.name)},
                             {QStringLiteral("isCapture"), record->originalAttachmentID == attachment.id}};
            const std::string path = m_store.attachmentURL(attachment, record->id);
            if (previewable(path)) {
                const QString token = QString::fromStdString(record->id + "__" + attachment.id);
                previews[token] = path;
                item[QStringLiteral("previewURL")] = QStringLiteral("corvane-attachment://asset/") + token;
            }
            attachments.append(item);
        }
        batches.append(QJsonObject{{QStringLiteral("id"), QString::fromStdString(batch.id)},
                                   {QStringLiteral("name"), QString::fromStdString(batch.name)},
                                   {QStringLiteral("anchorCaptureID"), QString::fromStdString(record->id)},
                                   {QStringLiteral("attachments"), attachments}});
    }
    (*task)[QStringLiteral("batches")] = batches;
    std::map<std::string, std::int64_t> versions = record->sourceFieldVersions.value_or(std::map<std::string, std::int64_t>{});
    QJsonObject sourceVersions;
    for (const auto& [name, version] : versions)
        sourceVersions[QString::fromStdString(name)] = static_cast<qint64>(version);
    (*task)[QStringLiteral("sourceFieldVersions")] = sourceVersions;
    (*task)[QStringLiteral("sourceValues")] = QJsonObject{{QStringLiteral("title"), QString::fromStdString(record->title)},
                                                          {QStringLiteral("brief"), QString::fromStdString(record->brief)},
                                                          {QStringLiteral("size"), QString::fromStdString(record->size)}};
    if (m_attachmentVersionID)
        (*task)[QStringLiteral("selectedVersionID")] = QString::fromStdString(*m_attachmentVersionID);
    if (m_scheme)
        m_scheme->setAssets(std::move(previews));

    QJsonObject message{{QStringLiteral("type"), QStringLiteral("task")},
                        {QStringLiteral("task"), *task},
                        {QStringLiteral("attachmentsOnly"), attachmentsOnly},
                        {QStringLiteral("appearance"), resolvedAppearance},
                        {QStringLiteral("presentationID"), QString::fromStdString(m_session->editorSessionID())},
                        {QStringLiteral("reducedTransparency"), false},
                        {QStringLiteral("anchorCaptureID"), QString::fromStdString(m_attachmentAnchorID.value_or(*taskID))}};
    if (revealBatchID)
        message[QStringLiteral("revealBatchID")] = QString::fromStdString(*revealBatchID);
    send(message);
    const auto& failed = m_session->failedImport();
    const bool current = failed && failed->sessionID == m_session->editorSessionID();
    send(QJsonObject{{QStringLiteral("type"), QStringLiteral("importFailures")},
                     {QStringLiteral("count"), current ? static_cast<qint64>(failed->failedURLs.size()) : 0}});
}

void TaskEditorController::installHooks()
{
    QPointer<TaskEditorController> self(this);
    QPointer<QWebEngineView> view = m_webWindow->view();
    const void* identity = view.data();
    auto runScript = [view](const QString& script, std::function<void(const QVariant&)> answer) {
        if (!view)
            return;
        if (answer)
            view->page()->runJavaScript(script, [answer](const QVariant& value) { answer(value); });
        else
            view->page()->runJavaScript(script);
    };
    auto isCurrent = [self, view] { return self && view && self->m_webWindow && self->m_webWindow->view() == view; };

    EditorSessionCoordinator::View hooks;
    hooks.identity = identity;
    hooks.ready = [self, isCurrent] { return isCurrent() && self->m_ready; };
    hooks.lock = [runScript](bool locked) {
        runScript(QStringLiteral("window.corvaneLock(") + (locked ? QStringLiteral("true") : QStringLiteral("false"))
                      + QStringLiteral(")"),
                  {});
    };
    hooks.collect = [self, view, isCurrent, runScript](std::function<void(EditorSessionCoordinator::Collected)> done) {
        if (!self || !view) {
            done(std::make_exception_ptr(EditorPageError(1)));
            return;
        }
        const std::string sessionID = self->m_session->editorSessionID();
        const std::optional<std::string> taskID = self->m_session->taskID();
        runScript(QStringLiteral("window.corvaneCollect()"), [self, isCurrent, sessionID, taskID,
                                                              done](const QVariant& value) {
            if (!isCurrent() || self->m_session->editorSessionID() != sessionID || self->m_session->taskID() != taskID) {
                done(std::make_exception_ptr(TaskStoreError::invalidRecord(kStaleInput)));
                return;
            }
            if (value.typeId() != QMetaType::QVariantMap) {
                done(std::make_exception_ptr(EditorPageError(2)));
                return;
            }
            const QJsonObject input = QJsonObject::fromVariantMap(value.toMap());
            try {
                checkCollected(input);
                if (text(input, "taskID") == taskID)
                    self->retainDraft(input);
            } catch (...) {
                done(std::current_exception());
                return;
            }
            // Nothing dirty means nothing will be saved or acknowledged.
            if (input.value(QStringLiteral("dirty")) != QJsonValue(true) && taskID)
                self->clearDraft(*taskID);
            done(input);
        });
    };
    hooks.acknowledge = [self, isCurrent](std::int64_t revision) {
        if (!self)
            return;
        QJsonObject message{{QStringLiteral("type"), QStringLiteral("saved")},
                            {QStringLiteral("revision"), static_cast<qint64>(revision)}};
        const auto taskID = self->m_session->taskID();
        if (taskID) {
            if (const auto record = self->m_store.task(*taskID)) {
                QJsonObject versions;
                for (const auto& [name, version] : record->sourceFieldVersions.value_or(std::map<std::string, std::int64_t>{}))
                    versions[QString::fromStdString(name)] = static_cast<qint64>(version);
                message[QStringLiteral("sourceVersions")] = versions;
                message[QStringLiteral("sourceValues")] =
                    QJsonObject{{QStringLiteral("title"), QString::fromStdString(record->title)},
                                {QStringLiteral("brief"), QString::fromStdString(record->brief)},
                                {QStringLiteral("size"), QString::fromStdString(record->size)}};
            }
            self->clearDraft(*taskID);
        }
        if (isCurrent())
            self->send(message);
        std::lock_guard guard(self->m_store.lock());
        self->sendTaskSnapshot(true, std::nullopt);
    };
    hooks.report = [self](const std::string& message) {
        if (self)
            self->report(message);
    };
    hooks.changed = [self] {
        if (self && self->onChange)
            self->onChange();
    };
    hooks.refreshed = [self] {
        if (self && self->m_session->taskID())
            self->refresh(*self->m_session->taskID());
    };
    m_session->attach(std::move(hooks));

    m_webView->onFiles = [self, runScript](const std::vector<std::string>& paths, QPointF point) {
        if (!self)
            return false;
        const auto& session = *self->m_session;
        if (!self->m_ready || session.closing() || session.importing() || session.flushing()) {
            self->send(QJsonObject{{QStringLiteral("type"), QStringLiteral("notice")},
                                   {QStringLiteral("message"), QString::fromUtf8(kBusyDrop)}});
            return false;
        }
        const std::optional<std::string> taskID = session.taskID();
        const std::string sessionID = session.editorSessionID();
        const double receivedAt = self->now();
        const QString probe = QStringLiteral("document.elementFromPoint(%1,%2)?.closest('[data-batch]')?.dataset.batch || ''")
                                  .arg(QString::number(point.x(), 'g', QLocale::FloatingPointShortest),
                                       QString::number(point.y(), 'g', QLocale::FloatingPointShortest));
        runScript(probe, [self, paths, taskID, sessionID, receivedAt](const QVariant& answer) {
            if (!self || self->m_session->taskID() != taskID || self->m_session->editorSessionID() != sessionID
                || self->m_session->closing())
                return;
            const QString batch = answer.toString();
            if (!batch.isEmpty() && taskID) {
                // The batch must be one of the shown task's versions.
                if (const auto record = self->m_store.task(*taskID))
                    for (const TaskBatch& stored : record->batches)
                        if (stored.id == batch.toStdString())
                            self->setAttachmentTarget(*taskID, stored.id);
            }
            self->addAttachments(paths, false, receivedAt);
        });
        return true;
    };
    m_webView->onDrag = [self](bool active) {
        if (self)
            self->send(QJsonObject{{QStringLiteral("type"), QStringLiteral("drag")}, {QStringLiteral("active"), active}});
    };
    m_webView->onEscape = [self] {
        if (self)
            self->close([](bool) {});
    };
}

} // namespace corvane
