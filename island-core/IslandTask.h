#pragma once
// The island's task rows as the host pushes them in its island snapshots.
// Plain values; any thread.
//
// Dates in the island core are seconds since 2001-01-01 00:00:00 UTC (the form
// the stored formats use for date fields), as a double.

#include <QByteArray>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

using IslandDate = double; // seconds since 2001-01-01 UTC

enum class Workflow { inbox, processing, pendingConfirmation, done };

inline constexpr std::array<Workflow, 4> kAllWorkflows = {
    Workflow::inbox, Workflow::processing, Workflow::pendingConfirmation, Workflow::done};

std::string_view workflowRawValue(Workflow status);
std::string_view workflowTitle(Workflow status);
// Exact, case-sensitive match of the four raw values.
std::optional<Workflow> workflowFromRawValue(std::string_view raw);
// done gives processing; every other status gives done.
Workflow completionToggle(Workflow status);

struct IslandAttachment {
    std::string id;
    std::string name;
    std::string path; // as the host reports it (absolute, or empty)

    bool operator==(const IslandAttachment&) const = default;
};

// A task's link to its working file. Equality is memberwise: bookmark bytes,
// name, and identity (both absent, or both present and equal).
struct WorkLink {
    QByteArray bookmark;
    std::string name;
    std::optional<std::string> identity;

    WorkLink() = default;
    WorkLink(QByteArray bookmark, std::string name, std::optional<std::string> identity)
        : bookmark(std::move(bookmark)), name(std::move(name)), identity(std::move(identity)) {}
    bool operator==(const WorkLink&) const = default;
};

struct IslandTask {
    std::string id;
    std::string title;
    std::string project;
    std::string requester;
    std::string materialName;
    Workflow status = Workflow::inbox;
    std::string workFileVersion;
    std::string statusVersion;
    IslandDate createdAt = 0;
    IslandDate activityAt = 0;
    std::optional<IslandDate> dueAt;
    std::optional<std::string> dueDateOnly;
    bool archived = false;
    std::optional<WorkLink> workFile;
    std::vector<IslandAttachment> attachments;
    std::optional<std::string> todayBucket;
    bool createdToday = false;

    IslandTask() = default;
    // Every field, in the order the adapter passes them (not the declaration order).
    IslandTask(std::string id, std::string title, std::string project, std::string requester,
               std::string materialName, Workflow status, IslandDate createdAt, IslandDate activityAt,
               std::optional<IslandDate> dueAt, bool archived, std::optional<WorkLink> workFile,
               std::vector<IslandAttachment> attachments, std::optional<std::string> todayBucket,
               bool createdToday, std::string statusVersion, std::string workFileVersion,
               std::optional<std::string> dueDateOnly);

    bool operator==(const IslandTask&) const = default;
};

} // namespace corvane
