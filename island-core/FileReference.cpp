/*
 * Checks that a URL leads to a readable regular file, gives such a file an identity as text, and
 * finds a recorded file again. Validation reads type, size and dates with lstat and the identity
 * through fileIdentity; the text built from those values is what stored entries are compared by.
 * resolveOriginal uses both: it tries the recorded path, falls back to the bookmark search, and
 * then either keeps the stored bookmark or has FileShelfStore::reference make a new one. The work
 * link functions wrap that same path. No state is kept between calls, so an answer describes the
 * file system at the moment of the call.
 */
#include "island-core/FileReference.h"

#include "island-core/FileBookmark.h"
#include "island-core/FileShelfStore.h"
#include "island-core/IslandError.h"
#include "platform/Posix.h"
#include "platform/Time.h"

#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <memory>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace corvane {

namespace {

const char* const kOnlyLocalFiles = "仅支持本地普通文件。";
const char* const kMissing = "找不到原文件或无法读取，请确认文件仍存在。";
const char* const kUnsupportedKind = "暂不支持文件夹、应用包或符号链接；请拖入普通文件。";
const char* const kNotReadable = "文件不可读，请检查权限。";
const char* const kWorkLinkUnidentified = "无法可靠识别原工作文件，请选择已下载的本地文件。";
const char* const kNotFoundWithoutBookmark = "找不到原文件，请确认文件仍存在并已下载。";
const char* const kPathBecameLink = "原文件所在路径已改为符号链接，请重新定位原件。";
const char* const kBookmarkLeadsElsewhere = "找不到原工作文件，请重新定位；没有打开其他文件。";
const char* const kOriginalUnidentified = "无法可靠识别原文件，请选择已下载的本地文件。";
const char* const kCannotRefresh = "无法更新原文件引用，请重试。";

// Subtracts the whole seconds as integers first, so the double holds a small number: the offset
// plus 10 seconds with 500000000 ns gives 10.5. Dates some 25 years after 2001 are about 800
// million, where a double moves in steps of roughly 0.12 microseconds, so the last nanosecond
// digits are lost. The identity text therefore takes the integers and not this date.
IslandDate dateFromTimespec(std::int64_t seconds, std::uint32_t nanoseconds)
{
    return static_cast<double>(seconds - static_cast<std::int64_t>(kReferenceDateOffsetSeconds))
        + nanoseconds * 1e-9;
}

bool entryExists(const std::string& path)
{
    // lstat counts a link as an entry even when its target is gone, which keeps resolveOriginal on
    // the branch that refuses links instead of starting a bookmark search. Any failure, a denied
    // folder included, reads as absent.
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// Whether we may read the file: it opens for reading (never blocking, never
// following a link that took its place).
bool opensForReading(FileCalls& calls, const std::string& path)
{
    const int fd = calls.openAt(AT_FDCWD, path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0)
        return false;
    calls.close(fd);
    return true;
}

FileResourceValues readResourceValues(const std::string& path, FileCalls& calls)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        throw PosixError(errno, "lstat", path);
    int error = 0;
    const std::optional<FileIdentity> identity = fileIdentity(path, false, &error);
    if (!identity)
        throw PosixError(error, "statx", path);
    FileResourceValues values;
    values.isRegularFile = S_ISREG(status.st_mode);
    values.isSymbolicLink = S_ISLNK(status.st_mode);
    // The type test comes first, so folders, links and devices are never opened and simply read as
    // not readable.
    values.isReadable = values.isRegularFile && opensForReading(calls, path);
    values.fileSize = static_cast<std::int64_t>(status.st_size);
    values.contentModificationDate = dateFromTimespec(status.st_mtim.tv_sec,
                                                      static_cast<std::uint32_t>(status.st_mtim.tv_nsec));
    if (identity->hasBirthTime)
        values.creationDate = dateFromTimespec(identity->birthSeconds, identity->birthNanoseconds);
    // Inode 4711 born at 1700000000 s and 5000 ns becomes "4711-1700000000.000005000". Stored
    // identities are compared as text, so a change to this format would make existing entries stop
    // matching.
    std::string fileIdentifier = std::to_string(identity->inode);
    if (identity->hasBirthTime) {
        // The longest text is a sign character, 20 for the seconds, a dot, 10 for the nanoseconds
        // and the terminator: 33 bytes.
        char birth[40];
        std::snprintf(birth, sizeof birth, "-%lld.%09u", static_cast<long long>(identity->birthSeconds),
                      static_cast<unsigned>(identity->birthNanoseconds));
        fileIdentifier += birth;
    }
    values.fileResourceIdentifier = fileIdentifier;
    values.volumeIdentifier = std::to_string(identity->device);
    return values;
}

} // namespace

