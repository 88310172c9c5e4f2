/*
 * Settles on a private folder and carries files through it: ensure() picks or rechecks the folder,
 * newFilePath() names a file inside, and the free functions write, move and remove files. The only
 * state that changes is the kept path, which ensure() alone sets, so it has to run before
 * newFilePath(). Inner steps pass errno values around as plain ints, with 0 for success, and
 * fileStepFailure() turns them into an Error at the end.
 */
#include "platform/StagingFolder.h"

#include "platform/Posix.h"
#include "platform/Uuid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace corvane {

namespace {

Error fileStepFailure(std::string_view operation, const std::string& path, int error)
{
    return Error(std::string(kPosixErrorDomain), error, errnoMessage(operation, path, error));
}

std::string encodedPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

StagingFolder::StagingFolder(QString name, QString folder)
    : m_name(std::move(name))
    , m_folder(std::move(folder))
{
}

Result<QString> StagingFolder::ensure()
{
    // If the kept folder has vanished, this makes it again at the same path. If it no longer
    // passes the check, the search below starts over and may settle elsewhere.
    if (!m_path.isEmpty() && makePrivateFolder(m_path) == 0)
        return m_path;
    QStringList candidates;
    if (!m_folder.isEmpty()) {
        candidates << m_folder;
    } else {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
            candidates << runtime + QLatin1Char('/') + m_name;
        candidates << QDir::tempPath() + QLatin1Char('/') + m_name + QLatin1Char('-') + QString::number(::getuid());
    }
    int error = 0;
    for (const QString& candidate : candidates) {
        error = makePrivateFolder(candidate);
        if (error == 0) {
            m_path = candidate;
            return m_path;
        }
    }
    if (m_folder.isEmpty()) {
        // Someone else holds the usual names: take a fresh folder of our own.
        QByteArray pattern = QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + m_name + QStringLiteral("-XXXXXX"));
        // mkdtemp replaces the X's inside the array itself, so pattern then holds the real name to
        // keep.
        if (::mkdtemp(pattern.data())) {
            m_path = QFile::decodeName(pattern);
            return m_path;
        }
        error = errno;
    }
    // The path is the first candidate's, while the code comes from the last attempt.
    return fileStepFailure("create private folder", encodedPath(candidates.value(0)), error ? error : EPERM);
}

QString StagingFolder::newFilePath(const QString& prefix, const QString& suffix) const
{
    if (m_path.isEmpty())
        return {};
    return m_path + QLatin1Char('/') + prefix + QString::fromStdString(newUuid()) + suffix;
}

int makePrivateFolder(const QString& path)
{
    const std::string p = encodedPath(path);
    if (::mkdir(p.c_str(), 0700) == 0)
        return 0;
    if (errno != EEXIST)
        return errno;
    struct stat st {};
    // lstat looks at a link itself rather than its target, so a link to a folder fails S_ISDIR.
    // The mask 077 covers every group and other bit: mode 0750 leaves 050 and is turned down.
    if (::lstat(p.c_str(), &st) != 0)
        return errno;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0)
        return EEXIST;
    return 0;
}

Result<void> writeNewPrivateFile(const QString& path, std::string_view bytes)
{
    const std::string target = encodedPath(path);
    UniqueFd fd(retryEintr([&] { return ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600); }));
    if (!fd.valid())
        return fileStepFailure("create", target, errno);
    int result = writeAll(fd.get(), bytes);
    if (result == 0 && retryEintr([&] { return ::fsync(fd.get()); }) != 0)
        result = errno;
    // Closing can still report a write error, so its result counts before the file is called
    // written.
    if (result == 0)
        result = fd.close();
    // O_EXCL means this call created the file, so the unlink cannot hit one that was there
    // earlier.
    if (result != 0) {
        ::unlink(target.c_str());
        return fileStepFailure("write", target, result);
    }
    return {};
}

Result<void> moveFileNoReplace(const QString& from, const QString& to)
{
    const std::string source = encodedPath(from);
    const std::string target = encodedPath(to);
    int result = renameNoReplace(source, target);
    if (result == 0)
        return {};
    // Only EXDEV, a move between file systems, leads to the copy. Other errors, such as an
    // existing target, end here with the source untouched.
    if (result != EXDEV)
        return fileStepFailure("move", target, result);
    std::string bytes;
    if ((result = readFile(source, bytes)) != 0)
        return fileStepFailure("read", source, result);
    // The source is unlinked only after the copy has been written, synced and closed.
    if (Result<void> written = writeNewPrivateFile(to, bytes); !written)
        return written;
    ::unlink(source.c_str());
    return {};
}

void removeFileQuietly(const QString& path)
{
    if (!path.isEmpty())
        ::unlink(QFile::encodeName(path).constData());
}

} // namespace corvane
