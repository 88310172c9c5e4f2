// Routing of host requests: the envelope, the busy gate and the method table.
#include "native-host/Host.h"

#include "native-host/HostJson.h"
#include "native-host/HostParams.h"
#include "native-host/ScreenPermission.h"
#include "platform/Queues.h"
#include "platform/Text.h"

#include <chrono>
#include <optional>
#include <vector>

namespace corvane {

namespace {

// What each method answers while a capture, an attachment import or a
// work-file operation runs. Checked before any parameter is looked at.
struct BusyGate {
    const char* method;
    const char* text;
    const char* code; // nullptr: none
};

constexpr const char* kBusySaving = "截图或附件正在保存，请完成后再操作";
constexpr BusyGate kBusyGates[] = {
    {"editor", kBusySaving, nullptr},
    {"manager", kBusySaving, nullptr},
    {"import", kBusySaving, nullptr},
    {"createHostMaterial", kBusySaving, nullptr},
    {"assignHostTask", kBusySaving, nullptr},
    {"editHostVersion", kBusySaving, nullptr},
    {"addAttachments", "截图或附件正在保存，请稍后再试", nullptr},
    {"capture", "截图或附件正在保存，请稍后再试", "NATIVE_BUSY"},
    {"hostWorkFile", "请先完成当前操作。", nullptr},
};

// A line that is an object but names no method: answered under its id, so
// its sender does not wait for ever.
constexpr const char* kNoMethod = "无效请求";

bool isTrue(const QJsonValue& value) { return value.isBool() && value.toBool(); }

} // namespace

const std::vector<Host::MethodRow>& Host::methodTable()
{
    static const std::vector<MethodRow> table = [] {
        // The routing order of the protocol; names are matched exactly.
        std::vector<MethodRow> rows = {
            {"screenPermission", &Host::handleScreenPermission},
            {"snapshot", &Host::handleSnapshot},
            {"searchOCR", &Host::handleSearchOCR},
            {"getNativeCatalog", &Host::handleNativeCatalog},
            {"configureNativeCatalog", &Host::handleConfigureNativeCatalog},
            {"syncCatalog", &Host::handleSyncCatalog},
            {"editorHostContext", &Host::handleEditorHostContext},
        };
        // The host's answers to our requests, named where the requests are.
        for (std::size_t kind = 0; kind < kHostRequestKinds; ++kind)
            rows.push_back({hostResultMethod(static_cast<HostRequestKind>(kind)), &Host::handleHostResult});
        const std::vector<MethodRow> rest = {
            {"editor", &Host::handleEditor},
            {"hostWorkFile", &Host::handleHostWorkFile},
            {"closeEditor", &Host::handleCloseEditor},
            {"manager", &Host::handleManager},
            {"createHostMaterial", &Host::handleCreateHostMaterial},
            {"remove", &Host::handleRemove},
            {"recognize", &Host::handleRecognize},
            {"resolveAttachment", &Host::handleResolveAttachment},
            {"openTimelineAttachment", &Host::handleOpenTimelineAttachment},
            {"editHostVersion", &Host::handleEditHostVersion},
            {"assignHostTask", &Host::handleAssignHostTask},
            {"hostAssignmentReceipt", &Host::handleHostAssignmentReceipt},
            {"addAttachments", &Host::handleAddAttachments},
            {"import", &Host::handleImport},
            {"capture", &Host::handleCapture},
            {"close", &Host::handleClose},
        };
        rows.insert(rows.end(), rest.begin(), rest.end());
        return rows;
    }();
    return table;
}

void Host::dispatch(const QJsonObject& object)
{
    const QJsonValue id = object.value("id");
    const QJsonValue method = object.value("method");
    if (!id.isString())
        return; // nothing to answer under
    auto reply = std::make_shared<RequestReply>(*this, id.toString());
    if (!method.isString()) {
        reply->reject(hostFailure(kNoMethod));
        return;
    }
    HostRequest request;
    request.id = id.toString();
    request.method = method.toString();
    request.params = object.value("params").toObject(); // not an object: empty
    const QJsonValue operation = request.params.value("diagnosticOperationId");
    request.diagnosticTiming = isTrue(request.params.value("diagnosticTiming"))
                               && operation.isString() && isUuidText(operation.toString());

    try {
        const std::string name = request.method.toStdString();
        if (m_busy) {
            for (const BusyGate& gate : kBusyGates) {
                if (name != gate.method)
                    continue;
                if (gate.code)
                    reply->reject(hostFailure(gate.text), gate.code);
                else
                    reply->reject(hostFailure(gate.text));
                return;
            }
        }
        if (const MethodParams* params = methodParams(request.method))
            checkParamTypes(*params, request.params);
        if (dispatchIsland(request, reply))
            return;
        for (const MethodRow& row : methodTable()) {
            if (name == row.name) {
                (this->*row.handler)(request, reply);
                return;
            }
        }
        throw hostFailure("未知主体接口：" + escapedForMessage(name));
    } catch (const std::exception& error) {
        reply->reject(error);
    }
}

std::vector<std::string> Host::methodNames()
{
    std::vector<std::string> names(std::begin(kIslandMethods), std::end(kIslandMethods));
    for (const MethodRow& row : methodTable())
        names.push_back(row.name);
    return names;
}

void Host::handleSnapshot(const HostRequest&, const ReplyHandle& reply) { replySnapshot(reply); }

// ---- screen-recording permission ----

// What the checks of one permission request came to.
struct PermissionOutcome {
    struct Stage {
        const char* name;
        double milliseconds;
    };
    std::vector<Stage> stages; // in the order they ran, failed ones included
    std::optional<Error> failure;
    bool granted = false;
};

namespace {

// The steps of a permission request. Runs on the checks' own thread: each
// step may wait seconds on the probe child or the desktop's portal.
PermissionOutcome checkPermission(ScreenPermission& permission, bool quick, bool ask)
{
    PermissionOutcome outcome;
    auto timed = [&outcome](const char* stage, const std::function<bool()>& step) {
        const auto started = std::chrono::steady_clock::now();
        auto record = [&] {
            const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - started;
            outcome.stages.push_back({stage, elapsed.count()});
        };
        bool result;
        try {
            result = step();
        } catch (...) {
            record();
            throw;
        }
        record();
        return result;
    };
    try {
        outcome.granted = timed("permission_check", [&] {
            if (!quick || ask)
                return permission.fresh();
            return permission.preflight() || permission.fresh();
        });
        if (!outcome.granted && ask) {
            timed("permission_system_wait", [&] { return permission.requestAccess(); });
            outcome.granted = timed("permission_recheck", [&] { return permission.fresh(); });
        }
    } catch (...) {
        outcome.failure = Error::from(std::current_exception());
    }
    return outcome;
}

} // namespace

void Host::handleScreenPermission(const HostRequest& request, const ReplyHandle& reply)
{
    const bool quick = isTrue(request.params.value("quick"));
    const bool ask = isTrue(request.params.value("request"));
    if (!m_permissionChecks)
        m_permissionChecks = std::make_unique<SerialQueue>("screen permission");
    ++m_permissionChecksPending;
    // Everything else is served meanwhile; the answer comes when the checks end.
    m_permissionChecks->post([this, permission = &m_permission, quick, ask, alive = m_lifetime.token(), request,
                              reply]() mutable {
        PermissionOutcome outcome = checkPermission(*permission, quick, ask);
        // The request's own handles end on the main thread, where it is answered.
        postToMain([this, alive, request = std::move(request), reply = std::move(reply), outcome = std::move(outcome)] {
            if (!alive.expired())
                answerPermission(request, reply, outcome);
        });
    });
}

void Host::answerPermission(const HostRequest& request, const ReplyHandle& reply, const PermissionOutcome& outcome)
{
    --m_permissionChecksPending;
    if (request.diagnosticTiming) {
        for (const PermissionOutcome::Stage& stage : outcome.stages)
            writeLine(QJsonObject{{"event", "diagnostic-stage"}, {"requestID", request.id},
                                  {"stage", stage.name}, {"durationMs", stage.milliseconds}});
    }
    if (outcome.failure)
        reply->reject(*outcome.failure, "SCREEN_PERMISSION_CHECK_FAILED");
    else
        reply->reply(QJsonObject{{"granted", outcome.granted},
                                 {"bundleIdentifier", QString::fromStdString(m_permission.bundleIdentifier())}});
    if (m_permissionChecksPending == 0 && m_terminateAfterChecks)
        finishTermination();
}

void Host::terminateAfterChecks()
{
    if (m_permissionChecksPending == 0)
        finishTermination();
    else
        m_terminateAfterChecks = true;
}

} // namespace corvane
