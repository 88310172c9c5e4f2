#include "tests/support/ScopedEnvironment.h"

#include <cstdlib>

namespace corvane::test_support {

namespace {

void apply(const std::string& name, const std::optional<std::string>& value)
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
    if (const char* old = std::getenv(m_name.c_str()))
        m_previous = old;
    apply(m_name, value);
}

ScopedEnvironment::~ScopedEnvironment() { apply(m_name, m_previous); }

void ScopedEnvironment::set(const std::optional<std::string>& value) { apply(m_name, value); }

} // namespace corvane::test_support
