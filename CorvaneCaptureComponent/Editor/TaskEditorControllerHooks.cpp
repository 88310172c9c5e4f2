// The hooks each editor window hands out: to the session (may the page be
// collected, lock it, collect it, acknowledge a save, report, changes) and to
// the web view (dropped files, the drag highlight, Escape). Every hook holds
// the controller and its web view weakly and checks, when an answer comes
// back, that the task, the editor session and the page are still those it
// began with.
#include "CorvaneCaptureComponent/Editor/TaskEditorController.h"

#include "CorvaneCaptureComponent/Editor/EditorWebView.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"
#include "platform/JsonValues.h"

#include <QDateTime>
#include <QJsonArray>
#include <QLocale>
#include <QWebEngineView>

namespace corvane {

namespace ej = json_value;

namespace {

constexpr const char* kStaleInput = "编辑会话已改变，未应用旧输入";
constexpr const char* kHostOnlyFields = "任务状态、交期与优先级必须通过主体确认，未写入截图源值";
constexpr const char* kNoBaseline = "截图编辑缺少原始字段基线";
constexpr const char* kBusyDrop = "当前操作正在完成，请稍后再拖入附件。";

// A page that is gone (1) or answered no object (2).
Error editorPageError(int code) { return Error("CorvaneEditor", code, "CorvaneEditor error " + std::to_string(code)); }

// The three keys of the collected input checked before anything is saved.
void checkCollected(const QJsonObject& input)
{
    const auto changed = ej::textList(input.value("changedFields"));
    if (!changed)
        throw TaskStoreError::invalidRecord(kHostOnlyFields);
    for (const std::string& field : *changed) {
        if (field == "status" || field == "deadlineDate" || field == "deadlineTime" || field == "priority")
            throw TaskStoreError::invalidRecord(kHostOnlyFields);
    }
    if (!ej::textMap(input.value("sourceBaseline")))
        throw TaskStoreError::invalidRecord(kNoBaseline);
    const QJsonValue versions = input.value("sourceVersions");
    if (!versions.isObject())
        throw TaskStoreError::invalidRecord(kNoBaseline);
    for (const QJsonValue& value : versions.toObject()) {
        if (!ej::exactInteger(value))
            throw TaskStoreError::invalidRecord(kNoBaseline);
    }
}

QJsonObject sourceValues(const TaskRecord& record)
{
    return QJsonObject{{"title", QString::fromStdString(record.title)},
                       {"brief", QString::fromStdString(record.brief)},
                       {"size", QString::fromStdString(record.size)}};
}

QJsonObject sourceVersions(const TaskRecord& record)
{
    QJsonObject versions;
    for (const auto& [name, version] : record.sourceFieldVersions.value_or(std::map<std::string, std::int64_t>{}))
        versions[QString::fromStdString(name)] = static_cast<qint64>(version);
    return versions;
}

} // namespace

void TaskEditorController::installHooks()
{
    QPointer<TaskEditorController> self(this);
    QPointer<QWebEngineView> view = m_webWindow->view();
    // While the view is being destroyed WebEngine answers pending scripts
    // with nothing; by then the controller no longer holds it, so nothing
    // here touches the half-destroyed view.
    auto isCurrent = [self, view] { return self && view && self->m_webWindow && self->m_webWindow->view() == view; };
    auto runScript = [self, isCurrent](const QString& script, WebWindow::Answer answer) {
        if (isCurrent())
            self->m_webWindow->evaluate(script, std::move(answer));
    };

    EditorSessionCoordinator::View hooks;
    hooks.identity = view.data();
    hooks.ready = [self, isCurrent] { return isCurrent() && self->m_ready; };
    hooks.lock = [runScript](bool locked) {
        runScript(QStringLiteral("window.corvaneLock(%1)").arg(locked ? "true" : "false"), {});
    };
    hooks.collect = [self, isCurrent, runScript](std::function<void(EditorSessionCoordinator::Collected)> done) {
        if (!isCurrent()) {
            done(editorPageError(1));
            return;
        }
        const std::string sessionID = self->m_session->editorSessionID();
        const std::optional<std::string> taskID = self->m_session->taskID();
        runScript(QStringLiteral("window.corvaneCollect()"),
                  [self, isCurrent, sessionID, taskID, done](const QVariant& value) {
                      if (!isCurrent() || self->m_session->editorSessionID() != sessionID
                          || self->m_session->taskID() != taskID) {
                          done(TaskStoreError::invalidRecord(kStaleInput));
                          return;
                      }
                      if (value.typeId() != QMetaType::QVariantMap) {
                          done(editorPageError(2));
                          return;
                      }
                      const QJsonObject input = QJsonObject::fromVariantMap(value.toMap());
                      if (Result<void> checked = resultOf([&] { checkCollected(input); }); !checked) {
                          done(checked.error());
                          return;
                      }
                      self->commitHostNote(input, done);
                  });
    };
    hooks.acknowledge = [self, view](std::int64_t revision) {
        QJsonObject message{{"type", "saved"}, {"revision", static_cast<qint64>(revision)}};
        if (self) {
            if (const auto taskID = self->m_session->taskID()) {
                if (const auto record = self->m_store.task(*taskID)) {
                    message["sourceVersions"] = sourceVersions(*record);
                    message["sourceValues"] = sourceValues(*record);
                }
                self->clearDraft(*taskID);
            }
        }
        if (self && view && self->m_webWindow && self->m_webWindow->view() == view)
            self->send(message);
        if (!self)
            return;
        auto reading = self->m_store.read();
        self->sendTaskSnapshot({.attachmentsOnly = true});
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
    installViewHooks(runScript);
}

void TaskEditorController::installViewHooks(const ScriptRunner& runScript)
{
    QPointer<TaskEditorController> self(this);
    m_webView->onFiles = [self, runScript](const std::vector<std::string>& paths, QPointF point) {
        if (!self)
            return false;
        const auto& session = *self->m_session;
        const QJsonObject busy{{"type", "notice"}, {"message", kBusyDrop}};
        if (!self->m_ready || session.closing() || session.importing() || session.flushing()) {
            self->send(busy);
            return false;
        }
        const std::optional<std::string> taskID = session.taskID();
        const std::string sessionID = session.editorSessionID();
        const double receivedAt = QDateTime::currentMSecsSinceEpoch() / 1000.0;
        const QString probe =
            QStringLiteral("document.elementFromPoint(%1,%2)?.closest('[data-batch]')?.dataset.batch || ''")
                .arg(QString::number(point.x(), 'g', QLocale::FloatingPointShortest),
                     QString::number(point.y(), 'g', QLocale::FloatingPointShortest));
        runScript(probe, [self, paths, taskID, sessionID, receivedAt, busy](const QVariant& answer) {
            if (!self)
                return;
            if (self->m_session->taskID() != taskID || self->m_session->editorSessionID() != sessionID
                || self->m_session->closing()) {
                // Accepted, then overtaken: never into another task, but never silently.
                self->send(busy);
                return;
            }
            const QString batch = answer.typeId() == QMetaType::QString ? answer.toString() : QString();
            if (!batch.isEmpty() && taskID) {
                const std::optional<QJsonObject> payload = self->m_store.assignmentPayload(*taskID);
                for (const QJsonValue& value : payload ? payload->value("batches").toArray() : QJsonArray()) {
                    const QJsonObject entry = value.toObject();
                    if (entry.value("id") == QJsonValue(batch)) {
                        self->m_attachmentVersionID = batch.toStdString();
                        self->m_attachmentAnchorID = ej::text(entry, "anchorCaptureID").value_or(*taskID);
                        break;
                    }
                }
            }
            self->addAttachments({.paths = paths, .receivedAt = receivedAt});
        });
        return true;
    };
    m_webView->onDrag = [self](bool active) {
        if (self)
            self->send(QJsonObject{{"type", "drag"}, {"active", active}});
    };
    m_webView->onEscape = [self] {
        if (self)
            self->close([](bool) {});
    };
}

} // namespace corvane
