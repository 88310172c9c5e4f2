// The page's actions driven from the real page in Qt WebEngine (offscreen)
// through the real bridge, against a real store: versions, final marks, the
// Trash of an outside original whose file changed, tags against a stale
// revision, the split review, the diagnosis export, and the host's status,
// field and note edits answered, refused and never answered.

#include "CorvaneCaptureComponent/Editor/tests/EditorWindowFixture.h"
#include "tests/support/ScopedEnvironment.h"

#include "CorvaneCaptureComponent/Component/TaskPayloadPresenter.h"
#include "CorvaneCaptureComponent/Editor/EditorAssignmentCommit.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <thread>

namespace corvane {
namespace {

using namespace editor_test;
namespace fs = std::filesystem;

// The tests append the specific reason to this text and compare the whole message, so a change of
// wording in either part fails them. It is a std::string so that a plain literal can be added to
// it with +.
const std::string kPrefix = "任务记录无法安全读取，原文件已保留：";
// A well-formed UUID for host requests. The status test sends "op-1" as the counterexample, which
// is refused before the host is asked.
const char* kOperation = "6F9619FF-8B86-D011-B42D-00C04FC964FF";

// A split proposal of one new deliverable per name, each with the same title.
PendingOCRSplit newDeliverablesSplit(const char* token, std::initializer_list<const char*> names, const char* title)
{
    // Options keep the order of names, and the review sheet lists them in that order: {"海报", "横幅"}
    // with title "春季" is expected as "海报 · 春季", then "横幅 · 春季".
    PendingOCRSplit split;
    split.token = token;
    for (const char* name : names) {
        PendingOCRSplit::Option option;
        option.decision = "new";
        option.name = name;
        option.title = title;
        split.options.push_back(option);
    }
    return split;
}

// Questions the test answers by hand.
struct ScriptedQuestions final : EditorQuestions {
    // Keeps the question together with its unanswered callback. Until a test calls done the editor
    // is still waiting, which lets a test change files or the store while the question is open.
    struct Asked {
        EditorAlert alert;
        std::function<void(EditorAlertAnswer)> done;
    };
    // Entries are appended and stay after they are answered, so the size counts the questions
    // asked so far and alerts[n] is question n + 1. Tests wait for an exact size before they read
    // the newest entry.
    std::vector<Asked> alerts;
    std::vector<std::vector<QString>> splits;
    // Holds the callback of the latest review; a new review replaces it. The answer has three
    // meanings: nullopt puts the review off, an empty list is refused with an error, and a filled
    // list confirms the split.
    std::function<void(std::optional<std::vector<std::int64_t>>)> splitDone;
    // While this is empty the chooser answers nullopt, which plays the user dismissing the dialog.
    std::optional<DiagnosisDestination> destination;
    int chooserCalls = 0;

    void alert(QWidget*, const EditorAlert& alert, std::function<void(EditorAlertAnswer)> done) override
    {
        // Returns at once instead of running a modal loop, so the test body keeps control while
        // the editor counts the question as open.
        alerts.push_back({alert, std::move(done)});
    }
    void reviewSplit(QWidget*, const std::vector<QString>& options,
                     std::function<void(std::optional<std::vector<std::int64_t>>)> done) override
    {
        splits.push_back(options);
        splitDone = std::move(done);
    }
    struct Chooser final : DiagnosisDestinationChooser {
        ScriptedQuestions* owner;
        void choose(const std::string&, std::function<void(std::optional<DiagnosisDestination>)> done) override
        {
            // Counted before done runs, because done is called synchronously and may carry the
            // export onward before choose returns.
            ++owner->chooserCalls;
            done(owner->destination);
        }
    };
    std::unique_ptr<DiagnosisDestinationChooser> diagnosisChooser(QWidget*) override
    {
        auto chooser = std::make_unique<Chooser>();
        // A plain pointer back to the fixture's member, so the questions object must outlive every
        // chooser it hands out.
        chooser->owner = this;
        return chooser;
    }
    // Answers the last question asked.
    void answer(bool first, const QString& text = {})
    {
        ASSERT_FALSE(alerts.empty());
        // Copied out of the vector before the call. An answer can raise the next question, as a
        // blank version name does, and the push_back could then reallocate alerts while the stored
        // callback is still running.
        auto done = alerts.back().done;
        done({first, text});
    }
};

// Opens the fixture's task in a real editor with every outward question replaced by a scripted
// one. Tests post an action, wait for the message or question it causes, answer by hand, and then
// check both the page's messages and the store.
class EditorActions : public EditorWindowTest {
protected:
    void SetUp() override
    {
        services.questions = &questions;
        // Records the path instead of opening a file manager, so a test can check which file the
        // editor asked to reveal.
        services.timeline.revealFile = [this](const std::string& path) -> std::optional<std::string> {
            revealed.push_back(path);
            return std::nullopt;
        };
        services.timeline.diagnosisOptions.temporaryFolder = s.dir() / "tmp";
        EditorWindowTest::SetUp();
        fs::create_directories(s.dir() / "tmp");
        open(s.taskID());
    }

