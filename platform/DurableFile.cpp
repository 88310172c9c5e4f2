/*
 * Replaces files so that a crash leaves either the old or the new content under the name.
 * replaceFileDurably opens the folder, picks a random scratch name and calls
 * replaceThroughScratch, which writes, flushes, closes, renames and flushes the folder in that
 * fixed order. Inside, failures travel as exceptions that carry the step they happened at; the
 * by-path function turns them into a DurableWriteResult. The system calls that change or flush
 * files go through the FileCalls object passed in.
 */
#include "platform/DurableFile.h"

#include "platform/Posix.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <random>
#include <vector>

namespace corvane {

// ---- the real calls ----

int FileCalls::openAt(int dirFd, const char* name, int flags, mode_t mode)
{
    return retryEintr([&] { return ::openat(dirFd, name, flags, mode); });
}

ssize_t FileCalls::write(int fd, const void* data, std::size_t size)
{
    return retryEintr([&] { return ::write(fd, data, size); });
}

ssize_t FileCalls::writeVector(int fd, const iovec* pieces, int count)
{
    return retryEintr([&] { return ::writev(fd, pieces, count); });
}

int FileCalls::fsyncFile(int fd)
{
    return retryEintr([&] { return ::fsync(fd); });
}

int FileCalls::fsyncDirectory(int fd)
{
    return retryEintr([&] { return ::fsync(fd); });
}

int FileCalls::close(int fd)
{
    return ::close(fd);
}

int FileCalls::renameAt(int fromDirFd, const char* from, int toDirFd, const char* to)
{
    return retryEintr([&] { return ::renameat(fromDirFd, from, toDirFd, to); });
}

int FileCalls::unlinkAt(int dirFd, const char* name, int flags)
{
    return retryEintr([&] { return ::unlinkat(dirFd, name, flags); });
}

// ---- steps and errors ----

std::string_view durableStepName(DurableStep step)
{
    switch (step) {
    case DurableStep::Write: return "write";
    case DurableStep::FileSync: return "fileSync";
    case DurableStep::Rename: return "rename";
    case DurableStep::DirectorySync: return "directorySync";
    }
    return "write";
}

std::optional<DurableStep> durableStepFromName(std::string_view name)
{
    // Searches by durableStepName, so the spelling of each step is kept in one place.
    for (DurableStep step : {DurableStep::Write, DurableStep::FileSync, DurableStep::Rename, DurableStep::DirectorySync}) {
        if (durableStepName(step) == name)
            return step;
    }
    return std::nullopt;
}

namespace {

// Rethrows the stored exception to learn its type. A null pointer or anything but a PosixError
// gives 0, meaning no system call failed.
int errnoOf(const std::exception_ptr& failure)
{
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const PosixError& e) {
        return e.error();
    } catch (...) {
    }
    return 0;
}

} // namespace

DurableStepError::DurableStepError(DurableStep step, const std::exception_ptr& underlying)
    : DurableStepError(kDurableStepErrorDomain, step, errnoOf(underlying),
                       std::string(durableStepName(step)) + ": " + describeFailure(underlying))
{
}

DurableStepError::DurableStepError(std::string_view domainPrefix, DurableStep step, int error, std::string text)
    : Error(std::string(domainPrefix) + "." + std::string(durableStepName(step)), error, std::move(text))
{
}

DurableStep DurableStepError::step() const
{
    // Every constructor ends the domain with the step's name.
    const std::string& name = domain();
    // The step is not stored separately but read back from the domain: "DurableFile.fileSync"
    // yields "fileSync". A step name must therefore never contain a dot.
    return durableStepFromName(std::string_view(name).substr(name.rfind('.') + 1)).value_or(DurableStep::Write);
}

std::string DurableWriteResult::message(const std::string& path) const
{
    return errnoMessage(durableStepName(step), path, error);
}

// ---- writing ----

namespace {

// writev takes at most IOV_MAX pieces at a time.
constexpr std::size_t kMostPieces = IOV_MAX;

} // namespace

void writePieces(FileCalls& calls, int fd, std::span<const std::string_view> pieces, const std::string& path)
{
    std::vector<iovec> left;
    left.reserve(pieces.size());
    for (std::string_view piece : pieces) {
        // Empty pieces are dropped, since a zero-length write returns 0 and would be taken for the
        // error below. With no bytes at all, no call is made.
        if (!piece.empty())
            left.push_back(iovec{const_cast<char*>(piece.data()), piece.size()});
    }
    std::size_t first = 0;
    while (first < left.size()) {
        const std::size_t count = std::min(left.size() - first, kMostPieces);
        const ssize_t n = count == 1 ? calls.write(fd, left[first].iov_base, left[first].iov_len)
                                     : calls.writeVector(fd, &left[first], static_cast<int>(count));
        if (n < 0)
            throw PosixError(errno, "write", path);
        // Without progress the loop would never end, so a write of nothing counts as an I/O error.
        if (n == 0)
            throw PosixError(EIO, "write", path);
        // Step past what was written; a short write ends inside one piece.
        auto written = static_cast<std::size_t>(n);
        // With pieces of 5, 3 and 10 bytes and 7 written, the first is passed and 2 bytes remain;
        // the second then starts 2 bytes further on with 1 left. Testing written first keeps
        // left[first] from being read past the last piece.
        while (written > 0 && written >= left[first].iov_len) {
            written -= left[first].iov_len;
            ++first;
        }
        if (written > 0) {
            left[first].iov_base = static_cast<char*>(left[first].iov_base) + written;
            left[first].iov_len -= written;
        }
    }
}

