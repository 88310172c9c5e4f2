#pragma once
// Drafts: the page's collected input, held durably between the moment it
// leaves the page and the store's confirmation, so a failed save or a killed
// process loses nothing. One file per task under "EditorDrafts" in the
// store's folder, named by the SHA-256 of the task id; reads and removals go
// through the folder opened without following links.
//
// Main thread only (one caller at a time). Failures: retain() throws;
// clear() and read() treat any failure as "no draft".

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "platform/DurableFile.h"

#include <QJsonObject>

#include <optional>
#include <string>

namespace corvane {

class EditorDrafts {
public:
    // store outlives the drafts.
    explicit EditorDrafts(TaskStore& store);

    // Where the task's draft is kept.
    std::string url(const std::string& taskID) const;
    // Keeps input (it names its task in "taskID") durably. Throws
    // TaskStoreError (no such task), DurableFiles::Failure or PosixError.
    void retain(const QJsonObject& input);
    // Removes the task's draft; nothing when there is none.
    void clear(const std::string& taskID);
    // The task's draft when one is readable and an object.
    std::optional<QJsonObject> read(const std::string& taskID) const;

private:
    TaskStore& m_store;
    FileCalls m_fileCalls;
};

} // namespace corvane
