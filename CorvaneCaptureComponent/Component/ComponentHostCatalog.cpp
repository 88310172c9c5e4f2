// The host's catalog and assignment operations: pushing its catalog in,
// reading and editing the native catalog, moving a host task to another
// deliverable repeat-safely, and opening the material manager.
//
// The host's parameters are untrusted; each operation reads them all and
// compares the host's grouping with the one its context gave before the
// store is asked to change anything. The checks of an assignment and its change run under one
// hold of the store's lock, so nothing can slip in between.

#include "CorvaneCaptureComponent/Component/ComponentHostCatalog.h"

#include "CorvaneCaptureComponent/Component/ComponentContext.h"
#include "CorvaneCaptureComponent/Component/ComponentMaterialAssignments.h"

#include "CorvaneCaptureComponent/Assignment/AssignmentReceipts.h"
#include "CorvaneCaptureComponent/Component/CatalogPresenter.h"
#include "CorvaneCaptureComponent/Component/ComponentHostText.h"
#include "CorvaneCaptureComponent/Component/HostParameters.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "platform/Uuid.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"

#include <limits>
#include <mutex>

namespace corvane {

namespace hp = host_parameters;

using EditorRefresh = ComponentContext::EditorRefresh;

// Translates host requests into store calls and shapes the store's answers as JSON. Operations
// that change the store directly ask for an editor reload only once the store call has returned,
// so a refusal leaves the editors alone. An assignment passes three gates in order: the host's
// grouping, an earlier receipt, then the store's own revision, group and members. The two dialog
// operations change nothing themselves and hand over to the assignment flow, which shares this
// context and grouping. All three constructor arguments are kept as references and must outlive
// this object.
HostCatalogOperations::HostCatalogOperations(ComponentContext& context, const HostGrouping& grouping,
                                             MaterialAssignmentFlow& assignments)
    : m_context(context), m_grouping(grouping), m_assignments(assignments)
{
}

// The reload follows the adopted change, so editors read the synchronized catalog. If the store
// throws, the exception leaves before the reload is requested.
void HostCatalogOperations::synchronize(const HostCatalogInput& input)
{
    m_context.requireOpen();
    m_context.announcingAdopted([&] { m_context.store().synchronizeHostCatalog(input); });
    m_context.changed(EditorRefresh::reload);
}

QJsonObject HostCatalogOperations::presentation()
{
    m_context.requireOpen();
    return corvane::nativeCatalogPresentation(m_context.store().read());
}

// Checks the kind before decoding the values, so an unsupported kind is refused without opening
// the store. The caller's operation ID and expected revision go to the store unchanged, and the
// answer is the whole catalog plus the two IDs.
QJsonObject HostCatalogOperations::configure(const std::string& kind, const std::map<std::string, std::string>& values,
                                             const std::string& operationID,
                                             std::optional<std::int64_t> expectedRevision)
{
    m_context.requireOpen();
    if (!HostCatalogPresentation::allowedKinds().count(kind))
        throw TaskStoreError::invalidRecord(host_text::kUnsupportedCatalogKind);
    TaskStore& store = m_context.store();
    // Declared outside the callback because the store's ID is needed after the announcement ends,
    // when the answer is built.
    std::string id;
    m_context.announcingAdopted([&] {
        id = store.configure({
            .change = TaskStoreCatalog::CatalogChange::decode(kind, values),
            .now = store.clock().nowSeconds(),
            .operationID = operationID,
            .expectedRevision = expectedRevision,
        });
    });
    // Read after the change, so the answer already contains it. The inner scope ends the read
    // transaction before the reload request below, which may itself need the store.
    QJsonObject presentation;
    {
        auto transaction = store.read();
        presentation = corvane::nativeCatalogPresentation(transaction);
    }
    presentation.insert(QStringLiteral("id"), QString::fromStdString(id));
    presentation.insert(QStringLiteral("operationID"), QString::fromStdString(operationID));
    m_context.changed(EditorRefresh::reload);
    return presentation;
}

// Uses the shorter store call, with no operation ID or expected revision, so the request carries
// nothing that ties a second call to the first or to a catalog state the caller saw.
std::string HostCatalogOperations::createProject(const std::string& name)
{
    m_context.requireOpen();
    TaskStore& store = m_context.store();
    const std::string id = store.configure("project", {{"name", name}}, store.clock().nowSeconds());
    m_context.changed(EditorRefresh::reload);
    return id;
}

std::string HostCatalogOperations::createMaterial(const std::string& name, const std::string& projectID)
{
    m_context.requireOpen();
    TaskStore& store = m_context.store();
    const std::string id =
        store.configure("material", {{"name", name}, {"projectID", projectID}}, store.clock().nowSeconds());
    m_context.changed(EditorRefresh::reload);
    return id;
}

std::string HostCatalogOperations::exportReport()
{
    m_context.requireOpen();
    return m_context.store().assignmentReport();
}

// Looks up whether an operation was already committed, without changing anything. It checks the
// thread but not that the component is open. Operation ID, fingerprint, host task and members are
// all required; one missing value refuses the request before the store is asked.
QJsonObject HostCatalogOperations::assignmentReceipt(const QJsonObject& params)
{
    ComponentContext::requireMainThread();
    const auto operationID = hp::boundedText(params, "operationID", hp::kMaxOperationID);
    // The largest size value means no practical length limit here, unlike the operation ID, but
    // the fingerprint must still be present as text.
    const auto fingerprint = hp::boundedText(params, "fingerprint", std::numeric_limits<std::size_t>::max());
    const auto hostTaskID = hp::text(params, "hostTaskID");
    const auto captureIDs = hp::textSet(params, "captureIDs", true);
    if (!operationID || !fingerprint || !hostTaskID || !captureIDs)
        throw ComponentError(ComponentError::Kind::missingCapture);
    // Compared before the lookup, so a receipt is not reported for a member set the host no longer
    // has: a request naming a and b is refused once the grouping holds a, b and c.
    if (m_grouping.members(*hostTaskID) != *captureIDs)
        throw TaskStoreError::invalidRecord(host_text::kHostMembersChanged);
    const std::optional<TaskStore::AssignmentReceiptAnswer> receipt =
        m_context.store().assignmentReceipt(*operationID, *fingerprint, *hostTaskID, *captureIDs);
    // An unknown operation is a normal answer, not an error. assignHostTask relies on this to tell
    // a first attempt from a repeat.
    if (!receipt)
        return QJsonObject{{QStringLiteral("found"), false}};
    return QJsonObject{
        {QStringLiteral("found"), true},
        {QStringLiteral("committed"), true},
        {QStringLiteral("operationID"), QString::fromStdString(receipt->operationID)},
        {QStringLiteral("superseded"), receipt->superseded},
    };
}

// All conditions must hold together, and any mismatch gives the same refusal. With revision 12
// from the host and 13 in the store, the request is refused; so is one where the store has no
// snapshot revision at all. Members must match the store's set exactly and include the capture
// itself.
TaskRecord HostCatalogOperations::requireAssignmentBaseline(const std::string& captureID, std::int64_t revision,
                                                            const std::string& group,
                                                            const std::set<std::string>& members)
{
    auto transaction = m_context.store().transaction();
    TaskRecord record = transaction.currentRecord(captureID);
    const std::optional<std::int64_t> stored = transaction.state().snapshotRevision;
    if (!stored || *stored != revision || record.taskGroupKey() != group || !members.count(captureID)
        || transaction.assignment().assignmentMembers(captureID) != members)
        throw TaskStoreError::invalidRecord(host_text::kAssignmentBaselineChanged);
    return record;
}

// Moves the task in stages: required values, host grouping, receipt lookup, then baseline check
// and change in one transaction. A repeat with a known operation ID returns its receipt before the
// revision is compared, so it succeeds even though the first run may have moved the revision on.
QJsonObject HostCatalogOperations::assignHostTask(const QJsonObject& params)
{
    const auto captureID = hp::text(params, "captureID");
    const auto hostTaskID = hp::text(params, "hostTaskID");
    const auto captureIDs = hp::textSet(params, "captureIDs", false);
    const auto expectedRevision = hp::integer(params, "expectedRevision");
    const auto group = hp::text(params, "taskGroupID");
    if (!captureID || !hostTaskID || !captureIDs || !expectedRevision || !group)
        throw ComponentError(ComponentError::Kind::missingCapture);
    m_context.requireCapture(*captureID);
    // A capture without a host task compares unequal to the requested ID and is refused here too.
    if (m_grouping.hostTaskOf(*captureID) != *hostTaskID || m_grouping.members(*hostTaskID) != *captureIDs)
        throw TaskStoreError::invalidRecord(host_text::kHostMembersChanged);
    // Presence of the key decides, not its value. Once it is there, assignmentReceipt demands a
    // valid ID and a fingerprint, so an incomplete repeatable request fails before any change.
    const bool replayable = params.contains(QStringLiteral("operationID"));
    if (replayable) {
        const QJsonObject earlier = assignmentReceipt(params);
        if (earlier.value(QStringLiteral("found")).toBool())
            return earlier;
    }
    // Read before anything changes: a mistyped choice is refused, not taken as none.
    const auto materialID = hp::optionalText(params, "materialID");
    const auto createName = hp::optionalText(params, "createName");
    const auto projectID = hp::optionalText(params, "projectID");
    const auto creationRequesterID = hp::optionalText(params, "creationRequesterID");
    const auto fingerprint = hp::optionalText(params, "fingerprint");
    TaskStore& store = m_context.store();
    m_context.announcingAdopted([&] {
        // Stays open across the check and the change. requireAssignmentBaseline opens its own
        // transaction inside this one, so the store must allow nesting on the same thread. Both
        // are released before the reload is requested.
        auto transaction = store.transaction();
        requireAssignmentBaseline(*captureID, *expectedRevision, *group, *captureIDs);
        transaction->changeTaskMaterial({
            .id = *captureID,
            .value = materialID.value_or(std::string()),
            .createName = createName,
            .projectID = projectID,
            .creationRequesterID = creationRequesterID,
            .hostTaskID = *hostTaskID,
            .captureIDs = *captureIDs,
            .expectedRevision = *expectedRevision,
            .operationID = hp::text(params, "operationID"),
            .fingerprint = fingerprint,
            .now = store.clock().nowSeconds(),
        });
    });
    m_context.changed(EditorRefresh::reload);
    // A repeatable request answers from the stored receipt, giving the first run and later repeats
    // the same form. Without an operation ID there is no receipt to look up, so only the commit is
    // confirmed.
    if (replayable)
        return assignmentReceipt(params);
    return QJsonObject{{QStringLiteral("committed"), true}};
}

// A given project opens the manager for materials only; without one it opens the full catalog. No
// quick session or finish callback is passed.
void HostCatalogOperations::showMaterialManager(const std::optional<std::string>& projectID)
{
    m_context.requireOpen();
    m_assignments.openManager(projectID,
                              projectID ? MaterialManagerMode::materialOnly : MaterialManagerMode::catalog,
                              std::nullopt, nullptr);
}

// Checks the host's view twice: first against the store's baseline, then against the target built
// from the current grouping. Nothing is assigned here; the session's operations do that later,
// with their own checks.
void HostCatalogOperations::showHostMaterialCreator(const CorvaneComponent::HostMaterialCreator& request,
                                                    std::function<void()> completion)
{
    m_context.requireCapture(request.captureID);
    const TaskRecord record =
        requireAssignmentBaseline(request.captureID, request.revision, request.group, request.members);
    // This new ID identifies the assignment operation. The session gets a separate one below, so
    // the two must not be used interchangeably.
    const MaterialAssignmentTarget target =
        m_assignments.target(request.captureID, MaterialAssignmentScope::Task, newUuid());
    if (target.hostTaskID != request.hostID || target.captureIDs != request.members)
        throw TaskStoreError::invalidRecord(host_text::kHostMembersChanged);
    // Starts the dialog in the project of the task's current assignment; an unassigned task passes
    // no project.
    std::optional<std::string> projectID;
    if (record.assignment)
        projectID = record.assignment->projectID;
    m_assignments.openManager(
        projectID, MaterialManagerMode::materialOnly,
        CorvaneComponent::QuickMaterialRequest{newUuid(), target, m_assignments.sessionOperations(target)},
        std::move(completion));
}

} // namespace corvane
