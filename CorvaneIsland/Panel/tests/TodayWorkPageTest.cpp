// The today work page on a real controller and runtime, offscreen: header,
// tabs, rows, empty states, footer, scroll restoring, status changes sent to
// the host, work-file buttons, the attachment strip with real previews.

#include "PanelTestSupport.h"

#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/IslandMenu.h"
#include "CorvaneIsland/Panel/TodayWorkPage.h"
#include "CorvaneIsland/Runtime/HostWorkFileController.h"
#include "CorvaneIsland/Runtime/WorkFileLinks.h"
#include "island-core/FileReference.h"
#include "platform/Workspace.h"
#include "tests/support/ScopedEnvironment.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>
#include <QTimeZone>
#include "CorvaneIsland/Kit/IslandInk.h"
#include <QPainter>
#include <QPdfWriter>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

// Completes inside open itself, with a default argument, so a test can look at the recorded file
// right after the click that caused it.
class RecordingWorkspace final : public Workspace {
public:
    void open(const QUrl& file, OpenCompletion completion) override
    {
        opened.push_back(file);
        completion({});
    }
    std::optional<std::string> reveal(const QUrl& file) override
    {
        revealed.push_back(file);
        return std::nullopt;
    }
    std::vector<QUrl> opened;
    std::vector<QUrl> revealed;
};

// Leaves the choice open: the completion is kept in `pending`, and the test plays the user by
// calling it with a file. A second choose replaces the first completion, while the titles add up.
class ScriptedChooser final : public FileChooser {
public:
    void choose(const QString& title, const QString&, std::function<void(std::optional<QUrl>)> completion) override
    {
        titles.push_back(title);
        pending = std::move(completion);
    }
    std::vector<QString> titles;
    std::function<void(std::optional<QUrl>)> pending;
};

// `activity` is a day of December 2026, cut to a whole number and padded to two digits: 3 gives
// 2026-12-03. It must stay between 1 and 31 to make a real date. Larger days mean newer activity,
// which decides the order of the rows.
QJsonObject fullTask(const std::string& id, const std::string& status, const std::string& title, double activity)
{
    QJsonObject object = task(id, status, title);
    object.insert("activityAt", QStringLiteral("2026-12-%1T08:00:00.000Z").arg(static_cast<int>(activity), 2, 10,
                                                                                QLatin1Char('0')));
    // Both versions are derived from the id, so a test can tell from "sv-T1" in a command that the
    // row passed on the version of its own task.
    object.insert("statusVersion", QString::fromStdString("sv-" + id));
    object.insert("workFileVersion", QString::fromStdString("wv-" + id));
    return object;
}

