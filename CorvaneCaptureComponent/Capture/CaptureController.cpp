/*
 * Runs one screen capture at a time: it checks permission, covers each screen with an overlay,
 * takes the user's selection, has a grabber write the image to a staging file and moves that file
 * to the requested path. A Session in m_active holds the state of the run, and finish() ends it
 * and reports the outcome. Answers from timers, threads, signals and the grabber first check the
 * lifetime tokens of the controller and the session, so late ones do nothing. The overlays must be
 * hidden before the grab starts, or they could appear in the picture.
 */
#include "CorvaneCaptureComponent/Capture/CaptureController.h"

#include "CorvaneCaptureComponent/Capture/CaptureControllerX11.h"
#include "CorvaneCaptureComponent/Capture/PortalScreenGrabber.h"
#include "CorvaneCaptureComponent/Capture/ScreenshotToolGrabber.h"
#include "CorvaneCaptureComponent/Capture/SelectionOverlay.h"

#include "platform/JsonWriter.h"
#include "platform/ScreenAccess.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace corvane {

namespace CaptureText {
const QString busy = QStringLiteral("截图仍在进行，请完成当前框选，或按 Esc 取消后再试。");
const QString invalidOutput = QStringLiteral("截图保存位置无效。");
// The names ending in Prefix get the underlying error text appended where there is one; the other
// constants are complete messages.
const QString permissionCheckFailedPrefix = QStringLiteral("无法检测截屏权限：");
const QString noScreens = QStringLiteral("没有找到可截图的显示器。");
const QString displayChanged = QStringLiteral("显示器配置刚刚发生变化，本次截图已取消，请重新框选。");
const QString toolLaunchFailedPrefix = QStringLiteral("无法启动系统截图程序：");
const QString toolTimedOut = QString::fromUtf8(kScreenshotTimedOutText);
const QString invalidScreenshot =
    QStringLiteral("未能读取有效截图。请检查屏幕录制权限，完全退出并重开组件后再试。受系统保护的画面可能无法截图。");
const QString releasePointMissing = QStringLiteral("框选结束位置未能保留，请重新截图。");
const QString saveFailedPrefix = QStringLiteral("截图已获取，但保存失败：");

// The command comes from a shared constant, so the advice follows it when it changes.
QString permissionDenied(const QString& applicationName)
{
    return QStringLiteral("[SCREEN_CAPTURE_PERMISSION]系统尚未允许当前运行的「") + applicationName
        + QStringLiteral("」截屏。若曾在桌面的截屏询问中选择拒绝，桌面会一直记住这个选择（桌面门户权限存储中的 screenshot 项），"
                         "且没有设置可以改回：在终端运行 ")
        + QLatin1String(kForgetScreenshotRefusalCommand)
        + QStringLiteral(" 清除后再截图，桌面会再次询问。若桌面从未询问，请安装并启动桌面门户（xdg-desktop-portal）后再试。");
}
} // namespace CaptureText

// The enum value becomes the error code, so a caller can tell failures apart without reading the
// text.
Error captureError(CaptureFailure failure, const QString& text)
{
    return Error(std::string(kCaptureErrorDomain), static_cast<int>(failure), text.toStdString());
}

// Any stage other than permissionCheck is named overlay_ready, so a new stage needs its own case
// here.
std::string_view captureDiagnosticStageName(CaptureDiagnosticStage stage)
{
    return stage == CaptureDiagnosticStage::permissionCheck ? "permission_check" : "overlay_ready";
}

namespace {

// The wait in selected() between hiding the overlays and the grab.
constexpr std::chrono::milliseconds kToolDelay{150};
constexpr double kMinimumSelection = 4;

using Clock = std::chrono::steady_clock;

// Uses the steady clock, so a change of the system time can't distort or reverse a measurement.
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
    // Installed on the application, so it sees a key press before the receiver does. A true from
    // the handler stops the event there; events other than key presses pass through.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && m_handler)
            return m_handler(static_cast<QKeyEvent*>(event));
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QKeyEvent*)> m_handler;
};

