#pragma once
// The "task" message: everything the editor page shows about a task, built
// from the store's two task payloads plus what only the editor knows (the
// host's values, the chosen attachment version and anchor, the appearance,
// the editor session), with preview addresses for the image attachments, and
// the import-failure messages that follow it.
//
// Building is separate from sending: buildEditorSnapshot reads the store
// through the caller's locked view and returns the messages, the preview map
// and the attachment target as it must be after the snapshot; the controller
// adopts them and sends. Main thread.

#include "CorvaneCaptureComponent/Editor/EditorHostContext.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

inline constexpr const char* kAttachmentPreviewPrefix = "corvane-attachment://asset/";
inline constexpr const char* kImportFailuresNotice = "以下附件未添加，可重试：";

struct EditorSnapshotInput {
    std::string taskID;
    QString presentationID; // the editor session id, upper-case UUID text
    const EditorHostState* host = nullptr;
    QString appearance; // "dark" or "light"
    std::optional<std::string> attachmentVersionID;
    std::optional<std::string> attachmentAnchorID;
    bool attachmentsOnly = false;
    std::optional<QJsonValue> revealBatchID;
    bool reducedTransparency = false;
    // The last failed import when it belongs to this editor session.
    struct FailedImport {
        std::size_t failedFiles = 0;
        std::vector<std::string> failures;
    };
    std::optional<FailedImport> failedImport;
};

struct EditorSnapshot {
    std::vector<QJsonObject> messages;            // "task", "importFailures", maybe "notice"
    std::map<std::string, std::string> previews; // token -> file
    std::optional<std::string> attachmentVersionID;
    std::optional<std::string> attachmentAnchorID;
};

// True for the ten image types that get a preview (case-insensitive extension).
bool isPreviewImage(const std::string& path);

// None when the store has no payload for the task (nothing is to change then).
std::optional<EditorSnapshot> buildEditorSnapshot(const TaskStore::LockedView& view, const EditorSnapshotInput& input);

} // namespace corvane
