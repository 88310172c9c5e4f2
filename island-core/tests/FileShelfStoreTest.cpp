/*
 * Tests the shelf list itself: reading and refusing shelves.json, adding file references and Figma
 * links, removing entries, and resolving an entry to where its file is now. A change goes through
 * a replacement of the whole list file, and memory has to agree with that file whether the
 * replacement succeeds or fails. To find out whether a call wrote, several tests delete
 * shelves.json and see if it returns. Others open a second store to read back what the first one
 * left on disk.
 */
#include "ShelfTestSupport.h"

#include "island-core/FileBookmark.h"
#include "island-core/FileReference.h"
#include "island-core/IslandError.h"
#include "platform/JsonReader.h"
#include "platform/Posix.h"
#include "platform/Time.h"
#include "platform/tests/FaultyFileCalls.h"

#include <cstdio>

namespace corvane {
namespace {

using testing::identityOf;
using testing::messageOf;

class FileShelfStoreTest : public testing::ShelfTest {
protected:
    QUrl islandUrl() const { return url("Island"); }
    std::string shelvesText() const { return readBytes("Island/shelves.json"); }
    FileShelfStore::Environment environment()
    {
        FileShelfStore::Environment env;
        // The environment points at a fixture member, which outlives the stores created inside a
        // test body.
        env.clock = &m_clock;
        return env;
    }
    // Adds url later on and checks that it replaced the entry at index in
    // place, keeping its id and added date; returns the replacing entry.
    ShelfItem addReplacing(FileShelfStore& store, const QUrl& url, std::size_t index)
    {
        // Copied before the add, which changes this entry.
        const ShelfItem old = store.items().at(index);
        // The clock moves from 1000 to 1050, so an entry that was given a new date would fail the
        // comparison below.
        m_clock.advance(50);
        const auto results = store.add({url});
        EXPECT_TRUE(results.at(0).isDuplicate);
        const ShelfItem replaced = store.items().at(index);
        EXPECT_EQ(replaced.id, old.id);
        EXPECT_EQ(replaced.addedAt, old.addedAt);
        return replaced;
    }

