/*
 * Exercises the upkeep of a shelf on real files: measuring the staging folder, dropping entries
 * whose copy is gone, moving copies to a trash, and binding a restored shelf to its new files.
 * Most tests open a FileShelfStore on Island, change the disk behind its back, call the store
 * again and compare its answer with the entries and the folder. The store keeps its list in memory
 * as well as in shelves.json, so some tests delete or edit that file to tell the two apart. The
 * restore tests need a marker file in place before they rebind.
 */
#include "ShelfTestSupport.h"

#include "platform/DurableFile.h"

#include "island-core/FileBookmark.h"
#include "island-core/FileReference.h"
#include "island-core/FileTrash.h"
#include "platform/Trash.h"
#include "island-core/IslandError.h"
#include "platform/JsonReader.h"
#include "platform/Posix.h"

#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace corvane {
namespace {

using testing::messageOf;

// Moves the file into a folder of the test, as a Trash would.
class FolderTrash final : public FileTrash {
public:
    explicit FolderTrash(std::string folder) : m_folder(std::move(folder)) {}
    void moveToTrash(const QUrl& file) override
    {
        const std::string from = localPath(file);
        // The counter goes up before use, so the first file becomes 1-a.txt. The number keeps
        // files of one name apart and shows how often and in what order the callback ran.
        const std::string to = m_folder + "/" + std::to_string(++m_count) + "-" + lastPathComponent(from);
        if (std::rename(from.c_str(), to.c_str()) != 0)
            throw PosixError(errno, "rename", from);
    }

private:
    std::string m_folder;
    int m_count = 0;
};

class FileShelfMaintenanceTest : public testing::ShelfTest {
protected:
    QUrl islandUrl() const { return url("Island"); }
    std::string stagingPath(const std::string& name = "") const
    {
        return path("Island/临时文件架" + (name.empty() ? "" : "/" + name));
    }
};

TEST_F(FileShelfMaintenanceTest, UsageOfAMissingFolderIsZero)
{
    // Opening the store does not create the staging folder, so the usage call meets a missing
    // folder and must answer zeros instead of throwing.
    FileShelfStore store(islandUrl());
    EXPECT_EQ(store.stagingUsage(), ShelfStagingUsage{});
}

TEST_F(FileShelfMaintenanceTest, UsageCountsRegisteredAndUntrackedFiles)
{
    makeFile("a.txt", "aaaa");
    makeFile("b.txt", "bb");
    FileShelfStore store(islandUrl());
    store.stage({url("a.txt"), url("b.txt")});
    // This file, the link and the empty folder must stay out of the counts and the bytes; these 8
    // bytes alone would double the total.
    makeFile("Island/临时文件架/.DS_Store", "xxxxxxxx");
    makeLink("Island/临时文件架/link", path("a.txt"));
    makeFolder("Island/临时文件架/empty");
    makeFile("Island/临时文件架/0F8FAD5B-D9CB-469F-A165-70867728950E/stray.txt", "s");
    makeFile("Island/临时文件架/empty.txt", "");
    // b.txt replaced by another file of the same name.
    ::unlink(stagingPath("b.txt").c_str());
    // The name is still registered, but the file is not the one that was copied, so it has to
    // count as untracked.
    makeFile("Island/临时文件架/b.txt", "ccc");
    const ShelfStagingUsage usage = store.stagingUsage();
    // Four files count: a.txt (4 bytes, registered), the new b.txt (3), stray.txt (1) and
    // empty.txt (0). The empty file adds to the count but not to the 8 bytes.
    EXPECT_EQ(usage.fileCount, 4);
    EXPECT_EQ(usage.registeredFileCount, 1);
    EXPECT_EQ(usage.untrackedFileCount, 3);
    EXPECT_EQ(usage.bytes, 4 + 3 + 1);
}

TEST_F(FileShelfMaintenanceTest, UsageRefusesAReplacedStagingFolder)
{
    // A plain file sits where the folder belongs. Opening the store still succeeds; the usage call
    // refuses, so this state cannot pass for an empty folder.
    makeFile("Island/临时文件架", "not a folder");
    FileShelfStore store(islandUrl());
    EXPECT_EQ(messageOf([&] { store.stagingUsage(); }), "临时文件架文件夹已被替换或无法读取；没有操作其他文件。");
}

TEST_F(FileShelfMaintenanceTest, ReconcileDropsEntriesWhoseCopyVanished)
{
    makeFile("a.txt");
    makeFile("b.txt");
    FileShelfStore store(islandUrl());
    store.stage({url("a.txt"), url("b.txt")});
    // The reference goes in front of the copies, giving reference, a.txt, b.txt. It must survive
    // the loss of the copy made from the same source, which leaves b.txt at index 1.
    store.add({url("a.txt")});
    ::unlink(stagingPath("a.txt").c_str());
    EXPECT_EQ(store.reconcileStagedItems(), 1);
    ASSERT_EQ(store.items().size(), 2u);
    EXPECT_EQ(store.items()[1].managedRelativePath, "b.txt");

    ::remove(path("Island/shelves.json").c_str());
    // The list file was deleted as a probe: a needless write would bring it back.
    EXPECT_EQ(store.reconcileStagedItems(), 0);
    EXPECT_FALSE(exists("Island/shelves.json")) << "nothing dropped, nothing written";

    // With the whole folder gone, the remaining copy counts as vanished and the call does not
    // fail. The reference stays because it has no copy to lose.
    std::filesystem::remove_all(stagingPath());
    EXPECT_EQ(store.reconcileStagedItems(), 1);
    ASSERT_EQ(store.items().size(), 1u);
    EXPECT_FALSE(store.items()[0].isStaged());
}

TEST_F(FileShelfMaintenanceTest, TrashMovesCopiesAndRemovesTheirEntries)
{
    makeFile("a.txt");
    makeFile("b.txt");
    makeFolder("trash");
    FileShelfStore store(islandUrl());
    const auto staged = store.stage({url("a.txt"), url("b.txt")});
    const ShelfItem reference = *store.add({url("a.txt")})[0].item;
    const std::string a = staged[0].item->id;
    const std::string b = staged[1].item->id;
    FolderTrash trash(path("trash"));

    // Four ids give three results, since the repeated one is handled once. A reference and an
    // unknown id get the same refusal, and neither stops the copy from being trashed.
    const auto results = store.trashStaged({a, a, reference.id, "00000000-0000-0000-0000-000000000000"},
                                           trash.asFunction());
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[0].succeeded());
    EXPECT_EQ(results[1].error, "仅能清理 Corvane 保存的暂存副本，原文件引用不会被删除。");
    EXPECT_EQ(results[2].error, "仅能清理 Corvane 保存的暂存副本，原文件引用不会被删除。");
    EXPECT_EQ(list("trash"), (std::vector<std::string>{"1-a.txt"}));
    ASSERT_EQ(store.items().size(), 2u);
    EXPECT_TRUE(exists("a.txt")) << "the original is never touched";

