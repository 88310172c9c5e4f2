/*
 * Implements the temp-folder fixture for tests that need real files. Relative names go through
 * path, which places them under the fixture's own temp folder, and the helpers that create
 * something return the absolute path. Failures inside helpers are reported with EXPECT, since
 * ASSERT cannot be used in functions that return a value; the test therefore runs on after one.
 */
#include "ShelfTestSupport.h"

#include "island-core/FileReference.h"
#include "platform/Posix.h"

#include <QDir>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace corvane::testing {

std::string ShelfTest::path(const std::string& relative) const
{
    const std::string base = m_dir.path().toStdString();
    // An empty name gives the temp folder itself, without a trailing slash; hasBirthTimes relies
    // on this.
    return relative.empty() ? base : base + "/" + relative;
}

QUrl ShelfTest::url(const std::string& relative) const
{
    return QUrl::fromLocalFile(QString::fromStdString(path(relative)));
}

std::string ShelfTest::makeFile(const std::string& relative, const std::string& bytes)
{
    const std::string full = path(relative);
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    // An existing file at this path is truncated and rewritten.
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Closing first flushes the stream, so the check below also catches errors that surface only
    // on the final write.
    out.close();
    EXPECT_TRUE(out.good()) << full;
    return full;
}

std::string ShelfTest::makeFolder(const std::string& relative)
{
    const std::string full = path(relative);
    std::filesystem::create_directories(full);
    return full;
}

std::string ShelfTest::makeLink(const std::string& relative, const std::string& target)
{
    const std::string full = path(relative);
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    // The target is stored as given, not placed under the temp folder: pass an absolute path, or
    // one relative to the link's own folder. It need not exist, but a name already in use makes
    // the call fail.
    EXPECT_EQ(::symlink(target.c_str(), full.c_str()), 0) << full;
    return full;
}

std::string ShelfTest::readBytes(const std::string& relative) const
{
    std::string out;
    EXPECT_EQ(readFile(path(relative), out), 0) << relative;
    return out;
}

bool ShelfTest::exists(const std::string& relative) const
{
    struct stat status {};
    // lstat looks at the link itself, so a dangling link still counts as existing.
    return ::lstat(path(relative).c_str(), &status) == 0;
}

std::vector<std::string> ShelfTest::list(const std::string& relative) const
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(path(relative).c_str());
    // A folder that cannot be opened gives an empty list, the same as an empty folder.
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    // readdir promises no order, so sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

bool ShelfTest::hasBirthTimes() const
{
    const auto identity = fileIdentity(path(""), false);
    return identity && identity->hasBirthTime;
}

std::string identityOf(const std::string& absolutePath)
{
    // value() throws when there is no identity, so a test cannot go on with an empty one.
    return FileReference::identity(FileReference::validateLocalFile(fileUrl(absolutePath))).value();
}

} // namespace corvane::testing
