#pragma once
// An environment variable set (or removed) for one scope: the destructor puts
// back the value it found, or removes the variable when there was none. The
// environment is the process's, so only the main thread may use it, and only
// while no other thread reads the environment.

#include <optional>
#include <string>

namespace corvane::test_support {

class ScopedEnvironment {
public:
    // Sets name to value, or removes it when value is absent.
    ScopedEnvironment(std::string name, const std::optional<std::string>& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    // Changes the value again; the destructor still restores the first one.
    void set(const std::optional<std::string>& value);

private:
    std::string m_name;
    std::optional<std::string> m_previous;
};

// A variable the test's registration sets, such as a path of the build or the
// source tree: passed at run time rather than compiled in, so no object file
// depends on where the checkout lies. A binary started without it stops with
// a message naming the variable.
std::string requiredEnvironment(const char* name);

// <build>/artefacts/<topic> (CORVANE_ARTEFACTS names <build>/artefacts): where
// tests keep what a person looks at, such as rendered windows, pages and
// frames. Created on demand.
std::string artefactFolder(const std::string& topic);

} // namespace corvane::test_support
