/*
 * Turns tasks and their nested records to and from JSON, reads the identity of files on disk and
 * computes the digests and keys derived from them. A task holds batches, batches hold attachments,
 * and an attachment may hold a file identity, so converting a task descends through the key table
 * of each type. In each type writeJson and both readJson overloads share one table, which keeps
 * the accepted and the written keys the same. Only the file identity's read and isOutside look at
 * the file system; the other functions work on their arguments and fields alone.
 */
#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"

#include "platform/Digest.h"
#include "platform/Posix.h"
#include "platform/Text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace corvane {

// Looks at the text only and never at the disk, so true does not mean that the file exists.
// "attachments/a.png" passes; "attachments/", "attachments/x/a.png" and "/attachments/a.png" do
// not.
bool isSafeAttachmentPath(std::string_view path)
{
    // A NUL would end the path early in C calls such as open, so the name used would differ from
    // the name checked here.
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    constexpr std::string_view kFolder = "attachments/";
    // substr shortens its count at the end of the text, so a path shorter than the 12 characters
    // of the prefix compares unequal instead of throwing.
    if (path.substr(0, kFolder.size()) != kFolder)
        return false;
    const std::string_view name = path.substr(kFolder.size());
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// ---- AttachmentFileIdentity ----

namespace {

// Follows links and removes "." and ".." by asking the file system, so the path must exist.
// Relative paths are refused first because their meaning would depend on the working directory.
std::optional<std::string> realPath(const std::string& path)
{
    if (path.empty() || path.front() != '/')
        return std::nullopt;
    // With a null buffer realpath allocates the result itself, and the caller must release it with
    // free.
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return std::nullopt;
    std::string out(resolved);
    std::free(resolved);
    return out;
}

} // namespace

// Resolves the path first, then takes everything else from the resolved file. If "/data/link.png"
// links to "/data/real.png", the result carries the path "/data/real.png" without requireCanonical
// and is absent with it. A doubled slash, as in "/data//real.png", also makes the path
// non-canonical.
std::optional<AttachmentFileIdentity> AttachmentFileIdentity::read(const std::string& path, bool requireCanonical)
{
    const auto resolved = realPath(path);
    if (!resolved || (requireCanonical && *resolved != path))
        return std::nullopt;
    // Type and identity from one descriptor, so a file swapped between two looks
    // cannot lend its identity to another. O_PATH|O_NOFOLLOW opens a final link
    // itself, which then fails the regular-file test.
    UniqueFd fd(retryEintr([&] { return ::open(resolved->c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC); }));
    if (!fd.valid())
        return std::nullopt;
    // An O_PATH descriptor needs no read permission on the file and cannot be used to read it, but
    // fstat works on it.
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const auto identity = fileIdentity(fd.get());
    if (!identity)
        return std::nullopt;
    // Stays 0 where no birth time is kept; path, device and inode alone then tell files apart.
    std::int64_t birth = 0;
    if (identity->hasBirthTime) {
        std::int64_t scaled = 0;
        // Signed overflow is undefined, so both steps are checked. 1700000000 seconds and 5
        // nanoseconds give 1700000000000000005.
        if (__builtin_mul_overflow(identity->birthSeconds, std::int64_t{1000000000}, &scaled)
            || __builtin_add_overflow(scaled, std::int64_t{identity->birthNanoseconds}, &birth))
            return std::nullopt; // no identity outside 1677..2262
    }
    // Decimal text keeps every digit of the 64-bit numbers in JSON, where a reader using doubles
    // would lose digits above 2^53.
    return AttachmentFileIdentity{*resolved, std::to_string(identity->device), std::to_string(identity->inode),
                                  std::to_string(birth)};
}

// A path cannot contain NUL, so the separators keep neighbouring fields from running together:
// device "1" with inode "23" and device "12" with inode "3" hash differently. The path is part of
// the input, so a renamed file gets another token. Changing the order or the separators changes
// the tokens of all files.
std::string AttachmentFileIdentity::token() const
{
    std::string joined;
    joined.reserve(path.size() + device.size() + inode.size() + birth.size() + 3);
    joined.append(path).push_back('\0');
    joined.append(device).push_back('\0');
    joined.append(inode).push_back('\0');
    joined.append(birth);
    return sha256Hex(joined);
}

// Compares the stored path, which is not resolved again, with the folder's present real path.
// Since false also covers a folder that cannot be resolved, it is no proof that the file lies
// inside.
bool AttachmentFileIdentity::isOutside(const std::string& folder) const
{
    const auto resolved = realPath(folder);
    if (!resolved)
        return false;
    // The folder's own path lacks the trailing slash of the prefix below, so without this test it
    // would count as outside.
    if (path == *resolved)
        return false;
    // The slash makes the match end at a whole segment. For "/data/tasks", the path
    // "/data/tasks2/a.png" is outside and "/data/tasks/a.png" is not.
    const std::string prefix = *resolved + "/";
    return path.compare(0, prefix.size(), prefix) != 0;
}

namespace {
// token() joins its four fields by itself, so an entry added here does not become part of the
// token.
constexpr auto kAttachmentFileIdentityFields = json::fields(
    json::member("path", &AttachmentFileIdentity::path),
    json::member("device", &AttachmentFileIdentity::device),
    json::member("inode", &AttachmentFileIdentity::inode),
    json::member("birth", &AttachmentFileIdentity::birth));
} // namespace

void AttachmentFileIdentity::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kAttachmentFileIdentityFields);
}

