// The bridge object driven directly: requests in, lines out through a real
// descriptor, time-outs on the manual clock.
#include "native-host/ComponentMethods.h"
#include "native-host/Host.h"
#include "native-host/HostParams.h"
#include "native-host/LineWriter.h"
#include "native-host/ScreenPermission.h"

#include "tests/support/EventLoopWaits.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <mutex>
#include <set>

#include <sys/mman.h>
#include <unistd.h>

namespace corvane {
namespace {

using namespace std::chrono_literals;

// Stands in for the system where the real answer cannot be steered.
class ScriptedPermission final : public ScreenPermission {
public:
    bool preflightAnswer = false;
    std::vector<bool> freshAnswers; // consumed in order; empty: throws code 2
    int freshCalls = 0;
    int requestCalls = 0;

    // Called first by fresh(): a probe that takes its time.
    std::function<void()> freshWait;

    bool preflight() override { return preflightAnswer; }
    // Returns false whatever the script says, so a grant in a reply has to come from the fresh()
    // call made after asking, not from this result.
    bool requestAccess() override { ++requestCalls; return false; }
    bool fresh() override
    {
        // Runs on the thread that called fresh(), so a test can hold up the probe here while its
        // own thread goes on sending requests.
        if (freshWait)
            freshWait();
        // Counted before the answer is looked up, so a probe that throws counts too: the "recheck
        // fails" row expects 2 with one scripted answer.
        ++freshCalls;
        if (freshAnswers.empty())
            throw HostError(kPermissionErrorDomain, 2, kProbeIncompleteMessage);
        const bool answer = freshAnswers.front();
        freshAnswers.erase(freshAnswers.begin());
        return answer;
    }
    std::string bundleIdentifier() override { return ""; }
};

class HostTest : public ::testing::Test {
protected:
    // One QCoreApplication serves the whole process, since Qt allows a single instance at a time;
    // one that already exists is reused. It is not deleted here, so it outlives each fixture.
    static QCoreApplication& app()
    {
        // Static because QCoreApplication keeps referring to argc and argv for as long as it
        // exists.
        static int argc = 1;
        static char name[] = "native_host_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication* instance =
            QCoreApplication::instance() ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
        return *instance;
    }

    // Members are built in the order they are declared, not the order listed here: the descriptor,
    // scheduler and permission exist before the writer and host that are given them. Output and
    // error descriptor are the same file, so a failure message from the writer would turn up among
    // the reply lines and break a test's comparison.
    HostTest()
        : m_fd(::memfd_create("host-output", MFD_CLOEXEC)), m_writer(m_fd, m_fd),
          m_host(std::vector<std::string>{"host"}, m_writer, m_scheduler, m_permission)
    {
        m_host.setParts(withComponentMethods());
    }

    // Parts with the component's method rows (and no component).
    static HostParts withComponentMethods()
    {
        HostParts parts;
        parts.componentMethods = componentMethods();
        return parts;
    }
    ~HostTest() override { ::close(m_fd); }

    // Goes straight to dispatch, past receive() and its handling of lines and end of input. Text
    // that is not a JSON object becomes an empty object, so a typo in a request shows as no reply
    // rather than a parse error.
    void send(const char* json) { m_host.dispatch(QJsonDocument::fromJson(json).object()); }

    // Lines written since the last call, once there are at least count
    // (the permission checks answer from their own thread).
    std::vector<std::string> awaitOutput(std::size_t count)
    {
        std::vector<std::string> lines;
        // output() hands out each line once, so the lines of every pass are collected here. The
        // result may hold more than count when several arrive together, which is why callers
        // compare the size or the whole list.
        test_support::spinUntil([&] {
            for (std::string& line : output())
                lines.push_back(std::move(line));
            return lines.size() >= count;
        });
        return lines;
    }

    // Lines written since the last call.
    std::vector<std::string> output()
    {
        // The writer and this helper share one file offset, so the current offset is where the
        // last write ended. pread leaves it alone; seeking back to read would make the next reply
        // land over old bytes.
        const off_t end = ::lseek(m_fd, 0, SEEK_CUR);
        std::string bytes(static_cast<std::size_t>(end - m_read), '\0');
        ::pread(m_fd, bytes.data(), bytes.size(), m_read);
        // The lines count as read from here on, so a bare output() call throws away what has been
        // written so far.
        m_read = end;
        std::vector<std::string> lines;
        std::size_t start = 0;
        // Takes the text up to each newline, so two complete lines give two entries without their
        // newlines. Bytes after the last newline are dropped for good, because m_read is already
        // past them.
        for (std::size_t at; (at = bytes.find('\n', start)) != std::string::npos; start = at + 1)
            lines.push_back(bytes.substr(start, at - start));
        return lines;
    }

    // Records each completion's outcome as text.
    HostCompletion recorder(std::vector<std::string>& into)
    {
        // The vector is held by reference, so it has to be alive whenever a completion runs. A
        // failure with an empty text stays visible as a bare "error:".
        return [&into](HostOutcome outcome) {
            if (!outcome)
                into.push_back(std::string("error:") + outcome.error().what());
            else
                into.push_back("ok:" + QJsonDocument(*outcome).toJson(QJsonDocument::Compact).toStdString());
        };
    }

