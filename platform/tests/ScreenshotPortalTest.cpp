// The screenshot portal's client against a small portal of the test's own on a
// private bus daemon.
#include "platform/ScreenshotPortal.h"

#include "PrivatePortalBus.h"
#include "TempFolderTest.h"
#include "TestApp.h"
#include "tests/support/EventLoopWaits.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSemaphore>
#include <QUrl>

#include <unistd.h>

#include <optional>

namespace corvane {
namespace {

using std::chrono::milliseconds;
using Status = PortalFrame::Status;
using test::PortalBehaviour;
using test_support::spinUntil;

// A bus of the test's own, and optionally a portal on it.
class ScreenshotPortalTest : public testing::TempFolderTest {
protected:
    // The folder comes first because the bus is started inside m_dir, and the application object
    // exists before any bus traffic.
    void SetUp() override
    {
        TempFolderTest::SetUp();
        test::testApp();
        m_bus = std::make_unique<test::PrivatePortalBus>();
        const QString error = m_bus->start(QString::fromStdString(m_dir));
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }

    // Reverse order of SetUp: the bus goes before the folder it was started in.
    void TearDown() override
    {
        m_bus.reset();
        TempFolderTest::TearDown();
    }

    void startPortal(PortalBehaviour behaviour)
    {
        ASSERT_TRUE(m_bus->startPortal(std::move(behaviour)));
        m_portal = m_bus->portal();
    }

    // Runs the event loop until the request completes (the guard only stops
    // a hung test; nothing is timed).
    std::optional<PortalFrame> awaitFrame(ScreenshotPortal& portal)
    {
        // Stays empty when the wait ends without an answer, so callers assert on the optional
        // before they read the frame.
        std::optional<PortalFrame> result;
        portal.requestFrame([&](const PortalFrame& frame) { result = frame; });
        EXPECT_TRUE(spinUntil([&] { return result.has_value(); }));
        return result;
    }

    QString fileUri(const std::string& name) const
    {
        return QUrl::fromLocalFile(QString::fromStdString(path(name))).toString();
    }

    const QString& client() const { return m_bus->clientName(); }

    // Time-outs given to the portal client run on this clock, which stands still until a test
    // advances it. Its pendingCount also shows whether a finished request left a timer behind.
    ManualScheduler m_scheduler;
    // Borrowed from m_bus. It is null until startPortal, and TearDown does not clear it, so a test
    // that rebuilds the bus calls startPortal again before using it.
    test::FakeScreenshotPortal* m_portal = nullptr;

private:
    std::unique_ptr<test::PrivatePortalBus> m_bus;
};

TEST_F(ScreenshotPortalTest, AnsweredFrameIsReadRemovedAndAskedWithoutSelection)
{
    // The response signal can overtake the reply to the call that started the request. Both orders
    // must give the same frame.
    for (const bool responseFirst : {true, false}) {
        SCOPED_TRACE(responseFirst ? "response before reply" : "response after reply");
        // The framework has already run SetUp once, so each pass first discards that bus and
        // folder and then builds new ones. The last pass is torn down by the framework.
        TearDown();
        SetUp();
        startPortal(PortalBehaviour::frameAt(fileUri("out.png"), responseFirst));
        writeText("out.png", "frame bytes");
        ScreenshotPortal portal(m_scheduler, client());
        const auto frame = awaitFrame(portal);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->status, Status::taken) << frame->detail.toStdString();
        EXPECT_EQ(frame->bytes, QByteArray("frame bytes"));
        // The client takes the file over: once its bytes are read, it is removed from where the
        // portal saved it.
        EXPECT_FALSE(entries().contains("out.png"));
        const QVariantMap options = m_portal->lastOptions();
        EXPECT_EQ(options.value(QStringLiteral("interactive")), QVariant(false));
        // The client picks the token and the request path ends with it, so the path can be worked
        // out before the reply arrives. That is what makes an early response catchable.
        EXPECT_TRUE(m_portal->lastRequestPath().endsWith(options.value(QStringLiteral("handle_token")).toString()));
        EXPECT_FALSE(portal.pending());
        EXPECT_EQ(m_scheduler.pendingCount(), 0u) << "time-out left behind";
    }
}

TEST_F(ScreenshotPortalTest, AnswersOtherThanAFrame)
{
    // Codes 1 and 2 map straight to refused and failed. Code 0 claims success, so its results must
    // then name a local file: a map with just "path", or an https address, is a malformed answer
    // and not a failure of the portal.
    const struct Row {
        const char* name;
        PortalBehaviour behaviour;
        Status status;
    } rows[] = {
        {"refused by the user", PortalBehaviour::responding(1), Status::refused},
        {"other failure", PortalBehaviour::responding(2), Status::failed},
        {"call error", PortalBehaviour::callError(), Status::failed},
        {"no uri", PortalBehaviour::responding(0, {{QStringLiteral("path"), QStringLiteral("/tmp/x.png")}}),
         Status::malformedAnswer},
        {"web uri", PortalBehaviour::frameAt(QStringLiteral("https://example.org/x.png")), Status::malformedAnswer},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        startPortal(row.behaviour);
        ScreenshotPortal portal(m_scheduler, client());
        const auto frame = awaitFrame(portal);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->status, row.status) << frame->detail.toStdString();
        EXPECT_TRUE(frame->bytes.isEmpty());
    }
}

