// The Trash rooted in a test's own data home: the layout the desktop's tools
// read, unique names, and a data home that is missing or unusable (the home
// Trash is made 0700 or the move is refused; nothing lands in the current
// folder).
#include "platform/Trash.h"
#include "platform/tests/TempFolderTest.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::TempFolderTest;

// Sets the current folder for one test, then puts it back.
class TrashTest : public TempFolderTest {
protected:
    // The current folder becomes a new, empty one, so a test can prove with is_empty that no
    // relative path was written there.
    void SetUp() override
    {
        TempFolderTest::SetUp();
        char cwd[4096];
        ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
        m_oldCwd = cwd;
        fs::create_directory(path("cwd"));
        ASSERT_EQ(::chdir(path("cwd").c_str()), 0);
    }
    void TearDown() override
    {
        // The current folder lies inside the test's own folder, so it is left before the base
        // class tears down. EXPECT, unlike ASSERT, lets that teardown run even if chdir fails.
        EXPECT_EQ(::chdir(m_oldCwd.c_str()), 0);
        TempFolderTest::TearDown();
    }

    // Returns the permission bits with setuid, setgid and sticky. If stat fails the result is 0,
    // which would pass a check for private folders, so the EXPECT in here is what reports the
    // failure.
    static unsigned modeOf(const std::string& folder)
    {
        struct stat st {};
        EXPECT_EQ(::stat(folder.c_str(), &st), 0) << folder;
        return st.st_mode & 07777;
    }

    // Sorted because directory_iterator gives no fixed order. The order is by bytes, so
    // "-0001.trashinfo" comes before ".trashinfo": '-' is 0x2D and '.' is 0x2E.
    static std::vector<std::string> namesIn(const std::string& folder)
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string m_oldCwd;
};

TEST_F(TrashTest, AMissingDataHomeGetsItsTrashMadePrivate)
{
    // None of these three levels exists yet, so the move has to create the parents as well as the
    // Trash.
    const std::string home = path("no/such/share");
    DesktopTrash trash(home);
    writeText("note.txt", "kept");

    // nullopt means the file was moved; a string would be the reason it was not.
    EXPECT_EQ(trash.tryMoveToTrash(path("note.txt")), std::nullopt);

    EXPECT_FALSE(fs::exists(path("note.txt")));
    std::vector<std::string> trashed;
    for (const auto& entry : fs::directory_iterator(home + "/Trash/files"))
        trashed.push_back(entry.path().string());
    // ASSERT, because front() on an empty vector below would be undefined.
    ASSERT_EQ(trashed.size(), 1u);
    std::string bytes;
    EXPECT_EQ(readFile(trashed.front(), bytes), 0);
    EXPECT_EQ(bytes, "kept");
    EXPECT_TRUE(fs::exists(home + "/Trash/info/" + fs::path(trashed.front()).filename().string() + ".trashinfo"));
    // 077 covers the bits for group and others. The parents made on the way must be as private as
    // the Trash itself.
    for (const std::string& folder : {path("no"), path("no/such"), home, home + "/Trash", home + "/Trash/files",
                                      home + "/Trash/info"})
        EXPECT_EQ(modeOf(folder) & 077, 0u) << folder;
    EXPECT_TRUE(fs::is_empty(path("cwd"))) << "nothing in the current folder";
}

