// Staged copies: every file the store creates in the staging folder is first
// written into a private folder named after the new entry's id, verified, and
// then moved into place with a rename that never replaces an existing file.
// A failed operation removes only what it can prove it created: anything in
// its private folder, or a published file whose identity matches the copy.

#include "island-core/FileShelfStore.h"

#include "island-core/FileReference.h"
#include "island-core/IslandError.h"
#include "platform/Posix.h"
#include "platform/Uuid.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <memory>

namespace corvane {

namespace {

const char* const kUnsafeFilename = "暂存文件名无效。";
const char* const kTooManyNames = "暂存文件重名数量过多，请先整理临时文件架文件夹。";
const char* const kOnlyLocalFilesStaged = "仅能将本地普通文件保存为暂存副本。";
const char* const kCopyUnidentified = "无法可靠识别暂存副本，请重试。";
const char* const kSourceChanged = "复制时源文件发生变化，请停止编辑后重试。";
const char* const kDataTooLarge = "暂存内容超过 100 MB，请先保存为本地文件再拖入。";

// Upper bound on the names publishStagedFile tries for one file, so a crowded folder ends in
// kTooManyNames instead of an open-ended search.
constexpr int kMaximumPublishNumber = 10000;

// The extension is held without its dot; an absent one means the whole name is in base.
struct NameParts {
    std::string base;
    std::optional<std::string> extension;
};

// The extension is the text after the last dot, unless that dot is the
// name's first or last character (".hidden", "name.").
NameParts splitExtension(const std::string& name)
{
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size())
        return {name, std::nullopt};
    // Only the last dot counts: "a.tar.gz" splits into "a.tar" and "gz".
    return {name.substr(0, dot), name.substr(dot + 1)};
}

// Number 1 is the plain name. For "report.pdf", number 2 gives "report (2).pdf"; for ".hidden" it
// gives ".hidden (2)", as there is no extension to keep at the end.
std::string candidateName(const std::string& name, const NameParts& parts, int number)
{
    if (number == 1)
        return name;
    std::string candidate = parts.base + " (" + std::to_string(number) + ")";
    if (parts.extension)
        candidate += "." + *parts.extension;
    return candidate;
}

// Uses lstat, so a symlink to a folder is not a folder here.
bool isDirectory(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool folderIsEmpty(const std::string& path)
{
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(path.c_str()), ::closedir);
    // A folder that can't be read is reported as not empty, which makes removeEmptyStagedFolder
    // keep it.
    if (!dir)
        return false;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            return false;
    }
    return true;
}

// Copies content and permission bits into a new file that must not exist yet,
// keeps the source's modification time, and syncs the copy.
void copyFileContent(FileCalls& files, const std::string& from, const std::string& to)
{
    // O_NOFOLLOW makes the open fail if the source's last path component is a symlink.
    UniqueFd source(retryEintr([&] { return ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW); }));
    if (!source.valid())
        throw PosixError(errno, "open", from);
    struct stat status {};
    if (::fstat(source.get(), &status) != 0)
        throw PosixError(errno, "stat", from);
    // Owner read and write are added so that the copy can be handled later: a 0444 source gives
    // 0644 before the umask. Bits outside 0777, such as setuid, are not carried over.
    const mode_t mode = (status.st_mode & 0777) | S_IRUSR | S_IWUSR;
    UniqueFd target(retryEintr([&] {
        // O_EXCL makes an existing target an error, so the copy can't overwrite a file it did not
        // create.
        return ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    }));
    if (!target.valid())
        throw PosixError(errno, "create", to);
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        const ssize_t count = retryEintr([&] { return ::read(source.get(), buffer.data(), buffer.size()); });
        if (count < 0)
            throw PosixError(errno, "read", from);
        if (count == 0)
            break;
        const std::string_view piece[] = {std::string_view(buffer.data(), static_cast<std::size_t>(count))};
        writePieces(files, target.get(), piece, to);
    }
    // Set after the last write, since each write would move the modification time again, and
    // before the sync so that it covers the times too.
    const std::array<timespec, 2> times = {status.st_atim, status.st_mtim};
    ::futimens(target.get(), times.data());
    if (files.fsyncFile(target.get()) != 0)
        throw PosixError(errno, "fsync", to);
    // Closed by hand because a late write error can surface here, and the copy must then count as
    // failed.
    if (const int error = target.close())
        throw PosixError(error, "close", to);
}

// Counterpart of copyFileContent for data held in memory, with the same rule that the file must
// not exist yet and the same sync and checked close.
void writeNewFile(FileCalls& files, const std::string& path, const QByteArray& data)
{
    UniqueFd file(retryEintr([&] {
        return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    }));
    if (!file.valid())
        throw PosixError(errno, "create", path);
    const std::string_view piece[] = {std::string_view(data.constData(), static_cast<std::size_t>(data.size()))};
    writePieces(files, file.get(), piece, path);
    if (files.fsyncFile(file.get()) != 0)
        throw PosixError(errno, "fsync", path);
    if (const int error = file.close())
        throw PosixError(error, "close", path);
}

} // namespace

