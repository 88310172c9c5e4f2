/*
 * Tests the ticker without waiting for real time: its time passes only when a test advances the
 * ManualScheduler, so tick counts are exact and a pending count of 0 shows that no callback is
 * left behind. The settings tests cover change notices and the reading of the desktop theme.
 */
#include "CorvaneIsland/Kit/AccessibilitySettings.h"
#include "CorvaneIsland/Kit/Ticker.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace corvane {
namespace {

TEST(Ticker, TicksUntilTheTickSaysStop)
{
    ManualScheduler scheduler;
    int ticks = 0;
    // Ticks 1 and 2 return true and tick 3 returns false. At 8 ms apart, 100 ms would hold about
    // twelve, so ending at 3 is due to the return value.
    Ticker ticker(scheduler, std::chrono::milliseconds(8), [&] { return ++ticks < 3; });
    ticker.start();
    ticker.start(); // no second chain
    scheduler.advance(std::chrono::milliseconds(100));
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(ticker.running());
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(Ticker, ATickMayDestroyItsOwnTicker)
{
    ManualScheduler scheduler;
    int ticks = 0;
    std::unique_ptr<Ticker> ticker;
    // The tick captures the pointer by reference, so reset() deletes the ticker while its callback
    // is still running. Nothing may touch the ticker after that call.
    ticker = std::make_unique<Ticker>(scheduler, std::chrono::milliseconds(8), [&] {
        ++ticks;
        ticker.reset();
        return true; // ignored: the ticker is gone
    });
    ticker->start();
    scheduler.advance(std::chrono::milliseconds(100));
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(Ticker, DestroyingCancels)
{
    ManualScheduler scheduler;
    int ticks = 0;
    {
        // This tick asks to go on every time, so a count of 0 can only come from the destructor at
        // the end of the block.
        Ticker ticker(scheduler, std::chrono::milliseconds(8), [&] { return ++ticks > 0; });
        ticker.start();
    }
    scheduler.advance(std::chrono::milliseconds(100));
    EXPECT_EQ(ticks, 0);
}

TEST(AccessibilitySettings, FixedAnswersTellTheirSubscribersOfChanges)
{
    FixedAccessibilitySettings settings;
    int told = 0;
    int token = settings.subscribe([&] { ++told; });
    settings.setReduceMotion(true);
    settings.setReduceMotion(true); // no change, no news
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(settings.prefersOpaque());
    settings.setIncreaseContrast(true);
    EXPECT_TRUE(settings.prefersOpaque());
    settings.unsubscribe(token);
    // No longer subscribed, so told stays at 2: one for motion and one for contrast.
    settings.set(true, false, false);
    EXPECT_EQ(told, 2);
    EXPECT_TRUE(settings.prefersOpaque()) << "reduce transparency alone";
}

TEST(AccessibilitySettings, DesktopHighContrastThemeIsIncreasedContrast)
{
    // Set before the settings object is made and held for the whole test.
    const test_support::ScopedEnvironment theme("GTK_THEME", "HighContrast");
    SystemAccessibilitySettings settings;
    EXPECT_TRUE(settings.increaseContrast());
    EXPECT_FALSE(settings.reduceTransparency()) << "no Linux desktop has that switch";
}

} // namespace
} // namespace corvane
