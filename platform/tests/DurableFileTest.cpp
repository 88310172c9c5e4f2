/*
 * Tests the replacement of a file by way of a scratch file that is written, synced and renamed
 * over the target, after which the folder is synced. The tests run in a temporary folder on real
 * files; FaultyFileCalls or a local subclass of FileCalls makes chosen calls fail or fall short.
 * Nearly everything is judged by three things: the step and error reported, the content under the
 * target name, and the folder listing, which shows any scratch file left behind.
 * replaceFileDurably returns a result, while replaceThroughScratch throws DurableStepError.
 */
#include "platform/DurableFile.h"
#include "platform/Posix.h"
#include "platform/tests/FaultyFileCalls.h"
#include "platform/tests/TempFolderTest.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

namespace corvane {
namespace {

using testing::FaultyFileCalls;

class DurableFileTest : public testing::TempFolderTest {
protected:
    // The real calls with no faults, for tests that provoke failures through the file system or a
    // hook.
    FileCalls m_calls;
};

TEST_F(DurableFileTest, SyncsFolders)
{
    writeText("file", "x");
    // The result is 0 or the errno value itself, positive, not -1.
    EXPECT_EQ(fsyncDirectory(m_calls, m_dir), 0);
    EXPECT_EQ(fsyncDirectory(m_calls, path("missing")), ENOENT);
    EXPECT_EQ(fsyncDirectory(m_calls, path("file")), ENOTDIR);
}

TEST_F(DurableFileTest, ReplacesFilesDurably)
{
    const std::string target = path("state.json");
    const DurableWriteResult first = replaceFileDurably(m_calls, target, "first", 0600);
    EXPECT_TRUE(first.succeeded());
    EXPECT_TRUE(first.replaced);
    EXPECT_EQ(readText("state.json"), "first");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // 3 MiB over a file of 5 bytes, then empty content over the 3 MiB: each time the whole content
    // is exchanged, so nothing of a longer old file stays.
    const std::string big(3 << 20, 'q');
    EXPECT_TRUE(replaceFileDurably(m_calls, target, big, 0644).succeeded());
    EXPECT_EQ(readText("state.json"), big);
    EXPECT_TRUE(replaceFileDurably(m_calls, target, "").succeeded());
    EXPECT_EQ(readText("state.json"), "");
    EXPECT_EQ(entries(), std::set<std::string>{"state.json"}) << "no scratch file left";
}

TEST_F(DurableFileTest, FailedReplaceLeavesOldContentAndNoScratch)
{
    // The target is a folder holding a file: rename fails after the scratch
    // file was written and synced.
    ASSERT_EQ(::mkdir(path("target").c_str(), 0700), 0);
    writeText("target/keep", "old");
    const DurableWriteResult result = replaceFileDurably(m_calls, path("target"), "new");
    EXPECT_EQ(result.error, EISDIR);
    EXPECT_EQ(result.step, DurableStep::Rename);
    EXPECT_EQ(result.message(path("target")), "rename " + path("target") + ": Is a directory");
    EXPECT_EQ(readText("target/keep"), "old");
    EXPECT_EQ(entries(), std::set<std::string>{"target"});

    // With the folder itself missing, the call fails with ENOENT and must not create the folder.
    EXPECT_EQ(replaceFileDurably(m_calls, path("missing/state.json"), "new").error, ENOENT);
    EXPECT_EQ(entries(), std::set<std::string>{"target"});
}

// Each call of a replacement failed in turn: the result names the step, only a
// failed folder flush leaves the new content (unconfirmed), and no scratch
// file is ever left.
TEST_F(DurableFileTest, FailingEachCallNamesItsStep)
{
    struct Row {
        const char* failing;
        int error;
        bool writeReturnsZero;
        DurableStep step;
        int expectedError;
        bool replaced;
    };
    // A write that returns 0 sets no errno, so the third row expects EIO in its place. A failing
    // close counts as FileSync, since written data may be reported lost only then. The folder sync
    // comes after the rename, which makes its row the only one with the new content in place.
    const Row rows[] = {
        {"open", EACCES, false, DurableStep::Write, EACCES, false},
        {"write", ENOSPC, false, DurableStep::Write, ENOSPC, false},
        {"", 0, true, DurableStep::Write, EIO, false},
        {"fsyncFile", EIO, false, DurableStep::FileSync, EIO, false},
        {"close", EIO, false, DurableStep::FileSync, EIO, false},
        {"rename", EPERM, false, DurableStep::Rename, EPERM, false},
        {"fsyncDirectory", EIO, false, DurableStep::DirectorySync, EIO, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.failing) + (row.writeReturnsZero ? "write returns 0" : ""));
        // Written anew for each row, so that "old" afterwards can only mean this row's replacement
        // did not happen.
        writeText("state.json", "old");
        FaultyFileCalls calls;
        // Only the call of this name fails, so removing the scratch file still works and the
        // folder listing can be checked.
        calls.failing = row.failing;
        calls.error = row.error;
        calls.writeReturnsZero = row.writeReturnsZero;
        const DurableWriteResult result = replaceFileDurably(calls, path("state.json"), "new");
        EXPECT_EQ(result.error, row.expectedError);
        EXPECT_EQ(result.step, row.step);
        EXPECT_EQ(result.replaced, row.replaced);
        EXPECT_EQ(readText("state.json"), row.replaced ? "new" : "old");
        EXPECT_EQ(entries(), std::set<std::string>{"state.json"});
    }
}

// What a refused folder did as a root-skipping test: creating the scratch
// file is refused, and nothing changes.
TEST_F(DurableFileTest, RefusedScratchCreationLeavesTheFileAlone)
{
    writeText("state.json", "old");
    FaultyFileCalls calls;
    calls.failing = "open";
    calls.error = EACCES;
    const DurableWriteResult result = replaceFileDurably(calls, path("state.json"), "new");
    EXPECT_EQ(result.error, EACCES);
    EXPECT_EQ(result.message(path("state.json")), "write " + path("state.json") + ": Permission denied");
    EXPECT_EQ(readText("state.json"), "old");
    EXPECT_EQ(entries(), std::set<std::string>{"state.json"});
}

// A scratch name taken by someone else is not overwritten: another is picked.
TEST_F(DurableFileTest, TakenScratchNameIsRetried)
{
    FaultyFileCalls calls;
    calls.failing = "open";
    calls.error = EEXIST;
    // The first two creations fail with EEXIST and the third goes through. The log records a call
    // whether or not it fails, hence three entries.
    calls.times = 2;
    EXPECT_TRUE(replaceFileDurably(calls, path("state.json"), "new").succeeded());
    EXPECT_EQ(std::count(calls.log.begin(), calls.log.end(), "open"), 3);
    EXPECT_EQ(readText("state.json"), "new");
}

TEST_F(DurableFileTest, PiecesAreWrittenInOrderAcrossShortWrites)
{
    // Cuts every write to at most 3 bytes, so pieces end inside a call.
    class ShortWrites : public FileCalls {
    public:
        // Returns the true count of at most 3, as a real short write does, so the caller has to
        // continue from there.
        ssize_t write(int fd, const void* data, std::size_t size) override
        {
            return FileCalls::write(fd, data, std::min<std::size_t>(size, 3));
        }
        // Writes from the first piece only. The first piece, 5 bytes long, thus takes a call of 3
        // and one of 2, and the second call must start inside it. An empty piece in front would
        // give 0, which looks like a write that makes no progress.
        ssize_t writeVector(int fd, const iovec* pieces, int count) override
        {
            ++vectors;
            return FileCalls::write(fd, pieces[0].iov_base, std::min<std::size_t>(pieces[0].iov_len, 3));
        }
        // Shows that the vector path was really taken; without the count the test could pass on
        // plain writes alone.
        int vectors = 0;
    } calls;
    writeText("state.json", "old");
    // The names in ScratchReplacement are relative to this open folder, so the descriptor has to
    // live through the call.
    UniqueFd folder(::open(m_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(folder.valid());
    // Lengths 5, 0, 8 and 7, so 20 bytes in all; the empty piece must neither end the writing nor
    // shift what follows.
    const std::string_view pieces[] = {"{\"a\":", "", "12345678", ",\"b\":2}"};
    // Failure would come as an exception, which fails the test by itself, so there is no result to
    // check.
    replaceThroughScratch(calls, ScratchReplacement{folder.get(), m_dir, "state.json", "state.json.tmp", 0600},
                          pieces);
    EXPECT_EQ(readText("state.json"), "{\"a\":12345678,\"b\":2}");
    EXPECT_GT(calls.vectors, 0);
    EXPECT_EQ(entries(), std::set<std::string>{"state.json"});
}

TEST_F(DurableFileTest, HookFailureIsTheStepItStoppedAndWrapsTheCause)
{
    writeText("state.json", "old");
    UniqueFd folder(::open(m_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const std::string_view pieces[] = {"new"};
    // The hook runs before the step it is told of: stopping at Rename leaves the old content, and
    // stopping at DirectorySync finds the rename already done.
    for (DurableStep stop : {DurableStep::Write, DurableStep::FileSync, DurableStep::Rename, DurableStep::DirectorySync}) {
        SCOPED_TRACE(std::string(durableStepName(stop)));
        try {
            replaceThroughScratch(m_calls, ScratchReplacement{folder.get(), m_dir, "state.json", "s.tmp", 0600},
                                  pieces, [&](DurableStep step, const std::string&) {
                                      if (step == stop)
                                          throw std::runtime_error("refused");
                                  });
            FAIL() << "no failure";
        } catch (const DurableStepError& failure) {
            EXPECT_EQ(failure.step(), stop);
            EXPECT_EQ(failure.replaced(), stop == DurableStep::DirectorySync);
            // The cause is no failed system call, so there is no errno to report and 0 stands for
            // that.
            EXPECT_EQ(failure.error(), 0);
            EXPECT_EQ(std::string(failure.what()), std::string(durableStepName(stop)) + ": refused");
        }
        EXPECT_EQ(readText("state.json"), stop == DurableStep::DirectorySync ? "new" : "old");
        // The DirectorySync round leaves "new" behind, so the old content is put back.
        writeText("state.json", "old");
        EXPECT_EQ(entries(), std::set<std::string>{"state.json"});
    }
}

TEST_F(DurableFileTest, StepNamesRoundTrip)
{
    for (DurableStep step : {DurableStep::Write, DurableStep::FileSync, DurableStep::Rename, DurableStep::DirectorySync})
        EXPECT_EQ(durableStepFromName(durableStepName(step)), step);
    // An unknown name gives an empty result, not some default step.
    EXPECT_FALSE(durableStepFromName("flush"));
}

} // namespace
} // namespace corvane
