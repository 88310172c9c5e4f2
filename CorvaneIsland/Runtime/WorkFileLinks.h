#pragma once
// A task's main work file, as the island's rows handle it: open it, show it in
// the file manager, choose or replace it, or drop the association. The island
// never stores a link: choosing, re-resolving and clearing go to the host as
// "setWorkFile", "refreshWorkFile" and "clearWorkFile", each carrying the link
// and version the operation started from and the mutation session it started
// under, so the host can refuse a change made against an outdated view.
//
// Main thread only. Failures are shown as alerts through the runtime's
// presenter; nothing is sent to the host in any failure case.

#include "island-core/IslandTask.h"
#include "platform/Lifetime.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

class FileChooser;
class IslandRuntime;
class Workspace;

// The guard of one work-file operation: what the row showed when it started.
struct WorkFileIntent {
    std::string taskID;
    std::optional<WorkLink> reference; // none: the task had no work file
    std::string version;               // the task's workFileVersion
    std::string sessionID;             // the runtime's mutation session

    QJsonObject fields() const;
};

// The link object sent to the host as "workFile".
QJsonObject workLinkObject(const WorkLink& link);

// One entry of the work-file menu.
struct WorkMenuItem {
    QString title;
    std::function<void()> action;
};

class WorkFileLinks {
public:
    WorkFileLinks(IslandRuntime& runtime, Workspace& workspace, FileChooser& chooser);
    ~WorkFileLinks();

    // intent none: made now from the current snapshot.
    void openWorkFile(const std::string& taskID, bool reveal, std::optional<WorkFileIntent> intent = std::nullopt);
    // Empty when no intent can be made; else the four entries.
    std::vector<WorkMenuItem> workMenu(const std::string& taskID);
    void chooseWorkFile(const std::string& taskID, std::optional<WorkFileIntent> intent = std::nullopt);
    void clearWorkFile(const WorkFileIntent& intent);
    void persistWorkLink(const WorkLink& link, const WorkFileIntent& intent, const std::optional<WorkLink>& previous,
                         const std::string& operationID);

    // Throw IslandError with the refusal's sentence.
    WorkFileIntent workIntent(const std::string& taskID) const;
    void validateWorkIntent(const WorkFileIntent& intent, bool association) const;

private:
    void fail(const std::string& message);

    IslandRuntime& m_runtime;
    Workspace& m_workspace;
    FileChooser& m_chooser;
    Lifetime m_lifetime;
};

} // namespace corvane
