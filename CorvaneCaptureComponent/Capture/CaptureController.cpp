#include "CorvaneCaptureComponent/Capture/CaptureController.h"

#include "CorvaneCaptureComponent/Capture/CaptureControllerX11.h"
#include "CorvaneCaptureComponent/Capture/SelectionOverlay.h"

#include "platform/JsonWriter.h"
#include "platform/Posix.h"
#include "platform/ScreenAccess.h"
#include "platform/ScreenshotPortal.h"
#include "platform/Uuid.h"
#include "platform/WindowCompositing.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QKeyEvent>
#include <QPointer>
#include <QProcess>
#include <QScreen>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace corvane {

namespace CaptureText {
const QString busy = QStringLiteral("截图仍在进行，请完成当前框选，或按 Esc 取消后再试。");
const QString invalidOutput = QStringLiteral("截图保存位置无效。");
const QString permissionCheckFailedPrefix = QStringLiteral("无法检测截屏权限：");
const QString noScreens = QStringLiteral("没有找到可截图的显示器。");
const QString displayChanged = QStringLiteral("显示器配置刚刚发生变化，本次截图已取消，请重新框选。");
const QString toolLaunchFailedPrefix = QStringLiteral("无法启动系统截图程序：");
const QString toolTimedOut = QStringLiteral("系统截图响应超时，本次操作已停止。请检查权限后重试。");
const QString invalidScreenshot =
    QStringLiteral("未能读取有效截图。请检查屏幕录制权限，完全退出并重开组件后再试。受系统保护的画面可能无法截图。");
const QString releasePointMissing = QStringLiteral("框选结束位置未能保留，请重新截图。");
const QString saveFailedPrefix = QStringLiteral("截图已获取，但保存失败：");

QString permissionDenied(const QString& applicationName)
{
    return QStringLiteral("[SCREEN_CAPTURE_PERMISSION]系统尚未允许当前运行的「") + applicationName
        + QStringLiteral("」截屏。请在桌面系统的隐私设置中允许此应用截屏；若没有这项设置，请安装并启动桌面门户（xdg-desktop-portal）后再试。");
}
} // namespace CaptureText

std::string_view captureDiagnosticStageName(CaptureDiagnosticStage stage)
{
    return stage == CaptureDiagnosticStage::permissionCheck ? "permission_check" : "overlay_ready";
}

namespace {

constexpr std::chrono::milliseconds kToolDelay{150};
constexpr std::chrono::milliseconds kToolTimeout{12000};
constexpr std::chrono::milliseconds kKillAfterTerminate{1000};
constexpr double kMinimumSelection = 4;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Consumes key presses while the overlays select; Escape cancels.
class KeyMonitor : public QObject {
public:
    explicit KeyMonitor(std::function<bool(QKeyEvent*)> handler)
        : m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && m_handler)
            return m_handler(static_cast<QKeyEvent*>(event));
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QKeyEvent*)> m_handler;
};

void removeFile(const QString& path)
{
    if (!path.isEmpty())
        ::unlink(QFile::encodeName(path).constData());
}

// zlib's fastest level that still compresses, as the screenshot tool writes.
constexpr int kPngCompression = 11;

// Writes a new file readable by this user alone (never replacing one), synced.
// Returns the failure's text, or nothing when written.
std::optional<QString> writeNewPrivateFile(const std::string& target, std::string_view bytes)
{
    UniqueFd fd(retryEintr([&] { return ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600); }));
    if (!fd.valid()) {
        return QString::fromStdString(errnoMessage("create", target, errno));
    }
    int result = writeAll(fd.get(), bytes);
    if (result == 0 && retryEintr([&] { return ::fsync(fd.get()); }) != 0)
        result = errno;
    if (result == 0)
        result = fd.close();
    if (result != 0) {
        ::unlink(target.c_str());
        return QString::fromStdString(errnoMessage("write", target, result));
    }
    return std::nullopt;
}

