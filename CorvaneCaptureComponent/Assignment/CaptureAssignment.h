#pragma once
// A capture's assignment to requester, project and material, and the records
// nested in it or kept beside it: the corrected source project, the trace of a
// deliverable match with its scored candidates, and confirmed aliases.
//
// Plain values; JSON keys are the field names. The audit and alias records spell
// identifier keys "Id" ("requesterId", "chosenDeliverableId" ...), everything
// else "ID"; both spellings belong to the format. Decoding is strict (see
// RecordJson.h) and throws JsonDecodeError naming the key; encoding throws
// RecordEncodeError only for a non-finite score. Any thread.

#include "CorvaneCaptureComponent/Assignment/RecordJson.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace corvane {

// Texts of `CaptureAssignment.source` the store writes or tests.
namespace assignment_source {
inline constexpr const char* kUnassigned = "unassigned";
inline constexpr const char* kManual = "manual";
inline constexpr const char* kNewDeliverableAuto = "NEW_DELIVERABLE_AUTO";
inline constexpr const char* kExact = "EXACT";
inline constexpr const char* kNewDeliverableBlocked = "NEW_DELIVERABLE_BLOCKED";
} // namespace assignment_source

// Values of `CaptureAssignment.locks`.
namespace assignment_lock {
inline constexpr const char* kMaterial = "material";
inline constexpr const char* kProject = "project";
inline constexpr const char* kRequester = "requester";
} // namespace assignment_lock

// Values of `DeliverableMatchAudit.decisionStatus` the store writes or tests.
namespace decision_status {
inline constexpr const char* kApproxSuggestPending = "APPROX_SUGGEST_PENDING";
inline constexpr const char* kMultiAutoSplit = "MULTI_AUTO_SPLIT";
inline constexpr const char* kExact = "EXACT";
inline constexpr const char* kNewDeliverableBlocked = "NEW_DELIVERABLE_BLOCKED";
inline constexpr const char* kUserConfirmed = "USER_CONFIRMED";
inline constexpr const char* kUserCleared = "USER_CLEARED";
} // namespace decision_status

inline constexpr const char* kUnassignedReason = "请选择所属物料";

// The screenshot's own source project as corrected by the user. Present without
// projectID means "corrected to no project".
struct CaptureSourceProject {
    std::optional<std::string> projectID;

    bool operator==(const CaptureSourceProject&) const = default;
    void writeJson(JsonWriter& w) const;
    static CaptureSourceProject readJson(const JsonObjectReader& r);
    static CaptureSourceProject readJson(JsonCursor& r);
};

// One scored candidate material. A NaN score is never equal (plain double ==).
struct MatchScore {
    std::string id;
    double score = 0;
    bool coreMatch = false;

    bool operator==(const MatchScore&) const = default;
    void writeJson(JsonWriter& w) const; // throws RecordEncodeError for a non-finite score
    static MatchScore readJson(const JsonObjectReader& r);
    static MatchScore readJson(JsonCursor& r);
};

// How a recognised deliverable name was matched (35 fields, written by the rule
// scripts). candidateOptions nests audits recursively.
struct DeliverableMatchAudit {
    std::optional<std::string> requesterId;
    std::optional<std::string> projectId;
    std::optional<std::string> candidateRaw;
    std::optional<std::string> candidateNormalized;
    std::string candidateStatus;
    std::int64_t scopeSize = 0;
    std::vector<MatchScore> topCandidates;
    std::string recentScope;
    std::string decisionStatus;
    std::optional<std::string> chosenDeliverableId;
    std::string reason;
    std::optional<std::vector<MatchScore>> suggestions;
    std::optional<std::vector<DeliverableMatchAudit>> candidateOptions;
    std::optional<bool> needsReview;
    std::optional<std::string> newDeliverableId;
    std::optional<std::string> confirmedFromStatus;
    std::optional<std::string> statusBefore;
    std::optional<std::string> statusAfter;
    std::optional<std::string> parentDecisionStatus;
    std::optional<std::string> generatedTitle;
    std::optional<std::string> titleDecisionStatus;
    std::optional<std::string> titleRuleVersion;
    std::optional<std::string> titleAuditJSON;
    std::optional<std::string> targetID;
    std::optional<std::string> sourceText;
    std::optional<std::string> creationName;
    std::optional<std::string> standardID;
    std::optional<std::string> standardName;
    std::optional<std::string> rawTerm;
    std::optional<std::string> ruleVersion;
    std::optional<std::string> vocabularyVersion;
    std::optional<bool> actionable;
    std::optional<bool> conditional;
    std::optional<bool> semanticNeedsReview;
    std::optional<std::vector<std::string>> reviewReasons;

