/*
 * Exercises committing to the task store: what a commit checks, what it stamps, when it writes the
 * file, and what remains after a failure. The usual path is to copy the committed state, edit the
 * copy, commit it through a new transaction, and then compare the state in memory with the bytes
 * of assignment-state.json. The fixture holds one transaction for the whole test, so those opened
 * by a test nest inside it. Sync failures are switched on through the shared calls object. The
 * closing tests check record validation and the piecewise encoder without opening a store.
 */
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreEncoding.h"
#include "CorvaneCaptureComponent/TaskStore/tests/StoreTestSupport.h"
#include "platform/Posix.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <random>

namespace corvane {
namespace {

using store_test::exists;
using store_test::FolderSyncFails;
using store_test::makeRecord;

// The durably stored record, read under a transaction of its own.
TaskRecord currentRecord(TaskStore& store, const std::string& id)
{
    // The record is returned by value, so the caller can keep it after this transaction has ended.
    auto transaction = store.transaction();
    return transaction.currentRecord(id);
}
using store_test::readBytes;
using store_test::TempDir;
using store_test::whatOf;
using store_test::writeBytes;

// Start of the messages for a refused state. What follows is either the reason, such as a bad
// project and material pair, or, for bad batch ids, the id of the record.
const std::string kPrefix = "任务记录无法安全读取，原文件已保留：";

// An attachment with what a commit checks: its name and its path.
TaskAttachment attachmentAt(const std::string& name, const std::string& relativePath)
{
    // The file itself is not created here. A commit that brings in such an attachment fails until
    // the test puts the file on disk.
    TaskAttachment a;
    a.id = newUuid();
    a.name = name;
    a.relativePath = relativePath;
    a.addedAt = "2026-01-01T00:00:00.000Z";
    return a;
}

// Tells whether the state file was replaced. A file renamed over the old one has a different
// inode, because the old one is still in use while the new one is written. Returns 0 when stat
// fails, so two missing files would compare equal.
ino_t inodeOf(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The members depend on their order. The store is opened in dir with calls, and guard needs the
// store. Destruction runs backwards, so the transaction ends before the store goes, and the store
// goes before the folder and the failure switch it was given.
class TaskStoreCommitTest : public ::testing::Test {
protected:
    TempDir dir;
    FolderSyncFails calls;
    std::unique_ptr<TaskStore> store = store_test::openStore(dir.path(), calls);
    // Held until the test ends. Each store->transaction() in a test body is therefore an inner
    // transaction, with its own answer about what it adopted.
    TaskStore::Transaction guard{*store};

    std::string file() const { return dir / "assignment-state.json"; }
    // A separate state to edit. Records that are not replaced in it still share their entries with
    // the committed state, which is what the entry comparisons below rely on.
    AssignmentState copy() const { return store->committedState(); }
};

// A commit that changes nothing must not even raise the revision, since a new revision alone would
// change the bytes. Inode, revision and content are compared because each could give away a
// needless write.
TEST_F(TaskStoreCommitTest, UnchangedStateWritesNothing)
{
    store->transaction().commit(makeRecord());
    const ino_t inode = inodeOf(file());
    const auto revision = store->committedState().snapshotRevision;
    const std::string bytes = readBytes(file());
    store->transaction().commit(copy());
    store->transaction().commit(copy());
    EXPECT_EQ(inodeOf(file()), inode) << "no rename happened";
    EXPECT_EQ(store->committedState().snapshotRevision, revision);
    EXPECT_EQ(readBytes(file()), bytes);
}

TEST_F(TaskStoreCommitTest, AnEqualCopyOfARecordWritesNothingAndKeepsItsEntry)
{
    TaskRecord r = makeRecord();
    store->transaction().commit(r);
    // Holding the shared pointer keeps this entry alive. Its address cannot be reused by a new
    // entry, so equal pointers below really mean the same entry.
    const auto entry = store->committedState().records.find(r.id).entry();
    const ino_t inode = inodeOf(file());
    AssignmentState next = copy();
    next.records.insert_or_assign(r.id, store->committedState().records.at(r.id)); // a new entry, equal
    store->transaction().commit(std::move(next));
    EXPECT_EQ(inodeOf(file()), inode);
    EXPECT_EQ(store->committedState().records.find(r.id).entry(), entry) << "the committed entry stays";

    // Beside a changed record the unchanged one is still the same entry.
    TaskRecord other = makeRecord();
    next = copy();
    next.records.insert_or_assign(other.id, other);
    store->transaction().commit(std::move(next));
    EXPECT_NE(inodeOf(file()), inode);
    EXPECT_EQ(store->committedState().records.find(r.id).entry(), entry);
    // The file must match a full encoding of the state, including the record whose entry was
    // carried over.
    EXPECT_EQ(readBytes(file()), encodeStateFile(store->committedState()));
}

// The record's entry is the same in both commits, and only the catalog differs. A check limited to
// replaced records would let through a record that names a material no longer in the catalog.
TEST_F(TaskStoreCommitTest, ACatalogChangeChecksTheUnchangedRecordsToo)
{
    AssignmentState next = copy();
    VeskProject p = VeskProject::make("春季活动");
    VeskMaterial m = VeskMaterial::make(p.id, "海报");
    next.catalog.projects.push_back(p);
    next.catalog.materials.push_back(m);
    TaskRecord r = makeRecord();
    r.assignment->projectID = p.id;
    r.assignment->materialID = m.id;
    next.records.insert_or_assign(r.id, r);
    store->transaction().commit(std::move(next));
    const std::string bytes = readBytes(file());

    next = copy();
    next.catalog.materials.clear(); // the record, unchanged, still names the material
    EXPECT_EQ(whatOf<TaskStoreError>([&] { store->transaction().commit(std::move(next)); }),
              kPrefix + "项目与物料组合不合法");
    EXPECT_EQ(readBytes(file()), bytes);
}

// A file as a store wrote it (stamped, so opening changes nothing) with one
// record, edited afterwards; then a store open over it, about to commit one
// more record. Returns the edited record's id.
class TaskStoreCommitFromDisk : public ::testing::Test {
protected:
    TempDir dir;
    // Empty until openWithEdited has prepared the file. commitAnotherRecord dereferences it, so
    // the order of the two calls matters.
    std::unique_ptr<TaskStore> store;

    std::string openWithEdited(const std::function<void(TaskRecord&)>& edit)
    {
        {
            // The inner scope ends the transaction and closes this store before the file is
            // edited, so the store opened later starts from the edited bytes.
            auto writer = store_test::openStore(dir.path());
            auto guard = writer->transaction();
            guard.commit(makeRecord());
        }
        AssignmentState edited = decodeStateFile(readBytes(dir / "assignment-state.json"));
        TaskRecord r = edited.records.begin()->second;
        edit(r);
        // The edit must leave the id alone. A changed id would add a second record beside the
        // original instead of replacing it.
        edited.records.insert_or_assign(r.id, r);
        writeBytes(dir / "assignment-state.json", encodeStateFile(edited));
        store = store_test::openStore(dir.path());
        return r.id;
    }
    void commitAnotherRecord()
    {
        // The outer transaction spans both the read of the state and the commit, so the state that
        // is extended is the one the commit builds on.
        auto guard = store->transaction();
        AssignmentState next = guard.state();
        TaskRecord added = makeRecord();
        next.records.insert_or_assign(added.id, added);
        store->transaction().commit(std::move(next));
    }
};

// Opening the store accepts a record without an assignment, as openWithEdited runs outside the
// expected failure. The refusal comes with the first commit, although that commit only adds a
// different, valid record.
TEST_F(TaskStoreCommitFromDisk, RecordsReadFromTheFileAreCheckedAtTheFirstWrite)
{
    openWithEdited([](TaskRecord& r) { r.assignment.reset(); });
    EXPECT_EQ(whatOf<TaskStoreError>([&] { commitAnotherRecord(); }), kPrefix + "截图缺少时间与归属状态");
}

// The record that lacks versions is not the one being added. It still gets them during the commit,
// each starting at 1, and they must reach the file as well as the state in memory.
TEST_F(TaskStoreCommitFromDisk, RecordsReadWithoutFieldVersionsGetThemAtTheFirstWrite)
{
    const std::string id = openWithEdited([](TaskRecord& r) { r.sourceFieldVersions.reset(); });
    commitAnotherRecord();
    const TaskRecord untouched = store->committedState().records.at(id);
    ASSERT_TRUE(untouched.sourceFieldVersions);
    EXPECT_EQ(*untouched.sourceFieldVersions, (std::map<std::string, std::int64_t>{{"brief", 1}, {"size", 1}, {"title", 1}}));
    EXPECT_EQ(decodeStateFile(readBytes(dir / "assignment-state.json")).records.at(id).sourceFieldVersions,
              untouched.sourceFieldVersions);
}

// Removing the first of four records moves the others up one position. Entries must therefore be
// matched by id: the second and fourth keep theirs, and only the third, which was edited, gets a
// new one.
TEST_F(TaskStoreCommitTest, RecordsBehindARemovedOneKeepTheirEntries)
{
    AssignmentState next = copy();
    for (int i = 0; i < 4; ++i) {
        TaskRecord r = makeRecord();
        next.records.insert_or_assign(r.id, r);
    }
    store->transaction().commit(std::move(next));
    // The pointers keep the old entries alive past the next commit, so the comparisons below
    // cannot be misled by a reused address.
    std::vector<std::pair<std::string, std::shared_ptr<const TaskRecordEntry>>> before; // in id order
    const AssignmentState committed = store->committedState();
    for (auto it = committed.records.begin(); it != committed.records.end(); ++it)
        before.emplace_back(it->first, it.entry());

    next = copy();
    next.records.erase(before[0].first);
    // Entries are const and may be shared with the committed state. A change is made on a copy of
    // the record, which is then put back under the same id as a new entry.
    TaskRecord changed = next.records.at(before[2].first);
    changed.title = "改过";
    next.records.insert_or_assign(changed.id, changed);
    store->transaction().commit(std::move(next));
    const TaskRecordMap& records = store->committedState().records;
    EXPECT_FALSE(records.contains(before[0].first));
    EXPECT_EQ(records.find(before[1].first).entry(), before[1].second);
    EXPECT_NE(records.find(before[2].first).entry(), before[2].second);
    EXPECT_EQ(records.find(before[3].first).entry(), before[3].second);
    // The title started at 1 when the record was first committed, and this one edit raises it to
    // 2.
    EXPECT_EQ(records.at(changed.id).sourceFieldVersions->at("title"), 2);
    EXPECT_EQ(readBytes(file()), encodeStateFile(store->committedState()));
}

// A fresh store stands at revision 1, so the first record makes it 2 and the edit of the brief
// makes it 3. The store id stays the same. Field versions move one by one: after the edit brief is
// 2, while size and title remain 1.
TEST_F(TaskStoreCommitTest, StampsRevisionStoreAndFieldVersions)
{
    const std::string storeID = *store->committedState().storeID;
    TaskRecord r = makeRecord();
    store->transaction().commit(r);
    EXPECT_EQ(store->committedState().snapshotRevision, 2);
    EXPECT_EQ(store->committedState().storeID, storeID);
    const auto versions = *store->committedState().records.at(r.id).sourceFieldVersions;
    EXPECT_EQ(versions, (std::map<std::string, std::int64_t>{{"brief", 1}, {"size", 1}, {"title", 1}}));

    // Starts from the committed record, with its stamped versions, so that the brief is the only
    // difference the commit finds.
    r = store->committedState().records.at(r.id);
    r.brief = "新的说明";
    store->transaction().commit(r);
    EXPECT_EQ(*store->committedState().records.at(r.id).sourceFieldVersions,
              (std::map<std::string, std::int64_t>{{"brief", 2}, {"size", 1}, {"title", 1}}));
    EXPECT_EQ(store->committedState().snapshotRevision, 3);
    EXPECT_EQ(readBytes(file()), encodeStateFile(store->committedState()));
}

// Versions are kept under "project:" or "material:" followed by the id. They follow the name only:
// a new alias leaves the project at 1, a new material starts at 1, and the rename raises the
// project to 2.
TEST_F(TaskStoreCommitTest, NameVersionsCountRenames)
{
    AssignmentState next = copy();
    VeskProject p = VeskProject::make("春季活动");
    next.catalog.projects.push_back(p);
    store->transaction().commit(next);
    EXPECT_EQ(store->committedState().catalogNameVersions->at("project:" + p.id), 1);
    next = copy();
    next.catalog.projects[0].aliases.push_back("春活");
    VeskMaterial m = VeskMaterial::make(p.id, "海报");
    next.catalog.materials.push_back(m);
    store->transaction().commit(next);
    EXPECT_EQ(store->committedState().catalogNameVersions->at("project:" + p.id), 1) << "same name";
    EXPECT_EQ(store->committedState().catalogNameVersions->at("material:" + m.id), 1);
    next = copy();
    next.catalog.projects[0].name = "夏季活动";
    store->transaction().commit(next);
    EXPECT_EQ(store->committedState().catalogNameVersions->at("project:" + p.id), 2);
}

// The optional second argument of commit is the activity time in seconds, and it is stored in
// milliseconds. Only records that changed in that commit are stamped, along with the project they
// are assigned to. Without the argument nothing is stamped.
TEST_F(TaskStoreCommitTest, ActivityStampsUsageAndProjects)
{
    AssignmentState next = copy();
    VeskProject p = VeskProject::make("春季活动");
    next.catalog.projects.push_back(p);
    TaskRecord r = makeRecord();
    r.assignment->projectID = p.id;
    next.records.insert_or_assign(r.id, r);
    TaskRecord quiet = makeRecord();
    next.records.insert_or_assign(quiet.id, quiet);
    store->transaction().commit(next);
    EXPECT_FALSE(store->committedState().catalogTaskUsageAt) << "no activity time, no entry";

    next = copy();
    { TaskRecord edited = next.records.at(r.id); edited.title = "新标题"; next.records.insert_or_assign(edited.id, std::move(edited)); } // a title counts for both
    // The time is half a millisecond past the full second. The expected value ends in 001, so the
    // fraction is carried up to the next millisecond and not cut off.
    store->transaction().commit(next, 1'700'000'000.0005);
    EXPECT_EQ(store->committedState().catalogTaskUsageAt->at(r.id), 1'700'000'000'001);
    // This record was handed back unchanged, so the activity time does not apply to it.
    EXPECT_FALSE(store->committedState().catalogTaskUsageAt->count(quiet.id));
    EXPECT_EQ(store->committedState().projectDisplayActivity->at(p.id), 1'700'000'000'001);

    next = copy();
    { TaskRecord edited = next.records.at(r.id); edited.status = "已完成"; next.records.insert_or_assign(edited.id, std::move(edited)); }
    // This activity time is earlier than the stored one. Taking it as it comes would move the
    // task's last use backwards.
    store->transaction().commit(next, 1'600'000'000.0);
    EXPECT_EQ(store->committedState().catalogTaskUsageAt->at(r.id), 1'700'000'000'001) << "never lowered";

    next = copy();
    next.records.erase(r.id);
    // No activity time is needed for the cleanup. With its last entry gone the whole map becomes
    // absent, not just empty.
    store->transaction().commit(next);
    EXPECT_FALSE(store->committedState().catalogTaskUsageAt) << "entries of deleted tasks disappear";
}

// A split proposal survives a commit that merely replaces it with another, but not one that gives
// the record a project and a material. The status must change together with it, or the record
// would wait for a split review that has no proposal.
TEST_F(TaskStoreCommitTest, OutdatedSplitProposalIsDropped)
{
    VeskProject p = VeskProject::make("春季活动");
    VeskMaterial m = VeskMaterial::make(p.id, "海报");
    AssignmentState next = copy();
    next.catalog.projects.push_back(p);
    next.catalog.materials.push_back(m);
    TaskRecord r = makeRecord();
    r.ocrStatus = ocr_status::kSplitReview;
    r.pendingOCRSplit = PendingOCRSplit{};
    r.pendingOCRSplit->token = "run-1";
    next.records.insert_or_assign(r.id, r);
    store->transaction().commit(next);

    next = copy();
    { TaskRecord edited = next.records.at(r.id); edited.pendingOCRSplit->token = "run-2"; next.records.insert_or_assign(edited.id, std::move(edited)); } // a new proposal stays
    store->transaction().commit(next);
    EXPECT_TRUE(store->committedState().records.at(r.id).pendingOCRSplit);

    // Both edits go into the same uncommitted state, the second on top of the first, so the commit
    // sees project and material arrive together.
    next = copy();
    { TaskRecord edited = next.records.at(r.id); edited.assignment->projectID = p.id; next.records.insert_or_assign(edited.id, std::move(edited)); }
    { TaskRecord edited = next.records.at(r.id); edited.assignment->materialID = m.id; next.records.insert_or_assign(edited.id, std::move(edited)); }
    store->transaction().commit(next);
    EXPECT_FALSE(store->committedState().records.at(r.id).pendingOCRSplit);
    EXPECT_EQ(store->committedState().records.at(r.id).ocrStatus, ocr_status::kNeedsReview);
}

// A record committed with a material and a split proposal keeps neither once
// any later commit runs the split guard over it, even when the record itself
// is handed back unchanged.
TEST_F(TaskStoreCommitTest, SplitGuardAlsoCoversUnchangedRecords)
{
    VeskProject p = VeskProject::make("春季活动");
    VeskMaterial m = VeskMaterial::make(p.id, "海报");
    AssignmentState next = copy();
    next.catalog.projects.push_back(p);
    next.catalog.materials.push_back(m);
    TaskRecord r = makeRecord();
    r.ocrStatus = ocr_status::kSplitReview;
    r.pendingOCRSplit = PendingOCRSplit{};
    r.pendingOCRSplit->token = "run-1";
    r.assignment->projectID = p.id;
    r.assignment->materialID = m.id;
    next.records.insert_or_assign(r.id, r);
    // The record has no committed predecessor yet, so it is accepted with both a material and a
    // proposal. That sets up the combination the next commit must clear.
    store->transaction().commit(next);
    ASSERT_TRUE(store->committedState().records.at(r.id).pendingOCRSplit) << "a new record is not guarded";

    next = copy();
    next.catalog.projects[0].aliases.push_back("春活"); // something else changes
    // The record's entry is the same as the committed one. Skipping records by shared entry must
    // therefore not skip the split guard, which here changes a record nobody edited.
    store->transaction().commit(next);
    EXPECT_FALSE(store->committedState().records.at(r.id).pendingOCRSplit);
    EXPECT_EQ(store->committedState().records.at(r.id).ocrStatus, ocr_status::kNeedsReview);
    EXPECT_EQ(readBytes(file()), encodeStateFile(store->committedState()));
}

// Each row makes one flaw in an otherwise valid new record. The refusal must name that flaw and
// leave both the file and the state in memory as they were.
TEST_F(TaskStoreCommitTest, InvalidStatesAreRefusedAndNothingChanges)
{
    VeskProject p = VeskProject::make("A");
    VeskProject q = VeskProject::make("B");
    // The material belongs to q, so a record that names p together with m is a mismatch even
    // though both exist in the catalog.
    VeskMaterial m = VeskMaterial::make(q.id, "海报");
    AssignmentState base = copy();
    base.catalog.projects = {p, q};
    base.catalog.materials = {m};
    store->transaction().commit(base);

    struct Row {
        const char* name;
        // Applied to a new record before it is inserted. The record is then stored under its
        // changed id, so the "bad id" row uses "abc" as key and as id.
        std::function<void(TaskRecord&)> change;
        std::string text;
    };
    const std::vector<Row> rows = {
        {"no assignment", [](TaskRecord& r) { r.assignment.reset(); }, kPrefix + "截图缺少时间与归属状态"},
        {"material of another project",
         [&](TaskRecord& r) {
             r.assignment->projectID = p.id;
             r.assignment->materialID = m.id;
         },
         kPrefix + "项目与物料组合不合法"},
        {"material without project", [&](TaskRecord& r) { r.assignment->materialID = m.id; },
         kPrefix + "项目与物料组合不合法"},
        {"unknown requester", [](TaskRecord& r) { r.assignment->requesterID = newUuid(); },
         kPrefix + "需求人身份不存在"},
        {"bad id", [](TaskRecord& r) { r.id = "abc"; }, "任务编号无效：abc"},
        {"unsafe path",
         [](TaskRecord& r) {
             r.batches.push_back({newUuid(), "初稿", "2026-01-01T00:00:00.000Z", {attachmentAt("x", "attachments/../x")}});
         },
         "附件路径无效：attachments/../x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string bytes = readBytes(file());
        const AssignmentState before = copy();
        // Rebuilt from the committed state for each row, so a refused record cannot carry over and
        // cause the next refusal.
        AssignmentState next = copy();
        TaskRecord r = makeRecord();
        row.change(r);
        next.records.insert_or_assign(r.id, r);
        EXPECT_EQ(whatOf<TaskStoreError>([&] { store->transaction().commit(next); }), row.text);
        EXPECT_EQ(readBytes(file()), bytes);
        // Compares the whole state, revision included, so a refused commit may not use up a
        // revision number.
        EXPECT_TRUE(store->committedState() == before);
    }
}

// The path is resolved below Tasks/ and the record's id. A missing file surfaces as the system's
// error, ENOENT, and not as a TaskStoreError. The state file stays untouched, and the same record
// is accepted once the file exists.
TEST_F(TaskStoreCommitTest, NewAttachmentFilesMustExist)
{
    TaskRecord r = makeRecord();
    r.batches.push_back({newUuid(), "初稿", "2026-01-01T00:00:00.000Z", {attachmentAt("a.png", "attachments/a.png")}});
    const std::string bytes = readBytes(file());
    try {
        store->transaction().commit(r);
        FAIL() << "committed";
    } catch (const PosixError& error) {
        EXPECT_EQ(error.error(), ENOENT);
    }
    EXPECT_EQ(readBytes(file()), bytes);
    writeBytes(dir / ("Tasks/" + r.id + "/attachments/a.png"), "png");
    EXPECT_NO_THROW(store->transaction().commit(r));
}

// What each commit answers, and whether the transaction it ran in saw it
// adopt its state: in order, since the last row leaves the write unconfirmed.
TEST_F(TaskStoreCommitTest, EachCommitSaysWhatItDidWithItsState)
{
    using Outcome = TaskStore::CommitOutcome;
    // adopted and throws are independent. A commit can throw after its state has come into force,
    // so an exception alone does not tell a caller that nothing changed.
    struct Row {
        const char* name;
        std::function<void(TaskStore::Transaction&)> commit;
        bool adopted;
        bool throws = false;
    };
    const TaskRecord r = makeRecord();
    TaskRecord missingFile = makeRecord();
    missingFile.batches.push_back(
        {newUuid(), "初稿", "2026-01-01T00:00:00.000Z", {attachmentAt("a.png", "attachments/a.png")}});
    const std::vector<Row> rows = {
        {"a new record", [&](auto& t) { EXPECT_EQ(t.commit(r), Outcome::adopted); }, true},
        {"the same state again", [&](auto& t) { EXPECT_EQ(t.commit(copy()), Outcome::unchanged); }, false},
        {"refused before writing", [&](auto& t) { t.commit(missingFile); }, false, true},
        {"replaced but not confirmed",
         [&](auto& t) {
             // Stays armed after the row, leaving the store with an unconfirmed write. A further
             // commit would fail on that, whatever its own state.
             calls.armed = true;
             t.commit(makeRecord());
         },
         true, true},
    };
    for (const Row& row : rows) {
        // A new transaction for each row starts with adopted() false. A yes left from the row
        // before would hide a wrong answer.
        auto transaction = store->transaction();
        EXPECT_FALSE(transaction.adopted()) << row.name;
        if (row.throws)
            EXPECT_ANY_THROW(row.commit(transaction)) << row.name;
        else
            row.commit(transaction);
        EXPECT_EQ(transaction.adopted(), row.adopted) << row.name;
        // A transaction opened after the commit did not see it.
        EXPECT_FALSE(store->transaction().adopted()) << row.name;
    }
    EXPECT_TRUE(store->durabilityPending());
}

// Follows a commit whose file was replaced but whose folder sync failed. The new state is in
// force, yet the store first has to confirm it: until the flush succeeds, both commits and durable
// reads throw. The first successful call clears the pending mark.
TEST_F(TaskStoreCommitTest, ReplacedButUnconfirmedIsConfirmedFirst)
{
    TaskRecord r = makeRecord();
    calls.armed = true;
    EXPECT_EQ(whatOf<DurableFiles::Failure>([&] { store->transaction().commit(r); }),
              std::string("文件已替换，但持久化尚未确认；请重新核对保存状态"));
    EXPECT_TRUE(store->durabilityPending());
    EXPECT_TRUE(store->committedState().records.count(r.id)) << "the new state is in force";
    EXPECT_EQ(readBytes(file()), encodeStateFile(store->committedState()));

    // While the flush keeps failing, nothing more is written.
    const std::string bytes = readBytes(file());
    TaskRecord other = makeRecord();
    // The failure comes from confirming the earlier write, before anything of this record is
    // written, which is why the bytes stay the same.
    EXPECT_THROW(store->transaction().commit(other), PosixError);
    EXPECT_EQ(readBytes(file()), bytes);
    EXPECT_THROW(currentRecord(*store, r.id), PosixError);

    calls.armed = false;
    // A read is enough to confirm the earlier write. No new commit is needed to clear
    // durabilityPending().
    EXPECT_EQ(currentRecord(*store, r.id).id, r.id);
    EXPECT_FALSE(store->durabilityPending());
    store->transaction().commit(other);
    EXPECT_TRUE(store->committedState().records.count(other.id));
}

// The file is damaged behind the open store. The commit decodes what is on disk before replacing
// it, so it fails with the decode error, although the store still has a good state in memory, and
// leaves no temporary file behind.
TEST_F(TaskStoreCommitTest, DamagedFileIsNeverOverwritten)
{
    store->transaction().commit(makeRecord());
    writeBytes(file(), "{ damaged");
    EXPECT_THROW(store->transaction().commit(makeRecord()), JsonDecodeError);
    EXPECT_EQ(readBytes(file()), "{ damaged");
    EXPECT_FALSE(exists(file() + ".tmp"));
}

// The id's form is checked before the lookup, so "abc" and a well-formed unknown id give different
// messages. After that the file decides: its title wins over the one this store committed, and its
// flaws and gaps are reported too.
TEST_F(TaskStoreCommitTest, CurrentRecordReadsTheDurableFile)
{
    TaskRecord r = makeRecord();
    store->transaction().commit(r);
    EXPECT_EQ(whatOf<TaskStoreError>([&] { currentRecord(*store, "abc"); }), "任务编号无效：abc");
    const std::string unknown = newUuid();
    EXPECT_EQ(whatOf<TaskStoreError>([&] { currentRecord(*store, unknown); }), "找不到任务，可能已撤销：" + unknown);
    EXPECT_EQ(currentRecord(*store, r.id), store->committedState().records.at(r.id));
    // For an unknown id task() answers empty, where currentRecord throws.
    EXPECT_FALSE(store->task(unknown));
    EXPECT_TRUE(store->task(r.id));

    // Someone else's (still valid) file: the record comes from the file.
    AssignmentState other = store->committedState();
    { TaskRecord edited = other.records.at(r.id); edited.title = "磁盘上的标题"; other.records.insert_or_assign(edited.id, std::move(edited)); }
    writeBytes(file(), encodeStateFile(other));
    EXPECT_EQ(currentRecord(*store, r.id).title, "磁盘上的标题");

    // The file's record is checked, and one missing from the file is missing.
    TaskRecord bad = other.records.at(r.id);
    // Batch and attachment ids are valid here, so the path with nothing after the slash is the
    // only thing left to refuse.
    bad.batches.push_back(store_test::batchWith(newUuid(), {{newUuid(), "attachments/"}}));
    other.records.insert_or_assign(bad.id, std::move(bad));
    writeBytes(file(), encodeStateFile(other));
    EXPECT_EQ(whatOf<TaskStoreError>([&] { currentRecord(*store, r.id); }), "附件路径无效：attachments/");
    other.records.erase(r.id);
    writeBytes(file(), encodeStateFile(other));
    // The store committed this record itself, but it is gone from the file, and so it counts as
    // missing.
    EXPECT_EQ(whatOf<TaskStoreError>([&] { currentRecord(*store, r.id); }), "找不到任务，可能已撤销：" + r.id);
}

TEST(TaskStoreChecks, IdentifiersAndRecords)
{
    // Hex digits are accepted in upper and lower case. The list below breaks the form in one way
    // each: too short, empty, no hyphens, a letter beyond f, one digit too many, and braces around
    // it.
    EXPECT_NO_THROW(TaskStore::validateID("11111111-2222-4333-8444-55555555AAAA"));
    EXPECT_NO_THROW(TaskStore::validateID("11111111-2222-4333-8444-55555555aaaa"));
    for (const std::string bad : {"abc", "", "11111111222243338444555555555555", "11111111-2222-4333-8444-55555555555g",
                                  "11111111-2222-4333-8444-5555555555555", "{11111111-2222-4333-8444-555555555555}"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(whatOf<TaskStoreError>([&] { TaskStore::validateID(bad); }), "任务编号无效：" + bad);
    }

    // Fixed once for the table, so a row can repeat an id on purpose. Rows that need a different
    // one call newUuid().
    const std::string a1 = newUuid();
    const std::string b1 = newUuid();
    auto batch = [](std::string id, std::vector<TaskAttachment> attachments) {
        TaskBatch b;
        b.id = std::move(id);
        b.name = "初稿";
        b.attachments = std::move(attachments);
        return b;
    };
    // addedAt is left unset. The accepted row shows that validateRecord does not ask for it, nor
    // for a file at the path.
    auto attachment = [](std::string id, std::string path) {
        TaskAttachment a;
        a.id = std::move(id);
        a.name = "x";
        a.relativePath = std::move(path);
        return a;
    };
    struct Row {
        const char* name;
        std::vector<TaskBatch> batches;
        std::string expected; // empty: accepted
    };
    const std::string id = "11111111-2222-4333-8444-555555555555";
    // Batch faults are reported with the record's id, attachment faults with the path, even when
    // the attachment's id is what is wrong. Ids and paths must be unique across the whole record,
    // not just within a batch, and the later one is reported: with a1 used for a.png and then
    // b.png, the message names b.png.
    const std::vector<Row> rows = {
        {"plain", {batch(b1, {attachment(a1, "attachments/a.png")})}, ""},
        {"batch id not a UUID", {batch("b", {})}, kPrefix + id},
        {"batch id repeated", {batch(b1, {}), batch(b1, {})}, kPrefix + id},
        {"attachment id not a UUID", {batch(b1, {attachment("a", "attachments/a.png")})},
         "附件路径无效：attachments/a.png"},
        {"attachment id repeated across batches",
         {batch(b1, {attachment(a1, "attachments/a.png")}), batch(newUuid(), {attachment(a1, "attachments/b.png")})},
         "附件路径无效：attachments/b.png"},
        {"path repeated across batches",
         {batch(b1, {attachment(a1, "attachments/a.png")}),
          batch(newUuid(), {attachment(newUuid(), "attachments/a.png")})},
         "附件路径无效：attachments/a.png"},
        {"dot-dot", {batch(b1, {attachment(a1, "attachments/../x")})}, "附件路径无效：attachments/../x"},
        {"two levels", {batch(b1, {attachment(a1, "attachments/a/b")})}, "附件路径无效：attachments/a/b"},
        {"nothing after the slash", {batch(b1, {attachment(a1, "attachments/")})}, "附件路径无效：attachments/"},
        {"other case", {batch(b1, {attachment(a1, "Attachments/x")})}, "附件路径无效：Attachments/x"},
        {"backslash", {batch(b1, {attachment(a1, "attachments/a\\b")})}, "附件路径无效：attachments/a\\b"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Uses the fixed id because the expected messages for batch faults were built with it.
        TaskRecord r = makeRecord(id);
        r.batches = row.batches;
        if (row.expected.empty())
            EXPECT_NO_THROW(TaskStore::validateRecord(r));
        else
            EXPECT_EQ(whatOf<TaskStoreError>([&] { TaskStore::validateRecord(r); }), row.expected);
    }
    TaskRecord r = makeRecord("abc");
    EXPECT_EQ(whatOf<TaskStoreError>([&] { TaskStore::validateRecord(r); }), "任务编号无效：abc");
}

// The folder is passed separately from the record, and the record's id is still validated: "abc"
// is refused even though the folder exists and was just written to.
TEST_F(TaskStoreCommitTest, WriteRecordWritesTaskJson)
{
    TaskRecord r = makeRecord();
    const std::string folder = dir / ("Tasks/" + r.id);
    std::filesystem::create_directories(folder);
    auto transaction = store->transaction();
    transaction.writeRecord(r, folder);
    EXPECT_EQ(readBytes(folder + "/task.json"), encodeTaskFile(r));
    r.id = "abc";
    EXPECT_THROW(transaction.writeRecord(r, folder), TaskStoreError);
}

// Builds a state file from separately encoded pieces and compares it with encoding everything at
// once, over 60 rounds of edits. Each round starts from a copy of the previous state, so old and
// new entries are mixed in one file.
TEST(TaskStoreEncoding, PiecewiseEncodingEqualsAWholeOne)
{
    // The fixed seed repeats the same sequence of edits in each run. The record ids are new each
    // time, so their order can still differ.
    std::mt19937 random(7);
    AssignmentState committed;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        AssignmentState next = committed;
        // Change, add or drop a few records, and now and then the small fields.
        for (int k = static_cast<int>(random() % 4); k > 0; --k) {
            const unsigned what = random() % 3;
            // An empty map leaves nothing to change or drop, so a record is added whatever was
            // drawn. This also keeps the modulo by size() below from dividing by zero.
            if (what == 0 || next.records.empty()) {
                TaskRecord r = makeRecord();
                // The slash, line break and quote make the encoder escape the title, and the
                // random number makes each title differ.
                r.title = "标题 /\n\"" + std::to_string(random());
                next.records.insert_or_assign(r.id, r);
            } else {
                auto it = std::next(next.records.begin(), static_cast<long>(random() % next.records.size()));
                // A copy of the key, because replacing or erasing the entry could invalidate a
                // reference into the map while it is still in use.
                const std::string id = it->first;
                if (what == 1) {
                    TaskRecord changed = it->second;
                    changed.brief += "改";
                    next.records.insert_or_assign(id, std::move(changed));
                } else {
                    next.records.erase(id);
                }
            }
        }
        // The receipt text imitates the place in the file where the records belong, line break and
        // indentation included. Assembly must not mistake it for the real key.
        if (random() % 3 == 0)
            next.workflowDemandReceipts = std::map<std::string, std::string>{{"a", "b\n  \"records\" : {}"}};
        if (random() % 3 == 0)
            next.catalog.projects.push_back(VeskProject::make("项目"));
        const StateStub stub = encodeStub(next);
        // The pieces are views that own no text, so next and stub must stay alive and unchanged
        // until they have been joined.
        const std::vector<std::string_view> pieces = statePieces(next, stub);
        ASSERT_EQ(joinPieces(pieces), encodeStateFile(next));
        // Records nobody replaced are the committed entries, text and all.
        for (auto it = next.records.begin(); it != next.records.end(); ++it) {
            auto old = committed.records.find(it->first);
            if (old != committed.records.end() && old.entry() == it.entry()) {
                // Compares addresses, not characters: an entry shared by both states must hand out
                // one stored text instead of building it again.
                EXPECT_EQ(&old.entry()->stateFileText(), &it.entry()->stateFileText());
            }
        }
        // Moved only after the last use of the pieces. The next round compares its entries with
        // the ones kept here.
        committed = std::move(next);
    }
}

} // namespace
} // namespace corvane
