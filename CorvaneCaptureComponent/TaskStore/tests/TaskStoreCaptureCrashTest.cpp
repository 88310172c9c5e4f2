// A child creates captures and commits split recognitions in a loop and is
// killed with SIGKILL at random moments. After each kill the store opens, every
// committed capture is whole (its folder, "task.json" and screenshot copy are
// there), every capture the child reported is committed, and every folder
// without a record stays and is reported by the opening's warnings.

#include "CorvaneCaptureComponent/TaskStore/tests/CaptureTestSupport.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using namespace store_test;

struct Child {
    pid_t pid = -1;
    int out = -1;
};

Child startChild(const std::string& root, const std::string& screenshot)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    const std::string child = test_support::requiredEnvironment("CORVANE_CAPTURE_CRASH_CHILD");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::execl(child.c_str(), child.c_str(), root.c_str(), screenshot.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

// Reads lines until `count` more were seen or the pipe ends.
void readReports(int fd, std::string& pending, std::size_t count, std::set<std::string>& ids)
{
    char buffer[512];
    while (count > 0) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return;
        pending.append(buffer, static_cast<std::size_t>(n));
        std::size_t newline;
        while ((newline = pending.find('\n')) != std::string::npos) {
            ids.insert(pending.substr(0, newline));
            pending.erase(0, newline + 1);
            if (count > 0)
                --count;
        }
    }
}

bool warned(const std::vector<std::string>& warnings, const std::string& text)
{
    return std::find(warnings.begin(), warnings.end(), text) != warnings.end();
}

TEST(TaskStoreCaptureCrash, KilledCapturesAndRecognitionsLeaveWholeTasks)
{
    TempDir dir;
    const std::string root = dir / "data";
    const std::string screenshot = dir / "shot.png";
    writeBytes(screenshot, std::string(256 << 10, 's'));
    std::mt19937 random(20261214);
    std::set<std::string> reported;
    int leftovers = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        Child child = startChild(root, screenshot);
        std::string pending;
        readReports(child.out, pending, 1 + random() % 4, reported);
        for (unsigned spin = random() % 200000; spin > 0; --spin)
            std::this_thread::yield();
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ::waitpid(child.pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own: " << status;
        readReports(child.out, pending, SIZE_MAX, reported);
        ::close(child.out);

        auto store = std::make_unique<TaskStore>(root, std::make_unique<DurableFiles>(realCalls()), resourceRules());
        auto guard = store->transaction();
        const AssignmentState& state = guard.state();
        for (const std::string& id : reported)
            EXPECT_TRUE(state.records.contains(id)) << "reported but not committed: " << id;
        for (const auto& [id, record] : state.records) {
            const std::string folder = root + "/Tasks/" + id;
            ASSERT_TRUE(exists(folder + "/task.json")) << id;
            const TaskAttachment* shot = record.originalAttachment();
            ASSERT_NE(shot, nullptr) << id;
            EXPECT_EQ(readBytes(store->attachmentURL(*shot, id)), readBytes(screenshot)) << id;
        }
        // Every left-over stays where it is and is named by this opening's
        // warnings, at every start; nothing else is warned about.
        const std::vector<std::string>& warnings = store->loadWarnings();
        std::size_t seen = 0;
        for (const auto& entry : fs::directory_iterator(root + "/Tasks")) {
            const std::string name = entry.path().filename().string();
            if (!state.records.contains(name)) {
                ++seen;
                EXPECT_TRUE(warned(warnings, "未提交文件保留在 Tasks/" + name + "，未自动创建重复记录。")) << name;
            }
        }
        for (const auto& entry : fs::directory_iterator(root + "/Incoming")) {
            ++seen;
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(warned(warnings, "未完成截图保留在 Incoming/" + name + "，可通过导入图片恢复。")) << name;
        }
        EXPECT_EQ(warnings.size(), seen) << "no other warning";
        EXPECT_FALSE(fs::exists(root + "/Recovery/Tasks"));
        EXPECT_FALSE(fs::exists(root + "/Recovery/Incoming"));
        leftovers += static_cast<int>(seen);
    }
    EXPECT_GT(reported.size(), 0u);
    std::printf("captures reported: %zu, left-over folders seen: %d\n", reported.size(), leftovers);
}

} // namespace
} // namespace corvane
