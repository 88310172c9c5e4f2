/*
 * Wraps Linux file calls so that failures come back as errno values, and turns such a value into a
 * readable PosixError. Reading by path opens the file and hands the descriptor to readAll();
 * opening below a root walks the path one folder at a time in openBelowAt(). UniqueFd owns the
 * descriptors opened here, so early returns close them. Because errno is shared by all calls on a
 * thread, it is copied wherever another call could overwrite it before it is returned.
 */
#include "platform/Posix.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <system_error>
#include <vector>

namespace corvane {

namespace {

FileIdentity identityFrom(const struct statx& stx)
{
    FileIdentity identity;
    identity.device = static_cast<std::uint64_t>(makedev(stx.stx_dev_major, stx.stx_dev_minor));
    identity.inode = stx.stx_ino;
    // The kernel sets this bit only when it filled in the birth time. Otherwise the birth fields
    // stay zero and hasBirthTime stays false, so a real time of 0 can be told from a missing one.
    if (stx.stx_mask & STATX_BTIME) {
        identity.hasBirthTime = true;
        identity.birthSeconds = stx.stx_btime.tv_sec;
        identity.birthNanoseconds = stx.stx_btime.tv_nsec;
    }
    return identity;
}

} // namespace

std::string folderOfPath(const std::string& path)
{
    // "a/b/c" gives "a/b", "/etc" gives "/" and "c" gives "."; a trailing slash counts as a
    // separator, so "a/" gives "a".
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string nameOfPath(const std::string& path)
{
    // A path ending in a slash has an empty name: "a/b/" gives "".
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string errnoMessage(std::string_view operation, std::string_view path, int error)
{
    std::string text(operation);
    text.push_back(' ');
    text.append(path);
    text.append(": ");
    text.append(std::generic_category().message(error));
    return text;
}

namespace {

// A sentence a person can act on; the call, its path and the system's reason
// follow it, so a PosixError's text may reach a person as it is.
const char* systemFailureSentence(int error)
{
    // Not every code comes from the system: readAll() answers EFBIG for its own limit and
    // writeAll() answers EIO for a write of nothing. Codes without a case, such as the EINVAL of
    // openBelowAt(), get the general sentence.
    switch (error) {
    case ENOENT:
        return "找不到文件或文件夹，可能已被移动或删除";
    case EACCES:
    case EPERM:
        return "没有访问此文件的权限";
    case ELOOP:
        return "路径含符号链接，已拒绝";
    case ENOSPC:
    case EDQUOT:
        return "磁盘空间不足";
    case EROFS:
        return "磁盘只读，无法写入";
    case EEXIST:
        return "同名文件已存在";
    case ENOTDIR:
        return "路径中有一项不是文件夹";
    case EISDIR:
        return "这是文件夹，不是文件";
    case ENAMETOOLONG:
        return "文件名或路径过长";
    case EMFILE:
    case ENFILE:
        return "打开的文件过多，请稍后再试";
    case EIO:
        return "读写磁盘时出错";
    case EXDEV:
        return "不能跨磁盘移动此文件";
    case EFBIG:
        return "文件过大";
    default:
        return "文件操作失败";
    }
}

} // namespace

PosixError::PosixError(int error, std::string_view operation, std::string_view path)
    : Error(std::string(kPosixErrorDomain), error,
            std::string(systemFailureSentence(error)) + "：" + errnoMessage(operation, path, error))
{
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept
{
    // release() empties other before reset() closes the old descriptor and takes the new one, so
    // two objects never own the same number.
    if (this != &other)
        reset(other.release());
    return *this;
}

void UniqueFd::reset(int fd)
{
    // Resetting to the number already held must not close it, or the object would keep a dead
    // descriptor.
    if (m_fd >= 0 && m_fd != fd)
        ::close(m_fd);
    m_fd = fd;
}

int UniqueFd::close()
{
    // Ownership is given up first, so the destructor cannot close the same number again after it
    // may have been reused for another file.
    const int fd = release();
    if (fd < 0)
        return 0;
    // Linux releases the descriptor even when close fails; never retry.
    return ::close(fd) == 0 ? 0 : errno;
}

int writeAll(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    // If 4 of 10 bytes are taken, the next call starts at offset 4 with 6 left. Empty input
    // returns 0 without calling write(), and after an error the bytes already written stay in the
    // file.
    while (done < bytes.size()) {
        const ssize_t n = retryEintr([&] { return ::write(fd, bytes.data() + done, bytes.size() - done); });
        if (n < 0)
            return errno;
        // Without this, a write that makes no progress would loop forever.
        if (n == 0)
            return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

int readFile(const std::string& path, std::string& out, std::size_t limit)
{
    // Cleared here as well because a failed open returns before readAll() is reached.
    out.clear();
    // O_NONBLOCK: a pipe planted under the name must not hang the open.
    UniqueFd fd(retryEintr([&] { return ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC); }));
    if (!fd.valid())
        return errno;
    return readAll(fd.get(), out, limit);
}

int readAll(int fd, std::string& out, std::size_t limit)
{
    out.clear();
    struct stat st {};
    // The size is only an early check and a hint for reserving. Pipes and files that report size 0
    // skip it and are bounded by the loop alone.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        // Refused before anything is allocated or read.
        if (static_cast<std::uint64_t>(st.st_size) > limit)
            return EFBIG;
        out.reserve(static_cast<std::size_t>(st.st_size));
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = retryEintr([&] { return ::read(fd, buffer, sizeof buffer); });
        if (n < 0) {
            const int error = errno;
            out.clear();
            return error;
        }
        if (n == 0)
            break;
        // Tested before appending, so out never grows past limit: with limit 10 and 8 bytes held,
        // 2 more are accepted and 3 more give EFBIG.
        if (out.size() + static_cast<std::size_t>(n) > limit) {
            out.clear();
            out.shrink_to_fit();
            return EFBIG;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return 0;
}

int openBelowAt(int rootFd, std::string_view relative, int flags, UniqueFd& out, mode_t mode)
{
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    // The bound is <= so that the piece after a final slash is looked at too: "a/" yields "a" and
    // then an empty part, which is refused, as is an empty path. All parts are checked before
    // anything is opened.
    while (begin <= relative.size()) {
        std::size_t end = relative.find('/', begin);
        if (end == std::string_view::npos)
            end = relative.size();
        const std::string_view part = relative.substr(begin, end - begin);
        if (part.empty() || part == "." || part == "..")
            return EINVAL;
        parts.push_back(part);
        begin = end + 1;
    }
    if (parts.empty())
        return EINVAL;
    // rootFd is borrowed from the caller and never closed here; only folders opened on the way go
    // into held.
    int dirFd = rootFd;
    UniqueFd held;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string name(parts[i]);
        const bool last = i + 1 == parts.size();
        // For "a/b/c", a and b are opened as folders and only c gets the caller's flags.
        // O_NOFOLLOW guards just the last component of a single open, which is why each step opens
        // one name.
        const int how = last ? flags | O_NOFOLLOW | O_CLOEXEC : O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        UniqueFd next(retryEintr([&] { return ::openat(dirFd, name.c_str(), how, mode); }));
        if (!next.valid()) {
            // Copied now because fstatat() below may change errno.
            int error = errno;
            // O_DIRECTORY can win over O_NOFOLLOW: a link to a folder must read as a link.
            if (error == ENOTDIR) {
                struct stat st {};
                if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
                    error = ELOOP;
            }
            return error;
        }
        // The assignment closes the parent folder, which is no longer needed once its child is
        // open; dirFd must then be updated, as its old number is gone.
        held = std::move(next);
        dirFd = held.get();
    }
    // out is assigned only after every step succeeded, so a failure leaves the caller's descriptor
    // as it was.
    out = std::move(held);
    return 0;
}

int openBelow(const std::string& root, std::string_view relative, int flags, UniqueFd& out, mode_t mode)
{
    // No O_NOFOLLOW here: root may itself be a link to a folder.
    const UniqueFd rootFd(retryEintr([&] { return ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    if (!rootFd.valid())
        return errno;
    return openBelowAt(rootFd.get(), relative, flags, out, mode);
}

int renameNoReplace(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    const int error = errno;
    // Only these two codes lead to the fallback; others, such as EEXIST for a taken target, are
    // final.
    if (error != EINVAL && error != ENOSYS)
        return error;
    // The file system refuses the flag: link() also fails when the target exists.
    if (::link(from.c_str(), to.c_str()) != 0)
        return errno;
    // Unlike the single rename, both names exist for a moment between link() and this call.
    if (::unlink(from.c_str()) != 0) {
        const int unlinkError = errno;
        ::unlink(to.c_str()); // undo, so no second name is left behind
        return unlinkError;
    }
    return 0;
}

std::optional<FileIdentity> fileIdentity(const std::string& path, bool followLinks, int* error)
{
    struct statx stx {};
    const int flags = followLinks ? 0 : AT_SYMLINK_NOFOLLOW;
    if (::statx(AT_FDCWD, path.c_str(), flags, STATX_INO | STATX_BTIME, &stx) != 0) {
        // error is optional and written only on failure, so its value means nothing when an
        // identity is returned.
        if (error)
            *error = errno;
        return std::nullopt;
    }
    return identityFrom(stx);
}

std::optional<FileIdentity> fileIdentity(int fd, int* error)
{
    struct statx stx {};
    // With AT_EMPTY_PATH and an empty path, statx() describes the open file itself, so the answer
    // holds even if its name has since been moved or replaced.
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &stx) != 0) {
        if (error)
            *error = errno;
        return std::nullopt;
    }
    return identityFrom(stx);
}

} // namespace corvane
