// Renders every button style and plain role in each state, two dialogs, the two
// menus and a hover hint into PNGs under the build tree, for a person to look at.
#include "CorvaneIsland/Kit/ActionButton.h"
#include "tests/support/ScopedEnvironment.h"
#include "CorvaneIsland/Kit/IslandColor.h"
#include "CorvaneIsland/Kit/IslandDialog.h"
#include "CorvaneIsland/Kit/IslandFont.h"
#include "CorvaneIsland/Kit/IslandHoverView.h"
#include "CorvaneIsland/Kit/IslandInk.h"
#include "CorvaneIsland/Kit/IslandMenu.h"
#include "CorvaneIsland/Kit/IslandProgressView.h"
#include "CorvaneIsland/Kit/FlippedWorkView.h"
#include "CorvaneIsland/Kit/PassiveLabel.h"

#include "KitTestSupport.h"

#include <QDir>
#include <QPainter>
#include <QTest>

namespace corvane {
namespace {

// Creates the folder on each call, which succeeds if it is already there, so the tests can run
// alone or in any order. A folder that could not be made shows up later, when the save is
// asserted.
QString artefactPath(const QString& name)
{
    QDir().mkpath(QString::fromStdString(test_support::artefactFolder("kit")));
    return QString::fromStdString(test_support::artefactFolder("kit")) + QLatin1Char('/') + name;
}

class ArtefactsTest : public test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        accessibility.setReduceMotion(true); // each state's colours at once
    }
};

// The column order of the sheet comes from the states array in the test, not from the order here.
enum class CellState { rest, hovered, pressed, selected, disabled, focused };

// Puts a fresh button into one state. Nothing here undoes a state, so each cell needs a new
// button.
void apply(ActionButton& button, CellState state)
{
    switch (state) {
    case CellState::hovered: {
        // The event is sent straight to the button and handled before sendEvent returns, so the
        // hover is in place at once and the real pointer stays where it is.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(&button, &enter);
        break;
    }
    // A press by mouse happens under the pointer, so the cell is hovered as well as down. There is
    // no release, which keeps the button down until it is rendered.
    case CellState::pressed: {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(&button, &enter);
        button.setDown(true);
        break;
    }
    case CellState::selected:
        button.setSelected(true);
        // Reads the style, so the caller must have set it before calling apply.
        button.trailingCheck = button.style() == ActionButton::Style::plain;
        break;
    case CellState::disabled:
        button.setEnabled(false);
        break;
    case CellState::focused:
        button.setFocus(Qt::TabFocusReason);
        break;
    case CellState::rest:
        break;
    }
}

