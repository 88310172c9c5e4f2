/*
 * Takes one editor window and its web page from build through load and capture to teardown. open
 * starts the load and a watchdog, which markLaidOut satisfies; a load error, a crashed render
 * process or the watchdog all end in showLoadFailure, which acts once per build. A close request
 * goes out through a hook and is refused until the session is closing. Since a page or window can
 * be replaced while a timer, signal or flush is pending, such steps compare the view, window or
 * timer generation they began with.
 */
#include "CorvaneCaptureComponent/Editor/EditorWindowLifecycle.h"

#include "CorvaneCaptureComponent/Editor/AttachmentSchemeHandler.h"
#include "platform/WindowCompositing.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWindow>

#include <algorithm>
#include <chrono>

namespace corvane {

namespace {

// Measured up to markLaidOut, not markReady: a page that reports ready but never finishes its
// layout still fails.
constexpr auto kLoadTimeout = std::chrono::milliseconds(8000);
const QRect kFallbackFrame(0, 0, 1280, 800);

// Tries the primary screen, then the first one known, then a fixed size, so the caller gets a
// usable rectangle even with no screen attached.
QRect visibleFrame()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    const auto screens = QGuiApplication::screens();
    if (!screens.isEmpty())
        return screens.first()->availableGeometry();
    return kFallbackFrame;
}

QColor backgroundOf(const QString& appearance)
{
    // Any value other than "light", the empty one included, gives the dark colour.
    return appearance == QLatin1String("light") ? QColor(255, 255, 255) : QColor(28, 30, 32);
}

} // namespace

// ---- dialogs ----

void QtEditorDialogs::chooseFiles(QWidget* parent, std::function<void(std::optional<std::vector<std::string>>)> done)
{
    auto* dialog = new QFileDialog(parent, QStringLiteral("添加附件"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("添加"));
    dialog->setWindowModality(Qt::WindowModal);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, done](int result) {
        if (result != QDialog::Accepted) {
            // Cancelling answers with no list at all, which the receiver can tell apart from a
            // list of paths.
            done(std::nullopt);
            return;
        }
        std::vector<std::string> paths;
        for (const QString& file : dialog->selectedFiles())
            paths.push_back(file.toStdString());
        done(paths);
    });
    // Returns at once without a nested event loop; the caller goes on before done has run.
    dialog->open();
}

void QtEditorDialogs::alert(QWidget* parent, const QString& message, const QString& informative,
                            const QString& button, std::function<void()> done)
{
    auto* box = new QMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setText(message);
    box->setInformativeText(informative);
    box->addButton(button, QMessageBox::AcceptRole);
    box->setWindowModality(Qt::WindowModal);
    QObject::connect(box, &QDialog::finished, box, [done](int) { done(); });
    box->open();
}

// ---- window ----

