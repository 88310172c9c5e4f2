/*
 * Pins down how the assignment records are encoded, decoded, compared and hashed. Builder
 * functions return filled samples that nest one another: the catalog holds a material, which holds
 * an alias, which holds an audit. Tests pass these samples to the strict-decoding helper, or
 * encode one to a JSON object, damage or reorder a key, and decode it again. Builders return by
 * value, so a test may change its copy without touching another test. Expected texts and digests
 * are literals, so a change in key order, escaping or presence shows up as a failure.
 */
#include "CorvaneCaptureComponent/Assignment/AssignmentCatalog.h"
#include "CorvaneCaptureComponent/Assignment/AssignmentReceipts.h"
#include "CorvaneCaptureComponent/Assignment/AttachmentVersionLayout.h"
#include "CorvaneCaptureComponent/Assignment/CaptureAssignment.h"
#include "CorvaneCaptureComponent/Assignment/CatalogNameReceipt.h"
#include "CorvaneCaptureComponent/Assignment/HostCatalogInput.h"
#include "CorvaneCaptureComponent/Assignment/MaterialAssignmentTarget.h"
#include "CorvaneCaptureComponent/Assignment/tests/RecordTestSupport.h"

#include "platform/Uuid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace corvane {
namespace {

using testing::expectRoundTrip;
using testing::expectStrictDecoding;
using testing::toObject;

// ---- samples with every field set ----

MatchScore score(const char* id, double value) { return {id, value, true}; }

// Recurses to fill candidateOptions; depth counts the levels of options below this audit.
// fullAudit(1) holds one option whose own list is empty, and fullAudit(2) holds an option that
// holds another. A negative depth acts like 0.
DeliverableMatchAudit fullAudit(int depth = 1)
{
    DeliverableMatchAudit a;
    a.requesterId = "R1";
    a.projectId = "P1";
    a.candidateRaw = "主视觉/KV";
    a.candidateNormalized = "主视觉kv";
    a.candidateStatus = "FOUND";
    a.scopeSize = 3;
    a.topCandidates = {score("M1", 0.75), score("M2", 0.25)};
    a.recentScope = "requester";
    a.decisionStatus = decision_status::kMultiAutoSplit;
    a.chosenDeliverableId = "M1";
    a.reason = "命中别名";
    a.suggestions = std::vector<MatchScore>{score("M3", 0.5)};
    if (depth > 0) {
        DeliverableMatchAudit option = fullAudit(depth - 1);
        // Replaces the "parent" text set by the recursive call, so the option names the status
        // that its enclosing audit carries in decisionStatus.
        option.parentDecisionStatus = decision_status::kMultiAutoSplit;
        a.candidateOptions = std::vector<DeliverableMatchAudit>{option};
    } else {
        // An empty list, not an absent one: the member stays set at the innermost level, where the
        // recursion ends.
        a.candidateOptions = std::vector<DeliverableMatchAudit>{};
    }
    // Set to false rather than left unset. The key is optional, so the two are different states of
    // the record.
    a.needsReview = false;
    a.newDeliverableId = "M9";
    a.confirmedFromStatus = decision_status::kApproxSuggestPending;
    a.statusBefore = "before";
    a.statusAfter = "after";
    a.parentDecisionStatus = "parent";
    a.generatedTitle = "海报设计";
    a.titleDecisionStatus = "TITLE_OK";
    a.titleRuleVersion = "t1";
    // A text that itself holds JSON, so its quotes must be escaped on encoding and restored on
    // decoding.
    a.titleAuditJSON = "{\"a\":1}";
    a.targetID = "T1";
    a.sourceText = "做一张海报";
    a.creationName = "海报";
    a.standardID = "S1";
    a.standardName = "海报";
    a.rawTerm = "海报";
    a.ruleVersion = "r1";
    a.vocabularyVersion = "v1";
    a.actionable = true;
    a.conditional = false;
    a.semanticNeedsReview = true;
    a.reviewReasons = std::vector<std::string>{"名称相近"};
    return a;
}

// Takes the depth 0 audit as its confirmation, so a material that holds this alias carries no
// nested options.
ConfirmedDeliverableAlias fullAlias()
{
    return {"M1", "P1", "主视觉kv", "user_confirmed", "2026-03-01T08:15:30.250Z",
            decision_status::kApproxSuggestPending, fullAudit(0)};
}

// Starts from forNewCapture, then fills the rest. Nine keys are required and twelve optional ones
// are set here, which gives the 21 that the strict-decoding test expects. The audit has depth 1,
// and the nested-fault test needs that one option to damage.
CaptureAssignment fullAssignment()
{
    CaptureAssignment a = CaptureAssignment::forNewCapture(1'700'000'000'123, 42, 28800, true);
    a.sourceProject = CaptureSourceProject{"P2"};
    a.requesterID = "R1";
    a.projectID = "P1";
    a.materialID = "M1";
    a.source = assignment_source::kManual;
    a.reason = "人工确认；任务身份与历史保持";
    a.locks = {"material", "project"};
    a.revision = 3;
    a.relationAt = 1'700'000'000'500;
    // forNewCapture starts relationSeq at the capture's own number, here 42. A different value
    // keeps the two counters apart in the sample.
    a.relationSeq = 43;
    a.matchAudit = fullAudit();
    a.forceNewRound = true;
    a.realDemand = false;
    a.contentNeedsReview = true;
    a.splitSourceCaptureID = "C0";
    a.splitCaptureIDs = std::vector<std::string>{"C1", "C2"};
    a.splitIndex = 1;
    return a;
}

// The values are matched to members by position, so two neighbouring texts that trade places still
// compile. All 13 keys of this record are required.
VocabularyCreation fullCreation()
{
    return {"vocabulary", "C1", "", "R1", "P1", "海报", "S1", "海报", "海报", "", "r1", "v1", "2026-03-01T08:15:30.250Z"};
}

VeskProject fullProject() { return {"P1", "项目/一", {"别名"}, true, "2026-01-01T00:00:00.000Z"}; }

// Sets the seven optional members besides the six required ones. A new optional member has to be
// set here as well, and the count of 13 in the strict-decoding test raised with it.
VeskMaterial fullMaterial()
{
    VeskMaterial m;
    m.id = "M1";
    m.projectID = "P1";
    m.name = "Banner/横幅";
    m.aliases = {"横幅"};
    m.available = true;
    m.completed = false;
    m.createdAt = "2026-01-01T00:00:00.000Z";
    m.needsReview = true;
    m.creationOrigin = fullCreation();
    m.confirmedAliases = std::vector<ConfirmedDeliverableAlias>{fullAlias()};
    m.workflowStatus = "processing";
    m.lastActivityAt = 1'700'000'000'000;
    m.activitySequence = 9;
    return m;
}

VeskRequester fullRequester() { return {"R1", "小王", kScreenshotNicknameSource, "2026-01-01T00:00:00.000Z"}; }

// The last value sets historical to false instead of leaving it out, which makes seven members
// where five are required. EqualityRules resets it to show that the two forms differ.
VeskRelation fullRelation() { return {"R1", "P1", "M1", "C1", 1'700'000'000'000, 7, false}; }

AssignmentCatalog fullCatalog()
{
    AssignmentCatalog c;
    c.projects = {fullProject()};
    c.materials = {fullMaterial()};
    c.requesters = {fullRequester()};
    c.relations = {fullRelation()};
    // The key comes out as "R1|M1", the text that EqualityRules writes by hand.
    c.suppressedRelations = std::map<std::string, std::int64_t>{{AssignmentCatalog::suppressionKey("R1", "M1"), 5}};
    return c;
}

// Three members are required; the other thirteen are optional and set here. The canonical text
// test spells out this sample in full, so changing a value here means changing both its expected
// text and its expected digest.
HostCatalogInput::Material fullHostMaterial()
{
    HostCatalogInput::Material m;
    m.id = "hm1";
    m.name = "Banner/横幅";
    m.projectID = "hp1";
    m.requesterName = "小王";
    m.requesterNames = std::vector<std::string>{"小王"};
    m.componentID = "M1";
    m.createdAt = "2026-01-01T00:00:00Z";
    m.currentRequesterNames = std::vector<std::string>{"小王"};
    m.requesterIDs = std::vector<std::string>{"R1"};
    m.currentRequesterIDs = std::vector<std::string>{"R1"};
    m.creationIntent = HostCatalogInput::CreationIntent{"I1", "海报", "hp1", "R1"};
    m.nameBase = CatalogNameBase{"旧名", 2};
    m.workflowStatus = "done";
    m.lastActivityAt = 1'700'000'000'000;
    m.activitySequence = 4;
    m.roundBoundaryCaptureIDs = std::vector<std::string>{"C1"};
    return m;
}

HostCatalogInput fullHostInput()
{
    HostCatalogInput in;
    in.legacyTitleMaterials = std::vector<HostCatalogInput::LegacyTitleMaterial>{{"hm0", "旧物料", "hp1"}};
    in.trashProjects = std::vector<std::string>{"hp9"};
    in.projects = {{"hp1", "项目/一", CatalogNameBase{"项目", 1}}};
    in.materials = {fullHostMaterial()};
    // The last text has the length of a digest, but contentHash does not depend on it: the
    // canonical body leaves sync out.
    in.sync = {"domain-1", 3, std::string(64, 'a')};
    in.snapshotFloor = 12;
    return in;
}

// Filled so that both captures in captureIDs have a relation sequence, C2 with the value 0. Of the
// nine members only hostTaskID is optional.
MaterialAssignmentTarget fullTarget()
{
    MaterialAssignmentTarget t;
    t.captureID = "C1";
    t.taskGroupID = "host:H1";
    t.hostTaskID = "H1";
    t.captureIDs = {"C1", "C2"};
    t.manualRelationSequences = {{"C1", 4}};
    t.originalGroup = "material:M1";
    t.scope = MaterialAssignmentScope::Capture;
    t.operationID = "0F6F3C1E-3C0B-4B5F-9D43-2A8C5D7E9F10";
    t.relationSequences = {{"C1", 4}, {"C2", 0}};
    return t;
}

// The placement and the final mark use the same attachment key, "C1|A1", and the placement points
// to V1, the one version listed. V0 appears only among the deleted versions. Two members are
// required and three optional.
AttachmentVersionLayout fullLayout()
{
    AttachmentVersionLayout l;
    l.versions = {{"V1", 1, 1'700'000'000'000, "C1"}};
    l.placements = {{attachmentKey("C1", "A1"), "V1"}};
    l.names = std::map<std::string, std::string>{{"V1", "第二版"}};
    l.finalAttachments = std::map<std::string, bool>{{attachmentKey("C1", "A1"), true}};
    l.deletedVersions = std::map<std::string, std::vector<std::string>>{{"V0", {attachmentKey("C1", "A0")}}};
    return l;
}

// The third value is a map with one entry, C1, whose value is a WorkflowStatusBaseline with its
// two optional members set. The last value is the set of triggers.
CaptureWorkflowBaseline fullBaseline()
{
    return {"M1", "material:M1", {{"C1", {"done", 2, "2026-01-01T00:00:00.000Z"}}}, {"C0"}};
}

// ---- strict decoding, one row per record ----

TEST(AssignmentRecords, StrictDecodingFollowsPresenceRules)
{
    using S = std::set<std::string>;
    // Each row passes a sample, the keys that must be present, the number of members the full
    // record has, and its name. CaptureSourceProject requires no key, so its set is empty while
    // its count is 1. Adding a member to a record changes the count, and the set too if the member
    // is required.
    expectStrictDecoding(CaptureSourceProject{"P1"}, S{}, 1, "CaptureSourceProject");
    expectStrictDecoding(score("M1", 0.75), S{"id", "score", "coreMatch"}, 3, "MatchScore");
    // 35 is the number of members fullAudit sets, six of them required. The option inside it is an
    // audit as well, so the sample also covers the record nested in itself.
    expectStrictDecoding(fullAudit(),
                         S{"candidateStatus", "scopeSize", "topCandidates", "recentScope", "decisionStatus", "reason"},
                         35, "DeliverableMatchAudit");
    expectStrictDecoding(fullAlias(),
                         S{"deliverableId", "projectId", "aliasNormalized", "source", "confirmedAt",
                           "confirmedFromStatus", "confirmation"},
                         7, "ConfirmedDeliverableAlias");
    expectStrictDecoding(fullAssignment(),
                         S{"capturedAt", "captureSeq", "timezoneOffset", "source", "reason", "locks", "revision",
                           "relationSeq", "clockWarning"},
                         21, "CaptureAssignment");
    expectStrictDecoding(fullCreation(),
                         S{"kind", "captureID", "targetID", "requesterID", "projectID", "rawTerm", "standardID",
                           "standardName", "createdName", "sourceText", "ruleVersion", "vocabularyVersion",
                           "createdAt"},
                         13, "VocabularyCreation");
    expectStrictDecoding(fullProject(), S{"id", "name", "aliases", "available"}, 5, "VeskProject");
    expectStrictDecoding(fullMaterial(), S{"id", "projectID", "name", "aliases", "available", "completed"}, 13,
                         "VeskMaterial");
    expectStrictDecoding(fullRequester(), S{"id", "displayName", "source"}, 4, "VeskRequester");
    expectStrictDecoding(fullRelation(), S{"requesterID", "projectID", "sourceEventID", "effectiveAt", "seq"}, 7,
                         "VeskRelation");
    expectStrictDecoding(fullCatalog(), S{"projects", "materials", "requesters", "relations"}, 5,
                         "AssignmentCatalog");
    expectStrictDecoding(CatalogNameBase{"名", 1}, S{"name", "version"}, 2, "CatalogNameBase");
    expectStrictDecoding(CatalogNameReceipt{{"名", 1}, "新名", 2}, S{"base", "name", "version"}, 3,
                         "CatalogNameReceipt");
    expectStrictDecoding(HostCatalogReceipt{"d", 1, "ab"}, S{"domainID", "version", "hash"}, 3,
                         "HostCatalogReceipt");
    expectStrictDecoding(fullHostInput(), S{"projects", "materials", "sync"}, 6, "HostCatalogInput");
    // The builder's temporary lives until the end of the full expression, so the reference from
    // front() stays valid for the whole call. Binding it to a reference on a line of its own would
    // leave it dangling.
    expectStrictDecoding(fullHostInput().projects.front(), S{"id", "name"}, 3, "HostCatalogInput.Project");
    expectStrictDecoding(fullHostMaterial(), S{"id", "name", "projectID"}, 16, "HostCatalogInput.Material");
    expectStrictDecoding(*fullHostMaterial().creationIntent, S{"id", "name", "projectID"}, 4,
                         "HostCatalogInput.CreationIntent");
    expectStrictDecoding(fullHostInput().legacyTitleMaterials->front(), S{"id", "name", "projectID"}, 3,
                         "HostCatalogInput.LegacyTitleMaterial");
    expectStrictDecoding(fullLayout().versions.front(), S{"id", "sequence", "createdAt", "anchorCaptureID"}, 4,
                         "AttachmentVersion");
    expectStrictDecoding(fullLayout(), S{"versions", "placements"}, 5, "AttachmentVersionLayout");
    expectStrictDecoding(DeletedMaterial{"M1", {"h1", "h2"}}, S{"id", "hostIDs"}, 2, "DeletedMaterial");
    expectStrictDecoding(MaterialRound{"round-1", "M1", 1, 10, 20, {"C1"}},
                         S{"id", "materialID", "index", "firstCaptureAt", "lastCaptureAt", "captureIDs"}, 6,
                         "MaterialRound");
    expectStrictDecoding(WorkflowRevival{"M1", "done", "processing", "C1", "USER_CONFIRMED",
                                         "2026-01-01T00:00:00.000Z", "新需求", true},
                         S{"deliverableId", "fromStatus", "toStatus", "triggerTaskId", "triggerDecisionStatus",
                           "timestamp", "reason", "projectCompleted"},
                         8, "WorkflowRevival");
    expectStrictDecoding(fullTarget(),
                         S{"captureID", "taskGroupID", "captureIDs", "manualRelationSequences", "originalGroup",
                           "scope", "operationID", "relationSequences"},
                         9, "MaterialAssignmentTarget");
    expectStrictDecoding(HostAssignmentReceipt{"fp", "H1", {"C1", "C2"}, {{"C1", 3}, {"C2", 0}}},
                         S{"fingerprint", "hostTaskID", "captureIDs", "relationSequences"}, 4,
                         "HostAssignmentReceipt");
    // destinationGroup is the optional third key; OptionalKeysAreOmitted checks that it disappears
    // when unset.
    expectStrictDecoding(CaptureMaterialAssignmentReceipt{fullTarget(), "M2", "material:M2"},
                         S{"target", "materialID"}, 3, "CaptureMaterialAssignmentReceipt");
    // Four of the five keys are required; the fifth value, the requester, may be absent.
    expectStrictDecoding(HostMaterialCreationReceipt{"hm1", "M1", "P1", "海报", "R1"},
                         S{"hostID", "materialID", "projectID", "nameKey"}, 5, "HostMaterialCreationReceipt");
    expectStrictDecoding(CatalogMutationReceipt{"M1", "fp"}, S{"id", "fingerprint"}, 2, "CatalogMutationReceipt");
    expectStrictDecoding(WorkflowStatusBaseline{"done", 2, "2026-01-01T00:00:00.000Z"}, S{"status"}, 3,
                         "WorkflowStatusBaseline");
    expectStrictDecoding(fullBaseline(), S{"materialID", "group", "statuses", "priorDemandTriggers"}, 4,
                         "CaptureWorkflowBaseline");
}

// A fault deep inside a nested record fails the enclosing record as a whole.
TEST(AssignmentRecords, NestedFaultFailsTheWholeDocument)
{
    // One way to spoil a document: damage edits a valid encoded assignment in place, and name is
    // shown when its row fails.
    struct Row {
        const char* name;
        std::function<void(QJsonObject&)> damage;
    };
    // The rows cover a wrong type two records down, a missing required key in a nested option, a
    // wrong element type in a list, and a number out of range: 1e19 is above the largest signed
    // 64-bit value, about 9.22e18.
    const std::vector<Row> rows = {
        {"score of a top candidate is text",
         [](QJsonObject& o) {
             // Qt returns nested objects and arrays as copies, so every changed level must be
             // stored back into its parent, from the inside out. Without the last assignment the
             // document would stay valid and the row would fail.
             QJsonObject audit = o["matchAudit"].toObject();
             QJsonArray top = audit["topCandidates"].toArray();
             QJsonObject first = top[0].toObject();
             first["score"] = "high";
             top[0] = first;
             audit["topCandidates"] = top;
             o["matchAudit"] = audit;
         }},
        {"nested option lacks decisionStatus",
         [](QJsonObject& o) {
             // The same write-back chain, one list further along: the fault sits in an option of
             // the audit, not in the audit itself.
             QJsonObject audit = o["matchAudit"].toObject();
             QJsonArray options = audit["candidateOptions"].toArray();
             QJsonObject first = options[0].toObject();
             first.remove("decisionStatus");
             options[0] = first;
             audit["candidateOptions"] = options;
             o["matchAudit"] = audit;
         }},
        {"a lock is a number", [](QJsonObject& o) { o["locks"] = QJsonArray{"material", 3}; }},
        {"split index above the 64-bit range", [](QJsonObject& o) { o["splitIndex"] = 1e19; }},
    };
    const QJsonObject good = toObject(json::encode(fullAssignment()));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh copy for each row, so that one row's damage cannot cause the refusal expected of
        // the next.
        QJsonObject bad = good;
        row.damage(bad);
        EXPECT_THROW(json::decode<CaptureAssignment>(testing::toText(bad)), JsonDecodeError);
    }
}

