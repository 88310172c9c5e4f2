/*
 * Runs one result panel at a time, from opening its window to handing control back to the owner.
 * show() closes the previous panel, places a new window and loads the page into it, or turns to
 * the fallback view. The window stays unmapped until the page reports a height; reveal() then
 * shows it and starts the countdown. refresh() reads the task from the store again and sends it to
 * the page, and closes the panel when the task has no payload. finish() takes everything down and
 * calls the owner last, while m_generation tells deferred work which presentation it belonged to.
 */
#include "CorvaneCaptureComponent/ResultPanel/ResultPanelController.h"

#include "CorvaneCaptureComponent/Capture/CaptureGeometry.h"
#include "CorvaneCaptureComponent/Component/CatalogPresenter.h"
#include "CorvaneCaptureComponent/Component/CorvaneUI.h"
#include "CorvaneCaptureComponent/Component/TaskPayloadPresenter.h"
#include "CorvaneCaptureComponent/ResultPanel/ResultPanelPayloads.h"
#include "platform/Error.h"
#include "CorvaneCaptureComponent/ResultPanel/ResultSurface.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "platform/DesktopAppearance.h"

#include <QBuffer>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace corvane {

// Passes bridge messages to the controller through a plain reference. The page's handler is
// therefore cleared before the page is let go, both in detachPage() and in the destructor.
struct ResultPanelController::Receiver final : ScriptMessageHandler {
    explicit Receiver(ResultPanelController& owner) : owner(owner) {}
    void didReceive(const ScriptMessage& message) override { owner.didReceive(message); }
    ResultPanelController& owner;
};

// Run by the constructor, so the rest of the class calls these functions without testing them. The
// scheduler and preparePage get no default here.
void ResultPanelEnvironment::completeWithDesktop()
{
    if (!pointer)
        pointer = [] { return ScreenSpace::current().toGlobal(QPointF(QCursor::pos())); };
    if (!screens)
        screens = desktopScreens;
    if (!reduceTransparency)
        reduceTransparency = [] { return false; };
    if (!reduceMotion)
        reduceMotion = [] { return false; };
    if (!systemDark)
        systemDark = [] { return desktopPrefersDark(); };
    if (!resource)
        resource = [](const QString& name) { return CorvaneUI::resource(name); };
    if (!assignmentPayload)
        assignmentPayload = [](TaskStore& store, const std::string& id) {
            return task_payload::assignmentPayload(store.read(), id);
        };
    if (!selectorPayload)
        selectorPayload = [](TaskStore& store, const std::string& id) {
            // The qualification is needed: inside this struct the plain name would find the member
            // being filled, not the free function.
            return corvane::selectorPayload(store.read(), id);
        };
}

ResultPanelController::ResultPanelController(TaskStore& store, ResultPanelTimings timings, Events events,
                                             ResultPanelEnvironment environment)
    : m_store(store), m_timings(timings), m_events(std::move(events)), m_env(std::move(environment))
{
    m_env.completeWithDesktop();
    m_receiver = std::make_shared<Receiver>(*this);
}

ResultPanelController::~ResultPanelController()
{
    // Ending the lifetime comes first, so callbacks that hold a token do nothing during and after
    // the teardown. The owner's dismiss callback is not called from here.
    m_controllerLifetime.end();
    if (m_timerRunning)
        m_env.scheduler->cancel(m_timer);
    if (m_web) {
        m_web->setHandler({});
        m_web->view()->setParent(nullptr); // the page window owns its view
        m_web.reset();
    }
    m_panel.reset();
}

std::optional<std::string> ResultPanelController::taskID() const
{
    if (!m_task)
        return std::nullopt;
    return m_task->id;
}

QWidget* ResultPanelController::window() const
{
    return m_panel.get();
}

bool ResultPanelController::showsFallback() const
{
    // With m_web gone, a live fallback label is what tells the native view from a panel that is
    // just empty.
    return m_panel && !m_web && !m_fallbackMessage.isNull();
}

QRectF ResultPanelController::frame() const
{
    if (!m_panel)
        return {};
    // Returns the exact rectangle stored by setFrame(), not the window geometry, which is
    // converted to Qt coordinates and rounded.
    return m_panel->property("globalFrame").toRectF();
}

// ---- show ----

