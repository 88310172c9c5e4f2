// Source-field edits: baselines, field versions, receipts and the fingerprint,
// over real stores.

#include "CorvaneCaptureComponent/TaskStore/tests/CaptureTestSupport.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using namespace store_test;

using Fields = std::set<std::string>;
using Baseline = std::map<std::string, std::string>;
using Versions = std::map<std::string, std::int64_t>;

// The three texts are compared with the whole what() of a TaskStoreError, byte for byte, so a
// changed character in the store's wording fails the tests. This one answers a save whose baseline
// value or version no longer matches, lacks an entry for a named field, or names something that is
// no source field.
const std::string kStale = "任务记录无法安全读取，原文件已保留：截图字段已更新，未覆盖新内容；请保留输入并重新核对";
// Expected when a save carries an operation identifier but the identifier is empty or longer than
// 256 bytes, or when fields, baseline or versions are absent.
const std::string kMissing = "任务记录无法安全读取，原文件已保留：截图保存缺少原始基线";
// Expected when an identifier that already has a receipt comes back with different content.
const std::string kReused = "任务记录无法安全读取，原文件已保留：截图保存标识已用于不同内容";

// Each test gets a new store holding one capture whose title, brief and size are known, so
// baselines can be written as literals. Tests read through stored() and state(), which return
// copies, and save through the store's update().
class SourceEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        id = s.capture().id;
        // This edit goes through a commit, so it also moves the field versions: the title ends at
        // version 2, which the receipt check in the first save test relies on.
        s.change([&](AssignmentState& next) {
            TaskRecord r = next.records.at(id);
            r.title = "识别标题";
            r.brief = "识别内容";
            r.size = "A4";
            next.records.insert_or_assign(id, std::move(r));
        });
    }

    // Returns a copy, because the record belongs to the guard's state and the guard ends with this
    // call. The copy can then be edited and handed back to update().
    TaskRecord stored()
    {
        auto guard = s.store().transaction();
        return guard.state().records.at(id);
    }

    // A copy of the whole state, taken before a refused or repeated save and compared afterwards
    // to show that nothing at all was written.
    AssignmentState state()
    {
        auto guard = s.store().transaction();
        return guard.state();
    }

    // The versions the editor saw for the given fields.
    Versions seen(const Fields& fields)
    {
        Versions out;
        const TaskRecord r = stored();
        // A record without a version map yields 0 for each field. With a map, at() throws for a
        // field that has no counter, so ask for source fields only.
        for (const std::string& f : fields)
            out[f] = r.sourceFieldVersions ? r.sourceFieldVersions->at(f) : 0;
        return out;
    }

    CaptureStore s;
    std::string id;
};

// Pins the fingerprint to a fixed result, so a change in key order, slash escaping or field
// selection shows up here. Receipts are compared by this value; if it changed, repeats of saves
// already recorded would no longer match.
TEST_F(SourceEdits, FingerprintBytes)
{
    TaskRecord r;
    r.id = "6F1C2A3B-0000-4000-8000-00000000000A";
    r.title = "新/标题";
    r.brief = "新内容";
    // Set but not listed in the fields, so it must not influence the result.
    r.size = "not among the fields";
    // The JSON text was: {"baseline":{"brief":"旧内容","title":"旧\/标题"},"captureID":"6F1C2A3B-0000-4000-8000-00000000000A",
    // "fields":["brief","title"],"values":{"brief":"新内容","title":"新\/标题"},"versions":{"brief":1,"title":2}}
    EXPECT_EQ(capture_steps::sourceEditFingerprint(
                  r, {"title", "brief"}, {{"title", "旧/标题"}, {"brief", "旧内容"}}, {{"title", 2}, {"brief", 1}}),
              "BiKDj5Sgw1AtGhlZ7g1qSuCz4VfWrb27gF5UpgzCqSc=");
}

