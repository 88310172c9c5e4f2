#pragma once
// The host snapshot as value records: the whole snapshot and its projects,
// materials, requesters and captures (the attachment records are in
// HostSnapshot.h). The builder writes the wire form straight from the store;
// these records read it back and write it again key for key, for whoever has
// to take a snapshot apart (tests, tools, a host written in C++).
//
// Decoding is strict: a key every record carries must be present with the
// right kind of value, else the whole document fails with JsonDecodeError
// naming the key path; a key written only when set may be missing or null and
// then reads as absent; other keys are ignored; keys match exactly. Encoding
// writes the keys in the builder's order and leaves absent values out.
// Any thread.

#include "CorvaneCaptureComponent/Component/HostSnapshot.h"

#include "CorvaneCaptureComponent/Assignment/AssignmentCatalog.h"
#include "CorvaneCaptureComponent/Assignment/AttachmentVersionLayout.h"
#include "CorvaneCaptureComponent/Assignment/CaptureAssignment.h"
#include "CorvaneCaptureComponent/Assignment/CatalogNameReceipt.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class JsonObjectReader;
class JsonWriter;

namespace host_snapshot {

struct Project {
    std::string id;
    std::optional<std::string> hostID;
    std::string name;
    bool available = false;
    std::optional<std::int64_t> nameVersion;
    std::optional<CatalogNameReceipt> nameReceipt;
    std::optional<std::string> createdAt;
    std::optional<std::int64_t> lastTaskUseAt;

    bool operator==(const Project&) const = default;
    void writeJson(JsonWriter& w) const;
    static Project readJson(const JsonObjectReader& r);
};

struct Material {
    std::string id;
    std::optional<std::string> hostID;
    std::string projectID;
    std::string name;
    bool available = false;
    bool completed = false;
    std::optional<std::string> createdAt;
    std::optional<bool> needsReview;
    std::optional<VocabularyCreation> creationOrigin;
    std::optional<std::int64_t> nameVersion;
    std::optional<CatalogNameReceipt> nameReceipt;
    std::optional<std::vector<std::string>> requesterIDs;

    bool operator==(const Material&) const = default;
    void writeJson(JsonWriter& w) const;
    static Material readJson(const JsonObjectReader& r);
};

struct Requester {
    std::string id;
    std::string displayName;
    std::string source;

    bool operator==(const Requester&) const = default;
    void writeJson(JsonWriter& w) const;
    static Requester readJson(const JsonObjectReader& r);
};

struct Capture {
    std::string id;
    std::optional<std::string> materialID;
    std::optional<std::string> projectID;
    std::string taskGroupID;
    std::string title;
    std::string requester;
    std::string brief;
    std::string size;
    std::int64_t capturedAt = 0;
    std::int64_t captureSeq = 0;
    std::string updatedAt;
    std::string due;
    bool dueExplicit = false;
    std::string priority;
    std::string status;
    std::string ocrStatus;
    std::optional<std::int64_t> workflowStatusRevision;
    std::optional<std::string> workflowStatusChangedAt;
    std::vector<Attachment> attachments;
    std::optional<std::string> originalAttachmentID;
    std::optional<std::vector<AttachmentBatch>> attachmentBatches;
    std::optional<std::string> sourceProjectID;
    std::optional<std::string> requesterID;
    std::optional<std::string> requesterSource;
    std::optional<DeliverableMatchAudit> matchAudit;
    std::optional<bool> realDemand;
    std::optional<bool> forceNewRound;
    std::optional<std::string> splitSourceCaptureID;
    std::optional<std::vector<std::string>> splitCaptureIDs;
    std::optional<std::int64_t> splitIndex;
    std::optional<std::string> captureCorrectionID;

    bool operator==(const Capture&) const = default;
    void writeJson(JsonWriter& w) const;
    static Capture readJson(const JsonObjectReader& r);
};

// The whole snapshot as the builder writes it (without the bridge's contract keys).
struct Snapshot {
    std::optional<HostCatalogReceipt> catalogAck;
    std::string storeID;
    std::int64_t revision = 0;
    std::int64_t protocolVersion = 0;
    std::string componentVersion;
    std::vector<Project> projects;
    std::vector<Material> materials;
    std::vector<Capture> captures;
    std::optional<std::vector<DeletedMaterial>> deletedMaterials;
    std::map<std::string, std::int64_t> taskRoundCounts;
    std::map<std::string, std::int64_t> roundCounts;
    std::vector<std::string> warnings;
    bool ocrReady = false;
    std::optional<std::vector<Requester>> requesters;

    bool operator==(const Snapshot&) const = default;
    void writeJson(JsonWriter& w) const;
    static Snapshot readJson(const JsonObjectReader& r);
};

// The snapshot in bytes whose top level is an object; throws JsonDecodeError.
Snapshot decode(std::string_view bytes);
// Compact bytes, keys in declaration order, "/" escaped: the builder's form.
std::string encode(const Snapshot& snapshot);

} // namespace host_snapshot
} // namespace corvane