// Swaps the base fixture's recording page callbacks for a real TodayWorkPage, keeping its kit,
// screens, pointer and alerts. The page is built before the runtime and released after it, because
// the controller calls into the page through the installed hooks.
class TodayWorkPageTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        // The base runtime was wired to the recording callbacks. Once it is gone, `controller`
        // must not be used until the new factory has run.
        runtime.reset();
        TodayWorkPageParts parts;
        parts.workspace = &workspace;
        parts.chooser = &chooser;
        parts.clock = &scheduler;
        // Reads the field at each call, so assigning clockNow is enough to move the page to
        // another day. The timers run on the scheduler and are moved separately.
        parts.now = [this] { return clockNow; };
        page = std::make_unique<TodayWorkPage>(parts);
        IslandControllerEnvironment environment;
        environment.kit = kit;
        environment.screens = &screens;
        environment.pointer = &pointer;
        // install starts from an empty set of hooks, so the picker and shelf recorders of the base
        // fixture are not part of this environment.
        environment.pages = page->install({});
        IslandRuntimeParts runtimeParts;
        auto factory = islandControllerFactory(environment);
        runtimeParts.makeIsland = [this, factory](IslandRuntime& made) {
            // Notes the controller as it passes through. Ownership goes on to the runtime; the
            // fixture keeps a plain pointer.
            auto island = factory(made);
            controller = static_cast<IslandController*>(island.get());
            return island;
        };
        runtimeParts.alerts = &alerts;
        runtimeParts.screens = &screens;
        runtime = recordingRuntime(folder, events, std::move(runtimeParts));
    }
    void TearDown() override
    {
        // Background work is finished and its posted answers are delivered while the page and its
        // widgets still exist. Then the runtime goes, and the page last.
        page->thumbnails().drain();
        page->workFileAvailability().drain();
        QCoreApplication::sendPostedEvents();
        PanelTest::TearDown();
        page.reset();
    }
    // Brings the island to a resting, drawn state: snapshot first, so that the page has tasks when
    // it expands, then a second of scheduler time for the opening timers, then the pending Qt
    // events. Calling it again on an open island applies the new tasks.
    void open(std::vector<QJsonObject> tasks)
    {
        enable(std::move(tasks));
        controller->expand(IslandPage::home, ExpandTrigger::direct);
        advance(1000);
        settle();
    }
    void settle()
    {
        // processEvents leaves deferred deletions waiting, so they are sent explicitly. Without
        // this, widgets of the previous drawing would still turn up in findChildren beside the new
        // ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Searches the whole surface but keeps just the views whose window is the panel, so children
    // that belong to a window of their own are left out.
    template <typename T = ActionButton>
    std::vector<T*> live(const QString& name = QString()) const
    {
        std::vector<T*> found;
        for (T* view : controller->surface().findChildren<T*>(name))
            if (view->window() == &controller->panel())
                found.push_back(view);
        return found;
    }
    // The first button with exactly this text, or null. Titles are not unique: with no tasks,
    // "新建需求" is both in the header and in the empty list.
    ActionButton* button(const QString& title) const
    {
        for (ActionButton* b : live())
            if (b->text() == title)
                return b;
        return nullptr;
    }
    std::vector<QWidget*> rows() const
    {
        std::vector<QWidget*> found;
        for (QWidget* row : live<QWidget>(QStringLiteral("corvane-work-row")))
            found.push_back(row);
        // findChildren follows the widget tree and not the screen, so the rows are ordered by
        // their y to make index 0 the top one.
        std::sort(found.begin(), found.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
        return found;
    }
    ActionButton* inRow(QWidget* row, const QString& name) const
    {
        return row->findChild<ActionButton*>(name);
    }
    // Finds a row by the task id stored on the widget, null when the current list does not show
    // that task. A render may replace the rows, so look the row up again after one and do not keep
    // the pointer.
    QWidget* row(const std::string& id) const
    {
        for (QWidget* r : rows())
            if (r->property("taskID").toString().toStdString() == id)
                return r;
        return nullptr;
    }
    // Filters the recorded host events by command name and keeps their order, so the last entry is
    // the latest command sent.
    std::vector<QJsonObject> commands(const char* name) const
    {
        std::vector<QJsonObject> found;
        for (const QJsonObject& e : events)
            if (e.value("event") == "island-command" && e.value("command") == QLatin1String(name))
                found.push_back(e);
        return found;
    }
    void save(const QString& name)
    {
        settle();
        const QImage image = controller->panel().grab().toImage();
        EXPECT_TRUE(image.save(artefacts() + "/" + name));
    }
    // drain lets the queued work finish, but its answers come back as posted events. Both steps
    // are needed before a test reads an image, a style or a hint that depends on them.
    void waitPreviews()
    {
        page->thumbnails().drain();
        page->workFileAvailability().drain();
        QCoreApplication::sendPostedEvents();
    }

    RecordingWorkspace workspace;
    ScriptedChooser chooser;
    // A Monday, 14 December 2026, at ten in the morning local time. The header texts and the
    // overdue dates in the tests are written against this day.
    QDateTime clockNow{QDate(2026, 12, 14), QTime(10, 0), QTimeZone::systemTimeZone()};
    // The controller's hooks lead here, so this object has to outlive the runtime.
    std::unique_ptr<TodayWorkPage> page;
};

TEST_F(TodayWorkPageTest, HeaderTabsRowsAndFooter)
{
    open({fullTask("T1", "processing", "春节主图", 10), fullTask("T2", "inbox", "详情页", 12),
          fullTask("T3", "done", "已交付海报", 13)});
    QWidget& surface = controller->surface();
    EXPECT_TRUE(hasLabel(surface, "任务速览"));
    EXPECT_TRUE(hasLabel(surface, "12月14日 · 星期一"));
    ASSERT_TRUE(page->todayDateLabel());
    // Checks the start of the tooltip: full date, weekday and the word for the lunar calendar. The
    // lunar date itself is left open.
    EXPECT_TRUE(page->todayDateLabel()->toolTip().startsWith("2026年12月14日 · 星期一 · 农历"));
    ASSERT_TRUE(button("新建需求"));
    ASSERT_TRUE(button("查看全部"));
    for (const char* title : {"全部待办", "已逾期", "今天到期", "今日新增待办", "最近任务"})
        ASSERT_TRUE(button(QString::fromUtf8(title))) << title;
    EXPECT_TRUE(button("全部待办")->selected());
    EXPECT_EQ(button("全部待办")->accessibleDescription(), "已选择");
    EXPECT_EQ(button("已逾期")->accessibleDescription(), "未选择");

    // Pending lists the unfinished tasks, newest activity first.
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[0]->property("taskID").toString(), "T2");
    EXPECT_EQ(rows()[1]->property("taskID").toString(), "T1");
    // Collapsed rows are 73 high and touch each other, so the second one starts at y 73.
    EXPECT_EQ(rows()[1]->geometry(), QRect(0, 73, rows()[1]->width(), 73));
    EXPECT_TRUE(hasLabel(surface, "2 条需求"));
    EXPECT_TRUE(hasLabel(surface, "滚动查看更多"));
    ASSERT_TRUE(page->homeScroll());
    EXPECT_EQ(page->homeScroll()->accessibleName(), "任务列表，向下滚动查看更多");
    save("work-page.png");

    // The recent list also takes finished tasks: T3 is done and was left out of the pending list,
    // so the count goes from two to three.
    button("最近任务")->invoke();
    settle();
    EXPECT_EQ(rows().size(), 3u);
    EXPECT_TRUE(hasLabel(surface, "3 条需求"));
    EXPECT_TRUE(button("最近任务")->selected());
}