AttachmentFileIdentity AttachmentFileIdentity::readJson(const JsonObjectReader& r)
{
    return json::readObject<AttachmentFileIdentity>(r, kAttachmentFileIdentityFields);
}

AttachmentFileIdentity AttachmentFileIdentity::readJson(JsonCursor& r)
{
    return json::readObject<AttachmentFileIdentity>(r, kAttachmentFileIdentityFields);
}

// ---- TaskAttachment ----

namespace {
// For the optional entries absence is a value of its own: isPastedScreenshot missing and
// isPastedScreenshot false compare as different.
constexpr auto kTaskAttachmentFields = json::fields(
    json::member("id", &TaskAttachment::id),
    json::member("name", &TaskAttachment::name),
    json::member("relativePath", &TaskAttachment::relativePath),
    json::member("addedAt", &TaskAttachment::addedAt),
    json::member("savedAt", &TaskAttachment::savedAt),
    json::member("dropBatchID", &TaskAttachment::dropBatchID),
    json::member("eventSeq", &TaskAttachment::eventSeq),
    json::member("anchorCaptureID", &TaskAttachment::anchorCaptureID),
    json::member("isPastedScreenshot", &TaskAttachment::isPastedScreenshot),
    json::member("externalOriginal", &TaskAttachment::externalOriginal));
} // namespace

void TaskAttachment::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kTaskAttachmentFields);
}

TaskAttachment TaskAttachment::readJson(const JsonObjectReader& r)
{
    return json::readObject<TaskAttachment>(r, kTaskAttachmentFields);
}

TaskAttachment TaskAttachment::readJson(JsonCursor& r)
{
    return json::readObject<TaskAttachment>(r, kTaskAttachmentFields);
}

// ---- TaskBatch ----

namespace {
// The order of attachments carries meaning, since TaskRecord::originalAttachment may fall back to
// the first one of the first batch.
constexpr auto kTaskBatchFields = json::fields(
    json::member("id", &TaskBatch::id),
    json::member("name", &TaskBatch::name),
    json::member("createdAt", &TaskBatch::createdAt),
    json::member("attachments", &TaskBatch::attachments));
} // namespace

void TaskBatch::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kTaskBatchFields);
}

TaskBatch TaskBatch::readJson(const JsonObjectReader& r)
{
    return json::readObject<TaskBatch>(r, kTaskBatchFields);
}

TaskBatch TaskBatch::readJson(JsonCursor& r)
{
    return json::readObject<TaskBatch>(r, kTaskBatchFields);
}

// ---- PendingOCRSplit ----

namespace {
constexpr auto kPendingOCRSplitOptionFields = json::fields(
    json::member("materialID", &PendingOCRSplit::Option::materialID),
    json::member("projectID", &PendingOCRSplit::Option::projectID),
    json::member("decision", &PendingOCRSplit::Option::decision),
    json::member("name", &PendingOCRSplit::Option::name),
    json::member("title", &PendingOCRSplit::Option::title));
} // namespace

void PendingOCRSplit::Option::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kPendingOCRSplitOptionFields);
}

PendingOCRSplit::Option PendingOCRSplit::Option::fromCandidate(const DeliverableMatchAudit& candidate,
                                                              const std::optional<std::string>& projectID,
                                                              const AssignmentCatalog& catalog)
{
    Option o;
    o.materialID = candidate.chosenDeliverableId;
    o.projectID = projectID;
    o.decision = candidate.decisionStatus;
    // The id may name a material that the catalog does not hold. The lookup then gives null and
    // the name comes from the candidate, while the option keeps the id.
    const VeskMaterial* material = o.materialID ? catalog.material(*o.materialID) : nullptr;
    // value_or steps in only for an absent text, not an empty one. With no material and no
    // creationName, a candidateRaw of "banner" becomes the name; a creationName of "" would be
    // kept as the empty name.
    if (material)
        o.name = material->name;
    else
        o.name = candidate.creationName.value_or(candidate.candidateRaw.value_or(kUnknownDeliverableName));
    // A generated title that is present but blank is kept, unlike in TaskRecord::summary, which
    // replaces it.
    o.title = candidate.generatedTitle.value_or(kDefaultTitle);
    return o;
}

