// The recognition commit, split confirmation, requester resolution, the
// recognition decisions and demand revival, over real stores and the real rule
// scripts in resources/Rules.

#include "CorvaneCaptureComponent/TaskStore/tests/CaptureTestSupport.h"
#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/TaskStore/PathConfinement.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptures.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <unistd.h>

#include <filesystem>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using namespace store_test;

constexpr const char* kProject = "P1";
constexpr const char* kPoster = "M1";
constexpr const char* kRequester = "R1";

std::string jsonText(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// One entry of "sender_results": who wrote the message and what it asks for.
QJsonObject request(const char* requester, const char* detail)
{
    return QJsonObject{{"requester", requester}, {"detail", detail}};
}

// A recognition result naming its requester with supporting evidence.
std::string result(const char* requester, const QJsonArray& senders, bool supported = true)
{
    // The evidence key is added just for supported results. Leaving it out is how the tests below
    // get a name that was read but may not be relied on.
    QJsonObject o{{"requester", requester}, {"sender_results", senders}};
    if (supported)
        o.insert("requester_evidence", "supported");
    return jsonText(o);
}

// Seeds each test with one project, one poster in it, one requester and a relation joining the
// three. A brief that mentions 618海报 can therefore resolve to kPoster, and 李四 to kRequester,
// without anything new entering the catalog.
class Recognition : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.change([](AssignmentState& next) {
            VeskProject project{kProject, "电商项目", {}, true, std::nullopt};
            next.catalog.projects.push_back(project);
            VeskMaterial poster;
            poster.id = kPoster;
            poster.projectID = kProject;
            poster.name = "618海报";
            next.catalog.materials.push_back(poster);
            next.catalog.requesters.push_back({kRequester, "李四", "host", std::nullopt});
            // Ties the requester to both the project and the poster, so the seeded entries are
            // linked and not merely present side by side.
            next.catalog.relations.push_back({kRequester, kProject, std::string(kPoster), "host-1", 0, 0, std::nullopt});
        });
    }

    // Runs one recognition with a fixed raw text, which the tests later look for in the record and
    // in the run's file. Passing no JSON stands for a run without a structured result.
    TaskRecord recognise(const std::string& id, const char* requester, const std::string& brief,
                         const std::optional<std::string>& json, const std::string& size = "1080×1920")
    {
        return s.store().saveRecognition(id, requester, brief, size, "原始识别文本", json);
    }

    // Returns a copy taken under the guard, which is released on return. A test can keep it as a
    // "before" picture and compare it after further commits.
    AssignmentState state()
    {
        auto guard = s.store().transaction();
        return guard.state();
    }

    CaptureStore s;
};

TEST_F(Recognition, AResolvedResultIsCompleted)
{
    const TaskRecord capture = s.capture();
    // The brief and the structured result agree on the name and the deliverable, and both are
    // already in the catalog, so nothing is left for a person to decide.
    const TaskRecord r = recognise(capture.id, "李四", "帮忙做一张618海报",
                                   result("李四", {request("李四", "帮忙做一张618海报")}));
    ASSERT_TRUE(r.assignment);
    EXPECT_EQ(r.ocrStatus, "completed");
    EXPECT_EQ(r.ocrError, "");
    EXPECT_EQ(r.requester, "李四");
    EXPECT_EQ(r.requesterNameReliable, std::optional<bool>(true));
    EXPECT_EQ(r.assignment->requesterID, std::optional<std::string>(kRequester));
    EXPECT_EQ(r.assignment->materialID, std::optional<std::string>(kPoster));
    EXPECT_EQ(r.assignment->projectID, std::optional<std::string>(kProject));
    EXPECT_EQ(r.assignment->source, "EXACT");
    // The relation takes the time of the capture and not the time at which the recognition was
    // saved.
    EXPECT_EQ(r.assignment->relationAt, std::optional<std::int64_t>(r.assignment->capturedAt));
    EXPECT_EQ(r.assignment->contentNeedsReview, std::optional<bool>(false));
    EXPECT_EQ(r.project, "电商项目");
    EXPECT_EQ(r.size, "1080×1920");
    EXPECT_EQ(r.rawText, "原始识别文本");
    EXPECT_EQ(r.brief, "帮忙做一张618海报");
    EXPECT_NE(r.title, "待确认需求");
    EXPECT_EQ(r.taskGroupID, std::optional<std::string>("material:M1"));
    // The name matched the seeded requester, so no second entry was made for it.
    EXPECT_EQ(state().catalog.requesters.size(), 1u);

    // The run's files are in place and the record is the state's.
    const std::string ocr = s.taskFolder(r.id) + "/OCR";
    // Each run gets a folder of its own below "OCR", named by a UUID. Split confirmation later
    // finds the run again by that name, which is the split's token.
    const auto runs = std::vector<fs::directory_entry>(fs::directory_iterator(ocr), fs::directory_iterator());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(isUuid(runs[0].path().filename().string()));
    EXPECT_EQ(readBytes(runs[0].path().string() + "/raw-text.txt"), "原始识别文本");
    EXPECT_TRUE(exists(runs[0].path().string() + "/result.json"));
    // The returned record must equal the stored one in full, so a caller may use it without
    // reading the state again.
    EXPECT_EQ(state().records.at(r.id), r);
}

