#pragma once
// The editor's window over its page, one opened task at a time: builds the
// window, web view, preview scheme handler and loading cover, shows and hides
// them (also around a screen capture), guards the page's load with an 8 s
// watchdog and shows a load failure as an alert over the window. It knows
// the page's load state (ready, laid out, failed) and whether a sheet is up
// over the window; it knows nothing of tasks.
//
// Main thread only. Every deferred step holds a token of this object's
// lifetime and re-checks the view or window it began with. Nothing here
// throws; a failed load ends in the alert and, once dismissed, in the hook
// that asks for the window to close.

// moc cannot parse the standard library's concepts that the store's headers
// pull in; it needs none of them.
#ifndef Q_MOC_RUN
#include "CorvaneCaptureComponent/Component/CorvaneUI.h"
#include "CorvaneCaptureComponent/Editor/EditorSessionCoordinator.h"

#include "platform/Lifetime.h"
#include "platform/Scheduler.h"
#include "platform/WebWindow.h"
#endif
#include "CorvaneCaptureComponent/Editor/EditorWebView.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QUrl>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

class AttachmentSchemeHandler;

// User texts of the editor window and its lifecycle.
namespace editor_window_text {
inline constexpr const char* kWindowTitle = "Corvane · 需求详情";
inline constexpr const char* kLoading = "正在读取本机任务…";
inline constexpr const char* kTrashed = "需求已移入回收站，请先在工作台恢复。";
inline constexpr const char* kMissingTask = "这条任务已不存在。";
inline constexpr const char* kMissingPage = "缺少任务编辑界面，请完整解压组件后重新运行启动测试。";
inline constexpr const char* kLoadTimeout = "任务编辑界面没有完成载入，请关闭后重新打开。已保存的需求仍在本机。";
inline constexpr const char* kLoadFailedPrefix = "界面载入失败：";
inline constexpr const char* kLoadFailedSuffix = "。已保存的需求仍在本机。";
inline constexpr const char* kPageCrashed = "编辑界面意外退出。已保存的内容仍在，请关闭后重新打开；最后一次未保存输入可能丢失。";
inline constexpr const char* kPresentationFailed = "任务编辑样式未能载入，请关闭后重新打开。已保存的需求仍在本机。";
inline constexpr const char* kAlertTitle = "界面暂时无法打开";
inline constexpr const char* kAlertButton = "关闭窗口";
} // namespace editor_window_text

// The dialogs the editor shows as sheets: the file picker and the load
// failure alert. A test hands in its own answers; the real ones are
// window-modal Qt dialogs.
class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;
    // done(paths) after the user chose files; done(none) when cancelled.
    virtual void chooseFiles(QWidget* parent, std::function<void(std::optional<std::vector<std::string>>)> done) = 0;
    // done() when the alert was dismissed, whatever the answer.
    virtual void alert(QWidget* parent, const QString& message, const QString& informative, const QString& button,
                       std::function<void()> done) = 0;
};

class QtEditorDialogs final : public EditorDialogs {
public:
    void chooseFiles(QWidget* parent, std::function<void(std::optional<std::vector<std::string>>)> done) override;
    void alert(QWidget* parent, const QString& message, const QString& informative, const QString& button,
               std::function<void()> done) override;
};

// The editor's top-level window: asks before it closes.
class EditorWindow final : public QWidget {
    Q_OBJECT
public:
    // shouldClose: true to let a close request through now.
    explicit EditorWindow(std::function<bool()> shouldClose);
    // The children that follow the window's size.
    void setParts(QWidget* view, QWidget* strip, QWidget* cover);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::function<bool()> m_shouldClose;
    QPointer<QWidget> m_view;
    QPointer<QWidget> m_strip;
    QPointer<QWidget> m_cover;
};

// A strip along the top of the window that moves it.
class EditorDragRegion final : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class EditorWindowLifecycle {
public:
    // What the window tells its owner. All are required and called on the
    // main thread, possibly from inside this object's own calls.
    struct Hooks {
        // The window was shown (true) or hidden (false).
        std::function<void(bool)> visibility;
        // A load failure's message, before its alert is shown.
        std::function<void(const std::string&)> failed;
        // The user asked the window to close (its close button, the failure
        // alert's button); the owner closes the session, then calls teardown().
        std::function<void()> closeRequested;
    };

