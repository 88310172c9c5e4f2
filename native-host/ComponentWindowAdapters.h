#pragma once
// The real result panel and material manager behind the component's window
// interfaces. The component sets its callbacks on the interfaces after
// building them; the adapters read them at call time. Main thread only.

#include "CorvaneCaptureComponent/Component/ComponentWindows.h"
#include "CorvaneCaptureComponent/ResultPanel/MaterialManagerController.h"
#include "CorvaneCaptureComponent/ResultPanel/ResultPanelController.h"

#include <memory>

namespace corvane {

std::unique_ptr<ResultPanelWindow> makeResultPanelWindow(ResultPanelEnvironment environment);
std::unique_ptr<MaterialManagerWindow> makeMaterialManagerWindow(TaskStore& store,
                                                                 MaterialManagerEnvironment environment);

} // namespace corvane
