#pragma once
// Shared fixture of the shelf tests: a fresh temp folder with small helpers
// for making real files, folders and links in it.

#include "island-core/FileShelfStore.h"

#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>

namespace corvane::testing {

class ShelfTest : public ::testing::Test {
protected:
    std::string path(const std::string& relative) const;
    QUrl url(const std::string& relative) const;
    // Creates parents as needed; replaces nothing silently (asserts in the helper).
    std::string makeFile(const std::string& relative, const std::string& bytes = "content");
    std::string makeFolder(const std::string& relative);
    std::string makeLink(const std::string& relative, const std::string& target);
    std::string readBytes(const std::string& relative) const;
    bool exists(const std::string& relative) const; // lstat
    std::vector<std::string> list(const std::string& relative) const; // names, sorted, hidden included
    // True when the temp folder's file system keeps birth times.
    bool hasBirthTimes() const;

    QTemporaryDir m_dir;
};

std::string identityOf(const std::string& absolutePath);

// The description of what the call throws, or "no error".
template <typename F>
std::string messageOf(F&& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

} // namespace corvane::testing