// ---- assignment ----

TEST(CaptureAssignment, NewCaptureWritesExactlyTheRequiredKeys)
{
    // The second argument fills both captureSeq and relationSeq, 5 here. The nine keys written are
    // the ones the strict-decoding test lists as required, and the unset optional members leave no
    // key behind. A negative timezone offset is kept as given.
    const auto a = CaptureAssignment::forNewCapture(1000, 5, -3600, false);
    EXPECT_EQ(json::encode(a),
              R"({"capturedAt":1000,"captureSeq":5,"timezoneOffset":-3600,"source":"unassigned",)"
              R"("reason":"请选择所属物料","locks":[],"revision":0,"relationSeq":5,"clockWarning":false})");
}

TEST(CaptureAssignment, AuditKeysKeepTheirSpelling)
{
    // "requesterID" is not the audit's key: it is ignored, not taken as "requesterId".
    DeliverableMatchAudit audit = fullAudit(0);
    // With the real value removed, the misspelled key added below is the only place a requester
    // could come from.
    audit.requesterId.reset();
    QJsonObject o = toObject(json::encode(audit));
    o["requesterID"] = "R1";
    const auto back = json::decode<DeliverableMatchAudit>(testing::toText(o));
    EXPECT_FALSE(back.requesterId.has_value());
    // One record uses both spellings, "Id" in some keys and "ID" in others, so a key cannot be
    // derived from a single naming rule.
    EXPECT_TRUE(toObject(json::encode(fullAudit(0))).contains("chosenDeliverableId"));
    EXPECT_TRUE(toObject(json::encode(fullAudit(0))).contains("targetID"));
}