// The three ways the list can be empty have different messages and offers: no task at all leads to
// creating one, while an empty filter leads back to the pending list.
TEST_F(TodayWorkPageTest, EmptyStates)
{
    struct Case {
        const char* name;
        std::vector<QJsonObject> tasks;
        const char* tab;
        const char* message;
        const char* action;
    };
    const std::vector<Case> cases = {
        {"no tasks", {}, nullptr, "还没有需求", "新建需求"},
        {"only done", {fullTask("T1", "done", "海报", 3)}, nullptr, "这里没有待办", "查看全部待办"},
        {"none overdue", {fullTask("T1", "inbox", "海报", 3)}, "已逾期", "已逾期中暂无需求", "查看全部待办"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One controller serves all the cases, so the filter is put back to pending before each of
        // them. A filter left by an earlier case would change which message appears.
        controller->notify({IslandEvent::FilterChosen{TodayWorkFilter::pending}});
        open(c.tasks);
        if (c.tab) {
            button(QString::fromUtf8(c.tab))->invoke();
            settle();
        }
        // The search stays inside the scrolled document, because the header has a "新建需求" button
        // too and would satisfy a search of the whole surface.
        QWidget* document = page->homeScroll()->widget();
        EXPECT_TRUE(hasLabel(*document, QString::fromUtf8(c.message)));
        ActionButton* action = nullptr;
        for (ActionButton* b : document->findChildren<ActionButton*>())
            if (b->text() == QString::fromUtf8(c.action))
                action = b;
        ASSERT_TRUE(action);
        // Centred in the work pane: half of the 108 width is 54, so in a pane 600 wide the button
        // would start at 246.
        EXPECT_EQ(action->geometry(), QRectF(controller->workPaneWidth() / 2 - 54, 104, 108, 28).toRect());
        if (c.tasks.empty()) {
            EXPECT_TRUE(hasLabel(controller->surface(), "0 条需求"));
            save("work-page-empty.png");
            // Events pile up across the cases, so the click is judged by the growth of the list
            // and not by its size.
            const std::size_t before = events.size();
            action->invoke();
            ASSERT_EQ(events.size(), before + 1);
            EXPECT_EQ(events.back().value("command"), "createTask");
        } else {
            action->invoke();
            settle();
            // The overdue case starts from another filter, so there the button has to change it.
            // The case with just a done task is on pending already and has to stay there.
            EXPECT_EQ(controller->workFilter(), TodayWorkFilter::pending);
        }
    }
}

TEST_F(TodayWorkPageTest, RowFieldsAndPlaceholders)
{
    QJsonObject overdue = fullTask("T1", "processing", "春节主图", 10);
    overdue.insert("requester", "小王");
    overdue.insert("project", "年货节");
    overdue.insert("materialName", "主 KV");
    overdue.insert("todayBucket", "overdue");
    // Both due fields name 12 December. With the date-only one present the label reads "12-12 全天",
    // the whole day, and shows no clock time.
    overdue.insert("dueDateOnly", "2026-12-12");
    overdue.insert("dueAt", "2026-12-12T15:59:59.000Z");
    QJsonObject bare = fullTask("T2", "inbox", "详情页", 9);
    QJsonObject doneOverdue = fullTask("T3", "done", "旧海报", 8);
    // A finished task still carrying the overdue bucket, to tell the bucket apart from the colour
    // the row ends up with.
    doneOverdue.insert("todayBucket", "overdue");
    open({overdue, bare, doneOverdue});
    // The pending list would leave out the finished T3; the recent one gives all three tasks a
    // row.
    button("最近任务")->invoke();
    settle();

    auto details = [](QWidget* r) { return r->findChild<PassiveLabel*>("corvane-work-details"); };
    auto due = [](QWidget* r) { return r->findChild<PassiveLabel*>("corvane-work-due"); };
    EXPECT_EQ(details(row("T1"))->text(), "小王 · 年货节 — 主 KV");
    // Each missing field has its own placeholder, and the separators stay: requester, project,
    // then the deliverable after the dash.
    EXPECT_EQ(details(row("T2"))->text(), "未填写需求人 · 未归属项目 — 未关联交付项");
    EXPECT_EQ(due(row("T1"))->text(), "12-12 全天");
    EXPECT_EQ(due(row("T2"))->text(), "待定");
    // Red needs both an overdue bucket and an unfinished task. T3 has the bucket but is done, so
    // its due label keeps the secondary ink.
    EXPECT_EQ(due(row("T1"))->palette().color(QPalette::WindowText), QColor(237, 170, 165));
    EXPECT_EQ(due(row("T3"))->palette().color(QPalette::WindowText), IslandInk::secondary());

    ActionButton* check = inRow(row("T3"), "corvane-work-complete");
    EXPECT_TRUE(check->selected());
    // The same button completes an open task and reopens a finished one; its accessible name says
    // which of the two a click will do.
    EXPECT_EQ(check->accessibleName(), "重新打开：旧海报");
    EXPECT_EQ(inRow(row("T1"), "corvane-work-complete")->accessibleName(), "完成：春节主图");
    EXPECT_EQ(inRow(row("T1"), "corvane-work-status")->accessibleName(), "更改春节主图的状态，当前修改中");
    EXPECT_EQ(inRow(row("T1"), "corvane-work-attachments")->accessibleName(), "展开附件：春节主图，0 个");
    EXPECT_EQ(inRow(row("T1"), "corvane-work-file")->style(), ActionButtonStyle::emptyFile);
    EXPECT_EQ(inRow(row("T1"), "corvane-work-file")->corvaneHint, QString("关联工作文件"));

    // A long title is capped and the buttons after it follow.
    const double rowW = row("T1")->width();
    ActionButton* title = inRow(row("T1"), "corvane-work-title");
    EXPECT_EQ(title->toolTip(), "春节主图 · T1");
    // The cap leaves 182 for the rest of the row but never falls below 30: a row 600 wide allows a
    // title of 418, and one 200 wide allows 30 and not 18.
    EXPECT_LE(title->width(), std::max(rowW - 182, 30.0));
    // The edit button is placed from the title's actual width, so a shorter title pulls it to the
    // left.
    EXPECT_EQ(inRow(row("T1"), "corvane-work-edit")->x(), title->width() + 24);
}

TEST_F(TodayWorkPageTest, StatusChangesGoToTheHostWithTheirBaseline)
{
    open({fullTask("T1", "done", "海报", 3), fullTask("T2", "inbox", "主图", 4)});
    button("最近任务")->invoke();
    settle();
    // On a finished task this click reopens it, and the status asked for is "processing".
    inRow(row("T1"), "corvane-work-complete")->invoke();
    auto sent = commands("setStatus");
    ASSERT_EQ(sent.size(), 1u);
    // Takes the values from a nested "fields" object when there is one with content, and otherwise
    // from the event itself.
    const QJsonObject fields = sent[0].value("fields").toObject().isEmpty() ? sent[0] : sent[0].value("fields").toObject();
    EXPECT_EQ(fields.value("taskID"), "T1");
    EXPECT_EQ(fields.value("status"), "processing");
    // The baseline is the status the row showed when clicked. With the status version it tells the
    // host which state of the task the request was made against.
    EXPECT_EQ(fields.value("baseline"), "done");
    EXPECT_EQ(fields.value("statusVersion"), "sv-T1");
    EXPECT_EQ(fields.value("sessionID"), "S1");
    // The row stays as drawn until the host's next snapshot.
    EXPECT_TRUE(inRow(row("T1"), "corvane-work-complete")->selected());

    // The chooser lists the four statuses; picking one sends it.
    inRow(row("T2"), "corvane-work-status")->invoke();
    IslandMenu* menu = controller->activeMenu();
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->buttons().size(), 4u);
    // While its menu is open the status button is drawn selected and the controller counts as
    // held. Both belong to the open menu; the hold is checked again after a choice is made.
    EXPECT_TRUE(inRow(row("T2"), "corvane-work-status")->selected());
    EXPECT_TRUE(controller->held());
    menu->buttons()[2]->invoke();
    settle();
    sent = commands("setStatus");
    // `sent` holds every setStatus so far, the click on T1 included, so the menu's command is the
    // second entry.
    ASSERT_EQ(sent.size(), 2u);
    const QJsonObject second = sent[1].value("fields").toObject().isEmpty() ? sent[1] : sent[1].value("fields").toObject();
    EXPECT_EQ(second.value("status"), "pending_confirmation");
    EXPECT_EQ(second.value("baseline"), "inbox");
    // Picking an entry also ends the hold. If it stayed, the controller would go on counting as
    // held with no menu in use.
    EXPECT_FALSE(controller->held());
}

