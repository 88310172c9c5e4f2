// Host methods that drive the capture component, the work-file controller and
// the bridge's own close.
#include "native-host/Host.h"

#include <chrono>

namespace corvane {

namespace {

using namespace std::chrono_literals;

constexpr auto kTerminationDelay = 100ms;

bool isWorkFileAction(const std::string& action)
{
    return action == "choose" || action == "open" || action == "reveal";
}

} // namespace

void Host::handleEditor(const HostRequest& request, const ReplyHandle& reply)
{
    const std::string captureID = request.string("captureID");
    requireComponent().showEditor(captureID);
    reply->reply(true);
}

void Host::handleRemove(const HostRequest& request, const ReplyHandle& reply)
{
    const std::string captureID = request.string("captureID");
    requireComponent().removeCapture(captureID);
    reply->reply(true);
}

void Host::handleRecognize(const HostRequest& request, const ReplyHandle& reply)
{
    const std::string captureID = request.string("captureID");
    requireComponent().recognize(captureID);
    reply->reply(true);
}

void Host::handleHostWorkFile(const HostRequest& request, const ReplyHandle& reply)
{
    // While busy the dispatch's gate has already answered.
    const std::string action = request.string("action");
    if (!isWorkFileAction(action))
        throw hostFailure("工作文件操作无效。");
    if (!m_parts.workFile)
        throw hostFailure("工作文件操作无效。"); // no desktop to work with (tests only)
    m_busy = true;
    std::optional<QJsonObject> reference;
    if (const QJsonValue value = request.params.value("reference"); value.isObject())
        reference = value.toObject();
    const Lifetime::Token alive = m_lifetime.token();
    m_parts.workFile(action, reference, [this, alive, reply](WorkFileOutcome outcome) {
        if (alive.expired())
            return;
        m_busy = false;
        if (outcome.result)
            reply->reply(*outcome.result);
        else
            reply->reject(hostFailure(outcome.error.value_or("工作文件引用无效，请重新选择。")));
        if (!m_parentConnected)
            closeWithoutHost();
    });
}

void Host::handleClose(const HostRequest&, const ReplyHandle& reply)
{
    // A capture still waiting for the desktop (no overlay yet that Escape
    // could end) has nothing to save: it ends as cancelled, and the close goes on.
    if (m_busy && m_component)
        m_component->cancelCaptureWait();
    if (!nothingBusy())
        throw hostFailure("附件、截图或文件架正在保存，请稍后退出");
    const Lifetime::Token alive = m_lifetime.token();
    auto closed = [this, alive, reply](bool closed) {
        reply->reply(closed);
        if (alive.expired() || !closed)
            return;
        // The answer goes out before the process ends.
        m_scheduler.schedule(kTerminationDelay, [this, alive] {
            if (!alive.expired())
                terminateAfterChecks();
        });
    };
    if (m_componentClose)
        m_componentClose(std::move(closed));
    else
        closed(true); // nothing was ever opened that needs closing
}

} // namespace corvane
