// A power loss at every step of a commit. The commit runs over a copy of a
// committed store through calls that record what reached the disk; the power
// goes after n calls, for every n up to the commit's last call. The folder is
// then rebuilt from what was durable alone, and the store opened over it must
// hold the last acknowledged state, or the commit in flight when it was not
// acknowledged.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/tests/StoreTestSupport.h"
#include "platform/tests/PowerLossFileCalls.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>

namespace corvane {
namespace {

using store_test::makeRecord;
using store_test::openStore;
using store_test::TempDir;
using testing::PowerLossFileCalls;

namespace fs = std::filesystem;

class TaskStorePowerLossTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto store = openStore(committed());
        auto lock = store->transaction();
        store->transaction().commit(m_first);
    }

    std::string committed() const { return m_dir / "committed"; }

    // A fresh copy of the committed store.
    std::string copyOfCommitted(const std::string& name) const
    {
        const std::string copy = m_dir / name;
        fs::copy(committed(), copy, fs::copy_options::recursive);
        return copy;
    }

    // Opens the store over root through calls, then commits the second record
    // with the power going after budget calls. True when the commit returned.
    bool commitSecond(const std::string& root, PowerLossFileCalls& calls, long budget)
    {
        auto store = openStore(root, calls);
        calls.calls = 0;
        calls.budget = budget;
        auto lock = store->transaction();
        try {
            store->transaction().commit(m_second);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    // Whether the store rebuilt from what was durable holds the second record;
    // it must hold the first either way.
    bool rebuiltHasSecond(const PowerLossFileCalls& calls, const std::string& name)
    {
        const std::string rebuilt = m_dir / name;
        calls.rebuild(rebuilt);
        auto store = openStore(rebuilt);
        auto lock = store->transaction();
        EXPECT_TRUE(lock.state().records.contains(m_first.id)) << name;
        EXPECT_EQ(lock.state().records.size(), lock.state().records.contains(m_second.id) ? 2u : 1u);
        return lock.state().records.contains(m_second.id);
    }

    TempDir m_dir;
    TaskRecord m_first = makeRecord(newUuid(), 1'700'000'000'000, 1);
    TaskRecord m_second = makeRecord(newUuid(), 1'700'000'100'000, 2);
};

TEST_F(TaskStorePowerLossTest, EveryStepLeavesTheAcknowledgedOrTheInFlightState)
{
    long total = 0;
    {
        const std::string root = copyOfCommitted("count");
        PowerLossFileCalls calls(root);
        ASSERT_TRUE(commitSecond(root, calls, -1));
        total = calls.calls;
    }
    ASSERT_GT(total, 3) << "a commit writes, flushes, renames and flushes the folder";

    int inFlightKept = 0;
    for (long budget = 0; budget <= total; ++budget) {
        SCOPED_TRACE("power lost after " + std::to_string(budget) + " of " + std::to_string(total) + " calls");
        const std::string root = copyOfCommitted("run-" + std::to_string(budget));
        PowerLossFileCalls calls(root);
        const bool acknowledged = commitSecond(root, calls, budget);
        EXPECT_EQ(acknowledged, budget == total) << "only a commit that made every call returns";
        bool second = false;
        try {
            second = rebuiltHasSecond(calls, "rebuilt-" + std::to_string(budget));
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the rebuilt store does not open: " << error.what();
            continue;
        }
        if (acknowledged) {
            EXPECT_TRUE(second) << "an acknowledged commit survives the power loss";
        }
        inFlightKept += second && !acknowledged;
    }
    RecordProperty("inFlightKept", inFlightKept);
}

// The harness itself: a flush that claims success without reaching the disk
// must be caught, although a SIGKILL would not show it. Without the file
// flush the state file's name is durable but its content is not.
TEST_F(TaskStorePowerLossTest, ASkippedFlushIsCaught)
{
    class SkipsFlush : public PowerLossFileCalls {
    public:
        SkipsFlush(const std::string& root, bool folder) : PowerLossFileCalls(root), m_folder(folder) {}
        int fsyncFile(int fd) override { return m_folder ? PowerLossFileCalls::fsyncFile(fd) : 0; }
        int fsyncDirectory(int fd) override { return m_folder ? 0 : PowerLossFileCalls::fsyncDirectory(fd); }

    private:
        bool m_folder;
    };
    for (bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "folder flush skipped" : "file flush skipped");
        const std::string name = folder ? "folder" : "file";
        const std::string root = copyOfCommitted("skipping-" + name);
        SkipsFlush calls(root, folder);
        ASSERT_TRUE(commitSecond(root, calls, -1));
        bool second = false;
        try {
            second = rebuiltHasSecond(calls, "rebuilt-" + name);
        } catch (const std::exception&) {
            // An empty state file is refused: caught as well.
        }
        EXPECT_FALSE(second) << "the harness missed a lost acknowledged commit";
    }
}

} // namespace
} // namespace corvane
