#include "platform/Lifetime.h"
#include "platform/Queues.h"
#include "TestApp.h"

#include <gtest/gtest.h>

#include <QEventLoop>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace corvane {
namespace {

TEST(LifetimeTest, TokensAndGuardedCallsExpireWhenTheLifetimeEnds)
{
    struct Case {
        std::string name;
        std::function<void(std::optional<Lifetime>&)> finish;
    };
    const std::vector<Case> cases = {
        {"end()", [](std::optional<Lifetime>& lifetime) { lifetime->end(); }},
        {"end() twice", [](std::optional<Lifetime>& lifetime) { lifetime->end(); lifetime->end(); }},
        {"destroyed", [](std::optional<Lifetime>& lifetime) { lifetime.reset(); }},
        {"ended, then destroyed", [](std::optional<Lifetime>& lifetime) { lifetime->end(); lifetime.reset(); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        std::optional<Lifetime> lifetime(std::in_place);
        const Lifetime::Token token = lifetime->token();
        std::vector<int> calls;
        std::function<void(int)> guarded = lifetime->guard([&calls](int value) { calls.push_back(value); });
        EXPECT_FALSE(lifetime->ended());
        EXPECT_FALSE(token.expired());
        guarded(1);

        row.finish(lifetime);
        EXPECT_TRUE(token.expired());
        if (lifetime) {
            EXPECT_TRUE(lifetime->ended());
            EXPECT_TRUE(lifetime->token().expired()) << "a token made after the end is born expired";
        }
        guarded(2);
        EXPECT_EQ(calls, std::vector<int>{1});
    }
}

TEST(LifetimeTest, DefaultTokenIsExpired)
{
    EXPECT_TRUE(Lifetime::Token().expired());
}

TEST(LifetimeTest, GuardForwardsArgumentsAndDropsTheResult)
{
    Lifetime lifetime;
    auto owned = std::make_unique<int>(7);
    int seen = 0;
    // A move-only argument passes through, and a callable with a result still fits a void callback.
    auto guarded = lifetime.guard([&seen](std::unique_ptr<int> value) {
        seen = *value;
        return seen;
    });
    static_assert(std::is_void_v<decltype(guarded(std::make_unique<int>(0)))>);
    guarded(std::move(owned));
    EXPECT_EQ(seen, 7);
}

// The owner destroyed by its own callback: the token the callback holds stays
// readable, so the rest of the callback can see it must stop.
TEST(LifetimeTest, TokenOutlivesAnOwnerDestroyedByItsOwnCallback)
{
    struct Owner {
        Lifetime lifetime;
        int ticks = 0;
    };
    auto owner = std::make_unique<Owner>();
    bool stoppedAfterTick = false;
    std::function<void()> tick = [&owner, &stoppedAfterTick, token = owner->lifetime.token()] {
        ++owner->ticks;
        owner.reset();
        stoppedAfterTick = token.expired();
    };
    tick();
    EXPECT_FALSE(owner);
    EXPECT_TRUE(stoppedAfterTick);
}

// A worker's answer hops to the main thread as the owners' callbacks do; the
// owner ends on the main thread in between, so the late answer is dropped on
// arrival. The main thread drains the worker before running what it posted:
// the queue's lock orders the two threads where ThreadSanitizer can see it.
TEST(LifetimeTest, LateAnswerFromAWorkerThreadDoesNothingAfterTheOwnerEnded)
{
    test::testApp();
    std::vector<std::string> answers; // main thread only
    auto owner = std::make_unique<Lifetime>();
    SerialQueue worker("corvane.test.lifetime");
    auto answer = owner->guard([&answers](const std::string& text) { answers.push_back(text); });
    auto runPosted = [&worker] {
        worker.drain();
        QEventLoop loop;
        postToMain([&loop] { loop.quit(); });
        loop.exec();
    };

    worker.post([answer] { postToMain([answer] { answer("early"); }); });
    runPosted();
    EXPECT_EQ(answers, std::vector<std::string>{"early"});

    const Lifetime::Token token = owner->token();
    owner.reset();
    bool expiredOnWorker = false;
    bool lateArrived = false;
    worker.post([&, answer, token] {
        expiredOnWorker = token.expired();
        postToMain([answer, &lateArrived] {
            answer("late");
            lateArrived = true;
        });
    });
    runPosted();
    EXPECT_TRUE(expiredOnWorker) << "the worker sees the end made on the main thread";
    EXPECT_TRUE(lateArrived);
    EXPECT_EQ(answers, std::vector<std::string>{"early"});
}

// Many threads check and make tokens while the owner ends: every call made
// after the end does nothing, and nothing races with the end (ThreadSanitizer
// runs this too).
TEST(LifetimeTest, CallsFromManyThreadsAfterTheEndDoNothing)
{
    auto lifetime = std::make_unique<Lifetime>();
    const Lifetime* raw = lifetime.get();
    const Lifetime::Token token = lifetime->token();
    auto count = lifetime->guard([](int* calls) { ++*calls; });
    std::atomic<bool> ended{false};
    std::atomic<int> lateCalls{0};
    std::atomic<int> expiredAfterEnd{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, count]() mutable {
            int calls = 0;
            for (int i = 0; i < 2000 && !ended.load(); ++i) {
                (void)raw->token(); // making tokens while the owner lives is safe anywhere
                count(&calls);
            }
            while (!ended.load())
                std::this_thread::yield();
            int late = 0;
            count(&late);
            lateCalls += late;
            if (token.expired())
                ++expiredAfterEnd;
        });
    lifetime->end();
    ended = true;
    for (auto& thread : threads)
        thread.join();
    lifetime.reset();
    EXPECT_EQ(lateCalls.load(), 0);
    EXPECT_EQ(expiredAfterEnd.load(), 4);
}

} // namespace
} // namespace corvane
