/*
 * Checks how files and raw data become staged copies in the 临时文件架 folder under Island, and that
 * nothing stays behind when this fails. A copy is prepared in a private folder, published under a
 * free name without replacing anything, and then entered in the list. Staging URLs reports refused
 * sources in one result each, while staging data throws. Injected copy functions and failing file
 * calls stop the work at chosen steps, after which the tests look for leftovers in the folder and
 * the list.
 */
#include "ShelfTestSupport.h"

#include "platform/tests/FaultyFileCalls.h"

#include "island-core/FileReference.h"
#include "island-core/IslandError.h"
#include "platform/Posix.h"

#include <fstream>

namespace corvane {
namespace {

using testing::messageOf;

const char* const kStagingReplaced = "临时文件架文件夹已被替换或无法读取；没有操作其他文件。";

class FileShelfStagingTest : public testing::ShelfTest {
protected:
    QUrl islandUrl() const { return url("Island"); }
    std::vector<std::string> staged() const { return list("Island/临时文件架"); }
};

TEST_F(FileShelfStagingTest, StagingTheSameNameNumbersTheCopies)
{
    makeFile("src/a.png", "png");
    makeFile("src/README", "r");
    makeFile("src/.hidden", "h");
    makeFile("other/README", "r2");
    makeFile("other/.hidden", "h2");
    FileShelfStore store(islandUrl());
    store.add({url("src/a.png")});
    // Staging does not merge sources: src/a.png is given twice, is already on the list as a
    // reference, and still gets two copies. The number goes before the extension, as in a (2).png;
    // README and .hidden have none, so it goes at the end.
    const auto results = store.stage({url("src/a.png"), url("src/a.png"), url("src/README"), url("other/README"),
                                      url("src/.hidden"), url("other/.hidden")});
    for (const ShelfAddResult& result : results)
        ASSERT_TRUE(result.succeeded()) << result.error.value_or("");
    EXPECT_EQ(staged(), (std::vector<std::string>{".hidden", ".hidden (2)", "README", "README (2)", "a (2).png",
                                                  "a.png"}));
    const std::vector<ShelfItem> items = store.items();
    // Six copies plus the reference. New entries stand in front in the order given, so index 3 is
    // the second README.
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[0].managedRelativePath, "a.png");
    EXPECT_EQ(items[1].managedRelativePath, "a (2).png");
    EXPECT_EQ(items[1].title, "a (2).png");
    EXPECT_EQ(items[3].managedRelativePath, "README (2)");
    EXPECT_FALSE(items[6].isStaged()) << "the earlier reference comes last";
    EXPECT_EQ(readBytes("Island/临时文件架/README (2)"), "r2");
    FileShelfStore reopened(islandUrl());
    EXPECT_EQ(reopened.items(), items);
}

TEST_F(FileShelfStagingTest, TooManyNamesLeavesNothingBehind)
{
    makeFile("a.png", "new");
    FileShelfStore store(islandUrl());
    store.ensureStagingDirectory();
    makeFile("Island/临时文件架/a.png");
    // Together with a.png, the numbers 2 to 10000 occupy 10000 names, so the search for a free one
    // runs out.
    for (int n = 2; n <= 10000; ++n)
        std::ofstream(path("Island/临时文件架/a (" + std::to_string(n) + ").png"));
    const auto results = store.stage({url("a.png")});
    EXPECT_EQ(results[0].error, "暂存文件重名数量过多，请先整理临时文件架文件夹。");
    EXPECT_EQ(staged().size(), 10000u) << "no copy and no private folder";
    EXPECT_TRUE(store.items().empty());
}

TEST_F(FileShelfStagingTest, RefusedSourcesGoToTheirResultsAndOthersAreStaged)
{
    makeFile("good.txt");
    makeFolder("folder");
    makeLink("link.txt", path("good.txt"));
    FileShelfStore store(islandUrl());
    // The accepted file stands between refused ones to show that a refusal neither stops the batch
    // nor shifts the results. The link is refused although its target is an ordinary file.
    const auto results = store.stage({url("folder"), url("link.txt"), QUrl("https://www.figma.com/file/K"),
                                      url("good.txt"), url("gone.txt")});
    EXPECT_EQ(results[0].error, "暂不支持文件夹、应用包或符号链接；请拖入普通文件。");
    EXPECT_EQ(results[1].error, "暂不支持文件夹、应用包或符号链接；请拖入普通文件。");
    EXPECT_EQ(results[2].error, "仅能将本地普通文件保存为暂存副本。");
    EXPECT_TRUE(results[3].succeeded());
    EXPECT_EQ(results[4].error, "找不到原文件或无法读取，请确认文件仍存在。");
    EXPECT_EQ(staged(), (std::vector<std::string>{"good.txt"}));
}

TEST_F(FileShelfStagingTest, SourceChangingDuringTheCopyIsRefusedAndTheCopyRemoved)
{
    makeFile("grow.txt", "1234");
    FileShelfStore::Environment env;
    env.copyFile = [](const std::string& from, const std::string& to) {
        // The copy gets the complete old content before the source grows from 4 to 8 bytes. The
        // copy alone looks right, so the change shows when the source is checked again after
        // copying.
        std::ofstream(to, std::ios::binary) << "1234";
        std::ofstream(from, std::ios::binary | std::ios::app) << "5678";
    };
    FileShelfStore store(islandUrl(), env);
    const auto results = store.stage({url("grow.txt")});
    EXPECT_EQ(results[0].error, "复制时源文件发生变化，请停止编辑后重试。");
    EXPECT_TRUE(staged().empty());
}

TEST_F(FileShelfStagingTest, FailedCopyRemovesThePrivateFolder)
{
    makeFile("a.txt");
    FileShelfStore::Environment env;
    env.copyFile = [](const std::string&, const std::string& to) {
        // Leaves a partial file before failing, so the clean-up has to remove a folder that is not
        // empty.
        std::ofstream(to) << "partial";
        throw PosixError(ENOSPC, "write", to);
    };
    FileShelfStore store(islandUrl(), env);
    const auto results = store.stage({url("a.txt")});
    ASSERT_TRUE(results[0].error);
    EXPECT_NE(results[0].error->find("write"), std::string::npos);
    EXPECT_TRUE(staged().empty());
}

TEST_F(FileShelfStagingTest, UnsafeDataNameIsRefusedBeforeAnythingIsCreated)
{
    FileShelfStore store(islandUrl());
    // A colon, an empty name, a parent reference and a path separator must each be refused before
    // the staging folder is made.
    for (const std::string name : {"a:b.png", "", "..", "x/y.png"})
        EXPECT_EQ(messageOf([&] { store.stage(QByteArray("x"), name); }), "暂存文件名无效。") << name;
    EXPECT_FALSE(exists("Island/临时文件架"));
}

TEST_F(FileShelfStagingTest, DataLimitIsOneHundredMebibytes)
{
    FileShelfStore store(islandUrl());
    const QByteArray exact(kMaximumStagedDataBytes, 'x');
    // One byte over the limit is refused before any folder exists; exactly the limit is accepted
    // below.
    EXPECT_EQ(messageOf([&] { store.stage(exact + "y", "big.bin"); }), "暂存内容超过 100 MB，请先保存为本地文件再拖入。");
    EXPECT_FALSE(exists("Island/临时文件架"));
    const ShelfItem item = store.stage(exact, "big.bin");
    EXPECT_EQ(item.managedRelativePath, "big.bin");
    EXPECT_EQ(store.items().at(0).id, item.id);
    EXPECT_EQ(staged(), (std::vector<std::string>{"big.bin"}));
}

TEST_F(FileShelfStagingTest, FailedShelfWriteTakesThePublishedCopiesBack)
{
    makeFile("a.txt");
    makeFile("b.txt");
    // Publishing renames without replacing (not through the calls), so a failing
    // rename call hits only the replacement of the list.
    testing::FaultyFileCalls calls;
    FileShelfStore::Environment env;
    env.files = &calls;
    FileShelfStore store(islandUrl(), env);
    store.ensureStagingDirectory();
    // A file the store did not put there, which must survive when the published copies are taken
    // back.
    makeFile("Island/临时文件架/user.txt");
    // Set after opening, since opening a new shelf writes an empty list.
    calls.failing = "rename";
    // Both copies are published but share one list write. Its failure is thrown for the whole
    // batch instead of going into the results.
    EXPECT_THROW(store.stage({url("a.txt"), url("b.txt")}), PosixError);
    EXPECT_THROW(store.stage(QByteArray("data"), "c.png"), PosixError);
    EXPECT_EQ(staged(), (std::vector<std::string>{"user.txt"}));
    EXPECT_TRUE(store.items().empty());
}

TEST_F(FileShelfStagingTest, UnconfirmedPublishTakesTheCopyBack)
{
    makeFile("a.txt");
    testing::FaultyFileCalls calls;
    FileShelfStore::Environment env;
    env.files = &calls;
    FileShelfStore store(islandUrl(), env);
    // This failure strikes while the copy is being staged, before the list is written, so the
    // source gets its own error instead of an exception for the batch.
    calls.failing = "fsyncDirectory";
    const auto results = store.stage({url("a.txt")});
    ASSERT_TRUE(results[0].error);
    EXPECT_FALSE(results[0].succeeded());
    EXPECT_TRUE(staged().empty()) << "neither the published copy nor its private folder stays";
    EXPECT_THROW(store.stage(QByteArray("data"), "c.png"), PosixError);
    EXPECT_TRUE(staged().empty());
    EXPECT_TRUE(store.items().empty());
}

TEST_F(FileShelfStagingTest, SourceWithAnUnsafeNameIsRefusedBeforeAnythingIsCreated)
{
    makeFile("a:b.txt");
    makeFile("good.txt");
    FileShelfStore store(islandUrl());
    store.ensureStagingDirectory();
    // The colon is allowed on disk but not in a staged name. That source gets an error in its own
    // result while good.txt goes through.
    const auto results = store.stage({url("a:b.txt"), url("good.txt")});
    EXPECT_EQ(results[0].error, "暂存文件名无效。");
    EXPECT_TRUE(results[1].succeeded());
    EXPECT_EQ(staged(), (std::vector<std::string>{"good.txt"}));
}

TEST_F(FileShelfStagingTest, StagingFolderReplacedByALinkIsRefusedEverywhere)
{
    makeFile("a.txt");
    makeFolder("target");
    // The link leads to a usable folder, so following it would work and put copies into target.
    makeLink("Island/临时文件架", path("target"));
    FileShelfStore store(islandUrl());
    EXPECT_EQ(messageOf([&] { store.ensureStagingDirectory(); }), kStagingReplaced);
    EXPECT_EQ(store.stage({url("a.txt")})[0].error, kStagingReplaced);
    EXPECT_EQ(messageOf([&] { store.stage(QByteArray("x"), "x.png"); }), kStagingReplaced);
    EXPECT_TRUE(list("target").empty());
}

TEST_F(FileShelfStagingTest, ResolvingACopyBehindALinkedStagingFolderIsRefused)
{
    makeFile("a.txt");
    FileShelfStore store(islandUrl());
    const ShelfItem item = *store.stage({url("a.txt")})[0].item;
    // Through the link the same file stays reachable at the same path, so it takes a check of the
    // folder itself to notice the change.
    ASSERT_EQ(std::rename(path("Island/临时文件架").c_str(), path("moved").c_str()), 0);
    makeLink("Island/临时文件架", path("moved"));
    EXPECT_EQ(messageOf([&] { store.resolve(item); }), kStagingReplaced);
}

TEST_F(FileShelfStagingTest, StagedCopyChecks)
{
    makeFile("a.txt");
    FileShelfStore store(islandUrl());
    const ShelfItem item = *store.stage({url("a.txt")})[0].item;
    EXPECT_EQ(localPath(store.resolve(item)), *realPath(path("Island/临时文件架/a.txt")));

    // The same file added as a reference is the staged entry, as a duplicate.
    const auto duplicate = store.add({url("Island/临时文件架/a.txt")});
    EXPECT_TRUE(duplicate[0].isDuplicate);
    EXPECT_EQ(duplicate[0].item->id, item.id);

    // Removing the entry alone would leave the copy in the folder with nothing pointing to it.
    EXPECT_EQ(messageOf([&] { store.remove(item.id); }),
              "此文件是暂存副本，请使用“移至废纸篓”清理，避免遗留文件。");

    // Replaced by another file under the same name.
    ::unlink(path("Island/临时文件架/a.txt").c_str());
    makeFile("Island/临时文件架/a.txt", "other");
    EXPECT_EQ(messageOf([&] { store.resolve(item); }), "暂存副本已被替换，请在临时文件架文件夹中检查。");
    // The path still belongs to a staged entry, so the changed file is refused here too instead of
    // becoming a new reference.
    EXPECT_EQ(store.add({url("Island/临时文件架/a.txt")})[0].error, "暂存副本已被替换，请在临时文件架文件夹中检查。");
}

TEST_F(FileShelfStagingTest, PrivateFolderReplacedByALinkIsRefused)
{
    FileShelfStore store(islandUrl());
    store.ensureStagingDirectory();
    // Built by hand and not on the list, since resolve works from the item it is given. The
    // managed path starts with the item's own id, as for a copy still in its private folder.
    ShelfItem item;
    item.id = "0F8FAD5B-D9CB-469F-A165-70867728950E";
    item.url = url("x");
    item.identity = "1:1";
    item.managedRelativePath = item.id + "/a.txt";
    makeFolder("elsewhere");
    makeFile("elsewhere/a.txt");
    // Through the link the path leads to an existing a.txt, so the refusal has to come from
    // looking at the folder.
    makeLink("Island/临时文件架/" + item.id, path("elsewhere"));
    EXPECT_EQ(messageOf([&] { store.resolve(item); }), "暂存副本所在文件夹已被替换；没有操作其他文件。");
}

} // namespace
} // namespace corvane
