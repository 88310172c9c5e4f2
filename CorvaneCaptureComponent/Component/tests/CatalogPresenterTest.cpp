// The catalog dictionary pages and the host read, over a real store with the
// real rule scripts: trash hiding, the three relation lists, the deletable
// marks, revision and usage entries, the lists left empty when the scripts
// cannot run, the picker's payload, and the host's activity context as the
// store keeps it.

#include "CorvaneCaptureComponent/Component/CatalogPresenter.h"

#include "CorvaneCaptureComponent/TaskStore/tests/CatalogTestSupport.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCatalog.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace corvane::store_test {
namespace {

QJsonObject presentationOf(CatalogStore& s)
{
    // The temporary reading lives until the end of the full expression, so it covers the whole
    // call, and the returned object is a value that later edits to the store do not alter.
    return nativeCatalogPresentation(s->read());
}

// An entry without the key, or with a value that is not text, adds an empty string, so the result
// has as many items as the list.
QStringList idsOf(const QJsonArray& list, const char* key = "id")
{
    QStringList out;
    for (const QJsonValue& v : list)
        out << v.toObject().value(QLatin1String(key)).toString();
    return out;
}

// Takes a value rather than an array so lookups can be passed straight in; anything that is not an
// array reads as an empty list.
QStringList sourcesOf(const QJsonValue& list)
{
    return idsOf(list.toArray(), "sourceEventID");
}

TEST(CatalogPresentation, EmptyCatalog)
{
    CatalogStore s;
    const QJsonObject p = presentationOf(s);
    // QJsonObject returns its keys sorted, so the expected names must be written in alphabetical
    // order.
    EXPECT_EQ(QStringList(p.keys()), (QStringList{"catalog", "catalogUsage", "hostCatalogUsage",
                                                  "projectDisplayActivity", "revision"}));
    const QJsonObject catalog = p.value("catalog").toObject();
    // The exact key list also shows that "suppressedRelations" is absent while nothing is
    // suppressed; the next test expects it after an unlink.
    EXPECT_EQ(QStringList(catalog.keys()), (QStringList{"materialCurrentRelations", "materialRelationHistory",
                                                        "materials", "projects", "relations", "requesters"}));
    for (const char* key : {"projects", "materials", "requesters", "relations"})
        EXPECT_TRUE(catalog.value(QLatin1String(key)).toArray().isEmpty()) << key;
    EXPECT_EQ(p.value("revision").toInteger(), *s.state().snapshotRevision);
    // The three usage groups are present even when empty, so a reader need not test for each.
    EXPECT_EQ(p.value("catalogUsage").toObject(),
              (QJsonObject{{"projects", QJsonObject{}}, {"materials", QJsonObject{}}, {"requesters", QJsonObject{}}}));
}

TEST(CatalogPresentation, TrashedProjectsAreHiddenWithTheirDeliverablesAndRelations)
{
    CatalogStore s;
    const auto shown = s.basics("春季活动", "海报", "张三");
    const std::string trashed = s.configure("project", {{"name", "回收站项目"}});
    const std::string trashedMaterial = s.configure("material", {{"projectID", trashed}, {"name", "横幅"}});
    s.configure("relation", {{"requesterID", shown.requester}, {"materialID", shown.material}});
    // This relation joins a visible requester to a hidden deliverable. It has to vanish from the
    // lists while the requester stays.
    s.configure("relation", {{"requesterID", shown.requester}, {"materialID", trashedMaterial}});
    // The deliverable named here is not in the catalog, yet its suppression is expected to be
    // recorded.
    s.configure("unlinkRelation", {{"requesterID", shown.requester}, {"materialID", "elsewhere"}});
    // False hides and true shows. A project is keyed by its bare id, a deliverable with a
    // "material:" prefix. The trashed project's deliverable has no entry of its own, so it can
    // only be hidden through its project.
    s.edit([&](AssignmentState& st) {
        st.hostTrashVisibility =
            std::map<std::string, bool>{{trashed, false}, {"material:" + shown.material, true}};
    });

    const QJsonObject catalog = presentationOf(s).value("catalog").toObject();
    EXPECT_EQ(idsOf(catalog.value("projects").toArray()), QStringList{QString::fromStdString(shown.project)});
    EXPECT_EQ(idsOf(catalog.value("materials").toArray()), QStringList{QString::fromStdString(shown.material)});
    EXPECT_EQ(idsOf(catalog.value("requesters").toArray()), QStringList{QString::fromStdString(shown.requester)});
    for (const char* list : {"relations", "materialCurrentRelations", "materialRelationHistory"}) {
        SCOPED_TRACE(list);
        const QJsonArray relations = catalog.value(QLatin1String(list)).toArray();
        // Stops here when the size is wrong, because the next check reads the first element.
        ASSERT_EQ(relations.size(), 1);
        EXPECT_EQ(relations[0].toObject().value("projectID").toString().toStdString(), shown.project);
    }
    // A suppression is keyed by requester id and deliverable id joined with "|".
    EXPECT_EQ(catalog.value("suppressedRelations").toObject().keys(),
              QStringList{QString::fromStdString(shown.requester + "|elsewhere")});
}

TEST(CatalogPresentation, EveryDeliverableIsDeletable)
{
    CatalogStore s;
    const auto b = s.basics();
    const std::string done = s.configure("material", {{"projectID", b.project}, {"name", "横幅"}});
    // Completing and then toggling leaves this deliverable completed and unavailable, as the last
    // two checks expect.
    s.configure("completeMaterial", {{"id", done}});
    s.configure("toggleMaterial", {{"id", done}});
    // The other deliverable gets a task, so the list holds one that is in use and one that is
    // finished; neither state may block deletion.
    s.addTask(b.project, b.material, b.requester);
    const QJsonArray materials =
        presentationOf(s).value("catalog").toObject().value("materials").toArray();
    ASSERT_EQ(materials.size(), 2);
    for (const QJsonValue& v : materials) {
        const QJsonObject m = v.toObject();
        EXPECT_EQ(m.value("canDelete"), QJsonValue(true));
        // Compares against an empty text value, so a missing key would fail: an absent key reads
        // as undefined, which is not equal to an empty string.
        EXPECT_EQ(m.value("deleteReason"), QJsonValue(QString()));
        EXPECT_TRUE(m.contains("projectID"));
    }
    // The second entry is the deliverable made second.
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
        // The relations built here share one requester, project and deliverable and differ only in
        // source and historical mark, so these alone decide which list each lands in.
        auto relation = [&](std::string source, std::optional<bool> historical = std::nullopt) {
            return VeskRelation{b.requester, b.project, b.material, std::move(source), 10, 1, historical};
        };
        // Replaces the stored relations as a whole. The first excluded task gets no entry here, so
        // wherever its id shows up later, it comes from the task itself.
        st.catalog.relations = {relation("historical", true), relation(included), relation("gone-task"),
                                relation("host-H1"), relation("host-H2"), relation("host-H3"), relation("host-H4")};
        // Host sources are matched by the part after "host-". H1 lists this requester by id, H2
        // lists someone else, and H4 appears in none of the maps.
        st.hostCurrentRequesterIDs = std::map<std::string, std::vector<std::string>>{
            {"H1", {b.requester}}, {"H2", {"someone-else"}}};
        st.hostCurrentRequesterNames =
            std::map<std::string, std::vector<std::string>>{{"H2", {"张三"}}, {"H3", {"张三"}}};
        // Only H3 ties the requester's id to a name, which lets its name list count. H2 lists the
        // same name without such a tie and is expected to be dropped.
        st.hostRequesterNames = std::map<std::string, std::map<std::string, std::string>>{{"H3", {{b.requester, "张三"}}}};
    });
    {
        // The setter takes the whole set, so the current ids are read, extended and written back
        // within one transaction. The block ends that transaction before the presentation takes
        // its own reading.
        auto lock = s->transaction();
        std::set<std::string> ids = lock.excludedHostCaptureIDs();
        ids.insert(excluded);
        lock.setExcludedHostCaptureIDs(std::move(ids));
    }
    const QJsonObject catalog = presentationOf(s).value("catalog").toObject();
    const QStringList current = sourcesOf(catalog.value("materialCurrentRelations"));
    // Kept: host-H1 (listed by id), host-H3 (listed by name), host-H4 (host said
    // nothing), gone-task, and the included task's own relation.
    for (const char* source : {"host-H1", "host-H3", "host-H4", "gone-task"})
        EXPECT_TRUE(current.contains(QLatin1String(source))) << source;
    for (const char* source : {"historical", "host-H2"})
        EXPECT_FALSE(current.contains(QLatin1String(source))) << source;
    // The included task has both a stored relation and one derived from the task, so a count of 1
    // proves they are not listed twice.
    EXPECT_EQ(current.count(QString::fromStdString(included)), 1) << "from the task, not the stored copy";
    EXPECT_FALSE(current.contains(QString::fromStdString(excluded)));

    const QStringList all = sourcesOf(catalog.value("relations"));
    const QStringList history = sourcesOf(catalog.value("materialRelationHistory"));
    // What the current list leaves out must still appear in the full list and in the history: the
    // historical relation, the one the host no longer confirms, and the excluded task's.
    for (const QStringList& list : {all, history}) {
        EXPECT_TRUE(list.contains("historical"));
        EXPECT_TRUE(list.contains("host-H2"));
        EXPECT_TRUE(list.contains(QString::fromStdString(excluded)));
    }

    // Suppression applies to "relations" and the current list, not the history.
    s.clock().advance(60);
    // One unlink is enough to empty both lists, because every relation in this test has this
    // requester and deliverable.
    s.configure("unlinkRelation", {{"requesterID", b.requester}, {"materialID", b.material}});
    const QJsonObject after = presentationOf(s).value("catalog").toObject();
    EXPECT_TRUE(after.value("relations").toArray().isEmpty());
    EXPECT_TRUE(after.value("materialCurrentRelations").toArray().isEmpty());
    // The history is compared with its size before the unlink, so a suppressed relation may not
    // drop out of it.
    EXPECT_EQ(after.value("materialRelationHistory").toArray().size(), catalog.value("materialRelationHistory").toArray().size());
}

