#pragma once
// The capture component: the one object that owns the task store, the three
// page windows and the parts that carry a screenshot from the screen into a
// stored, recognised task (capture flow, recognition, result panel, editor,
// deliverable assignment, host catalog, host attachments). It is what the
// host wiring talks to; each part owns its own state, and the host's
// callbacks come in as one set at construction.
//
// The component keeps only what is its own (lifecycle, task list, warnings,
// host snapshot) and hands out its parts: callers ask the part that owns the
// work (component.recognition().recognize(id)), each part's header states
// its own threads and failures.
//
// Main thread only: the operations check it and stop the process when called
// from elsewhere. Background work (OCR) answers on the main queue; an answer
// that no longer matches the capture's current attempt is dropped, and a
// cancelled flight never calls its completion. Closures handed to the
// controllers hold a token of the component's lifetime, so none calls into it
// after it is gone.
//
// Failures: operations throw ComponentError, ComponentMessageError, or the
// store's errors unchanged (each an Error); completions receive a Result;
// errors with no caller to answer go to onError as an Error.

#include "CorvaneCaptureComponent/Capture/CaptureController.h"
#include "CorvaneCaptureComponent/Capture/FlightController.h"
#include "CorvaneCaptureComponent/Capture/OCRService.h"
#include "CorvaneCaptureComponent/Component/ComponentError.h"
#include "CorvaneCaptureComponent/Component/ComponentWindows.h"
#include "CorvaneCaptureComponent/Component/HostSnapshot.h"
#include "CorvaneCaptureComponent/Component/HostGrouping.h"
#include "CorvaneCaptureComponent/Component/HostSnapshotRules.h"
#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/Assignment/HostCatalogInput.h"
#include "CorvaneCaptureComponent/Assignment/MaterialAssignmentTarget.h"
#include "CorvaneCaptureComponent/TaskStore/AttachmentOpener.h"
#include "CorvaneCaptureComponent/TaskStore/HostMirror.h"

#include "platform/DurableFile.h"
#include "platform/Error.h"
#include "platform/Lifetime.h"
#include "platform/Queues.h"
#include "platform/ResourceBundle.h"
#include "platform/Scheduler.h"
#include "platform/Trash.h"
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
class ComponentContext;
class MaterialAssignmentFlow;
class ResultPanelCoordinator;
class RecognitionFlow;
class CaptureFlow;
class EditorCoordinator;
class HostCatalogOperations;
class HostAttachmentOperations;

class CorvaneComponent {
public:
    // The product's version: the packages take theirs from this line.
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
    // must outlive the component; the rule scripts (required) go to the store.
    // Window factories left empty give inert windows.
    struct Services {
        Scheduler* scheduler = nullptr;
        std::shared_ptr<const RulesSource> rules;
        std::shared_ptr<const Clock> clock; // none: the system clock
        CaptureController::Configuration capture;
        FlightController::Configuration flight;
        OCRService::Options ocr;
        // Each window is made once, with the store and the events it answers to.
        std::function<std::unique_ptr<ResultPanelWindow>(TaskStore&, const ResultPanelTimings&,
                                                         ResultPanelWindow::Events)>
            makeResultPanel;
        std::function<std::unique_ptr<TaskEditorWindow>(TaskStore&, TaskEditorWindow::Events)> makeEditor;
        std::function<std::unique_ptr<MaterialManagerWindow>(TaskStore&, MaterialManagerWindow::Events)>
            makeMaterialManager;
        // Whether the desktop looks dark; none: the desktop's own setting.
        std::function<bool()> systemLooksDark;
        // The store's system calls (must outlive the component); none: the real ones.
        FileCalls* fileCalls = nullptr;
        // Where attachments a user trashes go; none: the user's desktop Trash.
        std::shared_ptr<Trash> trash;
        // Where the pages, rule scripts and OCR engine are; none: the real lookup.
        std::function<ResourceLookup()> lookUpResources;
        // How attachments are opened and shown: the desktop's default
        // applications and file manager (never a shell). reveal answers the
        // failure's sentence or none; unset:
        // HostAttachmentOperations::selectInFileManager.
        TimelineAttachmentOpener attachmentOpener = TimelineAttachmentOpener::system();
        std::function<std::optional<std::string>(const std::string& path)> revealInFileManager;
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

