// Files dropped for a task become a receipt and one "appendAttachments"
// command; the receipt follows the drop through the host's answer and retries.

#include "CorvaneIsland/Runtime/IslandRuntime.h"

#include "CorvaneIsland/Kit/Alert.h"
#include "platform/Uuid.h"

#include <QJsonArray>

namespace corvane {

namespace {

// mergeReceipt() builds its path the same way, so a path the host echoes back matches its file
// exactly.
QJsonArray pathList(const std::vector<QUrl>& files)
{
    QJsonArray paths;
    for (const QUrl& file : files)
        paths.append(file.toLocalFile());
    return paths;
}

} // namespace

// Starts a drop. An unconfirmed one only opens the target picker and creates no receipt, so
// nothing is sent until a confirmed call follows.
void IslandRuntime::importFiles(const std::vector<QUrl>& files, const std::string& taskID, bool confirmed)
{
    const std::optional<IslandTask> task = m_store.task(taskID);
    if (!task) {
        showAlert("操作未完成", "投递目标已失效，请重新选择。");
        return;
    }
    if (!confirmed) {
        m_island->showTargetPicker(files, task->id);
        return;
    }
    ImportReceipt receipt;
    receipt.id = newUuid();
    receipt.taskID = task->id;
    receipt.taskTitle = task->title;
    for (const QUrl& file : files)
        receipt.items.push_back({newUuid(), file, ItemState::pending, std::nullopt});
    // Taken before the receipt is moved into the map, as its own id cannot be relied on
    // afterwards.
    const std::string id = receipt.id;
    m_operations[id] = std::move(receipt);
    execute(id);
}

// Sends the unsaved files of a receipt, for a first attempt as well as a retry. If one of three
// files was saved and two failed, the retry gets a new id, sends two paths and still shows all
// three files.
void IslandRuntime::execute(const std::string& receiptID)
{
    const auto found = m_operations.find(receiptID);
    if (found == m_operations.end())
        return;
    if (m_pendingCommands.count(receiptID) != 0)
        return; // the host has not answered the previous sending
    ImportReceipt receipt = found->second;
    // A retry after failures is a new operation to the host. The earlier receipt stays stored
    // under its old id.
    if (receipt.failures() > 0)
        receipt.id = newUuid();

    std::vector<QUrl> files;
    for (const ImportItem& item : receipt.items)
        if (item.state != ItemState::success)
            files.push_back(item.source);
    if (files.empty())
        return;
    for (ImportItem& item : receipt.items) {
        if (item.state != ItemState::success) {
            item.state = ItemState::pending;
            item.error.reset();
        }
    }
    // Stored before the command is sent, because a failed sending calls acceptResult() at once,
    // which looks the receipt up by this id.
    m_operations[receipt.id] = receipt;
    m_island->showProgress(receipt);

    QJsonObject fields;
    fields.insert(QStringLiteral("taskID"), QString::fromStdString(receipt.taskID));
    fields.insert(QStringLiteral("paths"), pathList(files));
    fields.insert(QStringLiteral("dropID"), QString::fromStdString(receipt.id));
    command(IslandCommand::appendAttachments, fields, receipt.id);
}

// Hands the files to the host's editor, for an existing task or a new one. No receipt is made, so
// a failure reaches the user as an alert.
void IslandRuntime::openEditor(const std::optional<std::string>& taskID, const std::vector<QUrl>& files)
{
    m_island->collapse();
    QJsonObject fields;
    fields.insert(QStringLiteral("paths"), pathList(files));
    if (taskID) {
        fields.insert(QStringLiteral("taskID"), QString::fromStdString(*taskID));
        command(IslandCommand::openTask, fields, newUuid());
    } else {
        command(IslandCommand::createTask, fields, newUuid());
    }
}

} // namespace corvane
