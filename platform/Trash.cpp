#include "platform/Trash.h"

#include <QFile>

#include <stdexcept>

namespace corvane::SystemTrash {

std::optional<std::string> tryMoveToTrash(const std::string& path)
{
    // Qt writes the freedesktop layout: the home Trash for the home volume,
    // else the volume's own .Trash-<uid>.
    QFile file(QString::fromStdString(path));
    if (file.moveToTrash())
        return std::nullopt;
    return "无法移至废纸篓：" + path + "（" + file.errorString().toStdString() + "）";
}

void moveToTrash(const std::string& path)
{
    if (auto error = tryMoveToTrash(path))
        throw std::runtime_error(*error);
}

} // namespace corvane::SystemTrash
