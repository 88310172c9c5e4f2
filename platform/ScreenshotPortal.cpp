/*
 * Takes screenshots through the desktop's portal on D-Bus and turns each outcome into a
 * PortalFrame. A request listens for the Response signal, sends the call and starts a timeout; the
 * first outcome to reach finish() wins, because finish() clears m_pending and the others check it.
 * A request that timed out or was cancelled moves to m_lingering for a while, so that a frame
 * arriving late is deleted rather than left on disk. Callbacks hold weak references and do nothing
 * once their request is gone. Two blocking questions, separate from any request, ask whether the
 * portal answers and whether a refusal is stored.
 */
#include "platform/ScreenshotPortal.h"

#include "platform/Posix.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusObjectPath>
#include <QFile>
#include <QObject>
#include <QUrl>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace corvane {

namespace {

// A frame of a few large outputs is tens of megabytes; anything far beyond is
// not a screenshot.
constexpr std::size_t kFrameSizeLimit = std::size_t(1) << 30;

PortalFrame frameWith(PortalFrame::Status status, QString detail)
{
    PortalFrame frame;
    frame.status = status;
    frame.detail = std::move(detail);
    return frame;
}

// Sorts call errors by what the caller can conclude from them: silence, no portal, a refusal, or
// another failure. replyOf() relies on timedOut here to tell a silent service from one that
// answered with an error.
PortalFrame::Status statusOfCallError(const QDBusError& error)
{
    switch (error.type()) {
    // A portal that never replies is as silent as one that never answers.
    case QDBusError::NoReply:
    case QDBusError::Timeout:
        return PortalFrame::Status::timedOut;
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownMethod:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
        return PortalFrame::Status::unavailable;
    case QDBusError::AccessDenied:
        return PortalFrame::Status::refused;
    default:
        break;
    }
    // These two errors have no value of their own in QDBusError's type enumeration, so they can
    // only be told apart by name.
    if (error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return PortalFrame::Status::unavailable;
    if (error.name() == QLatin1String("org.freedesktop.portal.Error.NotAllowed"))
        return PortalFrame::Status::refused;
    return PortalFrame::Status::failed;
}

// A non-empty name must belong to a connection already opened under it, as this constructor only
// looks it up. An unknown name gives an unconnected object, which callers catch with
// isConnected().
QDBusConnection connectionNamed(const QString& name)
{
    return name.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(name);
}

// The request object's path the portal derives from our unique name and the
// token: ":1.42" becomes "1_42".
QString requestPath(const QDBusConnection& bus, const QString& token)
{
    QString sender = bus.baseService();
    if (sender.startsWith(QLatin1Char(':')))
        sender.remove(0, 1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("%1/request/%2/%3").arg(QLatin1String(kPortalPath), sender, token);
}

// Sent without waiting for a reply, so a portal that no longer knows the request costs nothing
// here. An empty path means that nothing was ever asked.
void closeRequest(QDBusConnection& bus, const QString& path)
{
    if (path.isEmpty())
        return;
    bus.asyncCall(QDBusMessage::createMethodCall(QLatin1String(kPortalService), path,
                                                 QLatin1String(kPortalRequestInterface), QStringLiteral("Close")));
}

constexpr const char* kPermissionStoreService = "org.freedesktop.impl.portal.PermissionStore";
constexpr const char* kPermissionStorePath = "/org/freedesktop/impl/portal/PermissionStore";
// The portal keeps screenshot answers under this table and id.
constexpr const char* kScreenshotPermission = "screenshot";
// An application outside a sandbox has the empty id.
constexpr const char* kOurApplicationId = "";

QDBusMessage permissionLookup()
{
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kPermissionStoreService),
                                                       QLatin1String(kPermissionStorePath),
                                                       QLatin1String(kPermissionStoreService), QStringLiteral("Lookup"));
    // The first argument is the table and the second the id within it; both happen to be the same
    // word.
    call << QLatin1String(kScreenshotPermission) << QLatin1String(kScreenshotPermission);
    return call;
}

// The Lookup reply's permissions (a{sas}) say "no" for us.
bool lookupRefusesUs(const QDBusMessage& reply)
{
    // Only an explicit "no" as the first value of our entry is a refusal. An error reply, an empty
    // or differently typed one, and a map without our entry all return false.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    const QVariant first = reply.arguments().constFirst();
    if (first.userType() != qMetaTypeId<QDBusArgument>())
        return false;
    const auto permissions = qdbus_cast<QMap<QString, QStringList>>(first.value<QDBusArgument>());
    const auto ours = permissions.constFind(QLatin1String(kOurApplicationId));
    return ours != permissions.constEnd() && ours->value(0) == QLatin1String("no");
}

// Receives the request object's Response signal.
class ResponseReceiver : public QObject {
    Q_OBJECT
public:
    // Set by requestFrame() and replaced by linger(). A receiver on which it is not set drops the
    // signal.
    std::function<void(uint, const QVariantMap&)> onResponse;

public slots:
    // D-Bus signals are connected to this slot by its signature as text, so a change of name or
    // parameters must be repeated in the SLOT() of both subscribe() and unsubscribe().
    void response(uint code, const QVariantMap& results)
    {
        if (onResponse)
            onResponse(code, results);
    }
};

} // namespace

