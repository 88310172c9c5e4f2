// The capture in a Wayland session, with the screenshot portal of the test's
// own on a private bus: the frozen frame under the overlay, the cut at the
// frame's pixel density, and what each of the portal's other answers becomes.
// Offscreen windows; the drag is sent to the overlay's view.
#include "CorvaneCaptureComponent/Capture/CaptureController.h"
#include "CorvaneCaptureComponent/Capture/SelectionOverlay.h"
#include "CaptureTestApp.h"

#include "platform/tests/PrivatePortalBus.h"
#include "tests/support/EventLoopWaits.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <optional>

namespace corvane {
namespace {

using namespace std::chrono_literals;
using test::PortalBehaviour;
using test_support::spinUntil;

// No two pixels alike, so a shifted or scaled cut cannot pass.
QImage patternImage(QSize size)
{
    // Red and green hold the low eight bits of x and y, blue the rest of both: pixel (300, 10)
    // gives red 44, green 10, blue 16. Blue stays unambiguous while both sides are below 4096,
    // well above the 1280 by 800 frame used here.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x & 255, y & 255, ((x >> 8) * 16 + (y >> 8)) & 255));
    }
    return image;
}

// Gives each test a folder, a private bus and a completion counter of its own. Tests that loop
// over rows call TearDown() and SetUp() themselves between rows, so both have to work repeatedly
// on one fixture object. The scheduler is not renewed there: its clock runs on from row to row.
class CapturePortalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::captureTestApp();
        m_dir.emplace();
        ASSERT_TRUE(m_dir->isValid());
        // Cleared by hand because a looping test reuses the same fixture object, where the
        // previous row's count and outcome would still stand.
        m_calls = 0;
        m_outcome.reset();
        m_bus = std::make_unique<test::PrivatePortalBus>();
        const QString error = m_bus->start(m_dir->path());
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }

    void TearDown() override
    {
        // The controller goes first, while the bus it was given by name still runs. One turn of
        // the event loop then handles what it queued, deferred deletions included, before the bus
        // and last the folder under it disappear. On members already empty the resets do nothing.
        m_controller.reset();
        QTest::qWait(0);
        m_bus.reset();
        m_dir.reset();
    }

    CaptureController& controller()
    {
        CaptureController::Configuration configuration;
        configuration.stagingDirectory = m_dir->filePath("staging");
        // One fixed screen of 640 by 400 points, whatever the machine has, so the expected
        // rectangles can be written as plain numbers.
        configuration.screens = [] { return ScreenSpace({kScreen}, 0); };
        configuration.screenReading = ScreenReading::portal;
        configuration.portalBus = m_bus->clientName();
        m_controller = std::make_unique<CaptureController>(m_scheduler, configuration);
        // Permission is granted by default so that start() goes on to the portal. A test may
        // replace this check between controller() and the start, as the test of an unanswered
        // check does.
        m_controller->permissionCheck = [] { return true; };
        m_controller->permissionAppName = QStringLiteral("Corvane");
        return *m_controller;
    }

    void start()
    {
        // Builds a new controller for each call, replacing the one before. The counter goes up at
        // every completion, which lets the tests notice a second one.
        controller().start(QUrl::fromLocalFile(m_dir->filePath("out/capture.png")), nullptr,
                           [this](const CaptureOutcome& o) {
                               ++m_calls;
                               // Flattened to plain values, so the tests can still read the
                               // outcome after the callback has returned.
                               m_outcome = test::EndedCapture::of(o);
                           });
    }

    QString frameFile(const QImage& image)
    {
        // The name is fixed, so each call overwrites the last picture and the tests can look for
        // this one path to see whether the portal's file was removed.
        const QString file = m_dir->filePath("portal-frame.png");
        // EXPECT and not ASSERT: an ASSERT returns without a value, which does not compile in a
        // function returning a QString.
        EXPECT_TRUE(image.save(file));
        return QUrl::fromLocalFile(file).toString();
    }

    QStringList stagingLeftovers() const
    {
        // A staging folder that was never created gives an empty list too, so this also holds for
        // captures that end before saving.
        return QDir(m_dir->filePath("staging")).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }

    static constexpr QRect kScreen{0, 0, 640, 400};
    std::optional<QTemporaryDir> m_dir;
    ManualScheduler m_scheduler;
    std::unique_ptr<test::PrivatePortalBus> m_bus;
    // Declared after the scheduler and the bus, so it is destroyed before them even if TearDown()
    // did not run.
    std::unique_ptr<CaptureController> m_controller;
    int m_calls = 0;
    std::optional<test::EndedCapture> m_outcome;
};

