/*
 * Pins down the island dialog from two sides. The metrics tests call free functions with plain
 * numbers and compare exact rectangles, so they need no window and no fixture. The remaining tests
 * build real dialogs on the fixture's environment, drive them through configure(), actions(),
 * show() and the close path, and read geometry and visibility back from the child widgets. Their
 * footer buttons come from a fixture helper that records clicks in one shared list.
 */
#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/FlippedWorkView.h"
#include "CorvaneIsland/Kit/IslandColor.h"
#include "CorvaneIsland/Kit/IslandDialog.h"
#include "CorvaneIsland/Kit/IslandHeaderMaterial.h"
#include "CorvaneIsland/Kit/IslandInk.h"
#include "CorvaneIsland/Kit/PassiveLabel.h"

#include "KitTestSupport.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace corvane {
namespace {

using test::near;

// The narrow layout includes width 500 itself, so the rows sit directly on both sides of that
// edge. A subtitle adds 16 to the header and lifts the title by 4 in either layout, while footer,
// inset and gap depend on the width alone.
TEST(IslandDialogMetrics, WideAndNarrowAtTheBoundary)
{
    struct Row {
        const char* name;
        double width;
        bool subtitle;
        double header, footer, inset, gap, titleY;
    } rows[] = {
        {"500 is narrow", 500, false, 64, 64, 22, 22, 20},
        {"500 with subtitle", 500, true, 80, 64, 22, 22, 16},
        {"501 is wide", 501, false, 60, 60, 20, 18, 20},
        {"501 with subtitle", 501, true, 76, 60, 20, 18, 16},
    };
    for (const auto& row : rows) {
        auto m = islandDialogMetrics(row.width, 400, row.subtitle);
        EXPECT_EQ(m.headerHeight, row.header) << row.name;
        EXPECT_EQ(m.footerHeight, row.footer) << row.name;
        // The title's right edge lands at width - 54 whatever the inset is, which leaves 4 before
        // the close button that starts at width - 50.
        EXPECT_EQ(m.title, QRectF(row.inset, row.titleY, row.width - row.inset - 54, 24)) << row.name;
        // The subtitle rectangle is returned for rows without a subtitle too. There the title runs
        // from 20 to 44 and overlaps it, so it is only usable when a subtitle exists.
        EXPECT_EQ(m.subtitle, QRectF(row.inset, 43, row.width - row.inset - 54, 18)) << row.name;
        EXPECT_EQ(m.closeButton, QRectF(row.width - 50, 17, 28, 28)) << row.name;
        // For 501 with a subtitle the body starts at 76 + 18 = 94 and is 400 - 76 - 60 - 36 = 228
        // high.
        EXPECT_EQ(m.bodyScroll, QRectF(row.inset, row.header + row.gap, row.width - 2 * row.inset,
                                       400 - row.header - row.footer - 2 * row.gap))
            << row.name;
        EXPECT_EQ(m.footer, QRectF(0, 400 - row.footer, row.width, row.footer)) << row.name;
    }
    // Width 400 is narrow, so the plain sum would be 100 - 64 - 64 - 44 = -72; the lower limit
    // replaces it.
    EXPECT_EQ(islandDialogMetrics(400, 100, false).bodyScroll.height(), 20) << "a body is at least 20 high";
}

TEST(IslandDialogMetrics, FooterButtonsFromTheRight)
{
    // A frame is 26 wider than the width passed in: 100.5 gives 126.5, while 30 gives 56 and is
    // raised to 64. Frames keep the order of the input, so the last one is placed first, at x
    // 451.5, and the other at 379.5.
    auto frames = islandDialogFooterFrames(600, {30, 100.5});
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], QRectF(600 - 22 - 126.5, 14, 126.5, 33)) << "the last ends 22 from the edge";
    EXPECT_EQ(frames[0], QRectF(600 - 22 - 126.5 - 8 - 64, 14, 64, 33)) << "at least 64 wide, 8 apart";
}

TEST(IslandDialogMetrics, OriginCentredOrBelowTheTop)
{
    // The area starts at y 25 rather than 0, so an origin that forgot the area's own offset would
    // not match. The expected tops are 71 near the top and 252.5 when centred.
    QRectF reference(0, 25, 1440, 875);
    EXPECT_EQ(islandDialogOrigin(reference, QSizeF(540, 420), true), QPointF(450, 25 + 46));
    EXPECT_EQ(islandDialogOrigin(reference, QSizeF(540, 420), false), QPointF(450, 25 + 437.5 - 210));
}

class IslandDialogTest : public test::KitTest {
protected:
    // Makes a button that appends its own title to pressed. The handler holds the fixture's this,
    // so it must not run after the fixture is gone. Handing the button to actions() makes it a
    // child of the dialog's footer.
    ActionButton* button(const QString& title)
    {
        return new ActionButton(title, [this, title] { pressed << title; }, nullptr, env);
    }
    QStringList pressed;
};

