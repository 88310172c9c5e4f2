#pragma once
// The editor's tag changes (deliverable, requester, the screenshot's source
// project), one at a time from the page's "assign" action or as the items of a
// save, and the confinement of the attachment files the editor previews,
// reveals and marks.
//
// Main thread. The checks and the store calls run under the store's
// (recursive) lock, which is released before an error leaves. Refusals are
// TaskStoreError::invalidRecord with the texts below; the store's own errors
// pass on unchanged.

#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"

#include <QJsonArray>
#include <QJsonObject>

#include <map>
#include <optional>
#include <string>

namespace corvane {

class TaskStore;

namespace editor_assignment_text {
inline constexpr const char* kMissingBaseline = "标签保存缺少原始归属基线，请保留输入并重新打开";
inline constexpr const char* kChanged = "任务归属或成员已变化，输入已保留，请重新打开核对";
inline constexpr const char* kHostMembers = "任务成员已变化，请重新打开";
inline constexpr const char* kNoCreation = "此字段不能新建目录";
} // namespace editor_assignment_text

struct EditorAssignmentScope {
    std::optional<std::string> taskID;                      // the task the editor shows
    const std::map<std::string, std::string>* hostTaskIDs; // capture id -> host task id
};

// Checks the page's view of the task against the store and applies one tag
// change. now: seconds since 1970.
void commitEditorAssignment(TaskStore& store, const EditorAssignmentScope& scope, const QJsonObject& request,
                            double now);

// The items of a save: every item checked first (nothing committed when one
// fails), then each committed in order with the revision current just before
// it. The first error stops; earlier items stay committed.
void commitEditorAssignments(TaskStore& store, const EditorAssignmentScope& scope, const QJsonArray& items,
                             double now);

// The attachment's file when it lies inside its task's folder once links are
// resolved and exists; none otherwise. Never throws.
std::optional<std::string> safeAttachmentURL(const TaskStore& store, const TaskAttachment& attachment,
                                             const std::string& taskID);

} // namespace corvane
