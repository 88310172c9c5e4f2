#include "platform/DesktopAppearance.h"

#include "platform/ScreenAccess.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>

#include <optional>

namespace corvane {

namespace {

// The portal's answer: 0 no preference, 1 dark, 2 light; none when it cannot tell.
std::optional<uint> portalColorScheme()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    const QDBusMessage reply = bus.call(call, QDBus::Block, 1000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    // Read answers a variant wrapped in a variant.
    QVariant value = reply.arguments().constFirst();
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    return ok ? std::optional(scheme) : std::nullopt;
}

} // namespace

bool paletteIsDark()
{
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    return window.lightness() < 128;
}

bool desktopPrefersDark()
{
    // Outside a Wayland session the portal is left alone: asking would start
    // it, and its backends with it, only to fail.
    const std::optional<uint> scheme =
        sessionScreenReading(QGuiApplication::platformName().toStdString()) == ScreenReading::portal
        ? portalColorScheme()
        : std::nullopt;
    if (scheme == 1u)
        return true;
    if (scheme == 2u)
        return false;
    return paletteIsDark();
}

} // namespace corvane
