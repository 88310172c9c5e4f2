// A person's correction of one capture's deliverable, requester or source
// project: what it stamps, what it refuses without writing, and that the
// choice outlives later recognition and rule answers.

#include "AssignmentTestSupport.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"

#include <gtest/gtest.h>

namespace corvane::store_test {
namespace {

using namespace assignment_text;

// Corrects single captures by hand and checks what the store holds afterwards. Most tests follow
// one path: capture() adds a record, place() or edit() gives it a starting state, assign() makes
// the correction, and the returned record or s.state() is compared with the expected stamp, locks
// and group. Refusal tests compare the state bytes before and after the call. The review and
// workflow tests instead run assignment_steps functions on a local AssignmentState, so nothing
// they change reaches the store.
class AssignCapture : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test. Calls written s. go to the test
    // helper, calls written s-> go to the store it holds.
    AssignmentStore s;
};

TEST_F(AssignCapture, MaterialChoiceIsStampedAndSurvivesANewRecognition)
{
    const std::string c = s.capture();
    // Copied as a number before the call, so the later check has a fixed starting point: from 4
    // the correction must lead to exactly 5.
    const std::int64_t revisionBefore = s.assignment(c).revision;
    // The expected revision is the current one, so the call is accepted; the refusal test passes
    // one more and is turned down.
    const TaskRecord stored = s->assign(c, "material", kPoster, s.state().snapshotRevision, s.now());

    const CaptureAssignment& a = *stored.assignment;
    EXPECT_EQ(a.materialID, kPoster);
    // Only the deliverable was passed, yet the project is set as well and, below, locked with it.
    EXPECT_EQ(a.projectID, kProjectA);
    EXPECT_TRUE(a.hasLock("material"));
    EXPECT_TRUE(a.hasLock("project"));
    EXPECT_EQ(a.source, "manual");
    EXPECT_EQ(a.reason, kReasonManual);
    EXPECT_EQ(a.revision, revisionBefore + 1);
    // The correction takes the newest sequence number, so it must equal the state's counter after
    // the write.
    EXPECT_EQ(a.relationSeq, s.state().sequence);
    EXPECT_EQ(a.relationAt, millisecondsFromSeconds(s.now()));
    EXPECT_EQ(stored.taskGroupID, std::string("material:") + kPoster);
    EXPECT_EQ(stored.project, "春季活动");
    EXPECT_EQ(stored.updatedAt, iso8601FromSeconds(s.now()));
    // The returned record must equal the stored one, so a caller can use it without reading the
    // capture again.
    EXPECT_EQ(s.record(c), stored);

    // Recognition now writes to the same capture. The deliverable and project chosen by hand, and
    // both locks, have to come through it unchanged.
    const TaskRecord recognised = s->saveRecognition(c, "李四", "换成横幅", "", "文本", std::nullopt);
    EXPECT_EQ(recognised.assignment->materialID, kPoster);
    EXPECT_EQ(recognised.assignment->projectID, kProjectA);
    EXPECT_TRUE(recognised.assignment->hasLock("material"));
    EXPECT_TRUE(recognised.assignment->hasLock("project"));
}

TEST_F(AssignCapture, RequesterChoiceAndLocksSurviveARuleAnswerThatDropsThem)
{
    const std::string c = s.capture();
    // An unrelated lock is put in first, so the test can tell adding "requester" to the set from
    // replacing the set.
    s.edit(c, [](TaskRecord& r) { r.assignment->locks = {"title"}; });
    {
        ForgetfulResolveRules rules;
        s.reopen(rules.source());
        const TaskRecord stored = s->assign(c, "requester", kZhang, std::nullopt, s.now());
        EXPECT_EQ(stored.assignment->requesterID, kZhang);
        EXPECT_TRUE(stored.assignment->hasLock("requester"));
        EXPECT_TRUE(stored.assignment->hasLock("title"));
        EXPECT_EQ(stored.requester, "张三");
        // The store goes back to the ordinary rules inside the block, while the rules object it
        // was using still exists.
        s.reopen(resourceRules());
    }
    // This recognition names 李四, so the requester would change here if the hand-made choice did
    // not hold.
    const TaskRecord recognised = s->saveRecognition(c, "李四", "需求", "", "文本", std::nullopt);
    EXPECT_EQ(recognised.assignment->requesterID, kZhang);
}

TEST_F(AssignCapture, ARequesterWithHistoryLetsTheRulesPlaceAnUnplacedCapture)
{
    const std::string earlier = s.capture(-kHour);
    s.place(earlier, kBanner, kZhang, std::nullopt);
    // Moves the earlier relation one hour before kCaptureMs, so the requester's history lies
    // before the capture made next.
    s.edit(earlier, [](TaskRecord& r) { r.assignment->relationAt = kCaptureMs - kHour; });
    const std::string c = s.capture();
    // Only the requester is passed and this capture was never placed, so the project has to come
    // from the rules. The source still reads "manual", because a person started the change.
    const TaskRecord stored = s->assign(c, "requester", kZhang, std::nullopt, s.now());
    EXPECT_EQ(stored.assignment->requesterID, kZhang);
    EXPECT_EQ(stored.assignment->projectID, kProjectA);
    EXPECT_EQ(stored.assignment->source, "manual");
    if (stored.assignment->materialID) { // the scripts chose a deliverable: the capture follows its group
        EXPECT_EQ(stored.taskGroupKey(), s.record(earlier).taskGroupKey());
    }
}

TEST_F(AssignCapture, RefusalsLeaveTheStoreUnchanged)
{
    const std::string c = s.capture();
    const std::int64_t revision = *s.state().snapshotRevision;
    // Rows with nullopt give no expected revision, so their refusal comes from the field or value.
    // The last row names an available deliverable, which leaves the revision, one too high, as the
    // only cause.
    const struct {
        const char* field;
        const char* value;
        std::optional<std::int64_t> expected;
        const char* text;
    } cases[] = {
        {"material", "M-UNKNOWN", std::nullopt, kMaterialUnavailable},
        {"material", kOffMaterial, std::nullopt, kMaterialUnavailable},
        {"project", kProjectOff, std::nullopt, kProjectUnavailable},
        {"project", "P-UNKNOWN", std::nullopt, kProjectUnavailable},
        {"requester", "R-UNKNOWN", std::nullopt, kRequesterMissing},
        {"colour", "red", std::nullopt, kUnknownField},
        {"material", kPoster, revision + 1, kAssignRevisionStale},
    };
    // Taken once for all rows, so a write by any refused call shows up in its own row.
    const std::string before = s.stateBytes();
    for (const auto& k : cases) {
        EXPECT_EQ(refusal([&] { s->assign(c, k.field, k.value, k.expected, s.now()); }), k.text) << k.field;
        // Comparing inside EXPECT_TRUE keeps a failure message short: it prints the field, not two
        // whole states.
        EXPECT_TRUE(s.stateBytes() == before) << k.field;
    }
    EXPECT_THROW(s->assign(newUuid(), "material", kPoster, std::nullopt, s.now()), TaskStoreError);
}

TEST_F(AssignCapture, ClearingTheDeliverableKeepsTheProjectAndMarksTheAudit)
{
    const std::string c = s.capture();
    s.place(c, kPoster, kZhang, std::nullopt);
    // Gives the capture an audit with a status and a chosen deliverable, so that clearing has both
    // to change.
    s.edit(c, [](TaskRecord& r) {
        DeliverableMatchAudit audit;
        audit.decisionStatus = "EXACT";
        audit.chosenDeliverableId = kPoster;
        r.assignment->matchAudit = audit;
    });
    // An empty value means "no deliverable" and is accepted, unlike an unknown id such as
    // "M-UNKNOWN".
    const TaskRecord stored = s->assign(c, "material", "", std::nullopt, s.now());
    EXPECT_FALSE(stored.assignment->materialID);
    EXPECT_EQ(stored.assignment->projectID, kProjectA);
    // The lock is set although the deliverable is gone: having none is also a person's choice.
    EXPECT_TRUE(stored.assignment->hasLock("material"));
    EXPECT_TRUE(stored.assignment->hasLock("project"));
    EXPECT_EQ(stored.assignment->matchAudit->decisionStatus, "USER_CLEARED");
    EXPECT_FALSE(stored.assignment->matchAudit->chosenDeliverableId);
    // Without a deliverable to name it, the group falls back to the capture's own id.
    EXPECT_EQ(stored.taskGroupID, "capture:" + c);
}

TEST_F(AssignCapture, ALockedDeliverableChangesTheWholeTask)
{
    const std::string a = s.capture();
    const std::string b = s.capture(60'000);
    for (const std::string& id : {a, b}) {
        s.place(id, kPoster, kZhang, std::string("material:") + kPoster);
        // Both captures share one group and hold the "material" lock; this is the starting point
        // from which a correction of one reaches the other.
        s.edit(id, [](TaskRecord& r) { r.assignment->addLocks({"material"}); });
    }
    // Only a is named. That b changes too, with the task-level reason on both, shows that the
    // correction went through the whole group.
    s->assign(a, "material", kBanner, std::nullopt, s.now());
    for (const std::string& id : {a, b}) {
        EXPECT_EQ(s.assignment(id).materialID, kBanner) << id;
        EXPECT_EQ(s.assignment(id).reason, kReasonTaskMaterial) << id;
        // The group id still names kPoster while the members now hold kBanner, so a group id must
        // not be read as the current deliverable.
        EXPECT_EQ(s.record(id).taskGroupID, std::string("material:") + kPoster) << id;
    }
}

TEST_F(AssignCapture, CorrectingTheSourceProjectToNoneBlanksTheProjectText)
{
    const std::string c = s.capture();
    s.place(c, kPoster, kZhang, std::nullopt);
    const TaskRecord stored = s->assign(c, "project", "", std::nullopt, s.now());
    // Two levels of optional matter here: sourceProject present with no projectID inside means
    // "corrected to none", while an absent sourceProject means no such correction is recorded.
    ASSERT_TRUE(stored.assignment->sourceProject);
    EXPECT_FALSE(stored.assignment->sourceProject->projectID);
    // The source project is separate from the deliverable's project: the deliverable and its
    // project stay, and only the project text goes blank.
    EXPECT_EQ(stored.assignment->projectID, kProjectA);
    EXPECT_EQ(stored.assignment->materialID, kPoster);
    EXPECT_EQ(stored.project, "");
    EXPECT_EQ(stored.assignment->reason, kReasonSourceProject);
    EXPECT_TRUE(stored.assignment->hasLock("project"));
    EXPECT_FALSE(stored.assignment->hasLock("material"));
}

TEST_F(AssignCapture, ConfirmingAnApproximateMatchRemembersTheAliasOnce)
{
    const std::string c = s.capture();
    // Kept unchanged as a local value, because the remembered alias must hold the audit as it was
    // before confirmation, still pending.
    DeliverableMatchAudit audit;
    audit.decisionStatus = "APPROX_SUGGEST_PENDING";
    audit.candidateNormalized = "kv主图";
    audit.projectId = kProjectA;
    s.edit(c, [&](TaskRecord& r) { r.assignment->matchAudit = audit; });

    const TaskRecord stored = s->assign(c, "material", kPoster, std::nullopt, s.now());
    EXPECT_EQ(stored.assignment->matchAudit->decisionStatus, "USER_CONFIRMED");
    EXPECT_EQ(stored.assignment->matchAudit->confirmedFromStatus, "APPROX_SUGGEST_PENDING");
    EXPECT_EQ(stored.assignment->matchAudit->chosenDeliverableId, kPoster);
    EXPECT_EQ(stored.assignment->matchAudit->needsReview, false);
    // Takes a copy of the list, so the checks below do not depend on the state object it was read
    // from.
    const auto aliases = *s.state().catalog.material(kPoster)->confirmedAliases;
    ASSERT_EQ(aliases.size(), 1u);
    EXPECT_EQ(aliases[0].aliasNormalized, "kv主图");
    EXPECT_EQ(aliases[0].confirmation, audit);
    EXPECT_EQ(aliases[0].confirmedAt, iso8601FromSeconds(s.now()));

    auto guard = s->transaction();
    AssignmentState next = s.state();
    // The stored audit already reads USER_CONFIRMED, so the pending one is handed to confirmMatch
    // directly. It works on the copy in next, where the list must stay at one alias instead of
    // growing to two.
    guard.assignment().confirmMatch(audit, kPoster, next, s.now());
    EXPECT_EQ(next.catalog.material(kPoster)->confirmedAliases->size(), 1u);
}

TEST_F(AssignCapture, AnAliasClashingWithAnotherDeliverableIsRefused)
{
    const std::string c = s.capture();
    DeliverableMatchAudit audit;
    audit.decisionStatus = "APPROX_SUGGEST_PENDING";
    // The key is made by the rules themselves, so the clash does not depend on this test knowing
    // how 横幅 is normalised.
    audit.candidateNormalized = AssignmentRules::matchKey(s->rules(), "横幅");
    audit.projectId = kProjectA;
    s.edit(c, [&](TaskRecord& r) { r.assignment->matchAudit = audit; });
    const std::string before = s.stateBytes();
    // The same kind of confirmation succeeds in the test above; here the alias clash stops the
    // whole correction, not just the alias.
    EXPECT_EQ(refusal([&] { s->assign(c, "material", kPoster, std::nullopt, s.now()); }), kAliasConflict);
    EXPECT_TRUE(s.stateBytes() == before);
}

TEST_F(AssignCapture, ReviewEndsOnlyWhenTheAssignmentIsSettled)
{
    AssignmentState state = s.state();
    // A copy, not a pointer into the catalog: push_back below may move the vector's elements.
    VeskMaterial reviewed = *state.catalog.material(kBanner);
    reviewed.needsReview = true;
    state.catalog.materials.push_back(reviewed);
    // Renaming the appended copy leaves kBanner as it was and gives the table a separate
    // deliverable that is under review.
    state.catalog.materials.back().id = "M-REVIEW";
    // The review ends when a deliverable is set, it is not itself under review and
    // contentNeedsReview is exactly false. An unset flag does not count as false, while an id the
    // catalog lacks, "M-GONE", does not hold the review open.
    const struct {
        std::optional<std::string> material;
        std::optional<bool> contentNeedsReview;
        bool cleared;
    } cases[] = {
        {std::string(kPoster), false, true},
        {std::string("M-GONE"), false, true},
        {std::string("M-REVIEW"), false, false},
        {std::string(kPoster), true, false},
        {std::string(kPoster), std::nullopt, false},
        {std::nullopt, false, false},
    };
    for (const auto& k : cases) {
        TaskRecord r = makeRecord();
        r.ocrStatus = "needs_review";
        r.ocrError = "待核对";
        // Set in every row, so a missing requester cannot explain a difference between them.
        r.assignment->requesterID = kZhang;
        r.assignment->materialID = k.material;
        r.assignment->contentNeedsReview = k.contentNeedsReview;
        assignment_steps::clearResolvedAssignmentReview(r, state);
        EXPECT_EQ(r.ocrStatus, k.cleared ? "completed" : "needs_review") << k.material.value_or("-");
        EXPECT_EQ(r.ocrError.empty(), k.cleared);
    }
}

// A demand that reopened a deliverable, with the baseline it was reopened from.
AssignmentState reopenedState(const std::string& trigger, const std::string& member)
{
    AssignmentState state;
    for (const std::string& id : {trigger, member}) {
        TaskRecord r = makeRecord(id);
        r.taskGroupID = "material:M";
        r.status = "修改中";
        // Matches the 3 stored in the baseline below, which is what makes a record untouched; a
        // test case raises it to 4.
        r.workflowStatusRevision = 3;
        state.records.insert_or_assign(id, std::move(r));
    }
    // The second receipt is for deliverable N, so it does not stand in the way of restoring M.
    state.workflowDemandReceipts = std::map<std::string, std::string>{{trigger, "M"}, {"other", "N"}};
    CaptureWorkflowBaseline baseline;
    baseline.materialID = "M";
    baseline.group = "material:M";
    baseline.statuses = {{trigger, {"已完成", 3, std::nullopt}}, {member, {"已完成", 3, std::nullopt}}};
    state.captureWorkflowBaselines = std::map<std::string, CaptureWorkflowBaseline>{{trigger, baseline}};
    // Only the first entry matches both the deliverable and the trigger. The second differs in
    // deliverable and the third in trigger, so withdrawing must leave exactly these two, in this
    // order.
    state.workflowHistory = std::vector<WorkflowRevival>{
        {"M", "已完成", "修改中", trigger, "EXACT", "t", "r", false},
        {"N", "已完成", "修改中", trigger, "EXACT", "t", "r", false},
        {"M", "已完成", "修改中", "other", "EXACT", "t", "r", false},
    };
    return state;
}

TEST_F(AssignCapture, AWithdrawnDemandPutsTheWorkflowBackOnlyWhenUntouched)
{
    const std::string trigger = newUuid();
    const std::string member = newUuid();
    // Each change after the first breaks one condition for restoring. A revision moved on member
    // alone also keeps the trigger at 修改中: the group goes back together or not at all.
    const struct {
        const char* what;
        std::function<void(AssignmentState&)> change;
        bool restored;
    } cases[] = {
        {"untouched", [](AssignmentState&) {}, true},
        {"status changed since",
         [&](AssignmentState& st) {
             TaskRecord r = st.records.at(member);
             r.workflowStatusRevision = 4;
             st.records.insert_or_assign(member, std::move(r));
         },
         false},
        {"mirrored host catalog", [](AssignmentState& st) { st.hostCatalogAck = HostCatalogReceipt{}; }, false},
        {"another prior demand", [](AssignmentState& st) { (*st.workflowDemandReceipts)["third"] = "M"; }, false},
    };
    for (const auto& k : cases) {
        // Built anew for each row, because the step removes the receipt, baseline and history
        // entry it works from.
        AssignmentState state = reopenedState(trigger, member);
        k.change(state);
        assignment_steps::correctCaptureWorkflow(trigger, state);
        EXPECT_EQ(state.records.at(member).status, k.restored ? "已完成" : "修改中") << k.what;
        EXPECT_EQ(state.records.at(trigger).status, k.restored ? "已完成" : "修改中") << k.what;
        // The receipt, baseline and history entry go in every row, even when the statuses stay as
        // they are.
        EXPECT_FALSE(state.workflowDemandReceipts->count(trigger)) << k.what;
        EXPECT_FALSE(state.captureWorkflowBaselines->count(trigger)) << k.what;
        ASSERT_EQ(state.workflowHistory->size(), 2u) << k.what;
        EXPECT_EQ((*state.workflowHistory)[0].deliverableId, "N");
        EXPECT_EQ((*state.workflowHistory)[1].triggerTaskId, "other");
    }
    AssignmentState untouched = reopenedState(trigger, member);
    const AssignmentState copy = untouched;
    // member has neither a receipt nor a baseline of its own, so withdrawing it must change
    // nothing.
    assignment_steps::correctCaptureWorkflow(member, untouched);
    EXPECT_EQ(untouched, copy);
}

TEST_F(AssignCapture, CandidatesAndCreationProjectNeverFail)
{
    const std::string c = s.capture();
    const std::string unplaced = s.capture(60'000);
    s.place(c, kPoster, kZhang, std::nullopt);
    {
        // The block ends this guard before the store is reopened with other rules.
        auto guard = s->transaction();
        // An unknown capture gives an empty answer here, where assign() throws.
        EXPECT_TRUE(guard.assignment().candidates(newUuid()).empty());
        EXPECT_FALSE(guard.assignment().creationProjectID(newUuid()));
        EXPECT_EQ(guard.assignment().creationProjectID(c), kProjectA);
    }
    // The same data under scripts that cannot be read: the folder holds none.
    TempDir empty;
    s.reopen(rulesIn(empty.path()));
    auto guard = s->transaction();
    EXPECT_TRUE(guard.assignment().candidates(c).empty());
    // The project is still found without scripts, because this capture was already placed;
    // candidates come back empty.
    EXPECT_EQ(guard.assignment().creationProjectID(c), kProjectA);
    const std::string before = s.stateBytes();
    // Unlike the two lookups, assign() passes the rules failure on, and it does so before anything
    // is written.
    EXPECT_THROW(s->assign(unplaced, "requester", kLi, std::nullopt, s.now()), RulesError);
    EXPECT_TRUE(s.stateBytes() == before);
}

} // namespace
} // namespace corvane::store_test
