// Host methods whose flows are the bridge's own: an attachment import and a
// work-file operation (each holding the bridge busy) and the close.
#include "native-host/Host.h"

#include "platform/JsonValues.h"
#include "platform/Uuid.h"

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

void Host::handleAddAttachments(const HostRequest& request, const ReplyHandle& reply)
{
    // While busy the dispatch's gate has already answered.
    const std::string captureID = request.string("captureID");
    const std::vector<std::string> paths =
        json_value::textList(request.params.value("paths")).value_or(std::vector<std::string>{});
    for (const std::string& path : paths)
        requireFilePath(path);
    HostComponent& component = requireComponent();
    QJsonObject originals;
    if (request.params.contains("originals")) {
        const QJsonValue given = request.params.value("originals");
        if (!given.isObject())
            throw hostFailure("附件原文件身份无效：应为对象");
        originals = given.toObject();
    }
    std::vector<QUrl> files;
    for (const std::string& path : paths)
        files.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
    const QJsonValue operation = request.params.value("operationID");
    const std::string operationID = operation.isString() ? operation.toString().toStdString() : newUuid();
    const QJsonValue automatic = request.params.value("automaticScreenshot");
    const QJsonValue target = request.params.value("targetVersionID");
    std::optional<std::string> targetVersionID;
    if (target.isString())
        targetVersionID = target.toString().toStdString();
    HostAttachmentRequest attachments{.captureID = captureID,
                                      .files = std::move(files),
                                      .operationID = operationID,
                                      .automaticScreenshot = automatic.isBool() && automatic.toBool(),
                                      .targetVersionID = targetVersionID,
                                      .originals = originals};
    const Lifetime::Token alive = m_lifetime.token();
    auto answer = [this, alive, reply](const Result<AttachmentImportOutcome>& outcome) {
        if (!alive.expired())
            m_busy = false;
        if (!outcome) {
            reply->reject(hostFailure(outcome.error().text()));
            return;
        }
        reply->reply(QJsonObject{{"importedAttachmentIDs", json_value::toArray(outcome->importedAttachmentIDs)},
                                 {"errors", json_value::toArray(outcome->failures)},
                                 {"operationID", QString::fromStdString(outcome->operationID)},
                                 {"anchorCaptureID", QString::fromStdString(outcome->anchorCaptureID)},
                                 {"failedPaths", json_value::toArray(outcome->failedPaths)}});
    };
    // Busy before the import starts, as its completion may come at once;
    // originals that do not decode start nothing and leave the gate open.
    m_busy = true;
    try {
        component.addHostAttachments(attachments, std::move(answer));
    } catch (...) {
        m_busy = false;
        throw;
    }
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