    // Posts an action from the page as its own script does.
    void post(const QString& action, const QJsonObject& fields = {})
    {
        // The action is inserted after the other fields and would replace an "action" key among
        // them. The compact JSON is placed straight into the script as an object literal, and the
        // closing true gives the evaluation a simple result. The effect arrives later, so callers
        // wait for it.
        QJsonObject message = fields;
        message.insert("action", action);
        const QString json = QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
        evaluate(view(), QStringLiteral("window.webkit.messageHandlers.corvane.postMessage(%1); true").arg(json));
    }
    QString task() const { return QString::fromStdString(s.taskID()); }
    // Waits for the count of messages of a type to pass n; returns the last.
    QJsonObject next(const QString& type, std::size_t n)
    {
        // n must be the count taken before the action is posted: with 2 messages already there,
        // this waits for a third. If several arrive together the last one is returned, not the
        // third. On a timeout the expectation fails, but the function still returns the old last
        // message or an empty object.
        EXPECT_TRUE(spinUntil([&] { return messages(type).size() > n; })) << type.toStdString();
        const auto all = messages(type);
        return all.empty() ? QJsonObject() : all.back();
    }
    QJsonArray versions()
    {
        // Built afresh from the store on each call, so it shows what was saved and not what the
        // page currently displays. Copies taken earlier do not follow later changes.
        return task_payload::assignmentPayload(s.store().read(), s.taskID())->value("batches").toArray();
    }

