/*
 * Drives real buttons in a host window and checks what they draw, which handlers they call, and
 * when their hint and colour motion begin and end. Colours and positions are read from rendered
 * images at chosen pixels, while delays and animations are stepped with advance(), so a test can
 * stop one millisecond before a hint is due. Interaction tests first set up a button, then call
 * showHost(), and only then move the pointer or the focus, because the starting state must be
 * settled and unhovered.
 */
#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/IslandColor.h"
#include "CorvaneIsland/Kit/IslandInk.h"

#include "KitTestSupport.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace corvane {
namespace {

using test::near;
using test::render;
using test::drawnInkHeight;
using test::inkRows;
using test::measuredTextFont;

// A shown window holding buttons, so hover, focus and motion behave as on screen.
class Host : public QWidget {
public:
    Host() { resize(400, 200); }
    int rightPresses = 0;

protected:
    // A press that a button ignores travels on to its parent, so this count tells whether a right
    // click was passed on or swallowed.
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::RightButton)
            ++rightPresses;
    }
};

class ActionButtonTest : public test::KitTest {
protected:
    // The host becomes the button's parent and owner, and the handler counts clicks in the
    // fixture. A test that deletes a button itself is fine too, since the child then leaves its
    // parent.
    ActionButton* addButton(const QString& title, const QString& symbol = QString(), QRect frame = QRect(20, 20, 120, 30))
    {
        auto* button = new ActionButton(title, symbol, [this] { ++clicks; }, &host, env);
        button->setGeometry(frame);
        return button;
    }
    // Shown with the pointer away from every button and any motion settled.
    void showHost()
    {
        host.show();
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        unhover();
        advance(500);
    }
    // Qt drops a move to where the pointer already is, so each step moves it.
    void hover(QWidget* w)
    {
        QTest::mouseMove(&host, QPoint(1, 1));
        QTest::mouseMove(w, w->rect().center());
    }
    void unhover()
    {
        QTest::mouseMove(&host, QPoint(390, 190));
        QTest::mouseMove(&host, QPoint(391, 191));
    }

    // The next test's window opens where this one's was: leave the pointer
    // where no button is, or that window opens hovered.
    void TearDown() override
    {
        // Moved before the base class tears down, while the host and its buttons still exist.
        if (host.isVisible())
            unhover();
        KitTest::TearDown();
    }

    Host host;
    int clicks = 0;
};

TEST_F(ActionButtonTest, DisabledButtonsDrawAtTheirDisabledOpacity)
{
    auto* button = addButton(QString());
    button->setStyle(ActionButton::Style::primary);
    // Near the left edge at mid-height, and the title is empty, so the pixel shows the button's
    // fill alone.
    const QPoint inside(6, 15);
    EXPECT_TRUE(near(render(*button).pixelColor(inside), IslandInk::accent()));
    button->setEnabled(false);
    // 0.55 x 255 is 140.25, and the 0.4 below gives 102; the tolerance of 1 absorbs rounding.
    EXPECT_NEAR(render(*button).pixelColor(inside).alpha(), 140, 1) << "0.55 of opaque";
    button->disabledOpacity = 0.4;
    EXPECT_NEAR(render(*button).pixelColor(inside).alpha(), 102, 1);
}

TEST_F(ActionButtonTest, HoveredEmphasisedButtonsAreLighterEvenWhenPressed)
{
    auto* button = addButton(QString());
    button->setStyle(ActionButton::Style::primary);
    accessibility.setReduceMotion(true); // colours of the state at once
    showHost();
    const QPoint inside(6, 15);
    // Both come from the fill 104, 202, 255 that the last check of this test expects. Times 1.1 it
    // is 114.4, 222.2 and 255 at the cap; times 0.9 it is 93.6, 181.8 and 229.5.
    const QColor lighter(114, 222, 255);
    const QColor darker(94, 182, 230);

    // setDown gives the pressed look without any pointer, so pressing can be seen apart from
    // hovering. It runs no handler, which is why the count further down is 1.
    button->setDown(true);
    EXPECT_TRUE(near(render(*button).pixelColor(inside), darker)) << "pressed without hover: 10 % darker";
    button->setDown(false);

    hover(button);
    ASSERT_TRUE(button->isHovered());
    EXPECT_TRUE(near(render(*button).pixelColor(inside), lighter));
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    ASSERT_TRUE(button->isDown());
    EXPECT_TRUE(near(render(*button).pixelColor(inside), lighter)) << "hovered and pressed: still lighter";
    QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_EQ(clicks, 1);

    button->setEnabled(false);
    EXPECT_TRUE(near(render(*button).pixelColor(inside), QColor(104, 202, 255, 140)))
        << "a disabled button ignores hover";
}

