// Construction of the component from its parts, the orderly close, and the
// public calls, each handed to the part that owns the work.

#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"

#include "CorvaneCaptureComponent/Component/ComponentCaptureFlow.h"
#include "CorvaneCaptureComponent/Component/ComponentContext.h"
#include "CorvaneCaptureComponent/Component/ComponentEditor.h"
#include "CorvaneCaptureComponent/Component/ComponentHostAttachments.h"
#include "CorvaneCaptureComponent/Component/ComponentHostCatalog.h"
#include "CorvaneCaptureComponent/Component/ComponentMaterialAssignments.h"
#include "CorvaneCaptureComponent/Component/ComponentRecognition.h"
#include "CorvaneCaptureComponent/Component/ComponentResultPanel.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "platform/JsonValues.h"
#include "platform/Queues.h"

#include <QJsonValue>

#include <cmath>

namespace corvane {

namespace {

bool validDuration(double seconds)
{
    return std::isfinite(seconds) && !(seconds < 0);
}


} // namespace

// ---- TaskSnapshot ----

CorvaneComponent::TaskSnapshot CorvaneComponent::TaskSnapshot::from(const TaskRecord& record)
{
    TaskSnapshot snapshot;
    snapshot.id = record.id;
    snapshot.title = TaskRecord::summary(record.title);
    snapshot.modificationSummary = snapshot.title;
    snapshot.requester = record.requester;
    if (record.assignment) {
        snapshot.materialID = record.assignment->materialID;
        snapshot.projectID = record.assignment->projectID;
        snapshot.capturedAt = record.assignment->capturedAt;
    }
    snapshot.ocrStatus = record.ocrStatus;
    return snapshot;
}

QJsonObject CorvaneComponent::TaskSnapshot::toJson() const
{
    QJsonObject object{
        {QStringLiteral("id"), QString::fromStdString(id)},
        {QStringLiteral("title"), QString::fromStdString(title)},
        {QStringLiteral("modificationSummary"), QString::fromStdString(modificationSummary)},
        {QStringLiteral("requester"), QString::fromStdString(requester)},
        {QStringLiteral("capturedAt"), static_cast<qint64>(capturedAt)},
        {QStringLiteral("ocrStatus"), QString::fromStdString(ocrStatus)},
    };
    if (materialID)
        object.insert(QStringLiteral("materialID"), QString::fromStdString(*materialID));
    if (projectID)
        object.insert(QStringLiteral("projectID"), QString::fromStdString(*projectID));
    return object;
}

std::optional<CorvaneComponent::TaskSnapshot> CorvaneComponent::TaskSnapshot::fromJson(const QJsonObject& object)
{
    TaskSnapshot snapshot;
    const auto id = json_value::text(object, "id");
    const auto title = json_value::text(object, "title");
    const auto summary = json_value::text(object, "modificationSummary");
    const auto requester = json_value::text(object, "requester");
    const auto status = json_value::text(object, "ocrStatus");
    // Integral only: a fraction or a number beyond 2^53 is not a valid time.
    const auto capturedAt = json_value::safeInteger(object.value(QStringLiteral("capturedAt")));
    if (!id || !title || !summary || !requester || !status || !capturedAt)
        return std::nullopt;
    for (const char* key : {"materialID", "projectID"}) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isUndefined() && !value.isNull() && !value.isString())
            return std::nullopt;
    }
    snapshot.id = *id;
    snapshot.title = *title;
    snapshot.modificationSummary = *summary;
    snapshot.requester = *requester;
    snapshot.ocrStatus = *status;
    snapshot.capturedAt = *capturedAt;
    snapshot.materialID = json_value::text(object, "materialID");
    snapshot.projectID = json_value::text(object, "projectID");
    return snapshot;
}

// ---- construction ----

