#pragma once
// The store's commit core: the committed state, the lock that guards it, and
// the one way a new state becomes the committed one (commitState: stamp,
// check, write "assignment-state.json" crash-safely through DurableFiles, then
// adopt), with the state file's identity that lets a commit skip re-reading a
// file it knows, and the durably stored record (currentRecord).
//
// TaskStore is built on it and is the only class that derives from it; its
// parts and operations reach the core only while the lock is held (through a
// transaction, or an operation that takes the lock itself).
// Threads: no thread of its own; m_lock (recursive) guards every field below it
// and the store's files. The reclaimer frees replaced states off the caller's
// thread.
// Failures: TaskStoreError for a refused state or record; DurableFiles refusals
// and Failure (replaced() when the new file stands unconfirmed); PosixError;
// JsonDecodeError for a state file on disk that cannot be decoded.

#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"
#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"
#include "CorvaneCaptureComponent/TaskStore/DurableFiles.h"
#include "CorvaneCaptureComponent/TaskStore/HostMirror.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreEncoding.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"
#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "platform/Queues.h"
#include "platform/Time.h"
#include "platform/Trash.h"

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// File and folder names of the data directory.
namespace store_layout {
inline constexpr const char* kTasks = "Tasks";
inline constexpr const char* kIncoming = "Incoming";
inline constexpr const char* kRecovery = "Recovery";
inline constexpr const char* kTaskFile = "task.json";
inline constexpr const char* kSchema1Backup = "before-stage02-schema1.json";
inline constexpr const char* kRepairBackupPrefix = "before-0.3.9.1-identity-repair-";
inline constexpr const char* kReportPrefix = "startup-";
// Below the data home when no root is given.
inline constexpr const char* kDefaultRelativeRoot = "CorvaneCaptureOCRVesk/Assignment-0.3.9";
} // namespace store_layout

// Texts the store's core refuses or warns with.
namespace store_text {
inline constexpr const char* kNewerFormat = "原生快照格式来自更新版本，请使用相同或更新的应用打开";
inline constexpr const char* kUnknownSchema = "未知数据版本；请保留目录并恢复备份";
inline constexpr const char* kMissingAssignment = "截图缺少时间与归属状态";
inline constexpr const char* kBadMaterial = "项目与物料组合不合法";
inline constexpr const char* kUnknownRequester = "需求人身份不存在";
inline constexpr const char* kInterruptedOCR = "上次识别中断，原图已保留，可重试。";
inline constexpr const char* kLegacyRequesterSource = "截图昵称（账号未核验）";
inline constexpr const char* kDeletionUnfinished = "附件删除尚未完成，请重试：";
inline constexpr const char* kReportFailed = "恢复报告未能写入：";
inline constexpr const char* kBadDeletionKey = "附件删除记录无效";
inline constexpr const char* kDeletionPathChanged = "附件路径已改变，未删除";
inline constexpr const char* kAttachmentLink = "附件路径含符号链接，未删除";
inline constexpr const char* kAttachmentFolder = "附件目录无效，未删除";
} // namespace store_text

class TaskStoreCore {
public:
    // What a commit did with the state it was given: adopted it (written and
    // confirmed), found it unchanged (nothing written), or adopted it with its
    // write not confirmed (keptPending: the commit threw a Failure with
    // replaced(), and the write waits to be confirmed).
    enum class CommitOutcome { adopted, unchanged, keptPending };

    // Throws TaskStoreError::invalidID unless id is a 36-character UUID text.
    static void validateID(std::string_view id);
    // Id, batch ids (UUIDs, unique), attachment ids (UUIDs, unique in the
    // record), attachment paths (unique, "attachments/" + one plain name).
    static void validateRecord(const TaskRecord& record);

