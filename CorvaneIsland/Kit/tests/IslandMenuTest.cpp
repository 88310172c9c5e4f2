/*
 * Checks the island menu, from its pure rules to a live panel. The first tests feed numbers to the
 * functions that choose the variant, the origin and the next row. The fixture then shows a real
 * window with an anchor, and the menus opened from it receive synthetic keys and clicks. Entry
 * actions and some close callbacks write to one shared log, which makes their order visible.
 * Reveal animations run on the fixture's manual clock, so they move only when a test advances it.
 */
#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/IslandHeaderMaterial.h"
#include "CorvaneIsland/Kit/IslandMenu.h"

#include "KitTestSupport.h"

#include <QTest>

namespace corvane {
namespace {

// The width alone selects the variant, by exact comparison: 154.5 already gets the ordinary
// metrics, so rounding a width before the call could change the whole look.
TEST(IslandMenuVariant, OnlyExactly154IsTheStatusChooser)
{
    struct Row {
        double width;
        bool status;
        double inset, radius, glyph, gap, anchorGap;
    } rows[] = {
        {154, true, 5, 8, 14, 8, 6},
        {154.5, false, 6, 10, 16, 10, 5},
        {210, false, 6, 10, 16, 10, 5},
    };
    for (const auto& row : rows) {
        auto v = islandMenuVariant(row.width);
        EXPECT_EQ(v.status, row.status) << row.width;
        EXPECT_EQ(v.inset, row.inset) << row.width;
        EXPECT_EQ(v.cornerRadius, row.radius) << row.width;
        EXPECT_EQ(v.glyphSize, row.glyph) << row.width;
        EXPECT_EQ(v.glyphGap, row.gap) << row.width;
        EXPECT_EQ(v.anchorGap, row.anchorGap) << row.width;
    }
}

TEST(IslandMenuPlacement, HangsUnderTheAnchorInsideTheScreen)
{
    // The wished position is right edges aligned with the gap below, then limited to 8 inside the
    // screen. At the right, 1010 - 210 = 800 becomes 782; at the left, 30 - 210 = -180 becomes 8.
    // At the bottom, 790 + 5 = 795 becomes 704, so the panel slides up over the anchor instead of
    // flipping above it.
    const QRectF visible(0, 0, 1000, 800);
    const QSizeF panel(210, 88);
    struct Row {
        const char* name;
        QRectF anchor;
        QPointF origin;
    } rows[] = {
        {"right edges aligned, 5 below", QRectF(400, 100, 30, 30), QPointF(430 - 210, 135)},
        {"near the right edge: 8 inside", QRectF(980, 100, 30, 30), QPointF(1000 - 210 - 8, 135)},
        {"near the left edge: 8 inside", QRectF(0, 100, 30, 30), QPointF(8, 135)},
        {"near the bottom: 8 above it", QRectF(400, 760, 30, 30), QPointF(220, 800 - 8 - 88)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(islandMenuOrigin(row.anchor, panel, visible, 5), row.origin) << row.name;
}

// Arguments are the key, the current index and the number of rows. With three rows, Down from 2
// gives 0 and Up from 0 gives 2. A key that does not navigate, or an empty list, yields no index.
// The function is told nothing about disabled rows, so skipping them is up to its caller.
TEST(IslandMenuNavigation, WrapsBothWays)
{
    EXPECT_EQ(islandMenuNavigate(Qt::Key_Down, 2, 3), 0);
    EXPECT_EQ(islandMenuNavigate(Qt::Key_Up, 0, 3), 2);
    EXPECT_EQ(islandMenuNavigate(Qt::Key_Home, 2, 3), 0);
    EXPECT_EQ(islandMenuNavigate(Qt::Key_End, 0, 3), 2);
    EXPECT_EQ(islandMenuNavigate(Qt::Key_Return, 0, 3), std::nullopt);
    EXPECT_EQ(islandMenuNavigate(Qt::Key_Down, 0, 0), std::nullopt);
}

class IslandMenuTest : public test::KitTest {
protected:
    void SetUp() override
    {
        // The base builds env, which the menus are constructed with, so it has to run first.
        KitTest::SetUp();
        window.resize(400, 300);
        anchor = new QWidget(&window);
        anchor->setGeometry(300, 20, 40, 24);
        other = new QWidget(&window);
        other->setGeometry(0, 200, 100, 50);
        // The anchor must be visible before a menu is shown from it, since a menu on a hidden
        // anchor does not open.
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Four entries whose actions log their index in this list. By default the second is disabled
    // and none is selected, so enabled rows sit at 0, 2 and 3. The actions write to the fixture's
    // log and must not run after the fixture is gone.
    std::vector<IslandMenuEntry> entries(bool secondDisabled = true, bool thirdSelected = false)
    {
        std::vector<IslandMenuEntry> list;
        const char* titles[] = {"打开", "在文件夹中显示", "复制路径", "移除"};
        for (int i = 0; i < 4; ++i) {
            IslandMenuEntry e;
            e.title = QString::fromUtf8(titles[i]);
            e.symbol = QStringLiteral("doc");
            e.enabled = !(secondDisabled && i == 1);
            e.selected = thirdSelected && i == 2;
            e.action = [this, i] { log << QStringLiteral("action %1").arg(i); };
            list.push_back(e);
        }
        return list;
    }

    // focusWidget() names the child that has, or would get, the focus within the panel, so the
    // answer does not depend on the window system activating it.
    QWidget* focused(IslandMenu& menu) { return menu.panel()->focusWidget(); }

    QWidget window;
    QWidget* anchor = nullptr;
    QWidget* other = nullptr;
    // Records callbacks in the order they run; comparing the whole list also catches an extra or
    // repeated call.
    QStringList log;
};

TEST_F(IslandMenuTest, BuildsItsRows)
{
    IslandMenu menu(entries(true, true), 210, 38, {}, env);
    ASSERT_EQ(menu.buttons().size(), 4u);
    // The inset of 6 appears above and below the rows: 4 * 38 + 12 = 164.
    EXPECT_EQ(menu.panel()->size(), QSize(210, 4 * 38 + 12));
    // The second row starts at 6 + 38 = 44 and is 210 - 2 * 6 = 198 wide.
    EXPECT_EQ(menu.buttons()[1]->geometry(), QRect(6, 6 + 38, 198, 38));
    EXPECT_FALSE(menu.buttons()[1]->isEnabled());
    EXPECT_EQ(menu.buttons()[0]->role(), ActionButton::Role::menu);
    EXPECT_TRUE(menu.buttons()[2]->selected());
    EXPECT_TRUE(menu.buttons()[2]->trailingCheck);
    EXPECT_TRUE(menu.buttons()[0]->leftAligned());
    EXPECT_EQ(menu.buttons()[0]->symbolSize, 16);
    EXPECT_EQ(menu.content()->flavor(), IslandHeaderFlavor::menu);

    // At width 154 the inset is 5, leaving rows 154 - 10 = 144 wide, and both the role and the
    // flavor change with it.
    IslandMenu status(entries(false), 154, 30, {}, env);
    EXPECT_EQ(status.buttons()[0]->role(), ActionButton::Role::statusOption);
    EXPECT_EQ(status.content()->flavor(), IslandHeaderFlavor::status);
    EXPECT_EQ(status.buttons()[0]->geometry(), QRect(5, 5, 144, 30));
}

TEST_F(IslandMenuTest, KeyboardNavigationSkipsDisabledRowsAndWraps)
{
    IslandMenu menu(entries(), 210, 38, {}, env);
    menu.show(anchor);
    ASSERT_TRUE(menu.panel()->isVisible());
    const auto& b = menu.buttons();
    EXPECT_EQ(focused(menu), b[0]) << "the first enabled row";
    QTest::keyClick(focused(menu), Qt::Key_Down);
    EXPECT_EQ(focused(menu), b[2]) << "the disabled row is skipped";
    QTest::keyClick(focused(menu), Qt::Key_Down);
    EXPECT_EQ(focused(menu), b[3]);
    QTest::keyClick(focused(menu), Qt::Key_Down);
    EXPECT_EQ(focused(menu), b[0]) << "Down on the last wraps to the first";
    QTest::keyClick(focused(menu), Qt::Key_Up);
    EXPECT_EQ(focused(menu), b[3]) << "Up on the first wraps to the last";
    QTest::keyClick(focused(menu), Qt::Key_Home);
    EXPECT_EQ(focused(menu), b[0]);
    QTest::keyClick(focused(menu), Qt::Key_End);
    EXPECT_EQ(focused(menu), b[3]);

    // Return chooses the focused row. The log holds this one action, so moving through the rows
    // above triggered none.
    QTest::keyClick(focused(menu), Qt::Key_Return);
    EXPECT_EQ(log, QStringList{QStringLiteral("action 3")});
    EXPECT_FALSE(menu.panel()->isVisible());
}

TEST_F(IslandMenuTest, SelectedRowIsFocusedFirstAndSpaceChoosesIt)
{
    IslandMenu menu(entries(true, true), 210, 38, {}, env);
    menu.show(anchor);
    // Rows 0 and 2 are both enabled here, so starting at 2 shows that a selected row takes
    // precedence over the first enabled one.
    EXPECT_EQ(focused(menu), menu.buttons()[2]);
    QTest::keyClick(focused(menu), Qt::Key_Space);
    EXPECT_EQ(log, QStringList{QStringLiteral("action 2")});
}

TEST_F(IslandMenuTest, ChoosingCloses_OnceAndBeforeTheAction)
{
    int closes = 0;
    IslandMenu menu(entries(), 210, 38, [&] {
        ++closes;
        log << QStringLiteral("closed");
    }, env);
    menu.show(anchor);
    // 19 is half the row height of 38, so the click lands well inside the last row.
    QTest::mouseClick(menu.buttons()[3], Qt::LeftButton, {}, QPoint(20, 19));
    EXPECT_EQ(log, (QStringList{QStringLiteral("closed"), QStringLiteral("action 3")}));
    // The choice has already closed the menu; closing again must not call the callback a second
    // time.
    menu.close();
    EXPECT_EQ(closes, 1);
}

TEST_F(IslandMenuTest, OwnersMayReleaseTheMenuWhenItCloses)
{
    // Declared before it is filled, so that the close callback can refer to it and release the
    // menu.
    std::unique_ptr<IslandMenu> menu;
    // Releasing the menu here destroys its rows in the middle of handling the click. The chosen
    // action still has to run afterwards, so it must not be reached through the menu any more. The
    // log entry is written before the reset because the menu holds this callback.
    menu = std::make_unique<IslandMenu>(entries(), 210, 38, [&] {
        log << QStringLiteral("closed");
        menu.reset();
    }, env);
    menu->show(anchor);
    QTest::mouseClick(menu->buttons()[2], Qt::LeftButton, {}, QPoint(20, 19));
    EXPECT_EQ(menu, nullptr);
    EXPECT_EQ(log, (QStringList{QStringLiteral("closed"), QStringLiteral("action 2")}))
        << "the entry's action still runs";
}

TEST_F(IslandMenuTest, EscapeAndTabCloseAndAreSwallowed)
{
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Tab}) {
        // Declared before the menu, so it still exists while the menu is destroyed at the end of
        // the round.
        int closes = 0;
        IslandMenu menu(entries(), 210, 38, [&] { ++closes; }, env);
        menu.show(anchor);
        QTest::keyClick(focused(menu), key);
        EXPECT_FALSE(menu.panel()->isVisible()) << key;
        EXPECT_EQ(closes, 1) << key;
        EXPECT_FALSE(menu.isShown());
    }
}

TEST_F(IslandMenuTest, ClickElsewhereClosesAndStillArrives)
{
    struct Target : QWidget {
        using QWidget::QWidget;
        int presses = 0;
        void mousePressEvent(QMouseEvent*) override { ++presses; }
    };
    auto* target = new Target(&window);
    target->setGeometry(10, 10, 100, 100);
    // A child added to a window that is already visible stays hidden until it is shown itself.
    target->show();
    int closes = 0;
    IslandMenu menu(entries(), 210, 38, [&] { ++closes; }, env);
    menu.show(anchor);
    // One click has two effects: the menu closes, and the widget under the pointer still receives
    // the press.
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(menu.panel()->isVisible());
    EXPECT_EQ(target->presses, 1);
}

TEST_F(IslandMenuTest, AllDisabledTakesNoFocusAndSwallowsArrows)
{
    auto list = entries();
    for (auto& e : list)
        e.enabled = false;
    IslandMenu menu(list, 210, 38, {}, env);
    menu.show(anchor);
    ASSERT_TRUE(menu.panel()->isVisible());
    for (ActionButton* b : menu.buttons())
        EXPECT_FALSE(b->hasFocus());
    // Sent to the panel itself, because no row holds the focus. The arrow has nowhere to go and
    // must not close the menu either.
    QTest::keyClick(menu.panel(), Qt::Key_Down);
    EXPECT_TRUE(menu.panel()->isVisible());
}

TEST_F(IslandMenuTest, HiddenAnchorShowsNothing)
{
    // Never shown, so there is no visible place to hang the menu from.
    QWidget orphan;
    IslandMenu menu(entries(), 210, 38, {}, env);
    menu.show(&orphan);
    EXPECT_FALSE(menu.panel()->isVisible());
    EXPECT_FALSE(menu.isShown());
}

TEST_F(IslandMenuTest, StatusMenuRevealsUnlessReduceMotion)
{
    IslandMenu status(entries(false), 154, 30, {}, env);
    status.show(anchor);
    EXPECT_TRUE(status.isRevealing());
    EXPECT_FALSE(status.content()->mask().isEmpty()) << "starts masked to 86 % of its height";
    // The content is 4 * 30 + 10 = 130 high, so the first mask covers about 112 of it.
    EXPECT_LT(status.content()->mask().boundingRect().height(), status.content()->height());
    // Moves the manual clock past the end of the reveal without any real waiting.
    advance(150);
    EXPECT_FALSE(status.isRevealing());
    EXPECT_TRUE(status.content()->mask().isEmpty()) << "the mask goes at the end";
    status.close();

    IslandMenu ordinary(entries(false), 210, 38, {}, env);
    ordinary.show(anchor);
    EXPECT_FALSE(ordinary.isRevealing()) << "only the status chooser reveals";
    ordinary.close();

    // Set last because the setting belongs to the fixture and would also have stopped the first
    // menu's reveal.
    accessibility.setReduceMotion(true);
    IslandMenu still(entries(false), 154, 30, {}, env);
    still.show(anchor);
    EXPECT_FALSE(still.isRevealing());
    EXPECT_TRUE(still.content()->mask().isEmpty());
}

TEST_F(IslandMenuTest, ClosingMidRevealDropsTheMask)
{
    IslandMenu status(entries(false), 154, 30, {}, env);
    status.show(anchor);
    // 50 ms is part of the way through, as the reveal is over by 150 ms at the latest.
    advance(50);
    int generation = status.revealGeneration();
    status.close();
    EXPECT_GT(status.revealGeneration(), generation);
    EXPECT_FALSE(status.isRevealing());
    EXPECT_TRUE(status.content()->mask().isEmpty());
    // Closing must also withdraw the reveal's timer, or it would fire for a menu that is closed or
    // gone. The tooltip uses the same scheduler, so nothing of its own may be waiting either.
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

} // namespace
} // namespace corvane
