#pragma once
// The durable list behind the island's file shelf: "shelves.json" in the island
// folder, and staged copies in its staging folder "临时文件架".
//
// Threads: callers come from the main thread and the island's serial work
// queues. Two recursive locks: `m_stagingLock` guards the staging folder,
// `m_lock` guards the list and every read-modify-write of "shelves.json".
// Whoever needs both takes the staging lock first. The list in memory changes
// only after "shelves.json" was written, so file and memory agree after every
// operation, whether it returned or threw.
//
// Failures: refusals are IslandError with the user's sentence; platform
// failures (creating folders, writing, renaming) are PosixError. List
// operations report one failed item in its result record and go on.
//
// "shelves.json" and staged copies are written durably (fsync of the file and
// of its folder) so that a power loss does not lose the shelf.

#include "island-core/ShelfItem.h"
#include "platform/DurableFile.h"

#include <QByteArray>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class Clock;

// The Figma web host; its bare domain is the host without its first label.
inline constexpr std::string_view kFigmaWebHost = "www.figma.com";
inline constexpr std::string_view kFigmaBareDomain = "figma.com";

inline constexpr std::string_view kShelvesFileName = "shelves.json";
inline constexpr std::string_view kStagingFolderName = "临时文件架";
inline constexpr std::string_view kRestoreMarkerName = ".corvane-restore-in-progress";
inline constexpr std::string_view kRestoredIslandFolderName = "Island";
inline constexpr std::string_view kReboundStagedCopiesKey = "reboundStagedCopies";
inline constexpr std::string_view kExternalReferencesPreservedKey = "externalReferencesPreserved";
inline constexpr std::int64_t kMaximumStagedDataBytes = 104'857'600;
// The refusal of a "shelves.json" that cannot be read safely; the reason follows.
inline constexpr const char* kShelvesUnreadable = "文件架数据无法读取；原文件已保留。";
// The largest "shelves.json" read: a shelf lists a few thousand entries at most.
inline constexpr std::size_t kMaximumShelvesFileBytes = std::size_t(64) << 20;

struct ShelfAddResult {
    QUrl source;                      // as the caller gave it
    std::optional<ShelfItem> item;    // the entry that now stands for the URL
    std::optional<std::string> error; // why the URL was not added
    bool isDuplicate = false;

    bool succeeded() const { return item.has_value(); }
};

struct ShelfStagingUsage {
    std::int64_t fileCount = 0;
    std::int64_t registeredFileCount = 0;
    std::int64_t untrackedFileCount = 0;
    std::int64_t bytes = 0;

    bool operator==(const ShelfStagingUsage&) const = default;
};

struct ShelfTrashResult {
    std::string id;
    std::optional<std::string> error;

    bool succeeded() const { return !error.has_value(); }
};

// Moves one file to the Trash; throws on failure.
using TrashFunction = std::function<void(const QUrl& file)>;

// The content of "shelves.json": {"items": [...], "schema": n}.
struct ShelvesFile {
    std::int64_t schema = 1;
    std::vector<ShelfItem> items;

    bool operator==(const ShelvesFile&) const = default;
};
// Decodes the text; throws JsonDecodeError. Checks of the entries (schema,
// duplicate ids, paths, links) are the store's, when it opens.
ShelvesFile decodeShelvesFile(std::string_view bytes);
// Pretty-printed, keys sorted.
std::string encodeShelvesFile(const ShelvesFile& file);

// {"externalReferencesPreserved": n, "reboundStagedCopies": n}
using RestoreResult = std::map<std::string, std::int64_t>;

class FileShelfStore {
public:
    // What tests replace: the clock, the file system calls, and the copy.
    struct Environment {
        const Clock* clock = nullptr; // the system clock when null
        // The calls every durable write goes through (real ones when null);
        // outlives the store.
        FileCalls* files = nullptr;
        // Copies a file's content to a new file (failing when it exists); throws.
        std::function<void(const std::string& from, const std::string& to)> copyFile;
    };

    // Opens (or creates) the shelf in root. Throws IslandError for a refused
    // "shelves.json" (which is left as it was), PosixError otherwise.
    explicit FileShelfStore(const QUrl& root);
    FileShelfStore(const QUrl& root, Environment environment);
    FileShelfStore(const FileShelfStore&) = delete;
    FileShelfStore& operator=(const FileShelfStore&) = delete;

    QUrl root() const;
    QUrl stagingDirectory() const;
    std::vector<ShelfItem> items() const;

    std::vector<ShelfAddResult> add(const std::vector<QUrl>& urls);
    ShelfAddResult addFigmaLink(const QUrl& url, const std::string& title);
    void remove(const std::string& id);
    // The URL to open, drag or preview; stores a refreshed file reference.
    QUrl resolve(const ShelfItem& item);

    // Staging.
    QUrl ensureStagingDirectory();
    std::vector<ShelfAddResult> stage(const std::vector<QUrl>& urls);
    ShelfItem stage(const QByteArray& data, const std::string& filename);

    // Staging maintenance.
    ShelfStagingUsage stagingUsage();
    std::int64_t reconcileStagedItems();
    std::vector<ShelfTrashResult> trashStaged(const std::vector<std::string>& ids, const TrashFunction& trash);
    // Binds the staged copies of "<folder>/Island" after a restore. Needs the
    // restore marker in folder. Throws IslandError or PosixError.
    static RestoreResult rebindRestoredShelf(const QUrl& folder);

    // Entry rules; touch no file except reference().
    static QUrl canonicalFigmaURL(const QUrl& url);
    static std::set<std::string> keys(const ShelfItem& item);
    static std::vector<ShelfItem> merge(const std::vector<ShelfItem>& manual,
                                        const std::vector<ShelfItem>& automatic);
    static bool safeFilename(std::string_view name);
    static bool validManagedPath(const ShelfItem& item);
    // A new entry for a local regular file or a Figma link. The one place
    // where bookmarks are made.
    static ShelfItem reference(const QUrl& url, IslandDate addedAt);

private:
    using Database = ShelvesFile;

    void open();
    void persist(const Database& database);
    IslandDate now() const;
    std::string shelvesPath() const;

    void validateStagingDirectory() const;
    std::string stagedPath(const ShelfItem& item) const;
    std::string validatedStagedPath(const ShelfItem& item) const;
    std::string newStagedPath(const std::string& id, const std::string& filename);
    // Moves the file into the staging folder under a free name; path follows
    // the file as soon as it moved, even when confirming the move then fails.
    void publishStagedFile(std::string& path);
    ShelfItem publishedEntry(const std::string& id, const std::string& publishedPath) const;
    void rollbackCreatedFile(const std::string& path, const std::optional<std::string>& expectedIdentity);
    void removeEmptyStagedFolder(const std::string& filePath);
    void copyFile(const std::string& from, const std::string& to);
    ShelfItem stageOne(const QUrl& url, std::string& createdPath, std::optional<std::string>& copyIdentity);

    FileCalls& files() const { return m_environment.files ? *m_environment.files : m_realFiles; }

    std::string m_rootPath;
    std::string m_stagingPath;
    Environment m_environment;
    mutable FileCalls m_realFiles;
    mutable std::recursive_mutex m_stagingLock; // guards the staging folder
    mutable std::recursive_mutex m_lock;        // guards m_database and "shelves.json"
    Database m_database;
};

} // namespace corvane
