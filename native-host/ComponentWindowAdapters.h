#pragma once
// The real result panel and material manager behind the component's window
// interfaces, each made with the store it works on. The component sets its
// callbacks on the interfaces after building them; the adapters read them at
// call time. Main thread only.

#include "CorvaneCaptureComponent/Component/ComponentWindows.h"
#include "CorvaneCaptureComponent/ResultPanel/MaterialManagerController.h"
#include "CorvaneCaptureComponent/ResultPanel/ResultPanelController.h"

#include <memory>

namespace corvane {

struct ResultPanelTimings {
    double notificationDuration = 5.0; // seconds
    double interactionGrace = 0.0;     // seconds
};
std::unique_ptr<ResultPanelWindow> makeResultPanelWindow(TaskStore& store, const ResultPanelTimings& timings,
                                                         ResultPanelEnvironment environment);
std::unique_ptr<MaterialManagerWindow> makeMaterialManagerWindow(TaskStore& store,
                                                                 MaterialManagerEnvironment environment);

} // namespace corvane
