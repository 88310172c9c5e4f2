#pragma once
// The user texts and folder names of the attachment operations: import,
// versions, final marks and deletion, each spelled once.

#include <cstddef>

namespace corvane::attachment_text {

// Folders below the store root.
inline constexpr const char* kImportStaging = "AttachmentImports";
// In a call's staging folder: the copies about to move into the task folder,
// so that an opening after a kill can take back the ones never committed.
inline constexpr const char* kImportManifest = "moving.json";
// The store's own area is the root's parent when the root has this name.
inline constexpr const char* kComponentFolder = "capture-component";

// Import.
inline constexpr const char* kBadOperationID = "附件操作编号无效";
inline constexpr const char* kOperationReused = "附件操作编号已用于不同文件，请重新投递";
inline constexpr const char* kTargetVersionGone = "目标版本已变化，请重新选择；附件未保存";
inline constexpr const char* kFailureSeparator = "：";
inline constexpr const char* kFirstBatchName = "初稿";
inline constexpr const char* kImportDecision = "MANUAL_IMPORT";

// Final marks and deletion.
inline constexpr const char* kNotInTask = "附件不属于当前需求";
inline constexpr const char* kNotInTaskOrDeleted = "附件不属于当前需求或已删除";
inline constexpr const char* kScreenshotRecognising = "当前截图正在识别，请等待识别结束后删除";

} // namespace corvane::attachment_text

namespace corvane::attachment_text {

// Version edits.
inline constexpr std::size_t kMaxVersionName = 100;
inline constexpr const char* kVersionGone = "版本已不存在，请刷新后重试";
inline constexpr const char* kVersionNameLength = "版本名称须为 1–100 个字符";
inline constexpr const char* kVersionAttachmentsChanged = "版本附件已变化，请重新确认删除";
inline constexpr const char* kAttachmentIdentityChanged = "附件身份已变化，未删除版本";
inline constexpr const char* kVersionGoneReopen = "版本已不存在，请重新打开核对";
inline constexpr const char* kRenameWithoutBaseline = "版本改名缺少原始基线，请重新打开核对";
inline constexpr const char* kRenameConflict = "版本或关联资料已在其他操作中更改，请保留名称，取消后重新打开核对";
inline constexpr const char* kVersionOrAttachmentGone = "版本或附件已不存在，请刷新后重试";

} // namespace corvane::attachment_text

namespace corvane::attachment_text {

// Timeline attachments.
inline constexpr const char* kSourceScreenshotKept = "来源截图保留在原始记录中";
inline constexpr const char* kDeletionUnderway = "附件正在删除，请刷新时间轴";
inline constexpr const char* kFileGone = "附件文件已不存在";
inline constexpr const char* kOriginalUnverifiable = "无法核对导入时的原文件。请确认文件仍在原位置。";
inline constexpr const char* kFileChanged = "附件文件已变化，请重新核对";
inline constexpr const char* kTrashedUnconfirmed = "文件已移到废纸篓，但附件记录未确认。请重新打开需求核对。";
// The file left for the Trash while the record still names it (a move whose
// commit never came): said so, rather than "gone".
inline constexpr const char* kFileInTrash = "附件文件已在废纸篓中，附件记录仍保留；可从废纸篓恢复文件，或移除这份附件。";
inline constexpr const char* kHostPrefix = "host:";
inline constexpr const char* kHostCapturePrefix = "component-capture-";
inline constexpr const char* kHostMaterialPrefix = "component-material-";

} // namespace corvane::attachment_text