TEST_F(CapturePortalTest, SelectionIsCutFromTheFrozenFrameAtItsScale)
{
    for (const int scale : {1, 2}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        TearDown();
        SetUp();
        // The screen stays 640 by 400 points while the frame has 640 by 400 or 1280 by 800 pixels,
        // so the scale can only come from the frame itself.
        const QImage frame = patternImage(kScreen.size() * scale);
        ASSERT_TRUE(m_bus->startPortal(PortalBehaviour::frameAt(frameFile(frame))));
        start();
        // Also stops on an early completion, so that a failed capture is reported at once with its
        // message and not as a wait that ran out.
        ASSERT_TRUE(spinUntil([&] { return !m_controller->panels().empty() || m_calls > 0; }));
        ASSERT_EQ(m_calls, 0) << m_outcome->message.toStdString();
        EXPECT_FALSE(QFile::exists(m_dir->filePath("portal-frame.png"))) << "the portal's file is left";

        CaptureSelectionView* view = m_controller->panels().front()->view();
        // View points count down from the top. The drag covers 160 by 90 points, and its lower
        // edge at 150 becomes 400 - 150 = 250 in the global rectangle checked below.
        const QPoint from(100, 60), to(260, 150);
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        QTest::mouseMove(view, to);
        // The frozen frame under the dimming, for a person to look at.
        QImage shown(view->size() * scale, QImage::Format_ARGB32_Premultiplied);
        shown.setDevicePixelRatio(scale);
        shown.fill(Qt::transparent);
        QPainter painter(&shown);
        // Painted between the move and the release, while the selection is still being dragged.
        view->paintOverlay(painter);
        painter.end();
        shown.save(test::artefactPath(QStringLiteral("portal-overlay-scale%1.png").arg(scale)));
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        // The test's clock moves only when told to, so the time after the release is supplied by
        // hand. The capture has to be complete when this call returns.
        m_scheduler.advance(150ms);
        ASSERT_EQ(m_calls, 1);
        ASSERT_EQ(m_outcome->kind, test::EndedCapture::Kind::captured) << m_outcome->message.toStdString();
        // Global points: the origin is the screen's bottom-left corner.
        EXPECT_EQ(m_outcome->rect, QRectF(100, 400 - 150, 160, 90));

        const QImage stored(m_dir->filePath("out/capture.png"));
        // A QRect made from two corners includes both, hence the one pixel taken off: at scale 2
        // it runs from (200, 120) to (519, 299), which is 320 by 180 pixels.
        const QImage expected = frame.copy(QRect(from * scale, to * scale - QPoint(1, 1)));
        ASSERT_EQ(stored.size(), expected.size());
        // The format read back from the PNG may differ from the pattern's, so it is brought to
        // RGB32 before the images are compared.
        EXPECT_EQ(stored.convertToFormat(QImage::Format_RGB32), expected);
        EXPECT_TRUE(stagingLeftovers().isEmpty());
    }
}

TEST_F(CapturePortalTest, AStagingFolderOpenToOthersFailsTheSave)
{
    const QString staging = m_dir->filePath("staging");
    ASSERT_TRUE(QDir().mkpath(staging));
    // All rights for the owner, plus read and enter for others. The folder has to exist like this
    // before the capture starts, so that the controller finds it and does not create its own.
    ASSERT_TRUE(QFile::setPermissions(staging, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                   | QFileDevice::ReadOther | QFileDevice::ExeOther));
    ASSERT_TRUE(m_bus->startPortal(PortalBehaviour::frameAt(frameFile(patternImage(kScreen.size())))));
    start();
    ASSERT_TRUE(spinUntil([&] { return !m_controller->panels().empty() || m_calls > 0; }));
    CaptureSelectionView* view = m_controller->panels().front()->view();
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(view, QPoint(60, 60));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(60, 60));
    m_scheduler.advance(150ms);
    ASSERT_EQ(m_calls, 1);
    // The overlay still opens and takes the drag; the folder is refused only at the save. The
    // message names the folder and ends with the system's text for a path that already exists.
    EXPECT_EQ(m_outcome->message, CaptureText::saveFailedPrefix + QStringLiteral("create private folder ") + staging
                                      + QStringLiteral(": File exists"));
    EXPECT_FALSE(QFile::exists(m_dir->filePath("out/capture.png")));
    EXPECT_TRUE(stagingLeftovers().isEmpty());
}

