// Host materials of a push bound to local deliverables: identity, creation
// intents and their receipts, project moves, workflow fields, requester
// mirrors and relations. Real store, real rule scripts.

#include "CatalogTestSupport.h"

#include <gtest/gtest.h>

namespace corvane::store_test {
namespace {

// A store that took one push of host project "hp-1"; pushes carry it along.
class HostMaterialReconciliation : public ::testing::Test {
protected:
    // A push without materials is enough to create the local project and its binding; the tests
    // need that local id for their expectations.
    void SetUp() override
    {
        push({});
        project = s.state().hostProjects->at("hp-1");
    }

    // Sends the same project each time, so the materials are what varies between pushes. The
    // version is raised even when the push is refused, so the next push still carries a higher
    // one.
    void push(std::vector<HostCatalogInput::Material> materials)
    {
        HostCatalogInput input;
        input.projects = {hostProject("hp-1", "春季活动")};
        input.materials = std::move(materials);
        s->synchronizeHostCatalog(stamped(input, ++version));
    }
    // Runs a push that is expected to fail and returns its refusal text, so that tests can compare
    // the exact reason.
    std::string pushRefusal(std::vector<HostCatalogInput::Material> materials)
    {
        return refusal([&] { push(std::move(materials)); });
    }
    // Throws when the host id is not bound, so it also serves as a check that the binding exists.
    std::string bound(const std::string& hostID) { return s.state().hostMaterials->at(hostID); }
    std::string requester(const std::string& name)
    {
        return s.configure("requester", {{"name", name}, {"source", "测试"}});
    }
    // Makes a fresh id on every call, so two calls are two different intents. To repeat an intent,
    // a test has to push the same material object again.
    static HostCatalogInput::CreationIntent intent(std::string name, std::optional<std::string> requester = {},
                                                   std::string projectID = "hp-1")
    {
        return {newUuid(), std::move(name), std::move(projectID), std::move(requester)};
    }

