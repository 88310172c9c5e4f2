#pragma once
// The one durable store of tasks, catalog and receipts over a data directory.
//
// The whole persisted state lives in memory as one AssignmentState in the
// commit core (TaskStoreCore.h); every change builds a new state from a copy and
// hands it to the core's commitState(), which stamps it, checks it, writes
// "assignment-state.json" crash-safely through DurableFiles and only then adopts
// it. Opening lays out the folders, checks versions, migrates, recovers and
// repairs once. The store's operations are its own public members, one
// surface for every caller; the steps they share live in the store's parts
// (TaskStore<Group>.h), and the pure steps are free functions beside them.
//
// Threads: no thread of its own. One recursive mutex is held for the whole of
// each public operation on the caller's thread. Callers never take it
// themselves: a read-modify-commit of their own opens a Transaction (or a
// ReadTransaction to only read), which holds it for its lifetime. Members that
// expect the lock held and take none themselves are not reachable from here:
// a transaction (or any LockedView) hands them out, grouped in the store's
// parts (TaskStoreCaptures.h, TaskStoreAssignment.h, TaskStoreAttachments.h,
// TaskStoreCatalog.h), whose every member expects the lock, or on the
// Transaction itself. A function outside the store that reads under the lock
// takes a LockedView, never the store. The constructor runs before the store
// is shared.
// Failures: TaskStoreError with the texts of the operations; DurableFiles
// refusals and Failure; PosixError; JsonDecodeError for a state file that cannot
// be decoded; RulesError from the rule scripts; OCRDiagnosticError from the
// read-side path check.

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"
#include "CorvaneCaptureComponent/Assignment/HostCatalogInput.h"
#include "CorvaneCaptureComponent/TaskStore/DurableFiles.h"
#include "CorvaneCaptureComponent/TaskStore/HostMirror.h"
#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"
#include "CorvaneCaptureComponent/TaskStore/OCRDiagnosticSnapshot.h"
#include "CorvaneCaptureComponent/TaskStore/PresentedVersion.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreEncoding.h"
#include "CorvaneCaptureComponent/TaskStore/OCRTextSearch.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAttachments.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptures.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCatalog.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"
#include "platform/Queues.h"
#include "platform/Time.h"
#include "platform/Trash.h"


