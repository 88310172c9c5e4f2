#pragma once
// Our own file bookmark: Linux has none. A bookmark is a small versioned JSON
// record of a file's path, device and inode, birth time (where the file system
// keeps one) and name. It is opaque to its holders: they store the bytes,
// compare them, and hand them back here to resolve.
//
// Resolving looks at the recorded path first and accepts the file there when
// its device, inode and birth time match; otherwise it looks for a file with
// that identity in the recorded folder (a rename). A file moved to another
// folder is not found. Any thread; reads the file system only.

#include "island-core/IslandTask.h"

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

struct BookmarkRecord {
    std::string path; // absolute, symbolic links resolved when made
    std::string name;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::optional<std::int64_t> birthSeconds; // absent when the file system keeps none
    std::uint32_t birthNanoseconds = 0;

    // Birth time as a date (seconds since 2001), when recorded.
    std::optional<IslandDate> creationDate() const;
};

// Records the file at path (not following a final link). Throws PosixError.
QByteArray makeBookmark(const std::string& path);
// The recorded values without resolving; nothing for bytes that are no bookmark of ours.
std::optional<BookmarkRecord> readBookmark(const QByteArray& bookmark);

struct ResolvedBookmark {
    std::string path;
    bool stale = false; // found under another name than the recorded one
};
// Throws PosixError: EINVAL for bytes that are no bookmark, ENOENT when the
// file is not found.
ResolvedBookmark resolveBookmark(const QByteArray& bookmark);

} // namespace corvane
