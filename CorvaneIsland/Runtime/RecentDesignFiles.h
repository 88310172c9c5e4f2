#pragma once
// The shelf's recommended design files: local design documents the user
// opened during the last 30 days, read from the desktop's recently-used list
// ($XDG_DATA_HOME/recently-used.xbel). Entries are filtered (the scopes,
// excluded folders, hidden and system folders, the twenty design extensions,
// the date window), at most 12 of them become shelf references, newest first,
// with a one-line status text for the shelf.
//
// A "query" here is a pass over the list: started by start() and re-run at
// most once a minute by an unforced refresh (every 30 s while started); the
// list file changing schedules a re-read. Reads are debounced by 0.25 s, never
// overlap, and run with the file checks on a serial queue; a result whose
// generation moved on (a stop, a new query) is dropped and, while started,
// followed by a fresh read. Entry points: main thread only. Timers run on the
// given scheduler. Paths are only compared and opened, never put into any
// query text.

#include "CorvaneIsland/Runtime/RecommendationSource.h"
#include "island-core/IslandTask.h"
#include "island-core/ShelfItem.h"
#include "platform/Lifetime.h"
#include "platform/Queues.h"
#include "platform/Scheduler.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QFileSystemWatcher;

namespace corvane {

// What identifies one version of a file: identity, size, modification and
// status-change times.
struct RecentFileVersion {
    std::string identity;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedNanoseconds = 0;
    bool operator==(const RecentFileVersion&) const = default;
};

struct RecentDesignFile {
    QUrl url;
    IslandDate lastUsed = 0;
    ShelfItem reference; // its id, title and bookmark take no part in equality
    RecentFileVersion version;
    bool operator==(const RecentDesignFile& other) const;
};

// One usable entry of the recently-used list.
struct RecentlyUsedEntry {
    QString path;
    IslandDate lastUsed = 0; // the later of its visited and modified times
};

namespace RecentlyUsedList {
// $XDG_DATA_HOME/recently-used.xbel.
QString defaultPath();
// The list's local-file entries, newest first; entries without a file URL or a
// readable date are skipped. None when the file exists but cannot be read or
// is not a well-formed list; empty when it does not exist.
std::optional<std::vector<RecentlyUsedEntry>> read(const QString& path);
} // namespace RecentlyUsedList

struct RecentDesignFilesOptions {
    Scheduler* scheduler = nullptr;    // required
    QString listPath;                  // the default list when empty
    QString home;                      // the home folder when empty
    std::function<QDateTime()> now;    // the system clock when empty
};

class RecentDesignFiles final : public RecommendationSource {
public:
    static constexpr int kMaxFiles = 12;
    static constexpr int kMaxEntries = 1000;

    RecentDesignFiles(RecentDesignFilesOptions options, std::optional<std::vector<QUrl>> scopes,
                      std::vector<QUrl> excludedRoots);
    ~RecentDesignFiles() override;

    void configure(const std::optional<std::vector<QUrl>>& scopes, const std::vector<QUrl>& excludedRoots) override;
    void start() override;
    void stop() override;
    void refresh(bool force) override;
    int count() const override { return static_cast<int>(m_files.size()); }
    QJsonObject scopeDiagnostics() const override;

    const std::vector<RecentDesignFile>& files() const { return m_files; }
    const QString& status() const { return m_status; }
    bool isSearching() const { return m_isSearching; }
    bool unavailable() const { return m_unavailable; }
    bool started() const { return m_started; }
    int generation() const { return m_generation; }
    // Waits for the reads already handed to the file queue (tests); their
    // results are then posted to the main thread.
    void drain() { m_fileQueue.drain(); }

    // Entry rules, any thread.
    static bool designExtension(const QString& path);
    static bool excluded(const QString& standardizedPath, const std::vector<QString>& excludedRoots);

private:
    void beginQuery();
    void scheduleRead();
    void readResults();
    void publish(int generation, bool readable, std::vector<RecentDesignFile> list);
    IslandDate nowDate() const;

    RecentDesignFilesOptions m_options;
    std::vector<RecentDesignFile> m_files;
    bool m_isSearching = false;
    bool m_unavailable = false;
    QString m_status;
    std::optional<std::vector<QUrl>> m_scopes;
    std::vector<QUrl> m_excludedRoots;
    std::optional<std::vector<QUrl>> m_effectiveScopes = std::vector<QUrl>{};
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    TimerId m_updateTimer = 0;
    TimerId m_refreshTimer = 0;
    std::shared_ptr<std::function<void()>> m_periodic; // re-arms the refresh timer
    bool m_started = false;
    bool m_queryRunning = false;
    std::optional<Scheduler::Duration> m_lastRefresh; // none: the distant past
    int m_generation = 0;
    std::optional<int> m_resolvingGeneration;
    bool m_needsRead = false;
    SerialQueue m_fileQueue{"com.corvane.island.recent-design-files"};
    Lifetime m_lifetime;
};

} // namespace corvane
