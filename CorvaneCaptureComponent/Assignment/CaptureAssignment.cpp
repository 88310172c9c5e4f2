/*
 * Converts a capture's assignment and the records around it to JSON and back, fills in the
 * assignment of a new capture, and keeps its list of locks free of repeats. Data nests downwards:
 * an assignment may hold a corrected source project and a match audit, and the audit holds scored
 * candidates and possibly further audits. Each type is described by one table of keys and members
 * that its writer and both readers share. For the audit, the same table also drives equality. A
 * confirmed alias stands beside the assignment and carries a whole audit of its own.
 */
#include "CorvaneCaptureComponent/Assignment/CaptureAssignment.h"

#include <algorithm>
#include <functional>

namespace corvane {

// ---- CaptureSourceProject ----

namespace {
// An object without projectID still means something, so it must not be folded into an absent one.
// In CaptureAssignment::sourceProject, an empty optional means no correction, a present value
// without projectID means corrected to no project, and a present value with it names the project.
constexpr auto kCaptureSourceProjectFields = json::fields(
    json::member("projectID", &CaptureSourceProject::projectID));
} // namespace

void CaptureSourceProject::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kCaptureSourceProjectFields);
}

CaptureSourceProject CaptureSourceProject::readJson(const JsonObjectReader& r)
{
    return json::readObject<CaptureSourceProject>(r, kCaptureSourceProjectFields);
}

CaptureSourceProject CaptureSourceProject::readJson(JsonCursor& r)
{
    return json::readObject<CaptureSourceProject>(r, kCaptureSourceProjectFields);
}

// ---- MatchScore ----

namespace {
constexpr auto kMatchScoreFields = json::fields(
    json::member("id", &MatchScore::id),
    json::member("score", &MatchScore::score),
    json::member("coreMatch", &MatchScore::coreMatch));
} // namespace

// JSON has no number for NaN or infinity, so a non-finite score makes this throw. The exception
// also ends the write of whatever holds the score, such as an audit and the assignment around it,
// so scores must be finite before a record is encoded.
void MatchScore::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kMatchScoreFields);
}

MatchScore MatchScore::readJson(const JsonObjectReader& r)
{
    return json::readObject<MatchScore>(r, kMatchScoreFields);
}

MatchScore MatchScore::readJson(JsonCursor& r)
{
    return json::readObject<MatchScore>(r, kMatchScoreFields);
}

// ---- DeliverableMatchAudit ----

namespace {
// This table serves operator== as well as JSON. A member left out here would be lost on saving and
// also ignored when two audits are compared, so a change in it would go unnoticed. Key spelling is
// mixed on purpose of the format: requesterId and chosenDeliverableId stand next to targetID and
// standardID. titleAuditJSON is a plain string member, so its content travels as text and not as a
// nested object.
constexpr auto kDeliverableMatchAuditFields = json::fields(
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
} // namespace

// Written out over the field table: clang (14, 16) crashes on the defaulted
// form, whose candidateOptions compares this type with itself.
bool DeliverableMatchAudit::operator==(const DeliverableMatchAudit& other) const
{
    // The transparent std::equal_to<> lets each member be compared with the == of its own type.
    // For candidateOptions that leads back into this operator for each nested audit, and the
    // recursion ends at audits without options. A NaN score in topCandidates or suggestions makes
    // an audit unequal even to itself, so such a record would always look changed.
    return json::equalByFields(*this, other, kDeliverableMatchAuditFields, std::equal_to<>{});
}

void DeliverableMatchAudit::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kDeliverableMatchAuditFields);
}

DeliverableMatchAudit DeliverableMatchAudit::readJson(const JsonObjectReader& r)
{
    return json::readObject<DeliverableMatchAudit>(r, kDeliverableMatchAuditFields);
}

DeliverableMatchAudit DeliverableMatchAudit::readJson(JsonCursor& r)
{
    return json::readObject<DeliverableMatchAudit>(r, kDeliverableMatchAuditFields);
}

// ---- ConfirmedDeliverableAlias ----