TEST(CaptureAssignment, NestedOptionsTwoLevelsDeepRoundTrip)
{
    // The sample is an audit with an option that has an option of its own, whose list is empty.
    expectRoundTrip(fullAudit(2), "two levels");
    ASSERT_TRUE(fullAudit(2).candidateOptions->front().candidateOptions.has_value());
}

TEST(CaptureAssignment, EqualityRules)
{
    CaptureAssignment a = fullAssignment();
    CaptureAssignment b = a;
    // Turns material, project into project, material: the same locks in another order.
    std::swap(b.locks[0], b.locks[1]);
    EXPECT_FALSE(a == b) << "lock order is part of equality";

    DeliverableMatchAudit x = fullAudit(0);
    x.topCandidates[0].score = std::nan("");
    // y is an exact copy, yet NaN compares unequal even to itself, so a record holding one differs
    // from its own copy. Code that looks for changes by comparing would see such a record as
    // changed.
    DeliverableMatchAudit y = x;
    EXPECT_FALSE(x == y) << "a NaN score is never equal";

    // The two candidates differ only in the order of both capture lists, which equality ignores
    // here, unlike the order of locks above.
    CaptureMergeCandidate m1{"C1", "M1", "P1", "R1", "g1", {"C1", "C2"}, "g2", {"C3", "C4"}};
    CaptureMergeCandidate m2{"C1", "M1", "P1", "R1", "g1", {"C2", "C1"}, "g2", {"C4", "C3"}};
    EXPECT_TRUE(m1 == m2);
}

