// The snapshot's records read back from JSON: the builder's bytes decode and
// encode again to the same bytes, each record survives encode -> decode with
// its optionals present or absent, and the decoders refuse what the wire form
// does not allow (a missing always-written key, a wrong kind) while taking a
// missing or null optional as absent.

#include "CorvaneCaptureComponent/Component/HostSnapshotRecords.h"

#include "CorvaneCaptureComponent/TaskStore/tests/CatalogTestSupport.h"

#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"
#include "platform/Uuid.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace corvane {
namespace {

using namespace store_test;
using host_snapshot::Attachment;
using host_snapshot::AttachmentBatch;
using host_snapshot::Capture;
using host_snapshot::Material;
using host_snapshot::Project;
using host_snapshot::Requester;
using host_snapshot::Snapshot;

// Goes through the record's own writeJson, so a single record can be checked without building a
// snapshot around it.
template <typename Record>
std::string bytesOf(const Record& record)
{
    std::string out;
    JsonWriter w(out);
    record.writeJson(w);
    return out;
}

// Checks two things after the trip through JSON. Equal records show that decoding lost no field
// that the comparison covers, and equal bytes show that a decoded record is written exactly like
// the original.
template <typename Record>
void expectRoundTrip(const Record& record)
{
    const std::string bytes = bytesOf(record);
    // An absent optional must be left out and not written as null. Searching the raw text works as
    // long as no sample value contains the word "null" itself.
    EXPECT_EQ(bytes.find("null"), std::string::npos) << bytes;
    const Record decoded = Record::readJson(JsonObjectReader::parse(bytes));
    EXPECT_EQ(decoded, record) << bytes;
    EXPECT_EQ(bytesOf(decoded), bytes);
}

// Has each of its optionals set, one of them to false. A writer that treated false as absent would
// lose it and fail the comparison.
Attachment fullAttachment()
{
    return Attachment{"A1", "稿.png", "C1", "2026-01-02T03:04:05.000Z", "C1", true, false, "V1", true};
}

TEST(HostSnapshotRecordsTest, EachRecordSurvivesEncodeAndDecode)
{
    // The pair covers both ends: one attachment with its optionals present, and one whose last
    // five fields are empty.
    const Attachment full = fullAttachment();
    const Attachment bare{"A2", "b.pdf", "C1", "2026-01-02T03:04:05.000Z", {}, {}, {}, {}, {}};
    const AttachmentBatch batch{"V1", "初稿", 0, 1'700'000'000'000, 1'700'000'100'000, "C1", {"C1", "C2"}, {full}};
    // Empty lists and zero times are values here, not absences. They must be written and come back
    // as they are.
    const AttachmentBatch emptyBatch{"V2", "第一版", 1, 0, 0, "C2", {}, {}};

    // The name contains a slash, which JSON allows to be written with or without an escape. The
    // receipt inside adds a nested record with a map of its own.
    Project project{"P1", "host-p", "春季/活动", true, 3, CatalogNameReceipt{{"旧", 1}, "新", 2},
                    "2026-01-01T00:00:00.000Z", 1'700'000'000'000};
    // An empty name is still written, unlike the empty optionals around it.
    const Project bareProject{"P2", {}, "", false, {}, {}, {}, {}};

    VocabularyCreation origin;
    origin.captureID = "C1";
    origin.createdName = "海报";
    origin.createdAt = "2026-01-01T00:00:00.000Z";
    const Material material{"M1", "host-m", "P1", "海报", true, false, "2026-01-01T00:00:00.000Z", true,
                            origin, 2, CatalogNameReceipt{{"a", 1}, "b", 2}, std::vector<std::string>{"R1", "R2"}};
    const Material bareMaterial{"M2", {}, "P1", "横幅", false, true, {}, {}, {}, {}, {}, {}};

    DeliverableMatchAudit audit;
    audit.candidateStatus = "matched";
    audit.scopeSize = 2;
    // 0.75 has an exact binary form, so the score can be compared for equality after passing
    // through text.
    audit.topCandidates = {MatchScore{"M1", 0.75, true}};
    audit.decisionStatus = "auto";
    audit.reason = "exact";
    audit.reviewReasons = std::vector<std::string>{"none"};

    // Sets optionals to values that are easily mistaken for absent ones, such as forceNewRound =
    // false and splitIndex = 0. The line break in the brief has to be escaped in JSON, and the
    // size contains a character outside ASCII.
    Capture capture;
    capture.id = "C1";
    capture.materialID = "M1";
    capture.projectID = "P1";
    capture.taskGroupID = "group-1";
    capture.title = "海报";
    capture.requester = "张三";
    capture.brief = "做一张\n海报";
    capture.size = "1080×1920";
    capture.capturedAt = 1'700'000'000'000;
    capture.captureSeq = 4;
    capture.updatedAt = "2026-01-02T03:04:05.000Z";
    capture.due = "2026-02-01T18:00";
    capture.dueExplicit = true;
    capture.priority = "一般";
    capture.status = "收件箱";
    capture.ocrStatus = "completed";
    capture.workflowStatusRevision = 2;
    capture.workflowStatusChangedAt = "2026-01-03T00:00:00.000Z";
    capture.attachments = {full, bare};
    capture.originalAttachmentID = "A1";
    capture.attachmentBatches = std::vector<AttachmentBatch>{batch, emptyBatch};
    capture.sourceProjectID = "P1";
    capture.requesterID = "R1";
    capture.requesterSource = "测试";
    capture.matchAudit = audit;
    capture.realDemand = true;
    capture.forceNewRound = false;
    capture.splitSourceCaptureID = "C0";
    capture.splitCaptureIDs = std::vector<std::string>{"C1", "C3"};
    capture.splitIndex = 0;
    capture.captureCorrectionID = "K1";
    // Only the two ids are filled in. The remaining fields keep their defaults, so this is the
    // record with the optionals left out.
    Capture bareCapture;
    bareCapture.id = "C9";
    bareCapture.taskGroupID = "capture:C9";

    Snapshot snapshot;
    snapshot.catalogAck = HostCatalogReceipt{"library-A", 3, "abc"};
    snapshot.storeID = "S1";
    snapshot.revision = 12;
    snapshot.protocolVersion = 2;
    snapshot.componentVersion = "0.4.2";
    snapshot.projects = {project, bareProject};
    snapshot.materials = {material, bareMaterial};
    snapshot.captures = {capture, bareCapture};
    snapshot.deletedMaterials = std::vector<DeletedMaterial>{{"gone", {"h1", "h2"}}};
    // A count of 0 is an entry of its own and must not disappear, so both count maps contain one.
    snapshot.taskRoundCounts = {{"group-1", 1}, {"capture:C9", 0}};
    snapshot.roundCounts = {{"M1", 1}, {"M2", 0}};
    snapshot.warnings = {"提示/一"};
    snapshot.ocrReady = true;
    snapshot.requesters = std::vector<Requester>{{"R1", "张三", "测试"}};
    // The smallest snapshot: lists and optionals stay empty, which checks that empty lists are
    // written and read back at the top level too.
    Snapshot bareSnapshot;
    bareSnapshot.protocolVersion = 2;

    {
        SCOPED_TRACE("attachment");
        expectRoundTrip(full);
        expectRoundTrip(bare);
    }
    {
        SCOPED_TRACE("attachment batch");
        expectRoundTrip(batch);
        expectRoundTrip(emptyBatch);
    }
    {
        SCOPED_TRACE("project");
        expectRoundTrip(project);
        expectRoundTrip(bareProject);
    }
    {
        SCOPED_TRACE("material");
        expectRoundTrip(material);
        expectRoundTrip(bareMaterial);
    }
    {
        SCOPED_TRACE("requester");
        expectRoundTrip(Requester{"R1", "", "截图昵称"});
    }
    {
        SCOPED_TRACE("capture");
        expectRoundTrip(capture);
        expectRoundTrip(bareCapture);
    }
    {
        SCOPED_TRACE("snapshot");
        expectRoundTrip(snapshot);
        expectRoundTrip(bareSnapshot);
        // Uses the public encode and decode functions, while the lines above call writeJson and
        // readJson directly.
        EXPECT_EQ(host_snapshot::decode(host_snapshot::encode(snapshot)), snapshot);
    }
}

// A store with a catalog, host maps, a deleted deliverable, two captures of
// one group with attachments, and versions that place them.
class BuiltSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const CatalogStore::Basics b = s.basics();
        // The second capture is 100,000 ms, that is 100 seconds, later than the first. The tests
        // rely on this: the newer capture comes first in the snapshot, so captures[0] is second
        // and captures[1] is first.
        first = s.addTask(b.project, b.material, b.requester, 1'700'000'000'000);
        second = s.addTask(b.project, b.material, b.requester, 1'700'000'100'000);
        // Edits the state in one step. Both captures get the group "shared" and one batch with one
        // attachment, and the state gets the host maps, the deleted material and the catalog
        // receipt that the optional snapshot keys need.
        s.edit([&](AssignmentState& next) {
            for (const std::string& id : {first, second}) {
                // A copy of the record, changed here and put back under the same id at the end of
                // the loop body.
                TaskRecord r = next.records.at(id);
                r.taskGroupID = "shared";
                TaskBatch batch;
                batch.id = newUuid();
                batch.name = "初稿";
                TaskAttachment a;
                a.id = newUuid();
                // The attachment ids are generated, so they are remembered per capture for
                // built(), which has to name the same files.
                files[id] = a.id;
                a.name = "稿 " + id + ".png";
                a.relativePath = "attachments/" + id + ".png";
                a.addedAt = "2026-01-02T03:04:05.000Z";
                // True for the second capture only, so the two attachments differ in more than
                // their ids.
                a.isPastedScreenshot = id == second;
                writeBytes(s.dir() / ("Tasks/" + id + "/" + a.relativePath), "png");
                batch.attachments.push_back(a);
                r.batches.push_back(batch);
                next.records.insert_or_assign(id, std::move(r));
            }
            // Maps the host's id to the store's own id. The test below reads it back in the other
            // direction, as the hostID of the project.
            next.hostProjects = std::map<std::string, std::string>{{"host-p", b.project}};
            next.hostMaterials = std::map<std::string, std::string>{{"host-m", b.material}};
            next.deletedMaterials = std::vector<DeletedMaterial>{{"gone", {"host-gone"}}};
            next.hostCatalogAck = HostCatalogReceipt{"library-A", 1, "abc"};
        });
    }

    std::string built()
    {
        host_snapshot::Inputs inputs;
        inputs.componentVersion = "0.4.2";
        inputs.warnings = {"第一条提示"};
        inputs.ocrReady = true;
        const std::string a = first;
        const std::string c = second;
        const std::string fileA = files.at(a);
        const std::string fileC = files.at(c);
        // Returns the same single version whichever record is asked about, listing the files of
        // both captures. Sorting the files by owner is thus left to the builder. The ids are
        // captured by value, so the function does not depend on the fixture's members.
        inputs.versions = [a, c, fileA, fileC](const TaskStore::LockedView&, const TaskRecord&) {
            QJsonArray files{QJsonObject{{"id", QString::fromStdString(fileA)},
                                         {"ownerCaptureID", QString::fromStdString(a)},
                                         {"isFinal", true}},
                             QJsonObject{{"id", QString::fromStdString(fileC)},
                                         {"ownerCaptureID", QString::fromStdString(c)}}};
            return std::vector<QJsonObject>{QJsonObject{
                {"id", "version-1"},
                {"name", "初稿"},
                {"sequence", 0},
                {"firstCaptureAt", 1700000000000.0},
                {"lastCaptureAt", 1700000100000.0},
                {"anchorCaptureID", QString::fromStdString(c)},
                {"captureIDs", QJsonArray{QString::fromStdString(a), QString::fromStdString(c)}},
                {"attachments", files}}};
        };
        return host_snapshot::encode(s.store().read(), inputs);
    }

    CatalogStore s;
    std::string first;
    std::string second;
    std::map<std::string, std::string> files; // capture id -> its one attachment id
};

