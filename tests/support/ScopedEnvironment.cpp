/*
 * Remembers a variable's value at construction, changes it through one helper and puts the
 * remembered value back at destruction; two free functions read settings the test run must supply.
 */
#include "tests/support/ScopedEnvironment.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace corvane::test_support {

namespace {

void setOrRemove(const std::string& name, const std::optional<std::string>& value)
{
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
}

} // namespace

ScopedEnvironment::ScopedEnvironment(std::string name, const std::optional<std::string>& value)
    : m_name(std::move(name))
{
    // Must run before the change below. A variable set to an empty string is kept as such, so it
    // is restored empty, not removed.
    if (const char* old = std::getenv(m_name.c_str()))
        m_previous = old;
    setOrRemove(m_name, value);
}

ScopedEnvironment::~ScopedEnvironment() { setOrRemove(m_name, m_previous); }

std::string requiredEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    // Empty counts as missing: otherwise artefactFolder("x") would create "/x" at the filesystem
    // root.
    if (!value || !*value) {
        std::fprintf(stderr, "%s is not set: run this test through ctest\n", name);
        std::abort();
    }
    return value;
}

std::string artefactFolder(const std::string& topic)
{
    const std::string folder = requiredEnvironment("CORVANE_ARTEFACTS") + "/" + topic;
    std::filesystem::create_directories(folder);
    return folder;
}

void ScopedEnvironment::set(const std::optional<std::string>& value) { setOrRemove(m_name, value); }

} // namespace corvane::test_support