CorvaneComponent::CorvaneComponent(Configuration configuration, Services services, Callbacks callbacks)
{
    if (!services.scheduler)
        throw std::invalid_argument("CorvaneComponent needs a scheduler");
    if (!services.rules)
        throw std::invalid_argument("CorvaneComponent needs the rule scripts");
    Scheduler& scheduler = *services.scheduler;
    // The panel, capture and flight controllers exist before anything is checked.
    m_panel = services.makeResultPanel ? services.makeResultPanel() : std::make_unique<InertResultPanel>();
    auto capture = std::make_unique<CaptureController>(scheduler, std::move(services.capture));
    auto flight = std::make_unique<FlightController>(scheduler, std::move(services.flight));

    ComponentContext::requireMainThread();
    if (!configuration.dataDirectory.isLocalFile() || !validDuration(configuration.notificationDuration)
        || !validDuration(configuration.interactionGrace))
        throw ComponentError(ComponentError::Kind::invalidConfiguration);

    FileCalls& calls = services.fileCalls ? *services.fileCalls : m_fileCalls;
    m_store =
        std::make_unique<TaskStore>(configuration.dataDirectory.toLocalFile().toStdString(),
                                    std::make_unique<DurableFiles>(calls), std::move(services.rules), services.clock,
                                    std::move(services.trash), &m_hostMirror);
    // Without its resources the component still opens the store (the host
    // keeps its tasks), but says so in every snapshot instead of going on
    // as if pages, scripts and engine were there.
    const ResourceLookup resources = services.lookUpResources ? services.lookUpResources() : lookUpResources();
    if (!resources.folder)
        m_resourceWarning = component_text::kResourcesMissing + resources.failure;
    capture->permissionCheck = configuration.screenPermissionCheck;
    // The configured check may wait seconds on a child or the bus: never on
    // the main thread.
    capture->permissionCheckMayBlock = static_cast<bool>(configuration.screenPermissionCheck);
    capture->permissionAppName = configuration.screenPermissionAppName;
    auto ocr = std::make_unique<OCRService>(m_store->root(), configuration.pythonExecutable, scheduler,
                                            std::move(services.ocr));
    m_editor = services.makeEditor ? services.makeEditor(*m_store) : std::make_unique<InertTaskEditor>();
    m_manager = services.makeMaterialManager ? services.makeMaterialManager(*m_store)
                                             : std::make_unique<InertMaterialManager>(m_store.get());
    m_panel->configure(*m_store, configuration.notificationDuration, configuration.interactionGrace);

    m_context = std::make_unique<ComponentContext>(*m_store, *m_panel, *m_editor, *m_manager, std::move(callbacks));
    m_grouping = std::make_unique<HostGrouping>();
    m_assignments = std::make_unique<MaterialAssignmentFlow>(*m_context, *m_grouping);
    ResultPanelCoordinator::Actions panelActions;
    panelActions.edit = [this](const std::string& captureID) { showEditor(captureID); };
    panelActions.undo = [this](const std::string& captureID) { removeCapture(captureID); };
    m_results = std::make_unique<ResultPanelCoordinator>(*m_context, *m_grouping, *m_assignments,
                                                         std::move(panelActions));
    m_recognition = std::make_unique<RecognitionFlow>(*m_context, *m_results, std::move(ocr));
    m_capture = std::make_unique<CaptureFlow>(*m_context, *m_recognition, std::move(capture), std::move(flight));
    m_editing = std::make_unique<EditorCoordinator>(*m_context, *m_grouping, *m_assignments, *m_recognition,
                                                    *m_results, std::move(services.systemLooksDark));
    m_catalog = std::make_unique<HostCatalogOperations>(*m_context, *m_grouping, *m_assignments);
    m_attachments = std::make_unique<HostAttachmentOperations>(*m_context, std::move(services.attachmentOpener),
                                                               std::move(services.revealInFileManager));
}

CorvaneComponent::~CorvaneComponent()
{
    m_context->end();
    // A running import uses the store: let it finish before the store goes.
    m_attachments->drain();
    // The service leaves a running engine alone; the component owns it, so it stops it.
    m_recognition->stopAll();
}