    // scheduler, dialogs and session outlive this object.
    EditorWindowLifecycle(Scheduler& scheduler, EditorDialogs& dialogs, EditorSessionCoordinator& session, Hooks hooks);
    ~EditorWindowLifecycle();
    EditorWindowLifecycle(const EditorWindowLifecycle&) = delete;
    EditorWindowLifecycle& operator=(const EditorWindowLifecycle&) = delete;

    // Builds a window over page, in appearance ("light" or "dark"), whose
    // page's messages go to target and whose previews come from storeRoot.
    // Any earlier window must have been torn down.
    void build(const QUrl& page, const QString& appearance, const std::string& storeRoot,
               const std::shared_ptr<ScriptMessageHandler>& target);
    // Loads the built page, places the window on frame (centred on the
    // screen when none), shows it and starts the load watchdog.
    void open(const std::optional<QRect>& frame);
    // Shows the window in front unless the session closes or a capture hides it.
    void reveal();
    // Moves the window to frame when it differs.
    void place(const QRect& frame);
    // Hides and lets go of the window and its page (the page from the event
    // loop: this often runs inside one of its own script answers).
    void teardown();
    // Destroys the window and its page at once; for the owner's destructor.
    void discard();

    // The page's load: "ready" seen, its layout done (the cover goes), a failure.
    void markReady();
    void markLaidOut();
    void showLoadFailure(const std::string& message);
    void pageLoadFailed(const QString& description);

    // The capture: the window hides after the session saved (completion(true)),
    // or stays (false). resume() shows it again; true when the page should be
    // refreshed. forgetSuspension() when the same task is shown meanwhile.
    void suspendForCapture(std::function<void(bool)> completion);
    bool resumeAfterCapture();
    void forgetSuspension();

    // The window's, the cover's and the page's background.
    void setBackground(const QColor& color);
    // A sheet (a picker, a question) is up over the window.
    void setPresentingSheet(bool presenting) { m_presentingSheet = presenting; }

    // ---- reads ----
    QWidget* window() const;
    WebWindow* webWindow() const { return m_webWindow.get(); }
    EditorWebView* webView() const { return m_webView; }
    AttachmentSchemeHandler* scheme() const { return m_scheme.get(); }
    QWidget* loadingCover() const { return m_loadingCover; }
    const std::optional<QUrl>& page() const { return m_page; }
    bool isVisible() const;
    bool ready() const { return m_ready; }
    bool contentReady() const { return m_contentReady; }
    bool loadFailed() const { return m_loadFailed; }
    bool presentingSheet() const { return m_presentingSheet; }
    // Whether view is the current page's view (false when there is none).
    bool isCurrentView(const QObject* view) const;

private:
    bool windowShouldClose();
    void scheduleLoadTimeout();
    void presentLoadFailure();

    // First, so tokens expire only after the members below are gone.
    Lifetime m_lifetime;
    Scheduler& m_scheduler;
    EditorDialogs& m_dialogs;
    EditorSessionCoordinator& m_session;
    Hooks m_hooks;

    QPointer<EditorWindow> m_window;
    std::unique_ptr<WebWindow> m_webWindow;
    QPointer<EditorWebView> m_webView;
    QPointer<QWidget> m_loadingCover;
    std::unique_ptr<AttachmentSchemeHandler> m_scheme;
    std::optional<QUrl> m_page;
    // The page's signals arrive on this object, so none outlives this one.
    QObject m_receiver;

    bool m_ready = false;
    bool m_contentReady = false;
    bool m_loadFailed = false;
    bool m_presentingSheet = false;
    std::optional<std::string> m_pendingLoadFailureMessage;
    std::uint64_t m_loadTimeoutGeneration = 0;
    std::optional<TimerId> m_loadTimer;
    QPointer<EditorWindow> m_captureSuspendedWindow;
    bool m_captureSuspendedWasForeground = false;
};

} // namespace corvane