    bool operator==(const DeliverableMatchAudit& other) const;
    void writeJson(JsonWriter& w) const;
    static DeliverableMatchAudit readJson(const JsonObjectReader& r);
    static DeliverableMatchAudit readJson(JsonCursor& r);
};

// A recognised name the user confirmed as another name of a material.
struct ConfirmedDeliverableAlias {
    std::string deliverableId;
    std::string projectId;
    std::string aliasNormalized;
    std::string source = "user_confirmed";
    std::string confirmedAt;         // ISO 8601, UTC, milliseconds, "Z"
    std::string confirmedFromStatus;
    DeliverableMatchAudit confirmation;

    bool operator==(const ConfirmedDeliverableAlias&) const = default;
    void writeJson(JsonWriter& w) const;
    static ConfirmedDeliverableAlias readJson(const JsonObjectReader& r);
    static ConfirmedDeliverableAlias readJson(JsonCursor& r);
};

// A task's assignment (21 fields).
struct CaptureAssignment {
    std::optional<CaptureSourceProject> sourceProject;
    std::int64_t capturedAt = 0;     // ms since 1970
    std::int64_t captureSeq = 0;
    std::int64_t timezoneOffset = 0; // seconds east of UTC
    std::optional<std::string> requesterID;
    std::optional<std::string> projectID;
    std::optional<std::string> materialID;
    std::string source = assignment_source::kUnassigned;
    std::string reason = kUnassignedReason;
    std::vector<std::string> locks;  // used as a set, but order is part of equality
    std::int64_t revision = 0;
    std::optional<std::int64_t> relationAt;
    std::int64_t relationSeq = 0;
    bool clockWarning = false;
    std::optional<DeliverableMatchAudit> matchAudit;
    std::optional<bool> forceNewRound;
    std::optional<bool> realDemand;
    std::optional<bool> contentNeedsReview;
    std::optional<std::string> splitSourceCaptureID;
    std::optional<std::vector<std::string>> splitCaptureIDs;
    std::optional<std::int64_t> splitIndex;

    // The assignment of a new capture: relationSeq = captureSeq, initial values elsewhere.
    static CaptureAssignment forNewCapture(std::int64_t capturedAt, std::int64_t captureSeq,
                                           std::int64_t timezoneOffset, bool clockWarning);

    bool hasLock(std::string_view lock) const;
    // Adds each value not yet in locks (set union; existing order kept).
    void addLocks(std::initializer_list<std::string_view> values);

    bool operator==(const CaptureAssignment&) const = default;
    void writeJson(JsonWriter& w) const;
    static CaptureAssignment readJson(const JsonObjectReader& r);
    static CaptureAssignment readJson(JsonCursor& r);
};

// An in-memory proposal to move one capture into another task group of the same
// material. No JSON form.
struct CaptureMergeCandidate {
    std::string captureID;
    std::string materialID;
    std::string projectID;
    std::string requesterID;
    std::string sourceGroup;
    std::set<std::string> sourceMembers;
    std::string destinationGroup;
    std::set<std::string> destinationMembers;

    bool operator==(const CaptureMergeCandidate&) const = default;
};

} // namespace corvane
