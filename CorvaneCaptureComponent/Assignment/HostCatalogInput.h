#pragma once
// The catalog the host pushes with "syncCatalog", and its content digest.
//
// The digest is computed over what this side decoded (unknown keys dropped, a
// null optional counts as absent), written canonically: compact, keys sorted at
// every depth, "/" and non-ASCII written as themselves. Host and native side must
// produce the same bytes. Any thread.

#include "CorvaneCaptureComponent/Assignment/CatalogNameReceipt.h"
#include "CorvaneCaptureComponent/Assignment/RecordJson.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

// The refusal text of a push whose stamp or digest is not acceptable (also used
// for a push whose counters would overflow).
inline constexpr const char* kCatalogProtocolInvalid = "目录协议或内容摘要无效";

struct HostCatalogInput {
    struct Project {
        std::string id;
        std::string name;
        std::optional<CatalogNameBase> nameBase;

        bool operator==(const Project&) const = default;
        void writeJson(JsonWriter& w) const;
        static Project readJson(const JsonObjectReader& r);
    };

    struct CreationIntent {
        std::string id;
        std::string name;
        std::string projectID;
        std::optional<std::string> requesterID;

        bool operator==(const CreationIntent&) const = default;
        void writeJson(JsonWriter& w) const;
        static CreationIntent readJson(const JsonObjectReader& r);
    };

    struct Material {
        std::string id;
        std::string name;
        std::string projectID;
        std::optional<std::string> requesterName;
        std::optional<std::vector<std::string>> requesterNames;
        std::optional<std::string> componentID;
        std::optional<std::string> createdAt;
        std::optional<std::vector<std::string>> currentRequesterNames;
        std::optional<std::vector<std::string>> requesterIDs;
        std::optional<std::vector<std::string>> currentRequesterIDs;
        std::optional<CreationIntent> creationIntent;
        std::optional<CatalogNameBase> nameBase;
        std::optional<std::string> workflowStatus;
        std::optional<std::int64_t> lastActivityAt;
        std::optional<std::int64_t> activitySequence;
        std::optional<std::vector<std::string>> roundBoundaryCaptureIDs;

        bool operator==(const Material&) const = default;
        void writeJson(JsonWriter& w) const;
        static Material readJson(const JsonObjectReader& r);
    };

    struct LegacyTitleMaterial {
        std::string id;
        std::string name;
        std::string projectID;

        bool operator==(const LegacyTitleMaterial&) const = default;
        void writeJson(JsonWriter& w) const;
        static LegacyTitleMaterial readJson(const JsonObjectReader& r);
    };

    std::optional<std::vector<LegacyTitleMaterial>> legacyTitleMaterials;
    std::optional<std::vector<std::string>> trashProjects;
    std::vector<Project> projects;
    std::vector<Material> materials;
    HostCatalogReceipt sync;
    std::optional<std::int64_t> snapshotFloor;

    // 64 lower-case hex digits of SHA-256 over the canonical catalog body
    // ("projects", "materials", and "trashProjects"/"legacyTitleMaterials" when
    // present). Throws RecordEncodeError only if the body cannot be written.
    std::string contentHash() const;
    // The canonical body text the digest covers.
    std::string canonicalBody() const;

    bool operator==(const HostCatalogInput&) const = default;
    void writeJson(JsonWriter& w) const;
    static HostCatalogInput readJson(const JsonObjectReader& r);
};

} // namespace corvane
