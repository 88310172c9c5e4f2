#pragma once
// The task editor: one window over "editor.html" showing one task at a time,
// for the life of the component. It owns the one session coordinator, builds
// a window, web view, preview scheme handler and loading cover per opened
// task, guards the load with an 8 s watchdog, hides the window around a screen
// capture, keeps drafts of collected input until the store confirms it, and
// takes attachments from drops, the clipboard and the file dialog.
//
// Sources: TaskEditorController.cpp (window and lifecycle),
// TaskEditorDrafts.cpp, TaskEditorAttachments.cpp, and
// TaskEditorControllerActions.cpp (the page's actions, the task snapshot and
// the hooks handed to the session and the web view).
//
// Main thread only. Every deferred step holds a token of the controller's
// lifetime and re-checks the window, web view and session it began with.

// moc cannot parse the standard library's concepts that the store's headers
// pull in; it needs none of them.
#ifndef Q_MOC_RUN
#include "CorvaneCaptureComponent/Component/CorvaneUI.h"
#include "CorvaneCaptureComponent/Editor/EditorHostContext.h"
#include "CorvaneCaptureComponent/Editor/EditorQuestions.h"
#include "CorvaneCaptureComponent/Editor/EditorSessionCoordinator.h"
#include "CorvaneCaptureComponent/TaskStore/AttachmentOpener.h"

#include "platform/DurableFile.h"
#include "platform/Lifetime.h"
#include "platform/Queues.h"
#include "platform/Scheduler.h"
#include "platform/WebWindow.h"
#endif
#include "CorvaneCaptureComponent/Editor/EditorWebView.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QUrl>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

class QLabel;
class QMimeData;

namespace corvane {

class AttachmentSchemeHandler;
class TaskEditorController;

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

// The editor's top-level window: asks the controller before it closes.
class EditorWindow final : public QWidget {
    Q_OBJECT
public:
    explicit EditorWindow(TaskEditorController& controller);
    // The children that follow the window's size.
    void setParts(QWidget* view, QWidget* strip, QWidget* cover);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<TaskEditorController> m_controller;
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

class TaskEditorController final : public QObject {
    Q_OBJECT
public:
    // store and scheduler outlive the controller; dialogs too when given
    // (none: the Qt dialogs).
    TaskEditorController(TaskStore& store, Scheduler& scheduler, EditorDialogs* dialogs = nullptr);
    ~TaskEditorController() override;

    // ---- callbacks (optional) ----
    std::function<void()> onChange;
    std::function<void(const std::string&)> onError;
    std::function<void(bool)> onVisibility;
    std::function<void(const std::string&)> onTrash;
    std::function<void()> onSetup;
    std::function<void(const std::string&)> onRetry;
    std::function<void(const std::string&, const std::string&, const std::vector<std::int64_t>&)> onConfirmOCRSplit;
    // The host edits: each completion is called once, on the main thread,
    // with the host's reply object or the error's description (the same form
    // as the component's host answers, so the two connect directly).
    using HostEditCompletion =
        std::function<void(std::optional<QJsonObject> success, std::optional<std::string> failure)>;
    std::function<void(const std::string& captureID, const std::string& note, const std::string& baseline,
                       HostEditCompletion)>
        onHostNoteEdit;
    std::function<void(const QJsonObject& request, HostEditCompletion)> onHostFieldsEdit;
    std::function<void(const QJsonObject& request, HostEditCompletion)> onHostStatusEdit;

    // ---- services of the page's actions (tests replace them) ----
    TimelineAttachmentOpener timelineAttachmentOpener = TimelineAttachmentOpener::system();
    // Shows the file selected in its folder; the error's description on failure.
    std::function<std::optional<std::string>(const std::string& path)> revealFile;
    // Moves a checked file to the Trash; the store's identity-checked move when unset.
    TaskStore::TrashMove trashMove;
    // Where diagnosis archives are built (tests point it at their own folder).
    DiagnosisExportOptions diagnosisOptions;
    // The questions asked over the window; the Qt sheets when unset.
    void setQuestions(EditorQuestions* questions) { m_questions = questions; }

    // ---- state shared with the host context ----
    QString appearanceMode = QStringLiteral("system");
    QString resolvedAppearance;
    std::set<std::string> trashedCaptures;
    std::optional<QRect> hostFrame;

