#pragma once
// Attachments into the shown task: dropped files, files chosen in the file
// dialog and a screenshot pasted from the clipboard all end in add(), which
// hands them to the session's import; a failed import's files can be tried
// again. Keeps the attachment target: the round (anchor capture) and version
// new files go into, which the page's selections and the task snapshot move.
//
// Main thread only. Deferred steps hold a token of this object's lifetime and
// re-check the session they began with. Failures are shown on the page
// through the outlet's report; nothing here throws.

#ifndef Q_MOC_RUN
#include "CorvaneCaptureComponent/Editor/EditorSessionCoordinator.h"
#include "CorvaneCaptureComponent/Editor/EditorWindowLifecycle.h"
#include "CorvaneCaptureComponent/Editor/EditorPageOutlet.h"

#include "platform/Lifetime.h"
#endif

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QMimeData;

namespace corvane {

class EditorAttachmentIntake {
public:
    // Files added to the task, received at receivedAt (seconds since 1970);
    // automaticScreenshot: a pasted screenshot the editor saved itself.
    struct FileAddition {
        std::vector<std::string> paths{};
        double receivedAt = 0;
        bool automaticScreenshot = false;
    };
    struct Parts {
        TaskStore& store;
        EditorSessionCoordinator& session;
        // The window the picker is shown over, whether the page is ready, and
        // the sheet state the picker sets.
        EditorWindowLifecycle& window;
        EditorDialogs& dialogs;
        EditorPageOutlet outlet;
        // Whether a diagnosis export runs (no picker or paste meanwhile).
        std::function<bool()> exporting;
        // The clipboard a paste reads; the application's when unset.
        std::function<const QMimeData*()> clipboard;
    };

    // Every reference in parts outlives this object.
    explicit EditorAttachmentIntake(Parts parts);

    void add(FileAddition addition);
    // The file dialog over the window, after a flush.
    void choose();
    // The clipboard's screenshot (or copied files) into the task.
    void paste();
    // The failed import's files again, into their original target.
    void retry();
    // retry() unless the session or the window is busy: then the failed
    // files stay on record and the page keeps offering them.
    void retryWhenIdle();

    // The target of the next addition.
    void setTarget(std::optional<std::string> anchor, std::optional<std::string> version);
    void setAnchor(std::optional<std::string> anchor) { m_anchorID = std::move(anchor); }
    void setVersion(std::optional<std::string> version) { m_versionID = std::move(version); }
    const std::optional<std::string>& anchorID() const { return m_anchorID; }
    const std::optional<std::string>& versionID() const { return m_versionID; }

private:
    void importFinished(const EditorSessionCoordinator::ImportOutcome& outcome,
                        const EditorSessionCoordinator::ImportRequest& request);
    bool busy() const;
    double now() const;

    Lifetime m_lifetime;
    Parts m_parts;
    std::optional<std::string> m_anchorID;
    std::optional<std::string> m_versionID;
};

} // namespace corvane
