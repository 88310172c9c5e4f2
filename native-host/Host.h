#pragma once
// The bridge between the host application and this process: newline-delimited
// JSON requests on standard input, one reply per request and unasked events on
// standard output.
//
// Design: chunks read from standard input arrive on the main thread and go
// through the LineReader; each complete line is parsed and dispatched through
// one table of methods, a row each: its name, its parameter table, what it
// answers while the bridge is busy, and its handler (HostMethod.h). The rows of
// the methods the island and the component serve alone come with the parts
// and join the bridge's own. Every handler answers through a RequestReply, which writes
// exactly one reply line (now or from a later completion). Requests the
// process sends to the host wait in per-kind tables with time-outs from the
// Scheduler. Start-up takes the data directory's lock and announces "ready";
// end of input fails what still waits for the host and shuts the process down
// in order.
//
// Output: every line goes through a HostOutput, in order. The snapshot of a
// "changed" event is taken on the main thread and written into its line on the
// output's worker; lines written meanwhile wait behind it, and termination
// writes it before the process ends.
//
// Main thread only. Fatal stops write what is held back, then one "fatal"
// event, and end the process with status 1.

#include "native-host/HostError.h"
#include "native-host/HostOutput.h"
#include "native-host/HostParams.h"
#include "native-host/LineReader.h"

#include "native-host/HostServices.h"

#include "platform/Lifetime.h"
#include "platform/Posix.h"
#include "platform/Queues.h"
#include "platform/Scheduler.h"

#include <QJsonObject>
#include <QObject>
#include <QUuid>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace corvane {

class LineWriter;
class ScreenPermission;
class StdinReader;
class Host;
struct PermissionOutcome;

// One request's answer: written once, by the first of reply() or reject().
// A second answer is not written, and it and a reply destroyed unanswered
// (every request gets exactly one answer) are reported through the host's
// onReplyMisuse, or on standard error. Completions that answer later hold it.
// Main thread.
class RequestReply {
public:
    // The reply may outlive the host: it then writes nothing.
    RequestReply(Host& host, QString id);
    ~RequestReply();
    RequestReply(const RequestReply&) = delete;
    RequestReply& operator=(const RequestReply&) = delete;
    void reply(const QJsonValue& result);
    // The same with the result already written as JSON text (the host snapshot).
    void replyJson(std::string_view result);
    void reject(const std::exception& error, const std::optional<std::string>& code = std::nullopt);
    bool answered() const { return m_answered; }
    const QString& id() const { return m_id; }

private:
    // True when this is the first answer; complains otherwise.
    bool takeAnswer();
    void complain(const char* what) const;

    Host* m_host;
    Lifetime::Token m_hostAlive;
    QString m_id;
    bool m_answered = false;
};

struct HostRequest {
    QString id;
    QString method;
    QJsonObject params;
    bool diagnosticTiming = false;

    // A required text parameter: present, text and not empty; else throws
    // "缺少参数：" followed by the key.
    std::string string(const char* key) const;
    // A required file path: as string(), then as requireFilePath().
    std::string path(const char* key) const;
};

// Refuses a path no file can have (one holding a NUL) with a text that shows it
// whole; the system would otherwise see, and our texts show, only its start.
void requireFilePath(const std::string& path);

// Now as the time of a new capture or import: seconds since 1970.
double captureTimeNow();

// What the host answered to a request of this process: an object or an error.
using HostOutcome = Result<QJsonObject>;
using HostCompletion = std::function<void(HostOutcome)>;

enum class HostRequestKind { projectDelete, projectActivity, note, status, fields, notificationMerge };
inline constexpr std::size_t kHostRequestKinds = 6;

class Host final : public QObject {
    Q_OBJECT
public:
    Host(std::vector<std::string> arguments, LineWriter& writer, Scheduler& scheduler,
         ScreenPermission& permission, int inputFd = 0, QObject* parent = nullptr);
    ~Host() override;

    // Set before start(). The island's and the component's method rows join
    // the bridge's own.
    void setParts(HostParts parts);
    // Start-up: data directory, lock, component, "ready", then reading
    // standard input.
    void start();

    // One chunk from standard input; empty means end of input.
    void receive(std::string_view chunk);
    void dispatch(const QJsonObject& request);
    bool writeLine(const QJsonObject& object);
    // Writes one line already encoded, its 0x0A included.
    bool writeEncodedLine(std::string_view line);

    // A termination request (SIGTERM stands in for the application's quit).
    void requestTermination();
    void closeWithoutHost();
    void finishTermination();