TEST_F(Recognition, RequesterReliabilityAndLocks)
{
    // An unlocked capture whose name resolves to nothing loses its requester.
    const TaskRecord unresolved = s.capture();
    // The id is planted beforehand so that the test can see it removed. A capture that never had
    // one would pass even if a stale id were kept.
    s.change([&](AssignmentState& next) {
        TaskRecord r = next.records.at(unresolved.id);
        r.assignment->requesterID = kRequester;
        next.records.insert_or_assign(r.id, std::move(r));
    });
    // The name is in no catalog entry and carries no evidence. Its text is still stored for
    // display, but it is marked unreliable, gives no id and adds no requester.
    const TaskRecord a = recognise(unresolved.id, "王五", "帮忙做一张618海报",
                                   result("王五", {request("王五", "帮忙做一张618海报")}, false));
    EXPECT_EQ(a.requester, "王五");
    EXPECT_EQ(a.requesterNameReliable, std::optional<bool>(false));
    EXPECT_FALSE(a.assignment->requesterID);
    EXPECT_EQ(a.ocrStatus, "needs_review");
    // The requester's text is appended to the reason from the assignment, joined by a full-width
    // semicolon, so the test checks the ending and leaves the first part open.
    EXPECT_TRUE(a.assignment->reason.ends_with("；需求人未唯一确认，请手动选择需求人")) << a.assignment->reason;

    // "requester_needs_review" true: stored, never trusted, always reviewed.
    const TaskRecord flagged = s.capture(kCaptureTime + 5);
    // The name has evidence and exists in the catalog, so it would resolve by itself. The review
    // flag outranks both, and the capture ends without a requester id.
    QJsonObject o{{"requester", "李四"}, {"requester_evidence", "supported"}, {"requester_needs_review", true},
                  {"sender_results", QJsonArray{request("李四", "帮忙做一张618海报")}}};
    const TaskRecord b = recognise(flagged.id, "李四", "帮忙做一张618海报", jsonText(o));
    EXPECT_EQ(b.requester, "李四");
    EXPECT_EQ(b.requesterNameReliable, std::optional<bool>(false));
    EXPECT_FALSE(b.assignment->requesterID);
    EXPECT_EQ(b.ocrStatus, "needs_review");
    EXPECT_EQ(b.ocrError, "识别结果待人工核对，请检查需求人和需求内容");

    // A locked requester keeps its text, its flag and its id.
    const TaskRecord locked = s.capture(kCaptureTime + 10);
    s.change([&](AssignmentState& next) {
        TaskRecord r = next.records.at(locked.id);
        r.requester = "李四";
        r.requesterNameReliable = true;
        r.assignment->requesterID = kRequester;
        // The lock protects three values together: the text, the reliability flag and the id.
        // Updating one of them alone would leave the record contradicting itself.
        r.assignment->locks = {"requester"};
        next.records.insert_or_assign(r.id, std::move(r));
    });
    // The recognised name differs and is reliable, the case that would otherwise replace the
    // requester and add a new one. With the lock neither happens.
    const TaskRecord c = recognise(locked.id, "王五", "帮忙做一张618海报",
                                   result("王五", {request("王五", "帮忙做一张618海报")}));
    EXPECT_EQ(c.requester, "李四");
    EXPECT_EQ(c.requesterNameReliable, std::optional<bool>(true));
    EXPECT_EQ(c.assignment->requesterID, std::optional<std::string>(kRequester));
    EXPECT_EQ(state().catalog.requesters.size(), 1u); // 王五 never added
}

TEST_F(Recognition, ANewReliableNameAddsOneRequester)
{
    const TaskRecord first = s.capture();
    // A reliable name that matches nobody is added to the catalog in the same commit that assigns
    // it, so the record's id and the new entry must agree.
    const TaskRecord a = recognise(first.id, "赵六", "帮忙做一张618海报",
                                   result("赵六", {request("赵六", "帮忙做一张618海报")}));
    ASSERT_TRUE(a.assignment->requesterID);
    const AssignmentState after = state();
    ASSERT_EQ(after.catalog.requesters.size(), 2u);
    const VeskRequester& added = after.catalog.requesters.back();
    EXPECT_EQ(added.id, *a.assignment->requesterID);
    EXPECT_EQ(added.displayName, "赵六");
    EXPECT_EQ(added.source, "截图昵称");
    // The creation time comes from the store's clock, which the fixture supplies, so the test can
    // state it exactly.
    EXPECT_EQ(added.createdAt, std::optional<std::string>(iso8601FromSeconds(s.clock().nowSeconds())));

    const TaskRecord second = s.capture(kCaptureTime + 5);
    // The blanks around the name are ignored when matching. If they counted, the second capture
    // would add the same person again.
    const TaskRecord b = recognise(second.id, " 赵六 ", "帮忙做一张618海报",
                                   result("赵六", {request("赵六", "帮忙做一张618海报")}));
    EXPECT_EQ(b.assignment->requesterID, a.assignment->requesterID);
    EXPECT_EQ(state().catalog.requesters.size(), 2u);
}

