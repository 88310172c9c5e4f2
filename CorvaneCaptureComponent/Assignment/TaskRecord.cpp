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

using json::optional;
using json::require;
using Text = std::string;
using Int = std::int64_t;
using Texts = std::vector<std::string>;
template <typename T>
using Map = std::map<std::string, T>;

bool isSafeAttachmentPath(std::string_view path)
{
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    constexpr std::string_view kFolder = "attachments/";
    if (path.substr(0, kFolder.size()) != kFolder)
        return false;
    const std::string_view name = path.substr(kFolder.size());
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// ---- AttachmentFileIdentity ----

namespace {

std::optional<std::string> realPath(const std::string& path)
{
    if (path.empty() || path.front() != '/')
        return std::nullopt;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return std::nullopt;
    std::string out(resolved);
    std::free(resolved);
    return out;
}

} // namespace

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
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const auto identity = fileIdentity(fd.get());
    if (!identity)
        return std::nullopt;
    std::int64_t birth = 0;
    if (identity->hasBirthTime) {
        std::int64_t scaled = 0;
        if (__builtin_mul_overflow(identity->birthSeconds, std::int64_t{1000000000}, &scaled)
            || __builtin_add_overflow(scaled, std::int64_t{identity->birthNanoseconds}, &birth))
            return std::nullopt; // no identity outside 1677..2262
    }
    return AttachmentFileIdentity{*resolved, std::to_string(identity->device), std::to_string(identity->inode),
                                  std::to_string(birth)};
}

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

bool AttachmentFileIdentity::isOutside(const std::string& folder) const
{
    const auto resolved = realPath(folder);
    if (!resolved)
        return false;
    if (path == *resolved)
        return false;
    const std::string prefix = *resolved + "/";
    return path.compare(0, prefix.size(), prefix) != 0;
}

void AttachmentFileIdentity::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("path", &AttachmentFileIdentity::path),
        json::member("device", &AttachmentFileIdentity::device),
        json::member("inode", &AttachmentFileIdentity::inode),
        json::member("birth", &AttachmentFileIdentity::birth));
    json::writeObject(w, *this, kFields);
}

AttachmentFileIdentity AttachmentFileIdentity::readJson(const JsonObjectReader& r)
{
    return {require<Text>(r, "path"), require<Text>(r, "device"), require<Text>(r, "inode"),
            require<Text>(r, "birth")};
}

// ---- TaskAttachment ----

void TaskAttachment::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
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
    json::writeObject(w, *this, kFields);
}

TaskAttachment TaskAttachment::readJson(const JsonObjectReader& r)
{
    TaskAttachment a;
    a.id = require<Text>(r, "id");
    a.name = require<Text>(r, "name");
    a.relativePath = require<Text>(r, "relativePath");
    a.addedAt = require<Text>(r, "addedAt");
    a.savedAt = optional<Text>(r, "savedAt");
    a.dropBatchID = optional<Text>(r, "dropBatchID");
    a.eventSeq = optional<Int>(r, "eventSeq");
    a.anchorCaptureID = optional<Text>(r, "anchorCaptureID");
    a.isPastedScreenshot = optional<bool>(r, "isPastedScreenshot");
    a.externalOriginal = optional<AttachmentFileIdentity>(r, "externalOriginal");
    return a;
}

// ---- TaskBatch ----

void TaskBatch::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("id", &TaskBatch::id),
        json::member("name", &TaskBatch::name),
        json::member("createdAt", &TaskBatch::createdAt),
        json::member("attachments", &TaskBatch::attachments));
    json::writeObject(w, *this, kFields);
}

TaskBatch TaskBatch::readJson(const JsonObjectReader& r)
{
    TaskBatch b;
    b.id = require<Text>(r, "id");
    b.name = require<Text>(r, "name");
    b.createdAt = require<Text>(r, "createdAt");
    b.attachments = require<std::vector<TaskAttachment>>(r, "attachments");
    return b;
}

// ---- PendingOCRSplit ----

void PendingOCRSplit::Option::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("materialID", &PendingOCRSplit::Option::materialID),
        json::member("projectID", &PendingOCRSplit::Option::projectID),
        json::member("decision", &PendingOCRSplit::Option::decision),
        json::member("name", &PendingOCRSplit::Option::name),
        json::member("title", &PendingOCRSplit::Option::title));
    json::writeObject(w, *this, kFields);
}

PendingOCRSplit::Option PendingOCRSplit::Option::fromCandidate(const DeliverableMatchAudit& candidate,
                                                              const std::optional<std::string>& projectID,
                                                              const AssignmentCatalog& catalog)
{
    Option o;
    o.materialID = candidate.chosenDeliverableId;
    o.projectID = projectID;
    o.decision = candidate.decisionStatus;
    const VeskMaterial* material = o.materialID ? catalog.material(*o.materialID) : nullptr;
    if (material)
        o.name = material->name;
    else
        o.name = candidate.creationName.value_or(candidate.candidateRaw.value_or(kUnknownDeliverableName));
    o.title = candidate.generatedTitle.value_or(kDefaultTitle);
    return o;
}

PendingOCRSplit::Option PendingOCRSplit::Option::readJson(const JsonObjectReader& r)
{
    Option o;
    o.materialID = optional<Text>(r, "materialID");
    o.projectID = optional<Text>(r, "projectID");
    o.decision = require<Text>(r, "decision");
    o.name = require<Text>(r, "name");
    o.title = require<Text>(r, "title");
    return o;
}

void PendingOCRSplit::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("token", &PendingOCRSplit::token),
        json::member("requester", &PendingOCRSplit::requester),
        json::member("brief", &PendingOCRSplit::brief),
        json::member("size", &PendingOCRSplit::size),
        json::member("hasPrediction", &PendingOCRSplit::hasPrediction),
        json::member("options", &PendingOCRSplit::options));
    json::writeObject(w, *this, kFields);
}