// Decodes the image and not just its header, so a file that starts well but can't be read is
// refused. The format is taken from the content, so the file's suffix doesn't matter.
bool isValidImage(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return !image.isNull() && image.width() > 0 && image.height() > 0;
}

// Any reading other than the portal falls to the screenshot tool, whose path the constructor must
// have filled in by then.
std::unique_ptr<ScreenGrabber> makeGrabber(ScreenReading reading, Scheduler& scheduler, StagingFolder& staging,
                                           const CaptureController::Configuration& configuration)
{
    if (reading == ScreenReading::portal)
        return std::make_unique<PortalScreenGrabber>(scheduler, staging, configuration.portalBus);
    return std::make_unique<ScreenshotToolGrabber>(scheduler, staging, configuration.screenshotTool);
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
    // Stays 0 until continueStart() has read the screens, so the start and permission-ready lines
    // carry 0.
    int screens = 0;

    // Writes one JSON object and a newline per phase, with the keys in the order given here.
    // elapsedMs counts from the creation of this object at the top of start(), not from the
    // previous line.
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

// What one capture owns. It is in m_active from continueStart() until finish(), and a mostly empty
// one holds the place while a permission check runs in the background.
struct CaptureController::Session {
    QUrl outputURL;
    QString stagingPath; // the grabbed image until it moves into place
    Completion completion;
    ScreenSpace space;
    std::optional<std::uint32_t> priorWindow; // X11 window that had focus
    std::vector<QPointer<CapturePanel>> panels;
    std::unique_ptr<KeyMonitor> keyMonitor;
    std::unique_ptr<QObject> screenObserver;
    // Set only when the grabber says that losing activation cancels.
    std::unique_ptr<QObject> deactivateObserver;
    QPointer<QWidget> keyboardGrabber;
    // Set together with releasePoint by selected(), before the grab is scheduled.
    std::optional<QRectF> selectedRect;
    std::optional<QPointF> releasePoint;
    // Turned off by hideOverlays(). After that, selections are dropped and keys are no longer
    // swallowed.
    bool selecting = true;
    bool restoredFocus = false;
    // First-draw bookkeeping.
    std::shared_ptr<Timing> timing;
    DiagnosticTiming onDiagnosticTiming;
    // Set once permission is granted, so the overlayReady time leaves out the wait for the
    // permission check.
    Clock::time_point overlayInstant;
    int firstDrawsPending = 0;
    // Ended when the session finishes, or first thing when it is dropped:
    // every callback it gave out checks it, so nothing of a finished session
    // acts again.
    Lifetime lifetime;
};

// Wraps body so that it runs only while the controller and this session both live. The raw session
// pointer is used only after both tokens pass, so the wrapper must run on the thread that ends
// sessions; elsewhere the session could go between test and use. body gets the session first, then
// the caller's arguments. Nothing is returned, which is why the key handler in observe() checks
// the tokens itself.
template <class Fn>
auto CaptureController::forSession(Session& session, Fn body)
{
    return [controller = m_lifetime.token(), alive = session.lifetime.token(), s = &session,
            body = std::move(body)](auto&&... args) {
        if (controller.expired() || alive.expired())
            return;
        body(*s, std::forward<decltype(args)>(args)...);
    };
}

CaptureController::CaptureController(Scheduler& scheduler)
    : CaptureController(scheduler, Configuration{})
{
}

CaptureController::CaptureController(Scheduler& scheduler, Configuration configuration)
    : m_scheduler(scheduler)
    , m_configuration(std::move(configuration))
    , m_staging(QStringLiteral("corvane-capture"), m_configuration.stagingDirectory)
{
    if (!m_configuration.timingOutput) {
        m_configuration.timingOutput = [](const std::string& line) {
            std::fwrite(line.data(), 1, line.size(), stderr);
            std::fflush(stderr);
        };
    }
    if (!m_configuration.screens)
        m_configuration.screens = [] { return ScreenSpace::current(); };
    // Must be set by the end of this block, because the makeGrabber() call below dereferences it.
    if (!m_configuration.screenReading)
        m_configuration.screenReading = sessionScreenReading(QGuiApplication::platformName().toStdString());
    if (m_configuration.screenshotTool.isEmpty())
        m_configuration.screenshotTool = QCoreApplication::applicationDirPath() + QStringLiteral("/corvane-screenshot");
    m_grabber = makeGrabber(*m_configuration.screenReading, m_scheduler, m_staging, m_configuration);
    // A QObject belongs to the thread that creates it, so calls queued to this one run on the
    // thread that built the controller.
    m_mainThread = std::make_unique<QObject>();
}

// Ends the tokens first so no callback acts, then joins the threads while the object they post to
// still exists. A capture in progress is dropped without its completion being called.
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
        m_active->lifetime.end();
        teardown(*m_active);
        removeFileQuietly(m_active->stagingPath);
        m_active.reset();
    }
    // A running tool is asked to terminate (no later kill); a pending portal
    // request is closed.
    m_grabber.reset();
}

