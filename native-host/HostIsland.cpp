// The island's end of the bridge: the runtime is made on the first island
// snapshot (its row asks for it), under the island folder's lock; its events
// go out through the bridge's writer.
#include "native-host/Host.h"

#include "native-host/FolderLock.h"
#include "native-host/HostError.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

namespace corvane {

namespace {

constexpr const char* kIslandFolderName = "Island";

} // namespace

std::string Host::islandFolder(const std::string& dataDirectory)
{
    std::string data = dataDirectory;
    // "/Work/Data/" names the same folder as "/Work/Data".
    while (data.size() > 1 && data.back() == '/')
        data.pop_back();
    return (std::filesystem::path(data).parent_path() / kIslandFolderName).string();
}

HostIsland& Host::island()
{
    if (m_islandRuntime)
        return *m_islandRuntime;
    const QUrl root = QUrl::fromLocalFile(QString::fromStdString(islandFolder(m_root) + "/"));
    const Lifetime::Token alive = m_lifetime.token();
    auto emitEvent = [this, alive](const QJsonObject& event) { return !alive.expired() ? writeLine(event) : false; };
    if (!m_parts.makeIsland)
        throw hostFailure("灵动岛未接入");
    // A bridge never started (its dispatch tested alone) has no folder to lock.
    UniqueFd lock = m_root.empty() ? UniqueFd() : lockIslandFolder();
    // A failed creation keeps nothing, so the next snapshot tries again.
    std::unique_ptr<HostIsland> made = m_parts.makeIsland(root, std::move(emitEvent));
    m_islandRuntime = std::move(made);
    m_islandLockFd = std::move(lock);
    return *m_islandRuntime;
}

// Two data folders in one parent share the island folder beside them: its
// shelf is kept by one process at a time, as the data folder is.
UniqueFd Host::lockIslandFolder()
{
    const std::string folder = islandFolder(m_root);
    const std::string lockPath = folder + "/" + kFolderLockName;
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
        throw hostFailure(folderLockFailure(kIslandFolderSubject, errno, lockPath));
    UniqueFd folderFd(retryEintr([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); }));
    if (!folderFd.valid()) {
        // A link or a file in the folder's place: the shelf refuses it with its
        // own words when it opens.
        if (errno == ELOOP || errno == ENOTDIR)
            return UniqueFd();
        throw hostFailure(folderLockFailure(kIslandFolderSubject, errno, lockPath));
    }
    // A data folder named like the island's is the island folder itself: its
    // own lock would be taken for another process's.
    struct stat island {};
    struct stat data {};
    if (::fstat(folderFd.get(), &island) == 0 && ::stat(m_root.c_str(), &data) == 0
        && island.st_dev == data.st_dev && island.st_ino == data.st_ino)
        throw hostFailure(kIslandIsDataFolder);
    UniqueFd lock;
    if (const int error = lockFolderAt(folderFd.get(), lock); error != 0)
        throw hostFailure(folderLockFailure(kIslandFolderSubject, error, lockPath));
    return lock;
}

} // namespace corvane
