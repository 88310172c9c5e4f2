#include "CorvaneCaptureComponent/Editor/TaskEditorController.h"

#include "CorvaneCaptureComponent/Editor/AttachmentSchemeHandler.h"
#include "CorvaneCaptureComponent/Editor/EditorWebView.h"

#include "platform/DesktopAppearance.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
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

#include <chrono>

namespace corvane {

namespace {

constexpr auto kLoadTimeout = std::chrono::milliseconds(8000);
const QRect kFallbackFrame(0, 0, 1280, 800);

// The page's messages reach the controller through a shared target the
// proxy holds weakly, so a page never keeps its controller alive.
class MessageTarget final : public ScriptMessageHandler {
public:
    explicit MessageTarget(std::function<void(const ScriptMessage&)> receive) : m_receive(std::move(receive)) {}
    void didReceive(const ScriptMessage& message) override { m_receive(message); }

private:
    std::function<void(const ScriptMessage&)> m_receive;
};

QRect visibleFrame()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    const auto screens = QGuiApplication::screens();
    if (!screens.isEmpty())
        return screens.first()->availableGeometry();
    return kFallbackFrame;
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
            done(std::nullopt);
            return;
        }
        std::vector<std::string> paths;
        for (const QString& file : dialog->selectedFiles())
            paths.push_back(file.toStdString());
        done(paths);
    });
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

EditorWindow::EditorWindow(TaskEditorController& controller) : QWidget(nullptr), m_controller(&controller)
{
    setWindowTitle(QString::fromUtf8(editor_window_text::kWindowTitle));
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
    if (m_view)
        m_view->setGeometry(0, 0, size.width(), size.height());
    if (m_cover) {
        m_cover->setGeometry(0, 0, size.width(), size.height());
        if (auto* label = m_cover->findChild<QLabel*>())
            label->setGeometry(20, (size.height() - 24) / 2, size.width() - 40, 24);
    }
    if (m_strip)
        m_strip->setGeometry(6, 4, size.width() - 78, 76);
    QWidget::resizeEvent(event);
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (!m_controller || m_controller->windowShouldClose())
        event->accept();
    else
        event->ignore();
}

void EditorDragRegion::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}

// ---- controller ----

TaskEditorController::TaskEditorController(TaskStore& store, Scheduler& scheduler, EditorDialogs* dialogs)
    : m_store(store), m_scheduler(scheduler), m_dialogs(dialogs), m_session(EditorSessionCoordinator::make(store))
{
    if (!m_dialogs) {
        m_ownDialogs = std::make_unique<QtEditorDialogs>();
        m_dialogs = m_ownDialogs.get();
    }
    resolvedAppearance = desktopPrefersDark() ? QStringLiteral("dark") : QStringLiteral("light");
    m_messageTarget = std::make_shared<MessageTarget>([this](const ScriptMessage& message) { receive(message); });
}

TaskEditorController::~TaskEditorController()
{
    if (m_loadTimer)
        m_scheduler.cancel(*m_loadTimer);
    m_messageTarget.reset();
    m_session->drainImports();
    // The page goes before the handler its profile serves through, and both
    // before the window that shows the view.
    m_webWindow.reset();
    m_scheme.reset();
    delete m_window.data();
}

bool TaskEditorController::isWindowVisible() const
{
    return m_window && m_window->isVisible();
}

double TaskEditorController::now() const
{
    return static_cast<double>(nowMilliseconds(m_store.clock())) / 1000.0;
}

QColor TaskEditorController::backgroundColor() const
{
    return resolvedAppearance == QLatin1String("light") ? QColor(255, 255, 255) : QColor(28, 30, 32);
}

void TaskEditorController::send(const QJsonObject& message) const
{
    CorvaneUI::send(message, m_webWindow.get());
}

