// The recognition flow against real child processes (a stand-in engine), the
// real store and the real rule scripts.

#include "CorvaneCaptureComponent/Component/tests/ComponentFixture.h"

#include "CorvaneCaptureComponent/Capture/DiagnosisExport.h"
#include "CorvaneCaptureComponent/Capture/tests/OCRTestSupport.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"

#include "platform/DurableFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <filesystem>

namespace corvane::test {
namespace {

using namespace std::chrono_literals;

// Follows a recognition from the request to what remains of it: the task record, the run folders
// on disk, the announced changes and the reported errors. A request first asks the editor to flush
// and starts the engine in a later turn of the event loop, so tests spin the loop and watch
// running() fill and empty. The engine helpers choose how the child process behaves and are called
// before the request; a waiting engine goes on after release(). The split tests skip the engine
// and hand a finished result to apply(), and the last test runs the real one.
class ComponentRecognitionTest : public ComponentFixture {
protected:
    // Recognises id and waits until its attempt has ended.
    void recognizeAndWait(const std::string& id)
    {
        // running() is empty both before the start and after the end. Without the first wait the
        // second could succeed at once, before anything had run.
        m_component->recognition().recognize(id);
        ASSERT_TRUE(spin([&] { return !m_component->recognition().running().empty(); }));
        ASSERT_TRUE(spin([&] { return m_component->recognition().running().empty(); }));
    }
    std::string status(const std::string& id) { return record(id).ocrStatus; }
};

TEST_F(ComponentRecognitionTest, ResultIsStoredAsARunAndCommitted)
{
    make();
    const std::string id = importOne();
    m_component->recognition().recognize(id);
    EXPECT_TRUE(m_component->recognition().running().empty()) << "returns before the recognition starts";
    EXPECT_EQ(m_editor->flushes, 1);
    ASSERT_TRUE(spin([&] { return !m_component->recognition().running().empty(); }));
    // The record still says pending while the engine runs; the outcome is written when the attempt
    // ends.
    EXPECT_EQ(status(id), "pending");
    ASSERT_TRUE(spin([&] { return m_component->recognition().running().empty(); }));

    const TaskRecord done = record(id);
    // The exact final status is left open, because the rule scripts decide it; it just has to be
    // neither unfinished nor failed.
    EXPECT_NE(done.ocrStatus, "pending");
    EXPECT_NE(done.ocrStatus, "failed") << done.ocrError;
    EXPECT_EQ(done.requester, "张三");
    EXPECT_EQ(done.size, "1080×1920");
    const auto runs = runFolders(id);
    ASSERT_EQ(runs.size(), 1u);
    const std::string run = m_root + "/Tasks/" + id + "/OCR/" + runs[0];
    EXPECT_EQ(readText(run + "/raw-text.txt"), "张三：做一张海报\n尺寸 1080×1920 \"加急\"");
    EXPECT_EQ(readText(run + "/result.json"), kEnginePrediction);
    EXPECT_TRUE(m_errors.empty());
    EXPECT_GE(m_changes.size(), 3u);
    // The last announcement has to carry the final status, otherwise a listener would go on
    // showing the task as pending.
    EXPECT_EQ(m_changes.back().front().ocrStatus, done.ocrStatus);

    // A second recognition adds a run and keeps the first.
    recognizeAndWait(id);
    const auto after = runFolders(id);
    // The check below looks for the first run by its path, so it does not depend on how the two
    // folders sort.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(run + "/raw-text.txt"));
}

// The ways the child process can go wrong: a bad exit, a well-formed answer that says no, and no
// answer.
enum class Engine { fails, refuses, hangs };

// One failure and the message it must leave. A null text means the wording is not fixed; it must
// still be non-empty and the same in the record and the report.
struct FailureRow {
    const char* name;
    Engine engine;
    const char* text;
};

TEST_F(ComponentRecognitionTest, EngineFailuresMarkTheTaskFailed)
{
    make();
    const FailureRow rows[] = {
        {"exit 1", Engine::fails, nullptr},
        {"engine refusal", Engine::refuses, nullptr},
        {"time-out", Engine::hangs, "OCR 识别超过 90 秒，截图已保留。可以重试或手动填写。"},
    };
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.name);
        m_errors.clear();
        // A marker kept from an earlier row could be taken for this row's engine having started.
        std::filesystem::remove(path("started"));
        switch (row.engine) {
        case Engine::fails:
            engineFails();
            break;
        case Engine::refuses:
            engineWrites(R"({"schema_version":1,"ok":false,"error":"未识别到可用需求"})");
            break;
        case Engine::hangs:
            engineHangs();
            break;
        }
        const std::string id = importOne();
        m_component->recognition().recognize(id);
        ASSERT_TRUE(spin([&] { return !m_component->recognition().running().empty(); }));
        if (row.engine == Engine::hangs) {
            // Time moves on only after the child has really started, so the row tests a running
            // engine and not one still being launched.
            ASSERT_TRUE(spin([&] { return engineStarted(); }));
            // Moves the test clock by 91 seconds in two steps, past the 90 that the message names,
            // without waiting for real.
            m_timers.advance(90s);
            m_timers.advance(1s);
        }
        ASSERT_TRUE(spin([&] { return m_component->recognition().running().empty(); }));
        const TaskRecord failed = record(id);
        EXPECT_EQ(failed.ocrStatus, "failed");
        EXPECT_FALSE(failed.ocrError.empty());
        if (row.text) {
            EXPECT_EQ(failed.ocrError, row.text);
        }
        EXPECT_FALSE(failed.pendingOCRSplit);
        // One failure gives one report with the same text as the record, and no run folder is left
        // behind.
        ASSERT_EQ(m_errors.size(), 1u);
        EXPECT_EQ(errorTexts()[0], failed.ocrError);
        EXPECT_TRUE(runFolders(id).empty());
    }
}