TEST_F(TrashTest, AnUnusableDataHomeRefusesTheMove)
{
    struct Row {
        const char* name;
        std::string dataHome;
        std::string blocker; // a regular file made first, in the way of a folder
        std::string reason;  // the start of the text in brackets
    };
    // The expected text names the folder mkdir failed on, which need not be the data home: for
    // file/share it is the file above it. The relative row has no blocker and must be refused
    // before any folder is made.
    const Row rows[] = {
        {"data home below a file", path("file/share"), path("file"), "废纸篓文件夹无法建立：mkdir " + path("file")},
        {"Trash is a file", path("home"), path("home/Trash"), "废纸篓文件夹无法建立：mkdir " + path("home/Trash")},
        {"files is a file", path("home2"), path("home2/Trash/files"),
         "废纸篓文件夹无法建立：mkdir " + path("home2/Trash/files")},
        {"relative data home", "share", "", "数据目录（XDG_DATA_HOME）不是绝对路径：share"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (!row.blocker.empty()) {
            // A blocker can lie deeper, as home2/Trash/files does, so the folders above it are
            // made first.
            fs::create_directories(fs::path(row.blocker).parent_path());
            std::ofstream(row.blocker) << "in the way";
        }
        DesktopTrash trash(row.dataHome);
        writeText("note.txt", "kept");

        const std::optional<std::string> refused = trash.tryMoveToTrash(path("note.txt"));

        ASSERT_TRUE(refused.has_value());
        // rfind with position 0 can only match at the start, so this is a prefix test; what
        // follows the reason is left open.
        EXPECT_EQ(refused->rfind("无法移至废纸篓：" + path("note.txt") + "（" + row.reason, 0), 0u) << *refused;
        EXPECT_EQ(readText("note.txt"), "kept");
        EXPECT_TRUE(fs::is_empty(path("cwd"))) << "nothing in the current folder";
    }
}

TEST_F(TrashTest, NamesStayUniqueAndTheInfoSaysWhereEachCameFrom)
{
    DesktopTrash trash(path("share"));
    // The space and the Chinese characters make the info file's percent-encoding do real work.
    const std::string folder = path("工作 稿");
    fs::create_directory(folder);
    // Each move takes the file away, so the same path is written again and collides with the names
    // already in the Trash.
    for (const char* text : {"first", "second", "third"}) {
        std::ofstream(folder + "/海报.txt") << text;
        ASSERT_EQ(trash.tryMoveToTrash(folder + "/海报.txt"), std::nullopt) << text;
    }
    fs::create_directory(folder + "/old");
    // The last path component after a trailing slash is empty, so the slash has to be dropped for
    // the entry to be named "old".
    ASSERT_EQ(trash.tryMoveToTrash(folder + "/old/"), std::nullopt) << "a folder, named with a slash";

    const std::string files = trash.homeTrash() + "/files";
    const std::string info = trash.homeTrash() + "/info";
    EXPECT_EQ(namesIn(files), (std::vector<std::string>{"old", "海报.txt", "海报.txt-0001", "海报.txt-0002"}));
    EXPECT_EQ(namesIn(info), (std::vector<std::string>{"old.trashinfo", "海报.txt-0001.trashinfo",
                                                       "海报.txt-0002.trashinfo", "海报.txt.trashinfo"}));
    std::string bytes;
    // The third file has the second suffix, which shows that earlier entries were not overwritten
    // or renamed.
    ASSERT_EQ(readFile(files + "/海报.txt-0002", bytes), 0);
    EXPECT_EQ(bytes, "third");
    ASSERT_EQ(readFile(info + "/海报.txt-0001.trashinfo", bytes), 0);
    // Path holds the original name without the -0001 suffix, encoded byte by byte with slashes
    // left alone. path("") goes in unencoded, which matches only while the temporary folder's own
    // path needs no encoding.
    const std::string expected = "[Trash Info]\nPath=" + path("") + "%E5%B7%A5%E4%BD%9C%20%E7%A8%BF/"
                                 "%E6%B5%B7%E6%8A%A5.txt\nDeletionDate=";
    EXPECT_EQ(bytes.rfind(expected, 0), 0u) << bytes;
    // The deletion time varies, so only its length is checked: 19 characters and a newline. The
    // sample date is just a measure.
    EXPECT_EQ(bytes.size(), expected.size() + std::string("2026-12-15T07:45:00\n").size()) << bytes;
    EXPECT_TRUE(fs::is_empty(folder));
}

// A refused move must leave neither a file nor an info entry. is_empty throws if a folder does not
// exist, so both Trash folders must be there even though nothing was moved.
TEST_F(TrashTest, AFileThatIsGoneLeavesNoEntryBehind)
{
    DesktopTrash trash(path("share"));

    const std::optional<std::string> refused = trash.tryMoveToTrash(path("missing.txt"));

    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->rfind("无法移至废纸篓：" + path("missing.txt") + "（lstat ", 0), 0u) << *refused;
    EXPECT_TRUE(fs::is_empty(trash.homeTrash() + "/files"));
    EXPECT_TRUE(fs::is_empty(trash.homeTrash() + "/info"));
}

TEST_F(TrashTest, KnowsWhichFilesItKeepsByTheirOriginalPath)
{
    DesktopTrash trash(path("share"));
    const std::string folder = path("工作 稿");
    fs::create_directory(folder);
    std::ofstream(folder + "/海报.txt") << "kept";
    std::ofstream(folder + "/gone.txt") << "gone";
    std::ofstream(folder + "/stays.txt") << "stays";
    ASSERT_EQ(trash.tryMoveToTrash(folder + "/海报.txt"), std::nullopt);
    ASSERT_EQ(trash.tryMoveToTrash(folder + "/gone.txt"), std::nullopt);
    // An entry whose file was emptied out of the Trash keeps nothing.
    fs::remove(trash.homeTrash() + "/files/gone.txt");

    // The match is on the whole original path after normalising, so "/./" still matches while the
    // same file name in another folder does not. gone.txt has an info entry but no file, and that
    // is not enough.
    const struct {
        std::string path;
        bool held;
    } rows[] = {
        {folder + "/海报.txt", true},
        {folder + "/./海报.txt", true},
        {folder + "/gone.txt", false},
        {folder + "/stays.txt", false},
        {path("海报.txt"), false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(trash.holdsFileFrom(row.path), row.held) << row.path;
    // This data home was never created; the answer must be a plain false, not an error.
    EXPECT_FALSE(DesktopTrash(path("elsewhere")).holdsFileFrom(folder + "/海报.txt")) << "another Trash";
}

} // namespace
} // namespace corvane
