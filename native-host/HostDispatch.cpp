// Routing of host requests: the envelope and the one table of methods.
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

using T = ParamType;
using param::checked;
using param::coerced;
using param::refused;
using param::required;

// A line that is an object but names no method: answered under its id, so
// its sender does not wait for ever.
constexpr const char* kNoMethod = "无效请求";

bool isTrue(const QJsonValue& value) { return value.isBool() && value.toBool(); }

// The host's answer to one of our requests: an odd "ok", "result" or "error"
// counts as a failed answer, which is what the waiting side is told.
MethodParams resultParams(const char* name)
{
    return {name, {required("operationID"), coerced("ok", T::boolean), coerced("result", T::object),
                   coerced("error", T::text)}};
}

} // namespace

std::vector<HostMethod> Host::bridgeMethods()
{
    // The routing order of the protocol; names are matched exactly.
    std::vector<HostMethod> rows = {
        // Only the boolean true asks for more; anything else is the plain check.
        {{"screenPermission", {coerced("quick", T::boolean), coerced("request", T::boolean)}},
         {},
         &Host::handleScreenPermission},
        {{"snapshot", {}}, {}, &Host::handleSnapshot},
    };
    // The host's answers to our requests, named where the requests are.
    for (std::size_t kind = 0; kind < kHostRequestKinds; ++kind)
        rows.push_back({resultParams(hostResultMethod(static_cast<HostRequestKind>(kind))), {},
                        &Host::handleHostResult});
    const std::vector<HostMethod> rest = {
        {{"hostWorkFile", {required("action"), coerced("reference", T::object)}},
         {"请先完成当前操作。"},
         &Host::handleHostWorkFile},
        {{"addAttachments",
          {required("captureID"), refused("paths", T::textList), checked("originals", T::object),
           refused("operationID", T::text), refused("automaticScreenshot", T::boolean),
           refused("targetVersionID", T::text)}},
         {kBusyTryLater},
         &Host::handleAddAttachments},
        {{"capture", {coerced("anchor", T::object)}}, {kBusyTryLater, "NATIVE_BUSY"}, &Host::handleCapture},
        {{"close", {}}, {}, &Host::handleClose},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

void Host::setParts(HostParts parts)
{
    m_parts = std::move(parts);
    m_methods = bridgeMethods();
    m_methods.insert(m_methods.end(), m_parts.islandMethods.begin(), m_parts.islandMethods.end());
    m_methods.insert(m_methods.end(), m_parts.componentMethods.begin(), m_parts.componentMethods.end());
    // Every method that reads fields of its own may carry the diagnostic switches.
    const std::vector<ParamField> diagnostic = {coerced("diagnosticTiming", T::boolean),
                                                coerced("diagnosticOperationId", T::text)};
    for (HostMethod& row : m_methods) {
        if (!row.params.wholeParams)
            row.params.fields.insert(row.params.fields.end(), diagnostic.begin(), diagnostic.end());
    }
}

const HostMethod* Host::findMethod(const QString& name) const
{
    for (const HostMethod& row : m_methods) {
        if (name == QLatin1String(row.params.method))
            return &row;
    }
    return nullptr;
}

std::vector<MethodParams> Host::methodParams() const
{
    std::vector<MethodParams> params;
    for (const HostMethod& row : m_methods)
        params.push_back(row.params);
    return params;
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
        const HostMethod* row = findMethod(request.method);
        if (!row)
            throw hostFailure("未知主体接口：" + escapedForMessage(request.method.toStdString()));
        if (m_busy && row->busy.text) {
            if (row->busy.code)
                reply->reject(hostFailure(row->busy.text), row->busy.code);
            else
                reply->reject(hostFailure(row->busy.text));
            return;
        }
        checkParamTypes(row->params, request.params);
        row->handler(*this, request, reply);
    } catch (const std::exception& error) {
        reply->reject(error);
    }
}

std::vector<std::string> Host::methodNames() const
{
    std::vector<std::string> names;
    for (const HostMethod& row : m_methods)
        names.push_back(row.params.method);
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