TEST_F(ActionButtonTest, CompleteStyleOvalInsetsAndCheck)
{
    auto* button = addButton(QString(), QStringLiteral("checkmark"), QRect(0, 0, 30, 30));
    button->setStyle(ActionButton::Style::complete);
    QImage rest = render(*button);
    // At rest the oval runs from 7 to 23, so column 5 lies outside it; once selected it runs from
    // 5 to 25 and its stroke reaches that column.
    EXPECT_EQ(rest.pixelColor(5, 15).alpha(), 0);
    EXPECT_GT(rest.pixelColor(7, 15).alpha(), 20) << "stroke on the 7-point inset";
    EXPECT_EQ(rest.pixelColor(15, 15).alpha(), 0) << "no fill and no check at rest";

    button->setSelected(true);
    QImage selected = render(*button);
    EXPECT_GT(selected.pixelColor(5, 15).alpha(), 20) << "stroke on the 5-point inset";
    // The point is 6 left of and 5 below the centre, about 7.8 away, so it lies within the oval's
    // radius of 10 and shows the fill.
    EXPECT_TRUE(near(selected.pixelColor(9, 20), srgb(124, 204, 179, 42), 3)) << "selected fill";
    // The fill's alpha of 42 stays far below the threshold of 120, so it cannot be counted as part
    // of the glyph.
    int inked = 0;
    for (int y = 8; y < 22; ++y)
        for (int x = 8; x < 22; ++x)
            inked += selected.pixelColor(x, y).alpha() > 120 ? 1 : 0;
    EXPECT_GT(inked, 8) << "the check glyph is drawn when selected";
}

// Rightmost and leftmost columns holding ink (alpha above a threshold).
std::pair<int, int> inkColumns(const QImage& image, int fromX, int toX)
{
    // Both stay -1 when the range holds no ink. Columns are visited from left to right, so the
    // first hit fixes one end and later hits move the other; toX itself is not looked at.
    int first = -1, last = -1;
    for (int x = fromX; x < toX; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y).alpha() > 60) {
                if (first < 0)
                    first = x;
                last = x;
            }
    return {first, last};
}

TEST_F(ActionButtonTest, TitleStopsBeforeTheTrailingCheck)
{
    const QString longTitle = QStringLiteral("一个很长很长很长很长很长的标题 with words");
    for (bool check : {false, true}) {
        auto* button = addButton(longTitle, QString(), QRect(0, 0, 120, 30));
        button->setStyle(ActionButton::Style::plain);
        button->setRole(ActionButton::Role::menu);
        button->setLeftAligned(true);
        button->trailingCheck = check;
        QImage image = render(*button);
        // The check covers columns 100 to 111, being 12 wide and 8 from the edge. Stopping before
        // column 99 keeps its ink out of the title's measurement.
        auto [first, last] = inkColumns(image, 0, 120 - 21);
        EXPECT_EQ(first >= 10 && first <= 12, true) << "title starts at the inset, check " << check;
        // With the check the title's rectangle ends at 120 - 24 = 96, and one more column is
        // allowed for a soft edge. Without it the same long title has to reach beyond that column,
        // which shows that the limit comes from the check.
        if (check)
            EXPECT_LT(last, 120 - 24 + 1) << "nothing of the title past its rectangle";
        else
            EXPECT_GT(last, 120 - 24) << "without the check the title runs to 5 from the edge";
        // Removed before the next round, which places its button at the same spot.
        delete button;
    }
}