TEST_F(Recognition, AmbiguousNamesResolveToNothing)
{
    AssignmentCatalog catalog;
    // The first and the last entry differ by a trailing blank alone, so the name fits more than
    // one person. Picking either would be a guess, and adding another entry would make the name
    // harder still to resolve.
    catalog.requesters.push_back({"A", "张三", "x", std::nullopt});
    catalog.requesters.push_back({"B", "ＺＨＡＮＧ三", "x", std::nullopt});
    catalog.requesters.push_back({"C", "张三 ", "x", std::nullopt});
    EXPECT_FALSE(capture_steps::resolveRequester(*resourceRules(), "张三", capture_steps::NameReading::reliable,
                                                     catalog, 1));
    EXPECT_EQ(catalog.requesters.size(), 3u);
    // A blank name resolves to nothing even when the reading is called reliable, and it leaves the
    // catalog as it was.
    EXPECT_FALSE(capture_steps::resolveRequester(*resourceRules(), "  ", capture_steps::NameReading::reliable,
                                                     catalog, 1));
    AssignmentCatalog empty;
    // With no match and a reliable reading the name is added, trimmed of its blank and line break.
    // Passing no time leaves the creation time unset, so it is not filled in from elsewhere.
    ASSERT_TRUE(capture_steps::resolveRequester(*resourceRules(), " 新人\n",
                                                    capture_steps::NameReading::reliable, empty, std::nullopt));
    EXPECT_EQ(empty.requesters.at(0).displayName, "新人");
    EXPECT_FALSE(empty.requesters.at(0).createdAt);
}

TEST_F(Recognition, MessagesComeFromTheBriefOnlyWhenAbsent)
{
    const TaskRecord a = s.capture();
    // The result has no messages, so the brief supplies them, line break included, and is also
    // what leads to the poster.
    const TaskRecord fromBrief = recognise(a.id, "李四", "帮忙做一张618海报\n谢谢", jsonText({{"requester", "李四"}}));
    EXPECT_EQ(fromBrief.brief, "帮忙做一张618海报\n谢谢");
    EXPECT_EQ(fromBrief.assignment->materialID, std::optional<std::string>(kPoster));

    const TaskRecord b = s.capture(kCaptureTime + 5);
    // When the result has messages they replace the brief completely: the stored text is the
    // message, and the poster named in the argument is gone from it.
    const TaskRecord given = recognise(b.id, "李四", "帮忙做一张618海报",
                                       jsonText({{"requester", "李四"}, {"messages", QJsonArray{"做一个详情页"}}}));
    EXPECT_EQ(given.brief, "做一个详情页");
}

TEST_F(Recognition, AnUnresolvedTargetKeepsTheBriefAndNeedsReview)
{
    const TaskRecord a = s.capture();
    s.change([&](AssignmentState& next) {
        TaskRecord r = next.records.at(a.id);
        // An older text is stored first, because an empty recognition must not wipe out what the
        // capture already says.
        r.brief = "旧的需求";
        next.records.insert_or_assign(r.id, std::move(r));
    });
    // Neither a brief nor a structured result: there is nothing to match and nothing to split, so
    // the capture goes to review without a pending choice.
    const TaskRecord r = recognise(a.id, "李四", "", std::nullopt);
    EXPECT_EQ(r.brief, "旧的需求");
    EXPECT_EQ(r.assignment->contentNeedsReview, std::optional<bool>(true));
    EXPECT_EQ(r.ocrStatus, "needs_review");
    EXPECT_FALSE(r.pendingOCRSplit);
}

TEST_F(Recognition, APlacedCaptureKeepsItsAssignmentAndGroup)
{
    const TaskRecord a = s.capture();
    s.change([&](AssignmentState& next) {
        TaskRecord r = next.records.at(a.id);
        // Makes the capture look as if it had been placed already, with values that a recognition
        // would not produce, so any overwriting shows.
        r.taskGroupID = "capture:elsewhere";
        r.assignment->source = "manual";
        r.assignment->relationAt = 42;
        r.assignment->projectID = kProject;
        next.records.insert_or_assign(r.id, std::move(r));
    });
    const TaskRecord r = recognise(a.id, "李四", "帮忙做一张618海报",
                                   result("李四", {request("李四", "帮忙做一张618海报")}));
    EXPECT_EQ(r.taskGroupID, std::optional<std::string>("capture:elsewhere"));
    EXPECT_EQ(r.assignment->source, "manual");
    EXPECT_EQ(r.assignment->relationAt, std::optional<std::int64_t>(42));
    // The brief names the poster, yet the material stays empty: a placed capture keeps its gaps as
    // well as its values. Whether it is a real demand is still taken over, as the last check
    // shows.
    EXPECT_FALSE(r.assignment->materialID);
    EXPECT_EQ(r.assignment->realDemand, std::optional<bool>(true)); // taken from the proposal
}

