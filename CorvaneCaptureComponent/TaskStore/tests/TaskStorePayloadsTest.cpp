// The task payloads the pages show, over real stores with the real rule
// scripts: titles, requesters, deliverables, rounds and versions, attachment
// order, screenshots, pending splits and the gap to the previous capture.

#include "CorvaneCaptureComponent/TaskStore/tests/CaptureTestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>

namespace corvane {
namespace {

using namespace store_test;

// A missing key or a value of another type also reads as an empty string here, so the tests ask
// contains() wherever absence itself matters.
std::string str(const QJsonValue& value)
{
    return value.toString().toStdString();
}

// Turns a missing payload into an exception naming the id, so a test stops there instead of
// reading fields from an empty optional.
QJsonObject payloadOf(TaskStore& store, const std::string& id)
{
    std::optional<QJsonObject> payload = store.assignmentPayload(id);
    if (!payload)
        throw std::runtime_error("no payload for " + id);
    return *payload;
}

// An unknown id yields an empty optional and no exception, which is why payloadOf has to check
// before it dereferences.
TEST(TaskPayloads, NoneForAMissingTask)
{
    CaptureStore s;
    EXPECT_FALSE(s.store().assignmentPayload(newUuid()));
}

TEST(TaskPayloads, ACaptureAloneWithDefaultsAndPassedThroughFields)
{
    CaptureStore s;
    const TaskRecord task = s.capture();
    s.change([&](AssignmentState& next) {
        TaskRecord r = next.records.at(task.id);
        // A title of nothing but white space counts as no title, so the placeholder must appear in
        // its place. The deadline fields below are expected back exactly as stored.
        r.title = "  \n ";
        r.requester = "";
        r.deadlineDate = "2026-03-05";
        r.deadlineTime = "18:30";
        next.records.insert_or_assign(task.id, r);
    });
    const QJsonObject p = payloadOf(s.store(), task.id);
    EXPECT_EQ(str(p["title"]), "待确认需求");
    EXPECT_EQ(str(p["modificationSummary"]), "待确认需求");
    EXPECT_EQ(str(p["deadlineDate"]), "2026-03-05");
    EXPECT_EQ(str(p["deadlineTime"]), "18:30");
    EXPECT_EQ(str(p["materialName"]), "未选择");
    EXPECT_EQ(str(p["requesterLabel"]), "未识别");
    // Optional parts are left out of the object rather than sent as null or empty, so a reader can
    // test for the key alone.
    EXPECT_FALSE(p.contains("requesterSource"));
    EXPECT_FALSE(p.contains("creationOrigin"));
    EXPECT_FALSE(p.contains("pendingOCRSplit"));
    EXPECT_FALSE(p.contains("ocrSplitReview"));
    EXPECT_FALSE(p.contains("previousGapMs"));
    EXPECT_EQ(str(p["sourceProjectID"]), "");
    {
        // The state is read under a transaction, and the inner scope releases it before the
        // remaining checks. The payload was built earlier, so this also shows that building it did
        // not move the revision on.
        auto guard = s.store().transaction();
        EXPECT_EQ(p["assignmentRevision"].toInteger(), *s.store().state().snapshotRevision);
    }
    EXPECT_EQ(p["assignmentMembers"].toArray(), QJsonArray{QString::fromStdString(task.id)});
    EXPECT_EQ(p["workflowHistory"].toArray(), QJsonArray());

    // In no round of a deliverable: one batch of its own.
    EXPECT_EQ(str(p["roundName"]), "待归属");
    // Without a round to belong to, the capture's own id stands in as round id, batch id and
    // anchor, so all three checks compare with the same value.
    EXPECT_EQ(str(p["roundID"]), task.id);
    const QJsonArray batches = p["batches"].toArray();
    ASSERT_EQ(batches.size(), 1);
    const QJsonObject batch = batches[0].toObject();
    EXPECT_EQ(str(batch["id"]), task.id);
    EXPECT_EQ(str(batch["name"]), "初稿");
    EXPECT_EQ(batch["sequence"].toInteger(), 0);
    EXPECT_EQ(str(batch["anchorCaptureID"]), task.id);
    const QJsonArray attachments = batch["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 1);
    const QJsonObject shot = attachments[0].toObject();
    EXPECT_TRUE(shot["isCapture"].toBool());
    EXPECT_EQ(str(shot["ownerCaptureID"]), task.id);
    // The screenshot is listed under the task's display title, here the placeholder, and not under
    // its file name. Its event time is the moment of capture.
    EXPECT_EQ(str(shot["name"]), "待确认需求");
    EXPECT_EQ(shot["eventTime"].toInteger(), task.assignment->capturedAt);
    EXPECT_EQ(str(p["originalAttachmentID"]), str(shot["id"]));

    // The screenshot is the one source attachment (without a final mark).
    const QJsonArray sources = p["sourceAttachments"].toArray();
    // The same screenshot appears twice in the payload, in the batch and among the sources, and
    // the shared id ties the two entries together. Without a mark, isFinal is absent and not
    // false.
    ASSERT_EQ(sources.size(), 1);
    EXPECT_EQ(str(sources[0].toObject()["id"]), str(shot["id"]));
    EXPECT_FALSE(sources[0].toObject().contains("isFinal"));
}

TEST(TaskPayloads, RequesterFromTheCatalogOrTheRecord)
{
    CaptureStore s;
    const TaskRecord task = s.capture();
    const VeskRequester requester = VeskRequester::make("王设计", "手工输入");
    struct Row {
        const char* name;
        std::optional<std::string> requesterID;
        std::string recordRequester;
        std::string expectedRequester;
        std::string expectedLabel;
        bool source;
    };
    // A catalog id outranks the text on the record: the first row shows the catalog's name
    // although the record says something else. The source is shown just for that row, since a bare
    // name has none. With neither, the requester stays empty and only the label gets a fallback
    // text.
    const std::vector<Row> rows{
        {"catalog", requester.id, "截图里的名字", "王设计", "王设计", true},
        {"record", std::nullopt, "截图里的名字", "截图里的名字", "截图里的名字", false},
        {"none", std::nullopt, "", "", "未识别", false},
    };
    for (const Row& row : rows) {
        s.change([&](AssignmentState& next) {
            // The rows share one store, so the requester is added on the first pass alone; a
            // second push would put the same id into the catalog twice.
            if (next.catalog.requesters.empty())
                next.catalog.requesters.push_back(requester);
            TaskRecord r = next.records.at(task.id);
            r.requester = row.recordRequester;
            // Assigned in every row, also when empty, so the id set by the first row does not leak
            // into the next ones.
            r.assignment->requesterID = row.requesterID;
            next.records.insert_or_assign(task.id, r);
        });
        const QJsonObject p = payloadOf(s.store(), task.id);
        EXPECT_EQ(str(p["requester"]), row.expectedRequester) << row.name;
        EXPECT_EQ(str(p["requesterLabel"]), row.expectedLabel) << row.name;
        EXPECT_EQ(p.contains("requesterSource"), row.source) << row.name;
        if (row.source) {
            EXPECT_EQ(str(p["requesterSource"]), "手工输入");
        }
    }
}

TEST(TaskPayloads, SourceProjectPrefersTheCorrectedProject)
{
    CaptureStore s;
    const TaskRecord task = s.capture();
    const VeskProject project = VeskProject::make("品牌");
    struct Row {
        const char* name;
        std::optional<CaptureSourceProject> source;
        std::string expected;
    };
    // The optional has three meanings: unset falls back to the assignment's project, set but empty
    // means the person chose no project, and set with an id uses that id. The middle row must not
    // fall back, although the assignment still names a project.
    const std::vector<Row> rows{
        {"assignment project", std::nullopt, project.id},
        {"corrected to none", CaptureSourceProject{}, ""},
        {"corrected", CaptureSourceProject{project.id}, project.id},
    };
    for (const Row& row : rows) {
        s.change([&](AssignmentState& next) {
            if (next.catalog.projects.empty())
                next.catalog.projects.push_back(project);
            TaskRecord r = next.records.at(task.id);
            r.assignment->projectID = project.id;
            r.assignment->sourceProject = row.source;
            next.records.insert_or_assign(task.id, r);
        });
        EXPECT_EQ(str(payloadOf(s.store(), task.id)["sourceProjectID"]), row.expected) << row.name;
    }
}

TEST(TaskPayloads, PendingSplitBecomesAReview)
{
    CaptureStore s;
    const TaskRecord task = s.capture();
    // Zero options still give a review with its token and an empty list; two options show that the
    // list keeps its order.
    for (int options : {0, 2}) {
        s.change([&](AssignmentState& next) {
            TaskRecord r = next.records.at(task.id);
            PendingOCRSplit split;
            split.token = "run-" + std::to_string(options);
            for (int i = 0; i < options; ++i) {
                PendingOCRSplit::Option option;
                option.decision = "new";
                option.name = "海报 " + std::to_string(i);
                option.title = "标题 " + std::to_string(i);
                split.options.push_back(option);
            }
            r.pendingOCRSplit = split;
            next.records.insert_or_assign(task.id, r);
        });
        const QJsonObject p = payloadOf(s.store(), task.id);
        EXPECT_FALSE(p.contains("pendingOCRSplit"));
        const QJsonObject review = p["ocrSplitReview"].toObject();
        EXPECT_EQ(str(review["token"]), "run-" + std::to_string(options));
        const QJsonArray list = review["options"].toArray();
        ASSERT_EQ(list.size(), options);
        if (options == 2) {
            // Comparing the whole object proves that an option carries its name and title and
            // nothing more: the decision set above stays inside the store.
            EXPECT_EQ(list[1].toObject(), (QJsonObject{{"name", "海报 1"}, {"title", "标题 1"}}));
        }
    }
}

TEST(TaskPayloads, AttachmentsSortByEventTimeThenSequence)
{
    CaptureStore s;
    const TaskRecord task = s.capture();
    s.change([&](AssignmentState& next) {
        TaskRecord r = next.records.at(task.id);
        // Adds an attachment to the capture's own batch and writes its file at the matching path
        // below the task folder, so the entry and the disk agree.
        const auto add = [&](const std::string& name, const std::string& addedAt, std::optional<std::int64_t> seq) {
            TaskAttachment a;
            a.id = newUuid();
            a.name = name;
            a.relativePath = "attachments/" + a.id + "-" + name;
            a.addedAt = addedAt;
            a.eventSeq = seq;
            r.batches.front().attachments.push_back(a);
            writeBytes(s.taskFolder(task.id) + "/" + a.relativePath, name);
        };
        // Added out of order on purpose. The two files at 08:20 share a time and are separated by
        // their sequence, 1 before 2, against the order in which they are added.
        add("late.pdf", "2026-03-01T09:00:00.000Z", std::nullopt);
        add("tie-2.pdf", "2026-03-01T08:20:00.000Z", 2);
        add("tie-1.pdf", "2026-03-01T08:20:00.000Z", 1);
        // A time without a fraction of a second is not read as a time: its event time becomes 0,
        // which puts it ahead of everything, the screenshot included.
        add("no-fraction.pdf", "2026-03-01T08:00:00Z", std::nullopt);
        next.records.insert_or_assign(task.id, r);
    });
    const QJsonArray attachments = payloadOf(s.store(), task.id)["batches"].toArray()[0].toObject()["attachments"].toArray();
    std::vector<std::string> names;
    for (const QJsonValue& a : attachments)
        names.push_back(str(a.toObject()["name"]));
    EXPECT_EQ(names, (std::vector<std::string>{"no-fraction.pdf", "待确认需求", "tie-1.pdf", "tie-2.pdf", "late.pdf"}));
    EXPECT_EQ(attachments[0].toObject()["eventTime"].toInteger(), 0);
    // The default of true makes this check strict: a missing key would read as true and fail, so
    // the payload must state false itself.
    EXPECT_FALSE(attachments[2].toObject()["isCapture"].toBool(true));
}

TEST(TaskPayloads, GapToThePreviousCaptureOfTheGroup)
{
    CaptureStore s;
    const TaskRecord first = s.capture(kCaptureTime);
    // Two captures share one time, 90 seconds after the first, and all three get the same group
    // below, since the gap is measured inside a group.
    const TaskRecord second = s.capture(kCaptureTime + 90);
    const TaskRecord same = s.capture(kCaptureTime + 90);
    s.change([&](AssignmentState& next) {
        for (const std::string& id : {first.id, second.id, same.id}) {
            TaskRecord r = next.records.at(id);
            r.taskGroupID = "group-a";
            next.records.insert_or_assign(id, r);
        }
    });
    // The earliest capture of the group has nothing before it, so the key is absent; a 0 would
    // mean two captures at the same moment.
    EXPECT_FALSE(payloadOf(s.store(), first.id).contains("previousGapMs"));
    // Equal capture times keep the task-list order (newest sequence first).
    const std::int64_t a = payloadOf(s.store(), second.id)["previousGapMs"].toInteger(-1);
    const std::int64_t b = payloadOf(s.store(), same.id)["previousGapMs"].toInteger(-1);
    EXPECT_EQ(std::min(a, b), 0);
    EXPECT_EQ(std::max(a, b), 90'000);
}

TEST(TaskPayloads, VersionNames)
{
    // Index 0 and a negative index both give the draft name. The numerals are Chinese in the rows
    // up to 10 and turn into digits at 11.
    const std::vector<std::pair<std::int64_t, std::string>> rows{
        {0, "初稿"}, {1, "第一版"}, {3, "第三版"}, {10, "第十版"}, {11, "第11版"}, {-1, "初稿"}};
    for (const auto& [index, name] : rows)
        EXPECT_EQ(TaskStore::attachmentVersionName(index), name) << index;
}

} // namespace
} // namespace corvane
