/*
 * Puts together a fixed task record from small builders: record() takes a batch, whose attachments
 * each carry a file identity, and adds an import receipt, a pending split and an assignment. The
 * values are literals or come from fixed arguments, which lets tests compare records built
 * separately.
 */
#pragma once
// Builders of task records with every field set, for the record tests and the
// state-file benchmark.

#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"

#include <initializer_list>
#include <string>

namespace corvane::samples {

// Also the anchor capture of each sample attachment.
inline constexpr const char* kTaskA = "6B1F0C2E-8D4A-4C3B-9E2F-1A2B3C4D5E6F";

// The numbers are text. The last has 19 digits, more than a double holds exactly, so a reader that
// made it a number would lose digits.
inline AttachmentFileIdentity identity()
{
    return {"/home/user/设计/a.png", "2049", "1234", "1700000000123456789"};
}

// The id goes into the path too: A1 gives attachments/A1-截图.png, so different ids give different
// paths.
inline TaskAttachment attachment(const std::string& id)
{
    TaskAttachment a;
    a.id = id;
    a.name = "截图.png";
    a.relativePath = "attachments/" + id + "-截图.png";
    a.addedAt = "2026-01-01T00:00:00.000Z";
    a.savedAt = "2026-01-01T00:00:01.000Z";
    a.dropBatchID = "D1";
    a.eventSeq = 9;
    a.anchorCaptureID = kTaskA;
    a.isPastedScreenshot = false;
    a.externalOriginal = identity();
    return a;
}

// The default attachment A1 is the one record() names as originalAttachmentID, so the two must
// change together.
inline TaskBatch batch(const std::string& id = "B1", std::initializer_list<const char*> attachmentIDs = {"A1"})
{
    TaskBatch b{id, "初稿", "2026-01-01T00:00:00.000Z", {}};
    for (const char* attachmentID : attachmentIDs)
        b.attachments.push_back(attachment(attachmentID));
    return b;
}

inline PendingOCRSplit split()
{
    PendingOCRSplit s{"T1", "小王", "两张海报", "1080x1920", true, {}};
    // One option has M1 as its first member and the other nullopt, so both forms occur in one
    // split.
    s.options.push_back({std::string("M1"), std::string("P1"), "EXACT", "海报", "海报设计"});
    s.options.push_back({std::nullopt, std::string("P1"), "NEW_DELIVERABLE_AUTO", "横幅", "横幅设计"});
    return s;
}

inline StoredAttachmentImportReceipt importReceipt()
{
    // The parentheses matter: std::string(64, 'a') is 64 letters, while braces would give two
    // characters.
    return {std::string(64, 'a'), {"A2"}, {"folder：请选择普通文件：folder"}, {"/tmp/folder"}};
}

// Only the record's own id follows the argument; nested ids such as A1, B1 and P1 are the same in
// each sample.
inline TaskRecord record(const std::string& id)
{
    TaskRecord r;
    r.attachmentImportReceipts = std::map<std::string, StoredAttachmentImportReceipt>{{"op-1", importReceipt()}};
    r.taskGroupID = "material:M1";
    r.originalAttachmentID = "A1";
    r.id = id;
    r.title = "海报设计";
    r.requester = "小王";
    r.project = "项目一";
    r.deadlineDate = "2026-01-03";
    r.deadlineTime = "18:00";
    r.priority = "紧急";
    r.status = "收件箱";
    r.brief = "做一张海报/横版";
    r.size = "1080x1920";
    r.rawText = "原始文本";
    r.ocrStatus = "split_review";
    r.ocrError = "";
    r.createdAt = "2026-01-01T00:00:00.000Z";
    r.updatedAt = "2026-01-01T00:00:02.000Z";
    r.manuallyEdited = true;
    r.batches = {batch()};
    CaptureAssignment a = CaptureAssignment::forNewCapture(1'700'000'000'000, 3, 28800, false);
    // Set after the factory call, to the same P1 and M1 that the first split option uses.
    a.projectID = "P1";
    a.materialID = "M1";
    r.assignment = a;
    r.pendingOCRSplit = split();
    r.ocrSplitReceipt = OCRSplitReceipt{"T0", {0, 1}};
    r.requesterNameReliable = true;
    r.sourceFieldVersions = std::map<std::string, std::int64_t>{{"brief", 1}, {"size", 1}, {"title", 2}};
    r.workflowStatusRevision = 2;
    r.workflowStatusChangedAt = "2026-01-01T00:00:02.000Z";
    r.captureCorrectionID = "K1";
    return r;
}

} // namespace corvane::samples
