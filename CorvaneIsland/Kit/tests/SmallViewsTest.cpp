/*
 * Exercises the small pieces of the island's interface one by one, mostly as real widgets driven
 * by synthetic clicks and keys. Alerts of both kinds share one convention for their answer: 1000
 * plus the index of the chosen button, or 0 when no button was chosen. The shadow tests combine
 * window state with pixels read from rendered images, which lie 48 further right and down than the
 * outline they are drawn from.
 */
#include "CorvaneIsland/Kit/ActionMenuItem.h"
#include "tests/support/ScopedEnvironment.h"
#include "CorvaneIsland/Kit/Alert.h"
#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/FlippedWorkView.h"
#include "CorvaneIsland/Kit/IslandAuxiliaryWindow.h"
#include "CorvaneIsland/Kit/IslandDialog.h"
#include "CorvaneIsland/Kit/WorkFileTooltip.h"
#include "CorvaneIsland/Kit/IslandShadow.h"
#include "CorvaneIsland/Kit/PassiveLabel.h"

#include "KitTestSupport.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace corvane {
namespace {

// Clicks the alert's button with that title once the modal loop runs.
void clickAlertButtonLater(const QString& title)
{
    // alert() blocks in its own modal loop, so the click has to be queued before the call. The
    // zero timer fires once that loop handles events, when the box is already the active modal
    // widget.
    QTimer::singleShot(0, [title] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons())
            if (b->text() == title)
                b->click();
    });
}

TEST(Alert, AnswersByButtonOrder)
{
    clickAlertButtonLater(QStringLiteral("好"));
    // The first title answers 1000 and the second 1001, so the caller goes by position in the list
    // and not by the wording.
    EXPECT_EQ(alert(QStringLiteral("操作未完成"), QStringLiteral("原因"), {QStringLiteral("好")}), 1000);

    clickAlertButtonLater(QStringLiteral("取消"));
    EXPECT_EQ(alert(QStringLiteral("确认"), QString(), {QStringLiteral("继续"), QStringLiteral("取消")}), 1001);

    // makeAlert builds the box without running it, so its texts and default button can be read at
    // leisure. The first title becomes the default button.
    auto box = makeAlert(QStringLiteral("标题"), QStringLiteral("说明"), {QStringLiteral("一"), QStringLiteral("二")});
    EXPECT_EQ(box->text(), QStringLiteral("标题"));
    EXPECT_EQ(box->informativeText(), QStringLiteral("说明"));
    EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("一"));
    EXPECT_EQ(alertResponse(*box), 0) << "nothing clicked yet";
}

TEST(IslandAuxiliaryWindow, EscapeRunsOnEscapeAndNeverCloses)
{
    IslandAuxiliaryWindow window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // onEscape is still unset here, so this covers the empty callback as well.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible()) << "without onEscape nothing happens";

    int escapes = 0;
    window.onEscape = [&] { ++escapes; };
    QPushButton child(QStringLiteral("子"), &window);
    child.show();
    child.setFocus();
    // The key is sent to the focused child and not to the window, yet it has to run the window's
    // handler exactly once.
    QTest::keyClick(&child, Qt::Key_Escape);
    EXPECT_EQ(escapes, 1) << "Escape in a child reaches the window";
    QTest::keyClick(&child, Qt::Key_Period, Qt::ControlModifier);
    EXPECT_EQ(escapes, 2) << "Ctrl+. cancels too";
    QTest::keyClick(&child, Qt::Key_Period);
    EXPECT_EQ(escapes, 2) << "a plain full stop does not";
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
}

TEST(IslandAuxiliaryWindow, ShouldCloseVetoesUserClosesButNotForcedOnes)
{
    IslandAuxiliaryWindow window;
    int closes = 0;
    // This veto refuses every time. close() then returns false and leaves the window up, while
    // closeNow() goes past the veto and still reports through willClose.
    window.shouldClose = [] { return false; };
    window.willClose = [&] { ++closes; };
    window.show();
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    window.closeNow();
    EXPECT_FALSE(window.isVisible());
    // One report in all: the refused close must not count, and the forced one counts once.
    EXPECT_EQ(closes, 1);
}