PendingOCRSplit PendingOCRSplit::readJson(const JsonObjectReader& r)
{
    PendingOCRSplit p;
    p.token = require<Text>(r, "token");
    p.requester = require<Text>(r, "requester");
    p.brief = require<Text>(r, "brief");
    p.size = require<Text>(r, "size");
    p.hasPrediction = require<bool>(r, "hasPrediction");
    p.options = require<std::vector<Option>>(r, "options");
    return p;
}

// ---- OCRSplitReceipt ----

void OCRSplitReceipt::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("token", &OCRSplitReceipt::token),
        json::member("selected", &OCRSplitReceipt::selected));
    json::writeObject(w, *this, kFields);
}

OCRSplitReceipt OCRSplitReceipt::readJson(const JsonObjectReader& r)
{
    return {require<Text>(r, "token"), require<std::vector<Int>>(r, "selected")};
}

// ---- StoredAttachmentImportReceipt ----

void StoredAttachmentImportReceipt::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("inputDigest", &StoredAttachmentImportReceipt::inputDigest),
        json::member("importedAttachmentIDs", &StoredAttachmentImportReceipt::importedAttachmentIDs),
        json::member("failures", &StoredAttachmentImportReceipt::failures),
        json::member("failedPaths", &StoredAttachmentImportReceipt::failedPaths));
    json::writeObject(w, *this, kFields);
}

StoredAttachmentImportReceipt StoredAttachmentImportReceipt::readJson(const JsonObjectReader& r)
{
    StoredAttachmentImportReceipt s;
    s.inputDigest = require<Text>(r, "inputDigest");
    s.importedAttachmentIDs = require<Texts>(r, "importedAttachmentIDs");
    s.failures = require<Texts>(r, "failures");
    s.failedPaths = require<Texts>(r, "failedPaths");
    return s;
}

// ---- import input digest ----

std::string standardizedFilePath(std::string_view path)
{
    const bool absolute = !path.empty() && path.front() == '/';
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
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
    std::string out = absolute ? "/" : "";
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (i > 0)
            out += '/';
        out += segments[i];
    }
    return out;
}

std::string attachmentImportInputDigest(bool automaticScreenshot, const std::optional<std::string>& targetVersionID,
                                        const std::vector<std::string>& paths)
{
    std::string text;
    {
        JsonWriter w(text); // compact, given order, "/" as "\/"
        w.beginArray();
        w.value(automaticScreenshot ? "screenshot" : "file");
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
    if (originalAttachmentID) {
        for (const auto& batch : batches)
            for (const auto& attachment : batch.attachments)
                if (attachment.id == *originalAttachmentID)
                    return &attachment;
        return nullptr;
    }
    if (batches.empty() || batches.front().attachments.empty())
        return nullptr;
    return &batches.front().attachments.front();
}

std::string TaskRecord::taskGroupKey() const
{
    if (taskGroupID)
        return *taskGroupID;
    if (assignment && assignment->materialID)
        return "material:" + *assignment->materialID;
    return "capture:" + id;
}

std::string TaskRecord::summary(std::string_view title)
{
    std::string trimmed = trimWhitespaceAndNewlines(title);
    return trimmed.empty() ? std::string(kDefaultTitle) : trimmed;
}

void TaskRecord::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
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
    json::writeObject(w, *this, kFields);
}

TaskRecord TaskRecord::readJson(const JsonObjectReader& r)
{
    TaskRecord t;
    t.attachmentImportReceipts = optional<Map<StoredAttachmentImportReceipt>>(r, "attachmentImportReceipts");
    t.taskGroupID = optional<Text>(r, "taskGroupID");
    t.originalAttachmentID = optional<Text>(r, "originalAttachmentID");
    t.id = require<Text>(r, "id");
    t.title = require<Text>(r, "title");
    t.requester = require<Text>(r, "requester");
    t.project = require<Text>(r, "project");
    t.deadlineDate = require<Text>(r, "deadlineDate");
    t.deadlineTime = require<Text>(r, "deadlineTime");
    t.priority = require<Text>(r, "priority");
    t.status = require<Text>(r, "status");
    t.brief = require<Text>(r, "brief");
    t.size = require<Text>(r, "size");
    t.rawText = require<Text>(r, "rawText");
    t.ocrStatus = require<Text>(r, "ocrStatus");
    t.ocrError = require<Text>(r, "ocrError");
    t.createdAt = require<Text>(r, "createdAt");
    t.updatedAt = require<Text>(r, "updatedAt");
    t.manuallyEdited = require<bool>(r, "manuallyEdited");
    t.batches = require<std::vector<TaskBatch>>(r, "batches");
    t.assignment = optional<CaptureAssignment>(r, "assignment");
    t.pendingOCRSplit = optional<PendingOCRSplit>(r, "pendingOCRSplit");
    t.ocrSplitReceipt = optional<OCRSplitReceipt>(r, "ocrSplitReceipt");
    t.requesterNameReliable = optional<bool>(r, "requesterNameReliable");
    t.sourceFieldVersions = optional<Map<Int>>(r, "sourceFieldVersions");
    t.workflowStatusRevision = optional<Int>(r, "workflowStatusRevision");
    t.workflowStatusChangedAt = optional<Text>(r, "workflowStatusChangedAt");
    t.captureCorrectionID = optional<Text>(r, "captureCorrectionID");
    return t;
}

std::string encodeTaskFile(const TaskRecord& record)
{
    JsonWriteOptions options;
    options.sortedKeys = true;
    options.pretty = true;
    return json::encode(record, options);
}

} // namespace corvane
