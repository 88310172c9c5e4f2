// The hooks each editor window hands out: to the session (may the page be
// collected, lock it, collect it, acknowledge a save, report, changes) and to
// the web view (dropped files, the drag highlight, Escape). Every hook holds
// the controller and its web view weakly and checks, when an answer comes
// back, that the task, the editor session and the page are still those it
// began with.
#include "CorvaneCaptureComponent/Editor/TaskEditorController.h"

#include "CorvaneCaptureComponent/Component/TaskPayloadPresenter.h"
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
    // When no list can be read, the input is refused with the same message as a host-only field,
    // since it cannot be told which fields changed.
    const auto changed = ej::textList(input.value("changedFields"));
    if (!changed)
        throw TaskStoreError::invalidRecord(kHostOnlyFields);
    // With ["title", "priority"] the loop passes "title" and throws at "priority"; with ["title",
    // "brief"] it runs through.
    for (const std::string& field : *changed) {
        if (field == "status" || field == "deadlineDate" || field == "deadlineTime" || field == "priority")
            throw TaskStoreError::invalidRecord(kHostOnlyFields);
    }
    if (!ej::textMap(input.value("sourceBaseline")))
        throw TaskStoreError::invalidRecord(kNoBaseline);
    const QJsonValue versions = input.value("sourceVersions");
    if (!versions.isObject())
        throw TaskStoreError::invalidRecord(kNoBaseline);
    // An empty object passes; a single version that is not an exact integer refuses the whole
    // input.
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
    // value_or returns the map by value, and the loop keeps that temporary alive until it ends. A
    // record without versions gives an empty object.
    for (const auto& [name, version] : record.sourceFieldVersions.value_or(std::map<std::string, std::int64_t>{}))
        versions[QString::fromStdString(name)] = static_cast<qint64>(version);
    return versions;
}

} // namespace

// Builds the session's hooks, attaches them, then installs those of the web view. The web window
// and its view must already exist. The hooks outlast this call, so they carry a lifetime token and
// test it before touching a member.
void TaskEditorController::installHooks()
{
    const Lifetime::Token alive = m_lifetime.token();
    QPointer<QWebEngineView> view = m_lifecycle->webWindow()->view();
    // While the view is being destroyed WebEngine answers pending scripts
    // with nothing; by then the controller no longer holds it, so nothing
    // here touches the half-destroyed view.
    auto isCurrent = [this, alive, view] {
        return !alive.expired() && m_lifecycle->isCurrentView(view);
    };
    // When the view is no longer current the script is dropped and `answer` is not called. A
    // caller that owes someone a reply must therefore check isCurrent itself, as the collect hook
    // does.
    auto runScript = [this, isCurrent](const QString& script, WebWindow::Answer answer) {
        if (isCurrent())
            m_lifecycle->webWindow()->evaluate(script, std::move(answer));
    };

    EditorSessionCoordinator::View hooks;
    hooks.identity = view.data();
    hooks.ready = [this, isCurrent] { return isCurrent() && m_lifecycle->ready(); };
    hooks.lock = [runScript](bool locked) {
        runScript(QStringLiteral("window.corvaneLock(%1)").arg(locked ? "true" : "false"), {});
    };
    // Asks the page for its input, checks it and passes it on to be committed. The branches here
    // either call `done` or hand it on, because the session is waiting for that reply.
    hooks.collect = [this, isCurrent, runScript](std::function<void(EditorSessionCoordinator::Collected)> done) {
        if (!isCurrent()) {
            done(editorPageError(1));
            return;
        }
        const std::string sessionID = m_session->editorSessionID();
        const std::optional<std::string> taskID = m_session->taskID();
        runScript(QStringLiteral("window.corvaneCollect()"),
                  [this, isCurrent, sessionID, taskID, done](const QVariant& value) {
                      // isCurrent comes first because it covers a controller that is gone; the
                      // members after it are read just when it holds. Input collected for one task
                      // must not be saved into another.
                      if (!isCurrent() || m_session->editorSessionID() != sessionID
                          || m_session->taskID() != taskID) {
                          done(TaskStoreError::invalidRecord(kStaleInput));
                          return;
                      }
                      // A script result that is a JavaScript object arrives as a QVariantMap;
                      // undefined or a plain string ends here with code 2.
                      if (value.typeId() != QMetaType::QVariantMap) {
                          done(editorPageError(2));
                          return;
                      }
                      const QJsonObject input = QJsonObject::fromVariantMap(value.toMap());
                      // resultOf turns a throw from the checks into an error value. They finish
                      // before the commit starts, so refused input saves nothing.
                      if (Result<void> checked = resultOf([&] { checkCollected(input); }); !checked) {
                          done(checked.error());
                          return;
                      }
                      m_hostEdits->commitCollected(input, done);
                  });
    };
    // Tells the page that a revision is saved, along with the versions and values now in the
    // store, and clears the task's draft. The draft is cleared even if the record can no longer be
    // read.
    hooks.acknowledge = [this, alive, view](std::int64_t revision) {
        QJsonObject message{{"type", "saved"}, {"revision", static_cast<qint64>(revision)}};
        if (!alive.expired()) {
            if (const auto taskID = m_session->taskID()) {
                if (const auto record = m_store.task(*taskID)) {
                    message["sourceVersions"] = sourceVersions(*record);
                    message["sourceValues"] = sourceValues(*record);
                }
                m_drafts->clear(*taskID);
            }
        }
        // Just this message depends on the view being current; the attachment refresh below needs
        // no more than a live controller.
        if (!alive.expired() && m_lifecycle->isCurrentView(view))
            send(message);
        if (alive.expired())
            return;
        auto reading = m_store.read();
        sendTaskSnapshot({.attachmentsOnly = true});
    };
    hooks.report = [this, alive](const std::string& message) {
        if (!alive.expired())
            report(message);
    };
    hooks.changed = [this, alive] {
        if (!alive.expired() && m_callbacks.onChange)
            m_callbacks.onChange();
    };
    hooks.refreshed = [this, alive] {
        // Reads the task ID at the time of the call, so the task shown by then is refreshed, not
        // the one shown when the hook was installed.
        if (!alive.expired() && m_session->taskID())
            refresh(*m_session->taskID());
    };
    m_session->attach(std::move(hooks));
    // runScript was copied into the hooks moved above, so it can still be used here.
    installViewHooks(runScript);
}

