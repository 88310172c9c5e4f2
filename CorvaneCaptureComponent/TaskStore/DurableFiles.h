#pragma once
// Crash-safe replacement of a file, confined to a root folder, and flushes of
// files and folders that other code created below that root.
//
// A replacement writes a scratch file beside the target (target + ".tmp"),
// flushes it, re-checks the path, renames it over the target and flushes the
// folder. Paths are checked component by component with lstat, and then acted
// on only through descriptors opened by walking down from the root with
// O_NOFOLLOW, so a link swapped in after the check is never followed.
//
// Threads: no lock and no state besides the hook; callers serialise their own
// use (the store under its lock, the editor on the main thread).
// Failures: refusals throw TaskStoreError::invalidRecord with a fixed text;
// system calls throw PosixError; a replacement that fails once its scratch file
// is open throws DurableFiles::Failure.

#include "platform/Posix.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace corvane {

// The few system calls of the durable layer. Each returns what the POSIX call
// returns and leaves errno set on failure. The real calls are the defaults, so a
// test overrides only the call it wants to fail or watch.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int openAt(int dirFd, const char* name, int flags, mode_t mode);
    // A gathered write (writev): the pieces in order, possibly only in part.
    virtual ssize_t write(int fd, const struct iovec* pieces, int count);
    virtual int fsyncFile(int fd);
    virtual int fsyncDirectory(int fd);
    virtual int close(int fd);
    virtual int renameAt(int fromDirFd, const char* from, int toDirFd, const char* to);
    virtual int unlinkAt(int dirFd, const char* name, int flags);

    // The process-wide real calls.
    static FileCalls& real();
};

// Refusal texts (shown after the invalid-record prefix).
namespace durable_text {
inline constexpr const char* kOutsideRoot = "持久化路径越界";
inline constexpr const char* kUnsafeLink = "持久化路径含不安全链接";
inline constexpr const char* kBadKind = "持久化文件类型无效";
inline constexpr const char* kBadScratch = "持久化临时文件类型无效";
inline constexpr const char* kTargetNotFile = "持久化目标不是文件";
inline constexpr const char* kReplacedUnconfirmed = "文件已替换，但持久化尚未确认；请重新核对保存状态";
} // namespace durable_text

class DurableFiles {
public:
    enum class Step { Write, FileSync, Rename, DirectorySync };

    static std::string_view stepName(Step step); // "write", "fileSync", "rename", "directorySync"
    static std::optional<Step> stepFromName(std::string_view name);

    // A replacement that failed after its scratch file was opened.
    class Failure : public std::exception {
    public:
        Failure(Step step, bool replaced, std::exception_ptr underlying);
        Step step() const { return m_step; }
        // True only when the rename happened and the folder flush failed.
        bool replaced() const { return m_replaced; }
        const std::exception_ptr& underlying() const { return m_underlying; }
        const std::string& description() const { return m_description; }
        const char* what() const noexcept override { return m_description.c_str(); }

    private:
        Step m_step;
        bool m_replaced;
        std::exception_ptr m_underlying;
        std::string m_description;
    };

    // Called just before each step with the step and the path it concerns; if it
    // throws, the step is not performed. Unset by default.
    using StepHook = std::function<void(Step, const std::string& path)>;

    explicit DurableFiles(FileCalls& calls = FileCalls::real());

    StepHook beforeStep;

    // Confinement check: the standardized item is the root or below it, and every
    // existing component from the item up to the root (both included) is a folder
    // or a regular file with one link. Missing components are accepted.
    void check(const std::string& item, const std::string& root) const;

    // What a replacement leaves behind for its caller.
    struct Replaced {
        // The new file's identity, taken from the written scratch file after its
        // flush (the rename keeps device, inode, size and modification time).
        struct stat written {};
        // The file that was replaced, still open so that the kernel frees its
        // pages only when this is closed (by the caller, off its own thread).
        UniqueFd previous;
    };

    // Durably replaces (or creates) target with exactly content.
    void replace(std::string_view content, const std::string& target, const std::string& root);
    // The same with content given as pieces, written in order without joining
    // them; out (when given) receives the new file's identity and the old file.
    void replace(std::span<const std::string_view> pieces, const std::string& target, const std::string& root,
                 Replaced* out = nullptr);

    // Removes target's left-over scratch file, if any, then flushes its folder.
    void discardScratch(const std::string& target, const std::string& root);

    // Flushes folder and every existing folder above it up to and including root.
    void syncParents(const std::string& folder, const std::string& root);

    // Flushes every file and folder below folder, depth first, then folder itself.
    void syncTree(const std::string& folder, const std::string& root);

    // Opens item without following a link, checks its kind (a folder, or a regular
    // file with one link) and flushes it. Does not check confinement.
    void flush(const std::string& item, bool directory);

    // check(item, root), then flush of the item reached from root's descriptor.
    void flushBelow(const std::string& item, const std::string& root, bool directory);

    // lstat of path; absent when it does not exist; other errors throw PosixError.
    static std::optional<struct stat> metadata(const std::string& path);

    static std::string scratchPath(const std::string& target) { return target + ".tmp"; }

    FileCalls& calls() const { return m_calls; }

private:
    void runHook(Step step, const std::string& path) const;
    void writeScratch(int fd, std::span<const std::string_view> pieces, const std::string& scratch) const;

    FileCalls& m_calls;
};

// Description of an exception held in an exception_ptr (what(), or a fixed text).
std::string describeException(const std::exception_ptr& error);

} // namespace corvane