// Builds one sheet with a row for each style or plain role and a column for each state. A new
// button is made, styled, shown, put into its state and rendered for every cell, then copied into
// the grid.
TEST_F(ArtefactsTest, EveryStyleRoleAndState)
{
    struct Kind {
        QString name;
        ActionButton::Style style;
        ActionButton::Role role;
        QString symbol;
    };
    // The index is the enumerator's value: styleNames[s] labels the style cast from s. The names
    // must therefore keep the order of the enumeration, or the labels would sit beside the wrong
    // buttons. The role names below work the same way.
    const char* styleNames[] = {"plain", "secondary", "primary", "danger", "filter", "linked", "missing",
                                "emptyFile", "fileAction", "attachment", "complete"};
    const char* roleNames[] = {"none", "newTask", "allTasks", "taskEdit", "attachmentToggle", "status",
                               "textAction", "shelfMore", "shelfPaging", "shelfAdd", "shelfHeaderAdd",
                               "topline", "menu", "statusOption", "dialogClose"};
    std::vector<Kind> kinds;
    // Styles 5 and 6, linked and missing, get the link symbol and the others a document. The
    // complete style is added on its own afterwards because it takes a checkmark.
    for (int s = 1; s <= 9; ++s)
        kinds.push_back({QString::fromLatin1(styleNames[s]), static_cast<ActionButton::Style>(s), ActionButton::Role::none,
                         s == 5 || s == 6 ? QStringLiteral("link") : QStringLiteral("doc")});
    kinds.push_back({QStringLiteral("complete"), ActionButton::Style::complete, ActionButton::Role::none,
                     QStringLiteral("checkmark")});
    for (int r = 0; r <= 14; ++r)
        kinds.push_back({QStringLiteral("plain.") + QString::fromLatin1(roleNames[r]), ActionButton::Style::plain,
                         static_cast<ActionButton::Role>(r), r == 14 ? QStringLiteral("xmark") : QStringLiteral("plus")});

    const CellState states[] = {CellState::rest, CellState::hovered, CellState::pressed,
                                CellState::selected, CellState::disabled, CellState::focused};
    // Runs parallel to states: column c is drawn in states[c] and headed stateNames[c], so the two
    // change together.
    const char* stateNames[] = {"rest", "hovered", "pressed", "selected", "disabled", "focused"};
    const int labelWidth = 150, cellWidth = 140, cellHeight = 44, top = 30;
    // The height depends on the number of kinds, so the list must be full by now. Nine styles,
    // complete and fifteen roles make 25 rows: 30 + 25 * 44 = 1130 pixels high and 150 + 6 * 140 =
    // 990 wide.
    QImage sheet(labelWidth + cellWidth * 6, top + cellHeight * static_cast<int>(kinds.size()),
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(srgb(16, 20, 24));
    QPainter painter(&sheet);
    painter.setFont(islandSystemFont(11));
    painter.setPen(srgb(200, 210, 220));
    for (int c = 0; c < 6; ++c)
        painter.drawText(labelWidth + c * cellWidth + 8, 20, QString::fromLatin1(stateNames[c]));

    QWidget host;
    host.resize(400, 100);
    host.show();
    // Focus and pointer moves need a window that is really on screen, so the cells wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // Away from where the cells' buttons appear, so "rest" is not hovered.
    QTest::mouseMove(&host, QPoint(398, 98));
    // The two targets differ, so at least one of the moves changes the pointer's position wherever
    // it was before.
    QTest::mouseMove(&host, QPoint(399, 99));
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const Kind& kind = kinds[k];
        // Row 2, for example, starts at 30 + 2 * 44 = 118, and its label's baseline is at 144.
        const int y = top + static_cast<int>(k) * cellHeight;
        painter.drawText(8, y + 26, kind.name);
        for (int c = 0; c < 6; ++c) {
            const bool complete = kind.style == ActionButton::Style::complete;
            // Lives on the stack with the host as parent. It is destroyed at the end of each pass,
            // before the host, and so takes itself off the host's list of children. The next cell
            // starts with no hover, focus or selection left over.
            ActionButton button(complete ? QString() : QStringLiteral("按钮 Files"), kind.symbol, {}, &host, env);
            button.setStyle(kind.style);
            button.setRole(kind.role);
            // A complete button has no text and is a 30 pixel square. The others, 124 by 32, fit a
            // 140 by 44 cell with its margin of 6.
            button.setGeometry(0, 0, complete ? 30 : 124, complete ? 30 : 32);
            button.show();
            apply(button, states[c]);
            QImage cell = test::render(button);
            painter.drawImage(labelWidth + c * cellWidth + 6, y + 6, cell);
        }
    }
    // Ends the drawing before the image is written out.
    painter.end();
    ASSERT_TRUE(sheet.save(artefactPath(QStringLiteral("buttons.png"))));
}

// Row i of a list in a dialog body: a rounded tile across the body.
IslandHoverView* addRow(QWidget* body, int i, QColor border)
{
    // The body becomes the parent and owns the row, so callers do not delete it.
    auto* row = new IslandHoverView(body);
    // Steps of 52 with a height of 46 leave a gap of 6: row 0 ends at 46 and row 1 starts at 52.
    // The width is read once, so the body must already have its own.
    row->setGeometry(0, i * 52, body->width(), 46);
    row->radius = 9;
    row->fill = srgb(255, 255, 255, 6);
    row->border = border;
    return row;
}

