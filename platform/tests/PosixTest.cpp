#include "platform/Posix.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

namespace corvane {
namespace {

namespace fs = std::filesystem;

class PosixTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "corvane-posix-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    std::string path(const std::string& name) const { return m_dir + "/" + name; }

    void writeText(const std::string& name, const std::string& text) const
    {
        std::ofstream(path(name), std::ios::binary) << text;
    }

    std::string readText(const std::string& name) const
    {
        std::string out;
        EXPECT_EQ(readFile(path(name), out), 0) << name;
        return out;
    }

    std::set<std::string> entries() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.insert(entry.path().filename().string());
        return names;
    }

    std::string m_dir;
};

TEST(PosixErrorTest, CarriesErrnoAndText)
{
    EXPECT_EQ(errnoMessage("open", "/x/y", ENOENT), "open /x/y: No such file or directory");
    const PosixError error(EACCES, "rename", "/a");
    EXPECT_EQ(error.error(), EACCES);
    EXPECT_EQ(error.code().category(), std::generic_category());
    EXPECT_STREQ(error.what(), "rename /a: Permission denied");
}

TEST(UniqueFdTest, OwnsAndClosesDescriptors)
{
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    UniqueFd reader(fds[0]);
    UniqueFd writer(fds[1]);
    UniqueFd moved(std::move(writer));
    EXPECT_FALSE(writer.valid());
    EXPECT_TRUE(moved.valid());
    EXPECT_EQ(writeAll(moved.get(), "hi"), 0);
    EXPECT_EQ(moved.close(), 0);
    EXPECT_FALSE(moved.valid());
    EXPECT_EQ(moved.close(), 0) << "closing twice is harmless";
    char buffer[4] = {};
    EXPECT_EQ(::read(reader.get(), buffer, sizeof buffer), 2);
    EXPECT_EQ(::read(reader.get(), buffer, sizeof buffer), 0) << "writer end closed";
    UniqueFd other;
    other = std::move(reader);
    EXPECT_TRUE(other.valid());
    const int raw = other.release();
    EXPECT_FALSE(other.valid());
    ::close(raw);
}

TEST(WriteAllTest, ReportsErrno)
{
    UniqueFd full(::open("/dev/full", O_WRONLY | O_CLOEXEC));
    ASSERT_TRUE(full.valid());
    EXPECT_EQ(writeAll(full.get(), "x"), ENOSPC);
    EXPECT_EQ(writeAll(-1, "x"), EBADF);
    EXPECT_EQ(writeAll(-1, ""), 0) << "nothing to write";
}

TEST_F(PosixTest, ReadsFilesWithoutFollowingLinks)
{
    const std::string big(200000, 'z');
    writeText("big", big);
    writeText("empty", "");
    ASSERT_EQ(::symlink(path("big").c_str(), path("link").c_str()), 0);
    std::string out = "stale";
    EXPECT_EQ(readFile(path("big"), out), 0);
    EXPECT_EQ(out, big);
    EXPECT_EQ(readFile(path("empty"), out), 0);
    EXPECT_EQ(out, "");
    struct Row {
        const char* name;
        std::string path;
        std::size_t limit;
        int error;
    };
    const Row rows[] = {
        {"symlink", path("link"), SIZE_MAX, ELOOP},
        {"missing", path("missing"), SIZE_MAX, ENOENT},
        {"directory", m_dir, SIZE_MAX, EISDIR},
        {"over limit", path("big"), 1000, EFBIG},
    };
    for (const Row& row : rows)
        EXPECT_EQ(readFile(row.path, out, row.limit), row.error) << row.name;
    EXPECT_EQ(readFile(path("big"), out, big.size()), 0) << "exactly at the limit";
}

TEST_F(PosixTest, SyncsFolders)
{
    writeText("file", "x");
    EXPECT_EQ(fsyncDirectory(m_dir), 0);
    EXPECT_EQ(fsyncDirectory(path("missing")), ENOENT);
    EXPECT_EQ(fsyncDirectory(path("file")), ENOTDIR);
}

TEST_F(PosixTest, RenameRefusesToReplace)
{
    writeText("a", "A");
    writeText("b", "B");
    EXPECT_EQ(renameNoReplace(path("a"), path("b")), EEXIST);
    EXPECT_EQ(readText("a"), "A");
    EXPECT_EQ(readText("b"), "B");
    EXPECT_EQ(renameNoReplace(path("a"), path("c")), 0);
    EXPECT_EQ(readText("c"), "A");
    EXPECT_EQ(entries(), (std::set<std::string>{"b", "c"}));
    EXPECT_EQ(renameNoReplace(path("missing"), path("d")), ENOENT);
}

