/*
 * Builds a runtime whose island factory is wrapped, so the test keeps a raw pointer to the
 * controller the runtime owns. SetUp prepares the hints, the kit and one screen before makeRuntime
 * wires them in; enable then sends numbered snapshots through the runtime, which is how tasks
 * reach the controller. Tests move time with advance and the pointer by hand, then read the
 * widgets, the recorded events and what the page callbacks captured. The controller pointer dies
 * with the runtime.
 */
#pragma once
// A real runtime with a real island controller on the offscreen platform: a
// manual scheduler for every timer, a pointer placed by hand, fixed screens
// and accessibility answers, and a recording host.

#include "../../Runtime/tests/RuntimeTestSupport.h"
#include "tests/support/ScopedEnvironment.h"

#include "CorvaneIsland/Kit/AccessibilitySettings.h"
#include "CorvaneIsland/Kit/PassiveLabel.h"
#include "CorvaneIsland/Kit/WorkFileTooltip.h"
#include "CorvaneIsland/Panel/IslandController.h"
#include "CorvaneIsland/Panel/IslandPointer.h"
#include "CorvaneIsland/Panel/NotchShell.h"

#include <QCoreApplication>
#include <QDir>

#include <chrono>

namespace corvane::test {

// The menu bar is cut from the high-y edge: a 1440 x 900 frame at the origin leaves a visible area
// of 1440 x 868 that still starts at y 0.
inline IslandScreen screen(std::int64_t id, QRectF frame, double menuBar = 32)
{
    IslandScreen s;
    s.id = id;
    s.name = QStringLiteral("Screen %1").arg(id);
    s.frame = frame;
    s.visible = QRectF(frame.x(), frame.y(), frame.width(), frame.height() - menuBar);
    return s;
}

// The runtime's island factory, noting in `made` each controller it builds.
template <typename Factory>
decltype(IslandRuntimeParts::makeIsland) notingController(Factory factory, IslandController*& made)
{
    // `made` is held by reference, so that variable must outlive the returned function. The cast
    // is unchecked: the factory has to build an IslandController.
    return [factory = std::move(factory), &made](IslandRuntime& runtime) {
        auto island = factory(runtime);
        made = static_cast<IslandController*>(island.get());
        return island;
    };
}

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        setIslandDiagnosticSink([](const std::string&) {});
        hints = std::make_unique<WorkFileTooltip>(scheduler);
        kit = KitEnvironment{&scheduler, &accessibility, hints.get()};
        screens.list = {screen(1, QRectF(0, 0, 1440, 900))};
        makeRuntime();
    }
    void TearDown() override
    {
        // The runtime goes while the scheduler, screens and alerts it points to still exist.
        // Deletions it deferred run next, with the silent sink still in place.
        runtime.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setIslandDiagnosticSink(nullptr);
    }
    void makeRuntime()
    {
        IslandControllerEnvironment environment;
        environment.kit = kit;
        environment.screens = &screens;
        environment.pointer = &pointer;
        environment.pages.showTargetPicker = [this](IslandController&, const std::vector<QUrl>& files,
                                                    const std::optional<std::string>& taskID) {
            pickerFiles = files;
            pickerTask = taskID;
            ++pickerShown;
        };
        environment.pages.addToShelf = [this](IslandController&, const std::vector<QUrl>& urls) { shelved = urls; };
        // Read at each call, so a test can change pageHold after the runtime is built.
        environment.pages.shelfHold = [this] { return pageHold; };
        IslandRuntimeParts parts;
        parts.makeIsland = notingController(islandControllerFactory(environment), controller);
        parts.alerts = &alerts;
        parts.screens = &screens;
        runtime = recordingRuntime(folder, events, std::move(parts));
    }
    void enable(std::vector<QJsonObject> tasks = {task("T1", "processing", "春节主图"), task("T2", "inbox", "详情页")},
                QJsonObject configuration = {{"enabled", true}})
    {
        // The revision grows with each call, starting at 1, so a later snapshot is never numbered
        // like an earlier one.
        QJsonObject s = snapshot(std::move(tasks), ++revision);
        s.insert("configuration", configuration);
        runtime->applySnapshot(s);
    }
    void advance(int ms) { scheduler.advance(std::chrono::milliseconds(ms)); }
    // The pointer at a point of the panel, in its own top-left coordinates.
    void pointAtPanel(double x, double y)
    {
        // Screen y grows upwards while the argument counts down from the panel's top. A 362-high
        // panel at y 538 turns 10 into 538 + 362 - 10 = 890. The panel must already have a layout.
        const QRectF frame = controller->layout()->frame;
        pointer.position = QPointF(frame.x() + x, frame.y() + frame.height() - y);
    }
    void pointAway() { pointer.position = QPointF(5, 5); }
    std::vector<QString> labelTexts(QWidget& root) const
    {
        std::vector<QString> texts;
        // Visibility is judged relative to root, so a hidden ancestor above root does not drop the
        // label.
        for (PassiveLabel* l : root.findChildren<PassiveLabel*>())
            if (l->isVisibleTo(&root) && l->parent())
                texts.push_back(l->text());
        return texts;
    }
    bool hasLabel(QWidget& root, const QString& text) const
    {
        for (const QString& t : labelTexts(root))
            if (t == text)
                return true;
        return false;
    }
    QString artefacts() const
    {
        const QString path = QString::fromStdString(test_support::artefactFolder("island"));
        QDir().mkpath(path);
        return path;
    }
    // Names a path in the temporary folder; nothing is created there.
    QUrl file(const QString& name) const { return QUrl::fromLocalFile(folder.path() + "/" + name); }

    QTemporaryDir folder;
    ManualScheduler scheduler;
    FixedAccessibilitySettings accessibility;
    std::unique_ptr<WorkFileTooltip> hints;
    KitEnvironment kit;
    FixedScreens screens;
    ManualIslandPointer pointer;
    RecordingAlerts alerts;
    std::vector<QJsonObject> events;
    // Declared after the objects it points to, since members are destroyed in reverse order.
    std::unique_ptr<IslandRuntime> runtime;
    IslandController* controller = nullptr;
    int revision = 0;
    std::vector<QUrl> pickerFiles;
    std::optional<std::string> pickerTask;
    int pickerShown = 0;
    std::vector<QUrl> shelved;
    IslandPageHold pageHold; // what the stand-in shelf holds the panel for
};

} // namespace corvane::test