EditorWindow::EditorWindow(std::function<bool()> shouldClose) : QWidget(nullptr), m_shouldClose(std::move(shouldClose))
{
    setWindowTitle(QString::fromUtf8(editor_window_text::kWindowTitle));
    // An accepted close only hides the window; it is deleted by teardown or discard.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void EditorWindow::setParts(QWidget* view, QWidget* strip, QWidget* cover)
{
    m_view = view;
    m_strip = strip;
    m_cover = cover;
}

void EditorWindow::resizeEvent(QResizeEvent* event)
{
    // The view and the cover fill the window; the strip keeps its margins
    // and its distance to the top.
    const QSize size = event->size();
    // A part can be missing: before setParts has run, or, for the cover, after the layout is done.
    if (m_view)
        m_view->setGeometry(0, 0, size.width(), size.height());
    if (m_cover) {
        m_cover->setGeometry(0, 0, size.width(), size.height());
        // Centres a 24 pixel high label: in a window of 940 x 760 it lies at y 368 and is 900
        // wide.
        if (auto* label = m_cover->findChild<QLabel*>())
            label->setGeometry(20, (size.height() - 24) / 2, size.width() - 40, 24);
    }
    if (m_strip)
        m_strip->setGeometry(6, 4, size.width() - 78, 76);
    QWidget::resizeEvent(event);
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (!m_shouldClose || m_shouldClose())
        event->accept();
    else
        event->ignore();
}

void EditorDragRegion::mousePressEvent(QMouseEvent* event)
{
    // The native handle exists only once the window has been created; the window system then
    // carries out the move.
    if (event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}

// ---- lifecycle ----

EditorWindowLifecycle::EditorWindowLifecycle(Scheduler& scheduler, EditorDialogs& dialogs,
                                             EditorSessionCoordinator& session, Hooks hooks)
    : m_scheduler(scheduler), m_dialogs(dialogs), m_session(session), m_hooks(std::move(hooks))
{
}

EditorWindowLifecycle::~EditorWindowLifecycle()
{
    discard();
}

// Unlike teardown this calls no hook and deletes the page immediately, so it must not run inside
// one of the page's own script answers. After a teardown the pointers are already empty and
// nothing is deleted twice.
void EditorWindowLifecycle::discard()
{
    if (m_loadTimer)
        m_scheduler.cancel(*m_loadTimer);
    m_loadTimer.reset();
    // The page goes before the handler its profile serves through, and both
    // before the window that shows the view.
    m_webWindow.reset();
    m_scheme.reset();
    delete m_window.data();
}

QWidget* EditorWindowLifecycle::window() const
{
    return m_window.data();
}

bool EditorWindowLifecycle::isVisible() const
{
    return m_window && m_window->isVisible();
}

bool EditorWindowLifecycle::isCurrentView(const QObject* view) const
{
    // Null never matches, so a step that kept a guarded pointer to a destroyed view stops here.
    return view && m_webWindow && m_webWindow->view() == view;
}

void EditorWindowLifecycle::build(const QUrl& page, const QString& appearance, const std::string& storeRoot,
                                  const std::shared_ptr<ScriptMessageHandler>& target)
{
    m_page = page;
    // teardown leaves m_loadFailed and a pending message as they were. Without this reset
    // showLoadFailure would return early for the new page, or an old message could be shown over
    // it.
    m_ready = false;
    m_contentReady = false;
    m_loadFailed = false;
    m_pendingLoadFailureMessage.reset();

    const QRect frame = visibleFrame();
    // Leaves at least 48 pixels of the screen free in each direction: the 1280 x 800 fallback
    // gives 940 x 752.
    const int width = std::min(frame.width() - 48, 940);
    const int height = std::min(frame.height() - 48, 760);
    const QColor background = backgroundOf(appearance);

    const Lifetime::Token alive = m_lifetime.token();
    // Once this object is gone the window closes freely; the token is tested first so that
    // windowShouldClose is not called on a dead object.
    auto* window = new EditorWindow([this, alive] { return alive.expired() || windowShouldClose(); });
    window->resize(width, height);
    // The minimum never exceeds the starting size: on a screen 600 high the window starts at 552,
    // and that is its minimum instead of 560.
    window->setMinimumSize(std::min(width, 760), std::min(height, 560));
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, background);
    window->setPalette(palette);
    window->setAutoFillBackground(true);

    auto web = std::make_unique<WebWindow>(page, QString::fromLatin1(kPageHandlerName));
    web->setHandler(CorvaneMessageProxy::forwarding(std::make_shared<CorvaneMessageProxy>(target)));
    web->view()->page()->setBackgroundColor(background);
    web->view()->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);

    // The appearance, JSON-encoded, before any page script runs; main frame only.
    QWebEngineScript initial;
    initial.setName(QStringLiteral("corvane-initial-appearance"));
    // A JSON document holds an array or an object at its top, so the text is wrapped in an array
    // and the brackets are cut off again: ["dark"] becomes "dark", quotes included.
    initial.setSourceCode(QStringLiteral("window.corvaneInitialAppearance = ")
                          + QString::fromUtf8(
                              QJsonDocument(QJsonArray{appearance}).toJson(QJsonDocument::Compact).mid(1).chopped(1))
                          + QStringLiteral(";"));
    initial.setInjectionPoint(QWebEngineScript::DocumentCreation);
    // Page scripts can see the variable only when it is set in their own world.
    initial.setWorldId(QWebEngineScript::MainWorld);
    initial.setRunsOnSubFrames(false);
    web->view()->page()->scripts().insert(initial);

    // The profile does not own the handler, so m_scheme keeps it alive. It is installed before
    // open() loads the page, so the first preview requests already find it.
    m_scheme = std::make_unique<AttachmentSchemeHandler>(storeRoot);
    web->profile()->installUrlSchemeHandler(kAttachmentScheme, m_scheme.get());

    QWebEngineView* view = web->view();
    // As a child, the view would be deleted along with the window, though the page object owns it;
    // both discard and teardown therefore deal with the page before the window.
    view->setParent(window);
    view->setGeometry(0, 0, width, height);
    m_webView = new EditorWebView(*web);
    m_webWindow = std::move(web);
    m_window = window;

    // After teardown the old page lives on until the event loop deletes it. Comparing views keeps
    // its late signals from failing a newer page.
    const QPointer<QWebEngineView> guardedView(view);
    QObject::connect(view->page(), &QWebEnginePage::loadingChanged, &m_receiver,
                     [this, alive, guardedView](const QWebEngineLoadingInfo& info) {
                         if (alive.expired() || !isCurrentView(guardedView))
                             return;
                         if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
                             pageLoadFailed(info.errorString());
                     });
    QObject::connect(view->page(), &QWebEnginePage::renderProcessTerminated, &m_receiver,
                     [this, alive, guardedView](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                         if (alive.expired() || !isCurrentView(guardedView))
                             return;
                         if (status != QWebEnginePage::NormalTerminationStatus)
                             showLoadFailure(editor_window_text::kPageCrashed);
                     });

    // Later siblings lie on top: the strip over the view, the cover over both until markLaidOut.
    // The sizes repeat the arithmetic of EditorWindow::resizeEvent, so change them together.
    auto* strip = new EditorDragRegion(window);
    strip->setGeometry(6, 4, width - 78, 76);
    strip->setAttribute(Qt::WA_TranslucentBackground);

    auto* cover = new QWidget(window);
    cover->setObjectName(QStringLiteral("corvane-editor-loading"));
    cover->setAutoFillBackground(true);
    cover->setPalette(palette);
    cover->setGeometry(0, 0, width, height);
    auto* label = new QLabel(QString::fromUtf8(editor_window_text::kLoading), cover);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(20, (height - 24) / 2, width - 40, 24);
    QFont font = label->font();
    font.setPixelSize(13);
    label->setFont(font);
    m_loadingCover = cover;

    window->setParts(view, strip, cover);
}

