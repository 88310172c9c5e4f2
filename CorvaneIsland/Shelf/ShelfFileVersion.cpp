/*
 * Turns the result of one lstat into a value that can be compared, hashed or written as a string
 * key. read() checks the URL, the path and the file type in that order, throwing at the first
 * failure, then leaves the copying of fields to fromStatus(). Equality, the hash and the string
 * key all cover the same six fields.
 */
#include "CorvaneIsland/Shelf/ShelfFileVersion.h"

#include "island-core/IslandError.h"

#include <QFile>

#include <functional>

namespace corvane {

namespace {

constexpr const char* kNotLocal = "仅支持本地普通文件。";
constexpr const char* kMissing = "找不到原文件或无法读取，请确认文件仍存在。";
constexpr const char* kNotRegular = "暂不支持文件夹、应用包或符号链接；请拖入普通文件。";

// The running seed is shifted into each step, so the result depends on the order of the values as
// well as on the values.
void combine(std::size_t& seed, std::size_t value)
{
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

} // namespace

ShelfFileVersion ShelfFileVersion::read(const QUrl& url)
{
    if (!url.isLocalFile())
        throw IslandError(kNotLocal);
    const QByteArray path = QFile::encodeName(url.toLocalFile());
    struct stat status {};
    // One lstat decides everything: a link is refused rather than followed.
    if (path.isEmpty() || ::lstat(path.constData(), &status) != 0)
        throw IslandError(kMissing);
    if (!S_ISREG(status.st_mode))
        throw IslandError(kNotRegular);
    // Linux has no dataless (cloud placeholder) files, so nothing more to refuse.
    return fromStatus(status);
}

ShelfFileVersion ShelfFileVersion::fromStatus(const struct stat& status)
{
    ShelfFileVersion version;
    // The colon keeps pairs apart: device 1 with inode 23 gives 1:23, device 12 with inode 3 gives
    // 12:3.
    version.identity = std::to_string(static_cast<std::uint64_t>(status.st_dev)) + ":"
        + std::to_string(static_cast<std::uint64_t>(status.st_ino));
    version.byteCount = static_cast<std::int64_t>(status.st_size);
    version.modifiedSeconds = static_cast<std::int64_t>(status.st_mtim.tv_sec);
    version.modifiedNanoseconds = static_cast<std::int64_t>(status.st_mtim.tv_nsec);
    version.changedSeconds = static_cast<std::int64_t>(status.st_ctim.tv_sec);
    version.changedNanoseconds = static_cast<std::int64_t>(status.st_ctim.tv_nsec);
    return version;
}

std::string ShelfFileVersion::cacheComponent() const
{
    // Nanoseconds are not padded: 5 seconds and 7 nanoseconds read 5.7, so this part must not be
    // parsed as a decimal fraction.
    return identity + "|" + std::to_string(byteCount) + "|" + std::to_string(modifiedSeconds) + "."
        + std::to_string(modifiedNanoseconds) + "|" + std::to_string(changedSeconds) + "."
        + std::to_string(changedNanoseconds);
}

std::size_t ShelfFileVersionHash::operator()(const ShelfFileVersion& version) const
{
    // A field added to the version should be mixed in here too; equal versions must keep giving
    // equal hashes.
    std::size_t seed = std::hash<std::string>()(version.identity);
    for (std::int64_t n : {version.byteCount, version.modifiedSeconds, version.modifiedNanoseconds,
                           version.changedSeconds, version.changedNanoseconds})
        combine(seed, std::hash<std::int64_t>()(n));
    return seed;
}

} // namespace corvane
