// Host catalog pushes through a real store: the stamp and digest checks, the
// binding of host projects, trash and hiding, and the revision floor.

#include "CatalogTestSupport.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <limits>

namespace corvane::store_test {
namespace {

// Before any push has been accepted hostProjects is unset and the result is an empty string. Once
// it is set, at() throws for a host identifier without a binding, so a lost binding ends the test
// at once instead of passing an empty identifier on to the lookups.
std::string localProject(const AssignmentState& s, const std::string& hostID)
{
    return s.hostProjects ? s.hostProjects->at(hostID) : std::string();
}

// The name is part of the digested content: two calls with the same name give the same digest, and
// another name gives a different one. The tests use this to repeat a push or to make it conflict.
HostCatalogInput oneProject(const std::string& name = "春季活动")
{
    HostCatalogInput input;
    input.projects = {hostProject("hp-1", name)};
    return input;
}

// Checks the digest against bytes spelled out here, not against contentHash(), which stamped()
// uses. An error in the canonical form would otherwise appear on both sides and go unnoticed.
TEST(CatalogSync, DigestOfSlashesAndChineseIsTheSha256OfTheCanonicalBytes)
{
    CatalogStore s;
    HostCatalogInput input;
    input.projects = {hostProject("p/1", "春季/活动")};
    input.materials = {hostMaterial("m/1", "海报/主图", "p/1")};
    // The digest stays empty for now because both values tried below are set by hand.
    input.sync = {"library-A", 1, ""};
    // Written by hand: compact, sorted keys, "/" and Chinese as they are.
    const QByteArray body = QByteArrayLiteral(
        "{\"materials\":[{\"id\":\"m/1\",\"name\":\"\xe6\xb5\xb7\xe6\x8a\xa5/\xe4\xb8\xbb\xe5\x9b\xbe\",\"projectID\":"
        "\"p/1\"}],\"projects\":[{\"id\":\"p/1\",\"name\":\"\xe6\x98\xa5\xe5\xad\xa3/\xe6\xb4\xbb\xe5\x8a\xa8\"}]}");
    const std::string digest = QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex().toStdString();

    // toHex() gives lower-case digits. The same digest in upper case must be refused, so the
    // comparison is exact and not blind to case.
    input.sync.hash = QString::fromStdString(digest).toUpper().toStdString();
    EXPECT_EQ(refusal([&] { s->synchronizeHostCatalog(input); }), catalog_text::kProtocolInvalid);
    // The refused push must leave no acknowledgement behind, so that version 1 can still be sent
    // as a first push below.
    EXPECT_FALSE(s.state().hostCatalogAck);

    input.sync.hash = digest;
    s->synchronizeHostCatalog(input);
    ASSERT_TRUE(s.state().hostCatalogAck);
    // The acknowledgement holds the whole stamp: library, version and digest.
    EXPECT_EQ(*s.state().hostCatalogAck, input.sync);
    const std::string project = localProject(s.state(), "p/1");
    ASSERT_NE(s.project(project), nullptr);
    EXPECT_EQ(s.project(project)->name, "春季/活动");
    EXPECT_EQ(s.state().hostMaterials->count("m/1"), 1u);
}

// Each row pushes to a new store that has already accepted version 3 of library-A. Version 5 would
// therefore be new enough, and only the empty domain or the wrong digest can be the cause of those
// refusals; version 2 is too old even with the same content.
TEST(CatalogSync, StampRefusals)
{
    // One stamp to refuse. With tamper set, the content is changed after stamping, so the digest
    // no longer belongs to it; text is the refusal expected.
    struct Row {
        const char* name;
        std::string domain;
        std::int64_t version;
        bool tamper;
        const char* text;
    };
    const std::vector<Row> rows = {
        {"empty domain", "", 5, false, catalog_text::kProtocolInvalid},
        {"version 0", "library-A", 0, false, catalog_text::kProtocolInvalid},
        {"digest of other content", "library-A", 5, true, catalog_text::kProtocolInvalid},
        {"other library, higher version", "library-B", 9, false, catalog_text::kOtherLibrary},
        {"lower version, same content", "library-A", 2, false, catalog_text::kOldCatalog},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CatalogStore s;
        s->synchronizeHostCatalog(stamped(oneProject(), 3));
        const std::string before = readBytes(s.dir() / kStateFileName);
        // Stamped before the name is tampered with. The other way round, the digest would match
        // the changed name and the push would be valid.
        HostCatalogInput input = stamped(oneProject(), row.version, row.domain);
        if (row.tamper)
            input.projects[0].name = "改过";
        EXPECT_EQ(refusal([&] { s->synchronizeHostCatalog(input); }), row.text);
        // Comparing the file's bytes also catches a commit that writes equal content under a new
        // revision.
        EXPECT_EQ(readBytes(s.dir() / kStateFileName), before);
    }
}

TEST(CatalogSync, FirstPushTakesAnyLibraryAndTheSameStampAgainIsANoOp)
{
    CatalogStore s;
    HostCatalogInput input = stamped(oneProject(), 1, "任意库");
    s->synchronizeHostCatalog(input);
    // Taken after the first push, so that the repeat can be shown to commit nothing, not even a
    // higher revision.
    const std::int64_t revision = *s.state().snapshotRevision;
    const std::string bytes = readBytes(s.dir() / kStateFileName);

    input.snapshotFloor = 9000; // not covered by the digest
    // The digest is the same, so the stamp equals the acknowledged one and the push ends as a
    // no-op. The floor of 9000 is not applied either, and the revision stays where it was.
    s->synchronizeHostCatalog(input);
    EXPECT_EQ(*s.state().snapshotRevision, revision);
    EXPECT_EQ(readBytes(s.dir() / kStateFileName), bytes);

    // Same library and version but another name, hence another digest: one version may not stand
    // for two contents.
    HostCatalogInput other = stamped(oneProject("别的名字"), 1, "任意库");
    EXPECT_EQ(refusal([&] { s->synchronizeHostCatalog(other); }), catalog_text::kSameVersionConflict);
}

TEST(CatalogSync, SnapshotFloorRaisesTheRevision)
{
    // Runs once with a floor above the current revision and once without any floor.
    for (const std::optional<std::int64_t> floor : {std::optional<std::int64_t>(500), std::optional<std::int64_t>()}) {
        CatalogStore s;
        s.edit([](AssignmentState& st) { st.snapshotRevision = 19; }); // the commit makes it 20
        ASSERT_EQ(*s.state().snapshotRevision, 20);
        HostCatalogInput input = oneProject();
        input.snapshotFloor = floor;
        s->synchronizeHostCatalog(stamped(input, 1));
        // The store stands at 20. With the floor the push ends one past it, 500 + 1 = 501; without
        // it the commit just counts on, 20 + 1 = 21.
        EXPECT_EQ(*s.state().snapshotRevision, floor ? 501 : 21);
    }
}

TEST(CatalogSync, FloorAtTheCounterLimitIsRefused)
{
    CatalogStore s;
    HostCatalogInput input = oneProject();
    // The revision must end one past the floor, and no 64-bit signed value lies above this one, so
    // the push has to be refused before the sum overflows.
    input.snapshotFloor = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(refusal([&] { s->synchronizeHostCatalog(stamped(input, 1)); }), catalog_text::kProtocolInvalid);
    EXPECT_FALSE(s.state().hostCatalogAck);
}

TEST(CatalogSync, HostProjectNames)
{
    CatalogStore s;
    // Names made only of blanks, tabs or line breaks count as empty. The refused pushes all use
    // version 1 and so does the accepted one further down, which works because a refusal records
    // no version.
    for (const std::string& bad : {std::string("   "), std::string("\n\t")}) {
        HostCatalogInput input;
        input.projects = {hostProject("hp-1", bad)};
        EXPECT_EQ(refusal([&] { s->synchronizeHostCatalog(stamped(input, 1)); }), catalog_text::kHostProjectInvalid);
    }
    HostCatalogInput noID;
    noID.projects = {hostProject("", "名字")};
    EXPECT_EQ(refusal([&] { s->synchronizeHostCatalog(stamped(noID, 1)); }), catalog_text::kHostProjectInvalid);

    s->synchronizeHostCatalog(stamped(oneProject("  春季活动 "), 1));
    const std::string local = localProject(s.state(), "hp-1");
    EXPECT_TRUE(isUuid(local));
    // The local identifier is made by the store, as an upper-case UUID, and is not the host's
    // "hp-1".
    EXPECT_EQ(local, QString::fromStdString(local).toUpper().toStdString());
    ASSERT_NE(s.project(local), nullptr);
    // Blanks around a name are kept as sent; they matter only in deciding whether the name is
    // empty.
    EXPECT_EQ(s.project(local)->name, "  春季活动 ");
    EXPECT_TRUE(s.project(local)->available);
    EXPECT_TRUE(s.project(local)->aliases.empty());
    EXPECT_FALSE(s.project(local)->createdAt);

    // Renamed by the host on the version it saw: the same local project.
    HostCatalogInput renamed;
    // The base has to repeat the stored name exactly, outer blanks included, together with its
    // name version.
    renamed.projects = {hostProject("hp-1", "夏季活动", CatalogNameBase{"  春季活动 ", 1})};
    s->synchronizeHostCatalog(stamped(renamed, 2));
    EXPECT_EQ(localProject(s.state(), "hp-1"), local);
    EXPECT_EQ(s.project(local)->name, "夏季活动");
    // Still one project: the host identifier found its existing binding and no second project was
    // made for the new name.
    EXPECT_EQ(s.state().catalog.projects.size(), 1u);
}

TEST(CatalogSync, ProjectsNoLongerSentStayButUnavailable)
{
    CatalogStore s;
    HostCatalogInput both;
    both.projects = {hostProject("hp-1", "甲"), hostProject("hp-2", "乙")};
    s->synchronizeHostCatalog(stamped(both, 1));
    const std::string second = localProject(s.state(), "hp-2");

    // Version 2 leaves hp-2 out. Its local project is switched off but not removed, so entries
    // that refer to it can still find it.
    s->synchronizeHostCatalog(stamped(oneProject("甲"), 2));
    ASSERT_NE(s.project(second), nullptr);
    EXPECT_FALSE(s.project(second)->available);

    // This differs from the trash, where a project that leaves the list gets its earlier
    // availability back.
    s->synchronizeHostCatalog(stamped(both, 3));
    EXPECT_FALSE(s.project(second)->available) << "sending it again does not restore it";
}

TEST(CatalogSync, EmptyListsHideEverythingBound)
{
    CatalogStore s;
    HostCatalogInput input = oneProject();
    input.materials = {hostMaterial("hm-1", "海报", "hp-1")};
    s->synchronizeHostCatalog(stamped(input, 1));
    const std::string material = s.state().hostMaterials->at("hm-1");
    // Empty lists with a true digest are a valid push. They mean that the host has nothing left,
    // not that there is nothing to do.
    s->synchronizeHostCatalog(stamped(HostCatalogInput{}, 2));
    EXPECT_FALSE(s.project(localProject(s.state(), "hp-1"))->available);
    EXPECT_FALSE(s.material(material)->available);
    EXPECT_EQ(s.state().catalog.materials.size(), 1u) << "never deleted";
}

TEST(CatalogSync, LegacyTitleMaterialsKeepTheirDeliverableVisible)
{
    CatalogStore s;
    HostCatalogInput input = oneProject();
    input.materials = {hostMaterial("hm-1", "海报", "hp-1")};
    s->synchronizeHostCatalog(stamped(input, 1));
    const std::string material = s.state().hostMaterials->at("hm-1");

    HostCatalogInput legacy = oneProject();
    // The deliverable is missing from materials and appears only in the legacy list. That mention
    // must be enough to keep it from being hidden as no longer sent.
    legacy.legacyTitleMaterials = std::vector<HostCatalogInput::LegacyTitleMaterial>{{"hm-1", "海报", "hp-1"}};
    s->synchronizeHostCatalog(stamped(legacy, 2));
    EXPECT_TRUE(s.material(material)->available);
}

TEST(CatalogSync, TrashRemembersAvailabilityOfProjectsAndDeliverables)
{
    CatalogStore s;
    HostCatalogInput input;
    input.projects = {hostProject("hp-1", "开着的"), hostProject("hp-2", "停用的")};
    input.materials = {hostMaterial("hm-1", "甲", "hp-1"), hostMaterial("hm-2", "乙", "hp-1")};
    s->synchronizeHostCatalog(stamped(input, 1));
    const std::string open = localProject(s.state(), "hp-1");
    const std::string closed = localProject(s.state(), "hp-2");
    const std::string m1 = s.state().hostMaterials->at("hm-1");
    const std::string m2 = s.state().hostMaterials->at("hm-2");
    // One project and one deliverable are switched off by hand first, so the trash has both states
    // to remember.
    s.configure("toggleProject", {{"id", closed}});
    s.configure("toggleMaterial", {{"id", m2}});

    HostCatalogInput trashed = input;
    trashed.trashProjects = std::vector<std::string>{"hp-1", "hp-2"};
    s->synchronizeHostCatalog(stamped(trashed, 2));
    EXPECT_FALSE(s.project(open)->available);
    EXPECT_FALSE(s.project(closed)->available);
    // Only projects are named in the trash list; the deliverables of hp-1 go with it.
    EXPECT_FALSE(s.material(m1)->available);
    EXPECT_FALSE(s.material(m2)->available);
    // Projects are kept under their bare local identifier, deliverables under "material:" plus
    // theirs. The value is the availability from before the trash, not the present one.
    const auto visibility = *s.state().hostTrashVisibility;
    EXPECT_EQ(visibility.at(open), true);
    EXPECT_EQ(visibility.at(closed), false);
    EXPECT_EQ(visibility.at("material:" + m1), true);
    EXPECT_EQ(visibility.at("material:" + m2), false);

    // The same content without the trash list brings everything back to its remembered state: what
    // was switched off by hand stays off. The remembered entries are used up, leaving an empty
    // map.
    s->synchronizeHostCatalog(stamped(input, 3));
    EXPECT_TRUE(s.project(open)->available);
    EXPECT_FALSE(s.project(closed)->available);
    EXPECT_TRUE(s.material(m1)->available);
    EXPECT_FALSE(s.material(m2)->available);
    EXPECT_TRUE(s.state().hostTrashVisibility->empty());
}

TEST(CatalogSync, UnboundTrashIdIsALocalProjectID)
{
    CatalogStore s;
    const std::string local = s.configure("project", {{"name", "本地项目"}});
    HostCatalogInput input;
    // No host project is bound to this identifier, so it is looked up among the local projects.
    input.trashProjects = std::vector<std::string>{local};
    s->synchronizeHostCatalog(stamped(input, 1));
    EXPECT_FALSE(s.project(local)->available);
    EXPECT_EQ(s.state().hostTrashVisibility->at(local), true);
}

TEST(CatalogSync, AnErrorInTheMaterialsCommitsNothingOfThePush)
{
    CatalogStore s;
    const std::string before = readBytes(s.dir() / kStateFileName);
    HostCatalogInput input;
    input.projects = {hostProject("hp-1", "甲")};
    // The faulty deliverable stands between two good ones, next to a valid project. None of them
    // may survive the refusal, whatever was merged before the blank name was met.
    input.materials = {hostMaterial("hm-1", "好的", "hp-1"), hostMaterial("hm-2", "  ", "hp-1"),
                       hostMaterial("hm-3", "没到", "hp-1")};
    EXPECT_EQ(refusal([&] { s->synchronizeHostCatalog(stamped(input, 1)); }), catalog_text::kHostMaterialInvalid);
    EXPECT_EQ(readBytes(s.dir() / kStateFileName), before);
    EXPECT_TRUE(s.state().catalog.projects.empty());
    EXPECT_FALSE(s.state().hostCatalogAck);
    EXPECT_FALSE(s.state().hostProjects);
}

// The name versions the commit keeps and the receipts the merge writes must
// agree: a host rename, a push of it and the same content pushed again.
TEST(CatalogSync, RenamePushAndRepeatAllSucceed)
{
    CatalogStore s;
    s->synchronizeHostCatalog(stamped(oneProject("旧名"), 1));
    const std::string local = localProject(s.state(), "hp-1");
    const std::string key = "project:" + local;
    // A name starts at version 1, and each rename counts it up by one.
    EXPECT_EQ(s.state().catalogNameVersions->at(key), 1);

    HostCatalogInput renamed;
    renamed.projects = {hostProject("hp-1", "新名", CatalogNameBase{"旧名", 1})};
    s->synchronizeHostCatalog(stamped(renamed, 2));
    EXPECT_EQ(s.project(local)->name, "新名");
    EXPECT_EQ(s.state().catalogNameVersions->at(key), 2);
    // The receipt keeps the base the host started from, the name it asked for and the name version
    // that resulted.
    const CatalogNameReceipt receipt = s.state().catalogNameReceipts->at(key);
    EXPECT_EQ(receipt, (CatalogNameReceipt{CatalogNameBase{"旧名", 1}, "新名", 2}));

    s->synchronizeHostCatalog(stamped(renamed, 2)); // the same stamp: a no-op
    // The base still says version 1 although the name is now at 2. The receipt already holds this
    // very rename, so the push must pass without counting the name up again.
    s->synchronizeHostCatalog(stamped(renamed, 3)); // the same content, a newer version
    EXPECT_EQ(s.project(local)->name, "新名");
    EXPECT_EQ(s.state().catalogNameVersions->at(key), 2);
    EXPECT_EQ(s.state().catalogNameReceipts->at(key), receipt);

    // A later host rename based on the new version goes through too.
    HostCatalogInput again;
    again.projects = {hostProject("hp-1", "第三名", CatalogNameBase{"新名", 2})};
    s->synchronizeHostCatalog(stamped(again, 4));
    EXPECT_EQ(s.project(local)->name, "第三名");
    EXPECT_EQ(s.state().catalogNameVersions->at(key), 3);
}

// A host rename conflicts only if the name has also changed here since the base the host gives.
TEST(CatalogSync, LocalRenameDuringAPushIsAConcurrentChange)
{
    CatalogStore s;
    HostCatalogInput input = oneProject("旧名");
    input.materials = {hostMaterial("hm-1", "海报", "hp-1")};
    s->synchronizeHostCatalog(stamped(input, 1));
    const std::string local = localProject(s.state(), "hp-1");
    const std::string material = s.state().hostMaterials->at("hm-1");

    // The host saw version 1; here the name changes before its push arrives.
    s.configure("renameProject", {{"id", local}, {"name", "本地改名"}});
    s.configure("renameMaterial", {{"id", material}, {"name", "本地海报"}});
    const std::string before = readBytes(s.dir() / kStateFileName);

    HostCatalogInput renamed;
    // The host's name differs from its base, so it is a real rename, but the base is out of date:
    // the local rename has already replaced version 1. Neither name may silently win, and the
    // whole push is refused.
    renamed.projects = {hostProject("hp-1", "主体改名", CatalogNameBase{"旧名", 1})};
    renamed.materials = {hostMaterial("hm-1", "海报", "hp-1")};
    EXPECT_EQ(refusal([&] { s->synchronizeHostCatalog(stamped(renamed, 2)); }), catalog_text::kNameConcurrentChange);
    EXPECT_EQ(readBytes(s.dir() / kStateFileName), before);

    // Unchanged on the host's side (name = its base): the local names stay.
    HostCatalogInput unchanged;
    // Here the base is just as old, but the name equals it, so the host asks for no change and
    // there is nothing to conflict with.
    unchanged.projects = {hostProject("hp-1", "旧名", CatalogNameBase{"旧名", 1})};
    auto m = hostMaterial("hm-1", "海报", "hp-1");
    m.nameBase = CatalogNameBase{"海报", 1};
    unchanged.materials = {m};
    s->synchronizeHostCatalog(stamped(unchanged, 3));
    EXPECT_EQ(s.project(local)->name, "本地改名");
    EXPECT_EQ(s.material(material)->name, "本地海报");
}

} // namespace
} // namespace corvane::store_test