// Checks the answer step by step and reads the file it names, which is then deleted. Each way to
// fail has its own status, with the reason in detail; bytes is filled only for taken.
PortalFrame portalFrameFromAnswer(uint response, const QVariantMap& results)
{
    if (response == 1)
        return frameWith(PortalFrame::Status::refused, QStringLiteral("the screenshot was refused"));
    if (response != 0)
        return frameWith(PortalFrame::Status::failed, QStringLiteral("portal response %1").arg(response));
    const QVariant uriValue = results.value(QStringLiteral("uri"));
    if (uriValue.typeId() != QMetaType::QString)
        return frameWith(PortalFrame::Status::malformedAnswer, QStringLiteral("no \"uri\" text in the answer"));
    const QString uri = uriValue.toString();
    const QUrl url(uri, QUrl::StrictMode);
    const bool localHost = url.host().isEmpty() || url.host() == QLatin1String("localhost");
    if (!url.isValid() || url.scheme() != QLatin1String("file") || !localHost || url.hasQuery() || url.hasFragment()
        || !url.path().startsWith(QLatin1Char('/')))
        return frameWith(PortalFrame::Status::malformedAnswer, QStringLiteral("not a local file URL: ") + uri);

    // The path itself: toLocalFile() keeps "localhost" as a network share.
    const std::string path = QFile::encodeName(url.path(QUrl::FullyDecoded)).toStdString();
    // O_NOFOLLOW makes the open fail if the last part of the path is a symbolic link, and
    // O_NONBLOCK keeps a named pipe from blocking it. The checks below use the open descriptor, so
    // the file examined is the file read, even if the name is changed meanwhile.
    UniqueFd fd(retryEintr([&] { return ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC); }));
    if (!fd.valid())
        return frameWith(PortalFrame::Status::unreadable, QString::fromStdString(errnoMessage("open", path, errno)));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return frameWith(PortalFrame::Status::unreadable, QString::fromStdString(errnoMessage("stat", path, errno)));
    // Only a plain file of this user is read and removed: a name in a shared
    // folder could have been planted by someone else.
    if (!S_ISREG(st.st_mode) || st.st_uid != ::getuid())
        return frameWith(PortalFrame::Status::unreadable, QStringLiteral("not a file of this user: ") + uri);
    std::string bytes;
    // The file is unlinked before the result is looked at, so a frame that could not be read, or
    // went over the limit, does not stay behind either.
    const int error = readAll(fd.get(), bytes, kFrameSizeLimit);
    ::unlink(path.c_str());
    if (error != 0)
        return frameWith(PortalFrame::Status::unreadable, QString::fromStdString(errnoMessage("read", path, error)));
    PortalFrame frame;
    frame.status = PortalFrame::Status::taken;
    frame.bytes = QByteArray(bytes.data(), qsizetype(bytes.size()));
    return frame;
}

// Deletes the file named by an answer nobody waits for, without reading it. Returns true only if a
// file was really removed; results without a usable "uri" give false.
bool discardPortalFrame(const QVariantMap& results)
{
    const QUrl url(results.value(QStringLiteral("uri")).toString(), QUrl::StrictMode);
    const bool localHost = url.host().isEmpty() || url.host() == QLatin1String("localhost");
    if (!url.isValid() || url.scheme() != QLatin1String("file") || !localHost)
        return false;
    const std::string path = QFile::encodeName(url.path(QUrl::FullyDecoded)).toStdString();
    // lstat describes a symbolic link itself rather than its target, so a link fails the plain
    // file test and is left alone.
    struct stat st {};
    // Only a plain file of this user: a name in a shared folder could be someone else's.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid())
        return false;
    return ::unlink(path.c_str()) == 0;
}