TEST_F(Recognition, CandidatesThatReduceToOneAreAppliedDirectly)
{
    const TaskRecord a = s.capture();
    const TaskRecord r = recognise(a.id, "李四", "",
                                   result("李四", {QJsonObject{{"requester", "李四"}, {"title", "618海报"}, {"detail", "先做618海报"}},
                                                   QJsonObject{{"requester", "李四"}, {"detail", "还有一张618海报"}}}));
    EXPECT_FALSE(r.pendingOCRSplit);
    EXPECT_NE(r.ocrStatus, "split_review");
    // The scripts see one deliverable, so no split is proposed at all, or a
    // split of one candidate is applied to the capture itself.
    if (r.assignment->splitCaptureIDs) {
        EXPECT_EQ(*r.assignment->splitCaptureIDs, std::vector<std::string>{a.id});
        EXPECT_EQ(r.assignment->splitIndex, std::optional<std::int64_t>(0));
    }
    EXPECT_EQ(r.assignment->materialID, std::optional<std::string>(kPoster));
}

// Three requests for three different deliverables.
std::string threeRequests()
{
    return result("李四", {QJsonObject{{"requester", "李四"}, {"title", "618海报"}, {"detail", "先做一张618海报"}},
                           QJsonObject{{"requester", "设计师"}, {"detail", "好的"}},
                           QJsonObject{{"requester", "李四"}, {"title", "详情页"}, {"detail", "再做一个详情页"}},
                           QJsonObject{{"requester", "李四"}, {"title", "logo"}, {"detail", "还要一个logo"}}});
}

TEST_F(Recognition, SeveralRequestsWaitForTheUsersChoice)
{
    const TaskRecord a = s.capture();
    // The requester given here is not in the catalog and differs from the sender in the result, so
    // the test can tell which of them the split keeps and whether the name is added too early.
    const TaskRecord r = recognise(a.id, "赵六", "三个需求", threeRequests(), "A4");
    EXPECT_EQ(r.ocrStatus, "split_review");
    EXPECT_EQ(r.ocrError, "");
    EXPECT_EQ(r.rawText, "原始识别文本");
    ASSERT_TRUE(r.pendingOCRSplit);
    // The arguments of the run wait inside the pending split, since confirmation passes just a
    // token and the chosen numbers and needs the rest from here.
    const PendingOCRSplit& p = *r.pendingOCRSplit;
    EXPECT_TRUE(isUuid(p.token));
    EXPECT_EQ(p.requester, "赵六");
    EXPECT_EQ(p.brief, "三个需求");
    EXPECT_EQ(p.size, "A4");
    // Records that the run wrote a structured result, which decides whether confirmation reads
    // "result.json" again.
    EXPECT_TRUE(p.hasPrediction);
    ASSERT_EQ(p.options.size(), 3u);
    // The poster already exists, so its option carries the material's id along with the name.
    EXPECT_EQ(p.options[0].materialID, std::optional<std::string>(kPoster));
    EXPECT_EQ(p.options[0].name, "618海报");
    EXPECT_EQ(p.options[1].name, "详情页");
    // Nothing else of the run is kept until the choice.
    EXPECT_EQ(r.size, "");
    EXPECT_EQ(r.requester, "");
    EXPECT_EQ(r.title, "待确认需求");
    EXPECT_EQ(state().catalog.requesters.size(), 1u);
}

