#pragma once
// Receipts that make repeatable host, catalog and assignment operations safe to
// repeat, and the workflow baselines restored when a capture leaves a reopened
// deliverable. Plain values; JSON keys are the field names in declaration order.
// Any thread.

#include "CorvaneCaptureComponent/Assignment/MaterialAssignmentTarget.h"
#include "CorvaneCaptureComponent/Assignment/RecordJson.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct HostAssignmentReceipt {
    std::string fingerprint;            // as the host sent it
    std::string hostTaskID;
    std::vector<std::string> captureIDs; // sorted ascending when written by the store
    std::map<std::string, std::int64_t> relationSequences;

    bool operator==(const HostAssignmentReceipt&) const = default;
    void writeJson(JsonWriter& w) const;
    static HostAssignmentReceipt readJson(const JsonObjectReader& r);
    static HostAssignmentReceipt readJson(JsonCursor& r);
};

struct CaptureMaterialAssignmentReceipt {
    MaterialAssignmentTarget target;
    std::string materialID;
    std::optional<std::string> destinationGroup; // present for a merge

    bool operator==(const CaptureMaterialAssignmentReceipt&) const = default;
    void writeJson(JsonWriter& w) const;
    static CaptureMaterialAssignmentReceipt readJson(const JsonObjectReader& r);
    static CaptureMaterialAssignmentReceipt readJson(JsonCursor& r);
};

struct HostMaterialCreationReceipt {
    std::string hostID;
    std::string materialID;
    std::string projectID;
    std::string nameKey;
    std::optional<std::string> requesterID;

    bool operator==(const HostMaterialCreationReceipt&) const = default;
    void writeJson(JsonWriter& w) const;
    static HostMaterialCreationReceipt readJson(const JsonObjectReader& r);
    static HostMaterialCreationReceipt readJson(JsonCursor& r);
};

struct CatalogMutationReceipt {
    std::string id;
    std::string fingerprint;

    // 64 lower-case hex digits of SHA-256 over {"kind":kind,"values":{...}} written
    // compact with sorted keys and "/" as "\/".
    static std::string fingerprintFor(std::string_view kind, const std::map<std::string, std::string>& values);

    bool operator==(const CatalogMutationReceipt&) const = default;
    void writeJson(JsonWriter& w) const;
    static CatalogMutationReceipt readJson(const JsonObjectReader& r);
    static CatalogMutationReceipt readJson(JsonCursor& r);
};

struct WorkflowStatusBaseline {
    std::string status;
    std::optional<std::int64_t> revision;
    std::optional<std::string> changedAt;

    bool operator==(const WorkflowStatusBaseline&) const = default;
    void writeJson(JsonWriter& w) const;
    static WorkflowStatusBaseline readJson(const JsonObjectReader& r);
    static WorkflowStatusBaseline readJson(JsonCursor& r);
};

struct CaptureWorkflowBaseline {
    std::string materialID;
    std::string group;
    std::map<std::string, WorkflowStatusBaseline> statuses;
    std::set<std::string> priorDemandTriggers;

    bool operator==(const CaptureWorkflowBaseline&) const = default;
    void writeJson(JsonWriter& w) const;
    static CaptureWorkflowBaseline readJson(const JsonObjectReader& r);
    static CaptureWorkflowBaseline readJson(JsonCursor& r);
};

namespace HostCatalogPresentation {
// The thirteen catalog operation kinds pages and the host may request.
const std::set<std::string>& allowedKinds();
inline constexpr const char* kUnsupportedOperation = "不支持的目录操作";
} // namespace HostCatalogPresentation

} // namespace corvane
