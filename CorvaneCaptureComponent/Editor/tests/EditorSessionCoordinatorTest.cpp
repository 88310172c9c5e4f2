// The session coordinator over a real store, with a page stand-in whose
// collect answers when the test says so: flush cycles, saves and their
// refusals, closes, refreshes, recognition preparation and imports.

#include "CorvaneCaptureComponent/Editor/EditorSessionCoordinator.h"
#include "CorvaneCaptureComponent/Editor/tests/EditorTestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <algorithm>

namespace corvane {
namespace {

using namespace editor_test;

// A page: records hook calls and holds collect requests until answered.
struct Page {
    bool ready = true;
    std::vector<std::function<void(EditorSessionCoordinator::Collected)>> pending;
    std::vector<std::string> calls;
    std::vector<std::string> reports;
    // Only the address of this member matters: it gives each Page a distinct identity for its
    // view.
    int token = 0;

    EditorSessionCoordinator::View view()
    {
        // The hooks capture this Page by pointer, so it must stay at the same address for as long
        // as a coordinator may call them. Each hook only records, except ready, which reads the
        // flag at call time so that a test can change it after attaching.
        EditorSessionCoordinator::View v;
        v.identity = &token;
        v.ready = [this] { return ready; };
        v.collect = [this](std::function<void(EditorSessionCoordinator::Collected)> done) {
            calls.push_back("collect");
            // Holding the callback instead of calling it leaves the flush open, which lets a test
            // act in the middle of a cycle.
            pending.push_back(std::move(done));
        };
        v.lock = [this](bool locked) { calls.push_back(locked ? "lock" : "unlock"); };
        v.acknowledge = [this](std::int64_t revision) { calls.push_back("ack " + std::to_string(revision)); };
        v.report = [this](const std::string& text) { reports.push_back(text); };
        v.changed = [this] { calls.push_back("changed"); };
        v.refreshed = [this] { calls.push_back("refreshed"); };
        return v;
    }

    // Answers the oldest held collect request. The callback runs the rest of the cycle before this
    // returns, so the caller can check results on the next line.
    void answer(EditorSessionCoordinator::Collected value)
    {
        ASSERT_FALSE(pending.empty());
        // The callback is moved out and its entry erased before the call, because the call may
        // lead to another collect that appends to the same vector and would invalidate a reference
        // into it.
        auto done = std::move(pending.front());
        pending.erase(pending.begin());
        done(std::move(value));
    }
};

class SessionTest : public ::testing::Test {
protected:
    // Some tests call this again inside a loop to get a new coordinator with no saved revision.
    // The store and the page are not renewed, so titles written and calls recorded by an earlier
    // case remain.
    void SetUp() override
    {
        session = EditorSessionCoordinator::make(s.store());
        ASSERT_TRUE(session->begin(s.taskID()));
        session->attach(page.view());
    }

    // Reads the record from the store at each call, so an assertion sees what was really saved and
    // not a copy taken before the flush. The fixture's task must exist, since the result is
    // dereferenced unchecked.
    TaskRecord stored() { return *s.store().task(s.taskID()); }

    // The input a page sends after the user typed a title.
    QJsonObject input(std::int64_t revision, bool dirty = true, const QString& title = QStringLiteral("新标题"))
    {
        // Baseline and versions come from the record as it is now, so the input counts as current
        // unless a test alters it or the store changes before it is answered.
        const TaskRecord r = stored();
        QJsonObject versions{{"title", 0}, {"brief", 0}, {"size", 0}};
        // Fields without a stored version keep the 0 set above; stored versions overwrite it. A
        // record with no version map at all leaves all three at 0.
        for (const auto& [name, version] : r.sourceFieldVersions.value_or(std::map<std::string, std::int64_t>{}))
            versions[QString::fromStdString(name)] = static_cast<qint64>(version);
        // The size differs from the stored one but is not named in changedFields. That lets a test
        // prove that the save follows changedFields and not everything under fields.
        return QJsonObject{{"taskID", QString::fromStdString(s.taskID())},
                           {"revision", static_cast<qint64>(revision)},
                           {"dirty", dirty},
                           {"fields", QJsonObject{{"title", title}, {"size", "A3"}}},
                           {"changedFields", QJsonArray{"title"}},
                           {"sourceBaseline", QJsonObject{{"title", QString::fromStdString(r.title)}}},
                           {"sourceVersions", versions},
                           {"sourceOperationID", QString::fromStdString(newUuid())}};
    }