TEST(CaptureAssignment, NonFiniteScoreFailsToEncode)
{
    // JSON has no form for NaN or infinity, so encoding throws instead of writing a replacement
    // value. The bad score is the second in the list, which shows that elements after the first
    // are checked too.
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        DeliverableMatchAudit audit = fullAudit(0);
        audit.topCandidates[1].score = bad;
        EXPECT_THROW(json::encode(audit), RecordEncodeError);
    }
}

TEST(CaptureAssignment, AddLocksFormsAUnion)
{
    CaptureAssignment a;
    a.addLocks({assignment_lock::kMaterial, assignment_lock::kProject});
    // Repeats project, which must not appear twice. The result is compared as a vector, so its
    // order is fixed as well: material, project, requester.
    a.addLocks({assignment_lock::kProject, assignment_lock::kRequester});
    EXPECT_EQ(a.locks, (std::vector<std::string>{"material", "project", "requester"}));
}

// ---- catalog ----

TEST(AssignmentCatalog, DecodingNeverDefaults)
{
    // Keys may come in any order, and an optional key may be missing, as createdAt is here, or
    // null, as in the next line. A missing required key is refused even where an empty value might
    // seem natural, as with aliases below.
    EXPECT_NO_THROW(json::decode<VeskProject>(R"({"available":true,"aliases":[],"name":"n","id":"i"})"));
    EXPECT_NO_THROW(json::decode<VeskProject>(R"({"id":"i","name":"n","aliases":[],"available":true,"createdAt":null})"));
    EXPECT_THROW(json::decode<VeskProject>(R"({"id":"i","name":"n","available":true})"), JsonDecodeError);
    EXPECT_THROW(json::decode<VeskMaterial>(R"({"projectID":"p","name":"n","aliases":[],"available":true,"completed":false})"),
                 JsonDecodeError);
    QJsonObject creation = toObject(json::encode(fullCreation()));
    // A constructed VocabularyCreation has a default kind, as ConstructionDefaults shows, but
    // decoding must not fall back on it.
    creation.remove("kind");
    EXPECT_THROW(json::decode<VocabularyCreation>(testing::toText(creation)), JsonDecodeError);
}

