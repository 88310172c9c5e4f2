// Construction, the task list, the change report and the orderly close.

#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreOrdering.h"

#include "platform/JsonValues.h"
#include "platform/Queues.h"

#include <QJsonValue>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>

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

CorvaneComponent::CorvaneComponent(Configuration configuration, Services services)
{
    if (!services.scheduler)
        throw std::invalid_argument("CorvaneComponent needs a scheduler");
    if (!services.rules)
        throw std::invalid_argument("CorvaneComponent needs the rule scripts");
    Scheduler& scheduler = *services.scheduler;
    // The panel, capture and flight controllers exist before anything is checked.
    m_notification = services.makeResultPanel ? services.makeResultPanel() : std::make_unique<InertResultPanel>();
    m_capture = std::make_unique<CaptureController>(scheduler, std::move(services.capture));
    m_flight = std::make_unique<FlightController>(scheduler, std::move(services.flight));

    requireMainThread();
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
    m_capture->permissionCheck = configuration.screenPermissionCheck;
    // The configured check may wait seconds on a child or the bus: never on
    // the main thread.
    m_capture->permissionCheckMayBlock = static_cast<bool>(configuration.screenPermissionCheck);
    m_capture->permissionAppName = configuration.screenPermissionAppName;
    m_ocr = std::make_unique<OCRService>(m_store->root(), configuration.pythonExecutable, scheduler,
                                         std::move(services.ocr));
    m_editor = services.makeEditor ? services.makeEditor(*m_store) : std::make_unique<InertTaskEditor>();
    m_manager = services.makeMaterialManager ? services.makeMaterialManager(*m_store)
                                             : std::make_unique<InertMaterialManager>(m_store.get());
    m_systemDark = std::move(services.systemLooksDark);
    m_notification->configure(*m_store, configuration.notificationDuration, configuration.interactionGrace);
    installCallbacks();
    installResultPanelCallbacks();
}

CorvaneComponent::~CorvaneComponent()
{
    m_lifetime.end();
    // A running import uses the store: let it finish before the store goes.
    m_imports.reset();
    // The service leaves a running engine alone; the component owns it, so it stops it.
    if (m_ocr)
        m_ocr->cancelAll();
}

void CorvaneComponent::installCallbacks()
{
    const ManagerCallbacks manager = managerCallbacks();
    // The window names the project first, the component the operation.
    m_manager->onProjectDelete = [forward = manager.onProjectDelete](
                                     const std::string& projectID, const std::string& operationID,
                                     std::optional<std::int64_t> expectedRevision, HostAnswer answer) {
        forward(operationID, projectID, expectedRevision, std::move(answer));
    };
    const EditorCallbacks editor = editorCallbacks();
    m_editor->onChange = editor.onChange;
    m_editor->onTrash = editor.onTrash;
    m_editor->onHostNoteEdit = editor.onHostNoteEdit;
    m_editor->onHostStatusEdit = editor.onHostStatusEdit;
    m_editor->onHostFieldsEdit = editor.onHostFieldsEdit;
    m_editor->onVisibility = editor.onVisibility;
    m_editor->onError = editor.onError;
    m_editor->onSetup = editor.onSetup;
    m_editor->onRetry = editor.onRetry;
    // One closure serves both windows' split confirmation.
    m_editor->onConfirmOCRSplit = editor.onConfirmOCRSplit;
    m_notification->onConfirmOCRSplit = editor.onConfirmOCRSplit;
    m_manager->onChange = manager.onChange;
    m_manager->onOpenOrigin = manager.onOpenOrigin;
    // The manager's page offers no dataset tools here.
    m_manager->allowsDatasetTools = false;
}

// ---- rules shared by every operation ----

void CorvaneComponent::requireMainThread()
{
    if (!isMainThread()) {
        std::fputs("CorvaneComponent called off the main thread\n", stderr);
        std::abort();
    }
}

void CorvaneComponent::requireOpen() const
{
    requireMainThread();
    if (m_closed || m_closing)
        throw ComponentError(ComponentError::Kind::closed);
}

void CorvaneComponent::requireCapture(const std::string& captureID) const
{
    requireOpen();
    if (!m_store->task(captureID))
        throw ComponentError(ComponentError::Kind::missingCapture);
}

void CorvaneComponent::report(const Error& error) const
{
    if (onError)
        onError(error);
}

std::vector<CorvaneComponent::TaskSnapshot> CorvaneComponent::tasks() const
{
    requireMainThread();
    std::vector<TaskSnapshot> list;
    auto transaction = m_store->read();
    const std::vector<const TaskRecord*> ordered = store_order::taskOrder(transaction.state());
    list.reserve(ordered.size());
    for (const TaskRecord* record : ordered)
        list.push_back(TaskSnapshot::from(*record));
    return list;
}

std::vector<std::string> CorvaneComponent::runningRecognitions() const
{
    std::vector<std::string> ids;
    for (const auto& [id, attempt] : m_attempts)
        ids.push_back(id);
    return ids;
}

void CorvaneComponent::changed(EditorRefresh editor)
{
    m_notification->refresh();
    if (editor == EditorRefresh::reload) {
        if (const auto taskID = m_editor->sessionTaskID())
            m_editor->refresh(*taskID);
    }
    if (onChange)
        onChange(tasks());
}

void CorvaneComponent::markFailed(const std::string& captureID, const std::string& text)
{
    auto transaction = m_store->transaction();
    TaskRecord record = transaction.currentRecord(captureID);
    record.pendingOCRSplit.reset();
    record.ocrStatus = ocr_status::kFailed;
    record.ocrError = text;
    record.updatedAt = iso8601FromSeconds(m_store->clock().nowSeconds());
    transaction.commit(std::move(record));
}

// ---- close ----

void CorvaneComponent::close(Completion completion)
{
    requireMainThread();
    if (m_closed) {
        completion(true);
        return;
    }
    if (m_closing) {
        completion(false);
        return;
    }
    m_closing = true;
    const Lifetime::Token alive = m_lifetime.token();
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
        m_closing = false;
        completion(false);
        return;
    }
    m_closed = true;
    m_closing = false;
    m_capture->cancel();
    m_flight->finish("cancelled", FlightController::Pipeline::stop);
    m_ocr->cancelAll();
    // A running diagnosis export reads the store: closing waits for it.
    m_editor->finishBackgroundWork();
    for (const auto& [captureID, attempt] : m_attempts) {
        try {
            markFailed(captureID, component_text::kInterruptedByClose);
        } catch (...) {
            reportCurrent();
        }
    }
    m_attempts.clear();
    m_notification->finish(PanelAction::dismiss);
    m_manager->close();
    if (onChange)
        onChange(tasks());
    completion(true);
}

} // namespace corvane