// Moves a file without replacing an existing target. Across file systems the
// bytes are copied into a newly created target and the source removed.
// Returns the failure's text, or nothing when the file moved.
std::optional<QString> moveFileNoReplace(const QString& from, const QString& to)
{
    const std::string source = QFile::encodeName(from).toStdString();
    const std::string target = QFile::encodeName(to).toStdString();
    int result = renameNoReplace(source, target);
    if (result == 0)
        return std::nullopt;
    if (result != EXDEV) {
        return QString::fromStdString(errnoMessage("move", target, result));
    }
    std::string bytes;
    if ((result = readFile(source, bytes)) != 0) {
        return QString::fromStdString(errnoMessage("read", source, result));
    }
    if (std::optional<QString> error = writeNewPrivateFile(target, bytes))
        return error;
    ::unlink(source.c_str());
    return std::nullopt;
}

bool isValidImage(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return !image.isNull() && image.width() > 0 && image.height() > 0;
}

// A folder only this user may enter: created 0700, or an existing one that is
// a real folder, ours, and closed to others.
bool privateFolder(const QString& path)
{
    const QByteArray p = QFile::encodeName(path);
    if (::mkdir(p.constData(), 0700) == 0)
        return true;
    if (errno != EEXIST)
        return false;
    struct stat st {};
    if (::lstat(p.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    return (st.st_mode & 077) == 0;
}

} // namespace

// Timing lines on standard error and the screen count they carry.
class CaptureController::Timing {
public:
    Timing(bool enabled, std::function<void(const std::string&)> output)
        : m_enabled(enabled)
        , m_output(std::move(output))
        , m_start(Clock::now())
    {
    }
    bool enabled() const { return m_enabled; }
    Clock::time_point startInstant() const { return m_start; }
    int screens = 0;

    void write(std::string_view phase)
    {
        if (!m_enabled)
            return;
        std::string line;
        JsonWriter writer(line, JsonWriteOptions{.sortedKeys = false, .escapeSlashes = true});
        writer.beginObject();
        writer.field("module", "capture-start");
        writer.field("phase", phase);
        writer.field("elapsedMs", millisecondsSince(m_start));
        writer.field("screens", screens);
        writer.endObject();
        line.push_back('\n');
        m_output(line);
    }

private:
    bool m_enabled;
    std::function<void(const std::string&)> m_output;
    Clock::time_point m_start;
};

struct CaptureController::Session {
    QUrl outputURL;
    QString stagingPath;
    Completion completion;
    ScreenSpace space;
    std::optional<std::uint32_t> priorWindow; // X11 window that had focus
    std::vector<QPointer<CapturePanel>> panels;
    std::unique_ptr<KeyMonitor> keyMonitor;
    std::unique_ptr<QObject> screenObserver;
    std::unique_ptr<QObject> deactivateObserver;
    QPointer<QWidget> keyboardGrabber;
    QPointer<QProcess> process;
    TimerId timeout = 0;
    std::optional<QRectF> selectedRect;
    std::optional<QPointF> releasePoint;
    bool selecting = true;
    bool completed = false;
    bool restoredFocus = false;
    // First-draw bookkeeping.
    std::shared_ptr<Timing> timing;
    DiagnosticTiming onDiagnosticTiming;
    Clock::time_point overlayInstant;
    int firstDrawsPending = 0;
    // Wayland: the portal's frame of the whole desktop, taken before the
    // overlays, and where the screens lie in it.
    bool awaitingFrame = false;
    QImage frame;
    QRect frameDesktop;
    double frameScale = 1;
};

CaptureController::CaptureController(Scheduler& scheduler)
    : CaptureController(scheduler, Configuration{})
{
}

CaptureController::CaptureController(Scheduler& scheduler, Configuration configuration)
    : m_scheduler(scheduler)
    , m_configuration(std::move(configuration))
{
    if (!m_configuration.timingOutput) {
        m_configuration.timingOutput = [](const std::string& line) {
            std::fwrite(line.data(), 1, line.size(), stderr);
            std::fflush(stderr);
        };
    }
    if (!m_configuration.screens)
        m_configuration.screens = [] { return ScreenSpace::current(); };
    if (!m_configuration.screenReading)
        m_configuration.screenReading = sessionScreenReading(QGuiApplication::platformName().toStdString());
    if (m_configuration.screenshotTool.isEmpty())
        m_configuration.screenshotTool = QCoreApplication::applicationDirPath() + QStringLiteral("/corvane-screenshot");
    m_mainThread = std::make_unique<QObject>();
}

CaptureController::~CaptureController()
{
    m_lifetime.end();
    // A check still running ends within its own time-out; its answer is dropped
    // with the context it was posted to.
    for (PermissionCheckThread& check : m_permissionChecks)
        check.thread.join();
    m_permissionChecks.clear();
    m_mainThread.reset();
    if (m_active) {
        teardown(*m_active);
        if (m_active->process && m_active->process->state() != QProcess::NotRunning)
            m_active->process->terminate();
        removeFile(m_active->stagingPath);
        m_active.reset();
    }
}

bool CaptureController::isActive() const { return m_active != nullptr; }

bool CaptureController::isSelecting() const { return m_active && m_active->selecting && !m_active->completed; }

std::vector<CapturePanel*> CaptureController::panels() const
{
    std::vector<CapturePanel*> result;
    if (m_active) {
        for (const auto& panel : m_active->panels) {
            if (panel)
                result.push_back(panel);
        }
    }
    return result;
}

QString CaptureController::stagingDirectory() const { return m_stagingDirectory; }

QString CaptureController::applicationName() const
{
    if (permissionAppName)
        return *permissionAppName;
    const QString display = QGuiApplication::applicationDisplayName();
    return display.isEmpty() ? QStringLiteral("Corvane") : display;
}

void CaptureController::start(const QUrl& outputURL, DiagnosticTiming onDiagnosticTiming, Completion completion)
{
    const char* flag = std::getenv("CORVANE_CAPTURE_TIMING");
    auto timing = std::make_shared<Timing>(flag && std::strcmp(flag, "1") == 0, m_configuration.timingOutput);
    timing->write("start");

    if (m_active) {
        completion(CaptureOutcome::failed(CaptureText::busy));
        return;
    }
    if (!outputURL.isLocalFile()) {
        completion(CaptureOutcome::failed(CaptureText::invalidOutput));
        return;
    }

    const Clock::time_point permissionStart = Clock::now();
    if (permissionCheck && permissionCheckMayBlock) {
        checkPermissionInBackground(outputURL, std::move(onDiagnosticTiming), std::move(completion), timing,
                                    permissionStart);
        return;
    }
    PermissionAnswer answer;
    if (permissionCheck) {
        try {
            answer.granted = permissionCheck();
        } catch (const std::exception& error) {
            answer.error = QString::fromUtf8(error.what());
        }
    } else {
        answer.granted = sessionMayReadScreen(QGuiApplication::platformName().toStdString());
    }
    continueStart(outputURL, std::move(onDiagnosticTiming), std::move(completion), timing, permissionStart, answer);
}

void CaptureController::checkPermissionInBackground(const QUrl& outputURL, DiagnosticTiming onDiagnosticTiming,
                                                    Completion completion, const std::shared_ptr<Timing>& timing,
                                                    Clock::time_point permissionStart)
{
    // The session stands for the check meanwhile: a second start is busy, a
    // cancel ends it.
    auto waiting = std::make_shared<Session>();
    waiting->outputURL = outputURL;
    waiting->completion = std::move(completion);
    waiting->onDiagnosticTiming = std::move(onDiagnosticTiming);
    waiting->timing = timing;
    m_active = waiting;

    // Finished threads are joined here rather than left to the destructor.
    std::erase_if(m_permissionChecks, [](PermissionCheckThread& check) {
        if (!check.done->load())
            return false;
        check.thread.join();
        return true;
    });

    auto done = std::make_shared<std::atomic<bool>>(false);
    Lifetime::Token alive = m_lifetime.token();
    std::weak_ptr<Session> weakSession = waiting;
    // Alive until every thread is joined (the destructor joins first).
    QObject* context = m_mainThread.get();
    std::thread thread([check = permissionCheck, done, context, alive, weakSession, this, permissionStart] {
        PermissionAnswer answer;
        try {
            answer.granted = check();
        } catch (const std::exception& error) {
            answer.error = QString::fromUtf8(error.what());
        } catch (...) {
            answer.error = QString();
        }
        done->store(true);
        QMetaObject::invokeMethod(context, [this, alive, weakSession, answer, permissionStart] {
            auto s = weakSession.lock();
            if (alive.expired() || !s || s != m_active || s->completed)
                return;
            // The waiting session gives way to the real one.
            m_active.reset();
            continueStart(s->outputURL, std::move(s->onDiagnosticTiming), std::move(s->completion), s->timing,
                          permissionStart, answer);
        }, Qt::QueuedConnection);
    });
    m_permissionChecks.push_back(PermissionCheckThread{std::move(thread), done});
}

void CaptureController::continueStart(const QUrl& outputURL, DiagnosticTiming onDiagnosticTiming, Completion completion,
                                      const std::shared_ptr<Timing>& timing, Clock::time_point permissionStart,
                                      const PermissionAnswer& answer)
{
    if (answer.error) {
        if (onDiagnosticTiming)
            onDiagnosticTiming(CaptureDiagnosticStage::permissionCheck, millisecondsSince(permissionStart), std::nullopt);
        completion(CaptureOutcome::failed(CaptureText::permissionCheckFailedPrefix + *answer.error));
        return;
    }
    const bool granted = answer.granted;
    if (onDiagnosticTiming)
        onDiagnosticTiming(CaptureDiagnosticStage::permissionCheck, millisecondsSince(permissionStart), std::nullopt);
    if (!granted) {
        completion(CaptureOutcome::failed(CaptureText::permissionDenied(applicationName())));
        return;
    }

    auto session = std::make_shared<Session>();
    session->overlayInstant = Clock::now();
    timing->write("permission-ready");

    session->space = m_configuration.screens();
    timing->screens = static_cast<int>(session->space.screens().size());
    if (session->space.empty()) {
        completion(CaptureOutcome::failed(CaptureText::noScreens));
        return;
    }

    session->outputURL = outputURL;
    session->completion = std::move(completion);
    session->priorWindow = x11::activeWindowOfOtherProcess();
    session->timing = timing;
    session->onDiagnosticTiming = std::move(onDiagnosticTiming);
    session->firstDrawsPending = timing->screens;
    m_active = session;

    if (*m_configuration.screenReading == ScreenReading::portal) {
        requestFrozenFrame(session);
        return;
    }
    showOverlays(session, *timing);
}

void CaptureController::requestFrozenFrame(const std::shared_ptr<Session>& session)
{
    if (!m_portal)
        m_portal = std::make_unique<ScreenshotPortal>(m_scheduler, m_configuration.portalBus);
    session->awaitingFrame = true;
    Lifetime::Token alive = m_lifetime.token();
    std::weak_ptr<Session> weakSession = session;
    m_portal->requestFrame([this, alive, weakSession](const PortalFrame& frame) {
        auto s = weakSession.lock();
        if (alive.expired() || !s)
            return;
        s->awaitingFrame = false;
        frozenFrameArrived(s, frame);
    });
}

void CaptureController::frozenFrameArrived(const std::shared_ptr<Session>& session, const PortalFrame& frame)
{
    if (session != m_active || session->completed)
        return;
    switch (frame.status) {
    case PortalFrame::Status::taken:
        break;
    case PortalFrame::Status::refused:
        finish(session, CaptureOutcome::cancelled());
        return;
    case PortalFrame::Status::unavailable:
    case PortalFrame::Status::denied:
        finish(session, CaptureOutcome::failed(CaptureText::permissionDenied(applicationName())));
        return;
    case PortalFrame::Status::timedOut:
        finish(session, CaptureOutcome::failed(CaptureText::toolTimedOut));
        return;
    case PortalFrame::Status::malformedAnswer:
    case PortalFrame::Status::unreadable:
    case PortalFrame::Status::failed:
        std::fprintf(stderr, "Corvane capture: screenshot portal: %s\n", frame.detail.toUtf8().constData());
        finish(session, CaptureOutcome::failed(CaptureText::invalidScreenshot));
        return;
    }
    QImage image = QImage::fromData(frame.bytes);
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        finish(session, CaptureOutcome::failed(CaptureText::invalidScreenshot));
        return;
    }
    session->frameDesktop = desktopBounds(session->space.screens());
    const std::optional<double> scale = frameScale(image.size(), session->frameDesktop);
    if (!scale) {
        finish(session, CaptureOutcome::failed(CaptureText::displayChanged));
        return;
    }
    session->frameScale = *scale;
    session->frame = std::move(image);
    showOverlays(session, *session->timing);
}

