// Deliverable choices bound to a snapshot of a capture and its task: the
// snapshot, its checks, repeat-safe application through receipts, and the
// single-capture change that leaves or joins a group with its placements.

#include "AssignmentTestSupport.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace corvane::store_test {
namespace {

using namespace assignment_text;

// Starts each test with three captures of the same deliverable and requester in one group, named
// "material:" plus the poster's id. A test can then change one capture and watch the other two for
// side effects.
class AssignTargets : public ::testing::Test {
protected:
    void SetUp() override
    {
        a = s.capture();
        b = s.capture(60'000);
        c = s.capture(120'000);
        for (const std::string& id : {a, b, c})
            s.place(id, kPoster, kZhang, std::string("material:") + kPoster);
    }

    // Takes the snapshot under a new operation ID on each call, so two calls are two separate
    // operations. A test of repeated application must keep the returned target and pass it again.
    // The expected member set is left open as nullopt.
    MaterialAssignmentTarget target(const std::string& id, MaterialAssignmentScope scope,
                                     const std::set<std::string>& excluded = {},
                                     const std::optional<std::string>& hostTask = std::nullopt)
    {
        return s->materialAssignmentTarget(id, hostTask, std::nullopt, excluded, scope, newUuid());
    }

    // The arrow reaches the store's own operations, while the dot reaches the helpers that set up
    // scenes and read results.
    AssignmentStore s;
    std::string a, b, c;
};

TEST_F(AssignTargets, TheSnapshotHoldsTheGroupMinusExclusions)
{
    const std::string group = std::string("material:") + kPoster;
    // Assigning a project leaves b in the group, but b becomes the single entry in
    // manualRelationSequences below.
    s->assign(b, "project", kProjectA, std::nullopt, s.now()); // b becomes hand-made
    MaterialAssignmentTarget t = target(a, MaterialAssignmentScope::Capture);
    EXPECT_EQ(t.captureIDs, (std::set<std::string>{a, b, c}));
    EXPECT_EQ(t.taskGroupID, group);
    EXPECT_EQ(t.originalGroup, group);
    EXPECT_EQ(t.relationSequences.at(b), s.assignment(b).relationSeq);
    EXPECT_EQ(t.manualRelationSequences, (std::map<std::string, std::int64_t>{{b, s.assignment(b).relationSeq}}));
    EXPECT_EQ(t.scope, MaterialAssignmentScope::Capture);

    EXPECT_EQ(target(a, MaterialAssignmentScope::Task, {c}).captureIDs, (std::set<std::string>{a, b}));
    // A host task replaces the group name in taskGroupID with "host:HT", while originalGroup still
    // holds the group that the capture is stored under.
    const MaterialAssignmentTarget host = target(a, MaterialAssignmentScope::Task, {}, std::string("HT"));
    EXPECT_EQ(host.taskGroupID, "host:HT");
    EXPECT_EQ(host.originalGroup, group);
    EXPECT_EQ(host.hostTaskID, "HT");

    // The source capture cannot be excluded from its own snapshot.
    EXPECT_EQ(refusal([&] { target(a, MaterialAssignmentScope::Task, {a}); }), kTargetSourceGone);
    EXPECT_EQ(refusal([&] {
                  // The third argument names the members the caller expects; one that is not there
                  // refuses the snapshot.
                  s->materialAssignmentTarget(a, std::nullopt, std::set<std::string>{a, newUuid()}, {},
                                              MaterialAssignmentScope::Task, newUuid());
              }),
              kTargetSourceGone);
    // The last string has 32 digits and 36 characters like a real UUID, but its groups are 7 and
    // 13 digits long at the ends, so a check of length alone would let it through.
    for (const char* bad : {"", "not-a-uuid", "0000000-0000-0000-0000-0000000000000"})
        EXPECT_EQ(refusal([&] { s->materialAssignmentTarget(a, {}, {}, {}, MaterialAssignmentScope::Task, bad); }),
                  kTargetOperationInvalid);
    // A malformed operation ID is refused here too, where a plain "not applied" might have been
    // expected.
    EXPECT_EQ(refusal([&] {
                  auto transaction = s->transaction();
                  transaction.assignment().captureMaterialAssignmentWasApplied("x", a, kPoster, std::nullopt);
              }),
              kTargetOperationInvalid);
}

TEST_F(AssignTargets, ACaptureChoiceAppliesOnceAndAnswersRepeatsFromItsReceipt)
{
    // Only a moves: it gets the banner and a new group, while b keeps the group it shared.
    const MaterialAssignmentTarget t = target(a, MaterialAssignmentScope::Capture);
    s->applyMaterial(kBanner, t);
    const std::string group = s.record(a).taskGroupID.value();
    EXPECT_EQ(s.assignment(a).materialID, kBanner);
    EXPECT_EQ(s.assignment(a).reason, kReasonSingleCapture);
    EXPECT_EQ(s.record(a).captureCorrectionID, t.operationID);
    // "capture:" is 8 characters long, so substr(8) is the UUID part.
    EXPECT_TRUE(group.rfind("capture:", 0) == 0 && isUuid(group.substr(8)));
    // Comparing the UUID with its upper-cased copy shows that it is already in upper case.
    EXPECT_EQ(group.substr(8), [&] { std::string u = group.substr(8); for (char& ch : u) ch = std::toupper(ch); return u; }());
    EXPECT_EQ(s.record(b).taskGroupID, std::string("material:") + kPoster);
    // The receipt keeps the whole target along with the deliverable, and an empty destination
    // because no group was joined.
    EXPECT_EQ(s.state().captureMaterialAssignmentReceipts->at(t.operationID),
              (CaptureMaterialAssignmentReceipt{t, kBanner, std::nullopt}));

    // Comparing the bytes of the whole state shows that a repeat writes nothing at all, and that a
    // refused reuse leaves no trace either.
    const std::string after = s.stateBytes();
    s->applyMaterial(kBanner, t);
    EXPECT_TRUE(s.stateBytes() == after);
    EXPECT_EQ(refusal([&] { s->applyMaterial(kPoster, t); }), kTargetOperationReused);
    EXPECT_TRUE(s.stateBytes() == after);

    // Later edits of the capture do not make the applied target invalid.
    s->assign(a, "material", kPoster, std::nullopt, s.now());
    // By now a has moved on by hand, so it is the receipt and not the snapshot's sequences that
    // lets this target pass.
    EXPECT_NO_THROW(s->validateMaterialAssignmentTarget(t));
    EXPECT_NO_THROW(s->applyMaterial(kBanner, t));
    auto transaction = s->transaction();
    TaskStoreAssignment& assignment = transaction.assignment();
    EXPECT_TRUE(assignment.captureMaterialAssignmentWasApplied(t.operationID, a, kBanner, std::nullopt));
    // An operation ID belongs to one capture, one deliverable and one destination. If any of these
    // differs, the answer is a refusal and not false, since false would invite the caller to apply
    // the change under an ID already used.
    EXPECT_EQ(refusal([&] { assignment.captureMaterialAssignmentWasApplied(t.operationID, b, kBanner, std::nullopt); }),
              kTargetOperationReused);
    EXPECT_EQ(refusal([&] { assignment.captureMaterialAssignmentWasApplied(t.operationID, a, kBanner, std::string("g")); }),
              kTargetOperationReused);

    // Same operation ID, but with one member fewer in the snapshot. The receipt is compared with
    // the whole target, and this mismatch has an error of its own.
    MaterialAssignmentTarget other = t;
    other.captureIDs.erase(c);
    // The earlier transaction is still alive, so this test needs a lock that the same thread can
    // take again.
    auto guard = s->transaction();
    EXPECT_EQ(refusal([&] { guard.assignment().materialAssignmentWasApplied(other); }), kTargetReceiptStale);
}

TEST_F(AssignTargets, TheAppliedCheckDropsOnlyTheStaleHostMembershipOfThatTask)
{
    const MaterialAssignmentTarget t = target(a, MaterialAssignmentScope::Capture, {}, std::string("HT"));
    {
        auto guard = s->transaction();
        // Places all three captures under the host task that the target was taken for.
        guard.setHostTaskMembership({{a, "HT"}, {b, "HT"}, {c, "HT"}});
    }
    s->applyMaterial(kBanner, t);
    auto guard = s->transaction();
    // The setter takes a complete map, so the current one is copied, changed for a alone and
    // handed back.
    auto hostTaskOfA = [&](const std::string& hostTask) {
        std::map<std::string, std::string> membership = guard.hostTaskMembership();
        membership[a] = hostTask;
        guard.setHostTaskMembership(std::move(membership));
    };
    EXPECT_FALSE(guard.hostTaskMembership().count(a)); // the change itself drops it
    hostTaskOfA("OTHER");
    // The applied check can change the membership as well as answer. It leaves an entry for
    // another host task alone, and below it removes the one that names the target's own task, HT.
    EXPECT_TRUE(guard.assignment().materialAssignmentWasApplied(t));
    EXPECT_EQ(guard.hostTaskMembership().at(a), "OTHER");
    hostTaskOfA("HT");
    EXPECT_TRUE(guard.assignment().materialAssignmentWasApplied(t));
    EXPECT_FALSE(guard.hostTaskMembership().count(a));
}

TEST_F(AssignTargets, AMovedOnMemberRefusesACaptureChoiceButATaskChoiceOnlyWhenHandMade)
{
    // Both snapshots are taken before c changes, so the same change is held against each scope.
    const MaterialAssignmentTarget capture = target(a, MaterialAssignmentScope::Capture);
    const MaterialAssignmentTarget task = target(a, MaterialAssignmentScope::Task);
    // Raises the sequence without making c hand-made. A capture choice compares the sequence of
    // each member and refuses; a task choice lets an automatic change pass.
    s.edit(c, [](TaskRecord& r) { r.assignment->relationSeq += 100; }); // as a recognition would
    EXPECT_EQ(refusal([&] { s->validateMaterialAssignmentTarget(capture); }), kTargetCaptureChanged);
    const std::string before = s.stateBytes();
    // The refusal has to come before anything is written, so the state is compared byte for byte.
    EXPECT_EQ(refusal([&] { s->applyMaterial(kBanner, capture); }), kTargetCaptureChanged);
    EXPECT_TRUE(s.stateBytes() == before);
    EXPECT_EQ(s.assignment(a).materialID, kPoster);
    EXPECT_NO_THROW(s->validateMaterialAssignmentTarget(task));
    // Now c is hand-made, which it was not when the task snapshot was taken, so the task choice is
    // refused as well.
    s->assign(c, "project", kProjectA, std::nullopt, s.now());
    EXPECT_EQ(refusal([&] { s->validateMaterialAssignmentTarget(task); }), kTargetManualChanged);

    // A new snapshot takes in c's hand-made state, so the only thing that can upset it is d
    // joining the group afterwards.
    const MaterialAssignmentTarget fresh = target(a, MaterialAssignmentScope::Task);
    const std::string d = s.capture(180'000);
    s.place(d, kPoster, kZhang, std::string("material:") + kPoster);
    EXPECT_EQ(refusal([&] { s->validateMaterialAssignmentTarget(fresh); }), kTargetMembersChanged);
}

TEST_F(AssignTargets, ATaskChoiceIsNeverAnsweredFromAReceipt)
{
    const MaterialAssignmentTarget t = target(a, MaterialAssignmentScope::Task);
    {
        auto guard = s->transaction();
        // Asking before the application gives false and does not throw.
        EXPECT_FALSE(guard.assignment().materialAssignmentWasApplied(t));
    }
    // Task scope changes the whole group, not only the capture that the snapshot was taken from.
    s->applyMaterial(kBanner, t);
    for (const std::string& id : {a, b, c})
        EXPECT_EQ(s.assignment(id).materialID, kBanner);
    // The first application made every member hand-made; the same snapshot is stale now.
    EXPECT_EQ(refusal([&] { s->applyMaterial(kBanner, t); }), kTargetManualChanged);
}

TEST_F(AssignTargets, CreatingForATargetIsRepeatSafeAndCarriesTheCapturesRequester)
{
    const MaterialAssignmentTarget t = target(a, MaterialAssignmentScope::Capture);
    const std::map<std::string, std::string> values{{"projectID", kProjectA}, {"name", "包装盒"}, {"requesterID", kLi}};
    // The second call with the same target and values returns the first id, so a retry does not
    // add a second deliverable.
    const std::string id = s->createMaterial(values, t);
    EXPECT_EQ(s->createMaterial(values, t), id);
    EXPECT_EQ(s.state().catalog.material(id)->name, "包装盒");

    // This capture is never placed, so it has no requester of its own. The kLi given in the values
    // must not become a relation of the new deliverable, which is what the loop below looks for.
    const std::string lone = s.capture(300'000);
    const MaterialAssignmentTarget u = target(lone, MaterialAssignmentScope::Capture);
    const std::string made = s->createMaterial({{"projectID", kProjectA}, {"name", "手提袋"}, {"requesterID", kLi}}, u);
    for (const VeskRelation& r : s.state().catalog.relations)
        EXPECT_FALSE(r.materialID == made && r.requesterID == kLi);
}

// Folder flushes fail while failures is positive, as on a disk that stops
// answering after a rename.
class FailingFolderSync : public FileCalls {
public:
    // Fails the way the system call does, with -1 and errno set, and counts down. Once failures
    // reaches zero the real flush is used again.
    int fsyncDirectory(int fd) override
    {
        if (failures > 0) {
            --failures;
            errno = EIO;
            return -1;
        }
        return FileCalls::fsyncDirectory(fd);
    }
    // Starts at zero so that building the store and its scene succeeds; a test sets it just before
    // the write it wants to fail.
    int failures = 0;
};

TEST(AssignTargetsDurability, AReceiptCountsOnlyOnceItsWriteIsConfirmed)
{
    // Declared before the store so that it outlives it. The store must use this very object,
    // because later changes to failures have to reach it.
    FailingFolderSync calls;
    AssignmentStore s(calls);
    const std::string a = s.capture();
    const std::string b = s.capture(60'000);
    for (const std::string& id : {a, b})
        s.place(id, kPoster, kZhang, std::string("material:") + kPoster);
    const MaterialAssignmentTarget t =
        s->materialAssignmentTarget(a, std::nullopt, std::nullopt, {}, MaterialAssignmentScope::Capture, newUuid());

    // One failed flush makes the call throw, yet the new state is already in force and stays
    // marked as pending.
    calls.failures = 1;
    EXPECT_ANY_THROW(s->applyMaterial(kBanner, t));
    auto guard = s->transaction();
    ASSERT_TRUE(s->durabilityPending());
    EXPECT_EQ(s.assignment(a).materialID, kBanner); // in force, not yet confirmed

    // Set high enough that further attempts to flush keep failing. The applied check then throws,
    // because answering true would report a change that might not survive a crash.
    calls.failures = 1000;
    EXPECT_ANY_THROW(guard.assignment().materialAssignmentWasApplied(t));
    EXPECT_TRUE(s->durabilityPending());
    // With flushing restored, the check itself confirms the pending write before it answers, and
    // the pending mark is cleared.
    calls.failures = 0;
    EXPECT_TRUE(guard.assignment().materialAssignmentWasApplied(t));
    EXPECT_FALSE(s->durabilityPending());
    EXPECT_NO_THROW(s->applyMaterial(kBanner, t));
}

// Uses the same three captures, but its tests call changeCaptureMaterial directly inside a
// transaction and so go past applyMaterial.
class AssignSingleCapture : public AssignTargets {};

TEST_F(AssignSingleCapture, TheSameDeliverableOnlyStampsAndKeepsTheGroup)
{
    // Gives a an audit with recognisable values, so the test can tell whether the change keeps it
    // or replaces it.
    s.edit(a, [](TaskRecord& r) {
        DeliverableMatchAudit audit;
        audit.decisionStatus = "EXACT";
        audit.statusBefore = "已完成";
        audit.statusAfter = "修改中";
        r.assignment->matchAudit = audit;
    });
    // Kept as a copy, because the stored record is changed below and the two are then compared.
    const TaskRecord before = s.record(a);
    const std::size_t relations = s.state().catalog.relations.size();
    const MaterialAssignmentTarget t = target(a, MaterialAssignmentScope::Capture);
    auto guard = s->transaction();
    // The poster is already a's deliverable. The revision goes up by one and the relation sequence
    // becomes the state's current one, while the group, correction ID, update time and relations
    // stay as they were.
    guard.assignment().changeCaptureMaterial(kPoster, t, std::nullopt);
    const TaskRecord& after = s.record(a);
    EXPECT_EQ(after.taskGroupID, before.taskGroupID);
    EXPECT_EQ(after.captureCorrectionID, before.captureCorrectionID);
    EXPECT_EQ(after.assignment->matchAudit->statusBefore, "已完成");
    EXPECT_EQ(after.assignment->revision, before.assignment->revision + 1);
    EXPECT_EQ(after.assignment->relationSeq, s.state().sequence);
    EXPECT_EQ(after.updatedAt, before.updatedAt);
    EXPECT_EQ(s.state().catalog.relations.size(), relations);
    // A receipt is kept even though the deliverable did not change, so a repeat of this operation
    // is still recognised.
    EXPECT_TRUE(s.state().captureMaterialAssignmentReceipts->count(t.operationID));
}

TEST_F(AssignSingleCapture, ALoneCaptureSnapshottedWithOthersStillGetsAGroupOfItsOwn)
{
    const MaterialAssignmentTarget t = target(a, MaterialAssignmentScope::Capture);
    // After the snapshot b and c leave, so a is alone in its group when the change is made. The
    // snapshot still lists three members, and that is why a gets a new group and does not keep the
    // shared one.
    s.place(b, kPoster, kZhang, "capture:" + b);
    s.place(c, kPoster, kZhang, "capture:" + c);
    auto guard = s->transaction();
    guard.assignment().changeCaptureMaterial(kBanner, t, std::nullopt);
    EXPECT_NE(s.record(a).taskGroupID, std::string("material:") + kPoster);
    EXPECT_EQ(s.record(a).taskGroupID->rfind("capture:", 0), 0u);
    // This snapshot is taken when b is already alone, so b keeps its group.
    guard.assignment().changeCaptureMaterial(kBanner, target(b, MaterialAssignmentScope::Capture), std::string("capture:DEST"));
    EXPECT_EQ(s.record(b).taskGroupID, "capture:" + b); // alone: a destination is not used
}

TEST_F(AssignSingleCapture, AnUnavailableProjectRefusesTheChange)
{
    const MaterialAssignmentTarget t = target(a, MaterialAssignmentScope::Capture);
    const std::string before = s.stateBytes();
    auto guard = s->transaction();
    // A known deliverable that is unavailable and an unknown id get the same refusal, and neither
    // leaves anything written.
    EXPECT_EQ(refusal([&] { guard.assignment().changeCaptureMaterial(kOffMaterial, t, std::nullopt); }), kMaterialUnavailable);
    EXPECT_EQ(refusal([&] { guard.assignment().changeCaptureMaterial("M-UNKNOWN", t, std::nullopt); }), kMaterialUnavailable);
    EXPECT_TRUE(s.stateBytes() == before);
}

TEST_F(AssignSingleCapture, AnAutomaticallyCreatedLoneCaptureJoinsTheOnlyGroupOfItsPeers)
{
    // Puts both banner captures into one group, so there is a single candidate for the lone
    // capture to join.
    const std::string group = "capture:" + newUuid();
    s.place(b, kBanner, kZhang, group);
    s.place(c, kBanner, kZhang, group);
    const std::string lone = s.capture(600'000);
    // Three things count here: the capture is alone in its group, its source is automatic
    // creation, and its requester is the same as that of b and c.
    s.place(lone, kPoster, kZhang, "capture:" + lone, assignment_source::kNewDeliverableAuto);
    auto guard = s->transaction();
    // No destination is passed, so the group joined is found from the peers of the new
    // deliverable.
    guard.assignment().changeCaptureMaterial(kBanner, target(lone, MaterialAssignmentScope::Capture), std::nullopt);
    EXPECT_EQ(s.record(lone).taskGroupID, group);

    // Edited by hand: it stays alone.
    const std::string edited = s.capture(700'000);
    s.place(edited, kPoster, kZhang, "capture:" + edited, assignment_source::kNewDeliverableAuto);
    // The hand-edit mark is the one thing set differently from the capture that joined above.
    s.edit(edited, [](TaskRecord& r) { r.manuallyEdited = true; });
    guard.assignment().changeCaptureMaterial(kBanner, target(edited, MaterialAssignmentScope::Capture), std::nullopt);
    EXPECT_EQ(s.record(edited).taskGroupID, "capture:" + edited);

    // Peers spread over two groups: it stays alone.
    s.place(a, kBanner, kZhang, "capture:" + newUuid());
    const std::string third = s.capture(800'000);
    s.place(third, kPoster, kZhang, "capture:" + third, assignment_source::kNewDeliverableAuto);
    guard.assignment().changeCaptureMaterial(kBanner, target(third, MaterialAssignmentScope::Capture), std::nullopt);
    EXPECT_EQ(s.record(third).taskGroupID, "capture:" + third);
}

TEST_F(AssignSingleCapture, TheCaptureTakesItsVersionsAlong)
{
    const std::string group = std::string("material:") + kPoster;
    // b's screenshot sits in a's second version; a third version of a holds
    // another attachment of b under a custom name.
    const std::string bShot = s.record(b).originalAttachment()->id;
    // The second attachment copies the first but gets its own id, name and path, and its file is
    // written so that the path leads to something.
    const std::string extra = newUuid();
    s.edit(b, [&](TaskRecord& r) {
        TaskAttachment more = r.batches[0].attachments[0];
        more.id = extra;
        more.name = "说明.txt";
        more.relativePath = "attachments/" + extra + "-note.txt";
        writeBytes(s.s.taskFolder(b) + "/" + more.relativePath, "说明");
        r.batches[0].attachments.push_back(more);
    });
    // Both versions are anchored on a, yet each holds an attachment of b. Moving b therefore has
    // to carry placements out of versions that belong to another capture.
    s.change([&](AssignmentState& next) {
        AttachmentVersionLayout layout;
        layout.versions = {{"V2", 1, kCaptureMs + 1, a}, {"V3", 2, kCaptureMs + 2, a}};
        layout.placements = {{attachmentKey(b, bShot), "V2"}, {attachmentKey(b, extra), "V3"}};
        layout.names = std::map<std::string, std::string>{{"V3", "客户定稿"}};
        next.attachmentVersionLayouts = std::map<std::string, AttachmentVersionLayout>{{group, layout}};
    });
    const MaterialAssignmentTarget t = target(b, MaterialAssignmentScope::Capture);
    auto guard = s->transaction();
    guard.assignment().changeCaptureMaterial(kBanner, t, std::nullopt);

    const std::string moved = *s.record(b).taskGroupID;
    const auto layouts = *s.state().attachmentVersionLayouts;
    // The placement must leave the old group's layout, or the screenshot would be listed in both
    // groups.
    EXPECT_FALSE(layouts.at(group).placements.count(attachmentKey(b, bShot)));
    const AttachmentVersionLayout& own = layouts.at(moved);
    // The screenshot goes to the version whose id is b's own capture id. That version has no entry
    // in versions, which is why only one entry is expected below.
    EXPECT_EQ(own.placements.at(attachmentKey(b, bShot)), b);
    const std::string v3 = own.placements.at(attachmentKey(b, extra));
    ASSERT_EQ(own.versions.size(), 1u);
    // The version that held the extra attachment comes along with its sequence 2 and its custom
    // name, but its anchor is now b, since a stays behind in the old group.
    EXPECT_EQ(own.versions[0].id, v3);
    EXPECT_EQ(own.versions[0].sequence, 2);
    EXPECT_EQ(own.versions[0].anchorCaptureID, b);
    EXPECT_EQ(own.names->at(v3), "客户定稿");
}

// Two captures of the poster in one group, and an existing group of the
// banner with two captures of the same requester and project.
struct MergeScene {
    // The source captures stand at offsets 0 and 60'000 and the destination ones start at kHour,
    // so each source capture is older than both destination captures.
    MergeScene()
    {
        for (int i = 0; i < 2; ++i) {
            source.push_back(s.capture(i * 60'000));
            s.place(source.back(), kPoster, kZhang, std::string("material:") + kPoster);
        }
        for (int i = 0; i < 2; ++i) {
            dest.push_back(s.capture(kHour + i * 60'000));
            s.place(dest.back(), kBanner, kZhang, "capture:" + destGroup);
        }
    }

    // Holds a transaction only for the query and returns the proposal by value, so a caller can
    // change the scene afterwards. An empty result means that no merge is proposed.
    std::optional<CaptureMergeCandidate> candidate(const std::string& id, const char* material = kBanner)
    {
        auto guard = s->transaction();
        return guard.assignment().captureMergeCandidate(id, material);
    }

    AssignmentStore s;
    // The bare UUID, without the "capture:" prefix that is added wherever it is used as a group
    // name.
    std::string destGroup = newUuid();
    std::vector<std::string> source, dest;
};

// Inherits the scene so tests can use its members directly, while the table test below can also
// build separate scenes.
class AssignMerge : public ::testing::Test, public MergeScene {};

TEST_F(AssignMerge, AProposalIsCommittedOnceAndItsReceiptAnswersTheRepeat)
{
    const std::string c = source[1];
    const auto proposal = candidate(c);
    // An assertion that stops the test, because the proposal is dereferenced from here on.
    ASSERT_TRUE(proposal);
    EXPECT_EQ(proposal->sourceGroup, std::string("material:") + kPoster);
    EXPECT_EQ(proposal->sourceMembers, (std::set<std::string>{source[0], c}));
    EXPECT_EQ(proposal->destinationGroup, "capture:" + destGroup);
    EXPECT_EQ(proposal->destinationMembers, (std::set<std::string>(dest.begin(), dest.end())));
    EXPECT_EQ(proposal->projectID, kProjectA);
    EXPECT_EQ(proposal->requesterID, kZhang);

    const MaterialAssignmentTarget t =
        s->materialAssignmentTarget(c, std::nullopt, std::nullopt, {}, MaterialAssignmentScope::Capture, newUuid());
    // The commit names the state revision it was decided on. One that does not match is refused,
    // even though the proposal itself still holds.
    const std::int64_t revision = *s.state().snapshotRevision;
    EXPECT_EQ(refusal([&] { s->mergeCapture(*proposal, t, revision + 1); }), kMergeChanged);
    s->mergeCapture(*proposal, t, revision);
    EXPECT_EQ(s.record(c).taskGroupID, "capture:" + destGroup);
    EXPECT_EQ(s.assignment(c).materialID, kBanner);
    EXPECT_EQ(s.record(source[0]).taskGroupID, std::string("material:") + kPoster);
    EXPECT_EQ(s.state().captureMaterialAssignmentReceipts->at(t.operationID).destinationGroup, "capture:" + destGroup);

    const std::string after = s.stateBytes();
    // By now c has left the proposal's source group, so the receipt must be consulted before the
    // proposal is checked again.
    s->mergeCapture(*proposal, t, revision); // answered from the receipt
    EXPECT_TRUE(s.stateBytes() == after);
    // The receipt names a destination group and a plain application has none, so the same
    // operation ID counts as reused here although the deliverable is the same.
    EXPECT_EQ(refusal([&] { s->applyMaterial(kBanner, t); }), kTargetOperationReused);

    // The merged capture forms a round of its own in its new group.
    auto guard = s->transaction();
    // The last round holds c alone, although c was captured before both older members of that
    // group.
    const auto rounds = guard.assignment().taskRounds(c);
    ASSERT_FALSE(rounds.empty());
    EXPECT_EQ(rounds.back().captureIDs, (std::vector<std::string>{c}));
}

TEST_F(AssignMerge, AChangedDestinationRefusesTheCommit)
{
    const auto proposal = candidate(source[1]);
    ASSERT_TRUE(proposal);
    const MaterialAssignmentTarget t = s->materialAssignmentTarget(source[1], std::nullopt, std::nullopt, {},
                                                                   MaterialAssignmentScope::Capture, newUuid());
    // Adds a third member to the destination after the proposal was made for two.
    const std::string joined = s.capture(2 * kHour);
    s.place(joined, kBanner, kZhang, "capture:" + destGroup);
    const std::string before = s.stateBytes();
    // The current revision is passed on purpose, so the refusal comes from the changed destination
    // and not from an outdated revision.
    EXPECT_EQ(refusal([&] { s->mergeCapture(*proposal, t, *s.state().snapshotRevision); }), kMergeChanged);
    EXPECT_TRUE(s.stateBytes() == before);
}

TEST_F(AssignMerge, NoProposalWhenTheMoveWouldBeAmbiguousOrDisturbAGroup)
{
    ASSERT_TRUE(candidate(source[1]));
    EXPECT_FALSE(candidate(source[1], kPoster)); // the current deliverable is no merge
    // Each entry spoils one condition of a scene that otherwise yields a proposal. A new condition
    // for merging should get an entry of its own here.
    const struct {
        const char* what;
        std::function<void(MergeScene&)> change;
    } cases[] = {
        {"alone in its group",
         [](MergeScene& m) { m.s.place(m.source[0], kPoster, kZhang, "capture:" + m.source[0]); }},
        {"peers in two groups", [](MergeScene& m) { m.s.place(m.dest[1], kBanner, kZhang, "capture:" + newUuid()); }},
        {"a destination member of another requester",
         [](MergeScene& m) {
             const std::string x = m.s.capture(3 * kHour);
             m.s.place(x, kBanner, kLi, "capture:" + m.destGroup);
         }},
        {"a peer the host removed",
         [](MergeScene& m) {
             // The exclusion is set through a transaction and not by editing the record, so
             // dest[1] itself still looks like a normal peer.
             auto guard = m.s->transaction();
             guard.setExcludedHostCaptureIDs({m.dest[1]});
         }},
        {"a finished peer without a host catalog",
         [](MergeScene& m) { m.s.edit(m.dest[0], [](TaskRecord& r) { r.status = "已完成"; }); }},
        {"edited by hand",
         [](MergeScene& m) { m.s.edit(m.source[1], [](TaskRecord& r) { r.manuallyEdited = true; }); }},
        {"another member's attachment in the capture's version",
         [](MergeScene& m) {
             const std::string shot = m.s.record(m.source[0]).originalAttachment()->id;
             m.s.change([&](AssignmentState& next) {
                 AttachmentVersionLayout layout;
                 // A version can be named by a capture's id, so this puts source[0]'s screenshot
                 // into the version of source[1]. Moving source[1] would then affect an attachment
                 // of a member that stays.
                 layout.placements = {{attachmentKey(m.source[0], shot), m.source[1]}};
                 next.attachmentVersionLayouts =
                     std::map<std::string, AttachmentVersionLayout>{{std::string("material:") + kPoster, layout}};
             });
         }},
        {"source rounds that change beyond losing the capture",
         [](MergeScene& m) {
             // Without the capture in the middle, the last one starts a round of its own.
             const std::string later = m.s.capture(14 * kHour);
             m.s.place(later, kPoster, kZhang, std::string("material:") + kPoster);
             // The captures now stand at 0, 7 and 14 hours. With the middle one present the gaps
             // are 7 hours each; without it a single gap of 14 hours remains, and the rounds of
             // those left behind would change.
             m.s.edit(m.source[1], [](TaskRecord& r) { r.assignment->capturedAt = kCaptureMs + 7 * kHour; });
         }},
    };
    for (const auto& k : cases) {
        // A fresh scene for each entry keeps the changes apart, and the assertion before the
        // change shows that the later lack of a proposal is due to that change.
        MergeScene scene;
        ASSERT_TRUE(scene.candidate(scene.source[1])) << k.what;
        k.change(scene);
        EXPECT_FALSE(scene.candidate(scene.source[1])) << k.what;
    }
}

TEST_F(AssignMerge, AFinishedPeerCountsOnceTheHostMirrorsTheCatalog)
{
    // On its own, the finished status of one destination member is enough to stop the proposal.
    s.edit(dest[0], [](TaskRecord& r) { r.status = "已完成"; });
    EXPECT_FALSE(candidate(source[1]));
    // A default-made receipt is sufficient: with one present, the finished peer counts again and
    // the proposal returns.
    s.change([](AssignmentState& next) { next.hostCatalogAck = HostCatalogReceipt{}; });
    EXPECT_TRUE(candidate(source[1]));
}

} // namespace
} // namespace corvane::store_test