TEST(AssignmentCatalog, ConstructionDefaults)
{
    const auto p = VeskProject::make("项目");
    EXPECT_TRUE(isUuid(p.id));
    // Converting the id to upper case changes nothing, so make produces upper-case ids.
    EXPECT_EQ(p.id, QString::fromStdString(p.id).toUpper().toStdString());
    EXPECT_TRUE(p.aliases.empty());
    EXPECT_EQ(VocabularyCreation{}.kind, "vocabulary");
    // The four required lists are written even when empty, while the optional suppressedRelations
    // is left out.
    EXPECT_EQ(json::encode(AssignmentCatalog{}), R"({"projects":[],"materials":[],"requesters":[],"relations":[]})");
}

TEST(AssignmentCatalog, EqualityRules)
{
    VeskRelation withFalse = fullRelation();
    VeskRelation without = withFalse;
    // Takes historical from false to absent. Both could be read as "not historical", but equality
    // keeps them apart.
    without.historical.reset();
    EXPECT_FALSE(withFalse == without);

    // "é" precomposed and decomposed are one text.
    VeskProject composed = fullProject();
    // These are the UTF-8 bytes of U+00E9, one code point. The decomposed name below is a plain e
    // followed by the combining accent U+0301. The bytes differ but the texts are canonically
    // equal; dropping the accent altogether makes a different text.
    composed.name = "Caf\xC3\xA9";
    VeskProject decomposed = composed;
    decomposed.name = "Cafe\xCC\x81";
    EXPECT_TRUE(composed == decomposed);
    decomposed.name = "Cafe";
    EXPECT_FALSE(composed == decomposed);

    AssignmentCatalog a = fullCatalog();
    AssignmentCatalog b = a;
    b.projects.push_back(VeskProject{"P2", "二", {}, true, std::nullopt});
    // Both catalogs now hold P1 and P2, but a lists P2 first and b lists it last, so only the
    // order can make them unequal.
    a.projects.insert(a.projects.begin(), b.projects.back());
    EXPECT_FALSE(a == b) << "project order matters";

    AssignmentCatalog c = fullCatalog();
    AssignmentCatalog d = c;
    // Adds the second entry to an existing map, while d gets a new map listing the entries the
    // other way round. A map keeps its keys sorted, so the order of insertion does not count.
    c.suppressedRelations->emplace("R2|M2", 9);
    d.suppressedRelations = std::map<std::string, std::int64_t>{{"R2|M2", 9}, {"R1|M1", 5}};
    EXPECT_TRUE(c == d);
}