void CaptureController::showOverlays(const std::shared_ptr<Session>& session, Timing& timing)
{
    Lifetime::Token alive = m_lifetime.token();
    std::weak_ptr<Session> weakSession = session;
    auto guarded = [alive, weakSession](auto&& body) {
        return [alive, weakSession, body](auto&&... args) {
            auto s = weakSession.lock();
            if (alive.expired() || !s)
                return;
            body(s, std::forward<decltype(args)>(args)...);
        };
    };

    // Where no compositing manager shows through translucent windows, the
    // overlay paints a still of the screen beneath its dimming instead.
    const bool frozen = !session->frame.isNull();
    const bool stillBackdrop = !frozen && !windowsComposited();
    const bool reportFirstDraw = timing.enabled() || session->onDiagnosticTiming;
    const auto& screens = session->space.screens();
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const ScreenFrame screen = screens[i];
        auto* panel = new CapturePanel(screen.qtGeometry);
        CaptureSelectionView* view = panel->view();
        if (frozen) {
            view->setBackdrop(QPixmap::fromImage(
                session->frame.copy(frameRegion(screen.qtGeometry, session->frameDesktop, session->frameScale))));
            // A Wayland compositor places managed XWayland windows as it likes;
            // the overlay must lie exactly on its output. An ordinary window
            // type, not a tool's: wlroots compositors give the keyboard to an
            // unmanaged window only when it is not a utility, menu or the like,
            // and Escape needs it.
            panel->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                  | Qt::X11BypassWindowManagerHint);
        } else if (stillBackdrop) {
            for (QScreen* qscreen : QGuiApplication::screens()) {
                if (qscreen->geometry() == screen.qtGeometry) {
                    view->setBackdrop(qscreen->grabWindow(0));
                    break;
                }
            }
        }
        if (reportFirstDraw) {
            view->onFirstDraw = guarded([i](const std::shared_ptr<Session>& s, const QString& mark) {
                if (s->timing->enabled())
                    s->timing->write(mark.toStdString() + "-" + std::to_string(i));
                if (mark == QLatin1String("first-draw") && s->onDiagnosticTiming && s->firstDrawsPending > 0
                    && --s->firstDrawsPending == 0)
                    s->onDiagnosticTiming(CaptureDiagnosticStage::overlayReady, millisecondsSince(s->overlayInstant),
                                          s->timing->screens);
            });
        }
        auto cancelSession = guarded([this](const std::shared_ptr<Session>&) { cancel(); });
        view->onCancel = cancelSession;
        panel->cancelAction = cancelSession;
        view->onSelection = guarded([this, screen](const std::shared_ptr<Session>& s, const QRectF& viewRect,
                                                   const QPointF& viewPoint) {
            const QPointF origin = screen.qtGeometry.topLeft();
            const QRectF global = s->space.toGlobal(viewRect.translated(origin));
            const QPointF release = s->space.toGlobal(viewPoint + origin);
            const auto onScreen = intersection(global, screen.frame);
            selected(onScreen ? std::optional<QRectF>(integral(*onScreen)) : std::nullopt, release, s);
        });
        session->panels.emplace_back(panel);
    }

    observe(session);
    timing.write("panels-built");
    // X11 has no application activation: windows are activated one by one below.
    timing.write("application-activated");
    for (const auto& panel : session->panels) {
        panel->show();
        panel->raise();
    }
    timing.write("panels-ordered");

    CapturePanel* key = session->panels.front();
    const QPoint mouse = QCursor::pos();
    for (const auto& panel : session->panels) {
        if (panel->geometry().contains(mouse)) {
            key = panel;
            break;
        }
    }
    key->raise();
    key->activateWindow();
    key->view()->setFocus(Qt::ActiveWindowFocusReason);
    // Window managers may refuse focus to a background process; a keyboard
    // grab still brings Escape to the overlay.
    key->view()->grabKeyboard();
    session->keyboardGrabber = key->view();
    timing.write("key-panel-ready");

    // A Wayland compositor moves its keyboard focus on its own when the
    // overlay (an unmanaged XWayland window) is clicked, so the application
    // there loses "active" in the middle of a drag: it means nothing there.
    if (frozen)
        return;
    auto deactivate = std::make_unique<QObject>();
    auto wasActive = std::make_shared<bool>(QGuiApplication::applicationState() == Qt::ApplicationActive);
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, deactivate.get(),
                     guarded([this, wasActive](const std::shared_ptr<Session>& s, Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive) {
                             *wasActive = true;
                             return;
                         }
                         if (*wasActive && s->selecting && s == m_active)
                             finish(s, CaptureOutcome::cancelled());
                     }));
    session->deactivateObserver = std::move(deactivate);
}

