/*
 * Copies one file through two descriptors and reports success only once the bytes and the folder
 * entry are flushed. The source is opened and checked before the destination is created, so an
 * unsuitable source leaves nothing to clean up. From then on each step runs only if those before
 * it succeeded, and one shared exit removes the copy and throws.
 */
#include "CorvaneCaptureComponent/TaskStore/TaskFileCopy.h"

#include "CorvaneCaptureComponent/TaskStore/DurableFilesWalk.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"
#include "platform/Posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace corvane {

namespace {

UniqueFd openSource(const std::string& source)
{
    const std::string name = durable_walk::lastComponent(source);
    UniqueFd fd(retryEintr([&] { return ::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK); }));
    if (!fd.valid()) {
        // Saved at once, because later calls may overwrite errno.
        const int error = errno;
        if (error == ELOOP)
            throw TaskStoreError::notRegularFile(name); // the last component is a link
        throw PosixError(error, "open", source);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        throw PosixError(errno, "stat", source);
    if (!S_ISREG(st.st_mode))
        throw TaskStoreError::notRegularFile(name);
    // Back to blocking reads for the copy itself.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    // Clears only the non-blocking flag and keeps the others as they were read.
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        throw PosixError(errno, "fcntl", source);
    return fd;
}

// A failed call of the copy: its name and errno (0: the copy is whole).
struct CopyFailure {
    const char* step = "";
    int error = 0;
};

CopyFailure copyBytes(int from, int to)
{
    std::vector<char> buffer(1 << 16);
    while (true) {
        const ssize_t n = retryEintr([&] { return ::read(from, buffer.data(), buffer.size()); });
        if (n < 0)
            return {"read", errno};
        if (n == 0)
            return {};
        // A read may return fewer bytes than the buffer holds, so only the n bytes received are
        // written.
        if (const int rc = writeAll(to, std::string_view(buffer.data(), static_cast<std::size_t>(n))); rc != 0)
            return {"write", rc};
    }
}

} // namespace

void copyFileExclusively(const std::string& source, const std::string& destination)
{
    UniqueFd in = openSource(source);
    struct stat st {};
    if (::fstat(in.get(), &st) != 0)
        throw PosixError(errno, "stat", source);

    // The mask turns a source mode of 0755 into 0644, and the process umask may clear more bits.
    // An existing destination fails here with EEXIST, before the cleanup below could delete it.
    UniqueFd out(retryEintr([&] {
        return ::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      static_cast<mode_t>(st.st_mode & 0666));
    }));
    if (!out.valid())
        throw PosixError(errno, "create", destination);

    const CopyFailure copied = copyBytes(in.get(), out.get());
    // step and rc travel together: once rc is not 0 the later steps are skipped, so step still
    // names the call that failed first.
    const char* step = copied.step;
    int rc = copied.error;
    if (rc == 0) {
        step = "fsync";
        rc = ::fsync(out.get()) == 0 ? 0 : errno;
    }
    if (rc == 0) {
        step = "close";
        rc = out.close();
    }
    if (rc == 0) {
        // The new name is an entry in its folder, so flushing the file alone does not make that
        // entry durable.
        step = "fsync folder";
        FileCalls calls;
        rc = fsyncDirectory(calls, durable_walk::parentPath(destination));
    }
    if (rc != 0) {
        out.reset();
        ::unlink(destination.c_str());
        // A failed read names the source; every other failure the destination.
        throw PosixError(rc, step, step == std::string_view("read") ? source : destination);
    }
}

} // namespace corvane
