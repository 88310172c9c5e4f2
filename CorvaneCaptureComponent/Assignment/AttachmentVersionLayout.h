#pragma once
// Records kept or computed around a deliverable's work: attachment versions of a
// task group and their layout, deleted materials, rounds (computed by the rule
// scripts, never stored) and workflow revivals (keys end in "Id").
//
// Plain values; JSON keys are the field names, emitted in declaration order.
// An attachment key is owner capture id + "|" + attachment id. Any thread.

#include "CorvaneCaptureComponent/Assignment/RecordJson.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

std::string attachmentKey(std::string_view ownerCaptureID, std::string_view attachmentID);

struct AttachmentVersion {
    std::string id;
    std::int64_t sequence = 0;
    std::int64_t createdAt = 0; // ms since 1970
    std::string anchorCaptureID;

    bool operator==(const AttachmentVersion&) const = default;
    void writeJson(JsonWriter& w) const;
    static AttachmentVersion readJson(const JsonObjectReader& r);
    static AttachmentVersion readJson(JsonCursor& r);
};

struct AttachmentVersionLayout {
    std::vector<AttachmentVersion> versions;
    std::map<std::string, std::string> placements;                   // attachment key -> version id
    std::optional<std::map<std::string, std::string>> names;         // version/batch id -> name
    std::optional<std::map<std::string, bool>> finalAttachments;     // attachment key -> final
    std::optional<std::map<std::string, std::vector<std::string>>> deletedVersions;

    bool operator==(const AttachmentVersionLayout&) const = default;
    void writeJson(JsonWriter& w) const;
    static AttachmentVersionLayout readJson(const JsonObjectReader& r);
    static AttachmentVersionLayout readJson(JsonCursor& r);
};

struct DeletedMaterial {
    std::string id;
    std::vector<std::string> hostIDs; // sorted ascending when written by the store

    bool operator==(const DeletedMaterial&) const = default;
    void writeJson(JsonWriter& w) const;
    static DeletedMaterial readJson(const JsonObjectReader& r);
    static DeletedMaterial readJson(JsonCursor& r);
};

struct MaterialRound {
    std::string id;
    std::string materialID;
    std::int64_t index = 0;
    std::int64_t firstCaptureAt = 0;
    std::int64_t lastCaptureAt = 0;
    std::vector<std::string> captureIDs;

    // "初稿" for index 0, else "第 " + index + " 次修改".
    std::string name() const;
    static std::string nameForIndex(std::int64_t index);

    bool operator==(const MaterialRound&) const = default;
    void writeJson(JsonWriter& w) const;
    static MaterialRound readJson(const JsonObjectReader& r);
    static MaterialRound readJson(JsonCursor& r);
};

struct WorkflowRevival {
    std::string deliverableId;
    std::string fromStatus;
    std::string toStatus;
    std::string triggerTaskId;
    std::string triggerDecisionStatus;
    std::string timestamp;
    std::string reason;
    bool projectCompleted = false;

    bool operator==(const WorkflowRevival&) const = default;
    void writeJson(JsonWriter& w) const;
    static WorkflowRevival readJson(const JsonObjectReader& r);
    static WorkflowRevival readJson(JsonCursor& r);
};

} // namespace corvane
