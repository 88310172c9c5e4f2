#pragma once

// The island as the process builds it: the today page beside the shelf
// column, made by the shelf's factory, over a manual clock and inert desktop
// services. For window tests that need the whole island on a real display.

#include "../../Panel/tests/PanelTestSupport.h"
#include "CorvaneIsland/Island/ShelfIslandController.h"
#include "CorvaneIsland/Panel/TodayWorkPage.h"
#include "CorvaneIsland/Runtime/HostWorkFileController.h"
#include "platform/Workspace.h"

#include <memory>

namespace corvane::test {

// Desktop services the island's windows never reach in these tests.
class InertWorkspace final : public Workspace {
public:
    void open(const QUrl&, OpenCompletion completion) override { completion({}); }
    std::optional<std::string> reveal(const QUrl&) override { return std::nullopt; }
};

class InertChooser final : public FileChooser {
public:
    void choose(const QString&, const QString&, std::function<void(std::optional<QUrl>)> completion) override
    {
        completion(std::nullopt);
    }
};

struct IslandWithTodayPage {
    // The factory a runtime makes its island with; makes the page, which
    // lives as long as this rig (or until reset).
    auto factory()
    {
        TodayWorkPageParts pageParts;
        pageParts.workspace = &workspace;
        pageParts.chooser = &chooser;
        pageParts.clock = &scheduler;
        pageParts.renderShelf = renderIslandShelf;
        page = std::make_unique<TodayWorkPage>(std::move(pageParts));
        IslandControllerEnvironment environment;
        environment.kit = kit; // Qt's screens and the real pointer
        environment.pages = page->install({});
        IslandShelfParts shelfParts;
        shelfParts.alerts = &alerts;
        return islandWithShelfFactory(environment, shelfParts);
    }

    ManualScheduler scheduler;
    FixedAccessibilitySettings accessibility;
    std::unique_ptr<WorkFileTooltip> hints = std::make_unique<WorkFileTooltip>(scheduler);
    KitEnvironment kit{&scheduler, &accessibility, hints.get()};
    RecordingAlerts alerts;
    InertWorkspace workspace;
    InertChooser chooser;
    std::unique_ptr<TodayWorkPage> page;
};

} // namespace corvane::test
