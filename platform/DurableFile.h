#pragma once
// The one crash-safe file replacement, and the system calls it is made of.
//
// A replacement writes a scratch file in the target's folder, flushes it,
// closes it (checked), renames it over the target and flushes the folder. On
// any failure before the rename the scratch file is removed and the old file
// stays; success is reported only after the folder flush. After a failed fsync
// the disk is unknown, so nothing is retried on that descriptor.
//
// Every call goes through FileCalls, so a test can fail any single call or
// record what each one made durable.
//
// Threads: no state besides the calls object; callers serialise their own use.

#include "platform/Error.h"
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

// The few system calls of durable writes. Each returns what the POSIX call
// returns and leaves errno set on failure; EINTR is retried inside (close
// excepted: Linux releases the descriptor even when close fails). A test
// derives from this and overrides only the calls it wants to fail or watch.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int openAt(int dirFd, const char* name, int flags, mode_t mode);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual ssize_t writeVector(int fd, const iovec* pieces, int count);
    virtual int fsyncFile(int fd);
    virtual int fsyncDirectory(int fd);
    virtual int close(int fd);
    virtual int renameAt(int fromDirFd, const char* from, int toDirFd, const char* to);
    virtual int unlinkAt(int dirFd, const char* name, int flags);
};

// The steps a replacement can fail at, in order. Creating the scratch file and
// writing to it are the write step; closing it belongs to the file flush.
enum class DurableStep { Write, FileSync, Rename, DirectorySync };

std::string_view durableStepName(DurableStep step); // "write", "fileSync", "rename", "directorySync"
std::optional<DurableStep> durableStepFromName(std::string_view name);

inline constexpr std::string_view kDurableStepErrorDomain = "DurableFile";

// A replacement that failed at one step: domain "DurableFile.<step name>", the
// failed call's errno as the code (0 when what failed was no system call), and
// as text "<step name>: " followed by the text of what failed. replaced is
// true only for the folder flush, the one step after the rename: the new
// content is in place but not confirmed on disk.
class DurableStepError : public Error {
public:
    DurableStepError(DurableStep step, const std::exception_ptr& underlying);
    DurableStep step() const;
    bool replaced() const { return step() == DurableStep::DirectorySync; }
    // errno of the failed call, or 0 when the failure was not a system call.
    int error() const { return code(); }

protected:
    // The same failure under another domain prefix and text, for a layer that
    // words it for its own callers.
    DurableStepError(std::string_view domainPrefix, DurableStep step, int error, std::string text);
};

// Called just before each step with the step and the path it concerns; if it
// throws, the step is not performed and the replacement fails at that step.
using DurableStepHook = std::function<void(DurableStep, const std::string& path)>;

// Where a replacement happens: an open folder and two names in it.
struct ScratchReplacement {
    int folderFd = -1;
    std::string folderPath;  // for messages and the hook
    std::string targetName;
    std::string scratchName; // must not exist yet (created with O_EXCL)
    mode_t mode = 0600;
};

// Writes pieces, in order, into fd: write for one piece, writeVector for more,
// going on after short writes. Throws PosixError naming path ("write"; EIO
// when a call writes nothing).
void writePieces(FileCalls& calls, int fd, std::span<const std::string_view> pieces, const std::string& path);

// What a replacement leaves behind for a caller that asks for it.
struct ReplacedFile {
    // The new file's identity, taken from the written scratch file after its
    // flush (the rename keeps device, inode, size and modification time).
    struct stat written {};
    // The file that was replaced (invalid when there was none), still open so
    // that the kernel frees its pages only when this is closed, which the
    // caller may do off its own thread.
    UniqueFd previous;
};

// Replaces the target with the concatenated pieces. Failing to create the
// scratch file throws PosixError (nothing was changed); any later failure
// throws DurableStepError with the step and the underlying error. out, when
// given, receives the new file's identity and the old file.
void replaceThroughScratch(FileCalls& calls, const ScratchReplacement& where,
                           std::span<const std::string_view> pieces, const DurableStepHook& beforeStep = {},
                           ReplacedFile* out = nullptr);

// Outcome of a replacement by path: error is 0 or errno; step names the failed
// step; replaced says whether the new file took the old one's place.
struct DurableWriteResult {
    int error = 0;
    DurableStep step = DurableStep::Write;
    bool replaced = false;

    bool succeeded() const { return error == 0; }
    // "<step> <path>: <strerror>"
    std::string message(const std::string& path) const;
};

// Replaces path with bytes through a scratch file with a fresh random name
// beside it (created with mode). Failures are returned, never thrown.
DurableWriteResult replaceFileDurably(FileCalls& calls, const std::string& path, std::string_view bytes,
                                      mode_t mode = 0600);

// Flushes the folder at path. Returns 0 or errno.
int fsyncDirectory(FileCalls& calls, const std::string& path);

} // namespace corvane
