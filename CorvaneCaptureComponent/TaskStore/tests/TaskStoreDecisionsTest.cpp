// Recognition decisions and demand revival on pending states, with the real
// rule scripts.

#include "CorvaneCaptureComponent/TaskStore/tests/CaptureTestSupport.h"
#include "tests/support/CatalogBuilders.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptures.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using namespace store_test;

// P1 and R1 are the one project and one requester that SetUp puts in the catalog. An assignment,
// material or relation must carry these same ids for the rules to connect them.
constexpr const char* kProject = "P1";
constexpr const char* kRequester = "R1";

VeskMaterial material(const char* id, const char* name) { return test_support::material(id, kProject, name); }

// An automatic creation decision as the scripts make it for "双12活动海报".
CaptureAssignment autoCreation(std::string name = "双12活动海报")
{
    // The first two arguments give the capture's place in time: the milliseconds 1772352930250 are
    // 2026-03-01T08:15:30.250Z, the createdAt expected of a new deliverable, and 5 is the sequence
    // that settles ties. The reuse table further down is built around this pair, so changing
    // either number changes which of its rows count as earlier.
    CaptureAssignment a = CaptureAssignment::forNewCapture(1772352930250, 5, 0, false);
    a.source = "NEW_DELIVERABLE_AUTO";
    a.projectID = kProject;
    a.requesterID = kRequester;
    DeliverableMatchAudit audit;
    audit.decisionStatus = "NEW_DELIVERABLE_AUTO";
    audit.actionable = true;
    // The name is padded with blanks and a newline on purpose. The tests expect the bare name in
    // the created deliverable, which shows that the decision trims it.
    audit.creationName = "  " + name + "\n";
    audit.candidateRaw = name;
    audit.standardID = "poster";
    audit.standardName = "海报";
    audit.ruleVersion = "rules-1";
    audit.vocabularyVersion = "lexicon-1";
    a.matchAudit = audit;
    return a;
}

// Each test starts with P1 and R1 committed in a store of its own. A test takes a copy of the
// committed state with pending(), lets the rules change that copy, and checks it. The store sees
// nothing of it unless the test commits.
class Decisions : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.change([](AssignmentState& next) {
            next.catalog.projects.push_back({kProject, "电商项目", {}, true, std::nullopt});
            next.catalog.requesters.push_back({kRequester, "李四", "host", std::nullopt});
        });
    }

    AssignmentState pending()
    {
        // The state is returned by value and the transaction ends with this function, so the
        // caller's copy is independent of the store and of any later transaction.
        auto guard = s.store().transaction();
        return guard.state();
    }

    // The recognition decision, under a transaction of its own.
    void materialize(CaptureAssignment& assignment, AssignmentState& next, const std::string& sourceCaptureID)
    {
        // Several tests call the rules while already holding a transaction or open a second one to
        // commit, so transactions have to nest on one thread.
        auto transaction = s.store().transaction();
        transaction.captures().materializeOCRDecision(assignment, next, sourceCaptureID);
    }

    CaptureStore s;
};