void ResultPanelController::show(const TaskRecord& task, const QRectF& anchor, ResultPanelWindow::Callbacks callbacks)
{
    // Closes a panel still open and runs its dismiss callback before the new state is stored;
    // otherwise finish() would wipe the new task and callbacks.
    finish(Action::dismiss);
    // Raised here too because finish() returns early when no panel is open.
    ++m_generation;
    m_task = task;
    m_onEdit = std::move(callbacks.onEdit);
    m_onUndo = std::move(callbacks.onUndo);
    m_onDismiss = std::move(callbacks.onDismiss);
    m_onExpire = std::move(callbacks.onExpire);
    m_lifetime = NotificationLifetime::fresh(m_timings.notificationDuration);
    m_setupToken.reset();
    // Stays true until the page's first height report; guardReveal() tests it to detect a silent
    // page.
    m_revealing = true;
    m_pageLoaded = false;

    const ResultPlacement placement = resultPanelPlacement(anchor, m_env.screens());
    m_arrowLeft = placement.arrowLeft;
    openWindow(placement.frame);

    // A page that is not a local file on disk goes to the fallback at once, without waiting for a
    // failed load.
    const std::optional<QUrl> page = m_env.resource(QStringLiteral("mini.html"));
    if (!page || !QFileInfo(page->toLocalFile()).isFile()) {
        showFallback();
        return;
    }
    // Stored before loading, because didReceive() checks incoming posts against this URL.
    m_page = page;
    attachPage(*page);
    guardReveal();
}

