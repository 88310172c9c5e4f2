#pragma once
// What the host owns of the shown task, and the edits that go back to it:
// the context the host pushes (its state of the tasks, the appearance, the
// Trash, where the window goes), the collected save's tags, fields and note,
// and the page's status requests. Replies are applied only while the editor
// still shows the same task in the same editor session and page.
//
// Main thread only; the host's answers must come on the main thread, once.
// Deferred steps hold a token of this object's lifetime. A refused edit is
// answered as an error to the save (and, where the page should hear it,
// reported); a refused status request is answered to the page.

#ifndef Q_MOC_RUN
#include "CorvaneCaptureComponent/Editor/EditorDrafts.h"
#include "CorvaneCaptureComponent/Editor/EditorHostContext.h"
#include "CorvaneCaptureComponent/Editor/EditorPageOutlet.h"
#include "CorvaneCaptureComponent/Editor/EditorSessionCoordinator.h"
#include "CorvaneCaptureComponent/Editor/EditorWindowLifecycle.h"

#include "platform/Lifetime.h"
#endif

#include <QJsonObject>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace corvane {

class EditorHostEdits {
public:
    // The host's reply object or the error's description.
    using Completion = std::function<void(std::optional<QJsonObject> success, std::optional<std::string> failure)>;
    struct Parts {
        TaskStore& store;
        EditorSessionCoordinator& session;
        // The page the replies must still belong to, and the window the
        // appearance and the host's frame apply to.
        EditorWindowLifecycle& window;
        EditorDrafts& drafts;
        EditorPageOutlet outlet;
        // The edits handed to the host; unset: refused at once.
        std::function<void(const std::string& captureID, const std::string& note, const std::string& baseline,
                           Completion)>
            noteEdit;
        std::function<void(const QJsonObject& request, Completion)> fieldsEdit;
        std::function<void(const QJsonObject& request, Completion)> statusEdit;
    };

    // Every reference in parts outlives this object. The appearance starts
    // as the desktop's.
    explicit EditorHostEdits(Parts parts);

    // The host's editor context (EditorHostContext.h), applied whole or, when
    // stale, not at all.
    void setContext(const QJsonObject& context);
    // Commits the host-owned and tag parts of collected input, then answers
    // the input to save or the error (once, on the main thread).
    void commitCollected(const QJsonObject& payload,
                         std::function<void(EditorSessionCoordinator::Collected)> completion);
    // Tag changes of the page (EditorAssignmentCommit.h) with the editor's
    // scope. Throws what the commit throws.
    void commitAssignment(const QJsonObject& request);
    // The page's "host-status" action.
    void status(const QJsonObject& message);

    const EditorHostState& state() const { return m_host; }
    // "light" or "dark".
    const QString& resolvedAppearance() const { return m_resolvedAppearance; }
    bool isTrashed(const std::string& captureID) const { return m_trashedCaptures.count(captureID) != 0; }
    // Where the host wants the window (top-left screen coordinates).
    const std::optional<QRect>& frame() const { return m_frame; }

private:
    using CollectedCompletion = std::function<void(EditorSessionCoordinator::Collected)>;
    // The stages of commitCollected over its pending input, in order; each
    // answers whether it took the commit over (answered completion, or handed
    // it to a host reply that will).
    bool commitTags(const std::string& task, const std::shared_ptr<QJsonObject>& pending,
                    const CollectedCompletion& completion);
    bool sendHostFields(const std::string& task, const std::string& sessionID,
                        const std::shared_ptr<QJsonObject>& pending, const CollectedCompletion& completion);
    bool sendHostNote(const std::string& task, const std::string& sessionID,
                      const std::shared_ptr<QJsonObject>& pending, const CollectedCompletion& completion);
    void applyAppearance();
    void finishCommit(const std::shared_ptr<QJsonObject>& pending, EditorSessionCoordinator::Collected result,
                      const std::function<void(EditorSessionCoordinator::Collected)>& completion);
    bool replyCurrent(const std::string& taskID, const std::string& sessionID, const QObject* view) const;
    const QObject* currentView() const;

    Lifetime m_lifetime;
    Parts m_parts;
    EditorHostState m_host;
    QString m_appearanceMode = QStringLiteral("system");
    QString m_resolvedAppearance;
    std::set<std::string> m_trashedCaptures;
    std::optional<QRect> m_frame;
};

} // namespace corvane