TEST_F(Decisions, CreatesADeliverableFromTheVocabulary)
{
    AssignmentState next = pending();
    CaptureAssignment a = autoCreation();
    // With neither a target nor a source text in the audit, the creation origin has to hold empty
    // strings for both, as checked below.
    a.matchAudit->targetID = std::nullopt;
    a.matchAudit->sourceText = std::nullopt;
    materialize(a, next, "SRC");
    ASSERT_EQ(next.catalog.materials.size(), 1u);
    const VeskMaterial& m = next.catalog.materials[0];
    EXPECT_TRUE(isUuid(m.id));
    EXPECT_EQ(m.name, "双12活动海报");
    EXPECT_EQ(m.projectID, kProject);
    EXPECT_TRUE(m.available);
    EXPECT_FALSE(m.completed);
    // Derived from the capture's time, not from the clock: 1772352930250 ms gives second 30 and
    // the fraction .250. The origin's createdAt must be the same string.
    EXPECT_EQ(m.createdAt, std::optional<std::string>("2026-03-01T08:15:30.250Z"));
    EXPECT_FALSE(m.needsReview);
    ASSERT_TRUE(m.creationOrigin);
    const VocabularyCreation& o = *m.creationOrigin;
    EXPECT_EQ(o.kind, "vocabulary");
    EXPECT_EQ(o.captureID, "SRC");
    EXPECT_EQ(o.targetID, "");
    EXPECT_EQ(o.sourceText, "");
    EXPECT_EQ(o.rawTerm, "双12活动海报"); // no rawTerm: the candidate's raw text
    EXPECT_EQ(o.createdName, "双12活动海报");
    EXPECT_EQ(o.standardName, "海报");
    EXPECT_EQ(o.createdAt, *m.createdAt);
    // The new id is written in three places that must agree: the assignment's materialID, and the
    // audit's chosenDeliverableId and newDeliverableId.
    EXPECT_EQ(a.materialID, std::optional<std::string>(m.id));
    EXPECT_EQ(a.source, "NEW_DELIVERABLE_AUTO");
    EXPECT_EQ(a.reason, "已按词库新建「双12活动海报」");
    EXPECT_EQ(a.matchAudit->chosenDeliverableId, std::optional<std::string>(m.id));
    EXPECT_EQ(a.matchAudit->newDeliverableId, std::optional<std::string>(m.id));

    // Created earlier in the same pending operation, it is the requester's own.
    CaptureAssignment again = autoCreation();
    // Nothing was committed in between, so the second call can find the first deliverable only
    // through next. Passing the same pending state along is what prevents a duplicate within one
    // operation.
    materialize(again, next, "SRC2");
    EXPECT_EQ(next.catalog.materials.size(), 1u);
    EXPECT_EQ(again.materialID, std::optional<std::string>(m.id));
    // The automatic creation is downgraded to an exact match in both the assignment's source and
    // the audit's decisionStatus, and the two must stay in step.
    EXPECT_EQ(again.source, "EXACT");
    EXPECT_EQ(again.matchAudit->decisionStatus, "EXACT");
    EXPECT_EQ(again.reason, "复用本人范围内已创建的同名交付项");
}

