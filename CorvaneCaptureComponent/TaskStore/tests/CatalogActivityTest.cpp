// Display activity and catalog usage: which commits stamp which projects and
// the two presentations.

#include "CatalogTestSupport.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreActivity.h"

#include <gtest/gtest.h>

namespace corvane::store_test {
namespace {

// Two projects with a deliverable each and one task in the first.
struct Scene {
    AssignmentState state;
    std::string p1 = "P1", p2 = "P2", m1 = "M1", task = newUuid();

    Scene()
    {
        // The fixed ids replace the ones make gives, so the tests can write expected project sets
        // as plain texts such as "P1" and "P2".
        VeskProject a = VeskProject::make("甲");
        a.id = p1;
        VeskProject b = VeskProject::make("乙");
        b.id = p2;
        state.catalog.projects = {a, b};
        VeskMaterial m = VeskMaterial::make(p1, "海报");
        m.id = m1;
        state.catalog.materials = {m};
        TaskRecord r = makeRecord(task);
        // The task is tied to P1 by its assignment's projectID, which is how an edit of the task
        // reaches a project in the rows below.
        r.assignment->projectID = p1;
        state.records.insert_or_assign(task, std::move(r));
    }
    TaskRecord record() const { return state.records.at(task); }
    // Replaces the record held under the same id, or adds it when the id is new, as the "new task
    // without project" row does.
    void put(TaskRecord r) { state.records.insert_or_assign(r.id, std::move(r)); }
};

TEST(ProjectDisplayActivity, Changes)
{
    struct Row {
        const char* name;
        std::function<void(Scene&)> change;
        // The exact set of projects expected, so a project stamped without cause fails the row
        // just as a missing one does.
        std::set<std::string> stamped;
    };
    // Moves have to stamp both ends: the deliverable that goes from P1 to P2 expects both.
    // Availability and raw text are changes to the state too, yet they expect the empty set.
    const std::vector<Row> rows = {
        {"nothing", [](Scene&) {}, {}},
        {"project renamed", [](Scene& s) { s.state.catalog.projects[1].name = "丙"; }, {"P2"}},
        {"availability only", [](Scene& s) { s.state.catalog.projects[1].available = false; }, {}},
        {"deliverable alias", [](Scene& s) { s.state.catalog.materials[0].aliases = {"主图"}; }, {"P1"}},
        {"deliverable moved", [](Scene& s) { s.state.catalog.materials[0].projectID = "P2"; }, {"P1", "P2"}},
        {"task title", [](Scene& s) { auto r = s.record(); r.title = "新标题"; s.put(r); }, {"P1"}},
        {"task attachment",
         [](Scene& s) {
             auto r = s.record();
             r.batches = {batchWith(newUuid(), {{newUuid(), "attachments/a.png"}})};
             s.put(r);
         },
         {"P1"}},
        {"new task without project", [](Scene& s) { s.put(makeRecord()); }, {}},
        {"task leaves its project",
         [](Scene& s) {
             auto r = s.record();
             // The changed record no longer names a project, so P1 can only be found by looking at
             // the state before the change.
             r.assignment->projectID.reset();
             s.put(r);
         },
         {"P1"}},
        {"source project corrected",
         [](Scene& s) {
             auto r = s.record();
             // The assignment's projectID stays P1 while the source project becomes P2, and the
             // row expects both.
             r.assignment->sourceProject = CaptureSourceProject{std::string("P2")};
             s.put(r);
         },
         {"P1", "P2"}},
        {"raw text only", [](Scene& s) { auto r = s.record(); r.rawText = "x"; s.put(r); }, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Scene before;
        // A copy, not a second Scene: each Scene draws a new task id, and two of them would differ
        // by a whole task even in the "nothing" row.
        Scene after = before;
        row.change(after);
        EXPECT_EQ(ProjectDisplayActivity::changes(before.state, after.state), row.stamped);
    }

    Scene untouched;
    AssignmentState s = untouched.state;
    // Time 0 stamps nothing even for the known P1, and an unknown project alone stamps nothing at
    // time 5. In both cases the optional map is not even created.
    ProjectDisplayActivity::touch({"P1", "nope"}, s, 0);
    EXPECT_FALSE(s.projectDisplayActivity);
    ProjectDisplayActivity::touch({"nope"}, s, 5);
    EXPECT_FALSE(s.projectDisplayActivity);
    ProjectDisplayActivity::touch({"P1"}, s, 5);
    // A stamp only moves forward: touching with 3 after 5 leaves 5.
    ProjectDisplayActivity::touch({"P1"}, s, 3);
    EXPECT_EQ(s.projectDisplayActivity->at("P1"), 5);
}

TEST(ProjectDisplayActivity, Presentation)
{
    Scene scene;
    AssignmentState& s = scene.state;
    s.projectDisplayActivity = std::map<std::string, std::int64_t>{{"P2", 50}};
    // Times handed in under the host's id hp-2 count for P2 through this map.
    s.hostProjects = std::map<std::string, std::string>{{"hp-2", "P2"}};
    VeskMaterial early = VeskMaterial::make("P2", "早");
    // The 10:00 deliverable is added before the 09:00 one and must still win, so the result is the
    // latest time and not the last one seen.
    early.createdAt = "2026-05-01T10:00:00Z"; // no fraction: still read
    VeskMaterial late = VeskMaterial::make("P2", "晚");
    late.createdAt = "2026-05-01T09:00:00.000Z";
    VeskMaterial junk = VeskMaterial::make("P3", "坏");
    // A date that cannot be read gives no time, and as P3 has no other source it must be missing
    // from the result.
    junk.createdAt = "not a date";
    s.catalog.materials.push_back(early);
    s.catalog.materials.push_back(late);
    s.catalog.materials.push_back(junk);
    TaskRecord r = scene.record();
    // The task offers P1 three rising times: captured at 1'000, attachment added at 2'000 and,
    // from the layout below, a version at 3'000. The last must win.
    r.assignment->capturedAt = 1'000;
    r.batches = {batchWith(newUuid(), {{newUuid(), "attachments/a.png"}})};
    r.batches[0].attachments[0].addedAt = "1970-01-01T00:00:02.000Z";
    scene.put(r);
    // The second version has the larger time, 9'999, but names a task that is not in the state, so
    // it must not reach any project.
    AttachmentVersionLayout layout;
    layout.versions = {AttachmentVersion{"v", 0, 3'000, scene.task},
                       AttachmentVersion{"w", 1, 9'999, "no-such-task"}};
    s.attachmentVersionLayouts = std::map<std::string, AttachmentVersionLayout>{{"scope", layout}};

    // P2 has three candidates: the stored 50, the 5 given under hp-2 and its deliverables' dates,
    // which are far later. P8 is in no catalog entry and still appears with its 8, while P9 is
    // dropped because its time is 0.
    const auto out = ProjectDisplayActivity::presentation(s, {{"hp-2", 5}, {"P9", 0}, {"P8", 8}});
    EXPECT_EQ(out.at("P1"), 3'000);
    EXPECT_EQ(out.at("P2"), *parseIso8601("2026-05-01T10:00:00Z"));
    EXPECT_EQ(out.at("P8"), 8);
    EXPECT_FALSE(out.count("P9"));
    EXPECT_FALSE(out.count("P3"));
}

TEST(CatalogDisplayUsage, ChangedAndPresentation)
{
    Scene scene;
    const TaskRecord before = scene.record();
    // With no earlier record to compare to, the task counts as changed.
    EXPECT_TRUE(CatalogDisplayUsage::changed(before, nullptr));
    TaskRecord r = before;
    r.rawText = "只改识别原文";
    EXPECT_FALSE(CatalogDisplayUsage::changed(r, &before));
    r.priority = "高";
    EXPECT_TRUE(CatalogDisplayUsage::changed(r, &before));
    // Starts again from the unchanged record; otherwise the priority edited above would make the
    // status check pass by itself.
    r = before;
    r.status = "已完成";
    EXPECT_TRUE(CatalogDisplayUsage::changed(r, &before));

    TaskRecord other = makeRecord(newUuid(), 0);
    other.assignment->materialID = "M1";
    other.assignment->projectID = "P1";
    scene.put(other);
    // P1 takes its time from the scene's task. The other task, the one given M1, has time 0, which
    // is no use at all, so M1 gets no entry.
    const auto usage = CatalogDisplayUsage::presentation(
        scene.state.records, {{scene.task, 1'800'000'000'000}, {other.id, 0}});
    EXPECT_EQ(usage.projects.at("P1"), 1'800'000'000'000);
    EXPECT_FALSE(usage.materials.count("M1")) << "no positive time";
    EXPECT_TRUE(usage.requesters.empty());
}

TEST(CatalogDisplayUsage, CommitsStampAndPrune)
{
    CatalogStore s;
    const auto b = s.basics();
    const std::string kept = s.addTask(b.project, b.material, std::nullopt);
    const std::string gone = s.addTask(b.project, b.material, std::nullopt);
    const auto activityBefore = s.state().projectDisplayActivity;
    {
        // The lock is held from reading the state to committing it, so no other commit can come in
        // between and be overwritten by this copy.
        auto lock = s->transaction();
        AssignmentState next = s.state();
        TaskRecord r = next.records.at(kept);
        r.priority = "高";
        next.records.insert_or_assign(kept, std::move(r));
        // One second after kNow, so the new stamp can be told apart from one made at kNow itself.
        lock.commit(std::move(next), kNow + 1);
    }
    // The commit time is in seconds and the stamp in milliseconds: 1'800'000'001 becomes
    // 1'800'000'001'000.
    EXPECT_EQ(s.state().catalogTaskUsageAt->at(kept), 1'800'000'001'000);
    EXPECT_EQ(s.state().projectDisplayActivity->at(b.project), activityBefore->at(b.project))
        << "priority is no display activity";

    // Erasing a task takes its usage entry away, while the display activity map stays as it was.
    // The last check compares the whole usage map, so it also shows that the kept task's stamp
    // survives.
    s.edit([&](AssignmentState& st) { st.records.erase(gone); });
    EXPECT_EQ(s.state().projectDisplayActivity, activityBefore);
    EXPECT_EQ(*s.state().catalogTaskUsageAt, (std::map<std::string, std::int64_t>{{kept, 1'800'000'001'000}}));
}

} // namespace
} // namespace corvane::store_test
