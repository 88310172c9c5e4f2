// Construction of the component from its parts, the orderly close, the task
// list and the start's warnings.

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
#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"

#include "platform/JsonValues.h"
#include "platform/Queues.h"

#include <QJsonValue>

#include <cmath>

namespace corvane {

namespace {

// Builds the store, the parts and the windows in dependency order, takes them down again, and
// converts task records to snapshots and JSON. The constructor checks its input and opens the
// store, then links the parts through one shared context and makes the windows last, from closures
// the parts hand out. Closing has two stages: the editor is asked first and may refuse, and only
// its consent leads to the teardown. The context's closing and closed flags tell a repeated close
// how far the first one got.
bool validDuration(double seconds)
{
    // The finite test is needed beside the sign test: NaN < 0 is false, so NaN would pass the
    // second half alone. Zero is accepted, which the default interaction grace of 0.0 relies on.
    return std::isfinite(seconds) && !(seconds < 0);
}


} // namespace

// ---- TaskSnapshot ----

CorvaneComponent::TaskSnapshot CorvaneComponent::TaskSnapshot::from(const TaskRecord& record)
{
    TaskSnapshot snapshot;
    snapshot.id = record.id;
    snapshot.title = TaskRecord::summary(record.title);
    // Both texts come from the record's title; a record has no separate summary here.
    snapshot.modificationSummary = snapshot.title;
    snapshot.requester = record.requester;
    // Without an assignment both ids stay absent and capturedAt keeps its default of 0, so 0 means
    // no known time.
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
    // An absent id leaves its key out instead of writing null; fromJson reads both forms as none.
    if (materialID)
        object.insert(QStringLiteral("materialID"), QString::fromStdString(*materialID));
    if (projectID)
        object.insert(QStringLiteral("projectID"), QString::fromStdString(*projectID));
    return object;
}

// Rejects the whole object on the first unusable value, so a caller never gets a half-filled
// snapshot.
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
    // A wrongly typed id must be told apart from a missing one before the values are read:
    // "materialID": 7 refuses the object, while null or no key leaves the id absent.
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
    // Both required services are checked before anything else, because the scheduler is
    // dereferenced next and the rules are moved into the store further down.
    if (!services.scheduler)
        throw std::invalid_argument("CorvaneComponent needs a scheduler");
    if (!services.rules)
        throw std::invalid_argument("CorvaneComponent needs the rule scripts");
    Scheduler& scheduler = *services.scheduler;
    // The capture and flight controllers exist before anything is checked.
    auto capture = std::make_unique<CaptureController>(scheduler, std::move(services.capture));
    auto flight = std::make_unique<FlightController>(scheduler, std::move(services.flight));

    ComponentContext::requireMainThread();
    // Checked before the store is made, so a bad URL or duration fails without touching the disk.
    if (!configuration.dataDirectory.isLocalFile() || !validDuration(configuration.notificationDuration)
        || !validDuration(configuration.interactionGrace))
        throw ComponentError(ComponentError::Kind::invalidConfiguration);

    // The fallback is a member declared before the store, so it is destroyed after it and the
    // reference handed on stays valid.
    FileCalls& calls = services.fileCalls ? *services.fileCalls : m_fileCalls;
    // The store also receives the address of the host mirror, which likewise has to stay declared
    // ahead of it.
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
    // Needs the store's root folder, so it can only be made once the store is open.
    auto ocr = std::make_unique<OCRService>(m_store->root(), configuration.pythonExecutable, scheduler,
                                            std::move(services.ocr));
    // The context is given the window set while its pointers are still null; makeWindows fills
    // them at the end. No part may use a window during its own construction.
    m_context = std::make_unique<ComponentContext>(*m_store, m_windows, std::move(callbacks));
    m_grouping = std::make_unique<HostGrouping>();
    m_assignments = std::make_unique<MaterialAssignmentFlow>(*m_context, *m_grouping);
    ResultPanelCoordinator::Actions panelActions;
    // These closures reach parts that are made further down, so they may be fired only after
    // construction. Whatever the removal throws passes through undo to the panel.
    panelActions.edit = [this](const std::string& captureID) { m_editing->show(captureID); };
    panelActions.undo = [this](const std::string& captureID) { m_capture->remove(captureID); };
    m_results = std::make_unique<ResultPanelCoordinator>(*m_context, *m_grouping, *m_assignments,
                                                         std::move(panelActions));
    m_recognition = std::make_unique<RecognitionFlow>(*m_context, *m_results, std::move(ocr));
    m_capture = std::make_unique<CaptureFlow>(*m_context, *m_recognition, std::move(capture), std::move(flight));
    m_editing = std::make_unique<EditorCoordinator>(*m_context, *m_grouping, *m_assignments, *m_recognition,
                                                    *m_results, std::move(services.systemLooksDark));
    m_catalog = std::make_unique<HostCatalogOperations>(*m_context, *m_grouping, *m_assignments);
    m_attachments = std::make_unique<HostAttachmentOperations>(*m_context, std::move(services.attachmentOpener),
                                                               std::move(services.revealInFileManager));
    // Earlier lines moved several members out of services, but the window factories are still
    // intact here.
    makeWindows(configuration, services);
}