// ---- name receipts ----

TEST(CatalogNameReceipt, BaseWithoutVersionFailsTheReceipt)
{
    // The outer receipt has its own version, but that does not make up for the one missing in
    // base.
    EXPECT_THROW(json::decode<CatalogNameReceipt>(R"({"base":{"name":"a"},"name":"b","version":2})"), JsonDecodeError);
    // Zero is a value like any other and is not taken for a missing version.
    EXPECT_EQ(json::decode<HostCatalogReceipt>(R"({"domainID":"d","version":0,"hash":"x"})").version, 0);
    // The hash is compared as text, so upper-case and lower-case hex digits make different
    // receipts.
    EXPECT_FALSE((HostCatalogReceipt{"d", 1, "AB"} == HostCatalogReceipt{"d", 1, "ab"}));
    EXPECT_EQ(projectNameKey("P1"), "project:P1");
    EXPECT_EQ(materialNameKey("M1"), "material:M1");
}

// ---- host catalog digest ----

HostCatalogInput digestSample()
{
    // A small input for the digest tests, mixing three states: nameBase is absent, requesterIDs is
    // present but empty, and lastActivityAt has a value. DigestCoversWhatWasDecoded repeats these
    // values as JSON text, so the two must change together.
    HostCatalogInput in;
    in.projects = {{"p1", "项目/一", std::nullopt}};
    HostCatalogInput::Material m;
    m.id = "m1";
    m.name = "Banner/横幅";
    m.projectID = "p1";
    m.lastActivityAt = 5;
    m.requesterIDs = std::vector<std::string>{};
    in.materials = {m};
    in.sync = {"d", 1, "x"};
    return in;
}

TEST(HostCatalogInput, ContentHashMatchesIndependentDigest)
{
    // printf '%s' '<canonical text>' | sha256sum
    HostCatalogInput in = digestSample();
    // Keys are sorted, so materials comes before projects. The empty requesterIDs is written, the
    // absent nameBase is not, sync is left out, and the slash in the names stays unescaped.
    EXPECT_EQ(in.canonicalBody(),
              R"({"materials":[{"id":"m1","lastActivityAt":5,"name":"Banner/横幅","projectID":"p1","requesterIDs":[]}],)"
              R"("projects":[{"id":"p1","name":"项目/一"}]})");
    EXPECT_EQ(in.contentHash(), "0acbd16c0e1f923f307a4ce97049af102c399c762cd750e028939310c3bbccaa");
    // Present but empty adds a "trashProjects":[] member to the canonical text, so the digest
    // changes although no project was added.
    in.trashProjects = std::vector<std::string>{};
    EXPECT_EQ(in.contentHash(), "4b5784c97de85e34eb39eb1ebdd5e217121f1f52e24dea0e7fc7ab04c5dff12a");
}

TEST(HostCatalogInput, CanonicalTextOfAFullInputSortsKeysAtEveryDepth)
{
    // Every optional field present: the body keys, then each record's keys, in
    // the documented order; "sync" and "snapshotFloor" left out.
    const HostCatalogInput in = fullHostInput();
    // Sorting applies inside nested records too, as in creationIntent and nameBase. A key that is
    // the beginning of another comes first: name before nameBase, requesterName before
    // requesterNames.
    EXPECT_EQ(in.canonicalBody(),
              R"({"legacyTitleMaterials":[{"id":"hm0","name":"旧物料","projectID":"hp1"}],)"
              R"("materials":[{"activitySequence":4,"componentID":"M1","createdAt":"2026-01-01T00:00:00Z",)"
              R"("creationIntent":{"id":"I1","name":"海报","projectID":"hp1","requesterID":"R1"},)"
              R"("currentRequesterIDs":["R1"],"currentRequesterNames":["小王"],"id":"hm1",)"
              R"("lastActivityAt":1700000000000,"name":"Banner/横幅","nameBase":{"name":"旧名","version":2},)"
              R"("projectID":"hp1","requesterIDs":["R1"],"requesterName":"小王","requesterNames":["小王"],)"
              R"("roundBoundaryCaptureIDs":["C1"],"workflowStatus":"done"}],)"
              R"("projects":[{"id":"hp1","name":"项目/一","nameBase":{"name":"项目","version":1}}],)"
              R"("trashProjects":["hp9"]})");
    // printf '%s' '<the text above>' | sha256sum
    EXPECT_EQ(in.contentHash(), "fd50cb76d2c42780418255688fc3cfdbe643644486f75122eace361d388b2677");
}

