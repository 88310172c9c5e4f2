/*
 * Plays link replacements into a per-key chain and checks which link is then taken as the
 * reference and when the chain goes away. Asking for a reference is more than a read: the same
 * call ends the tracking once the snapshot shows the newest link or no longer fits the chain. For
 * that reason the order of the calls within a test matters, and no state object is shared between
 * tests.
 */
#include "island-core/WorkLinkRefreshState.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

const WorkLink kA(QByteArray("a"), "a.fig", std::string("1:1"));
const WorkLink kB(QByteArray("b"), "b.fig", std::string("1:1"));
const WorkLink kC(QByteArray("c"), "c.fig", std::string("1:1"));

TEST(WorkLinkRefreshStateTest, UntrackedReturnsTheSnapshot)
{
    WorkLinkRefreshState state;
    EXPECT_EQ(state.reference("T", kA, "v1"), kA);
    EXPECT_EQ(state.reference("T", std::nullopt, "v1"), std::nullopt);
}

TEST(WorkLinkRefreshStateTest, RefreshStaysUntilTheHostCatchesUp)
{
    WorkLinkRefreshState state;
    state.record("T", kA, kB, "op1", "v1");
    EXPECT_EQ(state.reference("T", kA, "v1"), kB);
    EXPECT_TRUE(state.isTracked("T"));
    // The snapshot now shows the chain's last link, so this call answers kB and also ends the
    // tracking tested next.
    EXPECT_EQ(state.reference("T", kB, "v1"), kB);
    EXPECT_FALSE(state.isTracked("T"));
}

TEST(WorkLinkRefreshStateTest, ChainIsDroppedByForeignLinkOrNewVersionOrNoLink)
{
    struct Case {
        const char* name;
        std::optional<WorkLink> snapshot;
        std::string version;
    };
    for (const Case& c : {Case{"link not in chain", kC, "v1"}, Case{"version moved", kA, "v2"},
                          Case{"no link", std::nullopt, "v1"}}) {
        // Each case needs a new state, because the reference call below ends the tracking.
        WorkLinkRefreshState state;
        state.record("T", kA, kB, "op1", "v1");
        EXPECT_EQ(state.reference("T", c.snapshot, c.version), c.snapshot) << c.name;
        EXPECT_FALSE(state.isTracked("T")) << c.name;
    }
}

TEST(WorkLinkRefreshStateTest, SecondRefreshExtendsTheChain)
{
    WorkLinkRefreshState state;
    state.record("T", kA, kB, "op1", "v1");
    state.record("T", kB, kC, "op2", "v1");
    // Two records give three links, as kB ends the first pair and starts the second: kA, kB, kC.
    EXPECT_EQ(state.chainLength("T"), 3u);
    EXPECT_EQ(state.reference("T", kA, "v1"), kC);
    EXPECT_EQ(state.reference("T", kB, "v1"), kC);
    // Recorded under another version, the old chain goes first.
    state.record("T", kB, kC, "op3", "v2");
    // Only kB and kC are left, so kA is foreign to the chain below and comes back unchanged.
    EXPECT_EQ(state.chainLength("T"), 2u);
    EXPECT_EQ(state.reference("T", kA, "v2"), kA);
}

TEST(WorkLinkRefreshStateTest, CompleteDropsExactlyTheFailedChains)
{
    WorkLinkRefreshState state;
    state.record("T1", kA, kB, "op1", "v1");
    state.record("T2", kA, kC, "op2", "v1");
    // Neither a success nor an unknown operation may touch a chain.
    state.complete("op1", true);
    state.complete("unknown", false);
    EXPECT_TRUE(state.isTracked("T1"));
    EXPECT_TRUE(state.isTracked("T2"));
    state.complete("op1", false);
    EXPECT_FALSE(state.isTracked("T1"));
    EXPECT_TRUE(state.isTracked("T2"));
}

TEST(WorkLinkRefreshStateTest, ReconcileAndForget)
{
    WorkLinkRefreshState state;
    state.record("T1", kA, kB, "op1", "v1");
    state.record("T2", kA, kC, "op2", "v1");
    state.record("T3", kA, kB, "op3", "v1");
    state.reconcile({{"T1", kA}, {"T3", kB}}, {{"T1", "v1"}, {"T3", "v1"}});
    EXPECT_TRUE(state.isTracked("T1"));  // still behind
    EXPECT_FALSE(state.isTracked("T2")); // left the snapshot
    EXPECT_FALSE(state.isTracked("T3")); // caught up
    state.forget("T1");
    state.forget("never");
    EXPECT_FALSE(state.isTracked("T1"));
}

} // namespace
} // namespace corvane