// Owned by m_pending while its outcome is open and by m_lingering while a late answer is awaited.
// An id of 0 in either timer field means that no timer is running.
struct ScreenshotPortal::Request {
    Completion completion;
    TimerId lingerTimer = 0;
    QString path; // the request object listened on
    std::unique_ptr<ResponseReceiver> receiver = std::make_unique<ResponseReceiver>();
    std::unique_ptr<QDBusPendingCallWatcher> watcher;
    TimerId timeout = 0;
};

struct ScreenshotPortal::Bus {
    QDBusConnection connection;
};

ScreenshotPortal::ScreenshotPortal(Scheduler& scheduler, const QString& busName, std::chrono::milliseconds timeout)
    : m_scheduler(scheduler)
    , m_bus(std::make_unique<Bus>(Bus{connectionNamed(busName)}))
    , m_timeout(timeout)
{
}

ScreenshotPortal::~ScreenshotPortal()
{
    // Must come before the loop: cancelling can move the pending request into m_lingering, and the
    // loop then takes it down with the others.
    cancel();
    for (const std::shared_ptr<Request>& request : m_lingering) {
        if (request->lingerTimer)
            m_scheduler.cancel(request->lingerTimer);
        // Disconnecting needs the receiver's pointer, so it has to come before release(). The same
        // order holds wherever a receiver is given up.
        unsubscribe(request);
        request->receiver.release()->deleteLater();
    }
}

bool ScreenshotPortal::pending() const { return m_pending != nullptr; }

void ScreenshotPortal::unsubscribe(const std::shared_ptr<Request>& request)
{
    // Disconnecting works only with the same service, path, interface, signal and slot that
    // subscribe() used. The path is left set, because linger() takes it up again after finish().
    if (!request->path.isEmpty())
        m_bus->connection.disconnect(QLatin1String(kPortalService), request->path, QLatin1String(kPortalRequestInterface),
                         QStringLiteral("Response"), request->receiver.get(), SLOT(response(uint, QVariantMap)));
}

void ScreenshotPortal::subscribe(const std::shared_ptr<Request>& request, const QString& path)
{
    // Drops the old path before the new one is stored, since unsubscribe() reads request->path. A
    // request thus listens on one path at a time.
    unsubscribe(request);
    request->path = path;
    m_bus->connection.connect(QLatin1String(kPortalService), path, QLatin1String(kPortalRequestInterface),
                  QStringLiteral("Response"), request->receiver.get(), SLOT(response(uint, QVariantMap)));
}

// Starts one screenshot. Only one can be pending: a request still open is cancelled first, and its
// completion is never called.
void ScreenshotPortal::requestFrame(Completion completion)
{
    cancel();
    auto request = std::make_shared<Request>();
    request->completion = std::move(completion);
    m_pending = request;
    std::weak_ptr<Request> weak = request;

    if (!m_bus->connection.isConnected()) {
        // Completed from the event loop, as every other outcome is.
        QMetaObject::invokeMethod(
            request->receiver.get(),
            [this, weak] {
                if (auto r = weak.lock())
                    finish(r, frameWith(PortalFrame::Status::unavailable, QStringLiteral("no session bus")));
            },
            Qt::QueuedConnection);
        return;
    }

    // The token becomes the last part of an object path, where only letters, digits and
    // underscores are allowed; Id128 writes the UUID as 32 hex digits without braces or dashes.
    const QString token =
        QStringLiteral("corvane%1_%2").arg(m_nextToken++).arg(QUuid::createUuid().toString(QUuid::Id128));
    // Listening starts before the call is sent. The portal may emit Response right after its
    // reply, and a subscription made only once the reply is read could miss it.
    subscribe(request, requestPath(m_bus->connection, token));
    request->receiver->onResponse = [this, weak](uint code, const QVariantMap& results) {
        if (auto r = weak.lock())
            respond(r, code, results);
    };

    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kPortalService), QLatin1String(kPortalPath),
                                                       QLatin1String(kScreenshotPortalInterface),
                                                       QStringLiteral("Screenshot"));
    const QVariantMap options{{QStringLiteral("handle_token"), token},
                              {QStringLiteral("interactive"), false},
                              {QStringLiteral("modal"), false}};
    call << QString() << options;
    request->watcher = std::make_unique<QDBusPendingCallWatcher>(m_bus->connection.asyncCall(call, int(m_timeout.count())));
    QObject::connect(request->watcher.get(), &QDBusPendingCallWatcher::finished, request->receiver.get(),
                     [this, weak](QDBusPendingCallWatcher* watcher) {
                         // Held for the whole handler: finish() drops the reference in m_pending,
                         // and linger() still needs the request afterwards.
                         auto r = weak.lock();
                         if (!r)
                             return;
                         // This reply only says that the portal took the request and on which path
                         // it will answer. The frame itself comes with the Response signal.
                         const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
                         if (reply.isError()) {
                             const PortalFrame::Status status = statusOfCallError(reply.error());
                             finish(r, frameWith(status, reply.error().name() + QStringLiteral(": ")
                                                             + reply.error().message()));
                             // A portal slow to reply may still answer.
                             if (status == PortalFrame::Status::timedOut)
                                 linger(r);
                             return;
                         }
                         // Portals before the handle token answer on a path of their own.
                         const QString path = reply.value().path();
                         if (path != r->path)
                             subscribe(r, path);
                     });

    // Covers the whole wait, including the time a user spends on a dialog, whereas the limit given
    // to the call ends with the portal's first reply.
    request->timeout = m_scheduler.schedule(m_timeout, [this, weak] {
        auto r = weak.lock();
        if (!r)
            return;
        // This timer has fired, so finish() must find no id left to cancel.
        r->timeout = 0;
        // Not closed: the portal holds a request while its access dialog is
        // up, so a Close neither takes the dialog down nor stops the user's
        // answer being kept; it waits for that answer and then cancels the
        // screenshot the desktop already takes, whose frame is then saved
        // without ever being named. Its late answer is awaited instead, and
        // its frame removed.
        std::shared_ptr<Request> late = r;
        finish(r, frameWith(PortalFrame::Status::timedOut, QStringLiteral("no answer from the screenshot portal")));
        linger(late);
    });
}

