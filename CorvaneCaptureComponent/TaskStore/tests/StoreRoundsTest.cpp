// Which captures make up a task, and how a deliverable's captures fall into
// rounds: split by time and by a new demand, with receipted single-capture
// moves standing alone after the rule rounds.

#include "AssignmentTestSupport.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"

#include <gtest/gtest.h>

namespace corvane::store_test {
namespace {

// Checks how the store groups captures into tasks and cuts a task into rounds, comparing the
// results as plain lists of capture ids. The tests first create captures and place or edit them
// through the fixture store, then open a transaction and query its assignment view. Host
// membership and exclusions are set on that open guard, while the receipts are committed to the
// state before the guard exists. The expected lists fix both which captures share a round and the
// order of rounds and of captures inside them.
std::vector<std::vector<std::string>> captureLists(const std::vector<MaterialRound>& rounds)
{
    std::vector<std::vector<std::string>> out;
    for (const MaterialRound& r : rounds)
        out.push_back(r.captureIDs);
    return out;
}

class AssignRounds : public ::testing::Test {
protected:
    AssignmentStore s;
};

TEST_F(AssignRounds, MembersFollowTheHostTaskWhileItNamesOne)
{
    const std::string a = s.capture();
    const std::string b = s.capture(1);
    const std::string c = s.capture(2);
    auto guard = s->transaction();
    // The last pair names a capture the store does not hold. It shares H1 with a and b, yet the
    // expected set is {a, b}, so host membership is narrowed to stored captures.
    guard.setHostTaskMembership({{a, "H1"}, {b, "H1"}, {c, "H2"}, {"not-in-store", "H1"}});
    EXPECT_EQ(guard.assignment().assignmentMembers(a), (std::set<std::string>{a, b}));
    // Excluding a also removes it from the answer to a question asked about a itself, which leaves
    // {b}.
    guard.setExcludedHostCaptureIDs({a});
    EXPECT_EQ(guard.assignment().assignmentMembers(a), (std::set<std::string>{b}));
    EXPECT_EQ(guard.assignment().assignmentMembers(c), (std::set<std::string>{c}));
    // An unknown capture gives empty results for both members and rounds, not an exception.
    EXPECT_TRUE(guard.assignment().assignmentMembers(newUuid()).empty());
    EXPECT_TRUE(guard.assignment().taskRounds(newUuid()).empty());
}

TEST_F(AssignRounds, WithoutHostMembersShareTheGroupKey)
{
    const std::string a = s.capture();
    const std::string b = s.capture(1);
    const std::string c = s.capture(2);
    const std::string d = s.capture(3);
    // With no group key stored, a still groups with b, whose key is "capture:" plus a's id. A
    // capture without a key therefore counts as the head of its own group.
    s.place(a, std::nullopt, std::nullopt, std::nullopt);
    s.place(b, std::nullopt, std::nullopt, "capture:" + a);
    s.place(c, kPoster, kZhang, std::nullopt);
    s.place(d, kPoster, kZhang, std::nullopt);
    auto guard = s->transaction();
    EXPECT_EQ(guard.assignment().assignmentMembers(a), (std::set<std::string>{a, b}));
    EXPECT_EQ(guard.assignment().assignmentMembers(c), (std::set<std::string>{c, d}));
    // The exclusion also applies when no host membership was set: {c, d} shrinks to {c}.
    guard.setExcludedHostCaptureIDs({d});
    EXPECT_EQ(guard.assignment().assignmentMembers(c), (std::set<std::string>{c}));
}

TEST_F(AssignRounds, RoundsSplitByTimeAndByDemand)
{
    // The captures lie at 0, 2, 20 and 21 hours. The 2 hour gap keeps a round together and the 18
    // hour gap splits it. The last gap is one hour, so only the flag set on demand below can start
    // the third round.
    const std::string first = s.capture();
    const std::string sameDay = s.capture(2 * kHour);
    const std::string nextDay = s.capture(20 * kHour);
    const std::string demand = s.capture(21 * kHour);
    for (const std::string& id : {first, sameDay, nextDay, demand})
        s.place(id, kPoster, kZhang, std::string("material:") + kPoster);
    s.edit(demand, [](TaskRecord& r) { r.assignment->forceNewRound = true; });
    auto guard = s->transaction();
    // Asking about a capture from the middle of the first round still returns the rounds of the
    // whole task.
    const std::vector<MaterialRound> rounds = guard.assignment().taskRounds(sameDay);
    EXPECT_EQ(captureLists(rounds),
              (std::vector<std::vector<std::string>>{{first, sameDay}, {nextDay}, {demand}}));
    ASSERT_EQ(rounds.size(), 3u);
    EXPECT_EQ(rounds[0].index, 0);
    EXPECT_EQ(rounds[2].index, 2);
    EXPECT_EQ(rounds[0].materialID, kPoster);
    EXPECT_EQ(rounds[0].firstCaptureAt, kCaptureMs);
    EXPECT_EQ(rounds[0].lastCaptureAt, kCaptureMs + 2 * kHour);
    // The number in the name equals the index, so index 1 reads as the first modification.
    EXPECT_EQ(rounds[1].name(), "第 1 次修改");
}

TEST_F(AssignRounds, AReceiptedMoveStandsAloneAfterTheRuleRounds)
{
    const std::string first = s.capture();
    // Both moves share one time between first and last, so their relative order has to come from
    // their ids.
    const std::string movedLate = s.capture(kHour);
    const std::string movedEarly = s.capture(kHour);
    const std::string last = s.capture(2 * kHour);
    const std::string group = "capture:" + newUuid();
    for (const std::string& id : {first, movedLate, movedEarly, last})
        s.place(id, kPoster, kZhang, group);
    std::map<std::string, CaptureMaterialAssignmentReceipt> receipts;
    for (const std::string& id : {movedLate, movedEarly}) {
        const std::string op = newUuid();
        // The receipt is stored under the operation id, and the record points to it through
        // captureCorrectionID. A destination group in the receipt is what makes the capture stand
        // alone.
        receipts[op] = CaptureMaterialAssignmentReceipt{{}, kPoster, group};
        s.edit(id, [&](TaskRecord& r) { r.captureCorrectionID = op; });
    }
    // A plain correction (no destination group) does not stand alone.
    const std::string plain = newUuid();
    receipts[plain] = CaptureMaterialAssignmentReceipt{{}, kPoster, std::nullopt};
    s.edit(last, [&](TaskRecord& r) { r.captureCorrectionID = plain; });
    s.change([&](AssignmentState& next) { next.captureMaterialAssignmentReceipts = receipts; });

    auto guard = s->transaction();
    const std::vector<MaterialRound> rounds = guard.assignment().taskRounds(first);
    // Equal times fall back to id order, so the smaller id is expected first.
    const std::string a = std::min(movedLate, movedEarly);
    const std::string b = std::max(movedLate, movedEarly);
    // The moves were taken at 1 hour, before last at 2 hours, yet they follow the round that holds
    // last. Removing them does not split first from last either.
    EXPECT_EQ(captureLists(rounds), (std::vector<std::vector<std::string>>{{first, last}, {a}, {b}}));
    ASSERT_EQ(rounds.size(), 3u);
    // A standalone round takes the id of its single capture.
    EXPECT_EQ(rounds[1].id, a);
    EXPECT_EQ(rounds[1].index, 1);
    EXPECT_EQ(rounds[2].index, 2);
    EXPECT_EQ(rounds[2].firstCaptureAt, kCaptureMs + kHour);
}

TEST_F(AssignRounds, ACaptureWithoutDeliverableAsksForTheEmptyDeliverable)
{
    const std::string a = s.capture();
    const std::string b = s.capture(kHour);
    s.place(b, std::nullopt, std::nullopt, "capture:" + a);
    auto guard = s->transaction();
    const std::vector<MaterialRound> rounds = guard.assignment().taskRounds(a);
    ASSERT_EQ(rounds.size(), 1u);
    // The missing deliverable comes back as an empty string, and both captures still form one
    // round.
    EXPECT_EQ(rounds[0].materialID, "");
    EXPECT_EQ(rounds[0].captureIDs, (std::vector<std::string>{a, b}));
    EXPECT_TRUE(guard.assignment().captureRounds({}, kPoster).empty());
}

} // namespace
} // namespace corvane::store_test
