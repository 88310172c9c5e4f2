#pragma once
// Shared by the store core's tests: a fresh temporary folder per test, byte
// helpers, and builders of a minimal valid record and state.

#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"
#include "CorvaneCaptureComponent/Assignment/tests/RulesTestSupport.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "platform/Uuid.h"
#include "tests/support/ScopedEnvironment.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace corvane::store_test {

using corvane::testing::resourceRules;
using corvane::testing::rulesIn;

class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvane-store-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& relative) const { return m_path + "/" + relative; }

private:
    std::string m_path;
};

using test_support::ScopedEnvironment;

inline std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

inline bool exists(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// A record the commit accepts: an assignment, no attachments.
inline TaskRecord makeRecord(std::string id = newUuid(), std::int64_t capturedAt = 1'700'000'000'000,
                             std::int64_t seq = 1)
{
    TaskRecord r;
    r.id = std::move(id);
    r.createdAt = "2026-01-02T03:04:05.000Z";
    r.updatedAt = r.createdAt;
    r.ocrStatus = ocr_status::kCompleted;
    r.assignment = CaptureAssignment::forNewCapture(capturedAt, seq, 28800, false);
    r.taskGroupID = "capture:" + r.id;
    return r;
}

// A batch holding one attachment per (id, relative path).
inline TaskBatch batchWith(std::string batchID, const std::vector<std::pair<std::string, std::string>>& attachments)
{
    TaskBatch batch;
    batch.id = std::move(batchID);
    batch.name = "初稿";
    for (const auto& [id, path] : attachments) {
        TaskAttachment a;
        a.id = id;
        a.name = "x";
        a.relativePath = path;
        batch.attachments.push_back(std::move(a));
    }
    return batch;
}

// Fails folder fsyncs while armed, so a commit replaces the file unconfirmed.
class FolderSyncFails : public FileCalls {
public:
    bool armed = false;
    int fsyncDirectory(int fd) override
    {
        if (armed) {
            errno = EIO;
            return -1;
        }
        return FileCalls::fsyncDirectory(fd);
    }
};

// The real calls, for tests that fail none.
inline FileCalls& realCalls()
{
    static FileCalls calls;
    return calls;
}

inline std::unique_ptr<TaskStore> openStore(const std::string& root, FileCalls& calls = realCalls(),
                                            std::shared_ptr<const RulesSource> rules = resourceRules())
{
    return std::make_unique<TaskStore>(root, std::make_unique<DurableFiles>(calls), std::move(rules));
}

// Throws unless f throws E; returns the caught exception's what().
template <typename E, typename F>
std::string whatOf(F&& f)
{
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    throw std::runtime_error("expected an exception");
}

} // namespace corvane::store_test