    QCoreApplication& m_app = app();
    int m_fd;
    off_t m_read = 0;
    ManualScheduler m_scheduler;
    ScriptedPermission m_permission;
    LineWriter m_writer;
    Host m_host;
};

// A quick check without a request accepts a preflight yes as it is; the other rows run the probe.
// When the probe says no and a request was made, access is asked for and a second probe decides. A
// probe that throws gives an error code of its own, not granted:false, so a host can tell an
// unfinished check from a refusal.
TEST_F(HostTest, ScreenPermissionSteps)
{
    const struct {
        const char* name;
        const char* params;
        bool preflight;
        std::vector<bool> fresh;
        int expectedFresh;
        int expectedRequests;
        const char* reply;
    } rows[] = {
        {"quick uses preflight", R"({"quick":true})", true, {}, 0, 0,
         R"({"id":"p","result":{"bundleIdentifier":"","granted":true}})"},
        {"quick falls back to probe", R"({"quick":true})", false, {true}, 1, 0,
         R"({"id":"p","result":{"bundleIdentifier":"","granted":true}})"},
        {"quick with request probes", R"({"quick":true,"request":true})", true, {true}, 1, 0,
         R"({"id":"p","result":{"bundleIdentifier":"","granted":true}})"},
        {"not granted, no request", R"({})", true, {false}, 1, 0,
         R"({"id":"p","result":{"bundleIdentifier":"","granted":false}})"},
        {"request asks and rechecks", R"({"request":true})", false, {false, true}, 2, 1,
         R"({"id":"p","result":{"bundleIdentifier":"","granted":true}})"},
        {"probe fails", R"({})", true, {}, 1, 0,
         R"({"error":"权限检测未完成，请重试；这不代表权限被拒绝","errorCode":"SCREEN_PERMISSION_CHECK_FAILED","id":"p"})"},
        {"recheck fails", R"({"request":true})", false, {false}, 2, 1,
         R"({"error":"权限检测未完成，请重试；这不代表权限被拒绝","errorCode":"SCREEN_PERMISSION_CHECK_FAILED","id":"p"})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Replaces the script inside the object the host already refers to, which also sets the
        // counters back to zero. The previous row's reply has been awaited by then, so its check
        // is no longer reading the script.
        m_permission = ScriptedPermission();
        m_permission.preflightAnswer = row.preflight;
        m_permission.freshAnswers = row.fresh;
        send((std::string(R"({"id":"p","method":"screenPermission","params":)") + row.params + "}").c_str());
        // Waiting for the reply comes first, because the counters are raised on the check's thread
        // and are final once it has answered.
        EXPECT_EQ(awaitOutput(1), std::vector<std::string>{row.reply});
        EXPECT_EQ(m_permission.freshCalls, row.expectedFresh);
        EXPECT_EQ(m_permission.requestCalls, row.expectedRequests);
    }
}

// A probe that waits seconds (a hung desktop portal) holds only its own
// answer: requests sent meanwhile are answered at once.
TEST_F(HostTest, ASlowPermissionCheckHoldsNothingElse)
{
    // A bridge that checked on the main thread would wait out the gate's
    // limit, then answer in the wrong order.
    std::timed_mutex gate;
    std::unique_lock held(gate);
    m_permission.freshAnswers = {true};
    // The wait is bounded so that a probe run on this thread would give up after ten seconds
    // instead of hanging the test. In that case the lock was not taken, so it must not be released
    // either.
    m_permission.freshWait = [&gate] {
        if (gate.try_lock_for(10s))
            gate.unlock();
    };
    send(R"({"id":"p","method":"screenPermission"})");
    send(R"({"id":"s","method":"snapshot"})");
    send(R"({"id":"u","method":"unknownMethod"})");
    const std::vector<std::string> meanwhile = awaitOutput(2);
    ASSERT_EQ(meanwhile.size(), 2u);
    EXPECT_NE(meanwhile[0].find(R"("id":"s")"), std::string::npos) << meanwhile[0];
    EXPECT_NE(meanwhile[1].find(R"("id":"u")"), std::string::npos) << meanwhile[1];
    held.unlock();
    EXPECT_EQ(awaitOutput(1), std::vector<std::string>{R"({"id":"p","result":{"bundleIdentifier":"","granted":true}})"});
}

// A completion that answers after its host is gone writes nothing.
TEST_F(HostTest, AReplyThatOutlivesItsHostWritesNothing)
{
    std::shared_ptr<RequestReply> reply;
    {
        Host gone(std::vector<std::string>{"host"}, m_writer, m_scheduler, m_permission);
        reply = std::make_shared<RequestReply>(gone, "late");
    }
    reply->reply(true);
    EXPECT_TRUE(reply->answered());
    EXPECT_TRUE(output().empty());
}

TEST_F(HostTest, AReplyComplainsWhenAnsweredTwiceOrNeverAndWritesOneLine)
{
    std::vector<std::string> complaints;
    m_host.onReplyMisuse = [&](const std::string& text) { complaints.push_back(text); };
    {
        // The first answer is the one written. The reject and the second reply that follow each
        // add a complaint and no line, whichever way they answer.
        auto reply = std::make_shared<RequestReply>(m_host, "twice");
        reply->reply(true);
        reply->reject(std::runtime_error("late"));
        reply->reply(false);
    }
    EXPECT_EQ(output(), std::vector<std::string>{R"({"id":"twice","result":true})"});
    EXPECT_EQ(complaints, (std::vector<std::string>{"request twice answered twice", "request twice answered twice"}));
    complaints.clear();
    {
        // The complaint comes when the reply is destroyed at the end of this block; no error line
        // is sent in place of the missing answer.
        auto reply = std::make_shared<RequestReply>(m_host, "never");
    }
    EXPECT_TRUE(output().empty());
    EXPECT_EQ(complaints, std::vector<std::string>{"request never left unanswered"});
    complaints.clear();
    send(R"({"id":"s","method":"snapshot"})");
    send(R"({"id":"u","method":"unknownMethod"})");
    EXPECT_EQ(output().size(), 2u);
    EXPECT_TRUE(complaints.empty()) << "the dispatch answers each request once";
}

TEST_F(HostTest, EveryHostResultMethodIsRouted)
{
    // Each kind's answer method reaches the result handler (with no request
    // waiting it is acknowledged, or answered with the snapshot), never the
    // unknown-method reply.
    for (const char* method : {"catalogProjectDeleteResult", "projectActivityResult", "editorNoteResult",
                               "editorStatusResult", "editorFieldsResult", "notificationMergeResult"}) {
        SCOPED_TRACE(method);
        send((std::string(R"({"id":"r","method":")") + method + R"(","params":{"operationID":"x","ok":true}})").c_str());
        const std::vector<std::string> lines = output();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].find("未知主体接口"), std::string::npos) << lines[0];
    }
}

TEST_F(HostTest, TimedPermissionStagesComeBeforeTheReplyEvenOnFailure)
{
    // The first probe says no, access is asked for, and the second probe finds the script empty
    // and throws. The recheck stage is reported all the same, so three stage events precede the
    // error reply and four lines are awaited.
    m_permission.freshAnswers = {false};
    send(R"({"id":"t","method":"screenPermission","params":{"request":true,"diagnosticTiming":true,
             "diagnosticOperationId":"0F8FAD5B-D9CB-469F-A165-70867728950E"}})");
    const std::vector<std::string> lines = awaitOutput(4);
    ASSERT_EQ(lines.size(), 4u);
    const char* stages[] = {"permission_check", "permission_system_wait", "permission_recheck"};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject event = QJsonDocument::fromJson(QByteArray::fromStdString(lines[i])).object();
        EXPECT_EQ(event.value("event").toString(), "diagnostic-stage");
        EXPECT_EQ(event.value("stage").toString(), stages[i]);
        EXPECT_EQ(event.value("requestID").toString(), "t");
        EXPECT_TRUE(event.value("durationMs").isDouble());
    }
    EXPECT_NE(lines[3].find("SCREEN_PERMISSION_CHECK_FAILED"), std::string::npos);
}