TEST(HostCatalogInput, DigestCoversWhatWasDecoded)
{
    const std::string base = digestSample().contentHash();
    struct Row {
        const char* name;
        const char* json;
        bool same;
    };
    // Each document is compared with digestSample: same says whether its digest must match. The
    // first row changes only sync, the floor, key order, spacing, unknown keys and the escaped
    // form of the slash, none of which survives into the canonical text. The other rows show that
    // null equals absent, while an empty list does not.
    const std::vector<Row> rows = {
        {"other sync, floor, key order, space and unknown key",
         R"({ "sync":{"domainID":"e","version":9,"hash":"y"}, "snapshotFloor":4, "zz":1,
             "projects":[{"name":"项目\/一","id":"p1","extra":true}],
             "materials":[{"requesterIDs":[],"projectID":"p1","name":"Banner/横幅","lastActivityAt":5,"id":"m1"}] })",
         true},
        {"trashProjects null counts as absent",
         R"({"trashProjects":null,"sync":{"domainID":"d","version":1,"hash":"x"},"projects":[{"id":"p1","name":"项目/一"}],
             "materials":[{"id":"m1","name":"Banner/横幅","projectID":"p1","lastActivityAt":5,"requesterIDs":[]}]})",
         true},
        {"requesterIDs absent instead of empty",
         R"({"sync":{"domainID":"d","version":1,"hash":"x"},"projects":[{"id":"p1","name":"项目/一"}],
             "materials":[{"id":"m1","name":"Banner/横幅","projectID":"p1","lastActivityAt":5}]})",
         false},
        {"legacyTitleMaterials empty instead of absent",
         R"({"legacyTitleMaterials":[],"sync":{"domainID":"d","version":1,"hash":"x"},"projects":[{"id":"p1","name":"项目/一"}],
             "materials":[{"id":"m1","name":"Banner/横幅","projectID":"p1","lastActivityAt":5,"requesterIDs":[]}]})",
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto in = json::decode<HostCatalogInput>(row.json);
        // One check serves both directions: rows marked false must produce a different digest, not
        // just any digest.
        EXPECT_EQ(in.contentHash() == base, row.same);
    }

    HostCatalogInput two = digestSample();
    // Two materials that differ only in id, m1 then m2, and m2 then m1 after the swap. List order
    // is part of the content, unlike key order.
    two.materials.push_back(two.materials.front());
    two.materials.back().id = "m2";
    HostCatalogInput swapped = two;
    std::swap(swapped.materials[0], swapped.materials[1]);
    EXPECT_NE(two.contentHash(), swapped.contentHash());

    const std::string hash = base;
    // 64 hex digits of 4 bits each make up the 256 bits of a SHA-256 digest, and the next check
    // limits them to lower case.
    EXPECT_EQ(hash.size(), 64u);
    EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(HostCatalogInput, FractionalActivityTimeFailsBeforeAnyDigest)
{
    // 1.5 is not a whole number and is refused rather than rounded. Rounding would let two
    // different documents share one digest.
    EXPECT_THROW(json::decode<HostCatalogInput>(
                     R"({"sync":{"domainID":"d","version":1,"hash":"x"},"projects":[],
                         "materials":[{"id":"m","name":"n","projectID":"p","lastActivityAt":1.5}]})"),
                 JsonDecodeError);
}

// ---- receipts ----

TEST(CatalogMutationReceipt, FingerprintMatchesIndependentDigest)
{
    // printf '%s' '{"kind":"material","values":{}}' | sha256sum
    EXPECT_EQ(CatalogMutationReceipt::fingerprintFor("material", {}),
              "fe058c75051b0d52775b974b789f31867c26d8742332bfbc977e927106aa3be4");
    // {"kind":"renameMaterial","values":{"id":"A","name":"海报\/横版"}}
    std::map<std::string, std::string> values;
    // Inserted in the order name, id, but the map iterates by key, so id comes first in the hashed
    // text. Unlike the canonical body of HostCatalogInput, this text escapes the slash.
    values["name"] = "海报/横版";
    values["id"] = "A";
    EXPECT_EQ(CatalogMutationReceipt::fingerprintFor("renameMaterial", values),
              "fc7bc2496396a298ead70cd125e2042863968ec683b142487fc71ae64e0096ed");
}

TEST(AssignmentReceipts, OptionalKeysAreOmitted)
{
    // Unset optional members leave no key at all, rather than a null.
    EXPECT_EQ(json::encode(WorkflowStatusBaseline{"done", std::nullopt, std::nullopt}), R"({"status":"done"})");
    CaptureMaterialAssignmentReceipt plain{fullTarget(), "M2", std::nullopt};
    EXPECT_FALSE(toObject(json::encode(plain)).contains("destinationGroup"));
    // The count guards the whole list: adding or removing a kind must be matched here. The next
    // two lines name one kind that is not allowed and one that is.
    EXPECT_EQ(HostCatalogPresentation::allowedKinds().size(), 13u);
    EXPECT_EQ(HostCatalogPresentation::allowedKinds().count("deleteProject"), 0u);
    EXPECT_EQ(HostCatalogPresentation::allowedKinds().count("deleteRequester"), 1u);
}

TEST(CaptureWorkflowBaseline, TriggersReadBackAsASet)
{
    // The repeated "b" is accepted and merged, not refused, and the order in the document is lost.
    const auto b = json::decode<CaptureWorkflowBaseline>(
        R"({"materialID":"M","group":"g","statuses":{},"priorDemandTriggers":["b","a","b"]})");
    EXPECT_EQ(b.priorDemandTriggers, (std::set<std::string>{"a", "b"}));
}

// ---- versions, rounds, targets ----

