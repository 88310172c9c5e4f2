/*
 * Gives the receipts and workflow baselines their JSON form, computes the fingerprint of a catalog
 * mutation and holds the set of catalog operation kinds. Each record has one field table that its
 * writer and both readers share, so a key changed there changes for all of them. Unlike the
 * catalog's records, these take their equality from the defaulted operators in the header, so the
 * tables play no part in comparing and plain texts compare by bytes.
 */
#include "CorvaneCaptureComponent/Assignment/AssignmentReceipts.h"

#include "platform/Digest.h"

namespace corvane {

using json::writeField;

// ---- HostAssignmentReceipt ----

namespace {
// captureIDs is a list, so its order is part of the value: the same ids in another order make an
// unequal receipt. relationSequences is a map, where insertion order leaves no trace.
constexpr auto kHostAssignmentReceiptFields = json::fields(
    json::member("fingerprint", &HostAssignmentReceipt::fingerprint),
    json::member("hostTaskID", &HostAssignmentReceipt::hostTaskID),
    json::member("captureIDs", &HostAssignmentReceipt::captureIDs),
    json::member("relationSequences", &HostAssignmentReceipt::relationSequences));
} // namespace

void HostAssignmentReceipt::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kHostAssignmentReceiptFields);
}

HostAssignmentReceipt HostAssignmentReceipt::readJson(const JsonObjectReader& r)
{
    return json::readObject<HostAssignmentReceipt>(r, kHostAssignmentReceiptFields);
}

HostAssignmentReceipt HostAssignmentReceipt::readJson(JsonCursor& r)
{
    return json::readObject<HostAssignmentReceipt>(r, kHostAssignmentReceiptFields);
}

// ---- CaptureMaterialAssignmentReceipt ----

namespace {
constexpr auto kCaptureMaterialAssignmentReceiptFields = json::fields(
    json::member("target", &CaptureMaterialAssignmentReceipt::target),
    json::member("materialID", &CaptureMaterialAssignmentReceipt::materialID),
    json::member("destinationGroup", &CaptureMaterialAssignmentReceipt::destinationGroup));
} // namespace

void CaptureMaterialAssignmentReceipt::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kCaptureMaterialAssignmentReceiptFields);
}

CaptureMaterialAssignmentReceipt CaptureMaterialAssignmentReceipt::readJson(const JsonObjectReader& r)
{
    return json::readObject<CaptureMaterialAssignmentReceipt>(r, kCaptureMaterialAssignmentReceiptFields);
}

CaptureMaterialAssignmentReceipt CaptureMaterialAssignmentReceipt::readJson(JsonCursor& r)
{
    return json::readObject<CaptureMaterialAssignmentReceipt>(r, kCaptureMaterialAssignmentReceiptFields);
}

// ---- HostMaterialCreationReceipt ----

namespace {
// requesterID may be absent, and a receipt without one is not equal to a receipt whose requester
// is an empty text.
constexpr auto kHostMaterialCreationReceiptFields = json::fields(
    json::member("hostID", &HostMaterialCreationReceipt::hostID),
    json::member("materialID", &HostMaterialCreationReceipt::materialID),
    json::member("projectID", &HostMaterialCreationReceipt::projectID),
    json::member("nameKey", &HostMaterialCreationReceipt::nameKey),
    json::member("requesterID", &HostMaterialCreationReceipt::requesterID));
} // namespace

void HostMaterialCreationReceipt::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kHostMaterialCreationReceiptFields);
}

HostMaterialCreationReceipt HostMaterialCreationReceipt::readJson(const JsonObjectReader& r)
{
    return json::readObject<HostMaterialCreationReceipt>(r, kHostMaterialCreationReceiptFields);
}

HostMaterialCreationReceipt HostMaterialCreationReceipt::readJson(JsonCursor& r)
{
    return json::readObject<HostMaterialCreationReceipt>(r, kHostMaterialCreationReceiptFields);
}

// ---- CatalogMutationReceipt ----

