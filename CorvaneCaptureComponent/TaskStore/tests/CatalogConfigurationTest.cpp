// Catalog edits of the thirteen kinds through a real store: receipts under
// operation identifiers, the expected revision, value reading, each kind and
// its refusals, typed requester names and kept historical relations.

#include "CatalogTestSupport.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCatalog.h"

#include <gtest/gtest.h>

#include <functional>
#include <variant>

namespace corvane::store_test {
namespace {

using Values = std::map<std::string, std::string>;

TEST(CatalogConfiguration, SameOperationTwiceAnswersFromItsReceipt)
{
    CatalogStore s;
    const std::string project = s.configure("project", {{"name", "春季活动"}});
    const std::string op = newUuid();
    const Values values{{"projectID", project}, {"name", "海报"}};
    // Read before the edit, so it is right for the first call and out of date for the repeat
    // further down.
    const std::int64_t revision = *s.state().snapshotRevision;
    const std::string id = s->configure({
        .change = TaskStoreCatalog::CatalogChange::decode("material", values),
        .now = kNow,
        .operationID = op,
        .expectedRevision = revision,
    });
    // The receipt keeps the resulting id and a fingerprint of kind and values. The expected
    // revision is no part of it.
    EXPECT_EQ(s.state().catalogMutationReceipts->at(op),
              (CatalogMutationReceipt{id, CatalogMutationReceipt::fingerprintFor("material", values)}));

    s.configure("project", {{"name", "又一个"}}); // the catalog moves on
    // Taken after the other project was added, so equal bytes below mean that the repeat wrote
    // nothing new into the state file.
    const std::string bytes = readBytes(s.dir() / kStateFileName);
    EXPECT_EQ(s->configure({
        .change = TaskStoreCatalog::CatalogChange::decode("material", values),
        .now = kNow,
        .operationID = op,
        .expectedRevision = revision,
    }), id) << "stale revision not compared";
    EXPECT_EQ(readBytes(s.dir() / kStateFileName), bytes);

    Values spaced = values;
    // Names are trimmed when they are stored, but the fingerprint covers the values as sent. One
    // trailing space therefore makes this a different edit under a used identifier.
    spaced["name"] = "海报 ";
    // No expected revision is sent here, so a stale revision cannot be the cause of the refusal.
    EXPECT_EQ(refusal([&] { s->configure({
        .change = TaskStoreCatalog::CatalogChange::decode("material", spaced),
        .now = kNow,
        .operationID = op,
    }); }), catalog_text::kOperationIDReused);

    // Lower-case identifiers are identifiers too; other texts are not.
    std::string lower = QString::fromStdString(newUuid()).toLower().toStdString();
    EXPECT_NO_THROW(s->configure({
        .change = TaskStoreCatalog::CatalogChange::decode("project", {{"name", "小写编号"}}),
        .now = kNow,
        .operationID = lower,
    }));
    EXPECT_EQ(refusal([&] { s->configure({
        .change = TaskStoreCatalog::CatalogChange::decode("project", {{"name", "x"}}),
        .now = kNow,
        .operationID = std::string("op-1"),
    }); }),
              catalog_text::kOperationIDInvalid);
}

TEST(CatalogConfiguration, ExpectedRevision)
{
    CatalogStore s;
    const std::int64_t revision = *s.state().snapshotRevision;
    // The revision must match exactly, and one behind is already stale. The same name is accepted
    // right after, so the refused edit left no project behind that would make it a duplicate.
    EXPECT_EQ(refusal([&] { s->configure({
        .change = TaskStoreCatalog::CatalogChange::decode("project", {{"name", "甲"}}),
        .now = kNow,
        .expectedRevision = revision - 1,
    }); }),
              catalog_text::kRevisionStale);
    s->configure({.change = TaskStoreCatalog::CatalogChange::decode("project", {{"name", "甲"}}),
                  .now = kNow,
                  .expectedRevision = revision});
    // One accepted edit raises the revision by exactly one.
    EXPECT_EQ(*s.state().snapshotRevision, revision + 1);
    s->configure("project", {{"name", "乙"}}, kNow); // omitted: not checked
}

TEST(CatalogConfiguration, RequiredValues)
{
    CatalogStore s;
    const std::string exactly200 = [] {
        std::string t;
        // Yields 100 flags and 100 ideographs. A flag is made of two code points, so the text has
        // 300 code points but 200 characters, and a limit that counted code points or bytes would
        // refuse it.
        for (int i = 0; i < 200; ++i)
            t += i % 2 ? "名" : "🇨🇳"; // a flag is one character
        return t;
    }();
    struct Row {
        const char* name;
        std::string kind;
        Values values;
        std::string text; // "" when accepted
    };
    // The 200-character row is sent with a space on each side, 202 characters in all, and passes
    // only because trimming comes before counting. The last row shows that kinds are
    // case-sensitive: "Project" is not "project".
    const std::vector<Row> rows = {
        {"no name", "project", {}, "请填写 name"},
        {"only spaces", "project", {{"name", " \n "}}, "请填写 name"},
        {"200 characters", "project", {{"name", " " + exactly200 + " "}}, ""},
        {"201 characters", "project", {{"name", exactly200 + "名"}}, catalog_text::kTooLong},
        {"requester without source", "requester", {{"name", "张三"}}, "请填写 source"},
        {"unknown kind", "Project", {{"name", "甲"}}, catalog_text::kUnknownKind},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.text.empty())
            EXPECT_NO_THROW(s.configure(row.kind, row.values));
        else
            EXPECT_EQ(refusal([&] { s.configure(row.kind, row.values); }), row.text);
    }
    // The outer spaces are dropped from the stored name too, not just for the length check.
    const std::string id = s.configure("project", {{"name", "  带空格  "}});
    EXPECT_EQ(s.project(id)->name, "带空格");
}

// Each kind decodes into its own edit with the values that edit reads, as
// sent; the receipt's fingerprint stays that of the kind and every value sent,
// so a repeat sent before this decoding still answers from its receipt.
TEST(CatalogConfiguration, EachKindDecodesIntoItsEdit)
{
    using C = TaskStoreCatalog;
    // The values differ from key to key, so a decoder that mixes up two fields fails. The id
    // carries spaces and the aliases a full-width comma to show that decoding neither trims nor
    // splits.
    const Values sent = {{"id", " i "},           {"name", "n"},       {"source", "s"},  {"projectID", "p"},
                         {"projectName", "pn"},   {"requesterID", "r"}, {"materialID", "m"}, {"aliases", "a，b"},
                         {"unread", "kept in the fingerprint"}};
    struct Row {
        const char* kind;
        std::function<bool(const C::CatalogChange&)> decoded;
    };
    // Builds a row's check. The edit argument serves only for its type: get_if gives null when the
    // change holds another edit, so a wrong kind makes the check false instead of throwing.
    auto is = [](auto edit, auto check) {
        return [=](const C::CatalogChange& change) {
            const auto* got = std::get_if<decltype(edit)>(&change.edit);
            return got && check(*got);
        };
    };
    const std::vector<Row> rows = {
        {"project", is(C::AddProject{}, [](auto& e) { return e.name == "n" && e.aliases == "a，b"; })},
        {"material", is(C::AddMaterial{}, [](auto& e) {
             // A project id and a project name can both be sent, and decoding keeps both without
             // choosing between them.
             return e.projectID == "p" && e.projectName == "pn" && e.name == "n" && e.requesterID == "r"
                 && e.aliases == "a，b";
         })},
        {"requester", is(C::AddRequester{}, [](auto& e) { return e.name == "n" && e.source == "s"; })},
        {"relation", is(C::AddRelation{}, [](auto& e) { return e.requesterID == "r" && e.materialID == "m"; })},
        {"unlinkRelation",
         is(C::UnlinkRelation{}, [](auto& e) { return e.requesterID == "r" && e.materialID == "m"; })},
        {"renameProject", is(C::RenameProject{}, [](auto& e) { return e.id == " i " && e.name == "n"; })},
        {"renameMaterial", is(C::RenameMaterial{}, [](auto& e) { return e.id == " i " && e.name == "n"; })},
        {"updateRequester",
         is(C::UpdateRequester{}, [](auto& e) { return e.id == " i " && e.name == "n" && e.source == "s"; })},
        {"toggleProject", is(C::ToggleProject{}, [](auto& e) { return e.id == " i "; })},
        {"toggleMaterial", is(C::ToggleMaterial{}, [](auto& e) { return e.id == " i "; })},
        {"completeMaterial", is(C::CompleteMaterial{}, [](auto& e) { return e.id == " i "; })},
        {"deleteMaterial", is(C::DeleteMaterial{}, [](auto& e) { return e.id == " i "; })},
        {"deleteRequester", is(C::DeleteRequester{}, [](auto& e) { return e.id == " i "; })},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        const C::CatalogChange change = C::CatalogChange::decode(row.kind, sent);
        EXPECT_TRUE(row.decoded(change));
        // The fingerprint is taken over the whole map, including keys that this kind does not
        // read, such as "unread".
        EXPECT_EQ(change.fingerprint, CatalogMutationReceipt::fingerprintFor(row.kind, sent));
    }
    // Decoding does not insist on values. An edit without them can be built, and a missing one is
    // refused only when the edit is carried out.
    const C::CatalogChange unsent = C::CatalogChange::decode("renameProject", {});
    const auto& rename = std::get<C::RenameProject>(unsent.edit);
    EXPECT_FALSE(rename.id || rename.name) << "a value not sent stays absent, not empty";
}

TEST(CatalogConfiguration, ProjectWithAliases)
{
    CatalogStore s;
    const std::int64_t sequence = s.state().sequence;
    // Both the full-width and the ASCII comma separate aliases, each part is trimmed and empty
    // parts are dropped, so this text gives three aliases.
    const std::string id = s.configure("project", {{"name", "春季活动"}, {"aliases", "甲，乙, 丙 ,,"}});
    const VeskProject& p = *s.project(id);
    EXPECT_TRUE(isUuid(id));
    EXPECT_EQ(p.aliases, (std::vector<std::string>{"甲", "乙", "丙"}));
    EXPECT_TRUE(p.available);
    // This is kNow, 1'800'000'000 seconds after the epoch, written as UTC with milliseconds.
    EXPECT_EQ(p.createdAt, "2027-01-15T08:00:00.000Z");
    EXPECT_EQ(s.state().sequence, sequence + 1);
    EXPECT_EQ(s.state().projectDisplayActivity->at(id), 1'800'000'000'000) << "a project edit is user activity";

    // Names are compared in a normalized form: the space and the full-width exclamation mark do
    // not make this a new name.
    EXPECT_EQ(refusal([&] { s.configure("project", {{"name", "春季 活动！"}}); }), catalog_text::kDuplicateProject);
    // Switching a project off does not free its name.
    s.configure("toggleProject", {{"id", id}});
    EXPECT_EQ(refusal([&] { s.configure("project", {{"name", "春季活动"}}); }), catalog_text::kDuplicateProject);
}

TEST(CatalogConfiguration, MaterialByProjectName)
{
    CatalogStore s;
    const std::string r = s.configure("requester", {{"name", "张三"}, {"source", "测试"}});
    const std::string op = newUuid();
    // No project has this name yet, so the edit has to create the project, the deliverable and the
    // requester's relation in one go.
    const std::string m = s->configure({
        .change = TaskStoreCatalog::CatalogChange::decode(
            "material", {{"projectName", "新项目"}, {"name", "海报"}, {"requesterID", r}, {"aliases", "主图"}}),
        .now = kNow,
        .operationID = op,
    });
    const VeskMaterial& material = *s.material(m);
    // Looked up through the deliverable's own projectID, which shows that the two new entries are
    // linked.
    const VeskProject* project = s.project(material.projectID);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->name, "新项目");
    EXPECT_EQ(material.aliases, std::vector<std::string>{"主图"});
    EXPECT_FALSE(material.completed);
    EXPECT_FALSE(material.workflowStatus);
    ASSERT_EQ(s.state().catalog.relations.size(), 1u);
    const VeskRelation relation = s.state().catalog.relations[0];
    // The relation's event id is built from the operation identifier, so the relation can be
    // traced to the edit that made it.
    EXPECT_EQ(relation.sourceEventID, "create-" + op);
    // The relation carries the sequence number that the state has after this edit.
    EXPECT_EQ(relation.seq, s.state().sequence);
    EXPECT_EQ(relation.effectiveAt, 1'800'000'000'000);
    EXPECT_EQ(relation.projectID, project->id);

