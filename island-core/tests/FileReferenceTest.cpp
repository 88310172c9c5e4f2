/*
 * Checks how a local file is validated, turned into a reference or work link, and found again
 * later. Most tests make a file, take its URL, bookmark and identity, then rename, move or replace
 * the file and resolve the saved values. The results show which route found the file and whether
 * the saved values had to be refreshed. Refusals are compared by their full message through
 * messageOf().
 */
#include "ShelfTestSupport.h"

#include "island-core/FileBookmark.h"
#include "island-core/FileReference.h"
#include "island-core/IslandError.h"
#include "platform/Posix.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace corvane {
namespace {

using testing::identityOf;

const std::string kUnsupportedKind = "暂不支持文件夹、应用包或符号链接；请拖入普通文件。";

// Runs the call and turns its outcome into text, so that a table can hold successes and failures
// alike. An IslandError gives its bare message, while another standard exception gets "other: " in
// front, which keeps the two kinds apart in a comparison.
template <typename F>
std::string messageOf(F&& call)
{
    try {
        call();
    } catch (const IslandError& error) {
        return error.what();
    } catch (const std::exception& error) {
        return std::string("other: ") + error.what();
    }
    return "no error";
}

class FileReferenceTest : public testing::ShelfTest {};

TEST_F(FileReferenceTest, ValidationRefusals)
{
    makeFile("plain.txt");
    makeFolder("folder");
    makeLink("link.txt", path("plain.txt"));
    struct Case {
        const char* name;
        QUrl url;
        std::string message;
    };
    const Case cases[] = {
        {"web URL", QUrl("https://example.com/a"), "仅支持本地普通文件。"},
        {"missing", url("missing.txt"), "找不到原文件或无法读取，请确认文件仍存在。"},
        {"folder", url("folder"), kUnsupportedKind},
        {"link to a file", url("link.txt"), kUnsupportedKind},
        {"device", QUrl::fromLocalFile("/dev/null"), kUnsupportedKind},
        {"plain file", url("plain.txt"), "no error"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(messageOf([&] { FileReference::validateLocalFile(c.url); }), c.message) << c.name;
}

// The real calls, with opening one file for reading refused as the kernel
// refuses it to a user without read permission (root included this way).
class ReadRefusingCalls : public FileCalls {
public:
    // The refused name is the whole string that openAt() will be given, here a full path, and
    // error is the errno value to report.
    ReadRefusingCalls(std::string refused, int error)
        : m_refused(std::move(refused))
        , m_error(error)
    {
    }
    int openAt(int dirFd, const char* name, int flags, mode_t mode) override
    {
        // Opens that may create a file pass through, as do other names. Setting errno and
        // returning -1 is how a failed system call reports itself, so the caller can't tell the
        // difference.
        if (!(flags & O_CREAT) && m_refused == name) {
            errno = m_error;
            return -1;
        }
        return FileCalls::openAt(dirFd, name, flags, mode);
    }

private:
    std::string m_refused;
    int m_error;
};

TEST_F(FileReferenceTest, UnreadableFileIsRefused)
{
    makeFile("secret.txt");
    makeFile("open.txt");
    // Both errors have to give the same message. The second file goes through the same calls
    // object and shows that only the named one is refused.
    for (const int error : {EACCES, EPERM}) {
        ReadRefusingCalls calls(path("secret.txt"), error);
        EXPECT_EQ(messageOf([&] { FileReference::validateLocalFile(url("secret.txt"), calls); }),
                  "文件不可读，请检查权限。")
            << std::strerror(error);
        EXPECT_EQ(messageOf([&] { FileReference::validateLocalFile(url("open.txt"), calls); }), "no error");
    }
    // With the real calls the same file is readable, so the refusals above came from the override
    // and not from the file.
    FileCalls real;
    EXPECT_TRUE(*FileReference::validateLocalFile(url("secret.txt"), real).isReadable);
}

TEST_F(FileReferenceTest, ValuesAndIdentity)
{
    makeFile("a.txt", "12345");
    const FileResourceValues values = FileReference::validateLocalFile(url("a.txt"));
    EXPECT_EQ(values.fileSize, 5);
    EXPECT_TRUE(values.isRegularFile);
    const auto identity = FileReference::identity(values);
    ASSERT_TRUE(identity);
    // Identity is the volume and the file's own identifier joined by a colon. For device 5 and
    // inode 42 it starts with "5:42", and a hyphen occurs in it exactly when the file system gives
    // a birth time.
    EXPECT_EQ(*identity, *values.volumeIdentifier + ":" + *values.fileResourceIdentifier);
    const auto raw = fileIdentity(path("a.txt"), false);
    ASSERT_TRUE(raw);
    EXPECT_TRUE(identity->starts_with(std::to_string(raw->device) + ":" + std::to_string(raw->inode)));
    EXPECT_EQ(identity->find('-') != std::string::npos, raw->hasBirthTime);
    FileResourceValues partial = values;
    // Half an identity could match the wrong file, so without the volume there is none at all.
    partial.volumeIdentifier.reset();
    EXPECT_EQ(FileReference::identity(partial), std::nullopt);
}

TEST_F(FileReferenceTest, LinkedParentFolderIsResolvedInTheReference)
{
    makeFile("real/doc.txt");
    makeLink("alias", path("real"));
    // A link among the parent folders is accepted, unlike a link in place of the file itself.
    EXPECT_NO_THROW(FileReference::validateLocalFile(url("alias/doc.txt")));
    // The reference stores the resolved path in both its URL and its bookmark, so later lookups do
    // not pass through the link.
    const ShelfItem item = FileShelfStore::reference(url("alias/doc.txt"), 1);
    const std::string resolved = *realPath(path("real/doc.txt"));
    EXPECT_EQ(localPath(item.url), resolved);
    EXPECT_EQ(item.title, "doc.txt");
    EXPECT_EQ(readBookmark(*item.bookmark)->path, resolved);

    // Resolving a saved URL is stricter than making a reference: a path that now runs through a
    // link is refused, even though it leads to the same file.
    EXPECT_EQ(messageOf([&] { FileReference::resolveOriginal(url("alias/doc.txt"), std::nullopt, item.identity); }),
              "原文件所在路径已改为符号链接，请重新定位原件。");
}

TEST_F(FileReferenceTest, UnchangedFileKeepsItsBookmark)
{
    makeFile("doc.txt");
    const ShelfItem item = FileShelfStore::reference(url("doc.txt"), 1);
    const auto resolution = FileReference::resolveOriginal(item.url, item.bookmark, item.identity);
    // An unrefreshed result hands back the saved bookmark, identity and URL unchanged.
    EXPECT_FALSE(resolution.refreshed);
    EXPECT_EQ(resolution.bookmark, *item.bookmark);
    EXPECT_EQ(resolution.identity, *item.identity);
    EXPECT_EQ(resolution.url, item.url);
}

TEST_F(FileReferenceTest, RenamedFileIsFoundThroughTheBookmark)
{
    if (!hasBirthTimes())
        GTEST_SKIP() << "no birth times on this file system";
    makeFile("doc.txt");
    const ShelfItem item = FileShelfStore::reference(url("doc.txt"), 1);
    ASSERT_EQ(std::rename(path("doc.txt").c_str(), path("renamed.txt").c_str()), 0);
    // Nothing is left at the saved URL, so only the bookmark can lead to the new name in the same
    // folder.
    const auto resolution = FileReference::resolveOriginal(item.url, item.bookmark, item.identity);
    EXPECT_TRUE(resolution.refreshed);
    EXPECT_EQ(localPath(resolution.url), *realPath(path("renamed.txt")));
    // The bookmark records the path, so a rename calls for a new one, while the identity stays the
    // same.
    EXPECT_NE(resolution.bookmark, *item.bookmark);
    EXPECT_EQ(resolution.identity, *item.identity);

    const WorkLink link = FileReference::makeWorkLink(url("renamed.txt"));
    ASSERT_EQ(std::rename(path("renamed.txt").c_str(), path("again.txt").c_str()), 0);
    // A work link is renewed the same way: the name follows the rename, the identity does not
    // change, and the renewed link resolves to the file just found.
    const auto [found, refreshed] = FileReference::refreshedWorkLink(link);
    EXPECT_EQ(refreshed.name, "again.txt");
    EXPECT_EQ(refreshed.identity, link.identity);
    EXPECT_NE(refreshed, link);
    EXPECT_EQ(FileReference::resolveWorkLink(refreshed), found);
}

TEST_F(FileReferenceTest, BookmarkRouteNeverReturnsAnotherFile)
{
    if (!hasBirthTimes())
        GTEST_SKIP() << "no birth times on this file system";
    makeFile("doc.txt");
    const ShelfItem item = FileShelfStore::reference(url("doc.txt"), 1);
    ASSERT_EQ(std::rename(path("doc.txt").c_str(), path("renamed.txt").c_str()), 0);
    // The bookmark alone would lead to the renamed file, but its identity is not "1:2", so it is
    // refused.
    EXPECT_EQ(messageOf([&] { FileReference::resolveOriginal(std::nullopt, item.bookmark, std::string("1:2")); }),
              "找不到原工作文件，请重新定位；没有打开其他文件。");
    // With no identity to compare, the renamed file is refused too, rather than taken on the
    // bookmark's word.
    EXPECT_EQ(messageOf([&] { FileReference::resolveOriginal(std::nullopt, item.bookmark, std::nullopt); }),
              "找不到原工作文件，请重新定位；没有打开其他文件。");
}

TEST_F(FileReferenceTest, FileMovedToAnotherFolderIsNotFound)
{
    makeFile("doc.txt");
    makeFolder("elsewhere");
    const ShelfItem item = FileShelfStore::reference(url("doc.txt"), 1);
    ASSERT_EQ(std::rename(path("doc.txt").c_str(), path("elsewhere/doc.txt").c_str()), 0);
    // A rename within one file system keeps the inode, yet the file is not found in the other
    // folder. The error is a PosixError, hence the "other: " in the message below.
    EXPECT_THROW(FileReference::resolveOriginal(item.url, item.bookmark, item.identity), PosixError);
    // What reaches a person opens with a sentence of ours; the system's detail follows.
    EXPECT_EQ(messageOf([&] { FileReference::resolveOriginal(item.url, item.bookmark, item.identity); }),
              "other: 找不到文件或文件夹，可能已被移动或删除：resolve bookmark " + path("doc.txt")
                  + ": No such file or directory");
}

TEST_F(FileReferenceTest, FileReplacedAtItsPathIsTakenWithTheNewIdentity)
{
    makeFile("doc.txt", "old");
    const ShelfItem item = FileShelfStore::reference(url("doc.txt"), 1);
    // The replacement is made while the old file still exists, so the two must have different
    // inodes. Deleting first could let the new file reuse the old number, and the identities might
    // then agree.
    makeFile("scratch.txt", "new");
    ASSERT_EQ(std::rename(path("scratch.txt").c_str(), path("doc.txt").c_str()), 0);
    // The file now at the saved path wins, although the saved identity no longer fits it; the
    // result carries the new identity and is marked as refreshed.
    const auto resolution = FileReference::resolveOriginal(item.url, item.bookmark, item.identity);
    EXPECT_TRUE(resolution.refreshed);
    EXPECT_EQ(resolution.identity, identityOf(path("doc.txt")));
    EXPECT_NE(resolution.identity, *item.identity);
}

TEST_F(FileReferenceTest, NothingToGoOn)
{
    EXPECT_EQ(messageOf([&] { FileReference::resolveOriginal(url("gone.txt"), std::nullopt, std::nullopt); }),
              "找不到原文件，请确认文件仍存在并已下载。");
    EXPECT_EQ(messageOf([&] { FileReference::resolveOriginal(std::nullopt, std::nullopt, std::nullopt); }),
              "找不到原文件，请确认文件仍存在并已下载。");
    // A bookmark that is present but unreadable is a different failure from having none: it ends
    // in a PosixError, not in the message above.
    EXPECT_THROW(FileReference::resolveOriginal(std::nullopt, QByteArray("not a bookmark"), std::nullopt), PosixError);
}

TEST_F(FileReferenceTest, WorkLinkRefusesWhatTheReferenceMakerRefuses)
{
    makeFolder("folder");
    EXPECT_EQ(messageOf([&] { FileReference::makeWorkLink(url("folder")); }), kUnsupportedKind);
    // A web address gets a message of its own here, not the one validateLocalFile() gives.
    EXPECT_EQ(messageOf([&] { FileReference::makeWorkLink(QUrl("https://www.figma.com/design/K")); }),
              "无法可靠识别原工作文件，请选择已下载的本地文件。");
    makeFile("w.fig");
    const WorkLink link = FileReference::makeWorkLink(url("w.fig"));
    EXPECT_EQ(link.name, "w.fig");
    EXPECT_EQ(link.identity, identityOf(path("w.fig")));
    EXPECT_FALSE(link.bookmark.isEmpty());
}

TEST(FileBookmarkTest, RecordsWhatResolvingNeeds)
{
    EXPECT_EQ(readBookmark(QByteArray("{}")), std::nullopt);
    EXPECT_EQ(readBookmark(QByteArray("garbage")), std::nullopt);
    // All the fields are there, but the version is not 1, so the record is not read.
    EXPECT_EQ(readBookmark(QByteArray(R"({"kind":"corvane-file-bookmark","version":2,"path":"/a","name":"a","device":"1","inode":"2"})")),
              std::nullopt);
    // The device is the largest unsigned 64-bit value. It is written as a string, since a JSON
    // number read as a double would lose its last digits.
    const auto record = readBookmark(QByteArray(
        R"({"kind":"corvane-file-bookmark","version":1,"path":"/a","name":"a","device":"18446744073709551615","inode":"2"})"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->device, 18446744073709551615ull);
    // A record without a birth time is still valid; it just has no creation date.
    EXPECT_EQ(record->creationDate(), std::nullopt);
}

} // namespace
} // namespace corvane