void CaptureController::observe(const std::shared_ptr<Session>& session)
{
    Lifetime::Token alive = m_lifetime.token();
    std::weak_ptr<Session> weakSession = session;

    session->keyMonitor = std::make_unique<KeyMonitor>([this, alive, weakSession](QKeyEvent* event) {
        auto s = weakSession.lock();
        if (alive.expired() || !s || !s->selecting)
            return false;
        if (event->key() == Qt::Key_Escape)
            cancel();
        return true;
    });
    qApp->installEventFilter(session->keyMonitor.get());

    auto screens = std::make_unique<QObject>();
    auto changed = [this, alive, weakSession] {
        auto s = weakSession.lock();
        if (!alive.expired() && s && s == m_active)
            displayConfigurationChanged();
    };
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, screens.get(), changed);
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, screens.get(), changed);
    QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, screens.get(), changed);
    for (QScreen* screen : QGuiApplication::screens())
        QObject::connect(screen, &QScreen::geometryChanged, screens.get(), changed);
    session->screenObserver = std::move(screens);
}

void CaptureController::displayConfigurationChanged()
{
    if (m_active)
        finish(m_active, CaptureOutcome::failed(CaptureText::displayChanged));
}

void CaptureController::cancel()
{
    if (m_active)
        finish(m_active, CaptureOutcome::cancelled());
}