void TaskEditorController::installViewHooks(const ScriptRunner& runScript)
{
    const Lifetime::Token alive = m_lifetime.token();
    EditorWebView& webView = *m_lifecycle->webView();
    // The return value tells the view whether the drop was taken. It is true before the files are
    // added, because the page must first say what lies under the drop point.
    webView.onFiles = [this, alive, runScript](const std::vector<std::string>& paths, QPointF point) {
        if (alive.expired())
            return false;
        const auto& session = *m_session;
        const QJsonObject busy{{"type", "notice"}, {"message", kBusyDrop}};
        if (!m_lifecycle->ready() || session.closing() || session.importing() || session.flushing()) {
            send(busy);
            return false;
        }
        const std::optional<std::string> taskID = session.taskID();
        const std::string sessionID = session.editorSessionID();
        // Seconds with a fraction: 1500 ms becomes 1.5. Taken now, so the wait for the page's
        // answer does not shift the time of receipt.
        const double receivedAt = QDateTime::currentMSecsSinceEpoch() / 1000.0;
        // Finds the nearest element around the drop point that carries a batch ID, or gives ''
        // when there is none. The shortest format writes the coordinates so that they read back as
        // the same numbers, for example 12.5 as "12.5".
        const QString probe =
            QStringLiteral("document.elementFromPoint(%1,%2)?.closest('[data-batch]')?.dataset.batch || ''")
                .arg(QString::number(point.x(), 'g', QLocale::FloatingPointShortest),
                     QString::number(point.y(), 'g', QLocale::FloatingPointShortest));
        runScript(probe, [this, alive, paths, taskID, sessionID, receivedAt, busy](const QVariant& answer) {
            if (alive.expired())
                return;
            if (m_session->taskID() != taskID || m_session->editorSessionID() != sessionID
                || m_session->closing()) {
                // Accepted, then overtaken: never into another task, but never silently.
                send(busy);
                return;
            }
            // An answer that is not a string counts as no batch, and the files go to the target
            // already set.
            const QString batch = answer.typeId() == QMetaType::QString ? answer.toString() : QString();
            if (!batch.isEmpty() && taskID) {
                const std::optional<QJsonObject> payload =
                    task_payload::assignmentPayload(m_store.read(), *taskID);
                for (const QJsonValue& value : payload ? payload->value("batches").toArray() : QJsonArray()) {
                    const QJsonObject entry = value.toObject();
                    // A batch ID is used just when the task's own payload lists it. Its anchor, or
                    // the task itself if it has none, becomes the target before the files are
                    // added; an unknown ID leaves the target as it was.
                    if (entry.value("id") == QJsonValue(batch)) {
                        m_intake->setTarget(ej::text(entry, "anchorCaptureID").value_or(*taskID),
                                            batch.toStdString());
                        break;
                    }
                }
            }
            m_intake->add({.paths = paths, .receivedAt = receivedAt});
        });
        return true;
    };
    webView.onDrag = [this, alive](bool active) {
        if (!alive.expired())
            send(QJsonObject{{"type", "drag"}, {"active", active}});
    };
    webView.onEscape = [this, alive] {
        if (!alive.expired())
            close([](bool) {});
    };
}

} // namespace corvane
