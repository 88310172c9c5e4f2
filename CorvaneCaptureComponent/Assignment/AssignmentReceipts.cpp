#include "CorvaneCaptureComponent/Assignment/AssignmentReceipts.h"

#include "platform/Digest.h"

namespace corvane {

using json::optional;
using json::require;
using json::writeField;
using Text = std::string;
using Int = std::int64_t;
using Texts = std::vector<std::string>;
template <typename T>
using Map = std::map<std::string, T>;

// ---- HostAssignmentReceipt ----

void HostAssignmentReceipt::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("fingerprint", &HostAssignmentReceipt::fingerprint),
        json::member("hostTaskID", &HostAssignmentReceipt::hostTaskID),
        json::member("captureIDs", &HostAssignmentReceipt::captureIDs),
        json::member("relationSequences", &HostAssignmentReceipt::relationSequences));
    json::writeObject(w, *this, kFields);
}

HostAssignmentReceipt HostAssignmentReceipt::readJson(const JsonObjectReader& r)
{
    HostAssignmentReceipt h;
    h.fingerprint = require<Text>(r, "fingerprint");
    h.hostTaskID = require<Text>(r, "hostTaskID");
    h.captureIDs = require<Texts>(r, "captureIDs");
    h.relationSequences = require<Map<Int>>(r, "relationSequences");
    return h;
}

// ---- CaptureMaterialAssignmentReceipt ----

void CaptureMaterialAssignmentReceipt::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("target", &CaptureMaterialAssignmentReceipt::target),
        json::member("materialID", &CaptureMaterialAssignmentReceipt::materialID),
        json::member("destinationGroup", &CaptureMaterialAssignmentReceipt::destinationGroup));
    json::writeObject(w, *this, kFields);
}

CaptureMaterialAssignmentReceipt CaptureMaterialAssignmentReceipt::readJson(const JsonObjectReader& r)
{
    CaptureMaterialAssignmentReceipt c;
    c.target = require<MaterialAssignmentTarget>(r, "target");
    c.materialID = require<Text>(r, "materialID");
    c.destinationGroup = optional<Text>(r, "destinationGroup");
    return c;
}

// ---- HostMaterialCreationReceipt ----

void HostMaterialCreationReceipt::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("hostID", &HostMaterialCreationReceipt::hostID),
        json::member("materialID", &HostMaterialCreationReceipt::materialID),
        json::member("projectID", &HostMaterialCreationReceipt::projectID),
        json::member("nameKey", &HostMaterialCreationReceipt::nameKey),
        json::member("requesterID", &HostMaterialCreationReceipt::requesterID));
    json::writeObject(w, *this, kFields);
}

HostMaterialCreationReceipt HostMaterialCreationReceipt::readJson(const JsonObjectReader& r)
{
    HostMaterialCreationReceipt h;
    h.hostID = require<Text>(r, "hostID");
    h.materialID = require<Text>(r, "materialID");
    h.projectID = require<Text>(r, "projectID");
    h.nameKey = require<Text>(r, "nameKey");
    h.requesterID = optional<Text>(r, "requesterID");
    return h;
}

// ---- CatalogMutationReceipt ----

std::string CatalogMutationReceipt::fingerprintFor(std::string_view kind, const std::map<std::string, std::string>& values)
{
    JsonWriteOptions options;
    options.sortedKeys = true; // "/" stays escaped as "\/", the serializer's default
    std::string out;
    {
        JsonWriter w(out, options);
        w.beginObject();
        w.key("kind");
        w.value(kind);
        writeField(w, "values", values);
        w.endObject();
    }
    return sha256Hex(out);
}

void CatalogMutationReceipt::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("id", &CatalogMutationReceipt::id),
        json::member("fingerprint", &CatalogMutationReceipt::fingerprint));
    json::writeObject(w, *this, kFields);
}

CatalogMutationReceipt CatalogMutationReceipt::readJson(const JsonObjectReader& r)
{
    return {require<Text>(r, "id"), require<Text>(r, "fingerprint")};
}

// ---- WorkflowStatusBaseline ----

void WorkflowStatusBaseline::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("status", &WorkflowStatusBaseline::status),
        json::member("revision", &WorkflowStatusBaseline::revision),
        json::member("changedAt", &WorkflowStatusBaseline::changedAt));
    json::writeObject(w, *this, kFields);
}

WorkflowStatusBaseline WorkflowStatusBaseline::readJson(const JsonObjectReader& r)
{
    WorkflowStatusBaseline b;
    b.status = require<Text>(r, "status");
    b.revision = optional<Int>(r, "revision");
    b.changedAt = optional<Text>(r, "changedAt");
    return b;
}

// ---- CaptureWorkflowBaseline ----

void CaptureWorkflowBaseline::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("materialID", &CaptureWorkflowBaseline::materialID),
        json::member("group", &CaptureWorkflowBaseline::group),
        json::member("statuses", &CaptureWorkflowBaseline::statuses),
        json::member("priorDemandTriggers", &CaptureWorkflowBaseline::priorDemandTriggers));
    json::writeObject(w, *this, kFields);
}

CaptureWorkflowBaseline CaptureWorkflowBaseline::readJson(const JsonObjectReader& r)
{
    CaptureWorkflowBaseline b;
    b.materialID = require<Text>(r, "materialID");
    b.group = require<Text>(r, "group");
    b.statuses = require<Map<WorkflowStatusBaseline>>(r, "statuses");
    b.priorDemandTriggers = require<std::set<std::string>>(r, "priorDemandTriggers");
    return b;
}

// ---- HostCatalogPresentation ----

const std::set<std::string>& HostCatalogPresentation::allowedKinds()
{
    static const std::set<std::string> kinds = {
        "project",       "material",       "requester",        "relation",       "renameProject",
        "renameMaterial", "updateRequester", "unlinkRelation", "toggleProject",  "toggleMaterial",
        "completeMaterial", "deleteMaterial", "deleteRequester",
    };
    return kinds;
}

} // namespace corvane
