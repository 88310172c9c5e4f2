#pragma once
// What the bridge calls on the capture component, the island runtime and the
// work-file controller. The bridge sees them only through these interfaces so
// that its framing and dispatch build (and are fuzzed) on their own; the
// adapters in ComponentMethods and IslandMethods forward to the real objects.
// HostComponent holds only the steps of the bridge's own flows (the snapshot,
// a capture, an attachment import, the close) and HostIsland only the island's
// lifecycle; the methods the component or the island serves alone come to the
// bridge as rows (HostMethod.h, ComponentMethods.h, IslandMethods.h).
//
// Main thread only. Each call throws what the real operation throws; every
// completion is called once, on the main thread.

#include <QImage>
#include <QJsonObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QUrl>

#include "native-host/HostError.h"
#include "native-host/HostMethod.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

// The bridge's own copies of what it exchanges with the component: it does
// not link the component, so the component's adapter (ComponentMethods)
// converts.

// The host's answer to a request it must confirm: an object, or the failure's
// sentence.
using HostAnswer = std::function<void(std::optional<QJsonObject> success, std::optional<std::string> failure)>;

// The answer of an attachment import ("addAttachments").
struct AttachmentImportOutcome {
    std::string operationID;
    std::string anchorCaptureID;
    std::vector<std::string> failures;
    std::vector<std::string> failedPaths;
    std::vector<std::string> importedAttachmentIDs;
};

// An attachment import the host asked for ("addAttachments"): the files of a
// capture's task, the host's operation id, whether the files are a screenshot
// taken for the task, the version they go to, and the identities of outside
// originals keyed by path (undecoded).
struct HostAttachmentRequest {
    std::string captureID{};
    std::vector<QUrl> files{};
    std::string operationID{};
    bool automaticScreenshot = false;
    std::optional<std::string> targetVersionID{};
    QJsonObject originals{};
};

// The requests the component sends to the host application (the bridge's copy
// of the component's HostRequests); each answer is called exactly once.
struct HostComponentRequests {
    std::function<void(const std::string& projectID, const std::string& operationID,
                       std::optional<std::int64_t> expectedRevision, HostAnswer answer)>
        projectDelete;
    std::function<void(HostAnswer answer)> projectActivity;
    std::function<void(const std::string& captureID, const std::string& note, const std::string& baseline,
                       HostAnswer answer)>
        noteEdit;
    std::function<void(const QJsonObject& payload, HostAnswer answer)> statusEdit;
    std::function<void(const QJsonObject& payload, HostAnswer answer)> fieldsEdit;
    std::function<void(const QJsonObject& payload, HostAnswer answer)> notificationMerge;
};

// What the component reports unasked and asks of the bridge; each may be unset.
struct HostComponentEvents {
    std::function<void()> onChange;
    std::function<void(const std::string& message)> onError;
    std::function<void(bool visible, std::optional<std::string> captureID)> onEditorVisibility;
    std::function<void(const std::string& captureID)> onTrashRequest;
    HostComponentRequests requests;
};

// What the component is made with.
struct HostComponentConfiguration {
    QUrl dataDirectory;                          // a file URL
    std::optional<std::string> pythonExecutable; // none: the OCR service's default
    double notificationDuration = 5.0;           // seconds
    double interactionGrace = 0.0;               // seconds
    std::function<bool()> screenPermissionCheck;
    std::optional<QString> screenPermissionAppName;
    HostComponentEvents events;
};

class HostComponent {
public:
    // stage text, milliseconds, number of displays when reported
    using Timing = std::function<void(const std::string& stage, double milliseconds, std::optional<int> displays)>;
    // The region a capture saved to its output file.
    struct CapturedRegion {
        QUrl fileURL;
        QRectF rect;          // global points, origin bottom-left
        QPointF releasePoint;
    };
    // The region saved, none when the user cancelled, or the failure.
    using CaptureResult = Result<std::optional<CapturedRegion>>;

    // Its reports and requests come from the events it was made with.
    virtual ~HostComponent() = default;

