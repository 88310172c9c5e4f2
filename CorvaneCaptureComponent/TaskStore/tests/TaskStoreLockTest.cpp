// The store's lock in its types, checked by the compiler: compiled with the
// store's tests, never run. Each refusal is a way of reaching the store's state
// or a member that expects its lock without a transaction that lives as long
// as the use (a member the facade keeps private or only its part has, a part
// made by a caller, a reference out of a transaction that ends at the
// semicolon); each is a concept over the store's type, so a reach that compiles
// turns the build red here. reachesThroughTransactions() makes the same reaches
// through named transactions and must compile, and the parts answer the same
// calls, so no refusal can come from a misspelt name or a wrong argument.
// The store has one surface for its operations: a part never offers one, and
// the store answers each. The functions outside the store that read under its
// lock are checked beside their own code (StoreEdgeLockTest.cpp in the
// editor's tests, which may see them), in the same way.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAttachments.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptures.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCatalog.h"

#include <optional>
#include <set>
#include <string>

namespace corvane {
namespace {

// Members that expect the lock, called on what holds them: the store itself
// must refuse, the part a transaction hands out must answer.
template <typename Via>
concept CommitsOCR = requires(Via& via, const TaskRecord& record) { via.commitOCR(record, {}); };
template <typename Via>
concept ListsAssignmentMembers = requires(Via& via, const std::string& id) { via.assignmentMembers(id); };
template <typename Via>
concept ScopesVersions = requires(Via& via, const std::string& id) { via.versionScope(id); };
template <typename Via>
concept ConfirmsMatch = requires(Via& via, const std::string& id, AssignmentState& next) {
    via.confirmMatch(std::nullopt, id, next, 0);
};
template <typename Via>
concept RemovesAttachmentReference = requires(Via& via, const std::string& id, AssignmentState& next) {
    via.removeAttachmentReference(id, id, next);
};
template <typename Via>
concept SetsHostProjectActivity = requires(Via& via) { via.setHostProjectActivity({}); };
template <typename Via>
concept ReadsCurrentRecord = requires(Via& via, const std::string& id) { via.currentRecord(id); };
template <typename Via>
concept PresentsVersions = requires(const Via& via, const std::string& id) { via.presentedVersions(id); };
template <typename Via>
concept ReadsWorkflowHistory = requires(const Via& via, const std::string& id) { via.workflowHistory(id); };

static_assert(!CommitsOCR<TaskStore>, "the store hands out commitOCR without a transaction");
static_assert(!ListsAssignmentMembers<TaskStore>, "the store hands out assignmentMembers without a transaction");
static_assert(!ScopesVersions<TaskStore>, "the store hands out versionScope without a transaction");
static_assert(!ConfirmsMatch<TaskStore>, "the store hands out the step confirmMatch without a transaction");
static_assert(!RemovesAttachmentReference<TaskStore>,
              "the store hands out the step removeAttachmentReference without a transaction");
static_assert(!SetsHostProjectActivity<TaskStore>,
              "the store hands out setHostProjectActivity without a transaction");
static_assert(!ReadsCurrentRecord<TaskStore>, "the store hands out its commit helper currentRecord");
static_assert(!PresentsVersions<TaskStore>, "the store hands out presentedVersions without a transaction");
static_assert(!ReadsWorkflowHistory<TaskStore>, "the store hands out workflowHistory without a transaction");

static_assert(CommitsOCR<TaskStoreCaptures>);
static_assert(ListsAssignmentMembers<TaskStoreAssignment>);
static_assert(ScopesVersions<TaskStoreAttachments>);
static_assert(ConfirmsMatch<TaskStoreAssignment>);
static_assert(RemovesAttachmentReference<TaskStoreAttachments>);
static_assert(SetsHostProjectActivity<TaskStoreCatalog>);
static_assert(ReadsCurrentRecord<TaskStore::Transaction>);
static_assert(PresentsVersions<TaskStoreAttachments>);
static_assert(ReadsWorkflowHistory<TaskStoreCaptures>);

// One surface: each operation is the store's, never also a part's.
template <typename Via>
concept CreatesCapture = requires(Via& via, const TaskStoreCaptures::NewCapture& capture) {
    via.createCapture(capture);
};
template <typename Via>
concept Assigns = requires(Via& via, const std::string& id) { via.assign(id, id, id, std::nullopt, 0); };
template <typename Via>
concept ImportsAttachments = requires(Via& via, const TaskStoreAttachments::AttachmentImport& request) {
    via.addAttachments(request);
};
template <typename Via>
concept MarksFinal = requires(Via& via, const TaskStoreAttachments::FinalMark& mark) { via.markAttachmentFinal(mark); };
template <typename Via>
concept Configures = requires(Via& via, const TaskStoreCatalog::CatalogEdit& edit) { via.configure(edit); };
static_assert(!CreatesCapture<TaskStoreCaptures>, "the captures part offers an operation of the store");
static_assert(!Assigns<TaskStoreAssignment>, "the assignment part offers an operation of the store");
static_assert(!ImportsAttachments<TaskStoreAttachments>, "the attachments part offers an operation of the store");
static_assert(!MarksFinal<TaskStoreAttachments>, "the attachments part offers an operation of the store");
static_assert(!Configures<TaskStoreCatalog>, "the catalog part offers an operation of the store");
static_assert(CreatesCapture<TaskStore> && Assigns<TaskStore> && ImportsAttachments<TaskStore>
              && MarksFinal<TaskStore> && Configures<TaskStore>);

// A part made by a caller instead of handed out by a transaction.
template <typename Store>
concept MakesItsOwnPart = requires(Store& store) { TaskStoreAttachments(store); };
static_assert(!MakesItsOwnPart<TaskStore>, "a caller can make a part of the store");

// References out of a transaction that ends at the semicolon.
template <typename Store>
concept ReadsStateOfEndedRead = requires(Store& store) { store.read().state(); };
template <typename Store>
concept ReadsMirrorOfEndedRead = requires(Store& store) { store.read().hostTaskMembership(); };
template <typename Store>
concept TakesPartOfEndedTransaction = requires(Store& store) { store.transaction().assignment(); };
template <typename Store>
concept TakesPartOfEndedRead = requires(Store& store) { store.read().attachments(); };
template <typename Store>
concept PresentsVersionsOfEndedRead = requires(Store& store, const std::string& id) {
    store.read().attachments().presentedVersions(id);
};
static_assert(!ReadsStateOfEndedRead<TaskStore>, "the state outlives the read it came from");
static_assert(!ReadsMirrorOfEndedRead<TaskStore>, "the host mirror outlives the read it came from");
static_assert(!TakesPartOfEndedTransaction<TaskStore>, "a part outlives the transaction it came from");
static_assert(!TakesPartOfEndedRead<TaskStore>, "a part outlives the read it came from");
static_assert(!PresentsVersionsOfEndedRead<TaskStore>, "a part's read outlives the read it came from");

// A locked view, whichever transaction it is, reaches the parts' reads.
template <typename View>
concept ReadsPartsThrough = requires(const View& view, const std::string& id) {
    view.attachments().presentedVersions(id);
    view.captures().workflowHistory(id);
    view.assignment().assignmentMembers(id);
};
static_assert(ReadsPartsThrough<TaskStore::LockedView> && ReadsPartsThrough<TaskStore::ReadTransaction>
              && ReadsPartsThrough<TaskStore::Transaction>);
static_assert(!ReadsPartsThrough<TaskStore>, "the store hands out its parts' reads without a transaction");

// The same reaches, each through a named transaction.
[[maybe_unused]] void reachesThroughTransactions(TaskStore& store, const TaskRecord& record, const std::string& id)
{
    auto transaction = store.transaction();
    [[maybe_unused]] TaskRecord stored = transaction.captures().commitOCR(record, {});
    [[maybe_unused]] std::set<std::string> members = transaction.assignment().assignmentMembers(id);
    [[maybe_unused]] std::string scope = transaction.attachments().versionScope(id);
    transaction.catalog().setHostProjectActivity({});
    [[maybe_unused]] TaskRecord current = transaction.currentRecord(id);
    const auto reading = store.read();
    [[maybe_unused]] const AssignmentState& state = reading.state();
    [[maybe_unused]] const auto& membership = reading.hostTaskMembership();
    [[maybe_unused]] TaskStoreAssignment& assignment = transaction.assignment();
    [[maybe_unused]] const auto versions = reading.attachments().presentedVersions(id);
    [[maybe_unused]] const auto history = reading.captures().workflowHistory(id);
    [[maybe_unused]] const TaskStoreAttachments& attachments = reading.attachments();
    AssignmentState next = transaction.state();
    [[maybe_unused]] auto audit = transaction.assignment().confirmMatch(std::nullopt, id, next, 0);
    transaction.attachments().removeAttachmentReference(id, id, next);
}

} // namespace
} // namespace corvane
