#include "CorvaneCaptureComponent/Assignment/CaptureAssignment.h"

#include <algorithm>

namespace corvane {

using json::optional;
using json::require;
using Text = std::string;
using Int = std::int64_t;
using Texts = std::vector<std::string>;

// ---- CaptureSourceProject ----

void CaptureSourceProject::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("projectID", &CaptureSourceProject::projectID));
    json::writeObject(w, *this, kFields);
}

CaptureSourceProject CaptureSourceProject::readJson(const JsonObjectReader& r)
{
    return {optional<Text>(r, "projectID")};
}

// ---- MatchScore ----

void MatchScore::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("id", &MatchScore::id),
        json::member("score", &MatchScore::score),
        json::member("coreMatch", &MatchScore::coreMatch));
    json::writeObject(w, *this, kFields);
}

MatchScore MatchScore::readJson(const JsonObjectReader& r)
{
    MatchScore s;
    s.id = require<Text>(r, "id");
    s.score = require<double>(r, "score");
    s.coreMatch = require<bool>(r, "coreMatch");
    return s;
}

// ---- DeliverableMatchAudit ----

bool DeliverableMatchAudit::operator==(const DeliverableMatchAudit& other) const = default;

void DeliverableMatchAudit::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("requesterId", &DeliverableMatchAudit::requesterId),
        json::member("projectId", &DeliverableMatchAudit::projectId),
        json::member("candidateRaw", &DeliverableMatchAudit::candidateRaw),
        json::member("candidateNormalized", &DeliverableMatchAudit::candidateNormalized),
        json::member("candidateStatus", &DeliverableMatchAudit::candidateStatus),
        json::member("scopeSize", &DeliverableMatchAudit::scopeSize),
        json::member("topCandidates", &DeliverableMatchAudit::topCandidates),
        json::member("recentScope", &DeliverableMatchAudit::recentScope),
        json::member("decisionStatus", &DeliverableMatchAudit::decisionStatus),
        json::member("chosenDeliverableId", &DeliverableMatchAudit::chosenDeliverableId),
        json::member("reason", &DeliverableMatchAudit::reason),
        json::member("suggestions", &DeliverableMatchAudit::suggestions),
        json::member("candidateOptions", &DeliverableMatchAudit::candidateOptions),
        json::member("needsReview", &DeliverableMatchAudit::needsReview),
        json::member("newDeliverableId", &DeliverableMatchAudit::newDeliverableId),
        json::member("confirmedFromStatus", &DeliverableMatchAudit::confirmedFromStatus),
        json::member("statusBefore", &DeliverableMatchAudit::statusBefore),
        json::member("statusAfter", &DeliverableMatchAudit::statusAfter),
        json::member("parentDecisionStatus", &DeliverableMatchAudit::parentDecisionStatus),
        json::member("generatedTitle", &DeliverableMatchAudit::generatedTitle),
        json::member("titleDecisionStatus", &DeliverableMatchAudit::titleDecisionStatus),
        json::member("titleRuleVersion", &DeliverableMatchAudit::titleRuleVersion),
        json::member("titleAuditJSON", &DeliverableMatchAudit::titleAuditJSON),
        json::member("targetID", &DeliverableMatchAudit::targetID),
        json::member("sourceText", &DeliverableMatchAudit::sourceText),
        json::member("creationName", &DeliverableMatchAudit::creationName),
        json::member("standardID", &DeliverableMatchAudit::standardID),
        json::member("standardName", &DeliverableMatchAudit::standardName),
        json::member("rawTerm", &DeliverableMatchAudit::rawTerm),
        json::member("ruleVersion", &DeliverableMatchAudit::ruleVersion),
        json::member("vocabularyVersion", &DeliverableMatchAudit::vocabularyVersion),
        json::member("actionable", &DeliverableMatchAudit::actionable),
        json::member("conditional", &DeliverableMatchAudit::conditional),
        json::member("semanticNeedsReview", &DeliverableMatchAudit::semanticNeedsReview),
        json::member("reviewReasons", &DeliverableMatchAudit::reviewReasons));
    json::writeObject(w, *this, kFields);
}