TEST_F(IslandDialogTest, ConstructionAndConfigure)
{
    IslandDialog dialog(540, 420, env);
    EXPECT_EQ(dialog.heading->flavor(), IslandHeaderFlavor::header);
    EXPECT_TRUE(dialog.subtitleLabel->isHidden());
    EXPECT_EQ(dialog.headerHeight, 60);
    EXPECT_EQ(dialog.closeButton->role(), ActionButton::Role::dialogClose);
    EXPECT_EQ(dialog.closeButton->accessibleName(), QStringLiteral("关闭窗口"));
    EXPECT_EQ(dialog.closeButton->geometry(), QRect(490, 17, 28, 28));

    // Taken before configure() changes the height from 420 to 500: the window has to grow
    // downwards, not around its centre.
    const QPoint top = dialog.window->pos();
    dialog.configure(QStringLiteral("选择任务"), QStringLiteral("3 个文件"), 500);
    EXPECT_EQ(dialog.window->pos(), top) << "the top edge stays";
    EXPECT_EQ(dialog.window->height(), 500);
    EXPECT_EQ(dialog.headerHeight, 76);
    EXPECT_FALSE(dialog.subtitleLabel->isHidden());
    EXPECT_EQ(dialog.titleLabel->geometry().y(), 16);
    EXPECT_EQ(dialog.window->windowTitle(), QStringLiteral("选择任务"));
    EXPECT_EQ(dialog.footer->geometry(), QRect(0, 440, 540, 60));
    EXPECT_EQ(dialog.bodyScroll->geometry(), QRect(20, 94, 500, 500 - 76 - 60 - 36));

    // An empty subtitle has to undo the earlier one, taking the header from 76 back to 60 and the
    // title from 16 to 20.
    dialog.configure(QStringLiteral("选择任务"), QString());
    EXPECT_EQ(dialog.window->height(), 500) << "no height: the frame is untouched";
    EXPECT_EQ(dialog.titleLabel->geometry().y(), 20);
    EXPECT_EQ(dialog.headerHeight, 60);

    // 500 falls on the narrow side, where the header takes another flavor.
    IslandDialog narrow(500, 300, env);
    EXPECT_EQ(narrow.heading->flavor(), IslandHeaderFlavor::shelfHeader);
}

TEST_F(IslandDialogTest, ActionsReplaceTheFooterButtons)
{
    IslandDialog dialog(540, 420, env);
    ActionButton* cancel = button(QStringLiteral("取消"));
    ActionButton* confirm = button(QStringLiteral("添加到任务"));
    dialog.actions({cancel, confirm});
    // QRect::right() is left + width - 1, so the + 1 gives the true outer edge, here 518.
    EXPECT_EQ(confirm->geometry().right() + 1, 540 - 22);
    EXPECT_EQ(cancel->geometry().right() + 1 + 8, confirm->geometry().left());
    EXPECT_EQ(cancel->geometry().width(), 64);
    EXPECT_EQ(confirm->disabledOpacity, 0.5);

    ActionButton* done = button(QStringLiteral("完成"));
    dialog.actions({done});
    // No event loop runs after actions(), so the old buttons must have left the footer within that
    // call. A deferred delete alone would still be found here.
    auto buttons = dialog.footer->findChildren<ActionButton*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front(), done);

    dialog.actions({});
    EXPECT_TRUE(dialog.footer->findChildren<ActionButton*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
    auto others = dialog.footer->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(others.size(), 1) << "only the divider stays";
    EXPECT_EQ(others.front()->geometry(), QRect(0, 0, 540, 1));

    // The dimming of disabled buttons follows the width as well: 0.4 in a narrow dialog against
    // 0.5 in a wide one.
    IslandDialog narrow(500, 300, env);
    ActionButton* one = button(QStringLiteral("好"));
    narrow.actions({one});
    EXPECT_EQ(one->disabledOpacity, 0.4);
}

TEST_F(IslandDialogTest, FooterButtonsAndEscapeReachTheOwner)
{
    IslandDialog dialog(540, 420, env);
    int closes = 0;
    dialog.onClose = [&] { ++closes; };
    ActionButton* confirm = button(QStringLiteral("确定"));
    dialog.actions({confirm});
    // With no window to refer to, the dialog is placed on the primary screen; true picks the
    // position 46 below the top of its available area.
    dialog.show(nullptr, true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.window));
    QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_EQ(dialog.window->y(), screen->availableGeometry().top() + 46);
    // QRect::center() works in whole pixels (719 for a width of 1440), so the centre is taken from
    // a QRectF and only the final position is rounded.
    QRectF available(screen->availableGeometry());
    EXPECT_EQ(dialog.window->x(), qRound(available.center().x() - 270));

    // Clicking a footer button runs its handler and nothing else: closes reaches 1 only through
    // the Escape below, so the click did not close the dialog.
    QTest::mouseClick(confirm, Qt::LeftButton, {}, confirm->rect().center());
    EXPECT_EQ(pressed, QStringList{QStringLiteral("确定")});

    QTest::keyClick(dialog.window, Qt::Key_Escape);
    EXPECT_FALSE(dialog.window->isVisible());
    EXPECT_EQ(closes, 1);
}

