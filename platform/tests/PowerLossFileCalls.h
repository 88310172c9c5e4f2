#pragma once
// Test support: the real file calls, recording what each one made durable, so
// a test can act out a power loss. A SIGKILL keeps the page cache, so only a
// model of the disk catches a missing fsync:
//  - a file's content is durable as it was at its last fsync (by inode);
//  - a folder's entries are durable as they were at its last fsync;
//  - whatever was in the tree when recording began counts as durable.
// After `budget` calls the power goes: that call and every later one fails
// with EIO and does nothing. rebuild() then writes, into an empty folder, the
// tree as the disk would hold it: durable entries only, each file with its
// durable content (empty when its content was never flushed).

#include "platform/DurableFile.h"
#include "platform/Posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace corvane::testing {

class PowerLossFileCalls : public FileCalls {
public:
    // Records the tree below root as durable.
    explicit PowerLossFileCalls(const std::string& root) : m_root(std::filesystem::canonical(root).string())
    {
        snapshotTree(m_root);
    }

    // Calls left before the power goes; negative: never.
    long budget = -1;
    // Calls made so far (the failing one included).
    long calls = 0;
    bool powerLost() const { return m_lost; }

    int openAt(int dirFd, const char* name, int flags, mode_t mode) override
    {
        return spend() ? FileCalls::openAt(dirFd, name, flags, mode) : -1;
    }
    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        return spend() ? FileCalls::write(fd, data, size) : -1;
    }
    ssize_t writeVector(int fd, const iovec* pieces, int count) override
    {
        return spend() ? FileCalls::writeVector(fd, pieces, count) : -1;
    }
    int fsyncFile(int fd) override
    {
        if (!spend())
            return -1;
        const int rc = FileCalls::fsyncFile(fd);
        if (rc == 0)
            recordContent(fd);
        return rc;
    }
    int fsyncDirectory(int fd) override
    {
        if (!spend())
            return -1;
        const int rc = FileCalls::fsyncDirectory(fd);
        if (rc == 0)
            recordFolder(pathOf(fd));
        return rc;
    }
    int close(int fd) override
    {
        if (!spend()) {
            FileCalls::close(fd); // no descriptor leaks past the power loss
            return -1;
        }
        return FileCalls::close(fd);
    }
    int renameAt(int a, const char* from, int b, const char* to) override
    {
        return spend() ? FileCalls::renameAt(a, from, b, to) : -1;
    }
    int unlinkAt(int dirFd, const char* name, int flags) override
    {
        return spend() ? FileCalls::unlinkAt(dirFd, name, flags) : -1;
    }

    // Writes the durable tree below root into target (an empty or missing folder).
    void rebuild(const std::string& target) const
    {
        std::filesystem::create_directories(target);
        rebuildFolder(m_root, target);
    }

private:
    struct Entry {
        ino_t inode = 0;
        bool folder = false;
    };

    bool spend()
    {
        ++calls;
        if (!m_lost && budget >= 0 && budget-- == 0)
            m_lost = true;
        if (m_lost)
            errno = EIO;
        return !m_lost;
    }

    static std::string pathOf(int fd)
    {
        char buffer[PATH_MAX];
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer - 1);
        if (n < 0)
            throw std::runtime_error("readlink " + link);
        return std::string(buffer, static_cast<std::size_t>(n));
    }

    void recordContent(int fd)
    {
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
            return;
        // The descriptor may be write-only: read through a second one, opened
        // by its /proc link (which readFile, refusing links, would not follow).
        UniqueFd reader(::open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDONLY | O_CLOEXEC));
        if (!reader.valid())
            throw std::runtime_error("reopen a flushed file");
        std::string bytes;
        char buffer[65536];
        ssize_t n;
        while ((n = ::pread(reader.get(), buffer, sizeof buffer, static_cast<off_t>(bytes.size()))) > 0)
            bytes.append(buffer, static_cast<std::size_t>(n));
        if (n < 0)
            throw std::runtime_error("read a flushed file");
        m_contents[st.st_ino] = std::move(bytes);
    }

    void recordFolder(const std::string& folder)
    {
        std::map<std::string, Entry> entries;
        for (const auto& item : std::filesystem::directory_iterator(folder)) {
            struct stat st {};
            if (::lstat(item.path().c_str(), &st) != 0)
                continue;
            entries[item.path().filename().string()] = Entry{st.st_ino, S_ISDIR(st.st_mode)};
        }
        m_folders[folder] = std::move(entries);
    }

    void snapshotTree(const std::string& folder)
    {
        recordFolder(folder);
        for (const auto& [name, entry] : m_folders[folder]) {
            const std::string path = folder + "/" + name;
            if (entry.folder) {
                snapshotTree(path);
            } else {
                std::string bytes;
                if (readFile(path, bytes) == 0)
                    m_contents[entry.inode] = std::move(bytes);
            }
        }
    }

    void rebuildFolder(const std::string& folder, const std::string& target) const
    {
        auto it = m_folders.find(folder);
        if (it == m_folders.end())
            return; // a folder whose entries never reached the disk is empty
        for (const auto& [name, entry] : it->second) {
            const std::string from = folder + "/" + name;
            const std::string to = target + "/" + name;
            if (entry.folder) {
                std::filesystem::create_directory(to);
                rebuildFolder(from, to);
                continue;
            }
            auto content = m_contents.find(entry.inode);
            UniqueFd fd(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
            if (!fd.valid())
                throw std::runtime_error("create " + to);
            if (content != m_contents.end() && writeAll(fd.get(), content->second) != 0)
                throw std::runtime_error("write " + to);
        }
    }

    std::string m_root;
    bool m_lost = false;
    std::map<ino_t, std::string> m_contents;                        // durable content by inode
    std::map<std::string, std::map<std::string, Entry>> m_folders; // durable entries by folder
};

} // namespace corvane::testing