void CaptureController::selected(const std::optional<QRectF>& rect, const QPointF& releasePoint,
                                 const std::shared_ptr<Session>& session)
{
    if (session != m_active || !session->selecting)
        return;
    if (!rect || rect->width() < kMinimumSelection || rect->height() < kMinimumSelection) {
        finish(session, CaptureOutcome::cancelled());
        return;
    }
    session->selectedRect = *rect;
    session->releasePoint = releasePoint;
    hideOverlays(*session);

    Lifetime::Token alive = m_lifetime.token();
    std::weak_ptr<Session> weakSession = session;
    // A moment for the window system to take the overlays off the screen.
    m_scheduler.schedule(kToolDelay, [this, alive, weakSession] {
        auto s = weakSession.lock();
        if (alive.expired() || !s || s != m_active || s->completed)
            return;
        runCapture(*s->selectedRect, s);
    });
}

void CaptureController::hideOverlays(Session& session)
{
    session.selecting = false;
    if (session.keyMonitor) {
        qApp->removeEventFilter(session.keyMonitor.get());
        // May be inside its own eventFilter() right now.
        session.keyMonitor.release()->deleteLater();
    }
    session.deactivateObserver.reset();
    if (session.keyboardGrabber)
        session.keyboardGrabber->releaseKeyboard();
    session.keyboardGrabber.clear();
    for (const auto& panel : session.panels) {
        if (panel) {
            panel->dismiss();
            // Input events of a panel may be on the stack.
            panel->deleteLater();
        }
    }
    session.panels.clear();

    if (!session.restoredFocus) {
        session.restoredFocus = true;
        if (QGuiApplication::applicationState() == Qt::ApplicationActive && session.priorWindow)
            x11::activateWindow(*session.priorWindow);
    }
}