DeliverableMatchAudit DeliverableMatchAudit::readJson(const JsonObjectReader& r)
{
    DeliverableMatchAudit a;
    a.requesterId = optional<Text>(r, "requesterId");
    a.projectId = optional<Text>(r, "projectId");
    a.candidateRaw = optional<Text>(r, "candidateRaw");
    a.candidateNormalized = optional<Text>(r, "candidateNormalized");
    a.candidateStatus = require<Text>(r, "candidateStatus");
    a.scopeSize = require<Int>(r, "scopeSize");
    a.topCandidates = require<std::vector<MatchScore>>(r, "topCandidates");
    a.recentScope = require<Text>(r, "recentScope");
    a.decisionStatus = require<Text>(r, "decisionStatus");
    a.chosenDeliverableId = optional<Text>(r, "chosenDeliverableId");
    a.reason = require<Text>(r, "reason");
    a.suggestions = optional<std::vector<MatchScore>>(r, "suggestions");
    a.candidateOptions = optional<std::vector<DeliverableMatchAudit>>(r, "candidateOptions");
    a.needsReview = optional<bool>(r, "needsReview");
    a.newDeliverableId = optional<Text>(r, "newDeliverableId");
    a.confirmedFromStatus = optional<Text>(r, "confirmedFromStatus");
    a.statusBefore = optional<Text>(r, "statusBefore");
    a.statusAfter = optional<Text>(r, "statusAfter");
    a.parentDecisionStatus = optional<Text>(r, "parentDecisionStatus");
    a.generatedTitle = optional<Text>(r, "generatedTitle");
    a.titleDecisionStatus = optional<Text>(r, "titleDecisionStatus");
    a.titleRuleVersion = optional<Text>(r, "titleRuleVersion");
    a.titleAuditJSON = optional<Text>(r, "titleAuditJSON");
    a.targetID = optional<Text>(r, "targetID");
    a.sourceText = optional<Text>(r, "sourceText");
    a.creationName = optional<Text>(r, "creationName");
    a.standardID = optional<Text>(r, "standardID");
    a.standardName = optional<Text>(r, "standardName");
    a.rawTerm = optional<Text>(r, "rawTerm");
    a.ruleVersion = optional<Text>(r, "ruleVersion");
    a.vocabularyVersion = optional<Text>(r, "vocabularyVersion");
    a.actionable = optional<bool>(r, "actionable");
    a.conditional = optional<bool>(r, "conditional");
    a.semanticNeedsReview = optional<bool>(r, "semanticNeedsReview");
    a.reviewReasons = optional<Texts>(r, "reviewReasons");
    return a;
}

// ---- ConfirmedDeliverableAlias ----

void ConfirmedDeliverableAlias::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("deliverableId", &ConfirmedDeliverableAlias::deliverableId),
        json::member("projectId", &ConfirmedDeliverableAlias::projectId),
        json::member("aliasNormalized", &ConfirmedDeliverableAlias::aliasNormalized),
        json::member("source", &ConfirmedDeliverableAlias::source),
        json::member("confirmedAt", &ConfirmedDeliverableAlias::confirmedAt),
        json::member("confirmedFromStatus", &ConfirmedDeliverableAlias::confirmedFromStatus),
        json::member("confirmation", &ConfirmedDeliverableAlias::confirmation));
    json::writeObject(w, *this, kFields);
}

ConfirmedDeliverableAlias ConfirmedDeliverableAlias::readJson(const JsonObjectReader& r)
{
    ConfirmedDeliverableAlias a;
    a.deliverableId = require<Text>(r, "deliverableId");
    a.projectId = require<Text>(r, "projectId");
    a.aliasNormalized = require<Text>(r, "aliasNormalized");
    a.source = require<Text>(r, "source");
    a.confirmedAt = require<Text>(r, "confirmedAt");
    a.confirmedFromStatus = require<Text>(r, "confirmedFromStatus");
    a.confirmation = require<DeliverableMatchAudit>(r, "confirmation");
    return a;
}

