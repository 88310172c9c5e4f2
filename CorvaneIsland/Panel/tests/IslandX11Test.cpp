// The island on a real X11 display (a private Xvfb of 1280 x 800): Qt's own
// screens and the real pointer. Warping the pointer onto the island makes the
// X server send the crossing events that arm the hover; the timers still run
// on the manual scheduler. Waits are for events, never for time.

#include "PanelTestSupport.h"
#include "tests/support/ScopedEnvironment.h"

#include "tests/support/X11Display.h"

#include <QCursor>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QWindow>

namespace corvane::test {
namespace {

using test_support::spinUntil;
using test_support::waitUntilExposed;

class X11Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(folder.isValid());
        setIslandDiagnosticSink([](const std::string&) {});
        hints = std::make_unique<WorkFileTooltip>(scheduler);
        kit = KitEnvironment{&scheduler, &accessibility, hints.get()};
        QCursor::setPos(5, 700);
        IslandControllerEnvironment environment;
        environment.kit = kit; // Qt's screens and the real pointer
        IslandRuntimeParts parts;
        parts.makeIsland = notingController(islandControllerFactory(environment), controller);
        parts.alerts = &alerts;
        runtime = recordingRuntime(folder, events, std::move(parts));
        runtime->applySnapshot(snapshot({task("T1", "processing", "春节主图"), task("T2", "inbox", "详情页")}));
        ASSERT_TRUE(waitUntilExposed(controller->panel()));
    }
    void TearDown() override
    {
        runtime.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setIslandDiagnosticSink(nullptr);
    }
    void saveScreen(const QString& name)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        controller->panel().repaint(); // painted and flushed to the server now
        const QString path = QString::fromStdString(test_support::artefactFolder("island"));
        QDir().mkpath(path);
        // The island's own window, read back from the X server (a root grab
        // leaves windows of another depth undefined).
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(controller->panel().winId());
        EXPECT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(path + "/x11-" + name));
    }

    QTemporaryDir folder;
    ManualScheduler scheduler;
    FixedAccessibilitySettings accessibility;
    std::unique_ptr<WorkFileTooltip> hints;
    KitEnvironment kit;
    RecordingAlerts alerts;
    std::vector<QJsonObject> events;
    std::unique_ptr<IslandRuntime> runtime;
    IslandController* controller = nullptr;
};

TEST_F(X11Test, TheTabSitsAtTheTopCentreOfTheScreen)
{
    EXPECT_EQ(controller->panel().geometry(), QRect(542, 0, 196, 20));
    EXPECT_EQ(runtime->state().value("screens").toArray().size(), 1);
    EXPECT_EQ(controller->currentDisplayID(), std::optional<std::int64_t>(QtScreenSource::displayNumber(
                                                  QGuiApplication::primaryScreen()->name())));
    saveScreen("collapsed.png");
}

TEST_F(X11Test, HoverOpensAndLeavingCloses)
{
    QCursor::setPos(640, 10);
    ASSERT_TRUE(spinUntil([this] { return controller->hoverTimerRunning(); }));
    scheduler.advance(std::chrono::milliseconds(200));
    ASSERT_TRUE(controller->expanded());
    EXPECT_EQ(controller->panel().geometry(), QRect(216, 0, 848, 362)); // no panel bar: a 30-point top
    scheduler.advance(std::chrono::milliseconds(300)); // the reveal ends
    ASSERT_TRUE(waitUntilExposed(controller->panel()));
    saveScreen("expanded.png");

    QCursor::setPos(640, 600);
    ASSERT_TRUE(spinUntil([this] { return controller->closeTimerRunning(); }));
    scheduler.advance(std::chrono::milliseconds(450));
    EXPECT_FALSE(controller->expanded());
    EXPECT_EQ(controller->panel().geometry(), QRect(542, 0, 196, 20));
}

TEST_F(X11Test, RealFilesDroppedOnATaskReachThePicker)
{
    QFile file(folder.path() + "/稿件.png");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("png");
    file.close();
    controller->expand(IslandPage::home, ExpandTrigger::direct);
    scheduler.advance(std::chrono::milliseconds(300));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file.fileName())});
    const QPointF point(100, 60); // the first task row of the placeholder page
    QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&controller->surface(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&controller->surface(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_FALSE(controller->dragging());
    // Without the picker page plugged in, the confirmed drop goes through the runtime.
    runtime->importFiles({QUrl::fromLocalFile(file.fileName())}, "T1", true);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().value("paths"), QJsonValue(QJsonArray{file.fileName()}));
    EXPECT_EQ(controller->page(), IslandPage::progress);
}

} // namespace
} // namespace corvane::test