TEST_F(CapturePortalTest, AnswersWithoutAFrameEndTheCaptureBeforeAnyOverlay)
{
    // In the portal's protocol response 1 means the user cancelled and 2 that the request ended
    // some other way. The first becomes a cancelled capture without text, the second a failure; a
    // uri that is no local file gets the same message as 2. Only a missing portal gives the
    // permission text with the app's name.
    const struct Row {
        const char* name;
        std::optional<PortalBehaviour> portal; // none: no portal on the bus
        test::EndedCapture::Kind kind;
        QString message;
    } rows[] = {
        {"refused by the user", PortalBehaviour::responding(1), test::EndedCapture::Kind::cancelled, {}},
        {"portal missing", std::nullopt, test::EndedCapture::Kind::failed, CaptureText::permissionDenied(QStringLiteral("Corvane"))},
        {"other failure", PortalBehaviour::responding(2), test::EndedCapture::Kind::failed, CaptureText::invalidScreenshot},
        {"malformed uri", PortalBehaviour::frameAt(QStringLiteral("https://example.org/x.png")),
         test::EndedCapture::Kind::failed, CaptureText::invalidScreenshot},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        if (row.portal) {
            ASSERT_TRUE(m_bus->startPortal(*row.portal));
        }
        start();
        // The caller must get control back before the outcome arrives, even where no portal exists
        // to ask.
        EXPECT_EQ(m_calls, 0) << "completed inside start()";
        ASSERT_TRUE(spinUntil([&] { return m_calls > 0; }));
        EXPECT_EQ(m_calls, 1);
        EXPECT_EQ(m_outcome->kind, row.kind);
        EXPECT_EQ(m_outcome->message, row.message);
        EXPECT_TRUE(m_controller->panels().empty());
        EXPECT_FALSE(m_controller->isActive());
    }
}

TEST_F(CapturePortalTest, TheCompletionMayDestroyTheController)
{
    const struct Row {
        const char* name;
        bool frame; // a frame, then a selection; else the user refuses
        test::EndedCapture::Kind kind;
    } rows[] = {
        {"refused in the portal's dialog", false, test::EndedCapture::Kind::cancelled},
        {"captured", true, test::EndedCapture::Kind::captured},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        ASSERT_TRUE(m_bus->startPortal(row.frame ? PortalBehaviour::frameAt(frameFile(patternImage(kScreen.size())))
                                                 : PortalBehaviour::responding(1)));
        controller().start(QUrl::fromLocalFile(m_dir->filePath("out/capture.png")), nullptr,
                           [this](const CaptureOutcome& o) {
                               ++m_calls;
                               m_outcome = test::EndedCapture::of(o);
                               // The outcome is copied first, then the controller is destroyed
                               // while its own completion call is still on the stack. After
                               // calling back it must not touch its members again.
                               m_controller.reset();
                           });
        if (row.frame) {
            ASSERT_TRUE(spinUntil([&] { return !m_controller->panels().empty(); }));
            CaptureSelectionView* view = m_controller->panels().front()->view();
            QTest::mousePress(view, Qt::LeftButton, {}, QPoint(10, 10));
            QTest::mouseMove(view, QPoint(60, 60));
            QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(60, 60));
            m_scheduler.advance(150ms);
        }
        ASSERT_TRUE(spinUntil([&] { return m_calls > 0; }));
        EXPECT_EQ(m_outcome->kind, row.kind) << m_outcome->message.toStdString();
        EXPECT_EQ(m_controller, nullptr);
        // One more turn of the event loop runs whatever the destroyed controller left queued; none
        // of it may complete the capture again.
        QTest::qWait(0);
        EXPECT_EQ(m_calls, 1);
        EXPECT_TRUE(stagingLeftovers().isEmpty());
    }
}

