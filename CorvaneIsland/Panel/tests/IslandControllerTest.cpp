// Layout, screens, enabling and the open/close behaviour of the real island
// window on the offscreen platform, timers driven by hand.

#include "PanelTestSupport.h"

#include <QKeyEvent>
#include <QTest>

namespace corvane::test {
namespace {

// Puts the real controller through snapshots, pointer moves, clicks, keys and screen changes, and
// reads back its state and geometry. A snapshot from enable() has to come first, because the
// island refuses to open without one. Tests set the pointer and the screens by hand and move time
// with advance(), so the 150 ms follow poll, the 200 ms hover delay and the 450 ms close delay can
// be checked to the millisecond. Tests that need other page hooks or recommendations drop the
// runtime and build their own, which also replaces the controller.
TEST_F(PanelTest, HiddenUntilASnapshotEnablesIt)
{
    EXPECT_FALSE(controller->panel().isVisible());
    enable();
    EXPECT_TRUE(controller->panel().isVisible());
    const NotchLayout layout = *controller->layout();
    EXPECT_EQ(layout.frame, QRectF(622, 880, 196, 20));
    EXPECT_TRUE(layout.drawsBlackBackground);
    EXPECT_EQ(controller->panel().geometry(), QRect(622, 0, 196, 20));
    EXPECT_FALSE(controller->surface().isVisibleTo(&controller->panel()));
    EXPECT_EQ(controller->shell().toolTip(), "Corvane · 悬停或点击展开");
    EXPECT_EQ(controller->currentDisplayID(), std::optional<std::int64_t>(1));
    enable({}, {{"enabled", false}});
    EXPECT_FALSE(controller->panel().isVisible());
}

TEST_F(PanelTest, ExpandedSizesPerPageAndScreen)
{
    struct Row {
        const char* name;
        QRectF frame;
        double menuBar;
        IslandPage page;
        QSizeF size;
        double topInset;
    };
    // Home is 332 high plus its top inset: 36 gives 368 and 30 gives 362. A screen 700 wide leaves
    // 676, or 12 on each side, and one 300 high leaves 292. Progress and result stay at 560 x 280
    // whether the inset is 36 or 44. The inset goes from 30 to 44 as the menu bar goes from 10 to
    // 48.
    const std::vector<Row> rows = {
        {"home on a wide screen", QRectF(0, 0, 1440, 900), 32, IslandPage::home, QSizeF(848, 368), 36},
        {"home on a narrow screen", QRectF(0, 0, 700, 900), 32, IslandPage::home, QSizeF(676, 368), 36},
        {"progress", QRectF(0, 0, 1440, 900), 32, IslandPage::progress, QSizeF(560, 280), 36},
        {"result, tall menu bar", QRectF(0, 0, 1440, 900), 48, IslandPage::result, QSizeF(560, 280), 44},
        {"home, short menu bar", QRectF(0, 0, 1440, 900), 10, IslandPage::home, QSizeF(848, 362), 30},
        {"home on a low screen", QRectF(0, 0, 1440, 300), 32, IslandPage::home, QSizeF(848, 292), 36},
    };
    for (const Row& row : rows) {
        // The screen has to be in place before the snapshot and the opening, which lay the island
        // out on it.
        screens.list = {screen(1, row.frame, row.menuBar)};
        enable();
        controller->expand(row.page, ExpandTrigger::direct);
        const NotchLayout layout = *controller->layout();
        EXPECT_EQ(layout.frame.size(), row.size) << row.name;
        EXPECT_EQ(layout.topInset, row.topInset) << row.name;
        // The island is centred: a width of 848 on a screen of 1440 starts at 296.
        EXPECT_EQ(layout.frame.x(), (row.frame.width() - row.size.width()) / 2) << row.name;
        EXPECT_EQ(controller->surface().geometry(), layout.contentFrame.toRect()) << row.name;
        EXPECT_TRUE(controller->surface().isVisibleTo(&controller->panel())) << row.name;
        // Each row opens from the collapsed state, so its size comes from its own screen.
        controller->collapse();
    }
}

TEST_F(PanelTest, HoverOpensAfterTheDelayWithOneTap)
{
    enable();
    pointAtPanel(100, 10);
    advance(150); // the follow poll finds the pointer and arms the hover timer
    EXPECT_TRUE(controller->hoverTimerRunning());
    EXPECT_FALSE(controller->expanded());
    // The hover delay counts from the poll that found the pointer, not from its arrival. 199 ms is
    // not enough and one more opens the island, so the delay is 200 ms.
    advance(199);
    EXPECT_FALSE(controller->expanded());
    advance(1);
    EXPECT_TRUE(controller->expanded());
    EXPECT_EQ(controller->page(), IslandPage::home);
    // An opening by hover gives one tap; openings by click give none.
    EXPECT_EQ(controller->hapticTaps(), 1);
    EXPECT_EQ(runtime->state().value("expanded"), QJsonValue(true));
}

TEST_F(PanelTest, AHeldButtonKeepsItClosed)
{
    enable();
    pointAtPanel(100, 10);
    // Reports the pointer directly, which arms the hover timer without waiting for a poll.
    controller->entered();
    // Pressed after the timer was armed, so it is the check at the moment of firing that keeps the
    // island closed.
    pointer.buttons = Qt::LeftButton;
    advance(200);
    EXPECT_FALSE(controller->expanded());
}

TEST_F(PanelTest, HapticGate)
{
    struct Row {
        const char* name;
        bool haptics;
        bool byHover;
        double secondAfter; // seconds between the two openings
        int taps;
    };
    const std::vector<Row> rows = {
        {"two hovers within 0.8 s", true, true, 0.5, 1},
        {"two hovers 0.8 s apart", true, true, 0.8, 2},
        {"clicks never tap", true, false, 2, 0},
        {"haptics off", false, true, 2, 0},
    };
    for (const Row& row : rows) {
        // A new runtime starts with no taps counted and no earlier tap to measure from, so the
        // rows do not affect each other.
        runtime.reset();
        makeRuntime();
        enable({}, {{"enabled", true}, {"hapticsEnabled", row.haptics}});
        // The gap between taps is measured with the pointer's own seconds, which advance() plays
        // no part in here.
        pointer.seconds = 0;
        controller->expand(IslandPage::home, row.byHover ? ExpandTrigger::hover : ExpandTrigger::direct);
        controller->collapse();
        // At 0.5 s the second opening is too soon and the count stays at 1; at exactly 0.8 s it
        // taps again, so the limit itself is allowed. The other two rows wait 2 s, so a count of 0
        // there is not caused by the gap.
        pointer.seconds += row.secondAfter;
        controller->expand(IslandPage::home, row.byHover ? ExpandTrigger::hover : ExpandTrigger::direct);
        EXPECT_EQ(controller->hapticTaps(), row.taps) << row.name;
    }
}

TEST_F(PanelTest, CollapsedUnderThePointerWaitsForItToLeave)
{
    enable();
    controller->expand(IslandPage::home, ExpandTrigger::direct);
    controller->collapse();
    // The first collapse has made the panel small, so this point lies on the pill. Collapsing
    // again with the pointer there is what sets the wait.
    pointAtPanel(50, 5);
    controller->collapse();
    EXPECT_TRUE(controller->waitForPointerExit());
    controller->entered();
    // Longer than the 200 ms hover delay: while the wait lasts, entering does not open the island.
    // Otherwise it would open again right after being closed under the pointer.
    advance(300);
    EXPECT_FALSE(controller->expanded());
    pointAway();
    // One poll is enough to see that the pointer has gone and to end the wait.
    advance(150);
    EXPECT_FALSE(controller->waitForPointerExit());
    pointAtPanel(50, 5);
    // 150 ms for the poll to find the pointer again, then the 200 ms hover delay.
    advance(150 + 200);
    EXPECT_TRUE(controller->expanded());
}

TEST_F(PanelTest, LeavingClosesUnlessSomethingHoldsItOpen)
{
    enable();
    struct Row {
        const char* name;
        std::function<void()> setup;
        bool closes;
    };
    // The holds and the progress page keep the island open. On the result page the receipt
    // decides: with every item saved it closes like home, with one failure it stays so that the
    // user can still see it.
    const std::vector<Row> rows = {
        {"home", [] {}, true},
        {"a menu or dialog open", [this] { pageHold.held = true; }, false},
        {"a shelf drag", [this] { pageHold.dragging = true; }, false},
        {"progress page", [this] { controller->expand(IslandPage::progress, ExpandTrigger::direct); }, false},
        {"clean result", [this] {
             ImportReceipt receipt;
             receipt.items.push_back({"I1", file("a.png"), ItemState::success, std::nullopt});
             // The receipt has to be in place before the result page opens, as it decides whether
             // leaving may close that page.
             controller->replaceReceipt(receipt);
             controller->expand(IslandPage::result, ExpandTrigger::direct);
         }, true},
        {"result with a failure", [this] {
             ImportReceipt receipt;
             receipt.items.push_back({"I1", file("a.png"), ItemState::failure, std::string("x")});
             controller->replaceReceipt(receipt);
             controller->expand(IslandPage::result, ExpandTrigger::direct);
         }, false},
    };
    for (const Row& row : rows) {
        // Brings every row back to the open home page, whether the row before closed the island or
        // left it on another page.
        controller->expand(IslandPage::home, ExpandTrigger::direct);
        row.setup();
        pointAway();
        controller->exited();
        // 449 ms and then one more fix the close delay at 450 ms.
        advance(449);
        EXPECT_TRUE(controller->expanded()) << row.name;
        advance(1);
        EXPECT_EQ(!controller->expanded(), row.closes) << row.name;
        // The holds outlive a row; left set, they would keep the next one open too.
        pageHold.held = false;
        pageHold.dragging = false;
    }
}

TEST_F(PanelTest, ReturningBeforeTheCloseDelayKeepsItOpen)
{
    enable();
    controller->expand(IslandPage::home, ExpandTrigger::direct);
    pointAway();
    controller->exited();
    // Only part of the 450 ms has passed when the pointer returns, and the 1000 ms that follow
    // show that the close was cancelled, not just delayed.
    advance(200);
    pointAtPanel(300, 100);
    controller->entered();
    advance(1000);
    EXPECT_TRUE(controller->expanded());
    // The close timer checks the pointer itself when it fires.
    controller->exited();
    // The pointer is still over the panel although exited() was called, so the timer runs out
    // without closing.
    advance(450);
    EXPECT_TRUE(controller->expanded());
}

TEST_F(PanelTest, EscapeAndBack)
{
    enable();
    controller->expand(IslandPage::result, ExpandTrigger::direct);
    // Escape goes back one step at a time: from the result page to home, and from home to
    // collapsed.
    QTest::keyClick(&controller->panel(), Qt::Key_Escape);
    EXPECT_TRUE(controller->expanded());
    EXPECT_EQ(controller->page(), IslandPage::home);
    // During a shelf drag the key does nothing, not even on the home page.
    pageHold.dragging = true;
    QTest::keyClick(&controller->panel(), Qt::Key_Escape);
    EXPECT_TRUE(controller->expanded());
    pageHold.dragging = false;
    QTest::keyClick(&controller->panel(), Qt::Key_Escape);
    EXPECT_FALSE(controller->expanded());
}

TEST_F(PanelTest, PasteGoesToTheShelfOnlyOnTheOpenHomePage)
{
    int pastes = 0;
    // The paste hook is passed in when the island is made, so the fixture's runtime is replaced by
    // one that counts pastes.
    runtime.reset();
    IslandControllerEnvironment environment;
    environment.kit = kit;
    environment.screens = &screens;
    environment.pointer = &pointer;
    environment.pages.pasteShelfImage = [&pastes](IslandController&) { ++pastes; };
    IslandRuntimeParts parts;
    parts.makeIsland = notingController(islandControllerFactory(environment), controller);
    parts.alerts = &alerts;
    parts.screens = &screens;
    runtime = std::make_unique<IslandRuntime>(QUrl::fromLocalFile(folder.path() + "/Island"),
                                              [](const QJsonObject&) { return true; }, std::move(parts));
    enable();
    QTest::keyClick(&controller->panel(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pastes, 0); // collapsed
    controller->expand(IslandPage::home, ExpandTrigger::direct);
    // The shortcut needs Control alone; adding Shift or Alt makes it a different key and nothing
    // is pasted.
    QTest::keyClick(&controller->panel(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&controller->panel(), Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(pastes, 0);
    QTest::keyClick(&controller->panel(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pastes, 1);
    controller->expand(IslandPage::result, ExpandTrigger::direct);
    QTest::keyClick(&controller->panel(), Qt::Key_V, Qt::ControlModifier);
    // The count stays at 1: on an open page other than home the key is ignored.
    EXPECT_EQ(pastes, 1);
}

TEST_F(PanelTest, ClicksElsewhereCollapseClicksInsideDoNot)
{
    enable();
    controller->expand(IslandPage::home, ExpandTrigger::direct);
    QWidget other;
    other.resize(100, 100);
    other.show();
    // The click lands in the other window, but the island goes by the pointer's position, which is
    // over the panel, and treats it as inside.
    pointAtPanel(400, 200);
    QTest::mouseClick(&other, Qt::LeftButton);
    EXPECT_TRUE(controller->expanded());
    pointAway();
    // With the pointer away, an open menu or dialog still keeps a click elsewhere from closing the
    // island.
    pageHold.held = true;
    QTest::mouseClick(&other, Qt::LeftButton);
    EXPECT_TRUE(controller->expanded());
    pageHold.held = false;
    QTest::mouseClick(&other, Qt::LeftButton);
    EXPECT_FALSE(controller->expanded());
}

TEST_F(PanelTest, ClicksOnTheShellAndTheTopBand)
{
    enable();
    QTest::mouseClick(&controller->shell(), Qt::LeftButton, Qt::NoModifier, QPoint(90, 10));
    ASSERT_TRUE(controller->expanded());
    // The click opened it directly, so there is no haptic tap.
    EXPECT_EQ(controller->hapticTaps(), 0);
    // Below the top band, on the shell's margin: nothing.
    QTest::mouseClick(&controller->shell(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 200));
    EXPECT_TRUE(controller->expanded());
    // The top band of the open island closes it.
    QTest::mouseClick(&controller->shell(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
    EXPECT_FALSE(controller->expanded());
}

TEST_F(PanelTest, TheIslandFollowsThePointerOnlyWhileCollapsedAndIdle)
{
    // The second screen lies to the right of the first and starts at x = 1440, so the point (2000,
    // 500) is on it.
    screens.list = {screen(1, QRectF(0, 0, 1440, 900)), screen(2, QRectF(1440, 0, 1920, 1080))};
    enable();
    EXPECT_EQ(controller->currentDisplayID(), std::optional<std::int64_t>(1));
    pointer.position = QPointF(2000, 500);
    advance(150);
    EXPECT_EQ(controller->currentDisplayID(), std::optional<std::int64_t>(2));
    // Centred on the second screen at 1440 + 862 = 2302. Frames count y upwards from the bottom,
    // so a pill of 20 at the top of 1080 starts at 1060.
    EXPECT_EQ(controller->layout()->frame, QRectF(1440 + (1920 - 196) / 2.0, 1060, 196, 20));

    controller->expand(IslandPage::home, ExpandTrigger::direct);
    pointer.position = QPointF(100, 100);
    // Three polls pass with the pointer on the other screen, and the open island does not move.
    advance(450);
    EXPECT_EQ(controller->currentDisplayID(), std::optional<std::int64_t>(2));
    // Back on display 2 before collapsing, so that only the drag below is tested against the
    // pointer's next move.
    pointer.position = QPointF(2000, 500);
    controller->collapse();
    controller->beginDrag({file("a.png")}, 1, false);
    pointer.position = QPointF(100, 100);
    advance(150);
    EXPECT_EQ(controller->currentDisplayID(), std::optional<std::int64_t>(2));
    // Ends the drag, and the next poll takes the island to the pointer's screen again.
    controller->back();
    advance(150);
    EXPECT_EQ(controller->currentDisplayID(), std::optional<std::int64_t>(1));

    // A configured display that is present wins over the pointer.
    enable({}, {{"enabled", true}, {"displayID", 2}});
    // The pointer is still on display 1 and a poll has passed, so only the configured display can
    // have moved the island to 2.
    advance(150);
    EXPECT_EQ(controller->currentDisplayID(), std::optional<std::int64_t>(2));
    EXPECT_EQ(runtime->state().value("displayID"), QJsonValue(2));
}

TEST_F(PanelTest, NoScreensHidesThePanel)
{
    enable();
    screens.list.clear();
    controller->reposition(OpeningMotion::none);
    EXPECT_FALSE(controller->panel().isVisible());
    // Losing the screens hides the panel but keeps the last display. The opening below finds no
    // screen and clears it, though the island still counts as expanded.
    EXPECT_EQ(controller->currentDisplayID(), std::optional<std::int64_t>(1));
    controller->expand(IslandPage::home, ExpandTrigger::direct);
    EXPECT_TRUE(controller->expanded());
    EXPECT_FALSE(controller->currentDisplayID());
}

TEST_F(PanelTest, OpeningsAreRefusedWhileDisabledOrStopped)
{
    // No snapshot has arrived yet, so the opening is refused. After shutdown() it is refused
    // again, although a snapshot had enabled the island.
    controller->expand(IslandPage::home, ExpandTrigger::direct);
    EXPECT_FALSE(controller->expanded());
    enable();
    runtime->shutdown();
    controller->expand(IslandPage::home, ExpandTrigger::direct);
    EXPECT_FALSE(controller->expanded());
    EXPECT_FALSE(controller->panel().isVisible());
    advance(1000); // the poll stopped too
}

TEST_F(PanelTest, RerendersWaitForMenusAndDrags)
{
    enable();
    controller->expand(IslandPage::home, ExpandTrigger::direct);
    advance(300); // the opening reveal defers re-renders too
    pageHold.held = true;
    // Counted after the reveal is over, so a render it had put off is not mistaken for one caused
    // by the snapshots.
    const int renders = controller->renderCount();
    enable({task("T9", "inbox", "新任务")});
    EXPECT_EQ(controller->renderCount(), renders);
    EXPECT_TRUE(controller->deferredTaskRefresh());
    // A second snapshot during the hold adds no second render: both are covered by the one that
    // follows the release.
    enable({task("T9", "inbox", "新任务")});
    pageHold.held = false;
    // Clearing the hold does not redraw anything; it is this event that makes the controller catch
    // up.
    controller->notify({IslandEvent::Release{}});
    EXPECT_EQ(controller->renderCount(), renders + 1);
    EXPECT_FALSE(controller->deferredTaskRefresh());
    ASSERT_EQ(controller->homeTasks().size(), 1u);
    EXPECT_EQ(controller->homeTasks()[0].id, "T9");
}

TEST_F(PanelTest, TheOpeningRevealRunsUnlessMotionIsReduced)
{
    enable();
    controller->expand(IslandPage::home, ExpandTrigger::direct);
    EXPECT_TRUE(controller->isOpening());
    EXPECT_TRUE(controller->shell().revealing());
    // While the body is growing the shadow is either not there yet or hidden.
    EXPECT_FALSE(controller->shadow().window() && controller->shadow().window()->isVisible());
    // Halfway, the content is cut to the background drawn so far.
    advance(100);
    ASSERT_TRUE(controller->shell().revealing());
    const QWidget& content = controller->surface();
    ASSERT_FALSE(content.mask().isEmpty());
    // The mask is in the content's own coordinates; adding the content's position puts it in those
    // of the outline below.
    const QRect shown = content.mask().boundingRect().translated(content.pos());
    // The outline has fractional edges and the mask whole pixels, so one pixel on each side is
    // allowed for rounding.
    const QRect grown = controller->shell().currentOutline().boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    EXPECT_TRUE(grown.contains(shown)) << "content outside the background";
    // A mask as high as the content would mean the reveal was not caught midway, and the check
    // above would prove little.
    EXPECT_LT(shown.height(), content.height());
    // 250 ms after the opening the reveal is over and the mask has been taken off. A mask left
    // behind would cut the open page for good.
    advance(150);
    EXPECT_FALSE(controller->isOpening());
    EXPECT_FALSE(controller->shell().revealing());
    EXPECT_TRUE(controller->surface().mask().isEmpty()) << "the open panel's content is cut";

    // A second opening during the first reveal: only the last completes.
    controller->collapse();
    controller->expand(IslandPage::home, ExpandTrigger::direct);
    // The number goes up with each new reveal, which tells the running one from the one that
    // replaces it.
    const int firstGeneration = controller->shell().revealGeneration();
    controller->reposition(OpeningMotion::animated); // a new layout cancels the running reveal
    EXPECT_GT(controller->shell().revealGeneration(), firstGeneration);
    advance(300);
    EXPECT_FALSE(controller->isOpening());

    controller->collapse();
    // Set while collapsed, so the next opening is the first to see it and shows the island at full
    // size at once.
    accessibility.setReduceMotion(true);
    controller->expand(IslandPage::home, ExpandTrigger::direct);
    EXPECT_FALSE(controller->isOpening());
    EXPECT_FALSE(controller->shell().revealing());
}

// Counts refresh requests by their force flag and does nothing else, so a test can see when the
// controller asks and whether it forces.
class CountingRecommendations final : public RecommendationSource {
public:
    void configure(const std::optional<std::vector<QUrl>>&, const std::vector<QUrl>&) override {}
    void start() override {}
    void stop() override {}
    void refresh(bool force) override { (force ? forced : unforced) += 1; }
    int count() const override { return 0; }
    QJsonObject scopeDiagnostics() const override { return {}; }
    int forced = 0;
    int unforced = 0;
};

TEST_F(PanelTest, RecommendationsRefreshOnceTheHomePageIsOpen)
{
    runtime.reset();
    auto recommendations = std::make_unique<CountingRecommendations>();
    // Taken before ownership moves to the runtime, so it is valid only as long as that runtime
    // lives.
    CountingRecommendations* counting = recommendations.get();
    IslandControllerEnvironment environment;
    environment.kit = kit;
    environment.screens = &screens;
    environment.pointer = &pointer;
    IslandRuntimeParts parts;
    parts.makeIsland = notingController(islandControllerFactory(environment), controller);
    parts.recommendations = std::move(recommendations);
    parts.alerts = &alerts;
    parts.screens = &screens;
    runtime = std::make_unique<IslandRuntime>(QUrl::fromLocalFile(folder.path() + "/Island"),
                                              [](const QJsonObject&) { return true; }, std::move(parts));
    enable();
    // With the reveal: when it completes.
    controller->expand(IslandPage::home, ExpandTrigger::direct);
    // The reveal is still running at 100 ms and nothing has been asked for. By 300 ms it has
    // completed and there is exactly one request.
    advance(100);
    EXPECT_EQ(counting->unforced, 0);
    advance(200);
    EXPECT_EQ(counting->unforced, 1);
    // Reduced motion: at full size at once, refreshed on the next turn.
    controller->collapse();
    accessibility.setReduceMotion(true);
    controller->expand(IslandPage::home, ExpandTrigger::direct);
    EXPECT_FALSE(controller->isOpening());
    // Without a reveal there is no completion to wait for; the request is made on the next turn,
    // which zero time is enough to run.
    advance(0);
    EXPECT_EQ(counting->unforced, 2);
    // Not on the result page.
    controller->expand(IslandPage::result, ExpandTrigger::direct);
    advance(0);
    EXPECT_EQ(counting->unforced, 2);
    // Opening the home page asks for a plain refresh, never a forced one.
    EXPECT_EQ(counting->forced, 0);
}

TEST_F(PanelTest, ADragEndsTheRevealAtOnce)
{
    enable();
    controller->expand(IslandPage::home, ExpandTrigger::direct);
    ASSERT_TRUE(controller->isOpening());
    // No time passes after this call, so beginDrag() itself has ended the reveal and the drag
    // meets the open page at its full size.
    controller->beginDrag({file("a.png")}, 1, false);
    EXPECT_FALSE(controller->isOpening());
    EXPECT_FALSE(controller->shell().revealing());
}

TEST(RevealCurve, EndsAndMiddle)
{
    EXPECT_EQ(revealProgress(0), 0);
    EXPECT_EQ(revealProgress(1), 1);
    EXPECT_GT(revealProgress(0.25), 0.7); // a fast start, a long settle
    EXPECT_LT(revealProgress(0.25), 1);
    // Checks that the curve never goes back, in steps of 0.05. The 1e-9 allows for floating-point
    // rounding between neighbouring values.
    for (double t = 0; t < 1; t += 0.05)
        EXPECT_LE(revealProgress(t), revealProgress(t + 0.05) + 1e-9);
}

} // namespace
} // namespace corvane::test

namespace corvane::test {
namespace {

TEST_F(PanelTest, AClickInAnAlertIsNotAClickOutside)
{
    enable();
    controller->expand(IslandPage::home, ExpandTrigger::direct);
    advance(300);
    // With the pointer outside the panel its position cannot excuse the click, so only the kind of
    // window clicked makes the difference.
    pointAway();
    struct Row {
        const char* name;
        bool modal;
        bool staysOpen;
    } rows[] = {{"the alert's button", true, true}, {"another window", false, false}};
    for (const Row& row : rows) {
        controller->expand(IslandPage::home, ExpandTrigger::direct);
        advance(300);
        // Destroyed at the end of each row, so the modal window cannot block the click on the next
        // one.
        QWidget window;
        // Has to be set before show(), since a change of modality does not take effect on a
        // visible window.
        if (row.modal)
            window.setWindowModality(Qt::ApplicationModal);
        window.resize(200, 100);
        window.show();
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
        EXPECT_EQ(controller->expanded(), row.staysOpen) << row.name;
    }
}

} // namespace
} // namespace corvane::test
