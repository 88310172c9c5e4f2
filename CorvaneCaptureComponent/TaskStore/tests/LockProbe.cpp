// Compiled, never run: each case but the control is a way of reaching the
// store's state or its lock-requiring members without a transaction that
// lives as long as the use. CMakeLists.txt builds one case at a time and
// expects every case but the control to be refused by the compiler.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAttachments.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptures.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCatalog.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreDiagnosis.h"

namespace corvane {

// The arguments only give the calls the types they need, and one CORVANE_LOCK_PROBE_ macro picks
// the single branch that is compiled. The refused cases repeat calls that the control makes with
// the same arguments, so once the control builds, a refusal points to the way of reaching the
// member and not to a bad argument or include. A call changed in one branch needs the same change
// in the other.
void lockProbe(TaskStore& store, const TaskRecord& record, const std::string& id)
{
#if defined(CORVANE_LOCK_PROBE_control)
    // The same reaches, each through a named transaction.
    auto transaction = store.transaction();
    // The attribute keeps an unused-variable warning from failing the build where warnings count
    // as errors, which would hide what the case is about.
    [[maybe_unused]] TaskRecord stored = transaction.captures().commitOCR(record, {});
    [[maybe_unused]] std::set<std::string> members = transaction.assignment().assignmentMembers(id);
    [[maybe_unused]] std::string scope = transaction.attachments().versionScope(id);
    transaction.catalog().setHostProjectActivity({});
    [[maybe_unused]] TaskRecord current = transaction.currentRecord(id);
    // The read is named so that the references taken from it below stay within its lifetime.
    const auto reading = store.read();
    [[maybe_unused]] const AssignmentState& state = reading.state();
    [[maybe_unused]] const auto& membership = reading.hostTaskMembership();
    [[maybe_unused]] TaskStoreAssignment& assignment = transaction.assignment();
    [[maybe_unused]] TaskStoreDiagnosis& diagnosis = transaction.diagnosis();
    [[maybe_unused]] const TaskStoreAttachments& attachments = reading.attachments();
    // A copy by value, so the two step calls below are handed a state object separate from the
    // transaction's.
    AssignmentState next = transaction.state();
    [[maybe_unused]] auto audit = transaction.assignment().confirmMatch(std::nullopt, id, next, 0);
    transaction.attachments().removeAttachmentReference(id, id, next);
#elif defined(CORVANE_LOCK_PROBE_captures_without_transaction)
    store.commitOCR(record, {});
#elif defined(CORVANE_LOCK_PROBE_assignment_without_transaction)
    store.assignmentMembers(id);
#elif defined(CORVANE_LOCK_PROBE_attachments_without_transaction)
    store.versionScope(id);
#elif defined(CORVANE_LOCK_PROBE_assignment_step_without_transaction)
    // An empty state is enough, since only the access to the step is being tried.
    AssignmentState next;
    store.confirmMatch(std::nullopt, id, next, 0);
#elif defined(CORVANE_LOCK_PROBE_attachments_step_without_transaction)
    AssignmentState next;
    store.removeAttachmentReference(id, id, next);
#elif defined(CORVANE_LOCK_PROBE_part_made_by_caller)
    // Builds the part straight from the store, with no transaction involved.
    TaskStoreAttachments attachments(store);
    [[maybe_unused]] std::string scope = attachments.versionScope(id);
#elif defined(CORVANE_LOCK_PROBE_catalog_without_transaction)
    store.setHostProjectActivity({});
#elif defined(CORVANE_LOCK_PROBE_commit_helper_without_transaction)
    store.currentRecord(id);
#elif defined(CORVANE_LOCK_PROBE_state_of_ended_read)
    // The temporary from read() ends with this statement, and binding a reference to what state()
    // returns would not prolong it.
    [[maybe_unused]] const AssignmentState& state = store.read().state();
#elif defined(CORVANE_LOCK_PROBE_mirror_of_ended_read)
    [[maybe_unused]] const auto& membership = store.read().hostTaskMembership();
#elif defined(CORVANE_LOCK_PROBE_part_of_ended_transaction)
    // Here the transaction itself is the temporary, so the part would outlive it.
    [[maybe_unused]] TaskStoreAssignment& assignment = store.transaction().assignment();
#elif defined(CORVANE_LOCK_PROBE_part_of_ended_read)
    [[maybe_unused]] const TaskStoreAttachments& attachments = store.read().attachments();
#else
#error "no lock probe case chosen"
#endif
    (void)store;
    (void)record;
    (void)id;
}

} // namespace corvane