    ScriptedQuestions questions;
    std::vector<std::string> revealed;
};

// The alerts are numbered through the whole test: 1 is the rename, 2 its return after a blank
// name, 3 its return after a stale baseline, 4 a fresh rename and 5 the deletion. A question added
// or dropped anywhere shifts all the later indexes.
TEST_F(EditorActions, VersionsCreatedRenamedAndDeleted)
{
    // A new version becomes the target and is revealed.
    std::size_t tasks = messages("task").size();
    // The count of task messages was taken before this post, so the message sent when the editor
    // opened cannot be mistaken for the answer.
    post("newVersion", {{"captureID", task()}});
    QJsonObject message = next("task", tasks);
    ASSERT_EQ(versions().size(), 2);
    const QString version = versions()[1].toObject()["id"].toString();
    EXPECT_EQ(message["revealBatchID"], version);
    EXPECT_EQ(message["task"].toObject()["selectedVersionID"], version);
    EXPECT_EQ(editor->attachments().versionID(), version.toStdString());
    EXPECT_GE(changes, 1);

    // Another capture's version is not this task's: ignored, nothing asked.
    post("renameVersion", {{"captureID", task()}, {"versionID", "not-a-version"}});
    post("newVersion", {{"captureID", "other"}});
    settle();
    EXPECT_TRUE(questions.alerts.empty());

    // Rename: a blank name comes back with the refusal and the typed text.
    post("renameVersion", {{"captureID", task()}, {"versionID", version}});
    ASSERT_TRUE(spinUntil([&] { return questions.alerts.size() == 1; }));
    EXPECT_EQ(questions.alerts[0].alert.message, "重命名版本");
    EXPECT_EQ(questions.alerts[0].alert.field, QString("第一版"));
    // Three spaces are not empty, yet they count as blank. The text must come back untrimmed in
    // the next question, so the user's input is not altered by the refusal.
    questions.answer(true, "   ");
    ASSERT_TRUE(spinUntil([&] { return questions.alerts.size() == 2; }));
    EXPECT_EQ(questions.alerts[1].alert.informative.toStdString(), kPrefix + "版本名称须为 1–100 个字符");
    EXPECT_EQ(questions.alerts[1].alert.field, QString("   "));

    // A save elsewhere moves the revision on: the baseline no longer holds.
    {
        // The block ends the transaction before the question is answered. The version created here
        // is a third one; it moves the revision while the renamed version keeps its place at index
        // 1, which the later name check relies on.
        auto guard = s.store().transaction();
        s.store().createAttachmentVersion(s.taskID());
    }
    questions.answer(true, "终稿");
    ASSERT_TRUE(spinUntil([&] { return questions.alerts.size() == 3; }));
    EXPECT_EQ(questions.alerts[2].alert.informative.toStdString(),
              kPrefix + "版本或关联资料已在其他操作中更改，请保留名称，取消后重新打开核对");
    // Declining must close the question for good. If it were asked again, the next rename would
    // not be the fourth alert.
    questions.answer(false);

    // Asked again on the current baseline, the name is taken.
    post("renameVersion", {{"captureID", task()}, {"versionID", version}});
    ASSERT_TRUE(spinUntil([&] { return questions.alerts.size() == 4; }));
    tasks = messages("task").size();
    questions.answer(true, "终稿");
    next("task", tasks);
    EXPECT_EQ(versions()[1].toObject()["name"], "终稿");

    // Delete: the count of attachments that are not screenshots, then gone.
    post("deleteVersion", {{"captureID", task()}, {"versionID", version}});
    ASSERT_TRUE(spinUntil([&] { return questions.alerts.size() == 5; }));
    EXPECT_EQ(questions.alerts[4].alert.informative, "将删除此版本及其中的 0 个附件。来源截图和外部原文件保留。");
    tasks = messages("task").size();
    questions.answer(true);
    next("task", tasks);
    // Compared by id and not by count, because the version created under the open question is
    // still in the list.
    for (const QJsonValue& v : versions())
        EXPECT_NE(v.toObject()["id"], version);
}

TEST_F(EditorActions, FinalMarksAndRevealing)
{
    const QJsonObject shot = versions()[0].toObject()["attachments"].toArray()[0].toObject();
    const QString id = shot["id"].toString();
    std::size_t tasks = messages("task").size();
    // The mark is set first, so that the next step has something to clear.
    post("markAttachmentFinal", {{"ownerCaptureID", task()}, {"attachmentID", id}, {"value", true}});
    next("task", tasks);
    EXPECT_TRUE(versions()[0].toObject()["attachments"].toArray()[0].toObject()["isFinal"].toBool());
    // Without a value (or with one that is not a Bool) the mark is cleared.
    tasks = messages("task").size();
    // The mark is true at this point. Finding it false afterwards therefore shows that the string
    // cleared it, and not that the message was ignored.
    post("markAttachmentFinal", {{"ownerCaptureID", task()}, {"attachmentID", id}, {"value", "yes"}});
    next("task", tasks);
    EXPECT_FALSE(versions()[0].toObject()["attachments"].toArray()[0].toObject()["isFinal"].toBool());

    post("showFile", {{"ownerCaptureID", task()}, {"attachmentID", id}});
    ASSERT_TRUE(spinUntil([&] { return revealed.size() == 1; }));
    // Only the folder is compared, since the file name inside it is the store's own choice.
    EXPECT_EQ(fs::path(revealed[0]).parent_path().filename(), "attachments");

    const std::size_t failures = messages("error").size();
    post("showFile", {{"ownerCaptureID", task()}, {"attachmentID", "unknown"}});
    EXPECT_EQ(next("error", failures)["message"], "附件不存在或路径无效。");
}

TEST_F(EditorActions, TrashOfAnOutsideOriginalChecksItsIdentityAgain)
{
    writeBytes(s.dir() / "outside.txt", "outside original");
    // Apart from its path and time, this import differs from the later copy.txt import only in
    // fromNativePicker. With the flag the question speaks of the original file, without it of a
    // managed attachment, so the two imports reach different checks.
    const auto result = s.store().addAttachments({
        .taskID = s.taskID(),
        .paths = {s.dir() / "outside.txt"},
        .receivedAt = store_test::kCaptureTime + 5,
        .operationID = newUuid(),
        .fromNativePicker = true,
    });
    const QString attachment = QString::fromStdString(result.importedAttachmentIDs.at(0));

    // The file is replaced while the question is open: nothing moves.
    post("trashAttachment", {{"captureID", task()}, {"ownerCaptureID", task()}, {"attachmentID", attachment}});
    ASSERT_TRUE(spinUntil([&] { return questions.alerts.size() == 1; }));
    EXPECT_EQ(questions.alerts[0].alert.message, "将原文件移到废纸篓？");
    EXPECT_TRUE(questions.alerts[0].alert.informative.endsWith("\n\n确认后，此附件将从时间轴移除。"));
    EXPECT_TRUE(editor->windowLifecycle().presentingSheet());
    // A second request while the question is open is ignored.
    post("trashAttachment", {{"captureID", task()}, {"ownerCaptureID", task()}, {"attachmentID", attachment}});
    // Gives the second request time to arrive. Without the wait the count of 1 would hold simply
    // because nothing had been handled yet.
    settle();
    EXPECT_EQ(questions.alerts.size(), 1u);
    // Removed and written anew at the same path, so the path still resolves but leads to another
    // file. The final read proves that this file was left in place with its contents intact.
    fs::remove(s.dir() / "outside.txt");
    writeBytes(s.dir() / "outside.txt", "someone else's file");
    // Taken before the answer, because the callback runs inside answer and the error could be sent
    // before it returns.
    const std::size_t failures = messages("error").size();
    questions.answer(true);
    EXPECT_FALSE(editor->windowLifecycle().presentingSheet());
    // Resolved again right before the move, the replaced file no longer has
    // the identity recorded at import.
    EXPECT_EQ(next("error", failures)["message"].toString().toStdString(),
              "附件删除未完成：" + kPrefix + "无法核对导入时的原文件。请确认文件仍在原位置。");
    EXPECT_EQ(readBytes(s.dir() / "outside.txt"), "someone else's file");

    // A managed copy goes to the Trash and leaves the timeline.
    writeBytes(s.dir() / "copy.txt", "managed");
    const auto managed = s.store().addAttachments({
        .taskID = s.taskID(),
        .paths = {s.dir() / "copy.txt"},
        .receivedAt = store_test::kCaptureTime + 6,
        .operationID = newUuid(),
    });
    const QString copy = QString::fromStdString(managed.importedAttachmentIDs.at(0));
    post("trashAttachment", {{"captureID", task()}, {"ownerCaptureID", task()}, {"attachmentID", copy}});
    ASSERT_TRUE(spinUntil([&] { return questions.alerts.size() == 2; }));
    EXPECT_EQ(questions.alerts[1].alert.message, "将托管附件移到废纸篓？");
    // The managed file replaced under the question: its token no longer matches.
    const std::string file = questions.alerts[1].alert.informative.split("\n").first().toStdString();
    const std::string original = readBytes(file);
    fs::remove(file);
    // The bytes are the same as before, so a comparison of contents alone would let the deletion
    // through. The expected refusal shows that the token is tied to the file itself.
    writeBytes(file, original);
    const std::size_t refusals = messages("error").size();
    questions.answer(true);
    EXPECT_EQ(next("error", refusals)["message"].toString().toStdString(),
              "附件删除未完成：" + kPrefix + "附件文件已变化，请重新核对");
    EXPECT_TRUE(store_test::exists(file));

    // Asking again takes a new token from the file now in place, so the same attachment that was
    // just refused can be moved without any other change.
    post("trashAttachment", {{"captureID", task()}, {"ownerCaptureID", task()}, {"attachmentID", copy}});
    ASSERT_TRUE(spinUntil([&] { return questions.alerts.size() == 3; }));
    const std::size_t notices = messages("notice").size();
    questions.answer(true);
    EXPECT_EQ(next("notice", notices)["message"], "文件已移到废纸篓");
    for (const TaskBatch& batch : stored().batches)
        for (const TaskAttachment& a : batch.attachments)
            EXPECT_NE(a.id, copy.toStdString());
}

TEST_F(EditorActions, TagsAgainstAStaleRevision)
{
    // The same request is sent twice, and only expectedRevision differs between the two. The first
    // refusal and the later success can therefore be put down to the revision alone. The empty
    // value with a createName asks for a new project.
    QJsonObject request{{"captureID", task()},
                        {"field", "project"},
                        {"value", ""},
                        {"createName", "春季活动"},
                        {"taskGroupID", QString::fromStdString(stored().taskGroupKey())},
                        {"captureIDs", QJsonArray{task()}},
                        {"hostTaskID", ""}};
    {
        auto guard = s.store().transaction();
        // One behind the current revision: with the store at 7 the request claims 6. The guard is
        // released at the end of the block, so no transaction is held here while the page's action
        // is handled.
        request["expectedRevision"] = static_cast<qint64>(*guard.state().snapshotRevision - 1);
    }
    post("assign", request);
    EXPECT_EQ(next("assignmentError", 0)["message"].toString().toStdString(),
              kPrefix + "任务归属或成员已变化，输入已保留，请重新打开核对");
    {
        auto guard = s.store().transaction();
        // Read again from the store instead of adding 1 back, so the request is right whatever the
        // revision is by now.
        request["expectedRevision"] = static_cast<qint64>(*guard.state().snapshotRevision);
    }
    post("assign", request);
    EXPECT_EQ(next("assignmentSaved", 0)["message"], "截图来源项目已更新；任务归属未改变");
    // Asserted rather than expected because the next line dereferences it. The project id shows
    // that the name was turned into a real project and not just kept as text.
    ASSERT_TRUE(stored().assignment->sourceProject);
    EXPECT_TRUE(stored().assignment->sourceProject->projectID);
}

TEST_F(EditorActions, SplitReview)
{
    std::vector<std::tuple<std::string, std::string, std::vector<std::int64_t>>> confirmed;
    on.onConfirmOCRSplit = [&](const std::string& id, const std::string& token,
                                    const std::vector<std::int64_t>& selected) {
        confirmed.emplace_back(id, token, selected);
    };
    // The proposal is written straight into the record, so no recognition has to run. Inside this
    // lambda, next is the state being changed and hides the fixture's next().
    s.capture().change([&](AssignmentState& next) {
        TaskRecord r = next.records.at(s.taskID());
        r.pendingOCRSplit = newDeliverablesSplit("run-1", {"海报", "横幅"}, "春季");
        next.records.insert_or_assign(s.taskID(), r);
    });

    // Another token: no sheet.
    post("reviewOCRSplit", {{"token", "run-0"}});
    settle();
    EXPECT_TRUE(questions.splits.empty());

    post("reviewOCRSplit", {{"token", "run-1"}});
    ASSERT_TRUE(spinUntil([&] { return questions.splits.size() == 1; }));
    EXPECT_EQ(questions.splits[0], (std::vector<QString>{"海报 · 春季", "横幅 · 春季"}));
    EXPECT_TRUE(editor->windowLifecycle().presentingSheet());
    const std::size_t failures = messages("error").size();
    // An empty selection is an answer, unlike nullopt, and gets an error. The sheet still closes,
    // and the proposal stays pending, which is why the same token can be reviewed again below.
    questions.splitDone(std::vector<std::int64_t>{});
    EXPECT_EQ(next("error", failures)["message"], "请至少选择一个交付项。");
    EXPECT_FALSE(editor->windowLifecycle().presentingSheet());

    post("reviewOCRSplit", {{"token", "run-1"}});
    ASSERT_TRUE(spinUntil([&] { return questions.splits.size() == 2; }));
    questions.splitDone(std::nullopt); // "稍后处理"
    EXPECT_TRUE(confirmed.empty());

    post("reviewOCRSplit", {{"token", "run-1"}});
    ASSERT_TRUE(spinUntil([&] { return questions.splits.size() == 3; }));
    // The earlier empty and postponed answers must have left confirmed untouched, so exactly one
    // entry is expected now. It carries the task id, the token and the selection unchanged.
    questions.splitDone(std::vector<std::int64_t>{1});
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed[0], std::make_tuple(s.taskID(), std::string("run-1"), std::vector<std::int64_t>{1}));
}

TEST_F(EditorActions, DiagnosisExport)
{
    post("exportDiagnosis");
    // Both conditions are needed: exportingDiagnosis is also false before the request has arrived,
    // so waiting on it alone could end at once. The chooser count shows that the request was
    // handled and then dismissed.
    ASSERT_TRUE(spinUntil([&] { return questions.chooserCalls == 1 && !editor->timeline().exportingDiagnosis(); }));
    EXPECT_FALSE(editor->windowLifecycle().presentingSheet());

    questions.destination = DiagnosisDestination{s.dir() / "diagnosis.zip", false};
    const std::size_t notices = messages("notice").size();
    post("exportDiagnosis");
    EXPECT_EQ(next("notice", notices)["message"], "本条任务的识别诊断已保存到所选位置。");
    EXPECT_TRUE(store_test::exists(s.dir() / "diagnosis.zip"));
    EXPECT_FALSE(editor->timeline().exportingDiagnosis());
}

// Two promises give the test control of the packing step: packing tells it that the work has
// begun, and release lets the work go on. The export is thus known to be running when the test
// asks the editor to finish.
TEST_F(EditorActions, FinishingBackgroundWorkWaitsForARunningExport)
{
    std::promise<void> packing;
    std::future<void> packingStarted = packing.get_future();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> packed = false;
    // The replacement refers to locals of this test, so packing must be over before the test
    // returns. It sets packing once per call; a second export in this test would make set_value
    // throw.
    pack = [&packing, released, &packed](const std::string& folder, const std::string& archive) {
        packing.set_value();
        released.wait();
        OCRDiagnostics::packArchive(folder, archive);
        // Set after the real packing returns, so a true value means that the archive has been
        // written.
        packed = true;
    };
    questions.destination = DiagnosisDestination{s.dir() / "diagnosis.zip", false};
    const std::size_t notices = messages("notice").size();
    post("exportDiagnosis");
    // Polled with a zero wait. Blocking on the future here would stop the main thread's event
    // loop, which has to deliver the page's message before packing can begin at all.
    ASSERT_TRUE(spinUntil(
        [&] { return packingStarted.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));

    // The export holds on until another thread lets it go; finishing returns
    // only once the archive is written.
    std::thread releaser([&release] { release.set_value(); });
    editor->finishBackgroundWork();
    EXPECT_TRUE(packed);
    EXPECT_TRUE(store_test::exists(s.dir() / "diagnosis.zip"));
    releaser.join();
    // Its answer still reaches the page on the main queue.
    EXPECT_EQ(next("notice", notices)["message"], "本条任务的识别诊断已保存到所选位置。");
}

TEST_F(EditorActions, TrashTheTaskAndSwitchWithinTheGroup)
{
    std::vector<std::string> trashed;
    on.onTrash = [&](const std::string& id) { trashed.push_back(id); };

    // Another capture of the same group becomes the session's task.
    const std::string mate = s.addCapture();
    const std::string stranger = s.addCapture();
    s.capture().change([&](AssignmentState& next) {
        // Only the open task and mate get the group. The stranger stays outside it, so selecting
        // it must leave the session as it was, while selecting mate must start a new session and
        // move the attachment anchor too.
        for (const std::string& id : {s.taskID(), mate}) {
            TaskRecord r = next.records.at(id);
            r.taskGroupID = "group-1";
            next.records.insert_or_assign(id, r);
        }
    });
    const std::string before = editor->session().editorSessionID();
    post("selectCapture", {{"captureID", QString::fromStdString(stranger)}});
    settle();
    EXPECT_EQ(editor->session().taskID(), s.taskID());
    std::size_t tasks = messages("task").size();
    post("selectCapture", {{"captureID", QString::fromStdString(mate)}});
    const QJsonObject switched = next("task", tasks);
    EXPECT_EQ(switched["task"].toObject()["id"].toString().toStdString(), mate);
    EXPECT_EQ(editor->session().taskID(), mate);
    EXPECT_NE(editor->session().editorSessionID(), before);
    EXPECT_EQ(editor->attachments().anchorID(), mate);

    // "取消" keeps everything; the first button closes, then asks the host.
    post("trash");
    ASSERT_TRUE(spinUntil([&] { return questions.alerts.size() == 1; }));
    EXPECT_EQ(questions.alerts[0].alert.message, "移入回收站？");
    EXPECT_EQ(questions.alerts[0].alert.informative, "需求及附件会保留，可在工作台的回收站恢复。");
    questions.answer(false);
    EXPECT_TRUE(editor->window());
    EXPECT_TRUE(trashed.empty());
    post("trash");
    ASSERT_TRUE(spinUntil([&] { return questions.alerts.size() == 2; }));
    questions.answer(true);
    // The host is told after the window has closed, so this may come later than the answer. The id
    // must be mate's, because the trash action follows the task now in the session and not the one
    // first opened.
    ASSERT_TRUE(spinUntil([&] { return !trashed.empty(); }));
    EXPECT_EQ(trashed, std::vector<std::string>{mate});
    EXPECT_FALSE(editor->window());
}

// Adds a host that knows the task as "H-1" in mutation session "S-1". Requests are accepted only
// against this context, and the host's replies are kept uncalled so that a test decides when, or
// whether, they come.
class HostEdits : public EditorActions {
protected:
    void SetUp() override
    {
        EditorActions::SetUp();
        editor->setHostContext(QJsonObject{{"hostRevision", 5},
                                           {"mutationSession", "S-1"},
                                           {"taskMutationContract", 1},
                                           {"statuses", QJsonObject{{task(), "修改中"}}},
                                           {"taskIDs", QJsonObject{{task(), "H-1"}}}});
    }
    // Built to match the context set above, with the capture id and the host's task id as separate
    // values. Passing another operation id gives a request that is wrong in that one respect.
    QJsonObject statusRequest(const QString& operation = kOperation)
    {
        return QJsonObject{{"captureID", task()}, {"taskID", "H-1"}, {"sessionID", "S-1"},
                           {"operationID", operation}, {"status", "done"}};
    }
    std::vector<QJsonObject> requests;
    // Filled by whichever host callback is installed. Status and field edits also add to requests,
    // so their indexes agree; a note edit adds only here, so after one the two vectors no longer
    // line up.
    std::vector<TaskEditorController::HostEditCompletion> pending;
};

TEST_F(HostEdits, StatusAnsweredRefusedAndNeverAnswered)
{
    on.host.statusEdit = [this](const QJsonObject& request, TaskEditorController::HostEditCompletion done) {
        requests.push_back(request);
        pending.push_back(std::move(done));
    };
    EXPECT_EQ(next("hostState", 0)["status"], "修改中");

    // Refused at once: the operation id is not a UUID.
    evaluate(view(), QStringLiteral("window.webkit.messageHandlers.corvane.postMessage({action: 'host-status', request: %1}); true")
                         .arg(QString::fromUtf8(QJsonDocument(statusRequest("op-1")).toJson(QJsonDocument::Compact))));
    QJsonObject result = next("hostStatusResult", 0);
    // The whole object is compared, so an extra key would fail as well. The operation id is
    // returned even though it was refused, which lets the page match the result to its request.
    EXPECT_EQ(result, (QJsonObject{{"type", "hostStatusResult"}, {"operationID", "op-1"}, {"ok", false},
                                   {"message", "任务状态暂时无法保存，请重新打开核对"}}));
    EXPECT_TRUE(requests.empty());

    // Answered: the label of the reply's status.
    const auto send = [&](const QJsonObject& request) {
        evaluate(view(), QStringLiteral("window.webkit.messageHandlers.corvane.postMessage({action: 'host-status', request: %1}); true")
                             .arg(QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact))));
    };
    send(statusRequest());
    ASSERT_TRUE(spinUntil([&] { return requests.size() == 1; }));
    EXPECT_EQ(requests[0], statusRequest()); // handed on whole
    // A reply carries either an object or an error text, with the other left as nullopt. The code
    // "done" must reach the page as the label "已完成", while the status version passes through
    // unchanged.
    pending[0](QJsonObject{{"status", "done"}, {"revision", 5}, {"statusVersion", "v2"}}, std::nullopt);
    result = next("hostStatusResult", 1);
    EXPECT_EQ(result["ok"], true);
    EXPECT_EQ(result["status"], "已完成");
    EXPECT_EQ(result["statusVersion"], "v2");