// Also true while a background permission check runs, since a waiting session then holds m_active.
bool CaptureController::isActive() const { return m_active != nullptr; }

// False during the delay and the grab, although the capture is still active then.
bool CaptureController::isSelecting() const { return m_active && m_active->selecting && !m_active->lifetime.ended(); }

// Selecting without panels is the time before the overlays exist: a background check is running or
// the grabber is still preparing.
bool CaptureController::isWaiting() const { return isSelecting() && m_active->panels.empty(); }

// The pointers are for use at once: hideOverlays() schedules the panels for deletion. Panels that
// are already gone are skipped.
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

QString CaptureController::stagingDirectory() const { return m_staging.path(); }

// permissionAppName wins when set; otherwise Qt's display name is used, with a fixed name if that
// is empty.
QString CaptureController::applicationName() const
{
    if (permissionAppName)
        return *permissionAppName;
    const QString display = QGuiApplication::applicationDisplayName();
    return display.isEmpty() ? QStringLiteral("Corvane") : display;
}

// A refusal known at once, such as busy or a URL that is no local file, reaches the completion
// before start() returns, so callers must be ready for that.
void CaptureController::start(const QUrl& outputURL, DiagnosticTiming onDiagnosticTiming, Completion completion)
{
    // Read on each start. Only the exact value 1 turns the lines on.
    const char* flag = std::getenv("CORVANE_CAPTURE_TIMING");
    auto timing = std::make_shared<Timing>(flag && std::strcmp(flag, "1") == 0, m_configuration.timingOutput);
    timing->write("start");

    // Only the new request is refused; the running capture goes on.
    if (m_active) {
        completion(captureError(CaptureFailure::busy, CaptureText::busy));
        return;
    }
    if (!outputURL.isLocalFile()) {
        completion(captureError(CaptureFailure::invalidOutput, CaptureText::invalidOutput));
        return;
    }

    const Clock::time_point permissionStart = Clock::now();
    // Only a supplied check that may block goes to a thread. Any other check, the default one
    // included, is asked right here and holds up the caller until it answers.
    if (permissionCheck && permissionCheckMayBlock) {
        checkPermissionInBackground(outputURL, std::move(onDiagnosticTiming), std::move(completion), timing,
                                    permissionStart);
        return;
    }
    std::function<bool()> check = permissionCheck;
    if (!check)
        check = [platform = QGuiApplication::platformName().toStdString()] { return sessionMayReadScreen(platform); };
    const PermissionAnswer answer = askPermission(check);
    continueStart(outputURL, std::move(onDiagnosticTiming), std::move(completion), timing, permissionStart, answer);
}

