/*
 * Brings the component's store into the states that host operation tests start from, and reads
 * back what they compare. Catalog entries are made with the store's configure, whose returned ids
 * are passed on to assign. Assignments and host groupings are changed inside a store transaction,
 * by copying the current data, editing the copy and writing it back. The component must have been
 * made first, since the helpers reach the store through it.
 */
#include "CorvaneCaptureComponent/Component/tests/HostOperationsFixture.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"

#include <mutex>

namespace corvane::test {

CorvaneComponent& HostOperationsFixture::makeRecording()
{
    // Openings are recorded and no manager is shown. onFinish is kept with them, so a test can
    // decide when the manager finishes.
    m_callbacks.materialManagerOpener = [this](const std::optional<std::string>& projectID, MaterialManagerMode mode,
                                               std::optional<CorvaneComponent::QuickMaterialRequest> session,
                                               std::function<void()> onFinish) {
        m_openings.push_back(ManagerOpening{projectID, mode == MaterialManagerMode::materialOnly, std::move(session),
                                            std::move(onFinish)});
    };
    return make();
}

HostOperationsFixture::Catalog HostOperationsFixture::catalog(const std::string& materialName)
{
    TaskStore& store = m_component->store();
    Catalog made;
    made.project = store.configure("project", {{"name", "春季活动"}}, m_clock->nowSeconds());
    made.material = material(made.project, materialName);
    return made;
}

std::string HostOperationsFixture::material(const std::string& project, const std::string& name)
{
    return m_component->store().configure("material", {{"projectID", project}, {"name", name}},
                                          m_clock->nowSeconds());
}

void HostOperationsFixture::assign(const std::string& captureID, const std::optional<std::string>& project,
                                   const std::optional<std::string>& material)
{
    TaskStore& store = m_component->store();
    auto lock = store.transaction();
    TaskRecord record = lock.currentRecord(captureID);
    // An empty optional clears the field. The record must already have an assignment, as it is
    // written through without a check.
    record.assignment->projectID = project;
    record.assignment->materialID = material;
    store.transaction().commit(std::move(record));
}

void HostOperationsFixture::hostTask(const std::string& hostTask, const std::vector<std::string>& captureIDs)
{
    TaskStore& store = m_component->store();
    auto lock = store.transaction();
    // Starts from the stored map, so captures not named in the call keep their group.
    std::map<std::string, std::string> membership = lock.hostTaskMembership();
    for (const std::string& id : captureIDs) {
        m_component->hostGrouping().assign(id, hostTask);
        membership[id] = hostTask;
    }
    lock.setHostTaskMembership(std::move(membership));
}

std::int64_t HostOperationsFixture::revision()
{
    auto lock = m_component->store().transaction();
    // A state without a revision reads as -1.
    return lock.state().snapshotRevision.value_or(-1);
}

std::string HostOperationsFixture::groupOf(const std::string& captureID)
{
    return record(captureID).taskGroupKey();
}

std::string HostOperationsFixture::failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        // Only exceptions derived from std::exception are turned into text; others pass through to
        // the test.
        return error.what();
    }
    return {};
}

std::string invalidRecord(const std::string& text)
{
    return TaskStoreError::invalidRecord(text).description();
}

} // namespace corvane::test
