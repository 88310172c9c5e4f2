// Routing of host requests: the envelope, the busy gate and the method table.
#include "native-host/Host.h"

#include "native-host/HostJson.h"
#include "native-host/HostParams.h"
#include "native-host/ScreenPermission.h"
#include "platform/Text.h"

#include <chrono>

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

bool Host::timedStep(const HostRequest& request, const char* stage, const std::function<bool()>& step)
{
    if (!request.diagnosticTiming)
        return step();
    const auto started = std::chrono::steady_clock::now();
    auto report = [&] {
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - started;
        writeLine(QJsonObject{{"event", "diagnostic-stage"}, {"requestID", request.id},
                              {"stage", stage}, {"durationMs", elapsed.count()}});
    };
    bool result;
    try {
        result = step();
    } catch (...) {
        report();
        throw;
    }
    report();
    return result;
}

void Host::handleScreenPermission(const HostRequest& request, const ReplyHandle& reply)
{
    const bool quick = isTrue(request.params.value("quick"));
    const bool ask = isTrue(request.params.value("request"));
    const std::string checkFailed = "SCREEN_PERMISSION_CHECK_FAILED";
    bool granted = false;
    try {
        granted = timedStep(request, "permission_check", [&] {
            if (!quick || ask)
                return m_permission.fresh();
            return m_permission.preflight() || m_permission.fresh();
        });
        if (!granted && ask) {
            timedStep(request, "permission_system_wait", [&] { return m_permission.requestAccess(); });
            granted = timedStep(request, "permission_recheck", [&] { return m_permission.fresh(); });
        }
    } catch (const std::exception& error) {
        reply->reject(error, checkFailed);
        return;
    }
    reply->reply(QJsonObject{{"granted", granted},
                             {"bundleIdentifier", QString::fromStdString(m_permission.bundleIdentifier())}});
}

} // namespace corvane
