#include "native-host/HostWiring.h"

namespace corvane {

namespace {

class IslandAdapter final : public HostIsland {
public:
    explicit IslandAdapter(std::unique_ptr<IslandRuntime> runtime) : m_runtime(std::move(runtime)) {}
    void applySnapshot(const QJsonObject& snapshot) override { m_runtime->applySnapshot(snapshot); }
    void acceptResult(const QJsonObject& result) override { m_runtime->acceptResult(result); }
    QJsonObject state() const override { return m_runtime->state(); }
    void expand() override { m_runtime->expand(); }
    void parentDisconnected() override { m_runtime->parentDisconnected(); }
    void shutdown() override { m_runtime->shutdown(); }
    int busy() const override { return m_runtime->busy(); }

private:
    std::unique_ptr<IslandRuntime> m_runtime;
};

} // namespace

std::unique_ptr<HostIsland> adaptIsland(std::unique_ptr<IslandRuntime> runtime)
{
    return std::make_unique<IslandAdapter>(std::move(runtime));
}

QJsonArray islandScreens() { return IslandRuntime::screens(); }

decltype(HostParts::workFile) workFileOperation(HostWorkFileController& controller)
{
    HostWorkFileController* target = &controller;
    return [target](const std::string& action, const std::optional<QJsonObject>& reference,
                    std::function<void(WorkFileOutcome)> completion) {
        target->perform(action, reference, [completion = std::move(completion)](HostWorkFileOutcome outcome) {
            completion(WorkFileOutcome{std::move(outcome.result), std::move(outcome.error)});
        });
    };
}

} // namespace corvane
