#pragma once
// The real result panel and material manager behind the component's window
// interfaces, each made with the store it works on and the component's events
// for it. Main thread only.

#include "CorvaneCaptureComponent/Component/ComponentWindows.h"
#include "CorvaneCaptureComponent/ResultPanel/MaterialManagerController.h"
#include "CorvaneCaptureComponent/ResultPanel/ResultPanelController.h"

#include <memory>

namespace corvane {

std::unique_ptr<ResultPanelWindow> makeResultPanelWindow(TaskStore& store, const ResultPanelTimings& timings,
                                                         ResultPanelWindow::Events events,
                                                         ResultPanelEnvironment environment);
std::unique_ptr<MaterialManagerWindow> makeMaterialManagerWindow(TaskStore& store, MaterialManagerWindow::Events events,
                                                                 MaterialManagerEnvironment environment);

} // namespace corvane
