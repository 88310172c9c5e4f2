// The host snapshot over a real store in a temporary folder with the real rule
// scripts: exact bytes of an empty store and of a store with tasks, the
// catalog acknowledgement around an unconfirmed commit, capture fields, and the
// attachment projection against attachment versions.

#include "CorvaneCaptureComponent/Component/HostSnapshot.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"
#include "CorvaneCaptureComponent/TaskStore/tests/CatalogTestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>

namespace corvane {
namespace {

using namespace store_test;

// Checks how a store's state is turned into the JSON text handed to the host. Each store test
// builds its state through catalog edits or commits, encodes a read of the store with fixed
// inputs, and then either compares the text byte for byte or parses it and looks at single fields.
// The attachment tests also call the projection directly, so a wrong result can be told apart from
// a wrong encoding. The last test needs no store: it covers the lookup that lets host titles and
// requesters replace stored ones.
const std::string kTask1 = "11111111-1111-4111-8111-111111111111";
const std::string kTask2 = "22222222-2222-4222-8222-222222222222";
const std::string kA1 = "A1000000-0000-4000-8000-000000000001";
const std::string kA2 = "A2000000-0000-4000-8000-000000000002";
const std::string kA3 = "A3000000-0000-4000-8000-000000000003";
const std::string kB1 = "B1000000-0000-4000-8000-000000000001";

// Encodes a fresh read of the store, so a test sees its latest edits by calling this again. The
// fixed inputs reappear literally in the exact-byte tests; change them together. Without a second
// argument the version source is an empty function, which means no attachment versions.
std::string snapshotOf(const TaskStore& store, host_snapshot::VersionSource versions = {})
{
    host_snapshot::Inputs inputs;
    inputs.componentVersion = "0.4.2";
    inputs.warnings = {"第一条提示", "a/b"};
    inputs.ocrReady = true;
    inputs.versions = std::move(versions);
    return host_snapshot::encode(store.read(), inputs);
}

// Uses EXPECT rather than ASSERT because a fatal assertion may only stand in a function returning
// void. After a parse error the caller gets an empty object, and the printed bytes show what
// failed to parse.
QJsonObject parsed(const std::string& bytes)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << bytes;
    return doc.object();
}

// Searches by id, so callers don't depend on the capture order. A missing id marks the test failed
// and yields an empty object; that failure is needed because checks for absent keys would pass on
// an empty object.
QJsonObject captureOf(const QJsonObject& snapshot, const std::string& id)
{
    for (const QJsonValue& v : snapshot.value("captures").toArray()) {
        if (v.toObject().value("id").toString().toStdString() == id)
            return v.toObject();
    }
    ADD_FAILURE() << "no capture " << id;
    return {};
}

TEST(HostSnapshotTest, EmptyStoreHasEveryKey)
{
    CatalogStore s;
    const AssignmentState& state = s.state();
    ASSERT_TRUE(state.storeID);
    // The literals are raw strings, so the backslash in a\/b is a real byte: the encoder escapes
    // the slash but leaves the Chinese text as it is. Empty lists and maps must still be written
    // as [] and {}, and a store without a revision reports 0.
    const std::string expected = R"({"storeID":")" + *state.storeID + R"(","revision":)"
        + std::to_string(state.snapshotRevision.value_or(0))
        + R"(,"protocolVersion":2,"componentVersion":"0.4.2","projects":[],"materials":[],"captures":[],)"
          R"("deletedMaterials":[],"taskRoundCounts":{},"roundCounts":{},"warnings":["第一条提示","a\/b"],)"
          R"("ocrReady":true,"requesters":[]})";
    EXPECT_EQ(snapshotOf(s.store()), expected);
}

TEST(HostSnapshotTest, StoreWithTasksExactBytes)
{
    CatalogStore s;
    const CatalogStore::Basics b = s.basics();
    s.edit([&](AssignmentState& next) {
        // The time and the sequence number 3 come back below as capturedAt and captureSeq. The
        // same time also becomes the project's lastTaskUseAt, as this is its only task.
        TaskRecord r = makeRecord(kTask1, 1'700'000'000'000, 3);
        // The surrounding spaces and the line break must be gone in the snapshot, which reports
        // just 海报.
        r.title = "  海报  \n";
        r.brief = "做一张海报";
        r.size = "1080x1920";
        r.deadlineDate = "2026-02-01";
        r.deadlineTime = "18:00";
        r.updatedAt = "2026-01-02T03:04:05.000Z";
        r.assignment->projectID = b.project;
        r.assignment->materialID = b.material;
        r.assignment->requesterID = b.requester;
        r.assignment->realDemand = true;
        // A lock on the deadline date is what turns dueExplicit to true; the date and time alone
        // would leave it false. The two parts are joined as 2026-02-01T18:00.
        r.assignment->addLocks({"deadlineDate"});
        r.taskGroupID = "group-1";
        next.records.insert_or_assign(r.id, std::move(r));
        // Maps the host's id to the store's project id. The snapshot looks it up the other way
        // round and writes host-p as the hostID of this project.
        next.hostProjects = std::map<std::string, std::string>{{"host-p", b.project}};
        next.deletedMaterials = std::vector<DeletedMaterial>{{"gone", {"host-gone"}}};
    });
    const AssignmentState& state = s.state();
    const VeskProject& project = *s.project(b.project);
    const VeskMaterial& material = *s.material(b.material);
    // The store keeps the name versions itself; the snapshot reports them as stored.
    ASSERT_TRUE(state.catalogNameVersions);
    // Read from the stored state rather than written as a number, so the test holds whatever
    // version the store gave this material. The keys of the map carry the kind as a prefix, and
    // at() throws if the entry is missing.
    const std::string materialNameVersion = std::to_string(state.catalogNameVersions->at("material:" + b.material));
    // Key order is part of the comparison, so moving a field in the encoder breaks this test even
    // if the JSON means the same. Ids and creation times differ from run to run and are spliced in
    // from the store. No source project was set, so sourceProjectID falls back to the assigned
    // project. The one task gives a count of 1 both for its group and for its material.
    const std::string expected = R"({"storeID":")" + *state.storeID + R"(","revision":)"
        + std::to_string(*state.snapshotRevision)
        + R"(,"protocolVersion":2,"componentVersion":"0.4.2","projects":[{"id":")" + b.project
        + R"(","hostID":"host-p","name":"春季活动","available":true,"nameVersion":1,"createdAt":")"
        + project.createdAt.value_or("") + R"(","lastTaskUseAt":1700000000000}],"materials":[{"id":")" + b.material
        + R"(","projectID":")" + b.project + R"(","name":"主视觉海报","available":true,"completed":false,"createdAt":")"
        + material.createdAt.value_or("") + R"(","nameVersion":)" + materialNameVersion + R"(,"requesterIDs":[")" + b.requester
        + R"("]}],"captures":[{"id":")" + kTask1 + R"(","materialID":")" + b.material + R"(","projectID":")" + b.project
        + R"(","taskGroupID":"group-1","title":"海报","requester":"张三","brief":"做一张海报","size":"1080x1920",)"
          R"("capturedAt":1700000000000,"captureSeq":3,"updatedAt":"2026-01-02T03:04:05.000Z",)"
          R"("due":"2026-02-01T18:00","dueExplicit":true,"priority":"一般","status":"收件箱","ocrStatus":"completed",)"
          R"("attachments":[],"attachmentBatches":[],"sourceProjectID":")"
        + b.project + R"(","requesterID":")" + b.requester
        + R"(","requesterSource":"测试","realDemand":true}],"deletedMaterials":[{"id":"gone","hostIDs":["host-gone"]}],)"
          R"("taskRoundCounts":{"group-1":1},"roundCounts":{")"
        + b.material + R"(":1},"warnings":["第一条提示","a\/b"],"ocrReady":true,"requesters":[{"id":")" + b.requester
        + R"(","displayName":"张三","source":"测试"}]})";
    EXPECT_EQ(snapshotOf(s.store()), expected);
}