TEST_F(HostTest, RequestEventsCarryTheirFields)
{
    std::vector<std::string> outcomes;
    // A missing expected revision is sent as 0, not left out.
    m_host.requestProjectDelete("P1", "OP1", std::nullopt, recorder(outcomes));
    // The payload's own "event" key is overwritten by the event name, so a caller cannot change
    // what kind of event is sent.
    m_host.requestStatusEdit(QJsonObject{{"operationID", "S1"}, {"event", "x"}, {"status", "done"}}, recorder(outcomes));
    m_host.requestNoteEdit("C1", "note", "base", recorder(outcomes));
    const std::vector<std::string> lines = output();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"({"event":"catalog-project-delete-request","expectedRevision":0,"operationID":"OP1","projectID":"P1"})");
    EXPECT_EQ(lines[1], R"({"event":"editor-status-request","operationID":"S1","status":"done"})");
    const QJsonObject note = QJsonDocument::fromJson(QByteArray::fromStdString(lines[2])).object();
    // The bridge makes the operation ID for a note edit itself, so the test can check its form, 36
    // characters in upper case, but not its value.
    EXPECT_EQ(note.value("operationID").toString().size(), 36);
    EXPECT_EQ(note.value("operationID").toString(), note.value("operationID").toString().toUpper());
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(HostTest, AnswersCompleteOnceWithSuccessOrFailure)
{
    std::vector<std::string> outcomes;
    m_host.requestStatusEdit(QJsonObject{{"operationID", "a"}}, recorder(outcomes));
    m_host.requestStatusEdit(QJsonObject{{"operationID", "b"}}, recorder(outcomes));
    m_host.requestStatusEdit(QJsonObject{{"operationID", "c"}}, recorder(outcomes));
    m_host.requestProjectDelete("P", "d", 3, recorder(outcomes));
    output();
    // Success hands over the whole params object, not just its result. The repeat for the same ID
    // below is acknowledged with true but completes nothing, as the request is no longer waiting.
    send(R"({"id":"1","method":"editorStatusResult","params":{"operationID":"a","ok":true,"result":{"x":1}}})");
    send(R"({"id":"2","method":"editorStatusResult","params":{"operationID":"a","ok":true}})");
    send(R"({"id":"3","method":"editorStatusResult","params":{"operationID":"b","ok":false}})");
    // The text "true" is not the boolean, so this is a failure. Its error is present though empty
    // and is passed on as it is; b, which has no error key, gets a default text.
    send(R"({"id":"4","method":"editorStatusResult","params":{"operationID":"c","ok":"true","error":""}})");
    // ok alone does not make a project delete succeed: with no further field in the answer, the
    // request fails with a default text.
    send(R"({"id":"5","method":"catalogProjectDeleteResult","params":{"operationID":"d","ok":true}})");
    EXPECT_EQ(outcomes, (std::vector<std::string>{
                            R"(ok:{"ok":true,"operationID":"a","result":{"x":1}})",
                            "error:状态未确认，请重新核对",
                            "error:",
                            "error:项目删除未完成，请重试。",
                        }));
    EXPECT_EQ(output(), (std::vector<std::string>{R"({"id":"1","result":true})", R"({"id":"2","result":true})",
                                                  R"({"id":"3","result":true})", R"({"id":"4","result":true})",
                                                  R"({"id":"5","result":true})"}));
    // The time-outs were cancelled with their answers.
    m_scheduler.advance(60s);
    EXPECT_EQ(outcomes.size(), 4u);
}