TEST_F(PosixTest, ReplacesFilesDurably)
{
    const std::string target = path("state.json");
    bool replaced = false;
    EXPECT_EQ(replaceFileDurably(target, "first", 0600, &replaced), 0);
    EXPECT_TRUE(replaced);
    EXPECT_EQ(readText("state.json"), "first");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const std::string big(3 << 20, 'q');
    EXPECT_EQ(replaceFileDurably(target, big, 0644), 0);
    EXPECT_EQ(readText("state.json"), big);
    EXPECT_EQ(replaceFileDurably(target, ""), 0);
    EXPECT_EQ(readText("state.json"), "");
    EXPECT_EQ(entries(), std::set<std::string>{"state.json"}) << "no scratch file left";
}

TEST_F(PosixTest, FailedReplaceLeavesOldContentAndNoScratch)
{
    // The target is a folder holding a file: rename fails after the scratch
    // file was written and synced.
    ASSERT_EQ(::mkdir(path("target").c_str(), 0700), 0);
    writeText("target/keep", "old");
    EXPECT_EQ(replaceFileDurably(path("target"), "new"), EISDIR);
    EXPECT_EQ(readText("target/keep"), "old");
    EXPECT_EQ(entries(), std::set<std::string>{"target"});

    EXPECT_EQ(replaceFileDurably(path("missing/state.json"), "new"), ENOENT);
    EXPECT_EQ(entries(), std::set<std::string>{"target"});
}

TEST_F(PosixTest, FailedRenameOverProtectedFileLeavesItAlone)
{
    writeText("state.json", "old");
    UniqueFd fd(::open(path("state.json").c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(fd.valid());
    // An immutable file cannot be replaced even by root.
    int flags = 0;
    if (::ioctl(fd.get(), FS_IOC_GETFLAGS, &flags) != 0)
        GTEST_SKIP() << "file attributes unsupported here";
    const int immutable = flags | FS_IMMUTABLE_FL;
    if (::ioctl(fd.get(), FS_IOC_SETFLAGS, &immutable) != 0)
        GTEST_SKIP() << "cannot make a file immutable here: " << std::strerror(errno);
    bool replaced = true;
    const int result = replaceFileDurably(path("state.json"), "new", 0600, &replaced);
    ::ioctl(fd.get(), FS_IOC_SETFLAGS, &flags);
    EXPECT_EQ(result, EPERM);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(readText("state.json"), "old");
    EXPECT_EQ(entries(), std::set<std::string>{"state.json"}) << "scratch file removed";
}

TEST_F(PosixTest, ReadOnlyFolderRefusesReplace)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores folder permissions";
    writeText("state.json", "old");
    ASSERT_EQ(::chmod(m_dir.c_str(), 0500), 0);
    EXPECT_EQ(replaceFileDurably(path("state.json"), "new"), EACCES);
    ::chmod(m_dir.c_str(), 0700);
    EXPECT_EQ(readText("state.json"), "old");
    EXPECT_EQ(entries(), std::set<std::string>{"state.json"});
}

TEST_F(PosixTest, IdentifiesFiles)
{
    writeText("file", "x");
    ASSERT_EQ(::link(path("file").c_str(), path("hard").c_str()), 0);
    ASSERT_EQ(::symlink("file", path("soft").c_str()), 0);
    writeText("other", "y");

    const auto file = fileIdentity(path("file"), false);
    ASSERT_TRUE(file);
    struct stat st {};
    ASSERT_EQ(::stat(path("file").c_str(), &st), 0);
    EXPECT_EQ(file->device, static_cast<std::uint64_t>(st.st_dev));
    EXPECT_EQ(file->inode, static_cast<std::uint64_t>(st.st_ino));
    if (file->hasBirthTime)
        EXPECT_GT(file->birthSeconds, 1'600'000'000);
    else
        EXPECT_EQ(file->birthSeconds, 0);

    const auto hard = fileIdentity(path("hard"), false);
    const auto followed = fileIdentity(path("soft"), true);
    const auto link = fileIdentity(path("soft"), false);
    const auto other = fileIdentity(path("other"), false);
    ASSERT_TRUE(hard && followed && link && other);
    EXPECT_EQ(hard->inode, file->inode);
    EXPECT_EQ(followed->inode, file->inode);
    EXPECT_NE(link->inode, file->inode);
    EXPECT_NE(other->inode, file->inode);

    UniqueFd fd(::open(path("file").c_str(), O_RDONLY | O_CLOEXEC));
    const auto byFd = fileIdentity(fd.get());
    ASSERT_TRUE(byFd);
    EXPECT_EQ(byFd->inode, file->inode);
    EXPECT_EQ(byFd->device, file->device);
    EXPECT_EQ(byFd->birthSeconds, file->birthSeconds);
    EXPECT_EQ(byFd->birthNanoseconds, file->birthNanoseconds);

    int error = 0;
    EXPECT_FALSE(fileIdentity(path("missing"), true, &error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_FALSE(fileIdentity(-1, &error));
    EXPECT_EQ(error, EBADF);
}

} // namespace
} // namespace corvane
