// Tag changes from the editor against a real store with the real rule
// scripts: the page's baseline (revision, group, members, host task), typed
// names, refusals that change nothing, and the confinement of attachment files.

#include "CorvaneCaptureComponent/Editor/EditorAssignmentCommit.h"

#include "CorvaneCaptureComponent/TaskStore/tests/AssignmentTestSupport.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <filesystem>

namespace corvane {
namespace {

using namespace store_test;
namespace fs = std::filesystem;
namespace text = editor_assignment_text;

// Refusals are compared as whole strings, this prefix plus one of the reason texts, so a change of
// wording on either side fails the tests. The one exception is the unassignable field, which is
// matched by a fragment.
const std::string kPrefix = "任务记录无法安全读取，原文件已保留：";

// Every test starts with two captures, a and b, that belong to the same task group. Requests are
// sent for a; reading b afterwards shows whether a change reached the whole group.
class EditorAssign : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both captures are placed with identical values, which is what makes them members of one
        // group. The member order test depends on this, as it sends exactly b and a.
        a = s.capture();
        b = s.capture(60'000);
        for (const std::string& id : {a, b})
            s.place(id, kPoster, kZhang, std::string("material:") + kPoster);
    }

    // The request the page would send for the task as it is now.
    QJsonObject request(const std::string& field, const std::string& value)
    {
        // The guard is held until the return, so members, revision and group key all come from the
        // same state. It is released before the caller passes the request on.
        auto guard = s->transaction();
        QJsonArray members;
        for (const std::string& id : guard.assignment().assignmentMembers(a))
            members.append(QString::fromStdString(id));
        // The revision is dereferenced unchecked, so the store must already have one. The empty
        // hostTaskID agrees with the fixture's empty hostTaskIDs map; tests with a host task
        // overwrite both.
        return QJsonObject{{"captureID", QString::fromStdString(a)},
                           {"field", QString::fromStdString(field)},
                           {"value", QString::fromStdString(value)},
                           {"expectedRevision", static_cast<qint64>(*s.state().snapshotRevision)},
                           {"taskGroupID", QString::fromStdString(s.record(a).taskGroupKey())},
                           {"captureIDs", members},
                           {"hostTaskID", ""}};
    }

    // Returns the text of the exception, or an empty string if the commit went through, so an
    // unexpected success fails the caller's comparison.
    std::string refusal(const QJsonObject& r)
    {
        const std::string before = s.stateBytes();
        std::string what;
        try {
            commitEditorAssignment(s.store(), {a, &hostTaskIDs}, r, s.now());
        } catch (const std::exception& e) {
            what = e.what();
        }
        // Comparing the complete state bytes, not chosen fields, also catches a half-finished
        // write in a place no test looks at.
        EXPECT_EQ(s.stateBytes(), before) << "a refusal changed the store";
        return what;
    }

    // Lets exceptions through, so an unexpected refusal fails the test that called it.
    void commit(const QJsonObject& r) { commitEditorAssignment(s.store(), {a, &hostTaskIDs}, r, s.now()); }