std::string CatalogMutationReceipt::fingerprintFor(std::string_view kind, const std::map<std::string, std::string>& values)
{
    JsonWriteOptions options;
    // The digest is taken over the bytes, so these options are part of the fingerprint's
    // definition. Changing one can change the fingerprint of an unchanged operation, which then no
    // longer matches a receipt stored earlier.
    options.sortedKeys = true; // "/" stays escaped as "\/", the serializer's default
    std::string out;
    {
        // The inner block ends the writer's life before out is hashed, so whatever it does on
        // destruction is done by then.
        JsonWriter w(out, options);
        w.beginObject();
        w.key("kind");
        w.value(kind);
        // With kind "renameProject" and values id "p1" and name "A/B", the finished text is
        // {"kind":"renameProject","values":{"id":"p1","name":"A\/B"}}.
        writeField(w, "values", values);
        w.endObject();
    }
    return sha256Hex(out);
}

namespace {
// The fingerprint is stored as text beside the id and is not recomputed on reading; the kind and
// values it was made from are not kept here.
constexpr auto kCatalogMutationReceiptFields = json::fields(
    json::member("id", &CatalogMutationReceipt::id),
    json::member("fingerprint", &CatalogMutationReceipt::fingerprint));
} // namespace

void CatalogMutationReceipt::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kCatalogMutationReceiptFields);
}

CatalogMutationReceipt CatalogMutationReceipt::readJson(const JsonObjectReader& r)
{
    return json::readObject<CatalogMutationReceipt>(r, kCatalogMutationReceiptFields);
}

CatalogMutationReceipt CatalogMutationReceipt::readJson(JsonCursor& r)
{
    return json::readObject<CatalogMutationReceipt>(r, kCatalogMutationReceiptFields);
}

// ---- WorkflowStatusBaseline ----

namespace {
// revision and changedAt are optional, so a baseline can record a status for which neither was
// known.
constexpr auto kWorkflowStatusBaselineFields = json::fields(
    json::member("status", &WorkflowStatusBaseline::status),
    json::member("revision", &WorkflowStatusBaseline::revision),
    json::member("changedAt", &WorkflowStatusBaseline::changedAt));
} // namespace

void WorkflowStatusBaseline::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kWorkflowStatusBaselineFields);
}

WorkflowStatusBaseline WorkflowStatusBaseline::readJson(const JsonObjectReader& r)
{
    return json::readObject<WorkflowStatusBaseline>(r, kWorkflowStatusBaselineFields);
}

WorkflowStatusBaseline WorkflowStatusBaseline::readJson(JsonCursor& r)
{
    return json::readObject<WorkflowStatusBaseline>(r, kWorkflowStatusBaselineFields);
}

// ---- CaptureWorkflowBaseline ----

namespace {
// priorDemandTriggers is a set, so a repeated trigger is held once and the order of adding does
// not affect equality.
constexpr auto kCaptureWorkflowBaselineFields = json::fields(
    json::member("materialID", &CaptureWorkflowBaseline::materialID),
    json::member("group", &CaptureWorkflowBaseline::group),
    json::member("statuses", &CaptureWorkflowBaseline::statuses),
    json::member("priorDemandTriggers", &CaptureWorkflowBaseline::priorDemandTriggers));
} // namespace

void CaptureWorkflowBaseline::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kCaptureWorkflowBaselineFields);
}

CaptureWorkflowBaseline CaptureWorkflowBaseline::readJson(const JsonObjectReader& r)
{
    return json::readObject<CaptureWorkflowBaseline>(r, kCaptureWorkflowBaselineFields);
}

CaptureWorkflowBaseline CaptureWorkflowBaseline::readJson(JsonCursor& r)
{
    return json::readObject<CaptureWorkflowBaseline>(r, kCaptureWorkflowBaselineFields);
}

// ---- HostCatalogPresentation ----

const std::set<std::string>& HostCatalogPresentation::allowedKinds()
{
    // Built on the first call, which C++ makes safe when several threads arrive together, and
    // never changed afterwards, so callers can share the returned reference. Lookups are exact and
    // case-sensitive: "renameProject" is found, "RenameProject" is not.
    static const std::set<std::string> kinds = {
        "project",       "material",       "requester",        "relation",       "renameProject",
        "renameMaterial", "updateRequester", "unlinkRelation", "toggleProject",  "toggleMaterial",
        "completeMaterial", "deleteMaterial", "deleteRequester",
    };
    return kinds;
}

} // namespace corvane