#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class TaskStore : private TaskStoreCore {
public:
    // Opens the store over root (the default folder when absent), standardized.
    // durable (required) is the store's writer for its whole life; rules
    // (required) are the rule scripts every operation runs; clock gives "now"
    // (the system clock when null); trash takes the files a user moves to the
    // Trash (the user's desktop Trash when null); mirror keeps what the host
    // last told of its tasks and activity (the store's own when null; one given
    // must outlive the store, and is touched only under the store's lock).
    // Throws std::invalid_argument without rules, else when the store cannot open.
    TaskStore(std::optional<std::string> root, std::unique_ptr<DurableFiles> durable,
              std::shared_ptr<const RulesSource> rules, std::shared_ptr<const Clock> clock = nullptr,
              std::shared_ptr<Trash> trash = nullptr, HostMirror* mirror = nullptr);
    ~TaskStore();
    TaskStore(const TaskStore&) = delete;
    TaskStore& operator=(const TaskStore&) = delete;

    // The data home (XDG_DATA_HOME, else ~/.local/share) + the store's folder.
    static std::string defaultRoot();

    // ---- transactions ----
    // The way into the state: each holds the store's lock from construction to
    // destruction on the calling thread (see below the class), and hands out the
    // store's parts whose members expect that lock (TaskStoreCaptures.h,
    // TaskStoreAssignment.h, TaskStoreAttachments.h, TaskStoreCatalog.h).
    class LockedView;
    class ReadTransaction;
    class Transaction;
    // Opens a transaction; blocks while another thread holds one.
    Transaction transaction();
    ReadTransaction read() const;
    // What a commit did with the state it was given (TaskStoreCore.h).
    using TaskStoreCore::CommitOutcome;
    // A copy of the committed state, read under the lock.
    AssignmentState committedState() const;

    // ---- fields ----
    const std::string& root() const { return m_root; }
    // True while the state file was replaced but not confirmed on disk.
    bool durabilityPending() const { return m_durabilityPending; }
    const std::vector<std::string>& loadWarnings() const { return m_loadWarnings; }
    const Clock& clock() const { return *m_clock; }
    Trash& trash() const { return *m_trash; }
    const RulesSource& rules() const { return *m_rules; }
    using TaskStoreCore::path;
    using TaskStoreCore::stateFilePath;

    // ---- record checks (TaskStoreCore.h) ----
    using TaskStoreCore::validateID;
    using TaskStoreCore::validateRecord;

    // ---- operations ----
    // Each takes the lock itself on the caller's thread for the whole of its
    // reads and commit, so each may run inside a caller's transaction too (the
    // lock is recursive). The steps they share expect the lock held and are
    // members of the store's parts, which only a transaction hands out.

    // ---- reads ----
    std::optional<TaskRecord> task(const std::string& id) const;
    // The tasks with an original screenshot whose recognised text contains
    // searchText (UTF-8), both normalised, in task order, with the store's id and
    // revision they were read at. Copies under the lock, matches after it; a
    // search text over 4096 UTF-16 units is refused (invalidRecord) before
    // anything is read.
    using OCRSearchResult = corvane::OCRSearchResult;
    OCRSearchResult searchOCR(std::string_view searchText) const;

    // ==== captures, recognition results and source-field edits ====
    // Types: TaskStoreCaptures.h. Rule-script failures end an operation with
    // RulesError and nothing committed.
    // Staged in "Incoming/<id>", written, moved to "Tasks/<id>" and committed.
    // Returns the committed record.
    TaskRecord createCapture(const TaskStoreCaptures::NewCapture& capture);
    // Keeps a copy of the task folder in "Trash", drops the record with the
    // receipts and baselines naming it, commits, then deletes the folder.
    void undo(const std::string& id);
    using RequesterPrediction = TaskStoreCaptures::RequesterPrediction;
    // The recognition save: writes the run folder "Tasks/<id>/OCR/<new token>"
    // ("raw-text.txt", "result.json" when given) durably, then commits the
    // result on the capture.
    TaskRecord saveRecognition(const std::string& id, const std::string& requester, const std::string& brief,
                               const std::string& size, const std::string& rawText,
                               const std::optional<std::string>& resultJSON);
    // Carries out the user's choice of a pending split, repeat-safely.
    TaskRecord confirmOCRSplit(const std::string& id, const std::string& token, std::vector<std::int64_t> selected);
    // Saves field edits of a capture; with a baseline, only while recognition has
    // not rewritten the edited source fields; with an operation id, once.
    void update(const TaskRecord& record, const std::optional<std::set<std::string>>& fields,
                const std::optional<std::map<std::string, std::string>>& baseline,
                const std::optional<std::map<std::string, std::int64_t>>& versions,
                const std::optional<std::string>& operationID);
    // ==== end of captures, recognition results and source-field edits ====

    // ==== assignment: capture assignment, task deliverable change, assignment
    // targets, merge ====
    // Types and user texts: TaskStoreAssignment.h, TaskStoreAssignmentText.h.
    // Refusals are TaskStoreError::invalidRecord; rule-script failures pass on
    // as RulesError; a failing operation commits nothing. Times ("now") are
    // seconds since 1970.
    using RoundsRule = TaskStoreAssignment::RoundsRule;
    using AssignmentReceiptAnswer = TaskStoreAssignment::AssignmentReceiptAnswer;
    // Sets one assignment field ("material", "requester" or "project") of a
    // capture to a catalog id, or clears it with "". Returns the committed record.
    TaskRecord assign(const std::string& id, const std::string& field, const std::string& value,
                      std::optional<std::int64_t> expectedRevision, double now);
    // Changes the deliverable of a whole task in one commit.
    void changeTaskMaterial(const TaskStoreAssignment::TaskMaterialChange& change);
    // The answer of an earlier host assignment, or nothing when none is stored
    // under operationID.
    std::optional<AssignmentReceiptAnswer> assignmentReceipt(const std::string& operationID,
                                                             const std::string& fingerprint,
                                                             const std::string& hostTaskID,
                                                             const std::set<std::string>& members);
    // Assignment targets: a snapshot of a capture and its task a deliverable
    // choice applies to, checked again when applied.
    MaterialAssignmentTarget materialAssignmentTarget(const std::string& id,
                                                      const std::optional<std::string>& hostTaskID,
                                                      const std::optional<std::set<std::string>>& captureIDs,
                                                      const std::set<std::string>& excludedCaptureIDs,
                                                      MaterialAssignmentScope scope, const std::string& operationID);
    void validateMaterialAssignmentTarget(const MaterialAssignmentTarget& target);
    // Creates (or reuses) the deliverable for a target, once per operation id.
    std::string createMaterial(const std::map<std::string, std::string>& values,
                               const MaterialAssignmentTarget& target);
    // Applies a deliverable to a target, repeat-safely for scope "capture".
    void applyMaterial(const std::string& materialID, const MaterialAssignmentTarget& target);
    // Merge: joins a capture to the group its merge candidate names, in one commit.
    void mergeCapture(const CaptureMergeCandidate& candidate, const MaterialAssignmentTarget& target,
                      std::int64_t revision);
    // ==== end of assignment ====

    // ==== attachments: import, versions, final marks and deletion ====
    // Types and user texts: TaskStoreAttachments.h, TaskStoreAttachmentText.h.
    // Refusals are TaskStoreError::invalidRecord.
    using AttachmentImportResult = TaskStoreAttachments::AttachmentImportResult;
    // Adds files to a task repeat-safely under operationID. Copies without the
    // lock into "AttachmentImports/<uuid>", then moves and commits under it.
    // Call it without holding the lock.
    AttachmentImportResult addAttachments(const TaskStoreAttachments::AttachmentImport& request);
    // The file of an attachment inside "Tasks/<taskID>", or root + "/UnavailableAttachment"
    // for an unsafe path or task id. Takes no lock.
    std::string attachmentURL(const TaskAttachment& attachment, const std::string& taskID) const;
    // Version edits; each holds the lock from its first read to its commit.
    // A new empty explicit version at the end of the group's list; returns its id.
    std::string createAttachmentVersion(const std::string& captureID);
    using AttachmentVersionEdit = TaskStoreAttachments::AttachmentVersionEdit;
    void editAttachmentVersion(const AttachmentVersionEdit& edit);
    using VersionNameIntent = TaskStoreAttachments::VersionNameIntent;
    VersionNameIntent attachmentVersionNameIntent(const std::string& captureID, const std::string& versionID);
    // Renames only while name and revision still equal the baseline.
    using VersionRename = TaskStoreAttachments::VersionRename;
    VersionRename renameAttachmentVersion(const std::string& captureID, const std::string& versionID,
                                          const std::string& name, const std::string& expectedName,
                                          std::int64_t expectedRevision);
    // Shows attachments of owner in another version of the group.
    void moveVersionAttachments(const std::string& captureID, const std::string& owner,
                                const std::vector<std::string>& attachmentIDs, const std::string& versionID);
    using TimelineAttachment = TaskStoreAttachments::TimelineAttachment;
    using TrashMove = TaskStoreAttachments::TrashMove;
    // The managed copy to open, checked down from the root. Throws
    // TimelineAttachmentOpenError (inTrash for a missing copy the Trash keeps).
    std::string timelineAttachmentForOpen(const std::string& captureID, const std::string& owner,
                                          const std::string& attachmentID) const;
    // The attachment and the file a reveal or trash acts on: the verified
    // outside original when the import recorded one, else the managed copy.
    // A file gone from its place that the Trash keeps (a trash whose commit
    // never came) is refused with TaskStoreError::inTrash.
    TimelineAttachment timelineAttachment(const TaskStoreAttachments::TimelineAttachmentLookup& lookup);
    // Moves that file to the Trash while its identity token is still expected,
    // then drops the attachment. move: the store's Trash after reopening the
    // file without following links and matching its identity. A failed commit
    // after the move throws TaskStoreError::inTrash ("文件已移到废纸篓，…").
    void trashTimelineAttachment(const std::string& captureID, const std::string& owner,
                                 const std::string& attachmentID, const std::string& expected,
                                 const TrashMove& move = {});
    // Sets or clears the mark.
    void markAttachmentFinal(const TaskStoreAttachments::FinalMark& mark);
    // Records the deletion, commits, then finishes it.
    void deleteAttachment(const std::string& captureID, const std::string& owner, const std::string& attachmentID);
    // ==== end of attachments ====

    // ---- catalog operations ----
    // Types: TaskStoreCatalog.h. Refusals are TaskStoreError::invalidRecord
    // with a sentence of CatalogMessages.h; rule-script failures pass on as
    // RulesError, and an operation that fails commits nothing.
    using HostActivity = TaskStoreCatalog::HostActivity;
    // Takes one host catalog push in and commits it once.
    void synchronizeHostCatalog(const HostCatalogInput& input);
    // Carries out the edit. Returns the id of the created, reused or removed
    // entry, or "".
    std::string configure(const TaskStoreCatalog::CatalogEdit& edit);
    // The edit of kind with values (decoded as CatalogChange::decode does),
    // without reuse, operation id or revision check.
    std::string configure(const std::string& kind, const std::map<std::string, std::string>& values, double now);
    // The assignment report of the whole store (no taskID) or one capture, as
    // pretty UTF-8 JSON. Changes nothing.
    std::string assignmentReport(const std::optional<std::string>& taskID = std::nullopt);
    // ---- end of catalog operations ----

    // ---- diagnosis snapshot ----
    // The evidence of one task's recognition for the diagnosis export: checks
    // the id and the task's "task.json", reads the durably stored record, then
    // gathers its screenshot and result files (OCRDiagnostics::makeSnapshot).
    // Failures: TaskStoreError::invalidID, OCRDiagnosticError from the path
    // checks, PosixError, and those of reading the stored record; writes
    // nothing.
    OCRDiagnosticSnapshot diagnosticSnapshot(const std::string& id);
    // ---- end of diagnosis snapshot ----

