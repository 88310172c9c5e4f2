#pragma once
// Texts of the deliverable choices the windows start through the component:
// the result panel's choose, set-up and merge, and the checks of an
// assignment target against the host's grouping. Each is raised as the
// store's invalid-record refusal (its description puts the store's prefix first).

namespace corvane::assignment_text {

// The host context's status of a finished task.
inline constexpr const char* kCompletedStatus = "已完成";

// Target checks.
inline constexpr const char* kSourceTaskChanged = "来源任务已变化，请从原任务重新操作。";
inline constexpr const char* kSourceMembersChanged = "来源任务成员已变化，请从原任务重新操作。";

// Result panel.
inline constexpr const char* kSetupEnded = "来源通知已结束或被替换；已创建的目录保留，未改动其他任务。";
inline constexpr const char* kInvalidOperationID = "截图归属操作编号无效";
inline constexpr const char* kOperationReused = "截图归属操作标识已用于其他内容";
inline constexpr const char* kChoiceRevisionMoved = "任务归属已变化，请重新打开通知";
inline constexpr const char* kPreviewRevisionMoved = "截图归属已变化，请重新选择";
inline constexpr const char* kHostContextMoved = "目标需求已更新，请重新选择";
inline constexpr const char* kMergeNotAgreed = "任务归属未同步，请重新选择";

// Titles of a merge's destination.
inline constexpr const char* kExistingTaskTitle = "已有需求";

} // namespace corvane::assignment_text
