/*
 * Turns attachment versions, layouts, deleted materials, rounds and workflow revivals into JSON
 * and back, and builds two small texts: the key of an attachment and the display name of a round.
 * Each record type has one constexpr table that pairs a JSON key with a member, and its writer and
 * both its readers go through that same table, so the two directions cannot disagree on a key. The
 * functions share no mutable state and need no order of calls.
 */
#include "CorvaneCaptureComponent/Assignment/AttachmentVersionLayout.h"

namespace corvane {

// Capture "c1" and attachment "a7" give "c1|a7". Nothing is escaped, so the two parts can be told
// apart only while the owner id holds no "|". Layouts store these keys in placements and
// finalAttachments, so another separator or order would no longer find entries already saved.
std::string attachmentKey(std::string_view ownerCaptureID, std::string_view attachmentID)
{
    std::string key(ownerCaptureID);
    key += '|';
    key += attachmentID;
    return key;
}

// ---- AttachmentVersion ----

namespace {
// The operator== of the struct is defaulted and covers its members without this table. A member
// added to the struct but not here would still be compared, yet never written, so a record could
// differ from its own saved copy.
constexpr auto kAttachmentVersionFields = json::fields(
    json::member("id", &AttachmentVersion::id),
    json::member("sequence", &AttachmentVersion::sequence),
    json::member("createdAt", &AttachmentVersion::createdAt),
    json::member("anchorCaptureID", &AttachmentVersion::anchorCaptureID));
} // namespace

void AttachmentVersion::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kAttachmentVersionFields);
}

AttachmentVersion AttachmentVersion::readJson(const JsonObjectReader& r)
{
    return json::readObject<AttachmentVersion>(r, kAttachmentVersionFields);
}

AttachmentVersion AttachmentVersion::readJson(JsonCursor& r)
{
    return json::readObject<AttachmentVersion>(r, kAttachmentVersionFields);
}

// ---- AttachmentVersionLayout ----

namespace {
// The keys inside placements and finalAttachments are data made by attachmentKey, not entries of
// this table. The last three members are optional, and an empty optional is not equal to one that
// holds an empty map.
constexpr auto kAttachmentVersionLayoutFields = json::fields(
    json::member("versions", &AttachmentVersionLayout::versions),
    json::member("placements", &AttachmentVersionLayout::placements),
    json::member("names", &AttachmentVersionLayout::names),
    json::member("finalAttachments", &AttachmentVersionLayout::finalAttachments),
    json::member("deletedVersions", &AttachmentVersionLayout::deletedVersions));
} // namespace

void AttachmentVersionLayout::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kAttachmentVersionLayoutFields);
}

AttachmentVersionLayout AttachmentVersionLayout::readJson(const JsonObjectReader& r)
{
    return json::readObject<AttachmentVersionLayout>(r, kAttachmentVersionLayoutFields);
}

AttachmentVersionLayout AttachmentVersionLayout::readJson(JsonCursor& r)
{
    return json::readObject<AttachmentVersionLayout>(r, kAttachmentVersionLayoutFields);
}

// ---- DeletedMaterial ----

namespace {
// hostIDs goes out in the order the vector has; no step here sorts it. Order also counts in
// operator==, so whoever fills the list must sort it first for equal sets of hosts to compare
// equal.
constexpr auto kDeletedMaterialFields = json::fields(
    json::member("id", &DeletedMaterial::id),
    json::member("hostIDs", &DeletedMaterial::hostIDs));
} // namespace

void DeletedMaterial::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kDeletedMaterialFields);
}

DeletedMaterial DeletedMaterial::readJson(const JsonObjectReader& r)
{
    return json::readObject<DeletedMaterial>(r, kDeletedMaterialFields);
}

DeletedMaterial DeletedMaterial::readJson(JsonCursor& r)
{
    return json::readObject<DeletedMaterial>(r, kDeletedMaterialFields);
}

// ---- MaterialRound ----

std::string MaterialRound::nameForIndex(std::int64_t index)
{
    // Index 0 is the first draft and later rounds count the revisions: 1 gives "第 1 次修改", 2 gives
    // "第 2 次修改". The range is not checked, so a negative index would show up in the text as it is.
    if (index == 0)
        return "初稿";
    return "第 " + std::to_string(index) + " 次修改";
}

std::string MaterialRound::name() const { return nameForIndex(index); }

namespace {
// The display name has no entry because name() derives it from index on each call, so the two
// cannot drift apart.
constexpr auto kMaterialRoundFields = json::fields(
    json::member("id", &MaterialRound::id),
    json::member("materialID", &MaterialRound::materialID),
    json::member("index", &MaterialRound::index),
    json::member("firstCaptureAt", &MaterialRound::firstCaptureAt),
    json::member("lastCaptureAt", &MaterialRound::lastCaptureAt),
    json::member("captureIDs", &MaterialRound::captureIDs));
} // namespace

void MaterialRound::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kMaterialRoundFields);
}

MaterialRound MaterialRound::readJson(const JsonObjectReader& r)
{
    return json::readObject<MaterialRound>(r, kMaterialRoundFields);
}

MaterialRound MaterialRound::readJson(JsonCursor& r)
{
    return json::readObject<MaterialRound>(r, kMaterialRoundFields);
}

// ---- WorkflowRevival ----

namespace {
// The identifier keys here end in "Id", unlike materialID or captureIDs in the table above. Making
// the spelling uniform would change the format.
constexpr auto kWorkflowRevivalFields = json::fields(
    json::member("deliverableId", &WorkflowRevival::deliverableId),
    json::member("fromStatus", &WorkflowRevival::fromStatus),
    json::member("toStatus", &WorkflowRevival::toStatus),
    json::member("triggerTaskId", &WorkflowRevival::triggerTaskId),
    json::member("triggerDecisionStatus", &WorkflowRevival::triggerDecisionStatus),
    json::member("timestamp", &WorkflowRevival::timestamp),
    json::member("reason", &WorkflowRevival::reason),
    json::member("projectCompleted", &WorkflowRevival::projectCompleted));
} // namespace

void WorkflowRevival::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kWorkflowRevivalFields);
}

WorkflowRevival WorkflowRevival::readJson(const JsonObjectReader& r)
{
    return json::readObject<WorkflowRevival>(r, kWorkflowRevivalFields);
}

WorkflowRevival WorkflowRevival::readJson(JsonCursor& r)
{
    return json::readObject<WorkflowRevival>(r, kWorkflowRevivalFields);
}

} // namespace corvane
