// One frame of the expanded island painted offscreen: the panel with the home
// page full of task rows (the placeholder rows stand in for the work list),
// rendered into an image of the panel's size, beside clearing that image (the
// baseline). Prints the frame time and the goal of 2 ms at the end.

#include "CorvaneIsland/Kit/AccessibilitySettings.h"
#include "CorvaneIsland/Kit/WorkFileTooltip.h"
#include "CorvaneIsland/Panel/IslandController.h"
#include "CorvaneIsland/Panel/IslandPointer.h"
#include "CorvaneIsland/Runtime/IslandDiagnostic.h"
#include "CorvaneIsland/Runtime/IslandRuntime.h"
#include "MedianTimes.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using namespace corvane;

class OneScreen final : public ScreenSource {
public:
    std::vector<IslandScreen> screens() const override
    {
        IslandScreen screen;
        screen.id = 1;
        screen.name = QStringLiteral("bench");
        screen.frame = QRectF(0, 0, 1920, 1080);
        screen.visible = QRectF(0, 0, 1920, 1048);
        return {screen};
    }
};

// Member order matters: the runtime is given pointers to the scheduler, settings, tooltip, screens
// and pointer, so it is declared after them and destroyed before them.
struct Island {
    QTemporaryDir folder;
    ManualScheduler scheduler;
    FixedAccessibilitySettings accessibility;
    std::unique_ptr<WorkFileTooltip> hints = std::make_unique<WorkFileTooltip>(scheduler);
    OneScreen screens;
    ManualIslandPointer pointer;
    std::unique_ptr<IslandRuntime> runtime;
    // Not owned: it points into the island handed to the runtime, and is set when makeIsland runs.
    IslandController* controller = nullptr;

    explicit Island(int taskCount)
    {
        setIslandDiagnosticSink([](const std::string&) {});
        IslandControllerEnvironment environment;
        environment.kit = KitEnvironment{&scheduler, &accessibility, hints.get()};
        environment.screens = &screens;
        environment.pointer = &pointer;
        IslandRuntimeParts parts;
        auto factory = islandControllerFactory(environment);
        // The lambda captures this, so an Island must stay where it was built. The factory is
        // copied in because the local one ends with the constructor. The cast is unchecked and
        // relies on the factory making an IslandController.
        parts.makeIsland = [this, factory](IslandRuntime& r) {
            auto made = factory(r);
            controller = static_cast<IslandController*>(made.get());
            return made;
        };
        parts.screens = &screens;
        // The callback does nothing with the object it gets and reports success.
        runtime = std::make_unique<IslandRuntime>(QUrl::fromLocalFile(folder.path() + "/Island"),
                                                  [](const QJsonObject&) { return true; }, std::move(parts));
        QJsonArray tasks;
        for (int i = 0; i < taskCount; ++i)
            tasks.append(QJsonObject{{"id", QStringLiteral("T%1").arg(i)},
                                     {"title", QStringLiteral("春节活动主视觉海报第 %1 版").arg(i)},
                                     {"status", "processing"},
                                     {"activityAt", "2026-12-14T08:00:00.000Z"}});
        // Applied before expand, so the tasks are there when the page opens. controller must have
        // been set by the time expand is called.
        runtime->applySnapshot(QJsonObject{{"taskMutationContract", 1},
                                           {"mutationSession", "bench"},
                                           {"revision", 1},
                                           {"tasks", tasks},
                                           {"configuration", QJsonObject{{"enabled", true}}}});
        controller->expand(IslandPage::home, ExpandTrigger::direct);
        scheduler.advance(std::chrono::milliseconds(300)); // the opening reveal ends
        // No event loop runs here, so objects released with deleteLater would otherwise linger;
        // this deletes them before the first frame.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

void BM_ExpandedIslandFrame(benchmark::State& state)
{
    Island island(static_cast<int>(state.range(0)));
    QWidget& panel = island.controller->panel();
    // The size is read after the constructor has expanded the island, so the image fits the open
    // panel.
    QImage image(panel.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Clearing is part of the timed frame: render draws over what is there, and the last frame
        // would show through transparent parts.
        image.fill(Qt::transparent);
        panel.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_ClearImage(benchmark::State& state)
{
    // Built only to get the panel's size. The ratio relies on that size being the same with no
    // tasks as with 200.
    Island island(0);
    QImage image(island.controller->panel().size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The argument becomes part of the name, as in "BM_ExpandedIslandFrame/200", which Finalize looks
// up. Finalize also counts on microseconds here.
BENCHMARK(BM_ExpandedIslandFrame)->Arg(12)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClearImage)->Unit(benchmark::kMicrosecond);

// Prints the goal and ratio lines from each benchmark's median time.
class Ratios final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        m_times.take(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double frame = m_times["BM_ExpandedIslandFrame/200"];
        const double clear = m_times["BM_ClearImage"];
        // Microseconds to milliseconds: 1500 prints as 1.500 ms. The ratio below needs both times,
        // so a filtered run may print only this line, or neither.
        if (frame > 0)
            std::printf("expanded island frame (200 tasks): %.3f ms (goal: at most 2 ms)\n", frame / 1000.0);
        if (frame > 0 && clear > 0)
            std::printf("frame / clearing the same image: %.1fx\n", frame / clear);
    }

private:
    corvane::bench::MedianTimes m_times;
};

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed. A value set
    // by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Ratios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
