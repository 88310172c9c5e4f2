// When the rule scripts cannot be evaluated, catalog edits and pushes fail
// without committing anything, while the readers still answer.

#include "CatalogTestSupport.h"
#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace corvane::store_test {
namespace {

class CatalogRulesMissing : public ::testing::Test {
protected:
    void SetUp() override
    {
        b = s.basics();
        capture = s.addTask(b.project, b.material, b.requester);
        s.configure("relation", {{"requesterID", b.requester}, {"materialID", b.material}});
        s.configure("project", {{"name", "另一个项目"}}); // so a rename has a name to compare with
        // The same data under rules read from an empty folder: no scripts there.
        s.reopen(rulesIn(empty.path()));
        before = readBytes(s.dir() / kStateFileName);
    }
    void expectUnchanged() { EXPECT_TRUE(readBytes(s.dir() / kStateFileName) == before); }

    TempDir empty;
    CatalogStore s;
    CatalogStore::Basics b;
    std::string capture;
    std::string before;
};

TEST_F(CatalogRulesMissing, EditsFailAndCommitNothing)
{
    const std::string op = newUuid();
    EXPECT_THROW(s->configure({
        .kind = "project",
        .values = {{"name", "新项目"}},
        .now = kNow,
        .operationID = op,
    }), RulesError);
    EXPECT_THROW(s.configure("material", {{"projectID", b.project}, {"name", "横幅"}}), RulesError);
    EXPECT_THROW(s.configure("renameProject", {{"id", b.project}, {"name", "改名"}}), RulesError);
    EXPECT_THROW(s.configure("relation", {{"requesterID", b.requester}, {"materialID", b.material}}), RulesError);
    expectUnchanged();
    EXPECT_FALSE(s.state().catalogMutationReceipts && s.state().catalogMutationReceipts->count(op));

    HostCatalogInput input;
    input.projects = {hostProject("hp-1", "主体项目")};
    auto m = hostMaterial("hm-1", "海报", "hp-1");
    m.creationIntent = HostCatalogInput::CreationIntent{newUuid(), "海报", "hp-1", std::nullopt};
    input.materials = {m};
    EXPECT_THROW(s->synchronizeHostCatalog(stamped(input, 1)), RulesError);
    expectUnchanged();

    // Kinds that need no rules still work.
    EXPECT_NO_THROW(s.configure("toggleProject", {{"id", b.project}}));
}

TEST_F(CatalogRulesMissing, ReadersDegrade)
{
    const QJsonObject catalog = s->nativeCatalogPresentation().value("catalog").toObject();
    EXPECT_EQ(catalog.value("projects").toArray().size(), 2);
    EXPECT_EQ(catalog.value("materials").toArray().size(), 1);
    for (const char* list : {"relations", "materialCurrentRelations", "materialRelationHistory"})
        EXPECT_TRUE(catalog.value(QLatin1String(list)).toArray().isEmpty()) << list;

    const QJsonObject report = QJsonDocument::fromJson(QByteArray::fromStdString(s->assignmentReport())).object();
    const QJsonArray events = report.value("events").toArray();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].toObject().value("round_index").toInteger(), -1);
}

// What a host does: push its catalog, edit it natively against the revision
// it read, and read it back.
TEST(CatalogRoundTrip, PushEditReadBack)
{
    CatalogStore s;
    HostCatalogInput input;
    input.projects = {hostProject("hp-1", "春季活动")};
    input.materials = {hostMaterial("hm-1", "海报", "hp-1")};
    s->synchronizeHostCatalog(stamped(input, 1));

    QJsonObject read = s->nativeCatalogPresentation();
    const qint64 revision = read.value("revision").toInteger();
    const std::string project =
        read.value("catalog").toObject().value("projects").toArray()[0].toObject().value("id").toString().toStdString();
    const std::string op = newUuid();
    const std::string created = s->configure({
        .kind = "material",
        .values = {{"projectID", project}, {"name", "横幅"}},
        .now = kNow,
        .operationID = op,
        .expectedRevision = revision,
    });
    EXPECT_EQ(refusal([&] {
        s->configure({
            .kind = "material",
            .values = {{"projectID", project}, {"name", "展架"}},
            .now = kNow,
            .operationID = newUuid(),
            .expectedRevision = revision,
        });
    }), catalog_text::kRevisionStale);

    read = s->nativeCatalogPresentation();
    EXPECT_EQ(read.value("revision").toInteger(), revision + 1);
    QStringList names;
    for (const QJsonValue& v : read.value("catalog").toObject().value("materials").toArray())
        names << v.toObject().value("name").toString();
    EXPECT_EQ(names, (QStringList{"海报", "横幅"}));
    EXPECT_TRUE(read.value("projectDisplayActivity").toObject().contains(QString::fromStdString(project)));

    // The host pushes again; the local deliverable stays, the host's is kept.
    s->synchronizeHostCatalog(stamped(input, 2));
    EXPECT_NE(s.material(created), nullptr);
    EXPECT_EQ(s.state().catalog.materials.size(), 2u);
}

} // namespace
} // namespace corvane::store_test
