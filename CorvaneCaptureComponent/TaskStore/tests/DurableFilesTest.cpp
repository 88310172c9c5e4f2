/*
 * Drives DurableFiles through whole replacements in temporary folders: the new bytes go to a
 * ".tmp" scratch beside the target, are flushed, renamed over the target, and the folder is
 * flushed last. Some tests run on the real file calls, others on calls that fail or write short,
 * and the beforeStep hook lets a test watch, refuse or disturb a step. Errors take three forms:
 * TaskStoreError for a refused path, PosixError when the scratch cannot be opened, and Failure
 * after that, which tells whether the target was already replaced. The later tests cover the
 * scratch removal and the flushing helpers on their own.
 */
#include "CorvaneCaptureComponent/TaskStore/DurableFiles.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"
#include "CorvaneCaptureComponent/TaskStore/tests/StoreTestSupport.h"
#include "platform/Posix.h"
#include "platform/tests/FaultyFileCalls.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <span>
#include <string_view>
#include <stdexcept>
#include <vector>

namespace corvane {
namespace {

using store_test::exists;
using store_test::readBytes;
using store_test::TempDir;
using store_test::whatOf;
using store_test::writeBytes;

// Refusals of a path begin with this text and end with the reason. The tests compare the whole
// message, so a refusal by the wrong check does not pass.
const std::string kPrefix = "任务记录无法安全读取，原文件已保留：";

// The shared faulty calls, plus writes cut short after maxPerWrite bytes (inside
// a piece) and a record of the most pieces one gathered write was handed.
class FaultyCalls : public testing::FaultyFileCalls {
public:
    std::size_t maxPerWrite = 0; // when set, each write takes at most this many bytes
    std::size_t mostPieces = 0;  // the largest number of pieces handed to one write