TEST_F(HostTest, TimeOutsFailWithTheirKindsText)
{
    std::vector<std::string> outcomes;
    m_host.requestProjectActivity(recorder(outcomes));
    m_host.requestNotificationMerge(QJsonObject{{"operationID", "m"}}, recorder(outcomes));
    m_host.requestFieldsEdit(QJsonObject{{"operationID", "0F0F0F0F-0000-4000-8000-00000000000F"}}, recorder(outcomes));
    // One millisecond short of five seconds, which pins the project activity limit from both
    // sides: nothing at 4999 ms, failure at 5000.
    m_scheduler.advance(4999ms);
    EXPECT_TRUE(outcomes.empty());
    m_scheduler.advance(1ms);
    EXPECT_EQ(outcomes, std::vector<std::string>{"error:读取项目活动超时，请重试。"});
    // The clock now stands at 15 seconds and the merge has failed too; the next step brings it to
    // 30, where the field edit follows.
    m_scheduler.advance(10s);
    EXPECT_EQ(outcomes.back(), "error:目标需求未确认，请重新选择。");
    m_scheduler.advance(15s);
    EXPECT_EQ(outcomes.back(), "error:未能确认任务字段保存，请重新读取后核对，勿重复提交。");
    EXPECT_EQ(outcomes.size(), 3u);
    // A late answer completes nothing.
    send(R"({"id":"late","method":"editorFieldsResult","params":{"operationID":"0F0F0F0F-0000-4000-8000-00000000000F","ok":true}})");
    EXPECT_EQ(outcomes.size(), 3u);
}

TEST_F(HostTest, RefusalsBeforeSending)
{
    std::vector<std::string> outcomes;
    // A missing operation ID and one that is a number are refused with the text also used when no
    // host is connected, and no event goes out.
    m_host.requestStatusEdit(QJsonObject{}, recorder(outcomes));
    m_host.requestFieldsEdit(QJsonObject{{"operationID", 5}}, recorder(outcomes));
    m_host.requestNotificationMerge(QJsonObject{{"operationID", "m"}}, recorder(outcomes));
    // The same operation ID is still waiting, so the second merge is refused and the first keeps
    // its place. The repeated project delete below is refused too, with its own text.
    m_host.requestNotificationMerge(QJsonObject{{"operationID", "m"}}, recorder(outcomes));
    m_host.requestProjectDelete("P", "d", std::nullopt, recorder(outcomes));
    m_host.requestProjectDelete("P", "d", std::nullopt, recorder(outcomes));
    // Eight project activity requests may wait at once; the ninth is refused and gives the last
    // outcome in the list.
    for (int i = 0; i < 9; ++i)
        m_host.requestProjectActivity(recorder(outcomes));
    EXPECT_EQ(outcomes, (std::vector<std::string>{
                            "error:主体未连接，未能确认状态保存。请重新核对。",
                            "error:主体未连接，未能确认任务字段保存。请重新核对。",
                            "error:正在确认截图归属",
                            "error:项目删除仍在处理中，请稍后重新读取目录。",
                            "error:暂未能读取项目列表，请重试。",
                        }));
    EXPECT_EQ(output().size(), 2u + 8u); // one event per accepted request
    EXPECT_EQ(m_host.pendingCount(HostRequestKind::projectActivity), 8u);
}