    // Entry dates count from the reference date, so an entry added at this time gets addedAt 1000.
    ManualClock m_clock{kReferenceDateOffsetSeconds + 1000};
};

TEST_F(FileShelfStoreTest, OpeningAnEmptyFolderCreatesAnEmptyShelf)
{
    {
        FileShelfStore store(islandUrl());
        EXPECT_TRUE(store.items().empty());
        EXPECT_EQ(localPath(store.stagingDirectory()), path("Island/临时文件架"));
    }
    // Opening alone has written this list; no entry was added.
    const JsonObjectReader reader = JsonObjectReader::parse(shelvesText());
    EXPECT_EQ(reader.requireInt("schema"), 1);
    EXPECT_EQ(reader.requireArray("items").size(), 0u);
    FileShelfStore again(islandUrl());
    EXPECT_TRUE(again.items().empty());
}

TEST_F(FileShelfStoreTest, RefusedFilesAreKeptByteForByte)
{
    const std::string id = "0F8FAD5B-D9CB-469F-A165-70867728950E";
    const std::string other = "7C9E6679-7425-40DE-944B-E07FC1F90AE7";
    // Puts the shared fields in front and lets the case supply the rest, so one added or omitted
    // key breaks one rule. With link as the fields, the result is a valid entry with title t,
    // addedAt 1 and a Figma url.
    auto entry = [](const std::string& id, const std::string& fields) {
        return R"({"id":")" + id + R"(","title":"t","addedAt":1,)" + fields + "}";
    };
    const std::string link = R"("url":"https://www.figma.com/design/K")";
    struct Case {
        const char* name;
        std::string content;
        std::string message;
    };
    const std::string unreadable = "文件架数据无法读取；原文件已保留。";
    // A file needs an identity beside its bookmark, a link cannot have a managed path, and a
    // managed path cannot have three pieces. The figma.com address without www is refused in a
    // stored list, although addFigmaLink accepts it and stores the www form.
    const Case cases[] = {
        {"schema 2", R"({"schema":2,"items":[]})", "文件架数据版本不兼容；原文件已保留。"},
        {"duplicate ids", R"({"schema":1,"items":[)" + entry(id, link) + "," + entry(id, link) + "]}",
         "文件架数据包含重复标识；原文件已保留。"},
        {"file without identity",
         R"({"schema":1,"items":[)" + entry(id, R"("url":"file:///tmp/a","bookmark":"YQ==")") + "]}",
         "文件架引用信息不完整；原文件已保留。"},
        {"three-piece managed path",
         R"({"schema":1,"items":[)"
             + entry(id, R"("url":"file:///tmp/a","bookmark":"YQ==","identity":"1:2","managedRelativePath":")" + id
                             + R"(/x/a")")
             + "]}",
         "暂存副本路径无效；原文件已保留。"},
        {"staged link", R"({"schema":1,"items":[)" + entry(id, link + R"(,"managedRelativePath":"a")") + "]}",
         "暂存副本路径无效；原文件已保留。"},
        {"bare-domain link",
         R"({"schema":1,"items":[)" + entry(other, R"("url":"https://figma.com/design/K")") + "]}",
         "文件架链接无效；原文件已保留。"},
        {"foreign page", R"({"schema":1,"items":[)" + entry(other, R"("url":"https://example.com/")") + "]}",
         "文件架链接无效；原文件已保留。"},
        {"missing items", R"({"schema":1})", unreadable},
        {"an item lacks addedAt", R"({"schema":1,"items":[{"id":")" + id + R"(","title":"t",)" + link + "}]}",
         unreadable},
    };
    for (const Case& c : cases) {
        makeFile("Island/shelves.json", c.content);
        const std::string message = messageOf([&] { FileShelfStore store(islandUrl()); });
        // Compared as a prefix, since the reason given by the decoder can follow the sentence.
        EXPECT_TRUE(message.starts_with(c.message)) << c.name << ": " << message;
        EXPECT_EQ(shelvesText(), c.content) << c.name;
    }
}

TEST_F(FileShelfStoreTest, NotJsonNamesTheDecoderError)
{
    makeFile("Island/shelves.json", "not json");
    const std::string message = messageOf([&] { FileShelfStore store(islandUrl()); });
    const std::string prefix = "文件架数据无法读取；原文件已保留。";
    ASSERT_TRUE(message.starts_with(prefix)) << message;
    EXPECT_GT(message.size(), prefix.size());
    EXPECT_EQ(readBytes("Island/shelves.json"), "not json");
}

TEST_F(FileShelfStoreTest, AForeignShelvesEntryIsNeverReplaced)
{
    makeFolder("Island/shelves.json");
    EXPECT_THROW(FileShelfStore store(islandUrl()), IslandError);
    // The target of this link does not exist. A check that followed links would see no list and
    // write one, over the link or at elsewhere.json.
    makeLink("Other/shelves.json", path("elsewhere.json"));
    EXPECT_THROW(FileShelfStore store(url("Other")), IslandError);
    EXPECT_FALSE(exists("elsewhere.json"));
}

TEST_F(FileShelfStoreTest, FileWrittenSortedAndPrettyAndReadBack)
{
    makeFile("a.txt");
    {
        FileShelfStore store(islandUrl(), environment());
        ASSERT_TRUE(store.add({url("a.txt")}).at(0).succeeded());
        ASSERT_TRUE(store.addFigmaLink(QUrl("https://figma.com/board/B1"), "").succeeded());
    }
    const std::string text = shelvesText();
    // Sorted keys put items before schema, and a line break shows that the text is not on one
    // line.
    EXPECT_LT(text.find("\"items\""), text.find("\"schema\""));
    EXPECT_NE(text.find('\n'), std::string::npos);
    FileShelfStore reopened(islandUrl());
    ASSERT_EQ(reopened.items().size(), 2u);
    // The path of this link has no name part, so the title is made from the key B1. The link was
    // added last and therefore comes first.
    EXPECT_EQ(reopened.items()[0].title, "Figma · B1");
    EXPECT_EQ(reopened.items()[1].title, "a.txt");
    EXPECT_EQ(reopened.items()[1].addedAt, 1000);
}

TEST(ShelvesFileCoding, AUrlWithHashesInItsFragmentSurvivesARoundTrip)
{
    // This file entry has neither bookmark nor identity. Decoding accepts it, while opening a
    // store refuses a file entry without identity, so that check is separate from decoding.
    const std::string text = R"({"items": [{"addedAt": 1, "id": "0D3C1B2A-9F8E-4D7C-8B6A-5F4E3D2C1B0A",
        "title": "brief.pdf", "url": "file:///home/u/brief.pdf#page=2#top"}], "schema": 1})";
    const ShelvesFile decoded = decodeShelvesFile(text);
    const std::string encoded = encodeShelvesFile(decoded);
    const ShelvesFile again = decodeShelvesFile(encoded);
    // The encoder may write the second hash differently from the input, so the decoded values are
    // compared first and then the two encodings with each other.
    EXPECT_TRUE(again == decoded);
    EXPECT_EQ(encodeShelvesFile(again), encoded);
}

TEST_F(FileShelfStoreTest, AddingTheSameFileTwiceInOneCall)
{
    makeFile("a.txt");
    FileShelfStore store(islandUrl(), environment());
    // The second URL has to match the entry made earlier in the same call, not just entries from
    // before it.
    const auto results = store.add({url("a.txt"), url("a.txt")});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0].isDuplicate);
    EXPECT_TRUE(results[1].isDuplicate);
    EXPECT_EQ(results[1].item->id, results[0].item->id);
    EXPECT_EQ(store.items().size(), 1u);
}

