// The freedesktop Trash through Qt, with the home Trash made first.
//
// Qt 6.4 looks for "Trash" in the data home and, when it cannot make it there
// (a data home that does not exist), goes on with an empty folder name: the
// file lands in "files/" and "info/" of the current directory and the move is
// reported as done. So the home Trash and its two folders are made here, 0700
// as the Trash layout asks, and a failure refuses the move. Qt then finds the
// home Trash, or a volume's own Trash that it made itself, never anything else.

#include "platform/Trash.h"

#include "platform/Posix.h"
#include "platform/Text.h"

#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

namespace corvane::SystemTrash {

namespace {

// Makes folder 0700 unless it exists; an existing entry must be a folder (a
// link to one counts, as the desktop's own tools accept it). 0 or the errno.
int makeFolder(const std::string& folder)
{
    if (::mkdir(folder.c_str(), 0700) == 0)
        return 0;
    if (errno != EEXIST)
        return errno;
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0)
        return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

// The reason the home Trash cannot be used, or none once it and everything
// above it exist.
std::optional<std::string> prepareHomeTrash()
{
    // The same place Qt takes the home Trash from.
    const std::string dataHome =
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).toStdString();
    if (dataHome.empty() || dataHome.front() != '/')
        return "数据目录（XDG_DATA_HOME）不是绝对路径：" + escapedForMessage(dataHome);
    std::vector<std::string> folders;
    for (std::size_t slash = dataHome.find('/', 1); slash != std::string::npos; slash = dataHome.find('/', slash + 1))
        folders.push_back(dataHome.substr(0, slash));
    folders.push_back(dataHome);
    folders.push_back(dataHome + "/Trash");
    folders.push_back(dataHome + "/Trash/files");
    folders.push_back(dataHome + "/Trash/info");
    for (const std::string& folder : folders) {
        if (const int error = makeFolder(folder); error != 0)
            return "废纸篓文件夹无法建立：" + errnoMessage("mkdir", escapedForMessage(folder), error);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> tryMoveToTrash(const std::string& path)
{
    const std::string shown = escapedForMessage(path);
    // Qt would take such a name as another one.
    if (!isValidUtf8(path) || path.find('\0') != std::string::npos)
        return "无法移至废纸篓：" + shown + "（文件路径含无法识别的字符）";
    if (auto reason = prepareHomeTrash())
        return "无法移至废纸篓：" + shown + "（" + *reason + "）";
    QFile file(QString::fromStdString(path));
    if (file.moveToTrash())
        return std::nullopt;
    return "无法移至废纸篓：" + shown + "（" + file.errorString().toStdString() + "）";
}

void moveToTrash(const std::string& path)
{
    if (auto error = tryMoveToTrash(path))
        throw std::runtime_error(*error);
}

} // namespace corvane::SystemTrash