TEST_F(Decisions, ConditionsThatLeaveTheAssignmentAlone)
{
    const std::string longName(200, 'x');
    // Each row edits one thing in an otherwise valid creation. The length rows show that the limit
    // counts characters, not bytes: "海报" is 2 characters but 6 bytes in UTF-8, so with 198 times
    // "x" the name has 200 characters in 204 bytes and is accepted, while one more "x" is refused.
    const struct {
        const char* name;
        std::function<void(CaptureAssignment&)> edit;
        bool changes;
    } rows[] = {
        {"200 characters", [&](CaptureAssignment& a) { a.matchAudit->creationName = "海报" + std::string(198, 'x'); }, true},
        {"201 characters", [&](CaptureAssignment& a) { a.matchAudit->creationName = "海报" + std::string(199, 'x'); }, false},
        {"blank name", [](CaptureAssignment& a) { a.matchAudit->creationName = " \n "; }, false},
        {"material lock", [](CaptureAssignment& a) { a.locks = {"material"}; }, false},
        {"project lock", [](CaptureAssignment& a) { a.locks = {"project"}; }, false},
        {"not actionable", [](CaptureAssignment& a) { a.matchAudit->actionable = false; }, false},
        {"actionable absent", [](CaptureAssignment& a) { a.matchAudit->actionable.reset(); }, false},
        {"other source", [](CaptureAssignment& a) { a.source = "EXACT"; }, false},
        {"no project", [](CaptureAssignment& a) { a.projectID.reset(); }, false},
        {"no standard name", [](CaptureAssignment& a) { a.matchAudit->standardName.reset(); }, false},
        {"no requester", [](CaptureAssignment& a) { a.requesterID.reset(); }, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AssignmentState next = pending();
        CaptureAssignment a = autoCreation();
        row.edit(a);
        // Copied after the row's edit, so the comparison below shows only what the decision itself
        // changed.
        const CaptureAssignment before = a;
        materialize(a, next, "SRC");
        EXPECT_EQ(a != before, row.changes);
        // A refused creation must leave the catalog as empty as it was, and the assignment equal
        // to its copy. An accepted one adds exactly one deliverable.
        EXPECT_EQ(next.catalog.materials.size(), row.changes ? 1u : 0u);
    }
}

TEST_F(Decisions, OnlyTheRequestersEarlierUnsuppressedDeliverablesAreReused)
{
    // The requester already has "双12活动海报" (M1) through a relation; whether
    // it counts depends on the relation's time, sequence and suppression.
    const struct {
        const char* name;
        // Compared with the capture's own pair (1772352930250, 5). An earlier time wins whatever
        // the sequence, so 99 is still reused at 1772352930000. At the same time the sequence
        // decides, and equal counts as earlier: 4 and 5 are reused, 6 is not.
        std::int64_t effectiveAt;
        std::int64_t seq;
        // A suppression hides a relation whose time is not later than its own. For a relation at
        // 1772352930000, a suppression at 1772352930000 hides it, while one at 1772352929999 came
        // before the relation and has no effect.
        std::optional<std::int64_t> suppressedAt;
        bool reused;
    } rows[] = {
        {"earlier", 1772352930000, 99, std::nullopt, true},
        {"same time, lower seq", 1772352930250, 4, std::nullopt, true},
        {"same time, equal seq", 1772352930250, 5, std::nullopt, true},
        {"same time, higher seq", 1772352930250, 6, std::nullopt, false},
        {"later", 1772352930251, 0, std::nullopt, false},
        {"suppressed at its time", 1772352930000, 1, 1772352930000, false},
        {"suppressed before it", 1772352930000, 1, 1772352929999, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AssignmentState next = pending();
        next.catalog.materials.push_back(material("M1", "双12活动海报"));
        next.catalog.relations.push_back({kRequester, kProject, std::string("M1"), "host-1", row.effectiveAt, row.seq, std::nullopt});
        // The map stays absent in rows without a suppression. Its key joins requester and
        // deliverable, so suppressing M1 for one requester says nothing about another.
        if (row.suppressedAt)
            next.catalog.suppressedRelations = std::map<std::string, std::int64_t>{
                {AssignmentCatalog::suppressionKey(kRequester, "M1"), *row.suppressedAt}};
        // The same catalog is committed too, so the committed and the pending state agree on M1
        // and its relation when the decision is made.
        s.change([&](AssignmentState& committed) { committed.catalog = next.catalog; });
        CaptureAssignment a = autoCreation();
        materialize(a, next, "SRC");
        if (row.reused) {
            EXPECT_EQ(a.materialID, std::optional<std::string>("M1"));
            EXPECT_EQ(a.source, "EXACT");
        } else {
            // Asserts only that M1 was not taken. What the decision does instead is left open
            // here.
            EXPECT_NE(a.materialID, std::optional<std::string>("M1"));
        }
        // The rows share one store. Without this cleanup the next pending() would already contain
        // M1, and pushing it again would give two deliverables of the same name and test ambiguity
        // instead.
        s.change([&](AssignmentState& committed) {
            committed.catalog.materials.clear();
            committed.catalog.relations.clear();
            committed.catalog.suppressedRelations.reset();
        });
    }
}

TEST_F(Decisions, AnAmbiguousNameIsBlocked)
{
    AssignmentState next = pending();
    next.catalog.materials.push_back(material("M1", "双12活动海报"));
    // Differs from M1's name only by a space, yet both count as the wanted name. That makes two
    // candidates, and neither may be picked.
    next.catalog.materials.push_back(material("M2", "双12 活动海报"));
    CaptureAssignment a = autoCreation();
    // In the table above a missing requester leaves the assignment untouched. Here the block is
    // still recorded, so an ambiguous name is reported even when a creation could not have gone
    // ahead.
    a.requesterID.reset();
    a.matchAudit->standardID.reset();
    materialize(a, next, "SRC");
    EXPECT_EQ(a.source, "NEW_DELIVERABLE_BLOCKED");
    EXPECT_EQ(a.matchAudit->decisionStatus, "NEW_DELIVERABLE_BLOCKED");
    EXPECT_EQ(a.reason, "交付项存在歧义，请明确选择");
    EXPECT_FALSE(a.materialID);
}

TEST_F(Decisions, AutomaticTaskGroups)
{
    // The capture times set the order: newer must be later than older, because both get M1 and the
    // later one's group is expected. self gets no deliverable and only supplies the fallback
    // group.
    const TaskRecord older = s.capture(kCaptureTime);
    const TaskRecord newer = s.capture(kCaptureTime + 10);
    const TaskRecord moved = s.capture(kCaptureTime + 20);
    const TaskRecord self = s.capture(kCaptureTime + 30);
    s.change([&](AssignmentState& next) {
        next.catalog.materials.push_back(material("M1", "海报"));
        next.catalog.materials.push_back(material("M2", "主图"));
        for (const auto& [id, group, materialID] :
             {std::tuple{older.id, "group-a", "M1"}, std::tuple{newer.id, "group-b", "M1"},
              std::tuple{moved.id, "material:M3", "M2"}}) {
            // moved ends up with deliverable M2 in the group "material:M3". It occupies the key
            // that M3 would get by default, which is what the check marked "key taken" needs.
            TaskRecord r = next.records.at(id);
            r.taskGroupID = group;
            r.assignment->projectID = kProject;
            r.assignment->materialID = materialID;
            next.records.insert_or_assign(id, std::move(r));
        }
    });
    // The group is chosen in steps: that of the latest other capture with the same deliverable,
    // else "material:<id>" if no task uses that key, else the task's own "capture:<id>". Without a
    // deliverable it is the own group at once.
    auto guard = s.store().transaction();
    EXPECT_EQ(guard.captures().automaticTaskGroup(std::string("M1"), self.id), "group-b"); // the latest capture only
    EXPECT_EQ(guard.captures().automaticTaskGroup(std::nullopt, self.id), "capture:" + self.id);
    EXPECT_EQ(guard.captures().automaticTaskGroup(std::string("M4"), self.id), "material:M4");
    EXPECT_EQ(guard.captures().automaticTaskGroup(std::string("M3"), self.id), "capture:" + self.id); // key taken
    // Adding newer to the exclusions removes it as a candidate, so the next latest capture of M1,
    // older with "group-a", decides. The present set is read first and extended, because setting
    // it replaces the whole set.
    std::set<std::string> excluded = guard.excludedHostCaptureIDs();
    excluded.insert(newer.id);
    guard.setExcludedHostCaptureIDs(excluded);
    EXPECT_EQ(guard.captures().automaticTaskGroup(std::string("M1"), self.id), "group-a");
    guard.setExcludedHostCaptureIDs({});
}

TEST_F(Decisions, DeadlinesPassToANewGroupMember)
{
    const TaskRecord earlier = s.capture(kCaptureTime);
    const TaskRecord latest = s.capture(kCaptureTime + 10);
    const TaskRecord joining = s.capture(kCaptureTime + 20);
    // The two members carry different deadlines so that the source can be told apart. The later
    // capture has 2026-03-05 and no time. The expected result is that date with an empty time, so
    // the pair is taken from one member and 18:00 is not filled in from the other.
    s.change([&](AssignmentState& next) {
        TaskRecord a = next.records.at(earlier.id);
        a.taskGroupID = "G";
        a.deadlineDate = "2026-03-09";
        a.deadlineTime = "18:00";
        next.records.insert_or_assign(a.id, std::move(a));
        TaskRecord b = next.records.at(latest.id);
        b.taskGroupID = "G";
        b.deadlineDate = "2026-03-05";
        next.records.insert_or_assign(b.id, std::move(b));
    });
    const std::string own = "capture:" + joining.id;
    const struct {
        const char* name;
        // The group the task was in before. Only its own "capture:<id>" makes it a new member. A
        // task coming from a shared group such as H, or with no known previous group, inherits
        // nothing.
        std::optional<std::string> previous;
        // Date and time are treated as one deadline: a time already set, or a lock on either
        // field, keeps both from being inherited.
        std::function<void(TaskRecord&)> edit;
        const char* date;
        const char* time;
    } rows[] = {
        {"joins from its own group", own, [](TaskRecord&) {}, "2026-03-05", ""},
        {"previous group shared", std::string("H"), [](TaskRecord&) {}, "", ""},
        {"no previous group", std::nullopt, [](TaskRecord&) {}, "", ""},
        {"has a time", own, [](TaskRecord& r) { r.deadlineTime = "09:00"; }, "", "09:00"},
        {"locked date", own, [](TaskRecord& r) { r.assignment->locks = {"deadlineDate"}; }, "", ""},
        {"locked time", own, [](TaskRecord& r) { r.assignment->locks = {"deadlineTime"}; }, "", ""},
        {"still alone", own, [&](TaskRecord& r) { r.taskGroupID = own; }, "", ""},
    };
    auto guard = s.store().transaction();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TaskRecord r = guard.state().records.at(joining.id);
        // Set before the row's edit, so that the "still alone" row can put the task back into its
        // own group. Each row works on a fresh copy and nothing is committed, so rows do not
        // affect each other.
        r.taskGroupID = "G";
        row.edit(r);
        guard.captures().inheritDeadlineForNewGroupMember(r, row.previous);
        EXPECT_EQ(r.deadlineDate, row.date);
        EXPECT_EQ(r.deadlineTime, row.time);
    }
}

// Demand revival.

class Revival : public Decisions {
protected:
    // Two captures of M1 in one group; the earlier one finished.
    void SetUp() override
    {
        Decisions::SetUp();
        // The order of the two captures matters: done has to be the one before fresh, because a
        // new demand is judged by the status of the previous capture.
        done = s.capture(kCaptureTime);
        fresh = s.capture(kCaptureTime + 10);
        s.change([&](AssignmentState& next) {
            next.catalog.materials.push_back(material("M1", "海报"));
            TaskRecord a = next.records.at(done.id);
            a.taskGroupID = "G";
            a.status = "已完成";
            // A recognisable number, expected again in the workflow baseline that the revival
            // records.
            a.workflowStatusRevision = 3;
            a.assignment->projectID = kProject;
            a.assignment->materialID = "M1";
            next.records.insert_or_assign(a.id, std::move(a));
            TaskRecord b = next.records.at(fresh.id);
            b.taskGroupID = "G";
            b.brief = "再做一版海报";
            b.assignment->projectID = kProject;
            b.assignment->materialID = "M1";
            b.assignment->realDemand = true;
            b.assignment->matchAudit = DeliverableMatchAudit{};
            next.records.insert_or_assign(b.id, std::move(b));
        });
    }

    // Both hold the records as they were captured, before SetUp changed the stored ones. Use them
    // for their ids and read current values from a state.
    TaskRecord done;
    TaskRecord fresh;
};

TEST_F(Revival, ARealDemandReopensTheGroupOncePerTrigger)
{
    AssignmentState next = pending();
    auto guard = s.store().transaction();
    // The return value says whether something was reopened. The trigger is the key under which the
    // demand is remembered, here the capture's own id.
    EXPECT_TRUE(guard.captures().reviveForDemand({.id = fresh.id, .trigger = fresh.id, .decision = "EXACT"}, next));
    const TaskRecord& r = next.records.at(fresh.id);
    EXPECT_EQ(r.status, "修改中");
    // The whole group is reopened, including the finished task that did not trigger anything.
    EXPECT_EQ(next.records.at(done.id).status, "修改中");
    EXPECT_EQ(r.assignment->forceNewRound, std::optional<bool>(true));
    EXPECT_EQ(r.assignment->matchAudit->statusBefore, std::optional<std::string>("已完成"));
    EXPECT_EQ(r.assignment->matchAudit->statusAfter, std::optional<std::string>("修改中"));
    ASSERT_TRUE(next.workflowDemandReceipts);
    // This receipt, trigger to deliverable, is what makes the repeated call below return false.
    EXPECT_EQ(next.workflowDemandReceipts->at(fresh.id), "M1");
    ASSERT_TRUE(next.workflowHistory);
    ASSERT_EQ(next.workflowHistory->size(), 1u);
    EXPECT_EQ(next.workflowHistory->at(0).deliverableId, "M1");
    EXPECT_EQ(next.workflowHistory->at(0).fromStatus, "已完成"); // judged by the previous capture
    ASSERT_TRUE(next.captureWorkflowBaselines);
    const CaptureWorkflowBaseline& b = next.captureWorkflowBaselines->at(fresh.id);
    EXPECT_EQ(b.materialID, "M1");
    EXPECT_EQ(b.group, "G");
    // The baseline keeps each group member's status from before the revival, so done appears as
    // finished with revision 3 although its record has already been changed in next.
    EXPECT_EQ(b.statuses.at(done.id), (WorkflowStatusBaseline{"已完成", 3, std::nullopt}));
    EXPECT_EQ(b.statuses.at(fresh.id).status, "收件箱");

    // The same trigger again does nothing.
    const AssignmentState once = next;
    EXPECT_FALSE(guard.captures().reviveForDemand({.id = fresh.id, .trigger = fresh.id, .decision = "EXACT"}, next));
    // Comparing the whole state also rules out a second history entry, a new baseline or a further
    // status change.
    EXPECT_EQ(next, once);

    s.store().transaction().commit(next);
    // One revival is seen from both tasks, because history is looked up by deliverable and both
    // belong to M1.
    EXPECT_EQ(s.workflowHistory(fresh.id).size(), 1u);
    EXPECT_EQ(s.workflowHistory(done.id).size(), 1u);
}

TEST_F(Revival, HistoryFollowsTheTasksCurrentDeliverable)
{
    {
        AssignmentState next = pending();
        auto guard = s.store().transaction();
        ASSERT_TRUE(guard.captures().reviveForDemand({.id = fresh.id, .trigger = fresh.id, .decision = "EXACT"}, next));
        // An entry for another deliverable in the same history. It must stay invisible to fresh
        // while fresh belongs to M1, and become its only entry once the task is moved to M2.
        next.workflowHistory->push_back(WorkflowRevival{"M2", "已完成", "修改中", "other", "EXACT", "t", "r", false});
        next.catalog.materials.push_back(material("M2", "主图"));
        s.store().transaction().commit(std::move(next));
    }
    EXPECT_EQ(s.workflowHistory(fresh.id).size(), 1u);
    EXPECT_EQ(s.workflowHistory(fresh.id).at(0).deliverableId, "M1");
    s.change([&](AssignmentState& next) {
        TaskRecord r = next.records.at(fresh.id);
        r.assignment->materialID = "M2";
        next.records.insert_or_assign(r.id, std::move(r));
    });
    ASSERT_EQ(s.workflowHistory(fresh.id).size(), 1u);
    EXPECT_EQ(s.workflowHistory(fresh.id).at(0).triggerTaskId, "other");
    s.change([&](AssignmentState& next) {
        TaskRecord r = next.records.at(fresh.id);
        r.assignment->materialID.reset();
        next.records.insert_or_assign(r.id, std::move(r));
    });
    // A task without a deliverable, like an unknown id, gives an empty history and no error.
    EXPECT_TRUE(s.workflowHistory(fresh.id).empty());
    EXPECT_TRUE(s.workflowHistory(newUuid()).empty());
}

TEST_F(Revival, WhatIsNeverRevived)
{
    const struct {
        const char* name;
        std::function<void(AssignmentState&)> edit;
        // False in each row: a refusal for one of these reasons does not use up the trigger,
        // unlike a demand on unfinished work.
        bool receipt;
    } rows[] = {
        {"completed deliverable", [](AssignmentState& n) { n.catalog.materials[0].completed = true; }, false},
        {"unavailable deliverable", [](AssignmentState& n) { n.catalog.materials[0].available = false; }, false},
        {"blank brief", [&](AssignmentState& n) {
             TaskRecord r = n.records.at(fresh.id);
             r.brief = " \n";
             n.records.insert_or_assign(r.id, std::move(r));
         }, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AssignmentState next = pending();
        // The edits are made in next only and not committed, so these conditions are judged on the
        // pending state.
        row.edit(next);
        auto guard = s.store().transaction();
        EXPECT_FALSE(guard.captures().reviveForDemand({.id = fresh.id, .trigger = fresh.id, .decision = "EXACT"}, next));
        EXPECT_EQ(next.records.at(fresh.id).status, "收件箱");
        EXPECT_FALSE(next.workflowHistory);
        EXPECT_EQ(next.workflowDemandReceipts.has_value(), row.receipt);
    }
}

TEST_F(Revival, UnfinishedWorkKeepsOnlyTheReceipt)
{
    // The judged status is the previous committed capture's.
    s.change([&](AssignmentState& committed) {
        TaskRecord r = committed.records.at(done.id);
        r.status = "处理中";
        committed.records.insert_or_assign(r.id, std::move(r));
    });
    AssignmentState next = pending();
    auto guard = s.store().transaction();
    EXPECT_FALSE(guard.captures().reviveForDemand({.id = fresh.id, .trigger = fresh.id, .decision = "EXACT"}, next));
    // The call returned false and still changed next: the receipt has been added. A false result
    // therefore does not mean that the pending state is untouched.
    EXPECT_EQ(next.workflowDemandReceipts->at(fresh.id), "M1");
    EXPECT_FALSE(next.workflowHistory);
    EXPECT_EQ(next.records.at(fresh.id).status, "收件箱");
    // The trigger is spent: finishing the work later does not revive it.
    TaskRecord r = next.records.at(done.id);
    r.status = "已完成";
    next.records.insert_or_assign(r.id, std::move(r));
    EXPECT_FALSE(guard.captures().reviveForDemand({.id = fresh.id, .trigger = fresh.id, .decision = "EXACT"}, next));
    EXPECT_FALSE(next.workflowHistory);
}

TEST_F(Revival, WithAHostCatalogOnlyTheDeliverableReopens)
{
    AssignmentState next = pending();
    // An acknowledged host catalog switches the revival to the deliverable's own workflowStatus,
    // from "done" to "processing". Task statuses stay as they are and no baseline is recorded.
    next.hostCatalogAck = HostCatalogReceipt{"domain", 1, "hash"};
    next.catalog.materials[0].workflowStatus = "done";
    auto guard = s.store().transaction();
    EXPECT_TRUE(guard.captures().reviveForDemand({.id = fresh.id, .trigger = fresh.id, .decision = "EXACT"}, next));
    EXPECT_EQ(next.catalog.materials[0].workflowStatus, std::optional<std::string>("processing"));
    EXPECT_EQ(next.records.at(fresh.id).status, "收件箱");
    EXPECT_EQ(next.records.at(done.id).status, "已完成");
    EXPECT_FALSE(next.captureWorkflowBaselines);
}

TEST_F(Revival, AnImportIsARealDemandJudgedByItsOwnTask)
{
    AssignmentState next = pending();
    TaskRecord r = next.records.at(done.id);
    // A blank brief stops an ordinary demand, as shown above, but not one marked as imported. done
    // has no earlier capture in its group, so its own finished status is what lets the revival
    // happen.
    r.brief = "";
    next.records.insert_or_assign(r.id, std::move(r));
    auto guard = s.store().transaction();
    EXPECT_TRUE(guard.captures().reviveForDemand(
        {.id = done.id, .trigger = "import:op-1", .decision = "MANUAL_IMPORT", .imported = true}, next));
    EXPECT_EQ(next.records.at(done.id).status, "修改中");
    EXPECT_EQ(next.records.at(fresh.id).status, "修改中");
    // Checks that the optional is absent, not that it holds false: an import does not ask for a
    // new round.
    EXPECT_FALSE(next.records.at(done.id).assignment->forceNewRound);
    EXPECT_FALSE(next.captureWorkflowBaselines); // no baseline for an import
    EXPECT_EQ(next.workflowDemandReceipts->at("import:op-1"), "M1");
}

} // namespace
} // namespace corvane