private:
    friend class TaskStoreCaptures;
    friend class TaskStoreAssignment;
    friend class TaskStoreAttachments;
    friend class TaskStoreCatalog;

    // Members that expect the lock held are reached through a transaction: the
    // core's commit and its helpers (TaskStoreCore.h) through the Transaction
    // itself, the rest through the part of their group.

    // Opening.
    void open();
    void openExisting();
    void startupPass(AssignmentState& next) const;
    void keepPassUnwritten(AssignmentState passed);
    void finishPendingDeletions();
    void reportLeftovers();
    // Whether the committed record taskID has an attachment at relativePath.
    bool namesAttachment(const std::string& taskID, const std::string& relativePath) const;
    void writeRecoveryReport();
    // One-time repair of requester identities.
    void repairRequesterIdentitiesIfNeeded();

    // The parts a transaction hands out.
    std::unique_ptr<TaskStoreCaptures> m_captures;
    std::unique_ptr<TaskStoreAssignment> m_assignment;
    std::unique_ptr<TaskStoreAttachments> m_attachments;
    std::unique_ptr<TaskStoreCatalog> m_catalog;
};

// What both kinds of transaction read while they hold the store's lock: the
// committed state, the in-memory host mirror and the parts' reads. Every
// reference it hands out lives only as long as the transaction, so none is
// handed out by a transaction that ends at the semicolon: name the transaction.
// What reads the store under its lock outside the store takes one of these:
// holding it is holding the lock.
class TaskStore::LockedView {
public:
    LockedView(const LockedView&) = delete;
    LockedView& operator=(const LockedView&) = delete;

