/*
 * Drives the shelf controller through its storage operations: pasting an image, copying a shelf
 * file, measuring usage, cleaning up and opening the staging folder. An operation begins at the
 * call, which sets the busy state and message at once, and its outcome appears only after settle()
 * has drained the work. Tests therefore check twice, before and after settling. The recording
 * island, alerts, workspace and trash show what the controller asked of its surroundings.
 */
#include "CorvaneIsland/Shelf/ShelfImagePayload.h"
#include "CorvaneIsland/Shelf/ShelfToolsController.h"
#include "CorvaneIsland/Kit/FlippedWorkView.h"
#include "CorvaneIsland/Kit/IslandDialog.h"
#include "CorvaneIsland/Kit/IslandInk.h"
#include "CorvaneIsland/Shelf/tests/ShelfTestSupport.h"

#include <QBuffer>
#include <QMimeData>

namespace corvane::test {
namespace {

class ShelfStagingTest : public ShelfFixture {
protected:
    QByteArray pngBytes()
    {
        QImage image(8, 4, QImage::Format_ARGB32);
        image.fill(Qt::yellow);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    // Drops the operation ids and keeps the event names in order, so a test can compare the whole
    // sequence at once.
    std::vector<std::string> events()
    {
        std::vector<std::string> out;
        for (const auto& [event, id] : island->diagnostics)
            out.push_back(event);
        return out;
    }
};

TEST_F(ShelfStagingTest, PastedImagesBecomeStagedCopies)
{
    QMimeData clipboard;
    clipboard.setData("image/png", pngBytes());
    shelf->pasteShelfImage(&clipboard);
    EXPECT_TRUE(shelf->shelfStorage.busy);
    // The island adds one when storage begins and takes one away when it ends. A return to 0 after
    // settling shows that the two notices were balanced.
    EXPECT_EQ(island->busy, 1);
    EXPECT_EQ(shelf->shelfMessage().toStdString(), "正在暂存图片…");
    // A second operation while one runs is not queued.
    shelf->pasteShelfImage(&clipboard);
    settle();
    EXPECT_FALSE(shelf->shelfStorage.busy);
    EXPECT_EQ(island->busy, 0);
    EXPECT_EQ(shelf->shelfMessage().toStdString(), "图片已保存到暂存文件夹 · 可拖出复制");
    const auto items = island->store.items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0].isStaged());
    EXPECT_TRUE(QString::fromStdString(items[0].title).startsWith("暂存图片-"));
    EXPECT_EQ(events(), (std::vector<std::string>{"shelf-storage-start", "shelf-storage-finished"}));
    // Start and finish carry the same operation id, which ties the two records to one operation.
    EXPECT_EQ(island->diagnostics[0].second, island->diagnostics[1].second);
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(ShelfStagingTest, RefusedPastesAlertAndBadBytesEndInTheMessage)
{
    QMimeData text;
    text.setText("x");
    shelf->pasteShelfImage(&text);
    ASSERT_EQ(alerts.shown.size(), 1u);
    // A paste without an image is refused before any operation starts: the island collapses and an
    // alert is shown, but no storage event is recorded. The collapse also leaves isExpanded false
    // for the second half of the test.
    EXPECT_EQ(island->collapses, 1);
    EXPECT_TRUE(island->diagnostics.empty());

    QMimeData bad;
    bad.setData("image/tiff", "II*\0junk");
    shelf->pasteShelfImage(&bad);
    settle();
    EXPECT_EQ(shelf->shelfMessage().toStdString(), "图片数据无法读取，未创建暂存副本。");
    EXPECT_TRUE(island->store.items().empty());
    EXPECT_EQ(island->expansions, 1); // opened to show the message
}

TEST_F(ShelfStagingTest, CopiesOfShelfFilesAndTheirFailures)
{
    const QString path = file("orig.txt", "original");
    island->store.add({url(path)});
    // Taken by value, because the same reference is staged again after its file has been deleted.
    const ShelfItem reference = island->store.items().front();
    shelf->stageShelfCopy(reference);
    settle();
    EXPECT_EQ(shelf->shelfMessage().toStdString(), "已保存「orig.txt」暂存副本 · 原件保留");
    EXPECT_EQ(island->store.items().size(), 2u);
    EXPECT_TRUE(QFile::exists(path));

    ASSERT_TRUE(QFile::remove(path));
    // Starts the failing copy from a closed island, so that the expansion checked below can only
    // come from the failure being reported.
    island->isExpanded = false;
    shelf->stageShelfCopy(reference);
    settle();
    EXPECT_EQ(shelf->shelfMessage().toStdString(), "找不到原文件或无法读取，请确认文件仍存在并已下载，再重新拖入文件架。");
    EXPECT_TRUE(island->isExpanded);
}

TEST_F(ShelfStagingTest, UsageIsMeasuredAtMostEveryFiveSecondsUnlessForced)
{
    island->store.stage(QByteArray("12345"), "a.txt");
    shelf->updateStagingUsage(false);
    EXPECT_TRUE(shelf->shelfStorage.measuring);
    shelf->updateStagingUsage(true); // not while one runs
    settle();
    ASSERT_TRUE(shelf->shelfStorage.usage);
    EXPECT_EQ(shelf->shelfStorage.usage->fileCount, 1);
    EXPECT_EQ(shelf->shelfStorage.usage->bytes, 5);

    island->store.stage(QByteArray("678"), "b.txt");
    // The interval must be exceeded, not just reached: at exactly 5,000 ms an unforced request is
    // ignored, and at 5,001 ms it measures. The forced run in between restarts the interval, so
    // the second advance counts from that run.
    advance(5'000);
    shelf->updateStagingUsage(false);
    EXPECT_FALSE(shelf->shelfStorage.measuring);
    shelf->updateStagingUsage(true);
    settle();
    EXPECT_EQ(shelf->shelfStorage.usage->fileCount, 2);
    advance(5'001);
    shelf->updateStagingUsage(false);
    EXPECT_TRUE(shelf->shelfStorage.measuring);
    settle();
}

TEST_F(ShelfStagingTest, CleanUpReportsEachItem)
{
    island->store.stage(QByteArray("1"), "one.txt");
    island->store.stage(QByteArray("2"), "two.txt");
    island->store.stage(QByteArray("3"), "three.txt");
    // FolderTrash compares bare file names, so this works because the staged copy keeps the name
    // it was given.
    trash->refuse.insert("two.txt");
    std::vector<std::string> ids;
    for (const ShelfItem& item : island->store.items())
        ids.push_back(item.id);
    // The end of an operation is reported only on a working page, so that page has to be open for
    // the result page to follow.
    shelf->showShelfTools(ShelfToolsPage::of(ShelfToolsPage::Kind::working));
    shelf->executeStagingCleanup(ids);
    EXPECT_EQ(shelf->shelfMessage().toStdString(), "正在清理暂存副本…");
    EXPECT_FALSE(shelf->tools()->dialog().canClose());
    settle();
    // One refusal does not stop the others. Of three copies two are moved and one stays in the
    // store, while the result page still has a row for all three.
    EXPECT_EQ(shelf->shelfMessage().toStdString(), "已清理 2 项");
    EXPECT_TRUE(shelf->deferredShelfRefresh());
    EXPECT_EQ(island->busy, 0);
    ASSERT_EQ(shelf->tools()->page().kind, ShelfToolsPage::Kind::result);
    EXPECT_EQ(shelf->tools()->page().results.size(), 3u);
    EXPECT_EQ(island->store.items().size(), 1u);
    EXPECT_EQ(QDir(dir.path() + "/Trash").entryList(QDir::Files).size(), 2);
}

TEST_F(ShelfStagingTest, PastingDuringACleanUpIsIgnored)
{
    const ShelfItem staged = island->store.stage(QByteArray("1"), "one.txt");
    // Left unsettled on purpose, so both pastes below arrive while the clean-up is still running.
    shelf->executeStagingCleanup({staged.id});
    QMimeData clipboard;
    clipboard.setData("image/png", pngBytes());
    shelf->pasteShelfImage(&clipboard);
    EXPECT_EQ(shelf->shelfMessage().toStdString(), "正在清理暂存副本…");
    EXPECT_EQ(island->busy, 1);
    QMimeData text;
    text.setText("x");
    shelf->pasteShelfImage(&text);
    // A paste with no image alerts even while the shelf is busy. The valid image above was dropped
    // silently, leaving the clean-up's message in place.
    EXPECT_EQ(alerts.shown.size(), 1u);
    settle();
    EXPECT_EQ(shelf->shelfMessage().toStdString(), "已清理 1 项");
    EXPECT_TRUE(island->store.items().empty());
    // One start and one finish, both from the clean-up, so the ignored paste recorded nothing.
    EXPECT_EQ(island->diagnostics.size(), 2u);
}

TEST_F(ShelfStagingTest, AskingForACleanUpWithNothingStagedShowsStorage)
{
    island->store.add({url(file("ref.txt"))});
    // Passing no ids means every staged copy. With only a reference on the shelf there is nothing
    // to clean, so the storage page opens instead. Once a copy exists, the clean page lists that
    // one id and leaves the reference out.
    shelf->cleanStaging(std::nullopt);
    EXPECT_EQ(shelf->tools()->page().kind, ShelfToolsPage::Kind::storage);
    island->store.stage(QByteArray("1"), "one.txt");
    shelf->cleanStaging(std::nullopt);
    EXPECT_EQ(shelf->tools()->page().kind, ShelfToolsPage::Kind::clean);
    EXPECT_EQ(shelf->tools()->page().ids.size(), 1u);
}

TEST_F(ShelfStagingTest, OpeningTheStagingFolderCreatesIt)
{
    shelf->openStagingFolder();
    settle();
    ASSERT_EQ(workspace.calls.size(), 1u);
    EXPECT_EQ(workspace.calls[0].first, "folder");
    EXPECT_TRUE(QFileInfo(workspace.calls[0].second.toLocalFile()).isDir());
    // Makes the workspace report failure. The first, successful opening raised no alert, so the
    // single alert below belongs to this second call.
    workspace.answer = false;
    shelf->openStagingFolder();
    settle();
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_TRUE(alerts.shown[0].second.startsWith("无法打开暂存文件夹："));
}

} // namespace
} // namespace corvane::test