    // The region saved, none when the user cancelled, or the failure.
    using CaptureResult = CaptureOutcome;

    using ErrorCallback = std::function<void(const Error&)>;
    using Completion = std::function<void(bool)>;

    // The four steps a quick create-and-apply session of the material manager
    // runs: validate the target, create the deliverable once, apply it, and
    // announce each stored step. Each may throw; the session shows the failure.
    using MaterialSessionOperations = QuickMaterialSession::Operations;
    struct QuickMaterialRequest {
        std::string sessionID; // a new UUID
        MaterialAssignmentTarget target;
        MaterialSessionOperations operations;
    };

    // What the component tells and asks its host; each optional, each called
    // on the main thread. Given once, at construction.
    struct Callbacks {
        std::function<void(const std::vector<TaskSnapshot>&)> onChange;
        ErrorCallback onError;
        std::function<void(bool visible, std::optional<std::string> captureID)> onEditorVisibility;

        std::function<void(const std::string& captureID)> onTrashRequest;
        // The requests the editor, the material manager and the result panel
        // send to the host; each answer is called exactly once. An unset
        // edit or project deletion fails at once; without projectActivity a
        // set-up goes on with an empty activity; without notificationMerge
        // merges stay local and are refused while the host owns the catalog.
        HostRequests host;

        // Opens the material manager: project (none: the whole catalog), the
        // compact create-a-deliverable dialog in materialOnly mode, an optional
        // quick session, and a finish callback called once when the window's
        // context ends. Unset: the material manager window shows it.
        std::function<void(const std::optional<std::string>& projectID, MaterialManagerMode mode,
                           std::optional<QuickMaterialRequest> session, std::function<void()> onFinish)>
            materialManagerOpener;
    };

    // Throws ComponentError::invalidConfiguration before touching the disk, or
    // the store's error when it cannot open.
    CorvaneComponent(Configuration configuration, Services services, Callbacks callbacks = {});
    ~CorvaneComponent();
    CorvaneComponent(const CorvaneComponent&) = delete;
    CorvaneComponent& operator=(const CorvaneComponent&) = delete;

    // ---- lifecycle ----
    // Closes the editor, then tears down: cancels the capture, the flight and
    // every recognition (marking each task failed), closes the windows.
    // completion(true) once closed; false while a close runs or when the editor
    // kept its window (the component then stays usable).
    void close(Completion completion);
    bool isClosed() const;
    std::vector<TaskSnapshot> tasks() const;
    // The store's load warnings in their order, then the resource lookup's
    // failure when the component's resources were not found at construction.
    std::vector<std::string> startupWarnings() const;
    // The host snapshot's compact JSON, built under the store's lock; callable
    // at any time, also while closing. Rule answers are kept between calls.
    // Throws the builder's errors.
    std::string hostSnapshot(const host_snapshot::Encoding& encoding = {});
    // The same snapshot in two steps: what it reads is taken now, under the
    // store's lock; the returned value writes the text on any thread, later.
    // Main thread; throws the builder's errors, before anything is written.
    host_snapshot::Prepared prepareHostSnapshot(const host_snapshot::Encoding& encoding = {});
    // Material changes go through the host's assignment command; always throws.
    [[noreturn]] void assignMaterial(const std::string& captureID, const std::optional<std::string>& materialID);

    // ---- the parts' value types ----
    // A capture of the host task hostID, with the members, revision and group
    // the host saw (catalog().showHostMaterialCreator).
    struct HostMaterialCreator {
        std::string captureID{};
        std::string hostID{};
        std::set<std::string> members{};
        std::int64_t revision = 0;
        std::string group{};
    };

