#include "native-host/Host.h"

#include "native-host/LineWriter.h"
#include "native-host/ScreenPermission.h"
#include "native-host/CommandLine.h"
#include "native-host/FolderLock.h"
#include "native-host/HostJson.h"
#include "native-host/LineRequestId.h"
#include "native-host/StdinReader.h"
#include "platform/Text.h"

#include "platform/JsonWriter.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include <cstdio>

namespace corvane {

namespace {

constexpr const char* kContractKeys[] = {
    "taskMutationContract", "assignmentContract", "requesterContract",
    "catalogCreationContract", "catalogNameContract", "taskFieldContract",
};

constexpr std::chrono::milliseconds kOrphanCloseRetry{100};

// The answer to a request nested deeper than the parser reads.
constexpr const char* kRequestTooDeep = "请求的 JSON 嵌套层级过深，未执行";

void addContractKeys(QJsonObject& object)
{
    for (const char* key : kContractKeys)
        object[QLatin1String(key)] = 1;
}

// The bytes encodeProtocolLine gives for {"data": snapshot, "event": event},
// without decoding the snapshot into an object. Any thread.
std::string snapshotEventLine(std::string_view data, const char* event)
{
    std::string line;
    line.reserve(data.size() + 64); // one allocation for a line of megabytes
    {
        JsonWriter w(line, JsonWriteOptions{.sortedKeys = true, .escapeSlashes = true});
        w.beginObject();
        w.key("data");
        w.raw(data);
        w.field("event", event);
        w.endObject();
    }
    line.push_back('\n');
    return line;
}

// The line sendError writes for message; empty when it cannot be encoded. Any thread.
std::string errorEventLine(const std::string& message)
{
    std::optional<std::string> line =
        encodeProtocolLine(QJsonObject{{"event", "error"}, {"message", QString::fromStdString(message)}});
    if (!line)
        return {};
    line->push_back('\n');
    return std::move(*line);
}

} // namespace

// ---- replies ----

RequestReply::RequestReply(Host& host, QString id)
    : m_host(&host), m_hostAlive(host.m_lifetime.token()), m_id(std::move(id))
{
}

RequestReply::~RequestReply()
{
    if (!m_answered)
        complain("left unanswered");
}

bool RequestReply::takeAnswer()
{
    if (m_answered) {
        complain("answered twice");
        return false;
    }
    m_answered = true;
    return true;
}

void RequestReply::complain(const char* what) const
{
    const std::string text = "request " + m_id.toStdString() + " " + what;
    if (!m_hostAlive.expired() && m_host->onReplyMisuse)
        m_host->onReplyMisuse(text);
    else
        std::fprintf(stderr, "Corvane host: %s\n", text.c_str());
}

void RequestReply::reply(const QJsonValue& result)
{
    if (!takeAnswer())
        return;
    if (!m_hostAlive.expired())
        m_host->writeLine(QJsonObject{{"id", m_id}, {"result", result}});
}

void RequestReply::replyJson(std::string_view result)
{
    if (!takeAnswer() || m_hostAlive.expired())
        return;
    // The bytes writeLine gives for {"id", "result"}: keys in that order.
    std::string line;
    line.reserve(result.size() + static_cast<std::size_t>(m_id.size()) * 3 + 32);
    {
        JsonWriter w(line, JsonWriteOptions{.sortedKeys = true, .escapeSlashes = true});
        w.beginObject();
        w.field("id", m_id);
        w.key("result");
        w.raw(result);
        w.endObject();
    }
    line.push_back('\n');
    m_host->writeEncodedLine(line);
}

void RequestReply::reject(const std::exception& error, const std::optional<std::string>& code)
{
    if (!takeAnswer())
        return;
    if (!m_hostAlive.expired())
        m_host->writeLine(failureReply(m_id, error.what(), code, diagnosticCodeOf(error)));
}

std::string HostRequest::string(const char* key) const
{
    const QJsonValue value = params.value(QLatin1String(key));
    if (!value.isString() || value.toString().isEmpty())
        throw hostFailure(std::string("缺少参数：") + key);
    return value.toString().toStdString();
}

std::string HostRequest::path(const char* key) const
{
    std::string value = string(key);
    requireFilePath(value);
    return value;
}

void requireFilePath(const std::string& path)
{
    if (path.find('\0') != std::string::npos)
        throw hostFailure("文件路径含空字符，无法使用：" + escapedForMessage(path));
}

// ---- construction and start-up ----

Host::Host(std::vector<std::string> arguments, LineWriter& writer, Scheduler& scheduler,
           ScreenPermission& permission, int inputFd, QObject* parent)
    : QObject(parent), m_arguments(std::move(arguments)), m_output(writer), m_scheduler(scheduler),
      m_permission(permission), m_inputFd(inputFd)
{
    setParts({}); // the bridge's own methods until the parts come
}

Host::~Host()
{
    // The owned objects go first, while the fields their callbacks reach are
    // still whole.
    m_islandRuntime.reset();
    // Unset first, so its reports while it is torn down are dropped.
    std::unique_ptr<HostComponent> component = std::move(m_component);
    component.reset();
    if (m_orphanCloseTimer)
        m_scheduler.cancel(m_orphanCloseTimer);
    for (PendingTable& pending : m_pending) {
        for (auto& [id, entry] : pending)
            m_scheduler.cancel(entry.timer);
    }
}

void Host::fatalStop(const std::string& message)
{
    // What was written before the stop reaches the host before it.
    m_output.finish();
    writeLine(QJsonObject{{"event", "fatal"}, {"message", QString::fromStdString(message)}});
    // Nothing else may run: the lock (if taken) goes with the process.
    ::_exit(1);
}

void Host::start()
{
    // There is no global menu bar to install on this desktop; quitting comes
    // through requestTermination instead.
    const std::optional<std::string> data = optionValue(m_arguments, kDataFlag);
    if (!data)
        fatalStop("缺少数据目录");
    // The store, the island and the windows name files through Qt's UTF-16
    // text, where bytes that are not UTF-8 all become U+FFFD: two such folders
    // would share one store while each holds its own lock.
    requireUtf8DataPath(*data);
    std::error_code error;
    // Not folded lexically: ".." after a symbolic link must mean what the
    // system makes of it, or another folder than the one named gets locked.
    // What stands in the way is said in words, with the system's own after.
    auto stopFor = [&](const char* call, const std::string& path) {
        fatalStop(folderFailure(kDataFolderSubject, error.value(), errnoMessage(call, path, error.value())));
    };
    m_root = std::filesystem::absolute(*data, error).string();
    if (error)
        stopFor("resolve", *data);
    std::filesystem::create_directories(m_root, error);
    if (error)
        stopFor("mkdir", m_root);
    // From here on the folder is named as the system found it, so the store,
    // the lock and the island folder beside it agree whatever the spelling.
    m_root = std::filesystem::canonical(m_root, error).string();
    if (error)
        stopFor("resolve", *data);
    requireUtf8DataPath(m_root);
    takeLock();
    m_pythonExecutable = optionValue(m_arguments, kPythonFlag);
    createComponent();

    writeReady();

    const Lifetime::Token alive = m_lifetime.token();
    m_reader = std::make_unique<StdinReader>(m_inputFd, [this, alive](std::string_view chunk) {
        if (!alive.expired())
            receive(chunk);
    });
}

void Host::requireUtf8DataPath(const std::string& path)
{
    if (!isValidUtf8(path))
        fatalStop("数据目录路径含无法识别的字符（须为 UTF-8 文本），请换用其他文件夹：" + escapedForMessage(path));
}

void Host::takeLock()
{
    const std::string lockPath = (std::filesystem::path(m_root) / kFolderLockName).string();
    UniqueFd folder(retryEintr([&] { return ::open(m_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    const int error = folder.valid() ? lockFolderAt(folder.get(), m_lockFd) : errno;
    if (error != 0) {
        // A read-only disk, a missing permission or a planted link is no second
        // process: the user is told what stands in the way.
        if (error != EWOULDBLOCK)
            std::fprintf(stderr, "Corvane host: %s\n", errnoMessage("open", lockPath, error).c_str());
        fatalStop(folderLockFailure(kDataFolderSubject, error, lockPath));
    }
}

void Host::createComponent()
{
    if (!m_parts.makeComponent)
        return;
    HostComponentConfiguration configuration;
    configuration.dataDirectory = QUrl::fromLocalFile(QString::fromStdString(m_root + "/"));
    configuration.pythonExecutable = m_pythonExecutable;
    configuration.notificationDuration = 5;
    configuration.interactionGrace = 0;
    configuration.screenPermissionCheck = screenPermissionCheck();
    configuration.screenPermissionAppName = QStringLiteral("Corvane");
    configuration.events = componentEvents();
    try {
        m_component = m_parts.makeComponent(std::move(configuration));
    } catch (const std::exception& failure) {
        fatalStop(failure.what());
    }
    wireComponent();
}

HostComponentEvents Host::componentEvents()
{
    // Reports made while the component is built or torn down (m_component
    // unset) are dropped: the host hears of it from "ready" on.
    const Lifetime::Token alive = m_lifetime.token();
    auto wired = [this, alive] { return !alive.expired() && m_component; };
    HostComponentEvents events;
    events.onChange = [this, wired] {
        if (wired())
            sendChanged();
    };
    events.onEditorVisibility = [this, wired](bool visible, std::optional<std::string> captureID) {
        if (!wired())
            return;
        std::optional<QString> id;
        if (captureID)
            id = QString::fromStdString(*captureID);
        sendEditorVisibility(visible, id);
    };
    events.onError = [this, wired](const std::string& message) {
        if (wired())
            sendError(message);
    };
    events.onTrashRequest = [this, wired](const std::string& captureID) {
        if (wired())
            sendTrashRequest(QString::fromStdString(captureID));
    };
    events.requests = hostRequests();
    return events;
}

void Host::wireComponent()
{
    HostComponent* component = m_component.get();
    m_snapshotSource = [component] { return component->snapshot(); };
    m_snapshotTextSource = [component](const std::vector<std::string>& markers) {
        return component->snapshotText(markers);
    };
    m_snapshotJobSource = [component](const std::vector<std::string>& markers) {
        return component->snapshotTextJob(markers);
    };
    m_componentClose = [component](std::function<void(bool)> completion) { component->close(std::move(completion)); };
}

namespace {

// The component's answer callback as a completion of the request tables.
HostCompletion completionFor(HostAnswer answer)
{
    return [answer = std::move(answer)](HostOutcome outcome) {
        if (!outcome)
            answer(std::nullopt, outcome.error().text());
        else
            answer(*outcome, std::nullopt);
    };
}

} // namespace

HostComponentRequests Host::hostRequests()
{
    const Lifetime::Token alive = m_lifetime.token();
    // With the bridge gone a request fails at once with its not-connected text.
    auto gone = [](HostRequestKind kind, const HostAnswer& answer) { answer(std::nullopt, notConnectedText(kind)); };
    HostComponentRequests requests;
    requests.projectDelete = [this, alive, gone](const std::string& projectID, const std::string& operationID,
                                                 std::optional<std::int64_t> expectedRevision, HostAnswer answer) {
        if (alive.expired())
            return gone(HostRequestKind::projectDelete, answer);
        requestProjectDelete(QString::fromStdString(projectID), QString::fromStdString(operationID),
                             expectedRevision, completionFor(std::move(answer)));
    };
    requests.projectActivity = [this, alive, gone](HostAnswer answer) {
        if (alive.expired())
            return gone(HostRequestKind::projectActivity, answer);
        requestProjectActivity(completionFor(std::move(answer)));
    };
    requests.noteEdit = [this, alive, gone](const std::string& captureID, const std::string& note,
                                            const std::string& baseline, HostAnswer answer) {
        if (alive.expired())
            return gone(HostRequestKind::note, answer);
        requestNoteEdit(QString::fromStdString(captureID), QString::fromStdString(note),
                        QString::fromStdString(baseline), completionFor(std::move(answer)));
    };
    requests.statusEdit = [this, alive, gone](const QJsonObject& payload, HostAnswer answer) {
        if (alive.expired())
            return gone(HostRequestKind::status, answer);
        requestStatusEdit(payload, completionFor(std::move(answer)));
    };
    requests.fieldsEdit = [this, alive, gone](const QJsonObject& payload, HostAnswer answer) {
        if (alive.expired())
            return gone(HostRequestKind::fields, answer);
        requestFieldsEdit(payload, completionFor(std::move(answer)));
    };
    requests.notificationMerge = [this, alive, gone](const QJsonObject& payload, HostAnswer answer) {
        if (alive.expired())
            return gone(HostRequestKind::notificationMerge, answer);
        requestNotificationMerge(payload, completionFor(std::move(answer)));
    };
    return requests;
}

HostComponent& Host::requireComponent() const
{
    if (!m_component)
        throw hostFailure("截图组件未接入");
    return *m_component;
}

QJsonObject Host::snapshot()
{
    if (!m_snapshotSource)
        throw hostFailure("截图组件未接入");
    QJsonObject object = m_snapshotSource();
    addContractKeys(object);
    return object;
}

std::optional<std::string> Host::snapshotText()
{
    if (!m_snapshotTextSource)
        return std::nullopt;
    return m_snapshotTextSource(std::vector<std::string>(std::begin(kContractKeys), std::end(kContractKeys)));
}

void Host::replySnapshot(const ReplyHandle& reply)
{
    if (std::optional<std::string> data = snapshotText())
        reply->replyJson(*data);
    else
        reply->reply(snapshot());
}

void Host::writeReady()
{
    std::optional<std::string> data;
    bool asObject = false;
    if (m_snapshotSource) {
        try {
            data = snapshotText();
            asObject = !data;
        } catch (const std::exception& failure) {
            fatalStop(failure.what());
        }
    }
    if (asObject) {
        QJsonObject ready{{"event", "ready"}};
        addContractKeys(ready);
        try {
            ready["data"] = snapshot();
        } catch (const std::exception& failure) {
            fatalStop(failure.what());
        }
        writeLine(ready);
        return;
    }
    // The bytes writeLine gives for the same object; the writer puts the
    // members in key order.
    std::string line;
    line.reserve((data ? data->size() : 0) + 256);
    {
        JsonWriter w(line, JsonWriteOptions{.sortedKeys = true, .escapeSlashes = true});
        w.beginObject();
        for (const char* key : kContractKeys)
            w.field(key, std::int64_t{1});
        if (data) {
            w.key("data");
            w.raw(*data);
        }
        w.field("event", "ready");
        w.endObject();
    }
    line.push_back('\n');
    m_output.writeBytes(line);
}

bool Host::writeSnapshotEvent(const char* event)
{
    std::optional<std::string> data = snapshotText();
    if (!data)
        return writeLine(QJsonObject{{"event", event}, {"data", snapshot()}});
    return m_output.writeBytes(snapshotEventLine(*data, event));
}

std::optional<HostOutput::Job> Host::snapshotEventJob(const char* event)
{
    if (!m_snapshotJobSource)
        return std::nullopt;
    std::optional<HostComponent::SnapshotJob> text =
        m_snapshotJobSource(std::vector<std::string>(std::begin(kContractKeys), std::end(kContractKeys)));
    if (!text)
        return std::nullopt;
    return HostOutput::Job([text = std::move(*text), event]() -> std::string {
        try {
            return snapshotEventLine(text(), event);
        } catch (const std::exception& failure) {
            return errorEventLine(failure.what());
        }
    });
}

// ---- framing ----

void Host::receive(std::string_view chunk)
{
    if (chunk.empty()) {
        // The unterminated tail, if any, is dropped with the connection.
        m_parentConnected = false;
        if (m_reader)
            m_reader->stop();
        closeWithoutHost();
        return;
    }
    std::vector<std::string> lines;
    if (m_input.feed(chunk, lines) == LineReader::Status::overLimit)
        fatalStop("主体请求超出限制");
    for (const std::string& line : lines)
        handleLine(line);
}

void Host::handleLine(const std::string& line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(line.data(), static_cast<qsizetype>(line.size())), &error);
    if (error.error != QJsonParseError::NoError) {
        // Too deep to parse, yet its id can be read: the host waiting on that
        // id is answered, in words about the request.
        if (error.error == QJsonParseError::DeepNesting) {
            if (const std::optional<QString> id = lineRequestId(line)) {
                RequestReply(*this, *id).reject(hostFailure(kRequestTooDeep));
                return;
            }
        }
        writeLine(QJsonObject{{"event", "error"}, {"message", error.errorString()}});
        return;
    }
    if (!document.isObject()) {
        writeLine(QJsonObject{{"event", "error"}, {"message", "无效请求"}});
        return;
    }
    dispatch(document.object());
}

bool Host::writeLine(const QJsonObject& object) { return m_output.writeLine(object); }

bool Host::writeEncodedLine(std::string_view line) { return m_output.writeBytes(line); }

// ---- shutdown ----

void Host::requestTermination()
{
    if (m_terminationAllowed) {
        // A "changed" line still being made is written before the loop ends.
        m_output.finish();
        QCoreApplication::exit(0);
        return;
    }
    if (m_parentConnected) {
        writeLine(QJsonObject{{"event", "quit-requested"}});
        return;
    }
    closeWithoutHost();
}

void Host::closeWithoutHost()
{
    if (m_terminationAllowed)
        return;
    if (!m_parentDisconnectHandled) {
        m_parentDisconnectHandled = true;
        if (m_islandRuntime)
            m_islandRuntime->parentDisconnected();
        failPendingForDisconnect();
        // Nobody is left to want the selection: the overlay must not wait
        // for a person who may never come back to it.
        if (m_component)
            m_component->cancelCapture();
    }
    // Permission requests still checking are answered first.
    if (nothingBusy() && m_permissionChecksPending == 0) {
        if (m_orphanCloseTimer) {
            m_scheduler.cancel(m_orphanCloseTimer);
            m_orphanCloseTimer = 0;
        }
        if (m_orphanCloseInProgress)
            return;
        if (!m_componentClose) {
            // No component was ever wired: nothing is open that needs closing.
            finishTermination();
            return;
        }
        m_orphanCloseInProgress = true;
        const Lifetime::Token alive = m_lifetime.token();
        m_componentClose([this, alive](bool closed) {
            if (alive.expired())
                return;
            m_orphanCloseInProgress = false;
            if (closed)
                finishTermination();
            else
                // Nobody is left to ask again (an editor that could not save
                // keeps the component open): retry rather than leave an orphan.
                scheduleOrphanRetry();
        });
        return;
    }
    scheduleOrphanRetry();
}

bool Host::nothingBusy() const
{
    return !m_busy && (!m_islandRuntime || m_islandRuntime->busy() == 0);
}

void Host::scheduleOrphanRetry()
{
    if (m_orphanCloseTimer || m_terminationAllowed)
        return;
    const Lifetime::Token alive = m_lifetime.token();
    m_orphanCloseTimer = m_scheduler.schedule(kOrphanCloseRetry, [this, alive] {
        if (alive.expired())
            return;
        m_orphanCloseTimer = 0;
        closeWithoutHost();
    });
}

void Host::finishTermination()
{
    if (m_orphanCloseTimer) {
        m_scheduler.cancel(m_orphanCloseTimer);
        m_orphanCloseTimer = 0;
    }
    if (m_islandRuntime)
        m_islandRuntime->shutdown();
    m_terminationAllowed = true;
    if (m_reader)
        m_reader->stop();
    requestTermination();
}

std::function<bool()> Host::screenPermissionCheck()
{
    ScreenPermission* permission = &m_permission;
    return [permission] { return permission->preflight() || permission->fresh(); };
}

} // namespace corvane