    // Only the size is cut; the call still goes through the base class, so its log and its planned
    // failures keep working.
    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        if (maxPerWrite != 0)
            size = std::min(size, maxPerWrite);
        return FaultyFileCalls::write(fd, data, size);
    }
    ssize_t writeVector(int fd, const iovec* pieces, int count) override
    {
        // Noted before any cutting, so it shows what DurableFiles handed over and not what was
        // passed on.
        mostPieces = std::max(mostPieces, static_cast<std::size_t>(count));
        if (maxPerWrite == 0)
            return FaultyFileCalls::writeVector(fd, pieces, count);
        // Copies pieces until the allowance is used up and shortens the last one. With a limit of
        // 5, pieces of 3 and 4 bytes become 3 and 2, and the caller has to go on from the middle
        // of the second. Empty pieces are passed along and use up nothing. The bytes themselves
        // are not copied.
        std::vector<iovec> cut;
        std::size_t left = maxPerWrite;
        for (int i = 0; i < count && left > 0; ++i) {
            const std::size_t n = std::min(left, pieces[i].iov_len);
            cut.push_back({pieces[i].iov_base, n});
            left -= n;
        }
        return FaultyFileCalls::writeVector(fd, cut.data(), static_cast<int>(cut.size()));
    }
};

// Each test gets its own folder, which serves as the root that paths must stay below.
class DurableFilesTest : public ::testing::Test {
protected:
    TempDir dir;
    FileCalls realCalls;
    std::string root() const { return dir.path(); }
    std::string target() const { return dir / "state.json"; }
};

TEST_F(DurableFilesTest, CreatesWithPrivateModeAndKeepsExistingMode)
{
    DurableFiles files(realCalls);
    // With this mask a file created with the usual 0666 would get 0644, so the 0600 expected below
    // must come from DurableFiles itself. The mask belongs to the whole process and is put back
    // afterwards.
    const mode_t old = ::umask(0022);
    files.replace("one", target(), root());
    struct stat st {};
    ASSERT_EQ(::stat(target().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The rename puts a new file in place of the old one, so a mode changed by hand survives only
    // if it is carried over to the scratch.
    ASSERT_EQ(::chmod(target().c_str(), 0644), 0);
    files.replace("two", target(), root());
    ASSERT_EQ(::stat(target().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    ::umask(old);
    EXPECT_EQ(readBytes(target()), "two");
    EXPECT_FALSE(exists(target() + ".tmp"));
}

TEST_F(DurableFilesTest, EmptyContentMakesAnEmptyFileAndStillFlushes)
{
    FaultyCalls calls;
    DurableFiles files(calls);
    files.replace("", target(), root());
    EXPECT_EQ(readBytes(target()), "");
    // There is nothing to write, but the new empty file and its folder entry must still be
    // flushed, once each.
    EXPECT_EQ(std::count(calls.log.begin(), calls.log.end(), "write"), 0);
    EXPECT_EQ(std::count(calls.log.begin(), calls.log.end(), "fsyncFile"), 1);
    EXPECT_EQ(std::count(calls.log.begin(), calls.log.end(), "fsyncDirectory"), 1);
}

TEST_F(DurableFilesTest, PiecesAreWrittenInOrderThroughShortWrites)
{
    // More pieces than one call takes, empty ones among them, and writes that
    // stop inside a piece.
    std::vector<std::string> texts;
    // Every seventh text is empty; the others are their number followed by 0 to 12 dots, so a
    // lost, doubled or swapped piece shows in the result. Text 3, for example, is "3...".
    for (int i = 0; i < 2500; ++i)
        texts.push_back(i % 7 == 0 ? std::string() : std::to_string(i) + std::string(static_cast<std::size_t>(i % 13), '.'));
    std::vector<std::string_view> pieces(texts.begin(), texts.end());
    std::string whole;
    for (const std::string& t : texts)
        whole += t;
    // 0 leaves the writes whole, 1 stops after each byte, 5 often stops inside a piece, and 4096
    // stops after many pieces.
    for (std::size_t cap : {std::size_t{0}, std::size_t{1}, std::size_t{5}, std::size_t{4096}}) {
        SCOPED_TRACE(cap);
        FaultyCalls calls;
        calls.maxPerWrite = cap;
        DurableFiles files(calls);
        files.replace(pieces, target(), root());
        EXPECT_EQ(readBytes(target()), whole);
        // Linux refuses a gathered write of more than 1024 pieces, so the 2500 pieces need at
        // least three calls: 1024, 1024 and 452.
        EXPECT_LE(calls.mostPieces, 1024u);
    }
}

TEST_F(DurableFilesTest, ReplaceReportsTheNewIdentityAndKeepsTheOldFileOpen)
{
    DurableFiles files(realCalls);
    files.replace("old bytes", target(), root());
    const std::string_view text = "new";
    // Filled by replace() with the status of the file it wrote and an open descriptor of the one
    // it replaced.
    DurableFiles::Replaced replaced;
    files.replace(std::span<const std::string_view>(&text, 1), target(), root(), &replaced);
    struct stat now {};
    ASSERT_EQ(::stat(target().c_str(), &now), 0);
    // Device and inode together identify a file. A rename keeps both, so what was recorded for the
    // written file must match what is now found under the target's name.
    EXPECT_EQ(replaced.written.st_ino, now.st_ino);
    EXPECT_EQ(replaced.written.st_dev, now.st_dev);
    EXPECT_EQ(replaced.written.st_size, 3);
    EXPECT_EQ(replaced.written.st_mtim.tv_sec, now.st_mtim.tv_sec);
    EXPECT_EQ(replaced.written.st_mtim.tv_nsec, now.st_mtim.tv_nsec);
    // The replaced file is gone from the folder but still readable through it.
    ASSERT_TRUE(replaced.previous.valid());
    char buffer[32] = {};
    // Reads all 9 bytes of the old content. The zero-filled buffer ends the string for the
    // comparison below.
    EXPECT_EQ(::pread(replaced.previous.get(), buffer, sizeof buffer, 0), 9);
    EXPECT_EQ(std::string(buffer), "old bytes");

    // A first write has no old file to keep.
    DurableFiles::Replaced first;
    const std::string other = dir / "other.json";
    files.replace(std::span<const std::string_view>(&text, 1), other, root(), &first);
    EXPECT_FALSE(first.previous.valid());
}

TEST_F(DurableFilesTest, LeftOverScratchFileIsRemovedFirst)
{
    // Stands for what an interrupted replacement leaves behind.
    writeBytes(target() + ".tmp", "half");
    DurableFiles files(realCalls);
    files.replace("whole", target(), root());
    EXPECT_EQ(readBytes(target()), "whole");
    EXPECT_FALSE(exists(target() + ".tmp"));
}

TEST_F(DurableFilesTest, RefusesUnsafeTargetsAndScratchNames)
{
    // Each row starts from a regular target holding "old"; plant then puts something unfit in the
    // place of the target or of its scratch, and text is the reason expected.
    struct Row {
        const char* name;
        std::function<void(const std::string& target)> plant;
        const char* text;
    };
    const std::vector<Row> rows = {
        {"scratch is a folder", [](const std::string& t) { std::filesystem::create_directory(t + ".tmp"); },
         durable_text::kBadScratch},
        {"scratch is a link", [](const std::string& t) { ::symlink("/etc/passwd", (t + ".tmp").c_str()); },
         durable_text::kUnsafeLink},
        {"target is a link",
         [](const std::string& t) {
             ::unlink(t.c_str());
             // The link leads to an ordinary file in the same folder and is refused all the same:
             // the rename would replace the link and leave the file behind it unchanged.
             writeBytes(t + "-elsewhere", "old");
             ::symlink((t + "-elsewhere").c_str(), t.c_str());
         },
         durable_text::kUnsafeLink},
        {"target has two links", [](const std::string& t) { ::link(t.c_str(), (t + "-second").c_str()); },
         durable_text::kUnsafeLink},
        {"target is a folder",
         [](const std::string& t) {
             ::unlink(t.c_str());
             std::filesystem::create_directory(t);
         },
         durable_text::kTargetNotFile},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir local;
        const std::string t = local / "state.json";
        writeBytes(t, "old");
        row.plant(t);
        DurableFiles files(realCalls);
        EXPECT_EQ(whatOf<TaskStoreError>([&] { files.replace("new", t, local.path()); }), kPrefix + row.text);
        // symlink_status() does not follow links, so the content is compared only where the target
        // is still a plain file. In the rows that make it a link or a folder there is no such
        // content to read.
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(t))) {
            EXPECT_EQ(readBytes(t), "old");
        }
        EXPECT_TRUE(exists(t)) << "the target stays";
    }
}

TEST_F(DurableFilesTest, ConfinementCheck)
{
    DurableFiles files(realCalls);
    std::filesystem::create_directories(dir / "a/b");
    EXPECT_NO_THROW(files.check(root(), root())) << "the root itself passes";
    // The path is judged after ".." is resolved: this one steps out of "a" and back in, while
    // "a/../../x" below ends one level above the root.
    EXPECT_NO_THROW(files.check(dir / "a/../a/b/new.json", root())) << "\"..\" that stays inside";
    EXPECT_NO_THROW(files.check(dir / "missing/deeper/x", root())) << "missing components pass";
    EXPECT_EQ(whatOf<TaskStoreError>([&] { files.check(dir / "a/../../x", root()); }),
              kPrefix + durable_text::kOutsideRoot);
    // This path starts with the same characters as the root, so a plain comparison of the
    // beginnings would let it through. The match has to end at a whole path component.
    EXPECT_EQ(whatOf<TaskStoreError>([&] { files.check(root() + "-sibling/x", root()); }),
              kPrefix + durable_text::kOutsideRoot);

    // A root that is a link refuses everything; links above the root are not examined.
    const std::string linkRoot = dir / "linked";
    ASSERT_EQ(::symlink((dir / "a").c_str(), linkRoot.c_str()), 0);
    EXPECT_EQ(whatOf<TaskStoreError>([&] { files.replace("x", linkRoot + "/f", linkRoot); }),
              kPrefix + durable_text::kUnsafeLink);
    // Now the root is the real folder "b", reached through the link. Only the root and what lies
    // below it are examined, so the write passes and ends up in "a/b/f".
    EXPECT_NO_THROW(files.replace("x", linkRoot + "/b/f", linkRoot + "/b"));
    EXPECT_EQ(readBytes(dir / "a/b/f"), "x");
}

TEST_F(DurableFilesTest, MissingFolderFailsAtOpenNotAsFailure)
{
    DurableFiles files(realCalls);
    try {
        // Missing components pass the path check, so the first thing to fail is the opening of the
        // scratch file, with the plain system error.
        files.replace("x", dir / "missing/state.json", root());
        FAIL() << "no error";
    } catch (const PosixError& error) {
        EXPECT_EQ(error.error(), ENOENT);
    }
}

// Every step of a replacement, failed through the hook and through the call.
TEST_F(DurableFilesTest, FaultAtEveryStepKeepsOldContentOrReportsReplaced)
{
    // A row fails either in the hook or in a call, and gives the step to be reported and whether
    // the new content is in place by then. Only the folder flush comes after the rename, so only
    // its rows have replaced set. A failing close counts as fileSync, since it comes before the
    // rename and the old file is still untouched.
    struct Row {
        const char* name;
        std::optional<DurableFiles::Step> hookStep; // the hook throws before this step
        const char* failingCall;                    // or this call fails with EIO
        bool writeReturnsZero;
        DurableFiles::Step step;
        bool replaced;
    };
    using S = DurableFiles::Step;
    const std::vector<Row> rows = {
        {"hook write", S::Write, "", false, S::Write, false},
        {"hook fileSync", S::FileSync, "", false, S::FileSync, false},
        {"hook rename", S::Rename, "", false, S::Rename, false},
        {"hook directorySync", S::DirectorySync, "", false, S::DirectorySync, true},
        {"write fails", std::nullopt, "write", false, S::Write, false},
        {"write writes nothing", std::nullopt, "", true, S::Write, false},
        {"fsync fails", std::nullopt, "fsyncFile", false, S::FileSync, false},
        {"close fails", std::nullopt, "close", false, S::FileSync, false},
        {"rename fails", std::nullopt, "rename", false, S::Rename, false},
        {"folder fsync fails", std::nullopt, "fsyncDirectory", false, S::DirectorySync, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir local;
        const std::string t = local / "state.json";
        writeBytes(t, "old");
        FaultyCalls calls;
        calls.failing = row.failingCall;
        calls.writeReturnsZero = row.writeReturnsZero;
        DurableFiles files(calls);
        if (row.hookStep) {
            // Steps other than the row's pass, so the replacement really gets as far as the step
            // under test.
            files.beforeStep = [&](DurableFiles::Step step, const std::string&) {
                if (step == *row.hookStep)
                    throw std::runtime_error("hook refused");
            };
        }
        try {
            files.replace("new", t, local.path());
            FAIL() << "no failure";
        } catch (const DurableFiles::Failure& failure) {
            EXPECT_EQ(failure.step(), row.step);
            EXPECT_EQ(failure.replaced(), row.replaced);
            EXPECT_EQ(failure.domain(), "DurableFiles." + std::string(DurableFiles::stepName(row.step)));
            // After the rename the message must not say that saving failed, only that the
            // replacement is unconfirmed; before it, the message names the step.
            const std::string expected = row.replaced
                ? std::string(durable_text::kReplacedUnconfirmed)
                : "持久化失败（" + std::string(DurableFiles::stepName(row.step)) + "）：";
            // Only the beginning is compared, because the rest can be system error text.
            EXPECT_EQ(std::string(failure.what()).rfind(expected, 0), 0u) << failure.what();
            // A refusing hook supplies the rest itself, so here the whole message is known, for
            // example "持久化失败（rename）：hook refused".
            if (row.hookStep && !row.replaced) {
                EXPECT_EQ(std::string(failure.what()), expected + "hook refused");
            }
            // A write that returns 0 sets no error number. It is reported as EIO, and not tried
            // again without end.
            if (row.writeReturnsZero) {
                EXPECT_EQ(failure.error(), EIO);
            }
        }
        // When the folder flush fails the new content is already visible, and only its survival of
        // a crash is in doubt. It is not rolled back.
        EXPECT_EQ(readBytes(t), row.replaced ? "new" : "old");
        EXPECT_FALSE(exists(t + ".tmp")) << "no scratch file is left";
    }
}

TEST_F(DurableFilesTest, OpenFailureOfScratchIsThrownUnwrapped)
{
    FaultyCalls calls;
    // No scratch of this replacement exists yet, so there is no step to report, and the caller
    // gets the system error itself.
    calls.failing = "open";
    calls.error = EACCES;
    DurableFiles files(calls);
    writeBytes(target(), "old");
    try {
        files.replace("new", target(), root());
        FAIL() << "no error";
    } catch (const PosixError& error) {
        EXPECT_EQ(error.error(), EACCES);
    }
    EXPECT_EQ(readBytes(target()), "old");
}

// A target that gains a second link while its scratch is written is caught by
// the check just before the rename: the old content stays, no scratch is left.
TEST_F(DurableFilesTest, RecheckBeforeTheRenameCatchesALinkMadeMeanwhile)
{
    writeBytes(target(), "old");
    DurableFiles files(realCalls);
    // The hook runs before the step's own work, so the link appears after the first check of the
    // target and before the second.
    files.beforeStep = [&](DurableFiles::Step step, const std::string&) {
        if (step == DurableFiles::Step::Rename) {
            ASSERT_EQ(::link(target().c_str(), (dir / "second").c_str()), 0);
        }
    };
    try {
        files.replace("new", target(), root());
        FAIL() << "replaced";
    } catch (const DurableFiles::Failure& failure) {
        EXPECT_EQ(failure.step(), DurableFiles::Step::Rename);
        EXPECT_FALSE(failure.replaced());
        // The step's heading is followed by the complete text of the refusal, with its own prefix.
        EXPECT_EQ(std::string(failure.what()),
                  std::string("持久化失败（rename）：") + kPrefix + durable_text::kUnsafeLink);
    }
    EXPECT_EQ(readBytes(target()), "old");
    EXPECT_FALSE(exists(target() + ".tmp"));
}

TEST_F(DurableFilesTest, DiscardScratch)
{
    DurableFiles files(realCalls);
    std::vector<std::string> flushed;
    // Removing a scratch may flush only the folder; the paths are collected to show which one and
    // how often.
    files.beforeStep = [&](DurableFiles::Step step, const std::string& path) {
        EXPECT_EQ(step, DurableFiles::Step::DirectorySync);
        flushed.push_back(path);
    };
    files.discardScratch(target(), root());
    EXPECT_TRUE(flushed.empty()) << "nothing to remove, nothing flushed";
    // A missing folder cannot hold a scratch, so this is no error either.
    files.discardScratch(dir / "missing/state.json", root());

    writeBytes(target() + ".tmp", "half");
    files.discardScratch(target(), root());
    EXPECT_FALSE(exists(target() + ".tmp"));
    // Three calls but a single flush: only the one that removed something had a change to make
    // durable.
    EXPECT_EQ(flushed, std::vector<std::string>{root()});

    // Only a regular file counts as a left-over scratch. A folder of that name is refused and
    // stays where it is.
    std::filesystem::create_directory(target() + ".tmp");
    EXPECT_EQ(whatOf<TaskStoreError>([&] { files.discardScratch(target(), root()); }),
              kPrefix + durable_text::kBadScratch);
    EXPECT_TRUE(std::filesystem::is_directory(target() + ".tmp"));
}

// Before the scratch file is opened, a refusing hook is thrown as it is (the
// removal of a left-over scratch flushes the folder).
TEST_F(DurableFilesTest, HookBeforeTheScratchIsOpenedIsNotAFailure)
{
    writeBytes(target(), "old");
    writeBytes(target() + ".tmp", "half");
    DurableFiles files(realCalls);
    // Refuses whatever step comes first, which is the folder flush after the left-over scratch has
    // been removed.
    files.beforeStep = [](DurableFiles::Step, const std::string&) { throw std::runtime_error("hook refused"); };
    EXPECT_EQ(whatOf<std::runtime_error>([&] { files.replace("new", target(), root()); }),
              std::string("hook refused"));
    EXPECT_EQ(readBytes(target()), "old");
}

TEST_F(DurableFilesTest, StepNamesRoundTrip)
{
    for (auto step : {DurableFiles::Step::Write, DurableFiles::Step::FileSync, DurableFiles::Step::Rename,
                      DurableFiles::Step::DirectorySync})
        EXPECT_EQ(DurableFiles::stepFromName(DurableFiles::stepName(step)), step);
    // An unknown name gives an empty result, not an error or a default step.
    EXPECT_FALSE(DurableFiles::stepFromName("flush"));
}

TEST_F(DurableFilesTest, SyncParentsSkipsMissingFoldersAndFlushesTheRootLast)
{
    std::filesystem::create_directories(dir / "a");
    DurableFiles files(realCalls);
    std::vector<std::string> flushed;
    files.beforeStep = [&](DurableFiles::Step step, const std::string& path) {
        EXPECT_EQ(step, DurableFiles::Step::DirectorySync);
        flushed.push_back(path);
    };
    // Two of the folders on the path are missing and are passed over. The flushes run from the
    // inside out: first "a", the nearest that exists, then the root.
    files.syncParents(dir / "a/gone/deeper", root());
    EXPECT_EQ(flushed, (std::vector<std::string>{dir / "a", root()}));

    writeBytes(dir / "a/file", "x");
    // Passing over applies to missing folders only; a regular file in the place of a folder is
    // refused.
    EXPECT_EQ(whatOf<TaskStoreError>([&] { files.syncParents(dir / "a/file", root()); }),
              kPrefix + durable_text::kBadKind);
}

TEST_F(DurableFilesTest, SyncTreeFlushesEveryFileAndRefusesLinks)
{
    writeBytes(dir / "t/a.txt", "a");
    writeBytes(dir / "t/sub/.hidden", "b");
    DurableFiles files(realCalls);
    std::map<std::string, int> seen;
    files.beforeStep = [&](DurableFiles::Step step, const std::string& path) {
        // 1 marks a file and 2 a folder. A path that was never flushed reads as 0 from the map and
        // fails its check below.
        seen[path] = step == DurableFiles::Step::FileSync ? 1 : 2;
    };
    files.syncTree(dir / "t", root());
    EXPECT_EQ(seen[dir / "t/a.txt"], 1);
    // Names that begin with a dot belong to the tree as well, and would be lost in a crash if the
    // walk left them out.
    EXPECT_EQ(seen[dir / "t/sub/.hidden"], 1);
    EXPECT_EQ(seen[dir / "t/sub"], 2);
    EXPECT_EQ(seen[dir / "t"], 2);

    // A link deep in the tree is enough to have the whole call refused; it is neither followed nor
    // skipped.
    ASSERT_EQ(::symlink("/etc/hostname", (dir / "t/sub/link").c_str()), 0);
    EXPECT_EQ(whatOf<TaskStoreError>([&] { files.syncTree(dir / "t", root()); }),
              kPrefix + durable_text::kUnsafeLink);
}

TEST_F(DurableFilesTest, FlushChecksTheKind)
{
    writeBytes(target(), "x");
    DurableFiles files(realCalls);
    // The second argument says whether the path is expected to be a folder, and a mismatch is
    // refused in both directions.
    EXPECT_NO_THROW(files.flush(target(), false));
    EXPECT_NO_THROW(files.flush(root(), true));
    EXPECT_EQ(whatOf<TaskStoreError>([&] { files.flush(target(), true); }), kPrefix + durable_text::kBadKind);
    EXPECT_EQ(whatOf<TaskStoreError>([&] { files.flushBelow(root(), root(), false); }),
              kPrefix + durable_text::kBadKind);
}

} // namespace
} // namespace corvane
