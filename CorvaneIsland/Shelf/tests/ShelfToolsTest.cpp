/*
 * Exercises the shelf's tools dialog page by page through its visible text, footer buttons and
 * form fields. Opening a page renders it into one dialog whose controller stays the same, so tests
 * keep a single reference while moving between pages. Buttons start work on the shelf controller,
 * and when that settles, the dialog reports it only if a working page is showing. Several tests
 * therefore depend on which page is open, and on a new render, before they look at a button or
 * label.
 */
#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/IslandDialog.h"
#include "CorvaneIsland/Kit/IslandInputCell.h"
#include "CorvaneIsland/Kit/PassiveLabel.h"
#include "CorvaneIsland/Shelf/ShelfToolsController.h"
#include "CorvaneIsland/Kit/FlippedWorkView.h"
#include "CorvaneIsland/Kit/IslandDialog.h"
#include "CorvaneIsland/Kit/IslandInk.h"
#include "CorvaneIsland/Shelf/tests/ShelfTestSupport.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace corvane::test {
namespace {

class ShelfToolsTest : public ShelfFixture {
protected:
    // The returned reference stays usable when a later call opens another page, which many tests
    // rely on.
    ShelfToolsController& open(const ShelfToolsPage& page)
    {
        shelf->showShelfTools(page);
        return *shelf->tools();
    }
    // Visibility is judged relative to the body, so the window itself need not be on screen.
    // Labels that are hidden inside the body do not count as shown.
    bool shows(const QString& text)
    {
        for (PassiveLabel* label : shelf->tools()->dialog().body->findChildren<PassiveLabel*>())
            if (label->text() == text && label->isVisibleTo(shelf->tools()->dialog().body))
                return true;
        return false;
    }
    QString title() { return shelf->tools()->dialog().titleLabel->text(); }
    void screenshot(const QString& name)
    {
        saveArtefact(render(*shelf->tools()->dialog().window, QColor(20, 20, 20)), name);
    }
};

TEST_F(ShelfToolsTest, StoragePageBeforeAndAfterStatistics)
{
    island->store.stage(QByteArray(1500, 'x'), "copy.bin");
    ShelfToolsController& tools = open(ShelfToolsPage::of(ShelfToolsPage::Kind::storage));
    EXPECT_EQ(title().toStdString(), "暂存管理");
    EXPECT_TRUE(shows("—"));
    EXPECT_TRUE(shows("正在读取空间统计…"));
    settle(); // the page asked for statistics and renders again when they come
    EXPECT_TRUE(shows("2 KB"));
    EXPECT_TRUE(shows("暂存 1 项"));
    EXPECT_TRUE(tools.footerButton("清理暂存…")->isEnabled());
    screenshot("shelf-tools-storage.png");

    // Written straight into the staging folder and not through the store, so it exists on disk
    // without a shelf item.
    QFile stray(dir.path() + "/Island/" + QString::fromUtf8(kStagingFolderName.data()) + "/stray.txt");
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    // Forced, because the statistics were measured a moment ago and an unforced request would be
    // ignored.
    shelf->updateStagingUsage(true);
    settle();
    EXPECT_TRUE(shows("1 项未登记文件，请到文件夹管理；不会随暂存清理。"));
    PassiveLabel* note = nullptr;
    for (PassiveLabel* label : tools.dialog().body->findChildren<PassiveLabel*>())
        if (label->text() == "这里只统计暂存内容，原件引用和任务附件不计入。" && label->isVisibleTo(tools.dialog().body))
            note = label;
    // Stops here if the label was not found, as the next line uses the pointer.
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->y(), 279);
}

