// The host's catalog and assignment operations: pushing its catalog in,
// reading and editing the native catalog, moving a host task to another
// deliverable repeat-safely, and opening the material manager.
//
// The host's parameters are untrusted; each operation reads them all and
// compares the host's grouping with hostTaskIDs before the store is asked to
// change anything. The checks of an assignment and its change run under one
// hold of the store's lock, so nothing can slip in between.

#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"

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

// Runs a change and, if it throws, decides by the snapshot revision whether the change took hold
// anyway. Say the revision is 41: a throw that leaves 41 passes on quietly, while a throw that
// leaves 42 triggers a reload first. Success is not announced here, so callers must call changed
// themselves.
void CorvaneComponent::announcingAdopted(const std::function<void()>& change)
{
    // The read handle lives only inside this lambda, so it is released before change() opens its
    // own transaction.
    const auto revision = [this] {
        auto transaction = m_store->read();
        return transaction.state().snapshotRevision;
    };
    // Must be read before the change runs. The value is optional, so going from no revision to a
    // first one also counts as a difference.
    const std::optional<std::int64_t> before = revision();
    try {
        change();
    } catch (...) {
        // A commit that failed after the new state was adopted (its flush not
        // confirmed) still changed the tasks, so the windows and the host must
        // see it. The failure passes on.
        if (revision() != before)
            changed(EditorRefresh::reload);
        // A bare throw passes on the original exception with its type, which callers may depend on
        // to tell errors apart.
        throw;
    }
}

void CorvaneComponent::synchronizeHostCatalog(const HostCatalogInput& input)
{
    requireOpen();
    announcingAdopted([&] { m_store->synchronizeHostCatalog(input); });
    changed(EditorRefresh::reload);
}

QJsonObject CorvaneComponent::nativeCatalogPresentation()
{
    requireOpen();
    // The qualified name is needed because this method hides the free function of the same name.
    // The temporary from read() lasts until the whole expression is done, so it covers the
    // building of the presentation.
    return corvane::nativeCatalogPresentation(m_store->read());
}

QJsonObject CorvaneComponent::configureNativeCatalog(const std::string& kind,
                                                     const std::map<std::string, std::string>& values,
                                                     const std::string& operationID,
                                                     std::optional<std::int64_t> expectedRevision)
{
    requireOpen();
    // An unsupported kind is refused before the store is called.
    if (!HostCatalogPresentation::allowedKinds().count(kind))
        throw TaskStoreError::invalidRecord(host_text::kUnsupportedCatalogKind);
    std::string id;
    announcingAdopted([&] {
        id = m_store->configure({
            .kind = kind,
            .values = values,
            .now = m_store->clock().nowSeconds(),
            .operationID = operationID,
            .expectedRevision = expectedRevision,
        });
    });
    QJsonObject presentation;
    {
        // Read after the commit, so the presentation includes the change just made. The block ends
        // the read before changed runs further down.
        auto transaction = m_store->read();
        presentation = corvane::nativeCatalogPresentation(transaction);
    }
    presentation.insert(QStringLiteral("id"), QString::fromStdString(id));
    presentation.insert(QStringLiteral("operationID"), QString::fromStdString(operationID));
    changed(EditorRefresh::reload);
    return presentation;
}

// Tells whether an assignment was already carried out. assignHostTask calls it twice: before the
// change, to recognise a repeat, and after it, to build the answer. Both therefore need the same
// valid parameters, fingerprint included.
QJsonObject CorvaneComponent::hostAssignmentReceipt(const QJsonObject& params)
{
    requireMainThread();
    const auto operationID = hp::boundedText(params, "operationID", hp::kMaxOperationID);
    // The largest size_t means no practical upper limit on the length, while an absent fingerprint
    // is still refused below.
    const auto fingerprint = hp::boundedText(params, "fingerprint", std::numeric_limits<std::size_t>::max());
    const auto hostTaskID = hp::text(params, "hostTaskID");
    const auto captureIDs = hp::textSet(params, "captureIDs", true);
    if (!operationID || !fingerprint || !hostTaskID || !captureIDs)
        throw ComponentError(ComponentError::Kind::missingCapture);
    // Two sets are compared, so order does not matter but every member does: a request naming A
    // and B is refused if the host's group is now A, B and C.
    if (hostMembers(*hostTaskID) != *captureIDs)
        throw TaskStoreError::invalidRecord(host_text::kHostMembersChanged);
    const std::optional<TaskStore::AssignmentReceiptAnswer> receipt =
        m_store->assignmentReceipt(*operationID, *fingerprint, *hostTaskID, *captureIDs);
    // No receipt is a normal answer, not an error; assignHostTask then goes on with the change.
    if (!receipt)
        return QJsonObject{{QStringLiteral("found"), false}};
    return QJsonObject{
        {QStringLiteral("found"), true},
        {QStringLiteral("committed"), true},
        {QStringLiteral("operationID"), QString::fromStdString(receipt->operationID)},
        {QStringLiteral("superseded"), receipt->superseded},
    };
}

