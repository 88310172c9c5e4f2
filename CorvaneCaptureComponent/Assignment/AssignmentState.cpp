#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"


namespace corvane {

using json::optional;
using json::require;
using Text = std::string;
using Int = std::int64_t;
using Texts = std::vector<std::string>;
template <typename T>
using Map = std::map<std::string, T>;

std::optional<std::int64_t> AssignmentState::takeNextSequence()
{
    const auto next = checkedIncrement(sequence);
    if (next)
        sequence = *next;
    return next;
}

void AssignmentState::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("projectDisplayActivity", &AssignmentState::projectDisplayActivity),
        json::member("catalogTaskUsageAt", &AssignmentState::catalogTaskUsageAt),
        json::member("pendingAttachmentActivity", &AssignmentState::pendingAttachmentActivity),
        json::member("workflowDemandReceipts", &AssignmentState::workflowDemandReceipts),
        json::member("workflowHistory", &AssignmentState::workflowHistory),
        json::member("sourceEditReceipts", &AssignmentState::sourceEditReceipts),
        json::member("hostAssignmentReceipts", &AssignmentState::hostAssignmentReceipts),
        json::member("captureMaterialAssignmentReceipts", &AssignmentState::captureMaterialAssignmentReceipts),
        json::member("captureWorkflowBaselines", &AssignmentState::captureWorkflowBaselines),
        json::member("catalogNameVersions", &AssignmentState::catalogNameVersions),
        json::member("catalogNameReceipts", &AssignmentState::catalogNameReceipts),
        json::member("hostMaterialCreations", &AssignmentState::hostMaterialCreations),
        json::member("catalogMutationReceipts", &AssignmentState::catalogMutationReceipts),
        json::member("taskGroupingVersion", &AssignmentState::taskGroupingVersion),
        json::member("pendingAttachmentDeletions", &AssignmentState::pendingAttachmentDeletions),
        json::member("hostTrashVisibility", &AssignmentState::hostTrashVisibility),
        json::member("deletedHostRequesterNames", &AssignmentState::deletedHostRequesterNames),
        json::member("deletedHostRequesterHistory", &AssignmentState::deletedHostRequesterHistory),
        json::member("hostRequesterNames", &AssignmentState::hostRequesterNames),
        json::member("hostCurrentRequesterNames", &AssignmentState::hostCurrentRequesterNames),
        json::member("hostCurrentRequesterIDs", &AssignmentState::hostCurrentRequesterIDs),
        json::member("deletedMaterials", &AssignmentState::deletedMaterials),
        json::member("attachmentVersionLayouts", &AssignmentState::attachmentVersionLayouts),
        json::member("identityRepairVersion", &AssignmentState::identityRepairVersion),
        json::member("hostProjects", &AssignmentState::hostProjects),
        json::member("hostMaterials", &AssignmentState::hostMaterials),
        json::member("hostCatalogAck", &AssignmentState::hostCatalogAck),
        json::member("storeID", &AssignmentState::storeID),
        json::member("snapshotRevision", &AssignmentState::snapshotRevision),
        json::member("hostSnapshotFormatVersion", &AssignmentState::hostSnapshotFormatVersion),
        json::member("schemaVersion", &AssignmentState::schemaVersion),
        json::member("sequence", &AssignmentState::sequence),
        json::member("catalog", &AssignmentState::catalog),
        json::member("records", &AssignmentState::records));
    json::writeObject(w, *this, kFields);
}

AssignmentState AssignmentState::readJson(const JsonObjectReader& r)
{
    AssignmentState s;
    s.projectDisplayActivity = optional<Map<Int>>(r, "projectDisplayActivity");
    s.catalogTaskUsageAt = optional<Map<Int>>(r, "catalogTaskUsageAt");
    s.pendingAttachmentActivity = optional<Map<Int>>(r, "pendingAttachmentActivity");
    s.workflowDemandReceipts = optional<Map<Text>>(r, "workflowDemandReceipts");
    s.workflowHistory = optional<std::vector<WorkflowRevival>>(r, "workflowHistory");
    s.sourceEditReceipts = optional<Map<Text>>(r, "sourceEditReceipts");
    s.hostAssignmentReceipts = optional<Map<HostAssignmentReceipt>>(r, "hostAssignmentReceipts");
    s.captureMaterialAssignmentReceipts =
        optional<Map<CaptureMaterialAssignmentReceipt>>(r, "captureMaterialAssignmentReceipts");
    s.captureWorkflowBaselines = optional<Map<CaptureWorkflowBaseline>>(r, "captureWorkflowBaselines");
    s.catalogNameVersions = optional<Map<Int>>(r, "catalogNameVersions");
    s.catalogNameReceipts = optional<Map<CatalogNameReceipt>>(r, "catalogNameReceipts");
    s.hostMaterialCreations = optional<Map<HostMaterialCreationReceipt>>(r, "hostMaterialCreations");
    s.catalogMutationReceipts = optional<Map<CatalogMutationReceipt>>(r, "catalogMutationReceipts");
    s.taskGroupingVersion = optional<Int>(r, "taskGroupingVersion");
    s.pendingAttachmentDeletions = optional<Map<Text>>(r, "pendingAttachmentDeletions");
    s.hostTrashVisibility = optional<Map<bool>>(r, "hostTrashVisibility");
    s.deletedHostRequesterNames = optional<Map<Text>>(r, "deletedHostRequesterNames");
    s.deletedHostRequesterHistory = optional<Map<Texts>>(r, "deletedHostRequesterHistory");
    s.hostRequesterNames = optional<Map<Map<Text>>>(r, "hostRequesterNames");
    s.hostCurrentRequesterNames = optional<Map<Texts>>(r, "hostCurrentRequesterNames");
    s.hostCurrentRequesterIDs = optional<Map<Texts>>(r, "hostCurrentRequesterIDs");
    s.deletedMaterials = optional<std::vector<DeletedMaterial>>(r, "deletedMaterials");
    s.attachmentVersionLayouts = optional<Map<AttachmentVersionLayout>>(r, "attachmentVersionLayouts");
    s.identityRepairVersion = optional<Int>(r, "identityRepairVersion");
    s.hostProjects = optional<Map<Text>>(r, "hostProjects");
    s.hostMaterials = optional<Map<Text>>(r, "hostMaterials");
    s.hostCatalogAck = optional<HostCatalogReceipt>(r, "hostCatalogAck");
    s.storeID = optional<Text>(r, "storeID");
    s.snapshotRevision = optional<Int>(r, "snapshotRevision");
    s.hostSnapshotFormatVersion = optional<Int>(r, "hostSnapshotFormatVersion");
    s.schemaVersion = require<Int>(r, "schemaVersion");
    s.sequence = require<Int>(r, "sequence");
    s.catalog = require<AssignmentCatalog>(r, "catalog");
    s.records = require<Map<TaskRecord>>(r, "records");
    return s;
}

JsonWriteOptions stateFileWriteOptions()
{
    JsonWriteOptions options;
    options.sortedKeys = true;
    options.pretty = true;
    return options;
}

std::string encodeStateFile(const AssignmentState& state)
{
    return json::encode(state, stateFileWriteOptions());
}

AssignmentState decodeStateFile(std::string_view bytes)
{
    return json::decode<AssignmentState>(bytes);
}

} // namespace corvane
