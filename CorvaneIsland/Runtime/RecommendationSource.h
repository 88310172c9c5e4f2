#pragma once
// The shelf's recommended design files as the runtime drives them: configured
// from each snapshot, started and stopped with the island, refreshed on wake.
// The shelf plugs its implementation in; without one nothing is recommended.
// Main thread only.

#include <QJsonObject>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

namespace corvane {

class RecommendationSource {
public:
    virtual ~RecommendationSource() = default;
    // scopes absent: search the home folder.
    virtual void configure(const std::optional<std::vector<QUrl>>& scopes, const std::vector<QUrl>& excludedRoots) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void refresh(bool force) = 0;
    virtual int count() const = 0;
    virtual QJsonObject scopeDiagnostics() const = 0;
    // Called on the main thread when the recommendations changed.
    std::function<void()> onChange;
};

// Recommends nothing; remembers its configuration for the state reply.
class NoRecommendations final : public RecommendationSource {
public:
    void configure(const std::optional<std::vector<QUrl>>& scopes, const std::vector<QUrl>& excludedRoots) override
    {
        m_scopes = scopes;
        m_excludedRoots = excludedRoots;
    }
    void start() override { m_running = true; }
    void stop() override { m_running = false; }
    void refresh(bool) override {}
    int count() const override { return 0; }
    QJsonObject scopeDiagnostics() const override { return {}; }

    bool running() const { return m_running; }
    const std::optional<std::vector<QUrl>>& scopes() const { return m_scopes; }
    const std::vector<QUrl>& excludedRoots() const { return m_excludedRoots; }

private:
    bool m_running = false;
    std::optional<std::vector<QUrl>> m_scopes;
    std::vector<QUrl> m_excludedRoots;
};

} // namespace corvane