TEST_F(FileShelfStoreTest, BatchOrderAndFailuresInResults)
{
    makeFile("a.txt");
    makeFile("b.txt");
    makeFolder("folder");
    FileShelfStore store(islandUrl(), environment());
    store.add({url("a.txt")});
    // Results keep the order of the URLs, failures included. In the list, the new entries go in
    // front of a.txt as a block, in the order given.
    const auto results = store.add({url("b.txt"), url("folder"), QUrl("https://example.com/x"),
                                    QUrl("https://www.figma.com/design/K/Name")});
    EXPECT_EQ(results[1].error, "暂不支持文件夹、应用包或符号链接；请拖入普通文件。");
    EXPECT_EQ(results[2].error, "仅支持本地普通文件或 https://www.figma.com 的设计文档链接。");
    std::vector<std::string> titles;
    for (const ShelfItem& item : store.items())
        titles.push_back(item.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"b.txt", "Name", "a.txt"}));
}

TEST_F(FileShelfStoreTest, AddingOnlyFailuresWritesNothing)
{
    FileShelfStore store(islandUrl(), environment());
    const std::string before = shelvesText();
    ::remove(path("Island/shelves.json").c_str());
    // The list file has just been deleted, so a write would show by its return.
    const auto results = store.add({url("missing.txt"), QUrl("ftp://x")});
    EXPECT_FALSE(results[0].succeeded());
    EXPECT_FALSE(results[1].succeeded());
    EXPECT_FALSE(exists("Island/shelves.json"));
}

TEST_F(FileShelfStoreTest, MovedFileReplacesItsOldEntryInPlace)
{
    makeFile("first.txt");
    makeFile("moved.txt");
    FileShelfStore store(islandUrl(), environment());
    store.add({url("moved.txt")});
    store.add({url("first.txt")});
    makeFolder("sub");
    ASSERT_EQ(std::rename(path("moved.txt").c_str(), path("sub/moved.txt").c_str()), 0);
    // first.txt was added later, so the moved file's entry is at index 1. A rename keeps the
    // file's identity, so the new path matches that entry and changes its URL without adding
    // another.
    const ShelfItem replaced = addReplacing(store, url("sub/moved.txt"), 1);
    EXPECT_EQ(localPath(replaced.url), *realPath(path("sub/moved.txt")));
    EXPECT_EQ(store.items().size(), 2u);
}

