#include "island-core/FileTrash.h"

#include "island-core/IslandError.h"

#include <QFile>

namespace corvane {

TrashFunction FileTrash::asFunction()
{
    return [this](const QUrl& file) { moveToTrash(file); };
}

void FreedesktopTrash::moveToTrash(const QUrl& file)
{
    QFile target(file.toLocalFile());
    if (!target.moveToTrash()) {
        throw IslandError("无法移至废纸篓：" + file.toLocalFile().toStdString() + "（"
                          + target.errorString().toStdString() + "）");
    }
}

} // namespace corvane
