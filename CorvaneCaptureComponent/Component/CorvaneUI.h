#pragma once
// What the three page windows share: where a page lies, how state is pushed
// into a page, which posted messages are trusted, a record as a JSON object,
// the proxy between a page's messages and its window, and the appearance a
// page shows. Main thread only, like the windows.

#include "platform/JsonObjectForm.h"
#include "platform/WebWindow.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace corvane {

// The one handler name pages post to.
inline constexpr const char* kPageHandlerName = "corvane";

namespace CorvaneUI {

// file URL of "UI/<name>" in the resource folder; none without a resource folder.
std::optional<QUrl> resource(const QString& name);

// The script that hands message to the page's window.corvaneReceive: Base64
// of the compact JSON. None when the message holds a non-finite number
// (such a message cannot be written as JSON and is dropped).
std::optional<QString> script(const QJsonObject& message);

// Runs script(message) in the window's page; nothing without a window or for
// a message that cannot be written.
void send(const QJsonObject& message, WebWindow* window);

// A message is trusted when the main frame of the expected window's current
// view posted it and that page's URL is a file URL equal to the expected page
// once both are standardized ("." and ".." resolved; query and fragment count).
bool trusted(const ScriptMessage& message, const std::optional<QUrl>& page, const QObject* currentView = nullptr);

// What a page asks of its window: the text "action" of the posted object and
// the object itself. None unless the message is trusted (above) and its body an
// object with a text "action"; anything else is ignored without an answer.
struct PageRequest {
    QString action;
    QJsonObject body;
};
std::optional<PageRequest> pageRequest(const ScriptMessage& message, const std::optional<QUrl>& page,
                                       const QObject* currentView);

// The record (anything with writeJson(JsonWriter&)) as a JSON object; none on
// any failure or when it is not an object.
template <class Record>
std::optional<QJsonObject> dictionary(const Record& record)
{
    return jsonObjectForm(record);
}

} // namespace CorvaneUI

// Stands between a page's messages and the window that handles them: holds
// the handler weakly, so the page (owned by the window) never keeps its
// window alive; messages after the handler went are dropped.
class ScriptMessageHandler {
public:
    virtual ~ScriptMessageHandler() = default;
    virtual void didReceive(const ScriptMessage& message) = 0;
};

class CorvaneMessageProxy {
public:
    explicit CorvaneMessageProxy(std::weak_ptr<ScriptMessageHandler> target) : m_target(std::move(target)) {}
    void didReceive(const ScriptMessage& message) const;
    // A handler for WebWindow::setHandler that forwards through a shared proxy.
    static WebWindow::Handler forwarding(std::shared_ptr<CorvaneMessageProxy> proxy);

private:
    std::weak_ptr<ScriptMessageHandler> m_target;
};

namespace CorvaneAppearance {

struct Resolved {
    QString mode;     // "light", "dark" or "system"
    QString resolved; // "light" or "dark"
    bool operator==(const Resolved&) const = default;
};

Resolved resolve(const QJsonObject& payload, const QString& fallback, bool systemDark);

} // namespace CorvaneAppearance

} // namespace corvane