TEST_F(FileShelfStoreTest, FigmaLinkNamesAndDuplicates)
{
    makeFile("a.txt");
    FileShelfStore store(islandUrl(), environment());
    const std::string name200(200, 'x');
    // The name is trimmed before it is measured: 203 characters become 200, which is still
    // allowed.
    EXPECT_EQ(store.addFigmaLink(QUrl("https://www.figma.com/file/K1"), "  " + name200 + "\n").item->title, name200);
    EXPECT_EQ(messageOf([&] { store.addFigmaLink(QUrl("https://www.figma.com/file/K2"), name200 + "y"); }),
              "显示名称最多 200 字。");
    // The length is passed because a plain literal would end at the NUL. Three characters are well
    // within the limit, so the NUL itself is refused, with the same sentence.
    EXPECT_EQ(messageOf([&] { store.addFigmaLink(QUrl("https://www.figma.com/file/K2"), std::string("a\0b", 3)); }),
              "显示名称最多 200 字。");
    // 200 characters that take more UTF-8 bytes still pass.
    std::string wide;
    // Each of these characters takes 3 bytes in UTF-8, 600 in all, so a limit counted in bytes
    // would refuse the name.
    for (int i = 0; i < 200; ++i)
        wide += "设";
    EXPECT_TRUE(store.addFigmaLink(QUrl("https://www.figma.com/file/K3"), wide).succeeded());

    // The file and proto pages of one key share an entry, while the board below gets its own. A
    // blank name keeps the old title here. The result's source stays as passed in, but the stored
    // URL gets the www host.
    const auto duplicate = store.addFigmaLink(QUrl("https://figma.com/proto/K1/other-name"), "   ");
    EXPECT_TRUE(duplicate.isDuplicate);
    EXPECT_EQ(duplicate.item->title, name200);
    EXPECT_EQ(duplicate.source, QUrl("https://figma.com/proto/K1/other-name"));
    const auto board = store.addFigmaLink(QUrl("https://www.figma.com/board/K1"), "");
    EXPECT_FALSE(board.isDuplicate);
    // K1, K3 and the K1 board; both tries with K2 were refused. The newest comes first, which puts
    // K1 at index 2.
    EXPECT_EQ(store.items().size(), 3u);
    EXPECT_EQ(store.items()[2].url, QUrl("https://www.figma.com/proto/K1/other-name"));
}

TEST_F(FileShelfStoreTest, AddingALinkAgainReplacesItsDisplayName)
{
    FileShelfStore store(islandUrl(), environment());
    store.addFigmaLink(QUrl("https://www.figma.com/design/K1/Old-Name"), "我的稿");
    store.addFigmaLink(QUrl("https://www.figma.com/file/K2"), "");
    // This goes through add, which takes no name, so the title comes from the link's path and
    // replaces the one given by hand. Hyphens become spaces in the title, and the query is dropped
    // from the URL.
    const ShelfItem replaced = addReplacing(store, QUrl("https://figma.com/proto/K1/New-Name?node-id=3"), 1);
    EXPECT_EQ(replaced.title, "New Name");
    EXPECT_EQ(replaced.url, QUrl("https://www.figma.com/proto/K1/New-Name"));
}

