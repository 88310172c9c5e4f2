#include "platform/WebWindow.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QLocale>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace corvane {

// Refuses every navigation but the expected page's and every new window.
class GuardedPage final : public QWebEnginePage {
public:
    GuardedPage(QWebEngineProfile* profile, WebWindow& window) : QWebEnginePage(profile), m_window(window) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        return m_window.allowNavigation(url, isMainFrame);
    }
    QWebEnginePage* createWindow(WebWindowType) override
    {
        ++m_window.m_refusedWindows;
        return nullptr;
    }

private:
    WebWindow& m_window;
};

namespace {

// Lets a page load the scripts, styles, images and fonts of its own folder and
// no other local file; a script reading a file (fetch, XMLHttpRequest) is
// refused wherever the file is.
class FileReadGuard final : public QWebEngineUrlRequestInterceptor {
public:
    FileReadGuard(const QUrl& page, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent), m_folder(page.adjusted(QUrl::RemoveFilename).toLocalFile())
    {
    }

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = info.requestUrl().adjusted(QUrl::NormalizePathSegments);
        if (!url.isLocalFile())
            return;
        const bool ownFile = !m_folder.isEmpty() && url.toLocalFile().startsWith(m_folder);
        if (!ownFile || info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeXhr)
            info.block(true);
    }

private:
    QString m_folder; // ends with "/"
};

QString channelLibrary()
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Every page speaks Chinese, so its date and time controls must too, whatever
// the process locale (LANG=C.UTF-8 shows mm/dd/yyyy). WebEngine hands its page
// processes the default QLocale when it starts them; set it before the first.
void useChineseLocaleForPages()
{
    const QLocale chinese(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
    if (QLocale().name() != chinese.name())
        QLocale::setDefault(chinese);
}

} // namespace

WebWindow::WebWindow(QUrl page, QString handlerName, QObject* parent)
    : QObject(parent), m_page(page.adjusted(QUrl::NormalizePathSegments)), m_handlerName(std::move(handlerName))
{
    useChineseLocaleForPages();
    // A profile without a storage name is off the record: nothing reaches the disk.
    m_profile = new QWebEngineProfile(this);
    m_profile->setHttpAcceptLanguage(QStringLiteral("zh-CN,zh"));
    m_view = std::make_unique<QWebEngineView>();
    auto* guarded = new GuardedPage(m_profile, *this);
    guarded->setParent(m_view.get());
    m_view->setPage(guarded);
    guarded->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // Qt lets a page shown from a file read any other file; the setting that
    // stops it also stops the page's own scripts, so the profile refuses the
    // reads instead.
    m_profile->setUrlRequestInterceptor(new FileReadGuard(m_page, m_profile));

    m_channel = new QWebChannel(this);
    m_channel->registerObject(m_handlerName, new WebMessagePort(*this));
    guarded->setWebChannel(m_channel, QWebEngineScript::MainWorld);

    QWebEngineScript bridge;
    bridge.setName(QStringLiteral("corvane-bridge"));
    bridge.setSourceCode(channelLibrary() + bridgeScript(m_handlerName));
    bridge.setInjectionPoint(QWebEngineScript::DocumentCreation);
    bridge.setWorldId(QWebEngineScript::MainWorld);
    bridge.setRunsOnSubFrames(false);
    guarded->scripts().insert(bridge);
}

WebWindow::~WebWindow()
{
    // The page must go before its profile.
    m_view.reset();
}

QWebEngineView* WebWindow::view() const
{
    return m_view.get();
}

QWebEngineProfile* WebWindow::profile() const
{
    return m_profile;
}

QString WebWindow::bridgeScript(const QString& handlerName)
{
    const QString name = QString::fromUtf8(QJsonDocument(QJsonArray{handlerName}).toJson(QJsonDocument::Compact));
    return QStringLiteral(R"JS(
(function (names) {
  var name = names[0];
  var port = null;
  var queued = [];
  window.webkit = window.webkit || {};
  window.webkit.messageHandlers = window.webkit.messageHandlers || {};
  window.webkit.messageHandlers[name] = {
    postMessage: function (value) {
      var text = JSON.stringify(value === undefined ? null : value);
      if (port) port.postMessage(text); else queued.push(text);
    }
  };
  new QWebChannel(qt.webChannelTransport, function (channel) {
    port = channel.objects[name];
    queued.forEach(function (text) { port.postMessage(text); });
    queued = [];
  });
})()JS") + name + QStringLiteral(");\n");
}

void WebWindow::load()
{
    m_view->load(m_page);
}

void WebWindow::runScript(const QString& script)
{
    m_view->page()->runJavaScript(script);
}

void WebWindow::evaluate(const QString& script, Answer answer)
{
    if (!answer) {
        runScript(script);
        return;
    }
    // WebEngine answers every pending script, with nothing when its page is
    // destroyed first, so the answer always comes.
    m_view->page()->runJavaScript(script, [answer = std::move(answer)](const QVariant& value) { answer(value); });
}

bool WebWindow::allowNavigation(const QUrl& url, bool isMainFrame)
{
    const bool allowed = isMainFrame && url.adjusted(QUrl::NormalizePathSegments) == m_page;
    if (!allowed)
        ++m_refused;
    return allowed;
}

void WebWindow::deliver(const QJsonValue& body)
{
    if (!m_handler)
        return;
    ScriptMessage message;
    message.name = m_handlerName;
    message.body = body;
    // The bridge runs in the main frame only, so whatever reaches the port was posted there.
    message.mainFrame = true;
    message.frameURL = m_view->page()->url();
    message.view = m_view.get();
    m_handler(message);
}

void WebMessagePort::postMessage(const QString& json)
{
    if (!m_window)
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray("[") + json.toUtf8() + "]", &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return;
    m_window->deliver(document.array().at(0));
}

} // namespace corvane
