/*
 * Turns a tag change sent by the page into one store write, but only while the page's picture of
 * the task still matches the store. A request is first read into a Baseline, then a transaction is
 * opened, the baseline and the host's member list are compared with current state, and the change
 * goes to changeTaskMaterial() or assign(). A batch runs the same path per item after a checking
 * pass over all of them. The path check at the end is independent of this and compares fully
 * resolved paths.
 */
#include "CorvaneCaptureComponent/Editor/EditorAssignmentCommit.h"

#include "CorvaneCaptureComponent/Editor/EditorHostContext.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCatalog.h"
#include "platform/JsonValues.h"
#include "platform/Text.h"

#include <QDir>

#include <climits>
#include <cstdlib>
#include <mutex>
#include <set>

#include <sys/stat.h>

namespace corvane {

namespace ej = json_value;
namespace text = editor_assignment_text;

namespace {

// What the page held when the change was made. Members are a set, so the order of captureIDs and
// repeated ids make no difference: [b, a, a] equals {a, b}.
struct Baseline {
    std::string field;
    std::string value;
    std::int64_t expectedRevision = 0;
    std::string taskGroupID;
    std::set<std::string> members;
};

[[noreturn]] void refuse(const char* message)
{
    throw TaskStoreError::invalidRecord(message);
}

// Reads the request's baseline (steps 1 to 3 of reading the request).
Baseline readRequest(const EditorAssignmentScope& scope, const QJsonObject& request)
{
    // Must come first: the later lines dereference scope.taskID.
    if (!scope.taskID || request.isEmpty())
        refuse(text::kMissingBaseline);
    const auto capture = ej::text(request, "captureID");
    const auto field = ej::text(request, "field");
    const auto value = ej::text(request, "value");
    const auto revision = ej::exactInteger(request.value("expectedRevision"));
    const auto group = ej::text(request, "taskGroupID");
    const auto members = ej::textList(request.value("captureIDs"));
    const auto hostTask = ej::text(request, "hostTaskID");
    // An absent capture compares unequal to the present taskID, so a missing captureID and one for
    // another task are refused alike. Past this line every optional read below holds a value.
    if (capture != scope.taskID || !field || !value || !revision || !group || !members || !hostTask)
        refuse(text::kMissingBaseline);
    if (*hostTask != EditorHostState::entry(*scope.hostTaskIDs, *scope.taskID))
        refuse(text::kMissingBaseline);
    return {*field, *value, *revision, *group, std::set<std::string>(members->begin(), members->end())};
}

// The baseline must still hold.
void checkBaseline(TaskStore::Transaction& transaction, const std::string& taskID, std::int64_t expectedRevision,
                   const std::string& taskGroupID, const std::set<std::string>& members)
{
    // Revision, group and exact membership must all agree, and the task must be in its own member
    // list. A store without a snapshot revision is refused too, so no expectedRevision can match
    // an absent one.
    const TaskRecord record = transaction.currentRecord(taskID);
    const auto& revision = transaction.state().snapshotRevision;
    if (!revision || *revision != expectedRevision || record.taskGroupKey() != taskGroupID || !members.count(taskID)
        || members != transaction.assignment().assignmentMembers(taskID))
        refuse(text::kChanged);
}

std::string trimmed(const std::string& value)
{
    return QString::fromStdString(value).trimmed().toStdString();
}

// Runs inside the caller's transaction, so what checkBaseline() saw is still true when the write
// is made.
void commitLocked(TaskStore::Transaction& transaction, const EditorAssignmentScope& scope,
                  const QJsonObject& request, const Baseline& baseline, double now)
{
    const std::string& taskID = *scope.taskID;
    checkBaseline(transaction, taskID, baseline.expectedRevision, baseline.taskGroupID, baseline.members);

    std::optional<std::string> hostTask;
    // The host's map must describe the same group as the page. With {a: T, b: T, c: U} and task a,
    // the host members are {a, b}, so a baseline of {a} is refused. A task without an entry skips
    // the comparison and leaves hostTask empty.
    if (auto own = scope.hostTaskIDs->find(taskID); own != scope.hostTaskIDs->end()) {
        std::set<std::string> hostMembers;
        for (const auto& [capture, task] : *scope.hostTaskIDs) {
            if (task == own->second)
                hostMembers.insert(capture);
        }
        if (hostMembers != baseline.members)
            refuse(text::kHostMembers);
        hostTask = own->second;
    }

    const std::optional<std::string> createName = ej::text(request, "createName");
    // Material takes its own route: the store call gets the name, project, host task and baseline
    // together, so the name handling below does not apply to it.
    if (baseline.field == "material") {
        transaction->changeTaskMaterial({
            .id = taskID,
            .value = baseline.value,
            .createName = createName,
            .projectID = ej::text(request, "projectID"),
            .hostTaskID = hostTask,
            .captureIDs = baseline.members,
            .expectedRevision = baseline.expectedRevision,
            .now = now,
        });
        return;
    }
    std::string chosen = baseline.value;
    // A createName of only spaces counts as none, and the request's value is used. Trimming serves
    // this test alone; the name is compared and passed on as typed.
    if (createName && !trimmed(*createName).empty()) {
        if (baseline.field == "project") {
            std::optional<std::string> found;
            // An available project with exactly this name is reused, the first one winning, and
            // configure() is called only when there is none. Unavailable projects are passed over
            // even if the name matches.
            for (const VeskProject& project : transaction.state().catalog.projects) {
                if (project.available && project.name == *createName) {
                    found = project.id;
                    break;
                }
            }
            chosen = found ? *found : transaction->configure("project", {{"name", *createName}}, now);
        } else if (baseline.field == "requester") {
            chosen = transaction.catalog().requesterForTypedName(*createName);
        } else {
            refuse(text::kNoCreation);
        }
    }
    transaction->assign(taskID, baseline.field, chosen, std::nullopt, now);
}

} // namespace

void commitEditorAssignment(TaskStore& store, const EditorAssignmentScope& scope, const QJsonObject& request,
                            double now)
{
    // Read before the transaction opens, so a malformed request is refused without touching the
    // store.
    const Baseline baseline = readRequest(scope, request);
    auto transaction = store.transaction();
    commitLocked(transaction, scope, request, baseline, now);
}

void commitEditorAssignments(TaskStore& store, const EditorAssignmentScope& scope, const QJsonArray& items,
                             double now)
{
    // Held across both loops, so nothing else changes the store between the checks and the
    // commits. commitEditorAssignment() opens its own transaction inside this one, which relies on
    // the store's lock being recursive.
    auto transaction = store.transaction();
    for (const QJsonValue& value : items) {
        const QJsonObject item = value.toObject();
        const auto capture = ej::text(item, "captureID");
        const auto revision = ej::exactInteger(item.value("expectedRevision"));
        const auto group = ej::text(item, "taskGroupID");
        const auto members = ej::textList(item.value("captureIDs"));
        // toObject() gives an empty object for a value of another kind, so the reads above are
        // harmless and the refusal can wait until here.
        if (!value.isObject() || !scope.taskID || capture != scope.taskID || !revision || !group || !members)
            refuse(editor_host_text::kAssignmentBaseline);
        // Nothing is written during this loop, so all items face the same revision. With the store
        // at 7, two items carrying 7 both pass, while one carrying 6 stops the save before the
        // first commit.
        checkBaseline(transaction, *scope.taskID, *revision, *group,
                      std::set<std::string>(members->begin(), members->end()));
    }
    for (const QJsonValue& value : items) {
        QJsonObject item = value.toObject();
        // Each commit advances the revision; every item was checked against the first.
        item["expectedRevision"] = static_cast<qint64>(transaction.state().snapshotRevision.value_or(0));
        // Only the revision is refreshed. Group and members are still the page's, so if an earlier
        // item changed either of them, this one is refused as changed.
        commitEditorAssignment(store, scope, item, now);
    }
}

std::optional<std::string> safeAttachmentURL(const TaskStore& store, const TaskAttachment& attachment,
                                             const std::string& taskID)
{
    // realpath() fails for a path that does not exist, so a missing file, task folder or root ends
    // in no result.
    const auto resolved = [](const std::string& path) -> std::optional<std::string> {
        char buffer[PATH_MAX];
        if (!::realpath(QDir::cleanPath(QString::fromStdString(path)).toStdString().c_str(), buffer))
            return std::nullopt;
        return std::string(buffer);
    };
    const std::optional<std::string> candidate = resolved(store.attachmentURL(attachment, taskID));
    const std::optional<std::string> taskFolder = resolved(store.root() + "/Tasks/" + taskID);
    const std::optional<std::string> root = resolved(store.root());
    if (!candidate || !taskFolder || !root)
        return std::nullopt;
    // Only the root is resolved here, not "Tasks" itself. If "Tasks" is a link leading elsewhere,
    // the resolved task folder no longer starts with this path and is refused.
    const std::string tasksRoot = *root + "/Tasks";
    // The trailing slash keeps sibling names apart: "/s/Tasks/AB/x" is not below "/s/Tasks/A". The
    // size test excludes the folder itself.
    const auto below = [](const std::string& path, const std::string& folder) {
        return path.size() > folder.size() + 1 && path.compare(0, folder.size() + 1, folder + "/") == 0;
    };
    struct stat st {};
    // The task folder is tested as well as the file: an empty taskID or ".." would resolve to
    // "Tasks" or the root and widen the area the file may lie in.
    if (!below(*taskFolder, tasksRoot) || !below(*candidate, *taskFolder) || ::lstat(candidate->c_str(), &st) != 0)
        return std::nullopt;
    return candidate;
}

} // namespace corvane