TEST_F(TodayWorkPageTest, AStatusChangeFromAStaleRowSendsNothing)
{
    open({fullTask("T1", "inbox", "海报", 3)});
    ActionButton* check = inRow(row("T1"), "corvane-work-complete");
    // QPointer becomes null when the widget is destroyed, so the assertion after the snapshot
    // proves that the click below goes to a live button of the old drawing.
    QPointer<ActionButton> kept(check);
    // The host turns the island off before the click lands; the row drawn
    // under the old view is still on its way out.
    runtime->applySnapshot(snapshot({fullTask("T1", "inbox", "海报", 3)}, ++revision, false, "S1"));
    ASSERT_TRUE(kept);
    // Counted after the snapshot and right before the click, so the comparison covers the click
    // alone.
    const std::size_t before = commands("setStatus").size();
    kept->invoke();
    EXPECT_EQ(commands("setStatus").size(), before);
    // The refusal is not silent: the user is told that the operation session has expired and that
    // the task should be reopened and checked.
    ASSERT_FALSE(alerts.alerts.empty());
    EXPECT_EQ(alerts.alerts.back().title, "操作未完成");
    EXPECT_EQ(alerts.alerts.back().text, "任务操作会话已失效，请重新打开核对");
}

TEST_F(TodayWorkPageTest, PendingFilesChangeHeaderFooterAndRows)
{
    open({fullTask("T1", "inbox", "海报", 3)});
    // The point is far outside the panel and so hits no row. The files go to no task and wait as
    // pending, which is the state under test. They need not exist on disk.
    controller->receive({file("a.png"), file("b.png")}, QPointF(-1000, -1000));
    settle();
    EXPECT_TRUE(button("搜索需求"));
    EXPECT_TRUE(hasLabel(controller->surface(), "2 个文件待放置 · 选择需求"));
    ASSERT_TRUE(button("架起"));
    ASSERT_TRUE(button("取消"));
    // While files wait, the controls that would change the task are disabled and faded to 0.3,
    // which leaves the row mainly as a target for the files.
    for (const char* name : {"corvane-work-complete", "corvane-work-edit", "corvane-work-status", "corvane-work-file"}) {
        EXPECT_FALSE(inRow(row("T1"), name)->isEnabled()) << name;
        EXPECT_DOUBLE_EQ(inRow(row("T1"), name)->disabledOpacity, 0.3) << name;
    }
    // The title stays enabled because clicking it is how the waiting files are given to this task.
    EXPECT_TRUE(inRow(row("T1"), "corvane-work-title")->isEnabled());
    save("work-page-pending.png");
    // Cancelling drops the waiting files, and the header and footer return to their usual buttons.
    button("取消")->invoke();
    settle();
    EXPECT_TRUE(controller->pending().empty());
    EXPECT_TRUE(button("查看全部"));

    // The new-request button hands waiting files to a new task.
    controller->receive({file("c.png")}, QPointF(-1000, -1000));
    settle();
    button("新建需求")->invoke();
    ASSERT_FALSE(commands("createTask").empty());
    const QJsonObject fields = commands("createTask").back().value("fields").toObject();
    // Creating the task takes the files over, so they are no longer pending and cannot be placed a
    // second time.
    EXPECT_TRUE(controller->pending().empty());
    (void)fields;
}

TEST_F(TodayWorkPageTest, NarrowScreenHidesNewRequestAndDraggingDisablesHeader)
{
    // Replaces the 1440-wide screen with one 700 wide before the island opens, so the expanded
    // layout is worked out for the narrow width.
    screens.list = {screen(1, QRectF(0, 0, 700, 800))};
    open({fullTask("T1", "inbox", "海报", 3)});
    // The button still exists and is merely hidden; the lookup by text finds it either way.
    EXPECT_FALSE(button("新建需求")->isVisible());
    controller->beginDrag({file("a.png")}, 1, false);
    settle();
    // A drag may either replace the header button or disable it. Both are accepted; what counts is
    // that it cannot be clicked.
    EXPECT_FALSE(button("查看全部") && button("查看全部")->isEnabled());
    // Ends the drag begun above, so that no drag state is left when the fixture is torn down.
    controller->exitDrag();
}

TEST_F(TodayWorkPageTest, ScrollOffsetIsRestoredAndClamped)
{
    std::vector<QJsonObject> many;
    for (int i = 0; i < 6; ++i)
        many.push_back(fullTask("T" + std::to_string(i), "inbox", "需求" + std::to_string(i), 10 + i));
    open(many);
    QScrollBar* bar = page->homeScroll()->verticalScrollBar();
    // Six collapsed rows are 6 * 73 = 438 high, and the range is what the viewport cannot show: a
    // viewport 200 high would leave 238. The offset of 100 used below has to fit in this range.
    const int maximum = static_cast<int>(6 * 73 - TodayWorkLayout::viewportHeight(controller->surface().height()));
    EXPECT_EQ(bar->maximum(), maximum);
    bar->setValue(100);
    controller->render();
    settle();
    // The scroll area is asked for again, since the render may have built a new one and `bar`
    // would then point into the old drawing.
    EXPECT_EQ(page->homeScroll()->verticalScrollBar()->value(), 100);
    // Larger than the content allows: the last position.
    page->renderWorkHome(*controller, controller->surface(), 10000);
    EXPECT_EQ(page->homeScroll()->verticalScrollBar()->value(), maximum);
    // A filter change starts at the top.
    button("最近任务")->invoke();
    settle();
    // All six tasks are unfinished and also appear under the recent filter, so the content is just
    // as tall. The zero comes from the filter change and not from a shorter list.
    EXPECT_EQ(page->homeScroll()->verticalScrollBar()->value(), 0);
}