TEST_F(Recognition, ConfirmingASplitCreatesOneCapturePerChoiceOnce)
{
    const TaskRecord a = s.capture();
    // Kept so that the numbers handed out by the confirmation can be checked: one extra capture
    // should use up exactly one.
    const std::int64_t sequenceBefore = state().sequence;
    const std::string token = recognise(a.id, "李四", "三个需求", threeRequests()).pendingOCRSplit->token;

    // The choices are given out of order. The receipt stores them sorted, {0, 2}, which lets a
    // repeated request match whatever order it uses.
    const TaskRecord r = s.store().confirmOCRSplit(a.id, token, {2, 0});
    EXPECT_FALSE(r.pendingOCRSplit);
    ASSERT_TRUE(r.ocrSplitReceipt);
    EXPECT_EQ(r.ocrSplitReceipt->token, token);
    EXPECT_EQ(r.ocrSplitReceipt->selected, (std::vector<std::int64_t>{0, 2}));
    ASSERT_TRUE(r.assignment->splitCaptureIDs);
    ASSERT_EQ(r.assignment->splitCaptureIDs->size(), 2u);
    // The original capture is not replaced: it takes the first choice itself and stands first in
    // the list, so two choices create one new capture.
    EXPECT_EQ(r.assignment->splitCaptureIDs->at(0), a.id);
    EXPECT_EQ(r.assignment->splitIndex, std::optional<std::int64_t>(0));
    EXPECT_EQ(r.assignment->splitSourceCaptureID, std::optional<std::string>(a.id));
    EXPECT_EQ(r.assignment->materialID, std::optional<std::string>(kPoster));
    EXPECT_EQ(r.assignment->matchAudit->parentDecisionStatus, std::optional<std::string>("MULTI_AUTO_SPLIT"));
    // The audit keeps all three options, the one not chosen included, so it still shows what the
    // person had to choose from.
    EXPECT_EQ(r.assignment->matchAudit->candidateOptions->size(), 3u);
    EXPECT_EQ(r.requester, "李四");

    const std::string addedID = r.assignment->splitCaptureIDs->at(1);
    const AssignmentState after = state();
    ASSERT_TRUE(after.records.contains(addedID));
    const TaskRecord& added = after.records.at(addedID);
    EXPECT_EQ(added.status, "收件箱");
    EXPECT_EQ(added.requester, "李四");
    EXPECT_EQ(added.rawText, "原始识别文本");
    // The index counts places among the chosen options and not among those offered: the logo was
    // option 2 but is the second choice, so it gets 1.
    EXPECT_EQ(added.assignment->splitIndex, std::optional<std::int64_t>(1));
    // A single new sequence number serves the capture, its relation and its screenshot, and the
    // state's counter rises by that one step.
    EXPECT_EQ(added.assignment->captureSeq, sequenceBefore + 1);
    EXPECT_EQ(added.assignment->relationSeq, sequenceBefore + 1);
    EXPECT_EQ(added.assignment->capturedAt, r.assignment->capturedAt);
    EXPECT_EQ(added.assignment->splitSourceCaptureID, std::optional<std::string>(a.id));
    // The receipt stays with the source capture, which is where a repeated confirmation looks for
    // it.
    EXPECT_FALSE(added.ocrSplitReceipt);
    EXPECT_EQ(after.sequence, sequenceBefore + 1);
    // A logo is created from the vocabulary in the capture's project.
    ASSERT_TRUE(added.assignment->materialID);
    const VeskMaterial* logo = after.catalog.material(*added.assignment->materialID);
    ASSERT_NE(logo, nullptr);
    // No material for the logo existed before. It is created by the confirmation in the project of
    // the source capture, and its origin names that source and not the added capture.
    EXPECT_EQ(logo->projectID, kProject);
    ASSERT_TRUE(logo->creationOrigin);
    EXPECT_EQ(logo->creationOrigin->captureID, a.id);
    // Its own screenshot copy and "task.json".
    const TaskAttachment* shot = added.originalAttachment();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(added.originalAttachmentID, std::optional<std::string>(shot->id));
    EXPECT_EQ(shot->name, "shot.png");
    // The copied attachment is anchored to the new capture. An anchor left on the source would tie
    // the copy to the wrong task.
    EXPECT_EQ(shot->anchorCaptureID, std::optional<std::string>(addedID));
    EXPECT_EQ(shot->eventSeq, std::optional<std::int64_t>(sequenceBefore + 1));
    EXPECT_EQ(readBytes(s.store().attachmentURL(*shot, addedID)), readBytes(s.screenshot()));
    EXPECT_EQ(json::decode<TaskRecord>(readBytes(s.taskFolder(addedID) + "/task.json")).id, addedID);

    // The same choice again is answered from the receipt; anything else has expired.
    EXPECT_EQ(s.store().confirmOCRSplit(a.id, token, {0, 2}), state().records.at(a.id));
    EXPECT_EQ(state().records.size(), 2u);
    // One choice of the same size but with another member, and one that is a mere subset: the
    // receipt must match in full.
    for (const std::vector<std::int64_t>& other : {std::vector<std::int64_t>{0, 1}, std::vector<std::int64_t>{0}}) {
        EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().confirmOCRSplit(a.id, token, other); }),
                  "任务记录无法安全读取，原文件已保留：交付项确认已失效，请重新识别后核对。");
    }
    EXPECT_THROW(s.store().confirmOCRSplit(a.id, newUuid(), {0, 2}), TaskStoreError);

    // Loading everything again from disk without a warning shows that the new folder and the state
    // agree.
    s.reopen();
    EXPECT_TRUE(s.store().loadWarnings().empty());
}

TEST_F(Recognition, ExpiredSelectionsChangeNothing)
{
    const TaskRecord a = s.capture();
    const TaskRecord pending = recognise(a.id, "李四", "三个需求", threeRequests());
    const std::string token = pending.pendingOCRSplit->token;
    // The split offers three options, so 0 to 2 are valid and 3 is the first number past the end.
    // The first row has valid choices and fails on its token alone; the others have the right
    // token and fail on the choice.
    const struct {
        const char* name;
        std::string token;
        std::vector<std::int64_t> selected;
    } rows[] = {
        {"another token", newUuid(), {0, 1}},
        {"empty", token, {}},
        {"repeated", token, {1, 1}},
        {"equal to the count", token, {0, 3}},
        {"negative", token, {-1, 0}},
    };
    // Compared after each row, so a refused choice that still changed something is reported under
    // the row that did it.
    const AssignmentState before = state();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().confirmOCRSplit(a.id, row.token, row.selected); }),
                  "任务记录无法安全读取，原文件已保留：交付项确认已失效，请重新识别后核对。");
        EXPECT_EQ(state(), before);
    }
}

