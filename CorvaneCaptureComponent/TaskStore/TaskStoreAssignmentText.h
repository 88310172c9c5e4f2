#pragma once
// The sentences the assignment operations (capture assignment, whole-task and
// single-capture deliverable changes, assignment targets, merge) refuse with,
// and the reasons they stamp, each spelled once. Refusals become the payload of
// TaskStoreError::invalidRecord.

#include "CorvaneCaptureComponent/TaskStore/CatalogMessages.h"

namespace corvane::assignment_text {

// Capture assignment.
inline constexpr const char* kAssignRevisionStale = "归属已变化，请保留输入并重新打开核对";
inline constexpr const char* kMaterialUnavailable = "交付项或所属项目不存在或项目不可用";
inline constexpr const char* kProjectUnavailable = "项目不可用";
inline constexpr const char* kRequesterMissing = "需求人身份不存在";
inline constexpr const char* kUnknownField = "未知归属字段";
inline constexpr const char* kAliasConflict = "别名与项目内另一交付项冲突，归属保持待确认";
inline constexpr const char* kReasonSourceProject = "已校正截图来源项目；任务归属未改变";
inline constexpr const char* kReasonManual = "人工确认；任务身份与历史保持";
inline constexpr const char* kAliasSource = "user_confirmed";
inline constexpr const char* kReviewStatus = "needs_review";
inline constexpr const char* kCompletedStatus = "completed";

// Whole-task deliverable change and host assignment receipts.
inline constexpr const char* kTaskRevisionStale = "需求归属已变化，请重新打开核对";
inline constexpr const char* kTaskMembersChanged = "任务成员已变化，请重新打开";
inline constexpr const char* kChooseProjectFirst = "请先选择有效项目，再新建交付项";
inline constexpr const char* kCreationRequesterChanged = "需求人身份已变化，请重新选择";
inline constexpr const char* kAmbiguousMaterial = catalog_text::kAmbiguousMaterial; // "交付项存在歧义，请明确选择"
inline constexpr const char* kNotInProject = "交付项不属于所选项目";
inline constexpr const char* kReasonTaskMaterial = "修改任务交付项标签";
inline constexpr const char* kReceiptReused = "归属操作标识已用于其他内容";
inline constexpr const char* kReceiptMembersChanged = "任务成员已变化，请保留草稿并核对";
inline constexpr const char* kHostGroupPrefix = "host:";

// Assignment targets.
inline constexpr const char* kTargetOperationInvalid = "截图归属操作编号无效";
inline constexpr const char* kTargetSourceGone = "来源任务已失效或成员已变化，请重新打开通知。";
inline constexpr const char* kTargetReceiptStale = "截图归属回执已失效，请重新打开通知";
inline constexpr const char* kTargetOperationReused = "截图归属操作标识已用于其他内容";
inline constexpr const char* kTargetMembersChanged = "来源任务成员已变化，请重新打开";
inline constexpr const char* kTargetAssignmentMissing = "来源任务归属不可用";
inline constexpr const char* kTargetCaptureChanged = "截图归属已变化，请重新打开通知";
inline constexpr const char* kTargetManualChanged = "任务归属已被再次修改，请关闭后从原任务重新操作。";

// Capture merge.
inline constexpr const char* kMergeChanged = "截图归属或目标需求已变化，请重新选择";

// Single-capture deliverable change.
inline constexpr const char* kReasonSingleCapture = "校正当前截图交付项；其他需求保持";

} // namespace corvane::assignment_text
