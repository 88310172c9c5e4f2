#include "CorvaneCaptureComponent/Assignment/CaptureAssignment.h"

#include <algorithm>

namespace corvane {

using json::optional;
using json::require;
using json::writeField;
using Text = std::string;
using Int = std::int64_t;
using Texts = std::vector<std::string>;

// ---- CaptureSourceProject ----

void CaptureSourceProject::writeJson(JsonWriter& w) const
{
    w.beginObject();
    writeField(w, "projectID", projectID);
    w.endObject();
}

CaptureSourceProject CaptureSourceProject::readJson(const JsonObjectReader& r)
{
    return {optional<Text>(r, "projectID")};
}

// ---- MatchScore ----

void MatchScore::writeJson(JsonWriter& w) const
{
    w.beginObject();
    writeField(w, "id", id);
    writeField(w, "score", score);
    writeField(w, "coreMatch", coreMatch);
    w.endObject();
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
    w.beginObject();
    writeField(w, "requesterId", requesterId);
    writeField(w, "projectId", projectId);
    writeField(w, "candidateRaw", candidateRaw);
    writeField(w, "candidateNormalized", candidateNormalized);
    writeField(w, "candidateStatus", candidateStatus);
    writeField(w, "scopeSize", scopeSize);
    writeField(w, "topCandidates", topCandidates);
    writeField(w, "recentScope", recentScope);
    writeField(w, "decisionStatus", decisionStatus);
    writeField(w, "chosenDeliverableId", chosenDeliverableId);
    writeField(w, "reason", reason);
    writeField(w, "suggestions", suggestions);
    writeField(w, "candidateOptions", candidateOptions);
    writeField(w, "needsReview", needsReview);
    writeField(w, "newDeliverableId", newDeliverableId);
    writeField(w, "confirmedFromStatus", confirmedFromStatus);
    writeField(w, "statusBefore", statusBefore);
    writeField(w, "statusAfter", statusAfter);
    writeField(w, "parentDecisionStatus", parentDecisionStatus);
    writeField(w, "generatedTitle", generatedTitle);
    writeField(w, "titleDecisionStatus", titleDecisionStatus);
    writeField(w, "titleRuleVersion", titleRuleVersion);
    writeField(w, "titleAuditJSON", titleAuditJSON);
    writeField(w, "targetID", targetID);
    writeField(w, "sourceText", sourceText);
    writeField(w, "creationName", creationName);
    writeField(w, "standardID", standardID);
    writeField(w, "standardName", standardName);
    writeField(w, "rawTerm", rawTerm);
    writeField(w, "ruleVersion", ruleVersion);
    writeField(w, "vocabularyVersion", vocabularyVersion);
    writeField(w, "actionable", actionable);
    writeField(w, "conditional", conditional);
    writeField(w, "semanticNeedsReview", semanticNeedsReview);
    writeField(w, "reviewReasons", reviewReasons);
    w.endObject();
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
    w.beginObject();
    writeField(w, "deliverableId", deliverableId);
    writeField(w, "projectId", projectId);
    writeField(w, "aliasNormalized", aliasNormalized);
    writeField(w, "source", source);
    writeField(w, "confirmedAt", confirmedAt);
    writeField(w, "confirmedFromStatus", confirmedFromStatus);
    writeField(w, "confirmation", confirmation);
    w.endObject();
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
    w.beginObject();
    writeField(w, "sourceProject", sourceProject);
    writeField(w, "capturedAt", capturedAt);
    writeField(w, "captureSeq", captureSeq);
    writeField(w, "timezoneOffset", timezoneOffset);
    writeField(w, "requesterID", requesterID);
    writeField(w, "projectID", projectID);
    writeField(w, "materialID", materialID);
    writeField(w, "source", source);
    writeField(w, "reason", reason);
    writeField(w, "locks", locks);
    writeField(w, "revision", revision);
    writeField(w, "relationAt", relationAt);
    writeField(w, "relationSeq", relationSeq);
    writeField(w, "clockWarning", clockWarning);
    writeField(w, "matchAudit", matchAudit);
    writeField(w, "forceNewRound", forceNewRound);
    writeField(w, "realDemand", realDemand);
    writeField(w, "contentNeedsReview", contentNeedsReview);
    writeField(w, "splitSourceCaptureID", splitSourceCaptureID);
    writeField(w, "splitCaptureIDs", splitCaptureIDs);
    writeField(w, "splitIndex", splitIndex);
    w.endObject();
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