// Saves five pictures: two dialogs, two menus and a hint. Both dialogs are configured, filled,
// fitted, given their actions and then shown, in that order.
TEST_F(ArtefactsTest, DialogAndMenus)
{
    IslandDialog dialog(540, 360, env);
    dialog.configure(QStringLiteral("选择文件要去的任务"), QStringLiteral("3 个文件 · 拖入的文件会作为附件"));
    for (int i = 0; i < 3; ++i) {
        auto* row = addRow(dialog.body, i, srgb(185, 211, 228, 24));
        // Only the middle row shows the drop highlight, so it can be compared with a plain row on
        // either side.
        row->dropActive = i == 1;
        auto* label = new PassiveLabel(QStringLiteral("任务 %1 · 首页改版 banner").arg(i + 1), row);
        label->setFont(islandSystemFont(13));
        label->setTextColor(IslandInk::text());
        label->setGeometry(14, 0, 300, 46);
    }
    auto* progress = new IslandProgressView(dialog.body, env);
    progress->setGeometry(0, 170, 300, 3);
    // Called after the last child has its geometry. The rows end at 2 * 52 + 46 = 150 and the
    // progress bar at 173.
    dialog.fitContent();
    auto* cancel = new ActionButton(QStringLiteral("取消"), {}, nullptr, env);
    auto* confirm = new ActionButton(QStringLiteral("添加到任务"), {}, nullptr, env);
    confirm->setStyle(ActionButton::Style::primary);
    dialog.actions({cancel, confirm});
    dialog.show(nullptr, true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.window));
    ASSERT_TRUE(test::render(*dialog.window).save(artefactPath(QStringLiteral("dialog.png"))));

    // A body taller than its scroll view: the scroller overlays the rows.
    IslandDialog tall(460, 300, env);
    tall.configure(QStringLiteral("暂存管理"), QString());
    // Six rows reach down to 5 * 52 + 46 = 306, more than the 300 given to the constructor.
    for (int i = 0; i < 6; ++i)
        addRow(tall.body, i, srgb(185, 211, 228, 60));
    tall.fitContent();
    tall.actions({new ActionButton(QStringLiteral("关闭"), {}, nullptr, env)});
    tall.show(nullptr, false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tall.window));
    ASSERT_TRUE(test::render(*tall.window).save(artefactPath(QStringLiteral("dialog-scrolling.png"))));

    QWidget window;
    window.resize(500, 400);
    // Made before the window is shown, so that it appears with it; Qt leaves a child added later
    // hidden. It is declared after the window and therefore destroyed first.
    QWidget anchor(&window);
    anchor.setGeometry(400, 10, 60, 24);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The third entry sets the first flag and the fourth clears the second, so one picture holds
    // both variations beside ordinary entries.
    std::vector<IslandMenuEntry> entries = {
        {QStringLiteral("打开"), QStringLiteral("arrow.up.right"), false, true, {}},
        {QStringLiteral("在文件夹中显示"), QStringLiteral("folder"), false, true, {}},
        {QStringLiteral("复制链接"), QStringLiteral("link"), true, true, {}},
        {QStringLiteral("移到废纸篓"), QStringLiteral("xmark"), false, false, {}},
    };
    IslandMenu menu(entries, 210, 38, {}, env);
    menu.show(&anchor);
    QImage menuImage = test::render(*menu.panel(), srgb(16, 20, 24));
    ASSERT_TRUE(menuImage.save(artefactPath(QStringLiteral("menu.png"))));

    std::vector<IslandMenuEntry> statuses = {
        {QStringLiteral("收件箱"), QStringLiteral("tray"), false, true, {}},
        {QStringLiteral("修改中"), QStringLiteral("pencil"), true, true, {}},
        {QStringLiteral("待确认"), QStringLiteral("clock"), false, true, {}},
        {QStringLiteral("已完成"), QStringLiteral("checkmark.circle"), false, true, {}},
    };
    // Both menus use the same anchor, so the first is closed before the second opens.
    menu.close();
    IslandMenu status(statuses, 154, 30, {}, env);
    status.show(&anchor);
    advance(200); // past the opening reveal
    ASSERT_TRUE(test::render(*status.panel(), srgb(16, 20, 24)).save(artefactPath(QStringLiteral("status-menu.png"))));
    status.close();

    // The line break in the text makes this a hint of two lines.
    hints->show(QStringLiteral("点击打开工作文件\n设计稿 v3.fig"), &anchor);
    advance(200);
    // Stops the test here if there is no panel, as the next line dereferences it.
    ASSERT_NE(hints->panel(), nullptr);
    ASSERT_TRUE(test::render(*hints->panel(), srgb(16, 20, 24)).save(artefactPath(QStringLiteral("hint.png"))));
}

} // namespace
} // namespace corvane
