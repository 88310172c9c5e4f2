// The whole capture road on a real X display: a drag on the overlay, the real
// screenshot tool, the real store, the flight, the OCR engine on the
// screenshot, the committed result and the panel; and the same road with the
// engine failing, timing out and answering after an undo.

#include "CorvaneCaptureComponent/Component/tests/ComponentFixture.h"
#include "tests/support/ScopedEnvironment.h"

#include "CorvaneCaptureComponent/Capture/SelectionOverlay.h"

#include "platform/Uuid.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <filesystem>

namespace corvane::test {
namespace {

using namespace std::chrono_literals;

// A chat message in large, clear text on white, where the user will drag.
class ChatWindow : public QWidget {
public:
    // Without a frame the window has no title bar or border, so its content fills the given
    // rectangle and the drag below can rely on fixed positions.
    explicit ChatWindow(const QRect& geometry) : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setGeometry(geometry);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        // A size in pixels does not depend on the screen's DPI, so the text is equally large for
        // the recognition on any display. The words drawn here are the ones the recognition test
        // looks for.
        font.setPixelSize(44);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(40, 40, width() - 80, height() - 80), Qt::TextWordWrap,
                         QStringLiteral("张三：请做一张活动海报\n尺寸 1080×1920，明天下午五点前交"));
    }
};

// SetUp() prepares the services and the window but does not build the component. A test calls
// make() itself, after choosing m_realEngine, and then takes a capture with captureRoad().
class ComponentRoadTest : public ComponentFixture {
protected:
    void SetUp() override
    {
        ComponentFixture::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run through run-under-xvfb.sh";
        m_adjust = [this](CorvaneComponent::Services& services, CorvaneComponent::Configuration& configuration) {
            services.capture.screenshotTool = QString::fromStdString(test_support::requiredEnvironment("CORVANE_SCREENSHOT_TOOL"));
            services.capture.stagingDirectory = QString::fromStdString(path("staging"));
            // Ties the flight to the test's timers. The count is divided by 1000 to give seconds,
            // so a count of 16 becomes 0.016.
            services.flight.mediaTime = [this] { return m_timers.now().count() / 1000.0; };
            services.flight.showPanel = true;
            // Read when make() runs the adjustment, which is why the flag has to be set before it.
            if (m_realEngine) {
                configuration.pythonExecutable = "/usr/bin/python3";
                services.ocr.bridgeScript.reset();
            }
        };
        m_chat = std::make_unique<ChatWindow>(QRect(100, 80, 1100, 360));
        m_chat->show();
        // The screenshot takes what is really on the screen, so the window must be exposed before
        // a drag starts.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_chat.get()));
    }

    // The bridge's capture road up to the panel; returns the new capture's id.
    std::string captureRoad()
    {
        // Stays empty if prepare() does not answer before it returns, and the check then fails
        // just as it does for a refusal.
        std::optional<bool> prepared;
        m_component->capture().prepare([&](const Result<void>& answer) { prepared = answer.ok(); });
        EXPECT_EQ(prepared, true);
        const QUrl output = QUrl::fromLocalFile(QString::fromStdString(m_root + "/capture-" + newUuid() + ".png"));
        std::optional<CorvaneComponent::CaptureResult> result;
        m_component->capture().capture(output, [&](const CorvaneComponent::CaptureResult& r) { result = r; });
        const auto panels = m_component->capture().controller().panels();
        if (panels.empty()) {
            ADD_FAILURE() << "no overlay";
            return {};
        }
        CaptureSelectionView* view = panels.front()->view();
        // The window covers x 100 to 1200 and y 80 to 440, so a drag from (120, 100) to (1180,
        // 420) stays 20 pixels inside it on every side and takes in the text.
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(120, 100));
        QTest::mouseMove(view, QPoint(600, 250));
        QTest::mouseMove(view, QPoint(1180, 420));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(1180, 420));
        // The overlay has to be gone before the picture is taken, or it would be in it. The 150 ms
        // that follow are moved by hand on the test's timers and not waited for.
        EXPECT_TRUE(spin([&] { return m_component->capture().controller().panels().empty(); }));
        QTest::qWait(0);
        m_timers.advance(150ms);
        EXPECT_TRUE(spin([&] { return result.has_value(); }));
        // Three endings are told apart: no answer, an error, and success without a region, which
        // means that the user cancelled. Callers get an empty id for them.
        if (!result || !result->ok() || !result->value()) {
            ADD_FAILURE() << "capture not saved: "
                          << (!result ? "none" : result->ok() ? "cancelled" : result->error().text());
            return {};
        }
        const CapturedRegion& region = *result->value();
        const std::string file = region.outputURL.toLocalFile().toStdString();
        const std::string id = m_component->capture().importScreenshot(region.outputURL, m_clock->nowSeconds());
        // Recognition starts before the flight, so both are under way together and the panel may
        // open before or after the text is known.
        m_component->recognition().recognize(id);
        const QImage image(QString::fromStdString(file));
        EXPECT_FALSE(image.isNull());
        bool landed = false;
        m_component->capture().animate(image, region.rect, region.releasePoint, QPointF(640, 790), [&] {
            landed = true;
            m_component->results().showNotification(id, QRectF(540, 760, 200, 30));
        });
        // At most 400 frames of 16 ms, or 6.4 seconds of test time, so a flight that does not land
        // fails the check below instead of hanging.
        for (int frame = 0; frame < 400 && !landed; ++frame) {
            m_timers.advance(16ms);
            QCoreApplication::processEvents();
        }
        EXPECT_TRUE(landed);
        m_component->capture().resume();
        // The picture was loaded and imported earlier, so the bridge's file is no longer needed.
        std::filesystem::remove(file);
        return id;
    }

    bool m_realEngine = false;
    std::unique_ptr<ChatWindow> m_chat;
};