TEST_F(ActionButtonTest, ChineseTitlesAreCentredAndNotClipped)
{
    // The island's titles are Chinese, in a font whose line is taller than a
    // Latin font's. The button draws with the test font, and its ink is
    // compared with what that font draws for the title on its own.
    const QString title = QStringLiteral("已完成");
    const QFont font = measuredTextFont(13);
    const int drawn = drawnInkHeight(font, title);
    ASSERT_GT(drawn, 0);
    for (int height : {30, 38}) {
        auto* button = addButton(title, QString(), QRect(0, 0, 154, height));
        button->setFont(font);
        button->setStyle(ActionButton::Style::plain);
        button->setRole(ActionButton::Role::menu);
        button->setLeftAligned(true);
        // Rows are searched only between columns 10 and 100, where the left-aligned title lies.
        auto [top, bottom] = inkRows(render(*button), 10, 100);
        ASSERT_GE(top, 0) << height;
        // Both rows are inclusive, hence the + 1: ink in rows 8 to 21 is 14 high, and its centre
        // is (8 + 21 + 1) / 2 = 15, the middle of a button 30 high.
        EXPECT_GE(bottom - top + 1, drawn) << "nothing cut off, height " << height;
        EXPECT_NEAR((top + bottom + 1) / 2.0, height / 2.0, 1.5) << "centred, height " << height;
        delete button;
    }
}

TEST_F(ActionButtonTest, DisclosureGlyphPositions)
{
    auto* button = addButton(QStringLiteral("项目"), QStringLiteral("plus"), QRect(0, 0, 120, 28));
    button->setStyle(ActionButton::Style::plain);
    button->showsDisclosure = true;
    QImage image = render(*button);
    // Only the first 20 columns are searched, so the title's ink cannot extend the range. For a
    // 14-point glyph at 3, the plus begins at about 3 + 14 x 5 / 24 = 5.9, and the bounds leave
    // room for its line width.
    auto [glyphFirst, glyphLast] = inkColumns(image, 0, 20);
    EXPECT_GE(glyphFirst, 4);
    EXPECT_LE(glyphFirst, 6) << "leading glyph at x 3 (the plus starts 5/24 in)";
    auto [chevronFirst, chevronLast] = inkColumns(image, 108, 120);
    // The chevron's box covers columns 112 to 119; its last ink may fall a little short of the
    // box's edge.
    EXPECT_GE(chevronLast, 117) << "chevron flush with the right edge";
    EXPECT_GE(chevronFirst, 112) << "an 8-point chevron";
}

TEST_F(ActionButtonTest, HintAppearsAfterTheDelayAndAnythingHidesIt)
{
    auto* button = addButton(QStringLiteral("工作文件"));
    button->corvaneHint = QStringLiteral("打开 设计稿.fig");
    showHost();

    hover(button);
    EXPECT_TRUE(hints->isPending());
    // 139 and then 1 meet the tooltip's delay of 140 exactly, so a shorter or a longer delay would
    // both fail.
    advance(139);
    EXPECT_EQ(hints->panel(), nullptr);
    advance(1);
    ASSERT_NE(hints->panel(), nullptr);
    EXPECT_TRUE(hints->panel()->isVisible());
    EXPECT_EQ(hints->anchor(), button);

    // A key anywhere removes it and still reaches its target.
    QLineEdit other(&host);
    other.setGeometry(200, 100, 100, 24);
    // A child added to a window that is already shown stays hidden until it is shown itself, and a
    // hidden field could not take the focus.
    other.show();
    other.setFocus();
    QTest::keyClick(&other, Qt::Key_A);
    EXPECT_EQ(hints->panel(), nullptr);
    EXPECT_EQ(other.text(), QStringLiteral("a"));
}

TEST_F(ActionButtonTest, LeavingWithinTheDelayShowsNoHint)
{
    auto* button = addButton(QStringLiteral("工作文件"));
    button->corvaneHint = QStringLiteral("提示");
    showHost();
    hover(button);
    // Less than the delay of 140, so the hint is still pending when the pointer leaves; the 500
    // afterwards would have brought it up had it not been cancelled.
    advance(100);
    unhover();
    EXPECT_FALSE(button->isHovered());
    advance(500);
    EXPECT_EQ(hints->panel(), nullptr);
    EXPECT_FALSE(hints->isPending());

    button->setEnabled(false);
    hover(button);
    advance(500);
    EXPECT_EQ(hints->panel(), nullptr) << "a disabled button shows no hint";
}

