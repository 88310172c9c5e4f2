#include "CorvaneCaptureComponent/Component/ComponentContext.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreOrdering.h"

#include "platform/Queues.h"

#include <cstdio>
#include <cstdlib>

namespace corvane {

ComponentContext::ComponentContext(TaskStore& store, ResultPanelWindow& panel, TaskEditorWindow& editor,
                                   MaterialManagerWindow& manager, CorvaneComponent::Callbacks callbacks)
    : m_store(store), m_panel(panel), m_editor(editor), m_manager(manager), m_callbacks(std::move(callbacks))
{
}

void ComponentContext::requireMainThread()
{
    if (!isMainThread()) {
        std::fputs("CorvaneComponent called off the main thread\n", stderr);
        std::abort();
    }
}

void ComponentContext::requireOpen() const
{
    requireMainThread();
    if (!isOpen())
        throw ComponentError(ComponentError::Kind::closed);
}

void ComponentContext::requireCapture(const std::string& captureID) const
{
    requireOpen();
    if (!m_store.task(captureID))
        throw ComponentError(ComponentError::Kind::missingCapture);
}

void ComponentContext::report(const Error& error) const
{
    if (m_callbacks.onError)
        m_callbacks.onError(error);
}

void ComponentContext::reportCurrent() const
{
    report(Error::from(std::current_exception()));
}

std::vector<CorvaneComponent::TaskSnapshot> ComponentContext::tasks() const
{
    requireMainThread();
    std::vector<CorvaneComponent::TaskSnapshot> list;
    auto transaction = m_store.read();
    const std::vector<const TaskRecord*> ordered = store_order::taskOrder(transaction.state());
    list.reserve(ordered.size());
    for (const TaskRecord* record : ordered)
        list.push_back(CorvaneComponent::TaskSnapshot::from(*record));
    return list;
}

void ComponentContext::changed(EditorRefresh editor) const
{
    m_panel.refresh();
    if (editor == EditorRefresh::reload) {
        if (const auto taskID = m_editor.sessionTaskID())
            m_editor.refresh(*taskID);
    }
    if (m_callbacks.onChange)
        m_callbacks.onChange(tasks());
}

void ComponentContext::announcingAdopted(const std::function<void()>& change) const
{
    const auto revision = [this] {
        auto transaction = m_store.read();
        return transaction.state().snapshotRevision;
    };
    const std::optional<std::int64_t> before = revision();
    try {
        change();
    } catch (...) {
        // A commit that failed after the new state was adopted (its flush not
        // confirmed) still changed the tasks, so the windows and the host must
        // see it. The failure passes on.
        if (revision() != before)
            changed(EditorRefresh::reload);
        throw;
    }
}

} // namespace corvane
