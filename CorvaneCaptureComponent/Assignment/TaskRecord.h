#pragma once
// A task (one capture) and the records nested in it: attachment batches,
// attachments, the identity of an outside original file, a pending recognition
// split, the confirmed split choice and attachment import receipts.
//
// Plain values; JSON keys are the field names, emitted in declaration order;
// absent optionals are omitted; decoding is strict and never defaults (see
// Assignment/RecordJson.h). Equality compares every field, texts by exact bytes.
// Any thread; AttachmentFileIdentity::read touches the file system.

#include "CorvaneCaptureComponent/Assignment/AssignmentCatalog.h"
#include "CorvaneCaptureComponent/Assignment/CaptureAssignment.h"
#include "CorvaneCaptureComponent/Assignment/RecordJson.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr const char* kDefaultTitle = "待确认需求";
inline constexpr const char* kDefaultPriority = "一般";
inline constexpr const char* kInboxStatus = "收件箱";
inline constexpr const char* kFirstBatchName = "初稿";
inline constexpr const char* kUnknownDeliverableName = "待确认交付项";

// Values of TaskRecord::ocrStatus.
namespace ocr_status {
inline constexpr const char* kPending = "pending";
inline constexpr const char* kCompleted = "completed";
inline constexpr const char* kNeedsReview = "needs_review";
inline constexpr const char* kSplitReview = "split_review";
inline constexpr const char* kFailed = "failed";
inline constexpr const char* kInterrupted = "interrupted";
} // namespace ocr_status

// "attachments/" + one name that is not empty, "." or "..", with no "\" or NUL anywhere.
bool isSafeAttachmentPath(std::string_view relativePath);

// Identity of a regular file on disk. All four fields are decimal texts except
// path: device is the full 64-bit device number, birth the statx birth time in
// nanoseconds ("0" where the file system keeps none).
struct AttachmentFileIdentity {
    std::string path;   // real path
    std::string device;
    std::string inode;
    std::string birth;

    // Identity of the regular file at an absolute path; absent when the path is
    // not absolute, cannot be resolved, (with requireCanonical) is not already its
    // own real path, is not a regular file once resolved, or the birth time does
    // not fit in nanoseconds. Never throws.
    static std::optional<AttachmentFileIdentity> read(const std::string& path, bool requireCanonical);

    // 64 lower-case hex digits: SHA-256 of path, device, inode, birth joined by NUL.
    std::string token() const;
    // Whether path lies outside the folder (real path of folder); false when the
    // folder cannot be resolved or is not absolute.
    bool isOutside(const std::string& folder) const;

    bool operator==(const AttachmentFileIdentity&) const = default;
    void writeJson(JsonWriter& w) const;
    static AttachmentFileIdentity readJson(const JsonObjectReader& r);
    static AttachmentFileIdentity readJson(JsonCursor& r);
};

struct TaskAttachment {
    std::string id;
    std::string name;
    std::string relativePath;  // a safe attachment path
    std::string addedAt;       // ISO 8601
    std::optional<std::string> savedAt;
    std::optional<std::string> dropBatchID;
    std::optional<std::int64_t> eventSeq;
    std::optional<std::string> anchorCaptureID;
    std::optional<bool> isPastedScreenshot;
    std::optional<AttachmentFileIdentity> externalOriginal;

    bool operator==(const TaskAttachment&) const = default;
    void writeJson(JsonWriter& w) const;
    static TaskAttachment readJson(const JsonObjectReader& r);
    static TaskAttachment readJson(JsonCursor& r);
};

struct TaskBatch {
    std::string id;
    std::string name;
    std::string createdAt;
    std::vector<TaskAttachment> attachments;

    bool operator==(const TaskBatch&) const = default;
    void writeJson(JsonWriter& w) const;
    static TaskBatch readJson(const JsonObjectReader& r);
    static TaskBatch readJson(JsonCursor& r);
};

struct PendingOCRSplit {
    struct Option {
        std::optional<std::string> materialID;
        std::optional<std::string> projectID;
        std::string decision;
        std::string name;
        std::string title;

        // The option proposed for one candidate of a split decision: its chosen
        // material, the capture's project after the decision, the candidate's
        // decision; shown under the catalog material's name, else the candidate's
        // creation name, raw text or "待确认交付项"; titled with the generated title
        // or "待确认需求".
        static Option fromCandidate(const DeliverableMatchAudit& candidate,
                                    const std::optional<std::string>& projectID, const AssignmentCatalog& catalog);

