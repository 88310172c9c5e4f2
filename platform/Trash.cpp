#include "platform/Trash.h"

#include <QFile>

#include <stdexcept>

namespace corvane::SystemTrash {

void moveToTrash(const std::string& path)
{
    // Qt writes the freedesktop layout: the home Trash for the home volume,
    // else the volume's own .Trash-<uid>.
    QFile file(QString::fromStdString(path));
    if (!file.moveToTrash())
        throw std::runtime_error("无法移至废纸篓：" + path + "（" + file.errorString().toStdString() + "）");
}

} // namespace corvane::SystemTrash