    // Refused by the host.
    send(statusRequest());
    ASSERT_TRUE(spinUntil([&] { return requests.size() == 2; }));
    pending[1](std::nullopt, std::string("主体暂时无法保存状态，请保留窗口后重试。"));
    result = next("hostStatusResult", 2);
    EXPECT_EQ(result["ok"], false);
    EXPECT_EQ(result["message"], "主体暂时无法保存状态，请保留窗口后重试。");

    // Never answered, and answered only after the page went: nothing is sent.
    send(statusRequest());
    ASSERT_TRUE(spinUntil([&] { return requests.size() == 3; }));
    settle();
    // The three results are the bad operation id, the answered request and the host's refusal. The
    // fourth request, still open, must not have produced one.
    EXPECT_EQ(messages("hostStatusResult").size(), 3u);
    ASSERT_TRUE(closeEditor());
    // The callback is called after the page has gone. Had the late reply been applied, "inbox"
    // would have replaced the status; "已完成" is still the value from the first successful reply.
    pending[2](QJsonObject{{"status", "inbox"}, {"revision", 9}}, std::nullopt);
    EXPECT_EQ(editor->hostEdits().state().hostStatuses.at(s.taskID()), "已完成");
}

TEST_F(HostEdits, FieldAndNoteEditsOfASave)
{
    on.host.fieldsEdit = [this](const QJsonObject& request, TaskEditorController::HostEditCompletion done) {
        requests.push_back(request);
        pending.push_back(std::move(done));
    };
    std::vector<std::string> notes;
    on.host.noteEdit = [&](const std::string&, const std::string& note, const std::string&,
                                 TaskEditorController::HostEditCompletion done) {
        notes.push_back(note);
        pending.push_back(std::move(done));
    };
    const QJsonObject fields{{"taskID", "H-1"}, {"captureID", task()}, {"sessionID", "S-1"},
                             {"changes", QJsonObject{{"owner", "王"}}}, {"operationID", kOperation}};
    // Here taskID is the capture's id, whereas taskID inside hostFields is the host's "H-1". The
    // note is dirty as well, so the payload holds two host edits and shows which one is sent.
    QJsonObject payload{{"taskID", task()}, {"revision", 3}, {"dirty", false}, {"hostFields", fields},
                        {"hostNote", QJsonObject{{"dirty", true}, {"value", "新"}, {"baseline", "旧"}}}};
    std::vector<EditorSessionCoordinator::Collected> answers;
    auto collect = [&](EditorSessionCoordinator::Collected result) { answers.push_back(std::move(result)); };

    // Fields leave alone; their success marks the note clean.
    editor->hostEdits().commitCollected(payload, collect);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(answers.empty()); // outstanding until the host answers
    // The host's revision 6 must not be confused with the payload's revision 3, which comes back
    // to the page as editRevision. The note object is replaced whole by {"dirty": false}, so its
    // value and baseline are gone from the result.
    pending[0](QJsonObject{{"revision", 6}}, std::nullopt);
    ASSERT_EQ(answers.size(), 1u);
    const QJsonObject saved = answers[0].value();
    EXPECT_EQ(saved["hostNote"], (QJsonObject{{"dirty", false}}));
    EXPECT_EQ(saved["hostFieldsCommitted"], true);
    EXPECT_EQ(next("hostFieldsSaved", 0)["editRevision"], 3);

    // Another mutation session: refused before the host is asked.
    QJsonObject stale = payload;
    QJsonObject staleFields = fields;
    staleFields["sessionID"] = "S-0";
    stale["hostFields"] = staleFields;
    editor->hostEdits().commitCollected(stale, collect);
    // No wait is needed, because the refusal is given inside commitCollected. The unchanged
    // request count shows that the host was not asked.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(requests.size(), 1u);

    // The note alone; its reply after the user switched task is not applied.
    payload.remove("hostFields");
    editor->hostEdits().commitCollected(payload, collect);
    ASSERT_EQ(notes, std::vector<std::string>{"新"});
    const std::string other = s.addCapture();
    ASSERT_TRUE(editor->session().begin(other));
    // Uses back() because this is the note's callback and requests has no matching entry. The
    // session has already begun another task, so even a successful reply must come back as an
    // error and leave no note recorded for the old task.
    pending.back()(QJsonObject{{"syncPending", false}}, std::nullopt);
    ASSERT_EQ(answers.size(), 3u);
    ASSERT_FALSE(answers[2].ok());
    EXPECT_EQ(answers[2].error().text(), kPrefix + "编辑会话已改变，未应用备注回执");
    EXPECT_FALSE(editor->hostEdits().state().hostNotes.count(s.taskID()));
}

