/*
 * Guards, runs and announces the store changes made by the component's parts. The checks build on
 * one another: requireCapture calls requireOpen, which calls requireMainThread, so a wrong thread
 * ends the process before any state is read. changed refreshes the panel, then the editor if
 * asked, and gives the host a fresh task list last. announcingAdopted runs a change through
 * attempt and, when a failed change was adopted anyway, calls changed before it rethrows.
 */
#include "CorvaneCaptureComponent/Component/ComponentContext.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreOrdering.h"

#include "platform/Queues.h"

#include <cstdio>
#include <cstdlib>

namespace corvane {

ComponentContext::ComponentContext(TaskStore& store, const ComponentWindowSet& windows,
                                   CorvaneComponent::Callbacks callbacks)
    : m_store(store), m_windows(windows), m_callbacks(std::move(callbacks))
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

// Call this from inside a catch block; elsewhere std::current_exception has nothing to give.
void ComponentContext::reportCurrent() const
{
    report(Error::from(std::current_exception()));
}

std::vector<CorvaneComponent::TaskSnapshot> ComponentContext::tasks() const
{
    requireMainThread();
    std::vector<CorvaneComponent::TaskSnapshot> list;
    // The ordered list holds pointers to records, so the read transaction stays open until each
    // one is turned into a snapshot.
    auto transaction = m_store.read();
    const std::vector<const TaskRecord*> ordered = store_order::taskOrder(transaction.state());
    list.reserve(ordered.size());
    for (const TaskRecord* record : ordered)
        list.push_back(CorvaneComponent::TaskSnapshot::from(*record));
    return list;
}

void ComponentContext::changed(EditorRefresh refresh) const
{
    panel().refresh();
    if (refresh == EditorRefresh::reload) {
        if (const auto taskID = editor().sessionTaskID())
            editor().refresh(*taskID);
    }
    if (m_callbacks.onChange)
        m_callbacks.onChange(tasks());
}

std::optional<ComponentContext::FailedChange> ComponentContext::attempt(const std::function<void()>& change) const
{
    // The change's own transaction: only its commits answer, no other thread's.
    auto transaction = m_store.transaction();
    try {
        change();
    } catch (...) {
        // adopted is asked here, while the transaction that saw the commits still exists.
        return FailedChange{std::current_exception(), transaction.adopted()};
    }
    return std::nullopt;
}

void ComponentContext::announcingAdopted(const std::function<void()>& change) const
{
    if (const std::optional<FailedChange> failed = attempt(change)) {
        // A commit that failed after its state was adopted still changed the
        // tasks, so the windows and the host must see it.
        if (failed->adopted)
            changed(EditorRefresh::reload);
        std::rethrow_exception(failed->failure);
    }
}

} // namespace corvane
