#pragma once
// The values exchanged with the rule scripts that are not records of the state:
// the answers the scripts give (recognition decision, creation decision, recent
// use) and the objects the store hands them (demand event, title context).
//
// Answers are read strictly like every record (RecordJson.h): a missing or null
// required key or a value of another type fails the whole answer. Their
// writeJson exists for tests and diagnostics; the store never stores them.
// Any thread.

#include "CorvaneCaptureComponent/Assignment/CaptureAssignment.h"
#include "CorvaneCaptureComponent/Assignment/RecordJson.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

// The answer to "processOCR".
struct OCRDecision {
    CaptureAssignment assignment;
    std::optional<std::string> title;
    std::optional<std::string> titleAuditJSON;
    std::optional<std::string> titleDecisionStatus;
    std::optional<std::string> titleRuleVersion;
    std::string detail;
    bool needsReview = false;
    std::vector<std::string> reviewReasons;
    bool targetResolved = false;
    std::string ruleVersion;
    std::string vocabularyVersion;

    bool operator==(const OCRDecision&) const = default;
    void writeJson(JsonWriter& w) const;
    static OCRDecision readJson(const JsonObjectReader& r);
};

// The first argument of "creationResolution"; "requesterID" goes out as null
// when there is none.
struct CreationRequest {
    std::string projectID;
    std::string name;
    std::optional<std::string> requesterID;
    bool reuseExisting = false;

    bool operator==(const CreationRequest&) const = default;
    void writeJson(JsonWriter& w) const;
    static CreationRequest readJson(const JsonObjectReader& r);
};

// The answer to "creationResolution".
struct CreationDecision {
    static constexpr const char* kExisting = "existing";
    static constexpr const char* kCreate = "create";
    // Shown when the scripts refuse without saying why.
    static constexpr const char* kDefaultRefusal = "交付项存在歧义，请明确选择";

    std::string kind;
    std::optional<std::string> materialID;
    std::optional<std::string> reason;

    // "existing" counts only with a material to reuse.
    bool reusesExisting() const { return kind == kExisting && materialID.has_value(); }
    bool creates() const { return kind == kCreate; }
    bool refused() const { return !reusesExisting() && !creates(); }
    std::string refusalReason() const { return reason.value_or(kDefaultRefusal); }

    bool operator==(const CreationDecision&) const = default;
    void writeJson(JsonWriter& w) const;
    static CreationDecision readJson(const JsonObjectReader& r);
};

// The answer to "recent"; both absent means nothing recent.
struct RecentDecision {
    std::optional<std::string> projectID;
    std::optional<std::string> materialID;

    bool operator==(const RecentDecision&) const = default;
    void writeJson(JsonWriter& w) const;
    static RecentDecision readJson(const JsonObjectReader& r);
};

// The object handed to "acceptedDemand" and "reviveIfCompleted".
struct DemandEvent {
    std::string deliverableId;
    std::string triggerTaskId;
    std::string triggerDecisionStatus;
    std::string timestamp;   // ISO 8601, UTC, milliseconds, "Z"
    bool realDemand = false;

    bool operator==(const DemandEvent&) const = default;
    void writeJson(JsonWriter& w) const;
    static DemandEvent readJson(const JsonObjectReader& r);
};

// One task record as the title rules see it. Absent texts go out as null, and so
// does the capture time of a record without assignment.
struct TitleContextRecord {
    std::string captureID;
    std::string title;
    std::optional<std::string> materialID;
    std::optional<std::string> projectID;
    std::optional<std::string> requesterID;
    std::optional<std::int64_t> capturedAt;
    std::int64_t timezoneOffset = 0;

    bool operator==(const TitleContextRecord&) const = default;
    void writeJson(JsonWriter& w) const;
    static TitleContextRecord readJson(const JsonObjectReader& r);
};

// The fifth argument of "processOCR".
struct TitleContext {
    static constexpr const char* kTriggerOCR = "OCR";

    std::string captureID;
    std::string existingTitle;
    bool titleEditedManually = false;
    std::string trigger = kTriggerOCR;
    std::vector<TitleContextRecord> records;

    bool operator==(const TitleContext&) const = default;
    void writeJson(JsonWriter& w) const;
    static TitleContext readJson(const JsonObjectReader& r);
};

} // namespace corvane