// The hooks handed to the web view and the session: drops routed to the
// version under the pointer, drops refused or overtaken, and collected input
// that names a host-owned field.
class EditorHooks : public EditorActions {
protected:
    QPointF centreOf(const QString& selector)
    {
        // Scrolls first and measures afterwards, since scrolling moves the box. The rectangle is
        // relative to the viewport, so no scroll offset has to be added. The selector sits inside
        // double quotes in the script and must use single quotes itself. An answer without two
        // numbers gives the point (0, 0).
        const QVariantList box =
            evaluate(view(), QStringLiteral("(function(){var e=document.querySelector(\"%1\");"
                                            "e.scrollIntoView({block: 'center'}); var r=e.getBoundingClientRect();"
                                            "return [r.x + r.width / 2, r.y + r.height / 2];})()")
                                 .arg(selector))
                .toList();
        return box.size() == 2 ? QPointF(box[0].toDouble(), box[1].toDouble()) : QPointF();
    }
    std::size_t attachmentsIn(const QString& versionID)
    {
        for (const QJsonValue& v : versions()) {
            if (v.toObject()["id"] == versionID)
                return static_cast<std::size_t>(v.toObject()["attachments"].toArray().size());
        }
        // An unknown version also counts as 0, the same as an empty one, so callers should wait
        // for a positive count.
        return 0;
    }
};