TEST_F(ComponentRecognitionTest, EditorPreparationGatesTheStart)
{
    make();
    const std::string id = importOne();
    // The editor keeps its answer until answerFlush(), which holds the request between asking and
    // starting.
    m_editor->holdFlushes = true;
    m_component->recognition().recognize(id);
    m_component->recognition().recognize(id); // a preparation is under way: nothing more
    EXPECT_EQ(m_editor->flushes, 1);
    // The task counts as being prepared from the request until the editor answers; afterwards the
    // mark must be gone, or the task would stay blocked.
    EXPECT_EQ(m_editor->preparing, std::set<std::string>{id});
    m_editor->answerFlush(true);
    EXPECT_TRUE(m_editor->preparing.empty());
    ASSERT_TRUE(spin([&] { return !m_component->recognition().running().empty(); }));
    ASSERT_TRUE(spin([&] { return m_component->recognition().running().empty(); }));
    EXPECT_EQ(runFolders(id).size(), 1u);

    // A failed flush, or a closing session: nothing starts and nothing is reported.
    const std::size_t changes = m_changes.size();
    m_component->recognition().recognize(id);
    m_editor->answerFlush(false);
    m_editor->closing = true;
    m_component->recognition().recognize(id);
    // One flush came from the successful start and one from the refused attempt. The request made
    // while the session is closing asks for none, so the count stops at two.
    EXPECT_EQ(m_editor->flushes, 2);
    // A start is queued on the event loop, so the loop is turned twice to let a wrongly queued one
    // show itself before the checks.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_component->recognition().running().empty());
    EXPECT_EQ(m_changes.size(), changes);
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(ComponentRecognitionTest, CaptureWithoutScreenshotReportsMissingCapture)
{
    make();
    const std::string id = importOne();
    {
        auto lock = m_component->store().transaction();
        TaskRecord r = record(id);
        // Takes the screenshot away but keeps the record. The status is set to completed so that
        // the test can tell whether the refused request altered it.
        r.batches.clear();
        r.originalAttachmentID.reset();
        r.ocrStatus = "completed";
        m_component->store().transaction().commit(std::move(r));
    }
    m_component->recognition().recognize(id);
    ASSERT_TRUE(spin([&] { return !m_errors.empty(); }));
    EXPECT_EQ(errorTexts(), std::vector<std::string>{"截图记录不存在或已撤销。"});
    // Unlike an engine failure, a request that had nothing to read must not mark the task failed
    // or lose its earlier status.
    EXPECT_EQ(status(id), "completed");
}

TEST_F(ComponentRecognitionTest, ApplyRecognitionStopsTheRunningEngine)
{
    make();
    const std::string id = importOne();
    // The engine starts and then waits, so the attempt is certainly still running when apply() is
    // called.
    engineWaits(kEngineResult);
    m_component->recognition().recognize(id);
    ASSERT_TRUE(spin([&] { return engineStarted(); }));
    m_component->recognition().apply({"标题", "李四", "说明", "A4", "李四：说明", std::nullopt}, id);
    // The attempt is dropped within apply() itself, with no turn of the event loop in between.
    EXPECT_TRUE(m_component->recognition().running().empty());
    const auto runs = runFolders(id);
    ASSERT_EQ(runs.size(), 1u);
    const std::string run = m_root + "/Tasks/" + id + "/OCR/" + runs[0];
    // The stored text is the one passed to apply(), which shows that the run comes from the caller
    // and not from the engine.
    EXPECT_EQ(readText(run + "/raw-text.txt"), "李四：说明");
    EXPECT_FALSE(std::filesystem::exists(run + "/result.json")) << "no prediction, no result file";
    EXPECT_EQ(record(id).size, "A4");
    // The stopped engine's answer never arrives: drain the service.
    m_component->recognition().ocr().cancelAll();
    QCoreApplication::processEvents();
    EXPECT_EQ(runFolders(id).size(), 1u);
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(ComponentRecognitionTest, AnswerAfterUndoIsDropped)
{
    make();
    const std::string id = importOne();
    const std::string other = importOne();
    engineWaits(kEngineResult);
    m_component->recognition().recognize(id);
    ASSERT_TRUE(spin([&] { return engineStarted(); }));
    // Removing a capture also ends its attempt at once, although the child process may take longer
    // to go.
    m_component->capture().remove(id);
    EXPECT_TRUE(m_component->recognition().running().empty());
    // The service runs the next job once the stopped one is gone.
    engineWrites(kEngineResult);
    // A complete run of another task shows that the stopped job does not block the service. It
    // also gives a late answer for the removed task time to arrive, which must neither report an
    // error nor bring its folder back.
    recognizeAndWait(other);
    EXPECT_TRUE(m_errors.empty());
    EXPECT_FALSE(std::filesystem::exists(m_root + "/Tasks/" + id));
}

TEST_F(ComponentRecognitionTest, FailedUndoLeavesTheRecognitionRunning)
{
    make();
    const std::string id = importOne();
    engineWaits(kEngineResult);
    m_component->recognition().recognize(id);
    ASSERT_TRUE(spin([&] { return engineStarted(); }));
    // A plain file in the place of the trash folder makes the undo fail partway, so the task has
    // to stay.
    writeText(m_root + "/Trash", "a file where the trash folder goes");
    EXPECT_ANY_THROW(m_component->capture().remove(id));
    // The engine may be stopped only once the undo has succeeded. Stopping it first would leave a
    // task that still exists, says pending and has nothing working on it.
    EXPECT_EQ(m_component->recognition().running(), std::vector<std::string>{id});
    release();
    ASSERT_TRUE(spin([&] { return m_component->recognition().running().empty(); }));
    EXPECT_EQ(runFolders(id).size(), 1u);
    EXPECT_NE(status(id), "pending");
}

TEST_F(ComponentRecognitionTest, StoreFailureBeforeAdoptionMarksTheTaskFailed)
{
    make();
    const std::string id = importOne();
    // The run folder cannot be made: nothing is stored.
    writeText(m_root + "/Tasks/" + id + "/OCR", "not a folder");
    recognizeAndWait(id);
    const TaskRecord failed = record(id);
    EXPECT_EQ(failed.ocrStatus, "failed");
    ASSERT_EQ(m_errors.size(), 1u);
    // The record and the report must agree, so the task shows the same reason that the user was
    // given.
    EXPECT_EQ(failed.ocrError, errorTexts()[0]);
    EXPECT_EQ(m_changes.back().front().ocrStatus, "failed") << "the change is announced";
}

TEST_F(ComponentRecognitionTest, StoreFailureAfterAdoptionIsAnnouncedAndReported)
{
    make();
    const std::string id = importOne();
    engineWaits(kEngineResult);
    m_component->recognition().recognize(id);
    ASSERT_TRUE(spin([&] { return engineStarted(); }));
    // The result's commit replaces the state file, then its folder flush fails.
    int folderFlushes = 0;
    const std::string stateFile = m_component->store().stateFilePath();
    bool renamed = false;
    // The hook outlasts the temporary transaction it is set through, and stays in place until it
    // is cleared below.
    m_component->store().transaction().durable().beforeStep = [&](DurableStep step, const std::string& target) {
        if (step == DurableStep::Rename && target == stateFile)
            renamed = true;
        else if (step == DurableStep::DirectorySync && renamed && ++folderFlushes == 1)
            throw std::runtime_error("folder flush failed");
    };
    // Counted after the start and before the release, so the single extra change can come only
    // from the result.
    const std::size_t changes = m_changes.size();
    release();
    ASSERT_TRUE(spin([&] { return m_component->recognition().running().empty() && !m_errors.empty(); }));
    // The hook refers to local variables of this test, while the component lives on in the
    // fixture; leaving it set would let a later write use variables that are gone.
    m_component->store().transaction().durable().beforeStep = nullptr;
    EXPECT_EQ(folderFlushes, 1);
    EXPECT_TRUE(m_component->store().durabilityPending());
    const TaskRecord stored = record(id);
    EXPECT_NE(stored.ocrStatus, "pending");
    // The rename has already put the result in place, so the task keeps it and is not turned into
    // a failure. The error is still reported, and the store remembers that the flush is owed.
    EXPECT_NE(stored.ocrStatus, "failed");
    EXPECT_EQ(m_changes.size(), changes + 1) << "the adopted change is announced";
    EXPECT_EQ(m_changes.back().front().ocrStatus, stored.ocrStatus);
    EXPECT_EQ(m_errors.size(), 1u);
}

TEST_F(ComponentRecognitionTest, ExpiredPanelIsForgottenWhenTheResultNeedsNoChoice)
{
    make();
    const std::string id = importOne();
    engineWaits(kEngineResult);
    m_component->recognition().recognize(id);
    ASSERT_TRUE(spin([&] { return engineStarted(); }));
    m_component->results().showNotification(id, QRectF(1, 2, 3, 4));
    // The expiry is played by hand: the panel first says that its time ran out and then finishes,
    // after which the component remembers it as expired.
    m_panel->callbacks.onExpire();
    m_panel->finish(PanelAction::dismiss);
    ASSERT_TRUE(m_component->results().expired());
    const int shows = m_panel->shows;
    release();
    ASSERT_TRUE(spin([&] { return m_component->recognition().running().empty(); }));
    // An expired panel is kept in mind just in case the result needs a decision. This one needs
    // none, so the memory is dropped and the panel stays away.
    EXPECT_FALSE(m_component->results().expired());
    EXPECT_FALSE(record(id).pendingOCRSplit);
    EXPECT_EQ(m_panel->shows, shows);
}

// A catalog with one project and deliverable, and a result naming three
// requests for three deliverables: the store proposes a split.
class SplitRecognitionTest : public ComponentRecognitionTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because make() relies on the fixture. The component is built
        // here, so tests of this class do not call make() themselves.
        ComponentRecognitionTest::SetUp();
        make();
        auto lock = m_component->store().transaction();
        // A copy of the whole state is changed and then committed in one step, so the project,
        // deliverable, requester and their relation appear together.
        AssignmentState next = lock.state();
        next.catalog.projects.push_back(VeskProject{"P1", "电商项目", {}, true, std::nullopt});
        VeskMaterial poster;
        poster.id = "M1";
        poster.projectID = "P1";
        poster.name = "618海报";
        next.catalog.materials.push_back(poster);
        next.catalog.requesters.push_back({"R1", "李四", "host", std::nullopt});
        next.catalog.relations.push_back({"R1", "P1", std::string("M1"), "host-1", 0, 0, std::nullopt});
        m_component->store().transaction().commit(std::move(next));
    }

    static CorvaneComponent::Recognition threeRequests()
    {
        // Four messages but three requests: the second is a reply from the designer with no title.
        const QJsonArray senders{
            QJsonObject{{"requester", "李四"}, {"title", "618海报"}, {"detail", "先做一张618海报"}},
            QJsonObject{{"requester", "设计师"}, {"detail", "好的"}},
            QJsonObject{{"requester", "李四"}, {"title", "详情页"}, {"detail", "再做一个详情页"}},
            QJsonObject{{"requester", "李四"}, {"title", "logo"}, {"detail", "还要一个logo"}}};
        const QJsonObject prediction{
            {"requester", "李四"}, {"sender_results", senders}, {"requester_evidence", "supported"}};
        return {"三个需求", "李四", "三个需求", "A4", "原始识别文本",
                QJsonDocument(prediction).toJson(QJsonDocument::Compact).toStdString()};
    }

    // A panel for id that ran out while its recognition was pending.
    void expiredPanel(const std::string& id, const QRectF& anchor)
    {
        // Leaves the component remembering this task and the anchor, as if the user had let the
        // panel run out before the result came.
        m_component->results().showNotification(id, anchor);
        m_panel->callbacks.onExpire();
        m_panel->finish(PanelAction::dismiss);
        ASSERT_TRUE(m_component->results().expired());
    }
};