void TaskEditorController::show(const std::string& taskID)
{
    using namespace editor_window_text;
    if (trashedCaptures.count(taskID)) {
        if (onError)
            onError(kTrashed);
        return;
    }
    if (!m_store.task(taskID)) {
        if (onError)
            onError(kMissingTask);
        return;
    }
    if (m_window) {
        if (m_session->taskID() == taskID) {
            m_captureSuspendedWindow.clear();
            m_captureSuspendedWasForeground = false;
            revealWindow();
            return;
        }
        const Lifetime::Token alive = m_lifetime.token();
        close([this, alive, taskID](bool closed) {
            if (!alive.expired() && closed)
                show(taskID);
        });
        return;
    }
    const std::optional<QUrl> page = CorvaneUI::resource(QStringLiteral("editor.html"));
    if (!page || !QFileInfo(page->toLocalFile()).isFile()) {
        if (onError)
            onError(kMissingPage);
        return;
    }
    if (!m_session->begin(taskID))
        return;
    m_attachmentAnchorID = taskID;
    m_attachmentVersionID.reset();
    m_page = page;
    m_ready = false;
    m_contentReady = false;
    m_loadFailed = false;
    m_pendingLoadFailureMessage.reset();

    buildWindow(taskID);
    m_webWindow->load();
    if (hostFrame)
        m_window->setGeometry(*hostFrame);
    else
        m_window->move(visibleFrame().center() - m_window->rect().center());
    revealWindow();
    scheduleLoadTimeout();

    if (!m_observingApplication) {
        m_observingApplication = true;
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive)
                handleApplicationDeactivation();
        });
    }
}

void TaskEditorController::buildWindow(const std::string&)
{
    const QRect frame = visibleFrame();
    const int width = std::min(frame.width() - 48, 940);
    const int height = std::min(frame.height() - 48, 760);

    auto* window = new EditorWindow(*this);
    window->resize(width, height);
    window->setMinimumSize(std::min(width, 760), std::min(height, 560));
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, backgroundColor());
    window->setPalette(palette);
    window->setAutoFillBackground(true);

    auto web = std::make_unique<WebWindow>(*m_page, QString::fromLatin1(kPageHandlerName));
    web->setHandler(CorvaneMessageProxy::forwarding(std::make_shared<CorvaneMessageProxy>(m_messageTarget)));
    web->view()->page()->setBackgroundColor(backgroundColor());
    web->view()->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);

    // The appearance, JSON-encoded, before any page script runs; main frame only.
    QWebEngineScript appearance;
    appearance.setName(QStringLiteral("corvane-initial-appearance"));
    appearance.setSourceCode(QStringLiteral("window.corvaneInitialAppearance = ")
                             + QString::fromUtf8(QJsonDocument(QJsonArray{resolvedAppearance})
                                                     .toJson(QJsonDocument::Compact)
                                                     .mid(1)
                                                     .chopped(1))
                             + QStringLiteral(";"));
    appearance.setInjectionPoint(QWebEngineScript::DocumentCreation);
    appearance.setWorldId(QWebEngineScript::MainWorld);
    appearance.setRunsOnSubFrames(false);
    web->view()->page()->scripts().insert(appearance);

    m_scheme = std::make_unique<AttachmentSchemeHandler>(m_store.root());
    web->profile()->installUrlSchemeHandler(kAttachmentScheme, m_scheme.get());

    QWebEngineView* view = web->view();
    view->setParent(window);
    view->setGeometry(0, 0, width, height);
    m_webView = new EditorWebView(*web);
    m_webWindow = std::move(web);
    m_window = window;

    const Lifetime::Token alive = m_lifetime.token();
    const QPointer<QWebEngineView> guardedView(view);
    connect(view->page(), &QWebEnginePage::loadingChanged, this, [this, alive, guardedView](const QWebEngineLoadingInfo& info) {
        if (alive.expired() || !guardedView || !m_webWindow || m_webWindow->view() != guardedView)
            return;
        if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
            pageLoading(true, info.errorString());
    });
    connect(view->page(), &QWebEnginePage::renderProcessTerminated, this,
            [this, alive, guardedView](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                if (alive.expired() || !guardedView || !m_webWindow || m_webWindow->view() != guardedView)
                    return;
                if (status != QWebEnginePage::NormalTerminationStatus)
                    showLoadFailure(editor_window_text::kPageCrashed);
            });
    installHooks();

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

