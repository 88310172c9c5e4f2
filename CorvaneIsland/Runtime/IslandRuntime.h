#pragma once
// The owner of the island and its end of the host protocol. One per process:
// the bridge creates it on the first "islandSnapshot" request with the event
// function that writes one object to the host, then feeds it snapshots and
// results and asks it for the state and display replies.
//
// The island writes no task data: every change is asked of the host by an
// "island-command" event, answered later by acceptResult() with the same
// operation id; a change shows only with the host's next snapshot.
//
// Main thread only: snapshot intake and results stop the process when called
// elsewhere. Errors of applySnapshot() are IslandError with the host-facing
// sentence; the constructor throws the file shelf store's error.

#include "CorvaneIsland/Runtime/IslandPresentation.h"
#include "CorvaneIsland/Runtime/IslandRuntimeTypes.h"
#include "CorvaneIsland/Runtime/IslandScreens.h"
#include "CorvaneIsland/Runtime/IslandTaskAdapter.h"
#include "CorvaneIsland/Runtime/RecommendationSource.h"
#include "island-core/WorkLinkRefreshState.h"
#include "platform/Lifetime.h"

#include <QJsonObject>
#include <QMetaObject>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

class AlertPresenter;
class FileShelfStore;
class IslandRuntime;

// Writes one event to the host. Answers false when the event could not be
// written (it is then lost).
using IslandEmit = std::function<bool(const QJsonObject& event)>;

// The parts a runtime is built from. Empty members get the defaults: an inert
// island, no recommendations, modal alerts, Qt's screens.
struct IslandRuntimeParts {
    std::function<std::unique_ptr<IslandPresentation>(IslandRuntime&)> makeIsland;
    std::unique_ptr<RecommendationSource> recommendations;
    AlertPresenter* alerts = nullptr;     // not owned
    const ScreenSource* screens = nullptr; // not owned
};

namespace IslandCommand {
inline constexpr const char* appendAttachments = "appendAttachments";
inline constexpr const char* createTask = "createTask";
inline constexpr const char* openTask = "openTask";
inline constexpr const char* showMain = "showMain";
inline constexpr const char* setStatus = "setStatus";
inline constexpr const char* setWorkFile = "setWorkFile";
inline constexpr const char* refreshWorkFile = "refreshWorkFile";
inline constexpr const char* clearWorkFile = "clearWorkFile";
} // namespace IslandCommand

class IslandRuntime {
public:
    IslandRuntime(const QUrl& root, IslandEmit emitEvent, IslandRuntimeParts parts = {});
    ~IslandRuntime();
    IslandRuntime(const IslandRuntime&) = delete;
    IslandRuntime& operator=(const IslandRuntime&) = delete;

    // Snapshot intake. Throws IslandError; after shutdown() it changes nothing.
    void applySnapshot(const QJsonObject& snapshot);
    // The "islandState" reply.
    QJsonObject state() const;
    // The "islandDisplays" reply from Qt's screens.
    static QJsonArray screens();
    void expand();
    void parentDisconnected();
    void shutdown();

    // Commands and results. command() answers the operation id it was given.
    std::string command(const std::string& name, const QJsonObject& fields, const std::string& operationID);
    void acceptResult(const QJsonObject& result);

    // Drop delivery and task opening.
    void importFiles(const std::vector<QUrl>& files, const std::string& taskID, bool confirmed);
    void execute(const std::string& receiptID);
    void openEditor(const std::optional<std::string>& taskID, const std::vector<QUrl>& files);

    // What the island's pages read.
    const IslandTaskAdapter& store() const { return m_store; }
    FileShelfStore& fileShelf() { return *m_fileShelf; }
    RecommendationSource& recommendations() { return *m_recommendations; }
    IslandPresentation& island() { return *m_island; }
    const IslandConfiguration& configuration() const { return m_configuration; }
    int busy() const { return m_busy; }
    bool stopped() const { return m_stopped; }
    bool active() const { return m_configuration.enabled && !m_stopped; }
    const std::optional<std::string>& mutationSession() const { return m_mutationSession; }
    const std::map<std::string, std::string>& pendingCommands() const { return m_pendingCommands; }
    WorkLinkRefreshState& workLinkRefreshes() { return m_workLinkRefreshes; }
    const std::map<std::string, ImportReceipt>& operations() const { return m_operations; }
    std::optional<ImportReceipt> receipt(const std::string& id) const;
    AlertPresenter& alerts() { return *m_alerts; }
    const ScreenSource& screenSource() const { return *m_screens; }

    // Shelf storage operations count as busy while they run.
    void beginStorageOperation() { ++m_busy; }
    void endStorageOperation() { m_busy = m_busy > 0 ? m_busy - 1 : 0; }

private:
    void observeScreens();
    void removeObservers();
    void clearSyncNotices(const QJsonObject& snapshot);
    void reconcileWorkLinks();
    void configureRecommendations(const QJsonObject& snapshot);
    void mergeReceipt(ImportReceipt& receipt, const QJsonObject& result, bool ok, bool succeeded,
                      const std::string& message, const std::optional<std::string>& syncNotice);
    void showAlert(const std::string& title, const std::string& text);

    IslandTaskAdapter m_store;
    std::unique_ptr<FileShelfStore> m_fileShelf;
    std::unique_ptr<RecommendationSource> m_recommendations;
    std::unique_ptr<IslandPresentation> m_island;
    IslandConfiguration m_configuration;
    int m_busy = 0;
    IslandEmit m_emit;
    std::vector<QMetaObject::Connection> m_observers;
    bool m_stopped = false;
    std::optional<std::string> m_mutationSession;
    std::map<std::string, std::string> m_pendingCommands;
    WorkLinkRefreshState m_workLinkRefreshes;
    std::map<std::string, ImportReceipt> m_operations;

    std::unique_ptr<AlertPresenter> m_ownAlerts;
    AlertPresenter* m_alerts = nullptr;
    const ScreenSource* m_screens = nullptr;
    std::unique_ptr<ScreenSource> m_ownScreens;
    Lifetime m_lifetime;
};

// Restores a shelf copied back from a backup (the one-shot verification mode).
namespace IslandBackupRestore {
std::map<std::string, std::int64_t> verify(const QUrl& folder);
}

} // namespace corvane
