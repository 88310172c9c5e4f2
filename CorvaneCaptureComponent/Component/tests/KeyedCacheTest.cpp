// The keyed cache the host snapshot keeps its answers in: made once per key,
// marked by the evaluations that use it, dropped when the last evaluation did
// not, and an address key keeping its object alive while it is kept.

#include "CorvaneCaptureComponent/Component/KeyedCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace corvane::host_snapshot {
namespace {

TEST(KeyedCacheTest, AValueIsMadeOnceAndKeptWhileUsed)
{
    KeyedCache<std::string, int> cache;
    int made = 0;
    auto make = [&] { return ++made; };
    EXPECT_EQ(cache.keep("a", 1, make), 1);
    EXPECT_EQ(cache.keep("a", 2, make), 1);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(cache.keep("b", 1, make), 2);
    ASSERT_NE(cache.find("a", 2), nullptr);
    EXPECT_EQ(*cache.find("a", 2), 1);
    EXPECT_EQ(cache.find("c", 2), nullptr);
    EXPECT_FALSE(cache.contains("c"));

    cache.keepOnlyUsedBy(2); // "b" was last used by evaluation 1
    EXPECT_TRUE(cache.contains("a"));
    EXPECT_FALSE(cache.contains("b"));
    EXPECT_EQ(cache.size(), 1u);
}

TEST(KeyedCacheTest, WhichEvaluationsKeepAValue)
{
    struct Row {
        const char* name;
        std::uint64_t marks[2];
        std::uint64_t evaluation;
        bool kept;
    };
    const Row rows[] = {
        {"used by it", {3, 3}, 3, true},
        {"used only before it", {1, 2}, 3, false},
        {"marked for it, then by an earlier one", {3, 2}, 3, true},
        {"marked only for a later one", {4, 4}, 3, false},
    };
    for (const Row& row : rows) {
        KeyedCache<int, std::string> cache;
        cache.keep(7, row.marks[0], [] { return std::string("x"); });
        cache.find(7, row.marks[1]);
        cache.keepOnlyUsedBy(row.evaluation);
        EXPECT_EQ(cache.contains(7), row.kept) << row.name;
    }
}

TEST(KeyedCacheTest, PutReplacesAndCountsAsUnusedUntilFound)
{
    KeyedCache<int, std::string> cache;
    cache.keep(1, 5, [] { return std::string("old"); });
    cache.put(1, "new");
    EXPECT_EQ(*cache.find(1, 6), "new");
    cache.put(2, "unused");
    cache.keepOnlyUsedBy(6);
    EXPECT_TRUE(cache.contains(1));
    EXPECT_FALSE(cache.contains(2));

    cache.forget(1);
    EXPECT_FALSE(cache.contains(1));
    EXPECT_EQ(cache.size(), 0u);
}

TEST(KeyedCacheTest, AFailedMakeKeepsNothing)
{
    KeyedCache<int, int> cache;
    EXPECT_THROW(cache.keep(1, 1, []() -> int { throw std::runtime_error("no"); }), std::runtime_error);
    EXPECT_FALSE(cache.contains(1));
    EXPECT_EQ(cache.keep(1, 1, [] { return 4; }), 4);
}

TEST(KeyedCacheTest, AnAddressKeyKeepsItsObjectUntilDropped)
{
    KeyedCache<std::shared_ptr<const int>, int> cache;
    auto object = std::make_shared<const int>(42);
    const std::weak_ptr<const int> watch = object;
    cache.keep(object, 1, [] { return 1; });
    object.reset();
    EXPECT_FALSE(watch.expired()); // its address cannot be reused while the answer is kept
    cache.keepOnlyUsedBy(2);
    EXPECT_TRUE(watch.expired());
}

} // namespace
} // namespace corvane::host_snapshot
