#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"


namespace corvane {

using json::optional;
using json::require;
using json::writeField;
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
    w.beginObject();
    writeField(w, "projectDisplayActivity", projectDisplayActivity);
    writeField(w, "catalogTaskUsageAt", catalogTaskUsageAt);
    writeField(w, "pendingAttachmentActivity", pendingAttachmentActivity);
    writeField(w, "workflowDemandReceipts", workflowDemandReceipts);
    writeField(w, "workflowHistory", workflowHistory);
    writeField(w, "sourceEditReceipts", sourceEditReceipts);
    writeField(w, "hostAssignmentReceipts", hostAssignmentReceipts);
    writeField(w, "captureMaterialAssignmentReceipts", captureMaterialAssignmentReceipts);
    writeField(w, "captureWorkflowBaselines", captureWorkflowBaselines);
    writeField(w, "catalogNameVersions", catalogNameVersions);
    writeField(w, "catalogNameReceipts", catalogNameReceipts);
    writeField(w, "hostMaterialCreations", hostMaterialCreations);
    writeField(w, "catalogMutationReceipts", catalogMutationReceipts);
    writeField(w, "taskGroupingVersion", taskGroupingVersion);
    writeField(w, "pendingAttachmentDeletions", pendingAttachmentDeletions);
    writeField(w, "hostTrashVisibility", hostTrashVisibility);
    writeField(w, "deletedHostRequesterNames", deletedHostRequesterNames);
    writeField(w, "deletedHostRequesterHistory", deletedHostRequesterHistory);
    writeField(w, "hostRequesterNames", hostRequesterNames);
    writeField(w, "hostCurrentRequesterNames", hostCurrentRequesterNames);
    writeField(w, "hostCurrentRequesterIDs", hostCurrentRequesterIDs);
    writeField(w, "deletedMaterials", deletedMaterials);
    writeField(w, "attachmentVersionLayouts", attachmentVersionLayouts);
    writeField(w, "identityRepairVersion", identityRepairVersion);
    writeField(w, "hostProjects", hostProjects);
    writeField(w, "hostMaterials", hostMaterials);
    writeField(w, "hostCatalogAck", hostCatalogAck);
    writeField(w, "storeID", storeID);
    writeField(w, "snapshotRevision", snapshotRevision);
    writeField(w, "hostSnapshotFormatVersion", hostSnapshotFormatVersion);
    writeField(w, "schemaVersion", schemaVersion);
    writeField(w, "sequence", sequence);
    writeField(w, "catalog", catalog);
    writeField(w, "records", records);
    w.endObject();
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
