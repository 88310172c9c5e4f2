#include "platform/ScreenshotPortal.h"

#include "platform/Posix.h"

#include <QDBusConnection>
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

PortalFrame::Status statusOfCallError(const QDBusError& error)
{
    switch (error.type()) {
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
    if (error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return PortalFrame::Status::unavailable;
    if (error.name() == QLatin1String("org.freedesktop.portal.Error.NotAllowed"))
        return PortalFrame::Status::refused;
    return PortalFrame::Status::failed;
}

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

void closeRequest(QDBusConnection& bus, const QString& path)
{
    if (path.isEmpty())
        return;
    bus.asyncCall(QDBusMessage::createMethodCall(QLatin1String(kPortalService), path,
                                                 QLatin1String(kPortalRequestInterface), QStringLiteral("Close")));
}

// Receives the request object's Response signal.
class ResponseReceiver : public QObject {
    Q_OBJECT
public:
    std::function<void(uint, const QVariantMap&)> onResponse;

public slots:
    void response(uint code, const QVariantMap& results)
    {
        if (onResponse)
            onResponse(code, results);
    }
};

} // namespace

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
    const int error = readAll(fd.get(), bytes, kFrameSizeLimit);
    ::unlink(path.c_str());
    if (error != 0)
        return frameWith(PortalFrame::Status::unreadable, QString::fromStdString(errnoMessage("read", path, error)));
    PortalFrame frame;
    frame.status = PortalFrame::Status::taken;
    frame.bytes = QByteArray(bytes.data(), qsizetype(bytes.size()));
    return frame;
}

struct ScreenshotPortal::Request {
    Completion completion;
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

ScreenshotPortal::~ScreenshotPortal() { cancel(); }

bool ScreenshotPortal::pending() const { return m_pending != nullptr; }

void ScreenshotPortal::subscribe(const std::shared_ptr<Request>& request, const QString& path)
{
    if (!request->path.isEmpty())
        m_bus->connection.disconnect(QLatin1String(kPortalService), request->path, QLatin1String(kPortalRequestInterface),
                         QStringLiteral("Response"), request->receiver.get(), SLOT(response(uint, QVariantMap)));
    request->path = path;
    m_bus->connection.connect(QLatin1String(kPortalService), path, QLatin1String(kPortalRequestInterface),
                  QStringLiteral("Response"), request->receiver.get(), SLOT(response(uint, QVariantMap)));
}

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

    const QString token =
        QStringLiteral("corvane%1_%2").arg(m_nextToken++).arg(QUuid::createUuid().toString(QUuid::Id128));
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
                         auto r = weak.lock();
                         if (!r)
                             return;
                         const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
                         if (reply.isError()) {
                             finish(r, frameWith(statusOfCallError(reply.error()),
                                                 reply.error().name() + QStringLiteral(": ")
                                                     + reply.error().message()));
                             return;
                         }
                         // Portals before the handle token answer on a path of their own.
                         const QString path = reply.value().path();
                         if (path != r->path)
                             subscribe(r, path);
                     });

    request->timeout = m_scheduler.schedule(m_timeout, [this, weak] {
        auto r = weak.lock();
        if (!r)
            return;
        r->timeout = 0;
        closeRequest(m_bus->connection, r->path);
        finish(r, frameWith(PortalFrame::Status::timedOut, QStringLiteral("no answer from the screenshot portal")));
    });
}

void ScreenshotPortal::respond(const std::shared_ptr<Request>& request, uint response, const QVariantMap& results)
{
    if (request != m_pending)
        return;
    finish(request, portalFrameFromAnswer(response, results));
}

void ScreenshotPortal::finish(const std::shared_ptr<Request>& request, PortalFrame frame)
{
    if (request != m_pending)
        return;
    if (request->timeout)
        m_scheduler.cancel(request->timeout);
    request->timeout = 0;
    m_bus->connection.disconnect(QLatin1String(kPortalService), request->path, QLatin1String(kPortalRequestInterface),
                     QStringLiteral("Response"), request->receiver.get(), SLOT(response(uint, QVariantMap)));
    m_pending.reset();
    Completion completion = std::move(request->completion);
    // The watcher or receiver whose signal brought us here dies with the
    // request: let the event loop delete them.
    if (request->watcher)
        request->watcher.release()->deleteLater();
    request->receiver.release()->deleteLater();
    if (completion)
        completion(frame);
}

void ScreenshotPortal::cancel()
{
    std::shared_ptr<Request> request = std::move(m_pending);
    if (!request)
        return;
    if (request->timeout)
        m_scheduler.cancel(request->timeout);
    m_bus->connection.disconnect(QLatin1String(kPortalService), request->path, QLatin1String(kPortalRequestInterface),
                     QStringLiteral("Response"), request->receiver.get(), SLOT(response(uint, QVariantMap)));
    closeRequest(m_bus->connection, request->path);
    if (request->watcher)
        request->watcher.release()->deleteLater();
    request->receiver.release()->deleteLater();
}

bool ScreenshotPortal::answers(const QString& busName, std::chrono::milliseconds timeout)
{
    QDBusConnection bus = connectionNamed(busName);
    if (!bus.isConnected())
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(QLatin1String(kPortalService), QLatin1String(kPortalPath),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << QLatin1String(kScreenshotPortalInterface) << QStringLiteral("version");
    const QDBusMessage reply = bus.call(get, QDBus::Block, int(timeout.count()));
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace corvane

#include "ScreenshotPortal.moc"
