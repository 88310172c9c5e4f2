/*
 * Drives one reusable window with an embedded web page through successive presentations. Showing
 * ends the previous context and takes fresh ids, then either sends a new catalog to the page
 * already held or builds window and page and lets the load signal send it. Closing hides the
 * window and keeps it for reuse, while a broken page makes it be dropped. Asynchronous callbacks
 * carry a lifetime token plus the context id or web window they were made for, and do nothing once
 * these are out of date. While a session is busy, neither closing nor a broken page ends the
 * presentation.
 */
#include "CorvaneCaptureComponent/ResultPanel/MaterialManagerController.h"

#include "CorvaneCaptureComponent/Capture/CaptureGeometry.h"
#include "CorvaneCaptureComponent/Component/CatalogPresenter.h"
#include "CorvaneCaptureComponent/Component/CorvaneUI.h"
#include "CorvaneCaptureComponent/ResultPanel/CatalogWindow.h"
#include "CorvaneCaptureComponent/ResultPanel/ResultSurface.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "platform/DesktopAppearance.h"
#include "platform/Uuid.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCatalog.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <mutex>

namespace corvane {

namespace {

constexpr auto kLayoutWatchdog = std::chrono::seconds(8);

} // namespace

// Holds a plain reference, so it must not be called once the controller is gone; teardown clears
// the page's handler before the web window goes.
struct MaterialManagerController::Receiver final : ScriptMessageHandler {
    explicit Receiver(MaterialManagerController& owner) : owner(owner) {}
    void didReceive(const ScriptMessage& message) override { owner.didReceive(message); }
    MaterialManagerController& owner;
};

// Fills only the hooks left empty, so a caller can replace one and keep the desktop for the
// others. The scheduler, preparePage and hostPresentation stay as given: the last two are tested
// before use, the scheduler is not.
void MaterialManagerEnvironment::completeWithDesktop()
{
    if (!screens)
        screens = desktopScreens;
    if (!windowScreen)
        windowScreen = [](const QWidget& window) -> std::optional<ResultScreen> {
            const QScreen* screen = window.screen();
            if (!screen)
                return std::nullopt;
            return ResultScreen{QRectF(screen->geometry()), QRectF(screen->availableGeometry())};
        };
    if (!systemDark)
        systemDark = [] { return desktopPrefersDark(); };
    if (!resource)
        resource = [](const QString& name) { return CorvaneUI::resource(name); };
}

MaterialManagerController::MaterialManagerController(TaskStore& store, Events events,
                                                     MaterialManagerEnvironment environment)
    : m_store(store),
      m_events(std::move(events)),
      m_env(std::move(environment)),
      m_contextID(newUuid()),
      m_creationOperationID(newUuid())
{
    // Later methods call these hooks without testing them, so they must be filled here.
    m_env.completeWithDesktop();
    m_receiver = std::make_shared<Receiver>(*this);
}

MaterialManagerController::~MaterialManagerController()
{
    // Ended first, so a callback that fires during the teardown finds its token expired.
    m_lifetime.end();
    if (m_web) {
        m_web->setHandler({});
        // Takes the view out of the window's widget tree, so that the window does not delete it as
        // a child.
        m_web->view()->setParent(nullptr);
        m_web.reset();
    }
    m_window.reset();
}

QWidget* MaterialManagerController::window() const
{
    return m_window.get();
}

bool MaterialManagerController::isWindowVisible() const
{
    return m_window && m_window->isVisible();
}

std::optional<QRectF> MaterialManagerController::dialogFrame() const
{
    return m_surface ? m_surface->dialogFrame() : std::nullopt;
}

// Resolved anew at each call: "dark" and "light" come back as they are, while "system" gives
// whatever the desktop prefers at that moment.
QString MaterialManagerController::resolvedAppearance() const
{
    if (m_appearance != QLatin1String("system"))
        return m_appearance;
    return m_env.systemDark() ? QStringLiteral("dark") : QStringLiteral("light");
}

// ---- presentations ----

void MaterialManagerController::show(const std::optional<std::string>& projectID, MaterialManagerMode mode,
                                     std::shared_ptr<QuickMaterialSession> session, std::function<void()> onFinish)
{
    if (isWindowVisible()) {
        // The shown presentation goes on; the new request ends at once.
        if (onFinish)
            onFinish();
        m_window->raise();
        m_window->activateWindow();
        return;
    }
    // Ends a context still open behind a hidden window. It must come before the assignments below,
    // which would overwrite its onFinish uncalled.
    finishContext();
    m_onFinish = std::move(onFinish);
    m_preferredProjectID = projectID;
    m_materialOnly = mode == MaterialManagerMode::materialOnly;
    m_session = std::move(session);
    m_contextID = newUuid();
    m_creationOperationID = newUuid();

    // A kept window is configured before it is presented, since centring needs its new size. The
    // catalog message tells the page the new context id; a page still loading gets it again from
    // loadFinished.
    if (m_window) {
        configureWindow();
        sendCatalog();
        present();
        return;
    }
    const std::optional<QUrl> page = m_env.resource(QStringLiteral("setup.html"));
    // A URL that is not a local file yields an empty path and fails here too; the presentation
    // then ends at once, without a window.
    if (!page || !QFileInfo(page->toLocalFile()).isFile()) {
        finishContext();
        return;
    }
    buildWindow(*page);
    configureWindow();
    // Loading starts only after the handler and the load signals are connected, so that no early
    // result is missed.
    m_web->load();
    present();
}

void MaterialManagerController::buildWindow(const QUrl& page)
{
    m_page = page;
    m_pageLoaded = false;
    m_window = std::make_unique<CatalogWindow>();
    const Lifetime::Token alive = m_lifetime.token();
    m_window->onCloseRequest = [this, alive] {
        if (!alive.expired())
            requestClose();
    };
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // Owned by the window through Qt parenting, which is why the member is a QPointer and not an
    // owner.
    m_surface = new CatalogNativeSurface(m_window.get());
    layout->addWidget(m_surface);
    auto* surfaceLayout = new QVBoxLayout(m_surface);
    surfaceLayout->setContentsMargins(0, 0, 0, 0);

    m_web = std::make_unique<WebWindow>(page, QString::fromLatin1(kPageHandlerName));
    m_web->setHandler(CorvaneMessageProxy::forwarding(std::make_shared<CorvaneMessageProxy>(m_receiver)));
    QWebEngineView* view = m_web->view();
    view->page()->setBackgroundColor(Qt::transparent);
    surfaceLayout->addWidget(view);
    if (m_env.preparePage)
        m_env.preparePage(*m_web);

    WebWindow* which = m_web.get();
    // A dropped web window is deleted later and can still emit signals; comparing pointers keeps
    // these from touching its successor.
    auto current = [this, alive, which] { return !alive.expired() && m_web.get() == which; };
    QObject::connect(view, &QWebEngineView::loadFinished, which, [this, current](bool ok) {
        if (!current())
            return;
        if (ok) {
            m_pageLoaded = true;
            sendCatalog();
        } else if (!m_pageLoaded) {
            // A refused navigation away also reports a failed load; only a
            // page that never loaded is broken.
            pageBroke();
        }
    });
    QObject::connect(view->page(), &QWebEnginePage::renderProcessTerminated, which,
                     [this, current](QWebEnginePage::RenderProcessTerminationStatus, int) {
                         // Unlike a failed load, this ends the presentation even when the page had
                         // loaded, since nothing is left to run it.
                         if (current())
                             pageBroke();
                     });
}

void MaterialManagerController::configureWindow()
{
    CatalogWindow& window = *m_window;
    // Qt hides a visible window when its flags change, so the old state is kept to show it again
    // below.
    const bool wasVisible = window.isVisible();
    Qt::WindowFlags flags = Qt::Window;
    if (m_materialOnly)
        flags |= Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;
    else
        flags |= Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint;
    window.setWindowFlags(flags);

    if (m_materialOnly) {
        const QSize size = compactDialogSize(m_env.windowScreen(window), m_env.screens()).toSize();
        // The minimum goes first: a window last used as the full manager still has 700 × 520, and
        // resizing to a smaller card would stop there.
        window.setMinimumSize(size);
        window.resize(size);
        window.setWindowTitle(QStringLiteral("新建交付项"));
        // Opacity doubles as the layout signal: the watchdog takes anything above 0 as a card that
        // was laid out.
        window.setWindowOpacity(0);
    } else {
        window.setMinimumSize(700, 520);
        window.resize(860, 740);
        window.setWindowTitle(QStringLiteral("交付项管理"));
        window.setWindowOpacity(1);
    }
    // The frame belongs to the previous presentation's card and must not carry over to this one.
    m_surface->setDialogFrame(std::nullopt);
    m_surface->setQuick(m_materialOnly);
    if (wasVisible)
        window.show();
    setAppearance(m_appearance);
}

void MaterialManagerController::present()
{
    CatalogWindow& window = *m_window;
    // Falls back to the primary screen; with no screen at all the window stays where it is.
    if (QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen()) {
        // For example, an 860 × 740 frame on an available area of 1920 × 1040 at the origin is
        // centred on (959, 519), so its top left goes to (530, 150).
        QRect centred = window.frameGeometry();
        centred.moveCenter(screen->availableGeometry().center());
        window.move(centred.topLeft());
    }
    window.show();
    window.raise();
    window.activateWindow();
    if (m_materialOnly)
        armWatchdog();
}

// The timer is not cancelled when a presentation ends. Instead it remembers the context id, so one
// left from an earlier show finds a different id and does nothing.
void MaterialManagerController::armWatchdog()
{
    const Lifetime::Token alive = m_lifetime.token();
    const std::string context = m_contextID;
    m_env.scheduler->schedule(kLayoutWatchdog, [this, alive, context] {
        if (alive.expired() || context != m_contextID || !m_window || !m_materialOnly)
            return;
        if (m_window->windowOpacity() > 0)
            return; // the card was laid out
        pageBroke();
    });
}

void MaterialManagerController::pageBroke()
{
    // The page cannot serve this presentation: end it once and drop the
    // window, so the next show loads the page again instead of reusing it.
    if (m_session && m_session->isBusy)
        return;
    // Dropped before finishing, because onFinish may call show again, which must find no window to
    // reuse.
    dropWindow();
    finishContext();
}

void MaterialManagerController::dropWindow()
{
    if (m_web) {
        m_web->setHandler({});
        QWebEngineView* view = m_web->view();
        view->hide();
        view->setParent(nullptr);
        // Deletion is deferred because this can run inside a signal of the view or its page, which
        // must outlive that call.
        m_web.release()->deleteLater();
    }
    if (m_window) {
        CatalogWindow* window = m_window.release();
        // The window lives until its deferred deletion; without this a late close request would
        // reach the controller and could act on the next window.
        window->onCloseRequest = nullptr;
        window->hide();
        window->deleteLater();
    }
    // The surface still exists until the window is deleted, so the QPointer would not yet be null
    // by itself.
    m_surface.clear();
    m_page.reset();
    m_pageLoaded = false;
}

void MaterialManagerController::finishContext()
{
    // An idle session is marked so that it starts nothing more; a busy one is let go unmarked and
    // may complete its work.
    if (m_session && !m_session->isBusy)
        m_session->cancelled = true;
    m_session.reset();
    // Makes watchdogs and close answers still under way for the ended context stale.
    m_contextID = newUuid();
    // The member is emptied before the call, so a second finish calls nothing and a show made
    // inside the callback keeps its own onFinish.
    std::function<void()> finish = std::move(m_onFinish);
    m_onFinish = nullptr;
    if (finish)
        finish();
}

void MaterialManagerController::close()
{
    if (m_session && m_session->isBusy)
        return;
    if (!isWindowVisible()) {
        finishContext();
        return;
    }
    // Hidden before finishing, so a show made from onFinish does not take this window for a
    // running presentation.
    m_window->hide();
    finishContext();
}

void MaterialManagerController::requestClose()
{
    if (m_session && m_session->isBusy)
        return;
    if (!m_web) {
        close();
        return;
    }
    const Lifetime::Token alive = m_lifetime.token();
    const std::string context = m_contextID;
    WebWindow* which = m_web.get();
    // A page that has not defined the function answers false, so the window stays open.
    m_web->evaluate(
        QStringLiteral("window.corvanePrepareClose ? window.corvanePrepareClose() : false"),
        [this, alive, context, which](const QVariant& result) {
            // The answer arrives later; by then the presentation may have ended or the page been
            // replaced.
            if (alive.expired() || context != m_contextID || m_web.get() != which)
                return;
            // Only a real boolean true closes, not a string or number; close then checks again for
            // a busy session.
            if (result.typeId() == QMetaType::Bool && result.toBool())
                close();
        });
}

// ---- appearance and host context ----

void MaterialManagerController::setAppearance(const QString& mode)
{
    const bool known = mode == QLatin1String("dark") || mode == QLatin1String("light")
                       || mode == QLatin1String("system");
    // An unknown mode counts as "system".
    m_appearance = known ? mode : QStringLiteral("system");
    if (m_surface)
        m_surface->setDark(resolvedAppearance() == QLatin1String("dark"));
    send({{"type", "appearance"},
          {"contextID", QString::fromStdString(m_contextID)},
          {"appearance", resolvedAppearance()}});
}

void MaterialManagerController::setHostContext(const QJsonObject& context)
{
    {
        // The inner block ends the transaction before hostPresentation runs, so the host's code is
        // not called inside it.
        auto transaction = m_store.transaction();
        transaction.catalog().setHostProjectActivity(hostActivityOf(context));
    }
    // Replaced with each context; without the hook it becomes empty and the store's own titles are
    // used.
    m_hostSource = m_env.hostPresentation ? m_env.hostPresentation(context) : nullptr;
}

// ---- messages ----

void MaterialManagerController::send(const QJsonObject& message)
{
    CorvaneUI::send(message, m_web.get());
}

QJsonObject MaterialManagerController::catalogMessage() const
{
    QJsonObject message;
    {
        auto transaction = m_store.read();
        message = nativeCatalogPresentation(transaction);
    }
    std::string title;
    std::string person;
    if (m_session) {
        const std::string& captureID = m_session->target.captureID;
        // A capture the store does not know leaves both strings empty, and the host source may
        // still supply them.
        if (const std::optional<TaskRecord> record = m_store.task(captureID)) {
            title = record->title;
            person = record->requester;
        }
        if (m_hostSource)
            std::tie(title, person) = m_hostSource(captureID, title, person);
    }
    // The last component of the store's path: "/data/tasks/" gives "tasks". The loop keeps a lone
    // "/", whose name then comes out empty.
    const std::string dataset = [&] {
        std::string root = m_store.root();
        while (root.size() > 1 && root.back() == '/')
            root.pop_back();
        const auto slash = root.rfind('/');
        return slash == std::string::npos ? root : root.substr(slash + 1);
    }();
    // Inserted after the catalog, so these values replace any equal keys in it.
    message.insert("canRecycleProjects", bool(m_events.onProjectDelete));
    message.insert("type", "catalog");
    message.insert("dataset", QString::fromStdString(dataset));
    message.insert("allowsDatasetTools", m_events.allowsDatasetTools);
    message.insert("contextID", QString::fromStdString(m_contextID));
    message.insert("materialOnly", m_materialOnly);
    message.insert("projectID", QString::fromStdString(m_preferredProjectID.value_or("")));
    message.insert("appearance", resolvedAppearance());
    message.insert("person", QString::fromStdString(person));
    message.insert("title", QString::fromStdString(title));
    message.insert("sortProjectsByActivity",
                   m_session && m_session->target.scope == MaterialAssignmentScope::Capture);
    message.insert("createAndUse", m_session != nullptr);
    // A session brings its own id; otherwise the one renewed by each accepted show is used.
    message.insert("operationID",
                   QString::fromStdString(m_session ? m_session->operationID : m_creationOperationID));
    return message;
}

void MaterialManagerController::sendCatalog()
{
    if (!m_web)
        return;
    send(catalogMessage());
}

} // namespace corvane