    // ---- operations for the owner ----
    void show(const std::string& taskID);
    void close(std::function<void(bool)> completion);
    void suspendForCapture(std::function<void(bool)> completion);
    void resumeAfterCapture();
    void refresh(const std::string& taskID);
    // The host's editor context (EditorHostContext.h), applied whole or, when
    // stale, not at all (TaskEditorControllerHost.cpp).
    void setHostContext(const QJsonObject& context);
    const EditorHostState& host() const { return m_host; }
    // Commits the host-owned and tag parts of collected input, then answers
    // the input to save or the error (once, on the main thread).
    void commitHostNote(const QJsonObject& payload, std::function<void(EditorSessionCoordinator::Collected)> completion);
    // Tag changes of the page (EditorAssignmentCommit.h) with the editor's scope.
    void commitAssignment(const QJsonObject& request);
    void reviewOCRSplit(const std::string& token);
    void exportRecognitionDiagnosis();
    // Returns once every diagnosis export started so far has ended; its
    // answer still arrives on the main queue. Main thread.
    void finishBackgroundWork() { m_diagnosisExports.drain(); }

    // ---- reads ----
    EditorSessionCoordinator& session() const { return *m_session; }
    TaskStore& store() const { return m_store; }
    QWidget* window() const { return m_window; }
    WebWindow* webWindow() const { return m_webWindow.get(); }
    EditorWebView* webView() const { return m_webView; }
    AttachmentSchemeHandler* scheme() const { return m_scheme.get(); }
    QWidget* loadingCover() const { return m_loadingCover; }
    bool ready() const { return m_ready; }
    bool contentReady() const { return m_contentReady; }
    bool loadFailed() const { return m_loadFailed; }
    bool presentingPicker() const { return m_presentingPicker; }
    bool exportingDiagnosis() const { return m_exportingDiagnosis; }
    const std::optional<std::string>& attachmentAnchorID() const { return m_attachmentAnchorID; }
    const std::optional<std::string>& attachmentVersionID() const { return m_attachmentVersionID; }
    const std::optional<QUrl>& page() const { return m_page; }
    bool isWindowVisible() const;

    // ---- the page ----
    // One trusted action object posted by the page (TaskEditorControllerActions.cpp).
    void handlePageMessage(const QJsonObject& message);
    // A "task" message: the whole task, or only its attachments (the page
    // keeps its input), with the version to bring into view.
    struct TaskSnapshotRequest {
        bool attachmentsOnly = false;
        std::optional<std::string> revealBatchID{};
    };
    // The "task" message (and what follows it); callers hold the store's lock.
    void sendTaskSnapshot(const TaskSnapshotRequest& request);
    void send(const QJsonObject& message) const;
    // Shows an error: attachments re-sent when the page is ready, an "error"
    // message, then onError.
    void report(const std::string& message);

    // ---- drafts (TaskEditorDrafts.cpp) ----
    std::string draftURL(const std::string& taskID) const;
    // Throws TaskStoreError, DurableFiles::Failure or PosixError.
    void retainDraft(const QJsonObject& input);
    void clearDraft(const std::string& taskID);
    // Sends "recoverDraft" when the session's task has a readable draft.
    void offerDraft();

    // ---- attachments (TaskEditorAttachments.cpp) ----
    // Files added to the task, received at receivedAt (seconds since 1970);
    // automaticScreenshot: a pasted screenshot the editor saved itself.
    struct FileAddition {
        std::vector<std::string> paths{};
        double receivedAt = 0;
        bool automaticScreenshot = false;
    };
    void addAttachments(FileAddition addition);
    void chooseAttachments();
    void pasteScreenshot();
    void retryFiles();
    // The clipboard the paste reads; the application's when unset (tests set their own).
    std::function<const QMimeData*()> clipboard;