    TaskStoreCore(const TaskStoreCore&) = delete;
    TaskStoreCore& operator=(const TaskStoreCore&) = delete;

protected:
    // durable (required) writes the state file; clock (the system clock when
    // null), trash (the desktop Trash when null) and mirror (the core's own
    // when null; one given must outlive the core) as TaskStore's constructor
    // takes them. Opens nothing: the root is set and the state read by TaskStore.
    TaskStoreCore(std::unique_ptr<DurableFiles> durable, std::shared_ptr<const RulesSource> rules,
                  std::shared_ptr<const Clock> clock, std::shared_ptr<Trash> trash, HostMirror* mirror);
    ~TaskStoreCore();

    std::string path(std::string_view relative) const { return m_root + "/" + std::string(relative); }
    std::string stateFilePath() const { return path(kStateFileName); }

    // ---- under the lock ----
    // Stamps, checks and durably writes next, then adopts it. An unchanged state
    // writes nothing. activityAt: seconds since 1970 of the user's activity.
    // A Failure with replaced() keeps next in memory and sets durabilityPending
    // (the outcome keptPending, counted in m_adoptedCommits before it is thrown
    // on).
    CommitOutcome commitState(AssignmentState next, std::optional<double> activityAt = std::nullopt);
    // Puts record into a copy of the state (raising sequence) and commits it.
    CommitOutcome commit(TaskRecord record);
    // Flushes a replaced but unconfirmed state file and its folders.
    void confirmDurability();
    // The record as durably stored in the state file.
    TaskRecord currentRecord(const std::string& id);
    // task.json in directory, replaced durably.
    void writeRecord(const TaskRecord& record, const std::string& directory) const;
    // Replaces path with bytes through the store's file calls; throws PosixError
    // naming the failed step.
    void writeFileReplacing(const std::string& path, std::string_view bytes) const;

    // The state file as this store last wrote or read it: device, inode, size
    // and modification time. While the file on disk still has this identity it
    // is known to decode, so it is not read again before the next write.
    struct FileIdentity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        std::int64_t modifiedSeconds = 0;
        std::int64_t modifiedNanoseconds = 0;

        static FileIdentity of(const struct stat& st);
        bool operator==(const FileIdentity&) const = default;
    };
    // Whether the state file on disk is still the one m_fileIdentity describes.
    bool fileIsKnown() const;

    std::string m_root;
    std::vector<std::string> m_loadWarnings;
    mutable std::recursive_mutex m_lock; // guards every field below and the files of the store
    AssignmentState m_state;
    std::unique_ptr<DurableFiles> m_durable;
    std::shared_ptr<const Clock> m_clock;
    std::shared_ptr<Trash> m_trash;
    std::shared_ptr<const RulesSource> m_rules;
    bool m_durabilityPending = false;
    // Commits that adopted their state so far, one that threw after adopting it
    // (keptPending) included: the one answer to whether a change, failed or
    // not, adopted a state is this count growing while it ran.
    std::uint64_t m_adoptedCommits = 0;

    // The host's mirror: the one given, or m_ownMirror's.
    std::unique_ptr<HostMirror> m_ownMirror;
    HostMirror& m_mirror;

    std::optional<FileIdentity> m_fileIdentity;
    bool m_stateIsFile = false;     // m_state is exactly the decoding of that file
    bool m_stateUnwritten = false;  // m_state is ahead of the known file (a full disk at opening)
    bool m_recordsChecked = false;  // every record of m_state passed the catalog checks
    bool m_recordsSettled = false;  // no record of m_state needs stamping as it stands
    std::optional<StateStub> m_stub; // m_state's stub, once made

private:
    // Steps of commitState.
    // Returns, per record of next, whether it is its committed counterpart.
    std::vector<bool> stampRecords(AssignmentState& next, std::optional<std::int64_t> stamp) const;
    void verifyCurrentFile();
    void checkFinalState(const AssignmentState& final, const std::vector<bool>& unchanged) const;
    void flushNewAttachments(const AssignmentState& final, const std::vector<bool>& unchanged);

    // Freeing what a commit replaced happens here, off the caller's thread: the
    // records only this state held, and the old state file, whose pages the
    // kernel frees on its last close. Declared last so it drains before anything
    // else of the core goes.
    SerialQueue m_reclaimer{"corvane.store.reclaim"};
};

} // namespace corvane