TEST_F(IslandDialogTest, CanCloseAndInterceptCloseKeepItOpen)
{
    IslandDialog dialog(540, 420, env);
    bool allowed = false;
    int closes = 0, intercepts = 0;
    dialog.canClose = [&] { return allowed; };
    dialog.onClose = [&] { ++closes; };
    // canClose is set before this call because configure() brings the close button in line with
    // its answer. That is also why configure() runs again once allowed has changed.
    dialog.configure(QStringLiteral("正在保存"), QString());
    EXPECT_FALSE(dialog.closeButton->isEnabled());
    dialog.show(nullptr, false);
    QTest::keyClick(dialog.window, Qt::Key_Escape);
    EXPECT_TRUE(dialog.window->isVisible());
    // QWidget::close() returns false when the close event is refused, so the window system's route
    // obeys the same condition as Escape.
    EXPECT_FALSE(dialog.window->close()) << "the window asks canClose";
    EXPECT_EQ(closes, 0);

    allowed = true;
    // Asked once closing is permitted. Returning false keeps the window open and onClose silent;
    // returning true lets the close go on.
    dialog.interceptClose = [&] {
        ++intercepts;
        return false;
    };
    dialog.configure(QStringLiteral("已保存"), QString());
    EXPECT_TRUE(dialog.closeButton->isEnabled());
    dialog.closeButton->click();
    EXPECT_EQ(intercepts, 1);
    EXPECT_TRUE(dialog.window->isVisible());
    EXPECT_EQ(closes, 0);

    dialog.interceptClose = [] { return true; };
    dialog.closeButton->click();
    EXPECT_FALSE(dialog.window->isVisible());
    EXPECT_EQ(closes, 1);
}

// onClose destroys the dialog while the close request is still running inside it, so nothing after
// that callback may touch the dialog.
TEST_F(IslandDialogTest, OwnersMayReleaseTheDialogWhenItCloses)
{
    // The close button, Escape and a footer button that runs the close request.
    for (int way = 0; way < 3; ++way) {
        auto dialog = std::make_unique<IslandDialog>(540, 420, env);
        int closes = 0;
        // The count comes before reset(), since reset() also destroys the dialog that holds this
        // lambda and its captures.
        dialog->onClose = [&] {
            ++closes;
            dialog.reset();
        };
        IslandDialog* raw = dialog.get();
        ActionButton* done = button(QStringLiteral("完成"));
        // Replaces the recording handler from button(). The raw pointer stays valid because the
        // button lives in that dialog's footer.
        done->setHandler([raw] { raw->requestClose(); });
        dialog->actions({done});
        dialog->show(nullptr, false);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog->window));
        if (way == 0)
            QTest::mouseClick(dialog->closeButton, Qt::LeftButton, {}, QPoint(14, 14));
        else if (way == 1)
            QTest::keyPress(dialog->window, Qt::Key_Escape); // no release: the window is gone
        else
            QTest::mouseClick(done, Qt::LeftButton, {}, done->rect().center());
        // Exactly one: destroying the dialog from inside onClose must not report a second close.
        EXPECT_EQ(closes, 1) << way;
        EXPECT_EQ(dialog, nullptr) << way;
    }
}

TEST_F(IslandDialogTest, FitContentCoversTheBody)
{
    IslandDialog dialog(540, 420, env);
    dialog.configure(QStringLiteral("详情"), QString());
    // 420 - 60 - 60 - 36 = 264, the height the body falls back to when it holds nothing taller.
    const int viewport = dialog.bodyScroll->height();
    EXPECT_EQ(dialog.body->width(), 500) << "the body spans the scroll view";
    dialog.fitContent();
    EXPECT_EQ(dialog.body->height(), viewport);
    auto* row = new QWidget(dialog.body);
    // The row ends at 600 + 40 = 640, well past the 264 visible, so fitContent() must take the
    // lowest child edge as the height.
    row->setGeometry(0, 600, 100, 40);
    dialog.fitContent();
    EXPECT_EQ(dialog.body->height(), 640);

    // The scroller overlays the body rather than narrowing it.
    dialog.show(nullptr, false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.window));
    // The scroll range is what does not fit: 640 - 264 = 376.
    EXPECT_EQ(dialog.bodyScroll->verticalScrollBar()->maximum(), 640 - viewport);
    EXPECT_EQ(dialog.bodyScroll->viewport()->width(), 500);
}

TEST_F(IslandDialogTest, DrawsItsRoundedChrome)
{
    IslandDialog dialog(540, 300, env);
    dialog.configure(QStringLiteral("标题"), QStringLiteral("副标题"));
    dialog.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.window));
    QImage image = test::render(*dialog.window);
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0) << "outside the rounded corner";
    // The body spans y 94 to 222 here, so (270, 200) lies inside its empty area.
    EXPECT_TRUE(near(image.pixelColor(270, 200), IslandInk::content(), 1)) << "body background";
    QColor header = image.pixelColor(270, 40);
    // The header tint is slightly translucent, so alpha gets a lower bound instead of an exact
    // value.
    EXPECT_GT(header.alpha(), 230) << "header material";
    EXPECT_NE(header, image.pixelColor(270, 200));
}

} // namespace
} // namespace corvane