TEST_F(FileShelfStoreTest, RemoveRewritesEvenWithoutMatch)
{
    makeFile("a.txt");
    FileShelfStore store(islandUrl(), environment());
    const std::string id = store.add({url("a.txt")})[0].item->id;
    const std::string before = shelvesText();
    ::remove(path("Island/shelves.json").c_str());
    // With the file deleted, its return with the same bytes proves that removing an unknown id
    // still writes the list.
    store.remove("00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(shelvesText(), before);
    store.remove(id);
    EXPECT_TRUE(store.items().empty());
}

// Each step of the list's replacement, failed through the real calls: the
// failure names its step, and the list stays as it was.
TEST_F(FileShelfStoreTest, WriteFailureLeavesTheListAsItWasAndNamesTheStep)
{
    // Pairs the call made to fail with the step the error must name. A failing open is reported as
    // write, and a failing close as fileSync.
    struct Row {
        const char* failing;
        const char* step;
    };
    const Row rows[] = {{"open", "write"}, {"write", "write"}, {"fsyncFile", "fileSync"},
                        {"close", "fileSync"}, {"rename", "rename"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.failing);
        ::remove(path("Island/shelves.json").c_str());
        makeFile(std::string("a-") + row.failing + ".txt");
        testing::FaultyFileCalls calls;
        FileShelfStore::Environment env = environment();
        env.files = &calls;
        FileShelfStore store(islandUrl(), env);
        store.addFigmaLink(QUrl("https://www.figma.com/file/K1"), "");
        const std::string before = shelvesText();
        // Set after the first link is stored, so there is a good list in memory and on disk that
        // the failures could damage.
        calls.failing = row.failing;
        // The error must give the path of shelves.json itself, not that of the scratch file being
        // written.
        const std::string expected =
            std::string(row.step) + " " + path("Island/shelves.json");
        // Our sentence first, then the step and the file.
        EXPECT_NE(messageOf([&] { store.add({url(std::string("a-") + row.failing + ".txt")}); })
                      .find("：" + expected),
                  std::string::npos)
            << messageOf([&] { store.add({url(std::string("a-") + row.failing + ".txt")}); });
        EXPECT_THROW(store.addFigmaLink(QUrl("https://www.figma.com/file/K2"), ""), PosixError);
        EXPECT_THROW(store.remove(store.items()[0].id), PosixError);
        // After the failed changes memory still matches the file, so a new list may be taken over
        // in memory for good only once the file has been replaced.
        EXPECT_EQ(store.items().size(), 1u);
        EXPECT_EQ(shelvesText(), before);
        EXPECT_EQ(list("Island"), std::vector<std::string>{"shelves.json"}) << "no scratch file left";
    }
}

TEST_F(FileShelfStoreTest, UnconfirmedFolderFlushKeepsMemoryWithTheFile)
{
    makeFile("a.txt");
    testing::FaultyFileCalls calls;
    FileShelfStore::Environment env = environment();
    env.files = &calls;
    FileShelfStore store(islandUrl(), env);
    // The list is replaced on disk, then the flush of its folder fails.
    calls.failing = "fsyncDirectory";
    // By the time the flush fails, shelves.json holds the new list. Undoing the change in memory
    // would make the two differ, so the add counts as done.
    EXPECT_NO_THROW(store.add({url("a.txt")}));
    ASSERT_EQ(store.items().size(), 1u);
    FileShelfStore reopened(islandUrl(), environment());
    ASSERT_EQ(reopened.items().size(), 1u);
    EXPECT_EQ(reopened.items()[0].id, store.items()[0].id);
}

TEST_F(FileShelfStoreTest, ResolvingARenamedFileStoresTheNewReferenceOnce)
{
    // Recognising the renamed file depends on birth times here, so the test is skipped where there
    // are none.
    if (!hasBirthTimes())
        GTEST_SKIP() << "no birth times on this file system";
    makeFile("doc.txt");
    FileShelfStore store(islandUrl(), environment());
    const ShelfItem item = *store.add({url("doc.txt")})[0].item;
    ASSERT_EQ(std::rename(path("doc.txt").c_str(), path("new name.txt").c_str()), 0);
    EXPECT_EQ(localPath(store.resolve(item)), *realPath(path("new name.txt")));
    // Besides returning the new path, resolve has updated the entry: title and bookmark follow the
    // file, and the id stays.
    const ShelfItem stored = store.items()[0];
    EXPECT_EQ(stored.title, "new name.txt");
    EXPECT_NE(stored.bookmark, item.bookmark);
    EXPECT_EQ(stored.id, item.id);

    ::remove(path("Island/shelves.json").c_str());
    EXPECT_EQ(localPath(store.resolve(stored)), *realPath(path("new name.txt")));
    EXPECT_FALSE(exists("Island/shelves.json")) << "resolving an unchanged reference writes nothing";
}

TEST_F(FileShelfStoreTest, ResolvingAnEntryRemovedMeanwhileWritesNothing)
{
    makeFile("doc.txt", "old");
    FileShelfStore store(islandUrl(), environment());
    const ShelfItem item = *store.add({url("doc.txt")})[0].item;
    store.remove(item.id);
    makeFile("scratch.txt", "new");
    // Both files exist until this rename, so the new doc.txt is certain to be a different file
    // from the referenced one. Its path still resolves, but the entry that would take the new
    // reference is gone and must not come back.
    ASSERT_EQ(std::rename(path("scratch.txt").c_str(), path("doc.txt").c_str()), 0);
    const std::string before = shelvesText();
    EXPECT_EQ(localPath(store.resolve(item)), *realPath(path("doc.txt")));
    EXPECT_EQ(shelvesText(), before);
    EXPECT_TRUE(store.items().empty());
}

TEST_F(FileShelfStoreTest, ResolvingALostFileGivesTheShelfSentence)
{
    makeFile("doc.txt");
    makeFolder("elsewhere");
    FileShelfStore store(islandUrl(), environment());
    const ShelfItem item = *store.add({url("doc.txt")})[0].item;
    // A rename within the folder can be followed, but a file moved to another folder counts as
    // lost.
    ASSERT_EQ(std::rename(path("doc.txt").c_str(), path("elsewhere/doc.txt").c_str()), 0);
    EXPECT_EQ(messageOf([&] { store.resolve(item); }),
              "找不到原文件或无法读取，请确认文件仍存在并已下载，再重新拖入文件架。");
    const ShelfItem link = *store.addFigmaLink(QUrl("https://figma.com/design/K"), "").item;
    // A link resolves to its stored form, with the www host that was missing when it was added.
    EXPECT_EQ(store.resolve(link), QUrl("https://www.figma.com/design/K"));
}

} // namespace
} // namespace corvane
