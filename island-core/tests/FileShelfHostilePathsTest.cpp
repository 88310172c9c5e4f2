// The shelf as someone with write access to the user's folders could leave it:
// "Island" replaced by a link in a restored folder, a planted "shelves.json" of
// absurd size, a staged copy with a second name outside the shelf. Each is
// refused, and nothing outside the given folder changes.
#include "ShelfTestSupport.h"

#include "island-core/FileShelfStore.h"
#include "island-core/IslandError.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>

namespace corvane {
namespace {

using testing::messageOf;

const std::string kUnreadable = "文件架数据无法读取；原文件已保留。";
// The system's reasons, each after a sentence of ours.
const std::string kLinkRefused = "路径含符号链接，已拒绝：";
const std::string kTooLarge = "文件过大：";
const std::string kCopyReplaced = "暂存副本已被替换，请在临时文件架文件夹中检查。";

class FileShelfHostilePathsTest : public testing::ShelfTest {
protected:
    // Every entry below relative with its bytes (files) and modification time.
    std::map<std::string, std::pair<std::string, std::int64_t>> snapshot(const std::string& relative) const
    {
        std::map<std::string, std::pair<std::string, std::int64_t>> entries;
        const std::string root = path(relative);
        // lstat() describes a link itself and not its target, so swapping an entry for a link
        // would show up as well.
        struct stat st {};
        ::lstat(root.c_str(), &st);
        // The folder's own time is kept under ".", because adding or removing an entry changes it
        // even if no file differs afterwards. Seconds and nanoseconds become one number: 2 s and 5
        // ns give 2000000005.
        entries["."] = {"", st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec};
        // The iterator does not enter linked folders by default, so the walk stays below the root.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string file = entry.path().string();
            ::lstat(file.c_str(), &st);
            std::string bytes;
            if (S_ISREG(st.st_mode))
                readFile(file, bytes);
            entries[file] = {bytes, st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec};
        }
        return entries;
    }

    // A shelf with two staged copies and a reference in "<folder>/Island".
    void buildShelf(const std::string& folder)
    {
        makeFile("files/one.png", "1");
        makeFile("files/two.png", "2");
        makeFile("files/ref.txt", "r");
        // The store is gone when this returns, so the tests alter a shelf on disk that no open
        // store is holding.
        FileShelfStore store(url(folder + "/Island"));
        store.stage({url("files/one.png"), url("files/two.png")});
        store.add({url("files/ref.txt")});
    }
};

TEST_F(FileShelfHostilePathsTest, ARestoredIslandThatIsALinkIsRefused)
{
    // The link leads to a complete, working shelf. Following it would succeed, so only a refusal
    // keeps that shelf out of reach.
    buildShelf("elsewhere");
    makeFile("restored/.corvane-restore-in-progress");
    makeLink("restored/Island", path("elsewhere/Island"));
    const auto before = snapshot("elsewhere");

    // The message has three parts: our sentence, the reason, and the system's detail, here the
    // text for ELOOP.
    EXPECT_EQ(messageOf([&] { FileShelfStore::rebindRestoredShelf(url("restored")); }),
              kUnreadable + kLinkRefused + "open " + path("restored/Island") + ": Too many levels of symbolic links");
    EXPECT_EQ(snapshot("elsewhere"), before);
}

TEST_F(FileShelfHostilePathsTest, AnIslandFolderThatIsALinkIsRefused)
{
    buildShelf("elsewhere");
    // A link to nothing is tried as well, because creating the missing folder through it would
    // write outside the given path.
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "to nothing" : "to another shelf");
        // Removes the link of the previous pass but not its target, so the other shelf is still
        // there for the next one.
        std::filesystem::remove_all(path("data"));
        makeLink("data/Island", path(dangling ? "elsewhere/none" : "elsewhere/Island"));
        const auto before = snapshot("elsewhere");

        EXPECT_EQ(messageOf([&] { FileShelfStore store(url("data/Island")); }),
                  kUnreadable + "持久化路径含不安全链接");
        EXPECT_EQ(snapshot("elsewhere"), before);
        EXPECT_FALSE(std::filesystem::exists(path("elsewhere/none")));
    }
}