        bool operator==(const Option&) const = default;
        void writeJson(JsonWriter& w) const;
        static Option readJson(const JsonObjectReader& r);
        static Option readJson(JsonCursor& r);
    };

    std::string token;      // recognition run id; files under "OCR/" + token
    std::string requester;
    std::string brief;
    std::string size;
    bool hasPrediction = false;
    std::vector<Option> options;

    bool operator==(const PendingOCRSplit&) const = default;
    void writeJson(JsonWriter& w) const;
    static PendingOCRSplit readJson(const JsonObjectReader& r);
    static PendingOCRSplit readJson(JsonCursor& r);
};

struct OCRSplitReceipt {
    std::string token;
    std::vector<std::int64_t> selected; // positions in the split's options, read unchanged

    bool operator==(const OCRSplitReceipt&) const = default;
    void writeJson(JsonWriter& w) const;
    static OCRSplitReceipt readJson(const JsonObjectReader& r);
    static OCRSplitReceipt readJson(JsonCursor& r);
};

struct StoredAttachmentImportReceipt {
    std::string inputDigest;                       // attachmentImportInputDigest(...)
    std::vector<std::string> importedAttachmentIDs;
    std::vector<std::string> failures;
    std::vector<std::string> failedPaths;

    bool operator==(const StoredAttachmentImportReceipt&) const = default;
    void writeJson(JsonWriter& w) const;
    static StoredAttachmentImportReceipt readJson(const JsonObjectReader& r);
    static StoredAttachmentImportReceipt readJson(JsonCursor& r);
};

// Path of a file URL standardized: "." segments dropped, ".." removes the one
// before it, repeated and trailing slashes dropped. Lexical only (no real path).
std::string standardizedFilePath(std::string_view path);

// Digest of an attachment import's input: SHA-256 (64 lower-case hex digits) of
// the compact JSON array ["screenshot"|"file", ("target:" + id)?, standardized
// paths...] with "/" written as "\/" and non-ASCII as UTF-8.
std::string attachmentImportInputDigest(bool automaticScreenshot, const std::optional<std::string>& targetVersionID,
                                        const std::vector<std::string>& paths);

struct TaskRecord {
    std::optional<std::map<std::string, StoredAttachmentImportReceipt>> attachmentImportReceipts;
    std::optional<std::string> taskGroupID;
    std::optional<std::string> originalAttachmentID;
    std::string id;
    std::string title = kDefaultTitle;
    std::string requester;
    std::string project;
    std::string deadlineDate;
    std::string deadlineTime;
    std::string priority = kDefaultPriority;
    std::string status = kInboxStatus;
    std::string brief;
    std::string size;
    std::string rawText;
    std::string ocrStatus = ocr_status::kPending;
    std::string ocrError;
    std::string createdAt;
    std::string updatedAt;
    bool manuallyEdited = false;
    std::vector<TaskBatch> batches;
    std::optional<CaptureAssignment> assignment;
    std::optional<PendingOCRSplit> pendingOCRSplit;
    std::optional<OCRSplitReceipt> ocrSplitReceipt;
    std::optional<bool> requesterNameReliable;
    std::optional<std::map<std::string, std::int64_t>> sourceFieldVersions;
    std::optional<std::int64_t> workflowStatusRevision;
    std::optional<std::string> workflowStatusChangedAt;
    std::optional<std::string> captureCorrectionID;

    // The original screenshot: the attachment named by originalAttachmentID
    // (searched through all batches), else the first attachment of the first batch.
    const TaskAttachment* originalAttachment() const;
    // The attachment with attachmentID in any batch, or null.
    const TaskAttachment* findAttachment(const std::string& attachmentID) const;
    // taskGroupID, else "material:" + assignment's materialID, else "capture:" + id.
    std::string taskGroupKey() const;
    // The title trimmed of white space and line breaks, or "待确认需求" when blank.
    static std::string summary(std::string_view title);

    bool operator==(const TaskRecord&) const = default;
    void writeJson(JsonWriter& w) const;
    static TaskRecord readJson(const JsonObjectReader& r);
    static TaskRecord readJson(JsonCursor& r);
};

// The "task.json" form: pretty, sorted keys, "/" as "\/".
std::string encodeTaskFile(const TaskRecord& record);

} // namespace corvane
