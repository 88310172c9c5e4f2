#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "platform/Uuid.h"
#include "platform/XdgPaths.h"

#include <cstdlib>
#include <set>

namespace corvane {

TaskStore::TaskStore(std::optional<std::string> root, std::unique_ptr<DurableFiles> durable,
                     std::shared_ptr<const Clock> clock)
    : m_durable(std::move(durable)),
      m_clock(clock ? std::move(clock) : std::make_shared<SystemClock>())
{
    m_root = standardizedFilePath(root ? *root : defaultRoot());
    open();
}

TaskStore::~TaskStore() = default;

std::string TaskStore::defaultRoot()
{
    return xdgDataHome() + "/" + store_layout::kDefaultRelativeRoot;
}

void TaskStore::validateID(std::string_view id)
{
    if (!isUuid(id))
        throw TaskStoreError::invalidID(std::string(id));
}

void TaskStore::validateRecord(const TaskRecord& record)
{
    validateID(record.id);
    std::set<std::string_view> batchIDs;
    std::set<std::string_view> attachmentIDs;
    std::set<std::string_view> paths;
    for (const TaskBatch& batch : record.batches) {
        if (!isUuid(batch.id) || !batchIDs.insert(batch.id).second)
            throw TaskStoreError::invalidRecord(record.id);
        for (const TaskAttachment& attachment : batch.attachments) {
            const bool ok = isUuid(attachment.id) && attachmentIDs.insert(attachment.id).second
                && paths.insert(attachment.relativePath).second && isSafeAttachmentPath(attachment.relativePath);
            if (!ok)
                throw TaskStoreError::invalidAttachment(attachment.relativePath);
        }
    }
}

std::optional<TaskRecord> TaskStore::task(const std::string& id) const
{
    std::lock_guard guard(m_lock);
    auto it = m_state.records.find(id);
    if (it == m_state.records.end())
        return std::nullopt;
    return it->second;
}

} // namespace corvane