// Takes the answer of the pending request. Code 2 needs a second question before its status is
// known; all other codes are settled at once by portalFrameFromAnswer().
void ScreenshotPortal::respond(const std::shared_ptr<Request>& request, uint response, const QVariantMap& results)
{
    if (request != m_pending)
        return;
    if (response == 2) {
        refusalOrFailure(request);
        return;
    }
    finish(request, portalFrameFromAnswer(response, results));
}

void ScreenshotPortal::refusalOrFailure(const std::shared_ptr<Request>& request)
{
    // A desktop that asked the user answers a refusal as a failure (2); the
    // permission store tells the two apart.
    auto* watcher = new QDBusPendingCallWatcher(m_bus->connection.asyncCall(permissionLookup(), 3000), request->receiver.get());
    // The request stays pending during the lookup and its overall timeout keeps running, so the
    // timeout may still finish it first. The check against m_pending below then drops the lookup's
    // result.
    std::weak_ptr<Request> weak = request;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, request->receiver.get(),
                     [this, weak](QDBusPendingCallWatcher* call) {
                         call->deleteLater();
                         auto r = weak.lock();
                         if (!r || r != m_pending)
                             return;
                         // A lookup that fails or gets no reply also counts as no refusal, so the
                         // outcome is then failed and not denied.
                         if (lookupRefusesUs(call->reply()))
                             finish(r, frameWith(PortalFrame::Status::denied,
                                                 QStringLiteral("screenshots are refused to this application")));
                         else
                             finish(r, frameWith(PortalFrame::Status::failed, QStringLiteral("portal response 2")));
                     });
}

// The one place that calls a completion. Since it acts only on the pending request and clears
// m_pending, a second outcome for the same request returns at the first check.
void ScreenshotPortal::finish(const std::shared_ptr<Request>& request, PortalFrame frame)
{
    if (request != m_pending)
        return;
    if (request->timeout)
        m_scheduler.cancel(request->timeout);
    request->timeout = 0;
    unsubscribe(request);
    // request must refer to the caller's own shared_ptr, as it does in the handlers that lead
    // here. If it were m_pending itself, this reset would empty it while the lines below still use
    // it.
    m_pending.reset();
    // Moved out and called last, when nothing is pending any more, so the completion may start the
    // next request itself.
    Completion completion = std::move(request->completion);
    request->completion = nullptr;
    // The watcher or receiver whose signal brought us here dies with the
    // request: let the event loop delete them.
    if (request->watcher)
        request->watcher.release()->deleteLater();
    request->receiver.release()->deleteLater();
    // linger() may subscribe this request again and needs a receiver that is not about to be
    // deleted.
    request->receiver = std::make_unique<ResponseReceiver>();
    if (completion)
        completion(frame);
}

