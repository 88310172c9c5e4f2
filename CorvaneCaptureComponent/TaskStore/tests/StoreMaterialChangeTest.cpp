// Changing the deliverable of a whole task, creating it by name on the way,
// and the host's receipts that answer a repeated request.

#include "AssignmentTestSupport.h"

#include <gtest/gtest.h>

namespace corvane::store_test {
namespace {

using namespace assignment_text;

// Changes the deliverable of a whole task and checks every capture in it. Captures a and b share
// one group on kPoster, while loner stands outside it on kBanner. change() always names a, so
// whatever happens to b comes from the group. The tests cover the stamp on each member, the group
// id after clearing or with a host task, creation by name, refusals and the end of a review. The
// receipt tests first make a change with an operation id, then ask for the same operation again
// and expect the stored answer or a refusal.
class AssignTaskMaterial : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The offsets of 0, 60'000 and 120'000 give the three captures different times.
        a = s.capture();
        b = s.capture(60'000);
        loner = s.capture(120'000);
        for (const std::string& id : {a, b})
            s.place(id, kPoster, kZhang, std::string("material:") + kPoster);
        // Already on kBanner, the deliverable most tests change to, so its id alone cannot show
        // whether a change reached it.
        s.place(loner, kBanner, kLi, std::nullopt);
    }

    // Whatever is not passed stays nullopt, so each test names only what it is about. There is no
    // parameter for an expected revision; the stale case calls the store itself.
    void change(const std::string& value, const std::optional<std::string>& createName = std::nullopt,
                const std::optional<std::string>& project = std::nullopt,
                const std::optional<std::string>& hostTask = std::nullopt,
                const std::optional<std::set<std::string>>& members = std::nullopt,
                const std::optional<std::string>& group = std::nullopt,
                const std::optional<std::string>& operation = std::nullopt,
                const std::optional<std::string>& fingerprint = std::nullopt)
    {
        s->changeTaskMaterial({
            .id = a,
            .value = value,
            .createName = createName,
            .projectID = project,
            .hostTaskID = hostTask,
            .captureIDs = members,
            .taskGroupID = group,
            .operationID = operation,
            .fingerprint = fingerprint,
            .now = s.now(),
        });
    }

    AssignmentStore s;
    std::string a, b, loner;
};

TEST_F(AssignTaskMaterial, EveryMemberTakesTheDeliverableWithAHandMadeStamp)
{
    // Copied before the change, because the state's counter moves on with each member.
    const std::int64_t sequence = s.state().sequence;
    change(kBanner);
    std::set<std::int64_t> seqs;
    for (const std::string& id : {a, b}) {
        const CaptureAssignment& x = s.assignment(id);
        EXPECT_EQ(x.materialID, kBanner);
        EXPECT_EQ(x.projectID, kProjectA);
        EXPECT_EQ(x.source, "manual");
        EXPECT_EQ(x.reason, kReasonTaskMaterial);
        EXPECT_TRUE(x.hasLock("material") && x.hasLock("project"));
        // Stops the test here if it is absent, since the next line reads through the optional.
        ASSERT_TRUE(x.sourceProject);
        EXPECT_EQ(x.sourceProject->projectID, kProjectA);
        EXPECT_EQ(s.record(id).taskGroupID, std::string("material:") + kPoster);
        seqs.insert(x.relationSeq);
    }
    // Each member gets a number of its own: from 10 they take 11 and 12. A set is compared because
    // it does not matter which member comes first.
    EXPECT_EQ(seqs, (std::set<std::int64_t>{sequence + 1, sequence + 2}));
    EXPECT_EQ(s.assignment(loner).materialID, kBanner); // untouched by the change
    // This is the check that counts: a change would have stamped "manual" here.
    EXPECT_EQ(s.assignment(loner).source, "EXACT");
}

TEST_F(AssignTaskMaterial, ClearingMovesAllMembersIntoTheChangeGroup)
{
    // Only b is given this audit, and its mark is checked after a change that names a.
    s.edit(b, [](TaskRecord& r) {
        DeliverableMatchAudit audit;
        audit.decisionStatus = "EXACT";
        audit.chosenDeliverableId = kPoster;
        r.assignment->matchAudit = audit;
    });
    // Clearing puts both members in the group that was passed, so they stay one task. Without it,
    // nothing shared would be left to name the group.
    change("", std::nullopt, std::nullopt, std::nullopt, std::nullopt, "capture:G");
    for (const std::string& id : {a, b}) {
        EXPECT_FALSE(s.assignment(id).materialID);
        EXPECT_EQ(s.assignment(id).projectID, kProjectA);
        EXPECT_EQ(s.record(id).taskGroupID, "capture:G");
    }
    EXPECT_EQ(s.assignment(b).matchAudit->decisionStatus, "USER_CLEARED");
    EXPECT_FALSE(s.assignment(b).matchAudit->chosenDeliverableId);
}

TEST_F(AssignTaskMaterial, AHostTaskNamesTheGroupEvenWithAGroupArgument)
{
    // The member set is exactly the group, so it is accepted. The host task then decides the group
    // id, and the group argument has no effect.
    change(kBanner, std::nullopt, std::nullopt, "HT-9", std::set<std::string>{a, b}, "capture:ignored");
    EXPECT_EQ(s.record(a).taskGroupID, "host:HT-9");
    EXPECT_EQ(s.record(b).taskGroupID, "host:HT-9");
}

TEST_F(AssignTaskMaterial, CreatingByNameAppendsOneDeliverable)
{
    const std::size_t count = s.state().catalog.materials.size();
    // The value is empty because the new deliverable takes its place; the project is needed to
    // know where to create it.
    change("", std::string("  包装盒  "), std::string(kProjectA));
    ASSERT_EQ(s.state().catalog.materials.size(), count + 1);
    const VeskMaterial created = s.state().catalog.materials.back();
    EXPECT_TRUE(isUuid(created.id));
    // The spaces around the name are removed before it is stored.
    EXPECT_EQ(created.name, "包装盒");
    EXPECT_EQ(created.projectID, kProjectA);
    EXPECT_EQ(created.createdAt, iso8601FromSeconds(s.now()));
    EXPECT_FALSE(created.needsReview);
    EXPECT_EQ(s.assignment(a).materialID, created.id);
    // Both members share the one new id, so creation happens once per task and not once per
    // member.
    EXPECT_EQ(s.assignment(b).materialID, created.id);

    // A blank name creates nothing: the change goes to the value.
    change(kBanner, std::string(" \n "), std::nullopt);
    EXPECT_EQ(s.state().catalog.materials.size(), count + 1);
    EXPECT_EQ(s.assignment(a).materialID, kBanner);
}

TEST_F(AssignTaskMaterial, RefusalsLeaveTheStoreUnchanged)
{
    // Adds a second available project, so the last row fails because kBanner is not in it and not
    // because the project is unavailable. Its id is read back from the end of the catalog.
    s->configure("project", {{"name", "第二项目"}}, s.now());
    const std::string other = s.state().catalog.projects.back().id;
    // The calls are stored as functions, so each one runs inside refusal(), after the bytes for
    // its row were taken.
    const struct {
        const char* what;
        std::function<void()> call;
        const char* text;
    } cases[] = {
        {"stale revision",
         [&] {
             // Calls the store directly because change() cannot carry an expected revision; one
             // above the current number is refused.
             s->changeTaskMaterial(
                 {.id = a, .value = kBanner, .expectedRevision = *s.state().snapshotRevision + 1, .now = s.now()});
         },
         kTaskRevisionStale},
        {"members without the capture", [&] { change(kBanner, {}, {}, {}, std::set<std::string>{b}); }, kTaskMembersChanged},
        {"other members", [&] { change(kBanner, {}, {}, {}, std::set<std::string>{a, b, loner}); }, kTaskMembersChanged},
        {"unavailable project before creation", [&] { change("", std::string("新"), std::string(kProjectOff)); },
         kProjectUnavailable},
        {"creation without project", [&] { change("", std::string("新")); }, kChooseProjectFirst},
        {"unknown deliverable", [&] { change("M-UNKNOWN"); }, kMaterialUnavailable},
        {"deliverable of a switched-off project", [&] { change(kOffMaterial); }, kMaterialUnavailable},
        {"deliverable of another project", [&] { change(kBanner, {}, other); }, kNotInProject},
    };
    for (const auto& k : cases) {
        const std::string now = s.stateBytes();
        EXPECT_EQ(refusal(k.call), k.text) << k.what;
        EXPECT_TRUE(s.stateBytes() == now) << k.what;
    }
    EXPECT_EQ(s.assignment(a).materialID, kPoster);
}

TEST_F(AssignTaskMaterial, AHostReceiptAnswersRepeatsUntilAMemberMovesOn)
{
    const std::string op = "op-1";
    change(kBanner, {}, {}, "HT-1", std::set<std::string>{a, b}, {}, op, std::string("fp"));
    const HostAssignmentReceipt receipt = s.state().hostAssignmentReceipts->at(op);
    // The receipt lists its captures in sorted order. The ids are new in each run, so min and max
    // give the expected order.
    EXPECT_EQ(receipt.captureIDs, (std::vector<std::string>{std::min(a, b), std::max(a, b)}));
    // The receipt keeps each member's relation number as it was right after the change.
    EXPECT_EQ(receipt.relationSequences.at(a), s.assignment(a).relationSeq);

    // The host task now names both captures.
    {
        auto guard = s->transaction();
        guard.setHostTaskMembership({{a, "HT-1"}, {b, "HT-1"}});
    }
    const auto answer = s->assignmentReceipt(op, "fp", "HT-1", {a, b});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->operationID, op);
    EXPECT_EQ(answer->superseded, false);