TEST_F(SplitRecognitionTest, ExpiredPanelReturnsForAProposedSplit)
{
    const std::string id = importOne();
    // An anchor with four different values, so the later comparison shows that the panel came back
    // at its old place and not at a default one.
    const QRectF anchor(10, 20, 300, 40);
    expiredPanel(id, anchor);
    const int shows = m_panel->shows;
    m_component->recognition().apply(threeRequests(), id);
    const TaskRecord r = record(id);
    ASSERT_TRUE(r.pendingOCRSplit);
    EXPECT_EQ(r.ocrStatus, "split_review");
    EXPECT_EQ(m_panel->shows, shows + 1);
    EXPECT_EQ(m_panel->shown, id);
    EXPECT_EQ(m_panel->lastAnchor, anchor);
    EXPECT_FALSE(m_component->results().expired());

    // The user's choice goes through the panel's confirmation closure.
    const std::size_t changes = m_changes.size();
    // Two of the three proposed requests are chosen. The original task takes one and a new task
    // the other, which makes two tasks, and both are announced in a single change.
    m_panel->events.onConfirmOCRSplit(id, r.pendingOCRSplit->token, {0, 2});
    EXPECT_FALSE(record(id).pendingOCRSplit);
    EXPECT_EQ(m_changes.size(), changes + 1);
    EXPECT_EQ(m_component->tasks().size(), 2u);
}

