#pragma once
// Every sentence the catalog operations refuse with, in one place. Each becomes
// the payload of TaskStoreError::invalidRecord, so the user reads the store's
// fixed prefix followed by it. Texts the records already define are named
// here, not copied.

#include "CorvaneCaptureComponent/Assignment/HostCatalogInput.h"
#include "CorvaneCaptureComponent/Assignment/RuleDecisions.h"

namespace corvane::catalog_text {

// Host catalog push.
inline constexpr const char* kProtocolInvalid = kCatalogProtocolInvalid; // "目录协议或内容摘要无效"
inline constexpr const char* kOtherLibrary = "目录所属主体库不同，请核对备份";
inline constexpr const char* kOldCatalog = "拒绝旧目录操作";
inline constexpr const char* kSameVersionConflict = "同版本目录内容冲突";
inline constexpr const char* kHostProjectInvalid = "主体项目缺少 ID 或名称";

// Host material reconciliation.
inline constexpr const char* kIntentRequesterChanged = "创建交付项的需求人身份已变化";
inline constexpr const char* kHostMaterialInvalid = "主体物料缺少名称或有效项目";
inline constexpr const char* kCreationTimeInvalid = "交付项创建时间无效";
inline constexpr const char* kIdentityConflict = "交付项目录身份冲突，请重新同步";
inline constexpr const char* kIdentityChanged = "交付项身份或项目已变化，请重新同步";
inline constexpr const char* kIntentChanged = "交付项创建意图已变化";
inline constexpr const char* kReceiptConflictNotCreated = "交付项创建回执冲突，未重新创建";
inline constexpr const char* kBoundElsewhere = "同名交付项已有独立主体身份，未自动合并";
inline constexpr const char* kAmbiguousMaterial = CreationDecision::kDefaultRefusal; // "交付项存在歧义，请明确选择"
inline constexpr const char* kReceiptConflict = "交付项创建回执冲突";
inline constexpr const char* kMaterialHasHistory = "物料已有截图历史，请在需求详情中逐张调整归属后再更换项目";

// Name merge.
inline constexpr const char* kNameWithoutBase = "目录名称缺少原始基线，已保留两端名称，请核对后重新选择";
inline constexpr const char* kNameVersionInvalid = "目录名称版本无效";
inline constexpr const char* kNameConcurrentChange = "目录名称发生并发修改，已保留两端名称，请核对后重新选择";

// Catalog configuration.
inline constexpr const char* kOperationIDInvalid = "目录操作编号无效";
inline constexpr const char* kOperationIDReused = "目录操作编号已用于不同内容";
inline constexpr const char* kRevisionStale = "目录已更新，请重新读取后再保存；输入仍会保留";
inline constexpr const char* kRequiredPrefix = "请填写 "; // followed by the key
inline constexpr const char* kTooLong = "名称或来源最多 200 个字符";
inline constexpr const char* kDuplicateProject = "已有同名项目";
inline constexpr const char* kProjectDisabled = "同名项目已停用，请先恢复或使用其他名称";
inline constexpr const char* kChooseProject = "请选择有效项目";
inline constexpr const char* kChooseRequester = "需求人身份不存在，请重新选择";
inline constexpr const char* kChooseRelation = "请选择有效需求人和物料";
inline constexpr const char* kNoProject = "项目不存在";
inline constexpr const char* kDuplicateMaterial = "此项目已有同名交付项";
inline constexpr const char* kNoDeliverable = "交付项不存在";
inline constexpr const char* kNoMaterial = "物料不存在";
inline constexpr const char* kNoRequester = "需求人不存在";
inline constexpr const char* kUnknownKind = "未知测试数据操作";
inline constexpr const char* kAmbiguousRequester = "存在同名需求人，请按来源明确选择";
inline constexpr const char* kTypedRequesterSource = "手工输入";

// Entry removal.
inline constexpr const char* kMaterialDeletedReason = "交付项已删除，保留需求与项目";

// Assignment report.
inline constexpr const char* kReportOCRFailed = "OCR 失败；详细错误保留本机";

} // namespace corvane::catalog_text