TEST(PassiveLabel, ClicksReachTheViewBelow)
{
    struct Target : QWidget {
        int presses = 0;
        void mousePressEvent(QMouseEvent*) override { ++presses; }
    } target;
    target.resize(200, 100);
    PassiveLabel label(QStringLiteral("说明文字"), &target);
    label.setGeometry(10, 10, 150, 30);
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
    QTest::mouseClick(&target, Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_EQ(target.presses, 1);
    // childAt passes over widgets that are transparent for mouse events. The point lies inside the
    // label, which spans 10 to 160 across and 10 to 40 down, so null shows that a click there
    // belongs to the target itself.
    EXPECT_EQ(target.childAt(50, 20), nullptr);

    label.setElideMode(Qt::ElideRight);
    // Five characters repeated twenty times make 100, far more than 150 points can hold, so the
    // shown text has to end in an ellipsis, U+2026.
    label.setText(QString(QStringLiteral("很长的标题")).repeated(20));
    EXPECT_TRUE(label.shownText().endsWith(QChar(0x2026)));
}

TEST(ActionMenuItem, RunsItsHandler)
{
    int runs = 0;
    ActionMenuItem item(QStringLiteral("在访达中显示"), [&] { ++runs; });
    item.trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(item.shortcut().isEmpty());
}

// A plain rectangle at the origin in place of an island outline, so that the expected pixel
// positions can be worked out by hand.
QPainterPath box(double w, double h)
{
    QPainterPath p;
    p.addRect(0, 0, w, h);
    return p;
}

TEST(IslandShadow, ShownOnlyForAVisibleExpandedIsland)
{
    QWidget island;
    island.setGeometry(300, 0, 400, 200);
    island.show();
    IslandShadow shadow;
    // One shadow serves all rows in order. Each later row departs from the first in a single
    // condition (a shape starting with 0, an invisible island, no shape at all), and any one of
    // them is enough to hide the window.
    struct Row {
        const char* name;
        std::optional<IslandShadowShape> shape;
        bool visible;
        bool shown;
    } rows[] = {
        {"expanded", IslandShadowShape{30, box(400, 200)}, true, true},
        {"collapsed", IslandShadowShape{0, box(400, 200)}, true, false},
        {"hidden", IslandShadowShape{30, box(400, 200)}, false, false},
        {"no layout", std::nullopt, true, false},
    };
    for (const auto& row : rows) {
        shadow.update(&island, row.shape, row.visible);
        EXPECT_EQ(shadow.window()->isVisible(), row.shown) << row.name;
    }
    // The last row left the shadow hidden, so it is shown again before its geometry and flags are
    // read.
    shadow.update(&island, IslandShadowShape{30, box(400, 200)}, true);
    // Grown by 48 on every side: 400 x 200 at 300, 0 becomes 496 x 296 at 252, -48, so the window
    // may start above the top of the screen.
    EXPECT_EQ(shadow.window()->geometry(), island.geometry().adjusted(-48, -48, 48, 48));
    EXPECT_TRUE(shadow.window()->windowFlags() & Qt::WindowTransparentForInput);
    // Not transient for the island (window managers stack those above it) and
    // not managed at all: its place directly below the island is kept by us.
    EXPECT_EQ(shadow.window()->parentWidget(), nullptr);
    EXPECT_TRUE(shadow.window()->windowFlags() & Qt::X11BypassWindowManagerHint);
}

TEST(IslandShadow, DrawsAroundTheOutlineAndErasesUnderIt)
{
    // The outline's size plus 48 on each side. The outline itself starts at 0, 0, which is why
    // each probe of it adds 48.
    const QSize size(400 + 96, 200 + 96);
    QImage image = IslandShadow::render(size, box(400, 200));
    auto alphaAt = [&](int x, int y) { return qAlpha(image.pixel(x, y)); };
    EXPECT_EQ(alphaAt(48 + 200, 48 + 100), 0) << "inside the outline: erased";
    // This point is 5 from the left edge and 5 from the bottom one (195 of 200). The shadow is
    // cast downwards, so erasing has to cover the outline right up to its border.
    EXPECT_EQ(alphaAt(48 + 5, 48 + 195), 0) << "just inside the bottom edge: erased";
    int below = alphaAt(48 + 200, 48 + 200 + 6);
    // Both probes lie about 6 outside the outline, so the difference between them comes from the
    // downward offset and not from the distance.
    int above = alphaAt(48 + 200, 48 - 6);
    EXPECT_GT(below, 10) << "dropped 8 points: strongest below";
    EXPECT_LE(below, 34);
    EXPECT_GT(below, above);
    EXPECT_GT(alphaAt(48 - 4, 48 + 100), 0) << "blurred around the sides";
    EXPECT_EQ(alphaAt(2, 2), 0) << "fades out within the margin";
    EXPECT_EQ(qRed(image.pixel(48 + 200, 48 + 206)), 0) << "black";
}

TEST(IslandShadow, BlurSpreadsAndKeepsTotalInk)
{
    QImage image(41, 41, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // An opaque 5 x 5 square, rows and columns 18 to 22, leaves 18 clear pixels on each side as
    // room for the blur to spread into.
    for (int y = 18; y <= 22; ++y)
        for (int x = 18; x <= 22; ++x)
            image.setPixel(x, y, qRgba(0, 0, 0, 255));
    blurImage(image, 3);
    int total = 0;
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x)
            total += qAlpha(image.pixel(x, y));
    EXPECT_LT(qAlpha(image.pixel(20, 20)), 255);
    // Column 26 is 4 beyond the square's last column, so it was clear before the blur and can only
    // have gained ink from it.
    EXPECT_GT(qAlpha(image.pixel(26, 20)), 0);
    // 25 pixels of 255 make 6375, and a tenth of that, 637, is allowed either way.
    EXPECT_NEAR(total, 25 * 255, 25 * 255 / 10) << "rounding per pixel aside, nothing appears or vanishes";
}

} // namespace
} // namespace corvane