void CaptureController::teardown(Session& session)
{
    if (session.timeout)
        m_scheduler.cancel(session.timeout);
    session.timeout = 0;
    session.restoredFocus = true; // no focus hand-back from a teardown
    hideOverlays(session);
    session.screenObserver.reset();
}

std::optional<QString> CaptureController::ensureStagingDirectory()
{
    if (!m_stagingDirectory.isEmpty() && privateFolder(m_stagingDirectory))
        return std::nullopt;
    QStringList candidates;
    if (!m_configuration.stagingDirectory.isEmpty()) {
        candidates << m_configuration.stagingDirectory;
    } else {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
            candidates << runtime + QStringLiteral("/corvane-capture");
        candidates << QDir::tempPath() + QStringLiteral("/corvane-capture-") + QString::number(::getuid());
    }
    for (const QString& candidate : candidates) {
        if (privateFolder(candidate)) {
            m_stagingDirectory = candidate;
            return std::nullopt;
        }
    }
    if (m_configuration.stagingDirectory.isEmpty()) {
        // Someone else holds the usual name: take a fresh folder of our own.
        QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/corvane-capture-XXXXXX"));
        if (::mkdtemp(pattern.data())) {
            m_stagingDirectory = QFile::decodeName(pattern);
            return std::nullopt;
        }
    }
    return QString::fromStdString(errnoMessage("create private folder", candidates.value(0).toStdString(), errno ? errno : EPERM));
}