    // The store's fields and operations, run under this view's lock.
    const TaskStore* operator->() const { return &m_viewed; }

    const AssignmentState& state() const& { return m_viewed.m_state; }
    const AssignmentState& state() const&& = delete;
    const std::set<std::string>& excludedHostCaptureIDs() const& { return mirror().excludedHostCaptureIDs; }
    const std::set<std::string>& excludedHostCaptureIDs() const&& = delete;
    const std::map<std::string, std::string>& hostTaskMembership() const& { return mirror().hostTaskMembership; }
    const std::map<std::string, std::string>& hostTaskMembership() const&& = delete;
    const std::map<std::string, std::int64_t>& hostProjectActivity() const& { return mirror().hostProjectActivity; }
    const std::map<std::string, std::int64_t>& hostProjectActivity() const&& = delete;
    const std::map<std::string, std::map<std::string, std::int64_t>>& hostCatalogUsage() const&
    {
        return mirror().hostCatalogUsage;
    }
    const std::map<std::string, std::map<std::string, std::int64_t>>& hostCatalogUsage() const&& = delete;
    const std::optional<std::string>& activityHostSession() const& { return mirror().activityHostSession; }
    const std::optional<std::string>& activityHostSession() const&& = delete;
    std::int64_t activityHostRevision() const { return mirror().activityHostRevision; }
    const std::set<std::string>& retiredActivitySessions() const& { return mirror().retiredActivitySessions; }
    const std::set<std::string>& retiredActivitySessions() const&& = delete;

    // The parts' members that only read.
    const TaskStoreCaptures& captures() const& { return *m_viewed.m_captures; }
    const TaskStoreCaptures& captures() const&& = delete;
    const TaskStoreAssignment& assignment() const& { return *m_viewed.m_assignment; }
    const TaskStoreAssignment& assignment() const&& = delete;
    const TaskStoreAttachments& attachments() const& { return *m_viewed.m_attachments; }
    const TaskStoreAttachments& attachments() const&& = delete;
    const TaskStoreCatalog& catalog() const& { return *m_viewed.m_catalog; }
    const TaskStoreCatalog& catalog() const&& = delete;

protected:
    explicit LockedView(const TaskStore& store) : m_viewed(store), m_guard(store.m_lock) {}

private:
    const HostMirror& mirror() const { return m_viewed.m_mirror; }

