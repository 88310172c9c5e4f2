/*
 * Converts the values exchanged with the rule scripts to and from JSON. For each type one constant
 * table pairs JSON keys with data members, and writeJson and readJson both pass that same table to
 * the json helpers, so the two directions cannot disagree on a key. A title context holds a list
 * of records, so its conversion also goes through the record type's own functions. Nothing here
 * keeps state between calls.
 */
#include "CorvaneCaptureComponent/Assignment/RuleDecisions.h"

namespace corvane {

namespace {
// The key texts are the contract with the scripts. Renaming a member leaves its key as it is,
// while editing a key text changes what the scripts must send.
constexpr auto kOCRDecisionFields = json::fields(
    json::member("assignment", &OCRDecision::assignment),
    json::member("title", &OCRDecision::title),
    json::member("titleAuditJSON", &OCRDecision::titleAuditJSON),
    json::member("titleDecisionStatus", &OCRDecision::titleDecisionStatus),
    json::member("titleRuleVersion", &OCRDecision::titleRuleVersion),
    json::member("detail", &OCRDecision::detail),
    json::member("needsReview", &OCRDecision::needsReview),
    json::member("reviewReasons", &OCRDecision::reviewReasons),
    json::member("targetResolved", &OCRDecision::targetResolved),
    json::member("ruleVersion", &OCRDecision::ruleVersion),
    json::member("vocabularyVersion", &OCRDecision::vocabularyVersion));
} // namespace

void OCRDecision::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kOCRDecisionFields);
}

OCRDecision OCRDecision::readJson(const JsonObjectReader& r)
{
    return json::readObject<OCRDecision>(r, kOCRDecisionFields);
}

namespace {
// Only requesterID is nullable: an absent one is still written, as a null. Listed with
// json::member, the key would be left out instead.
constexpr auto kCreationRequestFields = json::fields(
    json::member("projectID", &CreationRequest::projectID),
    json::member("name", &CreationRequest::name),
    json::nullable("requesterID", &CreationRequest::requesterID),
    json::member("reuseExisting", &CreationRequest::reuseExisting));
} // namespace

void CreationRequest::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kCreationRequestFields);
}

CreationRequest CreationRequest::readJson(const JsonObjectReader& r)
{
    return json::readObject<CreationRequest>(r, kCreationRequestFields);
}

namespace {
// The kind is plain text, so reading does not limit it to the two known words. An answer with kind
// "existing" and no materialID still reads; reusesExisting() and creates() are then both false, so
// refused() is true.
constexpr auto kCreationDecisionFields = json::fields(
    json::member("kind", &CreationDecision::kind),
    json::member("materialID", &CreationDecision::materialID),
    json::member("reason", &CreationDecision::reason));
} // namespace

void CreationDecision::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kCreationDecisionFields);
}

CreationDecision CreationDecision::readJson(const JsonObjectReader& r)
{
    return json::readObject<CreationDecision>(r, kCreationDecisionFields);
}

namespace {
constexpr auto kRecentDecisionFields = json::fields(
    json::member("projectID", &RecentDecision::projectID),
    json::member("materialID", &RecentDecision::materialID));
} // namespace

void RecentDecision::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kRecentDecisionFields);
}

RecentDecision RecentDecision::readJson(const JsonObjectReader& r)
{
    return json::readObject<RecentDecision>(r, kRecentDecisionFields);
}

namespace {
// The identifier keys end in "Id" here but in "ID" in the other tables. JSON keys are
// case-sensitive, so the spelling must stay.
constexpr auto kDemandEventFields = json::fields(
    json::member("deliverableId", &DemandEvent::deliverableId),
    json::member("triggerTaskId", &DemandEvent::triggerTaskId),
    json::member("triggerDecisionStatus", &DemandEvent::triggerDecisionStatus),
    json::member("timestamp", &DemandEvent::timestamp),
    json::member("realDemand", &DemandEvent::realDemand));
} // namespace

void DemandEvent::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kDemandEventFields);
}

DemandEvent DemandEvent::readJson(const JsonObjectReader& r)
{
    return json::readObject<DemandEvent>(r, kDemandEventFields);
}

namespace {
// A record without a capture time carries null, not 0, which would be a real instant. The
// timezoneOffset is not optional, so it is written even then, as 0 unless it was set.
constexpr auto kTitleContextRecordFields = json::fields(
    json::member("captureID", &TitleContextRecord::captureID),
    json::member("title", &TitleContextRecord::title),
    json::nullable("materialID", &TitleContextRecord::materialID),
    json::nullable("projectID", &TitleContextRecord::projectID),
    json::nullable("requesterID", &TitleContextRecord::requesterID),
    json::nullable("capturedAt", &TitleContextRecord::capturedAt),
    json::member("timezoneOffset", &TitleContextRecord::timezoneOffset));
} // namespace

void TitleContextRecord::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kTitleContextRecordFields);
}

TitleContextRecord TitleContextRecord::readJson(const JsonObjectReader& r)
{
    return json::readObject<TitleContextRecord>(r, kTitleContextRecordFields);
}

namespace {
// The "OCR" default of trigger serves values built in code; an object read without that key fails
// rather than falling back to it.
constexpr auto kTitleContextFields = json::fields(
    json::member("captureID", &TitleContext::captureID),
    json::member("existingTitle", &TitleContext::existingTitle),
    json::member("titleEditedManually", &TitleContext::titleEditedManually),
    json::member("trigger", &TitleContext::trigger),
    json::member("records", &TitleContext::records));
} // namespace

void TitleContext::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kTitleContextFields);
}

TitleContext TitleContext::readJson(const JsonObjectReader& r)
{
    return json::readObject<TitleContext>(r, kTitleContextFields);
}

} // namespace corvane
