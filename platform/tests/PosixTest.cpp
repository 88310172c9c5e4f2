#include "platform/Posix.h"
#include "platform/tests/TempFolderTest.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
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

using PosixTest = testing::TempFolderTest;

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
