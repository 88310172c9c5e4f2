#pragma once
// The page's actions on the attachment timeline (versions, the attachment
// target, the Trash, opening, revealing, final marks) and the two dialogs of
// recognition: the split review and the diagnosis export.
//
// Store work goes through the store's own operations; files are opened by the
// store's opener and moved to the Trash only after their identity was checked
// again right before the move. Nothing holds the store's lock across a
// dialog, a flush or a launch.
//
// Main thread only; an opener's answer may come on another thread and is
// brought back to the main queue. Every action re-reads the session when it
// runs and every deferred step holds a token of this object's lifetime and
// compares the task (and where it matters the editor session) it began with.
// Failures are shown on the page through the outlet's report; nothing throws.

#ifndef Q_MOC_RUN
#include "CorvaneCaptureComponent/Capture/DiagnosisExport.h"
#include "CorvaneCaptureComponent/Editor/EditorAttachmentIntake.h"
#include "CorvaneCaptureComponent/Editor/EditorPageOutlet.h"
#include "CorvaneCaptureComponent/Editor/EditorQuestions.h"
#include "CorvaneCaptureComponent/Editor/EditorSessionCoordinator.h"
#include "CorvaneCaptureComponent/Editor/EditorWindowLifecycle.h"
#include "CorvaneCaptureComponent/TaskStore/AttachmentOpener.h"

#include "platform/Lifetime.h"
#include "platform/Queues.h"
#endif

#include <QJsonObject>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

class EditorTimelineActions {
public:
    // The services the actions use; tests replace them.
    struct Services {
        TimelineAttachmentOpener opener = TimelineAttachmentOpener::system();
        // Shows the file selected in its folder; the error's description on
        // failure. The desktop's file manager when unset.
        std::function<std::optional<std::string>(const std::string& path)> revealFile;
        // Moves a checked file to the Trash; the store's identity-checked move when unset.
        TaskStore::TrashMove trashMove;
        // Where diagnosis archives are built.
        DiagnosisExportOptions diagnosisOptions;
    };
    struct Parts {
        TaskStore& store;
        EditorSessionCoordinator& session;
        EditorWindowLifecycle& window;
        EditorAttachmentIntake& intake;
        EditorQuestions& questions;
        EditorPageOutlet outlet;
        // A reviewed split's choice; unset: no review is offered. May throw.
        std::function<void(const std::string&, const std::string&, const std::vector<std::int64_t>&)> confirmSplit;
    };

    // Every reference in parts outlives this object.
    EditorTimelineActions(Parts parts, Services services);
    // Waits for a running diagnosis export.
    ~EditorTimelineActions();

    // The page's version actions: a new empty version or an attachment moved
    // into another one; a rename or a deletion.
    enum class VersionLayoutAction { create, moveAttachment };
    enum class VersionEditAction { rename, remove };
    void newVersion(const QJsonObject& message, VersionLayoutAction action);
    void editVersion(const QJsonObject& message, VersionEditAction action);
    void selectVersion(const QJsonObject& message);
    void selectRound(const QJsonObject& message);
    void trashAttachment(const QJsonObject& message);
    void openFile(const QJsonObject& message);
    // Reveals a file in the file manager, or sets its final mark.
    enum class FileAction { show, markFinal };
    void showOrMarkFile(const QJsonObject& message, FileAction action);
    void reviewOCRSplit(const std::string& token);
    void exportRecognitionDiagnosis();

    bool exportingDiagnosis() const { return m_exportingDiagnosis; }
    // Returns once every diagnosis export started so far has ended; its
    // answer still arrives on the main queue.
    void finishBackgroundWork() { m_diagnosisExports.drain(); }

private:
    void afterFlush(std::function<void()> action);
    void refreshAttachments(const std::optional<std::string>& revealBatchID);
    void askVersionName(QPointer<QWidget> window, std::string versionID, QJsonObject intent, QString typed,
                        QString informative);
    void report(const std::string& message) { m_parts.outlet.report(message); }

    Lifetime m_lifetime;
    Parts m_parts;
    Services m_services;
    bool m_exportingDiagnosis = false;
    // Deferred questions are asked again from the event loop through this.
    QObject m_receiver;
    // Diagnosis exports read the store; joined before the actions go.
    SerialQueue m_diagnosisExports{"corvane.editor.diagnosis-export"};
};

} // namespace corvane