// Creates the staging folder on first use and validates it in either case. Whatever already has
// that name, even a plain file or a symlink, is left for the validation to judge.
QUrl FileShelfStore::ensureStagingDirectory()
{
    // Both stage methods already hold this lock when they arrive here through newStagedPath, so
    // the mutex has to let its owner lock it again.
    std::lock_guard staging(m_stagingLock);
    struct stat status {};
    if (::lstat(m_stagingPath.c_str(), &status) != 0) {
        if (::mkdir(m_stagingPath.c_str(), 0777) != 0)
            throw PosixError(errno, "create folder", m_stagingPath);
        // Syncs the parent, since the entry for the new folder is stored there.
        fsyncDirectory(files(), m_rootPath);
    }
    validateStagingDirectory();
    return stagingDirectory();
}

// Creates the private folder named after the id and returns the path the copy should have in it;
// the file itself is not created. The name is checked before anything is touched on disk.
std::string FileShelfStore::newStagedPath(const std::string& id, const std::string& filename)
{
    if (!safeFilename(filename))
        throw IslandError(kUnsafeFilename);
    ensureStagingDirectory();
    const std::string folder = m_stagingPath + "/" + id;
    // mkdir fails if the folder exists, so success means it is new and its contents belong to this
    // operation. rollbackCreatedFile depends on that.
    if (::mkdir(folder.c_str(), 0777) != 0)
        throw PosixError(errno, "create folder", folder);
    return folder + "/" + filename;
}

// Moves the finished copy from its private folder to the top of the staging folder under the first
// free name. If "a.txt" is taken, "a (2).txt" is tried next. On success, path holds the new
// location.
void FileShelfStore::publishStagedFile(std::string& path)
{
    validateStagingDirectory();
    const std::string name = lastPathComponent(path);
    const NameParts parts = splitExtension(name);
    for (int number = 1; number <= kMaximumPublishNumber; ++number) {
        const std::string target = m_stagingPath + "/" + candidateName(name, parts, number);
        // The rename itself finds out whether the name is free. Looking first and renaming after
        // would leave a gap in which another file could take the name.
        const int error = renameNoReplace(path, target);
        if (error == EEXIST)
            continue;
        if (error != 0)
            throw PosixError(error, "rename", target);
        // From here on a rollback must look for the file under its new name.
        removeEmptyStagedFolder(path);
        // Must come after the folder removal, which needs the old path, and before the sync, whose
        // failure throws: the caller then rolls back under the right name.
        path = target;
        const int syncError = fsyncDirectory(files(), m_stagingPath);
        if (syncError != 0)
            throw PosixError(syncError, "fsync", m_stagingPath);
        return;
    }
    throw IslandError(kTooManyNames);
}

// The entry takes the id that named the private folder instead of the one reference made up. Its
// managed path is the bare file name, and the title follows it, including a number such as " (2)".
ShelfItem FileShelfStore::publishedEntry(const std::string& id, const std::string& publishedPath) const
{
    ShelfItem entry = reference(fileUrl(publishedPath), now());
    entry.id = id;
    entry.managedRelativePath = lastPathComponent(publishedPath);
    entry.title = *entry.managedRelativePath;
    return entry;
}

void FileShelfStore::removeEmptyStagedFolder(const std::string& filePath)
{
    const std::string folder = parentPath(filePath);
    // Only a direct child of the staging folder with a UUID for a name may be removed. For a
    // published file the parent is the staging folder itself, so the method returns here.
    if (parentPath(folder) != standardizedPath(m_stagingPath) || !isUuid(lastPathComponent(folder)))
        return;
    if (!isDirectory(folder) || !folderIsEmpty(folder))
        return;
    ::rmdir(folder.c_str());
}

// Deletes a copy left by a failed operation, or does nothing when it can't tell whose file it is.
// Without an identity, a file in a private folder is removed and a published one is kept. With an
// identity, it must match in both places.
void FileShelfStore::rollbackCreatedFile(const std::string& path, const std::optional<std::string>& expectedIdentity)
{
    const std::string staging = standardizedPath(m_stagingPath);
    const std::string folder = parentPath(path);
    const bool inStaging = folder == staging;
    const bool inPrivateFolder = parentPath(folder) == staging && isUuid(lastPathComponent(folder));
    if (!inStaging && !inPrivateFolder)
        return;
    // If the staging folder no longer passes its checks, a path below it can't be relied on, so
    // nothing is deleted.
    try {
        validateStagingDirectory();
    } catch (const IslandError&) {
        return;
    }
    if (!isDirectory(folder))
        return;
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        // The copy was never written or is already gone; the private folder may still be there to
        // clear.
        removeEmptyStagedFolder(path);
        return;
    }
    if (!S_ISREG(status.st_mode))
        return;
    if (!expectedIdentity) {
        // A published name may by now belong to another file.
        if (inStaging)
            return;
    } else {
        try {
            // The identity is read from disk again, because the name may have gone to another file
            // since the copy was made. A failed check also leaves the file in place.
            const FileResourceValues values = FileReference::validateLocalFile(fileUrl(path));
            if (FileReference::identity(values) != expectedIdentity)
                return;
        } catch (const std::exception&) {
            return;
        }
    }
    ::unlink(path.c_str());
    removeEmptyStagedFolder(path);
}

