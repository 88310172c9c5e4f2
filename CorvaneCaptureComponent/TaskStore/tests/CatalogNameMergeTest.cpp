// The three-way merge of a host name against the committed versions and
// receipts, called directly on a working copy of a real store's state.

#include "CatalogTestSupport.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCatalog.h"

#include <gtest/gtest.h>

namespace corvane::store_test {
namespace {

// One merge case. The current name, the incoming name and the optional base (a name with its
// version) are the inputs, and either the result or the error is what Table checks: a non-null
// error selects the refusal check and leaves result unused, which is why refused rows keep it
// empty.
struct MergeRow {
    const char* name;
    std::string current;
    std::string incoming;
    std::optional<CatalogNameBase> base;
    std::string result;  // when no error
    const char* error;   // nullptr when it succeeds
    // Says whether the working copy holds a receipt for the key after the call. A false value also
    // relies on the fixture's state having none for that key, because the copy starts from it.
    bool writesReceipt;
};

// The committed state: project "本地" at version 2 (renamed once here, from "原名").
class CatalogNameMerge : public ::testing::Test {
protected:
    // Creation and one rename bring the project's name to version 2. The rows depend on that: base
    // version 1 is behind, 2 is up to date and 3 does not exist yet.
    void SetUp() override
    {
        id = s.configure("project", {{"name", "原名"}});
        s.configure("renameProject", {{"id", id}, {"name", "本地"}});
        key = "project:" + id;
        ASSERT_EQ(s.state().catalogNameVersions->at(key), 2);
    }
    CatalogStore s;
    std::string id;
    std::string key;
};

TEST_F(CatalogNameMerge, Table)
{
    // The first and fifth rows share the same two names and differ in the base alone. Without a
    // base, equal names pass; with base version 3 the push is refused even though nothing would
    // change.
    const std::vector<MergeRow> rows = {
        {"equal names need no base", "本地", "本地", std::nullopt, "本地", nullptr, false},
        {"a rename without base", "本地", "主体", std::nullopt, "", catalog_text::kNameWithoutBase, false},
        {"base version 0", "本地", "主体", CatalogNameBase{"本地", 0}, "", catalog_text::kNameVersionInvalid, false},
        {"base version above", "本地", "主体", CatalogNameBase{"本地", 3}, "", catalog_text::kNameVersionInvalid, false},
        {"version checked before the base name", "本地", "本地", CatalogNameBase{"本地", 3}, "",
         catalog_text::kNameVersionInvalid, false},
        {"host unchanged since its base keeps the local name", "本地", "原名", CatalogNameBase{"原名", 1}, "本地",
         nullptr, false},
        {"accepted rename", "本地", "主体", CatalogNameBase{"本地", 2}, "主体", nullptr, true},
        {"surrounding spaces are a rename", "本地", " 本地 ", CatalogNameBase{"本地", 2}, " 本地 ", nullptr, true},
        {"host rename on an old base", "本地", "主体", CatalogNameBase{"原名", 1}, "",
         catalog_text::kNameConcurrentChange, false},
        {"both sides chose the same name", "本地", "本地", CatalogNameBase{"原名", 1}, "",
         catalog_text::kNameConcurrentChange, false},
        {"base name no longer the local one", "别的", "主体", CatalogNameBase{"本地", 2}, "",
         catalog_text::kNameConcurrentChange, false},
    };
    for (const MergeRow& row : rows) {
        SCOPED_TRACE(row.name);
        auto lock = s->transaction();
        // A fresh copy per row keeps a receipt written by one accepted rename from showing up in
        // the next. Nothing is committed here, so the stored version stays 2 throughout.
        AssignmentState next = s.state();
        if (row.error) {
            EXPECT_EQ(refusal([&] { lock.catalog().synchronizedName(key, row.current, row.incoming, row.base, next); }),
                      row.error);
        } else {
            EXPECT_EQ(lock.catalog().synchronizedName(key, row.current, row.incoming, row.base, next), row.result);
        }
        // The receipt map is optional, so its presence is tested before it is searched.
        const bool wrote = next.catalogNameReceipts && next.catalogNameReceipts->count(key);
        EXPECT_EQ(wrote, row.writesReceipt);
        if (row.writesReceipt) {
            // The receipt keeps the base, the accepted name and the version that the rename leads
            // to: 2 + 1 = 3.
            EXPECT_EQ(next.catalogNameReceipts->at(key), (CatalogNameReceipt{*row.base, row.incoming, 3}));
        }
    }
}

TEST_F(CatalogNameMerge, RepeatedAcceptedRenameWritesNothing)
{
    {
        // The inner scope ends this transaction before the second one is opened below.
        auto lock = s->transaction();
        AssignmentState next = s.state();
        const CatalogNameBase base{"本地", 2};
        ASSERT_EQ(lock.catalog().synchronizedName(key, "本地", "主体", base, next), "主体");
        auto project = std::find_if(next.catalog.projects.begin(), next.catalog.projects.end(),
                                    [&](const VeskProject& p) { return p.id == id; });
        // The merged name is returned to the caller, so the test stores it in the same working
        // copy that is then committed.
        project->name = "主体";
        lock.commit(std::move(next));
    }
    ASSERT_EQ(s.state().catalogNameVersions->at(key), 3);
    auto lock = s->transaction();
    AssignmentState next = s.state();
    next.catalogNameReceipts.reset(); // so a written receipt would show
    // The base still says version 2 while the store is at 3, and the local name is no longer the
    // base name. Table refuses equal names on an old base as a concurrent change; here the
    // committed receipt for the same base and name lets the repeat through.
    EXPECT_EQ(lock.catalog().synchronizedName(key, "主体", "主体", CatalogNameBase{"本地", 2}, next), "主体");
    EXPECT_FALSE(next.catalogNameReceipts);
    // A key without a version counts as version 1.
    EXPECT_EQ(refusal([&] { lock.catalog().synchronizedName("project:none", "a", "b", CatalogNameBase{"a", 2}, next); }),
              catalog_text::kNameVersionInvalid);
    // Base version 1 equals the assumed version and the base name equals the current one, so the
    // rename is accepted, while base version 2 above was too high.
    EXPECT_EQ(lock.catalog().synchronizedName("project:none", "a", "b", CatalogNameBase{"a", 1}, next), "b");
}

} // namespace
} // namespace corvane::store_test
