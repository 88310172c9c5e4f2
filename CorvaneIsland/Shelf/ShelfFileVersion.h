#pragma once
// A cheap fingerprint of one local file as it is on disk now: which file
// (device and inode), its size and when its content and its status last
// changed, to the nanosecond. Read with one lstat: links are not followed and
// nothing is opened. Keys shelf previews and recommendations.
//
// Any thread. read() throws IslandError with the user's sentence.

#include <QUrl>

#include <cstdint>
#include <string>
#include <sys/stat.h>

namespace corvane {

struct ShelfFileVersion {
    // "<device>:<inode>", both unsigned decimal; the device number is kept
    // whole, so two volumes never share an identity.
    std::string identity;
    std::int64_t byteCount = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;

    bool operator==(const ShelfFileVersion&) const = default;

    static ShelfFileVersion read(const QUrl& url);
    // The stamp of an lstat result already known to be a regular file.
    static ShelfFileVersion fromStatus(const struct stat& status);
    // identity|bytes|mtime.ns|ctime.ns in plain decimal: a key, not a time.
    std::string cacheComponent() const;
};

struct ShelfFileVersionHash {
    std::size_t operator()(const ShelfFileVersion& version) const;
};

} // namespace corvane