// Runs the check on a thread of its own and returns. The thread works on copies and touches no
// member of the controller; its answer comes back as a queued call, which goes on to
// continueStart().
void CaptureController::checkPermissionInBackground(const QUrl& outputURL, DiagnosticTiming onDiagnosticTiming,
                                                    Completion completion, const std::shared_ptr<Timing>& timing,
                                                    Clock::time_point permissionStart)
{
    // The session stands for the check meanwhile: a second start is busy, a
    // cancel ends it.
    m_active = std::make_unique<Session>();
    // If cancel() comes first, finish() gives this session's completion the cancelled outcome, and
    // the late answer finds an expired token.
    Session& waiting = *m_active;
    waiting.outputURL = outputURL;
    waiting.completion = std::move(completion);
    waiting.onDiagnosticTiming = std::move(onDiagnosticTiming);
    waiting.timing = timing;

    // Finished threads are joined here rather than left to the destructor.
    std::erase_if(m_permissionChecks, [](PermissionCheckThread& check) {
        // Still running, so it stays in the list; a join here would block start().
        if (!check.done->load())
            return false;
        check.thread.join();
        return true;
    });

    auto done = std::make_shared<std::atomic<bool>>(false);
    // The answer is checked on the main thread, where the session ends.
    auto answered = forSession(waiting, [this, permissionStart](Session& s, const PermissionAnswer& answer) {
        // The waiting session gives way to the real one.
        const QUrl url = s.outputURL;
        DiagnosticTiming onTiming = std::move(s.onDiagnosticTiming);
        Completion completion = std::move(s.completion);
        const std::shared_ptr<Timing> timing = s.timing;
        // Destroys s, which is why everything still needed was moved out above. m_active must be
        // empty before continueStart(), which installs a new session or calls the completion
        // directly, and that completion may start another capture.
        m_active.reset();
        continueStart(url, std::move(onTiming), std::move(completion), timing, permissionStart, answer);
    });
    // Alive until every thread is joined (the destructor joins first).
    QObject* context = m_mainThread.get();
    std::thread thread([check = permissionCheck, done, context, answered] {
        const PermissionAnswer answer = askPermission(check);
        // Set before the post, so a thread seen as done may still be posting; joining it waits for
        // no more than that.
        done->store(true);
        QMetaObject::invokeMethod(context, [answered, answer]() mutable { answered(answer); }, Qt::QueuedConnection);
    });
    m_permissionChecks.push_back(PermissionCheckThread{std::move(thread), done});
}

// Turns whatever the check does into data: granted, timed out or an error text. No exception may
// escape, because on the background thread it would terminate the program.
CaptureController::PermissionAnswer CaptureController::askPermission(const std::function<bool()>& check)
{
    PermissionAnswer answer;
    try {
        answer.granted = check();
    } catch (const Error& error) {
        // A hung portal is no refusal: the user is told it did not answer.
        if (isPortalSilent(error))
            answer.timedOut = true;
        else
            answer.error = QString::fromStdString(error.text());
    } catch (const std::exception& error) {
        answer.error = QString::fromUtf8(error.what());
    } catch (...) {
        // An empty text still counts as an error, since continueStart() tests whether error is set
        // and not what it says.
        answer.error = QString();
    }
    return answer;
}

