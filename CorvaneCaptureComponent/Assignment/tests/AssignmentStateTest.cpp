/*
 * Checks that the assignment state survives being turned into JSON and back, and that damaged
 * documents are refused. One fixture fills the state's members; the tests encode it, compare it
 * after decoding, or edit its JSON one fault at a time and look at whether decoding succeeds or
 * throws. Two encoders are involved: json::encode gives the plain object text, while
 * encodeStateFile gives the on-disk form with sorted keys and escaped slashes. The last test
 * leaves JSON aside and covers the sequence counter at its upper limit.
 */
#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"
#include "CorvaneCaptureComponent/Assignment/tests/TaskRecordSamples.h"
#include "CorvaneCaptureComponent/Assignment/tests/RecordTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace corvane {
namespace {

using testing::expectStrictDecoding;
using testing::toObject;
using testing::toText;

// Sets 30 optional members plus schemaVersion, sequence, catalog and records, so that the encoded
// object has 34 top-level keys. A member left unset here is absent from the JSON, and the tests
// built on this fixture would then say nothing about it.
AssignmentState fullState()
{
    AssignmentState s;
    s.projectDisplayActivity = std::map<std::string, std::int64_t>{{"P1", 10}};
    s.catalogTaskUsageAt = std::map<std::string, std::int64_t>{{samples::kTaskA, 11}};
    s.pendingAttachmentActivity = std::map<std::string, std::int64_t>{{"C|A", 12}};
    s.workflowDemandReceipts = std::map<std::string, std::string>{{samples::kTaskA, "M1"}};
    s.workflowHistory = std::vector<WorkflowRevival>{{"M1", "done", "processing", samples::kTaskA, "USER_CONFIRMED",
                                                      "2026-01-01T00:00:00.000Z", "新需求", false}};
    // The slash in this value, like the one in the attachment path below, has to survive the
    // escaping done by encodeStateFile.
    s.sourceEditReceipts = std::map<std::string, std::string>{{"op", "base64/="}};
    s.hostAssignmentReceipts = std::map<std::string, HostAssignmentReceipt>{{"op", {"fp", "H1", {"C1"}, {{"C1", 1}}}}};
    MaterialAssignmentTarget target;
    target.captureID = "C1";
    target.taskGroupID = "material:M1";
    target.captureIDs = {"C1"};
    target.originalGroup = "material:M1";
    target.scope = MaterialAssignmentScope::Capture;
    target.operationID = "op";
    target.relationSequences = {{"C1", 1}};
    s.captureMaterialAssignmentReceipts =
        std::map<std::string, CaptureMaterialAssignmentReceipt>{{"op", {target, "M2", std::nullopt}}};
    s.captureWorkflowBaselines = std::map<std::string, CaptureWorkflowBaseline>{
        {samples::kTaskA, {"M1", "material:M1", {{samples::kTaskA, {"done", 1, std::nullopt}}}, {}}}};
    s.catalogNameVersions = std::map<std::string, std::int64_t>{{"project:P1", 2}};
    s.catalogNameReceipts = std::map<std::string, CatalogNameReceipt>{{"project:P1", {{"旧", 1}, "新", 2}}};
    s.hostMaterialCreations = std::map<std::string, HostMaterialCreationReceipt>{{"I1", {"h", "M1", "P1", "k", std::nullopt}}};
    s.catalogMutationReceipts = std::map<std::string, CatalogMutationReceipt>{{"op", {"M1", "fp"}}};
    s.taskGroupingVersion = 1;
    s.pendingAttachmentDeletions = std::map<std::string, std::string>{{"C|A", "attachments/a.png"}};
    // Holds both true and false, so the round trip also shows that a stored false is kept apart
    // from a missing entry.
    s.hostTrashVisibility = std::map<std::string, bool>{{"P1", true}, {"material:M1", false}};
    s.deletedHostRequesterNames = std::map<std::string, std::string>{{"hm1", ""}};
    s.deletedHostRequesterHistory = std::map<std::string, std::vector<std::string>>{{"hm1", {"老李"}}};
    s.hostRequesterNames = std::map<std::string, std::map<std::string, std::string>>{{"hm1", {{"R1", "小王"}}}};
    s.hostCurrentRequesterNames = std::map<std::string, std::vector<std::string>>{{"hm1", {"小王"}}};
    s.hostCurrentRequesterIDs = std::map<std::string, std::vector<std::string>>{{"hm1", {"R1"}}};
    s.deletedMaterials = std::vector<DeletedMaterial>{{"M0", {"hm0"}}};
    // Only versions is filled in; placements keeps its default. Its key is still written, which is
    // why removing it in BadDocuments makes decoding fail.
    AttachmentVersionLayout layout;
    layout.versions = {{"V1", 1, 5, samples::kTaskA}};
    s.attachmentVersionLayouts = std::map<std::string, AttachmentVersionLayout>{{"material:M1", layout}};
    s.identityRepairVersion = 1;
    s.hostProjects = std::map<std::string, std::string>{{"hp1", "P1"}};
    s.hostMaterials = std::map<std::string, std::string>{{"hm1", "M1"}};
    // The parentheses matter: they build 64 copies of 'b', whereas braces would choose the
    // initializer-list constructor and give a two-character string.
    s.hostCatalogAck = HostCatalogReceipt{"d", 1, std::string(64, 'b')};
    s.storeID = "F3C6A1B2-0000-4000-8000-000000000001";
    s.snapshotRevision = 8;
    s.hostSnapshotFormatVersion = 13;
    s.schemaVersion = 2;
    s.sequence = 3;
    s.catalog.projects = {{"P1", "项目一", {}, true, std::nullopt}};
    s.catalog.materials = {VeskMaterial{"M1", "P1", "海报", {}, true, false, {}, {}, {}, {}, {}, {}, {}}};
    s.records.insert_or_assign(samples::kTaskA, samples::record(samples::kTaskA));
    return s;
}

TEST(AssignmentState, EmptyStateEncodesTheFourRequiredKeys)
{
    const AssignmentState empty;
    // Unset optional members are left out altogether rather than written as null. The plain
    // encoder keeps schemaVersion first, unlike the file form checked below.
    EXPECT_EQ(json::encode(empty),
              R"({"schemaVersion":2,"sequence":0,)"
              R"("catalog":{"projects":[],"materials":[],"requesters":[],"relations":[]},"records":{}})");
    const std::string file = encodeStateFile(empty);
    // QJsonObject::keys() returns sorted names whatever the text looked like, so this proves which
    // keys exist but not their order. The order is checked on the raw text with find().
    const QJsonObject o = toObject(file);
    EXPECT_EQ(o.keys(), (QStringList{"catalog", "records", "schemaVersion", "sequence"}));
    EXPECT_LT(file.find("\"catalog\""), file.find("\"schemaVersion\"")) << "keys sorted on disk";
    EXPECT_TRUE(decodeStateFile(file) == empty);
}

TEST(AssignmentState, StrictDecodingFollowsPresenceRules)
{
    // The listed keys are the same four that an empty state writes. 34 is those four plus the 30
    // optional members set in fullState(), so the number has to move along with the fixture.
    expectStrictDecoding(fullState(), {"schemaVersion", "sequence", "catalog", "records"}, 34, "AssignmentState");
}

TEST(AssignmentState, StateFileRoundTrips)
{
    const AssignmentState state = fullState();
    const std::string file = encodeStateFile(state);
    // The C++ literal stands for attachments\/a.png; JSON reads \/ as a plain slash, so the
    // decoded path is unchanged.
    EXPECT_NE(file.find("attachments\\/a.png"), std::string::npos) << "slashes escaped in the state file";
    EXPECT_TRUE(decodeStateFile(file) == state);
    // Encoding a decoded file again must give identical bytes, which is stricter than the equality
    // above because it also pins key order and escaping.
    EXPECT_EQ(encodeStateFile(decodeStateFile(file)), file);
}

TEST(AssignmentState, BadDocuments)
{
    struct Row {
        const char* name;
        std::function<void(QJsonObject&)> change;
        // True means decodeStateFile must return a state, false that it must throw
        // JsonDecodeError.
        bool decodes;
    };
    // toObject() returns a copy, so the edited record is put back into records and records back
    // into the document; without both writes the change would be lost.
    auto inRecord = [](QJsonObject& o, auto change) {
        QJsonObject records = o["records"].toObject();
        QJsonObject record = records[samples::kTaskA].toObject();
        change(record);
        records[samples::kTaskA] = record;
        o["records"] = records;
    };
    // Null is judged per field: workflowHistory and requesterNameReliable accept it,
    // manuallyEdited does not. Integers must be whole and fit 64 bits: 1.5 fails, and so does
    // 1e19, since the signed maximum is about 9.22e18.
    const std::vector<Row> rows = {
        {"no sequence", [](QJsonObject& o) { o.remove("sequence"); }, false},
        {"no storeID", [](QJsonObject& o) { o.remove("storeID"); }, true},
        {"unknown key", [](QJsonObject& o) { o["fromANewerWriter"] = QJsonObject{{"a", 1}}; }, true},
        {"workflowHistory null", [](QJsonObject& o) { o["workflowHistory"] = QJsonValue::Null; }, true},
        {"taskGroupingVersion 1.5", [](QJsonObject& o) { o["taskGroupingVersion"] = 1.5; }, false},
        {"sequence above 64 bits", [](QJsonObject& o) { o["sequence"] = 1e19; }, false},
        {"schema version 1 is read (checked later)", [](QJsonObject& o) { o["schemaVersion"] = 1; }, true},
        {"record without batches", [&](QJsonObject& o) { inRecord(o, [](QJsonObject& r) { r.remove("batches"); }); }, false},
        {"record with manuallyEdited null",
         [&](QJsonObject& o) { inRecord(o, [](QJsonObject& r) { r["manuallyEdited"] = QJsonValue::Null; }); }, false},
        {"record with requesterNameReliable null",
         [&](QJsonObject& o) { inRecord(o, [](QJsonObject& r) { r["requesterNameReliable"] = QJsonValue::Null; }); }, true},
        {"layout without placements",
         [](QJsonObject& o) {
             QJsonObject layouts = o["attachmentVersionLayouts"].toObject();
             QJsonObject layout = layouts["material:M1"].toObject();
             layout.remove("placements");
             layouts["material:M1"] = layout;
             o["attachmentVersionLayouts"] = layouts;
         },
         false},
        {"target with another scope",
         [](QJsonObject& o) {
             // Three nested copies are taken on the way in, then written back from the innermost
             // outwards.
             QJsonObject receipts = o["captureMaterialAssignmentReceipts"].toObject();
             QJsonObject receipt = receipts["op"].toObject();
             QJsonObject target = receipt["target"].toObject();
             target["scope"] = "everything";
             receipt["target"] = target;
             receipts["op"] = receipt;
             o["captureMaterialAssignmentReceipts"] = receipts;
         },
         false},
        {"host assignment receipt without relationSequences",
         [](QJsonObject& o) {
             QJsonObject receipts = o["hostAssignmentReceipts"].toObject();
             QJsonObject receipt = receipts["op"].toObject();
             receipt.remove("relationSequences");
             receipts["op"] = receipt;
             o["hostAssignmentReceipts"] = receipts;
         },
         false},
        {"catalog with a project lacking aliases",
         [](QJsonObject& o) {
             QJsonObject catalog = o["catalog"].toObject();
             catalog["projects"] = QJsonArray{QJsonObject{{"id", "P"}, {"name", "n"}, {"available", true}}};
             o["catalog"] = catalog;
         },
         false},
        {"records is an array", [](QJsonObject& o) { o["records"] = QJsonArray{}; }, false},
    };
    // Parsed once and copied for each row, so one row's edit can't leak into the next.
    const QJsonObject good = toObject(json::encode(fullState()));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QJsonObject doc = good;
        row.change(doc);
        if (row.decodes) {
            const AssignmentState state = decodeStateFile(toText(doc));
            // Runs for each accepted row but bites only for "unknown key": the decoder tolerates
            // the extra key, and encoding again drops it.
            EXPECT_FALSE(toObject(json::encode(state)).contains("fromANewerWriter"));
        } else {
            EXPECT_THROW(decodeStateFile(toText(doc)), JsonDecodeError);
        }
    }
    // Valid JSON with an array at the root and cut-off JSON both surface as the same exception
    // type.
    EXPECT_THROW(decodeStateFile("[]"), JsonDecodeError);
    EXPECT_THROW(decodeStateFile("{"), JsonDecodeError);
}

TEST(AssignmentState, SequenceNeverWraps)
{
    AssignmentState s;
    // The counter is raised before it is returned, so a fresh state at 0 hands out 1 and stores 1.
    EXPECT_EQ(s.takeNextSequence(), 1);
    EXPECT_EQ(s.sequence, 1);
    s.sequence = std::numeric_limits<std::int64_t>::max();
    // At the maximum there is no next value, so the call returns an empty optional instead of
    // overflowing; callers have to handle that case.
    EXPECT_FALSE(s.takeNextSequence().has_value());
    EXPECT_EQ(s.sequence, std::numeric_limits<std::int64_t>::max()) << "left unchanged";
}

} // namespace
} // namespace corvane