// The windows come last: each is given the parts' closures it fires.
void CorvaneComponent::makeWindows(const Configuration& configuration, Services& services)
{
    TaskEditorWindow::Events editorEvents = m_editing->editorCallbacks();
    ResultPanelWindow::Events panelEvents = m_results->panelEvents();
    // One closure serves both windows' split confirmation.
    panelEvents.onConfirmOCRSplit = editorEvents.onConfirmOCRSplit;
    // The split confirmation was copied out above because this move empties the editor's events;
    // swapping the two steps would leave the panel without it.
    m_windows.editor = services.makeEditor ? services.makeEditor(*m_store, std::move(editorEvents))
                                           : std::make_unique<InertTaskEditor>();
    // The inert manager gets the store as well, since it still passes the host's activity on
    // without showing a window.
    m_windows.manager = services.makeMaterialManager
        ? services.makeMaterialManager(*m_store, m_editing->managerCallbacks())
        : std::make_unique<InertMaterialManager>(m_store.get());
    const ResultPanelTimings timings{configuration.notificationDuration, configuration.interactionGrace};
    m_windows.panel = services.makeResultPanel ? services.makeResultPanel(*m_store, timings, std::move(panelEvents))
                                               : std::make_unique<InertResultPanel>();
}

CorvaneComponent::~CorvaneComponent()
{
    // The parts still exist while this body runs, so they can be told to finish. Afterwards the
    // members go in reverse order of declaration: parts, then windows, then the store.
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
    // Closing again after a finished close answers true at once and tears nothing down twice.
    if (m_context->isClosed()) {
        completion(true);
        return;
    }
    // A second call during a running close gets false immediately; that says nothing about how the
    // first will end.
    if (m_context->isClosing()) {
        completion(false);
        return;
    }
    // Set before the editor is asked, because its answer may come within the call, as the inert
    // editor's does, and a refusal has to clear the flag afterwards.
    m_context->setClosing(true);
    const Lifetime::Token alive = m_context->token();
    auto next = [this, alive, completion](bool editorClosed) {
        // The editor may answer after the component is gone, so the token is tested before the
        // captured this is used.
        if (alive.expired()) {
            completion(false);
            return;
        }
        teardown(editorClosed, completion);
    };
    m_editing->close(std::move(next));
}

void CorvaneComponent::teardown(bool editorClosed, Completion completion)
{
    if (!editorClosed) {
        // The editor kept its window: clearing the flag makes the component usable again and
        // allows a later close.
        m_context->setClosing(false);
        completion(false);
        return;
    }
    // Marked closed before anything is stopped, so a callback fired by the steps below already
    // sees a closed component; a close() called from onChange, for instance, completes with true.
    m_context->setClosed();
    m_capture->cancel();
    m_recognition->stopAll();
    // A running diagnosis export reads the store: closing waits for it.
    m_windows.editor->finishBackgroundWork();
    // Follows the stop and the wait for exports, and comes before onChange so that the reported
    // list holds the interrupted tasks' final state.
    m_recognition->interruptAll();
    m_windows.panel->finish(PanelAction::dismiss);
    m_windows.manager->close();
    if (const auto& onChange = m_context->callbacks().onChange)
        onChange(tasks());
    completion(true);
}

std::vector<CorvaneComponent::TaskSnapshot> CorvaneComponent::tasks() const
{
    return m_context->tasks();
}

std::vector<std::string> CorvaneComponent::startupWarnings() const
{
    ComponentContext::requireMainThread();
    // Works on a local list, so repeated calls do not pile up the resource warning.
    std::vector<std::string> warnings = m_store->loadWarnings();
    if (m_resourceWarning)
        warnings.push_back(*m_resourceWarning);
    return warnings;
}

void CorvaneComponent::assignMaterial(const std::string&, const std::optional<std::string>&)
{
    // Both arguments are ignored: the refusal does not depend on the capture or the deliverable.
    throw TaskStoreError::invalidRecord(component_text::kLegacyAssignment);
}

} // namespace corvane