void replaceThroughScratch(FileCalls& calls, const ScratchReplacement& where,
                           std::span<const std::string_view> pieces, const DurableStepHook& beforeStep,
                           ReplacedFile* out)
{
    const std::string target = where.folderPath + "/" + where.targetName;
    const std::string scratch = where.folderPath + "/" + where.scratchName;
    auto hook = [&](DurableStep step, const std::string& path) {
        if (beforeStep)
            beforeStep(step, path);
    };

    // O_EXCL makes an existing name fail with EEXIST. The open stands outside the try block, so
    // that failure stays a PosixError and the cleanup below cannot remove a file this call did not
    // create.
    const int fd = calls.openAt(where.folderFd, where.scratchName.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, where.mode);
    if (fd < 0)
        throw PosixError(errno, "open", scratch);

    // openFd tells the handler whether the descriptor still needs closing, and step which stage to
    // report. Each step is set before its hook runs, so a hook that throws is charged to the right
    // one.
    int openFd = fd;
    DurableStep step = DurableStep::Write;
    try {
        hook(DurableStep::Write, target);
        writePieces(calls, fd, pieces, scratch);
        step = DurableStep::FileSync;
        hook(DurableStep::FileSync, scratch);
        if (calls.fsyncFile(fd) != 0)
            throw PosixError(errno, "fsync", scratch);
        // Needs the descriptor, so it comes before the close; a failure here is reported as the
        // file flush.
        if (out && ::fstat(fd, &out->written) != 0)
            throw PosixError(errno, "fstat", scratch);
        // Close before the rename and check it: a late write error reported by
        // close must keep the old file, not surface after the new one is in place.
        openFd = -1;
        if (calls.close(fd) != 0)
            throw PosixError(errno, "close", scratch);
        step = DurableStep::Rename;
        hook(DurableStep::Rename, target);
        // A failed open just leaves previous invalid, as when there is no old file, and the
        // replacement goes on. O_NONBLOCK keeps a FIFO under that name from stalling the open.
        if (out) {
            // Held across the rename: the last close of the old file is where the
            // kernel drops its pages, and the caller does that on another thread.
            out->previous.reset(calls.openAt(where.folderFd, where.targetName.c_str(),
                                             O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0));
        }
        if (calls.renameAt(where.folderFd, where.scratchName.c_str(), where.folderFd, where.targetName.c_str()) != 0)
            throw PosixError(errno, "rename", scratch);
    } catch (...) {
        if (openFd >= 0)
            calls.close(openFd);
        // The errno that matters is already held in the exception, so these cleanup calls may
        // overwrite the global one.
        calls.unlinkAt(where.folderFd, where.scratchName.c_str(), 0); // result ignored
        throw DurableStepError(step, std::current_exception());
    }

    // A separate try block, because after the rename the scratch name is gone and there is nothing
    // to remove. The error's replaced() is true from here on.
    try {
        hook(DurableStep::DirectorySync, where.folderPath);
        if (calls.fsyncDirectory(where.folderFd) != 0)
            throw PosixError(errno, "fsync", where.folderPath);
    } catch (...) {
        throw DurableStepError(DurableStep::DirectorySync, std::current_exception());
    }
}

namespace {

// A hidden name no other writer picks: two processes may replace one file.
std::string randomScratchName(const std::string& name)
{
    // One generator per thread needs no lock. Twelve hex digits use 48 bits of a single 64-bit
    // draw, and "a.txt" becomes ".a.txt.", the digits, then ".tmp".
    static thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string suffix;
    std::uint64_t bits = random();
    for (int i = 0; i < 12; ++i, bits >>= 4)
        suffix.push_back(kHex[bits & 0xF]);
    return "." + name + "." + suffix + ".tmp";
}

UniqueFd openFolder(FileCalls& calls, const std::string& path)
{
    // O_DIRECTORY makes a path that is no folder fail at once; a read-only descriptor is enough
    // for the calls relative to it and for its flush.
    return UniqueFd(calls.openAt(AT_FDCWD, path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
}

} // namespace

DurableWriteResult replaceFileDurably(FileCalls& calls, const std::string& path, std::string_view bytes, mode_t mode)
{
    DurableWriteResult result;
    ScratchReplacement where;
    where.folderPath = folderOfPath(path);
    where.targetName = nameOfPath(path);
    where.mode = mode;
    UniqueFd folder = openFolder(calls, where.folderPath);
    if (!folder.valid()) {
        // step keeps its default, Write, and replaced stays false, as nothing was touched.
        result.error = errno;
        return result;
    }
    where.folderFd = folder.get();
    const std::string_view pieces[] = {bytes};
    // Only a scratch name already taken leads to another round with a fresh name. After eight such
    // collisions the result carries EEXIST.
    for (int attempt = 0; attempt < 8; ++attempt) {
        where.scratchName = randomScratchName(where.targetName);
        try {
            replaceThroughScratch(calls, where, pieces);
            result.error = 0;
            result.replaced = true;
            return result;
        } catch (const DurableStepError& failure) {
            result.step = failure.step();
            result.replaced = failure.replaced();
            // Zero would read as success in succeeded(), so a failure without an errno becomes
            // EIO.
            result.error = failure.error() != 0 ? failure.error() : EIO;
            return result;
        } catch (const PosixError& error) {
            result.error = error.error();
            if (result.error != EEXIST)
                return result;
        }
    }
    return result;
}

int fsyncDirectory(FileCalls& calls, const std::string& path)
{
    UniqueFd folder = openFolder(calls, path);
    if (!folder.valid())
        return errno;
    // errno is copied into the return value before folder's destructor runs, so closing cannot
    // disturb it.
    if (calls.fsyncDirectory(folder.get()) != 0)
        return errno;
    return folder.close();
}

} // namespace corvane
