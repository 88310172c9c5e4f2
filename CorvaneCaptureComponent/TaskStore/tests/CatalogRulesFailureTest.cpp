// When the rule scripts cannot be evaluated, catalog edits and pushes fail
// without committing anything, while the report still answers (the catalog
// presentation's part is tested beside the presenter).

#include "CatalogTestSupport.h"
#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace corvane::store_test {
namespace {

TEST_F(CatalogRulesMissing, EditsFailAndCommitNothing)
{
    const std::string op = newUuid();
    EXPECT_THROW(s->configure({
        .change = TaskStoreCatalog::CatalogChange::decode("project", {{"name", "新项目"}}),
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
    const QJsonObject report = QJsonDocument::fromJson(QByteArray::fromStdString(s->assignmentReport())).object();
    const QJsonArray events = report.value("events").toArray();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].toObject().value("round_index").toInteger(), -1);
}

} // namespace
} // namespace corvane::store_test
