/*
 * Records a file's identity beside its path as JSON, so that the file can be found again after a
 * rename within its folder. makeBookmark writes the record and readBookmark checks it field by
 * field. resolveBookmark reads it back, tries the stored path first and then scans that folder,
 * accepting a file by its identity and never by its name alone.
 */
#include "island-core/FileBookmark.h"

#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"
#include "platform/Posix.h"
#include "platform/Time.h"

#include <dirent.h>

#include <charconv>
#include <memory>

namespace corvane {

namespace {

constexpr std::string_view kKind = "corvane-file-bookmark";
constexpr std::int64_t kVersion = 1;

std::string lastComponent(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string parentFolder(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // For "/a.png" the slash is at 0 and the cut would leave an empty string, so the root is named
    // outright.
    return slash == 0 ? "/" : path.substr(0, slash);
}

// 64-bit numbers go as decimal text: JSON numbers are doubles to many readers.
std::optional<std::uint64_t> parseUnsigned(const std::string& text)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first non-digit, so "12x" is caught only by the end check; a
    // number beyond 64 bits sets error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

bool sameFile(const BookmarkRecord& record, const FileIdentity& identity)
{
    if (record.device != identity.device || record.inode != identity.inode)
        return false;
    // An inode number can be reused after a deletion, and the birth time tells the new file from
    // the old. It counts only when both sides have one; otherwise device and inode decide.
    if (record.birthSeconds && identity.hasBirthTime) {
        return *record.birthSeconds == identity.birthSeconds
            && record.birthNanoseconds == identity.birthNanoseconds;
    }
    return true;
}

} // namespace

std::optional<IslandDate> BookmarkRecord::creationDate() const
{
    if (!birthSeconds)
        return std::nullopt;
    return static_cast<double>(*birthSeconds - static_cast<std::int64_t>(kReferenceDateOffsetSeconds))
        + birthNanoseconds * 1e-9;
}

QByteArray makeBookmark(const std::string& path)
{
    int error = 0;
    const std::optional<FileIdentity> identity = fileIdentity(path, false, &error);
    if (!identity)
        throw PosixError(error, "bookmark", path);
    std::string out;
    JsonWriter writer(out, JsonWriteOptions{.sortedKeys = true, .escapeSlashes = false});
    writer.beginObject();
    // Without a birth time both fields stay out, which readBookmark passes on as an empty
    // birthSeconds.
    if (identity->hasBirthTime) {
        writer.field("birthNanoseconds", static_cast<std::int64_t>(identity->birthNanoseconds));
        writer.field("birthSeconds", identity->birthSeconds);
    }
    writer.field("device", std::to_string(identity->device));
    writer.field("inode", std::to_string(identity->inode));
    writer.field("kind", kKind);
    writer.field("name", lastComponent(path));
    writer.field("path", path);
    writer.field("version", kVersion);
    writer.endObject();
    return QByteArray::fromStdString(out);
}

std::optional<BookmarkRecord> readBookmark(const QByteArray& bookmark)
{
    try {
        const JsonObjectReader reader = JsonObjectReader::parse(std::string_view(bookmark.data(), bookmark.size()));
        if (reader.requireString("kind") != kKind || reader.requireInt("version") != kVersion)
            return std::nullopt;
        BookmarkRecord record;
        record.path = reader.requireString("path");
        record.name = reader.requireString("name");
        const auto device = parseUnsigned(reader.requireString("device"));
        const auto inode = parseUnsigned(reader.requireString("inode"));
        // A relative path would depend on the working directory of whoever resolves it.
        if (!device || !inode || !record.path.starts_with('/'))
            return std::nullopt;
        record.device = *device;
        record.inode = *inode;
        record.birthSeconds = reader.optionalInt("birthSeconds");
        const std::int64_t nanoseconds = reader.optionalInt("birthNanoseconds").value_or(0);
        // Checked before the narrowing below, which would turn 4294967296 into 0.
        if (nanoseconds < 0 || nanoseconds > 999'999'999)
            return std::nullopt;
        record.birthNanoseconds = static_cast<std::uint32_t>(nanoseconds);
        return record;
    } catch (const JsonDecodeError&) {
        return std::nullopt;
    }
}

ResolvedBookmark resolveBookmark(const QByteArray& bookmark)
{
    const std::optional<BookmarkRecord> record = readBookmark(bookmark);
    if (!record)
        throw PosixError(EINVAL, "resolve bookmark", "");
    // The flag tells the caller whether the path differs from the stored one. Another file now
    // sitting at the old path fails sameFile and leads to the scan as well.
    if (const auto identity = fileIdentity(record->path, false); identity && sameFile(*record, *identity))
        return {record->path, false};

    // A rename keeps the file in its folder: look for the same identity there.
    const std::string folder = parentFolder(record->path);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir)
        throw PosixError(ENOENT, "resolve bookmark", record->path);
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        // The root already ends in a slash, so joining it like other folders would give "//name".
        const std::string candidate = folder == "/" ? "/" + name : folder + "/" + name;
        const auto identity = fileIdentity(candidate, false);
        // An entry with no readable identity is passed over. Hard links share an inode, so the
        // first one listed wins.
        if (identity && sameFile(*record, *identity))
            return {candidate, true};
    }
    // Subfolders are not searched, so a file moved to another folder ends here just like a deleted
    // one.
    throw PosixError(ENOENT, "resolve bookmark", record->path);
}

} // namespace corvane