// Keeps listening for an answer that is no longer wanted, so that its frame can be removed.
// Expects the request to be unsubscribed already and out of m_pending; without a path there is
// nothing to listen to.
void ScreenshotPortal::linger(const std::shared_ptr<Request>& request)
{
    if (request->path.isEmpty())
        return;
    m_lingering.push_back(request);
    std::weak_ptr<Request> weak = request;
    request->receiver->onResponse = [this, weak](uint code, const QVariantMap& results) {
        if (auto r = weak.lock())
            lateResponse(r, code, results);
    };
    const QString path = request->path;
    // Cleared so that subscribe() does not try to disconnect a path that is already disconnected.
    request->path.clear();
    subscribe(request, path);
    // When the window ends, the request is passed on as response 2 with no results: no file is
    // touched and only the cleanup is done.
    request->lingerTimer = m_scheduler.schedule(kLateAnswerWindow, [this, weak] {
        if (auto r = weak.lock()) {
            r->lingerTimer = 0;
            lateResponse(r, 2, {});
        }
    });
}

void ScreenshotPortal::lateResponse(const std::shared_ptr<Request>& request, uint response, const QVariantMap& results)
{
    // Being in the list is what marks a request as still lingering. Once it has been removed,
    // another answer or timer for it ends here.
    const auto it = std::find(m_lingering.begin(), m_lingering.end(), request);
    if (it == m_lingering.end())
        return;
    if (response == 0 && discardPortalFrame(results))
        std::fprintf(stderr, "Corvane capture: removed a frame the screenshot portal answered late\n");
    if (request->lingerTimer)
        m_scheduler.cancel(request->lingerTimer);
    request->lingerTimer = 0;
    unsubscribe(request);
    // The receiver's own signal may be what led here, so the event loop deletes it after the slot
    // has returned.
    request->receiver.release()->deleteLater();
    // Drops the list's reference. The caller's local one keeps the request alive until it returns.
    m_lingering.erase(it);
}

// Gives up the pending request without calling its completion. Unlike a timeout it asks the portal
// to close the request, but it still waits for a late frame. With nothing pending it does nothing.
void ScreenshotPortal::cancel()
{
    std::shared_ptr<Request> request = std::move(m_pending);
    if (!request)
        return;
    if (request->timeout)
        m_scheduler.cancel(request->timeout);
    request->timeout = 0;
    // Releases whatever the completion captured now, not when the lingering ends.
    request->completion = nullptr;
    closeRequest(m_bus->connection, request->path);
    if (request->watcher)
        request->watcher.release()->deleteLater();
    unsubscribe(request);
    // No path means that there was no bus connection: nothing was sent, so no late answer can
    // come. Releasing the receiver also discards the queued "no session bus" outcome.
    if (request->path.isEmpty()) {
        request->receiver.release()->deleteLater();
        return;
    }
    // The desktop may answer all the same, once its dialog is gone.
    linger(request);
}

namespace {

// A blocking call's reply as yes (a reply), no (an error) or silent.
ScreenshotPortal::Reply replyOf(const QDBusMessage& reply)
{
    if (reply.type() == QDBusMessage::ReplyMessage)
        return ScreenshotPortal::Reply::yes;
    if (reply.type() == QDBusMessage::ErrorMessage
        && statusOfCallError(QDBusError(reply)) == PortalFrame::Status::timedOut)
        return ScreenshotPortal::Reply::silent;
    // Other errors, such as an unknown service or interface, still show that the bus replied, so
    // they mean no and not silent.
    return ScreenshotPortal::Reply::no;
}

} // namespace

// Blocks the calling thread for at most timeout. yes means that a refusal is stored; no covers a
// missing entry as well as a missing bus or permission store.
ScreenshotPortal::Reply ScreenshotPortal::storedRefusal(const QString& busName, std::chrono::milliseconds timeout)
{
    QDBusConnection bus = connectionNamed(busName);
    if (!bus.isConnected())
        return Reply::no;
    const QDBusMessage reply = bus.call(permissionLookup(), QDBus::Block, int(timeout.count()));
    // Has to be asked first, because lookupRefusesUs() returns false for any error and would turn
    // silence into no.
    if (replyOf(reply) == Reply::silent)
        return Reply::silent;
    return lookupRefusesUs(reply) ? Reply::yes : Reply::no;
}

ScreenshotPortal::Reply ScreenshotPortal::answers(const QString& busName, std::chrono::milliseconds timeout)
{
    QDBusConnection bus = connectionNamed(busName);
    if (!bus.isConnected())
        return Reply::no;
    QDBusMessage get = QDBusMessage::createMethodCall(QLatin1String(kPortalService), QLatin1String(kPortalPath),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    // Reading the version property takes no screenshot, yet it succeeds only if the portal is
    // running or can be started and offers the screenshot interface.
    get << QLatin1String(kScreenshotPortalInterface) << QStringLiteral("version");
    return replyOf(bus.call(get, QDBus::Block, int(timeout.count())));
}

} // namespace corvane

#include "ScreenshotPortal.moc"