TEST_F(HostTest, EndOfInputFailsEveryWaitingRequestOnceInOrder)
{
    std::vector<std::string> outcomes;
    // Sent in exactly the reverse of the order expected below, so answering in the order of
    // sending would fail the comparison.
    m_host.requestStatusEdit(QJsonObject{{"operationID", "s"}}, recorder(outcomes));
    m_host.requestNotificationMerge(QJsonObject{{"operationID", "m"}}, recorder(outcomes));
    m_host.requestFieldsEdit(QJsonObject{{"operationID", "0F0F0F0F-0000-4000-8000-00000000000F"}}, recorder(outcomes));
    m_host.requestNoteEdit("c", "n", "b", recorder(outcomes));
    m_host.requestProjectActivity(recorder(outcomes));
    m_host.requestProjectDelete("P", "d", std::nullopt, recorder(outcomes));
    bool closes = false;
    // The completion is ignored, so the close stays in progress and the second closeWithoutHost
    // finds it unfinished.
    m_host.setComponentClose([&closes](std::function<void(bool)>) { closes = true; });
    m_host.closeWithoutHost();
    m_host.closeWithoutHost();
    EXPECT_EQ(outcomes, (std::vector<std::string>{
                            "error:主体已断开，未能确认项目删除。请重新读取目录。",
                            "error:主体已断开，请重新打开项目列表。",
                            "error:主体已断开，未能确认备注保存。请保留输入后重试。",
                            "error:主体已断开，字段提交状态未知；输入已保留，请核对回执后重试。",
                            "error:主体已断开，未能确认并入。请重新打开核对。",
                            "error:主体已断开，未能确认状态保存。请重新读取后核对。",
                        }));
    EXPECT_TRUE(closes);
    m_scheduler.advance(60s);
    EXPECT_EQ(outcomes.size(), 6u);
}

TEST_F(HostTest, AfterEndOfInputEveryKindFailsAtOnceWithItsNotConnectedText)
{
    m_host.setComponentClose([](std::function<void(bool)>) {});
    // Empty bytes stand for the end of input, after which the bridge counts the host as gone.
    m_host.receive({});
    output();
    std::vector<std::string> outcomes;
    // A valid UUID, so the field edit is not refused for its ID; that refusal has the same text
    // and would hide the difference.
    const QJsonObject payload{{"operationID", "6F1C2A9E-0B4D-4C3A-9E21-7D5B8A6C4F10"}};
    m_host.requestProjectDelete("P", "d", 1, recorder(outcomes));
    m_host.requestProjectActivity(recorder(outcomes));
    m_host.requestNoteEdit("c", "n", "b", recorder(outcomes));
    m_host.requestStatusEdit(payload, recorder(outcomes));
    m_host.requestFieldsEdit(payload, recorder(outcomes));
    m_host.requestNotificationMerge(payload, recorder(outcomes));
    EXPECT_EQ(outcomes, (std::vector<std::string>{
                            "error:主体未连接，项目未删除。",
                            "error:暂未能读取项目列表，请重试。",
                            "error:主体未连接，备注未保存。",
                            "error:主体未连接，未能确认状态保存。请重新核对。",
                            "error:主体未连接，未能确认任务字段保存。请重新核对。",
                            "error:主体未连接，未并入截图。",
                        }));
    EXPECT_TRUE(output().empty()) << "nothing is sent to a host that is gone";
    for (std::size_t kind = 0; kind < kHostRequestKinds; ++kind)
        EXPECT_EQ(m_host.pendingCount(static_cast<HostRequestKind>(kind)), 0u);
}

TEST_F(HostTest, ComponentCloseStartsOnceWhileInProgress)
{
    int closeCalls = 0;
    std::function<void(bool)> pending;
    // The completion is kept instead of called, which leaves the close in progress. Until it is
    // called, a further closeWithoutHost does not ask the component again.
    m_host.setComponentClose([&](std::function<void(bool)> completion) {
        ++closeCalls;
        pending = std::move(completion);
    });
    m_host.closeWithoutHost();
    m_host.closeWithoutHost();
    EXPECT_EQ(closeCalls, 1);
    pending(false); // editor refused: the next request tries again
    m_host.closeWithoutHost();
    EXPECT_EQ(closeCalls, 2);
}

TEST_F(HostTest, TerminationRequestsFollowTheConnection)
{
    int closeCalls = 0;
    m_host.setComponentClose([&](std::function<void(bool)>) { ++closeCalls; });
    std::vector<std::string> outcomes;
    m_host.requestNoteEdit("c", "n", "b", recorder(outcomes));
    output();

    // Connected: the host decides; nothing is failed or closed.
    m_host.requestTermination();
    EXPECT_EQ(output(), std::vector<std::string>{R"({"event":"quit-requested"})"});
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(closeCalls, 0);

    // End of input (an unterminated tail is dropped, not parsed), repeated,
    // then termination requests: one failure per request, one close.
    m_host.receive(R"({"id":"tail","method":"bogus"})");
    m_host.receive({});
    EXPECT_FALSE(m_host.parentConnected());
    m_host.receive({});
    m_host.requestTermination();
    m_host.requestTermination();
    EXPECT_EQ(output(), std::vector<std::string>{});
    EXPECT_EQ(outcomes, std::vector<std::string>{"error:主体已断开，未能确认备注保存。请保留输入后重试。"});
    EXPECT_EQ(closeCalls, 1);
}

