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
// The replacement itself is platform's replaceThroughScratch; this layer adds
// the confinement to the store's root.
//
// Threads: no lock and no state besides the hook; callers serialise their own
// use (the store under its lock, the editor on the main thread).
// Failures: refusals throw TaskStoreError::invalidRecord with a fixed text;
// system calls throw PosixError; a replacement that fails once its scratch file
// is open throws DurableFiles::Failure.

#include "platform/DurableFile.h"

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

inline constexpr std::string_view kDurableFilesErrorDomain = "DurableFiles";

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
    using Step = DurableStep;

    static std::string_view stepName(Step step) { return durableStepName(step); }
    static std::optional<Step> stepFromName(std::string_view name) { return durableStepFromName(name); }

    // A replacement that failed after its scratch file was opened: domain
    // "DurableFiles.<step name>", errno (or 0) as the code, step and replaced
    // as in DurableStepError, and the store's own text.
    class Failure : public DurableStepError {
    public:
        explicit Failure(const DurableStepError& failure);
        const std::string& description() const { return text(); }
    };

    // Called just before each step with the step and the path it concerns; if it
    // throws, the step is not performed. Unset by default.
    using StepHook = DurableStepHook;

    // calls outlives this object.
    explicit DurableFiles(FileCalls& calls);

    StepHook beforeStep;

    // Confinement check: the standardized item is the root or below it, and every
    // existing component from the item up to the root (both included) is a folder
    // or a regular file with one link. Missing components are accepted.
    void check(const std::string& item, const std::string& root) const;

    // What a replacement leaves behind: the new file's identity after its flush
    // and the replaced file, still open (see ReplacedFile).
    using Replaced = ReplacedFile;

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

    FileCalls& m_calls;
};

} // namespace corvane
