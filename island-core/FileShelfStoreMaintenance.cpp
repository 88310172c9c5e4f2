// Keeping the staging folder in order: measuring it, dropping entries whose
// copy vanished, moving copies to the Trash, and binding the staged copies of
// a restored shelf to their restored files.

#include "island-core/FileShelfStore.h"

#include "island-core/FileReference.h"
#include "island-core/IslandError.h"
#include "platform/Posix.h"

#include <QDir>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <memory>
#include <unordered_set>

namespace corvane {

namespace {

const char* const kOnlyStagedCopies = "仅能清理 Corvane 保存的暂存副本，原文件引用不会被删除。";
const char* const kStillNotTrashed = "暂存副本尚未移至废纸篓，请重试。";
const char* const kRestoreMarkerMissing = "恢复目录缺少校验标记";
constexpr std::string_view kFolderMetadataName = ".DS_Store";

// Uses lstat, so a symlink counts as present even when its target is gone.
bool hasStatus(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// Adds the regular files below the folder to usage, level by level. Symlinks are neither counted
// nor followed, so the walk can't leave the tree. The registered set must hold paths in
// standardizedPath form, as lookups use that form.
void walkStagingFolder(const std::string& folder, const std::unordered_set<std::string>& registered,
                       ShelfStagingUsage& usage)
{
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir)
        throw PosixError(errno, "list", folder);
    std::vector<std::string> folders;
    errno = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || name == kFolderMetadataName)
            continue;
        const std::string path = folder + "/" + name;
        struct stat status {};
        // The entry may have vanished since readdir returned it; it is left out rather than
        // failing the whole count.
        if (::lstat(path.c_str(), &status) != 0)
            continue;
        if (S_ISDIR(status.st_mode)) {
            folders.push_back(path);
        } else if (S_ISREG(status.st_mode)) {
            ++usage.fileCount;
            if (status.st_size >= 1)
                usage.bytes += status.st_size;
            if (registered.count(standardizedPath(path)) != 0)
                ++usage.registeredFileCount;
        }
    }
    // Subfolders are only collected above and visited after this handle is closed, so a deep tree
    // needs one open directory at a time.
    dir.reset();
    for (const std::string& child : folders)
        walkStagingFolder(child, registered, usage);
}

} // namespace

// Counts the files in the staging folder and how many of them the shelf still vouches for. With 5
// files found and 3 registered, 2 are untracked. A missing folder gives an empty result and is not
// created.
ShelfStagingUsage FileShelfStore::stagingUsage()
{
    std::lock_guard staging(m_stagingLock);
    if (!hasStatus(m_stagingPath))
        return {};
    validateStagingDirectory();

    std::unordered_set<std::string> registered;
    for (const ShelfItem& item : items()) {
        if (!item.isStaged())
            continue;
        try {
            validateStagingDirectory();
            const std::string path = stagedPath(item);
            const auto identity = FileReference::identity(FileReference::validateLocalFile(fileUrl(path)));
            // A file at the right path with another identity is a replacement and stays untracked.
            // The first test keeps two absent identities from comparing equal.
            if (identity && identity == item.identity)
                registered.insert(standardizedPath(path));
        } catch (const std::exception&) {
            // An entry that fails a check registers nothing.
        }
    }

    ShelfStagingUsage usage;
    walkStagingFolder(m_stagingPath, registered, usage);
    usage.untrackedFileCount = usage.fileCount - usage.registeredFileCount;
    return usage;
}

// Drops staged entries whose copy no longer exists and returns how many. References to outside
// files are left alone, even if their target is gone.
std::int64_t FileShelfStore::reconcileStagedItems()
{
    // The staging lock is taken before m_lock here, as in trashStaged and stage. Taking them the
    // other way round in one place could deadlock two threads.
    std::lock_guard staging(m_stagingLock);
    std::lock_guard guard(m_lock);
    // A missing folder is not an error here: it means the copies are gone, which is what this
    // method looks for.
    if (hasStatus(m_stagingPath))
        validateStagingDirectory();
    Database updated = m_database;
    const std::size_t before = updated.items.size();
    std::erase_if(updated.items, [this](const ShelfItem& item) {
        if (!item.isStaged())
            return false;
        try {
            return !hasStatus(stagedPath(item));
        } catch (const IslandError&) {
            // A refused path says nothing about whether the copy exists, so the entry is kept.
            return false;
        }
    });
    const auto dropped = static_cast<std::int64_t>(before - updated.items.size());
    if (dropped > 0) {
        // Written to disk first, then swapped in. If persist throws, the list in memory is
        // unchanged.
        persist(updated);
        m_database = std::move(updated);
    }
    return dropped;
}