TEST(AttachmentVersionLayout, NewLayoutWritesOnlyVersionsAndPlacements)
{
    // versions is a list and placements a map, hence [] and {}. The three optional members of the
    // layout do not appear.
    EXPECT_EQ(json::encode(AttachmentVersionLayout{}), R"({"versions":[],"placements":{}})");
    EXPECT_EQ(attachmentKey("C1", "A1"), "C1|A1");
}

TEST(MaterialRound, Names)
{
    // Index 0 has a name of its own, and any other index is put into the numbered form as it is.
    // Negative numbers are neither refused nor clamped.
    const std::vector<std::pair<std::int64_t, std::string>> rows = {
        {0, "初稿"}, {1, "第 1 次修改"}, {10, "第 10 次修改"}, {12, "第 12 次修改"}, {-1, "第 -1 次修改"}};
    for (const auto& [index, name] : rows)
        EXPECT_EQ(MaterialRound::nameForIndex(index), name) << index;
}

TEST(MaterialAssignmentTarget, ScopeAndSetRules)
{
    QJsonObject o = toObject(json::encode(fullTarget()));
    o["scope"] = "group";
    // Caught by hand because the message is checked as well: it starts with the path of the faulty
    // key. ADD_FAILURE makes the test fail if decoding succeeds, since the catch block would then
    // be skipped.
    try {
        json::decode<MaterialAssignmentTarget>(testing::toText(o));
        ADD_FAILURE() << "decoded";
    } catch (const JsonDecodeError& error) {
        EXPECT_EQ(std::string(error.what()), "scope: must be \"task\" or \"capture\"");
    }

    MaterialAssignmentTarget t = fullTarget();
    t.hostTaskID.reset();
    EXPECT_FALSE(toObject(json::encode(t)).contains("hostTaskID"));

    QJsonObject reordered = toObject(json::encode(fullTarget()));
    // The same two ids the other way round: equality treats captureIDs as a set.
    reordered["captureIDs"] = QJsonArray{"C2", "C1"};
    EXPECT_TRUE(json::decode<MaterialAssignmentTarget>(testing::toText(reordered)) == fullTarget());

    MaterialAssignmentTarget changed = fullTarget();
    // Raises the sequence of C2 from 0 to 1 and leaves the captures as they are, so the numbers
    // count in equality and not just the ids.
    changed.relationSequences["C2"] = 1;
    EXPECT_FALSE(changed == fullTarget());

    EXPECT_EQ(materialAssignmentScopeFromText("task"), MaterialAssignmentScope::Task);
    EXPECT_EQ(materialAssignmentScopeFromText("capture"), MaterialAssignmentScope::Capture);
    // Matching is case-sensitive, and an unknown text gives an empty result instead of a default
    // scope.
    EXPECT_FALSE(materialAssignmentScopeFromText("Task").has_value());
}

// ---- counters ----

// Catalog equality is derived from the field tables: texts compare
// canonically (composed and decomposed forms are the same text), every other
// member by its own equality, and a change to any member is seen.
TEST(VeskMaterial, EqualityFollowsTheFieldTable)
{
    VeskMaterial a = VeskMaterial::make("P", "caf\u00e9");
    a.aliases = {"\u00e9t\u00e9"};
    // Set before the copy, so both materials share it, and so that the createdAt row below has a
    // value to remove.
    a.createdAt = "2026-01-02T03:04:05.000Z";
    VeskMaterial decomposed = a;
    decomposed.name = "cafe\u0301";
    // The canonical comparison also reaches the texts inside a list, not just single members.
    decomposed.aliases = {"e\u0301te\u0301"};
    EXPECT_TRUE(a == decomposed);

    // Each change must give a value that the starting material does not have already, otherwise
    // its row would fail without any fault in the comparison. Optional members count too: one row
    // clears createdAt, and others fill in a status or a number.
    const std::vector<std::pair<const char*, std::function<void(VeskMaterial&)>>> changes = {
        {"id", [](VeskMaterial& m) { m.id = "other"; }},
        {"name", [](VeskMaterial& m) { m.name = "cafe"; }},
        {"aliases", [](VeskMaterial& m) { m.aliases.push_back("x"); }},
        {"available", [](VeskMaterial& m) { m.available = false; }},
        {"completed", [](VeskMaterial& m) { m.completed = true; }},
        {"createdAt", [](VeskMaterial& m) { m.createdAt.reset(); }},
        {"needsReview", [](VeskMaterial& m) { m.needsReview = false; }},
        {"workflowStatus", [](VeskMaterial& m) { m.workflowStatus = "done"; }},
        {"lastActivityAt", [](VeskMaterial& m) { m.lastActivityAt = 1; }},
        {"activitySequence", [](VeskMaterial& m) { m.activitySequence = 1; }},
    };
    for (const auto& [name, change] : changes) {
        // Starts again from a each time, so exactly one member differs and a failure points to the
        // row that is named.
        VeskMaterial changed = a;
        change(changed);
        EXPECT_FALSE(changed == a) << name;
    }
}

TEST(Counters, CheckedArithmeticRefusesToWrap)
{
    // Signed overflow is undefined in C++, so these helpers return an optional that is empty when
    // the result would not fit. A sum that lands exactly on the maximum is still valid, as max - 1
    // plus 1 shows, and the lower end is guarded in the same way.
    const auto max = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(checkedIncrement(41), 42);
    EXPECT_FALSE(checkedIncrement(max).has_value());
    EXPECT_EQ(checkedAdd(max - 1, 1), max);
    EXPECT_FALSE(checkedAdd(std::numeric_limits<std::int64_t>::min(), -1).has_value());
}

} // namespace
} // namespace corvane
