#pragma once
// A web page shown from a local file, with a message channel to and from it.
//
// Each window gets its own off-the-record profile (nothing persists). Pages
// post with window.webkit.messageHandlers.<name>.postMessage(value): a script
// injected into the main frame only defines that call over a QWebChannel.
// Navigation is refused for anything but the expected page, in the main frame
// and in sub-frames alike, and pop-up windows are never created. Each message
// carries what its receiver needs to decide whether to trust it: the view it
// came from, whether the main frame posted it, and the page's URL. Pages are
// Chinese whatever the process locale: the first window makes Chinese the
// default QLocale, from which WebEngine takes its pages' locale.
//
// Main thread only (WebEngine delivers everything there).

#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

class QWebEngineView;
class QWebEngineProfile;
class QWebEnginePage;
class QWebChannel;

namespace corvane {

struct ScriptMessage {
    QString name;        // the handler name it was posted to
    QJsonValue body;     // the posted value
    bool mainFrame = false;
    QUrl frameURL;       // the posting page's URL when it posted
    const QObject* view = nullptr; // the view it came from
};

class WebWindow : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const ScriptMessage&)>;

    // page: the one page this window may show. handlerName: the name pages post to.
    WebWindow(QUrl page, QString handlerName, QObject* parent = nullptr);
    ~WebWindow() override;

    QWebEngineView* view() const;
    QWebEngineProfile* profile() const;
    const QUrl& page() const { return m_page; }

    void setHandler(Handler handler) { m_handler = std::move(handler); }
    const Handler& handler() const { return m_handler; }
    void load();
    // Runs script in the main frame; its result and errors are ignored.
    void runScript(const QString& script);
    // Runs script in the main frame and hands its value to answer, exactly
    // once, on the main thread: the script's last value as WebEngine converts
    // it (bool, number, text, list, map), or an invalid QVariant when the
    // script threw, gave nothing convertible, or the page went before
    // answering (then answer may run while the view is being destroyed:
    // check what it touches).
    using Answer = std::function<void(const QVariant& value)>;
    void evaluate(const QString& script, Answer answer);

    // Navigations refused so far (main frame and sub-frames).
    int refusedNavigations() const { return m_refused; }
    // New windows the page asked for (none is ever created).
    int refusedWindows() const { return m_refusedWindows; }

    // The script that defines the post call for handlerName (exposed for tests).
    static QString bridgeScript(const QString& handlerName);

    // Called by the channel's object; public for the moc, not for callers.
    void deliver(const QJsonValue& body);

private:
    friend class GuardedPage;
    bool allowNavigation(const QUrl& url, bool isMainFrame);

    QUrl m_page;
    QString m_handlerName;
    QWebEngineProfile* m_profile = nullptr;
    std::unique_ptr<QWebEngineView> m_view;
    QWebChannel* m_channel = nullptr;
    Handler m_handler;
    int m_refused = 0;
    int m_refusedWindows = 0;
};

// The channel's object: one slot the injected script calls.
class WebMessagePort : public QObject {
    Q_OBJECT
public:
    explicit WebMessagePort(WebWindow& window) : m_window(&window) {}
    Q_INVOKABLE void postMessage(const QString& json);

private:
    QPointer<WebWindow> m_window;
};

} // namespace corvane