// ---- close ----

bool CorvaneComponent::isClosed() const
{
    return m_context->isClosed();
}

void CorvaneComponent::close(Completion completion)
{
    ComponentContext::requireMainThread();
    if (m_context->isClosed()) {
        completion(true);
        return;
    }
    if (m_context->isClosing()) {
        completion(false);
        return;
    }
    m_context->setClosing(true);
    const Lifetime::Token alive = m_context->token();
    auto next = [this, alive, completion](bool editorClosed) {
        if (alive.expired()) {
            completion(false);
            return;
        }
        teardown(editorClosed, completion);
    };
    closeEditor(std::move(next));
}

void CorvaneComponent::teardown(bool editorClosed, Completion completion)
{
    if (!editorClosed) {
        m_context->setClosing(false);
        completion(false);
        return;
    }
    m_context->setClosed();
    m_capture->cancel();
    m_recognition->stopAll();
    // A running diagnosis export reads the store: closing waits for it.
    m_editor->finishBackgroundWork();
    m_recognition->interruptAll();
    m_panel->finish(PanelAction::dismiss);
    m_manager->close();
    if (const auto& onChange = m_context->callbacks().onChange)
        onChange(tasks());
    completion(true);
}

std::vector<CorvaneComponent::TaskSnapshot> CorvaneComponent::tasks() const
{
    return m_context->tasks();
}

// ---- capture road ----

void CorvaneComponent::prepareForCapture(std::function<void(Result<void>)> completion)
{
    m_capture->prepare(std::move(completion));
}

void CorvaneComponent::captureScreenshot(const QUrl& output, CaptureController::DiagnosticTiming onTiming,
                                         std::function<void(const CaptureResult&)> completion)
{
    m_capture->capture(output, std::move(onTiming), std::move(completion));
}

void CorvaneComponent::captureScreenshot(const QUrl& output, std::function<void(const CaptureResult&)> completion)
{
    captureScreenshot(output, nullptr, std::move(completion));
}

std::string CorvaneComponent::importScreenshot(const QUrl& image, double capturedAt)
{
    return m_capture->importScreenshot(image, capturedAt);
}

void CorvaneComponent::animateScreenshot(const QImage& image, const QRectF& from,
                                         const std::optional<QPointF>& releasePoint, const QPointF& to,
                                         std::function<void()> completion)
{
    m_capture->animate(image, from, releasePoint, to, std::move(completion));
}

void CorvaneComponent::showNotification(const std::string& captureID, const QRectF& anchor)
{
    m_results->showNotification(captureID, anchor);
}

void CorvaneComponent::resumeAfterCapture()
{
    m_capture->resume();
}

void CorvaneComponent::showEditor(const std::string& captureID)
{
    m_editing->show(captureID);
}

void CorvaneComponent::removeCapture(const std::string& captureID)
{
    m_capture->remove(captureID);
}

bool CorvaneComponent::isOCRReady() const
{
    ComponentContext::requireMainThread();
    return m_recognition->isReady();
}

std::vector<std::string> CorvaneComponent::startupWarnings() const
{
    ComponentContext::requireMainThread();
    std::vector<std::string> warnings = m_store->loadWarnings();
    if (m_resourceWarning)
        warnings.push_back(*m_resourceWarning);
    return warnings;
}

void CorvaneComponent::assignMaterial(const std::string&, const std::optional<std::string>&)
{
    throw TaskStoreError::invalidRecord(component_text::kLegacyAssignment);
}

std::string CorvaneComponent::createProject(const std::string& name)
{
    return m_catalog->createProject(name);
}

std::string CorvaneComponent::createMaterial(const std::string& name, const std::string& projectID)
{
    return m_catalog->createMaterial(name, projectID);
}

std::string CorvaneComponent::exportReport()
{
    return m_catalog->exportReport();
}

// ---- recognition ----

