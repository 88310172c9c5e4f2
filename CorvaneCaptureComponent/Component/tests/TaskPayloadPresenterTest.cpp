// The task payloads the pages show, over real stores with the real rule
// scripts: titles, requesters, deliverables, rounds and versions, attachment
// order, screenshots, pending splits, the gap to the previous capture, and the
// answers of a guarded version rename.

#include "CorvaneCaptureComponent/Component/TaskPayloadPresenter.h"

#include "CorvaneCaptureComponent/TaskStore/tests/CaptureTestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>

namespace corvane {
namespace {

using namespace store_test;

// A missing key or a value that is not a string gives "", so comparing with "" does not prove that
// a key is present. Tests that care about presence use contains().
std::string str(const QJsonValue& value)
{
    return value.toString().toStdString();
}

// Builds the payload from a fresh read of the store. A missing payload throws, which fails the
// test with the task's ID instead of dereferencing an empty optional.
QJsonObject payloadOf(TaskStore& store, const std::string& id)
{
    // What read() returns is a temporary that ends with this statement, so callers can open a
    // transaction afterwards.
    std::optional<QJsonObject> payload = task_payload::assignmentPayload(store.read(), id);
    if (!payload)
        throw std::runtime_error("no payload for " + id);
    return *payload;
}

// The ID is freshly made and belongs to no record; the answer must be an empty optional, not an
// empty payload.
TEST(TaskPayloads, NoneForAMissingTask)
{
    CaptureStore s;
    EXPECT_FALSE(task_payload::assignmentPayload(s.store().read(), newUuid()));
}

// Covers one capture with no group partners, no requester, no material and no version: first the
// fallback texts and the keys that must be absent, then the single batch and its screenshot.
TEST(TaskPayloads, ACaptureAloneWithDefaultsAndPassedThroughFields)
{
    CaptureStore s;
    const TaskRecord task = s.capture();
    s.change([&](AssignmentState& next) {
        // The record is copied out, changed and put back whole. Without the insert_or_assign
        // below, the edits would stay in the copy.
        TaskRecord r = next.records.at(task.id);
        // A title made only of white space counts as empty, so the payload falls back to the
        // placeholder title. The screenshot takes the same placeholder as its name further down.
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
    // The label has a placeholder for an empty requester, so a page can show it without a check of
    // its own.
    EXPECT_EQ(str(p["requesterLabel"]), "未识别");
    EXPECT_FALSE(p.contains("requesterSource"));
    EXPECT_FALSE(p.contains("creationOrigin"));
    EXPECT_FALSE(p.contains("pendingOCRSplit"));
    EXPECT_FALSE(p.contains("ocrSplitReview"));
    EXPECT_FALSE(p.contains("previousGapMs"));
    EXPECT_EQ(str(p["sourceProjectID"]), "");
    {
        auto guard = s.store().transaction();
        // Nothing has changed the store since the payload was built, so its revision must still
        // equal the current one.
        EXPECT_EQ(p["assignmentRevision"].toInteger(), *guard.state().snapshotRevision);
    }
    EXPECT_EQ(p["assignmentMembers"].toArray(), QJsonArray{QString::fromStdString(task.id)});
    EXPECT_EQ(p["workflowHistory"].toArray(), QJsonArray());

    // In no round of a deliverable: one batch of its own.
    EXPECT_EQ(str(p["roundName"]), "待归属");
    // With no round to name, the task's own ID stands in as the round ID, the batch ID and the
    // anchor.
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
    EXPECT_EQ(str(shot["name"]), "待确认需求");
    EXPECT_EQ(shot["eventTime"].toInteger(), task.assignment->capturedAt);
    // The payload points at its original screenshot by attachment ID, which must be the ID of the
    // capture entry in the batch.
    EXPECT_EQ(str(p["originalAttachmentID"]), str(shot["id"]));

    // The screenshot is the one source attachment (without a final mark).
    const QJsonArray sources = p["sourceAttachments"].toArray();
    ASSERT_EQ(sources.size(), 1);
    EXPECT_EQ(str(sources[0].toObject()["id"]), str(shot["id"]));
    // The key is left out altogether here. Once a version layout holds final marks, unmarked
    // attachments carry an explicit false instead, as VersionsCarryTheirPlacesAndMarks checks.
    EXPECT_FALSE(sources[0].toObject().contains("isFinal"));
}

// A catalog requester wins over the name stored in the record, and only a catalog requester brings
// a source. The first row gives the two different names, so the result shows which one was used.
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
        // Whether the payload must contain requesterSource.
        bool source;
    };
    const std::vector<Row> rows{
        {"catalog", requester.id, "截图里的名字", "王设计", "王设计", true},
        {"record", std::nullopt, "截图里的名字", "截图里的名字", "截图里的名字", false},
        {"none", std::nullopt, "", "", "未识别", false},
    };
    for (const Row& row : rows) {
        s.change([&](AssignmentState& next) {
            // The requester is added on the first pass only. It is made once outside the loop, so
            // its ID stays the same for every row.
            if (next.catalog.requesters.empty())
                next.catalog.requesters.push_back(requester);
            TaskRecord r = next.records.at(task.id);
            r.requester = row.recordRequester;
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

// The corrected project has three states: no correction, where the assignment's project is used;
// corrected to no project, which gives an empty ID; and corrected to a given project.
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
            // Set in every row, so the "corrected to none" row shows that an empty correction
            // overrides a real assignment project.
            r.assignment->projectID = project.id;
            r.assignment->sourceProject = row.source;
            next.records.insert_or_assign(task.id, r);
        });
        EXPECT_EQ(str(payloadOf(s.store(), task.id)["sourceProjectID"]), row.expected) << row.name;
    }
}

// The stored split reaches the page as ocrSplitReview, and never under its stored name. The second
// pass replaces the first pass's split on the same record.
TEST(TaskPayloads, PendingSplitBecomesAReview)
{
    CaptureStore s;
    const TaskRecord task = s.capture();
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
        // The token differs between passes ("run-0", "run-2"). With no options it also shows that
        // the review exists, since a missing object would give an empty list as well.
        EXPECT_EQ(str(review["token"]), "run-" + std::to_string(options));
        const QJsonArray list = review["options"].toArray();
        ASSERT_EQ(list.size(), options);
        if (options == 2) {
            // Whole objects are compared, so an option may carry its name and title and nothing
            // more; the stored decision must not come through.
            EXPECT_EQ(list[1].toObject(), (QJsonObject{{"name", "海报 1"}, {"title", "标题 1"}}));
        }
    }
}

// Attachments sort by event time, and equal times by sequence number. The files are added in a
// different order from the expected one, so keeping the order of insertion would fail.
TEST(TaskPayloads, AttachmentsSortByEventTimeThenSequence)
{
    CaptureStore s;
    const TaskRecord task = s.capture();
    s.change([&](AssignmentState& next) {
        TaskRecord r = next.records.at(task.id);
        // Adds to the local copy r, so every call has to come before the record is put back. Each
        // attachment also gets a file on disk at its relative path.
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
        add("late.pdf", "2026-03-01T09:00:00.000Z", std::nullopt);
        // Same time as tie-1.pdf but added first with the higher number, so only the sequence can
        // put it second.
        add("tie-2.pdf", "2026-03-01T08:20:00.000Z", 2);
        add("tie-1.pdf", "2026-03-01T08:20:00.000Z", 1);
        // A time without a fraction of a second gives event time 0, so this file sorts ahead of
        // the screenshot, whatever its clock time says.
        add("no-fraction.pdf", "2026-03-01T08:00:00Z", std::nullopt);
        next.records.insert_or_assign(task.id, r);
    });
    const QJsonArray attachments = payloadOf(s.store(), task.id)["batches"].toArray()[0].toObject()["attachments"].toArray();
    std::vector<std::string> names;
    for (const QJsonValue& a : attachments)
        names.push_back(str(a.toObject()["name"]));
    // Event times run 0, the capture time, 08:20 with sequence 1, 08:20 with sequence 2, then
    // 09:00.
    EXPECT_EQ(names, (std::vector<std::string>{"no-fraction.pdf", "待确认需求", "tie-1.pdf", "tie-2.pdf", "late.pdf"}));
    EXPECT_EQ(attachments[0].toObject()["eventTime"].toInteger(), 0);
    // The default of true makes a missing key fail; the payload must say false outright.
    EXPECT_FALSE(attachments[2].toObject()["isCapture"].toBool(true));
}

// The gap is measured to the capture just before in the same group. The captures are at 0, 90 and
// 90 seconds from the start, so the gaps are none, 90,000 ms and 0 ms.
TEST(TaskPayloads, GapToThePreviousCaptureOfTheGroup)
{
    CaptureStore s;
    const TaskRecord first = s.capture(kCaptureTime);
    const TaskRecord second = s.capture(kCaptureTime + 90);
    const TaskRecord same = s.capture(kCaptureTime + 90);
    s.change([&](AssignmentState& next) {
        for (const std::string& id : {first.id, second.id, same.id}) {
            TaskRecord r = next.records.at(id);
            // All three captures are put into one group, because the gap looks only at captures of
            // the group.
            r.taskGroupID = "group-a";
            next.records.insert_or_assign(id, r);
        }
    });
    // The earliest capture has nothing before it, so the key is absent rather than 0, which is a
    // real gap between captures of equal time.
    EXPECT_FALSE(payloadOf(s.store(), first.id).contains("previousGapMs"));
    // Equal capture times keep the task-list order (newest sequence first).
    const std::int64_t a = payloadOf(s.store(), second.id)["previousGapMs"].toInteger(-1);
    const std::int64_t b = payloadOf(s.store(), same.id)["previousGapMs"].toInteger(-1);
    // One of the two equal captures follows the first and the other follows its twin. Taking the
    // minimum and maximum avoids depending on which is which. A missing key would read as -1 and
    // fail here.
    EXPECT_EQ(std::min(a, b), 0);
    EXPECT_EQ(std::max(a, b), 90'000);
}

// Places an added file in a newly created version and marks it final, then checks that the
// original batch keeps the screenshot while the version carries the file.
TEST(TaskPayloads, VersionsCarryTheirPlacesAndMarks)
{
    CaptureStore s;
    const TaskRecord task = s.capture();
    // Has to come before the change below, which looks up the group's version layout with at() and
    // would throw if there were none.
    const std::string created = s.store().createAttachmentVersion(task.id);
    TaskAttachment file;
    file.id = newUuid();
    file.name = "brief.pdf";
    file.relativePath = "attachments/" + file.id + "-brief.pdf";
    file.addedAt = "2026-03-01T09:00:00.000Z";
    writeBytes(s.taskFolder(task.id) + "/" + file.relativePath, "brief");
    std::int64_t createdAt = 0;
    s.change([&](AssignmentState& next) {
        TaskRecord r = next.records.at(task.id);
        r.batches.front().attachments.push_back(file);
        next.records.insert_or_assign(task.id, r);
        AttachmentVersionLayout& layout = next.attachmentVersionLayouts->at(r.taskGroupKey());
        // Kept for comparison with the version's first and last capture times, which are expected
        // to come from its creation and not from the file's addedAt.
        createdAt = layout.versions.at(0).createdAt;
        // A placement maps an attachment, keyed by task and file, to a version ID. The file is
        // stored in the record's first batch, but the payload shows it under the version.
        layout.placements[attachmentKey(task.id, file.id)] = created;
        // Creates the empty map of marks; the file is then marked, while the screenshot gets no
        // entry and must read as not final.
        layout.finalAttachments.emplace();
        (*layout.finalAttachments)[attachmentKey(task.id, file.id)] = true;
    });

    const QJsonArray batches = payloadOf(s.store(), task.id)["batches"].toArray();
    ASSERT_EQ(batches.size(), 2);
    for (qsizetype i = 0; i < batches.size(); ++i) {
        // Batches are numbered from 0 in list order: the original batch is 0 and the created
        // version 1. The default of -1 makes a missing number fail.
        EXPECT_EQ(batches[i].toObject()["sequence"].toInteger(-1), i);
        EXPECT_TRUE(batches[i].toObject()["canDelete"].toBool());
    }
    const QJsonObject shot = batches[0].toObject()["attachments"].toArray().at(0).toObject();
    EXPECT_TRUE(shot["isCapture"].toBool());
    // Defaults to true, so the key must be present and false now that the layout has final marks.
    EXPECT_FALSE(shot["isFinal"].toBool(true));

    const QJsonObject version = batches[1].toObject();
    EXPECT_EQ(str(version["id"]), created);
    EXPECT_EQ(str(version["name"]), "第一版");
    EXPECT_EQ(str(version["anchorCaptureID"]), task.id);
    EXPECT_EQ(version["captureIDs"].toArray(), QJsonArray{QString::fromStdString(task.id)});
    EXPECT_EQ(version["firstCaptureAt"].toInteger(), createdAt);
    EXPECT_EQ(version["lastCaptureAt"].toInteger(), createdAt);
    const QJsonArray placed = version["attachments"].toArray();
    // Only the placed file appears here; the screenshot stays in the original batch.
    ASSERT_EQ(placed.size(), 1);
    const QJsonObject entry = placed[0].toObject();
    EXPECT_EQ(str(entry["id"]), file.id);
    EXPECT_EQ(str(entry["name"]), "brief.pdf");
    EXPECT_EQ(str(entry["relativePath"]), file.relativePath);
    EXPECT_EQ(str(entry["ownerCaptureID"]), task.id);
    EXPECT_FALSE(entry["isCapture"].toBool(true));
    EXPECT_TRUE(entry["isFinal"].toBool());

    // The host reads the same versions from the store's values.
    EXPECT_EQ(task_payload::presentedVersions(s.presentedVersions(task.id)), batches);
}

// A rename carries the name and revision the caller last saw. The test takes both from the intent,
// then sends one rename that changes nothing and one that does.
TEST(TaskPayloads, GuardedRenameAnswers)
{
    CaptureStore s;
    const TaskRecord task = s.capture();
    const std::string id = s.store().createAttachmentVersion(task.id);
    const QJsonObject intent = task_payload::versionNameIntent(s.store().attachmentVersionNameIntent(task.id, id));
    // Counting the keys catches an unexpected extra one: versionID, name, expectedName and
    // expectedRevision make four.
    EXPECT_EQ(intent.size(), 4);
    EXPECT_EQ(str(intent["versionID"]), id);
    EXPECT_EQ(str(intent["name"]), "第一版");
    EXPECT_EQ(str(intent["expectedName"]), "第一版");
    // The revision is read as a double, which holds whole numbers exactly up to 2^53, and is
    // turned back into an integer for the store.
    const std::int64_t revision = static_cast<std::int64_t>(intent["expectedRevision"].toDouble());
    {
        auto reading = s.store().read();
        EXPECT_EQ(revision, *reading.state().snapshotRevision);
    }

    struct Row {
        const char* name;
        std::string newName;
        bool changed;
    };
    // The order matters. The first row keeps the name, so the expected name is still current for
    // the second; in reverse order, the second rename would expect a name already replaced.
    const std::vector<Row> rows{{"same name", "第一版", false}, {"new name", "客户反馈", true}};
    for (const Row& row : rows) {
        const QJsonObject answer = task_payload::versionRename(
            s.store().renameAttachmentVersion(task.id, id, row.newName, "第一版", revision));
        EXPECT_EQ(answer.size(), 3) << row.name;
        EXPECT_EQ(str(answer["versionID"]), id) << row.name;
        // The default is the opposite of the expected value, so a missing key fails in both rows.
        EXPECT_EQ(answer["changed"].toBool(!row.changed), row.changed) << row.name;
        // True in both rows, so it is the changed flag that tells a rename to the same name from a
        // real one.
        EXPECT_TRUE(answer["currentNameMatches"].toBool()) << row.name;
    }
}

} // namespace
} // namespace corvane