// ---- CaptureAssignment ----

CaptureAssignment CaptureAssignment::forNewCapture(std::int64_t capturedAt, std::int64_t captureSeq,
                                                   std::int64_t timezoneOffset, bool clockWarning)
{
    CaptureAssignment a;
    a.capturedAt = capturedAt;
    a.captureSeq = captureSeq;
    a.timezoneOffset = timezoneOffset;
    a.relationSeq = captureSeq;
    a.clockWarning = clockWarning;
    return a;
}

bool CaptureAssignment::hasLock(std::string_view lock) const
{
    return std::find(locks.begin(), locks.end(), lock) != locks.end();
}

void CaptureAssignment::addLocks(std::initializer_list<std::string_view> values)
{
    for (std::string_view value : values)
        if (!hasLock(value))
            locks.emplace_back(value);
}

void CaptureAssignment::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("sourceProject", &CaptureAssignment::sourceProject),
        json::member("capturedAt", &CaptureAssignment::capturedAt),
        json::member("captureSeq", &CaptureAssignment::captureSeq),
        json::member("timezoneOffset", &CaptureAssignment::timezoneOffset),
        json::member("requesterID", &CaptureAssignment::requesterID),
        json::member("projectID", &CaptureAssignment::projectID),
        json::member("materialID", &CaptureAssignment::materialID),
        json::member("source", &CaptureAssignment::source),
        json::member("reason", &CaptureAssignment::reason),
        json::member("locks", &CaptureAssignment::locks),
        json::member("revision", &CaptureAssignment::revision),
        json::member("relationAt", &CaptureAssignment::relationAt),
        json::member("relationSeq", &CaptureAssignment::relationSeq),
        json::member("clockWarning", &CaptureAssignment::clockWarning),
        json::member("matchAudit", &CaptureAssignment::matchAudit),
        json::member("forceNewRound", &CaptureAssignment::forceNewRound),
        json::member("realDemand", &CaptureAssignment::realDemand),
        json::member("contentNeedsReview", &CaptureAssignment::contentNeedsReview),
        json::member("splitSourceCaptureID", &CaptureAssignment::splitSourceCaptureID),
        json::member("splitCaptureIDs", &CaptureAssignment::splitCaptureIDs),
        json::member("splitIndex", &CaptureAssignment::splitIndex));
    json::writeObject(w, *this, kFields);
}

CaptureAssignment CaptureAssignment::readJson(const JsonObjectReader& r)
{
    CaptureAssignment a;
    a.sourceProject = optional<CaptureSourceProject>(r, "sourceProject");
    a.capturedAt = require<Int>(r, "capturedAt");
    a.captureSeq = require<Int>(r, "captureSeq");
    a.timezoneOffset = require<Int>(r, "timezoneOffset");
    a.requesterID = optional<Text>(r, "requesterID");
    a.projectID = optional<Text>(r, "projectID");
    a.materialID = optional<Text>(r, "materialID");
    a.source = require<Text>(r, "source");
    a.reason = require<Text>(r, "reason");
    a.locks = require<Texts>(r, "locks");
    a.revision = require<Int>(r, "revision");
    a.relationAt = optional<Int>(r, "relationAt");
    a.relationSeq = require<Int>(r, "relationSeq");
    a.clockWarning = require<bool>(r, "clockWarning");
    a.matchAudit = optional<DeliverableMatchAudit>(r, "matchAudit");
    a.forceNewRound = optional<bool>(r, "forceNewRound");
    a.realDemand = optional<bool>(r, "realDemand");
    a.contentNeedsReview = optional<bool>(r, "contentNeedsReview");
    a.splitSourceCaptureID = optional<Text>(r, "splitSourceCaptureID");
    a.splitCaptureIDs = optional<Texts>(r, "splitCaptureIDs");
    a.splitIndex = optional<Int>(r, "splitIndex");
    return a;
}

} // namespace corvane