TEST_F(ComponentRoadTest, ScreenshotBecomesARecognisedTask)
{
    m_realEngine = true;
    make();
    ASSERT_TRUE(m_component->recognition().isReady());
    const std::string id = captureRoad();
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(m_panel->shown, id);
    EXPECT_EQ(std::count(m_log->begin(), m_log->end(), "editor.resume"), 1);
    // Both conditions are needed: the run must have ended and its result must have reached the
    // record.
    ASSERT_TRUE(
        spin([&] { return m_component->recognition().running().empty() && record(id).ocrStatus != "pending"; }));
    const TaskRecord task = record(id);
    EXPECT_NE(task.ocrStatus, "failed") << task.ocrError;
    EXPECT_EQ(task.requester, "张三");
    EXPECT_EQ(task.size, "1080×1920");
    EXPECT_NE(task.rawText.find("海报"), std::string::npos) << task.rawText;
    EXPECT_EQ(runFolders(id).size(), 1u);
    EXPECT_TRUE(m_errors.empty());
    // The stored screenshot is the dragged region, and the bridge's file is gone.
    const QImage stored(QString::fromStdString(m_component->store().attachmentURL(*task.originalAttachment(), id)));
    // 1180 - 120 gives 1060 and 420 - 100 gives 320, so the stored picture has one pixel for each
    // unit dragged.
    EXPECT_EQ(stored.size(), QSize(1060, 320));
}

TEST_F(ComponentRoadTest, EngineFailureAndTimeOutMarkTheTaskFailed)
{
    make();
    engineFails();
    const std::string failed = captureRoad();
    ASSERT_TRUE(spin([&] { return record(failed).ocrStatus == "failed"; }));
    EXPECT_EQ(m_errors.size(), 1u);

    engineHangs();
    const std::string slow = captureRoad();
    // Time is moved only once the engine is running, so that the 91 seconds below count against a
    // started recognition.
    ASSERT_TRUE(spin([&] { return engineStarted(); }));
    m_timers.advance(90s);
    m_timers.advance(1s);
    ASSERT_TRUE(spin([&] { return record(slow).ocrStatus == "failed"; }));
    EXPECT_EQ(record(slow).ocrError, "OCR 识别超过 90 秒，截图已保留。可以重试或手动填写。");
}

TEST_F(ComponentRoadTest, AnswerAfterUndoIsNeverStored)
{
    make();
    engineWaits(kEngineResult);
    const std::string id = captureRoad();
    // The undo must come while the engine is still holding back its answer; otherwise the test
    // would cover the removal of a finished task.
    ASSERT_TRUE(spin([&] { return engineStarted(); }));
    m_panel->callbacks.onUndo();
    EXPECT_FALSE(m_panel->shown);
    EXPECT_FALSE(m_component->store().task(id));
    EXPECT_TRUE(m_component->recognition().running().empty());
    // Ending a recognition by an undo is not a failure, so nothing is reported to the user.
    EXPECT_TRUE(m_errors.empty());
}

} // namespace
} // namespace corvane::test
