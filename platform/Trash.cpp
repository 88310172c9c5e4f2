// The freedesktop Trash, with the home Trash made first.
//
// Qt 6.4 looks for "Trash" in the data home and, when it cannot make it there
// (a data home that does not exist), goes on with an empty folder name: the
// file lands in "files/" and "info/" of the current directory and the move is
// reported as done. So the home Trash and its two folders are made here, 0700
// as the Trash layout asks, and a failure refuses the move. A file on the home
// Trash's volume is moved here, into the Trash this object was given, with the
// names and the info file the desktop's own tools write; Qt moves a file of
// another volume into that volume's Trash, as before.

#include "platform/Trash.h"

#include "platform/Posix.h"
#include "platform/Text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace corvane {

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
std::optional<std::string> prepareHomeTrash(const std::string& dataHome)
{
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

std::string encoded(const QString& text) { return QFile::encodeName(text).toStdString(); }

// Moves the file at absolute into trash (a prepared Trash on its volume). The
// info file comes first, made exclusively, so two moves of one name never
// share an entry: "name", then "name-0001", "name-0002" and on. The reason on
// failure, the file left where it was.
std::optional<std::string> moveIntoTrash(const QString& absolute, const std::string& trash)
{
    const QFileInfo source(absolute);
    const QString trashedName = source.isDir() ? QDir(absolute).dirName() : source.fileName();
    QString unique = trashedName;
    std::string infoPath;
    UniqueFd info;
    for (int counter = 0; !info.valid();) {
        struct stat st {};
        infoPath = trash + "/info/" + encoded(unique) + ".trashinfo";
        if (::lstat((trash + "/files/" + encoded(unique)).c_str(), &st) != 0) {
            info.reset(retryEintr(
                [&] { return ::open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666); }));
            if (!info.valid() && errno != EEXIST)
                return errnoMessage("open", escapedForMessage(infoPath), errno);
        }
        if (!info.valid())
            unique = QString::asprintf("%ls-%04d", qUtf16Printable(trashedName), ++counter);
    }
    const QByteArray text = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(absolute, "/")
                            + "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + "\n";
    const std::string target = trash + "/files/" + encoded(unique);
    // The whole info file before the move: a failed write leaves nothing moved.
    const ssize_t written =
        retryEintr([&] { return ::write(info.get(), text.constData(), static_cast<std::size_t>(text.size())); });
    int error = written == text.size() ? info.close() : (written < 0 ? errno : EIO);
    if (error != 0) {
        ::unlink(infoPath.c_str());
        return errnoMessage("write", escapedForMessage(infoPath), error);
    }
    if (::rename(encoded(absolute).c_str(), target.c_str()) != 0) {
        error = errno;
        ::unlink(infoPath.c_str());
        return errnoMessage("rename", escapedForMessage(encoded(absolute)), error);
    }
    return std::nullopt;
}

// Whether path (not followed) lies on the volume of folder.
bool onVolumeOf(const std::string& path, const std::string& folder)
{
    struct stat file {};
    struct stat there {};
    return ::lstat(path.c_str(), &file) == 0 && ::stat(folder.c_str(), &there) == 0 && file.st_dev == there.st_dev;
}

// The decoded "Path=" of an info file's "[Trash Info]" group, or none.
std::optional<QString> infoPath(const std::string& infoFile)
{
    QFile file(QFile::decodeName(QByteArray::fromStdString(infoFile)));
    // An info file is a few lines; anything much longer is not one.
    constexpr qint64 kLimit = 64 * 1024;
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLimit)
        return std::nullopt;
    bool inGroup = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('['))
            inGroup = line == "[Trash Info]";
        else if (inGroup && line.startsWith("Path="))
            return QUrl::fromPercentEncoding(line.mid(5));
    }
    return std::nullopt;
}

} // namespace

bool DesktopTrash::holdsFileFrom(const std::string& path) const
{
    const QString wanted = QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).absoluteFilePath();
    const std::string trash = homeTrash();
    QDir info(QFile::decodeName(QByteArray::fromStdString(trash + "/info")));
    const QStringList names = info.entryList({QStringLiteral("*.trashinfo")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : names) {
        const std::optional<QString> from = infoPath(encoded(info.filePath(name)));
        if (!from || QDir::cleanPath(*from) != QDir::cleanPath(wanted))
            continue;
        const QString stem = name.chopped(static_cast<qsizetype>(std::string_view(".trashinfo").size()));
        struct stat st {};
        if (::lstat((trash + "/files/" + encoded(stem)).c_str(), &st) == 0)
            return true;
    }
    return false;
}

void Trash::moveToTrash(const std::string& path)
{
    if (auto error = tryMoveToTrash(path))
        throw std::runtime_error(*error);
}

DesktopTrash::DesktopTrash()
    // The same place Qt takes the home Trash from.
    : DesktopTrash(encoded(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)))
{
}

DesktopTrash::DesktopTrash(std::string dataHome) : m_dataHome(std::move(dataHome)) {}

std::optional<std::string> DesktopTrash::tryMoveToTrash(const std::string& path)
{
    const std::string shown = escapedForMessage(path);
    // Qt would take such a name as another one.
    if (!isValidUtf8(path) || path.find('\0') != std::string::npos)
        return "无法移至废纸篓：" + shown + "（文件路径含无法识别的字符）";
    if (auto reason = prepareHomeTrash(m_dataHome))
        return "无法移至废纸篓：" + shown + "（" + *reason + "）";
    const QString absolute = QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).absoluteFilePath();
    struct stat st {};
    if (::lstat(encoded(absolute).c_str(), &st) != 0)
        return "无法移至废纸篓：" + shown + "（" + errnoMessage("lstat", shown, errno) + "）";
    if (onVolumeOf(encoded(absolute), homeTrash())) {
        if (auto reason = moveIntoTrash(absolute, homeTrash()))
            return "无法移至废纸篓：" + shown + "（" + *reason + "）";
        return std::nullopt;
    }
    QFile file(absolute);
    if (file.moveToTrash())
        return std::nullopt;
    return "无法移至废纸篓：" + shown + "（" + file.errorString().toStdString() + "）";
}

} // namespace corvane
