/*
 * Connects the island runtime to the bridge in two ways: an adapter forwards the lifecycle calls,
 * and a table of rows lets host methods reach the runtime directly. Each handler unwraps the
 * adapter again to find the runtime, and replies once it has done its work.
 */
#include "native-host/IslandMethods.h"

#include "native-host/Host.h"

#include <QJsonArray>

namespace corvane {

namespace {

// Owns the runtime, which is destroyed with the adapter. The pointer must not be null, since each
// call dereferences it unchecked.
class IslandAdapter final : public HostIsland {
public:
    explicit IslandAdapter(std::unique_ptr<IslandRuntime> runtime) : m_runtime(std::move(runtime)) {}
    void parentDisconnected() override { m_runtime->parentDisconnected(); }
    void shutdown() override { m_runtime->shutdown(); }
    int busy() const override { return m_runtime->busy(); }

    // What the island's host methods call.
    IslandRuntime& runtime() { return *m_runtime; }

private:
    std::unique_ptr<IslandRuntime> m_runtime;
};

// The runtime behind the bridge's island; none before the first snapshot.
IslandRuntime* runtimeOf(HostIsland* island)
{
    // The cast gives null both for a null island and for another HostIsland class, so callers need
    // only one test.
    auto* adapter = dynamic_cast<IslandAdapter*>(island);
    return adapter ? &adapter->runtime() : nullptr;
}

void islandSnapshot(Host& host, const HostRequest& request, const ReplyHandle& reply)
{
    // This handler goes through island(), the others through islandRuntime(), whose pointer may be
    // null.
    IslandRuntime* runtime = runtimeOf(&host.island());
    if (!runtime)
        throw hostFailure("灵动岛未接入");
    runtime->applySnapshot(request.params);
    reply->reply(true);
}

void islandResult(Host& host, const HostRequest& request, const ReplyHandle& reply)
{
    // With no runtime the result is dropped, yet the host still gets true.
    if (IslandRuntime* runtime = runtimeOf(host.islandRuntime()))
        runtime->acceptResult(request.params);
    reply->reply(true);
}

void islandState(Host& host, const HostRequest&, const ReplyHandle& reply)
{
    if (const IslandRuntime* runtime = runtimeOf(host.islandRuntime())) {
        reply->reply(runtime->state());
    } else {
        // Stands in for the runtime's state when there is none: disabled, nothing busy and no
        // tasks, but with the real screens, which need no runtime.
        reply->reply(QJsonObject{{"enabled", false}, {"busy", 0}, {"taskCount", 0},
                                 {"taskIDs", QJsonArray()}, {"screens", IslandRuntime::screens()}});
    }
}

void islandDisplays(Host&, const HostRequest&, const ReplyHandle& reply) { reply->reply(IslandRuntime::screens()); }

void islandExpand(Host& host, const HostRequest&, const ReplyHandle& reply)
{
    IslandRuntime* runtime = runtimeOf(host.islandRuntime());
    if (runtime)
        runtime->expand();
    // The reply tells whether a runtime was there to expand, not how the expansion went.
    reply->reply(runtime != nullptr);
}

} // namespace

const std::vector<HostMethod>& islandMethods()
{
    // The snapshot and a command's result go to the runtime whole.
    static const std::vector<HostMethod> rows = {
        {{"islandSnapshot", {}, true}, {}, islandSnapshot},
        {{"islandResult", {}, true}, {}, islandResult},
        {{"islandState", {}}, {}, islandState},
        {{"islandDisplays", {}}, {}, islandDisplays},
        {{"islandExpand", {}}, {}, islandExpand},
    };
    return rows;
}

std::unique_ptr<HostIsland> adaptIsland(std::unique_ptr<IslandRuntime> runtime)
{
    return std::make_unique<IslandAdapter>(std::move(runtime));
}

} // namespace corvane
