/*
 * Checks the POSIX helpers against a real kernel: error texts, descriptor ownership, full writes,
 * bounded reads, opening below a root, renaming without replacing, and file identity. The helpers
 * report failure mostly as a returned errno with 0 for success, so expectations compare against
 * constants such as ELOOP or EFBIG. Tests that need files use the temporary-folder fixture, whose
 * path() and writeText() build the tree each one works on. Several cases are arranged so that a
 * wrong implementation would give a different errno or leave a visible change on disk.
 */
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
    // errnoMessage gives the bare "call path: reason" form, while what() puts a Chinese sentence
    // and a full-width colon in front of that same form. The reason is glibc's English wording, so
    // the comparison is exact to the letter.
    EXPECT_EQ(errnoMessage("open", "/x/y", ENOENT), "open /x/y: No such file or directory");
    const PosixError error(EACCES, "rename", "/a");
    EXPECT_EQ(error.error(), EACCES);
    EXPECT_TRUE(error.is(kPosixErrorDomain, EACCES));
    EXPECT_STREQ(error.what(), "没有访问此文件的权限：rename /a: Permission denied");
}

TEST(PosixErrorTest, EveryTextOpensWithAChineseSentence)
{
    const struct {
        int error;
        const char* text;
    } rows[] = {
        {ENOENT, "找不到文件或文件夹，可能已被移动或删除：stat /x: No such file or directory"},
        {ELOOP, "路径含符号链接，已拒绝：stat /x: Too many levels of symbolic links"},
        {ENOSPC, "磁盘空间不足：stat /x: No space left on device"},
        {EBADF, "文件操作失败：stat /x: Bad file descriptor"},
    };
    for (const auto& row : rows)
        EXPECT_STREQ(PosixError(row.error, "stat", "/x").what(), row.text) << row.error;
}

TEST(UniqueFdTest, OwnsAndClosesDescriptors)
{
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    UniqueFd reader(fds[0]);
    UniqueFd writer(fds[1]);
    // The move must leave writer empty. If both objects kept the number, the descriptor would have
    // two owners and be closed twice.
    UniqueFd moved(std::move(writer));
    EXPECT_FALSE(writer.valid());
    EXPECT_TRUE(moved.valid());
    EXPECT_EQ(writeAll(moved.get(), "hi"), 0);
    EXPECT_EQ(moved.close(), 0);
    EXPECT_FALSE(moved.valid());
    EXPECT_EQ(moved.close(), 0) << "closing twice is harmless";
    char buffer[4] = {};
    EXPECT_EQ(::read(reader.get(), buffer, sizeof buffer), 2);
    // A pipe reports end of file only once no write end is open, so 0 proves that close() really
    // closed the descriptor. With a write end left open, this read would block instead of failing.
    EXPECT_EQ(::read(reader.get(), buffer, sizeof buffer), 0) << "writer end closed";
    UniqueFd other;
    other = std::move(reader);
    EXPECT_TRUE(other.valid());
    // release() hands the descriptor back without closing it, so the test has to close it itself.
    const int raw = other.release();
    EXPECT_FALSE(other.valid());
    ::close(raw);
}

TEST(WriteAllTest, ReportsErrno)
{
    // Linux fails each write to /dev/full with ENOSPC, which gives a full disk without filling
    // one.
    UniqueFd full(::open("/dev/full", O_WRONLY | O_CLOEXEC));
    ASSERT_TRUE(full.valid());
    EXPECT_EQ(writeAll(full.get(), "x"), ENOSPC);
    EXPECT_EQ(writeAll(-1, "x"), EBADF);
    // A system call on descriptor -1 would fail with EBADF, so 0 shows that empty data never
    // reaches it.
    EXPECT_EQ(writeAll(-1, ""), 0) << "nothing to write";
}

