#pragma once
// The user texts of the component's host operations and of the callbacks the
// editor and the material manager fire, each spelled once. Refusals raised as
// the store's invalid-record error carry the store's prefix in front.

#include <cstddef>

namespace corvane::host_text {

// Host requests that cannot be made (callback unset or component gone).
inline constexpr const char* kNoteUnavailable = "主体暂时无法保存备注，请稍后重试。";
inline constexpr const char* kStatusUnavailable = "主体暂时无法保存状态，请保留窗口后重试。";
inline constexpr const char* kFieldsUnavailable = "主体暂时无法保存任务字段，请保留窗口后重试。";
inline constexpr const char* kProjectDeleteUnavailable = "主窗口未连接，项目未删除。";

// Deliverable assignments started from a window.
inline constexpr const char* kSourceEditorChanged = "来源编辑窗口已改变，未应用交付项。";
inline constexpr const char* kSourceTaskChanged = "来源任务已变化，请从原任务重新操作。";
inline constexpr const char* kSourceMembersChanged = "来源任务成员已变化，请从原任务重新操作。";

// The material manager window is not wired into this process.
inline constexpr const char* kManagerUnavailable = "物料管理窗口未接入。";

// Host catalog and assignment.
inline constexpr const char* kUnsupportedCatalogKind = "不支持的目录操作";
inline constexpr const char* kHostMembersChanged = "需求成员已变化，请重新打开";
inline constexpr const char* kAssignmentBaselineChanged = "任务归属或成员已变化，输入已保留，请重新打开核对";

// Attachment versions and files.
inline constexpr const char* kUnsupportedVersionAction = "不支持的版本操作";
inline constexpr const char* kBadVersionParameter = "版本操作参数无效";
inline constexpr const char* kRenameWithoutBaseline = "版本改名缺少原始基线，请重新打开核对";
inline constexpr const char* kDeleteWithoutConfirmation = "缺少版本附件确认";
inline constexpr const char* kSourceScreenshotKept = "来源截图保留在原始记录中";
inline constexpr const char* kFileChanged = "附件文件已变化，请重新核对";

} // namespace corvane::host_text