    // Without an operation identifier the relation's suffix is a new UUID.
    s.configure("material", {{"projectName", "新项目"}, {"name", "横幅"}, {"requesterID", r}});
    const std::string source = s.state().catalog.relations.back().sourceEventID;
    // rfind with position 0 tests for the prefix. "create-" is seven characters long, so substr(7)
    // below leaves just the suffix.
    EXPECT_EQ(source.rfind("create-", 0), 0u);
    EXPECT_TRUE(isUuid(source.substr(7)));

    // A project made in the same edit goes when the edit fails.
    const std::size_t projects = s.state().catalog.projects.size();
    EXPECT_EQ(refusal([&] { s.configure("material", {{"projectName", "再一个"}}); }), "请填写 name");
    EXPECT_EQ(s.state().catalog.projects.size(), projects);
}

TEST(CatalogConfiguration, MaterialProjectRefusals)
{
    CatalogStore s;
    const std::string closed = s.configure("project", {{"name", "活动"}});
    s.configure("toggleProject", {{"id", closed}});
    // Put into the state directly, because a "project" edit would refuse this name as a duplicate
    // of the closed one. The name lookup then has two projects to match, and the edit must still
    // be refused for the disabled one.
    s.edit([](AssignmentState& st) { st.catalog.projects.push_back(VeskProject::make("活 动")); });
    EXPECT_EQ(refusal([&] { s.configure("material", {{"projectName", "活动"}, {"name", "海报"}}); }),
              catalog_text::kProjectDisabled);
    // By id, a disabled project and an unknown one are refused with the same text, unlike the
    // lookup by name above.
    EXPECT_EQ(refusal([&] { s.configure("material", {{"projectID", closed}, {"name", "海报"}}); }),
              catalog_text::kChooseProject);
    EXPECT_EQ(refusal([&] { s.configure("material", {{"projectID", "nope"}, {"name", "海报"}}); }),
              catalog_text::kChooseProject);
    const std::string open = s.configure("project", {{"name", "开着"}});
    // An unknown requester refuses the whole edit. The same deliverable name is accepted just
    // below, so nothing of the refused edit was kept.
    EXPECT_EQ(refusal([&] {
        s.configure("material", {{"projectID", open}, {"name", "海报"}, {"requesterID", "who"}});
    }), catalog_text::kChooseRequester);
    s.configure("material", {{"projectID", open}, {"name", "海报"}});
    // Without reuseExistingMaterial a repeated name inside one project is an error, and the text
    // quotes the name.
    EXPECT_EQ(refusal([&] { s.configure("material", {{"projectID", open}, {"name", "海报"}}); }),
              "项目内已有同名交付项「海报」");
}

