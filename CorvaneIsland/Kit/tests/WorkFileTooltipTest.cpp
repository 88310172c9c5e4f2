/*
 * Covers the hint from its parts to its life: first the placement rule and the label's text and
 * size, which need no window, then hints shown for real anchors. In those, show() only starts a
 * delay, and the panel exists once advance() has moved time on by 140 ms in all. Scrolling or
 * hiding the anchor ends a visible hint, while deleting the anchor or showing another hint ends a
 * pending one.
 */
#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/WorkFileTooltip.h"

#include "KitTestSupport.h"

#include <QLabel>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

namespace corvane {
namespace {

TEST(WorkFileTooltipPlacement, BelowAndInsideTheArea)
{
    const QRect area(0, 0, 1000, 800);
    const QSize panel(120, 30);
    // The hint goes 6 below the anchor if it fits there, else 6 above, and is kept 10 inside the
    // left and right edges. An anchor at 100 and 30 high gives 136. One at 760 would end the hint
    // at 826, past 800, so it moves up to 724. In the last row the hint ends at exactly 800, which
    // still counts as fitting.
    struct Row {
        const char* name;
        QRect anchor;
        QPoint origin;
    } rows[] = {
        {"below, aligned with the left edge", QRect(100, 100, 80, 30), QPoint(100, 136)},
        {"near the bottom: above, 6 away", QRect(100, 760, 80, 30), QPoint(100, 760 - 6 - 30)},
        {"near the right edge: ends 10 inside", QRect(950, 100, 40, 30), QPoint(1000 - 120 - 10, 136)},
        {"near the left edge: 10 inside", QRect(-20, 100, 40, 30), QPoint(10, 136)},
        {"exactly fits below", QRect(100, 800 - 30 - 36, 80, 30), QPoint(100, 800 - 30)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(WorkFileTooltip::placement(row.anchor, panel, area), row.origin) << row.name;
}

TEST(WorkFileTooltipLabel, OneLineTruncatedAtTheMaximumWidth)
{
    // The caller owns the label that makeLabel returns, so each one here is held in a unique_ptr.
    std::unique_ptr<QLabel> label(WorkFileTooltip::makeLabel(QStringLiteral("第一行\n第二行"), 270));
    EXPECT_EQ(label->text(), QStringLiteral("第一行 第二行"));
    EXPECT_GE(label->width(), 20);
    // Its height fits the line as drawn, in the CJK fallback font.
    const QSizeF line = QFontMetricsF(label->font()).size(Qt::TextSingleLine, label->text());
    // Label sizes are whole numbers while the measured line is fractional, so rounding has to go
    // up or the text would be clipped.
    EXPECT_GE(label->height(), std::ceil(line.height()));
    EXPECT_GE(label->width(), std::ceil(line.width())) << "not truncated when it fits";

    struct Row {
        const char* name;
        QString text;
        QString shown;
    } breaks[] = {
        {"CR LF is one break", QStringLiteral("打开\r\n设计稿"), QStringLiteral("打开 设计稿")},
        {"a lone CR", QStringLiteral("打开\r设计稿"), QStringLiteral("打开 设计稿")},
        {"line and paragraph separators", QStringLiteral("a\u2028b\u2029c"), QStringLiteral("a b c")},
        {"each break is a space", QStringLiteral("a\n\nb"), QStringLiteral("a  b")},
    };
    for (const auto& row : breaks) {
        std::unique_ptr<QLabel> broken(WorkFileTooltip::makeLabel(row.text, 270));
        EXPECT_EQ(broken->text(), row.shown) << row.name;
    }

    std::unique_ptr<QLabel> tiny(WorkFileTooltip::makeLabel(QStringLiteral("a"), 270));
    EXPECT_EQ(tiny->width(), 20) << "at least 20 wide";

    // Six characters repeated thirty times make 180, too many for 270, so the label stops at
    // exactly the maximum and the text is cut to match.
    QString longText = QString(QStringLiteral("很长的文件名")).repeated(30);
    std::unique_ptr<QLabel> cut(WorkFileTooltip::makeLabel(longText, 270));
    EXPECT_EQ(cut->width(), 270);
    EXPECT_TRUE(cut->text().endsWith(QChar(0x2026))) << cut->text().toStdString();
}

// hints, env and advance() used below come from KitTest.
class WorkFileTooltipTest : public test::KitTest {};

TEST_F(WorkFileTooltipTest, ShownBesideTheAnchorAndGoneOnScroll)
{
    QWidget window;
    window.resize(300, 200);
    QWidget anchor(&window);
    anchor.setGeometry(20, 30, 60, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    hints->show(QStringLiteral("提示\n文字"), &anchor);
    advance(140);
    QWidget* panel = hints->panel();
    ASSERT_NE(panel, nullptr);
    QPoint anchorGlobal = anchor.mapToGlobal(QPoint(0, 0));
    // The anchor is 20 high and the gap is 6, the same rule as in the placement table. It holds
    // only while there is room for the panel below the anchor.
    EXPECT_EQ(panel->geometry().top(), anchorGlobal.y() + 20 + 6);
    EXPECT_EQ(panel->geometry().left(), anchorGlobal.x());
    auto* label = panel->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->pos(), QPoint(10, 7));
    // The padding is 10 at the sides and 7 above and below, which adds 20 and 14 to the label's
    // size.
    EXPECT_EQ(panel->size(), label->size() + QSize(20, 14));

    QWheelEvent wheel(QPointF(5, 5), QPointF(anchorGlobal), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // The wheel event goes to the window and not to the anchor, so scrolling elsewhere in the
    // window has to end the hint too.
    QApplication::sendEvent(&window, &wheel);
    EXPECT_EQ(hints->panel(), nullptr);
}

TEST_F(WorkFileTooltipTest, AnchorsThatGoAwayLeaveNoHint)
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    {
        auto* button = new ActionButton(QStringLiteral("按钮"), {}, &window, env);
        button->setGeometry(10, 10, 80, 30);
        button->show();
        hints->show(QStringLiteral("提示"), button);
        // The button dies before the delay is over. When time moves on, the pending hint must
        // neither appear nor reach for its former anchor.
        delete button; // pending
    }
    advance(200);
    EXPECT_EQ(hints->panel(), nullptr);

    auto* button = new ActionButton(QStringLiteral("按钮"), {}, &window, env);
    button->setGeometry(10, 10, 80, 30);
    button->show();
    hints->show(QStringLiteral("提示"), button);
    advance(200);
    ASSERT_NE(hints->panel(), nullptr);
    // No advance() follows, so the panel and the anchor both have to be cleared at once by the
    // hiding itself.
    button->hide(); // shown, then removed
    EXPECT_EQ(hints->panel(), nullptr);
    EXPECT_EQ(hints->anchor(), nullptr);
    delete button;
}

TEST_F(WorkFileTooltipTest, ANewHintReplacesThePendingOne)
{
    QWidget window;
    window.resize(300, 200);
    QWidget a(&window), b(&window);
    a.setGeometry(0, 0, 50, 20);
    b.setGeometry(60, 0, 50, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    hints->show(QStringLiteral("A"), &a);
    // 100 ms is too short for A's hint. If B took over A's start, the next 100 would bring the
    // panel up at 200; instead B has waited 100 by then, and the last 40 completes its own 140.
    advance(100);
    hints->show(QStringLiteral("B"), &b);
    advance(100);
    EXPECT_EQ(hints->panel(), nullptr) << "B's delay starts again";
    advance(40);
    ASSERT_NE(hints->panel(), nullptr);
    EXPECT_EQ(hints->anchor(), &b);
    EXPECT_EQ(hints->panel()->findChild<QLabel*>()->text(), QStringLiteral("B"));
}

} // namespace
} // namespace corvane