TEST_F(Recognition, ConfirmationNeedsItsRunFilesAndAVisibleCapture)
{
    const TaskRecord a = s.capture();
    const std::string token = recognise(a.id, "李四", "三个需求", threeRequests()).pendingOCRSplit->token;
    const std::string run = s.taskFolder(a.id) + "/OCR/" + token;

    // Hiding the capture makes it look missing to the caller, even though its record and its
    // pending split are still there. The second call below lifts this again.
    s.store().transaction().setExcludedHostCaptureIDs({a.id});
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().confirmOCRSplit(a.id, token, {0, 1}); }),
              "找不到任务，可能已撤销：" + a.id);
    s.store().transaction().setExcludedHostCaptureIDs({});

    fs::rename(run + "/raw-text.txt", run + "/moved.txt");
    // A missing file surfaces as the plain system error. The link in the next step leads to the
    // same bytes, yet it is refused with a different error, because the run's files must be
    // regular files in their own folder.
    EXPECT_THROW(s.store().confirmOCRSplit(a.id, token, {0, 1}), PosixError);
    ASSERT_EQ(::symlink((run + "/moved.txt").c_str(), (run + "/raw-text.txt").c_str()), 0);
    EXPECT_THROW(s.store().confirmOCRSplit(a.id, token, {0, 1}), OCRDiagnosticError);
    // The failures must not use up the split: as long as it is pending, the person can try again
    // once the files are back.
    EXPECT_TRUE(state().records.at(a.id).pendingOCRSplit);

    // Removes the link and puts the real file back, after which the same token and choice succeed.
    fs::remove(run + "/raw-text.txt");
    fs::rename(run + "/moved.txt", run + "/raw-text.txt");
    EXPECT_EQ(s.store().confirmOCRSplit(a.id, token, {0, 1}).ocrSplitReceipt->selected,
              (std::vector<std::int64_t>{0, 1}));
}

TEST_F(Recognition, ATokenThatIsNoUUIDIsRefusedBeforeAnyPath)
{
    const TaskRecord a = s.capture();
    s.change([&](AssignmentState& next) {
        TaskRecord r = next.records.at(a.id);
        r.ocrStatus = "split_review";
        // The token becomes a folder name below "OCR", and "../../x" would lead out of the task's
        // folder. It is stored in the record too, so it matches the argument, and choice 0 is
        // within the two options. What remains to refuse it is the check of its form.
        r.pendingOCRSplit = PendingOCRSplit{"../../x", "李四", "", "", false, {{}, {}}};
        next.records.insert_or_assign(r.id, std::move(r));
    });
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().confirmOCRSplit(a.id, "../../x", {0}); }), "任务编号无效：../../x");
}

TEST_F(Recognition, AStructuredResultIsReadOnlyWhenTheRunHasOne)
{
    // Without a structured result the run's "result.json" is never opened, even
    // when one exists (here a link that the confinement check would refuse).
    const TaskRecord a = s.capture();
    const std::string token = newUuid();
    const std::string run = s.taskFolder(a.id) + "/OCR/" + token;
    writeBytes(run + "/raw-text.txt", "文本");
    writeBytes(s.dir() / "outside.json", threeRequests());
    // The file behind the link is a valid result with three requests. Reading it would therefore
    // change the outcome, either by an error or by its options.
    ASSERT_EQ(::symlink((s.dir() / "outside.json").c_str(), (run + "/result.json").c_str()), 0);
    s.change([&](AssignmentState& next) {
        TaskRecord r = next.records.at(a.id);
        r.ocrStatus = "split_review";
        // Saying that the run had no structured result is what keeps the link unopened; the two
        // empty options make choice 0 valid.
        r.pendingOCRSplit = PendingOCRSplit{token, "李四", "帮忙做一张618海报", "", false, {{}, {}}};
        next.records.insert_or_assign(r.id, std::move(r));
    });
    // The brief alone names one deliverable, so the commit finds the split stale.
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().confirmOCRSplit(a.id, token, {0}); }),
              "任务记录无法安全读取，原文件已保留：识别到的交付项已变化，请重新识别后核对。");
    s.change([&](AssignmentState& next) {
        TaskRecord r = next.records.at(a.id);
        // The flag is the one thing changed. The same call now opens the file and fails on the
        // link, which shows that the flag controls the reading.
        r.pendingOCRSplit->hasPrediction = true;
        next.records.insert_or_assign(r.id, std::move(r));
    });
    EXPECT_THROW(s.store().confirmOCRSplit(a.id, token, {0}), OCRDiagnosticError);
}

TEST_F(Recognition, AChangedCatalogMakesTheChoiceStale)
{
    const TaskRecord a = s.capture();
    const std::string token = recognise(a.id, "李四", "三个需求", threeRequests()).pendingOCRSplit->token;
    s.change([](AssignmentState& next) {
        for (VeskMaterial& m : next.catalog.materials)
            if (m.id == kPoster)
                m.aliases.push_back("年中海报");
        // When the split was proposed, no material was called 详情页, so option 1 stood for a new
        // one. Now one exists, and the options worked out again no longer equal those the person
        // saw.
        VeskMaterial detail;
        detail.id = "M2";
        detail.projectID = kProject;
        detail.name = "详情页";
        next.catalog.materials.push_back(detail);
    });
    const AssignmentState before = state();
    EXPECT_EQ(whatOf<TaskStoreError>([&] { s.store().confirmOCRSplit(a.id, token, {0, 1}); }),
              "任务记录无法安全读取，原文件已保留：识别到的交付项已变化，请重新识别后核对。");
    EXPECT_EQ(state(), before);
    // One folder means just the source capture: no folder of a new capture is left behind by the
    // refused choice.
    EXPECT_EQ(std::distance(fs::directory_iterator(s.root() + "/Tasks"), fs::directory_iterator()), 1);
}

