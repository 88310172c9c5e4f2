/*
 * Exercises two schedulers behind the same schedule, cancel and now calls. The ManualScheduler
 * cases move a simulated clock with advance, so the logged "name@time" entries can be compared
 * exactly. The QtScheduler cases run on a real event loop, where order and a lower bound on
 * elapsed time are checked instead. Callbacks write to locals captured by reference, so those
 * locals are declared outside the scheduler's lifetime.
 */
#include "platform/Scheduler.h"
#include "TestApp.h"

#include <gtest/gtest.h>

#include <QEventLoop>

#include <string>
#include <vector>

namespace corvane {
namespace {

using std::chrono::milliseconds;

TEST(ManualSchedulerTest, RunsDueWorkInTimeOrder)
{
    ManualScheduler scheduler;
    std::vector<std::string> log;
    // The clock is read when the work runs, so an entry shows the work's own due time even when
    // one advance passes several of them.
    auto note = [&](std::string what) {
        return [&log, &scheduler, what] { log.push_back(what + "@" + std::to_string(scheduler.now().count())); };
    };
    scheduler.schedule(milliseconds(30), note("c"));
    scheduler.schedule(milliseconds(10), note("a1"));
    scheduler.schedule(milliseconds(10), note("a2"));
    scheduler.schedule(milliseconds(20), note("b"));
    scheduler.schedule(milliseconds(10), note("a3"));
    scheduler.schedule(milliseconds(-5), note("now"));
    EXPECT_EQ(scheduler.pendingCount(), 6u);

    scheduler.advance(milliseconds(9));
    EXPECT_EQ(log, (std::vector<std::string>{"now@0"}));
    // From 9 to 20: work due exactly at the end of the step is included, and the three entries due
    // at 10 keep the order in which they were scheduled.
    scheduler.advance(milliseconds(11));
    EXPECT_EQ(log, (std::vector<std::string>{"now@0", "a1@10", "a2@10", "a3@10", "b@20"}));
    EXPECT_EQ(scheduler.now(), milliseconds(20));
    scheduler.advance(milliseconds(100));
    EXPECT_EQ(log.back(), "c@30");
    EXPECT_EQ(scheduler.now(), milliseconds(120));
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(ManualSchedulerTest, RunsWorkScheduledDuringAdvanceWhenDue)
{
    ManualScheduler scheduler;
    std::vector<std::string> log;
    // Delays count from the clock inside the callback, here 10, so the nested work is due at 10,
    // 15 and 60. "second" at 12 has to run between two of them.
    scheduler.schedule(milliseconds(10), [&] {
        log.push_back("first@" + std::to_string(scheduler.now().count()));
        scheduler.schedule(milliseconds(0), [&] { log.push_back("zero@" + std::to_string(scheduler.now().count())); });
        scheduler.schedule(milliseconds(5), [&] { log.push_back("inner@" + std::to_string(scheduler.now().count())); });
        scheduler.schedule(milliseconds(50), [&] { log.push_back("late@" + std::to_string(scheduler.now().count())); });
    });
    scheduler.schedule(milliseconds(12), [&] { log.push_back("second@" + std::to_string(scheduler.now().count())); });
    scheduler.advance(milliseconds(20));
    EXPECT_EQ(log, (std::vector<std::string>{"first@10", "zero@10", "second@12", "inner@15"}));
    EXPECT_EQ(scheduler.pendingCount(), 1u);
    scheduler.advance(milliseconds(40));
    EXPECT_EQ(log.back(), "late@60");
}

TEST(ManualSchedulerTest, CancelsPendingWork)
{
    ManualScheduler scheduler;
    int ran = 0;
    const TimerId a = scheduler.schedule(milliseconds(10), [&] { ran += 1; });
    // Declared ahead because the work due at 5 captures it by reference; it holds the real id by
    // the time advance runs.
    TimerId b = 0;
    scheduler.schedule(milliseconds(5), [&] { EXPECT_TRUE(scheduler.cancel(b)); });
    b = scheduler.schedule(milliseconds(10), [&] { ran += 100; });
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(scheduler.cancel(a));
    EXPECT_FALSE(scheduler.cancel(a));
    EXPECT_FALSE(scheduler.cancel(12345));
    scheduler.advance(milliseconds(20));
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(scheduler.pendingCount(), 0u);

    const TimerId done = scheduler.schedule(milliseconds(1), [] {});
    scheduler.advance(milliseconds(1));
    EXPECT_FALSE(scheduler.cancel(done)) << "already ran";
}

TEST(QtSchedulerTest, RunsOnTheEventLoopAndCancels)
{
    test::testApp();
    QEventLoop loop;
    std::vector<std::string> log;
    {
        QtScheduler scheduler;
        const auto start = scheduler.now();
        const TimerId cancelled = scheduler.schedule(milliseconds(0), [&] { log.push_back("cancelled"); });
        scheduler.schedule(milliseconds(0), [&] { log.push_back("first"); });
        // Quitting from the later work means exec returns after "first" has had its turn.
        scheduler.schedule(milliseconds(1), [&] {
            log.push_back("second");
            loop.quit();
        });
        EXPECT_TRUE(scheduler.cancel(cancelled));
        EXPECT_FALSE(scheduler.cancel(cancelled));
        EXPECT_TRUE(log.empty()) << "nothing runs before the loop";
        loop.exec();
        EXPECT_GE(scheduler.now() - start, milliseconds(1));
        scheduler.schedule(milliseconds(0), [&] { log.push_back("dropped"); });
    }
    // The scheduler is gone: its pending work must not run.
    QCoreApplication::processEvents();
    // processEvents does not deliver DeferredDelete events, so they are sent explicitly before the
    // log is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST(QtSchedulerTest, WorkMayDestroyItsScheduler)
{
    test::testApp();
    QEventLoop loop;
    auto scheduler = std::make_unique<QtScheduler>();
    bool ran = false;
    scheduler->schedule(milliseconds(0), [&] {
        // The scheduler goes away while it is still running this callback, yet the captures are
        // used afterwards, so the callable must outlive its scheduler.
        scheduler.reset();
        ran = true;
        loop.quit();
    });
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace corvane