// The environment can supply its own copy function. It has to create the target itself, as
// stageOne validates that file and compares its size right afterwards.
void FileShelfStore::copyFile(const std::string& from, const std::string& to)
{
    if (m_environment.copyFile)
        m_environment.copyFile(from, to);
    else
        copyFileContent(files(), from, to);
}

// Copies one file and publishes it. createdPath and copyIdentity are filled in along the way, so
// that after a throw the caller knows what exists and how to recognise it. Both stay empty if the
// failure came before the private folder was made.
ShelfItem FileShelfStore::stageOne(const QUrl& url, std::string& createdPath,
                                   std::optional<std::string>& copyIdentity)
{
    if (!isFileUrl(url))
        throw IslandError(kOnlyLocalFilesStaged);
    const std::string source = localPath(url);
    const FileResourceValues before = FileReference::validateLocalFile(fileUrl(source));
    const std::string id = newUuid();
    createdPath = newStagedPath(id, lastPathComponent(source));
    copyFile(source, createdPath);
    // The source is examined again after the copy, to compare with the state before it.
    const FileResourceValues after = FileReference::validateLocalFile(fileUrl(source));
    const FileResourceValues copy = FileReference::validateLocalFile(fileUrl(createdPath));
    // Stored before the source checks below, so a rollback after kSourceChanged can already match
    // the copy.
    copyIdentity = FileReference::identity(copy);
    if (!copyIdentity)
        throw IslandError(kCopyUnidentified);
    // A source that grows from 10 to 12 bytes during the copy fails on size, an edit of equal
    // length on the date, and a file swapped in under the same name on identity.
    if (before.fileSize != copy.fileSize || before.fileSize != after.fileSize
        || before.contentModificationDate != after.contentModificationDate
        || FileReference::identity(before) != FileReference::identity(after))
        throw IslandError(kSourceChanged);
    publishStagedFile(createdPath);
    return publishedEntry(id, createdPath);
}

// Gives one result per URL, in order. A file that fails is rolled back and reported while the
// others continue, but the list is saved once for them all, so a failed save undoes every copy and
// throws.
std::vector<ShelfAddResult> FileShelfStore::stage(const std::vector<QUrl>& urls)
{
    std::lock_guard staging(m_stagingLock);
    std::vector<ShelfAddResult> results;
    std::vector<ShelfItem> entries;
    for (const QUrl& url : urls) {
        std::string createdPath;
        std::optional<std::string> copyIdentity;
        try {
            ShelfItem entry = stageOne(url, createdPath, copyIdentity);
            entries.push_back(entry);
            results.push_back({url, entry, std::nullopt, false});
        } catch (const std::exception& failure) {
            results.push_back({url, std::nullopt, describeFailure(failure), false});
            if (!createdPath.empty())
                rollbackCreatedFile(createdPath, copyIdentity);
        }
    }
    // Nothing was staged, so the list is not rewritten; the results carry the failures.
    if (entries.empty())
        return results;
    try {
        // m_lock is held only for the list update, not during the copying above, which can take
        // long.
        std::lock_guard guard(m_lock);
        Database updated{m_database.schema, entries};
        // New entries go in front in the order given: staging A and B onto a list holding C gives
        // A, B, C.
        updated.items.insert(updated.items.end(), m_database.items.begin(), m_database.items.end());
        persist(updated);
        m_database = std::move(updated);
    } catch (...) {
        for (const ShelfItem& entry : entries)
            rollbackCreatedFile(m_stagingPath + "/" + *entry.managedRelativePath, entry.identity);
        throw;
    }
    return results;
}

// Stages data that has no source file, so there is no before and after to compare. Unlike the list
// version it throws on failure, after rolling back.
ShelfItem FileShelfStore::stage(const QByteArray& data, const std::string& filename)
{
    std::lock_guard staging(m_stagingLock);
    // Tested before anything is created; data of exactly the maximum size is still accepted.
    if (data.size() > kMaximumStagedDataBytes)
        throw IslandError(kDataTooLarge);
    const std::string id = newUuid();
    // Outside the try block: if this throws, there is no created path to roll back yet.
    std::string createdPath = newStagedPath(id, filename);
    std::optional<std::string> identity;
    try {
        writeNewFile(files(), createdPath, data);
        // Read before publishing, because rollbackCreatedFile won't delete a published file
        // without an identity to match.
        identity = FileReference::identity(FileReference::validateLocalFile(fileUrl(createdPath)));
        if (!identity)
            throw IslandError(kCopyUnidentified);
        publishStagedFile(createdPath);
        const ShelfItem entry = publishedEntry(id, createdPath);
        std::lock_guard guard(m_lock);
        Database updated = m_database;
        updated.items.insert(updated.items.begin(), entry);
        persist(updated);
        m_database = std::move(updated);
        return entry;
    } catch (...) {
        // createdPath names the private or the published location, depending on how far
        // publishStagedFile got.
        rollbackCreatedFile(createdPath, identity);
        throw;
    }
}

} // namespace corvane