TEST(CatalogConfiguration, MaterialReuseReturnsTheExistingDeliverable)
{
    CatalogStore s;
    const auto b = s.basics();
    const std::size_t relations = s.state().catalog.relations.size();
    // The name differs from the existing deliverable's only by a space. With reuseExistingMaterial
    // set, the match gives back the existing id where a plain edit would be refused as a
    // duplicate.
    const std::string id = s->configure({
        .change =
            TaskStoreCatalog::CatalogChange::decode("material", {{"projectID", b.project}, {"name", "主视觉 海报"}}),
        .now = kNow,
        .reuseExistingMaterial = true,
    });
    EXPECT_EQ(id, b.material);
    EXPECT_EQ(s.state().catalog.materials.size(), 1u);
    // Reuse adds neither a deliverable nor, as no requester was sent, a relation.
    EXPECT_EQ(s.state().catalog.relations.size(), relations);
}

TEST(CatalogConfiguration, RelationAfterUnlinkDatesAfterTheCut)
{
    CatalogStore s;
    const auto b = s.basics();
    s.configure("unlinkRelation", {{"requesterID", b.requester}, {"materialID", b.material}});
    // Cuts are stored per pair, with the requester's id first, then a bar, then the deliverable's
    // id.
    const std::string key = b.requester + "|" + b.material;
    EXPECT_EQ(s.state().catalog.suppressedRelations->at(key), 1'800'000'000'000);
    // Kinds that create no project, deliverable or requester answer with an empty text instead of
    // an id.
    EXPECT_EQ(s.configure("relation", {{"requesterID", b.requester}, {"materialID", b.material}}), "");
    const VeskRelation r = s.state().catalog.relations.back();
    // The clock has not moved since the cut at 1'800'000'000'000, so the current time would only
    // equal it. The relation is dated one millisecond later to lie after the cut.
    EXPECT_EQ(r.effectiveAt, 1'800'000'000'001);
    EXPECT_EQ(r.projectID, b.project);
    EXPECT_TRUE(isUuid(r.sourceEventID));
    EXPECT_EQ(r.seq, s.state().sequence);
    // Linking again does not remove the cut. The relation stands apart from it only by its later
    // date, so that date must not be rounded back.
    EXPECT_TRUE(s.state().catalog.suppressedRelations->count(key));

    s.clock().advance(10);
    s.configure("relation", {{"requesterID", b.requester}, {"materialID", b.material}});
    // Ten seconds on, the current time already lies after the cut and is used as it is.
    EXPECT_EQ(s.state().catalog.relations.back().effectiveAt, 1'800'000'010'000);

    EXPECT_EQ(refusal([&] { s.configure("relation", {{"requesterID", "x"}, {"materialID", b.material}}); }),
              catalog_text::kChooseRelation);
    // A deliverable that is switched off cannot be linked, and the refusal is the same as for an
    // unknown requester.
    s.configure("toggleMaterial", {{"id", b.material}});
    EXPECT_EQ(refusal([&] { s.configure("relation", {{"requesterID", b.requester}, {"materialID", b.material}}); }),
              catalog_text::kChooseRelation);
    // A value that was not sent is named in the refusal, instead of being treated as an unknown
    // choice.
    EXPECT_EQ(refusal([&] { s.configure("relation", {{"requesterID", b.requester}}); }), "请填写 materialID");
    // Unlinking checks neither side.
    EXPECT_NO_THROW(s.configure("unlinkRelation", {{"requesterID", "x"}, {"materialID", "y"}}));
}