void ResultPanelController::openWindow(const QRectF& frame)
{
    m_panel = std::make_unique<ResultWindow>();
    auto* layout = new QVBoxLayout(m_panel.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const Lifetime::Token alive = m_controllerLifetime.token();
    const std::uint64_t generation = m_generation;
    m_panel->onDeactivate = [this, alive, generation] {
        if (!alive.expired() && generation == m_generation)
            windowDeactivated();
    };
    m_panel->onHoverChange = [this, alive, generation] {
        if (!alive.expired() && generation == m_generation)
            synchronizeCountdown();
    };
    setFrame(frame);
    applyLevel(true);
}

void ResultPanelController::attachPage(const QUrl& page)
{
    m_surface = new ResultSurface(m_panel.get());
    m_surface->setArrowLeft(m_arrowLeft);
    // The arrow position is captured by value, so the outline function does not reach back into
    // the controller.
    m_panel->setOutline([arrowLeft = m_arrowLeft](const QSizeF& size) {
        return resultSurfaceOutlineFlipped(size.width(), size.height(), arrowLeft);
    });
    m_surface->setDark(themeIsDark());
    m_panel->layout()->addWidget(m_surface);
    auto* surfaceLayout = new QVBoxLayout(m_surface);
    surfaceLayout->setContentsMargins(0, 0, 0, 0);

    m_web = std::make_unique<WebWindow>(page, QString::fromLatin1(kPageHandlerName));
    // The handler is in place before load() at the end, so the page's first post is not lost.
    m_web->setHandler(CorvaneMessageProxy::forwarding(std::make_shared<CorvaneMessageProxy>(m_receiver)));
    QWebEngineView* view = m_web->view();
    view->page()->setBackgroundColor(Qt::transparent);
    view->setAttribute(Qt::WA_TranslucentBackground);
    surfaceLayout->addWidget(view);

    const Lifetime::Token alive = m_controllerLifetime.token();
    const std::uint64_t generation = m_generation;
    WebWindow* which = m_web.get();
    auto current = [this, alive, generation, which] {
        // The generation alone is not enough: detachPage() drops m_web without changing it, and
        // signals from the old page can still arrive afterwards.
        return !alive.expired() && generation == m_generation && m_web.get() == which;
    };
    QObject::connect(view, &QWebEngineView::loadFinished, m_web.get(), [this, current](bool ok) {
        if (!current())
            return;
        // A refused navigation away reports a failed load too; only a page
        // that never loaded is a failure.
        if (ok)
            m_pageLoaded = true;
        else if (!m_pageLoaded)
            pageFailed();
    });
    QObject::connect(view->page(), &QWebEnginePage::renderProcessTerminated, m_web.get(),
                     [this, current](QWebEnginePage::RenderProcessTerminationStatus, int) {
                         if (current())
                             pageFailed();
                     });

    if (m_env.preparePage)
        m_env.preparePage(*m_web);
    // Mapped only when the page first reports its height: an X server
    // without a compositor ignores opacity and would show an empty card.
    m_panel->setWindowOpacity(0);
    m_web->load();
}

void ResultPanelController::guardReveal()
{
    const Lifetime::Token alive = m_controllerLifetime.token();
    const std::uint64_t generation = m_generation;
    // The guard is not cancelled when the page reveals itself; it runs and finds m_revealing
    // false.
    m_env.scheduler->schedule(std::chrono::seconds(5), [this, alive, generation] {
        if (!alive.expired() && generation == m_generation && m_revealing)
            showFallback();
    });
}

void ResultPanelController::pageFailed()
{
    showFallback();
}

void ResultPanelController::detachPage()
{
    if (!m_web)
        return;
    // Silences the bridge first, so the page cannot post while it is being taken apart.
    m_web->setHandler({});
    QWebEngineView* view = m_web->view();
    view->hide();
    // Takes the view out of the surface, which would otherwise delete it as a child although the
    // page window owns it.
    view->setParent(nullptr);
    // Posts and load signals may still be on the stack: delete later.
    m_web.release()->deleteLater();
    if (m_surface)
        m_surface->deleteLater();
    // deleteLater() leaves the surface alive until the event loop runs, so the pointer is cleared
    // by hand to keep later calls away from it.
    m_surface.clear();
}

void ResultPanelController::setFrame(const QRectF& globalFrame)
{
    // Keeps the unrounded frame in global points for frame(), since the Qt geometry set below is
    // rounded to whole pixels.
    m_panel->setProperty("globalFrame", globalFrame);
    const QRectF qt = ScreenSpace::current().toQt(globalFrame);
    m_panel->setGeometry(qt.toRect());
}

void ResultPanelController::applyLevel(bool onTop)
{
    if (!m_panel)
        return;
    // Changing window flags makes Qt hide a visible window, so the state is read first and the
    // window shown again. A window that waits for its first height stays hidden.
    const bool visible = m_panel->isVisible();
    m_panel->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    m_panel->setWindowFlag(Qt::WindowStaysOnBottomHint, !onTop);
    if (visible) {
        m_panel->show();
        if (onTop)
            m_panel->raise();
        else
            m_panel->lower();
    }
}

void ResultPanelController::windowDeactivated()
{
    synchronizeCountdown();
    send({{"type", "interactionReset"}});
}

// ---- reveal and refresh ----

void ResultPanelController::reveal(double height)
{
    if (!m_panel)
        return;
    // Remembered before the flag is cleared, as it separates the first report, which maps the
    // window, from later ones, which only resize it.
    const bool wasRevealing = m_revealing;
    m_revealing = false;
    const QRectF frame = this->frame();
    const QPointF centre = frame.center();
    std::optional<QRectF> visible;
    for (const ResultScreen& screen : m_env.screens())
        if (screen.frame.contains(centre)) {
            visible = screen.visible;
            break;
        }
    const double h = revealedHeight(height, visible ? std::optional(visible->height()) : std::nullopt);
    // The y axis points up, so keeping the top edge fixed means moving the bottom: y 500 and
    // height 300 with a new height of 200 gives y 600, and the top stays at 800.
    double y = frame.y() + frame.height() - h;
    if (visible)
        y = std::max(y, visible->y() + 12);
    setFrame(QRectF(frame.x(), y, frame.width(), h));
    if (wasRevealing) {
        // Undoes the zero opacity set in attachPage(). The countdown starts here, so loading time
        // does not use it up.
        m_panel->setWindowOpacity(1);
        m_panel->show();
        m_panel->raise();
        startTimer();
    } else {
        synchronizeCountdown();
    }
}

void ResultPanelController::refresh()
{
    if (!m_task)
        return;
    const std::string id = m_task->id;
    // No payload means the task is gone, and the panel closes as if dismissed. Callers must expect
    // m_panel and m_task to be empty after a refresh.
    std::optional<QJsonObject> payload = m_env.assignmentPayload(m_store, id);
    if (!payload) {
        finish(Action::dismiss);
        return;
    }
    // The record is renewed before the thumbnail is taken from it.
    if (std::optional<TaskRecord> fresh = m_store.task(id))
        m_task = std::move(*fresh);
    if (m_web) {
        if (const std::optional<QString> image = thumbnail(*m_task))
            payload->insert("thumbnail", *image);
        // The picker's payload is the base of the message, and the type and the task are added to
        // the same object.
        QJsonObject message = m_env.selectorPayload(m_store, id);
        message.insert("type", "task");
        message.insert("task", *payload);
        send(message);
        synchronizeCountdown();
        return;
    }
    if (m_fallbackMessage)
        m_fallbackMessage->setText(splitPending() ? QStringLiteral("需确认交付项，点击打开需求")
                                                  : QStringLiteral("需求已保存，点击打开详情"));
    synchronizeCountdown();
}

std::optional<QString> ResultPanelController::thumbnail(const TaskRecord& record) const
{
    // Only the first attachment of the first batch is used. Without one, or when it cannot be
    // read, the page gets the task without a thumbnail.
    if (record.batches.empty() || record.batches.front().attachments.empty())
        return std::nullopt;
    const std::string file = m_store.attachmentURL(record.batches.front().attachments.front(), record.id);
    QImageReader reader(QString::fromStdString(file));
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    const QSizeF size = thumbnailSize(QSizeF(image.size()));
    // Rounding can bring a very thin image to 0, for example a height of 0.3, and scaling to an
    // empty size would give a null image. At least one pixel is kept on both sides.
    const QImage scaled = image.scaled(std::max(1, qRound(size.width())), std::max(1, qRound(size.height())),
                                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !scaled.save(&buffer, "PNG"))
        return std::nullopt;
    // Embedded as a data URL, so the page needs no access to the attachment file.
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// ---- appearance ----

bool ResultPanelController::themeIsDark() const
{
    // An explicit mode wins; the desktop is asked only in "system" mode.
    if (m_appearanceMode == QLatin1String("dark"))
        return true;
    if (m_appearanceMode == QLatin1String("light"))
        return false;
    return m_env.systemDark();
}

void ResultPanelController::setAppearance(const QString& mode)
{
    const bool known = mode == QLatin1String("dark") || mode == QLatin1String("light")
                       || mode == QLatin1String("system");
    // An unknown mode falls back to "system", so "sepia" would follow the desktop.
    m_appearanceMode = known ? mode : QStringLiteral("system");
    if (m_surface)
        m_surface->setDark(themeIsDark());
    if (m_panel)
        if (auto* fallback = m_panel->findChild<ResultFallbackView*>(QStringLiteral("fallbackView")))
            fallback->setDark(themeIsDark());
    sendAppearance();
}

void ResultPanelController::sendAppearance()
{
    const bool dark = themeIsDark();
    const bool reduce = m_env.reduceTransparency();
    if (m_surface) {
        m_surface->setDark(dark);
        // The effect is off when transparency is reduced or while a set-up runs, so an appearance
        // change during a set-up does not bring it back.
        m_surface->setEffectVisible(!(reduce || m_setupToken));
    }
    send({{"type", "appearance"},
          {"theme", dark ? "dark" : "light"},
          {"arrowLeft", m_arrowLeft},
          {"reduceTransparency", reduce}});
}

void ResultPanelController::send(const QJsonObject& message)
{
    CorvaneUI::send(message, m_web.get());
}

// ---- close ----

void ResultPanelController::finish(Action action)
{
    // Makes a second close harmless and keeps the owner's callbacks from running again for the
    // same panel.
    if (!m_panel)
        return;
    if (action == Action::undo) {
        // The undo callback may lead back here, and a second undo must not start inside the first.
        if (m_undoInProgress)
            return;
        m_undoInProgress = true;
        // Noted before the callback, which may close this panel and show another. The dismiss
        // below must not close that new one.
        const std::uint64_t generation = m_generation;
        // A copy is called because a close from inside the undo sets m_onUndo to null while the
        // function is still running.
        const std::function<void()> undo = m_onUndo;
        std::optional<std::string> failure;
        try {
            if (undo)
                undo();
        } catch (const std::exception& error) {
            failure = describeFailure(error);
        } catch (...) {
            failure = "撤销失败";
        }
        // A failed undo leaves the panel open and shows the reason on the page, or in the fallback
        // label when that is present.
        if (failure) {
            send({{"type", "undoError"},
                  {"captureID", QString::fromStdString(m_task ? m_task->id : std::string())},
                  {"message", QString::fromStdString(*failure)}});
            if (m_fallbackMessage)
                m_fallbackMessage->setText(QString::fromStdString(*failure));
            m_undoInProgress = false;
            return;
        }
        // The component's undo usually closes the panel itself.
        if (m_panel && generation == m_generation)
            finish(Action::dismiss);
        // Cleared after the nested finish(), which skips m_onDismiss while this flag is set. An
        // undone result is thus not reported as dismissed as well.
        m_undoInProgress = false;
        return;
    }

    // Copied out now, since the stored callbacks are cleared before it is called.
    std::function<void()> after;
    if (action == Action::edit)
        after = m_onEdit;
    else if (!m_undoInProgress)
        after = m_onDismiss;
    // From here on, guards, window callbacks and merge completions of this presentation see a
    // different generation and do nothing.
    ++m_generation;
    if (m_timerRunning)
        m_env.scheduler->cancel(m_timer);
    m_timerRunning = false;
    m_mergeChoice.reset();
    m_mergeInProgress = false;
    m_setupToken.reset();
    m_setupMaterialID.reset();
    m_lifetime = NotificationLifetime::fresh(std::max(m_timings.notificationDuration, 0.0));
    detachPage();
    m_fallbackMessage.clear();
    m_task.reset();
    m_onEdit = nullptr;
    m_onUndo = nullptr;
    m_onDismiss = nullptr;
    m_onExpire = nullptr;
    // Releasing empties m_panel at once, while the window itself is deleted later because one of
    // its own events may have led here.
    ResultWindow* old = m_panel.release();
    old->hide();
    old->deleteLater();
    // Called last, when all state is reset, so the owner may show a new panel from inside the
    // callback.
    if (after)
        after();
}

} // namespace corvane
