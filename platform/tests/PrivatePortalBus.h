#pragma once
// Test support: a bus daemon of the test's own with a small screenshot portal
// on it, whose answers the test chooses. The portal object lives on a thread
// of its own so that blocking calls of the client can be answered. Main
// thread; a QCoreApplication must exist.

#include "platform/ScreenshotPortal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QVariantMap>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

namespace corvane::test {

// What the test's portal does with a Screenshot call.
struct PortalBehaviour {
    enum class Answer { respond, silent, callError, noReply };
    Answer answer = Answer::respond;
    uint response = 0;
    QVariantMap results;
    // Sends Response before the call's reply, as a fast portal may.
    bool responseBeforeReply = true;

    static PortalBehaviour responding(uint response, QVariantMap results = {}, bool beforeReply = true)
    {
        return {Answer::respond, response, std::move(results), beforeReply};
    }
    static PortalBehaviour frameAt(const QString& uri, bool beforeReply = true)
    {
        return responding(0, {{QStringLiteral("uri"), uri}}, beforeReply);
    }
    static PortalBehaviour silent() { return {Answer::silent, 0, {}, true}; }
    static PortalBehaviour callError() { return {Answer::callError, 0, {}, true}; }
    // Never replies to the Screenshot call itself.
    static PortalBehaviour noReply() { return {Answer::noReply, 0, {}, true}; }
};

// Records the Close calls on request objects.
class RequestObject : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
public:
    std::atomic<int> closes{0};
public slots:
    void Close() { ++closes; }
};

class FakeScreenshotPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version READ version)
public:
    FakeScreenshotPortal(QDBusConnection bus, PortalBehaviour behaviour)
        : m_bus(std::move(bus))
        , m_behaviour(std::move(behaviour))
    {
    }
    uint version() const { return 2; }

    QVariantMap lastOptions() const
    {
        std::lock_guard lock(m_mutex);
        return m_options;
    }
    QString lastRequestPath() const
    {
        std::lock_guard lock(m_mutex);
        return m_requestPath;
    }
    RequestObject requestObject;

    // Answers the last request now, as a portal whose dialog was up a while.
    void respondLate(uint response, const QVariantMap& results)
    {
        QDBusMessage signal = QDBusMessage::createSignal(lastRequestPath(), QStringLiteral("org.freedesktop.portal.Request"),
                                                         QStringLiteral("Response"));
        signal << response << results;
        m_bus.send(signal);
    }

public slots:
    QDBusObjectPath Screenshot(const QString&, const QVariantMap& options, const QDBusMessage& message)
    {
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + QLatin1Char('/')
            + options.value(QStringLiteral("handle_token")).toString();
        {
            std::lock_guard lock(m_mutex);
            m_options = options;
            m_requestPath = path;
        }
        m_bus.registerObject(path, &requestObject, QDBusConnection::ExportAllSlots);
        if (m_behaviour.answer == PortalBehaviour::Answer::noReply) {
            message.setDelayedReply(true);
            return {};
        }
        if (m_behaviour.answer == PortalBehaviour::Answer::callError) {
            m_bus.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.Failed"),
                                                QStringLiteral("no screen")));
            message.setDelayedReply(true);
            return {};
        }
        if (m_behaviour.answer == PortalBehaviour::Answer::respond) {
            QDBusMessage response = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                               QStringLiteral("Response"));
            response << m_behaviour.response << m_behaviour.results;
            if (m_behaviour.responseBeforeReply) {
                message.setDelayedReply(true);
                m_bus.send(response);
                m_bus.send(message.createReply(QVariant::fromValue(QDBusObjectPath(path))));
                return {};
            }
            m_bus.send(response);
        }
        return QDBusObjectPath(path);
    }

private:
    QDBusConnection m_bus;
    PortalBehaviour m_behaviour;
    mutable std::mutex m_mutex; // guards m_options and m_requestPath, written on the portal's thread
    QVariantMap m_options;
    QString m_requestPath;
};

class PrivatePortalBus {
public:
    // Starts the daemon with its socket in folder; the failure's text, or
    // empty when the client is connected.
    QString start(const QString& folder)
    {
        // No service folders: nothing installed on the machine (a real portal)
        // may be started on this bus.
        const QString config = folder + QStringLiteral("/bus.conf");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write ") + config;
        file.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)").arg(folder.toHtmlEscaped()).toUtf8());
        file.close();
        m_daemon.setProgram(QStringLiteral("dbus-daemon"));
        m_daemon.setArguments({QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                               QStringLiteral("--nosyslog"), QStringLiteral("--print-address=1")});
        m_daemon.start();
        if (!m_daemon.waitForStarted())
            return QStringLiteral("dbus-daemon: ") + m_daemon.errorString();
        while (!m_daemon.canReadLine()) {
            if (!m_daemon.waitForReadyRead())
                return QStringLiteral("the bus daemon said nothing");
        }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        static std::atomic<int> connections{0};
        m_clientName = QStringLiteral("portal-client-%1").arg(++connections);
        m_client.emplace(QDBusConnection::connectToBus(m_address, m_clientName));
        return m_client->isConnected() ? QString() : m_client->lastError().message();
    }

    ~PrivatePortalBus()
    {
        if (m_portal) {
            m_portalThread.quit();
            m_portalThread.wait();
            m_portal.reset();
            QDBusConnection::disconnectFromBus(m_serviceName);
        }
        m_client.reset();
        QDBusConnection::disconnectFromBus(m_clientName);
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            m_daemon.waitForFinished();
        }
    }

    // Puts a portal with the given behaviour on the bus; false when the bus
    // refuses it.
    bool startPortal(PortalBehaviour behaviour)
    {
        m_serviceName = m_clientName + QStringLiteral("-portal");
        QDBusConnection service = QDBusConnection::connectToBus(m_address, m_serviceName);
        if (!service.isConnected())
            return false;
        m_portal = std::make_unique<FakeScreenshotPortal>(service, std::move(behaviour));
        m_portal->moveToThread(&m_portalThread);
        m_portal->requestObject.moveToThread(&m_portalThread);
        m_portalThread.start();
        return service.registerObject(QLatin1String(kPortalPath), m_portal.get(),
                                      QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties)
            && service.registerService(QLatin1String(kPortalService));
    }

    QDBusConnection& client() { return *m_client; }
    // The client connection's name, for ScreenshotPortal.
    const QString& clientName() const { return m_clientName; }
    FakeScreenshotPortal* portal() { return m_portal.get(); }

private:
    QProcess m_daemon;
    QString m_address;
    QString m_clientName;
    QString m_serviceName;
    std::optional<QDBusConnection> m_client;
    QThread m_portalThread;
    std::unique_ptr<FakeScreenshotPortal> m_portal;
};

} // namespace corvane::test