TEST_F(TodayWorkPageTest, ExpandingRowsShowsTheAttachmentStrip)
{
    QJsonObject many = fullTask("T1", "inbox", "海报", 5);
    QJsonArray list;
    // Thirteen attachments, one more than the strip shows, so that the limit has something to cut
    // off.
    for (int i = 0; i < 13; ++i)
        list.append(QJsonObject{{"id", QString("A%1").arg(i)}, {"name", QString("图%1.png").arg(i)},
                                {"path", folder.path() + QString("/a%1.png").arg(i)}});
    many.insert("attachments", list);
    QJsonObject none = fullTask("T2", "inbox", "详情页", 4);
    open({many, none});
    inRow(row("T1"), "corvane-work-attachments")->invoke();
    settle();
    // A collapsed row of 73 plus a strip of 198. The document grows by the same amount: 271 for
    // this row and 73 for the other.
    EXPECT_EQ(row("T1")->height(), 271);
    EXPECT_EQ(page->homeScroll()->widget()->height(), 271 + 73);
    // Twelve tiles at most, while the button and the strip's heading still give the full count of
    // 13.
    EXPECT_EQ(row("T1")->findChildren<ActionButton*>("corvane-attachment-tile").size(), 12u);
    EXPECT_EQ(row("T1")->findChild<ActionButton*>("corvane-attachment-editor")->text(), "查看全部 13 个");
    EXPECT_TRUE(hasLabel(*row("T1"), "附件预览 · 13"));

    // Expanding the second row closes the first.
    inRow(row("T2"), "corvane-work-attachments")->invoke();
    settle();
    EXPECT_EQ(row("T1")->height(), 73);
    // Without attachments the strip is lower: 73 + 90 = 163, enough for the heading and the note
    // that there are none.
    EXPECT_EQ(row("T2")->height(), 163);
    EXPECT_TRUE(hasLabel(*row("T2"), "附件预览"));
    EXPECT_TRUE(hasLabel(*row("T2"), "还没有附件"));
    inRow(row("T2"), "corvane-work-attachments")->invoke();
    settle();
    // A second click on the same button closes its row again, and no task remains expanded.
    EXPECT_TRUE(controller->expandedTaskIDs().empty());
}

