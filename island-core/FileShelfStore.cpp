// The shelf list: opening and checking "shelves.json", writing it, and the
// operations on the list (add, add a link, remove, resolve), plus the checks of
// the staging folder and of a staged copy that those rely on.

#include "island-core/FileShelfStore.h"

#include "island-core/FileReference.h"
#include "island-core/IslandError.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"
#include "platform/Posix.h"
#include "platform/Text.h"
#include "platform/Time.h"

#include <QDir>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <unordered_set>

namespace corvane {

namespace {

const char* const kUnreadable = kShelvesUnreadable;
const char* const kIncompatibleSchema = "文件架数据版本不兼容；原文件已保留。";
const char* const kDuplicateIds = "文件架数据包含重复标识；原文件已保留。";
const char* const kStoredManagedPathInvalid = "暂存副本路径无效；原文件已保留。";
const char* const kStoredReferenceIncomplete = "文件架引用信息不完整；原文件已保留。";
const char* const kStoredLinkInvalid = "文件架链接无效；原文件已保留。";
const char* const kUnsafeRootLink = "持久化路径含不安全链接";
const char* const kStagingFolderReplaced = "临时文件架文件夹已被替换或无法读取；没有操作其他文件。";
const char* const kManagedPathInvalid = "暂存副本路径无效；没有操作其他文件。";
const char* const kStagedFolderReplaced = "暂存副本所在文件夹已被替换；没有操作其他文件。";
const char* const kStagedCopyReplaced = "暂存副本已被替换，请在临时文件架文件夹中检查。";
const char* const kDisplayNameTooLong = "显示名称最多 200 字。";
const char* const kRemoveStagedRefused = "此文件是暂存副本，请使用“移至废纸篓”清理，避免遗留文件。";
const char* const kResolveFailed = "找不到原文件或无法读取，请确认文件仍存在并已下载，再重新拖入文件架。";

// open refuses any other number, and a new shelf is written with the default of
// ShelvesFile::schema, so the two values have to agree.
constexpr std::int64_t kSchema = 1;
constexpr std::size_t kMaximumTitleCharacters = 200;

const SystemClock& systemClock()
{
    static const SystemClock clock;
    return clock;
}

// A relative root is fixed against the working directory once, so a later change of directory does
// not move the shelf. cleanPath also drops a trailing slash, with which the lstat in open would
// follow a link instead of seeing it.
std::string absoluteRoot(const QUrl& root)
{
    const QString path = root.isLocalFile() ? root.toLocalFile() : root.path();
    return QDir::cleanPath(QDir::current().absoluteFilePath(path)).toStdString();
}

// One common key makes two entries the same; an entry without keys matches nothing.
bool sharesKey(const std::set<std::string>& a, const std::set<std::string>& b)
{
    return std::any_of(a.begin(), a.end(), [&b](const std::string& key) { return b.count(key) != 0; });
}

} // namespace

ShelvesFile decodeShelvesFile(std::string_view bytes)
{
    ShelvesFile file;
    const JsonObjectReader reader = JsonObjectReader::parse(bytes);
    const JsonArrayReader items = reader.requireArray("items");
    file.schema = reader.requireInt("schema");
    for (std::size_t i = 0; i < items.size(); ++i)
        file.items.push_back(readShelfItem(items.objectAt(i)));
    return file;
}

std::string encodeShelvesFile(const ShelvesFile& file)
{
    // The writer refers to this string, and the inner scope ends its life before the string is
    // returned.
    std::string bytes;
    {
        JsonWriter writer(bytes, JsonWriteOptions{.sortedKeys = true, .pretty = true});
        writer.beginObject();
        writer.key("items");
        writer.beginArray();
        for (const ShelfItem& item : file.items)
            writeShelfItem(writer, item);
        writer.endArray();
        writer.field("schema", file.schema);
        writer.endObject();
    }
    return bytes;
}

FileShelfStore::FileShelfStore(const QUrl& root) : FileShelfStore(root, Environment{})
{
}

// Members are initialised in the order of their declaration, so m_rootPath has to stay declared
// before m_stagingPath, which is built from it.
FileShelfStore::FileShelfStore(const QUrl& root, Environment environment)
    : m_rootPath(absoluteRoot(root)),
      m_stagingPath(m_rootPath + "/" + std::string(kStagingFolderName)),
      m_environment(std::move(environment))
{
    // Runs last because a first start already writes a list and needs the paths and file calls. If
    // it throws, no store comes into being.
    open();
}

// Fills and checks a local Database and assigns m_database only at the end; a refused list is
// never written back. No lock is taken, since only the constructor calls this.
void FileShelfStore::open()
{
    // The list and the staged copies are written by path below this folder: a
    // link in its place (planted beside the data folder) would take them
    // elsewhere.
    if (struct stat root {}; ::lstat(m_rootPath.c_str(), &root) == 0 && S_ISLNK(root.st_mode))
        throw IslandError(std::string(kUnreadable) + kUnsafeRootLink);
    std::error_code error;
    std::filesystem::create_directories(m_rootPath, error);
    if (error)
        throw PosixError(error.value(), "create folder", m_rootPath);

    const std::string path = shelvesPath();
    struct stat status {};
    // Only a path with nothing at it starts an empty shelf. Any other lstat failure goes on to the
    // read below and is reported there; treating it as a new shelf would write an empty list over
    // an existing one.
    if (::lstat(path.c_str(), &status) != 0 && errno == ENOENT) {
        Database empty;
        persist(empty);
        m_database = empty;
        return;
    }

    Database database;
    try {
        std::string bytes;
        if (const int readError = readFile(path, bytes, kMaximumShelvesFileBytes); readError != 0)
            throw PosixError(readError, "read", path);
        database = decodeShelvesFile(bytes);
    } catch (const std::exception& failure) {
        // Read and decode failures end in the same sentence, followed by the particular reason.
        throw IslandError(kUnreadable + describeFailure(failure));
    }

    if (database.schema != kSchema)
        throw IslandError(kIncompatibleSchema);
    // Ids "a", "b", "a" leave a set of two for three entries, which shows the duplicate. remove
    // and resolve look entries up by id and count on it naming one entry.
    std::unordered_set<std::string> ids;
    for (const ShelfItem& item : database.items)
        ids.insert(item.id);
    if (ids.size() != database.items.size())
        throw IslandError(kDuplicateIds);
    for (const ShelfItem& item : database.items) {
        // A staged entry must be a file entry too, so a link that carries a managed path is
        // refused.
        if (item.managedRelativePath && (!isFileUrl(item.url) || !validManagedPath(item)))
            throw IslandError(kStoredManagedPathInvalid);
        if (isFileUrl(item.url)) {
            if (!item.bookmark || !item.identity)
                throw IslandError(kStoredReferenceIncomplete);
            continue;
        }
        // A stored link must already be in canonical form, meaning canonicalFigmaURL returns it
        // unchanged. A link it rejects and one it would rewrite both end in the same sentence
        // through the catch.
        try {
            if (canonicalFigmaURL(item.url) != item.url)
                throw IslandError(kStoredLinkInvalid);
        } catch (const IslandError&) {
            throw IslandError(kStoredLinkInvalid);
        }
    }
    m_database = std::move(database);
}

// Takes the complete new list and leaves m_database alone; callers hold m_lock, except during
// opening, and assign memory after this returns. A throw means the old file was not replaced, so
// the list in memory still matches it.
void FileShelfStore::persist(const Database& database)
{
    const std::string bytes = encodeShelvesFile(database);
    const std::string path = shelvesPath();
    const DurableWriteResult result = replaceFileDurably(files(), path, bytes, 0600);
    if (!result.succeeded() && result.replaced) {
        // The new list is in place and only the flush of its folder failed: the
        // operation stands, so memory keeps following the file, and the next write
        // flushes the folder again.
        std::fprintf(stderr, "Corvane island: %s\n", result.message(path).c_str());
        return;
    }
    if (!result.succeeded())
        throw PosixError(result.error, durableStepName(result.step), path);
}

IslandDate FileShelfStore::now() const
{
    const Clock& clock = m_environment.clock ? *m_environment.clock : systemClock();
    return clock.nowSeconds() - kReferenceDateOffsetSeconds;
}

std::string FileShelfStore::shelvesPath() const
{
    return m_rootPath + "/" + std::string(kShelvesFileName);
}

QUrl FileShelfStore::root() const
{
    return fileUrl(m_rootPath);
}

QUrl FileShelfStore::stagingDirectory() const
{
    return fileUrl(m_stagingPath);
}

// Returns a copy made under the lock, so later changes to the shelf do not reach the caller's
// list.
std::vector<ShelfItem> FileShelfStore::items() const
{
    std::lock_guard guard(m_lock);
    return m_database.items;
}

std::vector<ShelfAddResult> FileShelfStore::add(const std::vector<QUrl>& urls)
{
    std::lock_guard guard(m_lock);
    // New entries and changes to old ones are gathered in copies, and m_database stays as it was
    // until the write succeeded. The lock is held throughout, so the file checks for these URLs
    // also keep other list operations waiting.
    std::vector<ShelfItem> stored = m_database.items;
    std::vector<ShelfItem> added;
    std::vector<ShelfAddResult> results;
    for (const QUrl& url : urls) {
        ShelfAddResult result{url, std::nullopt, std::nullopt, false};
        try {
            ShelfItem entry = reference(url, now());
            const std::set<std::string> entryKeys = keys(entry);
            // Entries from this same call are searched first: a file given twice is added once,
            // and the second result carries the first entry and is marked as a duplicate.
            auto earlier = std::find_if(added.begin(), added.end(),
                                        [&](const ShelfItem& item) { return sharesKey(entryKeys, keys(item)); });
            auto existing = std::find_if(stored.begin(), stored.end(),
                                         [&](const ShelfItem& item) { return sharesKey(entryKeys, keys(item)); });
            if (earlier != added.end()) {
                result.item = *earlier;
                result.isDuplicate = true;
            } else if (existing != stored.end() && !existing->isStaged()) {
                // Re-adding a referenced file takes the fresh bookmark, identity and title but
                // keeps the id, the date and the place in the list, so ids held elsewhere stay
                // valid.
                entry.id = existing->id;
                entry.addedAt = existing->addedAt;
                *existing = entry;
                result.item = entry;
                result.isDuplicate = true;
            } else if (existing != stored.end()) {
                // A staged entry is not overwritten with a plain reference, which would lose its
                // managed path. The call matters for its throw: a replaced copy turns into this
                // URL's error.
                validatedStagedPath(*existing);
                result.item = *existing;
                result.isDuplicate = true;
            } else {
                added.push_back(entry);
                result.item = entry;
            }
        } catch (const std::exception& failure) {
            // succeeded() looks only at the item, so it has to be empty beside an error. The loop
            // then goes on with the next URL.
            result.item.reset();
            result.isDuplicate = false;
            result.error = describeFailure(failure);
        }
        results.push_back(std::move(result));
    }
    // A duplicate counts as well, because it may have refreshed a stored entry. If each URL
    // failed, the file is not written.
    const bool anyItem = std::any_of(results.begin(), results.end(),
                                     [](const ShelfAddResult& result) { return result.succeeded(); });
    if (anyItem) {
        // New entries go in front in the order given: adding A and B to a shelf holding C gives A,
        // B, C.
        Database updated{m_database.schema, added};
        updated.items.insert(updated.items.end(), stored.begin(), stored.end());
        persist(updated);
        m_database = std::move(updated);
    }
    return results;
}

// Unlike add, this throws its refusals and leaves the result's error empty. The result's source is
// the URL as given, while the entry is made from the canonical one.
ShelfAddResult FileShelfStore::addFigmaLink(const QUrl& url, const std::string& title)
{
    std::lock_guard guard(m_lock);
    const QUrl canonical = canonicalFigmaURL(url);
    ShelfItem entry = reference(canonical, now());
    const std::string trimmed = trimWhitespaceAndNewlines(title);
    // The limit counts characters after trimming, so exactly 200 pass. A zero character is refused
    // with the same sentence.
    if (characterCount(trimmed) > kMaximumTitleCharacters || trimmed.find('\0') != std::string::npos)
        throw IslandError(kDisplayNameTooLong);
    if (!trimmed.empty())
        entry.title = trimmed;

    Database updated = m_database;
    const std::set<std::string> entryKeys = keys(entry);
    auto existing = std::find_if(updated.items.begin(), updated.items.end(),
                                 [&](const ShelfItem& item) { return sharesKey(entryKeys, keys(item)); });
    const bool duplicate = existing != updated.items.end();
    if (duplicate) {
        // The entry keeps its id, date and place in the list.
        entry.id = existing->id;
        entry.addedAt = existing->addedAt;
        // A blank title on a link already listed means no new name was given, so the existing one
        // stays and is not replaced by the default from reference.
        if (trimmed.empty())
            entry.title = existing->title;
        *existing = entry;
    } else {
        updated.items.insert(updated.items.begin(), entry);
    }
    persist(updated);
    m_database = std::move(updated);
    return {url, entry, std::nullopt, duplicate};
}

void FileShelfStore::remove(const std::string& id)
{
    std::lock_guard guard(m_lock);
    // Stored ids are compared as they stand; only the caller's spelling is brought into canonical
    // form.
    const std::string wanted = canonicalItemId(id);
    auto matches = [&wanted](const ShelfItem& item) { return item.id == wanted; };
    if (std::any_of(m_database.items.begin(), m_database.items.end(),
                    [&](const ShelfItem& item) { return matches(item) && item.isStaged(); }))
        throw IslandError(kRemoveStagedRefused);
    // An unknown id erases nothing and is no error; the unchanged list is written all the same.
    Database updated = m_database;
    std::erase_if(updated.items, matches);
    persist(updated);
    m_database = std::move(updated);
}

QUrl FileShelfStore::resolve(const ShelfItem& given)
{
    // The caller's item may be an older copy, so the stored entry with the same id takes its
    // place. An item no longer listed is resolved from its own values.
    ShelfItem item = given;
    {
        std::lock_guard guard(m_lock);
        auto stored = std::find_if(m_database.items.begin(), m_database.items.end(),
                                   [&](const ShelfItem& candidate) { return candidate.id == given.id; });
        if (stored != m_database.items.end())
            item = *stored;
    }
    // A staged copy is checked in place and never searched for elsewhere, so there is nothing to
    // refresh.
    if (item.isStaged())
        return fileUrl(validatedStagedPath(item));
    if (!isFileUrl(item.url))
        return canonicalFigmaURL(item.url);

    try {
        // The slow search runs without the lock; the update compares first.
        const FileReference::OriginalResolution resolution =
            FileReference::resolveOriginal(item.url, item.bookmark, item.identity);
        // Nothing changed, so neither the lock nor a write is needed.
        if (!resolution.refreshed && resolution.url == item.url
            && lastPathComponent(localPath(resolution.url)) == item.title)
            return resolution.url;

        std::lock_guard guard(m_lock);
        auto stored = std::find_if(m_database.items.begin(), m_database.items.end(),
                                   [&](const ShelfItem& candidate) { return candidate.id == item.id; });
        // The entry may have been removed, changed or staged during the search. Then the newer
        // state stays as it is, and the caller still gets the file that was found.
        if (stored == m_database.items.end() || stored->bookmark != item.bookmark || stored->url != item.url
            || stored->identity != item.identity || stored->managedRelativePath)
            return resolution.url;
        Database updated = m_database;
        // stored points into m_database and not into the copy, so its position is carried over as
        // an index.
        ShelfItem& entry = updated.items[static_cast<std::size_t>(stored - m_database.items.begin())];
        entry.url = resolution.url;
        entry.title = lastPathComponent(localPath(resolution.url));
        entry.bookmark = resolution.bookmark;
        entry.identity = resolution.identity;
        persist(updated);
        m_database = std::move(updated);
        return resolution.url;
    } catch (const IslandError&) {
        // These already hold a sentence for the user and pass unchanged, which is why this catch
        // stands before the general one. Others, such as a PosixError from the bookmark search or
        // from writing the list, become one general sentence.
        throw;
    } catch (const std::exception&) {
        throw IslandError(kResolveFailed);
    }
}

void FileShelfStore::validateStagingDirectory() const
{
    struct stat status {};
    // lstat does not follow a link, so a link to a folder is refused too.
    if (::lstat(m_stagingPath.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        throw IslandError(kStagingFolderReplaced);
}

// Builds the path from the entry and checks the folder that holds the copy. validManagedPath has
// to pass before the relative path is joined on.
std::string FileShelfStore::stagedPath(const ShelfItem& item) const
{
    if (!validManagedPath(item))
        throw IslandError(kManagedPathInvalid);
    const std::string path = m_stagingPath + "/" + *item.managedRelativePath;
    struct stat status {};
    const std::string folder = parentPath(path);
    // A missing folder is not refused here; validatedStagedPath then finds no file at the path and
    // reports that.
    if (::lstat(folder.c_str(), &status) != 0)
        return path;
    if (!S_ISDIR(status.st_mode))
        throw IslandError(kStagedFolderReplaced);
    return path;
}

// Checks from the outside in: staging folder, the copy's own folder, the file, its identity, its
// link count. Each step relies on the one before, since a replaced folder would make the later
// answers describe another file.
std::string FileShelfStore::validatedStagedPath(const ShelfItem& item) const
{
    validateStagingDirectory();
    const std::string path = stagedPath(item);
    const FileResourceValues values = FileReference::validateLocalFile(fileUrl(path));
    const std::optional<std::string> identity = FileReference::identity(values);
    // An identity missing on either side counts as replaced, because nothing then shows that this
    // is the copy the shelf made.
    if (!item.identity || !identity || *item.identity != *identity)
        throw IslandError(kStagedCopyReplaced);
    // A copy the shelf made has one name; a second one may be anywhere, and
    // whatever is done to the copy would reach it too.
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || status.st_nlink != 1)
        throw IslandError(kStagedCopyReplaced);
    return path;
}

} // namespace corvane