// Looks at the scheme alone, so a file URL with an empty path passes here; validateLocalFile
// refuses it by its empty local path.
bool isFileUrl(const QUrl& url)
{
    return url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0;
}

QUrl fileUrl(const std::string& path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path));
}

std::string localPath(const QUrl& url)
{
    return url.toLocalFile().toStdString();
}

// Works on the text only: "/a/./b//c/" becomes "/a/b/c". A ".." removes the name before it even
// where that name is a link.
std::string standardizedPath(const std::string& path)
{
    if (path.empty())
        return path;
    return QDir::cleanPath(QString::fromStdString(path)).toStdString();
}

std::optional<std::string> realPath(const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    // With a null buffer realpath allocates the result with malloc, so the pointer must be
    // released with free, also when copying it into a string throws.
    std::unique_ptr<char, void (*)(void*)> resolved(::realpath(path.c_str(), nullptr), std::free);
    if (!resolved)
        return std::nullopt;
    return std::string(resolved.get());
}

// A path that cannot be resolved comes back unchanged and so equals itself. A dangling link
// therefore passes a comparison with its own resolved path, and it is the type check in
// validateLocalFile that refuses it.
std::string resolvingSymlinks(const std::string& path)
{
    return realPath(path).value_or(path);
}

// "/a/b/" gives "b", and "/" stays "/" because the loop keeps the last character. A text without a
// slash comes back whole.
std::string lastPathComponent(const std::string& path)
{
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    const auto slash = trimmed.rfind('/');
    if (slash == std::string::npos || trimmed == "/")
        return trimmed;
    return trimmed.substr(slash + 1);
}

// "/a/b/" gives "/a", "/a" gives "/", and a bare name or an empty path gives ".".
std::string parentPath(const std::string& path)
{
    const std::string standard = standardizedPath(path);
    const auto slash = standard.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : standard.substr(0, slash);
}

FileResourceValues FileReference::validateLocalFile(const QUrl& url)
{
    FileCalls real;
    return validateLocalFile(url, real);
}

FileResourceValues FileReference::validateLocalFile(const QUrl& url, FileCalls& calls)
{
    if (!isFileUrl(url))
        throw IslandError(kOnlyLocalFiles);
    const std::string path = localPath(url);
    // Looked up here before the values are read, so that a missing file gives the user's sentence
    // and not the PosixError of readResourceValues.
    struct stat status {};
    if (path.empty() || ::lstat(path.c_str(), &status) != 0)
        throw IslandError(kMissing);
    if (!S_ISREG(status.st_mode))
        throw IslandError(kUnsupportedKind);
    // Linux has no dataless placeholders to refuse here.
    const FileResourceValues values = readResourceValues(path, calls);
    // The values come from a second lstat, so the type is tested again in case the entry changed
    // in between.
    if (!values.isRegularFile || values.isSymbolicLink || values.isPackage)
        throw IslandError(kUnsupportedKind);
    // An unset optional is not equal to false and would pass; readResourceValues always sets this
    // one.
    if (values.isReadable == false)
        throw IslandError(kNotReadable);
    return values;
}

// An inode number is unique only within its device, so both parts are required: device 2049 and
// file "4711-1700000000.000005000" give "2049:4711-1700000000.000005000".
std::optional<std::string> FileReference::identity(const FileResourceValues& values)
{
    if (!values.volumeIdentifier || !values.fileResourceIdentifier)
        return std::nullopt;
    return *values.volumeIdentifier + ":" + *values.fileResourceIdentifier;
}

WorkLink FileReference::makeWorkLink(const QUrl& url)
{
    SystemClock clock;
    // The date only satisfies the parameter; it does not go into the work link.
    const ShelfItem reference = FileShelfStore::reference(url, clock.nowSeconds() - kReferenceDateOffsetSeconds);
    if (!reference.bookmark || !reference.identity)
        throw IslandError(kWorkLinkUnidentified);
    return WorkLink(*reference.bookmark, reference.title, reference.identity);
}

// Drops the refreshed link. A caller that wants to store the new bookmark and title has to use
// refreshedWorkLink.
QUrl FileReference::resolveWorkLink(const WorkLink& link)
{
    return refreshedWorkLink(link).first;
}