TEST(HostSnapshotTest, CapturesInTaskOrderWithRoundCountsPerGroup)
{
    CatalogStore s;
    const CatalogStore::Basics b = s.basics();
    // The tasks are added in the order older, newer, other, but the snapshot must list newer,
    // older, other: latest capture time first. Neither the insertion order nor its reverse would
    // pass.
    const std::string older = s.addTask(b.project, b.material, b.requester, 1'700'000'000'000);
    const std::string newer = s.addTask(b.project, b.material, b.requester, 1'700'000'100'000);
    // Has no material and no requester, and keeps its own task group, so its round count stays 0.
    const std::string other = s.addTask(b.project, std::nullopt, std::nullopt, 1'690'000'000'000);
    s.edit([&](AssignmentState& next) {
        for (const std::string& id : {older, newer}) {
            // Works on a copy and puts it back under the same id. With both tasks in one group,
            // taskRoundCounts has two keys instead of three: the shared group and the one of the
            // remaining task.
            TaskRecord r = next.records.at(id);
            r.taskGroupID = "shared";
            next.records.insert_or_assign(id, std::move(r));
        }
    });
    const QJsonObject snapshot = parsed(snapshotOf(s.store()));
    const QJsonArray captures = snapshot.value("captures").toArray();
    ASSERT_EQ(captures.size(), 3);
    EXPECT_EQ(captures[0].toObject().value("id").toString().toStdString(), newer);
    EXPECT_EQ(captures[1].toObject().value("id").toString().toStdString(), older);
    EXPECT_EQ(captures[2].toObject().value("id").toString().toStdString(), other);
    const QJsonObject taskRounds = snapshot.value("taskRoundCounts").toObject();
    EXPECT_EQ(taskRounds.size(), 2);
    EXPECT_TRUE(taskRounds.contains("shared"));
    // A task without a named group is counted under "capture:" plus its id. The default of -1
    // makes a missing key fail here, where a plain toInt() would return the expected 0.
    EXPECT_EQ(taskRounds.value(QString::fromStdString("capture:" + other)).toInt(-1), 0);
    EXPECT_TRUE(snapshot.value("roundCounts").toObject().contains(QString::fromStdString(b.material)));
}