// Decoding the builder's output and encoding it again must reproduce it byte for byte. A key that
// the builder writes but the records do not know would be lost on the way and show up here. The
// checks that follow make sure that the optional parts were really present in those bytes.
TEST_F(BuiltSnapshotTest, BuilderBytesDecodeAndEncodeToTheSameBytes)
{
    const std::string bytes = built();
    const Snapshot decoded = host_snapshot::decode(bytes);
    EXPECT_EQ(host_snapshot::encode(decoded), bytes);

    ASSERT_EQ(decoded.captures.size(), 2u);
    const Capture& newest = decoded.captures[0];
    EXPECT_EQ(newest.id, second);
    ASSERT_TRUE(newest.attachmentBatches);
    ASSERT_EQ(newest.attachmentBatches->size(), 1u);
    EXPECT_EQ(newest.attachmentBatches->front().attachments.size(), 1u) << "only its own file";
    ASSERT_EQ(newest.attachments.size(), 1u);
    // The attachment takes its batch id from the version that lists it, not from the stored batch,
    // which has a generated id.
    EXPECT_EQ(newest.attachments[0].batchID, std::optional<std::string>("version-1"));
    // The version leaves out isFinal for this file, and it arrives as a definite false. The other
    // capture's file, marked true, is checked on the next line.
    EXPECT_EQ(newest.attachments[0].isFinal, std::optional(false));
    EXPECT_EQ(decoded.captures[1].attachments[0].isFinal, std::optional(true));
    ASSERT_TRUE(decoded.catalogAck);
    EXPECT_EQ(decoded.catalogAck->domainID, "library-A");
    EXPECT_EQ(decoded.projects.at(0).hostID, std::optional<std::string>("host-p"));
    ASSERT_TRUE(decoded.deletedMaterials);
    EXPECT_EQ(decoded.deletedMaterials->size(), 1u);
}

