#include "CorvaneCaptureComponent/Assignment/AttachmentVersionLayout.h"

namespace corvane {

using json::optional;
using json::require;
using Text = std::string;
using Int = std::int64_t;
using Texts = std::vector<std::string>;
template <typename T>
using Map = std::map<std::string, T>;

std::string attachmentKey(std::string_view ownerCaptureID, std::string_view attachmentID)
{
    std::string key(ownerCaptureID);
    key += '|';
    key += attachmentID;
    return key;
}

// ---- AttachmentVersion ----

void AttachmentVersion::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("id", &AttachmentVersion::id),
        json::member("sequence", &AttachmentVersion::sequence),
        json::member("createdAt", &AttachmentVersion::createdAt),
        json::member("anchorCaptureID", &AttachmentVersion::anchorCaptureID));
    json::writeObject(w, *this, kFields);
}

AttachmentVersion AttachmentVersion::readJson(const JsonObjectReader& r)
{
    AttachmentVersion v;
    v.id = require<Text>(r, "id");
    v.sequence = require<Int>(r, "sequence");
    v.createdAt = require<Int>(r, "createdAt");
    v.anchorCaptureID = require<Text>(r, "anchorCaptureID");
    return v;
}

// ---- AttachmentVersionLayout ----

void AttachmentVersionLayout::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("versions", &AttachmentVersionLayout::versions),
        json::member("placements", &AttachmentVersionLayout::placements),
        json::member("names", &AttachmentVersionLayout::names),
        json::member("finalAttachments", &AttachmentVersionLayout::finalAttachments),
        json::member("deletedVersions", &AttachmentVersionLayout::deletedVersions));
    json::writeObject(w, *this, kFields);
}

AttachmentVersionLayout AttachmentVersionLayout::readJson(const JsonObjectReader& r)
{
    AttachmentVersionLayout l;
    l.versions = require<std::vector<AttachmentVersion>>(r, "versions");
    l.placements = require<Map<Text>>(r, "placements");
    l.names = optional<Map<Text>>(r, "names");
    l.finalAttachments = optional<Map<bool>>(r, "finalAttachments");
    l.deletedVersions = optional<Map<Texts>>(r, "deletedVersions");
    return l;
}

// ---- DeletedMaterial ----

void DeletedMaterial::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("id", &DeletedMaterial::id),
        json::member("hostIDs", &DeletedMaterial::hostIDs));
    json::writeObject(w, *this, kFields);
}

DeletedMaterial DeletedMaterial::readJson(const JsonObjectReader& r)
{
    return {require<Text>(r, "id"), require<Texts>(r, "hostIDs")};
}

// ---- MaterialRound ----

std::string MaterialRound::nameForIndex(std::int64_t index)
{
    if (index == 0)
        return "初稿";
    return "第 " + std::to_string(index) + " 次修改";
}

std::string MaterialRound::name() const { return nameForIndex(index); }

void MaterialRound::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("id", &MaterialRound::id),
        json::member("materialID", &MaterialRound::materialID),
        json::member("index", &MaterialRound::index),
        json::member("firstCaptureAt", &MaterialRound::firstCaptureAt),
        json::member("lastCaptureAt", &MaterialRound::lastCaptureAt),
        json::member("captureIDs", &MaterialRound::captureIDs));
    json::writeObject(w, *this, kFields);
}

MaterialRound MaterialRound::readJson(const JsonObjectReader& r)
{
    MaterialRound m;
    m.id = require<Text>(r, "id");
    m.materialID = require<Text>(r, "materialID");
    m.index = require<Int>(r, "index");
    m.firstCaptureAt = require<Int>(r, "firstCaptureAt");
    m.lastCaptureAt = require<Int>(r, "lastCaptureAt");
    m.captureIDs = require<Texts>(r, "captureIDs");
    return m;
}

// ---- WorkflowRevival ----

void WorkflowRevival::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("deliverableId", &WorkflowRevival::deliverableId),
        json::member("fromStatus", &WorkflowRevival::fromStatus),
        json::member("toStatus", &WorkflowRevival::toStatus),
        json::member("triggerTaskId", &WorkflowRevival::triggerTaskId),
        json::member("triggerDecisionStatus", &WorkflowRevival::triggerDecisionStatus),
        json::member("timestamp", &WorkflowRevival::timestamp),
        json::member("reason", &WorkflowRevival::reason),
        json::member("projectCompleted", &WorkflowRevival::projectCompleted));
    json::writeObject(w, *this, kFields);
}

WorkflowRevival WorkflowRevival::readJson(const JsonObjectReader& r)
{
    WorkflowRevival v;
    v.deliverableId = require<Text>(r, "deliverableId");
    v.fromStatus = require<Text>(r, "fromStatus");
    v.toStatus = require<Text>(r, "toStatus");
    v.triggerTaskId = require<Text>(r, "triggerTaskId");
    v.triggerDecisionStatus = require<Text>(r, "triggerDecisionStatus");
    v.timestamp = require<Text>(r, "timestamp");
    v.reason = require<Text>(r, "reason");
    v.projectCompleted = require<bool>(r, "projectCompleted");
    return v;
}

} // namespace corvane