TEST_F(SourceEdits, ASaveAgainstItsBaselineIsAppliedAndLocked)
{
    TaskRecord edited = stored();
    edited.title = "用户标题";
    // Requester and project are changed without being named, and so is the brief below; the save
    // must take the title alone.
    edited.requester = "不该保存";
    edited.project = "不该保存";
    edited.brief = "被忽略";
    const Fields fields{"title"};
    // Moves the clock past the setup edit, so the updatedAt check cannot pass on the old stamp.
    s.clock().advance(5);
    s.store().update(edited, fields, Baseline{{"title", "识别标题"}}, seen(fields), std::string("op-1"));
    const TaskRecord r = stored();
    EXPECT_EQ(r.title, "用户标题");
    EXPECT_EQ(r.brief, "识别内容");
    EXPECT_EQ(r.requester, "");
    EXPECT_EQ(r.project, "");
    EXPECT_TRUE(r.manuallyEdited);
    EXPECT_EQ(r.updatedAt, iso8601FromSeconds(s.clock().nowSeconds()));
    EXPECT_EQ(r.assignment->locks, std::vector<std::string>{"title"});
    EXPECT_EQ(r.assignment->revision, 1);
    ASSERT_TRUE(state().sourceEditReceipts);
    // The receipt is stored under the operation identifier and holds the fingerprint of the
    // request. Recomputing it with a literal version 2 also confirms what seen() returned.
    EXPECT_EQ(state().sourceEditReceipts->at("op-1"),
              capture_steps::sourceEditFingerprint(edited, fields, {{"title", "识别标题"}}, {{"title", 2}}));
}

TEST_F(SourceEdits, StaleOrIncompleteBaselinesAreRefused)
{
    const Versions v = seen({"title", "brief", "size"});
    // Each row breaks one condition and keeps the rest valid. In the second row the value still
    // matches but the version is 2 - 1 = 1, so an equal value alone is not enough to save.
    const struct {
        const char* name;
        Fields fields;
        Baseline baseline;
        Versions versions;
    } rows[] = {
        {"value moved on", {"title"}, {{"title", "更早的标题"}}, v},
        {"version moved on", {"title"}, {{"title", "识别标题"}}, {{"title", v.at("title") - 1}}},
        {"no baseline entry", {"title", "brief"}, {{"title", "识别标题"}}, v},
        {"no version entry", {"title"}, {{"title", "识别标题"}}, {}},
        {"not a source field", {"priority"}, {{"priority", "一般"}}, {{"priority", 0}}},
    };
    const AssignmentState before = state();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TaskRecord edited = stored();
        edited.title = "用户标题";
        EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().update(edited, row.fields, row.baseline, row.versions, std::string("op")); }),
                  kStale);
        // Comparing the whole state covers records, locks, revisions and receipts together.
        EXPECT_EQ(state(), before);
    }
    // A refused save leaves no receipt: the same id works once the baseline matches.
    TaskRecord edited = stored();
    edited.title = "用户标题";
    s.store().update(edited, Fields{"title"}, Baseline{{"title", "识别标题"}}, Versions{{"title", v.at("title")}},
                     std::string("op"));
    EXPECT_EQ(stored().title, "用户标题");
}

TEST_F(SourceEdits, AMissingVersionMapCountsAsZero)
{
    // The commit always stamps counters, so a record without them only comes
    // from a state file written elsewhere; the save reads the record from disk.
    const std::string file = s.root() + "/assignment-state.json";
    // Decoding, editing and writing the file directly goes around the commit, which would put the
    // counters back.
    AssignmentState onDisk = decodeStateFile(readBytes(file));
    TaskRecord bare = onDisk.records.at(id);
    bare.sourceFieldVersions.reset();
    onDisk.records.insert_or_assign(id, bare);
    writeBytes(file, encodeStateFile(onDisk));

    TaskRecord edited = stored();
    edited.size = "A3";
    // The missing map counts as version 0, so a claimed 1 is refused and the 0 below is accepted.
    // Neither call has an operation identifier: a supplied baseline is checked without one too.
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().update(edited, Fields{"size"}, Baseline{{"size", "A4"}}, Versions{{"size", 1}}, std::nullopt); }),
              kStale);
    s.store().update(edited, Fields{"size"}, Baseline{{"size", "A4"}}, Versions{{"size", 0}}, std::nullopt);
    EXPECT_EQ(stored().size, "A3");
}

