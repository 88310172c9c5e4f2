#pragma once
// Files that live outside the system: whether a location is acceptable as a
// local regular file, its identity ("<device>:<inode>[-<birth>]"), work links
// for a chosen file, and finding a referenced file again after it was moved,
// renamed, replaced or restored.
//
// Stateless; any thread; blocks on the file system. Refusals are IslandError
// with the user's sentence; failures to read a file's status or to make or
// resolve a bookmark are the platform's PosixError. Nothing here writes.

#include "island-core/IslandTask.h"
#include "platform/DurableFile.h"

#include <QByteArray>
#include <QUrl>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace corvane {

// What validation reads of a file; the caller uses size, dates and identifiers.
// Linux has no packages and no cloud placeholders: those values stay false.
struct FileResourceValues {
    bool isRegularFile = false;
    bool isSymbolicLink = false;
    bool isPackage = false;
    std::optional<bool> isReadable;
    bool isUbiquitousItem = false;
    bool isDownloadedCurrent = false;
    std::optional<std::int64_t> fileSize;
    std::optional<IslandDate> contentModificationDate;
    std::optional<IslandDate> creationDate;
    // Text forms of the identifiers. The file's is its inode, followed by its
    // birth time where the file system keeps one, because Linux file systems
    // hand a freed inode number to the next new file at once.
    std::optional<std::string> fileResourceIdentifier;
    std::optional<std::string> volumeIdentifier; // the device number, in full
};

// URL and path helpers shared by the shelf.
bool isFileUrl(const QUrl& url);
QUrl fileUrl(const std::string& path);
std::string localPath(const QUrl& url);
// Dot segments, doubled and trailing slashes removed (no file system access).
std::string standardizedPath(const std::string& path);
// realpath(3); nothing when it fails (a missing file, say).
std::optional<std::string> realPath(const std::string& path);
// realpath, or the path unchanged when it cannot be resolved.
std::string resolvingSymlinks(const std::string& path);
std::string lastPathComponent(const std::string& path);
std::string parentPath(const std::string& path);

namespace FileReference {

struct OriginalResolution {
    QUrl url;             // where the file is now
    QByteArray bookmark;  // the stored one, or a new one when refreshed
    std::string identity; // the file's identity now
    bool refreshed = false;
};

// Checks, in order: a file URL; something at the path (lstat); a regular file
// (no link, folder or device); its values readable; readable by us (the file
// opens for reading through calls).
FileResourceValues validateLocalFile(const QUrl& url, FileCalls& calls);
// The same through the real calls.
FileResourceValues validateLocalFile(const QUrl& url);
std::optional<std::string> identity(const FileResourceValues& values);

WorkLink makeWorkLink(const QUrl& url);
QUrl resolveWorkLink(const WorkLink& link);
std::pair<QUrl, WorkLink> refreshedWorkLink(const WorkLink& link);

// Finds a file again from its last known location, stored bookmark and identity.
OriginalResolution resolveOriginal(const std::optional<QUrl>& url, const std::optional<QByteArray>& bookmark,
                                   const std::optional<std::string>& identity);

} // namespace FileReference

} // namespace corvane
