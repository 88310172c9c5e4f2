#include "platform/Queues.h"
#include "TestApp.h"

#include <gtest/gtest.h>

#include <QEventLoop>

#include <pthread.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvane {
namespace {

TEST(SerialQueueTest, RunsWorkInOrderOnItsNamedThread)
{
    std::vector<int> seen; // touched only on the queue, read after drain
    std::string threadName;
    bool current = false;
    SerialQueue queue("corvane.test.serial.queue");
    EXPECT_EQ(queue.name(), "corvane.test.serial.queue");
    EXPECT_FALSE(queue.isCurrent());
    for (int i = 0; i < 1000; ++i)
        queue.post([&seen, i] { seen.push_back(i); });
    queue.post([&] {
        char name[32] = {};
        pthread_getname_np(pthread_self(), name, sizeof name);
        threadName = name;
        current = queue.isCurrent();
    });
    queue.drain();
    ASSERT_EQ(seen.size(), 1000u);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(seen[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(threadName, "corvane.test.se"); // 15 bytes is the kernel's limit
    EXPECT_TRUE(current);
}

TEST(SerialQueueTest, DrainWaitsForWorkPostedByOtherThreads)
{
    SerialQueue queue("drain");
    std::atomic<int> count{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t)
        posters.emplace_back([&] {
            for (int i = 0; i < 250; ++i)
                queue.post([&] { ++count; });
        });
    for (auto& poster : posters)
        poster.join();
    queue.drain();
    EXPECT_EQ(count.load(), 1000);
    queue.drain(); // nothing pending: returns at once
}

TEST(SerialQueueTest, DestructorRunsPostedWorkThenJoins)
{
    std::vector<int> seen;
    {
        SerialQueue queue("teardown");
        std::promise<void> gate;
        queue.post([future = gate.get_future().share()] { future.wait(); }); // hold the queue
        queue.post([&] {
            // Work posted while the queue is being torn down still runs.
            queue.post([&] { seen.push_back(3); });
            seen.push_back(1);
        });
        queue.post([&] { seen.push_back(2); });
        gate.set_value();
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(SerialQueueTest, SurvivesThrowingWorkAndRefusesDrainFromItself)
{
    SerialQueue queue("throwing");
    bool after = false;
    bool refused = false;
    queue.post([] { throw std::runtime_error("boom"); });
    queue.post([&] {
        try {
            queue.drain();
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    queue.post([&] { after = true; });
    queue.drain();
    EXPECT_TRUE(after);
    EXPECT_TRUE(refused);
}

TEST(MainQueueTest, PostsToTheMainThread)
{
    test::testApp();
    EXPECT_TRUE(isMainThread());
    QEventLoop loop;
    std::vector<std::string> log;
    bool onMain = false;
    bool queueIsMain = true;
    SerialQueue queue("poster");
    queue.post([&] {
        queueIsMain = isMainThread();
        postToMain([&] {
            log.push_back("one");
            onMain = isMainThread();
        });
        postToMain([&] {
            log.push_back("two");
            loop.quit();
        });
    });
    queue.drain();
    EXPECT_TRUE(log.empty()) << "runs only from the event loop";
    loop.exec();
    EXPECT_EQ(log, (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(onMain);
    EXPECT_FALSE(queueIsMain);
}

// The main thread runs what a worker posts while the worker may still be
// handing it over; whichever side lets go of the work last frees what it
// captured. ThreadSanitizer runs this too: with the main loop already
// spinning, a posted answer is often run before its poster has returned.
TEST(MainQueueTest, WorkPostedWhileTheMainLoopRunsKeepsItsCapturesIntact)
{
    test::testApp();
    constexpr int kPosts = 200;
    std::vector<std::string> answers; // main thread only
    QEventLoop loop;
    SerialQueue worker("poster");
    worker.post([&loop, &answers] {
        for (int i = 0; i < kPosts; ++i) {
            std::string answer = "answer " + std::to_string(i) + " long enough to live on the heap";
            postToMain([&loop, &answers, answer = std::move(answer)] {
                answers.push_back(answer);
                if (answers.size() == kPosts)
                    loop.quit();
            });
        }
    });
    loop.exec();
    worker.drain();
    ASSERT_EQ(answers.size(), static_cast<std::size_t>(kPosts));
    for (int i = 0; i < kPosts; ++i)
        EXPECT_EQ(answers[i], "answer " + std::to_string(i) + " long enough to live on the heap");
}

} // namespace
} // namespace corvane