TEST_F(FileShelfHostilePathsTest, ARestoredShelfFileThatIsALinkIsRefused)
{
    buildShelf("elsewhere");
    makeFile("restored/.corvane-restore-in-progress");
    // Here the Island folder is real and only the file in it is a link, so the check has to reach
    // the last part of the path. The detail below accordingly says "read" and not "open".
    makeLink("restored/Island/shelves.json", path("elsewhere/Island/shelves.json"));
    const auto before = snapshot("elsewhere");

    EXPECT_EQ(messageOf([&] { FileShelfStore::rebindRestoredShelf(url("restored")); }),
              kUnreadable + kLinkRefused + "read " + path("restored/Island/shelves.json")
                  + ": Too many levels of symbolic links");
    EXPECT_EQ(snapshot("elsewhere"), before);
}

TEST_F(FileShelfHostilePathsTest, AnOversizedShelfFileIsRefusedUnread)
{
    const std::string file = makeFile("Island/shelves.json", R"({"items":[],"schema":1})");
    // Sparse: one byte over the bound, refused by its size before any read.
    ASSERT_EQ(::truncate(file.c_str(), static_cast<off_t>(kMaximumShelvesFileBytes) + 1), 0);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    // The message names the size and not bad JSON, which shows that the bound is checked before
    // decoding.
    EXPECT_EQ(messageOf([&] { FileShelfStore store(url("Island")); }),
              kUnreadable + kTooLarge + "read " + file + ": File too large");
    makeFile("restored/.corvane-restore-in-progress");
    std::filesystem::create_directories(path("restored/Island"));
    // A hard link puts the same oversized file into the restored folder, so the checks at the end
    // cover both attempts.
    ASSERT_EQ(::link(file.c_str(), path("restored/Island/shelves.json").c_str()), 0);
    EXPECT_EQ(messageOf([&] { FileShelfStore::rebindRestoredShelf(url("restored")); }),
              kUnreadable + kTooLarge + "read " + path("restored/Island/shelves.json") + ": File too large");

    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    // Writing a new file and renaming it into place would change the inode; writing into the old
    // one would change its size or time.
    EXPECT_EQ(after.st_ino, before.st_ino) << "not replaced";
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
}

TEST_F(FileShelfHostilePathsTest, AHardLinkedStagedCopyIsRefused)
{
    buildShelf("home");
    makeFolder("outside");
    const std::string outside = path("outside/one.png");
    // The staged copy keeps its place, its bytes and its inode, and no part of its path is a
    // symbolic link. Only the second name is new, and through it the file can be changed from
    // outside the shelf.
    ASSERT_EQ(::link(path("home/Island/临时文件架/one.png").c_str(), outside.c_str()), 0);
    const auto before = snapshot("outside");

    FileShelfStore store(url("home/Island"));
    std::optional<ShelfItem> found;
    // Picked by its path inside the shelf, so the order of the items does not matter.
    for (const ShelfItem& item : store.items()) {
        if (item.managedRelativePath == "one.png")
            found = item;
    }
    ASSERT_TRUE(found);
    const ShelfItem staged = *found;
    EXPECT_EQ(messageOf([&] { store.resolve(staged); }), kCopyReplaced);
    int trashed = 0;
    // resolve() throws for such a copy, while trashStaged() reports the refusal in the result for
    // that item.
    const auto results = store.trashStaged({staged.id}, [&](const QUrl&) { ++trashed; });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].error, kCopyReplaced);
    EXPECT_EQ(trashed, 0) << "never handed to the Trash";
    // Two copies and one reference: the refused item stays listed.
    EXPECT_EQ(store.items().size(), 3u);
    EXPECT_EQ(snapshot("outside"), before);

    // The same copy in a restored folder is not bound.
    std::filesystem::copy(path("home"), path("restored"), std::filesystem::copy_options::recursive);
    ::unlink(path("restored/Island/临时文件架/two.png").c_str());
    // Copying gave the restored files inodes of their own, so one.png is in order there. two.png
    // now shares its inode with the outside file, and this one entry is enough to refuse the whole
    // rebind.
    ASSERT_EQ(::link(path("outside/one.png").c_str(), path("restored/Island/临时文件架/two.png").c_str()), 0);
    makeFile("restored/.corvane-restore-in-progress");
    const std::string shelves = readBytes("restored/Island/shelves.json");
    // This refusal comes without the sentence that opens the others. The shelf file must keep its
    // bytes, so nothing may be written before the copies have been checked.
    EXPECT_EQ(messageOf([&] { FileShelfStore::rebindRestoredShelf(url("restored")); }), kCopyReplaced);
    EXPECT_EQ(readBytes("restored/Island/shelves.json"), shelves);
    EXPECT_EQ(readBytes("outside/one.png"), "1");
}

} // namespace
} // namespace corvane