// Each row changes the builder's JSON at one place and either fails with a
// message naming the key, or decodes to the snapshot changed as expected.
TEST_F(BuiltSnapshotTest, DecodingRules)
{
    const QJsonObject base = QJsonDocument::fromJson(QByteArray::fromStdString(built())).object();
    // built() runs twice on an unchanged store. The rows compare results derived from both runs,
    // so the two must describe the same snapshot.
    const Snapshot decodedBase = host_snapshot::decode(built());
    using Edit = std::function<void(QJsonObject&)>;
    using Expect = std::function<void(Snapshot&)>; // applied to the base; none: decoding fails
    // Qt's JSON containers hand out copies, so an edit has to be written back at each level: the
    // object into the array, then the array into the root. It changes captures[0], the newer
    // capture.
    auto inCapture = [](const std::function<void(QJsonObject&)>& edit) {
        return [edit](QJsonObject& o) {
            QJsonArray captures = o["captures"].toArray();
            QJsonObject c = captures[0].toObject();
            edit(c);
            captures[0] = c;
            o["captures"] = captures;
        };
    };
    // The same for the first entry of a named top-level list. The list must not be empty, which
    // SetUp provides for.
    auto inFirstOf = [](const char* list, const std::function<void(QJsonObject&)>& edit) {
        return [list, edit](QJsonObject& o) {
            QJsonArray items = o[list].toArray();
            QJsonObject item = items[0].toObject();
            edit(item);
            items[0] = item;
            o[list] = items;
        };
    };
    // Works on a capture and not on the root, so it is used inside inCapture: the outer helper
    // finds the capture, this one its first version.
    auto inFirstBatch = [](const std::function<void(QJsonObject&)>& edit) {
        return [edit](QJsonObject& c) {
            QJsonArray batches = c["attachmentBatches"].toArray();
            QJsonObject batch = batches[0].toObject();
            edit(batch);
            batches[0] = batch;
            c["attachmentBatches"] = batches;
        };
    };
    // Also meant for use inside inCapture. It edits the capture's own attachments list, not the
    // one inside a version.
    auto inFirstAttachment = [](const std::function<void(QJsonObject&)>& edit) {
        return [edit](QJsonObject& c) {
            QJsonArray files = c["attachments"].toArray();
            QJsonObject file = files[0].toObject();
            edit(file);
            files[0] = file;
            c["attachments"] = files;
        };
    };
    // Exactly one outcome applies to a row. With expect set, the row decodes and expect makes the
    // same change to the known snapshot; with nullptr, decoding must fail at failingKey.
    struct Row {
        const char* name;
        Edit edit;
        Expect expect;             // success rows
        const char* failingKey = ""; // failure rows: the key path the error names
    };
    // Removing or nulling an optional key is accepted, while a required key must be present with
    // the right kind and the exact case. Paths name nested places by index, as in
    // captures[0].attachmentBatches[0].captureIDs.
    const Row rows[] = {
        {"no revision", [](QJsonObject& o) { o.remove("revision"); }, nullptr, "revision"},
        {"no protocol version", [](QJsonObject& o) { o.remove("protocolVersion"); }, nullptr, "protocolVersion"},
        {"revision with another case", [](QJsonObject& o) { o["Revision"] = o.take("revision"); }, nullptr,
         "revision"},
        {"revision as text", [](QJsonObject& o) { o["revision"] = "12"; }, nullptr, "revision"},
        {"revision with a fraction", [](QJsonObject& o) { o["revision"] = 1.5; }, nullptr, "revision"},
        {"null store id", [](QJsonObject& o) { o["storeID"] = QJsonValue::Null; }, nullptr, "storeID"},
        {"no warnings", [](QJsonObject& o) { o.remove("warnings"); }, nullptr, "warnings"},
        {"no round counts", [](QJsonObject& o) { o.remove("roundCounts"); }, nullptr, "roundCounts"},
        {"no requesters", [](QJsonObject& o) { o.remove("requesters"); },
         [](Snapshot& s) { s.requesters.reset(); }},
        {"null requesters", [](QJsonObject& o) { o["requesters"] = QJsonValue::Null; },
         [](Snapshot& s) { s.requesters.reset(); }},
        {"no deleted materials", [](QJsonObject& o) { o.remove("deletedMaterials"); },
         [](Snapshot& s) { s.deletedMaterials.reset(); }},
        {"no catalog acknowledgement", [](QJsonObject& o) { o.remove("catalogAck"); },
         [](Snapshot& s) { s.catalogAck.reset(); }},
        {"bridge contract keys ignored", [](QJsonObject& o) { o["taskMutationContract"] = 1; }, [](Snapshot&) {}},
        {"capture without versions", inCapture([](QJsonObject& c) { c.remove("attachmentBatches"); }),
         [](Snapshot& s) { s.captures[0].attachmentBatches.reset(); }},
        {"capture without attachments", inCapture([](QJsonObject& c) { c.remove("attachments"); }), nullptr,
         "captures[0].attachments"},
        {"capture time with a fraction", inCapture([](QJsonObject& c) { c["capturedAt"] = 0.5; }), nullptr,
         "captures[0].capturedAt"},
        {"capture without split list", inCapture([](QJsonObject& c) { c["splitCaptureIDs"] = QJsonValue::Null; }),
         [](Snapshot&) {}},
        {"version without capture ids",
         inCapture(inFirstBatch([](QJsonObject& b) { b.remove("captureIDs"); })), nullptr,
         "captures[0].attachmentBatches[0].captureIDs"},
        {"attachment without version or final mark",
         inCapture(inFirstAttachment([](QJsonObject& a) {
             // One key is removed and the other set to null, so this row shows both ways of being
             // absent leading to the same empty optional.
             a.remove("batchID");
             a["isFinal"] = QJsonValue::Null;
         })),
         [](Snapshot& s) {
             s.captures[0].attachments[0].batchID.reset();
             s.captures[0].attachments[0].isFinal.reset();
         }},
        {"attachment final mark as text", inCapture(inFirstAttachment([](QJsonObject& a) { a["isFinal"] = "true"; })),
         nullptr, "captures[0].attachments[0].isFinal"},
        {"material without requester ids", inFirstOf("materials", [](QJsonObject& m) { m.remove("requesterIDs"); }),
         [](Snapshot& s) { s.materials[0].requesterIDs.reset(); }},
        {"material without completion", inFirstOf("materials", [](QJsonObject& m) { m.remove("completed"); }),
         nullptr, "materials[0].completed"},
        {"project availability as text", inFirstOf("projects", [](QJsonObject& p) { p["available"] = "yes"; }),
         nullptr, "projects[0].available"},
        {"requester without source", inFirstOf("requesters", [](QJsonObject& r) { r.remove("source"); }), nullptr,
         "requesters[0].source"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row edits its own copy, so no change carries over to the next one.
        QJsonObject changed = base;
        row.edit(changed);
        const std::string bytes = QJsonDocument(changed).toJson(QJsonDocument::Compact).toStdString();
        // A std::function made from nullptr tests as false, which is how failure rows are told
        // apart.
        if (row.expect) {
            Snapshot expected = decodedBase;
            row.expect(expected);
            EXPECT_EQ(host_snapshot::decode(bytes), expected);
            continue;
        }
        try {
            host_snapshot::decode(bytes);
            // Reached only if decode returned, which is a failure for these rows.
            ADD_FAILURE() << "decoded";
        } catch (const JsonDecodeError& error) {
            // rfind with position 0 can match only at the start, so this is a "begins with" test:
            // the message must open with the key path, and the wording after it is left free.
            EXPECT_EQ(std::string(error.what()).rfind(row.failingKey, 0), 0u) << error.what();
        }
    }
    // Valid JSON whose root is an array must be refused in the same way, with the decoder's own
    // error type.
    EXPECT_THROW(host_snapshot::decode("[]"), JsonDecodeError);
}

} // namespace
} // namespace corvane
