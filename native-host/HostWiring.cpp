#include "native-host/HostWiring.h"

#include "CorvaneCaptureComponent/Component/ComponentAssignmentText.h"
#include "CorvaneCaptureComponent/Component/ComponentCaptureFlow.h"
#include "CorvaneCaptureComponent/Component/ComponentEditor.h"
#include "CorvaneCaptureComponent/Component/ComponentHostAttachments.h"
#include "CorvaneCaptureComponent/Component/ComponentHostCatalog.h"
#include "CorvaneCaptureComponent/Component/ComponentHostText.h"
#include "CorvaneCaptureComponent/Component/ComponentRecognition.h"
#include "CorvaneCaptureComponent/Component/ComponentResultPanel.h"
#include "CorvaneCaptureComponent/Component/HostParameters.h"

#include "platform/Error.h"
#include "platform/JsonReader.h"
#include "platform/Lifetime.h"

#include <QJsonDocument>

#include <set>
#include <stdexcept>

namespace corvane {

namespace {

// A host request the bridge has not taken on fails at once with its text.
void refuse(const HostAnswer& answer, const char* text)
{
    if (answer)
        answer(std::nullopt, std::string(text));
}

HostComponent::CaptureResult captureResultOf(const CorvaneComponent::CaptureResult& result)
{
    if (!result)
        return result.error();
    if (!result.value())
        return HostComponent::CaptureResult(std::nullopt);
    const CapturedRegion& region = *result.value();
    return HostComponent::CaptureResult(HostComponent::CapturedRegion{region.outputURL, region.rect, region.releasePoint});
}

AttachmentImportOutcome importOutcomeOf(CorvaneComponent::AttachmentImportOutcome outcome)
{
    return {std::move(outcome.operationID), std::move(outcome.anchorCaptureID), std::move(outcome.failures),
            std::move(outcome.failedPaths), std::move(outcome.importedAttachmentIDs)};
}

class ComponentAdapter final : public HostComponent {
public:
    ComponentAdapter(HostComponentEvents events, const ComponentFactory& make)
        : m_component(make(callbacks(std::move(events), m_lifetime.token())))
    {
    }
    ~ComponentAdapter() override
    {
        // The component's last reports and requests, made while it is torn
        // down, go nowhere.
        m_lifetime.end();
    }

