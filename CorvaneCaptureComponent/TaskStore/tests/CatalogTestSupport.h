#pragma once
// Shared by the catalog operation tests: a real store in a fresh temporary
// folder with a hand-driven clock, state edits committed directly, and host
// catalog pushes stamped with their true digest.

#include "CorvaneCaptureComponent/TaskStore/CatalogMessages.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "StoreTestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <deque>
#include <functional>
#include <memory>

namespace corvane::store_test {

// 2027-01-15T08:00:00Z
inline constexpr double kNow = 1'800'000'000.0;

class CatalogStore {
public:
    CatalogStore() : m_clock(std::make_shared<ManualClock>(kNow)) { reopen(); }

    void reopen()
    {
        m_store.reset();
        m_store =
            std::make_unique<TaskStore>(m_dir.path(), std::make_unique<DurableFiles>(realCalls()), m_rules, m_clock,
                                        std::make_shared<DesktopTrash>(m_dir / "xdg"));
    }
    // Opens the store again over the same folder, running rules from now on.
    void reopen(std::shared_ptr<const RulesSource> rules)
    {
        m_rules = std::move(rules);
        reopen();
    }

    TaskStore& store() { return *m_store; }
    TaskStore* operator->() { return m_store.get(); }
    AssignmentState state() const { return m_store->committedState(); }
    ManualClock& clock() { return *m_clock; }
    const TempDir& dir() const { return m_dir; }

    // Commits the state as edit leaves it (no activity time).
    void edit(const std::function<void(AssignmentState&)>& change)
    {
        auto lock = m_store->transaction();
        AssignmentState next = lock.state();
        change(next);
        m_store->transaction().commit(std::move(next));
    }

    // A catalog edit as the pages send it, without operation identifier.
    std::string configure(const std::string& kind, const std::map<std::string, std::string>& values)
    {
        return m_store->configure(kind, values, m_clock->nowSeconds());
    }

    // Adds a project, a deliverable and a requester; returns their ids.
    struct Basics {
        std::string project;
        std::string material;
        std::string requester;
    };
    Basics basics(const std::string& projectName = "春季活动", const std::string& materialName = "主视觉海报",
                  const std::string& requesterName = "张三")
    {
        Basics b;
        b.project = configure("project", {{"name", projectName}});
        b.material = configure("material", {{"projectID", b.project}, {"name", materialName}});
        b.requester = configure("requester", {{"name", requesterName}, {"source", "测试"}});
        return b;
    }

    // A committed task assigned to the given entries.
    std::string addTask(const std::optional<std::string>& project, const std::optional<std::string>& material,
                        const std::optional<std::string>& requester, std::int64_t capturedAt = 1'700'000'000'000)
    {
        TaskRecord r = makeRecord(newUuid(), capturedAt, 1);
        r.assignment->projectID = project;
        r.assignment->materialID = material;
        r.assignment->requesterID = requester;
        const std::string id = r.id;
        edit([&](AssignmentState& s) { s.records.insert_or_assign(id, std::move(r)); });
        return id;
    }

    // Entries of the committed state as it is now; each points into a copy of
    // the state the fixture keeps for its life, so later commits leave it be.
    const VeskProject* project(const std::string& id) const { return seen().catalog.project(id); }
    const VeskMaterial* material(const std::string& id) const { return seen().catalog.material(id); }

private:
    const AssignmentState& seen() const { return m_seen.emplace_back(state()); }

    TempDir m_dir;
    std::shared_ptr<ManualClock> m_clock;
    std::shared_ptr<const RulesSource> m_rules = resourceRules();
    std::unique_ptr<TaskStore> m_store;
    mutable std::deque<AssignmentState> m_seen;
};

// Stamps a push with its content digest.
inline HostCatalogInput stamped(HostCatalogInput input, std::int64_t version, const std::string& domain = "library-A")
{
    input.sync.domainID = domain;
    input.sync.version = version;
    input.sync.hash = input.contentHash();
    return input;
}

inline HostCatalogInput::Project hostProject(std::string id, std::string name,
                                             std::optional<CatalogNameBase> base = std::nullopt)
{
    return {std::move(id), std::move(name), std::move(base)};
}

inline HostCatalogInput::Material hostMaterial(std::string id, std::string name, std::string projectID)
{
    HostCatalogInput::Material m;
    m.id = std::move(id);
    m.name = std::move(name);
    m.projectID = std::move(projectID);
    return m;
}

// The refusal text of an operation that must fail with invalidRecord.
template <typename F>
std::string refusal(F&& f)
{
    try {
        f();
    } catch (const TaskStoreError& e) {
        if (e.kind() != TaskStoreError::Kind::InvalidRecord)
            return "unexpected kind: " + e.description();
        return e.payload();
    }
    return "(no error)";
}

// A store with a project, a deliverable, a requester, a task and a link,
// reopened under rules read from an empty folder (no scripts there).
class CatalogRulesMissing : public ::testing::Test {
protected:
    void SetUp() override
    {
        b = s.basics();
        capture = s.addTask(b.project, b.material, b.requester);
        s.configure("relation", {{"requesterID", b.requester}, {"materialID", b.material}});
        s.configure("project", {{"name", "另一个项目"}}); // so a rename has a name to compare with
        s.reopen(rulesIn(empty.path()));
        before = readBytes(s.dir() / kStateFileName);
    }
    void expectUnchanged() { EXPECT_TRUE(readBytes(s.dir() / kStateFileName) == before); }

    TempDir empty;
    CatalogStore s;
    CatalogStore::Basics b;
    std::string capture;
    std::string before;
};

} // namespace corvane::store_test
