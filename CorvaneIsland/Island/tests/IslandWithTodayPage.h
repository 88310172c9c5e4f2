#pragma once

// The island as the process builds it: the today page beside the shelf
// column, made by the shelf's factory. For window tests that need the whole
// island on a real display.

#include "CorvaneIsland/Island/IslandShelfAdapter.h"
#include "CorvaneIsland/Panel/TodayWorkPage.h"

#include <memory>

namespace corvane {

// Makes page (the caller keeps it for as long as the island lives) and
// returns the factory a runtime makes its island with.
inline auto islandWithTodayPage(const KitEnvironment& kit, std::unique_ptr<TodayWorkPage>& page,
                                Workspace& workspace, FileChooser& chooser, const Scheduler& clock,
                                AlertPresenter& alerts)
{
    TodayWorkPageParts pageParts;
    pageParts.workspace = &workspace;
    pageParts.chooser = &chooser;
    pageParts.clock = &clock;
    pageParts.renderShelf = renderIslandShelf;
    page = std::make_unique<TodayWorkPage>(std::move(pageParts));
    IslandControllerEnvironment environment;
    environment.kit = kit; // Qt's screens and the real pointer
    environment.pages = page->install({});
    IslandShelfParts shelfParts;
    shelfParts.alerts = &alerts;
    return islandWithShelfFactory(environment, shelfParts);
}

} // namespace corvane