std::pair<QUrl, WorkLink> FileReference::refreshedWorkLink(const WorkLink& link)
{
    // No URL is passed, so the location can only come from the bookmark. The title below is taken
    // from the file as found and follows a rename.
    const OriginalResolution resolution = resolveOriginal(std::nullopt, link.bookmark, link.identity);
    return {resolution.url,
            WorkLink(resolution.bookmark, lastPathComponent(localPath(resolution.url)), resolution.identity)};
}

FileReference::OriginalResolution FileReference::resolveOriginal(const std::optional<QUrl>& url,
                                                                 const std::optional<QByteArray>& bookmark,
                                                                 const std::optional<std::string>& storedIdentity)
{
    // Unreadable bytes leave the record empty, and the URL, if there is one, then supplies the
    // path to try.
    const std::optional<BookmarkRecord> recorded = bookmark ? readBookmark(*bookmark) : std::nullopt;
    std::optional<std::string> recordedPath;
    std::optional<IslandDate> recordedCreation;
    if (recorded) {
        recordedPath = recorded->path;
        recordedCreation = recorded->creationDate();
    }

    // The recorded path wins over the URL, which is used only when no absolute path was recorded.
    std::optional<std::string> candidate;
    if (recordedPath && recordedPath->starts_with('/'))
        candidate = *recordedPath;
    else if (url && isFileUrl(*url))
        candidate = localPath(*url);

    std::string filePath;
    FileResourceValues values;
    bool stale = false;
    // Whatever regular file now stands at the path is accepted, even with another identity, as
    // after a program saved by replacing the file. The keep test further down sees the difference
    // and has a new bookmark made.
    if (candidate && !candidate->empty() && entryExists(*candidate)) {
        const std::string standardized = standardizedPath(*candidate);
        // Compares the whole path, so a link in place of a parent folder is refused as well as one
        // in place of the file.
        if (standardized != resolvingSymlinks(standardized))
            throw IslandError(kPathBecameLink);
        values = validateLocalFile(fileUrl(standardized));
        filePath = standardized;
    } else {
        if (!bookmark)
            throw IslandError(kNotFoundWithoutBookmark);
        const ResolvedBookmark resolved = resolveBookmark(*bookmark);
        stale = resolved.stale;
        values = validateLocalFile(fileUrl(resolved.path));
        const std::optional<std::string> found = identity(values);
        // Here the file was found by searching and not at its known place, so it has to prove
        // itself: the stored identity must match and both creation dates must exist and lie within
        // a microsecond. Without a recorded birth time this branch always refuses.
        const bool sameFile = storedIdentity && found && *storedIdentity == *found && recordedCreation
            && values.creationDate && std::fabs(*recordedCreation - *values.creationDate) < 0.000001;
        if (!sameFile)
            throw IslandError(kBookmarkLeadsElsewhere);
        filePath = resolved.path;
    }

    const std::optional<std::string> fileIdentityText = identity(values);
    if (!fileIdentityText)
        throw IslandError(kOriginalUnidentified);

    // Two absent dates count as the same, one absent date does not. The comparison is exact,
    // unlike the one above, because a difference here only costs a new bookmark.
    const bool sameCreation = recordedCreation.has_value() == values.creationDate.has_value()
        && (!recordedCreation || *recordedCreation == *values.creationDate);
    // The stored bookmark stays only if nothing about it is out of date: same name, identity,
    // creation date and place. An unset stored identity never equals the one just read, so it
    // leads to a refresh. The final test for a bookmark makes the dereference in the return valid.
    const bool keep = !stale && storedIdentity == fileIdentityText && sameCreation
        && recordedPath
        && resolvingSymlinks(standardizedPath(*recordedPath)) == resolvingSymlinks(standardizedPath(filePath))
        && bookmark;
    if (keep)
        return {fileUrl(filePath), *bookmark, *fileIdentityText, false};

    // The new reference replaces URL, bookmark and identity together, and the true flag tells the
    // caller that there is something to store.
    SystemClock clock;
    const ShelfItem reference = FileShelfStore::reference(fileUrl(filePath),
                                                          clock.nowSeconds() - kReferenceDateOffsetSeconds);
    if (!reference.bookmark || !reference.identity)
        throw IslandError(kCannotRefresh);
    return {reference.url, *reference.bookmark, *reference.identity, true};
}

} // namespace corvane