TEST_F(Recognition, ApprovalIndicesOutOfRangeAreStaleNotTrusted)
{
    const TaskRecord a = s.capture();
    const TaskRecord pending = recognise(a.id, "李四", "三个需求", threeRequests());
    auto guard = s.store().transaction();
    // The commit is called directly, with the record read in the same transaction, so the checks
    // that confirmOCRSplit makes first do not apply.
    const TaskRecord stored = guard.currentRecord(a.id);
    const std::string run = s.taskFolder(a.id) + "/OCR/" + pending.pendingOCRSplit->token;
    // Option 7 does not exist among the three, and 1 is given twice. The commit has to refuse both
    // itself, before it uses the numbers as indices, and it reports the options as changed and not
    // as expired.
    for (const std::vector<std::int64_t>& selected : {std::vector<std::int64_t>{0, 7}, std::vector<std::int64_t>{1, 1}}) {
        EXPECT_EQ(whatOf<TaskStoreError>([&] {
                      guard.captures().commitOCR(stored, {.token = pending.pendingOCRSplit->token,
                                                   .requester = "李四",
                                                   .brief = "三个需求",
                                                   .rawText = "t",
                                                   .resultJSON = readBytes(run + "/result.json"),
                                                   .approval = OCRSplitReceipt{pending.pendingOCRSplit->token, selected}});
                  }),
                  "任务记录无法安全读取，原文件已保留：识别到的交付项已变化，请重新识别后核对。");
    }
}

TEST_F(Recognition, ADeliverableMarkedForReviewCountsAsNew)
{
    // The poster stays the same entry, and the match is as exact as before; this mark alone
    // changes the outcome.
    s.change([](AssignmentState& next) { next.catalog.materials[0].needsReview = true; });
    const TaskRecord a = s.capture();
    const TaskRecord r = recognise(a.id, "李四", "帮忙做一张618海报",
                                   result("李四", {request("李四", "帮忙做一张618海报")}));
    // The deliverable is assigned all the same. The review asks the person to confirm it and does
    // not withhold the match.
    EXPECT_EQ(r.assignment->materialID, std::optional<std::string>(kPoster));
    EXPECT_EQ(r.assignment->reason, "交付项由 OCR 新增，待手工核对");
    EXPECT_EQ(r.ocrStatus, "needs_review");
    EXPECT_EQ(r.ocrError, "交付项由 OCR 新增，待手工核对");

    // Without a requester, the requester text follows.
    const TaskRecord b = s.capture(kCaptureTime + 5);
    const TaskRecord unresolved = recognise(b.id, "无名", "帮忙做一张618海报",
                                            result("无名", {request("无名", "帮忙做一张618海报")}, false));
    // Both reasons are kept, the deliverable's first and the requester's after the full-width
    // semicolon, so the person sees in one message all that is left to check.
    EXPECT_EQ(unresolved.ocrError, "交付项由 OCR 新增，待手工核对；需求人未唯一确认，请手动选择需求人");
}

TEST_F(Recognition, ContentReviewAndLockedFields)
{
    // "If you have time" makes the request conditional. Requester and poster still resolve, so the
    // condition is the sole reason for the review.
    const std::string conditional = "如果有空帮忙做一张618海报";
    const TaskRecord a = s.capture();
    const TaskRecord open = recognise(a.id, "李四", conditional, result("李四", {request("李四", conditional.c_str())}));
    EXPECT_EQ(open.assignment->contentNeedsReview, std::optional<bool>(true));
    EXPECT_EQ(open.ocrStatus, "needs_review");
    EXPECT_EQ(open.ocrError, "需求带有条件，请确认是否执行");
    // The reason shown as the error is also kept in the audit.
    EXPECT_EQ(open.assignment->matchAudit->reviewReasons, std::optional<std::vector<std::string>>({"需求带有条件，请确认是否执行"}));

    // Both brief and title locked: the person already checked the content.
    const TaskRecord b = s.capture(kCaptureTime + 5);
    s.change([&](AssignmentState& next) {
        TaskRecord r = next.records.at(b.id);
        r.title = "我的标题";
        r.brief = "我的内容";
        // Brief and title are locked together here, and the same conditional text then leads to no
        // review, since it does not end up in the record.
        r.assignment->locks = {"brief", "title"};
        next.records.insert_or_assign(r.id, std::move(r));
    });
    const TaskRecord locked = recognise(b.id, "李四", conditional, result("李四", {request("李四", conditional.c_str())}));
    EXPECT_EQ(locked.assignment->contentNeedsReview, std::optional<bool>(false));
    // An empty list and not an unset value: the content was looked at and gave no reason for a
    // review.
    EXPECT_EQ(locked.assignment->matchAudit->reviewReasons, std::optional<std::vector<std::string>>(std::vector<std::string>{}));
    EXPECT_EQ(locked.title, "我的标题");
    EXPECT_EQ(locked.brief, "我的内容");
    EXPECT_EQ(locked.ocrStatus, "completed");
}