namespace {
// confirmation embeds the complete audit, including its nested options. The alias has its own
// confirmedFromStatus, a plain string, apart from the optional member of the same name inside that
// audit; nothing here keeps the two in step. confirmedAt is text, unlike the integer milliseconds
// of CaptureAssignment::capturedAt.
constexpr auto kConfirmedDeliverableAliasFields = json::fields(
    json::member("deliverableId", &ConfirmedDeliverableAlias::deliverableId),
    json::member("projectId", &ConfirmedDeliverableAlias::projectId),
    json::member("aliasNormalized", &ConfirmedDeliverableAlias::aliasNormalized),
    json::member("source", &ConfirmedDeliverableAlias::source),
    json::member("confirmedAt", &ConfirmedDeliverableAlias::confirmedAt),
    json::member("confirmedFromStatus", &ConfirmedDeliverableAlias::confirmedFromStatus),
    json::member("confirmation", &ConfirmedDeliverableAlias::confirmation));
} // namespace

void ConfirmedDeliverableAlias::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kConfirmedDeliverableAliasFields);
}

ConfirmedDeliverableAlias ConfirmedDeliverableAlias::readJson(const JsonObjectReader& r)
{
    return json::readObject<ConfirmedDeliverableAlias>(r, kConfirmedDeliverableAliasFields);
}

ConfirmedDeliverableAlias ConfirmedDeliverableAlias::readJson(JsonCursor& r)
{
    return json::readObject<ConfirmedDeliverableAlias>(r, kConfirmedDeliverableAliasFields);
}

// ---- CaptureAssignment ----

CaptureAssignment CaptureAssignment::forNewCapture(std::int64_t capturedAt, std::int64_t captureSeq,
                                                   std::int64_t timezoneOffset, bool clockWarning)
{
    // Members not set below keep the initial values of the struct: source "unassigned", the reason
    // that asks for a material, no locks, revision 0 and empty optionals.
    CaptureAssignment a;
    a.capturedAt = capturedAt;
    a.captureSeq = captureSeq;
    a.timezoneOffset = timezoneOffset;
    // The relation sequence starts level with the capture's own: captureSeq 42 gives relationSeq
    // 42. relationAt stays empty, so a new capture has a relation sequence but no relation time.
    a.relationSeq = captureSeq;
    a.clockWarning = clockWarning;
    return a;
}

// Compares whole texts exactly, with case, in a linear scan. An empty list gives false.
bool CaptureAssignment::hasLock(std::string_view lock) const
{
    return std::find(locks.begin(), locks.end(), lock) != locks.end();
}

// Touches only locks; revision, source and reason stay as they are, so a caller that wants them
// changed must do that itself.
void CaptureAssignment::addLocks(std::initializer_list<std::string_view> values)
{
    // Each value is tested against the list as it grows, so a repeat within values is dropped too:
    // locks {"project"} with values {"material", "project", "material"} becomes {"project",
    // "material"}. New locks go to the end because order counts in equality, and adding locks
    // already held leaves the record equal to what it was. The text is copied, so the views need
    // not outlive the call.
    for (std::string_view value : values)
        if (!hasLock(value))
            locks.emplace_back(value);
}

namespace {
// The flags forceNewRound, realDemand and contentNeedsReview are optional, and an empty one is not
// equal to false, so code that resets a flag should choose between the two knowingly. The lock
// list is kept as an ordered vector, not a set, so its order matters when a saved assignment is
// compared with one in memory.
constexpr auto kCaptureAssignmentFields = json::fields(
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
} // namespace

void CaptureAssignment::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kCaptureAssignmentFields);
}

CaptureAssignment CaptureAssignment::readJson(const JsonObjectReader& r)
{
    return json::readObject<CaptureAssignment>(r, kCaptureAssignmentFields);
}

CaptureAssignment CaptureAssignment::readJson(JsonCursor& r)
{
    return json::readObject<CaptureAssignment>(r, kCaptureAssignmentFields);
}

} // namespace corvane