TEST(HostSnapshotTest, CatalogAckAbsentWhileCommitUnconfirmed)
{
    // The folder and the failing calls are declared before the store and so outlive it. The calls
    // object must stay reachable, as the test arms and disarms it while the store is open.
    TempDir dir;
    FolderSyncFails calls;
    std::unique_ptr<TaskStore> store = openStore(dir.path(), calls);
    // Changes only the acknowledgement in a copy of the current state and commits that copy. The
    // version number tells the three commits of this test apart.
    auto commitAck = [&](std::int64_t version) {
        auto lock = store->transaction();
        AssignmentState next = lock.state();
        next.hostCatalogAck = HostCatalogReceipt{"library-A", version, "abc"};
        store->transaction().commit(std::move(next));
    };
    commitAck(1);
    EXPECT_TRUE(parsed(snapshotOf(*store)).contains("catalogAck"));

    // From here a commit throws and leaves the store with its durability pending. The snapshot
    // then drops the acknowledgement altogether, not even falling back to version 1, so the host
    // can't take an unconfirmed catalog as received. The store id and revision are still reported.
    calls.armed = true;
    EXPECT_THROW(commitAck(2), DurableFiles::Failure);
    ASSERT_TRUE(store->durabilityPending());
    const QJsonObject pending = parsed(snapshotOf(*store));
    EXPECT_FALSE(pending.contains("catalogAck"));
    EXPECT_TRUE(pending.contains("storeID"));
    EXPECT_TRUE(pending.contains("revision"));

    // The next commit that succeeds ends the pending state, and the acknowledgement returns with
    // version 3. Searching backwards from position 0 can only match at the very start, so this
    // also fixes catalogAck as the first key, ahead of storeID.
    calls.armed = false;
    commitAck(3);
    const std::string bytes = snapshotOf(*store);
    EXPECT_EQ(bytes.rfind(R"({"catalogAck":{"domainID":"library-A","version":3,"hash":"abc"},"storeID":)", 0), 0u)
        << bytes;
}