void CorvaneComponent::recognize(const std::string& captureID)
{
    m_recognition->recognize(captureID);
}

void CorvaneComponent::applyRecognition(const Recognition& recognition, const std::string& captureID)
{
    m_recognition->apply(recognition, captureID);
}

void CorvaneComponent::confirmOCRSplit(const std::string& captureID, const std::string& token,
                                       const std::vector<std::int64_t>& selected)
{
    m_recognition->confirmSplit(captureID, token, selected);
}

std::vector<std::string> CorvaneComponent::runningRecognitions() const
{
    return m_recognition->running();
}

OCRService& CorvaneComponent::ocr()
{
    return m_recognition->ocr();
}

CaptureController& CorvaneComponent::captureController()
{
    return m_capture->controller();
}

FlightController& CorvaneComponent::flightController()
{
    return m_capture->flight();
}

const std::optional<std::pair<std::string, QRectF>>& CorvaneComponent::expiredOCRNotification() const
{
    return m_results->expired();
}

// ---- windows' closures, editor and host context ----

CorvaneComponent::EditorCallbacks CorvaneComponent::editorCallbacks()
{
    return m_editing->editorCallbacks();
}

CorvaneComponent::ManagerCallbacks CorvaneComponent::managerCallbacks()
{
    return m_editing->managerCallbacks();
}

void CorvaneComponent::closeEditor(Completion completion)
{
    m_editing->close(std::move(completion));
}

void CorvaneComponent::setEditorHostContext(const QJsonObject& context)
{
    m_editing->setHostContext(context);
}

const CorvaneComponent::HostContext& CorvaneComponent::hostContext() const
{
    return m_results->hostContext();
}

// ---- host catalog and assignment ----

void CorvaneComponent::synchronizeHostCatalog(const HostCatalogInput& input)
{
    m_catalog->synchronize(input);
}

QJsonObject CorvaneComponent::nativeCatalogPresentation()
{
    return m_catalog->presentation();
}

QJsonObject CorvaneComponent::configureNativeCatalog(const std::string& kind,
                                                     const std::map<std::string, std::string>& values,
                                                     const std::string& operationID,
                                                     std::optional<std::int64_t> expectedRevision)
{
    return m_catalog->configure(kind, values, operationID, expectedRevision);
}

QJsonObject CorvaneComponent::hostAssignmentReceipt(const QJsonObject& params)
{
    return m_catalog->assignmentReceipt(params);
}

QJsonObject CorvaneComponent::assignHostTask(const QJsonObject& params)
{
    return m_catalog->assignHostTask(params);
}

void CorvaneComponent::showMaterialManager(const std::optional<std::string>& projectID)
{
    m_catalog->showMaterialManager(projectID);
}

void CorvaneComponent::showHostMaterialCreator(const HostMaterialCreator& request, std::function<void()> completion)
{
    m_catalog->showHostMaterialCreator(request, std::move(completion));
}

// ---- attachments and versions ----

void CorvaneComponent::addHostAttachments(HostAttachmentImport request,
                                          std::function<void(Result<AttachmentImportOutcome>)> completion)
{
    m_attachments->add(std::move(request), std::move(completion));
}

std::string CorvaneComponent::resolveHostAttachment(const std::string& captureID, const std::string& attachmentID)
{
    return m_attachments->resolve(captureID, attachmentID);
}

void CorvaneComponent::openTimelineAttachment(const std::string& captureID, const std::string& ownerCaptureID,
                                              const std::string& attachmentID,
                                              std::function<void(Result<void>)> completion)
{
    m_attachments->open(captureID, ownerCaptureID, attachmentID, std::move(completion));
}

QJsonObject CorvaneComponent::editHostVersion(const QJsonObject& params)
{
    return m_attachments->editVersion(params);
}

QJsonObject CorvaneComponent::searchOCR(const std::string& query)
{
    return m_attachments->searchOCR(query);
}

} // namespace corvane