// Returns the current record only if the revision, the group and the members all match what the
// caller saw. assignHostTask calls this while holding a transaction of its own, so transactions
// must be able to nest on one thread.
TaskRecord CorvaneComponent::requireAssignmentBaseline(const std::string& captureID, std::int64_t revision,
                                                       const std::string& group,
                                                       const std::set<std::string>& members)
{
    auto transaction = m_store->transaction();
    TaskRecord record = transaction.currentRecord(captureID);
    const std::optional<std::int64_t> stored = transaction.state().snapshotRevision;
    // The revision must match exactly: a caller that saw 7 is refused at 8, even if the group and
    // members are the same. A store without a revision is refused too, and that test must come
    // first because the next one reads the value.
    if (!stored || *stored != revision || record.taskGroupKey() != group || !members.count(captureID)
        || transaction.assignment().assignmentMembers(captureID) != members)
        throw TaskStoreError::invalidRecord(host_text::kAssignmentBaselineChanged);
    return record;
}

QJsonObject CorvaneComponent::assignHostTask(const QJsonObject& params)
{
    const auto captureID = hp::text(params, "captureID");
    const auto hostTaskID = hp::text(params, "hostTaskID");
    const auto captureIDs = hp::textSet(params, "captureIDs", false);
    const auto expectedRevision = hp::integer(params, "expectedRevision");
    const auto group = hp::text(params, "taskGroupID");
    if (!captureID || !hostTaskID || !captureIDs || !expectedRevision || !group)
        throw ComponentError(ComponentError::Kind::missingCapture);
    requireCapture(*captureID);
    const auto entry = hostTaskIDs.find(*captureID);
    // The capture must be in the host's map, under this very task, with exactly these members. The
    // end test comes first because the entry is read right after it.
    if (entry == hostTaskIDs.end() || entry->second != *hostTaskID || hostMembers(*hostTaskID) != *captureIDs)
        throw TaskStoreError::invalidRecord(host_text::kHostMembersChanged);
    const bool replayable = params.contains(QStringLiteral("operationID"));
    if (replayable) {
        // This must come before the baseline check. If the first run was sent with revision 7 and
        // its commit raised the store to 8, a repeat still says 7 and would be refused as
        // outdated; the receipt answers it instead. Sending an operationID also makes the
        // fingerprint compulsory, as the receipt lookup refuses a request without one.
        const QJsonObject earlier = hostAssignmentReceipt(params);
        if (earlier.value(QStringLiteral("found")).toBool())
            return earlier;
    }
    // Read before anything changes: a mistyped choice is refused, not taken as none.
    const auto materialID = hp::optionalText(params, "materialID");
    const auto createName = hp::optionalText(params, "createName");
    const auto projectID = hp::optionalText(params, "projectID");
    const auto creationRequesterID = hp::optionalText(params, "creationRequesterID");
    const auto fingerprint = hp::optionalText(params, "fingerprint");
    announcingAdopted([&] {
        auto transaction = m_store->transaction();
        // Called for its refusal only; the record it returns is not needed. It runs inside the
        // transaction above, which stays open through the change.
        requireAssignmentBaseline(*captureID, *expectedRevision, *group, *captureIDs);
        // An absent materialID is passed as an empty text, while the other choices stay optional
        // and can reach the store as absent.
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
            .now = m_store->clock().nowSeconds(),
        });
    });
    changed(EditorRefresh::reload);
    // A first run is answered from its receipt, in the same form a repeat would get. Without an
    // operationID there is no receipt to look up, so only "committed" is returned.
    if (replayable)
        return hostAssignmentReceipt(params);
    return QJsonObject{{QStringLiteral("committed"), true}};
}

void CorvaneComponent::showMaterialManager(const std::optional<std::string>& projectID)
{
    requireOpen();
    // A given project opens the manager for materials only, no project opens the whole catalog.
    // The last two arguments mean no quick request and no completion callback.
    openMaterialManager(projectID, projectID ? MaterialManagerMode::materialOnly : MaterialManagerMode::catalog,
                        std::nullopt, nullptr);
}

// Checks the store's baseline first, then builds the target from the host's present grouping and
// compares that with the request. Only when both agree does the manager open with a quick request
// bound to the target.
void CorvaneComponent::showHostMaterialCreator(const HostMaterialCreator& request, std::function<void()> completion)
{
    requireCapture(request.captureID);
    const TaskRecord record =
        requireAssignmentBaseline(request.captureID, request.revision, request.group, request.members);
    const MaterialAssignmentTarget target = materialTarget(request.captureID, MaterialAssignmentScope::Task, newUuid());
    if (target.hostTaskID != request.hostID || target.captureIDs != request.members)
        throw TaskStoreError::invalidRecord(host_text::kHostMembersChanged);
    // The project comes from the task's present assignment. For an unassigned task it stays empty,
    // and the manager still opens for materials only, unlike in showMaterialManager.
    std::optional<std::string> projectID;
    if (record.assignment)
        projectID = record.assignment->projectID;
    // The request gets an id of its own, separate from the operation id already given to the
    // target.
    openMaterialManager(projectID, MaterialManagerMode::materialOnly,
                        QuickMaterialRequest{newUuid(), target, materialSessionOperations(target)},
                        std::move(completion));
}

} // namespace corvane