TEST_F(EditorHooks, ADropLandsInTheVersionUnderThePointer)
{
    std::size_t tasks = messages("task").size();
    post("newVersion", {{"captureID", task()}});
    next("task", tasks);
    const QString version = versions()[1].toObject()["id"].toString();
    // Choose the first version on the page, then drop on the second.
    post("selectVersion", {{"versionID", versions()[0].toObject()["id"]}});
    settle();
    writeBytes(s.dir() / "dropped.txt", "dropped");
    const QPointF point = centreOf(QStringLiteral("[data-batch='%1']").arg(version));
    // True means that the drop was accepted; the file is added later, so the store is polled for
    // it.
    ASSERT_TRUE(editor->windowLifecycle().webView()->onFiles({s.dir() / "dropped.txt"}, point));
    ASSERT_TRUE(spinUntil([&] { return attachmentsIn(version) == 1; }))
        << "target " << editor->attachments().versionID().value_or("none");
    EXPECT_EQ(editor->attachments().versionID(), version.toStdString());
    EXPECT_EQ(editor->attachments().anchorID(), s.taskID());
}

TEST_F(EditorHooks, DropsRefusedWhileBusyOrOvertakenAreNeverSilent)
{
    writeBytes(s.dir() / "dropped.txt", "dropped");
    const std::size_t notices = messages("notice").size();
    bool flushed = false;
    // The unanswered flush is what makes the editor busy. The drop straight after it must be
    // refused with false and a notice.
    editor->session().flush([&](bool) { flushed = true; });
    EXPECT_FALSE(editor->windowLifecycle().webView()->onFiles({s.dir() / "dropped.txt"}, QPointF(10, 10)));
    EXPECT_EQ(next("notice", notices)["message"], "当前操作正在完成，请稍后再拖入附件。");
    // The flush has to be over before the second half, or the next drop would be refused as busy
    // instead of being accepted and then overtaken.
    ASSERT_TRUE(spinUntil([&] { return flushed; }));

    // Accepted, then the editor moves to another task before the page answers.
    const std::string other = s.addCapture();
    const std::size_t before = messages("notice").size();
    ASSERT_TRUE(editor->windowLifecycle().webView()->onFiles({s.dir() / "dropped.txt"}, QPointF(10, 10)));
    // Follows the drop with no event loop run by the test in between, so the switch comes before
    // the page's answer is handled. The drop was accepted, yet neither the old task nor the new
    // one may receive the file.
    ASSERT_TRUE(editor->session().begin(other));
    EXPECT_EQ(next("notice", before)["message"], "当前操作正在完成，请稍后再拖入附件。");
    settle();
    for (const std::string& id : {s.taskID(), other}) {
        // Held here: a range over a member of the returned temporary would dangle.
        const std::optional<TaskRecord> record = s.store().task(id);
        ASSERT_TRUE(record) << id;
        for (const TaskBatch& batch : record->batches)
            for (const TaskAttachment& a : batch.attachments)
                EXPECT_NE(a.name, "dropped.txt") << id;
    }
}

