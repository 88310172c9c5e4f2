/*
 * Sets up the store, checks the ids and paths inside records, and gives out copies of the
 * committed state. Construction runs from the shared core to the four parts, then the root path,
 * and finally open(), which needs all of them. Reads hold the store's lock while they copy, so
 * callers keep values that later commits cannot change.
 */
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAttachments.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptures.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCatalog.h"

#include "platform/Uuid.h"
#include "platform/XdgPaths.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <vector>

namespace corvane {

TaskStore::TaskStore(std::optional<std::string> root, std::unique_ptr<DurableFiles> durable,
                     std::shared_ptr<const RulesSource> rules, std::shared_ptr<const Clock> clock,
                     std::shared_ptr<Trash> trash, HostMirror* mirror)
    : TaskStoreCore(std::move(durable), std::move(rules), std::move(clock), std::move(trash), mirror),
      // The parts' constructors are the store's alone.
      m_captures(new TaskStoreCaptures(*this)),
      m_assignment(new TaskStoreAssignment(*this)),
      m_attachments(new TaskStoreAttachments(*this)),
      m_catalog(new TaskStoreCatalog(*this))
{
    // Tests the core's member, since the parameter was already moved into the base.
    if (!m_rules)
        throw std::invalid_argument("TaskStore needs the rule scripts");
    m_root = standardizedFilePath(root ? *root : defaultRoot());
    open();
}

TaskStore::~TaskStore() = default;

TaskStoreCore::TaskStoreCore(std::unique_ptr<DurableFiles> durable, std::shared_ptr<const RulesSource> rules,
                             std::shared_ptr<const Clock> clock, std::shared_ptr<Trash> trash, HostMirror* mirror)
    : m_durable(std::move(durable)),
      m_clock(clock ? std::move(clock) : std::make_shared<SystemClock>()),
      m_trash(trash ? std::move(trash) : std::make_shared<DesktopTrash>()),
      m_rules(std::move(rules)),
      m_ownMirror(mirror ? nullptr : std::make_unique<HostMirror>()),
      m_mirror(mirror ? *mirror : *m_ownMirror)
{
}

TaskStoreCore::~TaskStoreCore() = default;

AssignmentState TaskStore::committedState() const
{
    // The returned copy is made before the guard is released.
    std::lock_guard guard(m_lock);
    return m_state;
}

std::string TaskStore::defaultRoot()
{
    return xdgDataHome() + "/" + store_layout::kDefaultRelativeRoot;
}

void TaskStoreCore::validateID(std::string_view id)
{
    // An id serves as a folder name in "Tasks/<id>", and the UUID form leaves no room for slashes
    // or dots.
    if (!isUuid(id))
        throw TaskStoreError::invalidID(std::string(id));
}

namespace {

// A set of texts seen so far: a plain list while small (records hold a few
// batches and attachments, and opening checks thousands of records), a tree
// beyond that.
class SeenTexts {
public:
    // False when text was seen before.
    bool insert(std::string_view text)
    {
        // A filled tree means the list is no longer used. The 33rd distinct text finds 32 in the
        // list, moves them over as a group and is then inserted into the tree itself.
        if (m_tree.empty()) {
            if (std::find(m_list.begin(), m_list.end(), text) != m_list.end())
                return false;
            if (m_list.size() < kListLimit) {
                m_list.push_back(text);
                return true;
            }
            m_tree.insert(m_list.begin(), m_list.end());
        }
        return m_tree.insert(text).second;
    }

private:
    static constexpr std::size_t kListLimit = 32;
    // Views only, without copies: the texts must outlive this object and stay unchanged, as those
    // of the record being validated do.
    std::vector<std::string_view> m_list;
    std::set<std::string_view> m_tree;
};

} // namespace

void TaskStoreCore::validateRecord(const TaskRecord& record)
{
    validateID(record.id);
    // Declared outside the loop so that the sets span the whole record: an attachment id or path
    // used in two different batches is refused as well.
    SeenTexts batchIDs;
    SeenTexts attachmentIDs;
    SeenTexts paths;
    for (const TaskBatch& batch : record.batches) {
        if (!isUuid(batch.id) || !batchIDs.insert(batch.id))
            throw TaskStoreError::invalidRecord(record.id);
        for (const TaskAttachment& attachment : batch.attachments) {
            // Paths are compared as exact text, and the first repeated or unsafe one ends the
            // check. The error names the attachment's path, whereas a bad batch id is reported
            // under the record's id.
            const bool ok = isUuid(attachment.id) && attachmentIDs.insert(attachment.id)
                && paths.insert(attachment.relativePath) && isSafeAttachmentPath(attachment.relativePath);
            if (!ok)
                throw TaskStoreError::invalidAttachment(attachment.relativePath);
        }
    }
}

std::optional<TaskRecord> TaskStore::task(const std::string& id) const
{
    std::lock_guard guard(m_lock);
    // An unknown id is an ordinary answer here, not an error, and the id's form is not checked.
    auto it = m_state.records.find(id);
    if (it == m_state.records.end())
        return std::nullopt;
    return it->second;
}

} // namespace corvane