// The second half of start(), entered with m_active empty whether the check ran here or on a
// thread. An error is looked at first, then a time-out, then a refusal, and the permission stage
// is reported in each case. Up to the installation of the session a failure calls the completion
// directly; from then on it goes through finish().
void CaptureController::continueStart(const QUrl& outputURL, DiagnosticTiming onDiagnosticTiming, Completion completion,
                                      const std::shared_ptr<Timing>& timing, Clock::time_point permissionStart,
                                      const PermissionAnswer& answer)
{
    if (answer.error) {
        if (onDiagnosticTiming)
            onDiagnosticTiming(CaptureDiagnosticStage::permissionCheck, millisecondsSince(permissionStart), std::nullopt);
        completion(captureError(CaptureFailure::permissionCheckFailed, CaptureText::permissionCheckFailedPrefix + *answer.error));
        return;
    }
    const bool granted = answer.granted;
    if (onDiagnosticTiming)
        onDiagnosticTiming(CaptureDiagnosticStage::permissionCheck, millisecondsSince(permissionStart), std::nullopt);
    if (answer.timedOut) {
        completion(captureError(CaptureFailure::toolTimedOut, CaptureText::toolTimedOut));
        return;
    }
    if (!granted) {
        completion(captureError(CaptureFailure::permissionDenied, CaptureText::permissionDenied(applicationName())));
        return;
    }

    auto session = std::make_unique<Session>();
    session->overlayInstant = Clock::now();
    timing->write("permission-ready");

    // Read once and kept for the whole session. When the layout changes under the overlays, the
    // capture ends instead of adapting.
    session->space = m_configuration.screens();
    timing->screens = static_cast<int>(session->space.screens().size());
    if (session->space.empty()) {
        completion(captureError(CaptureFailure::noScreens, CaptureText::noScreens));
        return;
    }

    session->outputURL = outputURL;
    session->completion = std::move(completion);
    // Taken before an overlay is shown, because the overlays then take the focus themselves.
    session->priorWindow = x11::activeWindowOfOtherProcess();
    session->timing = timing;
    session->onDiagnosticTiming = std::move(onDiagnosticTiming);
    session->firstDrawsPending = timing->screens;
    // Installed before prepare(), which may answer at once: finish() and selected() accept only
    // the session that m_active holds.
    m_active = std::move(session);

    // May answer at once, or (reading the screens first) later; the session
    // may have finished by the time this returns.
    Session& active = *m_active;
    m_grabber->prepare(active.space, forSession(active, [this](Session& s, const Result<void>& prepared) {
                           if (prepared)
                               showOverlays(s);
                           else
                               finish(s, outcomeOf(prepared.error()));
                       }));
}

// Builds and wires all panels before showing the first, so no input reaches a view without its
// callbacks.
void CaptureController::showOverlays(Session& session)
{
    Timing& timing = *session.timing;
    const auto& screens = session.space.screens();
    for (std::size_t i = 0; i < screens.size(); ++i) {
        // Created without a parent; hideOverlays() is what deletes it.
        auto* panel = new CapturePanel(screens[i].qtGeometry);
        m_grabber->prepareOverlay(*panel, screens[i]);
        wireOverlay(session, *panel, screens[i], i);
        session.panels.emplace_back(panel);
    }

    observe(session);
    timing.write("panels-built");
    // X11 has no application activation: windows are activated one by one below.
    timing.write("application-activated");
    for (const auto& panel : session.panels) {
        panel->show();
        panel->raise();
    }
    timing.write("panels-ordered");
    focusOverlays(session);
    timing.write("key-panel-ready");

    if (!m_grabber->deactivationCancels())
        return;
    auto deactivate = std::make_unique<QObject>();
    // Remembers whether the program has been active at some point. One that starts in the
    // background must become active first, and only a later loss of activation cancels. The flag
    // is shared so the stored handler can update it.
    auto wasActive = std::make_shared<bool>(QGuiApplication::applicationState() == Qt::ApplicationActive);
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, deactivate.get(),
                     forSession(session, [this, wasActive](Session& s, Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive) {
                             *wasActive = true;
                             return;
                         }
                         if (*wasActive && s.selecting)
                             finish(s, captureCancelled());
                     }));
    session.deactivateObserver = std::move(deactivate);
}