// Moves the copies to the Trash one at a time and reports one result per distinct id, in the order
// asked. A failure is recorded for its id and the rest go on.
std::vector<ShelfTrashResult> FileShelfStore::trashStaged(const std::vector<std::string>& ids,
                                                          const TrashFunction& trash)
{
    std::lock_guard staging(m_stagingLock);
    std::vector<ShelfTrashResult> results;
    std::unordered_set<std::string> seen;
    for (const std::string& askedID : ids) {
        const std::string id = canonicalItemId(askedID);
        // Ids are compared in canonical form, so two spellings of one id are handled once.
        // Otherwise the second would fail as an unknown entry.
        if (!seen.insert(id).second)
            continue;
        try {
            std::optional<ShelfItem> entry;
            {
                // The entry is copied out so m_lock is free while the trash function runs; only
                // the staging lock is held through that call.
                std::lock_guard guard(m_lock);
                for (const ShelfItem& item : m_database.items) {
                    if (item.id == id) {
                        entry = item;
                        break;
                    }
                }
            }
            if (!entry || !entry->isStaged())
                throw IslandError(kOnlyStagedCopies);
            const std::string path = validatedStagedPath(*entry);
            trash(fileUrl(path));
            // The trash function returning is not taken as proof. The entry is removed only once
            // the path is empty.
            if (hasStatus(path))
                throw IslandError(kStillNotTrashed);
            {
                std::lock_guard guard(m_lock);
                // Starts from the current list, not one read before the trash call, because m_lock
                // was released in between and other changes must not be lost.
                Database updated = m_database;
                std::erase_if(updated.items, [&id](const ShelfItem& item) { return item.id == id; });
                persist(updated);
                m_database = std::move(updated);
            }
            // Matters for copies at "id/name", whose private folder may now be empty; for a
            // top-level copy it does nothing.
            removeEmptyStagedFolder(path);
            results.push_back({id, std::nullopt});
        } catch (const std::exception& failure) {
            results.push_back({id, describeFailure(failure)});
        }
    }
    return results;
}

// Points the staged entries of a restored shelf at the copies in the restored folder and leaves
// outside references as they are. Returns both counts: with 5 items of which 2 are staged, 2
// rebound and 3 preserved. A folder without a shelf gives zeros; one without the marker throws.
RestoreResult FileShelfStore::rebindRestoredShelf(const QUrl& folder)
{
    const std::string folderPath =
        QDir::cleanPath(QDir::current().absoluteFilePath(folder.toLocalFile())).toStdString();
    const std::string marker = folderPath + "/" + std::string(kRestoreMarkerName);
    struct stat status {};
    if (::lstat(marker.c_str(), &status) != 0)
        throw PosixError(errno, "lstat", marker);
    // lstat was used, so a symlink under the marker's name is refused as well.
    if (!S_ISREG(status.st_mode))
        throw IslandError(kRestoreMarkerMissing);

    const std::string island = folderPath + "/" + std::string(kRestoredIslandFolderName);
    const RestoreResult nothing{{std::string(kReboundStagedCopiesKey), 0},
                                {std::string(kExternalReferencesPreservedKey), 0}};
    // Walked from the given folder without following links: a link named
    // "Island" would have the shelf it points to rewritten, outside the folder.
    UniqueFd islandFd;
    // This handle stays open to the end of the method, because sameIsland compares the path
    // against it.
    const int islandError = openBelow(folderPath, kRestoredIslandFolderName, O_RDONLY | O_DIRECTORY, islandFd);
    // ENOTDIR: "Island" itself is no folder, so there is no shelf in it either.
    if (islandError == ENOENT || islandError == ENOTDIR)
        return nothing;
    if (islandError != 0)
        throw IslandError(kShelvesUnreadable + describeFailure(PosixError(islandError, "open", island)));
    UniqueFd shelvesFd;
    // O_NONBLOCK keeps the open from hanging if the name belongs to a FIFO. The handle is not read
    // from; it only shows that the list exists and can be opened.
    const int shelvesError = openBelowAt(islandFd.get(), kShelvesFileName, O_RDONLY | O_NONBLOCK, shelvesFd);
    if (shelvesError == ENOENT)
        return nothing;
    if (shelvesError != 0)
        throw IslandError(kShelvesUnreadable
                          + describeFailure(PosixError(shelvesError, "read", island + "/" + std::string(kShelvesFileName))));
    // The store below reaches the folder by its path again: it must still be
    // the folder checked here whenever the list is written.
    const auto sameIsland = [&] {
        // Device and inode of the open folder must equal those the path leads to now. lstat also
        // makes a symlink put in its place fail the S_ISDIR test.
        struct stat opened {};
        struct stat now {};
        if (::fstat(islandFd.get(), &opened) != 0 || ::lstat(island.c_str(), &now) != 0 || !S_ISDIR(now.st_mode)
            || opened.st_dev != now.st_dev || opened.st_ino != now.st_ino)
            throw IslandError(kShelvesUnreadable + describeFailure(PosixError(ELOOP, "open", island)));
    };

    FileShelfStore store(fileUrl(island));
    sameIsland();
    Database updated = store.m_database;
    std::int64_t rebound = 0;
    for (ShelfItem& item : updated.items) {
        if (!item.isStaged())
            continue;
        const std::string path = store.stagedPath(item);
        // Only URL, bookmark and identity are taken from the fresh reference, as they describe the
        // restored file. The entry keeps its own id, title, date and managed path.
        const ShelfItem fresh = reference(fileUrl(path), store.now());
        item.url = fresh.url;
        item.bookmark = fresh.bookmark;
        item.identity = fresh.identity;
        // Called for its checks alone: the entry with its new values must be accepted before it is
        // counted.
        store.validatedStagedPath(item);
        ++rebound;
    }
    // One write after the whole loop, so an entry that throws leaves no half-rebound list behind.
    // With nothing rebound, this step is skipped.
    if (rebound > 0) {
        sameIsland();
        store.persist(updated);
        store.m_database = updated;
        // A second store loads the list again, so the entries resolved here are those that were
        // saved, not the copy in memory.
        FileShelfStore reopened(fileUrl(island));
        for (const ShelfItem& item : reopened.items()) {
            if (item.isStaged())
                reopened.resolve(item);
        }
    }
    const auto total = static_cast<std::int64_t>(updated.items.size());
    return {{std::string(kReboundStagedCopiesKey), rebound},
            {std::string(kExternalReferencesPreservedKey), total - rebound}};
}

} // namespace corvane