TEST_F(ShelfToolsTest, ByteCountsAsTheFileManagerWritesThem)
{
    // Units are decimal, and their precision grows with size: 1,500 bytes round to a whole 2 KB,
    // 1,234,567 to 1.2 MB with one decimal, and 12,345,678,901 to 12.35 GB with two. Zero has its
    // own wording, and values below 1,000 stay in bytes.
    struct Row {
        std::int64_t bytes;
        const char* text;
    } rows[] = {{0, "零 KB"}, {1, "1 字节"}, {535, "535 字节"}, {999, "999 字节"}, {1500, "2 KB"},
                {1'234'567, "1.2 MB"}, {12'345'678'901, "12.35 GB"}};
    for (const Row& row : rows)
        EXPECT_EQ(shelfByteCount(row.bytes).toStdString(), row.text) << row.bytes;
}

TEST_F(ShelfToolsTest, CleanPageListsOnlyStagedCopiesStillThere)
{
    const ShelfItem staged = island->store.stage(QByteArray("1"), "one.txt");
    island->store.add({url(file("ref.txt"))});
    // Relies on the store putting the newest item first; otherwise this would pick up the staged
    // copy.
    const std::string reference = island->store.items().front().id;
    ShelfToolsController& tools = open(ShelfToolsPage::clean({staged.id, reference}));
    EXPECT_EQ(title().toStdString(), "清理暂存副本？");
    EXPECT_TRUE(shows("将 1 个暂存副本移至废纸篓。"));
    EXPECT_TRUE(tools.footerButton("移至废纸篓")->isEnabled());
    // A list holding only a reference leaves nothing to clean. The page still opens, with a count
    // of 0 and its button disabled.
    open(ShelfToolsPage::clean({reference}));
    EXPECT_EQ(title().toStdString(), "移至废纸篓？");
    EXPECT_TRUE(shows("将 0 个暂存副本移至废纸篓。"));
    EXPECT_FALSE(tools.footerButton("移至废纸篓")->isEnabled());
}

TEST_F(ShelfToolsTest, ResultPageTitlesAndRows)
{
    ShelfItem named;
    named.id = "A";
    named.title = "设计稿.psd";
    // A result without text was moved to the trash, and a result with text was kept for that
    // reason. The first row has two of the former and one of the latter, hence the partial title
    // and the counts 2 and 1.
    struct Row {
        std::vector<ShelfTrashResult> results;
        const char* title;
        const char* summary;
    } rows[] = {
        {{{"A", std::nullopt}, {"B", std::nullopt}, {"C", "失败"}}, "部分暂存未清理", "2 项已移至废纸篓，1 项保留。"},
        {{{"C", "失败"}}, "暂存未清理", "0 项已移至废纸篓，1 项保留。"},
        {{{"A", std::nullopt}}, "暂存已清理", "1 项已移至废纸篓。"},
    };
    for (const Row& row : rows) {
        ShelfToolsController& tools = open(ShelfToolsPage::result(row.results, {named}));
        EXPECT_EQ(title().toStdString(), row.title);
        EXPECT_TRUE(shows(row.summary)) << row.title;
        // The retry button exists exactly when at least one item was kept.
        EXPECT_EQ(tools.footerButton("仅重试失败项") != nullptr, std::string(row.title) != "暂存已清理");
    }
    // No item with this id is passed along, so the row falls back to a general name.
    open(ShelfToolsPage::result({{"Z", "不在了"}}, {named}));
    EXPECT_TRUE(shows("暂存副本"));
    EXPECT_TRUE(shows("保留"));
    screenshot("shelf-tools-result.png");
}

TEST_F(ShelfToolsTest, StorageButtonsWaitForARunningOperation)
{
    const QString path = file("orig.txt");
    island->store.add({url(path)});
    const ShelfItem item = island->store.items().front();
    const ShelfItem staged = island->store.stage(QByteArray("1"), "one.txt");
    ShelfToolsController& tools = open(ShelfToolsPage::withItem(ShelfToolsPage::Kind::copy, item));

    // Starts an unrelated operation and leaves it unsettled, so the pages below are tested against
    // a busy shelf.
    shelf->performShelfStorage("正在保存暂存副本…", [] { return std::string("别的操作"); });
    ASSERT_TRUE(shelf->shelfStorage.busy);
    // The page was opened before the operation began, so it is drawn again to show the busy state.
    tools.render();
    EXPECT_FALSE(tools.footerButton("保存副本")->isEnabled());
    tools.footerButton("保存副本")->click(); // refused, the page stays
    EXPECT_EQ(tools.page().kind, ShelfToolsPage::Kind::copy);
    open(ShelfToolsPage::result({{staged.id, "失败"}}, {staged}));
    EXPECT_FALSE(tools.footerButton("仅重试失败项")->isEnabled());
    // Calls the button's action directly while it is disabled, and the page must still not move on
    // to a working page.
    tools.footerButton("仅重试失败项")->invoke();
    EXPECT_NE(tools.page().kind, ShelfToolsPage::Kind::working);
    open(ShelfToolsPage::clean({staged.id}));
    EXPECT_FALSE(tools.footerButton("移至废纸篓")->isEnabled());
    EXPECT_FALSE(tools.dialog().closeButton->isEnabled());
    // The other operation's end is not reported on a page that did not start it.
    settle();
    // The finished operation enables the buttons again but leaves the page alone, because this
    // page did not start it.
    EXPECT_EQ(tools.page().kind, ShelfToolsPage::Kind::clean);
    EXPECT_TRUE(tools.dialog().closeButton->isEnabled());
    EXPECT_TRUE(tools.footerButton("移至废纸篓")->isEnabled());

    open(ShelfToolsPage::withItem(ShelfToolsPage::Kind::copy, item));
    // Now the page itself starts the copy, so it passes through the working page and ends on a
    // message carrying the operation's text.
    tools.footerButton("保存副本")->invoke();
    EXPECT_EQ(tools.page().kind, ShelfToolsPage::Kind::working);
    settle();
    EXPECT_EQ(tools.page().kind, ShelfToolsPage::Kind::message);
    EXPECT_EQ(tools.page().title.toStdString(), "暂存副本已保存");
    EXPECT_EQ(tools.page().text.toStdString(), "已保存「orig.txt」暂存副本 · 原件保留");
}

TEST_F(ShelfToolsTest, OperationFinishedOnlyAnswersTheWorkingPage)
{
    ShelfToolsController& tools = open(ShelfToolsPage::of(ShelfToolsPage::Kind::recommend));
    // Called on a page that is not waiting for an operation, so it changes nothing. The same call
    // on the working page turns it into the failure message.
    tools.operationFinished(false, "坏了");
    EXPECT_EQ(tools.page().kind, ShelfToolsPage::Kind::recommend);
    open(ShelfToolsPage::of(ShelfToolsPage::Kind::working));
    tools.operationFinished(false, "坏了");
    EXPECT_EQ(tools.page().title.toStdString(), "暂存未保存");
}

TEST_F(ShelfToolsTest, LinkFormLimitsValidatesAndRefusesDuplicates)
{
    ShelfToolsController& tools = open(ShelfToolsPage::of(ShelfToolsPage::Kind::link));
    EXPECT_EQ(title().toStdString(), "添加 Figma 链接");
    tools.urlField().setText(QString(3000, 'a'));
    EXPECT_EQ(tools.urlField().text().size(), 2048);
    tools.nameField().setText(QString(200, QChar(0x4E2D)));
    // The field already holds 200 characters, so the typed one is refused.
    QTest::keyClick(&tools.nameField(), Qt::Key_A);
    EXPECT_EQ(tools.nameField().text().size(), 200);
    // A flag is one character of two code points each.
    tools.nameField().setText(QString::fromUtf8("🇨🇳").repeated(201));
    // The limit counts characters as a reader sees them. Each flag takes four QChars, so the 200
    // that remain have a QString size of 800.
    EXPECT_EQ(tools.nameField().text(), QString::fromUtf8("🇨🇳").repeated(200));

    tools.urlField().setText("   ");
    tools.nameField().clear();
    tools.saveLink();
    EXPECT_EQ(tools.error().toStdString(), "链接格式不正确。");
    EXPECT_TRUE(shows("链接格式不正确。"));
    EXPECT_EQ(tools.urlField().property("borderColor").value<QColor>(), IslandInk::error());
    // Editing clears the stored error at once, while the label drawn earlier remains.
    tools.urlField().setText(" ");
    EXPECT_TRUE(tools.error().isEmpty());
    EXPECT_TRUE(shows("链接格式不正确。")); // stays until the next render

    // The surrounding spaces and line breaks are removed before the link is checked.
    tools.urlField().setText(" \nhttps://www.figma.com/design/Doc42/Name?node-id=1 \n");
    tools.saveLink();
    EXPECT_TRUE(tools.error().isEmpty());
    EXPECT_EQ(shelf->shelfMessage().toStdString(), "已添加 Figma 链接");
    EXPECT_FALSE(tools.dialogVisible());
    ASSERT_EQ(island->store.items().size(), 1u);

    open(ShelfToolsPage::of(ShelfToolsPage::Kind::link));
    // Host prefix, document name, query and fragment all differ from the saved link. It still
    // counts as a duplicate because both point to Doc42.
    tools.urlField().setText("https://figma.com/design/Doc42#frag");
    tools.saveLink();
    EXPECT_EQ(tools.error().toStdString(), "这个文档已在文件架中，无需重复添加。");
    tools.urlField().setText("https://www.figma.com/community/x");
    tools.saveLink();
    EXPECT_EQ(tools.error().toStdString(), "请粘贴 Figma 的 file、design、proto 或 board 文档链接。");
    screenshot("shelf-tools-link.png");
}

TEST_F(ShelfToolsTest, HalfFilledFormAsksBeforeClosing)
{
    ShelfToolsController& tools = open(ShelfToolsPage::of(ShelfToolsPage::Kind::link));
    // One filled field is enough to make closing ask first; the link itself is still empty.
    tools.nameField().setText("名称");
    tools.dialog().requestClose();
    EXPECT_TRUE(tools.dialogVisible());
    EXPECT_EQ(tools.page().kind, ShelfToolsPage::Kind::discard);
    EXPECT_EQ(title().toStdString(), "放弃这次填写？");
    // Going back keeps what was typed, whereas discarding closes the dialog, empties the field and
    // ends the shelf's menu tracking.
    tools.footerButton("继续填写")->invoke();
    EXPECT_EQ(tools.nameField().text().toStdString(), "名称");
    tools.dialog().requestClose();
    tools.footerButton("放弃填写")->invoke();
    EXPECT_FALSE(tools.dialogVisible());
    EXPECT_TRUE(tools.nameField().text().isEmpty());
    EXPECT_FALSE(shelf->shelfMenuTracking());

    open(ShelfToolsPage::of(ShelfToolsPage::Kind::link));
    // With nothing filled in, the dialog closes without asking.
    tools.dialog().requestClose();
    EXPECT_FALSE(tools.dialogVisible());
}

TEST_F(ShelfToolsTest, RequestedHeightsStayInsideTheScreen)
{
    // The second rectangle, 500 high, sets the limit. The full 560 would have allowed 512 instead
    // of 452.
    island->screen = ShelfScreen{QRectF(0, 0, 1280, 560), QRectF(0, 0, 1280, 500), nullptr};
    const int visible = 500;
    ShelfToolsController& tools = open(ShelfToolsPage::of(ShelfToolsPage::Kind::recommend));
    // Opening the support section makes the page ask for more height than this screen allows.
    for (ActionButton* button : tools.dialog().body->findChildren<ActionButton*>())
        if (button->text() == "› 支持哪些文件？" && button->isVisibleTo(tools.dialog().body))
            button->invoke();
    EXPECT_EQ(tools.dialog().window->height(), visible - 48); // 580 asked, 452 given
}

TEST_F(ShelfToolsTest, RecommendAndInfoPages)
{
    ShelfToolsController& tools = open(ShelfToolsPage::of(ShelfToolsPage::Kind::recommend));
    EXPECT_TRUE(shows("最近 30 天"));
    for (ActionButton* button : tools.dialog().body->findChildren<ActionButton*>())
        if (button->text() == "重新查询")
            button->invoke();
    // The refresh goes to the recommendations service, whose recording version only counts it.
    EXPECT_EQ(island->recommended.refreshes, 1);
    for (ActionButton* button : tools.dialog().body->findChildren<ActionButton*>())
        if (button->text() == "› 支持哪些文件？" && button->isVisibleTo(tools.dialog().body))
            button->invoke();
    EXPECT_TRUE(tools.supportExpanded());

    // Built by hand and not added to the store, so the info page works from the item it is given.
    ShelfItem link;
    link.title = "品牌";
    link.url = QUrl("https://www.figma.com/file/K1");
    open(ShelfToolsPage::withItem(ShelfToolsPage::Kind::linkInfo, link));
    EXPECT_EQ(title().toStdString(), "品牌");
    tools.footerButton("打开链接")->invoke();
    ASSERT_EQ(workspace.calls.size(), 1u);
    // The link goes through the workspace with its address unchanged.
    EXPECT_EQ(workspace.calls[0], std::make_pair(std::string("link"), link.url));
}

} // namespace
} // namespace corvane::test