TEST_F(SplitRecognitionTest, ExpiredPanelStaysAwayWhileTheEditorOrPanelHoldsIt)
{
    const std::string edited = importOne();
    expiredPanel(edited, QRectF(1, 1, 1, 1));
    // The editor already has this task open, so the panel must not appear beside it. The expiry is
    // forgotten all the same, and the split stays pending in the record.
    m_editor->sessionTask = edited;
    int shows = m_panel->shows;
    m_component->recognition().apply(threeRequests(), edited);
    EXPECT_TRUE(record(edited).pendingOCRSplit);
    EXPECT_EQ(m_panel->shows, shows);
    EXPECT_FALSE(m_component->results().expired());

    const std::string other = importOne();
    const std::string shown = importOne();
    expiredPanel(other, QRectF(2, 2, 2, 2));
    // Bringing the expired panel back now would push out the task it is showing, so it stays away
    // and the expiry is dropped here too.
    m_panel->shown = shown; // the panel holds another task
    shows = m_panel->shows;
    m_component->recognition().apply(threeRequests(), other);
    EXPECT_EQ(m_panel->shows, shows);
    EXPECT_FALSE(m_component->results().expired());
}

TEST_F(ComponentRecognitionTest, CloseMarksRunningRecognitionsFailed)
{
    make();
    const std::string first = importOne();
    const std::string second = importOne();
    const std::string deleted = importOne();
    // No attempt can end by itself, so the three are still under way when the component closes.
    engineHangs();
    for (const std::string& id : {first, second, deleted})
        m_component->recognition().recognize(id);
    ASSERT_TRUE(spin([&] { return m_component->recognition().running().size() == 3; }));
    {
        // Gone from the store behind the component's back.
        auto lock = m_component->store().transaction();
        // Goes to the store directly instead of through capture().remove(), which would have ended
        // the attempt. The component therefore still counts this task as running and fails to find
        // it on closing.
        m_component->store().undo(deleted);
    }
    m_changes.clear();
    bool closed = false;
    m_component->close([&](bool ok) { closed = ok; });
    // The missing task does not keep the component open, nor does it stop the two others from
    // being marked.
    EXPECT_TRUE(closed);
    for (const std::string& id : {first, second}) {
        const TaskRecord r = record(id);
        EXPECT_EQ(r.ocrStatus, "failed") << id;
        EXPECT_EQ(r.ocrError, "组件关闭，识别已中断，可重试。");
        EXPECT_FALSE(r.pendingOCRSplit);
    }
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_NE(errorTexts()[0].find("找不到任务"), std::string::npos) << errorTexts()[0];
    EXPECT_TRUE(m_component->recognition().running().empty());
    // The interrupted tasks are announced together in one change, not one by one.
    EXPECT_EQ(m_changes.size(), 1u);
}

