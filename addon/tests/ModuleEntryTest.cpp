// The built module's entry points as a loader sees them: the two Node-API
// symbols and nothing else of ours.
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>

namespace {

class ModuleEntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Lazy binding: the Node-API functions it calls exist only inside node.
        m_handle = dlopen(corvane::test_support::requiredEnvironment("QUAYLET_MODULE").c_str(), RTLD_LAZY | RTLD_LOCAL);
        ASSERT_NE(m_handle, nullptr) << dlerror();
    }
    void TearDown() override
    {
        if (m_handle != nullptr) {
            dlclose(m_handle);
        }
    }
    void* m_handle = nullptr;
};

TEST_F(ModuleEntryTest, ReportsNodeApiVersion8)
{
    using VersionFunction = std::int32_t (*)();
    auto version = reinterpret_cast<VersionFunction>(dlsym(m_handle, "node_api_module_get_api_version_v1"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version(), 8);
    EXPECT_NE(dlsym(m_handle, "napi_register_module_v1"), nullptr);
}

TEST_F(ModuleEntryTest, KeepsEverythingElseHidden)
{
    for (const char* name : {"Init", "EVP_EncryptInit_ex", "PKCS5_PBKDF2_HMAC", "OPENSSL_cleanse"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(dlsym(m_handle, name), nullptr);
    }
}

} // namespace
