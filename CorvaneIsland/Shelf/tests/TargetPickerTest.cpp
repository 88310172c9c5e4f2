/*
 * Drives a TargetPicker against an in-memory application and reads back what the picker shows and
 * what it asked for. The fixture supplies four tasks and ten file URLs, and each test builds its
 * own picker over them. Tests then select, search, confirm or press footer buttons, and compare
 * rows, labels and the error text with the calls RecordingApp logged. Editing the snapshot between
 * two calls plays a task that changes or disappears while the picker is open.
 */
#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/FlippedWorkView.h"
#include "CorvaneIsland/Kit/IslandDialog.h"
#include "CorvaneIsland/Kit/PassiveLabel.h"
#include "CorvaneIsland/Kit/tests/KitTestSupport.h"
#include "CorvaneIsland/Shelf/TargetPicker.h"

#include <QLineEdit>
#include <QScrollArea>

namespace corvane::test {
namespace {

// Answers the picker from a public snapshot that tests may edit at any time, and logs imports and
// editor requests instead of carrying them out.
class RecordingApp : public TargetPickerApp {
public:
    std::vector<IslandTask> snapshot;
    std::vector<std::tuple<std::vector<QUrl>, std::string, bool>> imports;
    std::vector<std::pair<std::optional<std::string>, std::vector<QUrl>>> editors;
    bool held = false;
    int refreshes = 0;