TEST_F(ScreenshotPortalTest, MissingPortalIsUnavailable)
{
    // The bus is running but startPortal was not called, so the answer is a definite no and not
    // silence. The 5000 ms is an upper bound on the wait.
    EXPECT_EQ(ScreenshotPortal::answers(client(), milliseconds(5000)), ScreenshotPortal::Reply::no);
    ScreenshotPortal portal(m_scheduler, client());
    const auto frame = awaitFrame(portal);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->status, Status::unavailable) << frame->detail.toStdString();
}

TEST_F(ScreenshotPortalTest, PresentPortalAnswers)
{
    // This portal would refuse a frame with code 1 and still counts as present: the probe asks
    // whether it is there, not whether the user would agree.
    startPortal(PortalBehaviour::responding(1));
    EXPECT_EQ(ScreenshotPortal::answers(client(), milliseconds(5000)), ScreenshotPortal::Reply::yes);
}

TEST_F(ScreenshotPortalTest, AHungPortalIsSilentNotAbsent)
{
    startPortal(PortalBehaviour::responding(1));
    // The portal's thread is held, as a stopped portal process is.
    QSemaphore held;
    // The semaphore starts at zero, so the queued call blocks the portal's thread until the
    // release below. Without that release the thread would stay stuck.
    QMetaObject::invokeMethod(m_portal, [&held] { held.acquire(); });
    EXPECT_EQ(ScreenshotPortal::answers(client(), milliseconds(300)), ScreenshotPortal::Reply::silent);
    held.release();
    // The same portal answers once its thread is free, so an earlier silent result is not
    // remembered.
    EXPECT_EQ(ScreenshotPortal::answers(client(), milliseconds(5000)), ScreenshotPortal::Reply::yes);
}

TEST_F(ScreenshotPortalTest, SilentPortalTimesOutOnTheSchedulerAndItsLateFrameIsRemoved)
{
    startPortal(PortalBehaviour::silent());
    ScreenshotPortal portal(m_scheduler, client(), milliseconds(12000));
    std::optional<PortalFrame> result;
    int completions = 0;
    portal.requestFrame([&](const PortalFrame& frame) {
        result = frame;
        ++completions;
    });
    // The clock may move only after the call has reached the portal. Otherwise the request could
    // time out first, and respondLate would have no request to answer.
    ASSERT_TRUE(spinUntil([&] { return !m_portal->lastRequestPath().isEmpty(); }));
    // One millisecond short of the 12000 limit nothing may complete; the next step lands on it
    // exactly.
    m_scheduler.advance(milliseconds(11999));
    EXPECT_FALSE(result);
    m_scheduler.advance(milliseconds(1));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, Status::timedOut);
    EXPECT_FALSE(portal.pending());
    // The desktop's dialog is answered later: the frame it saved goes.
    writeText("late.png", "late frame");
    // The request has already completed as timed out, but its answer is still watched for, so that
    // a frame saved too late does not stay on disk.
    m_portal->respondLate(0, {{QStringLiteral("uri"), fileUri("late.png")}});
    EXPECT_TRUE(spinUntil([&] { return !entries().contains("late.png"); })) << "the late frame is left";
    // Not closed: a portal that closes a request whose dialog is up may still
    // save a frame, and then never say where.
    EXPECT_EQ(m_portal->requestObject.closes, 0);
    // The late answer cleans up the file without calling the callback a second time.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(m_scheduler.pendingCount(), 0u) << "the late answer's watch left behind";
}

TEST_F(ScreenshotPortalTest, ACallThePortalNeverRepliesToTimesOut)
{
    // The bus's own time-out of the call ends it before the scheduler's.
    startPortal(PortalBehaviour::noReply());
    ScreenshotPortal portal(m_scheduler, client(), milliseconds(300));
    // The manual clock is not advanced in this test, so the scheduler's time-out cannot fire. The
    // bus error that ends the call must be reported as timedOut too, not as failed or unavailable.
    const auto frame = awaitFrame(portal);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->status, Status::timedOut) << frame->detail.toStdString();
}

