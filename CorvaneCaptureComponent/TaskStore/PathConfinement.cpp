/*
 * Proves that a path lies below a root by comparing components as text, then walking the disk one
 * open folder at a time. Both paths are split first, so a malformed one fails before any file
 * system call. The root is opened by its full path, and each later component is looked at and
 * opened relative to the descriptor of the folder above it. The descriptor from the last step is
 * the result, tied to the file that was checked even if its name is later given to another.
 */
#include "CorvaneCaptureComponent/TaskStore/PathConfinement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace corvane {

const char* OCRDiagnosticError::description(Kind kind)
{
    switch (kind) {
    case Kind::UnsafePath: return "诊断文件路径异常，未导出任何内容。";
    case Kind::MissingOriginal: return "找不到该任务的原始截图，未导出诊断包。";
    case Kind::ArchiveFailed: return "诊断包未能生成，请重试；原任务不受影响。";
    case Kind::InvalidDestination: return "无法安全写入所选位置，请换一个保存位置。";
    }
    // Reached only when an integer code cast to Kind matches none of the cases.
    return "诊断文件路径异常，未导出任何内容。";
}

namespace OCRDiagnostics {

std::vector<std::string> checkedComponents(const std::string& path)
{
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos)
        throw OCRDiagnosticError::unsafePath();
    std::vector<std::string> parts;
    std::size_t begin = 0;
    // Each round takes the text up to the next slash. For "/a//b" the pieces are empty, "a", empty
    // and "b", and the last round sets begin to 6, past the size of 5.
    while (begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string::npos)
            end = path.size();
        if (end > begin) {
            std::string piece = path.substr(begin, end - begin);
            if (piece == "." || piece == "..")
                throw OCRDiagnosticError::unsafePath();
            parts.push_back(std::move(piece));
        }
        begin = end + 1;
    }
    return parts;
}

namespace {

bool sameFile(const struct stat& a, const struct stat& b)
{
    // Inode numbers are unique only within one device, so both fields must agree.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens what st describes at name below dirFd, and makes sure it is still it.
UniqueFd openChecked(int dirFd, const std::string& name, const struct stat& st, const std::string& path)
{
    // O_NONBLOCK matters if a pipe has taken the file's place since the look: opening it for
    // reading would otherwise wait for a writer.
    const int flags = S_ISDIR(st.st_mode) ? (O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                                          : (O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    UniqueFd fd(retryEintr([&] { return ::openat(dirFd, name.c_str(), flags); }));
    if (!fd.valid()) {
        if (errno == ELOOP || errno == ENOTDIR)
            throw OCRDiagnosticError::unsafePath();
        throw PosixError(errno, "open", path);
    }
    struct stat now {};
    if (::fstat(fd.get(), &now) != 0)
        throw PosixError(errno, "fstat", path);
    if (!sameFile(now, st))
        throw OCRDiagnosticError::unsafePath(); // swapped between the look and the open
    return fd;
}

} // namespace

UniqueFd openSafe(const std::string& item, const std::string& root, PathKind kind)
{
    const bool directory = kind == PathKind::directory;
    const std::vector<std::string> rootParts = checkedComponents(root);
    const std::vector<std::string> itemParts = checkedComponents(item);
    // Equal counts could at best name the root itself, which is not strictly below it. A root of
    // "/" has no components and is refused too.
    if (rootParts.empty() || itemParts.size() <= rootParts.size())
        throw OCRDiagnosticError::unsafePath();
    for (std::size_t i = 0; i < rootParts.size(); ++i) {
        // Whole components are compared, so "/data/ab" does not pass as lying below "/data/a", as
        // a plain prefix test would allow.
        if (rootParts[i] != itemParts[i])
            throw OCRDiagnosticError::unsafePath();
    }

    // Rebuilding the path drops a trailing slash, which would make lstat follow a link in the last
    // place.
    std::string path;
    for (const std::string& piece : rootParts)
        path += "/" + piece;
    struct stat rootStat {};
    if (::lstat(path.c_str(), &rootStat) != 0)
        throw PosixError(errno, "lstat", path);
    if (!S_ISDIR(rootStat.st_mode))
        throw OCRDiagnosticError::unsafePath(); // a link or anything but a folder
    UniqueFd fd(retryEintr([&] { return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); }));
    if (!fd.valid()) {
        if (errno == ELOOP || errno == ENOTDIR)
            throw OCRDiagnosticError::unsafePath();
        throw PosixError(errno, "open", path);
    }

    // Walking down through descriptors without following links also keeps the
    // resolved item below the resolved root: nothing below the root is resolved.
    for (std::size_t i = rootParts.size(); i < itemParts.size(); ++i) {
        const std::string& name = itemParts[i];
        path += "/" + name;
        struct stat st {};
        if (::fstatat(fd.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            throw PosixError(errno, "lstat", path);
        if (S_ISLNK(st.st_mode))
            throw OCRDiagnosticError::unsafePath();
        // Every component before the last must be a folder; kind decides only for the last one.
        const bool last = i + 1 == itemParts.size();
        const bool wantFolder = !last || directory;
        if (wantFolder ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode))
            throw OCRDiagnosticError::unsafePath();
        // The child is opened through the parent's descriptor before the assignment replaces it.
        fd = openChecked(fd.get(), name, st, path);
    }
    return fd;
}

void requireSafe(const std::string& item, const std::string& root, PathKind kind)
{
    openSafe(item, root, kind);
}

} // namespace OCRDiagnostics
} // namespace corvane