TEST(CatalogPresentation, ActivityAndUsage)
{
    CatalogStore s;
    const auto b = s.basics();
    const std::string task = s.addTask(b.project, b.material, b.requester, 1'000);
    s.edit([&](AssignmentState& st) {
        // Maps the host's project id to the local one, so activity sent for "hp-1" must come back
        // under the local id.
        st.hostProjects = std::map<std::string, std::string>{{"hp-1", b.project}};
        st.catalogTaskUsageAt = std::map<std::string, std::int64_t>{{task, 5'000}};
    });
    {
        auto lock = s->transaction();
        // The payload takes the same route as a real one, through hostActivityOf, so decoding is
        // tested along with storing.
        lock.catalog().setHostProjectActivity(hostActivityOf(QJsonDocument::fromJson(R"({"hostRevision": 1,
            "hostProjectActivity": {"hp-1": 1900000000000, "other": 7},
            "hostCatalogUsage": {"materials": {"m": 3}}})").object()));
    }
    const QJsonObject p = presentationOf(s);
    const QJsonObject activity = p.value("projectDisplayActivity").toObject();
    EXPECT_EQ(activity.value(QString::fromStdString(b.project)).toInteger(), 1'900'000'000'000);
    // An id with no mapping is kept under its own name.
    EXPECT_EQ(activity.value("other").toInteger(), 7);
    const QJsonObject usage = p.value("catalogUsage").toObject();
    // The task's usage time (5000) is later than its capture (1000).
    EXPECT_EQ(usage.value("materials").toObject().value(QString::fromStdString(b.material)).toInteger(), 5'000);
    // The later of the two times counts for the requester as well as for the deliverable.
    EXPECT_EQ(usage.value("requesters").toObject().value(QString::fromStdString(b.requester)).toInteger(), 5'000);
    // The host's usage is returned as sent, apart from the usage computed from tasks: "m" is no
    // local deliverable and still appears.
    EXPECT_EQ(p.value("hostCatalogUsage").toObject(),
              (QJsonObject{{"materials", QJsonObject{{"m", 3}}}}));
}

// The picker's payload: the presentation's catalog and the rules' candidates.
TEST(CatalogPresentation, SelectorHoldsTheCatalogAndCandidates)
{
    CatalogStore s;
    const auto b = s.basics();
    // The task is created without a deliverable, the situation in which one has to be picked.
    const std::string task = s.addTask(b.project, std::nullopt, b.requester);
    const QJsonObject selector = selectorPayload(s->read(), task);
    EXPECT_TRUE(selector["catalog"].isObject());
    EXPECT_TRUE(selector["candidates"].isArray());
    // With the two checks above, a size of 2 rules out any further key.
    EXPECT_EQ(selector.size(), 2);
    EXPECT_EQ(selector["catalog"].toObject(), presentationOf(s).value("catalog").toObject());
    // An id no task has gives an empty candidate list rather than a failure.
    EXPECT_TRUE(selectorPayload(s->read(), newUuid())["candidates"].toArray().isEmpty());
}

// When the rule scripts cannot be evaluated the presentation still answers.
TEST_F(CatalogRulesMissing, PresentationDegrades)
{
    const QJsonObject catalog = presentationOf(s).value("catalog").toObject();
    // The catalog entries come from the fixture and need no script; only the three relation lists
    // are expected to be empty.
    EXPECT_EQ(catalog.value("projects").toArray().size(), 2);
    EXPECT_EQ(catalog.value("materials").toArray().size(), 1);
    for (const char* list : {"relations", "materialCurrentRelations", "materialRelationHistory"})
        EXPECT_TRUE(catalog.value(QLatin1String(list)).toArray().isEmpty()) << list;
}

// What a host does: push its catalog, edit it natively against the revision
// it read, and read it back.
TEST(CatalogRoundTrip, PushEditReadBack)
{
    CatalogStore s;
    HostCatalogInput input;
    input.projects = {hostProject("hp-1", "春季活动")};
    input.materials = {hostMaterial("hm-1", "海报", "hp-1")};
    // The first push; the same input is sent again at the end under a higher number.
    s->synchronizeHostCatalog(stamped(input, 1));

    QJsonObject read = presentationOf(s);
    // Kept for both edits below: the first matches the store's revision, the second is by then out
    // of date.
    const qint64 revision = read.value("revision").toInteger();
    // The project's id is taken from the presentation, as a host would learn it, rather than from
    // the id used in the push.
    const std::string project =
        read.value("catalog").toObject().value("projects").toArray()[0].toObject().value("id").toString().toStdString();
    const std::string op = newUuid();
    const std::string created = s->configure({
        .change = TaskStoreCatalog::CatalogChange::decode("material", {{"projectID", project}, {"name", "横幅"}}),
        .now = kNow,
        .operationID = op,
        .expectedRevision = revision,
    });
    // The edit just accepted has moved the revision on, so repeating the old expectedRevision must
    // be refused. A new operation id keeps this from being the same request sent twice.
    EXPECT_EQ(refusal([&] {
        s->configure({
            .change = TaskStoreCatalog::CatalogChange::decode("material", {{"projectID", project}, {"name", "展架"}}),
            .now = kNow,
            .operationID = newUuid(),
            .expectedRevision = revision,
        });
    }), catalog_text::kRevisionStale);

    read = presentationOf(s);
    // Exactly one step further: the accepted edit counts once and the refused one not at all.
    EXPECT_EQ(read.value("revision").toInteger(), revision + 1);
    QStringList names;
    for (const QJsonValue& v : read.value("catalog").toObject().value("materials").toArray())
        names << v.toObject().value("name").toString();
    // The refused name is missing, which shows that the refusal left no partial change.
    EXPECT_EQ(names, (QStringList{"海报", "横幅"}));
    EXPECT_TRUE(read.value("projectDisplayActivity").toObject().contains(QString::fromStdString(project)));

    // The host pushes again; the local deliverable stays, the host's is kept.
    s->synchronizeHostCatalog(stamped(input, 2));
    // The second push does not mention the local deliverable, and that must not remove it.
    EXPECT_NE(s.material(created), nullptr);
    // Two in total also means the host's own deliverable was matched again and not added a second
    // time.
    EXPECT_EQ(s.state().catalog.materials.size(), 2u);
}

// The host's activity context, decoded as the windows receive it and kept by
// the store as a whole or not at all.
class HostProjectActivity : public ::testing::Test {
protected:
    // Each call decodes and stores in its own transaction, which ends on return, so activity() or
    // a check can open the next one.
    void send(const char* json)
    {
        auto lock = s->transaction();
        lock.catalog().setHostProjectActivity(hostActivityOf(QJsonDocument::fromJson(json).object()));
    }
    std::map<std::string, std::int64_t> activity()
    {
        auto lock = s->transaction();
        return lock.hostProjectActivity();
    }
    // GoogleTest builds a new fixture for each test, so revisions and retired sessions do not
    // carry over between tests.
    CatalogStore s;
};

TEST_F(HostProjectActivity, SessionsAndRevisions)
{
    struct Step {
        const char* payload;
        // No step expects 0, so a value that went missing is always reported as a mismatch.
        std::int64_t expected; // the value of "p" afterwards, 0 when absent
    };
    // Within a session an equal or higher revision replaces the map and a lower one is ignored: A
    // at 5 gives 4, A at 4 changes nothing, A at 5 again gives 6. A new session starts afresh, so
    // B at 1 is taken although A stood at 5. The session it displaces is retired for good: A at 99
    // and later B at 100 are refused. A push without a session displaces the current one in the
    // same way.
    const std::vector<Step> steps = {
        {R"({"hostRevision": 0, "hostProjectActivity": {"p": 1}})", 1},
        {R"({"hostRevision": -1, "hostProjectActivity": {"p": 2}})", 1},
        {R"({"hostProjectActivity": {"p": 3}})", 3}, // missing revision reads as 0
        {R"({"mutationSession": "A", "hostRevision": 5, "hostProjectActivity": {"p": 4}})", 4},
        {R"({"mutationSession": "A", "hostRevision": 4, "hostProjectActivity": {"p": 5}})", 4},
        {R"({"mutationSession": "A", "hostRevision": 5, "hostProjectActivity": {"p": 6}})", 6},
        {R"({"mutationSession": "B", "hostRevision": 1, "hostProjectActivity": {"p": 7}})", 7},
        {R"({"mutationSession": "A", "hostRevision": 99, "hostProjectActivity": {"p": 8}})", 7},
        {R"({"hostRevision": 0, "hostProjectActivity": {"p": 9}})", 9}, // retires B
        {R"({"mutationSession": "B", "hostRevision": 100, "hostProjectActivity": {"p": 10}})", 9},
        {R"({"mutationSession": 12, "hostRevision": 2.5, "hostProjectActivity": {"p": 11}})", 11},
    };
    // The steps build on each other, so their order is part of the test; the trace names the
    // payload that failed.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].payload);
        send(steps[i].payload);
        const auto map = activity();
        EXPECT_EQ(map.count("p") ? map.at("p") : 0, steps[i].expected) << "step " << i;
    }
    auto lock = s->transaction();
    // Both named sessions have been displaced. The last payload gives its session as a number,
    // which counts as no session, so none is current at the end.
    EXPECT_EQ(lock.retiredActivitySessions(), (std::set<std::string>{"A", "B"}));
    EXPECT_FALSE(lock.activityHostSession());
}

TEST_F(HostProjectActivity, ValuesKept)
{
    // A number that cannot be used costs only its own entry: fractions, negatives, zero and values
    // above 9007199254740991 are dropped. That limit is 2 to the power 53 minus 1, up to which a
    // double holds each whole number exactly.
    send(R"({"hostProjectActivity": {"fraction": 12.5, "negative": -3, "zero": 0, "limit": 9007199254740991,
             "past": 9007199254740992, "far": 18446744073709551616, "today": 1765700000000},
             "hostCatalogUsage": {"materials": {"m": 4, "x": 0.5}, "requesters": {}}})");
    EXPECT_EQ(activity(), (std::map<std::string, std::int64_t>{{"limit", 9007199254740991}, {"today", 1765700000000}}));
    {
        auto lock = s->transaction();
        // The fractional "x" is dropped from its group, while the empty "requesters" group is kept
        // as an empty map.
        EXPECT_EQ(lock.hostCatalogUsage(), (std::map<std::string, std::map<std::string, std::int64_t>>{
                                             {"materials", {{"m", 4}}}, {"requesters", {}}}));
    }
    // Revision 1 follows the missing revision above, which reads as 0, so this push is accepted
    // and its effect is visible.
    send(R"({"hostRevision": 1, "hostProjectActivity": {"a": 5, "b": "6"},
             "hostCatalogUsage": {"materials": {"m": 4}, "requesters": {"r": "x"}}})");
    EXPECT_TRUE(activity().empty()) << "one text empties the whole map";
    auto lock = s->transaction();
    // One text among the requesters also discards the valid "materials" group, so a value of the
    // wrong type costs the whole usage map and not just its own entry or group.
    EXPECT_TRUE(lock.hostCatalogUsage().empty());
}

} // namespace
} // namespace corvane::store_test
