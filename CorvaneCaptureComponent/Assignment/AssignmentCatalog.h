#pragma once
// The catalog: projects, their materials (deliverables), requesters and the
// time-ordered relation events linking them, plus the provenance of materials
// created from the recognised vocabulary.
//
// Plain values; JSON keys are the field names. Construction defaults (a new
// UUID as id, empty aliases, kind "vocabulary") apply only to records made in
// code: decoding never defaults. Equality compares texts by canonical Unicode
// equivalence, lists in order, maps by content. Any thread.

#include "CorvaneCaptureComponent/Assignment/CaptureAssignment.h"
#include "CorvaneCaptureComponent/Assignment/RecordJson.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

// "截图昵称": the source of a requester the store created from a screenshot.
inline constexpr const char* kScreenshotNicknameSource = "截图昵称";

struct VocabularyCreation {
    std::string kind = "vocabulary";
    std::string captureID;
    std::string targetID;
    std::string requesterID;
    std::string projectID;
    std::string rawTerm;
    std::string standardID;
    std::string standardName;
    std::string createdName;
    std::string sourceText;
    std::string ruleVersion;
    std::string vocabularyVersion;
    std::string createdAt;

    bool operator==(const VocabularyCreation& other) const;
    void writeJson(JsonWriter& w) const;
    static VocabularyCreation readJson(const JsonObjectReader& r);
    static VocabularyCreation readJson(JsonCursor& r);
};

struct VeskProject {
    std::string id;                  // VeskProject::make gives a new UUID
    std::string name;
    std::vector<std::string> aliases;
    bool available = true;
    std::optional<std::string> createdAt;

    static VeskProject make(std::string name, bool available = true);

    bool operator==(const VeskProject& other) const;
    void writeJson(JsonWriter& w) const;
    static VeskProject readJson(const JsonObjectReader& r);
    static VeskProject readJson(JsonCursor& r);
};

struct VeskMaterial {
    std::string id;
    std::string projectID;
    std::string name;
    std::vector<std::string> aliases;
    bool available = true;
    bool completed = false;
    std::optional<std::string> createdAt;
    std::optional<bool> needsReview;
    std::optional<VocabularyCreation> creationOrigin;
    std::optional<std::vector<ConfirmedDeliverableAlias>> confirmedAliases;
    std::optional<std::string> workflowStatus;
    std::optional<std::int64_t> lastActivityAt;
    std::optional<std::int64_t> activitySequence;

    static VeskMaterial make(std::string projectID, std::string name);

    bool operator==(const VeskMaterial& other) const;
    void writeJson(JsonWriter& w) const;
    static VeskMaterial readJson(const JsonObjectReader& r);
    static VeskMaterial readJson(JsonCursor& r);
};

struct VeskRequester {
    std::string id;
    std::string displayName;
    std::string source;
    std::optional<std::string> createdAt;

    static VeskRequester make(std::string displayName, std::string source);

    bool operator==(const VeskRequester& other) const;
    void writeJson(JsonWriter& w) const;
    static VeskRequester readJson(const JsonObjectReader& r);
    static VeskRequester readJson(JsonCursor& r);
};

struct VeskRelation {
    std::string requesterID;
    std::string projectID;
    std::optional<std::string> materialID;
    std::string sourceEventID;       // a capture id, or "host-" + host material id
    std::int64_t effectiveAt = 0;    // ms since 1970
    std::int64_t seq = 0;
    std::optional<bool> historical;

    bool operator==(const VeskRelation& other) const;
    void writeJson(JsonWriter& w) const;
    static VeskRelation readJson(const JsonObjectReader& r);
    static VeskRelation readJson(JsonCursor& r);
};

struct AssignmentCatalog {
    std::vector<VeskProject> projects;
    std::vector<VeskMaterial> materials;
    std::vector<VeskRequester> requesters;
    std::vector<VeskRelation> relations;
    // requester id + "|" + material id -> removal time (ms)
    std::optional<std::map<std::string, std::int64_t>> suppressedRelations;

    static std::string suppressionKey(std::string_view requesterID, std::string_view materialID);

    const VeskProject* project(std::string_view id) const;
    const VeskMaterial* material(std::string_view id) const;
    const VeskRequester* requester(std::string_view id) const;

    bool operator==(const AssignmentCatalog& other) const;
    void writeJson(JsonWriter& w) const;
    static AssignmentCatalog readJson(const JsonObjectReader& r);
    static AssignmentCatalog readJson(JsonCursor& r);
};

} // namespace corvane
