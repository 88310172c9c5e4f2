#pragma once
// The one owner of what the task editor edits, and the only road from the
// page's field edits to the store.
//
// Everything that must not run over unsaved input (closing, switching task,
// imports, pickers, captures, refreshes) first asks for a flush: the page is
// locked, its input collected and saved, and only then is the caller told it
// may go on. The session identifier changes with every begin and successful
// close; every asynchronous answer compares the identifier it started with and
// drops its effect when they differ.
//
// Main thread only; no timer and no lock of its own. Completions run on the
// main thread, at most once. The store call of an import runs on the
// coordinator's own serial queue, which the destructor drains, so no store call
// outlives the coordinator.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "platform/Error.h"
#include "platform/Lifetime.h"
#include "platform/Queues.h"

#include <QJsonObject>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace corvane {

namespace editor_text {
inline constexpr const char* kCollectFailed = "保存未完成，窗口与输入已保留：";
inline constexpr const char* kUnreadableInput = "读取当前编辑内容失败，窗口已保留，请重试。";
inline constexpr const char* kHostSavedPrefix = "任务字段已保存；截图校正未确认。";
inline constexpr const char* kSavePrefix = "截图校正未确认。";
inline constexpr const char* kKeptBaseline = "输入与原基线已保留：";
inline constexpr const char* kCheckAgain = "请核对后重试。";
inline constexpr const char* kImportMismatch = "附件操作标识不匹配，未更新当前窗口";
} // namespace editor_text

class EditorSessionCoordinator {
public:
    // The page's input, or why it could not be collected.
    using Collected = Result<QJsonObject>;

    // The hooks of the page attached now. Two views are the same page when
    // their identities are the same object.
    struct View {
        const void* identity = nullptr;
        std::function<bool()> ready;
        std::function<void(std::function<void(Collected)>)> collect;
        std::function<void(bool)> lock;
        std::function<void(std::int64_t)> acknowledge;
        std::function<void(const std::string&)> report;
        std::function<void()> changed;
        std::function<void()> refreshed;
    };

    // The last import that left files to try again.
    struct ImportRetry {
        std::string operationID;
        std::string sessionID;
        std::string anchorCaptureID;
        std::vector<std::string> failedURLs; // file paths
        std::vector<std::string> failures;
        bool automaticScreenshot = false;
        std::optional<std::string> targetVersionID;
        double receivedAt = 0;
        bool resultUnknown = false;
    };

    using ImportOutcome = Result<TaskStore::AttachmentImportResult>;

    // Files (paths) to import into the capture anchor, received at receivedAt
    // (seconds since 1970); automaticScreenshot: a screenshot taken for the
    // task; targetVersionID: the version they go to.
    struct ImportRequest {
        std::vector<std::string> paths{};
        std::string anchor{};
        double receivedAt = 0;
        bool automaticScreenshot = false;
        std::optional<std::string> targetVersionID{};
    };

    // Hooks and background work hold a token of its lifetime, never the coordinator.
    static std::unique_ptr<EditorSessionCoordinator> make(TaskStore& store);
    ~EditorSessionCoordinator();
    EditorSessionCoordinator(const EditorSessionCoordinator&) = delete;
    EditorSessionCoordinator& operator=(const EditorSessionCoordinator&) = delete;

    // ---- readable state ----
    TaskStore& store() const { return m_store; }
    const std::optional<std::string>& taskID() const { return m_taskID; }
    const std::string& editorSessionID() const { return m_editorSessionID; }
    const std::optional<ImportRetry>& failedImport() const { return m_failedImport; }
    const std::optional<std::string>& activeImportID() const { return m_activeImportID; }
    bool importing() const { return m_importing; }
    bool flushing() const { return m_flushing; }
    bool closing() const { return m_closing; }
    std::int64_t savedRevision() const { return m_savedRevision; }
    void setSavedRevision(std::int64_t revision) { m_savedRevision = revision; }
    bool hasView() const { return m_view.has_value(); }
    const void* viewIdentity() const { return m_view ? m_view->identity : nullptr; }
    // The captures whose recognition waits for a flush; begin is false when
    // the capture already waits.
    const std::set<std::string>& recognitionPreparing() const { return m_recognitionPreparing; }
    bool beginRecognitionPreparing(const std::string& captureID) { return m_recognitionPreparing.insert(captureID).second; }
    void endRecognitionPreparing(const std::string& captureID) { m_recognitionPreparing.erase(captureID); }
    void setPendingRefresh() { m_pendingRefresh = true; }

    // ---- operations ----
    void attach(View view);
    // Starts a session for a task. Refused (returns false, nothing changes)
    // while an import or a collect cycle runs.
    bool begin(const std::string& taskID);
    void flush(std::function<void(bool)> completion);
    void refresh(std::function<void()> completion);
    void prepareRecognition(const std::string& captureID, std::function<void(bool)> completion);
    void close(std::function<void()> teardown, std::function<void(bool)> completion);
    void clearImportFailure() { m_failedImport.reset(); }

    // Saves the page first, then imports the request's paths into its anchor
    // on the import queue. started runs when the import really starts;
    // completion with the store's answer unless the session, task or page
    // changed meanwhile.
    void importAttachments(ImportRequest request, std::function<void()> started,
                           std::function<void(ImportOutcome)> completion);

    // Waits until no store call of an import is running (tests, teardown).
    void drainImports() { m_imports.drain(); }

private:
    explicit EditorSessionCoordinator(TaskStore& store);

    void collected(Collected result, const std::string& sessionID,
                   const std::optional<std::string>& taskID, const View& view);
    bool save(const QJsonObject& payload);
    void reportIfAttached(const std::string& message) const;
    // An import under way: what was asked, its operation id, and the
    // session, task and page it started with.
    struct RunningImport {
        ImportRequest request;
        std::string operationID;
        std::string sessionID;
        std::optional<std::string> taskID;
        View view;
    };
    void startImport(ImportRequest request, std::function<void()> started,
                     std::function<void(ImportOutcome)> completion);
    void finishImport(ImportOutcome outcome, RunningImport run, const std::function<void(ImportOutcome)>& completion);

    TaskStore& m_store;
    std::optional<View> m_view;
    std::optional<std::string> m_taskID;
    std::string m_editorSessionID;
    std::optional<ImportRetry> m_failedImport;
    std::optional<std::string> m_activeImportID;
    bool m_importing = false;
    bool m_flushing = false;
    bool m_closing = false;
    std::int64_t m_savedRevision = 0;
    std::vector<std::function<void(bool)>> m_flushCallbacks;
    std::vector<std::function<void()>> m_importWaiters;
    std::vector<std::function<void(bool)>> m_closeCallbacks;
    bool m_pendingRefresh = false;
    std::set<std::string> m_recognitionPreparing;
    Lifetime m_lifetime; // ended first thing in the destructor, so queued imports see it
    // Last member: its destructor waits for a running store call before the
    // rest of the coordinator goes.
    SerialQueue m_imports{"com.corvane.editor.imports"};
};

} // namespace corvane