TEST_F(CapturePortalTest, FrameNotFittingTheScreensOrNotAnImageFails)
{
    // Empty bytes mark the row that uses a real picture: 640 by 640 has the ratio 1, the screen
    // 640 by 400 has 1.6, so no single scale fits both sides.
    const struct Row {
        const char* name;
        QByteArray bytes;
        QString message;
    } rows[] = {
        {"not an image", "not a png", CaptureText::invalidScreenshot},
        {"other proportions", {}, CaptureText::displayChanged},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        QString uri;
        if (row.bytes.isEmpty()) {
            uri = frameFile(patternImage(QSize(640, 640)));
        } else {
            // Takes the same file name as frameFile(), but with text in place of PNG data. It is
            // closed before the portal hands out its uri, so the bytes are on disk by then.
            QFile file(m_dir->filePath("portal-frame.png"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(row.bytes);
            file.close();
            uri = QUrl::fromLocalFile(file.fileName()).toString();
        }
        ASSERT_TRUE(m_bus->startPortal(PortalBehaviour::frameAt(uri)));
        start();
        ASSERT_TRUE(spinUntil([&] { return m_calls > 0; }));
        EXPECT_EQ(m_outcome->kind, test::EndedCapture::Kind::failed);
        EXPECT_EQ(m_outcome->message, row.message);
        EXPECT_TRUE(m_controller->panels().empty());
    }
}

TEST_F(CapturePortalTest, SilentPortalTimesOutLikeTheToolAndItsLateFrameIsRemoved)
{
    ASSERT_TRUE(m_bus->startPortal(PortalBehaviour::silent()));
    start();
    // The request has to reach the portal before the clock moves; it travels over the bus, which
    // needs the event loop and not the scheduler.
    ASSERT_TRUE(spinUntil([&] { return !m_bus->portal()->lastRequestPath().isEmpty(); }));
    // 11999 ms and 1 ms add up to the limit of 12 seconds, which checks both sides of the
    // boundary. The outcome must come within the second step.
    m_scheduler.advance(11999ms);
    EXPECT_EQ(m_calls, 0);
    m_scheduler.advance(1ms);
    ASSERT_EQ(m_calls, 1);
    EXPECT_EQ(m_outcome->message, CaptureText::toolTimedOut);
    // The desktop's dialog is answered later: the frame it saved goes unread,
    // and the capture stays ended.
    const QString late = frameFile(patternImage(kScreen.size()));
    m_bus->portal()->respondLate(0, {{QStringLiteral("uri"), late}});
    // The file disappears only if the answer is still listened for after the time-out. That is
    // also why the request must not have been closed, unlike after cancel().
    EXPECT_TRUE(spinUntil([&] { return !QFile::exists(m_dir->filePath("portal-frame.png")); }));
    EXPECT_EQ(m_bus->portal()->requestObject.closes, 0);
    EXPECT_EQ(m_calls, 1);
    EXPECT_TRUE(m_controller->panels().empty());
}

TEST_F(CapturePortalTest, ACheckThePortalLeftUnansweredIsATimeOutNotARefusal)
{
    for (const bool mayBlock : {false, true}) {
        SCOPED_TRACE(mayBlock ? "check on its own thread" : "check in place");
        TearDown();
        SetUp();
        // Set after controller() has installed its granting check and before the start; the
        // fixture's start() would build another controller and lose it. The return type is written
        // out because a body that only throws would otherwise count as returning void.
        controller().permissionCheck = [] () -> bool { throw portalSilentError(); };
        // With true the exception is thrown on another thread and still has to arrive as the same
        // outcome as a check made in place.
        m_controller->permissionCheckMayBlock = mayBlock;
        m_controller->start(QUrl::fromLocalFile(m_dir->filePath("out/capture.png")), nullptr,
                            [this](const CaptureOutcome& o) {
                                ++m_calls;
                                m_outcome = test::EndedCapture::of(o);
                            });
        ASSERT_TRUE(spinUntil([&] { return m_calls > 0; }));
        EXPECT_EQ(m_outcome->kind, test::EndedCapture::Kind::failed);
        EXPECT_EQ(m_outcome->message, CaptureText::toolTimedOut);
        EXPECT_FALSE(m_controller->isActive());
    }
}

TEST_F(CapturePortalTest, APortalThatNeverRepliesToTheCallTimesOutLikeTheTool)
{
    // The bus gives up on the call itself after the same 12 seconds.
    ASSERT_TRUE(m_bus->startPortal(PortalBehaviour::noReply()));
    start();
    // The scheduler is never advanced here, so this limit runs in real time, and the wait is given
    // 30 seconds to outlast the 12.
    ASSERT_TRUE(spinUntil([&] { return m_calls > 0; }, 30s));
    EXPECT_EQ(m_outcome->kind, test::EndedCapture::Kind::failed);
    EXPECT_EQ(m_outcome->message, CaptureText::toolTimedOut);
    EXPECT_TRUE(m_controller->panels().empty());
}

TEST_F(CapturePortalTest, CancelWhileWaitingForTheFrameClosesTheRequest)
{
    ASSERT_TRUE(m_bus->startPortal(PortalBehaviour::silent()));
    start();
    // Cancelling before the portal has the request would leave nothing to close.
    ASSERT_TRUE(spinUntil([&] { return !m_bus->portal()->lastRequestPath().isEmpty(); }));
    EXPECT_TRUE(m_controller->isWaiting());
    m_controller->cancel();
    // Cancelling completes inside the call, whereas the close travels over the bus and has to be
    // waited for.
    ASSERT_EQ(m_calls, 1);
    EXPECT_EQ(m_outcome->kind, test::EndedCapture::Kind::cancelled);
    EXPECT_TRUE(spinUntil([&] { return m_bus->portal()->requestObject.closes == 1; }));
    // Goes well past the 12 second limit: the time-out of the cancelled capture must not complete
    // it a second time.
    m_scheduler.advance(60s);
    EXPECT_EQ(m_calls, 1);
    // The next capture is accepted.
    EXPECT_FALSE(m_controller->isActive());
}

} // namespace
} // namespace corvane