    // A callback that returns without moving the file is not believed: the copy must be gone
    // before its entry is dropped.
    const auto kept = store.trashStaged({b}, [](const QUrl&) {});
    EXPECT_EQ(kept[0].error, "暂存副本尚未移至废纸篓，请重试。");
    // An IslandError from the callback becomes the text of the result instead of leaving
    // trashStaged.
    const auto refused = store.trashStaged({b}, [](const QUrl&) { throw IslandError("回调失败。"); });
    EXPECT_EQ(refused[0].error, "回调失败。");
    EXPECT_EQ(store.items().size(), 2u);
}

TEST_F(FileShelfMaintenanceTest, TrashOfACopyInItsPrivateFolderLeavesNoFolder)
{
    makeFile("a.txt");
    makeFolder("trash");
    FileShelfStore store(islandUrl());
    const ShelfItem staged = *store.stage({url("a.txt")})[0].item;
    // Put the copy back into a private folder, as an interrupted publish leaves it.
    const std::string folder = stagingPath(staged.id);
    makeFolder("Island/临时文件架/" + staged.id);
    // A rename keeps the same file, so the identity recorded at staging still fits and just the
    // path differs.
    ASSERT_EQ(std::rename(stagingPath("a.txt").c_str(), (folder + "/a.txt").c_str()), 0);
    ShelfItem moved = staged;
    moved.managedRelativePath = staged.id + "/a.txt";
    {
        // Rewrite the shelf with the two-piece path through a fresh store.
        std::string text = readBytes("Island/shelves.json");
        // The search text has to match the writer's spacing around the colon. If it does not, the
        // assertion stops the test before replace is called with npos.
        const std::string from = "\"managedRelativePath\" : \"a.txt\"";
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << text;
        text.replace(at, from.size(), "\"managedRelativePath\" : \"" + staged.id + "/a.txt\"");
        FileCalls calls;
        ASSERT_TRUE(replaceFileDurably(calls, path("Island/shelves.json"), text).succeeded());
    }
    // The first store still holds the old path in memory, so a new one has to read the edited
    // list.
    FileShelfStore reopened(islandUrl());
    FolderTrash trash(path("trash"));
    const auto results = reopened.trashStaged({staged.id}, trash.asFunction());
    ASSERT_TRUE(results[0].succeeded()) << results[0].error.value_or("");
    EXPECT_FALSE(exists("Island/临时文件架/" + staged.id));
    EXPECT_TRUE(reopened.items().empty());
}