void CaptureController::cutFrozenFrame(const QRectF& rect, const std::shared_ptr<Session>& session)
{
    if (const std::optional<QString> folderError = ensureStagingDirectory()) {
        finish(session, CaptureOutcome::failed(CaptureText::saveFailedPrefix + *folderError));
        return;
    }
    session->stagingPath = m_stagingDirectory + QStringLiteral("/CorvaneCapture-") + QString::fromStdString(newUuid())
        + QStringLiteral(".png");
    const QRect pixels = frameRegion(session->space.toQt(rect), session->frameDesktop, session->frameScale);
    const QImage cut = session->frame.copy(pixels);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(kPngCompression);
    bool written = !cut.isNull() && writer.write(cut);
    if (written) {
        const std::string path = QFile::encodeName(session->stagingPath).toStdString();
        if (const std::optional<QString> error = writeNewPrivateFile(path, std::string_view(png.constData(), std::size_t(png.size())))) {
            std::fprintf(stderr, "Corvane capture: %s\n", error->toUtf8().constData());
            written = false;
        }
    }
    toolFinished(session, written);
}

void CaptureController::runCapture(const QRectF& rect, const std::shared_ptr<Session>& session)
{
    if (!session->frame.isNull()) {
        cutFrozenFrame(rect, session);
        return;
    }
    const QString region = captureRegionArgument(rect, session->space.primaryTop());
    if (const std::optional<QString> folderError = ensureStagingDirectory()) {
        finish(session, CaptureOutcome::failed(CaptureText::toolLaunchFailedPrefix + *folderError));
        return;
    }
    session->stagingPath = m_stagingDirectory + QStringLiteral("/CorvaneCapture-") + QString::fromStdString(newUuid())
        + QStringLiteral(".png");

    auto* process = new QProcess();
    process->setProgram(m_configuration.screenshotTool);
    process->setArguments({QStringLiteral("-x"), QStringLiteral("-t"), QStringLiteral("png"), QStringLiteral("-R"),
                           region, session->stagingPath});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    session->process = process;

    // The process object outlives the session when the tool has to be
    // terminated; it deletes itself once the tool has ended. The notice holds
    // the session so a late one can still remove its staging file.
    Lifetime::Token alive = m_lifetime.token();
    QObject::connect(process, &QProcess::finished, process,
                     [this, alive, session, process](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         const bool zero = status == QProcess::NormalExit && exitCode == 0;
                         if (alive.expired()) {
                             removeFile(session->stagingPath);
                             return;
                         }
                         // No exception may cross the slot: a failure ends this
                         // capture as failed instead.
                         try {
                             toolFinished(session, zero);
                         } catch (const std::exception& error) {
                             finish(session, CaptureOutcome::failed(CaptureText::saveFailedPrefix
                                                                    + QString::fromUtf8(error.what())));
                         } catch (...) {
                             finish(session, CaptureOutcome::failed(CaptureText::saveFailedPrefix));
                         }
                     });

    process->start(QIODevice::NotOpen);
    if (!process->waitForStarted(-1)) {
        const QString reason = process->errorString();
        session->process.clear();
        process->deleteLater();
        finish(session, CaptureOutcome::failed(CaptureText::toolLaunchFailedPrefix + reason));
        return;
    }

    std::weak_ptr<Session> weakSession = session;
    session->timeout = m_scheduler.schedule(kToolTimeout, [this, alive, weakSession] {
        auto s = weakSession.lock();
        if (alive.expired() || !s)
            return;
        s->timeout = 0;
        if (s == m_active && !s->completed)
            finish(s, CaptureOutcome::failed(CaptureText::toolTimedOut));
    });
}