PendingOCRSplit::Option PendingOCRSplit::Option::readJson(const JsonObjectReader& r)
{
    return json::readObject<PendingOCRSplit::Option>(r, kPendingOCRSplitOptionFields);
}

PendingOCRSplit::Option PendingOCRSplit::Option::readJson(JsonCursor& r)
{
    return json::readObject<PendingOCRSplit::Option>(r, kPendingOCRSplitOptionFields);
}

namespace {
constexpr auto kPendingOCRSplitFields = json::fields(
    json::member("token", &PendingOCRSplit::token),
    json::member("requester", &PendingOCRSplit::requester),
    json::member("brief", &PendingOCRSplit::brief),
    json::member("size", &PendingOCRSplit::size),
    json::member("hasPrediction", &PendingOCRSplit::hasPrediction),
    json::member("options", &PendingOCRSplit::options));
} // namespace

void PendingOCRSplit::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kPendingOCRSplitFields);
}

PendingOCRSplit PendingOCRSplit::readJson(const JsonObjectReader& r)
{
    return json::readObject<PendingOCRSplit>(r, kPendingOCRSplitFields);
}

PendingOCRSplit PendingOCRSplit::readJson(JsonCursor& r)
{
    return json::readObject<PendingOCRSplit>(r, kPendingOCRSplitFields);
}

// ---- OCRSplitReceipt ----

namespace {
// The selected numbers are positions, not ids, so they keep their meaning only while the options
// of the split with this token stay in the same order.
constexpr auto kOCRSplitReceiptFields = json::fields(
    json::member("token", &OCRSplitReceipt::token),
    json::member("selected", &OCRSplitReceipt::selected));
} // namespace

void OCRSplitReceipt::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kOCRSplitReceiptFields);
}

OCRSplitReceipt OCRSplitReceipt::readJson(const JsonObjectReader& r)
{
    return json::readObject<OCRSplitReceipt>(r, kOCRSplitReceiptFields);
}

OCRSplitReceipt OCRSplitReceipt::readJson(JsonCursor& r)
{
    return json::readObject<OCRSplitReceipt>(r, kOCRSplitReceiptFields);
}

// ---- StoredAttachmentImportReceipt ----

namespace {
constexpr auto kStoredAttachmentImportReceiptFields = json::fields(
    json::member("inputDigest", &StoredAttachmentImportReceipt::inputDigest),
    json::member("importedAttachmentIDs", &StoredAttachmentImportReceipt::importedAttachmentIDs),
    json::member("failures", &StoredAttachmentImportReceipt::failures),
    json::member("failedPaths", &StoredAttachmentImportReceipt::failedPaths));
} // namespace

void StoredAttachmentImportReceipt::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kStoredAttachmentImportReceiptFields);
}

StoredAttachmentImportReceipt StoredAttachmentImportReceipt::readJson(const JsonObjectReader& r)
{
    return json::readObject<StoredAttachmentImportReceipt>(r, kStoredAttachmentImportReceiptFields);
}

StoredAttachmentImportReceipt StoredAttachmentImportReceipt::readJson(JsonCursor& r)
{
    return json::readObject<StoredAttachmentImportReceipt>(r, kStoredAttachmentImportReceiptFields);
}

// ---- import input digest ----

std::string standardizedFilePath(std::string_view path)
{
    // Remembered up front because the leading slash yields just an empty segment, which the loop
    // drops.
    const bool absolute = !path.empty() && path.front() == '/';
    // The segments are views into the argument; the text is copied only when the result is joined.
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    // The bound is inclusive so that start may equal the size, as for an empty path or after a
    // trailing slash; that round sees an empty segment and adds nothing. When no slash is left,
    // min turns npos into the size, and start then moves past the end.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        // In "/a/../../b" the first ".." removes "a" and the second, already at the root, is
        // dropped, giving "/b". The relative "a/../../b" has to keep the second one and gives
        // "../b". The test of the last segment stops ".." from cancelling an earlier kept "..".
        if (segment == "..") {
            if (!segments.empty() && segments.back() != "..")
                segments.pop_back();
            else if (!absolute)
                segments.push_back(segment);
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    // A relative path whose segments all cancel, such as "a/..", gives an empty text and not ".";
    // an absolute one gives "/".
    std::string out = absolute ? "/" : "";
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (i > 0)
            out += '/';
        out += segments[i];
    }
    return out;
}

