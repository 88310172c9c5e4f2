/*
 * Carries edits between the editor page and the host. setContext() brings the host's state in,
 * restyles and places the window and tells the page; commitCollected() and status() send edits out
 * and apply the answers. A collected save is first kept as a draft, then passes the tag, field and
 * note stages over one shared pending object until a stage takes it over or finishCommit() hands
 * it back. Host answers may come later, so each remembers the task, editor session and page view
 * it was sent for, and replyCurrent() compares them before the answer is applied.
 */
#include "CorvaneCaptureComponent/Editor/EditorHostEdits.h"

#include "CorvaneCaptureComponent/Editor/EditorAssignmentCommit.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"
#include "platform/DesktopAppearance.h"
#include "platform/JsonValues.h"

#include <QGuiApplication>
#include <QScreen>
#include <QDateTime>
#include <QJsonArray>
#include <QWebEngineView>

#include <stdexcept>

namespace corvane {

namespace ej = json_value;
namespace ht = editor_host_text;
using Success = std::optional<QJsonObject>;
using Failure = std::optional<std::string>;

namespace {

Error refusal(const char* text) { return TaskStoreError::invalidRecord(text); }

// The host's own refusal, its text as the host gave it.
Error hostRefusal(const Failure& failure) { return Error("CorvaneEditor.Host", 1, failure.value_or("")); }

double firstScreenTop()
{
    const auto screens = QGuiApplication::screens();
    return screens.isEmpty() ? 0.0 : static_cast<double>(screens.first()->geometry().height());
}

// Any value other than "light" gets the dark background.
QColor backgroundOf(const QString& appearance)
{
    return appearance == QLatin1String("light") ? QColor(255, 255, 255) : QColor(28, 30, 32);
}

} // namespace

EditorHostEdits::EditorHostEdits(Parts parts)
    : m_parts(std::move(parts)),
      m_resolvedAppearance(desktopPrefersDark() ? QStringLiteral("dark") : QStringLiteral("light"))
{
}

void EditorHostEdits::setContext(const QJsonObject& context)
{
    m_host.resolvedAppearance = m_resolvedAppearance.isEmpty() ? m_host.resolvedAppearance : m_resolvedAppearance;
    // apply() hands the held mode to the appearance resolver, so it has to be in place before the
    // call.
    m_host.appearanceMode = m_appearanceMode;
    // Read once: apply() flips the host's bounds with this value and the code below flips them
    // back with it, so two different readings would shift the window.
    const double top = firstScreenTop();
    if (!m_host.apply(context, desktopPrefersDark(), top))
        return;
    m_appearanceMode = m_host.appearanceMode;
    m_resolvedAppearance = m_host.resolvedAppearance;
    applyAppearance();
    m_trashedCaptures = m_host.trashedCaptures;
    if (m_host.hostFrame) {
        // Bottom-left screen coordinates back to the desktop's top-left ones.
        const QRectF f = *m_host.hostFrame;
        // With top 1080 and a frame at y 254 that is 752 high, the window's top is 1080 - 254 -
        // 752 = 74: the host's own y of 50 plus the 24 margin.
        const QRect frame(qRound(f.x()), qRound(top - f.y() - f.height()), qRound(f.width()), qRound(f.height()));
        m_frame = frame;
        m_parts.window.place(frame);
    }
    if (const auto& taskID = m_parts.session.taskID()) {
        if (auto message = m_host.stateMessage(*taskID))
            m_parts.outlet.send(*message);
    }
}

void EditorHostEdits::applyAppearance()
{
    m_parts.window.setBackground(backgroundOf(m_resolvedAppearance));
    // The background applies even before there is a page; the message needs one to receive it.
    if (!m_parts.window.webWindow())
        return;
    m_parts.outlet.send(
        QJsonObject{{QStringLiteral("type"), QStringLiteral("appearance")},
                    {QStringLiteral("appearance"), m_resolvedAppearance},
                    {QStringLiteral("presentationID"), QString::fromStdString(m_parts.session.editorSessionID())},
                    {QStringLiteral("reducedTransparency"), false}});
}

void EditorHostEdits::commitAssignment(const QJsonObject& request)
{
    // Seconds with a fraction: 1500 ms would be 1.5.
    const double now = QDateTime::currentMSecsSinceEpoch() / 1000.0;
    commitEditorAssignment(m_parts.store, {m_parts.session.taskID(), &m_host.hostTaskIDs}, request, now);
}

const QObject* EditorHostEdits::currentView() const
{
    WebWindow* web = m_parts.window.webWindow();
    return web ? web->view() : nullptr;
}

// The view is compared as well as the two ids, so an answer meant for an earlier page isn't
// applied to the one shown now.
bool EditorHostEdits::replyCurrent(const std::string& taskID, const std::string& sessionID,
                                   const QObject* view) const
{
    const EditorSessionCoordinator& session = m_parts.session;
    return session.taskID() == taskID && session.editorSessionID() == sessionID && currentView() == view;
}

void EditorHostEdits::commitCollected(const QJsonObject& payload,
                                      std::function<void(EditorSessionCoordinator::Collected)> completion)
{
    const std::optional<std::string> taskID = m_parts.session.taskID();
    // Input that names no task differs from the shown one too, and is refused before a draft is
    // written.
    if (!taskID || payload.isEmpty() || ej::text(payload, "taskID") != taskID) {
        completion(refusal(ht::kTaskChanged));
        return;
    }
    const std::string task = *taskID;
    const std::string sessionID = m_parts.session.editorSessionID();
    // Shared, because a host answer may still change and finish this input after the call has
    // returned.
    auto pending = std::make_shared<QJsonObject>(payload);
    try {
        // Nothing is committed until the draft is kept. If that fails, the save ends with the
        // error while tags, fields and note are still untouched.
        m_parts.drafts.retain(*pending);
    } catch (...) {
        completion(Error::from(std::current_exception()));
        return;
    }
    // Stops at the first stage that returns true. Tags return false after a successful commit, so
    // fields can follow; once fields are taken over, the note stage isn't run for this input.
    if (commitTags(task, pending, completion) || sendHostFields(task, sessionID, pending, completion)
        || sendHostNote(task, sessionID, pending, completion))
        return;
    finishCommit(pending, *pending, completion);
}

bool EditorHostEdits::commitTags(const std::string& task, const std::shared_ptr<QJsonObject>& pending,
                                 const CollectedCompletion& completion)
{
    // All checked before any is committed.
    const QJsonValue assignments = pending->value("assignments");
    if (!assignments.isArray() || assignments.toArray().isEmpty())
        return false;
    try {
        const double now = QDateTime::currentMSecsSinceEpoch() / 1000.0;
        commitEditorAssignments(m_parts.store, {task, &m_host.hostTaskIDs}, assignments.toArray(), now);
        (*pending)["assignments"] = QJsonArray();
        // Rewrites the draft without the tags that are now in the store, so that a save repeated
        // from it doesn't commit them a second time.
        m_parts.drafts.retain(*pending);
        m_parts.outlet.sendAttachments(std::nullopt);
        m_parts.outlet.changed();
    } catch (const std::exception& e) {
        const std::string text = e.what();
        completion(Error::from(std::current_exception()));
        m_parts.outlet.report(std::string(ht::kAssignmentsPrefix) + text);
        // Ends the save here: after failed tags, neither fields nor note go to the host.
        return true;
    }
    return false;
}

bool EditorHostEdits::sendHostFields(const std::string& task, const std::string& sessionID,
                                     const std::shared_ptr<QJsonObject>& pending, const CollectedCompletion& completion)
{
    const QJsonValue hostFields = pending->value("hostFields");
    // Changes count only as a non-empty map of texts; otherwise the note stage gets its turn.
    const auto changes = hostFields.isObject() ? ej::textMap(hostFields.toObject().value("changes")) : std::nullopt;
    if (!changes || changes->empty())
        return false;
    const QJsonObject fields = hostFields.toObject();
    // The edit must have been made against the ids the host uses now. A missing taskID fits only
    // while the host has no id for the task, and a missing sessionID only while there is no
    // mutation session.
    auto hostTask = m_host.hostTaskIDs.find(task);
    const std::optional<std::string> expectedHostTask =
        hostTask == m_host.hostTaskIDs.end() ? std::nullopt : std::optional<std::string>(hostTask->second);
    // Keys present with another type count as mismatches.
    const bool taskMatches = fields.contains("taskID") ? ej::text(fields, "taskID") == expectedHostTask
                                                       : !expectedHostTask;
    const bool sessionMatches = fields.contains("sessionID")
                                    ? ej::text(fields, "sessionID") == m_host.hostMutationSession
                                    : !m_host.hostMutationSession;
    if (!m_parts.fieldsEdit || !taskMatches || ej::text(fields, "captureID") != task || !sessionMatches) {
        completion(refusal(ht::kFieldSession));
        return true;
    }
    const Lifetime::Token alive = m_lifetime.token();
    const QObject* view = currentView();
    // The raw address alone could match a new view created where the old one was. The guard turns
    // null when the view is destroyed, and null is then compared instead, so the new page isn't
    // taken for the old.
    QPointer<const QObject> viewGuard(view);
    auto answered = [this, alive, task, sessionID, view, viewGuard, pending, completion](Success success,
                                                                                          Failure failure) {
        // The token comes first because replyCurrent() uses this object, which may be gone. The
        // completion is answered even then, since the save is waiting for it.
        if (alive.expired() || !replyCurrent(task, sessionID, viewGuard ? view : nullptr)) {
            completion(refusal(ht::kStaleFieldReply));
            return;
        }
        if (!success) {
            m_parts.outlet.report(std::string(ht::kFieldReplyPrefix) + failure.value_or(""));
            completion(hostRefusal(failure));
            return;
        }
        QJsonObject saved = *success;
        saved["type"] = "hostFieldsSaved";
        // Gives the page back the revision of the input that was sent, 0 when it had none; the
        // host's revision plays no part.
        saved["editRevision"] = static_cast<qint64>(ej::exactInteger(pending->value("revision")).value_or(0));
        m_parts.outlet.send(saved);
        (*pending)["hostNote"] = QJsonObject{{"dirty", false}};
        (*pending)["hostFieldsCommitted"] = true;
        // The pending input now says that the fields are committed and the note isn't dirty, and
        // the caller receives it in that form.
        finishCommit(pending, *pending, completion);
    };
    m_parts.fieldsEdit(fields, std::move(answered));
    return true;
}

bool EditorHostEdits::sendHostNote(const std::string& task, const std::string& sessionID,
                                   const std::shared_ptr<QJsonObject>& pending, const CollectedCompletion& completion)
{
    const QJsonValue noteValue = pending->value("hostNote");
    // Needs a real true: a missing value or the number 1 means there is no note to send, and the
    // save goes on.
    if (!noteValue.isObject() || noteValue.toObject().value("dirty") != QJsonValue(true))
        return false;
    const QJsonObject note = noteValue.toObject();
    const auto value = ej::text(note, "value");
    const auto baseline = ej::text(note, "baseline");
    // finishCommit() isn't reached from here, so the draft with the unsent note stays.
    if (!value || !baseline || !m_parts.noteEdit) {
        completion(refusal(ht::kNoteUnavailable));
        return true;
    }
    const std::string text = *value;
    const Lifetime::Token alive = m_lifetime.token();
    const QObject* view = currentView();
    QPointer<const QObject> viewGuard(view);
    auto answered = [this, alive, task, sessionID, view, viewGuard, pending, completion, text](Success success,
                                                                                                Failure failure) {
        if (alive.expired() || !replyCurrent(task, sessionID, viewGuard ? view : nullptr)) {
            completion(refusal(ht::kStaleNoteReply));
            return;
        }
        if (!success) {
            completion(hostRefusal(failure));
            m_parts.outlet.report(std::string(ht::kNoteReplyPrefix) + failure.value_or(""));
            return;
        }
        const QJsonObject reply = *success;
        // Stored here so that a following context without notes still sends the page the saved
        // text.
        m_host.hostNotes[task] = text;
        const auto revision = ej::exactInteger(pending->value("revision")).value_or(0);
        m_parts.outlet.send(QJsonObject{{"type", "hostNoteSaved"},
                                        {"syncPending", reply.value("syncPending").toBool(false)},
                                        {"revision", static_cast<qint64>(revision)},
                                        {"note", QString::fromStdString(text)}});
        finishCommit(pending, *pending, completion);
    };
    m_parts.noteEdit(task, text, *baseline, std::move(answered));
    return true;
}

void EditorHostEdits::finishCommit(const std::shared_ptr<QJsonObject>& pending,
                                   EditorSessionCoordinator::Collected result,
                                   const std::function<void(EditorSessionCoordinator::Collected)>& completion)
{
    // With dirty true the input still has a save ahead of it, so its draft stays; a missing dirty
    // counts as nothing left to save. The stages' failures call the completion directly and so
    // keep the draft as well.
    if (result.ok() && pending->value("dirty") != QJsonValue(true)) {
        if (const auto taskID = ej::text(*pending, "taskID"))
            m_parts.drafts.clear(*taskID);
    }
    completion(std::move(result));
}

void EditorHostEdits::status(const QJsonObject& message)
{
    const QJsonValue request = message.value("request");
    const std::optional<std::string> taskID = m_parts.session.taskID();
    // Tested before anything is sent, so a request for another task or session is refused at once,
    // just as when no statusEdit is set.
    if (!statusRequestAcceptable(request, taskID, m_host) || !m_parts.statusEdit) {
        m_parts.outlet.send(statusRefusal(request));
        return;
    }
    const Lifetime::Token alive = m_lifetime.token();
    const std::string task = *taskID;
    const std::string sessionID = m_parts.session.editorSessionID();
    const QObject* view = currentView();
    QPointer<const QObject> viewGuard(view);
    // The check above has shown this to be a UUID text; it goes back in the success and the
    // failure answer alike.
    const QString operationID = request.toObject().value("operationID").toString();
    auto answered = [this, alive, task, sessionID, view, viewGuard, operationID](Success success, Failure failure) {
        // A late reply is dropped: the page it answers is gone or shows another task.
        if (alive.expired() || !replyCurrent(task, sessionID, viewGuard ? view : nullptr))
            return;
        if (!success) {
            m_parts.outlet.send(QJsonObject{{"type", "hostStatusResult"},
                                            {"operationID", operationID},
                                            {"ok", false},
                                            {"message", QString::fromStdString(failure.value_or(""))}});
            return;
        }
        // m_host is brought up to date before the message is built, so an older reply is answered
        // with the status already held.
        m_parts.outlet.send(applyStatusReply(*success, task, operationID, m_host));
    };
    m_parts.statusEdit(request.toObject(), std::move(answered));
}

} // namespace corvane
