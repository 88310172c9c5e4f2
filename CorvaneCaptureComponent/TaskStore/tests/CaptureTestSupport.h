#pragma once
// Shared by the capture, recognition and source-edit tests: a store in a fresh
// temporary folder with a hand-driven clock, and a screenshot file to import.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/tests/StoreTestSupport.h"
#include "platform/Uuid.h"

#include <memory>
#include <string>
#include <vector>

namespace corvane::store_test {

// 2026-03-01T08:15:30.250Z
inline constexpr double kCaptureTime = 1772352930.25;

class CaptureStore {
public:
    explicit CaptureStore(FileCalls& calls = realCalls())
        : m_calls(calls),
          m_clock(std::make_shared<ManualClock>(kCaptureTime + 60)),
          m_root(m_dir / "data")
    {
        reopen();
        m_screenshot = m_dir / "shot.png";
        writeBytes(m_screenshot, "\x89PNG fake screenshot bytes");
    }

    TaskStore& store() { return *m_store; }
    ManualClock& clock() { return *m_clock; }
    const std::string& root() const { return m_root; }
    const std::string& screenshot() const { return m_screenshot; }
    TempDir& dir() { return m_dir; }
    // The Trash the store moves files to, in "xdg/Trash" of the folder.
    const std::shared_ptr<DesktopTrash>& trash() const { return m_trash; }
    std::string taskFolder(const std::string& id) const { return m_root + "/Tasks/" + id; }

    void reopen()
    {
        m_store.reset();
        m_store =
            std::make_unique<TaskStore>(m_root, std::make_unique<DurableFiles>(m_calls), m_rules, m_clock, m_trash);
    }
    // Opens the store again over the same folder, running rules from now on.
    void reopen(std::shared_ptr<const RulesSource> rules)
    {
        m_rules = std::move(rules);
        reopen();
    }

    // A new capture of the screenshot at the given time.
    TaskRecord capture(double at = kCaptureTime, std::string id = newUuid())
    {
        return m_store->createCapture({.imagePath = m_screenshot, .id = id, .capturedAt = at});
    }

    // Reads of the parts, each under a read of its own.
    std::vector<PresentedVersion> presentedVersions(const std::string& id) const
    {
        const auto reading = m_store->read();
        return reading.attachments().presentedVersions(id);
    }
    std::vector<WorkflowRevival> workflowHistory(const std::string& id) const
    {
        const auto reading = m_store->read();
        return reading.captures().workflowHistory(id);
    }

    // Replaces the committed state through a normal commit.
    template <typename F>
    void change(F&& edit)
    {
        auto guard = m_store->transaction();
        AssignmentState next = guard.state();
        edit(next);
        m_store->transaction().commit(std::move(next));
    }

private:
    FileCalls& m_calls;
    TempDir m_dir;
    std::shared_ptr<ManualClock> m_clock;
    std::shared_ptr<DesktopTrash> m_trash = std::make_shared<DesktopTrash>(m_dir / "xdg");
    std::shared_ptr<const RulesSource> m_rules = resourceRules();
    std::string m_root;
    std::string m_screenshot;
    std::unique_ptr<TaskStore> m_store;
};

} // namespace corvane::store_test
