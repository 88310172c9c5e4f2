// The Trash with a data home that is missing or unusable: the home Trash is
// made (0700) or the move is refused, and nothing lands in the current folder.
#include "platform/Trash.h"
#include "platform/tests/TempFolderTest.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::TempFolderTest;

// Sets XDG_DATA_HOME and the current folder for one test, then puts both back.
class TrashTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        if (const char* old = std::getenv("XDG_DATA_HOME"))
            m_oldDataHome = old;
        char cwd[4096];
        ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
        m_oldCwd = cwd;
        fs::create_directory(path("cwd"));
        ASSERT_EQ(::chdir(path("cwd").c_str()), 0);
    }
    void TearDown() override
    {
        if (m_oldDataHome)
            ::setenv("XDG_DATA_HOME", m_oldDataHome->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(::chdir(m_oldCwd.c_str()), 0);
        TempFolderTest::TearDown();
    }

    static unsigned modeOf(const std::string& folder)
    {
        struct stat st {};
        EXPECT_EQ(::stat(folder.c_str(), &st), 0) << folder;
        return st.st_mode & 07777;
    }

    std::optional<std::string> m_oldDataHome;
    std::string m_oldCwd;
};

TEST_F(TrashTest, AMissingDataHomeGetsItsTrashMadePrivate)
{
    const std::string home = path("no/such/share");
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    writeText("note.txt", "kept");

    EXPECT_EQ(SystemTrash::tryMoveToTrash(path("note.txt")), std::nullopt);

    EXPECT_FALSE(fs::exists(path("note.txt")));
    std::vector<std::string> trashed;
    for (const auto& entry : fs::directory_iterator(home + "/Trash/files"))
        trashed.push_back(entry.path().string());
    ASSERT_EQ(trashed.size(), 1u);
    std::string bytes;
    EXPECT_EQ(readFile(trashed.front(), bytes), 0);
    EXPECT_EQ(bytes, "kept");
    EXPECT_TRUE(fs::exists(home + "/Trash/info/" + fs::path(trashed.front()).filename().string() + ".trashinfo"));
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
            fs::create_directories(fs::path(row.blocker).parent_path());
            std::ofstream(row.blocker) << "in the way";
        }
        ::setenv("XDG_DATA_HOME", row.dataHome.c_str(), 1);
        writeText("note.txt", "kept");

        const std::optional<std::string> refused = SystemTrash::tryMoveToTrash(path("note.txt"));

        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->rfind("无法移至废纸篓：" + path("note.txt") + "（" + row.reason, 0), 0u) << *refused;
        EXPECT_EQ(readText("note.txt"), "kept");
        EXPECT_TRUE(fs::is_empty(path("cwd"))) << "nothing in the current folder";
    }
}

} // namespace
} // namespace corvane
