#pragma once
// The material manager: one window for the life of the component, holding the
// page "setup.html", in two presentations. The full manager (860 × 740,
// titled "交付项管理") edits the whole catalog; the compact create dialog
// (borderless, at most 488 × 468, titled "新建交付项") creates a deliverable,
// optionally applying it at once through a QuickMaterialSession, and stays
// transparent until the page reports where its card lies.
//
// Each presentation has a context id that every message carries and every
// action but "ready" must echo; it ends exactly once (finishContext), calling
// its onFinish. A presentation whose page fails to load, whose page process
// dies, or whose compact card is never laid out within 8 s ends as well, and
// the window is dropped so the next show loads the page afresh.
//
// Main thread only. Callbacks are called on the main thread.

#include "CorvaneCaptureComponent/Component/ComponentWindows.h"
#include "CorvaneCaptureComponent/Component/QuickMaterialSession.h"
#include "CorvaneCaptureComponent/ResultPanel/ResultPanelGeometry.h"

#include "platform/Lifetime.h"
#include "platform/Scheduler.h"
#include "platform/WebWindow.h"

#include <QJsonObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace corvane {

class TaskStore;
class CatalogWindow;
class CatalogNativeSurface;

struct MaterialManagerEnvironment {
    Scheduler* scheduler = nullptr; // required; outlives the controller
    std::function<std::vector<ResultScreen>()> screens;
    // The screen that holds the window (only its sizes are read); none when
    // the window has none.
    std::function<std::optional<ResultScreen>(const QWidget& window)> windowScreen;
    std::function<bool()> systemDark;
    std::function<std::optional<QUrl>(const QString&)> resource;
    std::function<void(WebWindow&)> preparePage;
    // The host's title and requester of a capture in place of the store's,
    // from the host context (unchanged where the context names none).
    using TaskSource = std::function<std::pair<std::string, std::string>(const std::string& captureID,
                                                                         std::string title, std::string requester)>;
    std::function<TaskSource(const QJsonObject& hostContext)> hostPresentation;

    void completeWithDesktop();
};

class MaterialManagerController {
public:
    using ProjectDeleteCompletion = HostAnswer;

    // What the manager tells and asks its owner and what its page offers,
    // given at construction. onOpenOrigin may throw (the page shows the
    // error); without onProjectDelete the page offers no deletion.
    using Events = MaterialManagerWindow::Events;

    MaterialManagerController(TaskStore& store, Events events, MaterialManagerEnvironment environment);
    ~MaterialManagerController();
    MaterialManagerController(const MaterialManagerController&) = delete;
    MaterialManagerController& operator=(const MaterialManagerController&) = delete;

    // ---- called by the component ----
    void show(const std::optional<std::string>& projectID, MaterialManagerMode mode,
              std::shared_ptr<QuickMaterialSession> session, std::function<void()> onFinish);
    void setAppearance(const QString& mode);
    void setHostContext(const QJsonObject& context);
    void close();
    bool isWindowVisible() const;

    // ---- state, for tests ----
    QWidget* window() const;
    WebWindow* webWindow() const { return m_web.get(); }
    const std::string& contextID() const { return m_contextID; }
    const std::string& creationOperationID() const { return m_creationOperationID; }
    bool materialOnly() const { return m_materialOnly; }
    const std::shared_ptr<QuickMaterialSession>& session() const { return m_session; }
    std::optional<QRectF> dialogFrame() const;
    QString resolvedAppearance() const;
    // The close button: asks the page, closes when it answers true.
    void requestClose();

    // The page's posts, after the bridge.
    void didReceive(const ScriptMessage& message);

private:
    struct Receiver;

    void buildWindow(const QUrl& page);
    void dropWindow();
    void configureWindow();
    void present();
    void armWatchdog();
    void pageBroke();
    void finishContext();
    void send(const QJsonObject& message);
    void sendCatalog();
    QJsonObject catalogMessage() const;
    void dispatch(const QString& action, const QJsonObject& body);
    void quickLayout(const QJsonObject& body);
    void openOrigin(const QString& requestID, const QJsonObject& body);
    void getCatalog(const QString& requestID);
    void configureCatalog(const QString& requestID, const QJsonObject& body);
    void configure(const QJsonObject& body);
    void retryApplication(const QJsonObject& body);
    void handleQuickOutcome(const QuickMaterialSession::Outcome& outcome);
    void catalogResult(const QString& requestID, const QJsonObject& result);
    void catalogError(const QString& requestID, const std::string& message);

    TaskStore& m_store;
    const Events m_events;
    MaterialManagerEnvironment m_env;
    Lifetime m_lifetime;
    std::shared_ptr<Receiver> m_receiver;

    std::function<void()> m_onFinish;
    std::string m_contextID;
    std::string m_creationOperationID;
    std::optional<std::string> m_preferredProjectID;
    bool m_materialOnly = false;
    std::shared_ptr<QuickMaterialSession> m_session;
    MaterialManagerEnvironment::TaskSource m_hostSource;
    QString m_appearance = QStringLiteral("system");
    std::unique_ptr<CatalogWindow> m_window;
    std::unique_ptr<WebWindow> m_web;
    QPointer<CatalogNativeSurface> m_surface;
    std::optional<QUrl> m_page;
    bool m_pageLoaded = false;
};

} // namespace corvane