TEST_F(TodayWorkPageTest, AttachmentPreviewsFromRealFiles)
{
    // One flat colour, so a scaled preview has the same colour at whatever pixel the test reads.
    QImage png(64, 48, QImage::Format_ARGB32);
    png.fill(QColor(200, 40, 40));
    ASSERT_TRUE(png.save(folder.path() + "/red.png"));
    {
        // The inner block matters: painter and writer finish the PDF in their destructors, and the
        // file has to be complete before a preview is asked for.
        QPdfWriter pdf(folder.path() + "/sheet.pdf");
        QPainter painter(&pdf);
        painter.fillRect(QRect(0, 0, pdf.width(), pdf.height()), QColor(20, 120, 220));
    }
    QFile corrupt(folder.path() + "/broken.png");
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    // Begins like a PNG but holds no image, so the file exists and yet gives no preview. It
    // differs in that from the missing file.
    corrupt.write("\x89PNG not really");
    corrupt.close();

    QJsonObject t = fullTask("T1", "inbox", "海报", 5);
    // One attachment for each outcome: an image, a PDF, a path with no file, a file that does not
    // decode, and a relative path.
    t.insert("attachments", QJsonArray{
        QJsonObject{{"id", "A"}, {"name", "red.png"}, {"path", folder.path() + "/red.png"}},
        QJsonObject{{"id", "B"}, {"name", "sheet.pdf"}, {"path", folder.path() + "/sheet.pdf"}},
        QJsonObject{{"id", "C"}, {"name", "gone.png"}, {"path", folder.path() + "/gone.png"}},
        QJsonObject{{"id", "D"}, {"name", "broken.png"}, {"path", folder.path() + "/broken.png"}},
        QJsonObject{{"id", "E"}, {"name", "relative.png"}, {"path", "relative.png"}},
    });
    QJsonObject twin = fullTask("T2", "inbox", "同图", 4);
    // Same path as the first attachment of T1, so both rows ask for one and the same preview.
    twin.insert("attachments", QJsonArray{QJsonObject{{"id", "A"}, {"name", "red.png"}, {"path", folder.path() + "/red.png"}}});
    open({t, twin});
    inRow(row("T1"), "corvane-work-attachments")->invoke();
    settle();
    waitPreviews();
    auto tiles = row("T1")->findChildren<ActionButton*>("corvane-attachment-tile");
    ASSERT_EQ(tiles.size(), 5u);
    // Tiles are put in order from left to right, so that index 2 is the missing file and index 4
    // the relative path.
    std::sort(tiles.begin(), tiles.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    const QUrl red = QUrl::fromLocalFile(folder.path() + "/red.png");
    ASSERT_TRUE(page->thumbnails().cached(red));
    EXPECT_EQ(page->thumbnails().cached(red)->pixelColor(10, 10), QColor(200, 40, 40));
    const auto pdf = page->thumbnails().cached(QUrl::fromLocalFile(folder.path() + "/sheet.pdf"));
    ASSERT_TRUE(pdf);
    // A PDF page is rendered and not copied, so one channel at the centre is compared, away from
    // the edges.
    EXPECT_EQ(pdf->pixelColor(pdf->width() / 2, pdf->height() / 2).blue(), 220);
    EXPECT_EQ(tiles[2]->toolTip(), "附件文件不存在：gone.png");
    EXPECT_FALSE(page->thumbnails().cached(QUrl::fromLocalFile(folder.path() + "/broken.png")));
    // Just the PNG and the PDF are counted. The missing, broken and relative attachments leave no
    // entry.
    EXPECT_EQ(page->thumbnails().cachedCount(), 2u);
    save("work-page-attachments.png");

    // Clicks: an existing file opens with its application, a missing one alerts.
    tiles[0]->invoke();
    ASSERT_EQ(workspace.opened.size(), 1u);
    EXPECT_EQ(workspace.opened[0], red);
    // Opened once more after the click. The tiles are fetched anew as well, since the earlier ones
    // may belong to a drawing that is gone.
    controller->expand(IslandPage::home, ExpandTrigger::direct);
    advance(1000);
    settle();
    EXPECT_TRUE(inRow(row("T1"), "corvane-work-attachments")->selected()); // still expanded
    tiles = row("T1")->findChildren<ActionButton*>("corvane-attachment-tile");
    ASSERT_EQ(tiles.size(), 5u);
    std::sort(tiles.begin(), tiles.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    // A relative path is treated as missing: it is not looked up against some current folder, and
    // the alert shows it by name.
    tiles[4]->invoke();
    ASSERT_FALSE(alerts.alerts.empty());
    EXPECT_EQ(alerts.alerts.back().text, "附件文件不存在：relative.png");

    // The other row showing the same file gets the cached preview at once.
    inRow(row("T2"), "corvane-work-attachments")->invoke();
    settle();
    auto twinTiles = row("T2")->findChildren<ActionButton*>("corvane-attachment-tile");
    ASSERT_EQ(twinTiles.size(), 1u);
    // There is no waitPreviews here: the image must be on the tile as soon as the row is drawn,
    // which shows that the cache goes by file and not by task.
    ASSERT_TRUE(twinTiles[0]->image());
    EXPECT_FALSE(twinTiles[0]->image()->isTemplate());
}

TEST_F(TodayWorkPageTest, DesktopThumbnailCacheIsUsedOnlyForTheCurrentVersion)
{
    const QString cacheHome = folder.path() + "/cache";
    // Must come before the first use of thumbnailCacheFolder, so that the test reads and writes
    // thumbnails under its own folder and not in the user's cache.
    const test_support::ScopedEnvironment cache("XDG_CACHE_HOME", cacheHome.toStdString());
    const QString path = folder.path() + "/design.png";
    QImage source(32, 32, QImage::Format_ARGB32);
    source.fill(Qt::red);
    ASSERT_TRUE(source.save(path));
    // The desktop's shared thumbnail cache names a file after the MD5 of the encoded file URI, so
    // exactly these bytes are hashed and also stored in the thumbnail.
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded();
    QDir().mkpath(FilePreview::thumbnailCacheFolder() + "/normal");
    const QString thumb = FilePreview::thumbnailCacheFolder() + "/normal/" +
                          QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex() + ".png";
    // Writes a green thumbnail for the red picture, so the colour of a preview tells which of the
    // two it came from. The stored time says which version of the source it was made from.
    auto writeThumb = [&](qint64 mtime) {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::green);
        image.setText("Thumb::URI", QString::fromLatin1(uri));
        image.setText("Thumb::MTime", QString::number(mtime));
        ASSERT_TRUE(image.save(thumb, "png"));
    };
    // In whole seconds, as the thumbnail stores it. The source is not written again after this, so
    // the value stays the current one.
    const qint64 mtime = QFileInfo(path).lastModified().toSecsSinceEpoch();
    writeThumb(mtime);
    // A failed ASSERT inside the lambda leaves just the lambda, so the file is checked again here
    // before the test goes on.
    ASSERT_TRUE(QFile::exists(thumb)) << thumb.toStdString();
    EXPECT_TRUE(FilePreview::cachedThumbnail(path));
    auto current = FilePreview::make(path, QSize(360, 280));
    ASSERT_TRUE(current);
    // Green proves that the stored thumbnail was used and the red source was not decoded.
    EXPECT_EQ(current->pixelColor(4, 4), QColor(Qt::green));
    writeThumb(mtime - 100); // made from an older version: decoded afresh
    auto fresh = FilePreview::make(path, QSize(360, 280));
    ASSERT_TRUE(fresh);
    // The time is now 100 seconds off, so the thumbnail, though still there under the right name,
    // is passed over and the source decoded.
    EXPECT_EQ(fresh->pixelColor(4, 4), QColor(Qt::red));
}

TEST_F(TodayWorkPageTest, WorkFileButtonFollowsAvailability)
{
    const QString path = folder.path() + "/master.psd";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("psd");
    f.close();
    const WorkLink link = FileReference::makeWorkLink(QUrl::fromLocalFile(path));
    QJsonObject t = fullTask("T1", "inbox", "海报", 5);
    t.insert("workFile", workLinkObject(link));
    open({t});
    ActionButton* fileButton = inRow(row("T1"), "corvane-work-file");
    // Before any answer has arrived a linked file is taken to be present, so the button does not
    // start out as missing.
    EXPECT_EQ(fileButton->style(), ActionButtonStyle::linked);
    waitPreviews();
    // The hint names the file once the availability answer has been delivered to the button.
    EXPECT_EQ(fileButton->corvaneHint, QString("打开工作文件：master.psd"));
    EXPECT_EQ(page->workFileAvailability().cachedCount(), 1u);

    // Deleted: still reported available from the fresh answer, then missing.
    ASSERT_TRUE(QFile::remove(path));
    controller->render();
    settle();
    // No scheduler time has passed since the answer, so the render uses the cached one and the
    // button stays linked although the file is gone.
    EXPECT_EQ(inRow(row("T1"), "corvane-work-file")->style(), ActionButtonStyle::linked);
    // Six seconds is past the five for which an answer counts as fresh. The next render asks
    // again, and the result reaches the button in waitPreviews.
    advance(6000);
    controller->render();
    settle();
    waitPreviews();
    fileButton = inRow(row("T1"), "corvane-work-file");
    EXPECT_EQ(fileButton->style(), ActionButtonStyle::missing);
    EXPECT_EQ(fileButton->corvaneHint, QString("重新定位工作文件：master.psd"));
    save("work-page-missing-file.png");

    // Clicking offers to relocate; the new choice is sent as "setWorkFile".
    const QString other = folder.path() + "/master-v2.psd";
    QFile g(other);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("psd2");
    g.close();
    // The click does not try to open anything: it alerts first, then asks for a file and leaves
    // the completion in `chooser.pending`.
    fileButton->invoke();
    ASSERT_FALSE(alerts.alerts.empty());
    EXPECT_EQ(alerts.alerts.back().title, "工作文件不可用");
    ASSERT_TRUE(chooser.pending);
    // Plays the user picking the new file. The command to the host is sent from within this call.
    chooser.pending(QUrl::fromLocalFile(other));
    const auto sent = commands("setWorkFile");
    ASSERT_EQ(sent.size(), 1u);
}

} // namespace
} // namespace corvane::test

