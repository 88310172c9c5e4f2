#pragma once
// The whole persisted state of the task store ("assignment-state.json"): task
// records, catalog, receipts, host mirrors, layouts and version stamps.
//
// Plain value; JSON keys are the field names, the 30 optional fields first, then
// the four required ones. Decoding checks types only; version checks belong to
// opening the store. Any thread.

#include "CorvaneCaptureComponent/Assignment/AssignmentCatalog.h"
#include "CorvaneCaptureComponent/Assignment/AssignmentReceipts.h"
#include "CorvaneCaptureComponent/Assignment/AttachmentVersionLayout.h"
#include "CorvaneCaptureComponent/Assignment/CatalogNameReceipt.h"
#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"
#include "CorvaneCaptureComponent/Assignment/TaskRecordMap.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr const char* kStateFileName = "assignment-state.json";
inline constexpr std::int64_t kSchemaVersion = 2;
inline constexpr std::int64_t kHostSnapshotFormatVersion = 13;
inline constexpr std::int64_t kTaskGroupingVersion = 1;
inline constexpr std::int64_t kIdentityRepairVersion = 1;

struct AssignmentState {
    template <typename T>
    using Map = std::map<std::string, T>;

    std::optional<Map<std::int64_t>> projectDisplayActivity;
    std::optional<Map<std::int64_t>> catalogTaskUsageAt;
    std::optional<Map<std::int64_t>> pendingAttachmentActivity;
    std::optional<Map<std::string>> workflowDemandReceipts;
    std::optional<std::vector<WorkflowRevival>> workflowHistory;
    std::optional<Map<std::string>> sourceEditReceipts;
    std::optional<Map<HostAssignmentReceipt>> hostAssignmentReceipts;
    std::optional<Map<CaptureMaterialAssignmentReceipt>> captureMaterialAssignmentReceipts;
    std::optional<Map<CaptureWorkflowBaseline>> captureWorkflowBaselines;
    std::optional<Map<std::int64_t>> catalogNameVersions;
    std::optional<Map<CatalogNameReceipt>> catalogNameReceipts;
    std::optional<Map<HostMaterialCreationReceipt>> hostMaterialCreations;
    std::optional<Map<CatalogMutationReceipt>> catalogMutationReceipts;
    std::optional<std::int64_t> taskGroupingVersion;
    std::optional<Map<std::string>> pendingAttachmentDeletions;
    std::optional<Map<bool>> hostTrashVisibility;
    std::optional<Map<std::string>> deletedHostRequesterNames;
    std::optional<Map<std::vector<std::string>>> deletedHostRequesterHistory;
    std::optional<Map<Map<std::string>>> hostRequesterNames;
    std::optional<Map<std::vector<std::string>>> hostCurrentRequesterNames;
    std::optional<Map<std::vector<std::string>>> hostCurrentRequesterIDs;
    std::optional<std::vector<DeletedMaterial>> deletedMaterials;
    std::optional<Map<AttachmentVersionLayout>> attachmentVersionLayouts;
    std::optional<std::int64_t> identityRepairVersion;
    std::optional<Map<std::string>> hostProjects;
    std::optional<Map<std::string>> hostMaterials;
    std::optional<HostCatalogReceipt> hostCatalogAck;
    std::optional<std::string> storeID;
    std::optional<std::int64_t> snapshotRevision;
    std::optional<std::int64_t> hostSnapshotFormatVersion;
    std::int64_t schemaVersion = kSchemaVersion;
    std::int64_t sequence = 0;
    AssignmentCatalog catalog;
    TaskRecordMap records; // shared, immutable records (see TaskRecordMap.h)

    // The next sequence number (sequence + 1), stored back; nullopt (and nothing
    // changed) when the counter is at the 64-bit limit: the caller refuses the
    // operation as an invalid record instead of wrapping.
    [[nodiscard]] std::optional<std::int64_t> takeNextSequence();

    bool operator==(const AssignmentState&) const = default;
    void writeJson(JsonWriter& w) const;
    static AssignmentState readJson(const JsonObjectReader& r);
    static AssignmentState readJson(JsonCursor& r);
};

// The state file's form: pretty-printed, keys sorted, "/" as "\/".
JsonWriteOptions stateFileWriteOptions();
std::string encodeStateFile(const AssignmentState& state);
// Parses and decodes a whole state file, straight into the records (no
// document in between); throws JsonDecodeError.
AssignmentState decodeStateFile(std::string_view bytes);
// The largest state file read: far above any real store (10,000 tasks take
// about 20 MB), low enough that a planted file cannot exhaust memory.
inline constexpr std::size_t kMaximumStateFileBytes = std::size_t(1) << 30;
// The same for the file open at fd, read whole from its start; also throws
// PosixError when it cannot be read (EFBIG beyond limit).
AssignmentState decodeStateFile(int fd, const std::string& pathForErrors,
                                std::size_t limit = kMaximumStateFileBytes);

} // namespace corvane