    // Members are destroyed in reverse order, so the fixture's hold on the coordinator goes first,
    // while the page its hooks point to and the store it works on still exist. Keep the session
    // last.
    EditorStore s;
    Page page;
    std::shared_ptr<EditorSessionCoordinator> session;
};

// With nothing to collect there is nothing to lose, so the answer is true and comes before flush
// returns, without locking the page. The same holds for a coordinator that has neither a session
// nor a view.
TEST_F(SessionTest, FlushWithoutAReadyPageAnswersAtOnce)
{
    page.ready = false;
    std::vector<bool> answers;
    session->flush([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(page.calls.empty());

    auto bare = EditorSessionCoordinator::make(s.store());
    bare->flush([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
}

// A flush asked for while another is collecting joins it: one lock, one collect and one save serve
// both callers, who hear the result in the order they asked.
TEST_F(SessionTest, TwoFlushesShareOneCollectAndTheSaveIsAcknowledged)
{
    std::vector<std::string> order;
    session->flush([&](bool ok) { order.push_back(std::string("first ") + (ok ? "true" : "false")); });
    session->flush([&](bool ok) { order.push_back(std::string("second ") + (ok ? "true" : "false")); });
    EXPECT_TRUE(session->flushing());
    ASSERT_EQ(page.pending.size(), 1u);
    page.answer(input(3));
    // The streamed message is evaluated only when the expectation fails, so front is never called
    // on an empty list here.
    EXPECT_TRUE(page.reports.empty()) << page.reports.front();
    EXPECT_EQ(order, (std::vector<std::string>{"first true", "second true"}));
    // The lock comes before the collect so that the page cannot change while its input is read,
    // and the unlock comes last, after the save has been acknowledged.
    EXPECT_EQ(page.calls, (std::vector<std::string>{"lock", "collect", "ack 3", "changed", "unlock"}));
    EXPECT_EQ(stored().title, "新标题");
    EXPECT_NE(stored().size, "A3") << "only the changed fields are written";
    EXPECT_TRUE(stored().manuallyEdited);
    EXPECT_EQ(session->savedRevision(), 3);
    EXPECT_FALSE(session->flushing());
}

// A flush can succeed without writing. Input that is not dirty, or whose revision is not above the
// last saved one, answers true but gets no acknowledgement and leaves the stored title alone.
TEST_F(SessionTest, InputThatNeedsNoWriteIsTakenAsSaved)
{
    struct Case {
        const char* name;
        std::int64_t savedFirst; // a save of this revision first (0: none)
        std::int64_t revision;
        bool dirty;
        // The saved revision never moves in these cases: clean input at revision 4 leaves it at 0,
        // and revision 2 after a save of 5 leaves it at 5.
        std::int64_t savedAfter;
    };
    const Case cases[] = {
        {"not dirty", 0, 4, false, 0},
        {"revision already saved", 5, 5, true, 5},
        {"older revision", 5, 2, true, 5},
    };
    for (const Case& c : cases) {
        // A new coordinator forgets the saved revision of the case before. Without this, the third
        // case's first save at revision 5 would itself be taken as already saved.
        SetUp();
        if (c.savedFirst) {
            session->flush([](bool) {});
            page.answer(input(c.savedFirst, true, QStringLiteral("先保存")));
        }
        // Drops the calls of the preparatory save and of earlier cases, so the comparison below
        // covers this flush alone.
        page.calls.clear();
        bool answer = false;
        session->flush([&](bool ok) { answer = ok; });
        page.answer(input(c.revision, c.dirty, QStringLiteral("不写入")));
        EXPECT_TRUE(answer) << c.name;
        EXPECT_NE(stored().title, "不写入") << c.name;
        EXPECT_EQ(session->savedRevision(), c.savedAfter) << c.name;
        EXPECT_EQ(page.calls, (std::vector<std::string>{"lock", "collect", "unlock"})) << c.name;
    }
}

// Each case spoils one part of an input that would otherwise be saved. The flush must answer
// false, report once, write nothing and still unlock the page, so the user can go on with the text
// they typed.
TEST_F(SessionTest, RefusalsAreReportedAndKeepTheInput)
{
    struct Case {
        const char* name;
        // Turns the valid input into the answer under test, either by altering a copy of it or by
        // returning an error or an empty object in its place.
        std::function<EditorSessionCoordinator::Collected(QJsonObject)> answer;
        std::string report;
    };
    const std::string unreadable = editor_text::kUnreadableInput;
    const Case cases[] = {
        {"collect failed", [](QJsonObject) -> EditorSessionCoordinator::Collected { return Error("Page", 1, "脚本错误"); },
         "保存未完成，窗口与输入已保留：脚本错误"},
        {"other task", [](QJsonObject o) { o["taskID"] = QString::fromStdString(newUuid()); return o; }, unreadable},
        {"no fields", [](QJsonObject o) { o.remove("fields"); return o; }, unreadable},
        {"fractional revision", [](QJsonObject o) { o["revision"] = 1.5; return o; }, unreadable},
        {"empty", [](QJsonObject) { return QJsonObject(); }, unreadable},
        {"stale baseline",
         [](QJsonObject o) {
             // The title no longer matches the stored one, so the save would overwrite a value the
             // page never saw. The store refuses, and its reason is embedded in the report.
             o["sourceBaseline"] = QJsonObject{{"title", "另一个识别标题"}};
             return o;
         },
         "截图校正未确认。输入与原基线已保留：任务记录无法安全读取，原文件已保留：截图字段已更新，未覆盖新内容；请保留输入并重新核对\n请核对后重试。"},
        {"stale baseline after host save",
         [](QJsonObject o) {
             o["sourceBaseline"] = QJsonObject{{"title", "另一个识别标题"}};
             // This flag changes only the opening of the report, which then says that the task
             // fields are already saved; the refusal is otherwise the same as in the case above.
             o["hostFieldsCommitted"] = true;
             return o;
         },
         "任务字段已保存；截图校正未确认。输入与原基线已保留：任务记录无法安全读取，原文件已保留：截图字段已更新，未覆盖新内容；请保留输入并重新核对\n请核对后重试。"},
    };
    for (const Case& c : cases) {
        SetUp();
        // Starts as true so that the false expected below can only come from the callback.
        bool answer = true;
        session->flush([&](bool ok) { answer = ok; });
        page.answer(c.answer(input(2)));
        EXPECT_FALSE(answer) << c.name;
        EXPECT_EQ(page.reports, std::vector<std::string>{c.report}) << c.name;
        EXPECT_EQ(session->savedRevision(), 0) << c.name;
        EXPECT_NE(stored().title, "新标题") << c.name;
        // Only the last call is compared, because the page's list keeps growing over the cases.
        // The reports are compared whole and are therefore cleared at the end of each round.
        EXPECT_EQ(page.calls.back(), "unlock") << c.name;
        page.reports.clear();
    }
}

// Callers are answered one after another, and any of them may move the coordinator to another
// task. The later ones asked about the old session, so they hear false although its save went
// through.
TEST_F(SessionTest, ACallerThatSwitchesTheSessionEndsTheCycleForTheRest)
{
    const std::string other = s.addCapture();
    std::vector<bool> answers;
    session->flush([&](bool ok) {
        answers.push_back(ok);
        EXPECT_TRUE(session->begin(other));
    });
    session->flush([&](bool ok) { answers.push_back(ok); });
    // The collect is still held by the page, and its answer will belong to the current task, so
    // begin refuses. The same call from the first caller's answer succeeds, because the save is
    // done by then.
    EXPECT_FALSE(session->begin(other)) << "no switch in the middle of a collect";
    page.answer(input(1));
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(session->taskID(), other);
    // Revision 1 was saved for the first task, but revisions are counted per session and the new
    // one starts at 0.
    EXPECT_EQ(session->savedRevision(), 0);
}

// Closing depends on the flush. When the flush fails the session, the view and the task stay as
// they were and a later close can try again; when it succeeds the teardown runs and the state is
// cleared.
TEST_F(SessionTest, CloseFlushesThenTearsDownOnce)
{
    int teardowns = 0;
    std::vector<bool> answers;
    session->close([&] { ++teardowns; }, [&](bool ok) { answers.push_back(ok); });
    session->close([&] { ++teardowns; }, [&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(session->closing());
    ASSERT_EQ(page.pending.size(), 1u) << "a second close runs no second flush";
    page.answer(Error("Page", 1, "页面拒绝"));
    // Both callers share the one failed flush and are both told, unlike the teardowns, of which
    // none runs.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(teardowns, 0);
    EXPECT_EQ(session->taskID(), s.taskID());
    EXPECT_TRUE(session->hasView());
    EXPECT_FALSE(session->closing());

    const std::string before = session->editorSessionID();
    session->close([&] { ++teardowns; }, [&](bool ok) { answers.push_back(ok); });
    page.answer(input(1));
    EXPECT_EQ(answers.back(), true);
    EXPECT_EQ(teardowns, 1);
    EXPECT_FALSE(session->taskID());
    EXPECT_FALSE(session->hasView());
    EXPECT_FALSE(session->failedImport());
    // The session gets a new identifier when it ends, so one remembered from before the close no
    // longer matches.
    EXPECT_NE(session->editorSessionID(), before);
    EXPECT_EQ(stored().title, "新标题");
}

TEST_F(SessionTest, RefreshDuringAFlushCallsRefreshedOnce)
{
    // Opens a cycle and leaves its collect unanswered, so both refresh calls below fall inside it.
    session->flush([](bool) {});
    int refreshes = 0;
    session->refresh([&] { ++refreshes; });
    session->refresh([&] { ++refreshes; });
    page.answer(input(1, false));
    EXPECT_EQ(refreshes, 0) << "requests made during the flush are dropped";
    // The page still gets its refreshed hook once at the end of the cycle. Two requests collapse
    // into that one call, and only their own callbacks are lost.
    EXPECT_EQ(std::count(page.calls.begin(), page.calls.end(), "refreshed"), 1);

    // Outside a cycle, refresh starts a flush of its own, which is why a collect is waiting to be
    // answered, and runs its callback when that flush is done.
    session->refresh([&] { ++refreshes; });
    page.answer(input(2, false));
    EXPECT_EQ(refreshes, 1);
}

// Preparation flushes the page before it reports success. While a task is being prepared it is
// listed in recognitionPreparing, and the entry is gone once the answer has been given.
TEST_F(SessionTest, RecognitionPreparationWaitsForTheFlush)
{
    std::vector<std::string> answers;
    session->prepareRecognition(s.taskID(), [&](bool ok) { answers.push_back(ok ? "first true" : "first false"); });
    session->prepareRecognition(s.taskID(), [&](bool ok) { answers.push_back(ok ? "second true" : "second false"); });
    EXPECT_EQ(session->recognitionPreparing().count(s.taskID()), 1u);
    page.answer(input(1, false));
    // The second request for the same task is dropped without any answer, so a caller cannot rely
    // on its callback being run.
    EXPECT_EQ(answers, std::vector<std::string>{"first true"});
    EXPECT_TRUE(session->recognitionPreparing().empty());

    // This close waits for a collect that the test never answers. The coordinator therefore stays
    // in its closing state, in which preparation is refused at once with false.
    session->close([] {}, [](bool) {});
    session->prepareRecognition(s.taskID(), [&](bool ok) { answers.push_back(ok ? "closing true" : "closing false"); });
    EXPECT_EQ(answers.back(), "closing false");
}

// Walks through four outcomes in one session: some files failed, the anchor does not exist, the
// store refused and the result is unknown, and all went well. What matters is whether failedImport
// remains, which files it lists and which operation identifier a repeat uses.
TEST_F(SessionTest, ImportsSaveFirstAndRetryUnderTheSameIdentifierOnlyWhenUnknown)
{
    page.ready = false; // nothing to collect: imports start at once
    const std::string good = s.dir() / "good.png";
    writeBytes(good, encode(twoColours(40, 20), "PNG").toStdString());
    const std::string missing = s.dir() / "missing.png";

    std::vector<std::string> events;
    std::optional<EditorSessionCoordinator::ImportOutcome> outcome;
    // Resets the outcome first, so that the wait that follows cannot be satisfied by the import
    // before. The callbacks write to locals of this test, and the import must complete before they
    // go out of scope.
    auto run = [&](std::vector<std::string> paths, double at, const std::string& anchor) {
        outcome.reset();
        session->importAttachments(
            {.paths = paths, .anchor = anchor, .receivedAt = at}, [&] { events.push_back("started"); },
            [&](EditorSessionCoordinator::ImportOutcome o) { outcome = std::move(o); });
    };

    run({good, missing}, 100, s.taskID());
    EXPECT_TRUE(session->importing());
    // A flush asked for now waits for the import.
    bool waited = false;
    session->flush([&](bool ok) { waited = ok; });
    ASSERT_TRUE(spinUntil([&] { return outcome.has_value(); }));
    EXPECT_TRUE(waited);
    // This refers into the optional, which the next run resets, so it must not be used past that
    // point.
    const auto& partial = outcome->value();
    EXPECT_EQ(partial.importedAttachmentIDs.size(), 1u);
    ASSERT_TRUE(session->failedImport());
    // Only the missing file is kept for a retry. The good one is already stored, and trying it
    // again would add it twice.
    EXPECT_EQ(session->failedImport()->failedURLs, std::vector<std::string>{missing});
    EXPECT_FALSE(session->failedImport()->resultUnknown);
    // Copied out, because later imports replace or clear the record it comes from.
    const std::string partialID = session->failedImport()->operationID;

    // A store failure as a whole: an anchor that is no task.
    const std::string nowhere = newUuid();
    run({good}, 200, nowhere);
    ASSERT_TRUE(spinUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(outcome->ok());
    EXPECT_FALSE(session->failedImport()) << "the anchor is gone: nothing to retry";

    // A refusal for a real anchor leaves the outcome unknown: the same
    // request again reuses the identifier, another arrival gets a new one.
    const std::string version = newUuid();
    // Uses the real task as anchor but a target version that the store does not have, so the
    // request is refused as a whole. Only the arrival time varies between calls, which makes it
    // the one thing that can separate a repeat from a new request.
    auto runTo = [&](double at) {
        outcome.reset();
        session->importAttachments(
            {.paths = {good}, .anchor = s.taskID(), .receivedAt = at, .targetVersionID = version},
            [&] { events.push_back("started"); },
            [&](EditorSessionCoordinator::ImportOutcome o) { outcome = std::move(o); });
        ASSERT_TRUE(spinUntil([&] { return outcome.has_value(); }));
    };
    runTo(250);
    ASSERT_TRUE(session->failedImport());
    EXPECT_TRUE(session->failedImport()->resultUnknown);
    EXPECT_EQ(session->failedImport()->failedURLs, std::vector<std::string>{good});
    const std::string unknownID = session->failedImport()->operationID;
    // Same files, anchor, version and arrival time 250, so this counts as a retry and keeps the
    // identifier. Time 260 below makes it a different arrival with a new one.
    runTo(250);
    EXPECT_EQ(session->failedImport()->operationID, unknownID);
    runTo(260);
    EXPECT_NE(session->failedImport()->operationID, unknownID);

    writeBytes(s.dir() / "later.png", encode(twoColours(10, 10), "PNG").toStdString());
    session->clearImportFailure();
    run({s.dir() / "later.png"}, 300, s.taskID());
    ASSERT_TRUE(spinUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(session->failedImport()) << "a clean import clears the record";
    EXPECT_NE(outcome->value().operationID, partialID);
    // One start for each import: the runs at 100, 200 and 300, and the three calls of runTo.
    // Refused imports announce their start as well.
    EXPECT_EQ(events.size(), 6u);
}

// An import belongs to the view that was attached when it began. Once another page is attached,
// its result completes nobody and the importing state is cleared, so the new page is not held up
// by it.
TEST_F(SessionTest, AnImportForAnEndedSessionIsDropped)
{
    page.ready = false;
    const std::string file = s.dir() / "a.png";
    writeBytes(file, encode(twoColours(10, 10), "PNG").toStdString());
    bool completed = false;
    session->importAttachments(
        {.paths = {file}, .anchor = s.taskID(), .receivedAt = 1}, [] {},
        [&](EditorSessionCoordinator::ImportOutcome) { completed = true; });
    // Another page takes the window while the store works.
    Page other;
    other.ready = false;
    session->attach(other.view());
    // First let the store's work end, then run the events that could deliver its result. Without
    // both steps the callback might merely be late, and the checks below would prove nothing.
    session->drainImports();
    runPendingEvents();
    EXPECT_FALSE(completed);
    EXPECT_FALSE(session->importing());
    EXPECT_FALSE(session->activeImportID());
}

// Answers that arrive after the coordinator is gone touch nothing of it: a
// page's late collect tells only the cycle's first caller false, and an import
// the store finished meanwhile completes nobody.
TEST_F(SessionTest, LateAnswersAfterTheCoordinatorIsGoneDoNothing)
{
    std::vector<std::string> order;
    session->flush([&](bool ok) { order.push_back(std::string("first ") + (ok ? "true" : "false")); });
    session->flush([&](bool ok) { order.push_back(std::string("second ") + (ok ? "true" : "false")); });
    ASSERT_EQ(page.pending.size(), 1u);
    const QJsonObject typed = input(3);
    // Drops the fixture's reference while the page still holds the collect callback, which
    // therefore has to notice by itself that the coordinator is gone.
    session.reset();
    page.answer(typed);
    EXPECT_EQ(order, std::vector<std::string>{"first false"});
    // There is no unlock, since nothing is left to send it; the list ends where it stood when the
    // coordinator went.
    EXPECT_EQ(page.calls, (std::vector<std::string>{"lock", "collect"}));
    EXPECT_NE(stored().title, "新标题");

    // With the page not ready the import needs no flush first, so it is under way when the
    // coordinator is dropped.
    page.ready = false;
    session = EditorSessionCoordinator::make(s.store());
    ASSERT_TRUE(session->begin(s.taskID()));
    session->attach(page.view());
    const std::string file = s.dir() / "a.png";
    writeBytes(file, encode(twoColours(10, 10), "PNG").toStdString());
    bool completed = false;
    session->importAttachments({.paths = {file}, .anchor = s.taskID(), .receivedAt = 1}, [] {},
                               [&](EditorSessionCoordinator::ImportOutcome) { completed = true; });
    session.reset(); // waits for a store call already running
    runPendingEvents();
    EXPECT_FALSE(completed);
}

// A caller that ends the coordinator from its answer: the callers after it in
// the same cycle hear false, and nothing else of the cycle runs.
TEST_F(SessionTest, ACallerThatEndsTheCoordinatorLeavesTheRestOfTheCycleFalse)
{
    std::vector<std::string> order;
    session->flush([&](bool ok) {
        order.push_back(std::string("first ") + (ok ? "true" : "false"));
        // Releases the fixture's reference from inside the cycle, so the code that is calling this
        // callback must be able to go on after it returns.
        session.reset();
    });
    session->flush([&](bool ok) { order.push_back(std::string("second ") + (ok ? "true" : "false")); });
    session->refresh([] {});
    page.answer(input(3));
    EXPECT_EQ(order, (std::vector<std::string>{"first true", "second false"}));
    EXPECT_EQ(stored().title, "新标题") << "the save itself happened before the caller heard of it";
    // In a cycle that runs to its end, a refresh asked for during the flush makes the page's
    // refreshed hook run once. Here the coordinator ended first, so the hook must stay silent.
    EXPECT_EQ(std::count(page.calls.begin(), page.calls.end(), "refreshed"), 0);
}

} // namespace
} // namespace corvane
