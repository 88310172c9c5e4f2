/*
 * Takes a folder's lock and words the failures for the user. A failed lockFolderAt returns an
 * errno value that folderLockFailure turns into a sentence, passing causes that concern the folder
 * itself on to folderFailure.
 */
#include "native-host/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace corvane {

int lockFolderAt(int folderFd, UniqueFd& out)
{
    UniqueFd fd(retryEintr([&] {
        // O_NOFOLLOW makes a symbolic link at this name fail with ELOOP, which folderLockFailure
        // reports as a link.
        return ::openat(folderFd, kFolderLockName, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    }));
    if (!fd.valid())
        return errno;
    // On failure errno is copied into the return value before fd closes, and out stays untouched.
    if (retryEintr([&] { return ::flock(fd.get(), LOCK_EX | LOCK_NB); }) != 0)
        return errno;
    out = std::move(fd);
    return 0;
}

std::string folderLockFailure(const std::string& subject, int error, const std::string& lockPath)
{
    if (error == EWOULDBLOCK)
        return subject + "正在由另一个进程使用";
    const std::string detail = errnoMessage("open", lockPath, error);
    switch (error) {
    case EROFS:
    case EACCES:
    case EPERM:
        // For example, EACCES on "截图目录" gives "没有截图目录的写入权限，请检查文件夹权限：" and then the detail.
        return folderFailure(subject, error, detail);
    case ELOOP:
        return subject + "中的锁文件 .host.lock 是符号链接，已拒绝使用；请删除该链接后重试：" + detail;
    case ENOSPC:
    case EDQUOT:
        return "磁盘空间不足，" + subject + "无法加锁；请清理磁盘后重试：" + detail;
    default:
        return subject + "无法加锁，请检查其中的 .host.lock：" + detail;
    }
}

std::string folderFailure(const std::string& subject, int error, const std::string& detail)
{
    switch (error) {
    case EROFS:
        return subject + "所在的磁盘是只读的，请换用可写的文件夹：" + detail;
    case EACCES:
    case EPERM:
        return "没有" + subject + "的写入权限，请检查文件夹权限：" + detail;
    case ENOTDIR:
    case EEXIST:
        return subject + "或它上层的路径中有一项是文件而不是文件夹，请换用其他文件夹：" + detail;
    case ENOENT:
        return subject + "的路径中有一项不存在，请换用其他文件夹：" + detail;
    // Here ELOOP concerns the folder's path, not the lock file, hence the separate wording.
    case ELOOP:
        return subject + "的路径中符号链接过多或成环，请换用其他文件夹：" + detail;
    case ENAMETOOLONG:
        return subject + "的路径过长，请换用其他文件夹：" + detail;
    case ENOSPC:
    case EDQUOT:
        return "磁盘空间不足，" + subject + "无法建立；请清理磁盘后重试：" + detail;
    default:
        return subject + "无法使用，请换用其他文件夹：" + detail;
    }
}

} // namespace corvane