void TaskEditorController::pageLoading(bool failed, const QString& description)
{
    if (!failed)
        return;
    showLoadFailure(std::string(editor_window_text::kLoadFailedPrefix) + description.toStdString()
                    + editor_window_text::kLoadFailedSuffix);
}

void TaskEditorController::receive(const ScriptMessage& message)
{
    if (!m_webWindow)
        return;
    if (auto request = CorvaneUI::pageRequest(message, m_page, m_webWindow->view()))
        handlePageMessage(request->body);
}

void TaskEditorController::report(const std::string& message)
{
    if (m_ready) {
        auto reading = m_store.read();
        sendTaskSnapshot({.attachmentsOnly = true});
    }
    send(QJsonObject{{QStringLiteral("type"), QStringLiteral("error")},
                     {QStringLiteral("message"), QString::fromStdString(message)}});
    if (onError)
        onError(message);
}

void TaskEditorController::revealWindow()
{
    if (!m_window || m_session->closing() || m_captureSuspendedWindow)
        return;
    if (onVisibility)
        onVisibility(true);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void TaskEditorController::scheduleLoadTimeout()
{
    const std::uint64_t generation = ++m_loadTimeoutGeneration;
    if (m_loadTimer)
        m_scheduler.cancel(*m_loadTimer);
    const Lifetime::Token alive = m_lifetime.token();
    QPointer<QWebEngineView> view = m_webWindow ? m_webWindow->view() : nullptr;
    m_loadTimer = m_scheduler.schedule(kLoadTimeout, [this, alive, view, generation] {
        if (alive.expired() || !view || !m_webWindow || m_webWindow->view() != view
            || m_loadTimeoutGeneration != generation)
            return;
        m_loadTimer.reset();
        if (m_captureSuspendedWindow)
            return;
        if (!m_contentReady && !m_session->closing())
            showLoadFailure(editor_window_text::kLoadTimeout);
    });
}

void TaskEditorController::showLoadFailure(const std::string& message)
{
    if (m_loadFailed || !m_window)
        return;
    m_loadFailed = true;
    m_ready = false;
    if (m_webView)
        m_webView->routesEscapeToPage = false;
    if (onError)
        onError(message);
    if (m_webWindow)
        m_webWindow->view()->hide();
    m_pendingLoadFailureMessage = message;
    presentLoadFailure();
}

void TaskEditorController::presentLoadFailure()
{
    if (!m_window || m_captureSuspendedWindow || !m_pendingLoadFailureMessage)
        return;
    const std::string message = *m_pendingLoadFailureMessage;
    m_pendingLoadFailureMessage.reset();
    revealWindow();
    const Lifetime::Token alive = m_lifetime.token();
    m_dialogs->alert(m_window, QString::fromUtf8(editor_window_text::kAlertTitle), QString::fromStdString(message),
                     QString::fromUtf8(editor_window_text::kAlertButton), [this, alive] {
                         if (!alive.expired())
                             close([](bool) {});
                     });
}

void TaskEditorController::close(std::function<void(bool)> completion)
{
    if (!m_window) {
        if (onVisibility)
            onVisibility(false);
        completion(true);
        return;
    }
    const Lifetime::Token alive = m_lifetime.token();
    m_session->close(
        [this, alive] {
            if (!alive.expired())
                teardown();
        },
        std::move(completion));
}

void TaskEditorController::teardown()
{
    m_captureSuspendedWindow.clear();
    m_captureSuspendedWasForeground = false;
    if (m_webWindow)
        m_webWindow->setHandler({});
    QPointer<EditorWindow> window = m_window;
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
    m_scheme.reset();
    if (window)
        window->deleteLater();
    m_ready = false;
    m_contentReady = false;
    if (onVisibility)
        onVisibility(false);
}

bool TaskEditorController::windowShouldClose()
{
    if (m_session->closing())
        return true;
    close([](bool) {});
    return false;
}

void TaskEditorController::suspendForCapture(std::function<void(bool)> completion)
{
    if (!m_window) {
        completion(true);
        return;
    }
    if (m_session->closing()) {
        completion(false);
        return;
    }
    const bool wasVisible = m_window->isVisible();
    const Lifetime::Token alive = m_lifetime.token();
    QPointer<EditorWindow> window = m_window;
    m_session->flush([this, alive, window, wasVisible, completion = std::move(completion)](bool saved) {
        if (!saved || alive.expired() || !window || m_window != window || m_session->closing()) {
            completion(false);
            return;
        }
        m_captureSuspendedWindow.clear();
        m_captureSuspendedWasForeground = false;
        if (wasVisible && window->isVisible()) {
            m_captureSuspendedWindow = window;
            ++m_loadTimeoutGeneration;
            m_captureSuspendedWasForeground =
                QGuiApplication::applicationState() == Qt::ApplicationActive && window->isActiveWindow();
            window->hide();
            if (onVisibility)
                onVisibility(false);
        }
        completion(true);
    });
}

void TaskEditorController::resumeAfterCapture()
{
    QPointer<EditorWindow> window = m_captureSuspendedWindow;
    const bool wasForeground = m_captureSuspendedWasForeground;
    m_captureSuspendedWindow.clear();
    m_captureSuspendedWasForeground = false;
    if (!window || window != m_window || m_session->closing())
        return;
    if (m_loadFailed) {
        presentLoadFailure();
        return;
    }
    if (!m_contentReady && m_webWindow)
        scheduleLoadTimeout();
    if (onVisibility)
        onVisibility(true);
    window->show();
    if (wasForeground && QGuiApplication::applicationState() == Qt::ApplicationActive) {
        window->raise();
        window->activateWindow();
    } else {
        window->lower();
    }
    if (m_session->taskID())
        refresh(*m_session->taskID());
}

void TaskEditorController::refresh(const std::string& taskID)
{
    if (m_session->taskID() != taskID || !m_ready || !isWindowVisible() || m_session->closing())
        return;
    if (m_session->flushing()) {
        m_session->setPendingRefresh();
        return;
    }
    const Lifetime::Token alive = m_lifetime.token();
    m_session->refresh([this, alive, taskID] {
        if (alive.expired() || m_session->taskID() != taskID || m_session->closing())
            return;
        auto reading = m_store.read();
        sendTaskSnapshot({});
    });
}

void TaskEditorController::applyAppearance()
{
    const QColor color = backgroundColor();
    if (m_window) {
        QPalette palette = m_window->palette();
        palette.setColor(QPalette::Window, color);
        m_window->setPalette(palette);
    }
    if (m_loadingCover) {
        QPalette palette = m_loadingCover->palette();
        palette.setColor(QPalette::Window, color);
        m_loadingCover->setPalette(palette);
    }
    if (!m_webWindow)
        return;
    m_webWindow->view()->page()->setBackgroundColor(color);
    send(QJsonObject{{QStringLiteral("type"), QStringLiteral("appearance")},
                     {QStringLiteral("appearance"), resolvedAppearance},
                     {QStringLiteral("presentationID"), QString::fromStdString(m_session->editorSessionID())},
                     {QStringLiteral("reducedTransparency"), false}});
}

void TaskEditorController::handleApplicationDeactivation()
{
    if (m_window && m_window->isVisible() && m_ready && !m_presentingPicker && !m_session->closing())
        m_session->flush([](bool) {});
}

void TaskEditorController::setAttachmentTarget(std::optional<std::string> anchor, std::optional<std::string> version)
{
    m_attachmentAnchorID = std::move(anchor);
    m_attachmentVersionID = std::move(version);
}

} // namespace corvane