TEST_F(Recognition, ARecordWithoutAssignmentIsRefused)
{
    const TaskRecord a = s.capture();
    TaskRecord bare = a;
    // Only the copy handed to the commit loses its assignment; the stored record keeps it. The
    // refusal therefore comes from the record passed in.
    bare.assignment.reset();
    const AssignmentState before = state();
    auto guard = s.store().transaction();
    EXPECT_EQ(whatOf<TaskStoreError>([&] { guard.captures().commitOCR(bare, {.token = newUuid(), .requester = "李四"}); }),
              "任务记录无法安全读取，原文件已保留：截图缺少时间与归属状态");
    // Read under the same guard that the commit ran in, so the comparison shows this transaction's
    // own state, with no other commit in between.
    EXPECT_EQ(guard.state(), before);
}

// Fails the state file's replacement: before the rename, or (replaced) in the
// flush of its folder right after it.
class FailingStateWrite : public FileCalls {
public:
    // The two failing modes lie on either side of the moment the new state file takes its place:
    // before it the old state still counts, after it the new one does.
    enum class Mode { Off, BeforeRename, AfterRename };
    Mode mode = Mode::Off;

    int renameAt(int fromDirFd, const char* from, int toDirFd, const char* to) override
    {
        // Task files go through the same calls; only the state file's rename fails.
        if (std::string_view(to) != kStateFileName)
            return FileCalls::renameAt(fromDirFd, from, toDirFd, to);
        if (mode == Mode::BeforeRename) {
            // Fails in the way the system call does, with -1 and errno set, and without touching
            // the file, so the old state stays on disk.
            errno = EIO;
            return -1;
        }
        // Arms the next folder flush. The rename itself goes through, so by the time the error is
        // reported the new state is already in place.
        m_renamed = mode == Mode::AfterRename;
        return FileCalls::renameAt(fromDirFd, from, toDirFd, to);
    }
    int fsyncDirectory(int fd) override
    {
        if (m_renamed) {
            // Cleared before failing, so one flush fails and later ones work; otherwise nothing
            // could be made durable afterwards.
            m_renamed = false;
            errno = EIO;
            return -1;
        }
        return FileCalls::fsyncDirectory(fd);
    }

private:
    bool m_renamed = false;
};

TEST(RecognitionCommitFailure, NewCaptureFoldersGoUnlessTheStateIsInForce)
{
    for (const auto mode : {FailingStateWrite::Mode::BeforeRename, FailingStateWrite::Mode::AfterRename}) {
        const bool replaced = mode == FailingStateWrite::Mode::AfterRename;
        SCOPED_TRACE(replaced ? "replaced" : "not replaced");
        FailingStateWrite calls;
        CaptureStore s(calls);
        // The same project, poster and requester as in the Recognition fixture, repeated because
        // this store has to be built over the failing calls.
        s.change([](AssignmentState& next) {
            next.catalog.projects.push_back({kProject, "电商项目", {}, true, std::nullopt});
            VeskMaterial poster;
            poster.id = kPoster;
            poster.projectID = kProject;
            poster.name = "618海报";
            next.catalog.materials.push_back(poster);
            next.catalog.requesters.push_back({kRequester, "李四", "host", std::nullopt});
        });
        const TaskRecord a = s.capture();
        const std::string token =
            s.store().saveRecognition(a.id, "李四", "三个需求", "", "文本", threeRequests()).pendingOCRSplit->token;
        // Switched on after the capture and its recognition have been saved, so the confirmation
        // is the commit that fails.
        calls.mode = mode;
        EXPECT_THROW(s.store().confirmOCRSplit(a.id, token, {0, 1, 2}), DurableFiles::Failure);
        calls.mode = FailingStateWrite::Mode::Off;
        // Confirming three options means the source and two new captures. Before the rename the
        // old state holds, so 1 record and 1 folder must remain; after it the new state refers to
        // the added folders, and deleting them would break it, so there are 3 of each.
        const auto folders = std::distance(fs::directory_iterator(s.root() + "/Tasks"), fs::directory_iterator());
        auto guard = s.store().transaction();
        // After the rename the state is in force but its folder was not flushed, and the store has
        // to remember that this is still owed.
        EXPECT_EQ(s.store().durabilityPending(), replaced);
        EXPECT_EQ(guard.state().records.size(), replaced ? 3u : 1u);
        EXPECT_EQ(folders, replaced ? 3 : 1);
        if (replaced) { // confirming again is answered from the receipt
            EXPECT_TRUE(s.store().confirmOCRSplit(a.id, token, {2, 1, 0}).ocrSplitReceipt);
        }
    }
}

TEST_F(Recognition, ARuleFailureCommitsNothing)
{
    const TaskRecord a = s.capture();
    TempDir rules;
    // The capture is made first with working rules. The store is then reopened over a script that
    // throws as soon as it runs, so the failure falls on the recognition.
    writeBytes(rules / "Rules/assignment.js", "throw new Error('broken');");
    s.reopen(rulesIn(rules / "Rules"));
    const AssignmentState before = state();
    EXPECT_THROW(recognise(a.id, "李四", "帮忙做一张618海报", result("李四", {request("李四", "帮忙做一张618海报")})),
                 RulesError);
    // Compares the whole state and not just the one record, so a requester added or a sequence
    // number used before the rules failed would show as well.
    AssignmentState after = state();
    EXPECT_EQ(after, before);
}

} // namespace
} // namespace corvane