    // The host snapshot as an object (without the contract keys).
    virtual QJsonObject snapshot() = 0;
    // The same snapshot as protocol text (keys sorted, compact, "/" escaped)
    // with each of markers added as a member of value 1, written straight from
    // the store; none when this component offers only snapshot().
    virtual std::optional<std::string> snapshotText(const std::vector<std::string>& markers)
    {
        static_cast<void>(markers);
        return std::nullopt;
    }
    // The same text in two steps: what the snapshot reads is taken now (and
    // what fails there throws now); the job writes the text on any thread,
    // once, reading nothing the main thread changes. None when this component
    // offers no such split.
    using SnapshotJob = std::function<std::string()>;
    virtual std::optional<SnapshotJob> snapshotTextJob(const std::vector<std::string>& markers)
    {
        static_cast<void>(markers);
        return std::nullopt;
    }
    virtual void close(std::function<void(bool closed)> completion) = 0;

    // Success when the capture may start; else the component's reason
    // (closing, the material manager open, the editor's unsaved content). The
    // first two also go to onError; the bridge answers every refusal the same.
    virtual void prepareForCapture(std::function<void(Result<void>)> completion) = 0;
    virtual void captureScreenshot(const QUrl& output, Timing timing,
                                   std::function<void(const CaptureResult&)> completion) = 0;
    // Ends a capture that has not been selected yet (its completion reports
    // it cancelled); nothing otherwise.
    virtual void cancelCapture() {}
    // Ends a capture still waiting before its overlays (the permission check
    // or the desktop's screenshot portal) as cancelled; nothing otherwise.
    virtual void cancelCaptureWait() {}
    // capturedAt: seconds since 1970. Returns the new capture's id.
    virtual std::string importScreenshot(const QUrl& image, double capturedAt) = 0;
    virtual void animateScreenshot(const QImage& image, const QRectF& from, const std::optional<QPointF>& releasePoint,
                                   const QPointF& to, std::function<void()> completion) = 0;
    virtual void showNotification(const std::string& captureID, const QRectF& anchor) = 0;
    virtual void resumeAfterCapture() = 0;
    virtual void recognize(const std::string& captureID) = 0;

    // Throws the decoder's error, before anything starts, when the request's
    // originals are not a map of path to file identity ("path", "device",
    // "inode", "birth"); else the completion reports the import.
    virtual void addHostAttachments(const HostAttachmentRequest& request,
                                    std::function<void(Result<AttachmentImportOutcome>)> completion) = 0;
};

// The island runtime as the bridge drives it: made on the first island
// snapshot (the bridge holds the island folder's lock while it lives), told
// when the host leaves, asked whether it is busy, shut down at the end. The
// island's host methods come to the bridge as rows (HostParts::islandMethods)
// that reach the runtime itself.
class HostIsland {
public:
    virtual ~HostIsland() = default;
    virtual void parentDisconnected() = 0;
    virtual void shutdown() = 0;
    // Island commands waiting for the host plus island operations running.
    virtual int busy() const = 0;
};

// The answer of a work-file operation: an object, or the failure's sentence.
struct WorkFileOutcome {
    std::optional<QJsonObject> result;
    std::optional<std::string> error;
};

// What the bridge is built with. main gives the real parts; tests may leave
// any of them out. Without a component factory no component exists and the
// methods that need one fail with "截图组件未接入".
struct HostParts {
    // The rows of the island's methods (islandMethods()) and of the methods
    // the component serves (componentMethods()); their names are not the
    // bridge's own. Without them those methods are unknown to the bridge.
    std::vector<HostMethod> islandMethods;
    std::vector<HostMethod> componentMethods;
    // Throws when the component cannot be made (the start-up's fatal text).
    std::function<std::unique_ptr<HostComponent>(HostComponentConfiguration)> makeComponent;
    // root: the island folder. emit writes one event to the host. Throws what
    // the runtime's constructor throws.
    std::function<std::unique_ptr<HostIsland>(const QUrl& root, std::function<bool(const QJsonObject&)> emitEvent)>
        makeIsland;
    // "choose", "open" or "reveal" with the optional reference object.
    std::function<void(const std::string& action, const std::optional<QJsonObject>& reference,
                       std::function<void(WorkFileOutcome)> completion)>
        workFile;
};

} // namespace corvane