namespace corvane::test {
namespace {

TEST(IslandAlert, TheIslandsDialogWithWrappedTextAndOrderedAnswers)
{
    ManualScheduler scheduler;
    FixedAccessibilitySettings accessibility;
    WorkFileTooltip hints(scheduler);
    // The environment holds the addresses of the three objects above, so they have to outlive
    // every alert built from it.
    const KitEnvironment environment{&scheduler, &accessibility, &hints};
    const QString text = QStringLiteral("附件已添加，但需求状态没有更新：主体任务会话已变化，请重新连接后再试一次这个操作。");
    struct Row {
        const char* name;
        int clicked; // index of the footer button, -1: Escape
        int answer;
    } rows[] = {{"first", 0, 1000}, {"second", 1, 1001}, {"escape", -1, 0}};
    for (const Row& row : rows) {
        // Each row gets a new alert, so no answer carries over from the row before.
        IslandAlert alert(QStringLiteral("操作未完成"), text, {QStringLiteral("重新定位"), QStringLiteral("取消")},
                          environment);
        IslandDialog& dialog = alert.dialog();
        EXPECT_TRUE(dialog.window->isModal() || dialog.window->windowModality() == Qt::ApplicationModal);
        EXPECT_EQ(dialog.titleLabel->text(), QStringLiteral("操作未完成"));
        ASSERT_NE(alert.informativeLabel(), nullptr);
        EXPECT_TRUE(alert.informativeLabel()->wordWrap());
        EXPECT_EQ(alert.informativeLabel()->width(), dialog.body->width());
        // The whole text fits its label: nothing cut at the bottom.
        const QRect needed = alert.informativeLabel()->fontMetrics().boundingRect(
            QRect(0, 0, alert.informativeLabel()->width(), 10000), Qt::TextWordWrap, alert.informativeLabel()->text());
        EXPECT_LE(needed.height(), alert.informativeLabel()->height()) << row.name;
        dialog.show(nullptr, false);
        // The name is a plain character pointer. Making one side a std::string compares the
        // characters instead of the addresses.
        if (row.name == std::string("first")) {
            // The picture has to be taken here, while the dialog is still up: the click further
            // down closes it.
            EXPECT_TRUE(QDir().mkpath(QString::fromStdString(test_support::artefactFolder("kit")))
                        && dialog.window->grab().save(QString::fromStdString(test_support::artefactFolder("kit")) + "/island-alert.png"));
        }
        std::vector<ActionButton*> buttons;
        for (ActionButton* b : dialog.footer->findChildren<ActionButton*>())
            buttons.push_back(b);
        // findChildren gives no promise about screen order. Sorting by x makes index 0 the
        // leftmost button, which is what the row's clicked index refers to.
        std::sort(buttons.begin(), buttons.end(), [](ActionButton* a, ActionButton* b) { return a->x() < b->x(); });
        ASSERT_EQ(buttons.size(), 2u);
        if (row.clicked >= 0)
            buttons[static_cast<std::size_t>(row.clicked)]->click();
        else
            QTest::keyClick(dialog.window, Qt::Key_Escape);
        // This also ties the button order on screen to the answers: the leftmost button must be
        // the first title passed in.
        EXPECT_EQ(alert.answer(), row.answer) << row.name;
        EXPECT_FALSE(dialog.window->isVisible()) << row.name;
    }
}

} // namespace
} // namespace corvane::test

namespace corvane::test {
namespace {

TEST(IslandAlert, ChineseWordsAreKeptWholeWhenWrapping)
{
    const QString joined = keepChineseWordsWhole(QStringLiteral("请重新连接后再试。"));
    // U+2060 is the zero-width word joiner, which forbids a line break where it stands. One has to
    // sit between the two characters of 重新 and of 连接.
    const QChar joiner(0x2060);
    EXPECT_TRUE(joined.contains(QStringLiteral("重") + joiner + QStringLiteral("新"))) << joined.toStdString();
    EXPECT_TRUE(joined.contains(QStringLiteral("连") + joiner + QStringLiteral("接"))) << joined.toStdString();
    QString plain = joined;
    plain.remove(joiner);
    EXPECT_EQ(plain, QStringLiteral("请重新连接后再试。")) << "only joiners are added";
    // Text without Chinese characters comes back unchanged, with no joiner added.
    EXPECT_EQ(keepChineseWordsWhole(QStringLiteral("file not found")), QStringLiteral("file not found"));
}

} // namespace
} // namespace corvane::test