TEST_F(HostTest, NotificationMergeResultAnswersWithASnapshot)
{
    // Supplies tasks alone; the six contract numbers in the expected text are added by the bridge.
    m_host.setSnapshotSource([] { return QJsonObject{{"tasks", QJsonArray{}}}; });
    std::vector<std::string> outcomes;
    m_host.requestNotificationMerge(QJsonObject{{"operationID", "m"}}, recorder(outcomes));
    output();
    send(R"({"id":"1","method":"notificationMergeResult","params":{"operationID":"m","ok":true}})");
    // Nothing waits under this ID, yet the reply is the same snapshot and no outcome is added.
    send(R"({"id":"2","method":"notificationMergeResult","params":{"operationID":"unknown","ok":true}})");
    EXPECT_EQ(outcomes, std::vector<std::string>{"ok:{}"});
    const std::string snapshot =
        R"({"assignmentContract":1,"catalogCreationContract":1,"catalogNameContract":1,"requesterContract":1,)"
        R"("taskFieldContract":1,"taskMutationContract":1,"tasks":[]})";
    EXPECT_EQ(output(), (std::vector<std::string>{R"({"id":"1","result":)" + snapshot + "}",
                                                  R"({"id":"2","result":)" + snapshot + "}"}));
}

TEST_F(HostTest, PlainEvents)
{
    m_host.sendTrashRequest("C");
    m_host.sendEditorVisibility(false, std::nullopt);
    m_host.sendChanged(); // no snapshot source: reported as an error event
    const std::vector<std::string> lines = output();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"({"captureID":"C","event":"trash-request"})");
    EXPECT_EQ(lines[1], R"({"captureID":"","event":"editor-visibility","visible":false})");
    EXPECT_NE(lines[2].find(R"("event":"error")"), std::string::npos);
}

} // namespace
} // namespace corvane

namespace corvane {
namespace {

// The island as the bridge sees it; its busy count is set by the test.
class CountingIsland final : public HostIsland {
public:
    void parentDisconnected() override { calls.push_back("parentDisconnected"); }
    void shutdown() override { calls.push_back("shutdown"); }
    int busy() const override { return busyCount; }

