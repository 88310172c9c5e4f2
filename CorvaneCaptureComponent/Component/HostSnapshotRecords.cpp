/*
 * Moves host snapshots between JSON bytes and the value records by way of one constant table per
 * record type. Both directions of a type go through the same table, so the key a member is written
 * under is also the key it is read from. decode() parses the bytes into an object reader and hands
 * it to Snapshot::readJson; encode() runs the reverse path through Snapshot::writeJson into a
 * string. The tables never change after compilation, so calls share no mutable state.
 */
#include "CorvaneCaptureComponent/Component/HostSnapshotRecords.h"

#include "CorvaneCaptureComponent/Assignment/RecordJson.h"

#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"

// Each table lists the wire keys in the builder's order; optional members are
// the keys written only when set.
namespace corvane::host_snapshot {

namespace {

// Row order is output order: moving a row changes the bytes encode() yields, even though reading
// finds the same values.
constexpr auto kAttachmentFields = json::fields(
    json::member("id", &Attachment::id),
    json::member("name", &Attachment::name),
    json::member("captureID", &Attachment::captureID),
    json::member("addedAt", &Attachment::addedAt),
    json::member("ownerCaptureID", &Attachment::ownerCaptureID),
    json::member("isCapture", &Attachment::isCapture),
    json::member("isPastedScreenshot", &Attachment::isPastedScreenshot),
    json::member("batchID", &Attachment::batchID),
    json::member("isFinal", &Attachment::isFinal));

constexpr auto kAttachmentBatchFields = json::fields(
    json::member("id", &AttachmentBatch::id),
    json::member("name", &AttachmentBatch::name),
    json::member("sequence", &AttachmentBatch::sequence),
    json::member("firstCaptureAt", &AttachmentBatch::firstCaptureAt),
    json::member("lastCaptureAt", &AttachmentBatch::lastCaptureAt),
    json::member("anchorCaptureID", &AttachmentBatch::anchorCaptureID),
    json::member("captureIDs", &AttachmentBatch::captureIDs),
    json::member("attachments", &AttachmentBatch::attachments));

// The member's type decides whether a key may be missing: id, name and available are plain and
// required, the other five are std::optional. So {"id":"p1","name":"A","available":true} reads
// with five empty members and is written back with just those three keys. Note that createdAt is
// text while lastTaskUseAt is an integer.
constexpr auto kProjectFields = json::fields(
    json::member("id", &Project::id),
    json::member("hostID", &Project::hostID),
    json::member("name", &Project::name),
    json::member("available", &Project::available),
    json::member("nameVersion", &Project::nameVersion),
    json::member("nameReceipt", &Project::nameReceipt),
    json::member("createdAt", &Project::createdAt),
    json::member("lastTaskUseAt", &Project::lastTaskUseAt));

// For the optional members, absent and empty are different values: requesterIDs holding an empty
// list is written as [], while an unset one leaves the key out. In the same way needsReview has
// three states, and a set false is still written.
constexpr auto kMaterialFields = json::fields(
    json::member("id", &Material::id),
    json::member("hostID", &Material::hostID),
    json::member("projectID", &Material::projectID),
    json::member("name", &Material::name),
    json::member("available", &Material::available),
    json::member("completed", &Material::completed),
    json::member("createdAt", &Material::createdAt),
    json::member("needsReview", &Material::needsReview),
    json::member("creationOrigin", &Material::creationOrigin),
    json::member("nameVersion", &Material::nameVersion),
    json::member("nameReceipt", &Material::nameReceipt),
    json::member("requesterIDs", &Material::requesterIDs));

// All three members are plain strings, so one requester lacking any of these keys makes the whole
// snapshot fail to decode.
constexpr auto kRequesterFields = json::fields(
    json::member("id", &Requester::id),
    json::member("displayName", &Requester::displayName),
    json::member("source", &Requester::source));

// attachments must be present even when the list is empty, whereas attachmentBatches may be left
// out. A member added to the struct needs a row here too: without one it is neither written nor
// read, yet the defaulted operator== still compares it, so a capture could come back unequal to
// the one encoded.
constexpr auto kCaptureFields = json::fields(
    json::member("id", &Capture::id),
    json::member("materialID", &Capture::materialID),
    json::member("projectID", &Capture::projectID),
    json::member("taskGroupID", &Capture::taskGroupID),
    json::member("title", &Capture::title),
    json::member("requester", &Capture::requester),
    json::member("brief", &Capture::brief),
    json::member("size", &Capture::size),
    json::member("capturedAt", &Capture::capturedAt),
    json::member("captureSeq", &Capture::captureSeq),
    json::member("updatedAt", &Capture::updatedAt),
    json::member("due", &Capture::due),
    json::member("dueExplicit", &Capture::dueExplicit),
    json::member("priority", &Capture::priority),
    json::member("status", &Capture::status),
    json::member("ocrStatus", &Capture::ocrStatus),
    json::member("workflowStatusRevision", &Capture::workflowStatusRevision),
    json::member("workflowStatusChangedAt", &Capture::workflowStatusChangedAt),
    json::member("attachments", &Capture::attachments),
    json::member("originalAttachmentID", &Capture::originalAttachmentID),
    json::member("attachmentBatches", &Capture::attachmentBatches),
    json::member("sourceProjectID", &Capture::sourceProjectID),
    json::member("requesterID", &Capture::requesterID),
    json::member("requesterSource", &Capture::requesterSource),
    json::member("matchAudit", &Capture::matchAudit),
    json::member("realDemand", &Capture::realDemand),
    json::member("forceNewRound", &Capture::forceNewRound),
    json::member("splitSourceCaptureID", &Capture::splitSourceCaptureID),
    json::member("splitCaptureIDs", &Capture::splitCaptureIDs),
    json::member("splitIndex", &Capture::splitIndex),
    json::member("captureCorrectionID", &Capture::captureCorrectionID));

// The two round count members are std::map, so their entries are written sorted by key, whatever
// order they were read in. The zero defaults of revision and protocolVersion serve only a Snapshot
// built in code; when decoding, both keys are required.
constexpr auto kSnapshotFields = json::fields(
    json::member("catalogAck", &Snapshot::catalogAck),
    json::member("storeID", &Snapshot::storeID),
    json::member("revision", &Snapshot::revision),
    json::member("protocolVersion", &Snapshot::protocolVersion),
    json::member("componentVersion", &Snapshot::componentVersion),
    json::member("projects", &Snapshot::projects),
    json::member("materials", &Snapshot::materials),
    json::member("captures", &Snapshot::captures),
    json::member("deletedMaterials", &Snapshot::deletedMaterials),
    json::member("taskRoundCounts", &Snapshot::taskRoundCounts),
    json::member("roundCounts", &Snapshot::roundCounts),
    json::member("warnings", &Snapshot::warnings),
    json::member("ocrReady", &Snapshot::ocrReady),
    json::member("requesters", &Snapshot::requesters));

} // namespace

// Writes into the caller's writer instead of returning text, which lets a record be placed inside
// a larger document.
void Attachment::writeJson(JsonWriter& w) const { json::writeObject(w, *this, kAttachmentFields); }
Attachment Attachment::readJson(const JsonObjectReader& r) { return json::readObject<Attachment>(r, kAttachmentFields); }

void AttachmentBatch::writeJson(JsonWriter& w) const { json::writeObject(w, *this, kAttachmentBatchFields); }
AttachmentBatch AttachmentBatch::readJson(const JsonObjectReader& r)
{
    return json::readObject<AttachmentBatch>(r, kAttachmentBatchFields);
}

void Project::writeJson(JsonWriter& w) const { json::writeObject(w, *this, kProjectFields); }
Project Project::readJson(const JsonObjectReader& r) { return json::readObject<Project>(r, kProjectFields); }

void Material::writeJson(JsonWriter& w) const { json::writeObject(w, *this, kMaterialFields); }
Material Material::readJson(const JsonObjectReader& r) { return json::readObject<Material>(r, kMaterialFields); }

void Requester::writeJson(JsonWriter& w) const { json::writeObject(w, *this, kRequesterFields); }
Requester Requester::readJson(const JsonObjectReader& r) { return json::readObject<Requester>(r, kRequesterFields); }

void Capture::writeJson(JsonWriter& w) const { json::writeObject(w, *this, kCaptureFields); }
Capture Capture::readJson(const JsonObjectReader& r) { return json::readObject<Capture>(r, kCaptureFields); }

void Snapshot::writeJson(JsonWriter& w) const { json::writeObject(w, *this, kSnapshotFields); }
Snapshot Snapshot::readJson(const JsonObjectReader& r) { return json::readObject<Snapshot>(r, kSnapshotFields); }

// The temporary reader lives until the end of the full expression, so it outlasts readJson. The
// result owns its strings and lists, so the caller may release bytes afterwards. Input such as []
// fails in the parse step, before any table is consulted.
Snapshot decode(std::string_view bytes) { return Snapshot::readJson(JsonObjectReader::parse(bytes)); }

// Encoding a decoded snapshot need not give the same bytes back: unknown keys were ignored on
// reading, and an optional key that held null is now left out. Decoding the new bytes still gives
// an equal Snapshot.
std::string encode(const Snapshot& snapshot)
{
    // Declared before the writer that appends to it, so the string outlives the writer.
    std::string out;
    JsonWriter w(out);
    snapshot.writeJson(w);
    return out;
}

} // namespace corvane::host_snapshot