    CatalogStore s;
    // The last version sent. The push in SetUp uses 1, and later pushes count on from there.
    std::int64_t version = 0;
    std::string project;
};

TEST_F(HostMaterialReconciliation, NewMaterialIsCreatedInTheBoundProject)
{
    auto m = hostMaterial("hm-1", " 海报 ", "hp-1");
    m.createdAt = "2026-03-01T10:00:00Z";
    push({m});
    const VeskMaterial* created = s.material(bound("hm-1"));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->projectID, project);
    // The surrounding spaces of the host's name are kept as sent, as is its creation time below.
    EXPECT_EQ(created->name, " 海报 ");
    EXPECT_TRUE(created->available);
    EXPECT_FALSE(created->completed);
    EXPECT_EQ(created->createdAt, "2026-03-01T10:00:00Z");
    EXPECT_FALSE(created->needsReview);
}

TEST_F(HostMaterialReconciliation, MaterialInALocalProject)
{
    const std::string local = s.configure("project", {{"name", "本地项目"}});
    // The project field takes a local project id as well as a host one.
    push({hostMaterial("hm-1", "海报", local)});
    EXPECT_EQ(s.material(bound("hm-1"))->projectID, local);
    // An unknown project, an empty host id and a blank name share one refusal text.
    EXPECT_EQ(pushRefusal({hostMaterial("hm-2", "海报", "no-such-project")}), catalog_text::kHostMaterialInvalid);
    EXPECT_EQ(pushRefusal({hostMaterial("", "海报", "hp-1")}), catalog_text::kHostMaterialInvalid);
    EXPECT_EQ(pushRefusal({hostMaterial("hm-3", " \n ", "hp-1")}), catalog_text::kHostMaterialInvalid);
}

TEST_F(HostMaterialReconciliation, CreationTimes)
{
    struct Row {
        const char* text;
        bool accepted;
    };
    // An accepted time has a date, a "T", a time and a zone, given as "Z" or an offset; fractions
    // of a second are optional. Month 13 has the right shape but is refused because no such date
    // exists.
    const std::vector<Row> rows = {
        {"2026-03-01T10:00:00Z", true},       {"2026-03-01T10:00:00.250Z", true},
        {"2026-03-01T10:00:00+08:00", true},  {"2026-03-01T10:00:00.5-05:30", true},
        {"2026-03-01", false},                {"2026-03-01 10:00:00", false},
        {"2026-03-01T10:00:00", false},       {"2026-13-01T10:00:00Z", false},
        {"", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // Checks the validator directly and then through a push, so the two cannot drift apart.
        EXPECT_EQ(catalog_steps::validCreationTimestamp(row.text), row.accepted);
        // The rows share one host id. The first accepted row creates the deliverable, and the
        // refused rows come last, so they also show that a bound material does not escape the
        // check.
        auto m = hostMaterial("hm-time", "海报", "hp-1");
        m.createdAt = row.text;
        if (row.accepted)
            EXPECT_NO_THROW(push({m}));
        else
            EXPECT_EQ(pushRefusal({m}), catalog_text::kCreationTimeInvalid);
    }
}

TEST_F(HostMaterialReconciliation, DeletedDeliverablesAreNotBroughtBack)
{
    push({hostMaterial("hm-1", "海报", "hp-1"), hostMaterial("hm-2", "横幅", "hp-1")});
    const std::string first = bound("hm-1");
    const std::string second = bound("hm-2");
    // Deletion records the host ids that were bound, which is how hm-1 is recognised when it is
    // pushed again.
    s.configure("deleteMaterial", {{"id", first}});
    s.configure("deleteMaterial", {{"id", second}});
    const std::size_t materials = s.state().catalog.materials.size();

    // hm-9 is a new host id, so it can be linked to the deleted deliverable only through its
    // component id. Both materials are skipped without a refusal, and the push as a whole
    // succeeds.
    auto byComponent = hostMaterial("hm-9", "横幅", "hp-1");
    byComponent.componentID = second;
    push({hostMaterial("hm-1", "海报", "hp-1"), byComponent});
    EXPECT_EQ(s.state().catalog.materials.size(), materials);
    EXPECT_FALSE(s.state().hostMaterials->count("hm-1"));
    EXPECT_FALSE(s.state().hostMaterials->count("hm-9"));
}

TEST_F(HostMaterialReconciliation, ComponentIdentity)
{
    const std::string local = s.configure("material", {{"projectID", project}, {"name", "本地海报"}});
    const std::string other = s.configure("project", {{"name", "别的项目"}});
    // Exists in the store but belongs to another project, unlike the made-up id tried first.
    const std::string elsewhere = s.configure("material", {{"projectID", other}, {"name", "别处"}});

    auto m = hostMaterial("hm-1", "本地海报", "hp-1");
    m.componentID = "no-such-deliverable";
    EXPECT_EQ(pushRefusal({m}), catalog_text::kIdentityChanged);
    m.componentID = elsewhere;
    EXPECT_EQ(pushRefusal({m}), catalog_text::kIdentityChanged);

    // The component id binds the existing deliverable instead of creating one, so the count below
    // stays at the two made above.
    m.componentID = local;
    push({m});
    EXPECT_EQ(bound("hm-1"), local);
    EXPECT_EQ(s.state().catalog.materials.size(), 2u);

    // A second host id claims a deliverable that hm-1 already holds. The entry for hm-1 is
    // unchanged and was accepted before, so the refusal comes from the twin.
    auto twin = hostMaterial("hm-2", "本地海报", "hp-1");
    twin.componentID = local;
    EXPECT_EQ(pushRefusal({m, twin}), catalog_text::kIdentityChanged);
    // The same id was refused as a changed identity before hm-1 was bound. Now it contradicts an
    // existing binding, which has its own refusal text.
    m.componentID = elsewhere;
    EXPECT_EQ(pushRefusal({m}), catalog_text::kIdentityConflict);
}

TEST_F(HostMaterialReconciliation, SameIntentTwiceCreatesOneDeliverable)
{
    const std::string r = requester("李四");
    auto m = hostMaterial("hm-1", "新品海报", "hp-1");
    m.creationIntent = intent("新品海报", r);
    push({m});
    const std::string local = bound("hm-1");
    ASSERT_TRUE(s.state().hostMaterialCreations);
    // Copied by value, so the comparison does not depend on the state that the next push replaces.
    const HostMaterialCreationReceipt receipt = s.state().hostMaterialCreations->at(m.creationIntent->id);
    // The receipt holds the local project id, not the host's "hp-1" that the intent was sent with.
    EXPECT_EQ(receipt, (HostMaterialCreationReceipt{"hm-1", local, project, "新品海报", r}));
    const std::size_t relations = s.state().catalog.relations.size();
    EXPECT_EQ(relations, 1u) << "the intent's requester is linked";

    // Carries the same intent id, so the receipt is found and no second deliverable, receipt or
    // relation is made. No name base is needed because the names are equal.
    push({m});
    EXPECT_EQ(bound("hm-1"), local);
    EXPECT_EQ(s.state().catalog.materials.size(), 1u);
    EXPECT_EQ(s.state().hostMaterialCreations->size(), 1u);
    EXPECT_EQ(s.state().catalog.relations.size(), relations);
}

TEST_F(HostMaterialReconciliation, IntentRefusals)
{
    auto m = hostMaterial("hm-1", "海报", "hp-1");
    // The requester id is well formed but belongs to nobody in the store; the rest of the intent
    // agrees with the material.
    m.creationIntent = intent("海报", newUuid());
    EXPECT_EQ(pushRefusal({m}), catalog_text::kIntentRequesterChanged);

    // A second host id of the same local project.
    s.edit([&](AssignmentState& st) { st.hostProjects->insert_or_assign("hp-alias", project); });
    struct Row {
        const char* name;
        HostCatalogInput::CreationIntent intent;
    };
    // Each row breaks one thing and keeps the rest in agreement with the material, "海报" in hp-1.
    // The alias leads to the same local project and is still refused, so the project ids are
    // compared as sent, not by what they resolve to.
    const std::vector<Row> rows = {
        {"id not a UUID", {"intent-1", "海报", "hp-1", std::nullopt}},
        {"another project id for the same local project", intent("海报", std::nullopt, "hp-alias")},
        {"another name", intent("横幅")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m.creationIntent = row.intent;
        EXPECT_EQ(pushRefusal({m}), catalog_text::kIntentChanged);
    }

    // Bound with a receipt: the same mismatch is a receipt conflict.
    m.creationIntent = intent("海报");
    push({m});
    // Changes the project in place and keeps the intent's id, so the stored receipt is found and
    // then disagrees.
    m.creationIntent->projectID = "hp-alias";
    EXPECT_EQ(pushRefusal({m}), catalog_text::kReceiptConflict);
}

TEST_F(HostMaterialReconciliation, ExistingDeliverableChosenForAnIntentKeepsItsName)
{
    const std::string local = s.configure("material", {{"projectID", project}, {"name", "主视觉海报"}});
    // The space also makes this name differ from the intent's own, so that comparison has to be on
    // normalized names too.
    auto m = hostMaterial("hm-1", "主视觉 海报", "hp-1"); // normalized equal
    m.creationIntent = intent("主视觉海报");
    push({m});
    EXPECT_EQ(bound("hm-1"), local);
    // The local spelling stays on this first push. On the next one the names are compared exactly,
    // "主视觉海报" against "主视觉 海报", and a difference without a base is refused.
    EXPECT_EQ(s.material(local)->name, "主视觉海报");
    // From the next push on the receipt exists and names merge as usual.
    EXPECT_EQ(pushRefusal({m}), catalog_text::kNameWithoutBase);

    // A new host id with a new intent finds the same deliverable by name. hm-1 is not part of this
    // push, but its binding still counts.
    auto twin = hostMaterial("hm-2", "主视觉海报", "hp-1");
    twin.creationIntent = intent("主视觉海报");
    EXPECT_EQ(pushRefusal({twin}), catalog_text::kBoundElsewhere);
}

TEST_F(HostMaterialReconciliation, RulesRefusalReasonEndsThePush)
{
    s.configure("material", {{"projectID", project}, {"name", "主图"}});
    // The alias equals the first deliverable's name, so an intent for "主图" matches two
    // deliverables and neither may be picked.
    s.configure("material", {{"projectID", project}, {"name", "海报"}, {"aliases", "主图"}});
    auto m = hostMaterial("hm-1", "主图", "hp-1");
    m.creationIntent = intent("主图");
    EXPECT_EQ(pushRefusal({m}), catalog_text::kAmbiguousMaterial);
}

TEST_F(HostMaterialReconciliation, MovingADeliverableWithTasksIsRefused)
{
    push({hostMaterial("hm-1", "海报", "hp-1"), hostMaterial("hm-2", "横幅", "hp-1")});
    const std::string used = bound("hm-1");
    const std::string unused = bound("hm-2");
    // One task is enough to tie the deliverable to its project; it needs no requester.
    s.addTask(project, used, std::nullopt);
    const std::string other = s.configure("project", {{"name", "别的项目"}});

    EXPECT_EQ(pushRefusal({hostMaterial("hm-1", "海报", other), hostMaterial("hm-2", "横幅", "hp-1")}),
              catalog_text::kMaterialHasHistory);
    // The used deliverable stays where it is and the unused one moves, so the refusal above was
    // due to the task and not to moving as such.
    push({hostMaterial("hm-1", "海报", "hp-1"), hostMaterial("hm-2", "横幅", other)});
    EXPECT_EQ(s.material(unused)->projectID, other);
}

TEST_F(HostMaterialReconciliation, HostRenameOfADeliverableAndItsRepeat)
{
    push({hostMaterial("hm-1", "海报", "hp-1")});
    const std::string local = bound("hm-1");
    const std::string key = "material:" + local;
    auto renamed = hostMaterial("hm-1", "主海报", "hp-1");
    // A newly created deliverable counts as name version 1, so this base is up to date and the
    // rename leads to version 2.
    renamed.nameBase = CatalogNameBase{"海报", 1};
    push({renamed});
    EXPECT_EQ(s.material(local)->name, "主海报");
    EXPECT_EQ(s.state().catalogNameVersions->at(key), 2);
    EXPECT_EQ(s.state().catalogNameReceipts->at(key).version, 2);
    // The repeated push still says base version 1 while the store is at 2. The receipt matches its
    // base and name, so it is accepted and the version is not raised again.
    push({renamed});
    EXPECT_EQ(s.material(local)->name, "主海报");
    EXPECT_EQ(s.state().catalogNameVersions->at(key), 2);

    // The incoming name already equals the local one, yet the bad version is refused, because a
    // base is checked even when there is nothing to rename.
    renamed.nameBase = CatalogNameBase{"海报", 0};
    EXPECT_EQ(pushRefusal({renamed}), catalog_text::kNameVersionInvalid);
}

TEST_F(HostMaterialReconciliation, WorkflowFieldsFollowTheHost)
{
    auto m = hostMaterial("hm-1", "海报", "hp-1");
    m.workflowStatus = "processing";
    m.lastActivityAt = 1'700'000'000'123;
    m.activitySequence = 7;
    push({m});
    const std::string local = bound("hm-1");
    EXPECT_EQ(s.material(local)->workflowStatus, "processing");
    EXPECT_EQ(s.material(local)->activitySequence, 7);
    // Leaving out the workflow fields clears them; the earlier values are not kept.
    push({hostMaterial("hm-1", "海报", "hp-1")});
    EXPECT_FALSE(s.material(local)->workflowStatus);
    EXPECT_FALSE(s.material(local)->lastActivityAt);
    EXPECT_FALSE(s.material(local)->activitySequence);
}

TEST_F(HostMaterialReconciliation, RoundBoundariesMarkOnlyCapturesOfTheDeliverable)
{
    push({hostMaterial("hm-1", "海报", "hp-1")});
    const std::string local = bound("hm-1");
    const std::string mine = s.addTask(project, local, std::nullopt);
    const std::string loose = s.addTask(project, std::nullopt, std::nullopt);
    auto m = hostMaterial("hm-1", "海报", "hp-1");
    // Lists a capture with a project but no deliverable, one of this deliverable and an id that
    // matches no record. The unknown id is passed over without refusing the push.
    m.roundBoundaryCaptureIDs = std::vector<std::string>{loose, mine, newUuid()};
    push({m});
    EXPECT_EQ(s.state().records.at(mine).assignment->forceNewRound, true);
    EXPECT_FALSE(s.state().records.at(loose).assignment->forceNewRound);
}

TEST_F(HostMaterialReconciliation, RequesterMirrorsAndRelations)
{
    const std::string a = requester("甲");
    const std::string b = requester("乙");
    auto m = hostMaterial("hm-1", "海报", "hp-1");
    // Names are trimmed, then blanks and repeats are dropped in order: of these five entries, "
    // 王五", "" and "  " go and two remain.
    m.currentRequesterNames = std::vector<std::string>{"王五", " 王五", "", "  ", "赵六"};
    // Ids that match no requester are dropped, here and in the list below. Together the two lists
    // name b and a, which gives the two relations checked further down.
    m.currentRequesterIDs = std::vector<std::string>{b, "not-a-requester"};
    m.requesterIDs = std::vector<std::string>{a, "not-a-requester"};
    const std::int64_t sequence = s.state().sequence;
    push({m});
    const std::string local = bound("hm-1");
    EXPECT_EQ(s.state().hostCurrentRequesterNames->at("hm-1"), (std::vector<std::string>{"王五", "赵六"}));
    EXPECT_EQ(s.state().hostCurrentRequesterIDs->at("hm-1"), (std::vector<std::string>{b}));
    // Each new relation takes one sequence number.
    EXPECT_EQ(s.state().sequence, sequence + 2);
    std::vector<VeskRelation> relations = s.state().catalog.relations;
    ASSERT_EQ(relations.size(), 2u);
    // The relations come in order of requester id, and the test does not choose the ids, so it has
    // to sort them first. The pair holds references to a and b, which outlive it.
    const auto [low, high] = std::minmax(a, b);
    EXPECT_EQ(relations[0].requesterID, low);
    EXPECT_EQ(relations[1].requesterID, high);
    EXPECT_EQ(relations[0].seq + 1, relations[1].seq);
    for (const VeskRelation& r : relations) {
        // The source is "host-" plus the host's material id, the form by which the presentation
        // finds the host's requester lists.
        EXPECT_EQ(r.sourceEventID, "host-hm-1");
        EXPECT_EQ(r.materialID, local);
        EXPECT_EQ(r.projectID, project);
        EXPECT_EQ(r.effectiveAt, 1'800'000'000'000);
        EXPECT_FALSE(r.historical);
    }

    // Pushed again without the lists: names stay, ids are emptied, no relation
    // is added or removed.
    push({hostMaterial("hm-1", "海报", "hp-1")});
    EXPECT_EQ(s.state().hostCurrentRequesterNames->at("hm-1"), (std::vector<std::string>{"王五", "赵六"}));
    EXPECT_TRUE(s.state().hostCurrentRequesterIDs->at("hm-1").empty());
    EXPECT_EQ(s.state().catalog.relations.size(), 2u);
    // No relation was added, so no sequence number was used.
    EXPECT_EQ(s.state().sequence, sequence + 2);
}

} // namespace
} // namespace corvane::store_test