namespace corvane::test {
namespace {

TEST_F(TodayWorkPageTest, TodayDateRefreshesOnlyOnTheOpenHomePage)
{
    open({fullTask("T1", "inbox", "海报", 3)});
    // The page releases this label with its drawing, so the test holds it through a QPointer and
    // can tell when it is gone.
    QPointer<PassiveLabel> date = page->todayDateLabel();
    ASSERT_TRUE(date);
    EXPECT_EQ(date->text(), "12月14日 · 星期一");

    // Open on the home page: the timer's refresh updates text and tooltip.
    clockNow = clockNow.addDays(1);
    // The scheduler and the wall clock are separate: the date was moved by hand, and a minute of
    // timer time makes the page look at it.
    advance(60000);
    EXPECT_EQ(date->text(), "12月15日 · 星期二");
    EXPECT_TRUE(date->toolTip().startsWith("2026年12月15日 · 星期二 · 农历"));

    // Collapsed: nothing is touched.
    controller->collapse();
    clockNow = clockNow.addDays(1);
    // The clock says 16 December by now, but a refresh while collapsed changes nothing. The old
    // label is still alive, as its deferred deletion has not been sent yet.
    controller->refreshTodayDate();
    ASSERT_TRUE(date);
    EXPECT_EQ(date->text(), "12月15日 · 星期二");

    // The label released with its drawing: nothing to touch.
    settle();
    // settle sends the deferred deletion, and the page then answers null and does not return a
    // dangling pointer.
    EXPECT_FALSE(page->todayDateLabel());
    controller->expand(IslandPage::home, ExpandTrigger::direct);
    advance(1000);
    // Destroys the label behind the page's back, on an open home page, where a refresh would
    // normally write to it. The call must cope with the missing label and create no new one.
    delete page->todayDateLabel();
    controller->refreshTodayDate();
    EXPECT_FALSE(page->todayDateLabel());
}

// Tests the availability cache by itself, with its own scheduler as the clock and no runtime or
// page.
class AvailabilityTest : public ::testing::Test {
protected:
    // Writes the file before making the link, so the link is built from a path that exists. Tests
    // then remove the file to change the answer.
    WorkLink link(const QString& name)
    {
        const QString path = folder.path() + "/" + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        return FileReference::makeWorkLink(QUrl::fromLocalFile(path));
    }
    void finish()
    {
        // The lookup is finished first, then its posted answer delivered. The callback runs in the
        // second step.
        availability.drain();
        QCoreApplication::sendPostedEvents();
    }
    QTemporaryDir folder;
    ManualScheduler scheduler;
    // Declared after the scheduler it is built on, so it is destroyed first.
    WorkFileAvailability availability{scheduler};
};

TEST_F(AvailabilityTest, AnswersAreFreshForFiveSeconds)
{
    const WorkLink l = link("a.psd");
    std::vector<bool> answers;
    availability.check(l, [&](bool available) { answers.push_back(available); });
    EXPECT_TRUE(answers.empty()); // resolved on the queue
    finish();
    ASSERT_EQ(answers, (std::vector<bool>{true}));

    ASSERT_TRUE(QFile::remove(folder.path() + "/a.psd"));
    // Two seconds after the first answer, so the cached one still counts, although the file has
    // been removed.
    scheduler.advance(std::chrono::milliseconds(2000));
    availability.check(l, [&](bool available) { answers.push_back(available); });
    ASSERT_EQ(answers, (std::vector<bool>{true, true})); // synchronously, from the cache

    // The first answer is now 2000 + 4000 = 6000 ms old and has expired. Reading it at 2000 did
    // not renew it; otherwise it would be 4000 ms old and still fresh.
    scheduler.advance(std::chrono::milliseconds(4000));
    availability.check(l, [&](bool available) { answers.push_back(available); });
    // Still two entries: an expired answer is not handed out in the meantime, and the callback
    // waits for the new lookup.
    EXPECT_EQ(answers.size(), 2u);
    finish();
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false}));
}

TEST_F(AvailabilityTest, TheCacheIsEmptiedBeyondSixtyFourAnswers)
{
    auto answer = [&](int i) {
        WorkLink l;
        // A different bookmark for each number makes each link an entry of its own. The bookmarks
        // lead to no file, and the negative answers are cached as well.
        l.bookmark = QByteArray("missing-") + QByteArray::number(i);
        l.name = "x";
        availability.check(l, [](bool) {});
        finish();
    };
    for (int i = 0; i < 64; ++i)
        answer(i);
    EXPECT_EQ(availability.cachedCount(), 64u);
    answer(64);
    // 64 entries are not yet beyond the limit, so the 65th is simply added.
    EXPECT_EQ(availability.cachedCount(), 65u);
    answer(65);
    // Now 65 are stored, which is over 64: the whole cache is emptied and the new answer is its
    // one entry. Nothing is dropped singly by age.
    EXPECT_EQ(availability.cachedCount(), 1u);
}

TEST_F(AvailabilityTest, NoAnswerAfterTheOwnerIsGone)
{
    const WorkLink l = link("b.psd");
    bool called = false;
    auto owned = std::make_unique<WorkFileAvailability>(scheduler);
    owned->check(l, [&](bool) { called = true; });
    // The lookup is done but its answer is still a posted event. Destroying the owner at this
    // point has to cancel it, or the callback would run when the events are sent.
    owned->drain();
    owned.reset();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(called);
}

} // namespace
} // namespace corvane::test