TEST_F(ActionButtonTest, ClickHidesTheHintBeforeTheHandler)
{
    auto* button = addButton(QStringLiteral("工作文件"));
    button->corvaneHint = QStringLiteral("提示");
    bool hintGoneFirst = false;
    // The state is recorded inside the handler because a check after the click could not tell
    // which of the two came first.
    button->setHandler([&] { hintGoneFirst = hints->panel() == nullptr && hints->anchor() == nullptr; });
    showHost();
    hover(button);
    advance(200);
    ASSERT_NE(hints->panel(), nullptr);
    // click() sends no mouse press, so the tooltip's event filter does not see it and the button
    // has to hide the hint itself.
    button->click();
    EXPECT_TRUE(hintGoneFirst);
}

TEST_F(ActionButtonTest, RightClickRunsTheContextHandlerAndDisabledSwallowsIt)
{
    auto* button = addButton(QStringLiteral("卡片"));
    int context = 0;
    showHost();

    QTest::mouseClick(button, Qt::RightButton, {}, button->rect().center());
    EXPECT_EQ(host.rightPresses, 1) << "without a context handler the click goes on";

    // From here on the host's count must stay at 1: the button now handles the right click, and it
    // does not run the ordinary click handler for it.
    button->contextHandler = [&] { ++context; };
    QTest::mouseClick(button, Qt::RightButton, {}, button->rect().center());
    EXPECT_EQ(context, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(host.rightPresses, 1);

    button->setEnabled(false);
    QTest::mouseClick(button, Qt::RightButton, {}, button->rect().center());
    EXPECT_EQ(context, 1);
    EXPECT_EQ(host.rightPresses, 1) << "swallowed, not passed to the view behind";
}

TEST_F(ActionButtonTest, KeyboardFocusTellsOnFocusDrawsTheRingAndReturnClicks)
{
    auto* first = addButton(QStringLiteral("一"), QString(), QRect(10, 10, 80, 30));
    auto* second = addButton(QStringLiteral("二"), QString(), QRect(100, 10, 80, 30));
    std::vector<bool> told;
    second->onFocus = [&](bool on) { told.push_back(on); };
    second->corvaneHint = QStringLiteral("按 Return 打开");
    showHost();
    // Kept to show that the edge pixel changes with the focus and was not already in the ring's
    // colour.
    QImage before = render(*second);
    second->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(second->hasFocus());
    EXPECT_TRUE(hints->isPending()) << "focus shows the hint too";
    EXPECT_EQ(hints->anchor(), second);
    QImage focused = render(*second);
    QColor ring = focused.pixelColor(1, 15);
    EXPECT_TRUE(near(QColor(ring.red(), ring.green(), ring.blue()), IslandInk::accent(), 2)) << "focus ring";
    EXPECT_GT(ring.alpha(), 150) << "1.5 wide on the 1-point inset";
    EXPECT_NE(before.pixelColor(1, 15), focused.pixelColor(1, 15));
    QTest::keyClick(second, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(second, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks, 2) << "the keypad's Enter too";
    // Focusing the other button takes the focus from the second one, which must report false and
    // give up its hint.
    first->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_EQ(hints->anchor(), nullptr) << "resigning hides it";

    second->setEnabled(false);
    second->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(second->hasFocus()) << "a disabled button takes no focus";
}

TEST_F(ActionButtonTest, WindowActivationIsNoFocusChange)
{
    auto* button = addButton(QStringLiteral("工作文件"));
    button->corvaneHint = QStringLiteral("提示");
    std::vector<bool> told;
    button->onFocus = [&](bool on) { told.push_back(on); };
    showHost();
    // Qt delivers focus changes to widgets of the active window, so the host has to be active
    // before the button is focused.
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    button->setFocus(Qt::TabFocusReason);
    advance(200);
    ASSERT_NE(hints->panel(), nullptr);
    // Taken down by hand, so that a hint pending later can only come from a new request.
    hints->hide();

    // Another window takes the keyboard and gives it back: the button stays its
    // window's focused one throughout.
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    // Switching windows makes Qt send the button focus events as well; it must not pass them on,
    // so the single true from the first focus is still the whole record.
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_FALSE(hints->isPending()) << "no hint again";
    EXPECT_EQ(host.focusWidget(), button);

    // Focus moved while the window is in the back is told when it comes back.
    auto* next = addButton(QStringLiteral("下一个"), QString(), QRect(200, 20, 120, 30));
    // The host is already shown, so this new button needs its own show() before it can be focused.
    next->show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // While the host is in the back this only changes which widget it will focus. The first button
    // hears of its loss when the host is activated again.
    next->setFocus(Qt::OtherFocusReason);
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    EXPECT_EQ(host.focusWidget(), next);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    button->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(told, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(hints->isPending()) << "the hint shows again on a real return of focus";
}

TEST_F(ActionButtonTest, ColourTransitionTicksUntilItsEnd)
{
    auto* button = addButton(QStringLiteral("设计稿.fig"));
    button->setStyle(ActionButton::Style::missing);
    showHost();
    const QPoint inside(4, 15);
    QImage rest = render(*button); // the first draw records the rest colours
    EXPECT_FALSE(button->colorTickerRunning());

    hover(button);
    // Hovering alone starts no motion; the draw after it notices the new target colours and starts
    // the ticker. This first frame therefore still has the rest colours.
    QImage start = render(*button);
    EXPECT_TRUE(button->colorTickerRunning());
    EXPECT_EQ(start.pixelColor(inside), rest.pixelColor(inside)) << "moves from where it was";
    // Stops part of the way, where the colour must differ from both ends; the 200 that follow
    // carry the motion past its end.
    advance(40);
    QColor mid = render(*button).pixelColor(inside);
    advance(200);
    EXPECT_FALSE(button->colorTickerRunning()) << "the ticker stops itself at the end";
    QColor end = render(*button).pixelColor(inside);
    EXPECT_TRUE(near(end, srgb(38, 71, 92))) << "the hover fill";
    EXPECT_NE(mid, end);
    EXPECT_NE(mid, rest.pixelColor(inside));
    EXPECT_GT(mid.alpha(), rest.pixelColor(inside).alpha()) << "part of the way towards opaque";
}

TEST_F(ActionButtonTest, LeavingTheWindowStopsTheTickerAndForgetsTheMotion)
{
    auto* button = addButton(QStringLiteral("设计稿.fig"));
    button->setStyle(ActionButton::Style::missing);
    showHost();
    // This draw records the rest colours, without which the hovered draw would have nothing to
    // move from.
    render(*button);
    hover(button);
    ASSERT_TRUE(button->isHovered());
    render(*button);
    ASSERT_TRUE(button->colorTickerRunning());

    // Taking the button out of its parent also takes it out of the window and leaves it without an
    // owner, so the test deletes it at the end.
    button->setParent(nullptr);
    EXPECT_FALSE(button->colorTickerRunning());
    EXPECT_FALSE(button->colorMotion().target.has_value());
    // Nothing may be left in the scheduler, neither a tick nor a hint's delay.
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    delete button;
}

TEST_F(ActionButtonTest, NoTickerWithoutMotion)
{
    struct Row {
        const char* name;
        ActionButton::Style style;
        bool reduceMotion;
        bool ticks;
    } rows[] = {
        {"filter", ActionButton::Style::filter, false, true},
        {"linked", ActionButton::Style::linked, false, true},
        {"fileAction never animates", ActionButton::Style::fileAction, false, false},
        {"reduce motion", ActionButton::Style::linked, true, false},
        {"secondary only lightens on hover", ActionButton::Style::secondary, false, false},
    };
    showHost();
    for (const auto& row : rows) {
        accessibility.setReduceMotion(row.reduceMotion);
        auto* button = addButton(QStringLiteral("按钮"));
        button->setStyle(row.style);
        button->show();
        // Hovering has to start after the rest colours are drawn, so the pointer is moved off
        // before the first render.
        unhover();
        render(*button);
        hover(button);
        QImage hovered = render(*button);
        // Read right after the hovered draw and without advancing the clock, so a ticker that was
        // started is still running.
        EXPECT_EQ(button->colorTickerRunning(), row.ticks) << row.name;
        if (row.style == ActionButton::Style::fileAction) {
            EXPECT_TRUE(near(hovered.pixelColor(4, 15), srgb(62, 98, 119))) << "switches at once";
        }
        // The next button appears at the same place and must not open under the pointer.
        unhover();
        delete button;
    }
}

} // namespace
} // namespace corvane
