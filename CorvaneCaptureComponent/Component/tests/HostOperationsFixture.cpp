#include "CorvaneCaptureComponent/Component/tests/HostOperationsFixture.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"

#include <QJsonArray>

#include <mutex>

namespace corvane::test {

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
    std::lock_guard lock(store.lock());
    TaskRecord record = store.currentRecord(captureID);
    record.assignment->projectID = project;
    record.assignment->materialID = material;
    store.commit(std::move(record));
}

void HostOperationsFixture::hostTask(const std::string& hostTask, const std::vector<std::string>& captureIDs)
{
    for (const std::string& id : captureIDs)
        m_taskIDs[id] = hostTask;
    sendContext();
}

void HostOperationsFixture::sendContext()
{
    QJsonObject taskIDs;
    for (const auto& [capture, task] : m_taskIDs)
        taskIDs.insert(QString::fromStdString(capture), QString::fromStdString(task));
    QJsonArray deleted;
    for (const std::string& id : m_deleted)
        deleted.append(QString::fromStdString(id));
    m_component->setEditorHostContext(QJsonObject{{"taskIDs", taskIDs}, {"deletedCaptureIDs", deleted}});
}

std::int64_t HostOperationsFixture::revision()
{
    std::lock_guard lock(m_component->store().lock());
    return m_component->store().state().snapshotRevision.value_or(-1);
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
        return error.what();
    }
    return {};
}

std::string invalidRecord(const std::string& text)
{
    return TaskStoreError::invalidRecord(text).description();
}

} // namespace corvane::test