    int busyCount = 0;
    std::vector<std::string> calls;
};

TEST_F(HostTest, RefusedOrphanCloseIsRetriedUntilTheComponentCloses)
{
    std::vector<bool> answers = {false, false, true};
    int closeCalls = 0;
    m_host.setComponentClose([&](std::function<void(bool)> completion) {
        // at() throws when the script runs out, so a fourth close would not pass unnoticed. The
        // completion is called before this function returns, so the bridge has to cope with an
        // answer that arrives while it is still asking.
        completion(answers.at(static_cast<std::size_t>(closeCalls++)));
    });
    m_host.receive({});
    EXPECT_EQ(closeCalls, 1);
    // The retry is due 100 ms after a refusal: none at 99, one at 100, the next at 200.
    m_scheduler.advance(99ms);
    EXPECT_EQ(closeCalls, 1);
    m_scheduler.advance(1ms);
    EXPECT_EQ(closeCalls, 2);
    m_scheduler.advance(100ms);
    EXPECT_EQ(closeCalls, 3);
    // Closed: nothing is retried any more.
    m_scheduler.advance(10s);
    EXPECT_EQ(closeCalls, 3);
}

TEST_F(HostTest, IslandWorkHoldsTheOrphanCloseAndHearsOfTheDisconnect)
{
    CountingIsland* island = nullptr;
    HostParts parts = withComponentMethods();
    // The host owns the island; the test keeps a plain pointer to set its busy count, which is
    // valid as long as the host keeps the island.
    parts.makeIsland = [&island](const QUrl&, std::function<bool(const QJsonObject&)>) {
        auto made = std::make_unique<CountingIsland>();
        island = made.get();
        return made;
    };
    m_host.setParts(std::move(parts));
    m_host.island();
    ASSERT_NE(island, nullptr);

    int closeCalls = 0;
    m_host.setComponentClose([&](std::function<void(bool)> completion) {
        ++closeCalls;
        completion(true);
    });
    island->busyCount = 1;
    // A busy island refuses a close request with an error, and the component is not asked.
    send(R"({"id":"c","method":"close"})");
    EXPECT_EQ(output(), std::vector<std::string>{R"({"error":"附件、截图或文件架正在保存，请稍后退出","id":"c"})"});

    m_host.receive({});
    m_host.receive({});
    EXPECT_EQ(island->calls, std::vector<std::string>{"parentDisconnected"});
    // Three retry periods pass without reaching the component, since the island is still busy.
    // Once it is idle the next one, at 400 ms, closes the component and shuts the island down.
    m_scheduler.advance(300ms);
    EXPECT_EQ(closeCalls, 0);
    island->busyCount = 0;
    m_scheduler.advance(100ms);
    EXPECT_EQ(closeCalls, 1);
    EXPECT_EQ(island->calls, (std::vector<std::string>{"parentDisconnected", "shutdown"}));
}

TEST_F(HostTest, FieldEditsNeedAUuidOperationID)
{
    std::vector<std::string> outcomes;
    // op-1 is text but no UUID, so it is refused before anything is registered or sent.
    m_host.requestFieldsEdit(QJsonObject{{"operationID", "op-1"}, {"title", "x"}}, recorder(outcomes));
    EXPECT_EQ(outcomes, std::vector<std::string>{"error:主体未连接，未能确认任务字段保存。请重新核对。"});
    EXPECT_EQ(output(), std::vector<std::string>{});
    EXPECT_EQ(m_host.pendingCount(HostRequestKind::fields), 0u);

    const QString id = "6F1C2A9E-0B4D-4C3A-9E21-7D5B8A6C4F10";
    m_host.requestFieldsEdit(QJsonObject{{"operationID", id}, {"title", "x"}}, recorder(outcomes));
    EXPECT_EQ(m_host.pendingCount(HostRequestKind::fields), 1u);
    EXPECT_EQ(output(), std::vector<std::string>{
        R"({"event":"editor-fields-request","operationID":"6F1C2A9E-0B4D-4C3A-9E21-7D5B8A6C4F10","title":"x"})"});
}

TEST_F(HostTest, ARequestWithATextIDButNoMethodIsAnsweredUnderThatID)
{
    // Four of these seven requests carry a text ID and lack a usable method name; each gets the
    // same error under its ID. The other three have no text ID that a reply could be matched by,
    // so they are dropped without a line.
    send(R"({"id":"a"})");
    send(R"({"id":"b","method":7,"params":{}})");
    send(R"({"id":"c","method":null})");
    send(R"({"id":"d","method":["snapshot"]})");
    send(R"({"id":7,"method":"snapshot"})"); // no text id: nothing to answer under
    send(R"({"method":"snapshot"})");
    send(R"({"params":{}})");
    EXPECT_EQ(output(), (std::vector<std::string>{R"({"error":"无效请求","id":"a"})", R"({"error":"无效请求","id":"b"})",
                                                  R"({"error":"无效请求","id":"c"})", R"({"error":"无效请求","id":"d"})"}));
}

TEST_F(HostTest, EveryRoutedMethodHasItsParameterTable)
{
    // Comparing the two as sets catches a name missing on either side. A set would hide a table
    // listed twice, so the result of each insert is checked as well.
    std::set<std::string> routed;
    for (const std::string& name : m_host.methodNames())
        routed.insert(name);
    std::set<std::string> described;
    for (const MethodParams& method : m_host.methodParams()) {
        EXPECT_TRUE(described.insert(method.method).second) << "listed twice: " << method.method;
        if (method.wholeParams) {
            EXPECT_TRUE(method.fields.empty()) << method.method << " reads its params itself";
        }
    }
    EXPECT_EQ(routed, described);
    // And nothing in the table is unknown to the dispatch.
    for (const std::string& name : described) {
        // No line is required, as a method may answer later; one that does come must not be the
        // unknown-method error.
        send((R"({"id":"x","method":")" + name + R"(","params":{"captureID":7}})").c_str());
        for (const std::string& line : output())
            EXPECT_EQ(line.find("未知主体接口"), std::string::npos) << line;
    }
}

namespace {

// One letter serves text and nonEmptyText alike. The switch has no default, so a compiler can
// point at a new ParamType not handled here; the return below it covers a value outside the
// enumeration.
QJsonValue fittingValue(ParamType type)
{
    switch (type) {
    case ParamType::text:
    case ParamType::nonEmptyText:
        return "x";
    case ParamType::boolean:
        return true;
    case ParamType::integer:
        return 3;
    case ParamType::object:
        return QJsonObject{};
    case ParamType::textList:
        return QJsonArray{"x"};
    case ParamType::textMap:
        return QJsonObject{{"a", "b"}};
    }
    return {};
}

// Values of another type that a careless host might send for each type.
std::vector<QJsonValue> wrongValues(ParamType type)
{
    // Near misses as well as plainly different types: 1.5 is a number but not an integer, and a
    // list or map may have the right shape with a wrong element, as in [1]. The number of values
    // per type feeds the total of 20 that a later test expects.
    switch (type) {
    case ParamType::text:
    case ParamType::nonEmptyText:
        return {5, QJsonObject{{"id", "x"}}, QJsonArray{"x"}, true};
    case ParamType::boolean:
        return {"true", 1, QJsonArray{}};
    case ParamType::integer:
        return {"3", 1.5, true};
    case ParamType::object:
        return {"x", QJsonArray{}, 0};
    case ParamType::textList:
        return {"x", QJsonArray{1}, QJsonObject{}};
    case ParamType::textMap:
        return {QJsonArray{}, QJsonObject{{"a", 1}}};
    }
    return {};
}

} // namespace

// The component's rows are routed by the bridge and read their parameters
// there; with every parameter fitting, only the missing component is left.
TEST_F(HostTest, TheComponentsMethodsWithoutAComponentSaySo)
{
    // With each listed field filled in, no parameter error can come first, so the reply has to be
    // the one about the missing component. A row without fields is sent with empty params.
    for (const HostMethod& row : componentMethods()) {
        QJsonObject params;
        for (const ParamField& field : row.params.fields)
            params.insert(field.key, fittingValue(field.type));
        m_host.dispatch(QJsonObject{{"id", "n"}, {"method", row.params.method}, {"params", params}});
        EXPECT_EQ(output(), std::vector<std::string>{R"({"error":"截图组件未接入","id":"n"})"}) << row.params.method;
    }
    // Without their rows the bridge does not know them.
    Host bare(std::vector<std::string>{"host"}, m_writer, m_scheduler, m_permission);
    // This host had no parts set, so it lacks the component's rows. It writes through the same
    // writer, which is why output() sees its reply.
    bare.dispatch(QJsonObject{{"id", "u"}, {"method", "getNativeCatalog"}});
    EXPECT_EQ(output(), std::vector<std::string>{R"({"error":"未知主体接口：getNativeCatalog","id":"u"})"});
}

TEST_F(HostTest, AWrongTypeForAnyRefusedParameterIsRefusedWithItsKey)
{
    int checked = 0;
    for (const MethodParams& method : m_host.methodParams()) {
        // The first bad parameter gives the reply, so those before the tested one must fit;
        // otherwise their error would come instead of the expected key.
        QJsonObject fitting; // every field before the one under test, with its type
        for (const ParamField& field : method.fields) {
            if (field.rule == ParamRule::refused) {
                for (const QJsonValue& wrong : wrongValues(field.type)) {
                    QJsonObject params = fitting;
                    params.insert(field.key, wrong);
                    m_host.dispatch(QJsonObject{{"id", "w"}, {"method", method.method}, {"params", params}});
                    const std::string expected =
                        std::string(R"({"error":"参数类型无效：)") + field.key + R"(","id":"w"})";
                    EXPECT_EQ(output(), std::vector<std::string>{expected})
                        << method.method << " " << field.key << " " << QJsonDocument(params).toJson().toStdString();
                    ++checked;
                }
                // The right type and null (JSON's "none") pass the check.
                for (const QJsonValue& right : {fittingValue(field.type), QJsonValue(QJsonValue::Null)}) {
                    QJsonObject params = fitting;
                    params.insert(field.key, right);
                    m_host.dispatch(QJsonObject{{"id", "r"}, {"method", method.method}, {"params", params}});
                    // Other errors are allowed here, since later parameters are absent and may be
                    // required; just the wrong-type text is ruled out.
                    for (const std::string& line : output())
                        EXPECT_EQ(line.find("参数类型无效"), std::string::npos) << method.method << " " << line;
                }
            }
            fitting.insert(field.key, fittingValue(field.type));
        }
    }
    // The sum of wrongValues over the refused fields: four for a text, three for a boolean,
    // integer, object or list, two for a map. It guards against loops that check nothing, and has
    // to change with a new refused field or a new wrong value.
    EXPECT_EQ(checked, 20);
    // The parameters a wrong type is refused for, listed apart from the table
    // so a field dropped from it shows here.
    std::vector<std::string> refusedFields;
    for (const MethodParams& method : m_host.methodParams()) {
        for (const ParamField& field : method.fields) {
            if (field.rule == ParamRule::refused)
                refusedFields.push_back(std::string(method.method) + "." + field.key);
        }
    }
    EXPECT_EQ(refusedFields, (std::vector<std::string>{
                                 "addAttachments.paths", "addAttachments.operationID", "addAttachments.automaticScreenshot",
                                 "addAttachments.targetVersionID", "configureNativeCatalog.expectedRevision",
                                 "createHostMaterial.captureIDs"}));
}

TEST_F(HostTest, AFieldItsReaderRefusesKeepsItsOwnTextBeforeALaterWrongType)
{
    // In each row one parameter is refused by its own reader and a later one has the wrong type.
    // The earlier refusal wins, so checking all types up front would change these texts. In the
    // third row captureID 7 is reported as missing, not as a wrong type.
    const std::vector<std::pair<const char*, const char*>> rows = {
        {R"({"id":"1","method":"configureNativeCatalog","params":{"values":{"a":1},"expectedRevision":"3"}})",
         R"({"error":"目录参数无效。","id":"1"})"},
        {R"({"id":"2","method":"createHostMaterial","params":{"captureIDs":"x"}})",
         R"({"error":"新建交付项缺少原始归属基线","id":"2"})"},
        {R"({"id":"3","method":"addAttachments","params":{"captureID":7,"paths":"x"}})",
         R"({"error":"缺少参数：captureID","id":"3"})"},
        {R"({"id":"4","method":"hostWorkFile","params":{"reference":"x"}})", R"({"error":"缺少参数：action","id":"4"})"},
    };
    for (const auto& [request, expected] : rows) {
        send(request);
        EXPECT_EQ(output(), std::vector<std::string>{expected}) << request;
    }
}

TEST_F(HostTest, IslandFolderIsBesideTheDataFolder)
{
    // The folder is a sibling of the data folder, however many slashes end the path. Cutting
    // /Work/Data/ at its last slash would wrongly give /Work/Data/Island.
    EXPECT_EQ(Host::islandFolder("/Work/Data"), "/Work/Island");
    EXPECT_EQ(Host::islandFolder("/Work/Data/"), "/Work/Island");
    EXPECT_EQ(Host::islandFolder("/Work/Data//"), "/Work/Island");
}

} // namespace
} // namespace corvane