void CaptureController::toolFinished(const std::shared_ptr<Session>& session, bool exitedWithZero)
{
    if (session != m_active || session->completed) {
        removeFile(session->stagingPath);
        return;
    }
    if (session->timeout)
        m_scheduler.cancel(session->timeout);
    session->timeout = 0;
    session->process.clear();

    if (!exitedWithZero || !isValidImage(session->stagingPath)) {
        finish(session, CaptureOutcome::failed(CaptureText::invalidScreenshot));
        return;
    }
    if (!session->releasePoint) {
        finish(session, CaptureOutcome::failed(CaptureText::releasePointMissing));
        return;
    }
    const QString output = session->outputURL.toLocalFile();
    const QString parent = QFileInfo(output).absolutePath();
    if (!QDir().mkpath(parent)) {
        finish(session, CaptureOutcome::failed(CaptureText::saveFailedPrefix
                                               + QStringLiteral("无法创建文件夹 ") + parent));
        return;
    }
    if (const std::optional<QString> moveError = moveFileNoReplace(session->stagingPath, output)) {
        finish(session, CaptureOutcome::failed(CaptureText::saveFailedPrefix + *moveError));
        return;
    }
    finish(session, CaptureOutcome::captured(session->outputURL, *session->selectedRect, *session->releasePoint));
}

void CaptureController::finish(std::shared_ptr<Session> session, const CaptureOutcome& outcome)
{
    // By value: callers may pass m_active itself, which is cleared below.
    if (session != m_active || session->completed)
        return;
    session->completed = true;
    if (session->awaitingFrame && m_portal)
        m_portal->cancel();
    session->awaitingFrame = false;
    if (session->timeout)
        m_scheduler.cancel(session->timeout);
    session->timeout = 0;
    hideOverlays(*session);
    session->screenObserver.reset();

    if (session->process && session->process->state() != QProcess::NotRunning) {
        QPointer<QProcess> process = session->process;
        process->terminate();
        m_scheduler.schedule(kKillAfterTerminate, [process] {
            if (process && process->state() != QProcess::NotRunning)
                process->kill();
        });
    }
    session->process.clear();
    removeFile(session->stagingPath);

    // Cleared first so the completion may start the next capture at once.
    m_active.reset();
    Completion completion = std::move(session->completion);
    session->completion = nullptr;
    if (completion)
        completion(outcome);
}

} // namespace corvane
