/*
 * Adapts a FileTrash object to the shelf's callback form and turns a failed platform move into a
 * thrown IslandError.
 */
#include "island-core/FileTrash.h"

#include "island-core/IslandError.h"
#include "platform/Trash.h"

namespace corvane {

TrashFunction FileTrash::asFunction()
{
    return [this](const QUrl& file) { moveToTrash(file); };
}

void FreedesktopTrash::moveToTrash(const QUrl& file)
{
    if (auto error = m_trash.tryMoveToTrash(file.toLocalFile().toStdString()))
        throw IslandError(*error);
}

} // namespace corvane