    AssignmentStore s;
    std::string a, b;
    // The editor's own view of host tasks, by capture id. It is passed by address, so a test can
    // change it between two calls.
    std::map<std::string, std::string> hostTaskIDs;
};

TEST_F(EditorAssign, RefusedBaselines)
{
    struct Row {
        const char* name;
        std::function<void(QJsonObject&)> edit;
        std::string expected;
    };
    // Each row spoils one aspect of a valid request. An absent or wrongly typed value, or one that
    // contradicts the editor's own task, gives kMissingBaseline; a well-formed value that differs
    // from the store gives kChanged. The last row has a valid baseline and fails only because a
    // priority cannot be created by name.
    const std::vector<Row> rows{
        {"no host task id", [](QJsonObject& r) { r.remove("hostTaskID"); }, text::kMissingBaseline},
        {"numeric value", [](QJsonObject& r) { r["value"] = 3; }, text::kMissingBaseline},
        {"another capture", [&](QJsonObject& r) { r["captureID"] = QString::fromStdString(b); }, text::kMissingBaseline},
        {"revision as text", [](QJsonObject& r) { r["expectedRevision"] = "7"; }, text::kMissingBaseline},
        {"host task the editor lacks", [](QJsonObject& r) { r["hostTaskID"] = "H-1"; }, text::kMissingBaseline},
        {"stale revision",
         [](QJsonObject& r) { r["expectedRevision"] = r["expectedRevision"].toInteger() - 1; }, text::kChanged},
        {"other group", [](QJsonObject& r) { r["taskGroupID"] = "capture:x"; }, text::kChanged},
        {"fewer members", [&](QJsonObject& r) { r["captureIDs"] = QJsonArray{QString::fromStdString(a)}; },
         text::kChanged},
        {"task not a member", [&](QJsonObject& r) { r["captureIDs"] = QJsonArray{QString::fromStdString(b)}; },
         text::kChanged},
        {"typed priority", [](QJsonObject& r) { r["field"] = "priority"; r["createName"] = "高"; },
         text::kNoCreation},
    };
    for (const Row& row : rows) {
        // Built anew for each row, so the edits do not add up.
        QJsonObject r = request("requester", kLi);
        row.edit(r);
        EXPECT_EQ(refusal(r), kPrefix + row.expected) << row.name;
    }
    EXPECT_EQ(refusal(QJsonObject{}), kPrefix + text::kMissingBaseline);
    // A field the store does not assign is the store's refusal.
    QJsonObject priority = request("priority", "高");
    // Without a createName the request gets past the check for typed names and reaches the store.
    // Only a fragment is matched because the rest of the sentence is the store's own wording.
    EXPECT_NE(refusal(priority).find("未知归属字段"), std::string::npos);
}

TEST_F(EditorAssign, MembersInAnyOrderAndTheHostsGrouping)
{
    QJsonObject r = request("requester", kLi);
    // The same two members with b first: membership counts, not sequence.
    r["captureIDs"] = QJsonArray{QString::fromStdString(b), QString::fromStdString(a)};
    commit(r);
    EXPECT_EQ(s.assignment(a).requesterID, kLi);

    // The host groups a further capture under the same host task.
    const std::string c = s.capture(120'000);
    // The editor's map puts three captures under H-1, while the store is told below of only a and
    // b. That disagreement is what the refusal is about.
    hostTaskIDs = {{a, "H-1"}, {b, "H-1"}, {c, "H-1"}};
    {
        // The inner block releases this transaction before request() opens its own.
        auto guard = s->transaction();
        guard.setHostTaskMembership({{a, "H-1"}, {b, "H-1"}});
    }
    // Taken after the membership change, so that its revision and group key are current.
    QJsonObject hosted = request("requester", kZhang);
    hosted["hostTaskID"] = "H-1";
    EXPECT_EQ(refusal(hosted), kPrefix + text::kHostMembers);
    // With c gone the map names the same two captures as the store. The refused attempt changed
    // nothing, so the same request is still valid.
    hostTaskIDs.erase(c);
    commit(hosted);
    EXPECT_EQ(s.assignment(a).requesterID, kZhang);
}

TEST_F(EditorAssign, TypedNames)
{
    // Blanks only: the chosen id stands.
    QJsonObject blank = request("requester", kLi);
    blank["createName"] = " \n ";
    commit(blank);
    EXPECT_EQ(s.assignment(a).requesterID, kLi);

    // An existing requester by name.
    QJsonObject named = request("requester", kLi);
    // The typed name wins over the chosen value: the request says kLi, yet the result is kZhang.
    // The previous step left kLi in place, so the change is visible.
    named["createName"] = "张三";
    commit(named);
    EXPECT_EQ(s.assignment(a).requesterID, kZhang);

    // A new requester by name.
    QJsonObject fresh = request("requester", kLi);
    fresh["createName"] = "赵六";
    commit(fresh);
    const std::string created = *s.assignment(a).requesterID;
    EXPECT_NE(created, kLi);
    EXPECT_EQ(s.state().catalog.requester(created)->displayName, "赵六");

    // The screenshot's project by the name of an available project, then a new one.
    QJsonObject project = request("project", "");
    project["createName"] = "春季活动";
    commit(project);
    // Asserted because the following lines dereference it.
    ASSERT_TRUE(s.assignment(a).sourceProject);
    // The name of an existing project yields that project's id, not a second project of the same
    // name.
    EXPECT_EQ(s.assignment(a).sourceProject->projectID, kProjectA);
    EXPECT_EQ(s.assignment(a).materialID, kPoster); // the task's assignment stays
    QJsonObject newProject = request("project", "");
    newProject["createName"] = "秋季活动";
    commit(newProject);
    const std::string made = *s.assignment(a).sourceProject->projectID;
    EXPECT_NE(made, kProjectA);
    EXPECT_EQ(s.state().catalog.project(made)->name, "秋季活动");
}

TEST_F(EditorAssign, MaterialChangesTheWholeGroup)
{
    // The request names a as its task; b follows through the group.
    commit(request("material", kBanner));
    EXPECT_EQ(s.assignment(a).materialID, kBanner);
    EXPECT_EQ(s.assignment(b).materialID, kBanner);
}

TEST_F(EditorAssign, SaveItemsAreAllCheckedBeforeAnyCommit)
{
    QJsonObject first = request("requester", kLi);
    QJsonObject second = request("requester", kZhang);
    // The first item is valid and only the second is stale. Unchanged bytes after the throw
    // therefore prove that the first was not committed ahead of the check.
    second["taskGroupID"] = "capture:stale";
    const std::string before = s.stateBytes();
    EXPECT_THROW(commitEditorAssignments(s.store(), {a, &hostTaskIDs}, QJsonArray{first, second}, s.now()),
                 TaskStoreError);
    EXPECT_EQ(s.stateBytes(), before);

    // Both valid against the same revision: the second runs on the revision the first left.
    second = request("material", kBanner);
    // Both items were built before either was committed and carry the same expectedRevision. Sent
    // in two separate calls, the second would be refused as changed.
    commitEditorAssignments(s.store(), {a, &hostTaskIDs}, QJsonArray{first, second}, s.now());
    EXPECT_EQ(s.assignment(a).requesterID, kLi);
    EXPECT_EQ(s.assignment(b).materialID, kBanner);
}

TEST_F(EditorAssign, AttachmentConfinement)
{
    const std::string folder = s.s.taskFolder(a) + "/attachments";
    writeBytes(s.s.dir() / "outside.png", "outside");
    writeBytes(folder + "/real.png", "inside");
    // Both links have names inside the attachments folder, so only following them tells the two
    // apart: out.png ends outside the folder, in.png at real.png.
    fs::create_symlink(s.s.dir() / "outside.png", folder + "/out.png");
    fs::create_symlink(folder + "/real.png", folder + "/in.png");
    const auto attachment = [](const std::string& name) {
        TaskAttachment x;
        x.id = newUuid();
        x.name = name;
        x.relativePath = "attachments/" + name;
        return x;
    };
    // Canonical, because the temporary directory may itself be reached through a link and the
    // expected answer is the resolved path.
    const std::string real = fs::canonical(folder + "/real.png").string();
    struct Row {
        std::string name;
        std::string task;
        std::optional<std::string> expected;
    };
    // A link that stays inside is answered with its target, not its own path. The last row asks
    // for a name that exists under a, so it is the malformed task id that yields nothing.
    const std::vector<Row> rows{
        {"real.png", a, real},
        {"in.png", a, real},
        {"out.png", a, std::nullopt},
        {"gone.png", a, std::nullopt},
        {"real.png", "not-a-uuid", std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(safeAttachmentURL(s.store(), attachment(row.name), row.task), row.expected) << row.name;
}

} // namespace
} // namespace corvane