    // What attachments().add imported, and what it could not.
    struct AttachmentImportOutcome {
        std::string operationID;
        std::string anchorCaptureID;
        std::vector<std::string> failures;
        std::vector<std::string> failedPaths;
        std::vector<std::string> importedAttachmentIDs;
    };
    // Files (paths) the host adds to a capture's task under its operation id;
    // automaticScreenshot: a screenshot taken for the task; targetVersionID:
    // the version they go to; originals: identities of outside originals
    // keyed by path.
    struct HostAttachmentImport {
        std::string captureID{};
        std::vector<std::string> files{};
        std::string operationID{};
        bool automaticScreenshot = false;
        std::optional<std::string> targetVersionID{};
        std::map<std::string, AttachmentFileIdentity> originals{};
    };

    // What the component keeps of the host's last editor context besides its
    // grouping ("taskIDs" and "deletedCaptureIDs" go to hostGrouping());
    // results().hostContext() gives it. Each context replaces all of it;
    // wrongly typed values count as absent, and a map or list with one such
    // entry is absent whole.
    struct HostContext {
        std::set<std::string> archivedCaptures;                // "archivedCaptureIDs"
        std::map<std::string, std::string> notificationTaskTitles; // "titles"
        std::set<std::string> completedHostCaptures;           // "statuses" exactly "已完成"
        std::optional<std::int64_t> notificationHostRevision;  // "hostRevision"
        std::optional<std::string> notificationMutationSession; // "mutationSession"

        static HostContext from(const QJsonObject& context);
        bool operator==(const HostContext&) const = default;
    };

    // ---- the parts, for the host wiring and tests ----
    // Each part states its own threads and failures; the component owns them
    // and outlives every reference handed out here.
    CaptureFlow& capture() { return *m_capture; }
    RecognitionFlow& recognition() { return *m_recognition; }
    ResultPanelCoordinator& results() { return *m_results; }
    EditorCoordinator& editing() { return *m_editing; }
    HostCatalogOperations& catalog() { return *m_catalog; }
    HostAttachmentOperations& attachments() { return *m_attachments; }
    TaskStore& store() { return *m_store; }
    ResultPanelWindow& resultPanel() { return *m_windows.panel; }
    TaskEditorWindow& editor() { return *m_windows.editor; }
    MaterialManagerWindow& materialManager() { return *m_windows.manager; }
    // The host's task grouping and deleted captures, as the host context last
    // gave them; the host's claims are checked against it.
    HostGrouping& hostGrouping() { return *m_grouping; }

private:
    void teardown(bool editorClosed, Completion completion);
    void makeWindows(const Configuration& configuration, Services& services);

    FileCalls m_fileCalls; // the store's system calls; outlives it
    HostMirror m_hostMirror; // what the host last told of its tasks; the store reads it under its lock
    std::unique_ptr<TaskStore> m_store;
    // The windows go before the store they work on; they are made after the
    // parts, whose closures they are given.
    ComponentWindowSet m_windows;
    std::optional<std::string> m_resourceWarning;
    host_snapshot::RuleAnswers m_snapshotAnswers; // main thread, like hostSnapshot()

    // The parts, each owning its state; they go first.
    std::unique_ptr<ComponentContext> m_context;
    std::unique_ptr<HostGrouping> m_grouping;
    std::unique_ptr<MaterialAssignmentFlow> m_assignments;
    std::unique_ptr<ResultPanelCoordinator> m_results;
    std::unique_ptr<RecognitionFlow> m_recognition;
    std::unique_ptr<CaptureFlow> m_capture;
    std::unique_ptr<EditorCoordinator> m_editing;
    std::unique_ptr<HostCatalogOperations> m_catalog;
    std::unique_ptr<HostAttachmentOperations> m_attachments;
};

} // namespace corvane
