/*
 * Turns the host's pushed context into one in-memory picture of its tasks and answers the page
 * from it. apply() replaces the picture, stateMessage() and statusRequestAcceptable() only read
 * it, and applyStatusReply() writes one task's status back between contexts. Revision and mutation
 * session tie these together: a push and a status reply both move hostRevision, so they are
 * ordered by the same counter, and a request passes only under the session set by the last applied
 * context.
 */
#include "CorvaneCaptureComponent/Editor/EditorHostContext.h"

#include "CorvaneCaptureComponent/Component/CorvaneUI.h"
#include "platform/JsonValues.h"
#include "platform/Uuid.h"

#include <algorithm>

namespace corvane {

namespace ej = json_value;

namespace {

// Takes a JSON number, whole or not; a text such as "48" gives none, which makes apply() skip the
// bounds.
std::optional<double> number(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

} // namespace

bool EditorHostState::apply(const QJsonObject& context, bool systemDark, double screenTop)
{
    // 1. A context older than the current one of the same session is ignored whole.
    const std::int64_t revision = ej::exactInteger(context.value("hostRevision")).value_or(0);
    const std::optional<std::string> session = ej::text(context, "mutationSession");
    // Within one session just a strictly lower revision is stale: with 7 held, 6 is ignored and 7
    // is applied again. A missing revision counts as 0. An empty context or one of another session
    // gets through and may lower hostRevision. The check must stay ahead of the assignments below,
    // or a stale context would be half applied.
    if (hostMutationSession && !context.isEmpty() && session == hostMutationSession && revision < hostRevision)
        return false;
    hostRevision = revision;

    hostSyncPending = context.value("syncPending").toBool(false);
    // Unlike the maps below, the notes are kept when the context brings no usable map, so a note
    // stored after an answered edit survives such a push.
    if (auto notes = ej::textMap(context.value("notes")))
        hostNotes = std::move(*notes);

    const CorvaneAppearance::Resolved appearance = CorvaneAppearance::resolve(context, appearanceMode, systemDark);
    appearanceMode = appearance.mode;
    resolvedAppearance = appearance.resolved;

    hostTaskFields.clear();
    const QJsonValue fields = context.value("taskFields");
    if (ej::exactInteger(context.value("taskFieldContract")) == 1 && fields.isObject()) {
        const QJsonObject all = fields.toObject();
        const bool allObjects = std::all_of(all.begin(), all.end(), [](const QJsonValue& v) { return v.isObject(); });
        // All or nothing: one value that isn't an object leaves the fields empty, as cleared
        // above, rather than partly filled.
        if (allObjects) {
            for (auto it = all.begin(); it != all.end(); ++it)
                hostTaskFields.emplace(it.key().toStdString(), it.value().toObject());
        }
    }

    hostStatuses = ej::textMap(context.value("statuses")).value_or(std::map<std::string, std::string>{});
    hostStatusVersions = ej::textMap(context.value("statusVersions")).value_or(std::map<std::string, std::string>{});
    // Without contract 1 and a session the held session is dropped. Status requests are then
    // refused, and no context counts as stale, until a session is set again.
    if (ej::exactInteger(context.value("taskMutationContract")) == 1 && session)
        hostMutationSession = session;
    else
        hostMutationSession.reset();
    hostTaskIDs = ej::textMap(context.value("taskIDs")).value_or(std::map<std::string, std::string>{});
    const auto deleted = ej::textList(context.value("deletedCaptureIDs")).value_or(std::vector<std::string>{});
    trashedCaptures = std::set<std::string>(deleted.begin(), deleted.end());

    // 10. The editor centred over the host's window (top-left coordinates in,
    // bottom-left out); a window too small to hold it changes nothing.
    const QJsonValue boundsValue = context.value("bounds");
    if (boundsValue.isObject()) {
        const QJsonObject bounds = boundsValue.toObject();
        const auto x = number(bounds, "x"), y = number(bounds, "y");
        const auto width = number(bounds, "width"), height = number(bounds, "height");
        if (x && y && width && height && *width > 48 && *height > 48) {
            // Leaves at least 24 units on each side. With screenTop 1080 and bounds x 100, y 50,
            // 1000 by 800, the size is 940 by 752, x is 100 + 30 = 130 and the bottom edge is 1080
            // - 50 - 776 = 254.
            const double w = std::min(*width - 48, 940.0);
            const double h = std::min(*height - 48, 760.0);
            hostFrame = QRectF(*x + (*width - w) * 0.5, screenTop - *y - (h + *height) * 0.5, w, h);
        }
    }
    return true;
}

std::string EditorHostState::entry(const std::map<std::string, std::string>& map, const std::string& taskID)
{
    auto found = map.find(taskID);
    return found == map.end() ? std::string() : found->second;
}

std::optional<QJsonObject> EditorHostState::stateMessage(const std::string& taskID) const
{
    auto status = hostStatuses.find(taskID);
    if (status == hostStatuses.end())
        return std::nullopt;
    auto fields = hostTaskFields.find(taskID);
    // Status is the one entry a task must have; a missing version, id or note goes out as "" and
    // missing fields as an empty object.
    return QJsonObject{
        {"type", "hostState"},
        {"syncPending", hostSyncPending},
        {"status", QString::fromStdString(status->second)},
        {"statusVersion", QString::fromStdString(entry(hostStatusVersions, taskID))},
        {"hostTaskID", QString::fromStdString(entry(hostTaskIDs, taskID))},
        {"mutationSession", QString::fromStdString(hostMutationSession.value_or(""))},
        {"note", QString::fromStdString(entry(hostNotes, taskID))},
        {"taskFields", fields == hostTaskFields.end() ? QJsonObject() : fields->second},
    };
}

std::optional<std::string> workflowStatusLabel(const QJsonValue& status)
{
    static const std::map<std::string, std::string> kLabels{
        {"inbox", "收件箱"}, {"processing", "修改中"}, {"pending_confirmation", "待确认"}, {"done", "已完成"}};
    const std::optional<std::string> key = ej::text(status);
    if (!key)
        return std::nullopt;
    auto found = kLabels.find(*key);
    if (found == kLabels.end())
        return std::nullopt;
    return found->second;
}

bool statusRequestAcceptable(const QJsonValue& requestValue, const std::optional<std::string>& taskID,
                             const EditorHostState& host)
{
    if (!requestValue.isObject() || !taskID)
        return false;
    const QJsonObject request = requestValue.toObject();
    if (ej::text(request, "captureID") != taskID)
        return false;
    auto hostTask = host.hostTaskIDs.find(*taskID);
    // A task the host has given no id can't have its status changed, and a request that leaves the
    // id out doesn't match one.
    if (hostTask == host.hostTaskIDs.end() || ej::text(request, "taskID") != hostTask->second)
        return false;
    if (!host.hostMutationSession || ej::text(request, "sessionID") != host.hostMutationSession)
        return false;
    const std::optional<std::string> operation = ej::text(request, "operationID");
    return operation && isUuid(*operation);
}

QJsonObject statusRefusal(const QJsonValue& request)
{
    // toObject() of a non-object is an empty object, so a malformed request still gets its answer,
    // with an empty operationID.
    const std::optional<std::string> operation = ej::text(request.toObject(), "operationID");
    return QJsonObject{{"type", "hostStatusResult"},
                       {"operationID", QString::fromStdString(operation.value_or(""))},
                       {"ok", false},
                       {"message", editor_host_text::kStatusRefused}};
}

QJsonObject applyStatusReply(const QJsonObject& reply, const std::string& taskID, const QString& operationID,
                             EditorHostState& host)
{
    // An unknown or missing status key falls back to the text already held for the task, then to
    // the inbox label.
    std::string label;
    if (auto known = workflowStatusLabel(reply.value("status")))
        label = *known;
    else if (auto current = host.hostStatuses.find(taskID); current != host.hostStatuses.end())
        label = current->second;
    else
        label = editor_host_text::kInboxLabel;
    const std::optional<std::int64_t> revision = ej::exactInteger(reply.value("revision"));
    // A reply with an older or no revision leaves the host state alone but is still answered as
    // ok, with the status held now. With hostRevision 7, a reply at 6 changes nothing; one at 7 or
    // 8 is stored.
    if (revision && *revision >= host.hostRevision) {
        host.hostRevision = *revision;
        host.hostStatuses[taskID] = label;
        host.hostStatusVersions[taskID] = ej::text(reply, "statusVersion").value_or("");
    }
    auto status = host.hostStatuses.find(taskID);
    return QJsonObject{
        {"type", "hostStatusResult"},
        {"operationID", operationID},
        {"ok", true},
        {"syncPending", reply.value("syncPending").toBool(false)},
        {"status", QString::fromStdString(status == host.hostStatuses.end() ? label : status->second)},
        {"statusVersion", QString::fromStdString(EditorHostState::entry(host.hostStatusVersions, taskID))},
    };
}

} // namespace corvane
