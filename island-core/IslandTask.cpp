/*
 * Maps the workflow states to and from their raw strings, gives their display titles, and builds a
 * task row from its parts. The raw-value switch serves both directions: the reverse lookup
 * searches it instead of keeping a second table, so changing a string there changes writing and
 * reading together.
 */
#include "island-core/IslandTask.h"

namespace corvane {

std::string_view workflowRawValue(Workflow status)
{
    switch (status) {
    case Workflow::inbox: return "inbox";
    case Workflow::processing: return "processing";
    case Workflow::pendingConfirmation: return "pending_confirmation";
    case Workflow::done: return "done";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "inbox";
}

std::string_view workflowTitle(Workflow status)
{
    switch (status) {
    case Workflow::inbox: return "收件箱";
    case Workflow::processing: return "修改中";
    case Workflow::pendingConfirmation: return "待确认";
    case Workflow::done: return "已完成";
    }
    return "收件箱";
}

std::optional<Workflow> workflowFromRawValue(std::string_view raw)
{
    // A state left out of kAllWorkflows would still be written but no longer recognised here.
    for (Workflow status : kAllWorkflows) {
        if (workflowRawValue(status) == raw)
            return status;
    }
    return std::nullopt;
}

// Not its own inverse: inbox gives done, and a second toggle gives processing.
Workflow completionToggle(Workflow status)
{
    return status == Workflow::done ? Workflow::processing : Workflow::done;
}

// statusVersion comes before workFileVersion here but after it in the struct; both are strings, so
// swapped arguments still compile.
IslandTask::IslandTask(std::string id, std::string title, std::string project, std::string requester,
                       std::string materialName, Workflow status, IslandDate createdAt,
                       IslandDate activityAt, std::optional<IslandDate> dueAt, bool archived,
                       std::optional<WorkLink> workFile, std::vector<IslandAttachment> attachments,
                       std::optional<std::string> todayBucket, bool createdToday,
                       std::string statusVersion, std::string workFileVersion,
                       std::optional<std::string> dueDateOnly)
    : id(std::move(id)), title(std::move(title)), project(std::move(project)),
      requester(std::move(requester)), materialName(std::move(materialName)), status(status),
      workFileVersion(std::move(workFileVersion)), statusVersion(std::move(statusVersion)),
      createdAt(createdAt), activityAt(activityAt), dueAt(dueAt), dueDateOnly(std::move(dueDateOnly)),
      archived(archived), workFile(std::move(workFile)), attachments(std::move(attachments)),
      todayBucket(std::move(todayBucket)), createdToday(createdToday)
{
}

} // namespace corvane