    // ---- lifecycle steps, exposed for the page's actions ----
    void revealWindow();
    void applyAppearance();
    void showLoadFailure(const std::string& message);
    void handleApplicationDeactivation();
    // The window's close request: true to let it close now.
    bool windowShouldClose();
    void setAttachmentTarget(std::optional<std::string> anchor, std::optional<std::string> version);

private:
    void buildWindow(const std::string& taskID);
    void installHooks(); // TaskEditorControllerHooks.cpp
    // Runs a script in the current view; answer (when set) gets its value.
    using ScriptRunner = std::function<void(const QString& script, std::function<void(const QVariant&)> answer)>;
    void installViewHooks(const ScriptRunner& runScript); // dropped files, drag state, Escape
    // TaskEditorControllerActions.cpp and TaskEditorTimelineActions.cpp.
    void trashTask();
    void assignFromPage(const QJsonObject& message);
    void selectCapture(const QJsonObject& message);
    void guardedRetryFiles();
    void hostStatus(const QJsonObject& message);
    void afterFlush(std::function<void()> action);
    void refreshAttachments(const std::optional<std::string>& revealBatchID);
    // The page's version actions: a new empty version or an attachment moved
    // into another one; a rename or a deletion.
    enum class VersionLayoutAction { create, moveAttachment };
    enum class VersionEditAction { rename, remove };
    void newVersion(const QJsonObject& message, VersionLayoutAction action);
    void editVersion(const QJsonObject& message, VersionEditAction action);
    void askVersionName(QPointer<QWidget> window, std::string versionID, QJsonObject intent, QString typed,
                        QString informative);
    void selectVersion(const QJsonObject& message);
    void selectRound(const QJsonObject& message);
    void trashAttachment(const QJsonObject& message);
    void openFile(const QJsonObject& message);
    // Reveals a file in the file manager, or sets its final mark.
    enum class FileAction { show, markFinal };
    void showOrMarkFile(const QJsonObject& message, FileAction action);
    // TaskEditorControllerHost.cpp.
    void finishHostCommit(const std::shared_ptr<QJsonObject>& pending, EditorSessionCoordinator::Collected result,
                          const std::function<void(EditorSessionCoordinator::Collected)>& completion);
    bool hostReplyCurrent(const std::string& taskID, const std::string& sessionID, const QObject* view) const;
    const QObject* currentView() const;
    EditorQuestions& questions();
    void teardown();
    void scheduleLoadTimeout();
    void presentLoadFailure();
    void pageLoading(bool failed, const QString& description);
    void receive(const ScriptMessage& message);
    void importFinished(const EditorSessionCoordinator::ImportOutcome& outcome,
                        const EditorSessionCoordinator::ImportRequest& request);
    QColor backgroundColor() const;
    double now() const;

    // First, so it ends after the members below: callbacks fired while they
    // are torn down (the page, the window) still reach the controller.
    Lifetime m_lifetime;
    TaskStore& m_store;
    Scheduler& m_scheduler;
    EditorDialogs* m_dialogs;
    std::unique_ptr<QtEditorDialogs> m_ownDialogs;
    FileCalls m_fileCalls;
    std::shared_ptr<EditorSessionCoordinator> m_session;
    std::shared_ptr<ScriptMessageHandler> m_messageTarget;

    QPointer<EditorWindow> m_window;
    std::unique_ptr<WebWindow> m_webWindow;
    QPointer<EditorWebView> m_webView;
    QPointer<QWidget> m_loadingCover;
    std::unique_ptr<AttachmentSchemeHandler> m_scheme;
    std::optional<QUrl> m_page;
    std::optional<std::string> m_attachmentAnchorID;
    std::optional<std::string> m_attachmentVersionID;

    bool m_ready = false;
    bool m_contentReady = false;
    bool m_presentingPicker = false;
    bool m_exportingDiagnosis = false;
    bool m_loadFailed = false;
    std::optional<std::string> m_pendingLoadFailureMessage;
    std::uint64_t m_loadTimeoutGeneration = 0;
    std::optional<TimerId> m_loadTimer;
    QPointer<EditorWindow> m_captureSuspendedWindow;
    bool m_captureSuspendedWasForeground = false;
    bool m_observingApplication = false;
    EditorHostState m_host;
    EditorQuestions* m_questions = nullptr;
    std::unique_ptr<EditorQuestionSheets> m_ownQuestions;
    // Diagnosis exports read the store; joined before the controller goes.
    SerialQueue m_diagnosisExports{"corvane.editor.diagnosis-export"};
};

} // namespace corvane