TEST_F(FileShelfMaintenanceTest, FreedesktopTrashMovesIntoTheDataHomeTrash)
{
    DesktopTrash desktop(makeFolder("data"));
    makeFile("a.txt");
    FileShelfStore store(islandUrl());
    const std::string id = store.stage({url("a.txt")})[0].item->id;
    FreedesktopTrash trash(desktop);
    const auto results = store.trashStaged({id}, trash.asFunction());
    ASSERT_TRUE(results[0].succeeded()) << results[0].error.value_or("");
    EXPECT_FALSE(exists("Island/临时文件架/a.txt"));
    EXPECT_EQ(list("data/Trash/files"), (std::vector<std::string>{"a.txt"}));
}

class RestoreBindingTest : public FileShelfMaintenanceTest {
protected:
    // Builds a shelf in "original/Island" and copies it to "restored/Island",
    // as a backup restore does (new inodes, same names).
    void buildAndRestore()
    {
        makeFile("files/one.png", "1");
        makeFile("files/two.png", "2");
        makeFile("files/ref.txt", "r");
        makeFile("files/ref2.txt", "r2");
        {
            FileShelfStore store(url("original/Island"));
            store.stage({url("files/one.png"), url("files/two.png")});
            store.add({url("files/ref.txt"), url("files/ref2.txt")});
            store.addFigmaLink(QUrl("https://www.figma.com/design/K/Board"), "");
        }
        // Names and contents are the same, but the copied shelves.json still carries the paths and
        // file identities of the original tree. Rebinding has to resolve that mismatch.
        std::filesystem::copy(path("original"), path("restored"), std::filesystem::copy_options::recursive);
    }
};

TEST_F(RestoreBindingTest, MarkerMustBeARegularFile)
{
    makeFolder("restored");
    EXPECT_THROW(FileShelfStore::rebindRestoredShelf(url("restored")), PosixError);
    makeFile("target");
    // The link leads to a regular file, so a check that followed links would accept it.
    makeLink("restored/.corvane-restore-in-progress", path("target"));
    EXPECT_EQ(messageOf([&] { FileShelfStore::rebindRestoredShelf(url("restored")); }), "恢复目录缺少校验标记");
    makeFolder("folderMarker/.corvane-restore-in-progress");
    EXPECT_EQ(messageOf([&] { FileShelfStore::rebindRestoredShelf(url("folderMarker")); }), "恢复目录缺少校验标记");
}

TEST_F(RestoreBindingTest, WithoutAShelfBothCountsAreZero)
{
    makeFile("restored/.corvane-restore-in-progress");
    // Opening a store would create a list, so rebinding has to notice first that there is no shelf
    // and leave Island absent.
    const RestoreResult result = FileShelfStore::rebindRestoredShelf(url("restored"));
    EXPECT_EQ(result, (RestoreResult{{"reboundStagedCopies", 0}, {"externalReferencesPreserved", 0}}));
    EXPECT_FALSE(exists("restored/Island"));

    makeFile("fileIsland/.corvane-restore-in-progress");
    makeFile("fileIsland/Island", "not a folder");
    EXPECT_EQ(FileShelfStore::rebindRestoredShelf(url("fileIsland")),
              (RestoreResult{{"reboundStagedCopies", 0}, {"externalReferencesPreserved", 0}}));
}