namespace corvane::test {
namespace {

TEST_F(TodayWorkPageTest, HeaderAndRowClicksReachTheHost)
{
    const QString path = folder.path() + "/master.psd";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("psd");
    f.close();
    QJsonObject linked = fullTask("T1", "inbox", "海报", 3);
    linked.insert("workFile", workLinkObject(FileReference::makeWorkLink(QUrl::fromLocalFile(path))));
    open({linked});

    // The work-file button's secondary click shows the four-entry menu.
    ActionButton* fileButton = inRow(row("T1"), "corvane-work-file");
    // The secondary click is a function stored on the button, set here because the task has a
    // linked file. Calling it stands for the click.
    ASSERT_TRUE(fileButton->contextHandler);
    fileButton->contextHandler();
    ASSERT_TRUE(controller->activeMenu());
    ASSERT_EQ(controller->activeMenu()->buttons().size(), 4u);
    EXPECT_EQ(controller->activeMenu()->buttons()[3]->text(), "解除关联（保留原文件）");
    controller->activeMenu()->buttons()[3]->invoke();
    settle();
    ASSERT_EQ(commands("clearWorkFile").size(), 1u);
    // Removing the link is a matter for the host's record; the file on disk stays, as the menu
    // entry promises.
    EXPECT_TRUE(QFile::exists(path));

    // The title opens the task in the host editor; the edit button too.
    auto reopen = [&] {
        // Opens the home page again after a click that may have closed it, and makes sure that the
        // row is there before it is used.
        controller->expand(IslandPage::home, ExpandTrigger::direct);
        advance(1000);
        settle();
        ASSERT_TRUE(row("T1"));
    };
    inRow(row("T1"), "corvane-work-title")->invoke();
    reopen();
    inRow(row("T1"), "corvane-work-edit")->invoke();
    // One command from the title and one from the edit button, in that order, so index 0 is the
    // title's.
    ASSERT_EQ(commands("openTask").size(), 2u);
    EXPECT_EQ(commands("openTask")[0].value("taskID"), "T1");

    // With files waiting, the title hands them to this task instead.
    reopen();
    // As the point is on no row, the file waits, and the click on the title decides which task it
    // goes to.
    controller->receive({file("a.png")}, QPointF(-1000, -1000));
    settle();
    inRow(row("T1"), "corvane-work-title")->invoke();
    EXPECT_TRUE(controller->pending().empty());
    settle();

    // "查看全部" collapses the island and asks the host for its main window.
    reopen();
    button("查看全部")->invoke();
    EXPECT_FALSE(controller->expanded());
    ASSERT_EQ(commands("showMain").size(), 1u);
    // The request carries an operation id of its own; its value is not fixed, so it is just
    // required to be present.
    EXPECT_FALSE(commands("showMain")[0].value("operationID").toString().isEmpty());
}

} // namespace
} // namespace corvane::test

namespace corvane::test {
namespace {

// A tooltip event where the pointer rests, delivered as Qt delivers it: to
// the view under the pointer, then up its parents until one answers.
QString toolTipAt(QWidget& window, QPoint inWindow)
{
    QToolTip::hideText();
    // childAt gives the deepest visible child at the point, so a view that covers another receives
    // the event. Where no child lies, the window itself is the target.
    QWidget* target = window.childAt(inWindow);
    if (!target)
        target = &window;
    QHelpEvent event(QEvent::ToolTip, target->mapFrom(&window, inWindow), window.mapToGlobal(inWindow));
    // Goes through QApplication because passing an unanswered tooltip event on to the parents is
    // done there and not by the widget.
    QApplication::sendEvent(target, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QString toolTipAt(QWidget& window, QWidget* over)
{
    // Aims at the centre of the widget, but by position: if something else covers that spot, the
    // tip of the covering view is returned.
    return toolTipAt(window, over->mapTo(&window, over->rect().center()));
}

TEST_F(TodayWorkPageTest, LabelsShowTheirTooltipsWithoutFocus)
{
    QJsonObject t = task("T1", "processing", "春节主图");
    t.insert("requester", "王芳");
    open({t});
    // Qt shows no tooltips in an inactive window unless it has the attribute checked next, so the
    // panel must be inactive for this test to mean anything.
    ASSERT_FALSE(controller->panel().isActiveWindow());
    EXPECT_TRUE(controller->panel().testAttribute(Qt::WA_AlwaysShowToolTips));

    PassiveLabel* date = page->todayDateLabel();
    ASSERT_NE(date, nullptr);
    ASSERT_FALSE(date->toolTip().isEmpty());
    EXPECT_EQ(toolTipAt(controller->panel(), date), date->toolTip()) << "the date's calendar tooltip";

    PassiveLabel* details = nullptr;
    for (PassiveLabel* label : row("T1")->findChildren<PassiveLabel*>())
        if (label->text().startsWith(QStringLiteral("王芳 · ")))
            details = label;
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(toolTipAt(controller->panel(), details), details->toolTip());
    // The tooltip repeats the full details line, so the text can be read there when the row has no
    // room for all of it.
    EXPECT_EQ(details->toolTip(), details->text());
}

TEST_F(TodayWorkPageTest, TooltipsBelongToRowsInView)
{
    std::vector<QJsonObject> many;
    for (int i = 0; i < 6; ++i) {
        QJsonObject t = fullTask("T" + std::to_string(i), "inbox", "需求" + std::to_string(i), 10 + i);
        t.insert("requester", QStringLiteral("需求人%1").arg(i));
        many.push_back(t);
    }
    open(many);
    const auto detailsOf = [this](const std::string& id) {
        return row(id)->findChild<PassiveLabel*>(QStringLiteral("corvane-work-details"));
    };
    ASSERT_NE(detailsOf("T0"), nullptr);
    // Scrolled so the first row sits above the list, under the strip above it.
    page->homeScroll()->verticalScrollBar()->setValue(73);
    // Rendered again after scrolling, so the tips are tested on the drawing that a restored offset
    // produces.
    controller->render();
    settle();
    QWidget& panel = controller->panel();
    QWidget* viewport = page->homeScroll()->viewport();
    // The visible part of the list in panel coordinates, the same system as the probed points, so
    // the two can be compared directly.
    const QRect list(viewport->mapTo(&panel, QPoint(0, 0)), viewport->size());

    struct Probe {
        const char* name;
        std::string id;
        bool inView;
    };
    for (const Probe& probe : {Probe{"scrolled out of view", "T0", false}, Probe{"in view", "T2", true}}) {
        // Find the row again: the render may have replaced it.
        PassiveLabel* details = detailsOf(probe.id);
        ASSERT_NE(details, nullptr) << probe.name;
        const QPoint point = details->mapTo(&panel, details->rect().center());
        // Confirms the premise before the tooltip is judged: a probe on the wrong side of the
        // list's edge would make the check below say nothing.
        ASSERT_EQ(list.contains(point), probe.inView) << probe.name;
        const QString shown = toolTipAt(panel, point);
        // A row out of view may leave another tip or none at its point; the one thing ruled out is
        // its own text appearing outside the list.
        if (probe.inView)
            EXPECT_EQ(shown, details->toolTip()) << probe.name;
        else
            EXPECT_NE(shown, details->toolTip()) << probe.name;
    }
}

} // namespace
} // namespace corvane::test