void CaptureController::wireOverlay(Session& session, CapturePanel& panel, const ScreenFrame& screen, std::size_t index)
{
    CaptureSelectionView* view = panel.view();
    // Without timing lines or a diagnostic callback nobody reads the marks, so the view gets no
    // draw callback.
    if (session.timing->enabled() || session.onDiagnosticTiming) {
        view->onFirstDraw = forSession(session, [index](Session& s, const QString& mark) {
            if (s.timing->enabled())
                s.timing->write(mark.toStdString() + "-" + std::to_string(index));
            // With 2 screens the first mark leaves 1 pending, and the second reaches 0 and
            // reports. A further mark stops at the test for more than 0, so the stage is reported
            // once.
            if (mark == QLatin1String("first-draw") && s.onDiagnosticTiming && s.firstDrawsPending > 0
                && --s.firstDrawsPending == 0)
                s.onDiagnosticTiming(CaptureDiagnosticStage::overlayReady, millisecondsSince(s.overlayInstant),
                                     s.timing->screens);
        });
    }
    // Given to both the view and the panel. Whichever fires first ends the session, and the other
    // then finds an expired token.
    auto cancelSession = forSession(session, [this](Session&) { cancel(); });
    view->onCancel = cancelSession;
    panel.cancelAction = cancelSession;
    view->onSelection = forSession(session, [this, screen](Session& s, const QRectF& viewRect, const QPointF& viewPoint) {
        // View coordinates start at the panel's corner, so the screen's Qt origin is added before
        // toGlobal(). On a screen at (1920, 0), a view rectangle at (10, 20) becomes (1930, 20) in
        // Qt coordinates.
        const QPointF origin = screen.qtGeometry.topLeft();
        const QRectF global = s.space.toGlobal(viewRect.translated(origin));
        const QPointF release = s.space.toGlobal(viewPoint + origin);
        // The rectangle is clipped to this screen, but the release point is passed on unclipped.
        // No overlap gives nullopt, which selected() treats as a cancel.
        const auto onScreen = intersection(global, screen.frame);
        selected(onScreen ? std::optional<QRectF>(integral(*onScreen)) : std::nullopt, release, s);
    });
}

// The key panel: the one under the mouse, else the first.
void CaptureController::focusOverlays(Session& session)
{
    // There is at least one panel here, because continueStart() turns away an empty screen list
    // and each screen gets a panel.
    CapturePanel* key = session.panels.front();
    const QPoint mouse = QCursor::pos();
    for (const auto& panel : session.panels) {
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
    // Remembered because the widget that took the grab has to release it.
    session.keyboardGrabber = key->view();
}

void CaptureController::observe(Session& session)
{
    session.keyMonitor = std::make_unique<KeyMonitor>(
        [controller = m_lifetime.token(), alive = session.lifetime.token(), s = &session, this](QKeyEvent* event) {
            // False lets the key through to its receiver once the selection is over or the session
            // is gone.
            if (controller.expired() || alive.expired() || !s->selecting)
                return false;
            if (event->key() == Qt::Key_Escape)
                cancel();
            // Reached after cancel() too, which may have destroyed the session, so nothing of it
            // is read here. While selecting, other keys are swallowed as well and don't reach the
            // program's own windows.
            return true;
        });
    qApp->installEventFilter(session.keyMonitor.get());

    // Serves only as the context of the connections below; resetting it disconnects them all.
    auto screens = std::make_unique<QObject>();
    // Each signal's own arguments say nothing the handler needs.
    auto changed = forSession(session, [this](Session&, auto&&...) { displayConfigurationChanged(); });
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, screens.get(), changed);
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, screens.get(), changed);
    QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, screens.get(), changed);
    for (QScreen* screen : QGuiApplication::screens())
        QObject::connect(screen, &QScreen::geometryChanged, screens.get(), changed);
    session.screenObserver = std::move(screens);
}

// One change may raise several signals. The first ends the session and the others have nothing
// left to act on.
void CaptureController::displayConfigurationChanged()
{
    if (m_active)
        finish(*m_active, captureError(CaptureFailure::displayChanged, CaptureText::displayChanged));
}

