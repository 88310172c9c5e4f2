#pragma once
// Test support: the real file calls with one chosen call failing, and a log
// of the calls made. Shared by every test of a durable writer.

#include "platform/DurableFile.h"

#include <fcntl.h>

#include <cerrno>
#include <string>
#include <vector>

namespace corvane::testing {

class FaultyFileCalls : public FileCalls {
public:
    // "open" (creating a file only), "write", "fsyncFile", "fsyncDirectory",
    // "close", "rename", "unlink"; empty fails nothing.
    std::string failing;
    int error = EIO;
    // How many more times the chosen call fails; negative: every time.
    int times = -1;
    // Every write writes nothing (the layer must not loop forever).
    bool writeReturnsZero = false;
    std::vector<std::string> log;

    int openAt(int dirFd, const char* name, int flags, mode_t mode) override
    {
        if ((flags & O_CREAT) && fail("open"))
            return -1;
        return FileCalls::openAt(dirFd, name, flags, mode);
    }
    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        if (writeReturnsZero)
            return 0;
        return fail("write") ? -1 : FileCalls::write(fd, data, size);
    }
    ssize_t writeVector(int fd, const iovec* pieces, int count) override
    {
        if (writeReturnsZero)
            return 0;
        return fail("write") ? -1 : FileCalls::writeVector(fd, pieces, count);
    }
    int fsyncFile(int fd) override { return fail("fsyncFile") ? -1 : FileCalls::fsyncFile(fd); }
    int fsyncDirectory(int fd) override { return fail("fsyncDirectory") ? -1 : FileCalls::fsyncDirectory(fd); }
    int close(int fd) override
    {
        if (fail("close")) {
            FileCalls::close(fd); // the descriptor is gone either way
            return -1;
        }
        return FileCalls::close(fd);
    }
    int renameAt(int a, const char* from, int b, const char* to) override
    {
        return fail("rename") ? -1 : FileCalls::renameAt(a, from, b, to);
    }
    int unlinkAt(int dirFd, const char* name, int flags) override
    {
        return fail("unlink") ? -1 : FileCalls::unlinkAt(dirFd, name, flags);
    }

private:
    bool fail(const char* call)
    {
        log.emplace_back(call);
        if (failing != call || times == 0)
            return false;
        if (times > 0)
            --times;
        errno = error;
        return true;
    }
};

} // namespace corvane::testing