TEST(CatalogConfiguration, RenamesTogglesAndUpdates)
{
    CatalogStore s;
    const auto b = s.basics();
    const std::string other = s.configure("project", {{"name", "夏季活动"}});
    const std::string otherMaterial = s.configure("material", {{"projectID", other}, {"name", "横幅"}});
    // Switched off before the rows run, so they can check that a disabled project still blocks its
    // name.
    s.configure("toggleProject", {{"id", other}});

    struct Row {
        const char* name;
        std::string kind;
        Values values;
        std::string text; // "" when accepted
    };
    // The rows share one store and run in order, and the checks after the loop rely on the names
    // they leave behind. An entry may take a normalized variant of its own name. Where the target
    // does not exist, that is reported first: the "nope" project row sends no name and still gets
    // kNoProject.
    const std::vector<Row> rows = {
        {"own name", "renameProject", {{"id", b.project}, {"name", "春季 活动"}}, ""},
        {"a disabled project's name", "renameProject", {{"id", b.project}, {"name", "夏季活动"}},
         catalog_text::kDuplicateProject},
        {"no such project before the name", "renameProject", {{"id", "nope"}}, catalog_text::kNoProject},
        {"untrimmed id", "toggleProject", {{"id", " " + b.project}}, catalog_text::kNoProject},
        {"name of another project's deliverable", "renameMaterial", {{"id", b.material}, {"name", "横幅"}}, ""},
        {"its own name, normalized", "renameMaterial", {{"id", otherMaterial}, {"name", "横 幅"}}, ""},
        {"no deliverable", "renameMaterial", {{"id", "nope"}, {"name", "x"}}, catalog_text::kNoDeliverable},
        {"toggle no deliverable", "toggleMaterial", {{"id", "nope"}}, catalog_text::kNoMaterial},
        {"complete no deliverable", "completeMaterial", {}, catalog_text::kNoMaterial},
        {"update no requester", "updateRequester", {{"id", "nope"}, {"name", "x"}, {"source", "y"}},
         catalog_text::kNoRequester},
        {"update requester", "updateRequester", {{"id", b.requester}, {"name", " 张三丰 "}, {"source", "手工"}}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The accepted rows are renames and an update, and these answer with an empty text.
        if (row.text.empty())
            EXPECT_EQ(s.configure(row.kind, row.values), "");
        else
            EXPECT_EQ(refusal([&] { s.configure(row.kind, row.values); }), row.text);
    }
    EXPECT_EQ(s.project(b.project)->name, "春季 活动");
    EXPECT_EQ(s.material(b.material)->name, "横幅");
    EXPECT_EQ(s.state().catalog.requester(b.requester)->displayName, "张三丰");
    EXPECT_EQ(s.state().catalog.requester(b.requester)->source, "手工");

    // The rows renamed the first deliverable to 横幅, which was allowed because the other 横幅 is in
    // another project. This third one shares the first one's project, so the same name is now
    // refused.
    const std::string third = s.configure("material", {{"projectID", b.project}, {"name", "展架"}});
    EXPECT_EQ(refusal([&] { s.configure("renameMaterial", {{"id", third}, {"name", "横幅"}}); }),
              catalog_text::kDuplicateMaterial);

    s.configure("completeMaterial", {{"id", b.material}});
    EXPECT_TRUE(s.material(b.material)->completed);
    // Completing and switching off are separate: a completed deliverable stays available.
    EXPECT_TRUE(s.material(b.material)->available);
    s.configure("toggleProject", {{"id", other}});
    EXPECT_TRUE(s.project(other)->available) << "toggled twice";
    // The deliverable has a flag of its own, which is true after its project was switched off and
    // on again.
    EXPECT_TRUE(s.material(otherMaterial)->available);
}

TEST(CatalogConfiguration, RequesterForTypedName)
{
    CatalogStore s;
    // The typed-name lookup is reached through a held transaction. The configure call further down
    // runs while this lock is still held, so the store has to allow nesting on one thread.
    auto lock = s->transaction();
    const std::string created = lock.catalog().requesterForTypedName("王五");
    // The new requester is visible in the state while the lock is still held, and its source marks
    // it as typed by hand.
    EXPECT_EQ(s.state().catalog.requester(created)->source, catalog_text::kTypedRequesterSource);
    // The space is ignored in the comparison, so the existing requester is found and no second one
    // is created.
    EXPECT_EQ(lock.catalog().requesterForTypedName("王 五"), created);
    // A second requester with the same name is accepted here. From then on the typed name fits two
    // people, and the lookup refuses rather than picking one.
    s.configure("requester", {{"name", "王五"}, {"source", "截图昵称"}});
    EXPECT_EQ(refusal([&] { lock.catalog().requesterForTypedName("王五"); }), catalog_text::kAmbiguousRequester);
    EXPECT_EQ(refusal([&] { lock.catalog().requesterForTypedName("   "); }), "请填写 name");
}

TEST(CatalogConfiguration, RetainMaterialRelationOnce)
{
    CatalogStore s;
    const auto b = s.basics();
    TaskRecord record = makeRecord();
    record.assignment->requesterID = b.requester;
    record.assignment->projectID = b.project;
    record.assignment->materialID = b.material;
    record.assignment->relationSeq = 41;
    // A copy: the step works on the record and catalog passed to it, and the store's own catalog
    // is not changed by this test.
    AssignmentCatalog catalog = s.state().catalog;
    const std::size_t before = catalog.relations.size();

    // The relation's date comes from the assignment's relationAt. Without it nothing is added,
    // even though requester, project, deliverable and sequence are all set.
    catalog_steps::retainMaterialRelation(record, catalog); // no relationAt
    EXPECT_EQ(catalog.relations.size(), before);
    record.assignment->relationAt = 1'700'000'000'500;
    catalog_steps::retainMaterialRelation(record, catalog);
    // The second call finds the relation that the first one added and leaves the catalog alone, so
    // repeating the step for a record does not pile up copies.
    catalog_steps::retainMaterialRelation(record, catalog);
    ASSERT_EQ(catalog.relations.size(), before + 1);
    const VeskRelation& r = catalog.relations.back();
    // The task's own id serves as the event id. Date and sequence are the ones the assignment
    // remembers, 1'700'000'000'500 and 41, not the current time and the state's sequence.
    EXPECT_EQ(r.sourceEventID, record.id);
    EXPECT_EQ(r.effectiveAt, 1'700'000'000'500);
    EXPECT_EQ(r.seq, 41);
    // The mark that tells this kept relation apart from one made by a catalog edit.
    EXPECT_EQ(r.historical, true);
}

} // namespace
} // namespace corvane::store_test