// Does nothing when idle. It works at each stage, from the background check to the grab, and the
// completion has run by the time it returns.
void CaptureController::cancel()
{
    if (m_active)
        finish(*m_active, captureCancelled());
}

void CaptureController::selected(const std::optional<QRectF>& rect, const QPointF& releasePoint, Session& session)
{
    // Takes one selection from the current session: hideOverlays() clears selecting, so a second
    // report is dropped.
    if (&session != m_active.get() || !session.selecting)
        return;
    // Both sides must reach 4: a selection of 3 by 200 cancels, one of 4 by 4 is captured.
    if (!rect || rect->width() < kMinimumSelection || rect->height() < kMinimumSelection) {
        finish(session, captureCancelled());
        return;
    }
    session.selectedRect = *rect;
    session.releasePoint = releasePoint;
    hideOverlays(session);

    // A moment for the window system to take the overlays off the screen.
    m_scheduler.schedule(kToolDelay, forSession(session, [this](Session& s) { runCapture(*s.selectedRect, s); }));
}

// Ends the selecting stage. It runs before the grab and again from finish(), so each step must
// allow a second run: pointers are reset, the panel list is emptied and the focus is handled once.
void CaptureController::hideOverlays(Session& session)
{
    session.selecting = false;
    if (session.keyMonitor) {
        qApp->removeEventFilter(session.keyMonitor.get());
        // May be inside its own eventFilter() right now.
        session.keyMonitor.release()->deleteLater();
    }
    // Dropped before the panels close and the focus moves, so the deactivation they cause has no
    // handler left to call.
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
        // The focus is handed back only while this program is still active; if the user has
        // already moved to another program, that window keeps it.
        if (QGuiApplication::applicationState() == Qt::ApplicationActive && session.priorWindow)
            x11::activateWindow(*session.priorWindow);
    }
}

// Serves the destructor, where finish() isn't run.
void CaptureController::teardown(Session& session)
{
    session.restoredFocus = true; // no focus hand-back from a teardown
    hideOverlays(session);
    session.screenObserver.reset();
}

void CaptureController::runCapture(const QRectF& rect, Session& session)
{
    // The answer may come at once or from the grabber's own events; the
    // tokens are checked again after grabbed(), which may end the session and
    // even the controller (through the completion).
    m_grabber->grab(rect, session.space,
                    [this, controller = m_lifetime.token(), alive = session.lifetime.token(), s = &session](
                        const Result<QString>& stagingFile) {
                        if (controller.expired() || alive.expired()) {
                            // The image was written although nobody waits for it. No session is
                            // left to hold its path, so it is deleted here or it would stay in the
                            // staging folder.
                            if (stagingFile)
                                removeFileQuietly(*stagingFile);
                            return;
                        }
                        // No exception may cross the grabber's event: a
                        // failure ends this capture as failed instead.
                        try {
                            grabbed(*s, stagingFile);
                        } catch (const std::exception& error) {
                            // grabbed() may have finished the session before the exception came,
                            // for instance when the completion itself throws. Then there is
                            // nothing left to report to.
                            if (!controller.expired() && !alive.expired())
                                finish(*s, captureError(CaptureFailure::saveFailed, CaptureText::saveFailedPrefix
                                                                  + QString::fromUtf8(error.what())));
                        } catch (...) {
                            if (!controller.expired() && !alive.expired())
                                finish(*s, captureError(CaptureFailure::saveFailed, CaptureText::saveFailedPrefix));
                        }
                    });
}