// Paths count in the order given and duplicates are kept, so the same files in another order give
// another digest. Spellings that standardize alike, such as "/a/./b.png" and "/a/b.png", give the
// same one. Any change to the array's form makes new digests differ from those already stored in
// import receipts.
std::string attachmentImportInputDigest(bool automaticScreenshot, const std::optional<std::string>& targetVersionID,
                                        const std::vector<std::string>& paths)
{
    std::string text;
    {
        JsonWriter w(text); // compact, given order, "/" as "\/"
        w.beginArray();
        w.value(automaticScreenshot ? "screenshot" : "file");
        // Without the prefix, target "a" with no paths and no target with the path "a" would both
        // give ["file","a"].
        if (targetVersionID)
            w.value("target:" + *targetVersionID);
        for (const auto& path : paths)
            w.value(standardizedFilePath(path));
        w.endArray();
    }
    return sha256Hex(text);
}

// ---- TaskRecord ----

const TaskAttachment* TaskRecord::originalAttachment() const
{
    // A set id is final: if no attachment has it, the result is null and the first attachment is
    // not used instead.
    if (originalAttachmentID)
        return findAttachment(*originalAttachmentID);
    if (batches.empty() || batches.front().attachments.empty())
        return nullptr;
    return &batches.front().attachments.front();
}

// Searches in batch order, so the first match wins if an id occurs twice. The pointer leads into
// this record's own vectors; it must not be kept after batches or attachments are added or
// removed, or after the record is gone.
const TaskAttachment* TaskRecord::findAttachment(const std::string& attachmentID) const
{
    for (const auto& batch : batches)
        for (const auto& attachment : batch.attachments)
            if (attachment.id == attachmentID)
                return &attachment;
    return nullptr;
}

// The prefixes keep a material and a capture with the same id apart, as "material:7" and
// "capture:7", while a taskGroupID is returned bare. An assignment without a materialID falls
// through to the capture key.
std::string TaskRecord::taskGroupKey() const
{
    if (taskGroupID)
        return *taskGroupID;
    if (assignment && assignment->materialID)
        return "material:" + *assignment->materialID;
    return "capture:" + id;
}

// Works on the text passed in and leaves the record's own title untouched; the caller has to store
// the result.
std::string TaskRecord::summary(std::string_view title)
{
    std::string trimmed = trimWhitespaceAndNewlines(title);
    return trimmed.empty() ? std::string(kDefaultTitle) : trimmed;
}

namespace {
// A field missing from this table would still count in operator== but be lost when a task is
// written and read back. A new field should be optional, because strict decoding rejects existing
// task files that lack a required key.
constexpr auto kTaskRecordFields = json::fields(
    json::member("attachmentImportReceipts", &TaskRecord::attachmentImportReceipts),
    json::member("taskGroupID", &TaskRecord::taskGroupID),
    json::member("originalAttachmentID", &TaskRecord::originalAttachmentID),
    json::member("id", &TaskRecord::id),
    json::member("title", &TaskRecord::title),
    json::member("requester", &TaskRecord::requester),
    json::member("project", &TaskRecord::project),
    json::member("deadlineDate", &TaskRecord::deadlineDate),
    json::member("deadlineTime", &TaskRecord::deadlineTime),
    json::member("priority", &TaskRecord::priority),
    json::member("status", &TaskRecord::status),
    json::member("brief", &TaskRecord::brief),
    json::member("size", &TaskRecord::size),
    json::member("rawText", &TaskRecord::rawText),
    json::member("ocrStatus", &TaskRecord::ocrStatus),
    json::member("ocrError", &TaskRecord::ocrError),
    json::member("createdAt", &TaskRecord::createdAt),
    json::member("updatedAt", &TaskRecord::updatedAt),
    json::member("manuallyEdited", &TaskRecord::manuallyEdited),
    json::member("batches", &TaskRecord::batches),
    json::member("assignment", &TaskRecord::assignment),
    json::member("pendingOCRSplit", &TaskRecord::pendingOCRSplit),
    json::member("ocrSplitReceipt", &TaskRecord::ocrSplitReceipt),
    json::member("requesterNameReliable", &TaskRecord::requesterNameReliable),
    json::member("sourceFieldVersions", &TaskRecord::sourceFieldVersions),
    json::member("workflowStatusRevision", &TaskRecord::workflowStatusRevision),
    json::member("workflowStatusChangedAt", &TaskRecord::workflowStatusChangedAt),
    json::member("captureCorrectionID", &TaskRecord::captureCorrectionID));
} // namespace

void TaskRecord::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kTaskRecordFields);
}

TaskRecord TaskRecord::readJson(const JsonObjectReader& r)
{
    return json::readObject<TaskRecord>(r, kTaskRecordFields);
}

TaskRecord TaskRecord::readJson(JsonCursor& r)
{
    return json::readObject<TaskRecord>(r, kTaskRecordFields);
}

// Sorting the keys makes the file's key order independent of the order of the tables, so moving a
// table entry does not change the file.
std::string encodeTaskFile(const TaskRecord& record)
{
    JsonWriteOptions options;
    options.sortedKeys = true;
    options.pretty = true;
    return json::encode(record, options);
}

} // namespace corvane
