#include "CorvaneCaptureComponent/Editor/EditorDrafts.h"

#include "CorvaneCaptureComponent/TaskStore/DurableFiles.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"

#include "platform/Digest.h"
#include "platform/Posix.h"

#include <QJsonDocument>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace corvane {

namespace {

constexpr const char* kDraftsFolder = "EditorDrafts";
constexpr const char* kNoTask = "截图已不存在，草稿未写入";
// A draft is the page's input: far below this unless something is wrong.
constexpr std::size_t kDraftReadLimit = 16u * 1024 * 1024;

} // namespace

EditorDrafts::EditorDrafts(TaskStore& store) : m_store(store) {}

std::string EditorDrafts::url(const std::string& taskID) const
{
    return m_store.root() + "/" + kDraftsFolder + "/" + sha256Hex(taskID) + ".json";
}

void EditorDrafts::retain(const QJsonObject& input)
{
    const QJsonValue taskID = input.value(QStringLiteral("taskID"));
    if (!taskID.isString())
        throw TaskStoreError::invalidRecord(kNoTask);
    const std::string id = taskID.toString().toStdString();
    if (!m_store.task(id))
        throw TaskStoreError::invalidRecord(kNoTask);
    const std::string path = url(id);
    const std::string folder = m_store.root() + "/" + kDraftsFolder;
    std::filesystem::create_directories(folder);
    // QJsonObject keeps its keys sorted, so the compact text has sorted keys.
    const QByteArray bytes = QJsonDocument(input).toJson(QJsonDocument::Compact);
    DurableFiles durable(m_fileCalls);
    durable.replace(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), path,
                    m_store.root());
    durable.syncParents(folder, m_store.root());
}

void EditorDrafts::clear(const std::string& taskID)
{
    // Through the folder opened without links: a drafts folder replaced by a
    // link never leads the removal outside the store.
    UniqueFd folder;
    if (openBelow(m_store.root(), kDraftsFolder, O_RDONLY | O_DIRECTORY, folder) != 0)
        return;
    ::unlinkat(folder.get(), (sha256Hex(taskID) + ".json").c_str(), 0);
}

std::optional<QJsonObject> EditorDrafts::read(const std::string& taskID) const
{
    std::string bytes;
    UniqueFd file;
    if (openBelow(m_store.root(), std::string(kDraftsFolder) + "/" + sha256Hex(taskID) + ".json", O_RDONLY, file) != 0
        || readAll(file.get(), bytes, kDraftReadLimit) != 0)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace corvane