    const TaskStore& m_viewed;
    std::lock_guard<std::recursive_mutex> m_guard;
};

// Holds the store's lock for its lifetime and gives const access to the
// committed state, the in-memory host mirror, the parts' reads and the store's
// operations (through ->). Lives on one thread; the lock is recursive, so
// operations that take it themselves may run inside.
class TaskStore::ReadTransaction : public LockedView {
public:
    explicit ReadTransaction(const TaskStore& store) : LockedView(store) {}
};

// A read-modify-commit: reads the committed state, builds the next one from a
// copy and commits it (commitState's failures and durability rules apply).
// The host mirror, never written to disk, is read and replaced through it
// too, and so are the parts' members that change something. Anything not
// committed when it ends is simply dropped.
class TaskStore::Transaction : public LockedView {
public:
    explicit Transaction(TaskStore& store)
        : LockedView(store), m_store(store), m_adoptedAtOpen(store.m_adoptedCommits)
    {
    }

    // The store's operations, run under this transaction's lock.
    TaskStore* operator->() const { return &m_store; }
    CommitOutcome commit(AssignmentState next, std::optional<double> activityAt = std::nullopt)
    {
        return m_store.commitState(std::move(next), activityAt);
    }
    CommitOutcome commit(TaskRecord record) { return m_store.commit(std::move(record)); }
    // Whether a commit made while this transaction was open adopted its state,
    // including one that threw after adopting it (keptPending): what a failed
    // change asks to learn whether it changed the tasks nonetheless.
    bool adopted() const { return m_store.m_adoptedCommits != m_adoptedAtOpen; }

    // Flushes a replaced but unconfirmed state file and its folders.
    void confirmDurability() { m_store.confirmDurability(); }
    // The record as durably stored in the state file.
    TaskRecord currentRecord(const std::string& id) { return m_store.currentRecord(id); }
    // task.json in directory, replaced durably.
    void writeRecord(const TaskRecord& record, const std::string& directory) const
    {
        m_store.writeRecord(record, directory);
    }
    // Replaces path with bytes through the store's file calls; throws PosixError
    // naming the failed step.
    void writeFileReplacing(const std::string& path, std::string_view bytes) const
    {
        m_store.writeFileReplacing(path, bytes);
    }

    // The parts, whole.
    TaskStoreCaptures& captures() & { return *m_store.m_captures; }
    TaskStoreCaptures& captures() && = delete;
    TaskStoreAssignment& assignment() & { return *m_store.m_assignment; }
    TaskStoreAssignment& assignment() && = delete;
    TaskStoreAttachments& attachments() & { return *m_store.m_attachments; }
    TaskStoreAttachments& attachments() && = delete;
    TaskStoreCatalog& catalog() & { return *m_store.m_catalog; }
    TaskStoreCatalog& catalog() && = delete;
    using LockedView::assignment;
    using LockedView::attachments;
    using LockedView::captures;
    using LockedView::catalog;

    // The host's trashed captures and its task of each capture, as it last sent them.
    void setExcludedHostCaptureIDs(std::set<std::string> ids)
    {
        m_store.m_mirror.excludedHostCaptureIDs = std::move(ids);
    }
    void setHostTaskMembership(std::map<std::string, std::string> membership)
    {
        m_store.m_mirror.hostTaskMembership = std::move(membership);
    }
    // The store's writer, for fault hooks.
    DurableFiles& durable() { return *m_store.m_durable; }

private:
    TaskStore& m_store;
    const std::uint64_t m_adoptedAtOpen;
};

inline const AssignmentState& TaskStoreCaptures::committed() const
{
    return m_store.m_state;
}

inline const HostMirror& TaskStoreCaptures::mirror() const
{
    return m_store.m_mirror;
}

inline const AssignmentState& TaskStoreAssignment::committed() const
{
    return m_store.m_state;
}

inline const HostMirror& TaskStoreAssignment::mirror() const
{
    return m_store.m_mirror;
}

inline HostMirror& TaskStoreAssignment::mirror()
{
    return m_store.m_mirror;
}

inline const AssignmentState& TaskStoreAttachments::committed() const
{
    return m_store.m_state;
}

inline const HostMirror& TaskStoreAttachments::mirror() const
{
    return m_store.m_mirror;
}

inline const AssignmentState& TaskStoreCatalog::committed() const
{
    return m_store.m_state;
}

inline TaskStore::Transaction TaskStore::transaction()
{
    return Transaction(*this);
}

inline TaskStore::ReadTransaction TaskStore::read() const
{
    return ReadTransaction(*this);
}

} // namespace corvane