TEST_F(SourceEdits, OperationIdentifiers)
{
    TaskRecord edited = stored();
    edited.title = "用户标题";
    const Fields fields{"title"};
    const Baseline baseline{{"title", "识别标题"}};
    const Versions versions = seen(fields);

    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().update(edited, fields, baseline, versions, std::string()); }), kMissing);
    // One byte over the limit; the 256-byte identifier further down is accepted.
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().update(edited, fields, baseline, versions, std::string(257, 'x')); }),
              kMissing);
    // From here the identifier is valid and one other argument is left out at a time, so the
    // refusal comes from that gap.
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().update(edited, std::nullopt, baseline, versions, std::string("a")); }),
              kMissing);
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().update(edited, fields, std::nullopt, versions, std::string("a")); }),
              kMissing);
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().update(edited, fields, baseline, std::nullopt, std::string("a")); }),
              kMissing);

    const std::string longest(256, 'x');
    s.store().update(edited, fields, baseline, versions, longest);
    // Taken after the first save, so the repeat must leave even the revision as it was.
    const AssignmentState applied = state();
    // The stored values have moved on; the repeat is still answered from the receipt.
    s.store().update(edited, fields, baseline, versions, longest);
    EXPECT_EQ(state(), applied);
    TaskRecord other = edited;
    other.title = "另一个标题";
    // The baseline is stale by now as well, since the stored title has changed. Getting the reuse
    // text rather than the stale one shows that the receipt is looked up before the baseline is
    // compared.
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().update(other, fields, baseline, versions, longest); }), kReused);
    EXPECT_EQ(state(), applied);
}

TEST_F(SourceEdits, FieldRules)
{
    // Title blank -> default; clearing the date clears the time; the time alone
    // is taken even without a date; status always advances its revision.
    TaskRecord edited = stored();
    edited.title = "   \n";
    edited.deadlineDate = "2026-03-05";
    edited.deadlineTime = "18:00";
    // With no baseline, versions or identifier the named fields are taken without a comparison.
    s.store().update(edited, Fields{"title", "deadlineDate", "deadlineTime"}, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(stored().title, "待确认需求");
    EXPECT_EQ(stored().deadlineTime, "18:00");

    edited = stored();
    // The edited copy still carries 18:00 and the time is not named, so the empty time below comes
    // from the store's own rule.
    edited.deadlineDate = "";
    s.store().update(edited, Fields{"deadlineDate"}, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(stored().deadlineDate, "");
    EXPECT_EQ(stored().deadlineTime, "");

    edited = stored();
    edited.deadlineTime = "09:30";
    s.store().update(edited, Fields{"deadlineTime"}, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(stored().deadlineDate, "");
    EXPECT_EQ(stored().deadlineTime, "09:30");

    // The status value is the same in both rounds, yet the revision goes to 1 and then 2; the
    // clock step gives each round its own changed-at stamp.
    for (int round = 1; round <= 2; ++round) {
        s.clock().advance(1);
        edited = stored();
        s.store().update(edited, Fields{"status"}, std::nullopt, std::nullopt, std::nullopt);
        EXPECT_EQ(stored().workflowStatusRevision, std::optional<std::int64_t>(round));
        EXPECT_EQ(stored().workflowStatusChangedAt, std::optional<std::string>(iso8601FromSeconds(s.clock().nowSeconds())));
    }
    // Locks add up over the separate saves, and a field that was cleared stays locked.
    const std::vector<std::string> locks = stored().assignment->locks;
    for (const char* f : {"title", "deadlineDate", "deadlineTime", "status"})
        EXPECT_NE(std::find(locks.begin(), locks.end(), f), locks.end()) << f;
}

// Leaving out the field set takes the editable values as a whole. Priority is taken but gets no
// lock, requester is still ignored, and the status revision advances as if status had been named.
TEST_F(SourceEdits, WithoutFieldsEverythingIsTakenAndTheSourceFieldsLocked)
{
    TaskRecord edited = stored();
    edited.title = "全部";
    edited.brief = "全部内容";
    edited.size = "A3";
    edited.priority = "紧急";
    edited.requester = "忽略";
    s.store().update(edited, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    const TaskRecord r = stored();
    EXPECT_EQ(r.title, "全部");
    EXPECT_EQ(r.brief, "全部内容");
    EXPECT_EQ(r.size, "A3");
    EXPECT_EQ(r.priority, "紧急");
    EXPECT_EQ(r.requester, "");
    EXPECT_EQ(r.workflowStatusRevision, std::optional<std::int64_t>(1));
    EXPECT_EQ(r.assignment->locks, (std::vector<std::string>{"title", "brief", "size"}));
    // Without an operation identifier the receipt map is not even created.
    EXPECT_FALSE(state().sourceEditReceipts);
}

TEST_F(SourceEdits, UnknownCapture)
{
    TaskRecord edited = stored();
    // A fresh identifier matches no record; the error text ends with it, so it is appended to the
    // expected string.
    edited.id = newUuid();
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().update(edited, std::nullopt, std::nullopt, std::nullopt, std::nullopt); }),
              "找不到任务，可能已撤销：" + edited.id);
}

} // namespace
} // namespace corvane