TEST_F(EditorHooks, CollectedInputNamingAHostFieldIsRefusedWhole)
{
    type("title", QStringLiteral("新的标题"));
    // Wraps the page's own collector and adds one host-owned field to its list. real is declared
    // as a global variable so that the later script can put the original function back.
    evaluate(view(), QStringLiteral("var real = window.corvaneCollect; window.corvaneCollect = function () {"
                                    " var input = real(); input.changedFields.push('deadlineTime'); return input; }; true"));
    const std::size_t failures = messages("error").size();
    bool answered = false, saved = true;
    editor->session().flush([&](bool ok) { answered = true; saved = ok; });
    ASSERT_TRUE(spinUntil([&] { return answered; }));
    EXPECT_FALSE(saved);
    EXPECT_NE(next("error", failures)["message"].toString().toStdString().find(
                  "任务状态、交期与优先级必须通过主体确认，未写入截图源值"),
              std::string::npos);
    // The title by itself could be saved, so its absence shows that the input is refused as a
    // whole. No draft file may be left by the refusal either.
    EXPECT_NE(stored().title, "新的标题");
    EXPECT_FALSE(store_test::exists(editor->drafts().url(s.taskID())));

    // Without the host field the same input saves, and "saved" carries the stored values.
    evaluate(view(), QStringLiteral("window.corvaneCollect = real; true"));
    // The page still holds the typed title, so nothing is typed again. Reset so that the next wait
    // cannot end on the first flush's answer.
    answered = false;
    editor->session().flush([&](bool ok) { answered = true; saved = ok; });
    ASSERT_TRUE(spinUntil([&] { return answered; }));
    EXPECT_TRUE(saved);
    EXPECT_EQ(stored().title, "新的标题");
    const QJsonObject message = next("saved", 0);
    EXPECT_EQ(message["sourceValues"].toObject()["title"], "新的标题");
}