    QJsonObject snapshot() override
    {
        const std::string text = m_component->hostSnapshot();
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(
            QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            throw std::runtime_error(error.errorString().toStdString());
        return document.object();
    }
    std::optional<std::string> snapshotText(const std::vector<std::string>& markers) override
    {
        return m_component->hostSnapshot(host_snapshot::Encoding{.sortedKeys = true, .markers = markers});
    }
    std::optional<SnapshotJob> snapshotTextJob(const std::vector<std::string>& markers) override
    {
        host_snapshot::Prepared prepared =
            m_component->prepareHostSnapshot(host_snapshot::Encoding{.sortedKeys = true, .markers = markers});
        return SnapshotJob([prepared = std::move(prepared)] { return prepared.text(); });
    }
    void close(std::function<void(bool)> completion) override { m_component->close(std::move(completion)); }
    void prepareForCapture(std::function<void(Result<void>)> completion) override
    {
        m_component->capture().prepare(std::move(completion));
    }
    void cancelCapture() override
    {
        // A selection already made is finished, not thrown away.
        CaptureController& capture = m_component->capture().controller();
        if (capture.isSelecting())
            capture.cancel();
    }
    void cancelCaptureWait() override
    {
        CaptureController& capture = m_component->capture().controller();
        if (capture.isWaiting())
            capture.cancel();
    }
    void captureScreenshot(const QUrl& output, Timing timing, std::function<void(const CaptureResult&)> completion) override
    {
        CaptureController::DiagnosticTiming stages;
        if (timing) {
            stages = [timing](CaptureDiagnosticStage stage, double milliseconds, std::optional<int> displays) {
                timing(std::string(captureDiagnosticStageName(stage)), milliseconds, displays);
            };
        }
        m_component->capture().capture(
            output, std::move(stages),
            [completion = std::move(completion)](const CorvaneComponent::CaptureResult& result) {
                completion(captureResultOf(result));
            });
    }
    std::string importScreenshot(const QUrl& image, double capturedAt) override
    {
        return m_component->capture().importScreenshot(image, capturedAt);
    }
    void animateScreenshot(const QImage& image, const QRectF& from, const std::optional<QPointF>& releasePoint,
                           const QPointF& to, std::function<void()> completion) override
    {
        m_component->capture().animate(image, from, releasePoint, to, std::move(completion));
    }
    void showNotification(const std::string& captureID, const QRectF& anchor) override
    {
        m_component->results().showNotification(captureID, anchor);
    }
    void resumeAfterCapture() override { m_component->capture().resume(); }
    void showEditor(const std::string& captureID) override { m_component->editing().show(captureID); }
    void removeCapture(const std::string& captureID) override { m_component->capture().remove(captureID); }
    void recognize(const std::string& captureID) override { m_component->recognition().recognize(captureID); }
    void setEditorHostContext(const QJsonObject& params) override { m_component->editing().setHostContext(params); }
    void closeEditor(std::function<void(bool)> completion) override
    {
        m_component->editing().close(std::move(completion));
    }

    QJsonObject searchOCR(const std::string& query) override { return m_component->attachments().searchOCR(query); }
    QJsonObject nativeCatalogPresentation() override { return m_component->catalog().presentation(); }
    QJsonObject configureNativeCatalog(const std::string& kind, const std::map<std::string, std::string>& values,
                                       const std::string& operationID,
                                       std::optional<std::int64_t> expectedRevision) override
    {
        return m_component->catalog().configure(kind, values, operationID, expectedRevision);
    }
    void synchronizeHostCatalog(const QJsonObject& params) override
    {
        m_component->catalog().synchronize(HostCatalogInput::readJson(JsonObjectReader(params)));
    }
    void showMaterialManager(const std::optional<std::string>& projectID) override
    {
        m_component->catalog().showMaterialManager(projectID);
    }
    void showHostMaterialCreator(const HostMaterialCreatorRequest& request, std::function<void()> completion) override
    {
        m_component->catalog().showHostMaterialCreator(
            {.captureID = request.captureID,
             .hostID = request.hostTaskID,
             .members = std::set<std::string>(request.members.begin(), request.members.end()),
             .revision = request.revision,
             .group = request.group},
            std::move(completion));
    }
    std::string resolveHostAttachment(const std::string& captureID, const std::string& attachmentID) override
    {
        return m_component->attachments().resolve(captureID, attachmentID);
    }
    void openTimelineAttachment(const std::string& captureID, const std::string& ownerCaptureID,
                                const std::string& attachmentID,
                                std::function<void(Result<void>)> completion) override
    {
        // An opening error carries its diagnostic code whether it is thrown or answered.
        m_component->attachments().open(captureID, ownerCaptureID, attachmentID, std::move(completion));
    }
    QJsonObject editHostVersion(const QJsonObject& params) override
    {
        return m_component->attachments().editVersion(params);
    }
    QJsonObject assignHostTask(const QJsonObject& params) override
    {
        return m_component->catalog().assignHostTask(params);
    }
    QJsonObject hostAssignmentReceipt(const QJsonObject& params) override
    {
        return m_component->catalog().assignmentReceipt(params);
    }
    void checkOriginals(const QJsonObject& originals) override { host_parameters::fileIdentities(originals); }
    void addHostAttachments(const HostAttachmentRequest& request,
                            std::function<void(Result<AttachmentImportOutcome>)> completion) override
    {
        std::vector<std::string> paths;
        for (const QUrl& file : request.files)
            paths.push_back(file.toLocalFile().toStdString());
        m_component->attachments().add(
            {.captureID = request.captureID,
             .files = std::move(paths),
             .operationID = request.operationID,
             .automaticScreenshot = request.automaticScreenshot,
             .targetVersionID = request.targetVersionID,
             .originals = host_parameters::fileIdentities(request.originals)},
            [completion = std::move(completion)](Result<CorvaneComponent::AttachmentImportOutcome> outcome) {
                if (!outcome)
                    return completion(outcome.error());
                completion(importOutcomeOf(std::move(*outcome)));
            });
    }

private:
    // The component's callbacks in the bridge's terms while this adapter
    // lasts; an unset request (or one after) fails at once with its text.
    static CorvaneComponent::Callbacks callbacks(HostComponentEvents events, Lifetime::Token alive)
    {
        CorvaneComponent::Callbacks callbacks;
        callbacks.onChange = [alive, onChange = std::move(events.onChange)](
                                 const std::vector<CorvaneComponent::TaskSnapshot>&) {
            if (!alive.expired() && onChange)
                onChange();
        };
        callbacks.onError = [alive, onError = std::move(events.onError)](const Error& error) {
            if (!alive.expired() && onError)
                onError(error.text());
        };
        callbacks.onEditorVisibility = [alive, onVisibility = std::move(events.onEditorVisibility)](
                                           bool visible, std::optional<std::string> captureID) {
            if (!alive.expired() && onVisibility)
                onVisibility(visible, std::move(captureID));
        };
        callbacks.onTrashRequest = [alive, onTrash = std::move(events.onTrashRequest)](const std::string& captureID) {
            if (!alive.expired() && onTrash)
                onTrash(captureID);
        };
        HostComponentRequests& host = events.requests;
        callbacks.host.projectDelete = [alive, request = std::move(host.projectDelete)](
                                            const std::string& projectID, const std::string& operationID,
                                            std::optional<std::int64_t> expectedRevision, HostAnswer answer) {
            if (alive.expired() || !request)
                return refuse(answer, host_text::kProjectDeleteUnavailable);
            request(projectID, operationID, expectedRevision, std::move(answer));
        };
        callbacks.host.noteEdit = [alive, request = std::move(host.noteEdit)](
                                       const std::string& captureID, const std::string& note,
                                       const std::string& baseline, HostAnswer answer) {
            if (alive.expired() || !request)
                return refuse(answer, host_text::kNoteUnavailable);
            request(captureID, note, baseline, std::move(answer));
        };
        callbacks.host.statusEdit = [alive, request = std::move(host.statusEdit)](const QJsonObject& payload,
                                                                                   HostAnswer answer) {
            if (alive.expired() || !request)
                return refuse(answer, host_text::kStatusUnavailable);
            request(payload, std::move(answer));
        };
        callbacks.host.fieldsEdit = [alive, request = std::move(host.fieldsEdit)](const QJsonObject& payload,
                                                                                   HostAnswer answer) {
            if (alive.expired() || !request)
                return refuse(answer, host_text::kFieldsUnavailable);
            request(payload, std::move(answer));
        };
        // The result panel's host requests; without the bridge's side a set-up
        // goes on with no activity and a merge cannot be agreed.
        callbacks.host.projectActivity = [alive, request = std::move(host.projectActivity)](HostAnswer answer) {
            if (!alive.expired() && request)
                request(std::move(answer));
            else
                answer(QJsonObject(), std::nullopt);
        };
        callbacks.host.notificationMerge = [alive, request = std::move(host.notificationMerge)](
                                                const QJsonObject& payload, HostAnswer answer) {
            if (!alive.expired() && request)
                request(payload, std::move(answer));
            else
                answer(std::nullopt, std::string(assignment_text::kMergeNotAgreed));
        };
        return callbacks;
    }

    // Before the component, so its token is made first and ends last.
    Lifetime m_lifetime;
    std::unique_ptr<CorvaneComponent> m_component;
};

class IslandAdapter final : public HostIsland {
public:
    explicit IslandAdapter(std::unique_ptr<IslandRuntime> runtime) : m_runtime(std::move(runtime)) {}
    void applySnapshot(const QJsonObject& snapshot) override { m_runtime->applySnapshot(snapshot); }
    void acceptResult(const QJsonObject& result) override { m_runtime->acceptResult(result); }
    QJsonObject state() const override { return m_runtime->state(); }
    void expand() override { m_runtime->expand(); }
    void parentDisconnected() override { m_runtime->parentDisconnected(); }
    void shutdown() override { m_runtime->shutdown(); }
    int busy() const override { return m_runtime->busy(); }

private:
    std::unique_ptr<IslandRuntime> m_runtime;
};

} // namespace

std::unique_ptr<HostComponent> adaptComponent(HostComponentEvents events, const ComponentFactory& make)
{
    return std::make_unique<ComponentAdapter>(std::move(events), make);
}

CorvaneComponent::Configuration componentConfiguration(HostComponentConfiguration configuration)
{
    CorvaneComponent::Configuration result;
    result.dataDirectory = std::move(configuration.dataDirectory);
    result.pythonExecutable = std::move(configuration.pythonExecutable);
    result.notificationDuration = configuration.notificationDuration;
    result.interactionGrace = configuration.interactionGrace;
    result.screenPermissionCheck = std::move(configuration.screenPermissionCheck);
    result.screenPermissionAppName = std::move(configuration.screenPermissionAppName);
    return result;
}

std::unique_ptr<HostIsland> adaptIsland(std::unique_ptr<IslandRuntime> runtime)
{
    return std::make_unique<IslandAdapter>(std::move(runtime));
}

QJsonArray islandScreens() { return IslandRuntime::screens(); }

decltype(HostParts::workFile) workFileOperation(HostWorkFileController& controller)
{
    HostWorkFileController* target = &controller;
    return [target](const std::string& action, const std::optional<QJsonObject>& reference,
                    std::function<void(WorkFileOutcome)> completion) {
        target->perform(action, reference, [completion = std::move(completion)](HostWorkFileOutcome outcome) {
            completion(WorkFileOutcome{std::move(outcome.result), std::move(outcome.error)});
        });
    };
}

} // namespace corvane