    // The host snapshot with the contract keys; throws when it cannot be made.
    QJsonObject snapshot();
    // Wired to the capture component: produces its host snapshot as an object.
    void setSnapshotSource(std::function<QJsonObject()> source) { m_snapshotSource = std::move(source); }
    // Wired to the capture component: its host snapshot as protocol text with
    // the given markers, none when it offers only the object.
    using SnapshotTextSource = std::function<std::optional<std::string>(const std::vector<std::string>& markers)>;
    void setSnapshotTextSource(SnapshotTextSource source) { m_snapshotTextSource = std::move(source); }
    // Wired to the capture component: the same text in two steps (see
    // HostComponent::snapshotTextJob); none when it offers no such split.
    using SnapshotJobSource =
        std::function<std::optional<HostComponent::SnapshotJob>(const std::vector<std::string>& markers)>;
    void setSnapshotJobSource(SnapshotJobSource source) { m_snapshotJobSource = std::move(source); }
    // Closes the capture component; the completion reports whether it closed.
    void setComponentClose(std::function<void(std::function<void(bool)>)> close) { m_componentClose = std::move(close); }
    // The component's permission check: the in-process answer, else a probe.
    std::function<bool()> screenPermissionCheck();

    // Requests to the host application (the component's callbacks). Each
    // completion is called exactly once: with the host's answer, the kind's
    // time-out failure, or its disconnect failure.
    void requestProjectDelete(const QString& projectID, const QString& operationID,
                              std::optional<std::int64_t> expectedRevision, HostCompletion completion);
    void requestProjectActivity(HostCompletion completion);
    void requestNoteEdit(const QString& captureID, const QString& note, const QString& baseline,
                         HostCompletion completion);
    void requestStatusEdit(const QJsonObject& payload, HostCompletion completion);
    void requestFieldsEdit(const QJsonObject& payload, HostCompletion completion);
    void requestNotificationMerge(const QJsonObject& payload, HostCompletion completion);

    // Plain events of the component's callbacks. "changed" carries the
    // snapshot's text as the source writes it, never decoded on the way; with
    // a job source the text is written off the main thread, the line keeping
    // its place in the output.
    void sendChanged();
    void sendError(const std::string& message);
    void sendTrashRequest(const QString& captureID);
    void sendEditorVisibility(bool visible, const std::optional<QString>& captureID);

    // The island runtime, created on first use; throws what its creation
    // throws (nothing is kept then).
    HostIsland& island();
    // The island folder: "Island" beside the data directory.
    static std::string islandFolder(const std::string& dataDirectory);

    HostComponent* component() const { return m_component.get(); }
    // The component; throws "截图组件未接入" when there is none.
    HostComponent& requireComponent() const;
    // Answers with the snapshot, written straight as its text where it can be.
    void replySnapshot(const ReplyHandle& reply);
    HostIsland* islandRuntime() const { return m_islandRuntime.get(); }
    bool parentConnected() const { return m_parentConnected; }
    bool busy() const { return m_busy; }
    const std::string& root() const { return m_root; }
    std::size_t pendingCount(HostRequestKind kind) const;
    // Every method name the bridge routes, the island's and the component's
    // included, and the parameter table of each, in routing order.
    std::vector<std::string> methodNames() const;
    std::vector<MethodParams> methodParams() const;

    // Told of a request answered twice or left unanswered (a fault of ours);
    // standard error when unset.
    std::function<void(const std::string&)> onReplyMisuse;

private:
    struct PendingHostRequest {
        HostCompletion completion;
        TimerId timer = 0;
    };
    using PendingTable = std::map<QString, PendingHostRequest>;