// The timeline's controls on the real page, used as a designer would, and
// pictures of both appearances.
class TimelineLook : public EditorWindowTest {
protected:
    void SetUp() override
    {
        services.questions = &questions;
        EditorWindowTest::SetUp();
    }
    ScriptedQuestions questions;
};

TEST_F(TimelineLook, ControlsPostTheirActionsAndShowInBothAppearances)
{
    s.addPictureDocumentAndVersion();
    s.capture().change([&](AssignmentState& next) {
        TaskRecord r = next.records.at(s.taskID());
        r.title = "春季活动主视觉";
        r.pendingOCRSplit = newDeliverablesSplit("run-7", {"首页横幅", "社媒配图"}, "春季活动");
        next.records.insert_or_assign(s.taskID(), r);
    });
    on.onConfirmOCRSplit = [](const std::string&, const std::string&, const std::vector<std::int64_t>&) {};

    open(s.taskID());
    ASSERT_TRUE(spinUntil([&] {
        // The value 3 depends on the pictures added at the top of this test; changing that support
        // data changes this count and the one in the picture loop. If the wait fails, the streamed
        // text shows which parts of the page were built.
        return evaluate(view(), QStringLiteral("document.querySelectorAll('.thumb-tools').length")).toInt() == 3;
    })) << evaluate(view(), QStringLiteral("document.querySelectorAll('.thumb-tools').length + '/' + "
                                           "document.querySelectorAll('figure.thumb').length + '/' + "
                                           "document.querySelectorAll('.batch').length + '/' + "
                                           "typeof window.corvaneCollect + '/' + !!document.getElementById('newVersion') + '/' + !!document.getElementById('splitReview') + '/' + document.scripts.length"))
               .toString()
               .toStdString();
    EXPECT_FALSE(evaluate(view(), QStringLiteral("document.getElementById('splitReview').hidden")).toBool());
    // The first file is marked final from its own button.
    evaluate(view(), QStringLiteral("document.querySelectorAll('.thumb-tools')[1].children[2].click(); true"));
    ASSERT_TRUE(spinUntil([&] {
        return evaluate(view(), QStringLiteral("document.querySelectorAll('figure.final').length")).toInt() == 1;
    }));
    // The split banner asks for the review of its token.
    evaluate(view(), QStringLiteral("document.querySelector('#splitReview button').click(); true"));
    ASSERT_TRUE(spinUntil([&] { return !questions.splits.empty(); }));
    // Putting the review off closes its sheet, so that the rename question can be asked next.
    questions.splitDone(std::nullopt);
    // A version's rename button asks for its name.
    evaluate(view(), QStringLiteral("document.querySelector('.batch-tools button').click(); true"));
    ASSERT_TRUE(spinUntil([&] { return !questions.alerts.empty(); }));
    EXPECT_EQ(questions.alerts[0].alert.message, "重命名版本");
    questions.answer(false);
    EXPECT_TRUE(closeEditor());

    const QString folder = QString::fromStdString(test_support::artefactFolder("editor"));
    QDir().mkpath(folder);
    for (const char* appearance : {"light", "dark"}) {
        // Set while the window is closed and before open, so the page is loaded with the
        // appearance already chosen. Each pass closes the editor again for the next one.
        editor->setHostContext(QJsonObject{{"appearance", appearance}});
        open(s.taskID());
        editor->window()->resize(940, 700);
        ASSERT_TRUE(spinUntil([&] {
            // complete is also true for an image that failed to load, so the width is checked too.
            // every() is true for a page with no images yet, which is why the thumbnail tools must
            // be counted as well.
            return evaluate(view(), QStringLiteral("Array.from(document.images).every(i => i.complete && i.naturalWidth > 0)"))
                       .toBool()
                   && evaluate(view(), QStringLiteral("document.querySelectorAll('.thumb-tools').length")).toInt() == 3;
        }));
        // Keeps the event loop running for up to 1500 ms so that the loaded page can be painted
        // before the grab. The result is ignored because running out of time is the purpose here.
        QDeadlineTimer frames(1500);
        spinUntil([&] { return frames.hasExpired(); });
        const QString path = folder + QStringLiteral("/editor-timeline-%1.png").arg(QLatin1String(appearance));
        EXPECT_TRUE(editor->window()->grab().save(path)) << path.toStdString();
        EXPECT_TRUE(closeEditor());
    }
}

} // namespace
} // namespace corvane
