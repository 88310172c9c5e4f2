#include "CorvaneCaptureComponent/Assignment/AttachmentVersionLayout.h"

namespace corvane {

using json::optional;
using json::require;
using json::writeField;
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
    w.beginObject();
    writeField(w, "id", id);
    writeField(w, "sequence", sequence);
    writeField(w, "createdAt", createdAt);
    writeField(w, "anchorCaptureID", anchorCaptureID);
    w.endObject();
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
    w.beginObject();
    writeField(w, "versions", versions);
    writeField(w, "placements", placements);
    writeField(w, "names", names);
    writeField(w, "finalAttachments", finalAttachments);
    writeField(w, "deletedVersions", deletedVersions);
    w.endObject();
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
    w.beginObject();
    writeField(w, "id", id);
    writeField(w, "hostIDs", hostIDs);
    w.endObject();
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
    w.beginObject();
    writeField(w, "id", id);
    writeField(w, "materialID", materialID);
    writeField(w, "index", index);
    writeField(w, "firstCaptureAt", firstCaptureAt);
    writeField(w, "lastCaptureAt", lastCaptureAt);
    writeField(w, "captureIDs", captureIDs);
    w.endObject();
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
    w.beginObject();
    writeField(w, "deliverableId", deliverableId);
    writeField(w, "fromStatus", fromStatus);
    writeField(w, "toStatus", toStatus);
    writeField(w, "triggerTaskId", triggerTaskId);
    writeField(w, "triggerDecisionStatus", triggerDecisionStatus);
    writeField(w, "timestamp", timestamp);
    writeField(w, "reason", reason);
    writeField(w, "projectCompleted", projectCompleted);
    w.endObject();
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
