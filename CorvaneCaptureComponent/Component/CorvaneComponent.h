#pragma once
// The capture component: the one object that owns the task store, the OCR
// service, the capture and flight controllers and the three page windows, and
// carries a screenshot from the screen into a stored, recognised task.
//
// Main thread only: every public call checks it and stops the process when
// called from elsewhere. Background work (OCR) answers on the main queue; an
// answer that no longer matches the capture's current attempt is dropped, and
// a cancelled flight never calls its completion. Closures handed to the
// controllers hold the component weakly (an alive token), so none keeps it or
// calls into it after it is gone.
//
// Failures: operations throw ComponentError, ComponentMessageError, or the
// store's errors unchanged; errors with no caller to answer go to onError.

#include "CorvaneCaptureComponent/Capture/CaptureController.h"
#include "CorvaneCaptureComponent/Capture/FlightController.h"
#include "CorvaneCaptureComponent/Capture/OCRService.h"
#include "CorvaneCaptureComponent/Component/ComponentError.h"
#include "CorvaneCaptureComponent/Component/ComponentWindows.h"

#include "platform/DurableFile.h"
#include "platform/Scheduler.h"
#include "platform/Time.h"

#include <QImage>
#include <QJsonObject>
#include <QPointF>
#include <QRectF>
#include <QUrl>

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace corvane {

class TaskStore;

class CorvaneComponent {
public:
    static constexpr const char* version = "0.4.2";

    struct Configuration {
        QUrl dataDirectory;                          // must be a file URL
        std::optional<std::string> pythonExecutable; // none: the OCR service's default
        double notificationDuration = 5.0;           // seconds
        double interactionGrace = 0.0;               // seconds
        std::function<bool()> screenPermissionCheck;
        std::optional<QString> screenPermissionAppName;
    };

    // The platform pieces the component runs on. The scheduler (required)
    // must outlive the component. Window factories left empty give inert
    // windows.
    struct Services {
        Scheduler* scheduler = nullptr;
        std::shared_ptr<const Clock> clock; // none: the system clock
        CaptureController::Configuration capture;
        FlightController::Configuration flight;
        OCRService::Options ocr;
        std::function<std::unique_ptr<ResultPanelWindow>()> makeResultPanel;
        std::function<std::unique_ptr<TaskEditorWindow>(TaskStore&)> makeEditor;
        std::function<std::unique_ptr<MaterialManagerWindow>(TaskStore&)> makeMaterialManager;
        // Whether the desktop looks dark; none: the desktop's own setting.
        std::function<bool()> systemLooksDark;
        // The store's system calls (must outlive the component); none: the real ones.
        FileCalls* fileCalls = nullptr;
    };

    struct TaskSnapshot {
        std::string id;
        std::string title;
        std::string modificationSummary;
        std::string requester;
        std::optional<std::string> materialID;
        std::optional<std::string> projectID;
        std::int64_t capturedAt = 0;
        std::string ocrStatus;

        static TaskSnapshot from(const TaskRecord& record);
        QJsonObject toJson() const;
        // None unless every key but materialID and projectID is there with its type.
        static std::optional<TaskSnapshot> fromJson(const QJsonObject& object);
        bool operator==(const TaskSnapshot&) const = default;
    };

    struct Recognition {
        std::string title;
        std::string requester;
        std::string brief;
        std::string size;
        std::string rawText;
        std::optional<std::string> predictionJSON;
    };

    struct CaptureResult {
        enum class Kind { saved, failed, cancelled };
        Kind kind = Kind::cancelled;
        QUrl fileURL;                        // saved
        QRectF rect;                         // saved: global points, origin bottom-left
        std::optional<QPointF> releasePoint; // saved: always filled
        QString message;                     // failed
    };

    using ErrorCallback = std::function<void(std::exception_ptr)>;
    using Completion = std::function<void(bool)>;

    // Throws ComponentError::invalidConfiguration before touching the disk, or
    // the store's error when it cannot open.
    CorvaneComponent(Configuration configuration, Services services);
    ~CorvaneComponent();
    CorvaneComponent(const CorvaneComponent&) = delete;
    CorvaneComponent& operator=(const CorvaneComponent&) = delete;

    // ---- host callbacks (each optional; called on the main thread) ----
    std::function<void(const std::vector<TaskSnapshot>&)> onChange;
    ErrorCallback onError;
    std::function<void(bool visible, std::optional<std::string> captureID)> onEditorVisibility;

    // ---- lifecycle ----
    // Closes the editor, then tears down: cancels the capture, the flight and
    // every recognition (marking each task failed), closes the windows.
    // completion(true) once closed; false while a close runs or when the editor
    // kept its window (the component then stays usable).
    void close(Completion completion);
    bool isClosed() const { return m_closed; }
    std::vector<TaskSnapshot> tasks() const;

    // ---- capture road ----
    // Never throws: refusals go to onError and completion(false).
    void prepareForCapture(Completion completion);
    void captureScreenshot(const QUrl& output, CaptureController::DiagnosticTiming onTiming,
                           std::function<void(const CaptureResult&)> completion);
    void captureScreenshot(const QUrl& output, std::function<void(const CaptureResult&)> completion);
    // capturedAt: seconds since 1970. Returns the new capture's id.
    std::string importScreenshot(const QUrl& image, double capturedAt);
    void animateScreenshot(const QImage& image, const QRectF& from, const std::optional<QPointF>& releasePoint,
                           const QPointF& to, std::function<void()> completion);
    void showNotification(const std::string& captureID, const QRectF& anchor);
    void resumeAfterCapture();
    // Opens the editor on the capture (forgetting an expired panel of it).
    void showEditor(const std::string& captureID);
    void removeCapture(const std::string& captureID);
    bool isOCRReady() const;
    std::vector<std::string> startupWarnings() const;
    // The host snapshot's compact JSON, built under the store's lock; callable
    // at any time, also while closing. Throws the builder's errors.
    std::string hostSnapshot();
    // Material changes go through the host's assignment command; always throws.
    [[noreturn]] void assignMaterial(const std::string& captureID, const std::optional<std::string>& materialID);

    // ---- recognition ----
    // Returns before the recognition starts; later failures go to onError.
    void recognize(const std::string& captureID);
    // Stores a given recognition, stopping a running one of the capture.
    void applyRecognition(const Recognition& recognition, const std::string& captureID);
    void confirmOCRSplit(const std::string& captureID, const std::string& token,
                         const std::vector<std::int64_t>& selected);

    // ---- access for the host wiring and tests ----
    TaskStore& store() { return *m_store; }
    OCRService& ocr() { return *m_ocr; }
    CaptureController& captureController() { return *m_capture; }
    FlightController& flightController() { return *m_flight; }
    ResultPanelWindow& resultPanel() { return *m_notification; }
    TaskEditorWindow& editor() { return *m_editor; }
    MaterialManagerWindow& materialManager() { return *m_manager; }
    const std::optional<std::pair<std::string, QRectF>>& expiredOCRNotification() const
    {
        return m_expiredOCRNotification;
    }
    // The capture ids with a recognition attempt running.
    std::vector<std::string> runningRecognitions() const;

private:
    static void requireMainThread();
    void requireOpen() const;
    void requireCapture(const std::string& captureID) const;
    void changed(bool refreshEditor);
    void report(std::exception_ptr error) const;
    void teardown(bool editorClosed, Completion completion);
    // Sets "failed" with text on the current record and commits (takes the lock).
    void markFailed(const std::string& captureID, const std::string& text);
    void startRecognition(const std::string& captureID);
    void recognitionAnswered(const std::string& captureID, const std::string& attempt, OCRAnswer answer);
    void saveRecognition(const Recognition& recognition, const std::string& captureID);
    void installCallbacks();
    std::weak_ptr<int> weakSelf() const { return m_alive; }

    std::unique_ptr<ResultPanelWindow> m_notification;
    std::optional<std::pair<std::string, QRectF>> m_expiredOCRNotification;
    std::unique_ptr<CaptureController> m_capture;
    std::unique_ptr<FlightController> m_flight;
    FileCalls m_fileCalls; // the store's system calls; outlives it
    std::unique_ptr<TaskStore> m_store;
    std::unique_ptr<OCRService> m_ocr;
    std::unique_ptr<TaskEditorWindow> m_editor;
    std::unique_ptr<MaterialManagerWindow> m_manager;
    std::map<std::string, std::string> m_attempts; // capture id -> attempt UUID
    bool m_closed = false;
    bool m_closing = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);

    // ---- editor and result panel ----
public:
    // What the component keeps of the host's last editor context. Each context
    // replaces all of it; wrongly typed values count as absent.
    struct HostContext {
        std::map<std::string, std::string> hostTaskIDs;        // capture id -> host task id
        std::set<std::string> trashedCaptures;                 // "deletedCaptureIDs"
        std::set<std::string> archivedCaptures;                // "archivedCaptureIDs"
        std::map<std::string, std::string> notificationTaskTitles; // "titles"
        std::set<std::string> completedHostCaptures;           // "statuses" exactly "已完成"
        std::optional<std::int64_t> notificationHostRevision;  // "hostRevision"
        std::optional<std::string> notificationMutationSession; // "mutationSession"

        static HostContext from(const QJsonObject& context);
        // The captures the host puts into hostTaskID.
        std::set<std::string> members(const std::string& hostTaskID) const;
        bool operator==(const HostContext&) const = default;
    };

    // Host requests of the result panel (each optional; answered once, on the
    // main thread). Without onHostProjectActivity a set-up goes on with an
    // empty activity; without onHostNotificationMerge merges stay local and are
    // refused while the host owns the catalog.
    std::function<void(HostAnswer answer)> onHostProjectActivity;
    std::function<void(const QJsonObject& request, HostAnswer answer)> onHostNotificationMerge;

    // Flushes and closes the editor; completion(false) when its edits could
    // not be saved and the window stays. No thread or closing check.
    void closeEditor(Completion completion);
    // Takes the host's context: keeps the fields above, hands the grouping to
    // the store, the appearance to the panel and the manager, and the whole
    // context to the manager and the editor. Never fails; also while closing.
    void setEditorHostContext(const QJsonObject& context);
    const HostContext& hostContext() const { return m_host; }

private:
    // The assignment target of a capture with the host's grouping; throws
    // requireCapture's errors and the store's refusals.
    MaterialAssignmentTarget materialTarget(const std::string& captureID, MaterialAssignmentScope scope,
                                            const std::string& operationID);
    // Throws when the host's grouping or the store moved since the target was made.
    void validateMaterialTarget(const MaterialAssignmentTarget& target);
    // The create, apply and published steps of a quick session (validate is the caller's).
    QuickMaterialSession::Operations quickMaterialOperations(const MaterialAssignmentTarget& target);
    // The host owns the catalog: it was acknowledged and no durable write is pending.
    bool catalogOwnedByHost() const;
    void installResultPanelCallbacks();
    void beginPanelSetup(const std::optional<std::string>& projectID, const std::string& token);
    void continuePanelSetup(const std::optional<std::string>& projectID, const std::string& token,
                            const MaterialAssignmentTarget& target, std::shared_ptr<QuickMaterialSession> session,
                            std::optional<QJsonObject> activity, std::optional<std::string> failure);
    void chooseMaterial(const std::string& captureID, const std::string& materialID, std::int64_t revision,
                        const std::string& operationID);
    std::optional<NotificationMergeChoice> mergePreview(const std::string& captureID, const std::string& materialID,
                                                        std::int64_t revision);
    void mergeCommit(const NotificationMergeChoice& choice, std::int64_t revision, const std::string& operationID,
                     std::function<bool()> isCurrent, MergeCompletion completion);
    QJsonObject mergeRequest(const NotificationMergeChoice& choice, std::int64_t revision,
                             const std::string& operationID) const;
    void localMerge(const NotificationMergeChoice& choice, std::int64_t revision, const std::string& operationID,
                    const std::function<bool()>& isCurrent);
    bool systemLooksDark() const;

    HostContext m_host;
    std::function<bool()> m_systemDark;
};

} // namespace corvane