    [[noreturn]] void fatalStop(const std::string& message);
    // Writes {"data": snapshot with the contract keys, "event": event};
    // throws when the snapshot cannot be made.
    bool writeSnapshotEvent(const char* event);
    // The same line made by a job on the output's worker, from what the job
    // source takes now; none without a job source. Throws what taking the
    // snapshot throws; the job itself makes an "error" event of its failure.
    std::optional<HostOutput::Job> snapshotEventJob(const char* event);
    // The snapshot with the contract keys as protocol text; none when the
    // component offers only the object. Throws when it cannot be made.
    std::optional<std::string> snapshotText();
    // The "ready" event: the contract keys and, with a component, its snapshot.
    void writeReady();
    void takeLock();
    // Locks the island folder beside the data folder; throws the user's text
    // when another process holds it or it cannot be locked. Empty when the
    // folder is a link or no folder: the shelf refuses that itself.
    UniqueFd lockIslandFolder();
    // Stops the process unless path is UTF-8 text.
    void requireUtf8DataPath(const std::string& path);
    void createComponent();
    // What the component reports and asks, given when it is made.
    HostComponentEvents componentEvents();
    HostComponentRequests hostRequests();
    void wireComponent();
    bool nothingBusy() const;
    void scheduleOrphanRetry();
    void handleLine(const std::string& line);
    // The bridge's own rows, in the protocol's routing order.
    static std::vector<HostMethod> bridgeMethods();
    const HostMethod* findMethod(const QString& name) const;
    // The method name of the host's answer to a request of this kind.
    static const char* hostResultMethod(HostRequestKind kind);
    // The failure of a request of this kind when there is no host to ask.
    static const char* notConnectedText(HostRequestKind kind);

    // Method handlers.
    void handleScreenPermission(const HostRequest& request, const ReplyHandle& reply);
    void handleSnapshot(const HostRequest& request, const ReplyHandle& reply);
    void handleHostResult(const HostRequest& request, const ReplyHandle& reply);
    void handleAddAttachments(const HostRequest& request, const ReplyHandle& reply);
    void handleHostWorkFile(const HostRequest& request, const ReplyHandle& reply);
    void handleCapture(const HostRequest& request, const ReplyHandle& reply);
    void handleClose(const HostRequest& request, const ReplyHandle& reply);

    // The capture's steps after its preparation (see handleCapture).
    void startCapture(const HostRequest& request, const ReplyHandle& reply, const QUuid& intent);
    void captureSaved(const HostComponent::CapturedRegion& region, const QJsonObject& anchor,
                      const ReplyHandle& reply, const QUuid& intent);

    // Answers a permission request whose checks have ended: its stage
    // events (when timing is on), then the reply.
    void answerPermission(const HostRequest& request, const ReplyHandle& reply, const PermissionOutcome& outcome);
    // After a close: ends the process once no permission check is pending.
    void terminateAfterChecks();

    // Pending requests to the host.
    PendingTable& table(HostRequestKind kind) { return m_pending[static_cast<std::size_t>(kind)]; }
    void sendHostRequest(HostRequestKind kind, const QString& operationID, QJsonObject event,
                         HostCompletion completion);
    std::optional<PendingHostRequest> takePending(HostRequestKind kind, const QString& operationID);
    void failPendingForDisconnect();

    friend class RequestReply;

    // First, so it ends after the members below: callbacks fired while they
    // are torn down (the component, the island) still reach the host.
    Lifetime m_lifetime;
    std::vector<std::string> m_arguments;
    HostOutput m_output; // every line goes through it, in order
    Scheduler& m_scheduler;
    ScreenPermission& m_permission;
    int m_inputFd;

    // Bridge state; field meanings follow the protocol's description.
    UniqueFd m_lockFd;
    bool m_busy = false;
    LineReader m_input;
    QUuid m_latestIntent = QUuid::createUuid();
    std::string m_root;
    std::optional<std::string> m_pythonExecutable;
    bool m_terminationAllowed = false;
    bool m_parentConnected = true;
    bool m_parentDisconnectHandled = false;
    TimerId m_orphanCloseTimer = 0;
    bool m_orphanCloseInProgress = false;
    std::array<PendingTable, kHostRequestKinds> m_pending;

    HostParts m_parts;
    // Every routed method: the bridge's rows, the island's, the component's.
    std::vector<HostMethod> m_methods;
    std::unique_ptr<HostComponent> m_component;
    std::unique_ptr<HostIsland> m_islandRuntime;
    UniqueFd m_islandLockFd; // held while m_islandRuntime lives
    std::function<QJsonObject()> m_snapshotSource;
    SnapshotTextSource m_snapshotTextSource;
    SnapshotJobSource m_snapshotJobSource;
    std::function<void(std::function<void(bool)>)> m_componentClose;
    std::unique_ptr<StdinReader> m_reader;
    // Permission requests whose checks have not answered yet; a close waits
    // for them, so each still gets its answer.
    int m_permissionChecksPending = 0;
    bool m_terminateAfterChecks = false;
    // Last, so it is joined first: the checks wait seconds on a child or the
    // desktop's portal, one at a time, off the main thread.
    std::unique_ptr<SerialQueue> m_permissionChecks;
};

} // namespace corvane