TEST_F(PosixTest, ReadsFilesWithoutFollowingLinks)
{
    const std::string big(200000, 'z');
    writeText("big", big);
    writeText("empty", "");
    ASSERT_EQ(::symlink(path("big").c_str(), path("link").c_str()), 0);
    // Starting from old text shows that readFile replaces the string rather than appending. The
    // empty file then has to clear the 200000 bytes left by the read before it.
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
    // SIZE_MAX takes the limit out of play, so the first three errors come from what the path
    // names. The link's target is readable, so ELOOP is about the link itself. In the last row
    // 200000 bytes exceed 1000.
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

// A size that fstat cannot see (a pipe, or a file growing while read) is
// bounded by the read itself.
TEST_F(PosixTest, BoundedReadStopsWhatFstatCannotSee)
{
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    UniqueFd reader(fds[0]);
    UniqueFd writer(fds[1]);
    // 5000 bytes fit in a pipe's default buffer on Linux, so this write finishes although nobody
    // is reading yet.
    ASSERT_EQ(writeAll(writer.get(), std::string(5000, 'p')), 0);
    writer.reset();
    std::string out;
    EXPECT_EQ(readAll(reader.get(), out, 4096), EFBIG);
    // On EFBIG the caller gets nothing, not the first 4096 of the 5000 bytes.
    EXPECT_TRUE(out.empty());

    // A sparse file far over the limit is refused from its size alone.
    writeText("sparse", "");
    // Extending by truncate sets the size to 1 TiB without allocating data blocks. The off_t cast
    // matters, as shifting a plain int by 40 is undefined.
    ASSERT_EQ(::truncate(path("sparse").c_str(), off_t(1) << 40), 0);
    const UniqueFd sparse(::open(path("sparse").c_str(), O_RDONLY | O_CLOEXEC));
    EXPECT_EQ(readAll(sparse.get(), out, 1 << 20), EFBIG);
    EXPECT_TRUE(out.empty());
}

TEST_F(PosixTest, OpensBelowARootWithoutFollowingLinks)
{
    fs::create_directories(path("root/a/b"));
    fs::create_directories(path("outside"));
    writeText("root/a/b/file", "inside");
    writeText("outside/file", "outside");
    fs::create_directories(path("root/c"));
    ASSERT_EQ(::symlink(path("outside").c_str(), path("root/c/away").c_str()), 0);
    ASSERT_EQ(::symlink(path("outside/file").c_str(), path("root/a/b/filelink").c_str()), 0);
    writeText("root/plain", "x");

    UniqueFd fd;
    ASSERT_EQ(openBelow(path("root"), "a/b/file", O_RDONLY, fd), 0);
    std::string out;
    EXPECT_EQ(readAll(fd.get(), out), 0);
    EXPECT_EQ(out, "inside");
    // fd still holds the file opened above, so this also covers passing in a descriptor that is
    // already open.
    EXPECT_EQ(openBelow(path("root"), "a/b", O_RDONLY | O_DIRECTORY, fd), 0);

    struct Row {
        const char* name;
        std::string relative;
        int flags;
        int error;
    };
    // The EINVAL rows are refused for the form of the path, not for what is on disk: "a/./b/file"
    // and "a//b/file" would both reach an existing file through a plain open.
    const Row rows[] = {
        {"link to a folder on the way", "c/away/file", O_RDONLY, ELOOP},
        {"link to a folder at the end", "c/away", O_RDONLY | O_DIRECTORY, ELOOP},
        {"link to a file at the end", "a/b/filelink", O_RDONLY, ELOOP},
        {"file on the way", "plain/x", O_RDONLY, ENOTDIR},
        {"missing", "a/none", O_RDONLY, ENOENT},
        {"created through a link", "c/away/new", O_WRONLY | O_CREAT | O_EXCL, ELOOP},
        {"parent", "../outside/file", O_RDONLY, EINVAL},
        {"dot", "a/./b/file", O_RDONLY, EINVAL},
        {"empty component", "a//b/file", O_RDONLY, EINVAL},
        {"absolute", "/etc/passwd", O_RDONLY, EINVAL},
        {"empty", "", O_RDONLY, EINVAL},
    };
    for (const Row& row : rows) {
        // A fresh object for each row, so that a descriptor left from an earlier success cannot
        // hide a failure to stay empty.
        UniqueFd refused;
        EXPECT_EQ(openBelow(path("root"), row.relative, row.flags, refused, 0600), row.error) << row.name;
        EXPECT_FALSE(refused.valid()) << row.name;
    }
    // The O_CREAT row must fail before anything is created on the far side of the link.
    EXPECT_FALSE(fs::exists(path("outside/new")));
    EXPECT_EQ(readText("outside/file"), "outside");
    // The root itself is trusted as given.
    ASSERT_EQ(::symlink(path("root").c_str(), path("alias").c_str()), 0);
    EXPECT_EQ(openBelow(path("alias"), "a/b/file", O_RDONLY, fd), 0);
}

TEST_F(PosixTest, RenameRefusesToReplace)
{
    writeText("a", "A");
    writeText("b", "B");
    // Plain rename() would silently replace b here, so both contents are checked afterwards.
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
    // The target is relative and resolves from the folder that holds the link, not from the
    // working directory.
    ASSERT_EQ(::symlink("file", path("soft").c_str()), 0);
    writeText("other", "y");

    // The second argument says whether a final symlink is followed, which only makes a difference
    // for "soft" below.
    const auto file = fileIdentity(path("file"), false);
    ASSERT_TRUE(file);
    struct stat st {};
    ASSERT_EQ(::stat(path("file").c_str(), &st), 0);
    EXPECT_EQ(file->device, static_cast<std::uint64_t>(st.st_dev));
    EXPECT_EQ(file->inode, static_cast<std::uint64_t>(st.st_ino));
    // Not every file system reports a creation time. Without one the seconds stay 0, so callers
    // must test hasBirthTime first.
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
    // Unfollowed, a symlink has an inode of its own, whereas a hard link is just another name for
    // the same inode.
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
    // error still held ENOENT from the call before, so EBADF proves it was written again.
    EXPECT_EQ(error, EBADF);
}

} // namespace
} // namespace corvane
