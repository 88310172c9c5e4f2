// The create-and-apply session on its own: which steps it runs, in which
// order, and what it answers after each kind of failure. The steps here
// count their calls and fail on demand; the component's real steps over a
// store are exercised by the result panel tests.

#include "CorvaneCaptureComponent/Component/QuickMaterialSession.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace corvane::test {
namespace {

using Kind = QuickMaterialSession::Outcome::Kind;
using namespace quick_session_text;

// Stands in for the four steps a session runs, counting calls and failing when a flag is set, so
// the tests can read from the counts which steps ran. A test makes a session over these steps,
// sets flags before or during a run, and compares the outcome and the counts. The callbacks point
// back to this object, so it must outlive the session, and a flag changed after the session was
// made still takes effect.
struct Steps {
    int validates = 0;
    int creates = 0;
    int applies = 0;
    int publishes = 0;
    bool validateFails = false;
    bool createFails = false;
    bool applyFails = false;
    std::function<void()> duringApply;

    QuickMaterialSession::Operations operations()
    {
        QuickMaterialSession::Operations ops;
        ops.validate = [this](const MaterialAssignmentTarget&) {
            // Counted before the failure is raised, here and in the other steps, so the counts
            // include failed calls.
            ++validates;
            if (validateFails)
                throw TaskStoreError::invalidRecord("来源已变化");
        };
        ops.create = [this](const QuickMaterialSession::Values& values) {
            ++creates;
            if (createFails)
                throw std::runtime_error("目录已更新");
            // The id is derived from the name, so 手提袋 gives M-手提袋 and a test can tell that the
            // created id reaches the outcome.
            return "M-" + values.at("name");
        };
        ops.apply = [this](const MaterialAssignmentTarget&, const std::string&) {
            ++applies;
            // Runs before the failure flag is read, so the hook can act while the session is in
            // the middle of applying.
            if (duringApply)
                duringApply();
            if (applyFails)
                throw std::runtime_error("应用失败");
        };
        ops.published = [this] { ++publishes; };
        return ops;
    }
    std::vector<int> counts() const { return {validates, creates, applies, publishes}; }
};

const QuickMaterialSession::Values kValues{{"name", "手提袋"}};

// Takes the text from a real store error, so the expectations hold even if that error adds words
// of its own.
std::string storeRefusal(const char* text)
{
    return TaskStoreError::invalidRecord(text).what();
}

class QuickSession : public ::testing::Test {
protected:
    // Each call gives a new session over the same steps, so counts add up across sessions unless
    // the steps are reset.
    QuickMaterialSession make() { return QuickMaterialSession("S", MaterialAssignmentTarget{}, steps.operations()); }
    Steps steps;
};

TEST_F(QuickSession, AFirstRunValidatesTwiceCreatesAppliesAndPublishesTwice)
{
    QuickMaterialSession session = make();
    EXPECT_TRUE(isUuid(session.operationID));
    const auto outcome = session.createAndUse(kValues);
    EXPECT_EQ(outcome.kind, Kind::applied);
    EXPECT_EQ(outcome.materialID, "M-手提袋");
    // The order is validate, create, apply, publish. One of the two publications belongs to the
    // creation, as the failed application in the next test still leaves a count of 1.
    EXPECT_EQ(steps.counts(), (std::vector<int>{2, 1, 1, 2}));
    EXPECT_TRUE(session.applied);
    EXPECT_FALSE(session.isBusy);

    // Applied is final: nothing runs again.
    EXPECT_EQ(session.createAndUse(kValues).kind, Kind::applied);
    EXPECT_EQ(session.retryApplication().kind, Kind::applied);
    EXPECT_EQ(steps.counts(), (std::vector<int>{2, 1, 1, 2}));
}

TEST_F(QuickSession, AFailedApplicationKeepsTheDeliverableAndOnlyRetriesTheApplication)
{
    QuickMaterialSession session = make();
    steps.applyFails = true;
    auto outcome = session.createAndUse(kValues);
    EXPECT_EQ(outcome.kind, Kind::pending);
    EXPECT_EQ(outcome.materialID, "M-手提袋");
    EXPECT_EQ(outcome.message, std::string(kCreatedNotApplied) + "应用失败");
    EXPECT_TRUE(outcome.canRetry);
    EXPECT_EQ(steps.counts(), (std::vector<int>{3, 1, 1, 1})); // the third validate decides canRetry

    // Another "configure" creates nothing.
    outcome = session.createAndUse(kValues);
    EXPECT_EQ(outcome.kind, Kind::pending);
    EXPECT_EQ(outcome.message, std::string(kCreatedNotApplied) + kRetryApplicationOnly);
    EXPECT_EQ(steps.creates, 1);

    // The retry validates and applies only.
    steps.applyFails = false;
    // The counts already include the failed run, so the retry is judged by the difference: no
    // creation, one application.
    const std::vector<int> before = steps.counts();
    outcome = session.retryApplication();
    EXPECT_EQ(outcome.kind, Kind::applied);
    EXPECT_EQ(outcome.materialID, "M-手提袋");
    const std::vector<int> after = steps.counts();
    EXPECT_EQ((std::vector<int>{after[0] - before[0], after[1] - before[1], after[2] - before[2],
                                after[3] - before[3]}),
              (std::vector<int>{2, 0, 1, 1}));
}

TEST_F(QuickSession, RetryIsOfferedOnlyWhileTheTargetStillHolds)
{
    QuickMaterialSession session = make();
    steps.applyFails = true;
    // The target becomes invalid only once the application has begun. The earlier validations
    // pass, and the one after the failure refuses, which turns canRetry off though the deliverable
    // exists.
    steps.duringApply = [this] { steps.validateFails = true; };
    const auto outcome = session.createAndUse(kValues);
    EXPECT_EQ(outcome.kind, Kind::pending);
    EXPECT_FALSE(outcome.canRetry);
}

TEST_F(QuickSession, FailuresBeforeTheCreationLeaveTheSessionFresh)
{
    struct Row {
        const char* name;
        bool validateFails;
        bool createFails;
        std::string message;
    };
    const Row rows[] = {
        {"validate", true, false, storeRefusal("来源已变化")},
        {"create", false, true, "目录已更新"},
    };
    for (const Row& row : rows) {
        // Clears the counts and flags of the previous row; the session is made afterwards.
        steps = Steps{};
        steps.validateFails = row.validateFails;
        steps.createFails = row.createFails;
        QuickMaterialSession session = make();
        const auto outcome = session.createAndUse(kValues);
        EXPECT_EQ(outcome.kind, Kind::failed) << row.name;
        EXPECT_EQ(outcome.message, row.message) << row.name;
        EXPECT_FALSE(session.materialID) << row.name;
        EXPECT_FALSE(session.isBusy) << row.name;
        EXPECT_EQ(steps.applies, 0) << row.name;
    }
    steps = Steps{};
    QuickMaterialSession session = make();
    // With nothing created there is nothing to apply, and a run without values cannot create. Both
    // are refused before the create step.
    EXPECT_EQ(session.retryApplication().message, kNothingCreated);
    EXPECT_EQ(session.run(std::nullopt).message, kMissingValues);
    EXPECT_EQ(steps.creates, 0);
}

TEST_F(QuickSession, ARunWhileBusyIsRefusedAndChangesNothing)
{
    QuickMaterialSession session = make();
    std::optional<QuickMaterialSession::Outcome> nested;
    // Calls back into the session from inside its own application. The inner call is refused as
    // failed, not pending, and the outer run still finishes as applied.
    steps.duringApply = [&] { nested = session.retryApplication(); };
    const auto outcome = session.createAndUse(kValues);
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->kind, Kind::failed);
    EXPECT_EQ(nested->message, kBusy);
    EXPECT_EQ(outcome.kind, Kind::applied);
    EXPECT_EQ(steps.creates, 1);
    EXPECT_EQ(steps.applies, 1);
}

TEST_F(QuickSession, AnEndedPresentationStopsTheSession)
{
    QuickMaterialSession fresh = make();
    fresh.cancelled = true;
    auto outcome = fresh.createAndUse(kValues);
    EXPECT_EQ(outcome.kind, Kind::failed);
    EXPECT_EQ(outcome.message, storeRefusal(kEnded));
    EXPECT_EQ(steps.counts(), (std::vector<int>{0, 0, 0, 0}));

    QuickMaterialSession created = make();
    // Sets the id by hand to reach the state after a creation without running one. The outcome is
    // then pending rather than failed, as the deliverable exists. Validation would pass here, so
    // it is the cancellation alone that rules out a retry.
    created.materialID = "M-1";
    created.cancelled = true;
    outcome = created.retryApplication();
    EXPECT_EQ(outcome.kind, Kind::pending);
    EXPECT_EQ(outcome.message, std::string(kCreatedNotApplied) + storeRefusal(kEnded));
    EXPECT_FALSE(outcome.canRetry);
}

} // namespace
} // namespace corvane::test