TEST_F(ComponentRecognitionTest, SplitConfirmationChecksTheCapture)
{
    make();
    // An unknown capture gives the component's own error. The known capture below gets past that
    // check and fails on its token, where the type of error is left open.
    EXPECT_THROW(m_component->recognition().confirmSplit("2C3A53D1-66A0-4C0C-8D05-6C1B6A3E0B7A", "T", {0}),
                 ComponentError);
    const std::string id = importOne();
    EXPECT_ANY_THROW(m_component->recognition().confirmSplit(id, "not a pending token", {0}));
    // Both windows reach it through the one closure the component installed.
    EXPECT_ANY_THROW(m_editor->events.onConfirmOCRSplit(id, "x", {0}));
    EXPECT_ANY_THROW(m_panel->events.onConfirmOCRSplit(id, "x", {0}));
}

// The real engine reads a rendered chat screenshot; the diagnosis export of
// the task then takes that run as its result, with the title and every
// recognised line with its box and confidence.
TEST_F(ComponentRecognitionTest, RealRecognitionIsTheDiagnosisResult)
{
    // Set before make(), because the hook alters the services and configuration that the component
    // is built from.
    m_adjust = [](CorvaneComponent::Services& services, CorvaneComponent::Configuration& configuration) {
        configuration.pythonExecutable = "/usr/bin/python3";
        // Drops the test's own bridge script, so that the recognition does not go through the
        // prepared answers used elsewhere.
        services.ocr.bridgeScript.reset();
    };
    make();
    ASSERT_TRUE(m_component->recognition().isReady());
    const QImage chat = test::chatScreenshot(QStringLiteral("张三：请做一张活动海报\n尺寸 1080×1920，明天下午五点前交"));
    const std::string image = path("chat.png");
    ASSERT_TRUE(chat.save(QString::fromStdString(image)));
    const std::string id = m_component->capture().importScreenshot(QUrl::fromLocalFile(QString::fromStdString(image)),
                                                         m_clock->nowSeconds());
    recognizeAndWait(id);
    ASSERT_NE(status(id), "failed") << record(id).ocrError;
    ASSERT_EQ(record(id).requester, "张三");

    // Only the parent folder is made here; the payload goes into a folder of its own below it.
    std::filesystem::create_directory(path("export"));
    const std::string folder = path("export/Corvane-OCR-Diagnosis");
    OCRDiagnostics::writeExportPayload(id, m_component->store(), true, folder);
    auto object = [&](const std::string& name) {
        QFile file(QString::fromStdString(folder + "/" + name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return QJsonDocument::fromJson(file.readAll()).object();
    };
    const QJsonObject evidence = object("diagnosis.json").value("evidence").toObject();
    // The fallback values in these reads are chosen to fail. A missing key gives false here and -1
    // for the count, so it cannot pass for a good result.
    EXPECT_TRUE(evidence.value("result_available").toBool(false));
    EXPECT_EQ(evidence.value("ignored_invalid_results").toInt(-1), 0);
    EXPECT_EQ(evidence.value("requester_comparison").toString(), "OCR 需求人与当前保存值一致。");

    const QJsonObject result = object("result.json");
    EXPECT_EQ(result.value("requester").toString(), "张三");
    EXPECT_FALSE(result.value("task_title").toString().isEmpty());
    EXPECT_TRUE(result.value("sender_results").isArray()) << "what the store reads stays";
    const QJsonArray lines = result.value("ocr").toArray();
    // The picture holds two lines of text. More are allowed, since the engine may divide a line.
    ASSERT_GE(lines.size(), 2);
    QString text;
    for (const QJsonValue& value : lines) {
        const QJsonObject line = value.toObject();
        text += line.value("text").toString();
        const QJsonArray box = line.value("box").toArray();
        // A box is four corners, each a pair of coordinates. The size is asserted first, so that
        // an empty box cannot slip through the loop unchecked.
        ASSERT_EQ(box.size(), 4);
        for (const QJsonValue& corner : box)
            EXPECT_EQ(corner.toArray().size(), 2);
        // A line without a confidence reads as -1 and fails the lower bound.
        const double confidence = line.value("confidence").toDouble(-1);
        EXPECT_GE(confidence, 0.0);
        EXPECT_LE(confidence, 1.0);
    }
    // The text of the lines is joined before the search, so the word is found whichever line the
    // engine put it in.
    EXPECT_TRUE(text.contains(QStringLiteral("海报"))) << text.toStdString();
}

} // namespace
} // namespace corvane::test
