// Requests this process sends to the host application and their answers, plus
// the plain events of the component's callbacks.
#include "native-host/Host.h"

#include "native-host/HostJson.h"
#include "platform/Text.h"

#include <chrono>

namespace corvane {

namespace {

using namespace std::chrono_literals;

// What one kind of request is called on the wire, how long it waits, and the text its completion
// gets for each way it can fail.
struct KindInfo {
    HostRequestKind kind;
    const char* event;
    const char* resultMethod;
    std::chrono::milliseconds timeout;
    const char* notConnected;
    const char* alreadyPending; // nullptr: repeats are not checked
    const char* timedOut;
    const char* hostGone;
    const char* defaultFailure;
};

// info() indexes this array by the enum's value, so the rows must stand in the order of
// HostRequestKind. A row out of place would send one kind under another's event name, timeout and
// texts.
constexpr KindInfo kKinds[kHostRequestKinds] = {
    {HostRequestKind::projectDelete, "catalog-project-delete-request", "catalogProjectDeleteResult", 30s,
     "主体未连接，项目未删除。", "项目删除仍在处理中，请稍后重新读取目录。",
     "未能确认项目删除，请重新读取目录或重试。", "主体已断开，未能确认项目删除。请重新读取目录。",
     "项目删除未完成，请重试。"},
    {HostRequestKind::projectActivity, "project-activity-request", "projectActivityResult", 5s,
     "暂未能读取项目列表，请重试。", nullptr, "读取项目活动超时，请重试。",
     "主体已断开，请重新打开项目列表。", "未能读取项目活动，请重试。"},
    {HostRequestKind::note, "editor-note-request", "editorNoteResult", 30s, "主体未连接，备注未保存。", nullptr,
     "未能确认备注保存，输入已保留，请重试。", "主体已断开，未能确认备注保存。请保留输入后重试。",
     "备注保存失败，请重试。"},
    {HostRequestKind::status, "editor-status-request", "editorStatusResult", 30s,
     "主体未连接，未能确认状态保存。请重新核对。", "状态操作仍在等待确认",
     "未能确认状态保存，请重新读取后核对，勿重复提交。", "主体已断开，未能确认状态保存。请重新读取后核对。",
     "状态未确认，请重新核对"},
    {HostRequestKind::fields, "editor-fields-request", "editorFieldsResult", 30s,
     "主体未连接，未能确认任务字段保存。请重新核对。", "任务字段操作仍在等待确认",
     "未能确认任务字段保存，请重新读取后核对，勿重复提交。",
     "主体已断开，字段提交状态未知；输入已保留，请核对回执后重试。", "任务字段未确认，请重新核对"},
    {HostRequestKind::notificationMerge, "notification-merge-request", "notificationMergeResult", 15s,
     "主体未连接，未并入截图。", "正在确认截图归属", "目标需求未确认，请重新选择。",
     "主体已断开，未能确认并入。请重新打开核对。", "目标需求已变化，请重新选择"},
};

const KindInfo& info(HostRequestKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

// Order in which the disconnect fails the waiting requests.
constexpr HostRequestKind kDisconnectOrder[] = {
    HostRequestKind::projectDelete, HostRequestKind::projectActivity, HostRequestKind::note,
    HostRequestKind::fields, HostRequestKind::notificationMerge, HostRequestKind::status,
};

// Limits project activity reads waiting at the same time: with 8 pending, the ninth fails at once
// and sends nothing.
constexpr std::size_t kMaxProjectActivityRequests = 8;

// An id that is missing, null or a number fails here, because the pending table is keyed by text
// and the answer is matched by the same text.
bool hasOperationID(const QJsonObject& payload)
{
    return !payload.isEmpty() && payload.value("operationID").isString();
}

} // namespace

std::size_t Host::pendingCount(HostRequestKind kind) const
{
    return m_pending[static_cast<std::size_t>(kind)].size();
}

// Registers a waiting request under its kind and id, starts its timeout and writes the event. The
// completion is called later by whichever comes first of the answer, the timeout and the
// disconnect; a refused repeat gets it before this returns.
void Host::sendHostRequest(HostRequestKind kind, const QString& operationID, QJsonObject event,
                           HostCompletion completion)
{
    const KindInfo& k = info(kind);
    PendingTable& pending = table(kind);
    // Only kinds with an alreadyPending text are checked. The two without one, projectActivity and
    // note, get a fresh UUID for each request, so their ids do not repeat.
    if (k.alreadyPending && pending.count(operationID)) {
        // The entry already waiting stays untouched.
        completion(hostFailure(k.alreadyPending));
        return;
    }
    // The scheduled callback may outlive this object, so it carries a token and tests it before
    // touching any member through this.
    const Lifetime::Token alive = m_lifetime.token();
    const TimerId timer = m_scheduler.schedule(k.timeout, [this, alive, kind, operationID] {
        if (alive.expired())
            return;
        // An empty result means the request was already settled, and then the timeout does
        // nothing.
        if (std::optional<PendingHostRequest> entry = takePending(kind, operationID))
            entry->completion(hostFailure(info(kind).timedOut));
    });
    pending[operationID] = PendingHostRequest{std::move(completion), timer};
    // Stored before writing, so an answer can never find it missing.
    event["event"] = QLatin1String(k.event);
    // The event key is set last, so it replaces an "event" member a caller's payload may carry.
    writeLine(event);
}

// Removes a waiting request and hands it to the caller, cancelling its timer. Since the entry
// leaves the table before its completion runs, an answer and a timeout cannot both complete it,
// and the completion may reuse the same id.
std::optional<Host::PendingHostRequest> Host::takePending(HostRequestKind kind, const QString& operationID)
{
    PendingTable& pending = table(kind);
    auto it = pending.find(operationID);
    if (it == pending.end())
        return std::nullopt;
    // The entry is moved out first because erase destroys the element the iterator points to.
    PendingHostRequest entry = std::move(it->second);
    pending.erase(it);
    m_scheduler.cancel(entry.timer);
    return entry;
}

// Fails each waiting request with its kind's hostGone text, kind by kind in kDisconnectOrder.
void Host::failPendingForDisconnect()
{
    for (HostRequestKind kind : kDisconnectOrder) {
        PendingTable entries;
        // Swapping empties the live table before any completion runs, so a completion that adds or
        // takes requests cannot disturb this loop.
        entries.swap(table(kind));
        for (auto& [id, entry] : entries) {
            m_scheduler.cancel(entry.timer);
            entry.completion(hostFailure(info(kind).hostGone));
        }
    }
}

// The caller supplies the operation id, so a repeat while the first still waits is refused. With
// no connection the completion fails before this returns. A missing expectedRevision is sent as 0,
// which the host cannot tell from a real 0.
void Host::requestProjectDelete(const QString& projectID, const QString& operationID,
                                std::optional<std::int64_t> expectedRevision, HostCompletion completion)
{
    if (!m_parentConnected)
        return completion(hostFailure(info(HostRequestKind::projectDelete).notConnected));
    sendHostRequest(HostRequestKind::projectDelete, operationID,
                    QJsonObject{{"operationID", operationID}, {"projectID", projectID},
                                {"expectedRevision", static_cast<qint64>(expectedRevision.value_or(0))}},
                    std::move(completion));
}

void Host::requestProjectActivity(HostCompletion completion)
{
    const KindInfo& k = info(HostRequestKind::projectActivity);
    // No connection and a full table give the same text, which only asks to try again.
    if (!m_parentConnected || pendingCount(HostRequestKind::projectActivity) >= kMaxProjectActivityRequests)
        return completion(hostFailure(k.notConnected));
    const QString operationID = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    sendHostRequest(HostRequestKind::projectActivity, operationID, QJsonObject{{"operationID", operationID}},
                    std::move(completion));
}

// Makes its own operation id, an upper-case UUID without braces, and sends it in the event so the
// answer can name it. The baseline travels unchanged beside the new note.
void Host::requestNoteEdit(const QString& captureID, const QString& note, const QString& baseline,
                           HostCompletion completion)
{
    if (!m_parentConnected)
        return completion(hostFailure(info(HostRequestKind::note).notConnected));
    const QString operationID = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    sendHostRequest(HostRequestKind::note, operationID,
                    QJsonObject{{"operationID", operationID}, {"captureID", captureID}, {"note", note},
                                {"baseline", baseline}},
                    std::move(completion));
}

// Sends the caller's payload whole, with its own operationID as the key. A payload without a text
// id is refused with the notConnected text even while the host is connected.
void Host::requestStatusEdit(const QJsonObject& payload, HostCompletion completion)
{
    if (!m_parentConnected || !hasOperationID(payload))
        return completion(hostFailure(info(HostRequestKind::status).notConnected));
    sendHostRequest(HostRequestKind::status, payload.value("operationID").toString(), payload, std::move(completion));
}

void Host::requestFieldsEdit(const QJsonObject& payload, HostCompletion completion)
{
    // Field edits wait keyed by their id, so it must be a real UUID.
    if (!m_parentConnected || !hasOperationID(payload) || !isUuidText(payload.value("operationID").toString()))
        return completion(hostFailure(info(HostRequestKind::fields).notConnected));
    sendHostRequest(HostRequestKind::fields, payload.value("operationID").toString(), payload, std::move(completion));
}

// Takes the same path as a status edit: any text id is accepted, without the UUID test field edits
// have.
void Host::requestNotificationMerge(const QJsonObject& payload, HostCompletion completion)
{
    if (!m_parentConnected || !hasOperationID(payload))
        return completion(hostFailure(info(HostRequestKind::notificationMerge).notConnected));
    sendHostRequest(HostRequestKind::notificationMerge, payload.value("operationID").toString(), payload,
                    std::move(completion));
}

const char* Host::hostResultMethod(HostRequestKind kind)
{
    return info(kind).resultMethod;
}

const char* Host::notConnectedText(HostRequestKind kind)
{
    return info(kind).notConnected;
}

// Matches a host's result to its waiting request by method name and operationID, completes that
// request, then answers the host. An unknown or late id, such as one arriving after the timeout,
// completes nothing but still gets the normal reply.
void Host::handleHostResult(const HostRequest& request, const ReplyHandle& reply)
{
    const KindInfo* k = nullptr;
    for (const KindInfo& candidate : kKinds) {
        if (request.method == QLatin1String(candidate.resultMethod))
            k = &candidate;
    }
    if (!k) // only the method table routes here, and only with these names
        throw hostFailure("未知主体接口：" + escapedForMessage(request.method.toStdString()));
    const QString operationID = QString::fromStdString(request.string("operationID"));
    if (std::optional<PendingHostRequest> entry = takePending(k->kind, operationID)) {
        const QJsonValue ok = request.params.value("ok");
        const QJsonValue result = request.params.value("result");
        // A delete confirmed without a result object counts as failed, because its completion is
        // given that object. For example, ok true with no result and no error text ends in
        // defaultFailure.
        const bool deleteWithoutResult = k->kind == HostRequestKind::projectDelete && !result.isObject();
        // Only a JSON true is success; 1, "true" or a missing ok takes the failure branch.
        if (ok.isBool() && ok.toBool() && !deleteWithoutResult) {
            // What the completion receives depends on the kind: a delete gets the inner result, a
            // merge an empty object, and the others the whole params, including ok and
            // operationID.
            if (k->kind == HostRequestKind::projectDelete)
                entry->completion(result.toObject());
            else if (k->kind == HostRequestKind::notificationMerge)
                entry->completion(QJsonObject());
            else
                entry->completion(request.params);
        } else {
            const QJsonValue error = request.params.value("error");
            entry->completion(hostFailure(error.isString() ? error.toString().toStdString() : k->defaultFailure));
        }
    }
    // The reply follows the completion, so a merge's snapshot is taken after the completion has
    // run.
    if (k->kind == HostRequestKind::notificationMerge)
        replySnapshot(reply);
    else
        reply->reply(true);
}

// Announces a change with a fresh snapshot, split between this thread and the output's worker when
// a job is offered, otherwise written here in one go. An exception caught here becomes an error
// event instead of reaching the caller.
void Host::sendChanged()
{
    try {
        // Only the taking waits here; the text is written on the output's worker.
        if (std::optional<HostOutput::Job> job = snapshotEventJob("changed")) {
            m_output.writeLater(std::move(*job));
            return;
        }
        writeSnapshotEvent("changed");
    } catch (const std::exception& error) {
        sendError(error.what());
    }
}

void Host::sendError(const std::string& message)
{
    writeLine(QJsonObject{{"event", "error"}, {"message", QString::fromStdString(message)}});
}

void Host::sendTrashRequest(const QString& captureID)
{
    writeLine(QJsonObject{{"event", "trash-request"}, {"captureID", captureID}});
}

// The captureID key is present even without a capture; it then holds an empty text, not null.
void Host::sendEditorVisibility(bool visible, const std::optional<QString>& captureID)
{
    writeLine(QJsonObject{{"event", "editor-visibility"}, {"visible", visible},
                          {"captureID", captureID.value_or(QString())}});
}

} // namespace corvane