    std::vector<IslandTask> tasks() override { return snapshot; }
    // An archived task looks the same as a missing one here, although tasks() still returns it.
    // The result is a copy, so a later edit of the snapshot does not reach a task handed out
    // earlier.
    std::optional<IslandTask> task(const std::string& id) override
    {
        for (const IslandTask& task : snapshot)
            if (task.id == id && !task.archived)
                return task;
        return std::nullopt;
    }
    void importFiles(const std::vector<QUrl>& files, const std::string& id, bool confirmed) override
    {
        imports.emplace_back(files, id, confirmed);
    }
    void openEditor(const std::optional<std::string>& id, const std::vector<QUrl>& files) override
    {
        editors.emplace_back(id, files);
    }
    // Keeps the latest state, not a count, so a hold followed by a release reads as false.
    void holdIsland(bool on) override { held = on; }
    void refreshDeferredContentIfSafe() override { ++refreshes; }
    QScreen* selectedScreen() override { return nullptr; }
};

IslandTask task(std::string id, std::string title, std::string project, IslandDate activity,
                Workflow status = Workflow::inbox, bool archived = false)
{
    IslandTask t;
    t.id = std::move(id);
    t.title = std::move(title);
    t.project = std::move(project);
    t.activityAt = activity;
    t.status = status;
    t.archived = archived;
    return t;
}

class TargetPickerTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        // The activity values fix the expected order: T-3 (90) leads, and T-1 and T-2 tie at 50
        // with T-1 expected first, although the snapshot holds T-2 before it. T-4 has the highest
        // value, 99, so it would head the list if archived tasks were not left out.
        app.snapshot = {task("T-2", "主图设计", "618活动", 50), task("T-1", "海报", "", 50),
                        task("T-3", "详情页", "品牌", 90, Workflow::done), task("T-4", "旧需求", "", 99, Workflow::inbox, true)};
        for (int i = 0; i < 10; ++i)
            files.push_back(QUrl::fromLocalFile(QString("/tmp/drop/file-%1.png").arg(i)));
    }
    // Visibility is judged relative to root, so labels count even in a dialog that was never
    // shown, while those on a hidden page below root do not.
    std::vector<QString> texts(QWidget* root)
    {
        std::vector<QString> out;
        for (PassiveLabel* label : root->findChildren<PassiveLabel*>())
            if (label->isVisibleTo(root))
                out.push_back(label->text());
        return out;
    }
    bool showsIn(QWidget* root, const QString& text)
    {
        auto all = texts(root);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Matches the exact title among the buttons of the current page; nullptr when none is visible.
    ActionButton* footer(TargetPicker& picker, const QString& title)
    {
        for (ActionButton* button : picker.dialog().footer->findChildren<ActionButton*>())
            if (button->text() == title && button->isVisibleTo(picker.dialog().footer))
                return button;
        return nullptr;
    }

    RecordingApp app;
    std::vector<QUrl> files;
};

TEST_F(TargetPickerTest, ListsEveryActiveTaskNewestFirstAndFilters)
{
    TargetPicker picker(app, files, env);
    picker.show();
    EXPECT_TRUE(app.held);
    EXPECT_EQ(picker.dialog().titleLabel->text().toStdString(), "选择投递需求");
    EXPECT_EQ(picker.dialog().subtitleLabel->text().toStdString(), "10 个文件待添加");
    EXPECT_EQ(picker.rows(), (std::vector<std::string>{"T-3", "T-1", "T-2"}));
    EXPECT_TRUE(showsIn(&picker.list(), "品牌 · T-3 · 已完成"));
    EXPECT_TRUE(showsIn(&picker.list(), "未归属项目 · T-1"));

    // The queries cover a match on the id regardless of case, a match on the project name, blanks
    // that filter nothing, and the title of archived T-4, which must find nothing.
    struct Row {
        const char* query;
        std::vector<std::string> rows;
    } rows[] = {{"t-2", {"T-2"}}, {"618", {"T-2"}}, {"   ", {"T-3", "T-1", "T-2"}}, {"旧需求", {}}};
    for (const Row& row : rows) {
        picker.search().setText(row.query);
        EXPECT_EQ(picker.rows(), row.rows) << row.query;
    }
    // Relies on the last query of the table having emptied the list; a new row with matches
    // belongs before it.
    EXPECT_TRUE(showsIn(&picker.list(), "没有匹配的有效需求"));
    picker.dialog().requestClose();
    EXPECT_FALSE(app.held);
    EXPECT_EQ(app.refreshes, 1);
}

TEST_F(TargetPickerTest, ArchivedTargetsAreRefusedOnTheSearchPage)
{
    TargetPicker picker(app, files, env);
    picker.select("T-4");
    EXPECT_FALSE(picker.selected());
    EXPECT_EQ(picker.error().toStdString(), "目标已不可用，请重新选择。");
    // The refusal is kept in error() at once, but the list gives it room only when no rows are
    // left, which the next search brings about.
    EXPECT_FALSE(showsIn(&picker.list(), "目标已不可用，请重新选择。")); // the list is not empty
    picker.search().setText("nothing matches");
    EXPECT_TRUE(showsIn(&picker.list(), "目标已不可用，请重新选择。"));
}

TEST_F(TargetPickerTest, ConfirmingChecksTheTaskAgain)
{
    // The island's order: the dropped-on task is selected, then the dialog shows.
    TargetPicker picker(app, files, env);
    picker.select("T-2");
    picker.show();
    ASSERT_TRUE(picker.selected());
    EXPECT_EQ(picker.dialog().titleLabel->text().toStdString(), "添加这些附件？");
    EXPECT_EQ(picker.dialog().subtitleLabel->text().toStdString(), "10 个文件");
    auto* list = picker.dialog().body->findChild<QScrollArea*>("target-picker-files");
    ASSERT_NE(list, nullptr);
    // Ten files make the content 380 high inside a 150 high scroll area, so most of the list is
    // reached by scrolling.
    EXPECT_EQ(list->widget()->height(), 380);
    EXPECT_EQ(list->height(), 150) << "the file list is laid out before the dialog shows";

    // Index 0 is T-2. The first confirm compares the task with the one selected earlier, sees the
    // new title, imports nothing and shows the changed task. The second confirm finds no further
    // difference and goes ahead.
    app.snapshot[0].title = "主图设计 v2";
    picker.confirm();
    EXPECT_EQ(picker.error().toStdString(), "目标已变化，请重新核对后再添加。");
    EXPECT_TRUE(showsIn(picker.dialog().body, "主图设计 v2"));
    EXPECT_TRUE(app.imports.empty());
    picker.confirm();
    ASSERT_EQ(app.imports.size(), 1u);
    EXPECT_EQ(std::get<1>(app.imports[0]), "T-2");
    EXPECT_TRUE(std::get<2>(app.imports[0]));
    EXPECT_EQ(std::get<0>(app.imports[0]), files);
}

TEST_F(TargetPickerTest, TasksThatLeftTheSnapshotAreNotImported)
{
    TargetPicker picker(app, files, env);
    picker.select("T-3");
    EXPECT_EQ(picker.dialog().titleLabel->text().toStdString(), "添加到已完成需求？");
    EXPECT_TRUE(showsIn(picker.dialog().body, "附件会添加到此需求，已完成状态保持不变。"));
    // Index 2 is T-3, the selected task. T-2, T-1 and archived T-4 remain, which is why two rows
    // are expected after going back.
    app.snapshot.erase(app.snapshot.begin() + 2);
    picker.confirm();
    EXPECT_EQ(picker.error().toStdString(), "此需求已不可用，请重新选择。");
    EXPECT_TRUE(app.imports.empty());
    footer(picker, "重新选择")->invoke();
    EXPECT_FALSE(picker.selected());
    EXPECT_EQ(picker.rows().size(), 2u);
}

TEST_F(TargetPickerTest, NewRequestTakesAllFilesAndCloses)
{
    TargetPicker picker(app, files, env);
    picker.show();
    footer(picker, "新建需求")->invoke();
    ASSERT_EQ(app.editors.size(), 1u);
    // An empty id asks for a new task, not for the editor of an existing one.
    EXPECT_FALSE(app.editors[0].first);
    EXPECT_EQ(app.editors[0].second, files);
    EXPECT_FALSE(picker.dialog().window->isVisible());
}

} // namespace
} // namespace corvane::test