TEST_F(ScreenshotPortalTest, CancelledRequestNeverCompletesAndItsLateFrameIsRemoved)
{
    startPortal(PortalBehaviour::silent());
    ScreenshotPortal portal(m_scheduler, client());
    bool completed = false;
    portal.requestFrame([&](const PortalFrame&) { completed = true; });
    ASSERT_TRUE(spinUntil([&] { return !m_portal->lastRequestPath().isEmpty(); }));
    portal.cancel();
    // Unlike a time-out, cancel closes the request on the portal, and does so once.
    ASSERT_TRUE(spinUntil([&] { return m_portal->requestObject.closes > 0; }));
    EXPECT_EQ(m_portal->requestObject.closes, 1);
    writeText("late.png", "late frame");
    m_portal->respondLate(0, {{QStringLiteral("uri"), fileUri("late.png")}});
    // Closing does not end the watch: a frame saved in spite of it is still removed.
    EXPECT_TRUE(spinUntil([&] { return !entries().contains("late.png"); })) << "the late frame is left";
    // Timers left over from the cancelled request fall due here and must not reach the callback.
    m_scheduler.advance(milliseconds(60000));
    EXPECT_FALSE(completed);
}

TEST_F(ScreenshotPortalTest, ALateAnswerIsAwaitedOnlyForAWhile)
{
    startPortal(PortalBehaviour::silent());
    ScreenshotPortal portal(m_scheduler, client(), milliseconds(1000));
    std::optional<PortalFrame> result;
    portal.requestFrame([&](const PortalFrame& frame) { result = frame; });
    ASSERT_TRUE(spinUntil([&] { return !m_portal->lastRequestPath().isEmpty(); }));
    m_scheduler.advance(milliseconds(1000));
    ASSERT_TRUE(result);
    // The time-out at 1000 started the watch, so advancing by exactly the window ends it and
    // leaves the scheduler empty.
    m_scheduler.advance(ScreenshotPortal::kLateAnswerWindow);
    EXPECT_EQ(m_scheduler.pendingCount(), 0u);
    // Past the window nothing is removed any more.
    writeText("later.png", "someone's file");
    m_portal->respondLate(0, {{QStringLiteral("uri"), fileUri("later.png")}});
    // A negative check has no event to wait for, so it spins for 300 ms of real time and expects
    // the file to be there still.
    EXPECT_FALSE(spinUntil([&] { return !entries().contains("later.png"); }, milliseconds(300)));
}

// The answer's file, without a bus.
class PortalAnswerTest : public testing::TempFolderTest {};

TEST_F(PortalAnswerTest, ReadsOnlyAPlainFileOfOursNamedByALocalFileUrl)
{
    writeText("frame.png", "pixels");
    // The link points to a file that would be accepted by itself, so the refusal below is about
    // the link.
    ASSERT_EQ(::symlink(path("frame.png").c_str(), path("link.png").c_str()), 0);
    const QString folder = QString::fromStdString(m_dir);
    const struct Row {
        const char* name;
        QVariantMap results;
        Status status;
    } rows[] = {
        {"uri not text", {{QStringLiteral("uri"), 7}}, Status::malformedAnswer},
        {"relative", {{QStringLiteral("uri"), QStringLiteral("frame.png")}}, Status::malformedAnswer},
        {"other host", {{QStringLiteral("uri"), QStringLiteral("file://elsewhere") + folder + "/frame.png"}},
         Status::malformedAnswer},
        {"with query", {{QStringLiteral("uri"), QStringLiteral("file://") + folder + "/frame.png?x=1"}},
         Status::malformedAnswer},
        {"missing file", {{QStringLiteral("uri"), QStringLiteral("file://") + folder + "/none.png"}},
         Status::unreadable},
        {"link", {{QStringLiteral("uri"), QStringLiteral("file://") + folder + "/link.png"}}, Status::unreadable},
        {"folder", {{QStringLiteral("uri"), QStringLiteral("file://") + folder}}, Status::unreadable},
    };
    for (const Row& row : rows) {
        const PortalFrame frame = portalFrameFromAnswer(0, row.results);
        EXPECT_EQ(frame.status, row.status) << row.name << ": " << frame.detail.toStdString();
    }
    // Nothing was removed by a refused answer.
    EXPECT_EQ(entries(), (std::set<std::string>{"frame.png", "link.png"}));
    // "localhost" names this machine, so it is accepted like an empty host.
    const PortalFrame frame =
        portalFrameFromAnswer(0, {{QStringLiteral("uri"), QStringLiteral("file://localhost") + folder + "/frame.png"}});
    EXPECT_EQ(frame.status, Status::taken) << frame.detail.toStdString();
    EXPECT_EQ(frame.bytes, QByteArray("pixels"));
    // The frame was removed after reading. The link now points nowhere but is still listed, since
    // the folder listing does not follow it.
    EXPECT_EQ(entries(), (std::set<std::string>{"link.png"}));
}

} // namespace
} // namespace corvane
