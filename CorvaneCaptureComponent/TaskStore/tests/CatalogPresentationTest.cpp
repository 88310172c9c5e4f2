// The catalog dictionary pages and the host read: trash hiding, the three
// relation lists, the deletable marks, revision and usage entries.

#include "CatalogTestSupport.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace corvane::store_test {
namespace {

// Takes one string field from each entry in list order. An entry without the field gives an empty
// string, so the result is as long as the input and comparing it checks both order and count.
QStringList idsOf(const QJsonArray& list, const char* key = "id")
{
    QStringList out;
    for (const QJsonValue& v : list)
        out << v.toObject().value(QLatin1String(key)).toString();
    return out;
}

// Relations are told apart by their source event. A value that is not an array gives an empty list
// here, so a missing page would show up as missing sources.
QStringList sourcesOf(const QJsonValue& list)
{
    return idsOf(list.toArray(), "sourceEventID");
}

TEST(CatalogPresentation, EmptyCatalog)
{
    CatalogStore s;
    const QJsonObject p = s->nativeCatalogPresentation();
    // QJsonObject returns its keys sorted, so the expected lists are alphabetical. Comparing them
    // whole makes an added or dropped key fail the test; suppressedRelations is absent while
    // nothing is suppressed.
    EXPECT_EQ(QStringList(p.keys()), (QStringList{"catalog", "catalogUsage", "hostCatalogUsage",
                                                  "projectDisplayActivity", "revision"}));
    const QJsonObject catalog = p.value("catalog").toObject();
    EXPECT_EQ(QStringList(catalog.keys()), (QStringList{"materialCurrentRelations", "materialRelationHistory",
                                                        "materials", "projects", "relations", "requesters"}));
    for (const char* key : {"projects", "materials", "requesters", "relations"})
        EXPECT_TRUE(catalog.value(QLatin1String(key)).toArray().isEmpty()) << key;
    EXPECT_EQ(p.value("revision").toInteger(), *s.state().snapshotRevision);
    // The three usage groups are present as empty objects even when there is nothing to report.
    EXPECT_EQ(p.value("catalogUsage").toObject(),
              (QJsonObject{{"projects", QJsonObject{}}, {"materials", QJsonObject{}}, {"requesters", QJsonObject{}}}));
}

TEST(CatalogPresentation, TrashedProjectsAreHiddenWithTheirDeliverablesAndRelations)
{
    CatalogStore s;
    const auto shown = s.basics("春季活动", "海报", "张三");
    // The second project gets a deliverable and a relation of its own, so each list below has one
    // entry to keep and one to hide.
    const std::string trashed = s.configure("project", {{"name", "回收站项目"}});
    const std::string trashedMaterial = s.configure("material", {{"projectID", trashed}, {"name", "横幅"}});
    s.configure("relation", {{"requesterID", shown.requester}, {"materialID", shown.material}});
    s.configure("relation", {{"requesterID", shown.requester}, {"materialID", trashedMaterial}});
    // This pair names a deliverable that does not exist. Its suppression is still expected in the
    // page, under the key requester id, "|", material id.
    s.configure("unlinkRelation", {{"requesterID", shown.requester}, {"materialID", "elsewhere"}});
    s.edit([&](AssignmentState& st) {
        // Projects are keyed by their plain id and deliverables by "material:" plus the id; false
        // means hidden. The trashed project's deliverable has no entry of its own, so it can
        // disappear only through its project.
        st.hostTrashVisibility =
            std::map<std::string, bool>{{trashed, false}, {"material:" + shown.material, true}};
    });

    const QJsonObject catalog = s->nativeCatalogPresentation().value("catalog").toObject();
    EXPECT_EQ(idsOf(catalog.value("projects").toArray()), QStringList{QString::fromStdString(shown.project)});
    EXPECT_EQ(idsOf(catalog.value("materials").toArray()), QStringList{QString::fromStdString(shown.material)});
    EXPECT_EQ(idsOf(catalog.value("requesters").toArray()), QStringList{QString::fromStdString(shown.requester)});
    for (const char* list : {"relations", "materialCurrentRelations", "materialRelationHistory"}) {
        SCOPED_TRACE(list);
        const QJsonArray relations = catalog.value(QLatin1String(list)).toArray();
        // Stops this test when the count is wrong, since the next line reads the first entry.
        ASSERT_EQ(relations.size(), 1);
        EXPECT_EQ(relations[0].toObject().value("projectID").toString().toStdString(), shown.project);
    }
    EXPECT_EQ(catalog.value("suppressedRelations").toObject().keys(),
              QStringList{QString::fromStdString(shown.requester + "|elsewhere")});
}

// Covers a deliverable in use by a task and one that is completed and unavailable, to show that
// neither condition blocks deletion.
TEST(CatalogPresentation, EveryDeliverableIsDeletable)
{
    CatalogStore s;
    const auto b = s.basics();
    const std::string done = s.configure("material", {{"projectID", b.project}, {"name", "横幅"}});
    s.configure("completeMaterial", {{"id", done}});
    s.configure("toggleMaterial", {{"id", done}});
    s.addTask(b.project, b.material, b.requester);
    const QJsonArray materials =
        s->nativeCatalogPresentation().value("catalog").toObject().value("materials").toArray();
    ASSERT_EQ(materials.size(), 2);
    for (const QJsonValue& v : materials) {
        const QJsonObject m = v.toObject();
        EXPECT_EQ(m.value("canDelete"), QJsonValue(true));
        // The reason must be present as an empty string; a missing key would give an undefined
        // value, which does not compare equal.
        EXPECT_EQ(m.value("deleteReason"), QJsonValue(QString()));
        EXPECT_TRUE(m.contains("projectID"));
    }
    // Index 1 is the deliverable created second, so this relies on the page keeping creation
    // order.
    EXPECT_EQ(materials[1].toObject().value("completed"), QJsonValue(true));
    EXPECT_EQ(materials[1].toObject().value("available"), QJsonValue(false));
}

TEST(CatalogPresentation, RelationLists)
{
    CatalogStore s;
    const auto b = s.basics();
    const std::string excluded = s.addTask(b.project, b.material, b.requester);
    const std::string included = s.addTask(b.project, b.material, b.requester);
    s.edit([&](AssignmentState& st) {
        // Builds relations that differ in their source and historical flag alone, so whatever a
        // list keeps or drops must be decided by those two and the host mirrors.
        auto relation = [&](std::string source, std::optional<bool> historical = std::nullopt) {
            return VeskRelation{b.requester, b.project, b.material, std::move(source), 10, 1, historical};
        };
        // Assigning the list discards whatever was stored before. The excluded task has no entry
        // here, so its appearance in the lists below must come from the task itself.
        st.catalog.relations = {relation("historical", true), relation(included), relation("gone-task"),
                                relation("host-H1"), relation("host-H2"), relation("host-H3"), relation("host-H4")};
        // H1 lists the requester by id and H2 lists somebody else. H3 and H4 have no id list,
        // which leaves H3 to its names and H4 without a statement from the host.
        st.hostCurrentRequesterIDs = std::map<std::string, std::vector<std::string>>{
            {"H1", {b.requester}}, {"H2", {"someone-else"}}};
        // H2 is dropped from the current list even though this name list has an entry for it: its
        // id list names someone else, and the name map below has nothing for H2.
        st.hostCurrentRequesterNames =
            std::map<std::string, std::vector<std::string>>{{"H2", {"张三"}}, {"H3", {"张三"}}};
        // Ties the requester's id to the name used for H3, so that the listed name can be matched
        // to this requester.
        st.hostRequesterNames = std::map<std::string, std::map<std::string, std::string>>{{"H3", {{b.requester, "张三"}}}};
    });
    {
        auto lock = s->transaction();
        // The set is read, extended and written back whole, so ids that were already excluded stay
        // excluded.
        std::set<std::string> ids = lock.excludedHostCaptureIDs();
        ids.insert(excluded);
        lock.setExcludedHostCaptureIDs(std::move(ids));
    }
    const QJsonObject catalog = s->nativeCatalogPresentation().value("catalog").toObject();
    const QStringList current = sourcesOf(catalog.value("materialCurrentRelations"));
    // Kept: host-H1 (listed by id), host-H3 (listed by name), host-H4 (host said
    // nothing), gone-task, and the included task's own relation.
    for (const char* source : {"host-H1", "host-H3", "host-H4", "gone-task"})
        EXPECT_TRUE(current.contains(QLatin1String(source))) << source;
    for (const char* source : {"historical", "host-H2"})
        EXPECT_FALSE(current.contains(QLatin1String(source))) << source;
    // The included task has both a stored relation and one derived from its assignment; a count of
    // 1 shows that the two are not listed twice.
    EXPECT_EQ(current.count(QString::fromStdString(included)), 1) << "from the task, not the stored copy";
    EXPECT_FALSE(current.contains(QString::fromStdString(excluded)));

    const QStringList all = sourcesOf(catalog.value("relations"));
    const QStringList history = sourcesOf(catalog.value("materialRelationHistory"));
    // Being historical, dropped by the host or excluded removes a relation from the current list,
    // but not from these two.
    for (const QStringList& list : {all, history}) {
        EXPECT_TRUE(list.contains("historical"));
        EXPECT_TRUE(list.contains("host-H2"));
        EXPECT_TRUE(list.contains(QString::fromStdString(excluded)));
    }

    // Suppression applies to "relations" and the current list, not the history.
    s.clock().advance(60);
    // The relations in this test share one requester and one deliverable, so a single suppressed
    // pair is enough to empty both lists.
    s.configure("unlinkRelation", {{"requesterID", b.requester}, {"materialID", b.material}});
    const QJsonObject after = s->nativeCatalogPresentation().value("catalog").toObject();
    EXPECT_TRUE(after.value("relations").toArray().isEmpty());
    EXPECT_TRUE(after.value("materialCurrentRelations").toArray().isEmpty());
    EXPECT_EQ(after.value("materialRelationHistory").toArray().size(), catalog.value("materialRelationHistory").toArray().size());
}

TEST(CatalogPresentation, ActivityAndUsage)
{
    CatalogStore s;
    const auto b = s.basics();
    const std::string task = s.addTask(b.project, b.material, b.requester, 1'000);
    s.edit([&](AssignmentState& st) {
        // Binds hp-1 to the local project and leaves "other" unbound, so both ways of keying
        // activity are covered below.
        st.hostProjects = std::map<std::string, std::string>{{"hp-1", b.project}};
        st.catalogTaskUsageAt = std::map<std::string, std::int64_t>{{task, 5'000}};
    });
    {
        // The activity is set while a transaction is held, and the scope releases it before the
        // page is read.
        auto lock = s->transaction();
        s->setHostProjectActivity(QJsonDocument::fromJson(R"({"hostRevision": 1,
            "hostProjectActivity": {"hp-1": 1900000000000, "other": 7},
            "hostCatalogUsage": {"materials": {"m": 3}}})").object());
    }
    const QJsonObject p = s->nativeCatalogPresentation();
    const QJsonObject activity = p.value("projectDisplayActivity").toObject();
    // Activity sent for hp-1 is found under the local project id, while the unbound "other" keeps
    // the key it came with.
    EXPECT_EQ(activity.value(QString::fromStdString(b.project)).toInteger(), 1'900'000'000'000);
    EXPECT_EQ(activity.value("other").toInteger(), 7);
    const QJsonObject usage = p.value("catalogUsage").toObject();
    // The task's usage time (5000) is later than its capture (1000).
    EXPECT_EQ(usage.value("materials").toObject().value(QString::fromStdString(b.material)).toInteger(), 5'000);
    // One task supplies the usage time of both its deliverable and its requester.
    EXPECT_EQ(usage.value("requesters").toObject().value(QString::fromStdString(b.requester)).toInteger(), 5'000);
    // Host usage is passed on under the host's own key "m", and the groups that were not sent are
    // not filled in.
    EXPECT_EQ(p.value("hostCatalogUsage").toObject(),
              (QJsonObject{{"materials", QJsonObject{{"m", 3}}}}));
}

} // namespace
} // namespace corvane::store_test
