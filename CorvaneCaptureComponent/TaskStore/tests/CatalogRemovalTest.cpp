// Removing deliverables and requesters: tasks keep their other fields and
// lock the removed one, relations, suppressions and host mirrors go.

#include "CatalogTestSupport.h"

#include <gtest/gtest.h>

namespace corvane::store_test {
namespace {

// Removes a deliverable shared by three tasks while a fourth task on another deliverable of the
// same project serves as the control.
TEST(CatalogRemoval, DeliverableUsedBySeveralTasks)
{
    CatalogStore s;
    const auto b = s.basics();
    const std::string keep = s.configure("material", {{"projectID", b.project}, {"name", "横幅"}});
    std::vector<std::string> tasks;
    for (int i = 0; i < 3; ++i)
        tasks.push_back(s.addTask(b.project, b.material, b.requester));
    const std::string other = s.addTask(b.project, keep, b.requester);
    // Both deliverables get a suppression entry with the same requester, so clearing one must go
    // by the material part of the key.
    s.configure("unlinkRelation", {{"requesterID", b.requester}, {"materialID", b.material}});
    s.configure("unlinkRelation", {{"requesterID", b.requester}, {"materialID", keep}});
    s.configure("relation", {{"requesterID", b.requester}, {"materialID", b.material}});
    const std::int64_t sequence = s.state().sequence;
    // A full copy, so the later comparison covers every field of the record that must not change.
    const TaskRecord untouched = s.state().records.at(other);

    // The id is trimmed before the lookup, and the trimmed form is what comes back.
    EXPECT_EQ(s.configure("deleteMaterial", {{"id", "  " + b.material + "\n"}}), b.material);
    const AssignmentState& st = s.state();
    // Three tasks take one number each and the removal itself one more: 3 + 1 = 4.
    EXPECT_EQ(st.sequence, sequence + 4);
    EXPECT_EQ(st.catalog.material(b.material), nullptr);
    ASSERT_NE(st.catalog.material(keep), nullptr);
    std::set<std::int64_t> seqs;
    for (const std::string& id : tasks) {
        const CaptureAssignment& a = *st.records.at(id).assignment;
        EXPECT_FALSE(a.materialID);
        // The removal clears the deliverable alone; project and requester stay assigned.
        EXPECT_EQ(a.projectID, b.project);
        EXPECT_EQ(a.requesterID, b.requester);
        EXPECT_EQ(a.source, "manual");
        EXPECT_EQ(a.reason, catalog_text::kMaterialDeletedReason);
        // The lock goes on although the field is now empty, so the emptied deliverable counts as a
        // decision, like the project beside it.
        EXPECT_TRUE(a.hasLock("material"));
        EXPECT_TRUE(a.hasLock("project"));
        EXPECT_EQ(a.revision, 1);
        // Every affected task gets a new relation number above the old sequence, and the set below
        // shows that no two share one.
        EXPECT_GT(a.relationSeq, sequence);
        seqs.insert(a.relationSeq);
    }
    EXPECT_EQ(seqs.size(), 3u);
    EXPECT_EQ(st.records.at(other), untouched);
    for (const VeskRelation& r : st.catalog.relations)
        EXPECT_NE(r.materialID, b.material);
    EXPECT_FALSE(st.catalog.suppressedRelations->count(b.requester + "|" + b.material));
    EXPECT_TRUE(st.catalog.suppressedRelations->count(b.requester + "|" + keep));
    ASSERT_TRUE(st.deletedMaterials);
    // This deliverable was never bound to the host, so its entry has no host ids.
    EXPECT_EQ(st.deletedMaterials->at(0), (DeletedMaterial{b.material, {}}));
    // The record of the deletion does not make a repeat succeed: the id is refused as unknown. A
    // blank id is refused earlier, as a field that was not filled in.
    EXPECT_EQ(refusal([&] { s.configure("deleteMaterial", {{"id", b.material}}); }), catalog_text::kNoDeliverable);
    EXPECT_EQ(refusal([&] { s.configure("deleteMaterial", {{"id", " "}}); }), "请填写 id");
}

TEST(CatalogRemoval, DeliverableHostMirrors)
{
    CatalogStore s;
    const auto b = s.basics();
    const std::string other = s.configure("material", {{"projectID", b.project}, {"name", "横幅"}});
    s.edit([&](AssignmentState& st) {
        // Two host ids point at the deliverable; a third key equals its local id.
        st.hostMaterials = std::map<std::string, std::string>{
            {"h-2", b.material}, {"h-1", b.material}, {b.material, other}, {"h-9", other}};
        // In these maps h-9 belongs to the deliverable that stays, while h-1, h-2 and the key
        // equal to the local id must go.
        st.hostRequesterNames = std::map<std::string, std::map<std::string, std::string>>{
            {"h-1", {{b.requester, "张"}}}, {"h-9", {{b.requester, "张"}}}};
        st.hostCurrentRequesterNames = std::map<std::string, std::vector<std::string>>{{"h-2", {"张"}}, {"h-9", {"张"}}};
        st.hostCurrentRequesterIDs = std::map<std::string, std::vector<std::string>>{{"h-1", {}}, {b.material, {}}};
        st.deletedHostRequesterNames = std::map<std::string, std::string>{{"h-1", ""}, {"h-9", ""}};
        st.deletedHostRequesterHistory = std::map<std::string, std::vector<std::string>>{{"h-2", {"李"}}};
        st.hostTrashVisibility = std::map<std::string, bool>{{"material:" + b.material, true}, {"material:" + other, true}};
    });
    s.configure("deleteMaterial", {{"id", b.material}});
    const AssignmentState& st = s.state();
    // Two host ids come from the bindings. The local id is listed as well because it is used as a
    // host key here; in the test above, where it is not, the list is empty.
    EXPECT_EQ(st.deletedMaterials->at(0), (DeletedMaterial{b.material, {b.material, "h-1", "h-2"}}));
    // The entry keyed by the removed local id goes even though it points to the other deliverable.
    EXPECT_EQ(*st.hostMaterials, (std::map<std::string, std::string>{{"h-9", other}}));
    EXPECT_EQ(st.hostRequesterNames->size(), 1u);
    EXPECT_EQ(st.hostCurrentRequesterNames->size(), 1u);
    EXPECT_TRUE(st.hostCurrentRequesterIDs->empty());
    EXPECT_EQ(*st.deletedHostRequesterNames, (std::map<std::string, std::string>{{"h-9", ""}}));
    EXPECT_TRUE(st.deletedHostRequesterHistory->empty());
    EXPECT_EQ(*st.hostTrashVisibility, (std::map<std::string, bool>{{"material:" + other, true}}));

    // An entry recorded earlier keeps its host ids.
    s.edit([&](AssignmentState& st2) { st2.deletedMaterials->push_back(DeletedMaterial{other, {"old"}}); });
    s.configure("deleteMaterial", {{"id", other}});
    // Still two entries: the earlier one is reused and left as it was. h-9, bound to this
    // deliverable until now, is not added to it.
    EXPECT_EQ(s.state().deletedMaterials->size(), 2u);
    EXPECT_EQ(s.state().deletedMaterials->at(1), (DeletedMaterial{other, {"old"}}));
}

TEST(CatalogRemoval, Requester)
{
    CatalogStore s;
    const auto b = s.basics();
    const std::string prefixed = s.configure("requester", {{"name", "前缀"}, {"source", "测试"}});
    const std::string task = s.addTask(b.project, b.material, b.requester);
    // Kept to show that removing a requester leaves the task's relation number alone, unlike
    // removing a deliverable.
    const std::int64_t relationSeq = s.state().records.at(task).assignment->relationSeq;
    s.configure("unlinkRelation", {{"requesterID", b.requester}, {"materialID", b.material}});
    s.edit([&](AssignmentState& st) {
        // A requester whose id begins with the removed one's keeps its entries.
        st.catalog.suppressedRelations->insert_or_assign(b.requester + "X|" + b.material, 5);
        st.catalog.suppressedRelations->insert_or_assign(prefixed + "|" + b.material, 6);
        st.hostMaterials = std::map<std::string, std::string>{{"h-1", b.material}, {"h-2", b.material}};
        // Both relations come from the host, but the map below has a requester name for h-2 alone.
        // That difference decides what is remembered for each of them.
        VeskRelation fromHost{b.requester, b.project, b.material, "host-h-1", 1, 1, std::nullopt};
        VeskRelation named{b.requester, b.project, b.material, "host-h-2", 1, 2, std::nullopt};
        st.catalog.relations.push_back(fromHost);
        st.catalog.relations.push_back(named);
        st.hostRequesterNames = std::map<std::string, std::map<std::string, std::string>>{
            {"h-2", {{b.requester, "张三"}}}, {"h-3", {}}};
        // h-2 already has "张三" in its history, so the removal has a chance to add it twice.
        st.deletedHostRequesterHistory = std::map<std::string, std::vector<std::string>>{{"h-2", {"张三", "阿张"}}};
    });
    const std::int64_t sequence = s.state().sequence;

    EXPECT_EQ(s.configure("deleteRequester", {{"id", b.requester}}), b.requester);
    const AssignmentState& st = s.state();
    // One number for the removal and none for the task it changed.
    EXPECT_EQ(st.sequence, sequence + 1);
    EXPECT_EQ(st.catalog.requester(b.requester), nullptr);
    const CaptureAssignment& a = *st.records.at(task).assignment;
    EXPECT_FALSE(a.requesterID);
    EXPECT_EQ(a.materialID, b.material);
    EXPECT_TRUE(a.hasLock("requester"));
    EXPECT_EQ(a.revision, 1);
    EXPECT_EQ(a.relationSeq, relationSeq);
    for (const VeskRelation& r : st.catalog.relations)
        EXPECT_NE(r.requesterID, b.requester);
    // The entry made by the unlink is gone. The id followed by "X|" stays, so a match has to
    // include the "|" separator and not just the beginning of the key.
    EXPECT_EQ(*st.catalog.suppressedRelations,
              (std::map<std::string, std::int64_t>{{b.requester + "X|" + b.material, 5}, {prefixed + "|" + b.material, 6}}));
    // h-1 had a relation but no recorded name, so it gets an entry here. h-2 had a name, which
    // belongs in the history below and is already there. h-3 had no requesters and leaves no
    // trace.
    EXPECT_EQ(*st.deletedHostRequesterNames, (std::map<std::string, std::string>{{"h-1", ""}}));
    EXPECT_EQ(*st.deletedHostRequesterHistory,
              (std::map<std::string, std::vector<std::string>>{{"h-2", {"张三", "阿张"}}}));

    EXPECT_EQ(refusal([&] { s.configure("deleteRequester", {{"id", b.requester}}); }), catalog_text::kNoRequester);
}

// Without any host data the removal still turns both optional maps from absent into present and
// empty.
TEST(CatalogRemoval, RequesterMapsArePresentAfterwards)
{
    CatalogStore s;
    const std::string r = s.configure("requester", {{"name", "张三"}, {"source", "测试"}});
    ASSERT_FALSE(s.state().deletedHostRequesterNames);
    s.configure("deleteRequester", {{"id", r}});
    ASSERT_TRUE(s.state().deletedHostRequesterNames);
    ASSERT_TRUE(s.state().deletedHostRequesterHistory);
    EXPECT_TRUE(s.state().deletedHostRequesterNames->empty());
    EXPECT_TRUE(s.state().deletedHostRequesterHistory->empty());
}

} // namespace
} // namespace corvane::store_test