void CaptureController::grabbed(Session& session, const Result<QString>& stagingFile)
{
    if (!stagingFile) {
        finish(session, outcomeOf(stagingFile.error()));
        return;
    }
    // Stored before the checks, so finish() deletes the image on each failing branch below.
    session.stagingPath = *stagingFile;
    if (!isValidImage(session.stagingPath)) {
        finish(session, captureError(CaptureFailure::invalidScreenshot, CaptureText::invalidScreenshot));
        return;
    }
    if (!session.releasePoint) {
        finish(session, captureError(CaptureFailure::releasePointMissing, CaptureText::releasePointMissing));
        return;
    }
    const QString output = session.outputURL.toLocalFile();
    const QString parent = QFileInfo(output).absolutePath();
    // Creates missing parent folders as well, and succeeds if the folder already exists.
    if (!QDir().mkpath(parent)) {
        finish(session, captureError(CaptureFailure::saveFailed, CaptureText::saveFailedPrefix
                                               + QStringLiteral("无法创建文件夹 ") + parent));
        return;
    }
    // A failed move ends as saveFailed with the mover's own text, and finish() then removes the
    // staged image.
    if (const Result<void> moved = moveFileNoReplace(session.stagingPath, output); !moved) {
        finish(session, captureError(CaptureFailure::saveFailed, CaptureText::saveFailedPrefix
                                               + QString::fromStdString(moved.error().text())));
        return;
    }
    // selectedRect is set by now, since only selected() schedules the grab. finish() removes
    // whatever is at the staging path after a success too, so the image must have been moved away
    // before this line.
    finish(session, CaptureOutcome(CapturedRegion{session.outputURL, *session.selectedRect, *session.releasePoint}));
}

// Translates a grabber error into one of the capture's own. The code is read as a
// ScreenGrabFailure without a look at the error's domain, so only grabber errors belong here.
CaptureOutcome CaptureController::outcomeOf(const Error& failure) const
{
    const QString detail = QString::fromStdString(failure.text());
    switch (static_cast<ScreenGrabFailure>(failure.code())) {
    case ScreenGrabFailure::cancelled:
        return captureCancelled();
    case ScreenGrabFailure::permissionDenied:
        return captureError(CaptureFailure::permissionDenied, CaptureText::permissionDenied(applicationName()));
    case ScreenGrabFailure::timedOut:
        return captureError(CaptureFailure::toolTimedOut, CaptureText::toolTimedOut);
    case ScreenGrabFailure::invalidScreenshot:
        // Leaves the switch for the last return, which also serves codes that match no case.
        break;
    case ScreenGrabFailure::displayChanged:
        return captureError(CaptureFailure::displayChanged, CaptureText::displayChanged);
    case ScreenGrabFailure::launchFailed:
        return captureError(CaptureFailure::toolLaunchFailed, CaptureText::toolLaunchFailedPrefix + detail);
    case ScreenGrabFailure::saveFailed:
        return captureError(CaptureFailure::saveFailed, CaptureText::saveFailedPrefix + detail);
    }
    return captureError(CaptureFailure::invalidScreenshot, CaptureText::invalidScreenshot);
}

void CaptureController::finish(Session& session, const CaptureOutcome& outcome)
{
    // The first call wins: a call for a session that is no longer current, or has already ended,
    // is dropped.
    if (&session != m_active.get() || session.lifetime.ended())
        return;
    // Ended before the clean-up, so callbacks set off by closing panels or stopping the grabber
    // find an expired token.
    session.lifetime.end();
    hideOverlays(session);
    session.screenObserver.reset();
    // Runs after a completed grab as well, and possibly from inside the grabber's own answer, so
    // cancel() has to cope with both.
    m_grabber->cancel();
    removeFileQuietly(session.stagingPath);

    // Cleared first so the completion may start the next capture at once; the
    // session itself lives until the completion has returned.
    const std::unique_ptr<Session> ending = std::move(m_active);
    // session now refers to the object that ending owns, so it is still valid here.
    Completion completion = std::move(session.completion);
    session.completion = nullptr;
    // Kept as the last step: the completion may destroy the controller, so no member is used after
    // it.
    if (completion)
        completion(outcome);
}

} // namespace corvane
