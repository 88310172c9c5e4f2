/*
 * Connects web pages with native code in both directions and settles the appearance a page shows.
 * Outgoing objects pass a check for finite numbers, become a Base64 script and run in the window.
 * Incoming messages are matched against the expected page and view before their body is read,
 * while the proxy hands a message to a handler it does not own. The free functions keep no state
 * between calls.
 */
#include "CorvaneCaptureComponent/Component/CorvaneUI.h"

#include "platform/ResourceBundle.h"

#include <QJsonArray>

#include <cmath>

namespace corvane {

namespace {

// Descends into arrays and objects and stops at the first NaN or infinity. Without this check Qt
// would write such a number as null, and the page would receive a changed value.
bool finiteThroughout(const QJsonValue& value)
{
    if (value.isDouble())
        return std::isfinite(value.toDouble());
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            if (!finiteThroughout(item))
                return false;
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!finiteThroughout(it.value()))
                return false;
    }
    return true;
}

} // namespace

std::optional<QUrl> CorvaneUI::resource(const QString& name)
{
    const auto folder = resourceFolder();
    if (!folder)
        return std::nullopt;
    const QString ui = QString::fromStdString((*folder / "UI").string());
    return QUrl::fromLocalFile(ui + QLatin1Char('/') + name);
}

std::optional<QString> CorvaneUI::script(const QJsonObject& message)
{
    if (!finiteThroughout(message))
        return std::nullopt;
    const QByteArray json = QJsonDocument(message).toJson(QJsonDocument::Compact);
    // Base64 contains no quote or backslash, so the text fits between single quotes without
    // escaping: {"a":1} becomes eyJhIjoxfQ==. The decoded bytes are UTF-8.
    const QString base64 = QString::fromLatin1(json.toBase64());
    // The && guard makes the script do nothing while the page has not defined the function; send()
    // does not try again.
    return QStringLiteral("window.corvaneReceive && window.corvaneReceive('") + base64 + QStringLiteral("')");
}

void CorvaneUI::send(const QJsonObject& message, WebWindow* window)
{
    const std::optional<QString> text = script(message);
    if (!text || !window)
        return;
    window->runScript(*text);
}

bool CorvaneUI::trusted(const ScriptMessage& message, const std::optional<QUrl>& page, const QObject* currentView)
{
    if (!message.mainFrame || message.frameURL.isEmpty() || !page)
        return false;
    // A null currentView skips this comparison, which is why pageRequest() refuses null before
    // calling here.
    if (currentView && message.view != currentView)
        return false;
    if (!message.frameURL.isLocalFile() || !page->isLocalFile())
        return false;
    return message.frameURL.adjusted(QUrl::NormalizePathSegments) == page->adjusted(QUrl::NormalizePathSegments);
}

std::optional<CorvaneUI::PageRequest> CorvaneUI::pageRequest(const ScriptMessage& message,
                                                             const std::optional<QUrl>& page,
                                                             const QObject* currentView)
{
    if (!currentView || !trusted(message, page, currentView) || !message.body.isObject())
        return std::nullopt;
    QJsonObject body = message.body.toObject();
    const QJsonValue action = body.value(QStringLiteral("action"));
    if (!action.isString())
        return std::nullopt;
    return PageRequest{action.toString(), std::move(body)};
}

void CorvaneMessageProxy::didReceive(const ScriptMessage& message) const
{
    // The locked pointer keeps the handler alive until didReceive returns, even if its last other
    // owner lets go during the call.
    if (const auto target = m_target.lock())
        target->didReceive(message);
}

WebWindow::Handler CorvaneMessageProxy::forwarding(std::shared_ptr<CorvaneMessageProxy> proxy)
{
    // Capturing the shared pointer by value keeps the proxy alive with the handler; proxy must not
    // be null.
    return [proxy](const ScriptMessage& message) { proxy->didReceive(message); };
}

CorvaneAppearance::Resolved CorvaneAppearance::resolve(const QJsonObject& payload, const QString& fallback,
                                                       bool systemDark)
{
    const QString dark = QStringLiteral("dark");
    const QString light = QStringLiteral("light");
    const QString system = QStringLiteral("system");
    const QJsonValue given = payload.value(QStringLiteral("appearance"));
    QString mode = fallback;
    // Another word, another case such as "Dark", or a non-text value leaves the fallback in place.
    if (given.isString() && (given.toString() == dark || given.toString() == light || given.toString() == system))
        mode = given.toString();
    if (mode == dark || mode == light)
        return {mode, mode};
    // Reached for "system" and for an unknown fallback alike. With appearance "system" and
    // resolvedAppearance "light" the result is {system, light}, even when systemDark is true.
    const QJsonValue resolved = payload.value(QStringLiteral("resolvedAppearance"));
    if (resolved.isString() && (resolved.toString() == dark || resolved.toString() == light))
        return {system, resolved.toString()};
    return {system, systemDark ? dark : light};
}

} // namespace corvane