TEST(HostSnapshotTest, CaptureFieldCases)
{
    CatalogStore s;
    const CatalogStore::Basics b = s.basics();
    // One row changes a fresh record and then checks the capture the snapshot makes of it. To
    // cover another field, add a row; the loop below does the storing and the cleanup.
    struct Case {
        const char* name;
        std::function<void(TaskRecord&)> change;
        std::function<void(const QJsonObject&)> check;
    };
    const std::vector<Case> cases = {
        {"blank title", [](TaskRecord& r) { r.title = " \n\t "; },
         [](const QJsonObject& c) { EXPECT_EQ(c.value("title").toString(), "待确认需求"); }},
        {"pending split",
         [](TaskRecord& r) {
             // An open split question hides the stored title behind a fixed prompt, even though
             // the record has a title of its own.
             r.title = "原标题";
             r.pendingOCRSplit = PendingOCRSplit{};
         },
         [](const QJsonObject& c) { EXPECT_EQ(c.value("title").toString(), "截图交付项待确认"); }},
        {"pending split with locked title",
         [](TaskRecord& r) {
             // The same record with its title locked: the lock wins over the prompt, so 原标题 is
             // shown unchanged.
             r.title = "原标题";
             r.pendingOCRSplit = PendingOCRSplit{};
             r.assignment->addLocks({"title"});
         },
         [](const QJsonObject& c) { EXPECT_EQ(c.value("title").toString(), "原标题"); }},
        {"date alone", [](TaskRecord& r) { r.deadlineDate = "2026-03-04"; },
         [](const QJsonObject& c) {
             // Without a time, due is the bare date with no T part. The default of true makes a
             // missing dueExplicit fail instead of passing as false.
             EXPECT_EQ(c.value("due").toString(), "2026-03-04");
             EXPECT_FALSE(c.value("dueExplicit").toBool(true));
         }},
        {"time without date",
         [](TaskRecord& r) {
             // A time alone gives no due value, yet its lock still counts, so dueExplicit is true
             // while due is empty. A reader must not conclude from dueExplicit that a date exists.
             r.deadlineTime = "09:30";
             r.assignment->addLocks({"deadlineTime"});
         },
         [](const QJsonObject& c) {
             EXPECT_EQ(c.value("due").toString(), "");
             EXPECT_TRUE(c.value("dueExplicit").toBool(false));
         }},
        {"real demand with blank brief",
         [](TaskRecord& r) {
             // A brief made of spaces counts as no brief, and then the stored realDemand flag is
             // reported as false.
             r.brief = "   ";
             r.assignment->realDemand = true;
         },
         [](const QJsonObject& c) { EXPECT_FALSE(c.value("realDemand").toBool(true)); }},
        {"no assigned requester", [](TaskRecord& r) { r.requester = "李四"; },
         [](const QJsonObject& c) {
             // The requester's name comes from the record's own text when no catalog requester is
             // assigned; the id and source then read as empty.
             EXPECT_EQ(c.value("requester").toString(), "李四");
             EXPECT_EQ(c.value("requesterID").toString(), "");
             EXPECT_EQ(c.value("requesterSource").toString(), "");
         }},
        {"corrected source project",
         [&](TaskRecord& r) {
             // Both projects are set to show which one wins: sourceProjectID takes the corrected
             // source, not the assigned project.
             r.assignment->projectID = b.project;
             r.assignment->sourceProject = CaptureSourceProject{std::string("source-p")};
         },
         [](const QJsonObject& c) { EXPECT_EQ(c.value("sourceProjectID").toString(), "source-p"); }},
        {"split fields",
         [](TaskRecord& r) {
             r.assignment->splitSourceCaptureID = "src";
             r.assignment->splitCaptureIDs = std::vector<std::string>{"a", "b"};
             r.assignment->splitIndex = 1;
             // Set to false on purpose: an optional that holds false must still be written. Only
             // an unset one is left out, as the last row shows.
             r.assignment->forceNewRound = false;
             r.workflowStatusRevision = 7;
         },
         [](const QJsonObject& c) {
             EXPECT_EQ(c.value("splitSourceCaptureID").toString(), "src");
             EXPECT_EQ(c.value("splitCaptureIDs").toArray().size(), 2);
             EXPECT_EQ(c.value("splitIndex").toInt(), 1);
             EXPECT_TRUE(c.contains("forceNewRound"));
             EXPECT_EQ(c.value("workflowStatusRevision").toInt(), 7);
         }},
        {"unassigned fields",
         [](TaskRecord& r) { r.taskGroupID.reset(); },
         [](const QJsonObject& c) {
             // Unset optional fields are left out of the capture entirely, so the host can test
             // for the key. The task group is the exception: with none stored, it is derived with
             // the "capture:" prefix.
             for (const char* key : {"materialID", "projectID", "matchAudit", "forceNewRound", "splitSourceCaptureID",
                                     "splitCaptureIDs", "splitIndex", "workflowStatusRevision",
                                     "workflowStatusChangedAt", "captureCorrectionID", "originalAttachmentID"})
                 EXPECT_FALSE(c.contains(key)) << key;
             EXPECT_EQ(c.value("sourceProjectID").toString(), "");
             EXPECT_EQ(c.value("requesterID").toString(), "");
             EXPECT_TRUE(c.value("taskGroupID").toString().startsWith("capture:"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskRecord r = makeRecord();
        c.change(r);
        // The id is copied first because the record is moved into the store on the next line, and
        // the id is needed again for the lookup and the removal.
        const std::string id = r.id;
        s.edit([&](AssignmentState& next) { next.records.insert_or_assign(id, std::move(r)); });
        const std::string bytes = snapshotOf(s.store());
        // Searches the raw text, so it covers the whole snapshot and not just the capture: a
        // missing value must be omitted or empty, never a JSON null.
        EXPECT_EQ(bytes.find("null"), std::string::npos);
        c.check(captureOf(parsed(bytes), id));
        // Removes the record so that the next row starts from the same store contents.
        s.edit([&](AssignmentState& next) { next.records.erase(id); });
    }
}

TEST(HostSnapshotTest, MaterialRequesterIDsDistinctAndSorted)
{
    CatalogStore s;
    const CatalogStore::Basics b = s.basics();
    // A material no task points to. It must still carry a requesterIDs key with an empty list.
    const std::string lonely = s.configure("material", {{"projectID", b.project}, {"name", "无人认领"}});
    const std::string second = s.configure("requester", {{"name", "王五"}, {"source", "测试"}});
    s.addTask(b.project, b.material, b.requester, 1'700'000'000'000);
    // Repeats the first requester on the same material, so three tasks must give two ids.
    s.addTask(b.project, b.material, b.requester, 1'700'000'100'000);
    s.addTask(b.project, b.material, second, 1'700'000'200'000);
    const QJsonObject snapshot = parsed(snapshotOf(s.store()));
    std::vector<std::string> expected = {b.requester, second};
    // The requester ids come from the store at run time, so which sorts first is not known in
    // advance; sorting here gives the order the snapshot has to match.
    std::sort(expected.begin(), expected.end());
    for (const QJsonValue& v : snapshot.value("materials").toArray()) {
        const QJsonObject m = v.toObject();
        std::vector<std::string> ids;
        for (const QJsonValue& id : m.value("requesterIDs").toArray())
            ids.push_back(id.toString().toStdString());
        if (m.value("id").toString().toStdString() == lonely) {
            // Checked separately because a missing key would also read as an empty array and pass
            // the next line.
            EXPECT_TRUE(m.contains("requesterIDs"));
            EXPECT_TRUE(ids.empty());
            EXPECT_EQ(m.value("nameVersion").toInt(), 1);
        } else {
            EXPECT_EQ(ids, expected);
        }
    }
}

// Two captures sharing one version, one attachment each, plus a loose one.
class HostAttachmentsTest : public ::testing::Test {
protected:
    // Stores two tasks with one batch each: three attachments for the first, one for the second.
    // Only kA2 is marked as a pasted screenshot. Each file is written to disk under its task's
    // folder before the record that names it is stored.
    void SetUp() override
    {
        for (const auto& [task, files] : std::vector<std::pair<std::string, std::vector<std::string>>>{
                 {kTask1, {kA1, kA2, kA3}}, {kTask2, {kB1}}}) {
            TaskRecord r = makeRecord(task);
            TaskBatch batch;
            batch.id = newUuid();
            batch.name = "初稿";
            for (const std::string& file : files) {
                TaskAttachment a;
                a.id = file;
                a.name = file + ".png";
                a.relativePath = "attachments/" + file + ".png";
                a.addedAt = "2026-01-02T03:04:05.000Z";
                a.isPastedScreenshot = file == kA2;
                writeBytes(s.dir() / ("Tasks/" + task + "/" + a.relativePath), "png");
                batch.attachments.push_back(std::move(a));
            }
            r.batches.push_back(std::move(batch));
            s.edit([&](AssignmentState& next) { next.records.insert_or_assign(r.id, r); });
        }
    }

    // Builds a version dictionary from pairs of attachment id and owning capture id. Both tasks
    // are listed in captureIDs whatever the entries hold, so a version can name a capture that
    // owns none of its files.
    static QJsonObject version(const std::string& id, const std::string& anchor,
                               const std::vector<std::pair<std::string, std::string>>& entries, bool finalFirst = false)
    {
        QJsonArray attachments;
        for (const auto& [file, owner] : entries) {
            QJsonObject entry{{"id", QString::fromStdString(file)}, {"ownerCaptureID", QString::fromStdString(owner)}};
            // The array is empty only before the first entry is appended, so at most one
            // attachment is marked final; the others have no isFinal key at all.
            if (finalFirst && attachments.isEmpty())
                entry.insert("isFinal", true);
            attachments.append(entry);
        }
        return QJsonObject{{"id", QString::fromStdString(id)},
                           {"name", "初稿"},
                           {"sequence", 0},
                           {"firstCaptureAt", 1700000000000.0},
                           {"lastCaptureAt", 1700000000000.0},
                           {"anchorCaptureID", QString::fromStdString(anchor)},
                           {"captureIDs", QJsonArray{QString::fromStdString(kTask1), QString::fromStdString(kTask2)}},
                           {"attachments", attachments}};
    }

    CatalogStore s;
};

TEST_F(HostAttachmentsTest, SharedVersionListsOnlyOwnAttachments)
{
    // v1 mixes one file of each task. v2 is anchored to the second task but holds only a file of
    // the first, which separates being anchored from owning a file. kA3 is in neither.
    const std::vector<QJsonObject> versions = {
        version("v1", kTask1, {{kA1, kTask1}, {kB1, kTask2}}, true),
        version("v2", kTask2, {{kA2, kTask1}}),
    };
    const host_snapshot::AttachmentPresentation first =
        host_snapshot::attachmentPresentation(s.store().read(), kTask1, versions);
    ASSERT_EQ(first.batches.size(), 2u);
    // v1 holds two entries, but kB1 belongs to the other task and is filtered out, leaving kA1.
    ASSERT_EQ(first.batches[0].attachments.size(), 1u);
    EXPECT_EQ(first.batches[0].attachments[0].id, kA1);
    EXPECT_EQ(first.batches[0].attachments[0].isFinal, std::optional(true));
    EXPECT_EQ(first.batches[0].attachments[0].isCapture, std::optional(true));
    // The flat list has the task's own three attachments, including those in no version, and
    // batchID tells where each one is shown. Without a version, batchID stays unset while isFinal
    // is still false, not unset.
    ASSERT_EQ(first.attachments.size(), 3u);
    EXPECT_EQ(first.attachments[1].batchID, std::optional<std::string>("v2"));
    EXPECT_EQ(first.attachments[1].isPastedScreenshot, std::optional(true));
    EXPECT_FALSE(first.attachments[2].batchID) << "a3 is in no version";
    EXPECT_EQ(first.attachments[2].isFinal, std::optional(false));

    const host_snapshot::AttachmentPresentation second =
        host_snapshot::attachmentPresentation(s.store().read(), kTask2, versions);
    ASSERT_EQ(second.batches.size(), 2u) << "v2 is anchored to it though it holds none of its files";
    // Only the attachments are filtered per task; the list of captures in a version is the same
    // from either side.
    EXPECT_EQ(second.batches[0].captureIDs, first.batches[0].captureIDs);
    ASSERT_EQ(second.batches[0].attachments.size(), 1u);
    EXPECT_EQ(second.batches[0].attachments[0].id, kB1);
    EXPECT_TRUE(second.batches[1].attachments.empty());

    // Through the snapshot: the version source feeds every capture.
    const QJsonObject snapshot =
        parsed(snapshotOf(s.store(), [&](const TaskStore::LockedView&, const TaskRecord&) { return versions; }));
    const QJsonObject capture = captureOf(snapshot, kTask1);
    EXPECT_EQ(capture.value("originalAttachmentID").toString().toStdString(), kA1);
    EXPECT_EQ(capture.value("attachmentBatches").toArray().size(), 2);
    // The unset batchID of kA3 becomes a missing key in the JSON.
    EXPECT_FALSE(capture.value("attachments").toArray()[2].toObject().contains("batchID"));
}

TEST_F(HostAttachmentsTest, BrokenVersionsFailTheWholeSnapshot)
{
    // Each broken dictionary differs from a valid one in one point: no name, a sequence of 0.5
    // that is no whole number, or an attachment id the task doesn't have.
    QJsonObject noName = version("v1", kTask1, {});
    noName.remove("name");
    QJsonObject fractional = version("v1", kTask1, {});
    fractional.insert("sequence", 0.5);
    const std::vector<std::pair<QJsonObject, std::string>> cases = {
        {noName, host_snapshot::kVersionMissingIdentity},
        {fractional, host_snapshot::kVersionMissingIdentity},
        {version("v1", kTask1, {{"gone", kTask1}}), host_snapshot::kVersionAttachmentGone},
    };
    for (const auto& [broken, text] : cases) {
        // Each fault is checked twice, directly and through the snapshot. Both must refuse with
        // the same text, so one bad version stops the encoding instead of being skipped.
        EXPECT_EQ(refusal([&] { host_snapshot::attachmentPresentation(s.store().read(), kTask1, {broken}); }), text);
        EXPECT_EQ(refusal([&] {
                      snapshotOf(s.store(), [&](const TaskStore::LockedView&, const TaskRecord&) {
                          return std::vector<QJsonObject>{broken};
                      });
                  }),
                  text);
    }
    // For an unknown task the refusal text is the bare id.
    EXPECT_EQ(refusal([&] { host_snapshot::attachmentPresentation(s.store().read(), "no-such-task", {}); }),
              "no-such-task");
}

TEST(HostTaskPresentationTest, ReplacesOnlyEntriesThatExist)
{
    // c1 has both a title and a requester, c2 only a requester, so the two lookups are shown to be
    // independent: c2 keeps the title "t" but gets 乙.
    const QVariantMap context{{"titles", QVariantMap{{"c1", "宿主标题"}}},
                              {"requesters", QVariantMap{{"c1", "宿主需求人"}, {"c2", "乙"}}}};
    const HostTaskPresentation presentation(context);
    EXPECT_EQ(presentation.source(std::nullopt, "t", "r"), std::make_pair(std::string("t"), std::string("r")));
    EXPECT_EQ(presentation.source("c1", "t", "r"),
              std::make_pair(std::string("宿主标题"), std::string("宿主需求人")));
    EXPECT_EQ(presentation.source("c2", "t", "r"), std::make_pair(std::string("t"), std::string("乙")));
    // A number as a title is dropped rather than turned into "3", and a string where a map belongs
    // counts as an empty map. Neither throws.
    const HostTaskPresentation wrongKinds(QVariantMap{{"titles", QVariantMap{{"c1", 3}}}, {"requesters", "x"}});
    EXPECT_TRUE(wrongKinds.titles.empty());
    EXPECT_TRUE(wrongKinds.requesters.empty());
}

} // namespace
} // namespace corvane