    // An unknown operation gives no answer, which differs from a known one asked with other
    // details: that is refused.
    EXPECT_FALSE(s->assignmentReceipt("op-unknown", "fp", "HT-1", {a, b}));
    // The fingerprint, host task and capture set are varied one at a time; each must match what
    // the receipt was made for.
    EXPECT_EQ(refusal([&] { s->assignmentReceipt(op, "other", "HT-1", {a, b}); }), kReceiptReused);
    EXPECT_EQ(refusal([&] { s->assignmentReceipt(op, "fp", "HT-2", {a, b}); }), kReceiptReused);
    EXPECT_EQ(refusal([&] { s->assignmentReceipt(op, "fp", "HT-1", {a}); }), kReceiptReused);

    // b already has this project, yet the correction still counts as moving on. The receipt goes
    // on answering, now marked superseded.
    s->assign(b, "project", kProjectA, std::nullopt, s.now());
    EXPECT_EQ(s->assignmentReceipt(op, "fp", "HT-1", {a, b})->superseded, true);

    {
        auto guard = s->transaction();
        // The request stays the same; only the host's membership of b differs, and that alone
        // turns the answer into a refusal.
        guard.setHostTaskMembership({{a, "HT-1"}, {b, "HT-2"}});
    }
    EXPECT_EQ(refusal([&] { s->assignmentReceipt(op, "fp", "HT-1", {a, b}); }), kReceiptMembersChanged);
}

TEST_F(AssignTaskMaterial, NoReceiptWithoutAHostTask)
{
    change(kBanner, {}, {}, {}, {}, {}, std::string("op-2"), std::string("fp"));
    // The map is optional, so its presence is tested before the lookup; either no map or no entry
    // will do.
    EXPECT_FALSE(s.state().hostAssignmentReceipts && s.state().hostAssignmentReceipts->count("op-2"));
}

TEST_F(AssignTaskMaterial, ATargetUnderReviewEndsTheReviewOfRecognisedMembers)
{
    s.change([](AssignmentState& next) {
        for (VeskMaterial& m : next.catalog.materials)
            if (m.id == kBanner)
                m.needsReview = true;
    });
    s.edit(a, [](TaskRecord& r) {
        r.ocrStatus = "needs_review";
        r.ocrError = "交付项由 OCR 新增，待手工核对";
        // The only difference between a and b: both are under review, but only a has a reliable
        // requester name.
        r.requesterNameReliable = true;
    });
    s.edit(b, [](TaskRecord& r) {
        r.ocrStatus = "needs_review";
        r.ocrError = "交付项由 OCR 新增，待手工核对";
    });
    change(kBanner);
    // Choosing the deliverable by hand also ends its own review in the catalog, not just that of
    // a.
    EXPECT_EQ(s.state().catalog.material(kBanner)->needsReview, false);
    EXPECT_EQ(s.record(a).ocrStatus, "completed");
    EXPECT_EQ(s.record(a).ocrError, "");
    // b takes the same deliverable but stays under review, so the change does not settle every
    // member without regard to its requester.
    EXPECT_EQ(s.record(b).ocrStatus, "needs_review");
}

} // namespace
} // namespace corvane::store_test