void EditorWindowLifecycle::open(const std::optional<QRect>& frame)
{
    // Needs a preceding build(): neither the page nor the window is checked here.
    m_webWindow->load();
    if (frame)
        m_window->setGeometry(*frame);
    else
        m_window->move(visibleFrame().center() - m_window->rect().center());
    reveal();
    scheduleLoadTimeout();
}

void EditorWindowLifecycle::place(const QRect& frame)
{
    if (m_window && m_window->geometry() != frame)
        m_window->setGeometry(frame);
}

void EditorWindowLifecycle::reveal()
{
    if (!m_window || m_session.closing() || m_captureSuspendedWindow)
        return;
    // Told before the window is on screen, and again on each reveal, even when the window is
    // already visible.
    m_hooks.visibility(true);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void EditorWindowLifecycle::markReady()
{
    m_ready = true;
    // From now on Escape reaches the page instead of onEscape; showLoadFailure takes it back, so a
    // failed page does not hold the key.
    if (m_webView)
        m_webView->routesEscapeToPage = true;
}

void EditorWindowLifecycle::markLaidOut()
{
    // The watchdog is not cancelled; when it fires it finds this flag set and does nothing.
    m_contentReady = true;
    if (m_loadingCover) {
        m_loadingCover->hide();
        m_loadingCover->deleteLater();
    }
    // Cleared at once although the cover is deleted later, so a second call or setBackground no
    // longer touches it.
    m_loadingCover.clear();
}

void EditorWindowLifecycle::pageLoadFailed(const QString& description)
{
    showLoadFailure(std::string(editor_window_text::kLoadFailedPrefix) + description.toStdString()
                    + editor_window_text::kLoadFailedSuffix);
}

void EditorWindowLifecycle::scheduleLoadTimeout()
{
    // The number makes earlier timers void even if one still fires. suspendForCapture relies on
    // this: it raises the number without cancelling.
    const std::uint64_t generation = ++m_loadTimeoutGeneration;
    if (m_loadTimer)
        m_scheduler.cancel(*m_loadTimer);
    const Lifetime::Token alive = m_lifetime.token();
    QPointer<QWebEngineView> view = m_webWindow ? m_webWindow->view() : nullptr;
    m_loadTimer = m_scheduler.schedule(kLoadTimeout, [this, alive, view, generation] {
        if (alive.expired() || !isCurrentView(view) || m_loadTimeoutGeneration != generation)
            return;
        // Reset only after the checks, since a stale timer must not clear the id of its successor.
        m_loadTimer.reset();
        if (m_captureSuspendedWindow)
            return;
        if (!m_contentReady && !m_session.closing())
            showLoadFailure(editor_window_text::kLoadTimeout);
    });
}

void EditorWindowLifecycle::showLoadFailure(const std::string& message)
{
    // One failure per build: a crash after a timeout brings no second alert.
    if (m_loadFailed || !m_window)
        return;
    m_loadFailed = true;
    m_ready = false;
    if (m_webView)
        m_webView->routesEscapeToPage = false;
    // The hook may call back into this object, even teardown, so the page is checked again after
    // it.
    m_hooks.failed(message);
    if (m_webWindow)
        m_webWindow->view()->hide();
    // Stored instead of shown directly, because during a capture the alert has to wait for
    // resumeAfterCapture.
    m_pendingLoadFailureMessage = message;
    presentLoadFailure();
}

void EditorWindowLifecycle::presentLoadFailure()
{
    if (!m_window || m_captureSuspendedWindow || !m_pendingLoadFailureMessage)
        return;
    const std::string message = *m_pendingLoadFailureMessage;
    // Taken out before the window is revealed, so the same failure is presented only once.
    m_pendingLoadFailureMessage.reset();
    reveal();
    const Lifetime::Token alive = m_lifetime.token();
    m_dialogs.alert(m_window, QString::fromUtf8(editor_window_text::kAlertTitle), QString::fromStdString(message),
                    QString::fromUtf8(editor_window_text::kAlertButton), [this, alive] {
                        if (!alive.expired())
                            m_hooks.closeRequested();
                    });
}

// The load timer may still be pending; its view is no longer the current one, so it ends without
// effect, even if a new page has been built by then.
void EditorWindowLifecycle::teardown()
{
    m_captureSuspendedWindow.clear();
    m_captureSuspendedWasForeground = false;
    if (m_webWindow)
        m_webWindow->setHandler({});
    QPointer<EditorWindow> window = m_window;
    // The member is emptied before hide(), so calls arriving from inside it find no window.
    m_window.clear();
    if (window) {
        window->hide();
    }
    m_webView.clear();
    m_loadingCover.clear();
    // The teardown often runs inside one of the page's own script answers:
    // the page goes later, from the event loop. The view leaves the window
    // first (the page object owns it), and the scheme handler goes with the
    // page object, after the profile it serves.
    if (m_webWindow) {
        WebWindow* web = m_webWindow.release();
        web->view()->hide();
        web->view()->setParent(nullptr);
        if (m_scheme)
            m_scheme.release()->setParent(web);
        web->deleteLater();
    }
    // Frees the handler only when there was no page to hand it to; otherwise it was released
    // above.
    m_scheme.reset();
    if (window)
        window->deleteLater();
    m_ready = false;
    m_contentReady = false;
    // Comes last, so the hook finds the window, page and ready state already gone.
    m_hooks.visibility(false);
}

bool EditorWindowLifecycle::windowShouldClose()
{
    if (m_session.closing())
        return true;
    // The session has to close first, which the owner arranges; the window stays open until the
    // owner calls teardown, or until a close request finds the session closing.
    m_hooks.closeRequested();
    return false;
}

void EditorWindowLifecycle::forgetSuspension()
{
    m_captureSuspendedWindow.clear();
    m_captureSuspendedWasForeground = false;
}

void EditorWindowLifecycle::suspendForCapture(std::function<void(bool)> completion)
{
    // With no window there is nothing to hide or save, so the capture may go ahead.
    if (!m_window) {
        completion(true);
        return;
    }
    if (m_session.closing()) {
        completion(false);
        return;
    }
    // Read before the flush, whose answer may come later, when the window could have been hidden
    // for another reason.
    const bool wasVisible = m_window->isVisible();
    const Lifetime::Token alive = m_lifetime.token();
    QPointer<EditorWindow> window = m_window;
    m_session.flush([this, alive, window, wasVisible, completion = std::move(completion)](bool saved) {
        // The flush may outlast this object, the window or the open session. In each such case, as
        // after a failed save, nothing is hidden and the caller hears false.
        if (!saved || alive.expired() || !window || m_window != window || m_session.closing()) {
            completion(false);
            return;
        }
        forgetSuspension();
        // A window that was not visible is not recorded, so the resume will not bring it up; the
        // capture still gets true.
        if (wasVisible && window->isVisible()) {
            m_captureSuspendedWindow = window;
            // Voids the running watchdog, so time spent hidden does not count as load time.
            ++m_loadTimeoutGeneration;
            // Must be read before hide(), which takes the focus away.
            m_captureSuspendedWasForeground =
                QGuiApplication::applicationState() == Qt::ApplicationActive && window->isActiveWindow();
            window->hide();
            m_hooks.visibility(false);
        }
        completion(true);
    });
}

bool EditorWindowLifecycle::resumeAfterCapture()
{
    QPointer<EditorWindow> window = m_captureSuspendedWindow;
    const bool wasForeground = m_captureSuspendedWasForeground;
    // Cleared before anything is shown: reveal and presentLoadFailure both refuse while a
    // suspended window is recorded.
    forgetSuspension();
    if (!window || window != m_window || m_session.closing())
        return false;
    // The page failed before or during the capture. Any alert still waiting is shown now, and
    // false says there is no page to refresh.
    if (m_loadFailed) {
        presentLoadFailure();
        return false;
    }
    // The page gets a full new 8 seconds, not the rest of the old ones.
    if (!m_contentReady && m_webWindow)
        scheduleLoadTimeout();
    m_hooks.visibility(true);
    // The window takes the focus only if it had it before the capture and the application is
    // active now.
    if (wasForeground && QGuiApplication::applicationState() == Qt::ApplicationActive) {
        window->show();
        window->raise();
        window->activateWindow();
    } else {
        // The focus stays with the window the user was in.
        showWithoutTakingFocus(window);
        window->lower();
    }
    return true;
}

void EditorWindowLifecycle::setBackground(const QColor& color)
{
    if (m_window) {
        QPalette palette = m_window->palette();
        palette.setColor(QPalette::Window, color);
        m_window->setPalette(palette);
    }
    // The cover got a palette of its own in build, so it does not follow the window's.
    if (m_loadingCover) {
        QPalette palette = m_loadingCover->palette();
        palette.setColor(QPalette::Window, color);
        m_loadingCover->setPalette(palette);
    }
    if (m_webWindow)
        m_webWindow->view()->page()->setBackgroundColor(color);
}

} // namespace corvane