TEST_F(RestoreBindingTest, StagedCopiesAreBoundToTheRestoredFiles)
{
    buildAndRestore();
    makeFile("restored/.corvane-restore-in-progress");
    // Read before rebinding, while the entries still describe the original tree; the loop needs
    // them as the old state.
    const std::vector<ShelfItem> before = FileShelfStore(url("restored/Island")).items();
    const RestoreResult result = FileShelfStore::rebindRestoredShelf(url("restored"));
    // The two PNG copies are rebound. The other three are ref.txt, ref2.txt and the Figma link, so
    // links count as external references too.
    EXPECT_EQ(result, (RestoreResult{{"reboundStagedCopies", 2}, {"externalReferencesPreserved", 3}}));

    const std::vector<ShelfItem> after = FileShelfStore(url("restored/Island")).items();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        const ShelfItem& was = before[i];
        const ShelfItem& now = after[i];
        EXPECT_EQ(now.id, was.id);
        EXPECT_EQ(now.title, was.title);
        EXPECT_EQ(now.addedAt, was.addedAt);
        EXPECT_EQ(now.managedRelativePath, was.managedRelativePath);
        if (!was.isStaged()) {
            EXPECT_EQ(now, was) << "entry " << i << " is not a staged copy and keeps every value";
            continue;
        }
        const std::string copy = *realPath(path("restored/Island/临时文件架/" + *was.managedRelativePath));
        EXPECT_EQ(localPath(now.url), copy);
        EXPECT_EQ(now.identity, testing::identityOf(copy));
        // The restored copy is a new file, so an unchanged identity would mean that the entry
        // still describes the original.
        EXPECT_NE(now.identity, was.identity);
        EXPECT_EQ(readBookmark(*now.bookmark)->path, copy);
    }
}

TEST_F(RestoreBindingTest, AShelfWithoutStagedCopiesIsNotWritten)
{
    makeFile("files/ref.txt");
    {
        FileShelfStore store(url("restored/Island"));
        store.add({url("files/ref.txt")});
        store.addFigmaLink(QUrl("https://www.figma.com/file/K"), "");
    }
    makeFile("restored/.corvane-restore-in-progress");
    const std::string before = readBytes("restored/Island/shelves.json");
    ::chmod(path("restored/Island/shelves.json").c_str(), 0444);
    const RestoreResult result = FileShelfStore::rebindRestoredShelf(url("restored"));
    EXPECT_EQ(result, (RestoreResult{{"reboundStagedCopies", 0}, {"externalReferencesPreserved", 2}}));
    EXPECT_EQ(readBytes("restored/Island/shelves.json"), before);
    struct stat status {};
    ASSERT_EQ(::stat(path("restored/Island/shelves.json").c_str(), &status), 0);
    // Replacing a file by rename depends on the permissions of its folder, so mode 0444 would not
    // have stopped a write. Equal bytes could also come from an identical rewrite, which is why
    // the mode is checked as well.
    EXPECT_EQ(status.st_mode & 0777, 0444u) << "the file was not replaced";
}

TEST_F(RestoreBindingTest, ARefusedShelfIsReportedAndKept)
{
    makeFile("restored/.corvane-restore-in-progress");
    makeFile("restored/Island/shelves.json", R"({"schema":2,"items":[]})");
    EXPECT_EQ(messageOf([&] { FileShelfStore::rebindRestoredShelf(url("restored")); }),
              "文件架数据版本不兼容；原文件已保留。");
    EXPECT_EQ(readBytes("restored/Island/shelves.json"), R"({"schema":2,"items":[]})");
}

TEST_F(RestoreBindingTest, AMissingRestoredCopyFails)
{
    buildAndRestore();
    makeFile("restored/.corvane-restore-in-progress");
    ::unlink(path("restored/Island/临时文件架/two.png").c_str());
    // The copy of one.png could still be bound, but one missing copy fails the whole call, and the
    // list must not be left half rebound.
    const std::string before = readBytes("restored/Island/shelves.json");
    EXPECT_EQ(messageOf([&] { FileShelfStore::rebindRestoredShelf(url("restored")); }),
              "找不到原文件或无法读取，请确认文件仍存在。");
    EXPECT_EQ(readBytes("restored/Island/shelves.json"), before);
}

} // namespace
} // namespace corvane
