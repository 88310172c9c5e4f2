// A child commits in a loop and is killed with SIGKILL at random moments; after
// each kill the store must reopen and hold the last reported commit or the one
// being written, never anything else. Another is killed in the middle of an
// attachment import: the next opening clears what the import had staged.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "tests/support/ScopedEnvironment.h"
#include "CorvaneCaptureComponent/TaskStore/tests/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using store_test::readBytes;
using store_test::TempDir;
using store_test::writeBytes;

struct Child {
    pid_t pid = -1;
    int out = -1;
};

// The child with root and then the extra arguments (at most two).
Child startChild(const std::string& root, const std::vector<std::string>& extra = {})
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    const std::string child = test_support::requiredEnvironment("CORVANE_CRASH_CHILD");
    std::vector<const char*> argv{child.c_str(), root.c_str()};
    for (const std::string& argument : extra)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::execv(child.c_str(), const_cast<char* const*>(argv.data()));
        ::_exit(127);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

// Reads whole lines until `count` more were seen (or end of file); returns the
// last number read, or `last` when none.
std::int64_t readReports(int fd, std::string& pending, int count, std::int64_t last)
{
    char buffer[256];
    while (count > 0) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        pending.append(buffer, static_cast<std::size_t>(n));
        std::size_t newline;
        while ((newline = pending.find('\n')) != std::string::npos) {
            last = std::stoll(pending.substr(0, newline));
            pending.erase(0, newline + 1);
            --count;
        }
    }
    return last;
}

TEST(TaskStoreCrash, KilledCommitsLeaveAReportedOrTheNextState)
{
    TempDir dir;
    const std::string root = dir / "data";
    std::mt19937 random(20261214);
    std::int64_t reported = 0;
    int caughtWriting = 0;   // kills that left the commit being written on disk
    int scratchLeftOver = 0; // kills between the scratch file's creation and the rename
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        Child child = startChild(root);
        std::string pending;
        reported = readReports(child.out, pending, 1 + static_cast<int>(random() % 6), reported);
        // Let the next commit get somewhere before the kill.
        for (unsigned spin = random() % 20000; spin > 0; --spin)
            std::this_thread::yield();
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ::waitpid(child.pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own: " << status;
        // Everything it reported before dying is still in the pipe.
        reported = readReports(child.out, pending, INT32_MAX, reported);
        ::close(child.out);

        const AssignmentState onDisk = decodeStateFile(readBytes(root + "/assignment-state.json"));
        ASSERT_TRUE(onDisk.sequence == reported || onDisk.sequence == reported + 1)
            << "on disk " << onDisk.sequence << ", reported " << reported;
        ASSERT_EQ(onDisk.records.size(), 300u);
        bool marked = false;
        for (const auto& [id, record] : onDisk.records)
            marked = marked || record.title == "round-" + std::to_string(onDisk.sequence);
        EXPECT_TRUE(marked || onDisk.sequence == 0);

        caughtWriting += onDisk.sequence == reported + 1;
        scratchLeftOver += store_test::exists(root + "/assignment-state.json.tmp");
        auto store = store_test::openStore(root);
        EXPECT_FALSE(store_test::exists(root + "/assignment-state.json.tmp"));
        EXPECT_EQ(store->committedState().sequence, onDisk.sequence);
        reported = onDisk.sequence;
    }
    RecordProperty("caughtWriting", caughtWriting);
    RecordProperty("scratchLeftOver", scratchLeftOver);
    std::printf("kills: %d after the commit in flight reached the disk, %d with a scratch file left\n",
                caughtWriting, scratchLeftOver);
}

TEST(TaskStoreCrash, WhatAKilledImportOrRecognitionLeftIsClearedAtTheNextOpening)
{
    TempDir dir;
    const std::string root = dir / "data";
    writeBytes(dir / "brief.pdf", std::string(1 << 20, 'p'));
    Child child = startChild(root, {"import", dir / "brief.pdf"});
    char staged[8] = {};
    ASSERT_EQ(::read(child.out, staged, 7), 7);
    ASSERT_EQ(std::string(staged), "staged\n");
    // Killed with its staging folder in place.
    ASSERT_EQ(std::distance(fs::directory_iterator(root + "/AttachmentImports"), fs::directory_iterator()), 1);
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    ::close(child.out);
    // A recognition dies with the process that ran it, its job folder left.
    writeBytes(root + "/OCRJobs/0F0E0D0C-0B0A-4908-8706-050403020100/result.json", "{}");

    auto store = store_test::openStore(root);

    EXPECT_TRUE(fs::is_empty(root + "/AttachmentImports"));
    EXPECT_TRUE(fs::is_empty(root + "/OCRJobs"));
    // The copy had moved into the task folder but was never committed: it goes
    // too, and the task folder holds only what its record names.
    ASSERT_EQ(store->committedState().records.size(), 1u);
    const AssignmentState reopened = store->committedState();
    const auto& [taskID, record] = *reopened.records.begin();
    EXPECT_TRUE(record.batches.empty() || record.batches.front().attachments.empty());
    const std::string attachments = root + "/Tasks/" + taskID + "/attachments";
    EXPECT_TRUE(!fs::exists(attachments) || fs::is_empty(attachments)) << "an uncommitted copy stayed";
    EXPECT_TRUE(store->loadWarnings().empty()) << store->loadWarnings().front();
    EXPECT_FALSE(store_test::exists(root + "/Recovery")) << "nothing to report";
    EXPECT_EQ(readBytes(dir / "brief.pdf").size(), std::size_t{1} << 20) << "the original stays";
}

} // namespace
} // namespace corvane
