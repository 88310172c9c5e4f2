#include "CorvaneCaptureComponent/Assignment/RuleDecisions.h"

namespace corvane {

using json::optional;
using json::require;
using json::writeField;

namespace {

// The rule arguments spell an absent value as null rather than leaving the key out.
void writeNullable(JsonWriter& w, std::string_view key, const std::optional<std::string>& value)
{
    w.key(key);
    if (value)
        w.value(*value);
    else
        w.null();
}

} // namespace


void OCRDecision::writeJson(JsonWriter& w) const
{
    w.beginObject();
    writeField(w, "assignment", assignment);
    writeField(w, "title", title);
    writeField(w, "titleAuditJSON", titleAuditJSON);
    writeField(w, "titleDecisionStatus", titleDecisionStatus);
    writeField(w, "titleRuleVersion", titleRuleVersion);
    writeField(w, "detail", detail);
    writeField(w, "needsReview", needsReview);
    writeField(w, "reviewReasons", reviewReasons);
    writeField(w, "targetResolved", targetResolved);
    writeField(w, "ruleVersion", ruleVersion);
    writeField(w, "vocabularyVersion", vocabularyVersion);
    w.endObject();
}

OCRDecision OCRDecision::readJson(const JsonObjectReader& r)
{
    OCRDecision d;
    d.assignment = require<CaptureAssignment>(r, "assignment");
    d.title = optional<std::string>(r, "title");
    d.titleAuditJSON = optional<std::string>(r, "titleAuditJSON");
    d.titleDecisionStatus = optional<std::string>(r, "titleDecisionStatus");
    d.titleRuleVersion = optional<std::string>(r, "titleRuleVersion");
    d.detail = require<std::string>(r, "detail");
    d.needsReview = require<bool>(r, "needsReview");
    d.reviewReasons = require<std::vector<std::string>>(r, "reviewReasons");
    d.targetResolved = require<bool>(r, "targetResolved");
    d.ruleVersion = require<std::string>(r, "ruleVersion");
    d.vocabularyVersion = require<std::string>(r, "vocabularyVersion");
    return d;
}

void CreationRequest::writeJson(JsonWriter& w) const
{
    w.beginObject();
    writeField(w, "projectID", projectID);
    writeField(w, "name", name);
    writeNullable(w, "requesterID", requesterID);
    writeField(w, "reuseExisting", reuseExisting);
    w.endObject();
}

CreationRequest CreationRequest::readJson(const JsonObjectReader& r)
{
    CreationRequest q;
    q.projectID = require<std::string>(r, "projectID");
    q.name = require<std::string>(r, "name");
    q.requesterID = optional<std::string>(r, "requesterID");
    q.reuseExisting = require<bool>(r, "reuseExisting");
    return q;
}

void CreationDecision::writeJson(JsonWriter& w) const
{
    w.beginObject();
    writeField(w, "kind", kind);
    writeField(w, "materialID", materialID);
    writeField(w, "reason", reason);
    w.endObject();
}

CreationDecision CreationDecision::readJson(const JsonObjectReader& r)
{
    CreationDecision d;
    d.kind = require<std::string>(r, "kind");
    d.materialID = optional<std::string>(r, "materialID");
    d.reason = optional<std::string>(r, "reason");
    return d;
}

void RecentDecision::writeJson(JsonWriter& w) const
{
    w.beginObject();
    writeField(w, "projectID", projectID);
    writeField(w, "materialID", materialID);
    w.endObject();
}

RecentDecision RecentDecision::readJson(const JsonObjectReader& r)
{
    RecentDecision d;
    d.projectID = optional<std::string>(r, "projectID");
    d.materialID = optional<std::string>(r, "materialID");
    return d;
}

void DemandEvent::writeJson(JsonWriter& w) const
{
    w.beginObject();
    writeField(w, "deliverableId", deliverableId);
    writeField(w, "triggerTaskId", triggerTaskId);
    writeField(w, "triggerDecisionStatus", triggerDecisionStatus);
    writeField(w, "timestamp", timestamp);
    writeField(w, "realDemand", realDemand);
    w.endObject();
}

DemandEvent DemandEvent::readJson(const JsonObjectReader& r)
{
    DemandEvent e;
    e.deliverableId = require<std::string>(r, "deliverableId");
    e.triggerTaskId = require<std::string>(r, "triggerTaskId");
    e.triggerDecisionStatus = require<std::string>(r, "triggerDecisionStatus");
    e.timestamp = require<std::string>(r, "timestamp");
    e.realDemand = require<bool>(r, "realDemand");
    return e;
}

void TitleContextRecord::writeJson(JsonWriter& w) const
{
    w.beginObject();
    writeField(w, "captureID", captureID);
    writeField(w, "title", title);
    writeNullable(w, "materialID", materialID);
    writeNullable(w, "projectID", projectID);
    writeNullable(w, "requesterID", requesterID);
    w.key("capturedAt");
    if (capturedAt)
        w.value(*capturedAt);
    else
        w.null();
    writeField(w, "timezoneOffset", timezoneOffset);
    w.endObject();
}

TitleContextRecord TitleContextRecord::readJson(const JsonObjectReader& r)
{
    TitleContextRecord t;
    t.captureID = require<std::string>(r, "captureID");
    t.title = require<std::string>(r, "title");
    t.materialID = optional<std::string>(r, "materialID");
    t.projectID = optional<std::string>(r, "projectID");
    t.requesterID = optional<std::string>(r, "requesterID");
    t.capturedAt = optional<std::int64_t>(r, "capturedAt");
    t.timezoneOffset = require<std::int64_t>(r, "timezoneOffset");
    return t;
}

void TitleContext::writeJson(JsonWriter& w) const
{
    w.beginObject();
    writeField(w, "captureID", captureID);
    writeField(w, "existingTitle", existingTitle);
    writeField(w, "titleEditedManually", titleEditedManually);
    writeField(w, "trigger", trigger);
    writeField(w, "records", records);
    w.endObject();
}

TitleContext TitleContext::readJson(const JsonObjectReader& r)
{
    TitleContext t;
    t.captureID = require<std::string>(r, "captureID");
    t.existingTitle = require<std::string>(r, "existingTitle");
    t.titleEditedManually = require<bool>(r, "titleEditedManually");
    t.trigger = require<std::string>(r, "trigger");
    t.records = require<std::vector<TitleContextRecord>>(r, "records");
    return t;
}

} // namespace corvane
