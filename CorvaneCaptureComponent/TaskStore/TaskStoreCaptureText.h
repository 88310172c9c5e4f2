/*
 * Holds compile-time C strings and nothing else: path parts, identifier prefixes, status words and
 * pieces of messages. TaskStoreCaptures.cpp brings them in with a using directive. Each is a plain
 * const char*, so joining two with + needs a std::string on one side.
 */
#pragma once
// The user texts and fixed values of the capture, recognition and source-edit
// operations, each spelled once.

namespace corvane::capture_text {

// Folders and files below the store root.
inline constexpr const char* kTrash = "Trash";
inline constexpr const char* kAttachments = "attachments";
// attachmentURL answers this path under the store root when the task id is no UUID or the
// attachment's relative path is refused.
inline constexpr const char* kUnavailableAttachment = "UnavailableAttachment";
inline constexpr const char* kOCRFolder = "OCR";
inline constexpr const char* kRawTextFile = "raw-text.txt";
inline constexpr const char* kResultFile = "result.json";
inline constexpr const char* kFallbackAttachmentName = "attachment";
// createCapture appends the task's own id, so each new capture starts in a group of its own,
// "capture:<id>".
inline constexpr const char* kCaptureGroupPrefix = "capture:";
inline constexpr const char* kMaterialGroupPrefix = "material:";
inline constexpr const char* kImportTriggerPrefix = "import:";

// Recognition commit.
inline constexpr const char* kStaleSplit = "识别到的交付项已变化，请重新识别后核对。";
inline constexpr const char* kSplitWithoutScreenshot = "拆分需求缺少原始截图";
inline constexpr const char* kNewDeliverableByOCR = "交付项由 OCR 新增，待手工核对";
inline constexpr const char* kRequesterUnresolved = "；需求人未唯一确认，请手动选择需求人";
inline constexpr const char* kReviewGeneric = "识别结果待人工核对，请检查需求人和需求内容";
inline constexpr const char* kReasonSeparator = "；";

// Split confirmation.
inline constexpr const char* kExpiredConfirmation = "交付项确认已失效，请重新识别后核对。";

// Recognition decisions.
inline constexpr const char* kReusedOwnDeliverable = "复用本人范围内已创建的同名交付项";
// The two halves of one message; the name goes between them, inside the corner brackets.
inline constexpr const char* kCreatedFromVocabularyOpen = "已按词库新建「";
inline constexpr const char* kCreatedFromVocabularyClose = "」";
inline constexpr const char* kVocabularyKind = "vocabulary";

// Demand revival.
inline constexpr const char* kRevisingStatus = "修改中";
inline constexpr const char* kDoneStatus = "已完成";
inline constexpr const char* kHostProcessing = "processing";

// Source-field edits.
inline constexpr const char* kMissingBaseline = "截图保存缺少原始基线";
inline constexpr const char* kOperationReused = "截图保存标识已用于不同内容";
inline constexpr const char* kStaleSourceFields = "截图字段已更新，未覆盖新内容；请保留输入并重新核对";

} // namespace corvane::capture_text
