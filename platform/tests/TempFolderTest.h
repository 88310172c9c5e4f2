/*
 * Gives each test its own folder, made in SetUp and deleted with its contents in TearDown. The
 * helpers take names relative to m_dir, so a derived fixture calls the base SetUp before using
 * them and the base TearDown last.
 */
#pragma once
// Test support: a fresh temporary folder per test, with small file helpers.

#include "platform/Posix.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace corvane::testing {

namespace fs = std::filesystem;

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "corvane-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real folder name
        // afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        // The error_code overload reports failures without throwing, so cleanup cannot fail a
        // test.
        fs::remove_all(m_dir, ignored);
    }

    std::string path(const std::string& name) const { return m_dir + "/" + name; }

    void writeText(const std::string& name, const std::string& text) const
    {
        std::ofstream(path(name), std::ios::binary) << text;
    }

    std::string readText(const std::string& name) const
    {
        std::string out;
        EXPECT_EQ(readFile(path(name), out), 0) << name;
        return out;
    }

    std::set<std::string> entries() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.insert(entry.path().filename().string());
        return names;
    }

    std::string m_dir;
};

} // namespace corvane::testing
